// The window icon in the sizes that window managers draw it at (16 to 64 pixels), for them to pick from;
// docks and launchers take the larger renderings from the icon theme, by the desktop entry. The pixels are
// built into the program ready to paint, so making the icon decodes no picture.
#pragma once

#include <QIcon>

namespace velmora::shell {

// A new icon that shares the built-in pixels.
QIcon makeWindowIcon();

}  // namespace velmora::shell
