// How long one calculator command takes in the engine, for every kind of command, each on a calculator in
// the state where a user would press it: a digit with its entry conversion in each base and mode, each
// operator chained onto a pending one, =, every function in both modes, the base switches, the memory keys
// and the window's own buttons. Each figure includes copying the prepared calculator (the first benchmark,
// copyPreparedState, shows that part alone); the goal for every command is well under 10 microseconds, and
// for the exact mode's function keys, which compute on GMP and MPFR, at most four times the same key in
// Floating Point on a typical argument and under 100 microseconds in their hard cases. The withTape/
// benchmarks run the same commands as the window does, with the tape's steps written.

#include "cli/key_script.h"
#include "engine/command_proc.h"
#include "engine/control_id.h"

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
    {"equals/wholePowerFloat",      "float 2 x^n 10",      press<CommandId::Equals>},
    {"percent",                     "200 + 15",            press<CommandId::Percent>},

    // Each function key in the exact mode, beside the same key in Floating Point, on a typical argument.
    {"function/squareRoot",         "1234.5678",           press<CommandId::SquareRoot>},
    {"function/squareRootFloat",    "float 1234.5678",     press<CommandId::SquareRoot>},
    {"function/square",             "1234.5678",           press<CommandId::Square>},
    {"function/squareFloat",        "float 1234.5678",     press<CommandId::Square>},
    {"function/reciprocal",         "1234.5678",           press<CommandId::Reciprocal>},
    {"function/reciprocalFloat",    "float 1234.5678",     press<CommandId::Reciprocal>},
    {"function/pi",                 "1234.5678",           press<CommandId::Pi>},
    {"function/piFloat",            "float 1234.5678",     press<CommandId::Pi>},
    {"function/sin",                "12.34",               press<CommandId::Sin>},
    {"function/sinFloat",           "float 12.34",         press<CommandId::Sin>},
    {"function/cos",                "12.34",               press<CommandId::Cos>},
    {"function/cosFloat",           "float 12.34",         press<CommandId::Cos>},
    {"function/tan",                "12.34",               press<CommandId::Tan>},
    {"function/tanFloat",           "float 12.34",         press<CommandId::Tan>},
    {"function/csc",                "12.34",               press<CommandId::Csc>},
    {"function/cscFloat",           "float 12.34",         press<CommandId::Csc>},
    {"function/sec",                "12.34",               press<CommandId::Sec>},
    {"function/secFloat",           "float 12.34",         press<CommandId::Sec>},
    {"function/cot",                "12.34",               press<CommandId::Cot>},
    {"function/cotFloat",           "float 12.34",         press<CommandId::Cot>},
    {"function/sinRadians",         "rad 0.5",             press<CommandId::Sin>},
    {"function/sinRadiansFloat",    "float rad 0.5",       press<CommandId::Sin>},
    {"function/tanRadians",         "rad 0.5",             press<CommandId::Tan>},
    {"function/tanRadiansFloat",    "float rad 0.5",       press<CommandId::Tan>},
    {"function/arcSin",             "arc 0.3",             press<CommandId::Sin>},
    {"function/arcSinFloat",        "float arc 0.3",       press<CommandId::Sin>},
    {"function/arcCos",             "arc 0.3",             press<CommandId::Cos>},
    {"function/arcCosFloat",        "float arc 0.3",       press<CommandId::Cos>},
    {"function/arcTan",             "arc 0.3",             press<CommandId::Tan>},
    {"function/arcTanFloat",        "float arc 0.3",       press<CommandId::Tan>},
    {"function/arcCsc",             "arc 3.3",             press<CommandId::Csc>},
    {"function/arcCscFloat",        "float arc 3.3",       press<CommandId::Csc>},
    {"function/arcSec",             "arc 3.3",             press<CommandId::Sec>},
    {"function/arcSecFloat",        "float arc 3.3",       press<CommandId::Sec>},
    {"function/arcCot",             "arc 0.3",             press<CommandId::Cot>},
    {"function/arcCotFloat",        "float arc 0.3",       press<CommandId::Cot>},
    {"function/arcSinRadians",      "rad arc 0.3",         press<CommandId::Sin>},
    {"function/arcSinRadiansFloat", "float rad arc 0.3",   press<CommandId::Sin>},
    {"function/log",                "1234.5678",           press<CommandId::Log>},
    {"function/logFloat",           "float 1234.5678",     press<CommandId::Log>},
    {"function/twoToX",             "10.3",                press<CommandId::TwoToX>},
    {"function/twoToXFloat",        "float 10.3",          press<CommandId::TwoToX>},
    {"function/tenToX",             "2.3",                 press<CommandId::TenToX>},
    {"function/tenToXFloat",        "float 2.3",           press<CommandId::TenToX>},
    {"function/eToX",               "2.3",                 press<CommandId::EToX>},
    {"function/eToXFloat",          "float 2.3",           press<CommandId::EToX>},
    {"function/hypotenuse",         "3.3 hyp 4.1",         press<CommandId::Equals>},
    {"function/hypotenuseFloat",    "float 3.3 hyp 4.1",   press<CommandId::Equals>},
    {"function/power",              "1.1 x^n 2.3",         press<CommandId::Equals>},
    {"function/powerFloat",         "float 1.1 x^n 2.3",   press<CommandId::Equals>},
    {"function/squareRootHexadecimal", "hex FF.8",         press<CommandId::SquareRoot>},
    {"function/sinHexadecimal",     "hex C.57",            press<CommandId::Sin>},
    // The exact mode's hard cases: near poles in radians and degrees, ties and exact results, which take
    // the exact rationals, and 30-digit radians.
    {"function/tanNearPoleRadians", "rad 1.5707963267948966192", press<CommandId::Tan>},
    {"function/cotNearPoleRadians", "rad 3.1415926535897932385", press<CommandId::Cot>},
    {"function/secNearPoleDegrees", "269.9999999999999999999", press<CommandId::Sec>},
    {"function/cotNearPoleDegrees", "180.0000000000000000003", press<CommandId::Cot>},
    {"function/twoToXTie",          "20 +/-",              press<CommandId::TwoToX>},
    {"function/powerTie",           "0.00000025 x^n 2.5",  press<CommandId::Equals>},
    {"function/powerWithFractions", "1.0000001 x^n 1000000.5", press<CommandId::Equals>},
    {"function/powerHugeExponent",  "1.0000000000000000001 x^n 99999999999999999999999999999999999999",
                                                           press<CommandId::Equals>},
    {"function/sinHugeRadians",     "rad 123456789012345678901234567890", press<CommandId::Sin>},
    {"function/tanHugeRadians",     "rad 123456789012345678901234567890", press<CommandId::Tan>},
    {"function/sinHugeDegrees",     "12345678901234567890123456789012345678", press<CommandId::Sin>},
    // Floating Point's hard cases: within a few units of the last place of a pole.
    {"function/cotNearPoleFloat",   "float 179.999999999999999", press<CommandId::Cot>},
    {"function/cotNearZeroFloat",   "float 0.000000000000001", press<CommandId::Cot>},
    {"function/cscNearPoleFloat",   "float 180.000000000000001", press<CommandId::Csc>},
    {"function/secNearPoleFloat",   "float 89.999999999999999", press<CommandId::Sec>},
    {"function/secNearFarPoleFloat", "float 36000000090.0000001", press<CommandId::Sec>},
    {"function/tanNearPoleFloat",   "float 90.000000000000001", press<CommandId::Tan>},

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
