// Reads what is built into the program from its Qt resources: the texts (the help text, the credits) and
// the pictures (the icon's renderings, the About picture). It only loads; what a text says and where a
// picture shows belongs to the window that shows it.
#pragma once

#include <QPixmap>
#include <QString>

namespace velmora::shell {

// The UTF-8 text of the resource at `path`, or an empty text when the program was built without it.
QString resourceText(const QString& path);

// The PNG picture at `path`, or a null pixmap when it is missing.
QPixmap resourcePng(const QString& path);

}  // namespace velmora::shell
