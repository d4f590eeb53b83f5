#include "cli/key_script.h"
#include "engine/key_names.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::keys {
namespace {

struct LineCase {
    const char* line;
    std::string output;  // the plain output line
};

const LineCase lineCases[] = {
    {"1 2", "12"},
    {"12.5", "12.5"},
    {"  1\t2  ", "12"},
    {"hex FF", "FF"},
    {"FF", ""},  // letters are no digits in base 10
    {"1 . 5 back", "1."},
    {"paste:ff", ""},
    {"hex paste:ff", "FF"},
    {"paste:\"  -1.5\\n\"", "-1.5"},
    {"paste:\"1 2\"", ""},
    {"paste:\"a\\\"b\" 7", "7"},
    {"paste:\"\\t5\"", "5"},     // a tab before a number is a blank around it
    {"7 paste:\"5\\\\\"", "7"},  // a backslash is no part of a number: refused
    {"1 paste:", "1"},           // an empty paste is no number
    {"9 clear 3", "3"},
    {"9 ce", ""},
    {"float 1", "1"},
    {"1 frob 2", "error: unknown key 'frob'"},
    {"paste:\"open", "error: unknown key 'paste:\"open'"},
    {"paste:\"x\"y", "error: unknown key 'paste:\"x\"y'"},
    {"1 Sin", "error: unknown key 'Sin'"},
};

TEST(KeyScript, RunsALineOfKeys)
{
    for (const LineCase& row : lineCases) {
        SCOPED_TRACE(row.line);
        CalculatorState state;
        LineResult result = runLine(state, row.line);
        std::string out;
        appendOutput(out, state, result, OutputForm::Plain);
        EXPECT_EQ(out, row.output);
    }
}

// Every control of the window, its velmora-keys name, and a line that shows the control doing its own work
// and no other control's (values checked by hand: 30° has sine 0.5, π radians cosine -1, 255 is FF in hex).
struct ControlCase {
    ControlId control;
    const char* name;
    const char* line;
    const char* display;
};

const ControlCase controlCases[] = {
    {ControlId::BackSpace, "back", "12 back", "1"},      {ControlId::ClearEntry, "ce", "1 + 2 ce 3 =", "4"},
    {ControlId::Clear, "clear", "1 + 2 clear 3 =", "3"}, {ControlId::Degrees, "deg", "rad deg 30 sin", "0.5"},
    {ControlId::Radians, "rad", "rad pi cos", "-1"},     {ControlId::Arc, "arc", "arc 1 sin", "90"},
    {ControlId::FloatingPoint, "float", "5 float", ""},  {ControlId::Decimal, "dec", "hex FF dec", "255"},
    {ControlId::Hexadecimal, "hex", "255 hex", "FF"},    {ControlId::Octal, "oct", "8 oct", "10"},
    {ControlId::Binary, "bin", "5 bin", "101"},          {ControlId::Cut, "cut", "5 + 3 cut 4 =", "4"},
    {ControlId::Copy, "copy", "5 + 3 copy =", "8"},      {ControlId::Paste, "paste", "5 + paste:3 =", "8"},
};

TEST(KeyScript, EveryControlHasANameThatRunsIt)
{
    for (std::size_t index = 0; index < controlCount; ++index) {
        const ControlId control = controlByIndex(index);
        SCOPED_TRACE(index);
        const ControlCase* row = nullptr;
        for (const ControlCase& candidate : controlCases) {
            if (candidate.control == control) row = &candidate;
        }
        ASSERT_NE(row, nullptr) << "a control without a row here";
        SCOPED_TRACE(row->line);
        EXPECT_EQ(keyName(control), row->name);
        CalculatorState state;
        LineResult result = runLine(state, row->line);
        std::string out;
        appendOutput(out, state, result, OutputForm::Plain);
        EXPECT_EQ(out, row->display);
    }
}

TEST(KeyScript, APasteNeedsItsText)
{
    CalculatorState state;
    LineResult result = runLine(state, "1 paste 2");
    EXPECT_EQ(result.unknownKey, "paste");
    EXPECT_EQ(state.ui.display, "1");
}

TEST(KeyScript, KeysAfterAnUnknownKeyDoNotRun)
{
    CalculatorState state;
    LineResult result = runLine(state, "1 oops 2");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.unknownKey, "oops");
    EXPECT_EQ(state.ui.display, "1");
}

TEST(KeyScript, TakesTheEventsOfEveryKeyAndCountsThem)
{
    // A long line would otherwise keep one event per beep in the state.
    CalculatorState state;
    LineResult result = runLine(state, std::string(100'000, '1') + " paste:1x 2");
    EXPECT_TRUE(state.ui.events.empty());
    // The refused paste leaves the 34 ones, so the 2 beeps too.
    EXPECT_EQ(result.beeps, 100'000u - 34u + 1u);
    EXPECT_EQ(result.warning, "Your Paste Selection Is\r\nNot A Number!");
    EXPECT_EQ(state.ui.display, std::string(34, '1'));

    result = runLine(state, "clear 3");
    EXPECT_EQ(result.beeps, 0u);
    EXPECT_FALSE(result.warning.has_value());
}

TEST(KeyScript, JsonDescribesTheWholeCalculator)
{
    CalculatorState state;
    LineResult result = runLine(state, "rad arc float hex 1234567890ABCDEF1234");
    std::string out;
    appendOutput(out, state, result, OutputForm::Json);
    EXPECT_EQ(out,
              "{\"display\": \"1234567890ABCDEF123\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 1, "
              "\"warning\": null, \"base\": 16, \"angle\": \"rad\", \"float\": true, \"arc\": true}");
}

TEST(KeyScript, JsonEscapesTheWarningAndErrors)
{
    CalculatorState state;
    std::string out;
    appendOutput(out, state, runLine(state, "paste:1.2.3"), OutputForm::Json);
    EXPECT_NE(out.find("\"warning\": \"Your Paste Selection Is\\r\\nNot A Number!\""), std::string::npos) << out;

    out.clear();
    appendOutput(out, state, runLine(state, "say\"hi"), OutputForm::Json);
    EXPECT_EQ(out, "{\"error\": \"unknown key 'say\\\"hi'\"}");
}

}  // namespace
}  // namespace velmora::keys
