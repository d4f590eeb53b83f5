#include "shell/groove_frame.h"

#include "shell/device_pixels.h"
#include "shell/fonts.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace velmora::shell {
namespace {

// An etched groove around `frame`: a dark outline, and a light one a line further in and to the right.
void drawGroove(QPainter& painter, const QRect& frame, const QPalette& palette)
{
    const DevicePixelFrame device(painter, frame);
    const int line = device.line();
    device.outline(painter, QMargins(line, line, 0, 0), palette.color(QPalette::Light));
    device.outline(painter, QMargins(0, 0, line, line), palette.color(QPalette::Dark));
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
