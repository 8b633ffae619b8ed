// The readings of the Moon, Mercury, Venus, Mars, Jupiter and Saturn in the signs.
#include "natal/sign_texts/planet_sign_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/session.h"
#include "natal/status/status_state.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"
#include "support/session_fixture.h"
#include "support/typed_birth.h"

namespace {

using Routine = void (*)(Session&);
using Setup = void (*)(Session&);

// The order matters: written_lines() walks this list, so expected lines stand with statist first,
// then documents 1 to 12, whatever order a routine wrote them in. A file left out here would be
// neither deleted by fresh() nor compared.
const char* const kFiles[] = {"statist.txt", "1.doc", "2.doc", "3.doc", "4.doc", "5.doc", "6.doc",
                              "7.doc", "8.doc", "9.doc", "10.doc", "11.doc", "12.doc"};

// The profession counters the readings change, by name.
const struct {
    const char* name;
    int counter;  // a CategoryCounter, or kCategoryCounterCount for the rule counter
} kCounters[] = {
    {"intellectual", category_counter_intellectual},
    {"astrologer", category_counter_astrologer},
    {"musician", category_counter_musician},
    {"painter", category_counter_painter},
    {"poet", category_counter_poet},
    {"jeweller", category_counter_jeweller},
    {"dancer", category_counter_dancer},
    {"teacher", category_counter_teacher},
    {"medicine", category_counter_medicine},
    {"sport", category_counter_sport},
    {"agriculture", category_counter_agriculture},
    {"creative", category_counter_creative},
    {"rule", kCategoryCounterCount},
};

// Turns what a routine leaves behind, report files and profession counters, into plain strings
// that a table of expectations can hold. A counter that is missing from kCounters goes unnoticed
// here.
class PlanetSignTexts : public SessionFixture {
protected:
    // A fresh calculation with no report files.
    void fresh() {
        // Puts the counters back to 0, so that amounts added by the case before do not reach this
        // one. Inputs must be set after this call.
        s.begin_personal_horoscope();
        // Neither 1 nor 2, the values the cases use for a man and a woman, so rows that depend on
        // the sex are tried only where a setup chooses one.
        s.person_sex = 0;
        // Routines add to the end of a file, as the Mercury and Venus headings in one statist.txt
        // show. Files left from the case before would put their lines in front of the new ones.
        for (const char* f : kFiles) delete_report_file(s, f);
    }

    // Every line written, file by file in the order of kFiles: "statist:<line>", "7:<line>".
    std::vector<std::string> written_lines() {
        std::vector<std::string> out;
        for (const char* f : kFiles) {
            std::string channel = f;
            // Cuts at the first dot: "statist.txt" gives "statist" and "10.doc" gives "10".
            channel = channel.substr(0, channel.find('.'));
            const std::string content = file(f);
            // A file that was not written reads as empty and adds no lines, so a missing document
            // shows up as a missing entry and not as an error.
            for (std::size_t at = 0; at < content.size();) {
                // Relies on CR LF closing each line, the last one included. The two characters are
                // left out of the entry, and the step of end + 2 passes over them.
                const std::size_t end = content.find("\r\n", at);
                out.push_back(channel + ":" + content.substr(at, end - at));
                at = end + 2;
            }
        }
        return out;
    }

    // The counters that are not 0: "astrologer=0.3 intellectual=0.1".
    std::string counters() const {
        std::ostringstream out;
        // Values are printed with the stream's default six significant digits, which hides
        // rounding noise: 1.95 with 0.1 added prints as 2.05.
        for (const auto& c : kCounters) {
            // kCategoryCounterCount is not an index into category_counters. It marks the one entry
            // whose value lives in a field of its own, so it has to be tested before the array is
            // read.
            const double v = c.counter == kCategoryCounterCount ? s.profession.profession_rule_counter
                                                                : s.profession.category_counters[c.counter];
            // tellp() is 0 until something has been written, so the blank goes between entries and
            // not before the first.
            if (v != 0) out << (out.tellp() ? " " : "") << c.name << "=" << v;
        }
        return out.str();
    }
};

// Each expected line is "channel:beginning" of the line written in its place.
void expect_lines(const std::vector<std::string>& got, const std::vector<std::string>& expected, const std::string& what) {
    // The whole output goes into each failure message, since a single differing line rarely tells
    // which row ran or failed to run.
    std::string all;
    for (const std::string& l : got) all += "\n  " + l;
    // The loop below indexes both vectors by one counter, so their sizes must agree first. A
    // failure here returns from this function only; the caller goes on and still compares the
    // counters.
    ASSERT_EQ(got.size(), expected.size()) << what << all;
    // Only as many characters as expected are compared, so a long sentence can be given by its
    // opening words. A written line shorter than that fails. Leading blanks count, because they
    // are part of the prefix.
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].substr(0, expected[i].size()), expected[i]) << what << all;
}

// One row of a table for check(): the state to prepare, the routine to run on it, and the lines
// and counters that must come out.
struct Case {
    const char* what;
    Routine routine;
    // A plain function pointer, so a lambda used here cannot capture anything. Whatever it needs
    // must come from the session or from a named helper.
    Setup setup;
    // In the order of written_lines(), by file, and complete: an extra line fails the case as a
    // missing one does.
    std::vector<std::string> lines;
    // The full output of counters(). An empty string claims that each counter in kCounters is 0
    // afterwards, including those a setup gave a value.
    const char* counters;
};

class SignRules : public PlanetSignTexts {
protected:
    // Each case stands alone: the session and the files are cleared before its setup, so cases can
    // be moved or removed without changing the results of the others.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            fresh();
            // Must come after fresh(), which would otherwise wipe the prepared values, and before
            // the routine, which reads them.
            c.setup(s);
            c.routine(s);
            expect_lines(written_lines(), c.lines, c.what);
            EXPECT_EQ(counters(), c.counters) << c.what;
        }
    }
};

// Sets the angular separation of two points in degrees. Callers give the lower point number first,
// as in 3, 4 for Mercury and Venus or 5, 8 for Mars and Uranus.
void set_sep(Session& s, int i, int j, double d) { s.natal.separation_matrix[point_pair_cell(i, j)] = d; }

// --- Signs ----------------------------------------------------------------------------

TEST_F(PlanetSignTexts, TheSignOfTheLongitudeChoosesTheHeadingAndItsBlanksStay) {
    // Signs are 30 degrees wide and take in their first degree but not their last: 29.9999 is
    // still sign 1, 30.0 is sign 2, and 359.99 is sign 12.
    const struct {
        Routine routine;
        // Index into natal_positions: 2 Moon, 3 Mercury, 4 Venus, 5 Mars, 6 Jupiter, 7 Saturn. The
        // other arrays indexed by planet in these tests use the same numbers.
        int point;
        double longitude;
        // The whole file, not a beginning. Leading and trailing blanks are checked too, and they
        // differ from sign to sign.
        const char* statist;
    } cases[] = {
        {natal_moon_in_sign_texts, 2, 0.0, "   ЛУНА в ОВНЕ\r\n"},
        {natal_moon_in_sign_texts, 2, 29.9999, "   ЛУНА в ОВНЕ\r\n"},
        {natal_moon_in_sign_texts, 2, 30.0, "  ЛУНА в ТЕЛЬЦЕ\r\n"},
        {natal_moon_in_sign_texts, 2, 359.99, "  ЛУНА в РЫБАХ \r\n"},
        // A full turn is sign 13, which no case takes.
        {natal_moon_in_sign_texts, 2, 360.0, ""},
        {natal_mars_in_sign_texts, 5, 30.0, "  МАРС в ТЕЛЬЦЕ\r\n"},
        {natal_jupiter_in_sign_texts, 6, 90.0, "  ЮПИТЕР В PAKE\r\n"},
        {natal_jupiter_in_sign_texts, 6, 359.99, "  ЮПИТЕР В РЫБАХ\r\n"},
        {natal_saturn_in_sign_texts, 7, 359.99, "  САТУРН в Рыбах\r\n"},
        {natal_saturn_in_sign_texts, 7, 0.0, "  САТУРН в ОВНЕ\r\n"},
    };
    for (const auto& c : cases) {
        fresh();
        s.natal_positions[c.point] = c.longitude;
        c.routine(s);
        // Here the file is compared as it stands, line end included. For 360.0 the empty string
        // means that not even a heading was written.
        EXPECT_EQ(file("statist.txt"), c.statist) << c.longitude;
    }
}

TEST_F(PlanetSignTexts, MercuryReadsTheSignTheNatalRunGaveIt) {
    fresh();
    s.natal_positions[3] = 10;  // Aries by its longitude
    // Sign 5 is Leo and contradicts the longitude of 10 on purpose. The Leo heading shows which of
    // the two is read, and the empty counters confirm it, since Aries would have added 1 to
    // intellectual.
    s.natal.sign_of_point[3] = 5;
    natal_mercury_in_sign_texts(s);
    EXPECT_EQ(file("statist.txt"), "  МЕРКУРИЙ ВO ЛЬВЕ\r\n");
    EXPECT_EQ(counters(), "");
}

// Callers need only the Venus routine to get four planets. The second case puts Venus at 360, sign
// 13: her own heading is missing, yet the three others still follow in the same order.
TEST_F(PlanetSignTexts, VenusRunsMarsJupiterAndSaturnWhateverItsSign) {
    const struct {
        double venus;
        const char* statist;
    } cases[] = {
        {100, "  ВЕНЕРА В РАКЕ\r\n МАРС в ВЕСАХ\r\n  ЮПИТЕР В СТРЕЛЬЦЕ\r\n  САТУРН в ОВНЕ\r\n"},
        {360, " МАРС в ВЕСАХ\r\n  ЮПИТЕР В СТРЕЛЬЦЕ\r\n  САТУРН в ОВНЕ\r\n"},
    };
    for (const auto& c : cases) {
        fresh();
        s.natal_positions[4] = c.venus;
        // Three different signs, so each heading can be told from the others: 200 falls in sign 7,
        // 250 in sign 9 and 10 in sign 1.
        s.natal_positions[5] = 200;
        s.natal_positions[6] = 250;
        s.natal_positions[7] = 10;
        natal_venus_in_sign_texts(s);
        EXPECT_EQ(file("statist.txt"), c.statist) << c.venus;
        // No document may appear either: with these positions and nothing else set, the four
        // planets yield headings only.
        EXPECT_EQ(folder.listing(), "statist.txt") << c.venus;
    }
}

// --- The Moon -------------------------------------------------------------------------

void moon_in_aries(Session& s) {
    // Base for the Aries cases: a man, with the Moon just short of row 1 and Mars ready for row 4.
    // Cases change single values from here.
    s.natal_positions[2] = 10;
    s.person_sex = 1;
    s.aphetic_status[2] = 65;  // row 1 wants more than 65
    // Above the 75 that row 4 asks for, so in the first case only the failure of row 3 can keep
    // row 4 silent.
    s.aphetic_status[5] = 80;
}
// Adds what row 3 needs to the base. Row 4 then holds as well, because Mars is already at 80.
void moon_aries_row_3(Session& s) {
    moon_in_aries(s);
    s.karmic_status[2] = -3;
    s.planet_state[4] = "POR";
    s.natal.afflicting_sum[2] = 10;
}

// Row 4 is tried only once row 3 has held. In the second case the sentence of row 4 is listed
// before that of row 3 because it goes to document 5 and the other to document 7; the list follows
// files, not time.
TEST_F(SignRules, MoonInAriesRowsAndTheRowInsideRow3) {
    check({
        {"row 3 fails: row 4 is not written though Mars is 80", natal_moon_in_sign_texts, moon_in_aries, {"statist:   ЛУНА в ОВНЕ", "1:Волосы обычно светлые"}, ""},
        {"row 3 holds, then row 4", natal_moon_in_sign_texts, moon_aries_row_3, {"statist:   ЛУНА в ОВНЕ", "1:Волосы обычно светлые", "5:Бессознательное влечение", "7:Подсознательная готовность"}, ""},
        {"row 4 wants Mars above 75", natal_moon_in_sign_texts, [](Session& s) {
             moon_aries_row_3(s);
             // Has to follow the helper, which sets Mars to 80. At exactly 75 row 4 fails, while
             // row 3 still writes its line to document 7.
             s.aphetic_status[5] = 75;
         },
         {"statist:   ЛУНА в ОВНЕ", "1:Волосы обычно светлые", "7:Подсознательная готовность"},
         ""},
        {"row 1 for a man", natal_moon_in_sign_texts, [](Session& s) {
             moon_in_aries(s);
             // The smallest step past the limit: 65 in the base keeps row 1 silent and 65.01 lets
             // it write.
             s.aphetic_status[2] = 65.01;
         },
         {"statist:   ЛУНА в ОВНЕ", "1:Волосы обычно светлые", "7:Вы привлекаете женщин"},
         ""},
        {"row 8", natal_moon_in_sign_texts, [](Session& s) {
             // Starts from a fresh session and not from moon_in_aries(), so the sex stays 0 and
             // the line in document 1 seen in the other cases does not come.
             s.natal_positions[2] = 10;
             s.aphetic_status[2] = 76;
             s.aphetic_status[8] = 46;
             s.aphetic_status[1] = 91;
             s.natal.afflicting_sum[2] = 12.5;
         },
         {"statist:   ЛУНА в ОВНЕ", "4:Вы независимы, упорно идeте своим путем. Можете неожиданно "},
         ""},
    });
}

// Meets row 2 but not row 1. The Moon at 130 is in sign 5, Leo.
void moon_in_leo_row_2(Session& s) {
    s.natal_positions[2] = 130;
    s.aphetic_status[4] = 100;
    s.natal.afflicting_sum[5] = 10;
    s.karmic_status[4] = 1;
}

TEST_F(SignRules, MoonInLeoTriesRow2OnlyAfterRow1) {
    check({
        {"row 1 fails", natal_moon_in_sign_texts, moon_in_leo_row_2, {"statist:  ЛУНА во ЛЬВЕ"}, ""},
        {"row 1 holds", natal_moon_in_sign_texts, [](Session& s) {
             // The values of row 2 stay as they were in the first case. Those added below satisfy
             // row 1, and that alone brings out both sentences, in document 5 in the order of the
             // rows.
             moon_in_leo_row_2(s);
             s.aphetic_status[5] = 51;
             s.aphetic_status[1] = 81;
             s.natal.element_fire_weight = 5;
             s.natal.element_water_weight = 4;
             s.aphetic_status[3] = 81;
             s.aphetic_status[6] = 46;
         },
         {"statist:  ЛУНА во ЛЬВЕ", "5:Вы любите званые вечера", "5:Вы любите развлечения"},
         ""},
    });
}

// The Moon at 280 is in sign 10, Capricorn, and Saturn's status of 60 stands one above the 59 of
// points 6, 1 and 5. The sex is left to the caller, because the row this serves depends on it.
void melancholy(Session& s) {
    s.natal_positions[2] = 280;
    s.aphetic_status[7] = 60;
    s.aphetic_status[6] = 59;
    s.aphetic_status[1] = 59;
    s.aphetic_status[5] = 59;
}

// The fixed line goes to document 1 beside the heading and needs no condition but the sign. The
// cases therefore expect it even where the rows that follow fail.
TEST_F(SignRules, MoonInCapricornAndAquariusAlwaysWriteTheirFixedLine) {
    check({
        {"Capricorn, a man", natal_moon_in_sign_texts, [](Session& s) {
             melancholy(s);
             // The same values as in the next case except for the sex: for a man the sentence on
             // melancholy does not appear.
             s.person_sex = 1;
         },
         {"statist:   ЛУНА в КОЗЕРОГЕ", "1: ЛУНА в Bашем гороскопе находится в КОЗЕРОГЕ"},
         ""},
        {"Capricorn, a woman: row 9", natal_moon_in_sign_texts, [](Session& s) {
             melancholy(s);
             s.person_sex = 2;
         },
         {"statist:   ЛУНА в КОЗЕРОГЕ", "1: ЛУНА в Bашем", "5:Вы склонны к меланхолии"},
         ""},
        {"Capricorn, row 8 tests the alcocoden", natal_moon_in_sign_texts, [](Session& s) {
             // 299.99 is still Capricorn; 300 itself is Aquarius, as the Aquarius case below
             // shows.
             s.natal_positions[2] = 300 - 0.01;
             s.karmic_status[2] = -6;
             s.natal.afflicting_sum[7] = 10;
             for (int p : {1, 2, 3}) s.planet_state[p] = "POR";
             // The only difference from the next case. With Saturn as alcocoden row 8 fails, and
             // with planet 5 it writes its line to document 6.
             s.natal.alcocoden_planet = 7;
         },
         {"statist:   ЛУНА в КОЗЕРОГЕ", "1: ЛУНА в Bашем"},
         ""},
        {"Capricorn, row 8", natal_moon_in_sign_texts, [](Session& s) {
             s.natal_positions[2] = 300 - 0.01;
             s.karmic_status[2] = -6;
             s.natal.afflicting_sum[7] = 10;
             for (int p : {1, 2, 3}) s.planet_state[p] = "POR";
             s.natal.alcocoden_planet = 5;
         },
         {"statist:   ЛУНА в КОЗЕРОГЕ", "1: ЛУНА в Bашем", "6:Подагра, ревматизм, запоры, болезни спины, ревматизм, "},
         ""},
        {"Aquarius", natal_moon_in_sign_texts, [](Session& s) { s.natal_positions[2] = 300; }, {"statist:  ЛУНА в ВОДОЛЕЕ", "1: ЛУНА в Вашем ГОРОСКОПЕ находится в ВОДОЛЕЕ."}, ""},
        {"Taurus: the heading only", natal_moon_in_sign_texts, [](Session& s) {
             melancholy(s);
             // Overrides the 280 set by melancholy(), so the order of the two statements matters.
             // 45 is in Taurus, where the same statuses bring out nothing beyond the heading.
             s.natal_positions[2] = 45;
         },
         {"statist:  ЛУНА в ТЕЛЬЦЕ"},
         ""},
    });
}

// --- Mercury ---------------------------------------------------------------------------

void mercury_in_sagittarius(Session& s) {
    // Mercury's sign is set directly, since his routine does not derive it from the longitude. The
    // helper meets the whole condition of the sentence except the Vedic status, which stays empty.
    s.natal.sign_of_point[3] = 9;
    s.planet_state[6] = "DOB";
    s.aphetic_status[7] = 81;
    s.aphetic_status[6] = 71;
    s.aphetic_status[9] = 61;
    s.karmic_status[9] = 5;
    s.karmic_status[6] = 4;
}

TEST_F(SignRules, MercuryInItsSigns) {
    check({
        {"Aries adds to the intellectual category", natal_mercury_in_sign_texts, [](Session& s) { s.natal.sign_of_point[3] = 1; }, {"statist: МЕРКУРИЙ В ОВНЕ"}, "intellectual=1"},
        {"Virgo", natal_mercury_in_sign_texts, [](Session& s) {
             s.natal.sign_of_point[3] = 6;
             s.natal.supporting_sum[3] = 3;
             s.natal.afflicting_sum[7] = 2;
             // One above the limit of 57, which is itself excluded, as the next case shows.
             s.aphetic_status[7] = 58;
             s.aphetic_status[3] = 81;
             s.natal.element_earth_weight = 4;
         },
         {"statist:  МЕРКУРИЙ В ДЕВЕ", "3:Аналитический ум"},
         ""},
        {"Virgo: Saturn 57 is not above 57", natal_mercury_in_sign_texts, [](Session& s) {
             s.natal.sign_of_point[3] = 6;
             s.natal.supporting_sum[3] = 3;
             s.aphetic_status[7] = 57;
             s.aphetic_status[3] = 81;
             s.natal.element_earth_weight = 4;
         },
         {"statist:  МЕРКУРИЙ В ДЕВЕ"},
         ""},
        {"Sagittarius without a Vedic status", natal_mercury_in_sign_texts, mercury_in_sagittarius, {"statist:  МЕРКУРИЙ В СТРЕЛЬЦЕ"}, ""},
        {"Sagittarius, benefic in the Vedic reading", natal_mercury_in_sign_texts, [](Session& s) {
             mercury_in_sagittarius(s);
             // The single addition to the helper, and enough to bring out the sentence in document
             // 10. An empty code does not count as "BL".
             s.vedic_status_code[3] = "BL";
         },
         {"statist:  МЕРКУРИЙ В СТРЕЛЬЦЕ", "10:Возможность проявиться в религиозной направленности, в "},
         ""},
    });
}

// The routine adds to the counter and does not set it, so calling it twice in one calculation
// counts Aries twice: 1, then 2. The natal run must therefore call it once.
TEST_F(PlanetSignTexts, MercuryInAriesAddsOneOnEveryRun) {
    fresh();
    s.natal.sign_of_point[3] = 1;
    natal_mercury_in_sign_texts(s);
    natal_mercury_in_sign_texts(s);
    EXPECT_EQ(s.profession.category_counters[category_counter_intellectual], 2);
    // A new calculation starts from 0.
    s.begin_personal_horoscope();
    EXPECT_EQ(s.profession.category_counters[category_counter_intellectual], 0);
}

// --- Venus (Mars, Jupiter and Saturn stay at 0 Aries: Mars adds nothing there) -------------

void venus_at(Session& s, double longitude) { s.natal_positions[4] = longitude; }
// The Venus routine goes on to Mars, Jupiter and Saturn, so these headings follow in each Venus
// case whose three planets were left at 0.
const char* const kAfterVenus[] = {"statist:  МАРС в ОВНЕ", "statist:  ЮПИТЕР В ОВНЕ", "statist:  САТУРН в ОВНЕ"};
// Builds the expected list for a Venus case: her heading, the three that follow, then the document
// lines. The documents come last because written_lines() reads statist.txt first.
std::vector<std::string> venus_lines(std::vector<std::string> head, std::vector<std::string> docs = {}) {
    head.insert(head.end(), std::begin(kAfterVenus), std::end(kAfterVenus));
    head.insert(head.end(), docs.begin(), docs.end());
    return head;
}

// Meets rows 12 to 15 together. The cases built on it spoil one condition each and show how far
// the chain still gets. 310 is in sign 11.
void venus_in_aquarius(Session& s) {
    venus_at(s, 310);
    s.aphetic_status[8] = 61;
    s.karmic_status[8] = 3.5;
    s.natal.essential_dignity_score[4] = -9;
    // Just below the 2 that row 15 wants exceeded. Row 14 adds 0.1, giving 2.05, so row 15 can
    // hold only if it is tried after row 14 within the same run.
    s.profession.category_counters[category_counter_astrologer] = 1.95;
    s.natal.supporting_sum[4] = 9.5;
    s.benefic_points[4] = 14;
}

TEST_F(SignRules, VenusSignsAndTheirCounterSteps) {
    check({
        {"Aries", natal_venus_in_sign_texts, [](Session& s) { venus_at(s, 0); }, venus_lines({"statist:  ВЕНЕРА В ОBНЕ"}),
         "musician=1 painter=1 poet=1 jeweller=1"},
        {"Gemini, close to a well placed Mercury", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_at(s, 70);
             // The distance must be under 8 degrees: 7.99 adds 1 to musician, and the next case at
             // exactly 8 adds nothing.
             set_sep(s, 3, 4, 7.99);
             s.planet_state[4] = "DOB";
         },
         venus_lines({"statist:  ВЕНЕРА В БЛИЗНЕЦАХ"}), "musician=1"},
        {"Gemini, 8 degrees from Mercury", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_at(s, 70);
             set_sep(s, 3, 4, 8);
             s.planet_state[4] = "DOB";
         },
         venus_lines({"statist:  ВЕНЕРА В БЛИЗНЕЦАХ"}), ""},
        {"Gemini, no state word", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_at(s, 70);
             // Close enough at 1 degree, but without the state word for Venus the counter stays at
             // 0. Both conditions are needed.
             set_sep(s, 3, 4, 1);
         },
         venus_lines({"statist:  ВЕНЕРА В БЛИЗНЕЦАХ"}), ""},
        {"Leo", natal_venus_in_sign_texts, [](Session& s) { venus_at(s, 120); }, venus_lines({"statist:  ВЕНЕРА Во ЛЬВЕ"}),
         "musician=0.4"},
        {"Virgo", natal_venus_in_sign_texts, [](Session& s) { venus_at(s, 150); }, venus_lines({"statist:  ВЕНЕРА В ДЕВЕ"}),
         "teacher=1 medicine=0.5"},
        {"Libra at 180 with Venus 75: rows 1 to 3 fail, row 4 is tried", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_at(s, 180);
             // Rows 1 to 3 want more than 75. The next case repeats the five other values they may
             // draw on and raises Venus to 76, which brings out two different sentences.
             s.aphetic_status[4] = 75;
             s.aphetic_status[5] = 60;
             s.cosmic_status[4] = -8;
             s.karmic_status[4] = 2;
             s.planet_state[1] = s.planet_state[5] = "DOB";
             // This and the Moon's 61 below serve row 4, and the case with Venus at 76 does
             // without them. The counters are the same in both cases, so they do not hang on these
             // rows.
             s.vedic_status_code[5] = "BL";
             s.aphetic_status[2] = 61;
         },
         venus_lines({"statist: ВЕНЕРА В ВЕСАХ"}, {"5:Не выносите ссор"}), "musician=0.5 poet=0.5"},
        {"Libra with Venus 76", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_at(s, 180);
             s.aphetic_status[4] = 76;
             s.aphetic_status[5] = 60;
             s.cosmic_status[4] = -8;
             s.karmic_status[4] = 2;
             s.planet_state[1] = s.planet_state[5] = "DOB";
         },
         venus_lines({"statist: ВЕНЕРА В ВЕСАХ"}, {"1:Нетерпимость к вульгарности", "5:Некоторая напряжённость"}),
         "musician=0.5 poet=0.5"},
        {"Scorpio: heading only", natal_venus_in_sign_texts, [](Session& s) { venus_at(s, 215); },
         venus_lines({"statist:  ВЕНЕРА В СКОРПИОНЕ"}), ""},
        {"Sagittarius", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_at(s, 245);
             s.aphetic_status[4] = 71;
             s.aphetic_status[10] = 46;
         },
         venus_lines({"statist:  ВЕНЕРА В СТРЕЛЬЦЕ"}, {"5:Cтремление к эмоциональному"}),
         "intellectual=0.5 musician=0.4 sport=0.5"},
        {"Capricorn", natal_venus_in_sign_texts, [](Session& s) { venus_at(s, 290); },
         venus_lines({"statist:  ВЕНЕРА В КОЗЕРОГЕ"}), "agriculture=1"},
        // Row 14 raises the astrologer counter from 1.95 above 2 before row 15 reads it.
        {"Aquarius: rows 12 to 14, then row 15", natal_venus_in_sign_texts, venus_in_aquarius,
         venus_lines({"statist:  ВЕНЕРА В ВОДОЛЕЕ"},
                     {"5:Вы терпеть не можете ревности", "7:Роль мужа или жены", "10:Успех может принести"}),
         "intellectual=0.5 astrologer=2.05 rule=1"},
        {"Aquarius: the Moon as significator stops row 12 and so row 15", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_in_aquarius(s);
             // Planet 2 is the Moon. Astrologer stays at 1.95, so row 14 added nothing, and row 15
             // has no value above 2 to go by.
             s.profession.profession_significator = 2;
         },
         venus_lines({"statist:  ВЕНЕРА В ВОДОЛЕЕ"}), "astrologer=1.95"},
        {"Aquarius: row 15 wants every significance below 1", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_in_aquarius(s);
             // Exactly 1 is already too much, and one entry is enough to stop row 15. Rows 12 to
             // 14 do not look at it: their two sentences and their counter steps remain.
             s.profession_significance[10] = 1;
         },
         venus_lines({"statist:  ВЕНЕРА В ВОДОЛЕЕ"}, {"5:Вы терпеть не можете ревности", "7:Роль мужа или жены"}),
         "intellectual=0.5 astrologer=2.05 rule=1"},
        {"Aquarius: Neptune as anareta stops row 15", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_in_aquarius(s);
             // Planet 9 is Neptune. Only the sentence in document 10 is lost; the counters match
             // those of the full case.
             s.natal.anareta_planet = 9;
         },
         venus_lines({"statist:  ВЕНЕРА В ВОДОЛЕЕ"}, {"5:Вы терпеть не можете ревности", "7:Роль мужа или жены"}),
         "intellectual=0.5 astrologer=2.05 rule=1"},
        {"Aquarius: row 4 inside row 3", natal_venus_in_sign_texts,
         [](Session& s) {
             venus_at(s, 310);
             s.aphetic_status[8] = 66;
             s.natal.afflicting_sum[4] = 2;
             s.planet_state[2] = "POR";
             s.karmic_status[4] = -1;
             s.aphetic_status[4] = 91;
             // Keeps row 12 and its followers out, as in the case above, so the three lines in
             // document 5 come from the earlier rows and the counters stay empty.
             s.profession.profession_significator = 2;
         },
         venus_lines({"statist:  ВЕНЕРА В ВОДОЛЕЕ"},
                     {"5:Частые перевороты в чувствах без внешней причины: горячность", "5:Парадоксальность влечений",
                      "5:Любовь к современным видам искусства"}),
         ""},
        {"Pisces", natal_venus_in_sign_texts, [](Session& s) { venus_at(s, 340); }, venus_lines({"statist: ВЕНЕРА В РЫБАХ"}),
         "astrologer=0.3 dancer=0.3 medicine=0.4"},
    });
}

// Meets row 2 of Venus in Pisces as long as Mercury adds nothing. 340 is in sign 12. The creative
// counter is set by hand to 2 and is expected unchanged at the end.
void inspired(Session& s) {
    venus_at(s, 340);
    s.profession.category_counters[category_counter_creative] = 2;
    s.aphetic_status[9] = 56;
    s.aphetic_status[4] = 100;
    s.karmic_status[4] = 6;
    s.karmic_status[9] = 5;
}

// Venus in Pisces, row 2: what Mercury added just before counts.
TEST_F(SignRules, VenusInPiscesReadsTheCountersMercuryRaised) {
    // Mercury has to run first, because Venus reads the counters as she finds them. The lambda
    // captures nothing, so it can stand as a Routine in the table.
    const auto mercury_then_venus = [](Session& s) {
        natal_mercury_in_sign_texts(s);
        natal_venus_in_sign_texts(s);
    };
    check({
        {"Mercury in Sagittarius", mercury_then_venus, [](Session& s) {
             inspired(s);
             // Sagittarius adds to no counter here, so intellectual is still 0 when Venus is read
             // and the sentence on painting appears.
             s.natal.sign_of_point[3] = 9;
         },
         {"statist:  МЕРКУРИЙ В СТРЕЛЬЦЕ", "statist: ВЕНЕРА В РЫБАХ", kAfterVenus[0], kAfterVenus[1], kAfterVenus[2], "5:Bдохновение в области живописи"},
         "astrologer=0.3 dancer=0.3 medicine=0.4 creative=2"},
        {"Mercury in Aries", mercury_then_venus, [](Session& s) {
             inspired(s);
             // Aries raises intellectual to 1 before Venus is read, and that alone silences the
             // sentence. Her own steps of 0.3, 0.3 and 0.4 are added all the same.
             s.natal.sign_of_point[3] = 1;
         },
         {"statist: МЕРКУРИЙ В ОВНЕ", "statist: ВЕНЕРА В РЫБАХ", kAfterVenus[0], kAfterVenus[1], kAfterVenus[2]},
         "intellectual=1 astrologer=0.3 dancer=0.3 medicine=0.4 creative=2"},
    });
}

// --- Mars -------------------------------------------------------------------------------

void mars_at(Session& s, double longitude) { s.natal_positions[5] = longitude; }

// In Cancer, degrees 90 to 120, Mars gives astrologer 0.2. Past 100 a further 0.1 goes to
// astrologer and to intellectual, so 100.01 ends at 0.3 and 0.1. The band leaves out 100 itself
// and runs on to the end of the sign.
TEST_F(SignRules, MarsDegreeBandInCancer) {
    const struct {
        double mars;
        const char* counters;
    } bands[] = {
        {100, "astrologer=0.2"},
        {100.01, "intellectual=0.1 astrologer=0.3"},
        {110, "intellectual=0.1 astrologer=0.3"},
        {119.99, "intellectual=0.1 astrologer=0.3"},
    };
    for (const auto& b : bands) {
        fresh();
        mars_at(s, b.mars);
        natal_mars_in_sign_texts(s);
        expect_lines(written_lines(), {"statist:  МАРС в РАКЕ"}, std::to_string(b.mars));
        EXPECT_EQ(counters(), b.counters) << b.mars;
    }
    // 120 is already Leo: no Cancer row runs.
    fresh();
    mars_at(s, 120);
    natal_mars_in_sign_texts(s);
    expect_lines(written_lines(), {"statist:  МАРС во ЛЬВЕ"}, "120");
    EXPECT_EQ(counters(), "");
}

// Probes the edges of the Mars and Uranus distances. In Scorpio 120 and 60 count, while 112, 128,
// 52 and 68, each 8 degrees off, do not. In Sagittarius 3 and 175 count but 8 and 172 do not;
// likewise 90 but not 82, and 140 but not 139.
TEST_F(SignRules, MarsAndUranusInScorpioAndSagittarius) {
    const struct {
        double mars, separation;
        std::vector<std::string> lines;
        const char* counters;
    } cases[] = {
        {215, 112, {"statist: МАРС в СКОРПИОНЕ"}, ""},
        {215, 128, {"statist: МАРС в СКОРПИОНЕ"}, ""},
        {215, 52, {"statist: МАРС в СКОРПИОНЕ"}, ""},
        {215, 68, {"statist: МАРС в СКОРПИОНЕ"}, ""},
        {215, 120, {"statist: МАРС в СКОРПИОНЕ"}, "intellectual=0.5 astrologer=0.5"},
        {215, 60, {"statist: МАРС в СКОРПИОНЕ"}, "intellectual=0.5 astrologer=0.5"},
        // Sagittarius: row 2's own condition holds in every case; it needs row 1.
        {245, 8, {"statist:  МАРС в СТРЕЛЬЦЕ"}, ""},
        {245, 172, {"statist:  МАРС в СТРЕЛЬЦЕ"}, ""},
        {245, 139, {"statist:  МАРС в СТРЕЛЬЦЕ"}, ""},
        {245, 82, {"statist:  МАРС в СТРЕЛЬЦЕ"}, ""},
        {245, 140, {"statist:  МАРС в СТРЕЛЬЦЕ", "9:Интерес к сокровенным наукам"}, "astrologer=0.5"},
        {245, 90, {"statist:  МАРС в СТРЕЛЬЦЕ", "9:Интерес к сокровенным наукам"}, "astrologer=0.5"},
        {245, 175, {"statist:  МАРС в СТРЕЛЬЦЕ", "9:Интерес к сокровенным наукам"}, "astrologer=0.5"},
        {245, 3, {"statist:  МАРС в СТРЕЛЬЦЕ", "9:Интерес к сокровенным наукам"}, "astrologer=0.5"},
    };
    for (const auto& c : cases) {
        fresh();
        mars_at(s, c.mars);
        set_sep(s, 5, 8, c.separation);
        // Uranus gets the same status and karmic value in each case, so within one sign only the
        // separation can change the result.
        s.aphetic_status[8] = 46;
        s.karmic_status[8] = -6;
        natal_mars_in_sign_texts(s);
        const std::string what = std::to_string(c.mars) + " / " + std::to_string(c.separation);
        expect_lines(written_lines(), c.lines, what);
        EXPECT_EQ(counters(), c.counters) << what;
    }
}

TEST_F(SignRules, MarsRulesThatReadTheCuspRulers) {
    check({
        {"Capricorn: the ruler of cusp VII afflicted", natal_mars_in_sign_texts, [](Session& s) {
             mars_at(s, 280);
             // Names Venus as ruler of the seventh cusp. The rule goes through this entry to the
             // state of planet 4, so the ruler must be set together with that planet's state.
             s.natal.natal_cusp_ruler[7] = 4;
             s.planet_state[4] = "POR";
             s.karmic_status[7] = -1;
             s.aphetic_status[7] = 76;
         },
         {"statist: МАРС в КОЗЕРОГЕ", "7:Обычно одинок."},
         ""},
        {"Capricorn: the ruler of cusp VII well placed", natal_mars_in_sign_texts, [](Session& s) {
             mars_at(s, 280);
             s.natal.natal_cusp_ruler[7] = 4;
             s.planet_state[4] = "DOB";
             // Planet 7 is marked "POR" although the ruler, planet 4, is not. Still no sentence
             // comes, which shows that 7 is used as the number of the cusp and not as that of the
             // planet.
             s.planet_state[7] = "POR";
             s.karmic_status[7] = -1;
             s.aphetic_status[7] = 76;
         },
         {"statist: МАРС в КОЗЕРОГЕ"},
         ""},
        {"Sagittarius, row 4 by the ruler of cusp IX", natal_mars_in_sign_texts, [](Session& s) {
             mars_at(s, 245);
             // A separation at which the Uranus sentence in document 9 does not appear, so the
             // line in document 10 stands by itself.
             set_sep(s, 5, 8, 30);
             // First way into row 4: the ruler of the ninth cusp, here Mercury, with a karmic
             // status of -5.5, along with the two values for Jupiter.
             s.natal.natal_cusp_ruler[9] = 3;
             s.karmic_status[3] = -5.5;
             s.karmic_status[6] = 9;
             s.aphetic_status[6] = 56;
         },
         {"statist:  МАРС в СТРЕЛЬЦЕ", "10:Высокая способность убеждать"},
         ""},
        {"Sagittarius, row 4 by the yang findings", natal_mars_in_sign_texts, [](Session& s) {
             mars_at(s, 245);
             set_sep(s, 5, 8, 30);
             // Second way into the same row: yang findings outnumber yin, 2 to 1, and no cusp
             // ruler is set. The sentence is the same as in the case before.
             s.natal.yang_dominance_count = 2;
             s.natal.yin_dominance_count = 1;
             s.natal.essential_dignity_score[5] = -4;
             s.natal.essential_dignity_score[7] = 3;
             s.natal.supporting_sum[6] = 7;
         },
         {"statist:  МАРС в СТРЕЛЬЦЕ", "10:Высокая способность убеждать"},
         ""},
        {"Gemini", natal_mars_in_sign_texts, [](Session& s) { mars_at(s, 70); }, {"statist:  МАРС в БЛИЗНЕЦАХ"}, "intellectual=1"},
        {"Aquarius", natal_mars_in_sign_texts, [](Session& s) { mars_at(s, 310); }, {"statist: МАРС в ВОДОЛЕЕ"}, "intellectual=1"},
    });
}

// --- Jupiter and Saturn ------------------------------------------------------------------

TEST_F(SignRules, JupiterDegreeBands) {
    const struct {
        double jupiter;
        const char* heading;
        const char* counters;
    } bands[] = {
        {100, "statist:  ЮПИТЕР В PAKE", ""},
        {105, "statist:  ЮПИТЕР В PAKE", "astrologer=0.5"},
        {110, "statist:  ЮПИТЕР В PAKE", ""},
        {220, "statist: ЮПИТЕР В СКОРПИОНЕ", ""},
        {225, "statist: ЮПИТЕР В СКОРПИОНЕ", "medicine=1"},
        {230, "statist: ЮПИТЕР В СКОРПИОНЕ", ""},
        {75, "statist:  ЮПИТЕР В БЛИЗНЕЦАХ", "intellectual=0.5"},
    };
    for (const auto& b : bands) {
        fresh();
        s.natal_positions[6] = b.jupiter;
        natal_jupiter_in_sign_texts(s);
        expect_lines(written_lines(), {b.heading}, std::to_string(b.jupiter));
        EXPECT_EQ(counters(), b.counters) << b.jupiter;
    }
}

// Meets the condition of the love sentence with the Vedic status of Venus left empty. 215 is in
// sign 8, Scorpio.
void saturn_in_scorpio(Session& s) {
    s.natal_positions[7] = 215;
    s.aphetic_status[2] = 100;
    s.aphetic_status[7] = 76;
    s.natal.afflicting_sum[2] = 10;
    s.planet_state[4] = "POR";
    s.natal.supporting_sum[4] = 3;
}

TEST_F(SignRules, JupiterAndSaturnSentences) {
    check({
        {"Jupiter in Cancer, row 2 and the band", natal_jupiter_in_sign_texts, [](Session& s) {
             // Inside the band from 100 to 110, so the counter step and the sentence of row 2 come
             // from the same run.
             s.natal_positions[6] = 105;
             s.aphetic_status[6] = 56;
             s.aphetic_status[2] = 86;
             s.natal.afflicting_sum[6] = 6;
             s.karmic_status[6] = -8;
         },
         {"statist:  ЮПИТЕР В PAKE", "6:Склонность к обильной еде."},
         "astrologer=0.5"},
        {"Saturn in Scorpio: an empty Vedic status is not BL", natal_saturn_in_sign_texts, saturn_in_scorpio, {"statist:  САТУРН в СКОРПИОНЕ", "5:Печальный опыт любви. Вы одновременно и стремитесь, и "}, ""},
        {"Saturn in Scorpio, Venus benefic", natal_saturn_in_sign_texts, [](Session& s) {
             saturn_in_scorpio(s);
             // Reverses the result of the case before: the code "BL" for Venus withholds the
             // sentence, whereas an empty code lets it through.
             s.vedic_status_code[4] = "BL";
         },
         {"statist:  САТУРН в СКОРПИОНЕ"},
         ""},
        {"Saturn in Capricorn", natal_saturn_in_sign_texts, [](Session& s) {
             s.natal_positions[7] = 280;
             s.natal.afflicting_sum[6] = 9.5;
             s.natal.afflicting_sum[1] = 7.5;
         },
         {"statist:  САТУРН в КОЗЕРОГЕ", "1:В  худшем случае - заносчивая самоуверенность"},
         ""},
    });
}

// --- In the natal run -------------------------------------------------------------------------

class NatalRunSignTexts : public TypedBirthFixture {};

// The routine whose heading each line of statist.txt is, in the order written.
std::string headings_in(const std::string& statist) {
    // Maps heading text to routine name, taken from the program's own rule listing so that the
    // headings need not be repeated here. Rows count as headings if they have a text but no id and
    // belong to a routine with "_in_sign_texts" in its name.
    std::map<std::string, std::string> routine_of;
    for (const rules::ListedRow& r : rules::listing())
        if (r.id.empty() && !r.text.empty() && r.routine.find("_in_sign_texts") != std::string::npos)
            routine_of[r.text] = r.routine;
    std::string out;
    for (std::size_t at = 0; at < statist.size();) {
        const std::size_t end = statist.find("\r\n", at);
        // The line must equal a heading exactly, blanks included. Other lines that a full run
        // writes to statist.txt find no match and are passed over.
        const auto found = routine_of.find(statist.substr(at, end - at));
        if (found != routine_of.end()) out += (out.empty() ? "" : " ") + found->second;
        at = end + 2;
    }
    return out;
}

TEST_F(NatalRunSignTexts, TheMoonIsReadOnlyInAFullReading) {
    // The order is part of the check: Mercury comes first, then Venus, whose routine brings the
    // other three along. A second call of one of them would repeat its name and fail the
    // comparison.
    const std::string others =
        "natal_mercury_in_sign_texts natal_venus_in_sign_texts natal_mars_in_sign_texts "
        "natal_jupiter_in_sign_texts natal_saturn_in_sign_texts";
    // Both the birth and the option decide. Option8 gives the Moon for kMoscowKnown but not for
    // kMoscowUnknown, and kMoscowKnown loses her under Option17.
    const struct {
        const BirthData& birth;
        const char* accuracy_option;
        std::string headings;
    } cases[] = {
        {kMoscowKnown, "Option7", "natal_moon_in_sign_texts " + others},
        {kMoscowKnown, "Option8", "natal_moon_in_sign_texts " + others},
        {kMoscowKnown, "Option17", others},
        {kMoscowUnknown, "Option8", others},
    };
    for (const auto& c : cases) {
        calculate(c.birth, c.accuracy_option);
        // A message means the calculation did not go through as expected, so the test stops before
        // comparing headings. front() is evaluated only when the assertion fails, and then the
        // list is not empty.
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        EXPECT_EQ(headings_in(file("statist.txt")), c.headings) << c.accuracy_option;
    }
}

}  // namespace
