#include <gtest/gtest.h>

#include <string>

#include "core/session.h"
#include "form/sign_display.h"
#include "support/scripted_platform.h"

namespace {

class SignDisplayTest : public ::testing::Test {
protected:
    // Chart mode for point and cusp k.
    void show(int k, double point, double cusp) {
        s.current_point_index = k;
        s.natal_positions[k] = point;
        s.natal_cusps[k] = cusp;
        sign_position_display(s, out, 0);
    }

    ScriptedPlatform platform;
    Session s{platform};
    SignDisplay out;
};

}  // namespace

TEST_F(SignDisplayTest, NamesAndDegreesOfPointAndCusp) {
    struct Case {
        int k;
        double point, cusp;
        const char* point_name;
        double point_degrees;
        const char* cusp_name;
        double cusp_degrees;
    };
    // The point names are genitive; the cusp names differ for Gemini, Scorpio and
    // Aquarius; Latin look-alike letters stand where they stand.
    const Case cases[] = {
        {1, 15.5, 59.999, "ОВНА", 15.5, "ТЕЛЬЦА", 29.999},
        {2, 60, 60, "БЛИЗНEЦОВ", 0, "БЛИЗНEЦЫ", 0},
        {3, 215, 315, "СКОРПИOHA", 5, "ВОДОЛЕЯ ", 15},
        {4, 225, 225, "СКОРПИOHA", 15, "СКОРПИОН", 15},
        {5, 315, 345.5, "ВОДОЛЕЯ", 15, "РЫБЫ", 15.5},
        {6, 100, 130, "РАКА", 10, "ЛЬВА", 10},
        {7, 179.999, 180, "ДЕВЫ", 29.999, "ВЕСОВ", 0},
        {8, 240, 270, "СТРЕЛЬЦА", 0, "КОЗЕРОГА", 0},
        {12, 359.9, 0, "РЫБЫ", 29.9, "ОВНА", 0},
        {0, 330, 330, "РЫБЫ", 0, "РЫБЫ", 0},
        {1, -5, -29.5, "ОВНА", -5, "ОВНА", -29.5},  // between -30 and 0 the sign is Aries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("point " + std::to_string(c.point) + ", cusp " + std::to_string(c.cusp));
        show(c.k, c.point, c.cusp);
        EXPECT_EQ(s.current_text, Var(c.point_name));
        EXPECT_NEAR(out.point_degrees_in_sign, c.point_degrees, 1e-9);
        EXPECT_EQ(out.cusp_sign_name, c.cusp_name);
        EXPECT_NEAR(out.cusp_degrees_in_sign, c.cusp_degrees, 1e-9);
    }
    // The Latin letters are really there: the genitive of Scorpio ends in Latin O, H, A.
    EXPECT_EQ(point_sign_names[8].substr(point_sign_names[8].size() - 3), "OHA");
    EXPECT_EQ(cusp_sign_names[3], "БЛИЗН\x45ЦЫ");
}

TEST_F(SignDisplayTest, SignOutsideTheCircleKeepsTheEarlierNames) {
    show(1, 100, 100);  // Cancer, Cancer
    show(2, 360, -30);  // signs 13 and 0: no name applies
    EXPECT_EQ(s.current_text, Var("РАКА"));
    EXPECT_EQ(out.cusp_sign_name, "РАКА");
    EXPECT_DOUBLE_EQ(out.point_degrees_in_sign, 0);  // 360 - 30 * 12
    EXPECT_DOUBLE_EQ(out.cusp_degrees_in_sign, 0);   // -30 - 30 * -1

    show(3, 725.5, -65);  // signs 25 and -1
    EXPECT_EQ(s.current_text, Var("РАКА"));
    EXPECT_DOUBLE_EQ(out.point_degrees_in_sign, 5.5);
    EXPECT_DOUBLE_EQ(out.cusp_degrees_in_sign, -5);  // -65 - 30 * -2
}

TEST_F(SignDisplayTest, PointsWithoutACuspLeaveTheCuspOutputsAlone) {
    show(1, 100, 130);
    s.current_point_index = 15;  // Lilith: a point line only
    s.natal_positions[15] = 200;
    sign_position_display(s, out, 0);
    EXPECT_EQ(s.current_text, Var("ВЕСОВ"));
    EXPECT_DOUBLE_EQ(out.point_degrees_in_sign, 20);
    EXPECT_EQ(out.cusp_sign_name, "ЛЬВА");
    EXPECT_DOUBLE_EQ(out.cusp_degrees_in_sign, 10);

    s.current_point_index = 21;  // no such point: nothing changes
    sign_position_display(s, out, 0);
    EXPECT_EQ(s.current_text, Var("ВЕСОВ"));
    EXPECT_DOUBLE_EQ(out.point_degrees_in_sign, 20);
}

TEST_F(SignDisplayTest, RectificationModeOnlyNamesTheSignAndSetsTheRow) {
    show(1, 100, 130);
    s.natal_positions[4] = 10;
    sign_position_display(s, out, 1, 8, 4);
    EXPECT_EQ(s.current_text, Var("СКОРПИОН"));
    EXPECT_DOUBLE_EQ(s.current_point_index, 4);
    EXPECT_EQ(out.cusp_sign_name, "ЛЬВА");  // untouched
    EXPECT_DOUBLE_EQ(out.point_degrees_in_sign, 10);

    sign_position_display(s, out, 1, 11, 7);
    EXPECT_EQ(s.current_text, Var("ВОДОЛЕЯ "));
    sign_position_display(s, out, 1, 0, 9);  // no sign 0: the name stays
    EXPECT_EQ(s.current_text, Var("ВОДОЛЕЯ "));
    EXPECT_DOUBLE_EQ(s.current_point_index, 9);
}

TEST_F(SignDisplayTest, SessionFormKeepsItsResultsInTheSessionUntilTheNextDisplay) {
    s.current_point_index = 2;
    s.natal_positions[2] = 215;
    s.natal_cusps[2] = 315;
    sign_position_display(s, 0);
    EXPECT_EQ(s.current_text, Var("СКОРПИOHA"));
    EXPECT_EQ(s.mainwin.sign_display.cusp_sign_name, "ВОДОЛЕЯ ");
    EXPECT_DOUBLE_EQ(s.mainwin.sign_display.point_degrees_in_sign, 5);
    EXPECT_DOUBLE_EQ(s.mainwin.sign_display.cusp_degrees_in_sign, 15);

    // The rectification form names a sign and leaves the kept degrees alone.
    sign_position_display(s, 1, 3, 6);
    EXPECT_EQ(s.current_text, Var("БЛИЗНEЦЫ"));
    EXPECT_DOUBLE_EQ(s.current_point_index, 6);
    EXPECT_EQ(s.mainwin.sign_display.cusp_sign_name, "ВОДОЛЕЯ ");
    EXPECT_DOUBLE_EQ(s.mainwin.sign_display.point_degrees_in_sign, 5);
}
