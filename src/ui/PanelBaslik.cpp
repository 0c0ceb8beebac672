/*
 * Keeps a title panel over its screen's left edge as a narrow strip with a rotated caption, and
 * rolls it out to show four rich-text labels while the mouse is over it. Open() and Collapse()
 * switch m_open and the labels' visibility, then call place(), which changes only the panel's own
 * geometry; the resulting resizeEvent lays the labels out through layoutChildren(). An event
 * filter on the screen lets the panel follow the screen's height and stay above controls added
 * later, and a 250 ms timer rolls the panel in when a leave was missed. The texts come either from
 * the help row (FillFromHelp) or from SetTexts.
 */
#include "ui/PanelBaslik.h"

#include "data/Gerekli.h"
#include "ui/FieldRules.h"
#include "ui/Widgets.h"

#include <QChildEvent>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QCursor>
#include <QUrl>

// The design width is raised to at least CollapsedWidth, so a design width of 0 opens to 33
// pixels; the open width starts there.
TPanelBaslik::TPanelBaslik(QWidget *screen, const QString &designCaption, int designWidth)
    : QFrame(screen), m_screen(screen), m_caption(designCaption),
      m_designWidth(qMax(designWidth, int(CollapsedWidth))), m_openWidth(m_designWidth)
{
    setObjectName(QStringLiteral("PanelBaslik"));
    setFont(Ui::tahoma(19));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_Hover, false);

    // Shown only while open; while collapsed, paintEvent draws the caption itself, rotated down
    // the strip.
    m_captionLabel = Ui::named(new QLabel(designCaption, this), "LblPanelCaption");
    m_captionLabel->setTextFormat(Qt::PlainText);
    m_captionLabel->setAlignment(m_alignment);
    m_captionLabel->setFont(Ui::tahoma(19, true));

    // The four public labels come from makeLabel, so a click on any of their links goes through
    // OpenLink's scheme test.
    LblFormBaslik = makeLabel("LblFormBaslik");
    LblFormBaslik->setText(designCaption);
    LblFormBaslik->setAlignment(Qt::AlignCenter);
    LblFormBaslik->setFont(Ui::tahoma(19, true));
    LblFormAciklama = makeLabel("LblFormAciklama");
    LblFormAciklama->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblFormEgitim = makeLabel("LblFormEgitim");
    LblFormAltAciklama = makeLabel("LblFormAltAciklama");

    // Collapsed at the start: only the strip with the caption shows.
    for (QWidget *w : {static_cast<QWidget *>(m_captionLabel), static_cast<QWidget *>(LblFormBaslik),
                       static_cast<QWidget *>(LblFormAciklama), static_cast<QWidget *>(LblFormEgitim),
                       static_cast<QWidget *>(LblFormAltAciklama)})
        w->setVisible(false);

    // A panel rolled out by the mouse is rolled in when the mouse is no
    // longer over it, also when the leave was never reported (the screen
    // appeared under a resting mouse, a window came and went over it).
    m_leaveCheck = new QTimer(this);
    // The timer runs only from enterEvent until Collapse stops it, so a collapsed panel does no
    // polling.
    m_leaveCheck->setInterval(250);
    connect(m_leaveCheck, &QTimer::timeout, this, [this] {
        if (m_open && !rect().contains(mapFromGlobal(QCursor::pos())))
            Collapse();
    });

    // Without a screen, place() keeps the panel's own height and nothing follows resizes.
    if (m_screen)
        m_screen->installEventFilter(this);
    // Placed collapsed and raised above the controls the screen already has.
    place();
    raise();
}

QLabel *TPanelBaslik::makeLabel(const char *name)
{
    auto *l = Ui::named(new QLabel(this), name);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Qt's own opening is turned off so that linkActivated, and with it OpenLink, decides what is
    // opened.
    l->setOpenExternalLinks(false);
    connect(l, &QLabel::linkActivated, this, [](const QString &link) { OpenLink(QUrl(link)); });
    return l;
}

bool TPanelBaslik::OpenLink(const QUrl &url)
{
    // The scheme is lowered, so "HTTPS:" passes too; an invalid URL or a file or program address
    // returns false and nothing is opened.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
                           && scheme != QLatin1String("mailto")))
        return false;
    return QDesktopServices::openUrl(url);
}

QString TPanelBaslik::Caption() const { return m_caption; }

void TPanelBaslik::SetCaption(const QString &caption)
{
    m_caption = caption;
    m_captionLabel->setText(caption);
    update();
}

int TPanelBaslik::OpenWidth() const { return m_openWidth; }

void TPanelBaslik::SetOpenWidth(int width)
{
    // Example: SetOpenWidth(0) or SetOpenWidth(20) falls back to the design width;
    // SetOpenWidth(400) opens to 400 pixels.
    m_openWidth = width < CollapsedWidth ? m_designWidth : width;
    place();
}

bool TPanelBaslik::IsOpen() const { return m_open; }

void TPanelBaslik::Open()
{
    // A repeated Open only places, raises and repaints the panel again.
    if (!m_open) {
        m_open = true;
        for (QWidget *w : {static_cast<QWidget *>(m_captionLabel), static_cast<QWidget *>(LblFormBaslik),
                           static_cast<QWidget *>(LblFormAciklama), static_cast<QWidget *>(LblFormEgitim),
                           static_cast<QWidget *>(LblFormAltAciklama)})
            w->setVisible(true);
    }
    place();
    raise();
    update();
}

void TPanelBaslik::Collapse()
{
    // The timer is stopped even when the panel is already collapsed.
    m_leaveCheck->stop();
    if (m_open) {
        m_open = false;
        for (QWidget *w : {static_cast<QWidget *>(m_captionLabel), static_cast<QWidget *>(LblFormBaslik),
                           static_cast<QWidget *>(LblFormAciklama), static_cast<QWidget *>(LblFormEgitim),
                           static_cast<QWidget *>(LblFormAltAciklama)})
            w->setVisible(false);
    }
    place();
    update();
}

void TPanelBaslik::SetCaptionAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    m_captionLabel->setAlignment(alignment);
    update();
}

Qt::Alignment TPanelBaslik::CaptionAlignment() const { return m_alignment; }

void TPanelBaslik::ApplyTitleLook(QWidget *closeButton, const QString &theme, int yasla)
{
    applyTitlePanel(this, closeButton, theme, yasla);
    SetCaptionAlignment(alignmentFromYasla(yasla));
    // Set again after the shared title style, so the panel keeps a raised frame whatever that
    // style set.
    setFrameShadow(QFrame::Raised);
    raise();
}

void TPanelBaslik::FillFromHelp()
{
    // With no form name nothing changes and the designed caption, labels and width stay.
    if (UYGULAMA_ICI.T_FORM_ADI.isEmpty())
        return;
    SetCaption(UYGULAMA_ICI.T_FORM_ADI);
    LblFormBaslik->setText(UYGULAMA_ICI.T_FORM_ADI);
    LblFormAciklama->setText(UYGULAMA_ICI.T_FORM_ACIKLAMA);
    LblFormEgitim->setText(UYGULAMA_ICI.T_FORM_EGITIM_LINK);
    // A help row width below the strip's width keeps the design width (see SetOpenWidth).
    SetOpenWidth(UYGULAMA_ICI.T_FORM_WIDTH);
    LblFormAltAciklama->setText(UYGULAMA_ICI.T_FORM_ALT_ACIKLAMA);
}

void TPanelBaslik::SetTexts(const QString &title, const QString &description, const QString &link,
                            const QString &footer, int width)
{
    SetCaption(title);
    LblFormBaslik->setText(title);
    LblFormAciklama->setText(description);
    LblFormEgitim->setText(link);
    LblFormAltAciklama->setText(footer);
    SetOpenWidth(width);
}

// The panel's place over the screen: the left edge, the screen's full
// height, the strip's width or the rolled-out width (never wider than the
// screen). Only the panel moves; the screen is never asked to change.
void TPanelBaslik::place()
{
    const int h = m_screen ? m_screen->height() : height();
    int w = m_open ? m_openWidth : int(CollapsedWidth);
    // Example: open width 400 on a screen 300 wide gives 300; a screen 33 pixels wide or narrower
    // does not clip the width.
    if (m_open && m_screen && m_screen->width() > CollapsedWidth)
        w = qMin(w, m_screen->width());
    setGeometry(0, 0, w, h);
}

void TPanelBaslik::layoutChildren()
{
    // Caption 28 pixels at the top and title 40 below it; footer and training link 26 each from
    // the bottom up; the description takes what is left, 4 pixels in from each side. Example:
    // contents 600 high from 0 put the description from 68 to 548, 480 high.
    const QRect r = contentsRect();
    const int x = r.left(), w = r.width();
    int top = r.top();
    m_captionLabel->setGeometry(x, top, w, CaptionHeight);
    top += CaptionHeight;
    LblFormBaslik->setGeometry(x, top, w, 40);
    top += 40;
    int bottom = r.bottom() + 1;
    LblFormAltAciklama->setGeometry(x, bottom - 26, w, 26);
    bottom -= 26;
    LblFormEgitim->setGeometry(x, bottom - 26, w, 26);
    bottom -= 26;
    LblFormAciklama->setGeometry(x + 4, top, qMax(0, w - 8), qMax(0, bottom - top));
}

bool TPanelBaslik::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_screen) {
        switch (event->type()) {
        case QEvent::Resize:
            place();
            break;
        case QEvent::ChildAdded: {
            // A control made later would lie above the panel; keep the panel on top.
            auto *child = static_cast<QChildEvent *>(event)->child();
            // The panel's own addition is skipped; any other widget added later gets the panel
            // raised above it.
            if (child != this && child->isWidgetType())
                raise();
            break;
        }
        case QEvent::Show:
            raise();
            break;
        default:
            break;
        }
    }
    // Events of the screen are only watched, never swallowed.
    return QFrame::eventFilter(watched, event);
}

void TPanelBaslik::enterEvent(QEnterEvent *event)
{
    QFrame::enterEvent(event);
    Open();
    // Entering rolls the panel out and starts the check that rolls it in once the cursor is
    // outside.
    m_leaveCheck->start();
}

void TPanelBaslik::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    Collapse();
}

void TPanelBaslik::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutChildren();
}

void TPanelBaslik::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // Open, the caption label shows the caption; an empty caption draws nothing.
    if (m_open || m_caption.isEmpty())
        return;
    // Collapsed: the caption runs down the strip, read with the head tilted
    // right; its alignment places it at the top, the bottom or the middle.
    QPainter p(this);
    p.setFont(Ui::tahoma(19, true));
    p.setPen(palette().color(QPalette::WindowText));
    // After moving to the right edge and turning 90 degrees, the x axis runs down the strip, so
    // text reads top to bottom.
    p.translate(width(), 0);
    p.rotate(90);
    // The text rectangle is the panel's height less 6 pixels at each end, and as wide as the
    // strip.
    const QRect along(6, 0, height() - 12, width());
    Qt::Alignment a = Qt::AlignVCenter;
    // Right alignment puts the caption at the bottom end, centred in the middle, anything else at
    // the top.
    if (m_alignment & Qt::AlignRight)
        a |= Qt::AlignRight;
    else if (m_alignment & Qt::AlignHCenter)
        a |= Qt::AlignHCenter;
    else
        a |= Qt::AlignLeft;
    p.drawText(along, int(a), m_caption);
}
