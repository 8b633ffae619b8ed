/*
 * Reads Rahu and Ketu in chosen signs and checks the chapter lines, the wealth score and the
 * astrologer counter that follow. Each test calls read() more than once on the same session, so
 * lines, scores and counters carry over from one reading to the next, and the expected sizes count
 * on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_fixture.h"
#include "vedic/planet_in_sign/planet_in_sign.h"

namespace {

class NodesInSigns : public SessionFixture {
protected:
    // Zero is no sign, so passing it for one node keeps that node's rows out of the reading.
    void read(double rahu, double ketu) {
        s.natal.sidereal_sign_rahu = rahu;
        s.natal.sidereal_sign_ketu = ketu;
        vedic_node_in_sign_reading(s);
    }
};

TEST_F(NodesInSigns, KetuInLibraIsSilentWithMarsThere) {
    s.aphetic_status[kMars] = 71;
    s.aphetic_status[kVenus] = 100;
    s.natal.supporting_sum[kJupiter] = 7;
    s.natal.sidereal_sign_mars = 7;
    read(0, 7);
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("1.doc"));
    s.natal.sidereal_sign_mars = 6;
    read(0, 7);
    EXPECT_EQ(lines("1.doc"), std::vector<std::string>{"Привлекательная внешность, крепкое тело."});
}

TEST_F(NodesInSigns, RahuInLibraRaisesWealthAlwaysAndKetuInLeoTheAstrologerWithItsLine) {
    read(7, 0);
    EXPECT_EQ(s.natal.life_score_wealth, 1);
    read(0, 5);
    EXPECT_EQ(s.profession.category_counters[category_counter_astrologer], 0);
    s.aphetic_status[kUranus] = 41;
    s.aphetic_status[kNeptune] = 46;
    s.aphetic_status[kSaturn] = 61;
    s.natal.supporting_sum[kUranus] = 6;
    read(0, 5);
    // The counter moves by half a point, and only when the line below is written: the reading
    // before, with the gates shut, left it at 0.
    EXPECT_EQ(s.profession.category_counters[category_counter_astrologer], 0.5);
    EXPECT_EQ(lines("11.doc"), std::vector<std::string>{"Вы можете полюбить математику, астрологию или оккультные науки."});
}

TEST_F(NodesInSigns, SharedGatesWriteTwoLinesAndInsideRowsNeedTheirParent) {
    // Rahu in Sagittarius with Ra14's gates: 2.doc, then 10.doc.
    s.natal.life_score_wealth = 2;
    s.aphetic_status[kSaturn] = 76;
    read(9, 0);
    EXPECT_EQ(lines("2.doc").size(), 1u);
    EXPECT_EQ(lines("10.doc").size(), 1u);

    // Ketu in Gemini: Ke5 fails, so Ke8 is not tested though its own gates hold.
    s.aphetic_status[kSaturn] = 76;
    s.aphetic_status[kJupiter] = 10;
    read(0, 3);
    // Still the one line from Rahu in Sagittarius, so Ketu added nothing.
    EXPECT_EQ(lines("2.doc").size(), 1u);
    s.karmic_status[kUranus] = -5;
    s.aphetic_status[kMercury] = 66;
    s.karmic_status[kMercury] = -2;
    read(0, 3);
    EXPECT_EQ(lines("11.doc"), std::vector<std::string>{"Вы говорите с сарказмом, близких друзей у Вас мало."});
    EXPECT_EQ(lines("2.doc").back(), "Вы можете быть скупы.");
}

}  // namespace
