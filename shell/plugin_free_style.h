// The application's style: the platform's own, except that it never has an image plugin loaded to show its
// pictures, and that it draws the frame of a titleless group box itself. Qt reads a PNG file by first asking
// every installed image plugin whether it wants the format, which loads them all (GIF, ICO, JPEG...); the
// menu bar's "more items" arrow would do so at start-up, so it is read only when it is first drawn (the menu
// bar is never too narrow for its menus, so almost never). A titleless group box is framed by an etched
// groove of two lines, in the palette's dark and light colours, each the whole device pixels that fit in one
// logical pixel: crisp at any scale, where a style's stretched picture blurs. The groove starts six pixels
// below the box's top, where a titled frame would run through the middle of its title, so that in every
// base style the frame keeps off the controls just above and below a box. Check boxes, radio buttons,
// line edits and lists (the tape window's) get an outline of their own over the base style's, in the
// palette's edge ink (see edgeInk), because most styles draw those edges so faint that on a dark theme the
// boxes all but vanish. Everything else is the base style's.
#pragma once

#include <QProxyStyle>

namespace velmora::shell {

class PluginFreeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // How far below its top a titleless group box's frame starts, in logical pixels, with the desktop's usual
    // font; a larger font moves it down in proportion.
    static constexpr int titlelessFrameInset = 6;
};

}  // namespace velmora::shell
