#include "shell/hyperlink_label.h"

#include "shell/palette_colours.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace velmora::shell {

bool isOpenableWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !address.host().isEmpty();
}

bool openWithDesktop(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

HyperlinkLabel::HyperlinkLabel(const QString& address, UrlOpener opener, QWidget* parent)
    : QLabel(address, parent), opener_(std::move(opener))
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    // A link the keyboard can reach, as the box's button is; a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setHighlighted(false);
}

void HyperlinkLabel::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    QPalette colours = palette();
    const QColor ink = linkInk(highlighted ? LinkState::Highlighted : LinkState::Normal, colours);
    // Setting the palette sends a palette change of its own, which then finds the ink already in place.
    if (colours.color(QPalette::WindowText) == ink && colours.isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    colours.setColor(QPalette::WindowText, ink);
    setPalette(colours);
}

void HyperlinkLabel::changeEvent(QEvent* event)
{
    // A new desktop theme may turn a light window dark or back: the link takes the ink for the new colours.
    if (event->type() == QEvent::PaletteChange) setHighlighted(highlighted_);
    QLabel::changeEvent(event);
}

void HyperlinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    // A box in the background never lights its link, so the user sees which box a click would act on.
    // After a click the link stays blue until the pointer has left.
    if (!highlighted_ && !clickedSinceEnter_ && QApplication::activeWindow() == window()
        && rect().contains(event->position().toPoint())) {
        setHighlighted(true);
    }
    QLabel::mouseMoveEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event)
{
    clickedSinceEnter_ = false;
    setHighlighted(false);
    QLabel::leaveEvent(event);
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    openAddress();
    clickedSinceEnter_ = true;
    setHighlighted(false);
    event->accept();
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key opens the address once.
        if (!event->isAutoRepeat()) openAddress();
        event->accept();
        return;
    default: QLabel::keyPressEvent(event);
    }
}

void HyperlinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // The focus frame hugs the address, as it does a button's text.
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    const QRect textRect = fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), text());
    frame.rect = textRect.adjusted(-2, -1, 2, 1).intersected(rect());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void HyperlinkLabel::openAddress()
{
    // The address comes from this program's own setting, yet it is checked all the same: nothing but a web
    // page may be handed to the desktop's opener.
    const QUrl address(text(), QUrl::StrictMode);
    if (!isOpenableWebAddress(address)) return;
    if (!opener_(address)) emit openFailed(address);
}

}  // namespace velmora::shell
