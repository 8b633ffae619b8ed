#include <gtest/gtest.h>

#include "core/session.h"
#include "support/scripted_platform.h"

TEST(Session, FreshFieldsCompareAsZeroOrEmpty) {
    ScriptedPlatform platform;
    Session s(platform);
    EXPECT_EQ(s.natal_positions[1], 0.0);
    EXPECT_TRUE(s.current_text.is_unset());
    EXPECT_TRUE(s.chart_state[96].is_unset());
    EXPECT_EQ(s.forecast_mode, 0.0);
    EXPECT_TRUE(s.person_name.empty());
}
