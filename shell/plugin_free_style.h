// The application's style: the platform's own, except that it never has an image plugin loaded to show its
// pictures. Qt reads a PNG file by first asking every installed image plugin whether it wants the format,
// which loads them all (GIF, ICO, JPEG...); two of the window's parts would do so at start-up: the menu bar's
// "more items" arrow and the frame of a titleless group box. The arrow is read only when it is first drawn
// (the menu bar is never too narrow for its menus, so almost never), and the frame's picture is read once
// with the built-in PNG decoder. Everything else is the base style's.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <optional>

namespace velmora::shell {

class PluginFreeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    mutable std::optional<QPixmap> groupBoxFrame_;
};

}  // namespace velmora::shell
