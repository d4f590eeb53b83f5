#include "shell/palette_colours.h"

#include "shell/srgb_channel_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace velmora::shell {
namespace {

// The faces' inks on light buttons: a blue dark enough to read at small sizes, and the red that marks
// everything combining two numbers or raising one.
const QColor faceBlue(0, 0, 139);
const QColor faceRed(200, 0, 0);
// Their tints for dark buttons: the same hues, light enough to stand out from the bevel.
const QColor faceBlueOnDark(140, 170, 255);
const QColor faceRedOnDark(255, 128, 120);

const QColor linkBlue(0, 0, 255);
const QColor linkRed(255, 0, 0);

// A channel's light, from its 16-bit value. An 8-bit colour, which is every colour of a palette but a rare
// theme's, is looked up; another is computed the same way.
double linearChannel(int channel16)
{
    constexpr int perByte = 257;  // 0xffff / 0xff: an 8-bit value c is stored as c * 257
    if (channel16 % perByte == 0) return srgbChannelLight[static_cast<std::size_t>(channel16 / perByte)];
    const double value = static_cast<float>(channel16) / 65535.0F;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& ink, const QColor& toward, double share)
{
    auto channel = [share](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * share)); };
    return {channel(ink.red(), toward.red()), channel(ink.green(), toward.green()), channel(ink.blue(), toward.blue())};
}

}  // namespace

double relativeLuminance(const QColor& colour)
{
    const QRgba64 rgb = colour.rgba64();
    return 0.2126 * linearChannel(rgb.red()) + 0.7152 * linearChannel(rgb.green()) + 0.0722 * linearChannel(rgb.blue());
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {

// The first of `ink`'s mixtures with `toward`, in steps of a 32nd, that reads on every one of `backgrounds`
// with `minimum` contrast; `toward` itself where none does.
QColor firstMixtureThatReads(const QColor& ink, const QColor& toward, std::initializer_list<QColor> backgrounds,
                             double minimum)
{
    constexpr int steps = 32;
    for (int step = 0; step < steps; ++step) {
        const QColor candidate = mixed(ink.toRgb(), toward, static_cast<double>(step) / steps);
        if (std::all_of(backgrounds.begin(), backgrounds.end(),
                        [&](const QColor& background) { return contrastRatio(candidate, background) >= minimum; }))
            return candidate;
    }
    return toward;
}

}  // namespace

bool isDarkBackground(const QColor& background)
{
    return contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
}

QColor readableInk(const QColor& ink, const QColor& background)
{
    // White or black itself always reads: the better of the two has a contrast of at least √21 ≈ 4.58.
    const QColor toward = isDarkBackground(background) ? QColor(Qt::white) : QColor(Qt::black);
    return firstMixtureThatReads(ink, toward, {background}, minimumContrast);
}

QColor edgeInk(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor toward = isDarkBackground(window) ? QColor(Qt::white) : QColor(Qt::black);
    return firstMixtureThatReads(window, toward, {window, palette.color(QPalette::Base)}, minimumEdgeContrast);
}

QColor faceInk(FaceInk ink, const QPalette& palette)
{
    const QColor button = palette.color(QPalette::Button);
    const bool dark = isDarkBackground(button);
    // Styles fill a dark button lighter than its palette colour (Fusion up to about half as light again),
    // so on dark buttons the ink must read on that lighter fill.
    const QColor background = dark ? button.lighter(150) : button;
    const QColor preferred =
        ink == FaceInk::Blue ? (dark ? faceBlueOnDark : faceBlue) : (dark ? faceRedOnDark : faceRed);
    return readableInk(preferred, background);
}

QColor linkInk(LinkState state, const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Window);
    const bool dark = isDarkBackground(background);
    const QColor preferred =
        state == LinkState::Normal ? (dark ? faceBlueOnDark : linkBlue) : (dark ? faceRedOnDark : linkRed);
    return readableInk(preferred, background);
}

}  // namespace velmora::shell
