#pragma once
// The roll-out title panel of a screen: the screen's title, description,
// training link and footer, kept as a narrow strip on the screen's left edge
// that rolls out while the mouse is over it.
//
// The panel is a child of its screen placed by hand over the screen's left
// edge, never a member of the screen's layout: rolling it out or in changes
// only the panel's own width, so the screen and everything laid out in it
// keep their size (the screens reload their grids on a resize, which would
// wipe what the user typed). The screen keeps a left margin of
// CollapsedWidth in its own layout so that the strip covers nothing.
//
// The four labels render simple HTML (font, bold, italic, link tags). A link
// opens in the desktop's handler only when it is a web or mail address
// (http, https, mailto); other addresses (files, programs) are not opened.

#include <QFrame>
#include <QString>

class QLabel;
class QTimer;
class QUrl;

class TPanelBaslik : public QFrame {
    Q_OBJECT
public:
    // Made as a child of its screen; lies over the screen's left edge.
    TPanelBaslik(QWidget *screen, const QString &designCaption, int designWidth);
    static constexpr int CollapsedWidth = 33;
    static constexpr int CaptionHeight = 28;

    QLabel *LblFormBaslik = nullptr;      // top, 40 pixels, centred, bold
    QLabel *LblFormAciklama = nullptr;    // the rest of the panel
    QLabel *LblFormEgitim = nullptr;      // bottom, 26 pixels
    QLabel *LblFormAltAciklama = nullptr; // bottom, 26 pixels

    QString Caption() const;
    void SetCaption(const QString &caption);
    // Width of the rolled-out panel. A width too small to show anything (below
    // the strip's width, e.g. 0 from a help row without a width) keeps the
    // width the panel was designed with.
    int OpenWidth() const;
    void SetOpenWidth(int width);
    bool IsOpen() const;
    void Open();
    void Collapse();
    void SetCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment CaptionAlignment() const;

    // Title look: the workshop's title style on the panel and on the screen's
    // close button, caption alignment from yasla (0 left, 1 right, 2 centre),
    // panel raised and brought to the front.
    void ApplyTitleLook(QWidget *closeButton, const QString &theme, int yasla);
    // Fills caption, labels and width from the help texts of UYGULAMA_ICI
    // when T_FORM_ADI is not empty; otherwise keeps the designed caption and
    // width. Call after Frame::lookupHelp().
    void FillFromHelp();
    // Fixed texts instead of a help lookup: caption and LblFormBaslik, the
    // description, the training link, the footer and the width.
    void SetTexts(const QString &title, const QString &description, const QString &link,
                  const QString &footer, int width);

    // Opens a link of the labels when it is a web or mail address; true when
    // it was handed to the desktop.
    static bool OpenLink(const QUrl &url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    void layoutChildren();
    QLabel *makeLabel(const char *name);

    QWidget *m_screen;
    QLabel *m_captionLabel;
    QTimer *m_leaveCheck;
    QString m_caption;
    int m_designWidth;
    int m_openWidth;
    bool m_open = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
