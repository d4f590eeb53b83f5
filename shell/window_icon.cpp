#include "shell/window_icon.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>

namespace velmora::shell {
namespace {

// One square rendering: `size` rows of `size` premultiplied ARGB pixels, top to bottom.
struct IconRendering {
    int size;
    const std::uint32_t* pixels;
};

// The renderings' pixels and the table `renderings`, written from shell/resources/velmora-*.png when the
// program is built (shell/icon_pixels_main.cpp).
#include "window_icon_pixels.inc"

}  // namespace

QIcon makeWindowIcon()
{
    QIcon icon;
    for (const IconRendering& rendering : renderings) {
        // The image reads the pixels where they are in the program, without a copy; they are in the format
        // that pixmaps keep, so the pixmap shares them too.
        const QImage image(reinterpret_cast<const uchar*>(rendering.pixels), rendering.size, rendering.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace velmora::shell
