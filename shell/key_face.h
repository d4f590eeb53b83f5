// Paints the face of a keypad button: the characters of its KeyFace in the look of its style, centred in
// the button. It draws only the face; the button's bevel is the style's, and nothing here reacts to input.
// The fonts of the looks and their measurements are made once, by the keypad, and serve every button; a
// button taller than the keypad's design has its face drawn larger in proportion.
#pragma once

#include "shell/keypad_keys.h"

#include <QFont>
#include <QFontMetrics>

class QPainter;
class QPalette;
class QRect;
class QString;

namespace velmora::shell {

class KeyFacePainter {
public:
    // Looks the fonts up in the application's font database; make it when the first face is painted.
    KeyFacePainter();

    // `text` and `superscript` are the face's characters; the superscript may be empty. The inks suit the
    // button colour of `palette` (see faceInk).
    void paint(QPainter& painter, const QRect& area, const QPalette& palette, const QString& text,
               const QString& superscript, FaceStyle style) const;

private:
    struct Look {
        QFont font;
        QFontMetrics metrics;
        explicit Look(const QFont& chosen) : font(chosen), metrics(chosen) {}
    };

    const Look& lookOf(FaceStyle style) const { return style == FaceStyle::Name ? names_ : signs_; }

    Look names_;        // function names and memory keys
    Look signs_;        // digits, operator signs and the framed equals sign
    Look superscript_;  // the small raised letters after a name
};

}  // namespace velmora::shell
