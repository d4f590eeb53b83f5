// How the desktop writes numbers, for reading a paste: the decimal separator and the digit-group separator
// of a Qt locale, in the form the engine's pasted-number reader takes (engine/number_reader.h). The window
// asks for the system locale's at each paste; the display and Copy keep the calculator's own form.
#pragma once

#include "engine/number_reader.h"

#include <QLocale>

namespace velmora::shell {

// The separators of `locale`. Qt allows a separator of several characters, which the reader cannot take:
// such a decimal separator is read as '.', and such a group separator (or one equal to the decimal
// separator) as whichever of ',' and '.' the decimal separator is not.
NumberConventions numberConventions(const QLocale& locale);

}  // namespace velmora::shell
