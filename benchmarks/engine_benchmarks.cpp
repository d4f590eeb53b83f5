// How long a key and a whole line of keys take in the engine, the figures behind "every key is instant" and
// "velmora-keys runs 100,000 lines in well under a second".

#include "cli/key_script.h"
#include "engine/command_proc.h"
#include "engine/control_id.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace velmora;

void typeTwelveDigitEntry(benchmark::State& run)
{
    for (auto _ : run) {
        CalculatorState state;
        for (unsigned digit = 1; digit <= 12; ++digit) commandProc(state, digitCommand(digit % 10));
        benchmark::DoNotOptimize(state.ui.display.data());
    }
    run.SetItemsProcessed(run.iterations() * 12);
}
BENCHMARK(typeTwelveDigitEntry);

void pasteNumber(benchmark::State& run)
{
    CalculatorState state;
    for (auto _ : run) {
        pasteText(state, "  -12345.678\n");
        benchmark::DoNotOptimize(state.ui.display.data());
    }
}
BENCHMARK(pasteNumber);

// One typical velmora-keys line on a fresh calculator, as the driver runs every line of a file.
void runTypicalLine(benchmark::State& run, const char* line)
{
    std::string out;
    for (auto _ : run) {
        CalculatorState state;
        keys::LineResult result = keys::runLine(state, line);
        out.clear();
        keys::appendOutput(out, state, result, keys::OutputForm::Plain);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK_CAPTURE(runTypicalLine, exact, "1234.5 + 2.25 x 3 =");
BENCHMARK_CAPTURE(runTypicalLine, floating, "float 1234.5 / 7 = sqrt");
BENCHMARK_CAPTURE(runTypicalLine, memoryAndBases, "255 ms hex mr m+ bin mr");

}  // namespace
