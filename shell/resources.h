// Reads what is built into the program from its Qt resources: the texts (the help text, the credits) and
// the About picture, and hands the memory that start-up freed back to the system. It only loads; what a
// text says and where a picture shows belongs to the window that shows it.
#pragma once

#include <QPixmap>
#include <QString>

namespace velmora::shell {

// The UTF-8 text of the resource at `path`, or an empty text when the program was built without it.
QString resourceText(const QString& path);

// The PNG picture at `path`, or a null pixmap when it is missing.
QPixmap resourcePng(const QString& path);

// Hands the heap's free pages back to the system. Start-up frees much of what it allocates (the font
// configuration's parse, the icon's pictures once they are handed over), and the C library keeps those
// pages otherwise. Does nothing where the C library has no way to do so.
void releaseFreedMemory();

}  // namespace velmora::shell
