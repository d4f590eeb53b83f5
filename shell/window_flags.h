// The frame that the desktop gives the calculator's top-level windows, the main window and the tape: a title
// bar with the window menu, Minimize and Close but no Maximize, and kept above other programs' windows.
// Whether a window can be resized is not a flag: the main window has a fixed size, the tape does not.
#pragma once

#include <Qt>

namespace velmora::shell {

inline constexpr Qt::WindowFlags calculatorWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                         | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                         | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

}  // namespace velmora::shell
