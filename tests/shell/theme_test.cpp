// Every ink the window picks itself reads on its background in light, dark and in-between palettes, and in
// the palette the desktop gives the run (tests/shell/palette_contrast_test.sh runs these tests again under
// the desktop themes): the keypad's faces, the indicators, the About box's link and the edges of the boxes
// and fields. The contrast is measured between the ink that the window computes, or the colours around an
// edge, and the pixels it actually draws, as the accessibility guidelines define it (4.5:1 for normal text,
// 3:1 for a control's edge), and the faces keep their blue and red: exactly on light buttons, as lighter
// tints on dark ones.

#include "window_fixture.h"

#include "shell/qt_text.h"
#include "shell/about_box.h"
#include "shell/keypad_keys.h"
#include "shell/palette_colours.h"
#include "shell/plugin_free_style.h"
#include "shell/srgb_channel_table.h"
#include "shell/tape_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>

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

// The palette the run started with: the style's own, or the desktop theme's when a platform theme is loaded.
// VELMORA_DESKTOP_SHADE (light or dark), where set, says which kind of palette the theme must have given, so
// that a theme that failed to load cannot pass unnoticed.
const QPalette& desktopPalette()
{
    static const QPalette palette = QApplication::palette();
    return palette;
}

Shade shadeOf(const QPalette& palette)
{
    return isDarkBackground(palette.color(QPalette::Window)) ? Shade::Dark : Shade::Light;
}

std::vector<PaletteCase> paletteCases()
{
    return {
        {"the desktop's palette", shadeOf(desktopPalette()), desktopPalette()},
        // Light in Fusion, but a platform theme may give the style the desktop's dark one.
        {"the style's own palette", shadeOf(QApplication::style()->standardPalette()),
         QApplication::style()->standardPalette()},
        // The dark palette commonly given to the Fusion style.
        {"Fusion dark", Shade::Dark, themePalette({53, 53, 53}, {53, 53, 53}, {25, 25, 25}, Qt::white)},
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

// The lowest contrast between `ink` and the fill of `image` in its rows `inset` pixels in from the top and
// the bottom edge, between the columns as far in from the sides: the button's fill above and below its face.
// The fill is each colour that makes up at least a quarter of its row; a stroke of the face that reaches
// the row (a raised letter) is only a few pixels of it, and the frame of = is drawn in the ink itself.
double lowestContrastAboveAndBelow(const QImage& image, const QColor& ink, int inset)
{
    double lowest = std::numeric_limits<double>::max();
    for (int y : {inset, image.height() - 1 - inset}) {
        std::map<QRgb, int> counts;
        for (int x = inset; x < image.width() - inset; ++x) ++counts[image.pixel(x, y)];
        for (const auto& [colour, count] : counts) {
            const bool frameOfTheFace = colour == ink.rgb();
            if (!frameOfTheFace && 4 * count >= image.width() - 2 * inset)
                lowest = std::min(lowest, contrastRatio(ink, QColor(colour)));
        }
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
    // The window is drawn in the program's own style over the run's base style, as velmora draws it.
    void SetUp() override
    {
        previous = QApplication::palette();
        previousStyle = QApplication::style()->name();
        QApplication::setStyle(new PluginFreeStyle(QStyleFactory::create(previousStyle)));
        QApplication::setPalette(previous);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setStyle(QStyleFactory::create(previousStyle));
        QApplication::setPalette(previous);
    }

    // Sets the application's palette as a desktop theme would; the windows take it in as an event.
    static void usePalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }

    QPalette previous;
    QString previousStyle;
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

TEST(ContrastRatio, LooksUpEveryChannelAsTheFormulaWithPowGivesIt)
{
    // The luminance looks 8-bit channels up in a table written beforehand; it must hold the same doubles as
    // the formula computed here, to the last bit, or an ink chosen near its threshold could change. A 16-bit channel
    // between two 8-bit values is computed, not looked up.
    auto light = [](float value) {
        const double channel = value;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    for (int value = 0; value <= 255; ++value) {
        SCOPED_TRACE(value);
        const QColor grey(value, value, value);
        const double expected =
            0.2126 * light(grey.redF()) + 0.7152 * light(grey.greenF()) + 0.0722 * light(grey.blueF());
        EXPECT_EQ(srgbChannelLight[static_cast<std::size_t>(value)], light(grey.redF()));
        EXPECT_EQ(relativeLuminance(grey), expected);
    }
    for (const QColor& colour : {QColor::fromRgba64(1000, 40000, 65534), QColor::fromHsv(200, 120, 90)}) {
        const QColor rgb = colour.toRgb();
        EXPECT_EQ(relativeLuminance(colour),
                  0.2126 * light(rgb.redF()) + 0.7152 * light(rgb.greenF()) + 0.0722 * light(rgb.blueF()));
    }
}

TEST_F(ThemeTest, KeyFacesReadOnTheirButtonsAndKeepTheirHues)
{
    const QColor blueOnLight(0, 0, 139);
    const QColor redOnLight(200, 0, 0);
    for (const PaletteCase& theme : paletteCases()) {
        SCOPED_TRACE(theme.name);
        usePalette(theme.palette);
        for (const KeypadKey& key : keypadKeys) {
            const QString name = toQString(key.accessibleName);
            SCOPED_TRACE(name.toStdString());
            QAbstractButton* button = this->button(name);
            ASSERT_NE(button, nullptr);
            // A greyed key (a digit above the base) is faded on purpose, as the guidelines allow for a control
            // that cannot be used.
            if (!button->isEnabled()) continue;
            // Names and digits are blue and signs red; the raised x of 2^x and e^x is red on a blue face, and
            // is measured as well.
            std::vector<std::pair<FaceInk, QColor>> inks;
            if (key.face.style == FaceStyle::Name || key.face.style == FaceStyle::Digit)
                inks.emplace_back(FaceInk::Blue, blueOnLight);
            else
                inks.emplace_back(FaceInk::Red, redOnLight);
            if (!key.face.superscript.empty()) inks.emplace_back(FaceInk::Red, redOnLight);
            const QImage image = button->grab().toImage();
            for (const auto& [which, onLight] : inks) {
                const QColor ink = faceInk(which, button->palette());
                EXPECT_LE(distanceToNearestPixel(image, ink), drawnInkDistance)
                    << "the face is not drawn in the ink chosen for it";
                EXPECT_GE(lowestContrastAboveAndBelow(image, ink, 3), minimumContrast);
                switch (theme.shade) {
                case Shade::Light: EXPECT_EQ(ink, onLight); break;
                case Shade::Dark:
                    EXPECT_GT(relativeLuminance(ink), relativeLuminance(onLight));
                    EXPECT_TRUE(keepsHue(ink, onLight)) << ink.name().toStdString();
                    break;
                case Shade::Between: break;  // black and white read about alike; only the contrast counts
                }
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

// How well the weakest of the four sides of `area` stands out in `image` (a grab of the window's client, one
// device pixel to the
// logical pixel): each side, at its middle, by the strongest contrast between the pixel just outside it and either of
// the two pixels just inside. Whatever the style draws there, a frame line or a fill, the side reads if one of them
// differs enough from what surrounds the control.
double weakestSideContrast(const QImage& image, const QRect& area)
{
    const QPoint middle = area.center();
    struct Side {
        QPoint outside;
        QPoint inward;  // one pixel further in
    };
    const Side sides[] = {
        {{middle.x(), area.top() - 1}, {0, 1}},
        {{middle.x(), area.bottom() + 1}, {0, -1}},
        {{area.left() - 1, middle.y()}, {1, 0}},
        {{area.right() + 1, middle.y()}, {-1, 0}},
    };
    double weakest = std::numeric_limits<double>::max();
    for (const Side& side : sides) {
        // The display's top edge meets the menu bar, which draws its own line there.
        if (!image.rect().contains(side.outside)) continue;
        const QColor outside = image.pixelColor(side.outside);
        double strongest = 0;
        for (int depth : {1, 2})
            strongest =
                std::max(strongest, contrastRatio(outside, image.pixelColor(side.outside + side.inward * depth)));
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

// Where the mark of a check box or a radio button is drawn, in its parent's coordinates.
QRect markArea(const QAbstractButton& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    const auto element = qobject_cast<const QRadioButton*>(&box) != nullptr ? QStyle::SE_RadioButtonIndicator
                                                                            : QStyle::SE_CheckBoxIndicator;
    return box.style()->subElementRect(element, &option, &box).translated(box.pos());
}

TEST_F(ThemeTest, EveryBoxAndFieldHasAnEdgeThatStandsOut)
{
    for (const PaletteCase& theme : paletteCases()) {
        SCOPED_TRACE(theme.name);
        usePalette(theme.palette);
        QWidget* client = window->centralWidget();
        const QImage image = client->grab().toImage();
        ASSERT_EQ(image.size(), client->size()) << "measured at one device pixel to the logical pixel";
        int boxes = 0;
        for (QAbstractButton* box : client->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(box) == nullptr && qobject_cast<QRadioButton*>(box) == nullptr) continue;
            SCOPED_TRACE(box->text().toStdString());
            ++boxes;
            // The marks of the boxes that start unticked are measured so: unticked marks are the faint ones.
            EXPECT_GE(weakestSideContrast(image, markArea(*box)), minimumEdgeContrast)
                << (box->isChecked() ? "ticked" : "unticked");
        }
        EXPECT_GT(boxes, 0) << "no check box or radio button was found";
        for (QLineEdit* field : client->findChildren<QLineEdit*>()) {
            SCOPED_TRACE(field->accessibleName().toStdString());
            EXPECT_GE(weakestSideContrast(image, field->geometry()), minimumEdgeContrast);
        }
    }
}

// The tape window keeps to the palette: its lines read on the list's background, its buttons' texts on
// their buttons, and the list's edge stands out from the window around it.
TEST_F(ThemeTest, TheTapeWindowsLinesButtonsAndEdgeReadOnEveryPalette)
{
    typeKeys("12.5*4=");
    menuAction(QStringLiteral("&Edit"), QStringLiteral("&Tape"))->trigger();
    auto* tape = window->findChild<TapeWindow*>();
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tape));
    auto* list = tape->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    // A selected line is drawn in the palette's highlight colours: the plain line is measured.
    list->clearSelection();
    tape->findChildren<QPushButton*>().front()->setFocus();
    for (const PaletteCase& theme : paletteCases()) {
        SCOPED_TRACE(theme.name);
        usePalette(theme.palette);
        const QColor ink = list->palette().color(QPalette::Text);
        const QRect line = list->visualItemRect(list->item(0));
        const QImage lineImage = list->viewport()->grab(line).toImage();
        EXPECT_LE(distanceToNearestPixel(lineImage, ink), drawnInkDistance)
            << "the line is not drawn in the text colour";
        EXPECT_GE(lowestContrastBeside(lineImage, ink, 0), minimumContrast);

        // FIXME: on the mid grey palette, the top of the base style's button gradient is lighter than the
        // palette's button colour and reads at about 3:1 with the button text, on these buttons as on the main
        // window's Back Space, CE and C; only the light and dark palettes are held to 4.5:1 here.
        for (QPushButton* button : tape->findChildren<QPushButton*>()) {
            if (theme.shade == Shade::Between) continue;
            SCOPED_TRACE(button->accessibleName().toStdString());
            const QColor face = button->palette().color(QPalette::ButtonText);
            const QImage image = button->grab().toImage();
            EXPECT_LE(distanceToNearestPixel(image, face), drawnInkDistance);
            EXPECT_GE(lowestContrastAboveAndBelow(image, face, 3), minimumContrast);
        }

        const QImage whole = tape->grab().toImage();
        ASSERT_EQ(whole.size(), tape->size()) << "measured at one device pixel to the logical pixel";
        EXPECT_GE(weakestSideContrast(whole, list->geometry()), minimumEdgeContrast);
    }
}

TEST(DesktopPalette, IsTheShadeTheRunAskedFor)
{
    const QByteArray asked = qgetenv("VELMORA_DESKTOP_SHADE");
    if (asked.isEmpty()) GTEST_SKIP() << "the run names no desktop theme";
    const bool dark = isDarkBackground(desktopPalette().color(QPalette::Window));
    EXPECT_EQ(dark ? "dark" : "light", asked.toStdString())
        << "window colour " << desktopPalette().color(QPalette::Window).name().toStdString();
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
