// velmora-keys: runs calculator key sequences without a window and prints what the display shows.
// Each line of keys runs on a fresh calculator, or with --session on one calculator that goes on. It reads
// standard input as it comes, so lines of any length and any bytes are taken; what it cannot read or write
// ends it with a message on standard error and exit status 1.

#include "cli/key_script.h"
#include "engine/licence_notice.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The usage text; the list of keys between its two halves comes from the name table (keys::keyHelp).
constexpr std::string_view usageHead =
    "usage: velmora-keys [--json] [--session] [KEY ...]\n"
    "       velmora-keys --tape [--json] [--session] [KEY ...]\n"
    "       velmora-keys --help | --version\n"
    "\n"
    "Runs calculator keys and prints the display. With KEY arguments they run on a fresh calculator and one\n"
    "line is printed; without them every line of standard input that is not empty and does not start with #\n"
    "is one case, and one line is printed for each.\n"
    "\n"
    "Keys (separated by white space, case-sensitive):\n";

constexpr std::string_view usageTail =
    "\n"
    "Options:\n"
    "  --json     print one JSON object per line (display, memory, operator, beeps, warning, base, angle,\n"
    "             float, arc)\n"
    "  --session  run all lines of standard input on one calculator\n"
    "  --tape     after each line's display, print the tape entries that its keys added, each on a line of its\n"
    "             own, indented by two blanks and written as the tape window shows them (\"1 + 2 = 3\",\n"
    "             \"sin 30 deg = 0.5\", \"ms 5\"); with --json the object gains a \"tape\" array of the entries\n"
    "             (line, step, first, waiting, second, result, error, base, angle, float, arc). With --session\n"
    "             each line prints only the entries it added\n"
    "\n"
    "Exit status: 0 when every key was understood, 2 when a key or an option was not, 1 when standard input\n"
    "could not be read or the output could not be written.\n";

std::string usage()
{
    return std::string(usageHead) + velmora::keys::keyHelp() + std::string(usageTail);
}

constexpr int statusBadKey = 2;
constexpr int statusInputOutput = 1;

// How much of an unknown key the message on standard error shows; the output line has it whole.
constexpr std::size_t shownKeyLength = 60;

// The output, written in blocks. Once a write fails (a closed pipe, a full disk) nothing more is written
// and the failure is kept for the exit status.
class Output {
public:
    std::string& buffer() { return buffer_; }
    bool failed() const { return failed_; }

    void endLine()
    {
        buffer_ += '\n';
        if (buffer_.size() > (1 << 16)) flush();
    }

    // Writes what is buffered; returns false when the output cannot be written.
    bool flush()
    {
        if (!failed_ && !buffer_.empty()) {
            failed_ = std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size();
        }
        if (!failed_) failed_ = std::fflush(stdout) != 0;
        if (failed_ && error_ == 0) {
            error_ = errno != 0 ? errno : EIO;
            std::fprintf(stderr, "velmora-keys: cannot write the output: %s\n", std::strerror(error_));
        }
        buffer_.clear();
        return !failed_;
    }

private:
    std::string buffer_;
    bool failed_ = false;
    int error_ = 0;
};

bool isCase(std::string_view line)
{
    std::size_t first = line.find_first_not_of(" \t\r\v\f");
    return first != std::string_view::npos && line[first] != '#';
}

// An unknown key as the message on standard error shows it: printable characters as they are, every other
// byte as \xHH, and a long key cut short with its length.
std::string describeKey(std::string_view key)
{
    std::string text;
    for (char c : key.substr(0, shownKeyLength)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            text += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    if (key.size() > shownKeyLength) text += "... (" + std::to_string(key.size()) + " bytes)";
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace velmora;
    // A reader that goes away closes the pipe; the failed write then ends the run with a message, not a signal.
    std::signal(SIGPIPE, SIG_IGN);

    keys::OutputForm form = keys::OutputForm::Plain;
    bool session = false;
    keys::TapeShown tape = keys::TapeShown::No;
    std::string keyLine;
    bool haveKeys = false;

    Output output;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--json") {
            form = keys::OutputForm::Json;
        } else if (arg == "--session") {
            session = true;
        } else if (arg == "--tape") {
            tape = keys::TapeShown::Yes;
        } else if (arg == "--help" || arg == "-h") {
            output.buffer() = usage();
            return output.flush() ? 0 : statusInputOutput;
        } else if (arg == "--version") {
            output.buffer() = std::string("velmora-keys ") + VELMORA_VERSION + "\n" + std::string(licenceNotice);
            return output.flush() ? 0 : statusInputOutput;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "velmora-keys: unknown option '%s'\n%s", describeKey(arg).c_str(), usage().c_str());
            return statusBadKey;
        } else {
            if (haveKeys) keyLine += ' ';
            keyLine += arg;
            haveKeys = true;
        }
    }

    int status = 0;
    CalculatorState state;
    auto runCase = [&](std::string_view line, std::size_t lineNumber) {
        if (!session) state = CalculatorState{};
        keys::LineResult result = keys::runLine(state, line, tape);
        if (!result.ok) {
            status = statusBadKey;
            std::fprintf(stderr, "velmora-keys: line %zu: unknown key '%s'\n", lineNumber,
                         describeKey(result.unknownKey).c_str());
        }
        keys::appendOutput(output.buffer(), state, result, form, tape);
        output.endLine();
    };

    if (haveKeys) {
        runCase(keyLine, 1);
        return output.flush() ? status : statusInputOutput;
    }

    // Standard input is read in blocks as it comes. The complete lines of each block run at once, and the
    // output is written before the next read, so a program that writes one line and waits for its answer
    // gets it.
    std::string pending;
    std::size_t scanned = 0;  // pending[0, scanned) holds no line break
    std::size_t lineNumber = 0;
    char block[1 << 16];
    while (!output.failed()) {
        ssize_t got = read(STDIN_FILENO, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            std::fprintf(stderr, "velmora-keys: cannot read standard input: %s\n", std::strerror(errno));
            output.flush();
            return statusInputOutput;
        }
        if (got == 0) break;
        pending.append(block, static_cast<std::size_t>(got));

        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', scanned)) != std::string::npos; scanned = start) {
            std::string_view line(pending.data() + start, end - start);
            start = end + 1;
            ++lineNumber;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (isCase(line)) runCase(line, lineNumber);
        }
        pending.erase(0, start);
        scanned = pending.size();
        output.flush();
    }
    if (!output.failed() && !pending.empty()) {
        std::string_view line = pending;
        if (line.back() == '\r') line.remove_suffix(1);
        if (isCase(line)) runCase(line, lineNumber + 1);
    }
    return output.flush() ? status : statusInputOutput;
}
