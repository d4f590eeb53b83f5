// The inks the window chooses itself: the keypad's blue and red faces and the About box's link. On a light
// palette they are the calculator's own dark blue and red; on a dark one they are lighter tints of the same
// hues. Either way an ink is made darker or lighter until it reads against its background with the contrast
// that the Web Content Accessibility Guidelines ask of normal text (4.5:1), so that a desktop theme of any
// colours leaves the faces and the link legible. The edges of the boxes and fields that the user must find
// (the check boxes, the radio buttons, the display and the indicators) are drawn in one more ink, the
// faintest shade of the window's colour that stands out from both the window and the field's fill with the
// contrast asked of a control's outline (3:1). Everything else keeps the colours of the palette.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace velmora::shell {

// The least contrast ratio between an ink and its background.
inline constexpr double minimumContrast = 4.5;
// The least contrast between a control's edge and the colours on either side of it.
inline constexpr double minimumEdgeContrast = 3.0;

// The relative luminance of a colour, 0 for black to 1 for white, as the accessibility guidelines define it
// (sRGB channels made linear, weighted 0.2126, 0.7152 and 0.0722).
double relativeLuminance(const QColor& colour);

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white); the order of the
// two does not matter.
double contrastRatio(const QColor& first, const QColor& second);

// Whether text on `background` reads better in white than in black: the mark of a dark theme.
bool isDarkBackground(const QColor& background);

// `ink` itself if it reads on `background` with the minimum contrast, or else the first of its mixtures with
// white (on a dark background) or black (on a light one) that does.
QColor readableInk(const QColor& ink, const QColor& background);

// The colour of the edge of a box or a field on a window of `palette`: it reads against the window colour
// outside and the base colour inside.
QColor edgeInk(const QPalette& palette);

enum class FaceInk : std::uint8_t { Blue, Red };

// The ink of a keypad face on a button of `palette`, against the palette's button colour.
QColor faceInk(FaceInk ink, const QPalette& palette);

enum class LinkState : std::uint8_t { Normal, Highlighted };

// The colour of the About box's web address on a window of `palette`, against the palette's window colour:
// blue, and red while the pointer is over it.
QColor linkInk(LinkState state, const QPalette& palette);

}  // namespace velmora::shell
