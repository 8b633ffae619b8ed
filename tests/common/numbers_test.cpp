#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// The forms as they were first written, plainly and at leisure: the scientific
// form with 15 significant digits taken apart through strings. The program's own
// forms are built faster and must give the same bytes for every double.
std::string reference_plain_form(double x, char separator) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
    if (x == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    digits += sci[0];
    digits.append(sci.substr(2, e - 2));
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (x < 0) out += '-';
    const int point = exponent + 1;
    const int count = static_cast<int>(digits.size());
    if (point <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(point - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(point));
        out += separator;
        out.append(digits, static_cast<std::size_t>(point), std::string::npos);
    }
    return out;
}

std::string reference_report_item(double x) {
    const std::string digits = reference_plain_form(x, ',');
    return digits[0] == '-' ? digits + " " : " " + digits + " ";
}

// The doubles where a faster form could go wrong: whole numbers on both sides
// of 1e15 (where 15 digits stop holding them), halves, the neighbours of the
// powers of ten and of the 15-digit rounding boundaries below them, subnormal
// and tiny values, decimals of one to seven places (as rounded degrees and
// percentages are) and their neighbours, decimals of 15 to 17 significant
// digits, the special values, and random bit patterns over the whole range.
std::vector<double> awkward_doubles() {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0.0,
                              -0.0,
                              inf,
                              -inf,
                              std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::epsilon()};
    // A value and its neighbours a few steps either way.
    auto around = [&xs](double x) {
        double up = x, down = x;
        xs.push_back(x);
        for (int i = 0; i < 4; ++i) {
            up = std::nextafter(up, std::numeric_limits<double>::infinity());
            down = std::nextafter(down, -std::numeric_limits<double>::infinity());
            xs.push_back(up);
            xs.push_back(down);
        }
    };
    for (int k = -320; k <= 308; ++k) {
        const double p = std::pow(10.0, k);
        around(p);
        around(p * 0.999999999999995);  // where 15 digits round up to the next power
        around(p * 0.99999999999999);
    }
    for (double x : {1e15, 1e15 - 1, 1e15 - 0.5, 1e15 + 1, 1e16, 999999999999999.0, 9007199254740992.0,
                     9007199254740993.0})
        around(x);

    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> magnitude(0, 17);
    std::uniform_int_distribution<int> decimals(15, 17);
    for (int i = 0; i < 20000; ++i) {
        // A decimal of one to seven places, up to 15 digits in all, and its
        // neighbours.
        const int places = 1 + static_cast<int>(random() % 7);
        const double tens = std::pow(10.0, places);
        const double digits = std::floor(std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, magnitude(random) % 16));
        around((random() % 2 ? digits : -digits) / tens);
        // Whole numbers and halves of every length up to 18 digits.
        const double whole = std::floor(std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, magnitude(random)));
        xs.push_back(whole);
        xs.push_back(-whole);
        xs.push_back(whole + 0.5);
        // Between 1e14 and 1e16, whole and not.
        const double big = 1e14 + std::ldexp(static_cast<double>(random() >> 11), -53) * 9.9e15;
        xs.push_back(big);
        xs.push_back(std::round(big));
        // A decimal of 15 to 17 significant digits at a random scale.
        char text[64];
        const int n = decimals(random);
        std::snprintf(text, sizeof text, "%.*e", n - 1,
                      (1 + std::ldexp(static_cast<double>(random() >> 11), -53) * 9) *
                          std::pow(10.0, static_cast<int>(random() % 60) - 30));
        double parsed = 0;
        std::from_chars(text, text + std::strlen(text), parsed);
        xs.push_back(parsed);
        // Any bit pattern at all: subnormals, huge values, NaNs with payloads.
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        xs.push_back(any);
    }
    return xs;
}

TEST(Display, SameBytesAsTheReferenceForEveryKindOfDouble) {
    int failures = 0;
    for (double x : awkward_doubles()) {
        const std::string display = reference_plain_form(x, ',');
        const std::string data = reference_plain_form(x, '.');
        const std::string item = reference_report_item(x);
        if (num::display(x) == display && num::data_form(x) == data && num::report_item(x) == item) continue;
        char hex[64];
        std::snprintf(hex, sizeof hex, "%a", x);
        ADD_FAILURE() << hex << ": display \"" << num::display(x) << "\" (expected \"" << display << "\"), data \""
                      << num::data_form(x) << "\" (expected \"" << data << "\"), item \"" << num::report_item(x)
                      << "\" (expected \"" << item << "\")";
        if (++failures == 10) break;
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

// A minus typed before a whole part is its sign, also before 0, whose value
// cannot carry it; a lone minus, the first key of a number, is none yet, and
// neither is the typographic minus sign (U+2212), which reads as no number.
TEST(TypedMinus, AMinusBeforeTheNumberIsTheSignOfTheWhole) {
    const struct {
        const char* text;
        bool minus;
    } cases[] = {{"-0", true}, {"  -00", true}, {"-0,5", true}, {"-,5", true}, {"-12", true}, {"\t-0abc", true}, {"0", false}, {"", false}, {"-", false}, {"- 5", false}, {"5-", false}, {"+0", false}, {"-abc", false}, {"−0", false}};
    for (const auto& c : cases) EXPECT_EQ(num::minus_typed(c.text), c.minus) << "«" << c.text << "»";
}

// The one reading of a whole part and its sixtieths typed into two boxes
// (degrees and minutes, a zone's hours and minutes): the minus before the
// whole turns the sixtieths, also on 0; beside a 0 without one the
// sixtieths' own sign counts; a minus on them beside a positive whole is
// refused. What a text shows of the sixtieths, and what a stored row keeps.
TEST(TypedPair, OneReadingOfEveryPair) {
    const struct {
        const char *whole, *part;
        double value;
        bool negative, refused;
        const char* part_shown;
        const char *stored_whole, *stored_part;
    } cases[] = {
        {"-0", "7", -7.0 / 60, true, false, "-7", "0", "-7"},
        {"0", "-7", -7.0 / 60, true, false, "-7", "0", "-7"},
        {"-0", "-7", -7.0 / 60, true, false, "-7", "0", "-7"},
        {"-00", "7", -7.0 / 60, true, false, "-7", "0", "-7"},
        {" -0", "7,5", -7.5 / 60, true, false, "-7,5", "0", "-7,5"},
        {"-1", "7", -1 - 7.0 / 60, true, false, "7", "-1", "7"},
        {"-1", "-7", -1 - 7.0 / 60, true, false, "7", "-1", "-7"},
        {"1", "-7", 1 + 7.0 / 60, false, true, "7", "1", "-7"},
        {"0,5", "-6", 0.6, false, true, "6", "0,5", "-6"},
        {"0", "7", 7.0 / 60, false, false, "7", "0", "7"},
        {"12", "30", 12.5, false, false, "30", "12", "30"},
        {"-0,5", "6", -0.6, true, false, "6", "-0,5", "6"},
        {"-0", "0", 0, false, false, "0", "0", "0"},
        {"-0", "", 0, false, false, "0", "0", ""},
        {"", "", 0, false, false, "0", "", ""},
        {"3", "-0", 3, false, false, "0", "3", "-0"},
        {"-", "7", 7.0 / 60, false, false, "7", "-", "7"},  // a lone minus is no number yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("«") + c.whole + "» «" + c.part + "»");
        const num::SixtiethsPair p = num::typed_pair(c.whole, c.part);
        EXPECT_DOUBLE_EQ(p.value(), c.value);
        EXPECT_EQ(p.negative, c.negative);
        EXPECT_EQ(p.refused, c.refused);
        EXPECT_EQ(p.part_shown(), c.part_shown);
        const num::PairTexts stored = num::stored_pair_texts(c.whole, c.part);
        EXPECT_EQ(stored.whole, c.stored_whole);
        EXPECT_EQ(stored.part, c.stored_part);
        // What is stored reads back as the same pair.
        const num::SixtiethsPair back = num::typed_pair(stored.whole, stored.part);
        EXPECT_DOUBLE_EQ(back.value(), p.value());
        EXPECT_EQ(back.refused, p.refused);
    }
    EXPECT_EQ(num::display_whole(0, true), "-0");
    EXPECT_EQ(num::display_whole(0, false), "0");
    EXPECT_EQ(num::display_whole(-1, true), "-1");
}

// The same rule for a pair already read as numbers (a city's row, the minutes
// as a fraction of a degree), and what a text shows of the sixtieths.
TEST(TypedPair, NumbersAndConvertedSixtiethsReadByTheSameRule) {
    const struct {
        double whole, part;
        bool whole_minus;
        double signed_part;
        bool refused;
        const char* shown;
    } cases[] = {{-3, 30, false, -30, false, "30"}, {-3, -30, false, -30, false, "30"}, {0, -30, false, -30, false, "-30"}, {0, 30, false, 30, false, "30"}, {-0.0, 30, true, -30, false, "-30"}, {-0.0, -30, true, -30, false, "-30"}, {3, 30, false, 30, false, "30"}, {3, -30, false, 30, true, "30"}, {0.5, -6, false, 6, true, "6"}, {3, -0.0, false, 0, false, "0"}, {-46, 38, false, -38, false, "38"}, {12, 7.5, false, 7.5, false, "7,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.whole) + " " + std::to_string(c.part));
        const num::SixtiethsPair p = num::sixtieths_pair(c.whole, c.part, c.whole_minus);
        EXPECT_EQ(p.signed_part(), c.signed_part);
        EXPECT_EQ(p.refused, c.refused);
        EXPECT_EQ(p.part_shown(), c.shown);
    }
    // Minutes already turned into a fraction of a degree (hundredths of an old
    // city row) take the sign of the degrees typed.
    EXPECT_DOUBLE_EQ(num::typed_pair("-0", 0.5).signed_part(), -0.5);
    EXPECT_DOUBLE_EQ(num::typed_pair("0", -0.5).signed_part(), -0.5);
    EXPECT_DOUBLE_EQ(num::typed_pair("0", 0.5).signed_part(), 0.5);
    EXPECT_DOUBLE_EQ(num::typed_pair("-5", 0.5).signed_part(), -0.5);
    EXPECT_DOUBLE_EQ(num::typed_pair("5", 0.5).signed_part(), 0.5);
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
