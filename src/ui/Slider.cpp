/*
 * Draws the on/off slider and makes every change of state, by the program or by the user, raise
 * SliderChange. Painting works from the widget rectangle inward: a focus ring when focused, then
 * the track inset 3 pixels, then the knob inset 2 pixels inside the track, and the state's symbol
 * centred on the part of the track the knob leaves free.
 */
#include "ui/Slider.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kOnTrack(0x2e, 0x8b, 0x57);
const QColor kOffTrack(0x9a, 0xa3, 0xad);
const QColor kFocus(0x3d, 0x7e, 0xbf);
} // namespace

TSlider::TSlider(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TSlider::setChecked(bool on)
{
    QAbstractButton::setChecked(on);
    emit SliderChange();
}

void TSlider::nextCheckState()
{
    // This is the user's toggle path (a click or Space). The base class flips the state, and the
    // new state is then signalled.
    QAbstractButton::nextCheckState();
    emit SliderChange();
}

// The fixed size policy set in the constructor makes layouts keep this 58 by 28 size.
QSize TSlider::sizeHint() const { return {58, 28}; }

QSize TSlider::minimumSizeHint() const { return sizeHint(); }

void TSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    // Focus ring around the track, inside the widget.
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (hasFocus()) {
        p.setPen(QPen(kFocus, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer, outer.height() / 2, outer.height() / 2);
    }
    const QRectF track = outer.adjusted(3, 3, -3, -3);
    // A radius of half the height rounds both ends into semicircles.
    const qreal r = track.height() / 2;
    QColor fill = on ? kOnTrack : kOffTrack;
    if (!isEnabled())
        fill = fill.lighter(150);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(track, r, r);

    // Knob on the right when on, on the left when off.
    const qreal d = track.height() - 4;
    // At the 28-pixel hint, outer is 26 high, the track 20 high, and the knob 16 across, sitting 2
    // pixels from the track's right or left end.
    const QRectF knob(on ? track.right() - 2 - d : track.left() + 2, track.top() + 2, d, d);
    p.setBrush(Qt::white);
    p.drawEllipse(knob);

    // The state's symbol on the free half of the track.
    const qreal s = track.height() * 0.36;
    const QPointF c = on ? QPointF(track.left() + (knob.left() - track.left()) / 2, track.center().y())
                         : QPointF(knob.right() + (track.right() - knob.right()) / 2, track.center().y());
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (on) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-s, 0));
        tick.lineTo(c + QPointF(-s * 0.3, s * 0.7));
        tick.lineTo(c + QPointF(s, -s * 0.7));
        p.drawPath(tick);
    } else {
        const qreal h = s * 0.75;
        p.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
        p.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
    }
}
