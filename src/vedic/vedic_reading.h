// The Vedic reading of the personal horoscope, written when the birth time is
// known and not uncertain by two or three hours: the rising sign, the lord of
// house V, Venus in Virgo, the planets and lords in the whole-sign houses, and
// the Jaimini reading after it.
#pragma once

struct Session;

// The stages of the Vedic reading in their fixed order.
void vedic_lagna_reading(Session& s);

// Appearance and character by the rising sign (Gemini, Leo, Scorpio, Capricorn,
// Aquarius); the lord of house V in house IV; Venus in Virgo.
void vedic_rising_sign_reading(Session& s);
void vedic_house5_lord_reading(Session& s);
void vedic_venus_sign6_reading(Session& s);

// The Sun and Mercury in the whole-sign houses.
void vedic_sun_house_reading(Session& s);
void vedic_mercury_house_reading(Session& s);

// Saturn, Venus and Mars in the whole-sign houses.
void vedic_saturn_house_reading(Session& s);
void vedic_venus_house_reading(Session& s);
void vedic_mars_house_reading(Session& s);

// Rahu and Ketu in the houses, the brothers and sisters with the Sun in house
// III, and the general family and health rules; the last stage of the reading.
void vedic_rahu_ketu_reading(Session& s);

// Children, marriage happiness and age, fame, eyesight, vehicles, brothers and
// sisters, Venus in Taurus; it runs the number of marriages half-way.
void vedic_children_reading(Session& s);
// How many wives, husbands or marriages (a part of the children reading).
void vedic_marriage_count_reading(Session& s);

// Wealth and poverty by the houses II and XI, their lords, Jupiter, Venus and
// Saturn.
void vedic_wealth_reading(Session& s);

// The lords of the houses in the whole-sign houses: the lords of I, II, IX, IV
// and V, then the later lords and the closing rules.
void vedic_house_lord_placement_reading(Session& s);
// The lords of VI, VII, VIII, X, XI and XII and the closing rules alone.
void vedic_later_house_lords_reading(Session& s);

// The Jaimini reading: the atmakaraka, the arudha padas of houses I, VII and
// XII, then the career, standing and wealth rules and the marriage rules.
void jaimini_arudha_career_reading(Session& s);
// Its first two steps alone.
void jaimini_atmakaraka(Session& s);
void jaimini_arudha_padas(Session& s);
// The career, standing and wealth rules.
void jaimini_career_reading(Session& s);
// The marriage, spouse and children rules, the reading's last step.
void jaimini_marriage_reading(Session& s);
