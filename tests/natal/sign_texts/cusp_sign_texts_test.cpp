// The signs on the Ascendant and on cusps II and III: which signs each cusp hands
// on, and the sentences of a sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "natal/sign_texts/cusp_sign_texts.h"
#include "natal/reading_fixture.h"

namespace {

// Slot 0 is blank so that sign numbers 1 to 12 index the list directly.
const char* const kSignNames[13] = {"", "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};

enum CuspBlock { kAscendant,
                 kSecondCusp,
                 kThirdCusp };

// The signs whose headings a block wrote, by the heading's last word.
std::string signs_of(const std::string& statist, CuspBlock block) {
    // No word here is the ending of another, so a heading matches one sign at most; even СТРЕЛЬЦЕ
    // does not end in ТЕЛЬЦЕ.
    static const char* const words[13] = {"", "ОВНЕ", "ТЕЛЬЦЕ", "БЛИЗНЕЦАХ", "РАКЕ", "ЛЬВЕ", "ДЕВЕ",
                                          "ВЕСАХ", "СКОРПИОНЕ", "СТРЕЛЬЦЕ", "КОЗЕРОГЕ", "ВОДОЛЕЕ", "РЫБАХ"};
    std::string out;
    std::size_t start = 0;
    // After the last piece start becomes size + 3, which ends the loop. An empty string gets one
    // pass with an empty line and adds nothing.
    while (start <= statist.size()) {
        std::size_t end = statist.find(" | ", start);
        if (end == std::string::npos) end = statist.size();
        const std::string line = statist.substr(start, end - start);
        start = end + 3;
        // A line that names neither the Ascendant nor cusp 2 counts as cusp III, so a heading of
        // some other block ending in a sign word would show up there.
        const CuspBlock of = line.find("АСЦЕНДЕНТ") != std::string::npos  ? kAscendant
                             : line.find("КУСПИД 2") != std::string::npos ? kSecondCusp
                                                                          : kThirdCusp;
        if (of != block) continue;
        for (int sign = 1; sign <= 12; ++sign) {
            const std::string w = words[sign];
            // The length is compared first because the subtraction is unsigned and would wrap
            // round on a line shorter than the word.
            if (line.size() >= w.size() && line.compare(line.size() - w.size(), w.size(), w) == 0)
                out += (out.empty() ? "" : " ") + std::string(kSignNames[sign]);
        }
    }
    return out;
}

class CuspSigns : public ReadingTest {
protected:
    // Cusps I to IV in the middle of the given signs.
    void cusps_in(int s1, int s2, int s3, int s4) {
        const int signs[5] = {0, s1, s2, s3, s4};
        // Mid-sign values keep these cases clear of the boundaries: sign 4 gives 30 * 3 + 15 =
        // 105.
        for (int c = 1; c <= 4; ++c) s.natal_cusps[c] = 30.0 * (signs[c] - 1) + 15;
    }
};

// A cusp whose successor shares its sign writes that sign alone. The Ascendant adds the following
// sign even when cusp II already stands in it, so Gemini then Cancer gives "Ge Cn" and Cancer
// appears again under cusp II. Cusp II does not do this: with cusp III in the next sign it writes
// only its own.
TEST_F(CuspSigns, EachCuspHandsOnTheSignsAfterIt) {
    const struct {
        int s1, s2, s3, s4;
        const char *ascendant, *second, *third;
    } cases[] = {
        {3, 4, 4, 4, "Ge Cn", "Cn", "Cn"},
        {2, 4, 4, 4, "Ta Ge", "Cn", "Cn"},
        {2, 5, 5, 5, "Ta Ge Cn", "Le", "Le"},  // cusp II three signs on
        {1, 1, 1, 1, "Ar", "Ar", "Ar"},
        {11, 1, 1, 1, "Aq Pi", "Ar", "Ar"},
        {11, 2, 2, 2, "Aq Ar", "Ta", "Ta"},
        {12, 1, 1, 1, "Pi Ar", "Ar", "Ar"},  // Pisces hands on Aries
        {2, 2, 3, 3, "Ta", "Ta", "Ge"},      // cusp III in the next sign: cusp II's own alone
        {2, 2, 4, 4, "Ta", "Ta Ge", "Cn"},
        {2, 2, 5, 5, "Ta", "Ta Ge Cn", "Le"},
        {11, 11, 1, 1, "Aq", "Aq Pi Ar", "Ar"},
        {12, 12, 2, 2, "Pi", "Pi Ar", "Ta"},
        {12, 12, 12, 2, "Pi", "Pi", "Pi Ar"},
        {11, 11, 11, 1, "Aq", "Aq", "Aq Ar"},
        {5, 5, 5, 8, "Le", "Le", "Le Vi Li"},
    };
    for (const auto& c : cases) {
        clear_files();
        cusps_in(c.s1, c.s2, c.s3, c.s4);
        natal_first_houses_sign_texts(s);
        const std::string st = statist();
        SCOPED_TRACE(std::string(kSignNames[c.s1]) + " " + kSignNames[c.s2] + " " + kSignNames[c.s3] + " " +
                     kSignNames[c.s4]);
        EXPECT_EQ(signs_of(st, kAscendant), c.ascendant);
        EXPECT_EQ(signs_of(st, kSecondCusp), c.second);
        EXPECT_EQ(signs_of(st, kThirdCusp), c.third);
    }
}

TEST_F(CuspSigns, ACuspOnTheBoundaryBelongsToTheSignThatBeginsThere) {
    cusps_in(5, 5, 5, 5);
    s.natal_cusps[1] = 30;
    s.natal_cusps[2] = 30;
    natal_first_houses_sign_texts(s);
    EXPECT_EQ(signs_of(statist(), kAscendant), "Ta");
    clear_files();
    // Both cusps move together, so that the Ascendant still writes a single sign and the result
    // shows only where the boundary falls.
    s.natal_cusps[1] = s.natal_cusps[2] = 29.999;
    natal_first_houses_sign_texts(s);
    EXPECT_EQ(signs_of(statist(), kAscendant), "Ar");
}

TEST_F(CuspSigns, SignsOutsideTheZodiacWriteNothing) {
    // The nearest numbers on either side of the valid range 1 to 12.
    for (int sign : {0, 13}) {
        natal_ascendant_sign_texts(s, sign);
        natal_second_cusp_sign_texts(s, sign);
        natal_third_cusp_sign_texts(s, sign);
    }
    EXPECT_EQ(everything(), "");
}

// Charts for the sentences of a sign, each with one value to move across a bound.
void money_by_others(Session& s, double chiron_aphetic) {
    // The fixed values each lie one unit past a bound of cusp II's Aries row 2, such as 71 for ">
    // 70", so Chiron's score alone decides: 140 passes "> 139" and 139 does not.
    s.aphetic_status[10] = 71;
    s.natal.afflicting_sum[10] = 8;
    s.natal.essential_dignity_score[5] = -5;
    s.natal.afflicting_sum[5] = 10;
    s.aphetic_status[5] = 76;
    s.aphetic_status[11] = chiron_aphetic;
    s.natal.afflicting_sum[3] = 8;
    s.aphetic_status[15] = 14;
}
void sensations(Session& s, double jupiter_karma) {
    s.karmic_status[9] = 3;
    s.aphetic_status[2] = 91;
    s.aphetic_status[8] = 56;
    s.natal.supporting_sum[9] = 7;
    s.karmic_status[6] = jupiter_karma;
}
// Mars and the Sun well placed by the status engine's verdict.
void no_lies(Session& s, double sex) {
    // With sex 2 the man's sentence drops out, and the woman's row after it can hold because the
    // scores of Pluto and Saturn were reset to 0, below its bounds.
    s.person_sex = sex;
    s.planet_state[5] = s.planet_state[1] = "DOB";
    s.aphetic_status[5] = 66;
    s.aphetic_status[1] = 100;
}
// Venus strong, then either the Moon as alcocoden with Neptune and Pluto, or the Sun
// and Venus well placed.
void stage_actor(Session& s, double alcocoden) {
    s.aphetic_status[4] = 100;
    s.natal.essential_dignity_score[4] = 18;
    s.vedic_status_code[4] = "BL";
    // Venus's karma of 2 is too low for the other way into this row, which needs more than 5, so
    // an alcocoden of 3 leaves the file empty.
    s.natal.alcocoden_planet = alcocoden;
    s.natal.supporting_sum[9] = 8;
    s.karmic_status[4] = 2;
    s.natal.supporting_sum[10] = 12;
}
// Uranus as the alcocoden, or Venus as the significator with Uranus's karma.
void favourite_pursuits(Session& s, double uranus_karma) {
    // A karma of 0 selects the alcocoden way, as it also shuts the significator way. The positive
    // 3.5 passes here just as -3.5 does in the row tests: the size of the karma counts, not its
    // sign.
    s.natal.alcocoden_planet = uranus_karma == 0 ? 8 : 0;
    s.profession.profession_significator = 4;
    s.karmic_status[8] = uranus_karma;
    s.aphetic_status[8] = 56;
    s.karmic_status[6] = 6;
    s.aphetic_status[7] = 66;
    s.planet_state[9] = "DOB";
    s.karmic_status[9] = 4;
}
void quarrels(Session& s, double mars_affliction) {
    s.natal.essential_dignity_score[3] = -5;
    // Mercury is made the ruler of cusp III as well, so its one dignity of -5 meets both the bound
    // for Mercury and the one for the ruler.
    s.natal.natal_cusp_classic_ruler[3] = 3;
    s.planet_state[3] = "POR";
    s.natal.afflicting_sum[5] = mars_affliction;
}

TEST_F(CuspSigns, SentencesOfASignAtTheirBounds) {
    const struct {
        void (*texts)(Session&, int);
        int sign;
        void (*set)(Session&, double);
        double value;
        int doc;
        const char* begins;  // "" when the file stays empty
    } cases[] = {
        {natal_second_cusp_sign_texts, 1, money_by_others, 140, 2, "Если не удается сделать деньги самому, начинает искуссно"},
        {natal_second_cusp_sign_texts, 1, money_by_others, 139, 2, ""},
        {natal_ascendant_sign_texts, 4, sensations, -4.6, 3, "Вы любите сенсации и новости;"},
        {natal_ascendant_sign_texts, 4, sensations, -4.5, 3, ""},
        {natal_ascendant_sign_texts, 1, no_lies, 1, 1, "Лживость и уклончивость Вам не свойственна, не любите лентяев."},
        {natal_ascendant_sign_texts, 1, no_lies, 2, 1, "Если Вас подвергают травле,"},  // a woman: the next sentence
        {natal_ascendant_sign_texts, 5, stage_actor, 2, 5, "Театральный актер, буквально купающийся в энергии"},
        {natal_ascendant_sign_texts, 5, stage_actor, 3, 5, ""},
        {natal_ascendant_sign_texts, 4, favourite_pursuits, 0, 5, "Излюбленные занятия - история и археология,"},
        {natal_ascendant_sign_texts, 4, favourite_pursuits, 3.5, 5, "Излюбленные занятия - история и археология,"},
        {natal_ascendant_sign_texts, 4, favourite_pursuits, 3, 5, ""},
        {natal_third_cusp_sign_texts, 6, quarrels, 9, 3, "Часто бывает в ссоре с сестрами, братьями."},
        {natal_third_cusp_sign_texts, 6, quarrels, 8, 3, ""},
    };
    for (const auto& c : cases) {
        // The setters write only their own fields, so values of the case before have to go first.
        // The sex and the profession significator are not reset here; a setter that depends on
        // them must write them itself.
        s.natal = NatalState{};
        s.aphetic_status = s.karmic_status = s.cosmic_status = {};
        s.planet_state = s.vedic_status_code = {};
        clear_files();
        c.set(s, c.value);
        c.texts(s, c.sign);
        const std::string d = doc(c.doc);
        // Every string begins with an empty one, so an expected empty file needs the exact
        // comparison in the other branch.
        if (*c.begins)
            EXPECT_EQ(d.rfind(c.begins, 0), 0u) << c.sign << " " << c.value << ": " << d;
        else
            EXPECT_EQ(d, "") << c.sign << " " << c.value;
    }
}

}  // namespace
