// A display text's value read by GMP, with its own digit reading rather than the calculator's parser, for
// the tests that hold the exact engine and the exact functions against GMP's rationals.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>

namespace velmora::test {

// base^exponent.
inline mpz_class integerPower(unsigned base, unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

// The value of a text such as "-1A.8" in `base`: an optional minus, digits, an optional point and digits.
inline mpq_class valueOf(const std::string& text, unsigned base)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string digits = negative ? text.substr(1) : text;
    const std::size_t point = digits.find('.');
    const std::string integerDigits = digits.substr(0, point);
    const std::string fractionDigits = point == std::string::npos ? "" : digits.substr(point + 1);
    mpq_class value(integerDigits.empty() ? mpz_class(0) : mpz_class(integerDigits, static_cast<int>(base)));
    if (!fractionDigits.empty()) {
        value +=
            mpq_class(mpz_class(fractionDigits, static_cast<int>(base)), integerPower(base, fractionDigits.size()));
    }
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

}  // namespace velmora::test
