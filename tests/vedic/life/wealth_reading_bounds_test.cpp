// The wealth stage of the Vedic reading: each row's threshold at its bound,
// where the row stays silent, and just past it, where it writes its sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "report/report_channels.h"
#include "vedic/vedic_reading.h"
#include "vedic/whole_sign_chart.h"

namespace {

// Runs vedic_wealth_reading on small hand-built charts and checks whether one exact sentence lands
// in a chapter file. Builder lambdas (row2, row3 and so on) take the values under test and return
// a deferred chart, which a table pairs with a chapter number, a sentence and the expected
// outcome. The loop at the end hands each entry to writes(), which clears the shared state s, runs
// the chart, then the stage, and reads the chapter back. The clearing has to come before the
// chart, because a chart sets just the fields its own row depends on.
class WealthReadingBounds : public WholeSignChart {
protected:
    // Whether one run of the stage on the chart writes the line to the chapter file.
    bool writes(const std::function<void()>& chart, int doc_number, const std::string& line) {
        // The cases share one fixture, so whatever an earlier chart left here would carry over and
        // could make a row fire, or keep it silent, for the wrong reason. A chart that starts to
        // set another field of s needs that field reset here as well.
        s.aphetic_status = {};
        s.karmic_status = {};
        s.benefic_points = {};
        s.natal.supporting_sum = {};
        s.natal.afflicting_sum = {};
        s.planet_state = {};
        s.vedic_status_code = {};
        s.vedic.vedic_kendra_flag = {};
        s.vedic.combust_flags = {};
        s.malefic_points = {};
        s.sidereal_longitudes = {};
        // Both scores restart at zero because the stage's rows weigh them: the case "2.1: wealth
        // equal to poverty after row 2" only ties if no points remain from the case before. Charts
        // that need a starting point, such as row11 and row1, add it themselves after this reset.
        s.natal.life_score_wealth = 0;
        s.natal.life_score_poverty = 0;
        const std::string file = std::to_string(doc_number) + ".doc";
        // Report lines pile up from run to run, so a sentence from an earlier case would be
        // counted again. Only the chapter being checked is deleted; other chapters may still hold
        // older lines, so a case must name the chapter its sentence goes to.
        delete_report_file(s, file);
        chart();
        vedic_wealth_reading(s);
        const std::vector<std::string> written = lines(file);
        // Whole lines are compared, and exactly one match is required: a sentence written twice
        // gives false, just like one that is absent.
        return std::count(written.begin(), written.end(), line) == 1;
    }
};

TEST_F(WealthReadingBounds, EachRowAtItsBound) {
    const std::string wealth = "Богатство.";
    const std::string luck = "Богатство, удача.";
    const std::string learned = "Вы будете знающим и богатым.";
    const std::string weak_will = "Hе способен выполнить свои обязанности. Hедостаток уверенности в себе и силы воли.";
    const std::string fortune = "Вы будете обладать солидным состоянием.";
    // Differs from the next string by a leading space and a full stop. Since whole lines are
    // compared, row 11.1 and row 3.1 can't be mistaken for each other, and tidying either string
    // would break its cases.
    const std::string poverty = "Бедность";
    const std::string poor = " Бедность.";
    const std::string lost = "Hакопленное богатство будет унитожено, богатство уйдет к другим, жизнь в тяжелой финансовой борьбе, деньги тратятся впустую (на судебный процесс или на болезни, или были вложены в такое занятие или профессию, доход от kоторой бып постоянно отрицательным)";
    const std::string from_birth = "Бедность прямо с рождения (даже вынуждены просить на пропитание).";
    const std::string hardship =
        "Вы будете испытывать большие трудности и прилагать огромные усилия, чтобы заработать богатство.";
    const std::string fame = "Вы будете знамениты и пользоваться известностью.";

    // Row 2 with its line 2.1: Aries rising, the lord of II (Venus) in a kendra.
    struct Row2 {
        // The defaults lie just past each bound (9 over 8, 10 over 9, 71 over 70), so a case
        // overrides one field and any silence is due to that field alone. They are doubles so that
        // a case can step 0.01 past a bound.
        double karmic = 9, support = 10, aphetic = 71, poverty = 0;
    };
    const auto row2 = [this](Row2 r) {
        // The values are captured by copy because the parameter is gone by the time the chart
        // runs, inside writes().
        return [this, r] {
            rising(1);
            // The flag is set directly, after rising(1), instead of being derived from a position;
            // this chart places no planets.
            s.vedic.vedic_kendra_flag[kVenus] = 1;
            s.karmic_status[kJupiter] = r.karmic;
            s.natal.supporting_sum[kJupiter] = r.support;
            s.aphetic_status[kJupiter] = r.aphetic;
            s.vedic_status_code[kJupiter] = s.vedic_status_code[kVenus] = "BL";
            s.planet_state[kSaturn] = "DOB";
            s.natal.life_score_poverty = r.poverty;
        };
    };
    // Row 3 with its lines: Aries rising, the Sun in XI, its lord Saturn in II,
    // the lord of II (Venus) inside house VI, Mars inside house XII.
    struct Row3 {
        double saturn_karmic = -5, saturn_malefic = 20, jupiter_aphetic = 0, saturn_affliction = 1;
        double jupiter_affliction = 20, pluto_affliction = 14, pluto_karmic = -7, jupiter_karmic = 0;
    };
    const auto row3 = [this](Row3 r) {
        return [this, r] {
            place({{kSun, 11}, {kSaturn, 2}});
            // Longitudes count 30 degrees to a sign: 165 is the middle of Virgo (150 to 180),
            // house VI from Aries, and 345 the middle of Pisces (330 to 360), house XII. Mid-sign
            // values keep both planets well away from the sign borders.
            s.sidereal_longitudes[kVenus] = 165;
            s.sidereal_longitudes[kMars] = 345;
            rising(1);
            s.karmic_status[kSaturn] = r.saturn_karmic;
            s.malefic_points[kSaturn] = r.saturn_malefic;
            s.aphetic_status[kJupiter] = r.jupiter_aphetic;
            s.planet_state[kSaturn] = s.planet_state[kJupiter] = "POR";
            s.natal.afflicting_sum[kSaturn] = r.saturn_affliction;
            s.natal.afflicting_sum[kJupiter] = r.jupiter_affliction;
            s.natal.afflicting_sum[kPluto] = r.pluto_affliction;
            s.karmic_status[kPluto] = r.pluto_karmic;
            s.karmic_status[kJupiter] = r.jupiter_karmic;
            s.vedic.combust_flags[kVenus] = "combust";
        };
    };
    // Row 4.1: Aries rising, Venus and the lord of IX (Jupiter) in Pisces, Saturn in house III.
    const auto row4 = [this](double venus) {
        return [this, venus] {
            place({{kJupiter, 12}, {kSaturn, 3}});
            // The three tested values all fall in Pisces, so the degree decides, not the sign. The
            // row fires strictly between 357 and 358, that is 27 to 28 degrees into the sign, and
            // both ends stay silent.
            s.sidereal_longitudes[kVenus] = venus;
            rising(1);
            s.vedic_status_code[kVenus] = "BL";
        };
    };
    // Row 4 bis: Sagittarius rising (house IV Pisces), the Moon in Cancer.
    const auto row4bis = [this](double lord_benefic) {
        return [this, lord_benefic] {
            place({{kMoon, 4}});
            rising(9);
            s.benefic_points[kJupiter] = lord_benefic;
            s.vedic_status_code[kSaturn] = s.vedic_status_code[kJupiter] = "BL";
            s.planet_state[kJupiter] = "DOB";
        };
    };
    // Row 5: Aries rising, the Sun, Rahu, Mars and Saturn together in house XI.
    const auto row5 = [this](double pluto) {
        return [this, pluto] {
            // place() takes sign numbers, which equal house numbers only with Aries rising;
            // row4bis puts the Moon in sign 4, which is house VIII from Sagittarius.
            place({{kSun, 11}, {kNorthNode, 11}, {kMars, 11}, {kSaturn, 11}});
            rising(1);
            s.aphetic_status[kPluto] = pluto;
        };
    };
    // Row 8: Aries rising, Jupiter in XI, the Moon in II, Venus in IX.
    const auto row8 = [this](double aphetic, double support) {
        // Each case holds one argument past its bound (76 over 75, or 13 over 12) while the other
        // is tested.
        return [this, aphetic, support] {
            place({{kJupiter, 11}, {kMoon, 2}, {kVenus, 9}});
            rising(1);
            s.aphetic_status[kJupiter] = aphetic;
            s.natal.supporting_sum[kJupiter] = support;
            s.vedic_status_code[kJupiter] = s.vedic_status_code[kVenus] = "BL";
        };
    };
    // Row 11 with its line 11.1: Saturn in house II, one poverty point before the stage.
    const auto row11 = [this](double support) {
        return [this, support] {
            place({{kSaturn, 2}});
            rising(1);
            for (int p : {kJupiter, kSaturn, kVenus}) s.planet_state[p] = "POR";
            s.natal.supporting_sum[kJupiter] = support;
            s.natal.life_score_poverty = 1;
        };
    };
    // Row 1: Aries rising, Jupiter in house II, afflicted; one wealth point before.
    const auto row1 = [this](double aphetic) {
        return [this, aphetic] {
            place({{kJupiter, 2}});
            rising(1);
            s.aphetic_status[kJupiter] = aphetic;
            s.natal.afflicting_sum[kSaturn] = 5;
            s.planet_state[kJupiter] = "POR";
            s.natal.life_score_wealth = 1;
        };
    };
    // Row 12: Taurus rising, the lord of II (Mercury) exalted in Virgo.
    const auto row12 = [this](double moon, double support) {
        return [this, moon, support] {
            // 160 is 10 degrees into Virgo. Counted from Taurus, house II is Gemini, which Mercury
            // also rules, hence its role as lord of II.
            s.sidereal_longitudes[kMercury] = 160;
            rising(2);
            s.natal.supporting_sum[kJupiter] = support;
            s.vedic_status_code[kJupiter] = s.vedic_status_code[kVenus] = "BL";
            s.aphetic_status[kMoon] = moon;
            s.aphetic_status[kSun] = 91;
        };
    };

    struct Case {
        const char* name;
        // Kept as a callable so that building the table leaves s untouched; the chart takes effect
        // only when writes() calls it after the reset.
        std::function<void()> chart;
        int doc_number;
        std::string line;
        bool written;
    };
    // A silent case at the bound and a writing case 0.01 past it together pin a strict comparison:
    // 8 is silent and 8.01 writes, so the row needs more than 8. Where only the silent side is
    // listed, as for Jupiter's affliction of 19 in row 3.2, the passing side is covered by a
    // neighbouring case that keeps the default of 20.
    const std::vector<Case> cases = {
        {"2: Jupiter karmic 8", row2({.karmic = 8}), 2, wealth, false},
        {"2: Jupiter karmic 8.01", row2({.karmic = 8.01}), 2, wealth, true},
        {"2: Jupiter support 9", row2({.support = 9}), 2, wealth, false},
        {"2: Jupiter support 9.01", row2({.support = 9.01}), 2, wealth, true},
        {"2.1: Jupiter aphetic 70", row2({.aphetic = 70}), 2, wealth, false},
        {"2.1: Jupiter aphetic 70.01", row2({.aphetic = 70.01}), 2, wealth, true},
        {"2.1: wealth equal to poverty after row 2", row2({.poverty = 1}), 2, wealth, false},
        {"3.1: Saturn karmic -4", row3({.saturn_karmic = -4}), 2, poor, false},
        {"3.1: Saturn karmic -4.01", row3({.saturn_karmic = -4.01}), 2, poor, true},
        {"3.1: Saturn malefic 19", row3({.saturn_malefic = 19}), 2, poor, false},
        {"3.1: Saturn malefic 19.01", row3({.saturn_malefic = 19.01}), 2, poor, true},
        {"3.1: Jupiter aphetic 50", row3({.jupiter_aphetic = 50}), 2, poor, false},
        {"3.1: Jupiter aphetic 49.99", row3({.jupiter_aphetic = 49.99}), 2, poor, true},
        {"3.2: Saturn affliction 13", row3({.saturn_affliction = 13}), 2, lost, false},
        {"3.2: Saturn affliction 13.01", row3({.saturn_affliction = 13.01}), 2, lost, true},
        {"3.2: Jupiter affliction 19", row3({.saturn_affliction = 14, .jupiter_affliction = 19}), 2, lost, false},
        {"3.2: Pluto affliction 13", row3({.saturn_affliction = 14, .pluto_affliction = 13}), 2, lost, false},
        {"3.2: Pluto karmic -6", row3({.saturn_affliction = 14, .pluto_karmic = -6}), 2, lost, false},
        {"3.2: Pluto karmic -6.01", row3({.saturn_affliction = 14, .pluto_karmic = -6.01}), 2, lost, true},
        {"3.3: Saturn affliction 18", row3({.saturn_karmic = -6, .saturn_affliction = 18, .jupiter_karmic = -6}), 2, from_birth, false},
        {"3.3: Saturn affliction 18.01", row3({.saturn_karmic = -6, .saturn_affliction = 18.01, .jupiter_karmic = -6}), 2, from_birth, true},
        {"3.3: Jupiter karmic -5", row3({.saturn_karmic = -6, .saturn_affliction = 19, .jupiter_karmic = -5}), 2, from_birth, false},
        {"3.3: Saturn karmic -5", row3({.saturn_karmic = -5, .saturn_affliction = 19, .jupiter_karmic = -6}), 2, from_birth, false},
        {"4.1: Venus at 357", row4(357), 2, luck, false},
        {"4.1: Venus at 357.5", row4(357.5), 2, luck, true},
        {"4.1: Venus at 358", row4(358), 2, luck, false},
        {"4 bis: lord of I benefic 14", row4bis(14), 2, learned, false},
        {"4 bis: lord of I benefic 14.01", row4bis(14.01), 2, learned, true},
        {"5: Pluto aphetic 40", row5(40), 10, weak_will, false},
        {"5: Pluto aphetic 39.99", row5(39.99), 10, weak_will, true},
        {"8: Jupiter aphetic 75", row8(75, 13), 2, fortune, false},
        {"8: Jupiter aphetic 75.01", row8(75.01, 13), 2, fortune, true},
        {"8: Jupiter support 12", row8(76, 12), 2, fortune, false},
        {"8: Jupiter support 12.01", row8(76, 12.01), 2, fortune, true},
        {"11.1: Jupiter support 4", row11(4), 2, poverty, false},
        {"11.1: Jupiter support 3.99", row11(3.99), 2, poverty, true},
        {"1: Jupiter aphetic 55", row1(55), 2, hardship, false},
        {"1: Jupiter aphetic 55.01", row1(55.01), 2, hardship, true},
        {"12: Moon aphetic 70", row12(70, 10), 10, fame, false},
        {"12: Moon aphetic 70.01", row12(70.01, 10), 10, fame, true},
        {"12: Jupiter support 9", row12(71, 9), 10, fame, false},
        {"12: Jupiter support 9.01", row12(71, 9.01), 10, fame, true},
    };
    // EXPECT_EQ doesn't stop the test, so one failing bound still lets the remaining cases run,
    // and the name tells which row and value failed.
    for (const Case& c : cases) EXPECT_EQ(writes(c.chart, c.doc_number, c.line), c.written) << c.name;
}

}  // namespace
