// The first row of the Venus reading, the fine arts, at its bounds: the other
// strong planets must stay low, Neptune and Venus must pass each score, and
// Venus's even aspects must outnumber her odd ones.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "chart/points.h"
#include "core/session.h"
#include "profession/by_planet/strong_planet_tables.h"
#include "support/session_fixture.h"

namespace {

const std::string kFineArts = "Искусства и гуманитарные науки. Изящные искусства.";

class StrongPlanetVenusArts : public SessionFixture {
protected:
    // A Venus significator just above every bound of the row, on a session of
    // its own for each case since the reading counts and marks as it goes.
    bool fine_arts_after(const std::function<void(Session&)>& change) {
        auto fresh = std::make_unique<Session>(platform, folder.path());
        Session& x = *fresh;
        x.report.profession_text_length = 188;
        x.profession.profession_significator = kVenus;
        x.profession_significance[kVenus] = 0.5;
        x.natal.supporting_sum[kNeptune] = 13;
        x.aphetic_status[kNeptune] = 51;
        x.benefic_points[kVenus] = 13;
        x.natal.essential_dignity_score[kVenus] = 3;
        x.natal.even_harmonic_aspect_count[kVenus] = 1;
        change(x);
        strong_planet_venus_professions(x);
        return x.report.profession_accumulator.find(kFineArts) != std::string::npos;
    }
};

TEST_F(StrongPlanetVenusArts, FineArtsTurnOnEachBoundOfTheFirstRow) {
    struct Case {
        const char* name;
        std::function<void(Session&)> change;
        bool fine_arts;
    };
    const Case cases[] = {
        {"all just above", [](Session&) {}, true},
        {"Venus in fall counts by size", [](Session& x) { x.natal.essential_dignity_score[kVenus] = -2.5; }, true},
        {"dignity 2", [](Session& x) { x.natal.essential_dignity_score[kVenus] = 2; }, false},
        {"Neptune supporting 12", [](Session& x) { x.natal.supporting_sum[kNeptune] = 12; }, false},
        {"Neptune aphetic 50", [](Session& x) { x.aphetic_status[kNeptune] = 50; }, false},
        {"Venus benefic 12", [](Session& x) { x.benefic_points[kVenus] = 12; }, false},
        {"odd aspects as many", [](Session& x) { x.natal.odd_harmonic_aspect_count[kVenus] = 1; }, false},
        {"Sun at 1.3", [](Session& x) { x.profession_significance[kSun] = 1.3; }, false},
        {"Sun at 1.2", [](Session& x) { x.profession_significance[kSun] = 1.2; }, true},
        {"Saturn at 1.9", [](Session& x) { x.profession_significance[kSaturn] = 1.9; }, false},
        {"significator Mars", [](Session& x) { x.profession.profession_significator = kMars; }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(fine_arts_after(c.change), c.fine_arts) << c.name;
}

}  // namespace
