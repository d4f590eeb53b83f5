/*
 * Draws a keypad button's face from three looks (names, signs, superscripts) whose fonts and
 * metrics the KeyFacePainter builds once in its constructor. paint first checks whether the button
 * is taller than the keypad's design and, if so, scales the painter and repaints at the designed
 * size. Otherwise it centres the text and any superscript as one run, inks the text by style,
 * frames Framed faces and draws the superscript in red.
 */
#include "shell/key_face.h"

#include "shell/fonts.h"
#include "shell/keypad.h"
#include "shell/palette_colours.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <cmath>

namespace velmora::shell {
namespace {

// Name and Digit faces take the blue ink; any other style takes the red.
FaceInk inkOf(FaceStyle style)
{
    return style == FaceStyle::Name || style == FaceStyle::Digit ? FaceInk::Blue : FaceInk::Red;
}

}  // namespace

// Names are 9-pixel DemiBold, signs 14-pixel Bold and superscripts 8-pixel Bold, measured here so
// paint measures nothing anew.
KeyFacePainter::KeyFacePainter()
    : names_(keyFaceFont(9, QFont::DemiBold)),
      signs_(keyFaceFont(14, QFont::Bold)),
      superscript_(keyFaceFont(8, QFont::Bold))
{
}

void KeyFacePainter::paint(QPainter& painter, const QRect& area, const QPalette& palette, const QString& text,
                           const QString& superscript, FaceStyle style) const
{
    // A button enlarged with the desktop's font (see enlargeLayout) has its face enlarged alike.
    const double zoom = static_cast<double>(area.height()) / Keypad::buttonHeight;
    // At twice Keypad::buttonHeight the zoom is 2. The nested call gets a rect exactly
    // buttonHeight tall, so its zoom is 1 and it takes the direct path.
    if (zoom > 1) {
        painter.save();
        painter.translate(area.topLeft());
        painter.scale(zoom, zoom);
        const QRect designed(0, 0, static_cast<int>(std::lround(area.width() / zoom)), Keypad::buttonHeight);
        paint(painter, designed, palette, text, superscript, style);
        painter.restore();
        return;
    }
    const Look& main = lookOf(style);
    const QFontMetrics& mainMetrics = main.metrics;
    const QFontMetrics& smallMetrics = superscript_.metrics;

    const int textWidth = mainMetrics.horizontalAdvance(text);
    const int superscriptWidth = superscript.isEmpty() ? 0 : smallMetrics.horizontalAdvance(superscript);
    // A face with a superscript sits a little lower so that the raised letter stays inside the button.
    const int raise = superscript.isEmpty() ? 0 : smallMetrics.ascent() / 2;
    // The text and superscript are centred together, as one run.
    const int left = area.left() + (area.width() - textWidth - superscriptWidth) / 2;
    // Centres the cap height: a top of 0, height 20 and cap height 10 give a baseline of 15,
    // lowered by half the raise.
    const int baseline = area.top() + (area.height() + mainMetrics.capHeight()) / 2 + raise / 2;

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(main.font);
    painter.setPen(faceInk(inkOf(style), palette));
    painter.drawText(left, baseline, text);
    if (style == FaceStyle::Framed) {
        const QRect frame(left - 3, baseline - mainMetrics.capHeight() - 3, textWidth + 5, mainMetrics.capHeight() + 6);
        painter.drawRect(frame);
    }
    if (!superscript.isEmpty()) {
        painter.setFont(superscript_.font);
        painter.setPen(faceInk(FaceInk::Red, palette));
        painter.drawText(left + textWidth,
                         baseline - mainMetrics.capHeight() + smallMetrics.capHeight() / 2 - raise / 2, superscript);
    }
    painter.restore();
}

}  // namespace velmora::shell
