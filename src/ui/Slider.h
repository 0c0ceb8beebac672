#pragma once
// The on/off slider of the screens: a rounded track with a knob, a tick on
// the track when on and a cross when off, a focus ring when it has the
// keyboard focus. A click anywhere on it and the Space key toggle it.
//
// SliderChange is raised on every change the user makes and on every
// setChecked of the program, also when the state stays the same: a screen
// that sets the slider runs its change handler that way (a plain check box
// signals nothing when set to the state it already has).

#include <QAbstractButton>

class TSlider : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSlider(QWidget *parent = nullptr);

    // Sets the state and raises SliderChange, whatever the state was.
    void setChecked(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SliderChange();

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *) override;
};
