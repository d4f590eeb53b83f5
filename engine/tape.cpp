/*
 * Keeps a bounded session tape; when it is full, the oldest entry is dropped to make room.
 */
#include "engine/tape.h"

#include <utility>

namespace velmora {

void Tape::add(TapeEntry entry)
{
    if (entries_.size() == capacity) entries_.pop_front();
    entries_.push_back(std::move(entry));
}

void Tape::clear()
{
    entries_.clear();
}

}  // namespace velmora
