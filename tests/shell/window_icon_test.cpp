// The window icon that velmora builds in is its PNG renderings, pixel for pixel: every size that window
// managers draw, as Qt reads the PNG files themselves.

#include "shell/window_icon.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace velmora::shell::testing {
namespace {

// Where two pictures differ: their sizes, or the first pixel that is not the same; empty when they are alike.
std::string firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) return "a picture of another size";
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("pixel %1,%2 is #%3, not #%4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
            }
        }
    }
    return {};
}

TEST(WindowIconTest, IsThePngRenderingsPixelForPixel)
{
    const QIcon icon = makeWindowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QString png = QStringLiteral(VELMORA_ICON_FOLDER "/velmora-%1.png").arg(size);
        const QImage expected = QImage(png, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(expected.isNull()) << png.toStdString();
        const QImage built = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(firstDifference(built, expected), "");
    }
}

}  // namespace
}  // namespace velmora::shell::testing
