// velmora's command line, read before the toolkit starts so that --help and --version answer at once and
// need no display. The calculator has no options of its own besides these two; the Qt toolkit's standard
// options (-platform, -style, and -session, which a session manager adds when it restores the program) are
// left for QApplication. Anything else is an error with exit status 2. Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::shell {

enum class CommandLineAction : std::uint8_t { Run, Help, Version, Error };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::string error;  // for Error: what was wrong, e.g. "unknown option '--x'"
    // The values of the toolkit's -platform and -display options, which decide where the window opens.
    std::string platform = {};
    std::string display = {};
};

// Reads the arguments after the program name.
CommandLine readCommandLine(std::span<const char* const> arguments);

// Reads argv: all of it, the program's name first.
CommandLine readCommandLine(int argc, const char* const* argv);

// Unless the window is to open, prints the usage, the version or the error and returns the exit status (0,
// or 2 for an error); returns nothing when the window is to open.
std::optional<int> answerCommandLine(const CommandLine& commandLine);

}  // namespace velmora::shell
