/*
 * Lays a logical rectangle on the device's pixel grid once, in the constructor, and keeps the
 * inverse transform; outline() then builds four sides as whole device-pixel rectangles and fills
 * each through fillDevicePixels, mapped back to logical coordinates.
 */
#include "shell/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace velmora::shell {
namespace {

// Fills the device pixels of `deviceRect`: the rectangle is mapped back to logical coordinates, whose edges
// then fall exactly on the device pixels' edges.
void fillDevicePixels(QPainter& painter, const QTransform& toLogical, const QRect& deviceRect, const QColor& colour)
{
    painter.fillRect(toLogical.mapRect(QRectF(deviceRect)), colour);
}

}  // namespace

DevicePixelFrame::DevicePixelFrame(const QPainter& painter, const QRect& frame)
{
    const QTransform toDevice = painter.deviceTransform();
    // A QRectF made from a QRect ends at left plus width, so the rounded right and bottom edges
    // are one past the last pixel.
    const QRectF device = toDevice.mapRect(QRectF(frame));
    left_ = static_cast<int>(std::lround(device.left()));
    top_ = static_cast<int>(std::lround(device.top()));
    right_ = static_cast<int>(std::lround(device.right()));
    bottom_ = static_cast<int>(std::lround(device.bottom()));
    // Only the vertical scale sets the line width, rounded down: at a scale of 1.5 a line is one
    // device pixel, at 2 it is two.
    line_ = std::max(1, static_cast<int>(std::floor(toDevice.m22())));
    toLogical_ = toDevice.inverted();
}

void DevicePixelFrame::outline(QPainter& painter, const QMargins& inset, const QColor& colour) const
{
    const int x0 = left_ + inset.left();
    const int y0 = top_ + inset.top();
    const int x1 = right_ - inset.right();
    const int y1 = bottom_ - inset.bottom();
    painter.save();
    // Smoothing would blur the exact edges; save() and restore() hand the painter back with its
    // hint as it was.
    painter.setRenderHint(QPainter::Antialiasing, false);
    fillDevicePixels(painter, toLogical_, QRect(x0, y0, x1 - x0, line_), colour);          // top
    fillDevicePixels(painter, toLogical_, QRect(x0, y1 - line_, x1 - x0, line_), colour);  // bottom
    fillDevicePixels(painter, toLogical_, QRect(x0, y0, line_, y1 - y0), colour);          // left
    fillDevicePixels(painter, toLogical_, QRect(x1 - line_, y0, line_, y1 - y0), colour);  // right
    painter.restore();
}

}  // namespace velmora::shell
