// How long one 80-bit operation takes: +, -, × and ÷ on ordinary numbers, which the integer code computes,
// and on a subnormal, which MPFR computes, so that the two paths can be compared.
#include <benchmark/benchmark.h>

#include "floatfn/float80.h"

namespace velmora {
namespace {

using Operation = Float80 (*)(Float80, Float80, Rounding);

void arithmetic(benchmark::State& state, Operation operation, Float80 a, Float80 b)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(operation(a, b, Rounding::ToNearest));
    }
}

// 12345.678901234567 and 1/3, each rounded to 64 bits (checked with mpmath), and the smallest subnormal.
const Float80 ordinary = Float80::fromBits(0x400C, 0xC0E6B731E29EB798);
const Float80 third = Float80::fromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB);
const Float80 subnormal = Float80::fromBits(0x0000, 1);

BENCHMARK_CAPTURE(arithmetic, add, add, ordinary, third);
BENCHMARK_CAPTURE(arithmetic, subtract, subtract, ordinary, third);
BENCHMARK_CAPTURE(arithmetic, multiply, multiply, ordinary, third);
BENCHMARK_CAPTURE(arithmetic, divide, divide, ordinary, third);
BENCHMARK_CAPTURE(arithmetic, multiplySubnormal, multiply, subnormal, third);

}  // namespace
}  // namespace velmora
