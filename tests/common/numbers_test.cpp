#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

#include "common/numbers.h"
#include "support/temp_folder.h"

namespace {

TEST(Lenient, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {",", 0},
        {"+", 0},
        {"12", 12},
        {"12abc", 12},
        {"  42", 42},
        {"\t7", 7},
        {"+5", 5},
        {"-5", -5},
        {"2.5", 2.5},
        {"2,5", 2.5},
        {"-0,25", -0.25},
        {",5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1.5.3", 1.5},
        {"1,5,3", 1.5},
        {"1,5.3", 1.5},
        {"1e3", 1000},
        {"1,5E2", 150},
        {"2e-2", 0.02},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {"3 4", 3},
        {"- 5", 0},
        {"e5", 0},
        {"55°30'", 55},
        {"1e999", 0},  // out of range: no usable number
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(num::lenient(c.text), c.value) << '"' << c.text << '"';
}

TEST(Display, FormsOfNumbers) {
    struct Case {
        double x;
        const char* display;
        const char* item;
        const char* data;
    } cases[] = {
        {0, "0", " 0 ", "0"},
        {-0.0, "0", " 0 ", "0"},
        {1, "1", " 1 ", "1"},
        {-12, "-12", "-12 ", "-12"},
        {0.5, "0,5", " 0,5 ", "0.5"},
        {-0.5, "-0,5", "-0,5 ", "-0.5"},
        {3.25, "3,25", " 3,25 ", "3.25"},
        {100, "100", " 100 ", "100"},
        {1234567.125, "1234567,125", " 1234567,125 ", "1234567.125"},
        {0.1 + 0.2, "0,3", " 0,3 ", "0.3"},
        {1.0 / 3, "0,333333333333333", " 0,333333333333333 ", "0.333333333333333"},
        {2.0 / 3, "0,666666666666667", " 0,666666666666667 ", "0.666666666666667"},
        {-123.456, "-123,456", "-123,456 ", "-123.456"},
        {1e20, "100000000000000000000", " 100000000000000000000 ", "100000000000000000000"},
        {1.5e-7, "0,00000015", " 0,00000015 ", "0.00000015"},
        {-2e-20, "-0,00000000000000000002", "-0,00000000000000000002 ", "-0.00000000000000000002"},
        {123456789012345678.0, "123456789012346000", " 123456789012346000 ", "123456789012346000"},
        {0.999999999999999999, "1", " 1 ", "1"},
        {9.9999999999999999e5, "1000000", " 1000000 ", "1000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::display(c.x), c.display) << c.x;
        EXPECT_EQ(num::report_item(c.x), c.item) << c.x;
        EXPECT_EQ(num::data_form(c.x), c.data) << c.x;
    }
}

// A C locale with a decimal comma: an installed one, or one compiled for the
// test into a folder of its own when the machine has none installed.
const char* comma_locale(const TempFolder& folder) {
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (const char* chosen = std::setlocale(LC_NUMERIC, name)) return chosen;
    const std::string command = "localedef -i ru_RU -f UTF-8 '" + (folder.path() / "ru_RU.UTF-8").string() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return nullptr;
    setenv("LOCPATH", folder.path().c_str(), 1);
    return std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
}

// The forms must not follow the C locale, which a desktop program sets from the
// user's settings; a locale with a decimal comma must change nothing.
TEST(Display, IndependentOfTheCLocale) {
    TempFolder folder;
    if (!comma_locale(folder)) GTEST_SKIP() << "no locale with a decimal comma available";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    ASSERT_STREQ(probe, "2,5");  // the locale is in force
    EXPECT_EQ(num::data_form(2.5), "2.5");
    EXPECT_EQ(num::display(2.5), "2,5");
    EXPECT_EQ(num::display(1234.5), "1234,5");
    EXPECT_DOUBLE_EQ(num::lenient("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(num::lenient("2,5"), 2.5);
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

TEST(Display, NumbersReadBackFromTheirForms) {
    for (double x : {0.5, -12.75, 1.0 / 7, 1234.5678, -0.001, 98765.4321}) {
        EXPECT_NEAR(num::lenient(num::display(x)), x, std::fabs(x) * 1e-14) << x;
        EXPECT_NEAR(num::lenient(num::data_form(x)), x, std::fabs(x) * 1e-14) << x;
    }
}

TEST(Rounding, HalfToEvenTruncationAndFloor) {
    struct Case {
        double x, half_even, trunc, floor;
    } cases[] = {
        {0.5, 0, 0, 0},
        {1.5, 2, 1, 1},
        {2.5, 2, 2, 2},
        {3.5, 4, 3, 3},
        {-0.5, 0, 0, -1},
        {-1.5, -2, -1, -2},
        {-2.5, -2, -2, -3},
        {1.7, 2, 1, 1},
        {-1.7, -2, -1, -2},
        {-1.2, -1, -1, -2},
        {2.4999999, 2, 2, 2},
        {7, 7, 7, 7},
        {-7, -7, -7, -7},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::round_half_even(c.x), c.half_even) << c.x;
        EXPECT_EQ(num::trunc_toward_zero(c.x), c.trunc) << c.x;
        EXPECT_EQ(num::floor_int(c.x), c.floor) << c.x;
    }
}

TEST(Rounding, HalfToEvenAtDecimals) {
    EXPECT_DOUBLE_EQ(num::round_half_even(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(num::round_half_even(1.35, 1), 1.4);
    EXPECT_DOUBLE_EQ(num::round_half_even(-1.25, 1), -1.2);
    EXPECT_DOUBLE_EQ(num::round_half_even(3.14159, 2), 3.14);
    EXPECT_DOUBLE_EQ(num::round_half_even(125, -1), 120);
    EXPECT_DOUBLE_EQ(num::round_half_even(2.5, 0), 2);
}

TEST(Rounding, NonFiniteValuesPassThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(num::round_half_even(inf), inf);
    EXPECT_TRUE(std::isnan(num::round_half_even(std::nan(""))));
    EXPECT_EQ(num::display(-inf), "-Inf");
}

}  // namespace
