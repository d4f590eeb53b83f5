// The desktop's way of writing numbers, as a paste reads it: the separators of a locale. The expected
// characters are those of the Unicode locale data that Qt carries (CLDR): French groups digits with the
// narrow no-break space, Swiss German with the right single quotation mark.

#include "shell/number_conventions.h"

#include <gtest/gtest.h>

namespace velmora::shell {
namespace {

TEST(NumberConventions, TakesTheLocalesDecimalAndGroupSeparators)
{
    struct Row {
        const char* locale;
        char32_t decimalPoint;
        char32_t groupSeparator;
    };
    const Row rows[] = {
        {"de_DE", U',', U'.'},      {"en_US", U'.', U','}, {"fr_FR", U',', U'\u202F'},
        {"de_CH", U'.', U'\u2019'}, {"C", U'.', U','},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        const NumberConventions conventions = numberConventions(QLocale(QString::fromLatin1(row.locale)));
        EXPECT_EQ(static_cast<unsigned>(conventions.decimalPoint), static_cast<unsigned>(row.decimalPoint));
        EXPECT_EQ(static_cast<unsigned>(conventions.groupSeparator), static_cast<unsigned>(row.groupSeparator));
    }
}

}  // namespace
}  // namespace velmora::shell
