// Every ink the window picks itself reads on its background in light, dark and in-between palettes: the
// keypad's faces, the indicators and the About box's link. The contrast is measured between the ink that
// the window computes and the pixels it actually draws, as the accessibility guidelines define it (4.5:1
// for normal text), and the faces keep their blue and red: exactly on light buttons, as lighter tints on
// dark ones.

#include "window_fixture.h"

#include "shell/about_box.h"
#include "shell/palette_colours.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <limits>

namespace velmora::shell::testing {
namespace {

enum class Shade { Light, Dark, Between };

struct PaletteCase {
    const char* name;
    Shade shade;
    QPalette palette;
};

QPalette themePalette(QColor window, QColor button, QColor base, QColor text)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::Base, base);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    return palette;
}

std::vector<PaletteCase> paletteCases()
{
    return {
        {"the style's light palette", Shade::Light, QApplication::style()->standardPalette()},
        {"white", Shade::Light, themePalette(Qt::white, Qt::white, Qt::white, Qt::black)},
        {"near-black", Shade::Dark, themePalette({36, 36, 36}, {53, 53, 53}, {30, 30, 30}, {238, 238, 236})},
        {"grey-blue", Shade::Dark, themePalette({49, 54, 59}, {49, 54, 59}, {35, 38, 41}, {239, 240, 241})},
        // A mid grey, about as readable in black as in white.
        {"mid grey", Shade::Between, themePalette({120, 120, 120}, {118, 118, 118}, {96, 96, 96}, Qt::white)},
    };
}

// The lowest contrast between `ink` and the pixels of `image` in its columns `inset` pixels in from the
// left and the right edge: the background beside what is drawn in the ink.
double lowestContrastBeside(const QImage& image, const QColor& ink, int inset)
{
    double lowest = std::numeric_limits<double>::max();
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x : {inset, image.width() - 1 - inset})
            lowest = std::min(lowest, contrastRatio(ink, image.pixelColor(x, y)));
    }
    return lowest;
}

// How far the drawn pixel nearest to `ink` is from it, in the sum of its three channels' differences: 0
// where some pixel is the ink itself. Small text is smoothed, so its strokes need not reach the ink exactly;
// an ink that is not drawn at all is hundreds away.
constexpr int drawnInkDistance = 64;
int distanceToNearestPixel(const QImage& image, const QColor& ink)
{
    int nearest = std::numeric_limits<int>::max();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            nearest = std::min(nearest, std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green())
                                            + std::abs(pixel.blue() - ink.blue()));
        }
    }
    return nearest;
}

// The hue of `original` kept: its strongest channel is still the strongest.
bool keepsHue(const QColor& ink, const QColor& original)
{
    if (original.blue() > original.red()) return ink.blue() > ink.red() && ink.blue() > ink.green();
    return ink.red() > ink.green() && ink.red() > ink.blue();
}

class ThemeTest : public WindowTest {
protected:
    void SetUp() override
    {
        previous = QApplication::palette();
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setPalette(previous);
    }

    // Sets the application's palette as a desktop theme would; the windows take it in as an event.
    static void usePalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }

    QPalette previous;
};

TEST(ContrastRatio, FollowsTheAccessibilityGuidelinesFormula)
{
    // Published values (the accessibility guidelines' formula, as contrast checkers such as WebAIM's give
    // them): pure blue on white 8.59:1, pure red 4.00:1, and #767676, the lightest grey that passes on white, 4.54:1.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(100, 150, 200), QColor(100, 150, 200)), 1.0);
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(255, 0, 0), Qt::white), 4.00, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST_F(ThemeTest, KeyFacesReadOnTheirButtonsAndKeepTheirHues)
{
    struct Key {
        const char* name;
        FaceInk ink;
        QColor onLight;
    };
    const Key keys[] = {
        {"Sine", FaceInk::Blue, QColor(0, 0, 139)},
        {"Seven", FaceInk::Blue, QColor(0, 0, 139)},
        {"Add", FaceInk::Red, QColor(200, 0, 0)},
        {"Equals", FaceInk::Red, QColor(200, 0, 0)},
        {"Square root", FaceInk::Red, QColor(200, 0, 0)},
        // The raised x of 2^x is red on a blue face.
        {"Two to the power of x", FaceInk::Red, QColor(200, 0, 0)},
    };
    for (const PaletteCase& theme : paletteCases()) {
        SCOPED_TRACE(theme.name);
        usePalette(theme.palette);
        for (const Key& key : keys) {
            SCOPED_TRACE(key.name);
            QAbstractButton* button = this->button(QString::fromUtf8(key.name));
            ASSERT_NE(button, nullptr);
            const QColor ink = faceInk(key.ink, button->palette());
            const QImage image = button->grab().toImage();
            EXPECT_LE(distanceToNearestPixel(image, ink), drawnInkDistance)
                << "the face is not drawn in the ink chosen for it";
            EXPECT_GE(lowestContrastBeside(image, ink, 3), minimumContrast);
            switch (theme.shade) {
            case Shade::Light: EXPECT_EQ(ink, key.onLight); break;
            case Shade::Dark:
                EXPECT_GT(relativeLuminance(ink), relativeLuminance(key.onLight));
                EXPECT_TRUE(keepsHue(ink, key.onLight)) << ink.name().toStdString();
                break;
            case Shade::Between: break;  // black and white read about alike; only the contrast counts
            }
        }
    }
}

TEST_F(ThemeTest, IndicatorsReadOnEveryPalette)
{
    click({"Seven", "Memory store", "Multiply"});
    for (const PaletteCase& theme : paletteCases()) {
        SCOPED_TRACE(theme.name);
        usePalette(theme.palette);
        for (const char* name : {"Memory indicator", "Operator indicator"}) {
            SCOPED_TRACE(name);
            QWidget* indicator = nullptr;
            for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
                if (edit->accessibleName() == QString::fromUtf8(name)) indicator = edit;
            }
            ASSERT_NE(indicator, nullptr);
            const QColor ink = indicator->palette().color(QPalette::Text);
            const QImage image = indicator->grab().toImage();
            EXPECT_LE(distanceToNearestPixel(image, ink), drawnInkDistance)
                << "the indicator's text is not drawn in its palette's text colour";
            EXPECT_GE(lowestContrastBeside(image, ink, 3), minimumContrast);
        }
    }
}

TEST_F(ThemeTest, TheAboutLinkReadsInBothItsColoursAndFollowsThePalette)
{
    // One box stays open while the palette changes under it, as when the desktop's theme is switched.
    AboutBox box(MainWindow::webAddress(), [](const QUrl&) { return true; }, QPixmap(), nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (const PaletteCase& theme : paletteCases()) {
        SCOPED_TRACE(theme.name);
        usePalette(theme.palette);
        const QColor ink = linkInk(LinkState::Normal, box.palette());
        const QColor highlighted = linkInk(LinkState::Highlighted, box.palette());
        EXPECT_EQ(box.link()->palette().color(QPalette::WindowText), ink);
        const QImage image = box.link()->grab().toImage();
        EXPECT_LE(distanceToNearestPixel(image, ink), drawnInkDistance);
        EXPECT_GE(lowestContrastBeside(image, ink, 0), minimumContrast);
        EXPECT_GE(lowestContrastBeside(image, highlighted, 0), minimumContrast);
        switch (theme.shade) {
        case Shade::Light:
            EXPECT_EQ(ink, QColor(0, 0, 255));
            EXPECT_TRUE(keepsHue(highlighted, QColor(255, 0, 0))) << highlighted.name().toStdString();
            break;
        case Shade::Dark:
            EXPECT_TRUE(keepsHue(ink, QColor(0, 0, 255))) << ink.name().toStdString();
            EXPECT_TRUE(keepsHue(highlighted, QColor(255, 0, 0))) << highlighted.name().toStdString();
            break;
        case Shade::Between: break;
        }
    }
}

}  // namespace
}  // namespace velmora::shell::testing
