#include "shell/command_line.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "engine/licence_notice.h"

namespace velmora::shell {
namespace {

constexpr std::string_view usage =
    "usage: velmora [--help | --version]\n"
    "\n"
    "Opens the Velmora Calculator window: an exact scientific calculator in decimal, hexadecimal, octal\n"
    "and binary. It keeps no settings and has no options of its own besides these two; the Qt toolkit's\n"
    "standard options (-platform, -style, -session, ...) are passed on to it. velmora-keys runs the same\n"
    "calculator without a window.\n"
    "\n"
    "Options:\n"
    "  -h, --help  print this text and exit\n"
    "  --version   print the version and the licence and exit\n";

struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};

// The options that QGuiApplication and QApplication take out of argv themselves. They are accepted here
// so that a session manager's restart command and the usual Qt switches keep working.
constexpr std::array toolkitOptions{
    ToolkitOption{"platform", true},        ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},   ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true}, ToolkitOption{"qwindowicon", true},
    ToolkitOption{"qwindowtitle", true},    ToolkitOption{"session", true},
    ToolkitOption{"display", true},         ToolkitOption{"geometry", true},
    ToolkitOption{"style", true},           ToolkitOption{"stylesheet", true},
    ToolkitOption{"reverse", false},        ToolkitOption{"widgetcount", false},
    ToolkitOption{"nograb", false},         ToolkitOption{"dograb", false},
};

enum class ToolkitArgument : std::uint8_t {
    None,        // not an option of the toolkit
    Complete,    // a switch, or an option with its value attached
    NeedsValue,  // an option whose value is the next argument
};

// An option's name without its one dash or two: Qt writes its options either way.
std::string_view optionName(std::string_view argument)
{
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

// What `argument` is to the toolkit. -style and -stylesheet may also carry their value after an equals sign.
ToolkitArgument classifyToolkitArgument(std::string_view argument)
{
    if (!argument.starts_with('-')) return ToolkitArgument::None;
    argument = optionName(argument);
    if (argument.starts_with("style=") || argument.starts_with("stylesheet=")) return ToolkitArgument::Complete;
    for (const ToolkitOption& option : toolkitOptions) {
        if (option.name == argument) return option.takesValue ? ToolkitArgument::NeedsValue : ToolkitArgument::Complete;
    }
    return ToolkitArgument::None;
}

}  // namespace

CommandLine readCommandLine(std::span<const char* const> arguments)
{
    CommandLine read;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") return {CommandLineAction::Help, {}};
        if (argument == "--version") return {CommandLineAction::Version, {}};
        switch (classifyToolkitArgument(argument)) {
        case ToolkitArgument::Complete: continue;
        case ToolkitArgument::NeedsValue:
            if (i + 1 == arguments.size()) {
                return {CommandLineAction::Error, "option '" + std::string(argument) + "' needs a value"};
            }
            ++i;
            // Qt takes the last of a repeated option.
            if (optionName(argument) == "platform") read.platform = arguments[i];
            if (optionName(argument) == "display") read.display = arguments[i];
            continue;
        case ToolkitArgument::None: break;
        }
        if (argument.starts_with('-')) {
            return {CommandLineAction::Error, "unknown option '" + std::string(argument) + "'"};
        }
        return {CommandLineAction::Error, "unexpected argument '" + std::string(argument) + "'"};
    }
    return read;
}

CommandLine readCommandLine(int argc, const char* const* argv)
{
    return readCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0));
}

std::optional<int> answerCommandLine(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLineAction::Run: return std::nullopt;
    case CommandLineAction::Help: std::fwrite(usage.data(), 1, usage.size(), stdout); return 0;
    case CommandLineAction::Version:
        std::printf("velmora %s\n", VELMORA_VERSION);
        std::fwrite(licenceNotice.data(), 1, licenceNotice.size(), stdout);
        return 0;
    case CommandLineAction::Error:
        std::fprintf(stderr, "velmora: %s\n%s", commandLine.error.c_str(), usage.data());
        return 2;
    }
    return 2;
}

}  // namespace velmora::shell
