// Lines drawn in whole device pixels, whatever the painter's scale: a logical rectangle is laid on the
// device's pixel grid, and its lines are as many whole device pixels as fit in one logical pixel, so that
// they stay crisp at a fractional scale and never reach a neighbour. Used by the style's outlines and the
// window's grooves; it draws only filled rectangles, without smoothing.
#pragma once

#include <QColor>
#include <QMargins>
#include <QPainter>
#include <QRect>
#include <QTransform>

namespace velmora::shell {

class DevicePixelFrame {
public:
    // `frame` in the painter's logical coordinates, its edges rounded to the nearest device pixels' edges.
    DevicePixelFrame(const QPainter& painter, const QRect& frame);

    // The width of a line one logical pixel wide, in whole device pixels: at least one.
    int line() const { return line_; }

    // Fills an outline one line wide just inside the frame, whose edges are first moved in by `inset` device
    // pixels on each side.
    void outline(QPainter& painter, const QMargins& inset, const QColor& colour) const;

private:
    QTransform toLogical_;
    int left_;
    int top_;
    int right_;   // one past the last pixel
    int bottom_;  // one past the last pixel
    int line_;
};

}  // namespace velmora::shell
