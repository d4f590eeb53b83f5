// How long one calculator command takes in the engine, for every kind of command, each on a calculator in
// the state where a user would press it: a digit with its entry conversion in each base and mode, each
// operator chained onto a pending one, =, every function in both modes, the base switches, the memory keys
// and the window's own buttons. Each figure includes copying the prepared calculator (the first benchmark,
// copyPreparedState, shows that part alone); the goal for every command is well under 10 microseconds. The
// withTape/ benchmarks run the same commands as the window does, with the tape's steps written.

#include "cli/key_script.h"
#include "engine/command_proc.h"
#include "engine/window_commands.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmora {
namespace {

template <CommandId command>
void press(CalculatorState& state)
{
    commandProc(state, command);
}

template <NumberBase base>
void switchTo(CalculatorState& state)
{
    switchBase(state, base);
}

void copyOnly(CalculatorState&) {}

struct CommandCase {
    const char* name;
    const char* setup;  // velmora-keys keys that bring a fresh calculator to the state
    void (*command)(CalculatorState&);
};

// clang-format off
const CommandCase commandCases[] = {
    {"copyPreparedState",           "1234.5 + 2.25",       copyOnly},

    {"digit/decimal",               "1234.5",              press<CommandId::Digit6>},
    {"digit/decimalFloat",          "float 1234.5",        press<CommandId::Digit6>},
    {"digit/hexadecimal",           "hex 1A2B",            press<CommandId::DigitC>},
    {"digit/octal",                 "oct 1234",            press<CommandId::Digit5>},
    {"digit/binary",                "bin 101101",          press<CommandId::Digit1>},
    {"digit/firstOfANumber",        "1234.5 +",            press<CommandId::Digit7>},
    {"point",                       "1234",                press<CommandId::Point>},
    {"changeSign/entry",            "1234.5",              press<CommandId::ChangeSign>},

    {"operator/add",                "1234.5 + 2.25",       press<CommandId::Add>},
    {"operator/subtract",           "1234.5 + 2.25",       press<CommandId::Subtract>},
    {"operator/multiply",           "1234.5 + 2.25",       press<CommandId::Multiply>},
    {"operator/divide",             "1234.5 + 2.25",       press<CommandId::Divide>},
    {"operator/addFloat",           "float 1234.5 + 2.25", press<CommandId::Add>},
    {"operator/divideFloat",        "float 1234.5 x 2.25", press<CommandId::Divide>},
    {"operator/hypotenuse",         "3",                   press<CommandId::Hypotenuse>},
    {"operator/power",              "2",                   press<CommandId::Power>},

    {"equals/add",                  "1234.5 + 2.25",       press<CommandId::Equals>},
    {"equals/multiply",             "1234.5 x 2.25",       press<CommandId::Equals>},
    {"equals/divide",               "1234.5 / 7",          press<CommandId::Equals>},
    {"equals/divideFloat",          "float 1234.5 / 7",    press<CommandId::Equals>},
    {"equals/divideHexadecimal",    "hex FF.8 / 7",        press<CommandId::Equals>},
    {"equals/hypotenuse",           "3 hyp 4",             press<CommandId::Equals>},
    {"equals/wholePower",           "2 x^n 10",            press<CommandId::Equals>},
    {"equals/floatPower",           "float 2 x^n 0.5",     press<CommandId::Equals>},
    {"percent",                     "200 + 15",            press<CommandId::Percent>},

    {"function/squareRoot",         "1234.5678",           press<CommandId::SquareRoot>},
    {"function/square",             "1234.5678",           press<CommandId::Square>},
    {"function/reciprocal",         "1234.5678",           press<CommandId::Reciprocal>},
    {"function/pi",                 "1234.5678",           press<CommandId::Pi>},
    {"function/sin",                "30",                  press<CommandId::Sin>},
    {"function/cos",                "30",                  press<CommandId::Cos>},
    {"function/tan",                "30",                  press<CommandId::Tan>},
    {"function/csc",                "30",                  press<CommandId::Csc>},
    {"function/sec",                "30",                  press<CommandId::Sec>},
    {"function/cot",                "30",                  press<CommandId::Cot>},
    // Within a few units of the last place of a pole, and (exact mode) the 19 digits that the float reads
    // landing on one, which shows the error text.
    {"function/cotNearPoleFloat",   "float 179.999999999999999", press<CommandId::Cot>},
    {"function/cotAtPole",          "180.00000000000000003", press<CommandId::Cot>},
    {"function/cotNearZero",        "float 0.000000000000001", press<CommandId::Cot>},
    {"function/cscNearPoleFloat",   "float 180.000000000000001", press<CommandId::Csc>},
    {"function/cscNearPole",        "179.9999999999999999 +/-", press<CommandId::Csc>},
    {"function/secNearPoleFloat",   "float 89.999999999999999", press<CommandId::Sec>},
    {"function/secNearPole",        "269.9999999999999999", press<CommandId::Sec>},
    {"function/secNearFarPole",     "float 36000000090.0000001", press<CommandId::Sec>},
    {"function/tanNearPoleFloat",   "float 90.000000000000001", press<CommandId::Tan>},
    {"function/sinRadians",         "rad 0.5",             press<CommandId::Sin>},
    {"function/arcSin",             "arc 0.5",             press<CommandId::Sin>},
    {"function/arcTan",             "arc 0.5",             press<CommandId::Tan>},
    {"function/log",                "1234.5678",           press<CommandId::Log>},
    {"function/twoToX",             "10.5",                press<CommandId::TwoToX>},
    {"function/tenToX",             "2.5",                 press<CommandId::TenToX>},
    {"function/eToX",               "2.5",                 press<CommandId::EToX>},
    {"function/squareRootFloat",    "float 1234.5678",     press<CommandId::SquareRoot>},
    {"function/squareFloat",        "float 1234.5678",     press<CommandId::Square>},
    {"function/reciprocalFloat",    "float 1234.5678",     press<CommandId::Reciprocal>},
    {"function/sinFloat",           "float 30",            press<CommandId::Sin>},
    {"function/logFloat",           "float 1234.5678",     press<CommandId::Log>},
    {"function/eToXFloat",          "float 2.5",           press<CommandId::EToX>},
    {"function/squareRootHexadecimal", "hex FF.8",         press<CommandId::SquareRoot>},

    {"base/decimalToHexadecimal",   "1234.5",              switchTo<NumberBase::Hexadecimal>},
    {"base/decimalToBinary",        "1234.5",              switchTo<NumberBase::Binary>},
    {"base/hexadecimalToOctal",     "hex FF.8",            switchTo<NumberBase::Octal>},
    {"base/hexadecimalToDecimal",   "hex FF.8",            switchTo<NumberBase::Decimal>},
    {"base/floatToHexadecimal",     "float 1234.5",        switchTo<NumberBase::Hexadecimal>},

    {"memory/store",                "1234.5",              press<CommandId::MemoryStore>},
    {"memory/recall",               "1234.5 ms 7 +",       press<CommandId::MemoryRecall>},
    {"memory/add",                  "1234.5 ms 2.25",      press<CommandId::MemoryAdd>},
    {"memory/subtract",             "1234.5 ms 2.25",      press<CommandId::MemorySubtract>},
    {"memory/clear",                "1234.5 ms",           press<CommandId::MemoryClear>},
    {"memory/addFloat",             "float 1234.5 ms 2.25", press<CommandId::MemoryAdd>},

    {"window/backSpace",            "1234.5",              backSpace},
    {"window/clearEntry",           "1234.5 + 2.25",       clearEntry},
    {"window/clear",                "1234.5 + 2.25",       clearButton},
    {"window/floatBox",             "1234.5",              clickFloatBox},
};
// clang-format on

void runCommand(benchmark::State& run, const CommandCase& command, const CalculatorState& prepared)
{
    for (auto _ : run) {
        CalculatorState state = prepared;
        command.command(state);
        benchmark::DoNotOptimize(state.ui.display.data());
        benchmark::ClobberMemory();
    }
}

// Registered before main() runs: a setup that no longer parses is a broken benchmark, not a slow one.
const bool registered = [] {
    for (const CommandCase& command : commandCases) {
        CalculatorState prepared;
        if (!keys::runLine(prepared, command.setup).ok) {
            std::fprintf(stderr, "command_benchmarks: the setup of %s does not parse\n", command.name);
            std::abort();
        }
        prepared.ui.events.clear();
        benchmark::RegisterBenchmark((std::string("command/") + command.name).c_str(), runCommand, command, prepared);
        // The window keeps a tape, so its commands also write each step's numbers.
        prepared.ui.tapeWanted = true;
        benchmark::RegisterBenchmark((std::string("withTape/") + command.name).c_str(), runCommand, command, prepared);
    }
    return true;
}();

}  // namespace
}  // namespace velmora
