// A weight driven past 2^53 (by a damaged ekz.txt) once stalled the capped merges
// of the category ranking for good. Each case runs in a child under a time limit,
// so that a stall fails the case instead of hanging the test program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/chart_state.h"
#include "profession/category_ranking/profession_categories.h"
#include "support/child_run.h"
#include "support/typed_birth.h"

namespace {

// The weights as exact decimal texts, one per line.
std::string exact(double x) {
    std::ostringstream out;
    out.precision(17);
    out << x << '\n';
    return out.str();
}

class DamagedTable : public TypedBirthFixture {
protected:
    double& weight(int k) { return s.profession.category_weights[static_cast<std::size_t>(k)]; }
};

TEST_F(DamagedTable, TheCappedMergesComeDownInWholeStepsWhateverTheWeight) {
    // The astrologer merge (L2) caps at 18, the writer step (L27) at 90; each
    // result is what subtracting 1 while above the cap gives.
    const struct {
        double astrology, psychic;   // merged when above 10 and 9
        double writer, philologist;  // the writer step adds 2, then the philologists
        double merged, written;
    } cases[] = {
        {11, 9.5, 7, 0, 17.5, 9},
        {12.25, 10, 80, 8.5, 17.25, 89.5},
        {11, 10, 88, 0, 18, 90},
        {1e10 + 0.5, 10, 1e10, 0, 17.5, 90},
        {std::ldexp(1.0, 60), 10, std::ldexp(1.0, 60), 0.5, 18, 90},
        {9223372036854775808.0, 10, 1e300, 0, 18, 90},
    };
    const ChildResult r = run_in_child(
        [&](std::string& out) {
            for (const auto& c : cases) {
                s.profession.category_weights = {};
                weight(category_astrologer) = c.astrology;
                weight(category_psychic) = c.psychic;
                weight(category_writer) = c.writer;
                weight(category_philologist) = c.philologist;
                // The philologist line the writer step looks for.
                s.chart_state[kLastProfessionLine] = "Филогог,лингвист,переводчик";
                last_line_bonuses(s);
                out += exact(weight(category_astrologer)) + exact(weight(category_psychic)) +
                       exact(weight(category_writer));
            }
        },
        20, 1 << 20);
    ASSERT_EQ(r.end, ChildResult::End::Finished) << r.detail;
    std::string expected;
    for (const auto& c : cases) expected += exact(c.merged) + exact(0) + exact(c.written);
    EXPECT_EQ(r.output, expected);
}

TEST_F(DamagedTable, AHugeEkzValueStopsThePersonalHoroscopeWithAMessage) {
    // Line 9 is Neptune, its tenth value Capricorn, where Neptune stood in 1985.
    std::ifstream shipped(std::filesystem::path(DATA_DIR) / "ekz.txt", std::ios::binary);
    std::ostringstream text;
    text << shipped.rdbuf();
    std::string ekz = text.str();
    std::size_t line = 0;
    for (int n = 1; n < 9; ++n) line = ekz.find('\n', line) + 1;
    std::size_t field = line;
    for (int n = 1; n < 10; ++n) field = ekz.find(',', field) + 1;
    ASSERT_EQ(ekz.compare(field, 2, "1,"), 0) << ekz.substr(line, 40);
    ekz.replace(field, 1, "9223372036854775808");
    folder.write("ekz.txt", ekz);

    const ChildResult r = run_in_child(
        [&](std::string& out) {
            // The working folder is where the user's tables are looked for first.
            if (::chdir(folder.path().c_str()) != 0) return;
            personal_horoscope(kMoscowKnown);
            for (const std::string& m : platform.messages) out += m + '\n';
        },
        120, 256ull << 20);
    ASSERT_EQ(r.end, ChildResult::End::Finished) << r.detail;
    EXPECT_NE(r.output.find("ekz.txt» поврежден: число № 106 («9223372036854775808») выходит за пределы"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Расчет остановлен."), std::string::npos) << r.output;
}

}  // namespace
