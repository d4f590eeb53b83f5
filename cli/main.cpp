// velmora-keys: runs calculator key sequences without a window and prints what the display shows.
// Each line of keys runs on a fresh calculator, or with --session on one calculator that goes on.

#include "cli/key_script.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view usage =
    "usage: velmora-keys [--json] [--session] [KEY ...]\n"
    "       velmora-keys --help | --version\n"
    "\n"
    "Runs calculator keys and prints the display. With KEY arguments they run on a fresh calculator and one\n"
    "line is printed; without them every line of standard input that is not empty and does not start with #\n"
    "is one case, and one line is printed for each.\n"
    "\n"
    "Keys (separated by white space, case-sensitive):\n"
    "  0-9 A-F .         digits and the point; a run such as 12.5 or FF is one key per character\n"
    "  + - x * / = %     operators, equals and percent\n"
    "  sqrt x^2 1/x +/- pi sin cos tan csc sec cot log 2^x 10^x e^x hyp x^n\n"
    "  mc mr ms m+ m-    memory\n"
    "  clear ce back     the C, CE and Back Space buttons\n"
    "  dec hex oct bin   the base buttons\n"
    "  deg rad arc float a click on that box\n"
    "  paste:TEXT        paste TEXT; paste:\"...\" takes \\\" \\\\ \\n and \\t escapes\n"
    "\n"
    "Options:\n"
    "  --json     print one JSON object per line (display, memory, operator, beeps, warning, base, angle,\n"
    "             float, arc)\n"
    "  --session  run all lines of standard input on one calculator\n"
    "\n"
    "Exit status: 0 when every key was understood, 2 when a key or an option was not.\n";

class Output {
public:
    ~Output() { flush(); }
    std::string& buffer() { return buffer_; }
    void endLine()
    {
        buffer_ += '\n';
        if (buffer_.size() > 1 << 16) flush();
    }
    void flush()
    {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        std::fflush(stdout);
        buffer_.clear();
    }

private:
    std::string buffer_;
};

std::string readAll(std::FILE* file)
{
    std::string text;
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    return text;
}

bool isCase(std::string_view line)
{
    std::size_t first = line.find_first_not_of(" \t\r\v\f");
    return first != std::string_view::npos && line[first] != '#';
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace velmora;
    keys::OutputForm form = keys::OutputForm::Plain;
    bool session = false;
    std::string keyLine;
    bool haveKeys = false;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--json") {
            form = keys::OutputForm::Json;
        } else if (arg == "--session") {
            session = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("velmora-keys %s\n", VELMORA_VERSION);
            return 0;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "velmora-keys: unknown option '%s'\n%s", argv[i], usage.data());
            return 2;
        } else {
            if (haveKeys) keyLine += ' ';
            keyLine += arg;
            haveKeys = true;
        }
    }

    Output output;
    int status = 0;
    CalculatorState state;
    auto runCase = [&](std::string_view line, std::size_t lineNumber) {
        if (!session) state = CalculatorState{};
        state.ui.events.clear();
        keys::LineResult result = keys::runLine(state, line);
        if (!result.ok) {
            status = 2;
            std::fprintf(stderr, "velmora-keys: line %zu: unknown key '%s'\n", lineNumber, result.unknownKey.c_str());
        }
        keys::appendOutput(output.buffer(), state, result, form);
        output.endLine();
    };

    if (haveKeys) {
        runCase(keyLine, 1);
        return status;
    }

    std::string input = readAll(stdin);
    std::string_view rest = input;
    std::size_t lineNumber = 0;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isCase(line)) runCase(line, lineNumber);
    }
    return status;
}
