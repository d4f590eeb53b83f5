// How long the float conversions take; they run on every key, so they should stay within microseconds.
#include <benchmark/benchmark.h>

#include "floatfn/exponential_kernels.h"
#include "floatfn/float_text.h"

namespace velmora {
namespace {

void textToFloatOfAnEntry(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(textToFloat("-12345.678901234567", 10));
}
BENCHMARK(textToFloatOfAnEntry);

void floatToTextInEveryBase(benchmark::State& state)
{
    const Float80 value = textToFloat("-12345.678901234567", 10).value();
    const auto base = static_cast<unsigned>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(floatToText(value, base, false));
}
BENCHMARK(floatToTextInEveryBase)->Arg(2)->Arg(8)->Arg(10)->Arg(16);

void powerOfTenOfAFraction(benchmark::State& state)
{
    Float80 power = textToFloat("2.5", 10).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(power);
        benchmark::DoNotOptimize(powerOfTen(power));
    }
}
BENCHMARK(powerOfTenOfAFraction);

}  // namespace
}  // namespace velmora
