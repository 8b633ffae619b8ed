// The texts of the solar planets in the solar houses at the single bounds their
// sentences turn on: an age, a marriage score against its troubles, a natal
// affliction, a separation and the fractional thresholds of the Moon's rows, each
// with its value at the bound (no line) and just past it (the line).
#include <gtest/gtest.h>

#include "chart/points.h"
#include "forecast/solar_return/solar_return_texts.h"
#include "forecast/solar_return/solar_text_bounds.h"

namespace {

// Sun in solar house VII, block 2, then 2.1.
void sun_7(Session& s) {
    s.person_sex = 1;
    s.forecast.person_age_years = 30;
    s.natal.life_score_marriage = 4;
    s.natal.life_score_marriage_troubles = 3;
    s.natal.natal_cusp_ruler[7] = kVenus;
    s.cosmic_status[kVenus] = 8;
    s.aphetic_status[kVenus] = 71;
    s.aphetic_status[kSun] = 61;
}
const char* const kPartnersAffairs = "Большое значение имeют дела супруга или компаньона.";

// Mercury in solar house VII, rule 3.
void mercury_7(Session& s) {
    s.person_sex = 2;
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
    s.vedic_status_code[kVenus] = "BL";
    s.karmic_status[kVenus] = 5;
    s.natal.supporting_sum[kVenus] = 1;
    s.planet_state[kMoon] = "DOB";
    s.forecast.solar_karmic_status[kVenus] = 1;
}
const char* const kProposal = "Предложение руки и сердца (если Вы не в браке).";

// Mars in solar house I, block 6, then 6.1; 6.2 by its separation alone.
void mars_1(Session& s) {
    s.natal.afflicting_sum[kMars] = 9;
    s.forecast.solar_to_natal_affliction_sum[kPluto] = 8;
    s.forecast.solar_separation_matrix[kMars][kNeptune] = 70;
}
const char* const kIrritation = "Повышение раздражительности, перевозбуждения, даже жестокие поступки.";
const char* const kWastedEnergy =
    "Бесполезная трата энергии ради чего-то несбыточного или ради начинания, которое не "
    "может дать ожидаемого.";

// Moon in solar house VIII, block 4 by the solar karma of Saturn, then 4.1 by its
// first alternative.
void moon_8_illness(Session& s) {
    s.forecast.solar_karmic_status[kSaturn] = -1;
    s.forecast.solar_cusp_ruler[8] = kMars;
    s.forecast.solar_affliction_sum[kMars] = 10;
    s.natal.afflicting_sum[kSaturn] = 7;
    s.natal.natal_cusp_ruler[6] = kJupiter;
    s.forecast.solar_to_natal_affliction_sum[kJupiter] = 10;
    s.forecast.solar_karmic_status[kPluto] = -4;
    s.natal.natal_cusp_ruler[8] = kVenus;
    s.natal.afflicting_sum[kVenus] = 7;
}
const char* const kIllness = "Общая болезненность, опасные ситуации, нервозность, депрессия, мнительность.";

// Moon in solar house VIII, block 13 by a conjunction with the solar Mars, then 13.1.
void moon_8_legacy(Session& s) {
    s.forecast.solar_separation_matrix[kMoon][kMars] = 2;
    s.forecast.solar_support_sum[kMars] = 5;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 9;
    s.forecast.transit_to_natal_support_sum[kPluto] = 9;
    s.forecast.solar_aphetic_status[kPluto] = 66;
    s.forecast.solar_karmic_status[kJupiter] = 70;
    s.forecast.solar_support_sum[kPluto] = 9;
}
const char* const kLegacy = "Увеличение состояния через завещанное имущество, через компаньонов или супруга.";

// Moon in solar house IX, rule 1 by its first alternative.
void moon_9(Session& s) {
    s.forecast.solar_karmic_status[kMoon] = 2;
    s.forecast.solar_karmic_status[kJupiter] = 2;
    s.forecast.transit_to_natal_support_sum[kJupiter] = 4;
    s.forecast.solar_to_natal_support_sum[kJupiter] = 5;
    s.forecast.solar_to_natal_support_sum[kMoon] = 6;
}
const char* const kFamilyTravel = "Семейные путешествия.";

// Moon in solar house X, rule 7.
void moon_10(Session& s) {
    s.natal.fame_score = 1;
    s.forecast.transit_to_natal_support_sum[kVenus] = 10;
    s.forecast.solar_karmic_status[kJupiter] = 6;
    s.forecast.solar_karmic_status[kVenus] = 2;
    for (int p : {kMoon, kVenus, kJupiter}) s.forecast.solar_to_natal_state[p] = "DOB";
}
const char* const kPublic = "Хороший год для контакта с публикой, популярность, надежный покровитель.";

constexpr auto sun_in_7 = in_solar_house<sun_in_solar_house_texts, 7>;
constexpr auto mercury_in_7 = in_solar_house<mercury_in_solar_house_texts, 7>;
constexpr auto mars_in_1 = in_solar_house<mars_in_solar_house_texts, 1>;
constexpr auto moon_in_8 = in_solar_house<moon_in_solar_houses_8_12_texts, 8>;
constexpr auto moon_in_9 = in_solar_house<moon_in_solar_houses_8_12_texts, 9>;
constexpr auto moon_in_10 = in_solar_house<moon_in_solar_houses_8_12_texts, 10>;

const SolarTextBound kHouseCases[] = {
    {"Sun VII, block 2 above 17", sun_in_7, sun_7, set_age, 17, 17.01, "7.sol", kPartnersAffairs},
    {"Sun VII, block 2: the marriage score above its troubles", sun_in_7, sun_7,
     [](Session& s, double v) { s.natal.life_score_marriage = v; }, 3, 3.01, "7.sol", kPartnersAffairs},
    {"Mercury VII, rule 3 above 17", mercury_in_7, mercury_7, set_age, 17, 17.01, "7.sol", kProposal},
    {"Mercury VII, rule 3 below 35", mercury_in_7, mercury_7, set_age, 35, 34.99, "7.sol", kProposal},
    {"Mars I, block 6: natal affliction of Mars above 8", mars_in_1, mars_1,
     [](Session& s, double v) { s.natal.afflicting_sum[kMars] = v; }, 8, 8.01, "1.sol", kIrritation},
    {"Mars I, rule 6.2: Mars and Neptune below 63 apart", mars_in_1, mars_1,
     [](Session& s, double v) { s.forecast.solar_separation_matrix[kMars][kNeptune] = v; }, 63, 62.99, "9.sol",
     kWastedEnergy},
    {"Moon VIII, rule 4.1: natal affliction of Saturn above 6.5", moon_in_8, moon_8_illness,
     [](Session& s, double v) { s.natal.afflicting_sum[kSaturn] = v; }, 6.5, 6.51, "6.sol", kIllness},
    {"Moon VIII, rule 13.1: solar karma of Jupiter above 65", moon_in_8, moon_8_legacy,
     [](Session& s, double v) { s.forecast.solar_karmic_status[kJupiter] = v; }, 65, 65.01, "2.sol", kLegacy},
    {"Moon IX, rule 1: transit support of Jupiter above 3.5", moon_in_9, moon_9,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kJupiter] = v; }, 3.5, 3.51, "1.sol",
     kFamilyTravel},
    {"Moon X, rule 7: transit support of Venus above 9.5", moon_in_10, moon_10,
     [](Session& s, double v) { s.forecast.transit_to_natal_support_sum[kVenus] = v; }, 9.5, 9.51, "9.sol", kPublic},
};

class SolarHouseTextBounds : public SolarTextBoundsFixture {};

TEST_P(SolarHouseTextBounds, NoLineAtTheBoundTheLineJustPastIt) { expect_bound(); }

INSTANTIATE_TEST_SUITE_P(Rules, SolarHouseTextBounds, ::testing::ValuesIn(kHouseCases), bound_name);

}  // namespace
