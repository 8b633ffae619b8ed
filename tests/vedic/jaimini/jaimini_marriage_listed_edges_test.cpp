// The Jaimini marriage rules that read no pada (the spouse's family, for every
// chart), and the two sentences stored with a blank at one end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "vedic/jaimini/jaimini_marriage_fixture.h"
#include "report/report_channels.h"

namespace {

class JaiminiMarriageEdges : public JaiminiMarriageTest {
protected:
    // One reading of a fresh chart: the values the cases set are cleared, the
    // case moves bodies and sets its own, then the houses are counted again.
    std::string read(double sex, const std::function<void()>& chart) {
        delete_report_file(s, "7.doc");
        for (auto& w : s.vedic_status_code) w.clear();
        s.benefic_points = {};
        s.malefic_points = {};
        s.karmic_status = {};
        s.natal.natal_cusp_ruler = {};
        s.natal.life_score_marriage = 0;
        padas(0, 0, 0);
        SetUp();
        s.person_sex = sex;
        chart();
        rising(1);
        jaimini_marriage_reading(s);
        return doc(7);
    }
};

// No pada is set: each rule still reads the bodies' signs, by the sex.
TEST_F(JaiminiMarriageEdges, SpousesFamilyWithoutAnyPada) {
    auto noble_wife = [&](double venus_benefic) {
        return [this, venus_benefic] {
            place({{kVenus, 12}});
            s.vedic_status_code[kMoon] = s.vedic_status_code[kJupiter] = "BL";
            s.benefic_points[kVenus] = venus_benefic;
        };
    };
    auto noble_husband = [&] {
        place({{kJupiter, 4}});
        s.vedic_status_code[kMoon] = s.vedic_status_code[kVenus] = "BL";
        s.benefic_points[kJupiter] = 1;
    };
    auto dubious_wife = [&] {
        place({{kVenus, 6}});
        s.malefic_points[kVenus] = 20;
        s.karmic_status[kVenus] = -6.5;
        s.natal.natal_cusp_ruler[7] = kMars;
        s.karmic_status[kMars] = -5.5;
    };
    auto dubious_husband = [&] {
        place({{kJupiter, 10}});
        s.natal.natal_cusp_ruler[7] = kMars;
        s.karmic_status[kMars] = -6.5;
        s.malefic_points[kJupiter] = 14;
    };
    const struct {
        const char* name;
        double sex;
        std::function<void()> chart;
        std::string line;
    } cases[] = {
        {"M2, a man", 1, noble_wife(10), "Жена будет из благородной семьи."},
        {"M2, Venus's benefic points at 9", 1, noble_wife(9), ""},
        {"M2, a woman", 2, noble_wife(10), ""},
        {"M2, an unset sex", 0, noble_wife(10), ""},
        {"M3, a woman", 2, noble_husband, "Муж будет из благородной семьи."},
        {"M3, a man", 1, noble_husband, ""},
        {"M3, an unset sex", 0, noble_husband, ""},
        {"M4, a man", 1, dubious_wife, "Жена из имеющей сомнительную репутацию семьи."},
        {"M4, an unset sex", 0, dubious_wife, ""},
        {"M5, a woman", 2, dubious_husband, "Муж из недостойной (имеющей сомнительную репутацию} семьи."},
        {"M5, an unset sex", 0, dubious_husband, ""},
    };
    for (const auto& k : cases) EXPECT_EQ(read(k.sex, k.chart), k.line) << k.name;
}

// The woman's sentence of M15 starts with a blank and M25.2.2's ends with one.
TEST_F(JaiminiMarriageEdges, SentencesWithABlankAtOneEnd) {
    auto mercury_third_from_cancer = [&] {
        padas(4, 0, 0);
        place({{kMercury, 6}});
        s.benefic_points[kMercury] = 10;
    };
    EXPECT_EQ(read(2, mercury_third_from_cancer), " Много мужей или муж, который будет долгожителем.");
    EXPECT_EQ(read(1, mercury_third_from_cancer), "Много жён или жена, которая будет долгожителем.");
    EXPECT_EQ(read(1,
                   [&] {
                       place({{kMercury, 7}});
                       s.natal.life_score_marriage = 1;
                       s.karmic_status[kMercury] = 5;
                       s.benefic_points[kMercury] = 10;
                   }),
              "Супруг будет очень образованным и склонным к обретению всех важных знаний. ");
}

}  // namespace
