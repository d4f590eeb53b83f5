// The application's style: the platform's own, except that it never has an image plugin loaded to show its
// pictures. Qt reads a PNG file by first asking every installed image plugin whether it wants the format,
// which loads them all (GIF, ICO, JPEG...); the menu bar's "more items" arrow would do so at start-up, so it
// is read only when it is first drawn (the menu bar is never too narrow for its menus, so almost never).
// Check boxes, radio buttons, line edits and lists (the tape window's) get an outline of their own over the
// base style's, in the palette's edge ink (see edgeInk), because most styles draw those edges so faint that
// on a dark theme the boxes all but vanish. Everything else is the base style's.
#pragma once

#include <QProxyStyle>

namespace velmora::shell {

class PluginFreeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace velmora::shell
