#include "floatfn/x87.h"

// Every statement here is `asm volatile`: the operations round by the control word, which the compiler
// cannot see, so none of them may be moved across a load of it, merged with an equal one or dropped.
// Operand constraints follow the register-stack rules: "t" is the top of the stack, "u" the one below it,
// and an input the instruction pops is listed as clobbered.

namespace velmora::x87 {

void resetUnit()
{
    // fninit also marks every stack register empty; the clobbers tell the compiler to keep nothing there.
    asm volatile("fninit" ::: "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

void loadControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

std::uint16_t storedControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

std::uint16_t statusWord()
{
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=am"(word));
    return word;
}

void pin(long double& value)
{
    asm volatile("" : "+m"(value));
}

long double sine(long double x)
{
    long double result;
    asm volatile("fsin" : "=t"(result) : "0"(x));
    return result;
}

long double cosine(long double x)
{
    long double result;
    asm volatile("fcos" : "=t"(result) : "0"(x));
    return result;
}

SineCosine sineCosine(long double x)
{
    // For |x| >= 2^63 the unit sets C2 and pushes nothing, leaving x alone on the stack; a copy of x is
    // pushed then, so that the stack holds the two values the compiler expects.
    SineCosine result;
    asm volatile(
        "fsincos\n\t"
        "fnstsw %%ax\n\t"
        "testb $4, %%ah\n\t"
        "jz 1f\n\t"
        "fld %%st(0)\n"
        "1:"
        : "=t"(result.cosine), "=u"(result.sine)
        : "0"(x)
        : "ax", "cc");
    return result;
}

long double partialTangent(long double x)
{
    // As in sineCosine, an argument of 2^63 or more pushes nothing; the 1.0 is pushed here instead.
    long double one;
    long double tangent;
    asm volatile(
        "fptan\n\t"
        "fnstsw %%ax\n\t"
        "testb $4, %%ah\n\t"
        "jz 1f\n\t"
        "fld1\n"
        "1:"
        : "=t"(one), "=u"(tangent)
        : "0"(x)
        : "ax", "cc");
    return tangent;
}

long double arcTangent(long double y, long double x)
{
    long double result;
    asm volatile("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

long double squareRoot(long double x)
{
    long double result;
    asm volatile("fsqrt" : "=t"(result) : "0"(x));
    return result;
}

long double timesLog2(long double y, long double x)
{
    long double result;
    asm volatile("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

long double twoToPowerMinusOne(long double f)
{
    long double result;
    asm volatile("f2xm1" : "=t"(result) : "0"(f));
    return result;
}

long double scale(long double x, long double n)
{
    long double result;
    asm volatile("fscale" : "=t"(result) : "0"(x), "u"(n));
    return result;
}

long double roundToInteger(long double x)
{
    long double result;
    asm volatile("frndint" : "=t"(result) : "0"(x));
    return result;
}

std::int64_t toInt64(long double x)
{
    std::int64_t result;
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

std::int32_t toInt32(long double x)
{
    std::int32_t result;
    asm volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

long double fromInt64(std::int64_t value)
{
    long double result;
    asm volatile("fildll %1" : "=t"(result) : "m"(value));
    return result;
}

long double pi()
{
    long double result;
    asm volatile("fldpi" : "=t"(result));
    return result;
}

long double log2Ten()
{
    long double result;
    asm volatile("fldl2t" : "=t"(result));
    return result;
}

long double log2E()
{
    long double result;
    asm volatile("fldl2e" : "=t"(result));
    return result;
}

}  // namespace velmora::x87
