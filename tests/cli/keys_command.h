// How the velmora-keys tests start the program: its path, after the emulator in a cross build (the build
// defines both words).
#pragma once

#include <string>
#include <vector>

#include "shell_command.h"

namespace velmora::testing {

// The words that start velmora-keys.
inline std::vector<std::string> keysWords()
{
    return {VELMORA_KEYS_EMULATOR VELMORA_KEYS_PATH};
}

// The same words as the start of a shell command line, each quoted (no path here holds a quote).
inline std::string keysCommand()
{
    std::string command;
    for (const std::string& word : keysWords()) command += (command.empty() ? "'" : " '") + word + "'";
    return command;
}

}  // namespace velmora::testing
