/*
 * Runs one line of velmora-keys text against a calculator and writes what came of it. runLine
 * splits the line at whitespace, and each token is one of three things: a paste with its text, a
 * run of digits and points pressed one character at a time, or a named key found by keyNamed.
 * After every key, takeEvents moves the beeps, the warning and the tape entries out of
 * state.ui.events into the LineResult. appendOutput then writes either the display and its tape
 * lines as plain text, or one JSON object. keyHelp builds the help text from keyNames, one line
 * per run of keys in the same KeyGroup.
 */
#include "cli/key_script.h"

#include "engine/command_id.h"
#include "engine/command_proc.h"
#include "engine/display_filter.h"
#include "engine/key_names.h"
#include "engine/tape_line.h"
#include "fixedpoint/digits.h"

#include <array>
#include <cstdio>

namespace velmora::keys {
namespace {

// A paste is written with its text: paste:TEXT, or paste:"..." with escapes.
constexpr char pasteSeparator = ':';

// True for the paste name followed by the separator, even with nothing after it, so "paste:"
// pastes empty text. The bare name fails here and is rejected later in runLine.
bool isPasteToken(std::string_view token)
{
    const std::string_view name = keyName(ControlId::Paste);
    return token.size() > name.size() && token.starts_with(name) && token[name.size()] == pasteSeparator;
}

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// An entry key's character: a digit as the display writes it (0-9, A-F) or the point.
bool isEntryCharacter(char c)
{
    return c == '.' || isDisplayDigit(c);
}

bool isEntryRun(std::string_view token)
{
    for (char c : token) {
        if (!isEntryCharacter(c)) return false;
    }
    return true;
}

// A CommandId goes to commandProc and a ControlId to runControl. The remaining alternative of
// NamedKey is a key-up in the display that gives no command.
void runNamedKey(CalculatorState& state, const NamedKey& key)
{
    if (const auto* command = std::get_if<CommandId>(&key)) {
        commandProc(state, *command);
    } else if (const auto* control = std::get_if<ControlId>(&key)) {
        runControl(state, *control);
    } else {
        displayKeyUp(state, DisplayKey::Other);
    }
}

// Reads a quoted paste text starting after its opening quote. Returns false when the quote is not closed
// or an escape is unknown; `rest` is left after the closing quote.
bool readQuoted(std::string_view& rest, std::string& text)
{
    // Example: rest `a\"b" x` gives text `a"b`, and rest is left at ` x`. Running out of input
    // before the closing quote returns false, as does a backslash at the very end.
    while (!rest.empty()) {
        char c = rest.front();
        rest.remove_prefix(1);
        if (c == '"') return true;
        if (c != '\\') {
            text += c;
            continue;
        }
        if (rest.empty()) return false;
        char escaped = rest.front();
        rest.remove_prefix(1);
        switch (escaped) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        default: return false;
        }
    }
    return false;
}

// The length of the valid UTF-8 sequence that starts `text`, or 0 when its first byte starts none: no
// overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads C0, C1 and F5 to FF fall through to 0. Narrowing the second byte's range rejects
    // overlong forms (E0 needs A0 or more, F0 needs 90 or more), surrogates (ED needs 9F or less)
    // and code points above U+10FFFF (F4 needs 8F or less).
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size check comes before reading byte(1), so a truncated sequence at the end of the text
    // returns 0 instead of reading past it.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if (byte(index) < 0x80 || byte(index) > 0xBF) return 0;
    }
    return length;
}

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = utf8SequenceLength(text);
            if (length == 0) {
                out += "\\ufffd";
                text.remove_prefix(1);
            } else {
                out.append(text.substr(0, length));
                text.remove_prefix(length);
            }
            continue;
        }
        text.remove_prefix(1);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string_view trimmedIndicator(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// Takes the events that the last key raised out of the state and counts them in `result`.
void takeEvents(CalculatorState& state, LineResult& result, TapeShown tape)
{
    // Only the last warning of a line survives, since each one overwrites the one before. Tape
    // entries are dropped unless the tape is shown. Clearing the events means the next key's
    // events are counted on their own.
    for (UiEvent& event : state.ui.events) {
        switch (event.kind) {
        case UiEvent::Kind::Beep: ++result.beeps; break;
        case UiEvent::Kind::Warning: result.warning = std::move(event.text); break;
        case UiEvent::Kind::Tape:
            if (tape == TapeShown::Yes) result.tape.push_back(std::move(event.tape));
            break;
        }
    }
    state.ui.events.clear();
}

// The base, angle unit and boxes, as the fields that end a line's object and each of its tape entries.
void appendJsonModes(std::string& out, const Modes& modes)
{
    out += ", \"base\": ";
    // The base is written as a number, not as a name.
    out += std::to_string(modes.base);
    out += modes.angle == AngleMode::Degrees ? ", \"angle\": \"deg\"" : ", \"angle\": \"rad\"";
    out += modes.floatingPoint ? ", \"float\": true" : ", \"float\": false";
    out += modes.arc ? ", \"arc\": true" : ", \"arc\": false";
}

void appendJsonTape(std::string& out, const std::vector<TapeEntry>& tape)
{
    out += ", \"tape\": [";
    for (const TapeEntry& entry : tape) {
        // Entries are compared by address, so every entry but the first gets a comma before it.
        if (&entry != &tape.front()) out += ", ";
        out += "{\"line\": ";
        appendJsonString(out, tapeLine(entry));
        out += ", \"step\": ";
        appendJsonString(out, keyName(entry.step));
        out += ", \"first\": ";
        // An empty first operand is written as null, not as "".
        if (entry.first.empty()) {
            out += "null";
        } else {
            appendJsonString(out, entry.first);
        }
        out += ", \"waiting\": ";
        if (entry.waiting) {
            appendJsonString(out, keyName(*entry.waiting));
        } else {
            out += "null";
        }
        out += ", \"second\": ";
        appendJsonString(out, entry.second);
        out += ", \"result\": ";
        appendJsonString(out, entry.result);
        out += entry.error ? ", \"error\": true" : ", \"error\": false";
        appendJsonModes(out, entry.modes);
        out += '}';
    }
    out += ']';
}

std::string_view groupDescription(KeyGroup group)
{
    switch (group) {
    case KeyGroup::Entry: return "digits and the point; a run such as 12.5 or FF is one key per character";
    case KeyGroup::Operators: return "operators, equals and percent";
    case KeyGroup::Functions: return "the function keys";
    case KeyGroup::Memory: return "memory";
    case KeyGroup::Buttons: return "the C, CE and Back Space buttons";
    case KeyGroup::Bases: return "the base buttons";
    case KeyGroup::Boxes: return "a click on that box";
    case KeyGroup::Clipboard: return "cut or copy the display's whole text; a cut clears as clear does";
    case KeyGroup::Paste: return "paste TEXT; paste:\"...\" takes \\\" \\\\ \\n and \\t escapes";
    case KeyGroup::PasteCheck: return "read the display's text as a paste does after taking it";
    case KeyGroup::Release: return "a key released in the display that gives no command: its length cut alone";
    }
    return {};
}

}  // namespace

// Example: names " ab cd" have length 6; since 6+2 is at most 21, 15 blanks follow and the
// description starts at column 21. A line of length 20 gives 22, so the names end their line and
// the description is padded by 21 blanks on a new line.
std::string keyHelp()
{
    // The names take the first column, and the description starts at the second, at least two blanks
    // after them; a longer list of names has its description on a line of its own.
    constexpr std::size_t descriptionColumn = 21;
    std::string help;
    std::optional<KeyGroup> group;
    std::string line;
    const auto endGroup = [&] {
        if (!group) return;
        help += line;
        if (line.size() + 2 > descriptionColumn) {
            help += '\n';
            line.clear();
        }
        help.append(descriptionColumn - line.size(), ' ');
        help += groupDescription(*group);
        help += '\n';
    };
    // A new line starts whenever the group changes. Keys of one group share a line only when they
    // are adjacent in keyNames.
    for (const KeyName& entry : keyNames) {
        if (entry.group != group) {
            endGroup();
            group = entry.group;
            line = " ";
        }
        line += ' ';
        line += entry.name;
        if (entry.group == KeyGroup::Paste) line += std::string(1, pasteSeparator) + "TEXT";
    }
    endGroup();
    return help;
}

LineResult runLine(CalculatorState& state, std::string_view line, TapeShown tape)
{
    // The tape argument replaces whatever tapeWanted the state held before, so the engine writes
    // tape steps only when they will be shown.
    state.ui.tapeWanted = tape == TapeShown::Yes;
    LineResult result;
    std::string_view rest = line;
    std::string pasted;
    // A failure returns at once. The keys already run stay applied to the state, and the result
    // keeps their beeps, warning and tape.
    const auto unknown = [&result](std::string_view token) {
        result.ok = false;
        result.unknownKey = token;
        return result;
    };
    while (true) {
        while (!rest.empty() && isSeparator(rest.front())) rest.remove_prefix(1);
        if (rest.empty()) return result;

        std::size_t end = 0;
        while (end < rest.size() && !isSeparator(rest[end])) ++end;
        std::string_view token = rest.substr(0, end);

        // The paste token is checked before the rest is consumed because quoted text may contain
        // blanks. The text is therefore read again from rest, after "paste:", and not from the
        // token.
        if (isPasteToken(token)) {
            const std::size_t textStart = keyName(ControlId::Paste).size() + 1;
            std::string_view quoted = rest.substr(textStart);
            pasted.clear();
            if (!quoted.empty() && quoted.front() == '"') {
                quoted.remove_prefix(1);
                // After the closing quote, the next character must be whitespace or the end of the
                // line, so paste:"12 3"x is an unknown key.
                if (!readQuoted(quoted, pasted) || (!quoted.empty() && !isSeparator(quoted.front()))) {
                    return unknown(token);
                }
                rest = quoted;
            } else {
                // Unquoted text runs only to the next whitespace, so it cannot hold blanks.
                pasted.assign(token.substr(textStart));
                rest.remove_prefix(end);
            }
            runControl(state, ControlId::Paste, pasted);
            takeEvents(state, result, tape);
            continue;
        }
        rest.remove_prefix(end);

        // Example: "FF.8" presses DigitF, DigitF, Point and Digit8, taking the events after each
        // one. Whether a digit fits the current base is left to commandProc.
        if (isEntryRun(token)) {
            for (char c : token) {
                commandProc(state, c == '.' ? CommandId::Point : digitCommand(digitValue(c)));
                takeEvents(state, result, tape);
            }
            continue;
        }
        // A paste without its text is no key: the text is what it pastes.
        const std::optional<NamedKey> found = keyNamed(token);
        // A name that keyNamed does not know, and the paste name without its text, both end the
        // line as unknown.
        if (!found || *found == NamedKey{ControlId::Paste}) return unknown(token);
        runNamedKey(state, *found);
        takeEvents(state, result, tape);
    }
}

void appendOutput(std::string& out, const CalculatorState& state, const LineResult& result, OutputForm form,
                  TapeShown tape)
{
    // Plain form is the display, or the error for the unknown key, followed by each kept tape line
    // indented on a line of its own.
    if (form == OutputForm::Plain) {
        if (result.ok) {
            out += state.ui.display;
        } else {
            out += "error: unknown key '";
            out += result.unknownKey;
            out += '\'';
        }
        for (const TapeEntry& entry : result.tape) {
            out += "\n  ";
            out += tapeLine(entry);
        }
        return;
    }

    // A failed line's JSON object holds only the error field: no display, modes or tape.
    if (!result.ok) {
        out += "{\"error\": ";
        appendJsonString(out, "unknown key '" + result.unknownKey + "'");
        out += '}';
        return;
    }
    out += "{\"display\": ";
    appendJsonString(out, state.ui.display);
    out += ", \"memory\": ";
    // The indicators are trimmed of surrounding blanks, so their JSON values hold only the
    // indicator's text.
    appendJsonString(out, trimmedIndicator(state.ui.memoryIndicator));
    out += ", \"operator\": ";
    appendJsonString(out, trimmedIndicator(state.ui.operatorIndicator));
    out += ", \"beeps\": ";
    out += std::to_string(result.beeps);
    out += ", \"warning\": ";
    if (result.warning) {
        appendJsonString(out, *result.warning);
    } else {
        out += "null";
    }
    appendJsonModes(out, state.modes);
    if (tape == TapeShown::Yes) appendJsonTape(out, result.tape);
    out += '}';
}

}  // namespace velmora::keys
