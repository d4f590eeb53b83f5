// Reads one of the texts built into the program (the help text, the credits) from its Qt resources. It
// only loads; what a text says and how it is shown belongs to the window that shows it.
#pragma once

#include <QString>

namespace velmora::shell {

// The UTF-8 text of the resource at `path`, or an empty text when the program was built without it.
QString resourceText(const QString& path);

}  // namespace velmora::shell
