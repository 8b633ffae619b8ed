// The business rows of the Aquarius Ascendant at their bounds: the business
// sentence needs a strong Mercury over a Mars that outweighs Venus, and the
// large-industry line under it turns on each of Jupiter's four scores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/points.h"
#include "core/session.h"
#include "profession/rules/profession_supplementary_rules.h"
#include "support/profession_sentences.h"
#include "support/session_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class SupplementaryBusinessRules : public SessionFixture {
protected:
    // Each case runs on a session of its own: the rules count and mark as they go.
    std::unique_ptr<Session> arranged() {
        auto fresh = std::make_unique<Session>(platform, folder.path());
        Session& s = *fresh;
        s.report.profession_text_length = 188;  // nothing emitted yet
        for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
        s.natal_cusps[13] = 0;
        s.natal_cusps[1] = 305;  // Aquarius rising
        s.profession.profession_significator = kMercury;
        // Mercury in Gemini keeps the transport and coal lines, which ask for
        // a significator in Aries, Taurus, Leo, Sagittarius or Capricorn, silent.
        s.natal_positions[kMercury] = 70;
        // The business sentence itself.
        s.aphetic_status[kMercury] = 61;
        s.aphetic_status[kMars] = 1;
        s.profession.house_formula_labels[208] = "x";
        // A man whose seventh house stands in the sign of the second house's lord,
        // with a Jupiter just above every bound of the industry line.
        s.person_sex = 1;
        s.vedic.vedic_house_sign[7] = 3;
        s.vedic.vedic_lord_sign[2] = 3;
        s.natal.supporting_sum[kJupiter] = 10;
        s.aphetic_status[kJupiter] = 81;
        s.karmic_status[kJupiter] = 7;
        s.benefic_points[kJupiter] = 18;
        return fresh;
    }
    static Lines sentences(const Session& s) {
        return profession_sentences(s);
    }
};

const Lines kBusinessOnly{"Бизнес."};
const Lines kIndustry{"Бизнес.", "Крупный бизнес в промышленности."};

TEST_F(SupplementaryBusinessRules, IndustryLineTurnsOnEachOfItsBounds) {
    struct Case {
        const char* name;
        void (*change)(Session&);
        Lines expected;
    };
    const Case cases[] = {
        {"all just above", [](Session&) {}, kIndustry},
        {"a woman", [](Session& x) { x.person_sex = 2; }, kBusinessOnly},
        {"seventh house in another sign", [](Session& x) { x.vedic.vedic_lord_sign[2] = 4; }, kBusinessOnly},
        {"supporting sum 9", [](Session& x) { x.natal.supporting_sum[kJupiter] = 9; }, kBusinessOnly},
        {"aphetic status 80", [](Session& x) { x.aphetic_status[kJupiter] = 80; }, kBusinessOnly},
        {"karmic status 6", [](Session& x) { x.karmic_status[kJupiter] = 6; }, kBusinessOnly},
        {"benefic points 17", [](Session& x) { x.benefic_points[kJupiter] = 17; }, kBusinessOnly},
    };
    for (const Case& c : cases) {
        auto fresh = arranged();
        c.change(*fresh);
        profession_supplementary_rules(*fresh);
        EXPECT_EQ(sentences(*fresh), c.expected) << c.name;
    }
}

TEST_F(SupplementaryBusinessRules, BusinessNeedsMercuryAboveSixtyAndMarsOverVenus) {
    struct Case {
        double mercury, mars, venus;
        bool business;
    };
    const Case cases[] = {
        {61, 1, 0, true},
        {60, 1, 0, false},
        {61, 5, 5, false},  // Mars only as strong as Venus
        {61, 6, 5, true},
    };
    for (const Case& c : cases) {
        auto fresh = arranged();
        fresh->aphetic_status[kJupiter] = 0;  // the industry line out of the way
        fresh->aphetic_status[kMercury] = c.mercury;
        fresh->aphetic_status[kMars] = c.mars;
        fresh->aphetic_status[kVenus] = c.venus;
        profession_supplementary_rules(*fresh);
        EXPECT_EQ(sentences(*fresh), c.business ? kBusinessOnly : Lines{}) << c.mercury << ' ' << c.mars << ' ' << c.venus;
    }
}

}  // namespace
