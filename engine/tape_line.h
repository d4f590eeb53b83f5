// The tape's entries written out: as the line the tape window shows and copies, with the keys named as
// velmora-keys names them, and as the sentence a screen reader says. It only writes; the entries and the
// tape that keeps them are engine/tape.h, which the engine's state carries without this unit's key names.
#pragma once

#include "engine/tape.h"

#include <string>

namespace velmora {

// The entry as a line of text, as the tape window shows and copies it, with the keys named as velmora-keys
// names them: "1 + 2 = 3", "sin 30 deg = 0.5", "arc sin 0.5 = 30 deg", "200 + 10 % = 20", "ms 5", "m+ 3 = 8",
// "1 / 0 = ** The output is out of range **". A line in another base than decimal ends with its name:
// "FF + 1 = 100 (hex)".
std::string tapeLine(const TapeEntry& entry);

// The entry as a sentence for a screen reader: "12.5 times 4 equals 50". Its words come from the same table
// as the line's signs.
std::string spokenLine(const TapeEntry& entry);

}  // namespace velmora
