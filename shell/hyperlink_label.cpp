#include "shell/hyperlink_label.h"

#include "shell/palette_colours.h"

#include <QApplication>
#include <QMouseEvent>

namespace velmora::shell {

bool isOpenableWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !address.host().isEmpty();
}

HyperlinkLabel::HyperlinkLabel(const QString& address, UrlOpener opener, QWidget* parent)
    : QLabel(address, parent), opener_(std::move(opener))
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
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
    // The address comes from this program's own setting, yet it is checked all the same: nothing but a web
    // page may be handed to the desktop's opener.
    const QUrl address(text(), QUrl::StrictMode);
    if (isOpenableWebAddress(address)) opener_(address);
    clickedSinceEnter_ = true;
    setHighlighted(false);
    event->accept();
}

}  // namespace velmora::shell
