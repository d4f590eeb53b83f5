#include "shell/groove_frame.h"

#include "shell/fonts.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace velmora::shell {
namespace {

// Fills the device pixels of `deviceRect`, whatever the painter's scale: the rectangle is mapped back to
// logical coordinates, whose edges then fall exactly on the device pixels' edges.
void fillDevicePixels(QPainter& painter, const QTransform& toLogical, const QRect& deviceRect, const QColor& colour)
{
    painter.fillRect(toLogical.mapRect(QRectF(deviceRect)), colour);
}

// An etched groove around `frame`: a dark outline, and a light one a line further in and to the right,
// each line as many whole device pixels as fit in one logical pixel, so that it never reaches a neighbour.
void drawGroove(QPainter& painter, const QRect& frame, const QPalette& palette)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(frame));
    const int left = static_cast<int>(std::lround(device.left()));
    const int top = static_cast<int>(std::lround(device.top()));
    const int right = static_cast<int>(std::lround(device.right()));  // one past the last pixel
    const int bottom = static_cast<int>(std::lround(device.bottom()));
    const int line = std::max(1, static_cast<int>(std::floor(toDevice.m22())));
    const QTransform toLogical = toDevice.inverted();

    auto outline = [&](int x0, int y0, int x1, int y1, const QColor& colour) {
        fillDevicePixels(painter, toLogical, QRect(x0, y0, x1 - x0, line), colour);         // top
        fillDevicePixels(painter, toLogical, QRect(x0, y1 - line, x1 - x0, line), colour);  // bottom
        fillDevicePixels(painter, toLogical, QRect(x0, y0, line, y1 - y0), colour);         // left
        fillDevicePixels(painter, toLogical, QRect(x1 - line, y0, line, y1 - y0), colour);  // right
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    outline(left + line, top + line, right, bottom, palette.color(QPalette::Light));
    outline(left, top, right - line, bottom - line, palette.color(QPalette::Dark));
    painter.restore();
}

// Screen readers are told that the frame groups the boxes in it, as a group box would tell them.
QAccessibleInterface* accessibleGrooveFrame(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(GrooveFrame::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

}  // namespace

GrooveFrame::GrooveFrame(QWidget* parent) : QWidget(parent)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleGrooveFrame);
        return true;
    }();
    setFocusPolicy(Qt::NoFocus);
}

void GrooveFrame::paintEvent(QPaintEvent* /*event*/)
{
    // The colours of the window's state (active, inactive or greyed), as a style is given them.
    QStyleOption option;
    option.initFrom(this);
    QRect frame = option.rect;
    // A window enlarged with the desktop's font (see enlargeLayout) keeps the groove as far from its
    // neighbours.
    frame.setTop(frame.top() + static_cast<int>(std::lround(grooveInset * layoutZoom(font()))));
    QPainter painter(this);
    drawGroove(painter, frame, option.palette);
}

}  // namespace velmora::shell
