// The typefaces of the window. Each is named rather than left to the machine's "sans-serif", which
// fontconfig maps to whatever is installed (to Liberation Mono where fonts-liberation is the only font
// package), because the window is laid out to the pixel and its texts fit their places in these faces.
// Every list names a face of fonts-dejavu-core and one of fonts-liberation, so that either package alone
// keeps the look; the first named is the one the window was drawn with.
#pragma once

#include <QFont>

class QWidget;

namespace velmora::shell {

// The display, the indicators, the menus, the message boxes and the About box: `base`'s size and weight in
// DejaVu Sans, else Liberation Sans (which is narrower, so that a text that fits in the first fits in both).
QFont textFont(const QFont& base);

// The indicators, which show one sign each: as textFont, but where DejaVu Sans is missing in Liberation Mono,
// whose signs are as large as its letters (Liberation Sans draws the asterisk as a faint five-pixel star).
QFont signFont(const QFont& base);

// The window's own buttons and boxes: a 12-pixel monospace of weight 500.
QFont controlFont();

// The keypad's faces, at `pixelSize`, in Liberation Sans, whose letters are as wide as Arial's. Where only a
// wider face is installed (DejaVu Sans), it is narrowed to those widths, so that every face keeps the room
// around it that its button was laid out for.
QFont keyFaceFont(int pixelSize, QFont::Weight weight);

// How much larger than the window's design the desktop's `text` font is: 1 for the usual 9 points (12
// pixels) and anything smaller, 14/9 for 14 points. The window is drawn that much larger, so that its texts
// in the desktop's font fit their places.
double layoutZoom(const QFont& text);

// Enlarges everything inside `client` by `zoom`: every widget's place and size, and every font set in pixels
// (the window's own buttons and boxes). Fonts set in points are the desktop's and have their size already.
void enlargeLayout(QWidget& client, double zoom);

}  // namespace velmora::shell
