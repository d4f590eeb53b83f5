// What assistive technology sees of the display where Qt has no announcement of its own (before 6.8): the
// line edit's text, caret and selection as a screen reader reads them, and the shown text as a value too.
// With a value, a new result can be sent as a change of it, which Qt's AT-SPI bridge passes on only for an
// object that has one. It reads the display; it never changes its text.
#pragma once

#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

#include <QAccessibleInterface>

namespace velmora::shell {

// The accessibility factory for the display: an interface for a DisplayEdit, nothing for anything else.
QAccessibleInterface* displayAccessibleFactory(const QString& className, QObject* object);

}  // namespace velmora::shell

#endif
