// Paints the face of a keypad button: the characters of its KeyFace in the look of its style, centred in
// the button. It draws only the face; the button's bevel is the style's, and nothing here reacts to input.
#pragma once

#include "shell/keypad_keys.h"

class QPainter;
class QRect;

namespace velmora::shell {

void paintKeyFace(QPainter& painter, const QRect& area, const KeyFace& face);

}  // namespace velmora::shell
