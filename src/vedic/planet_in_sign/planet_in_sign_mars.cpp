// The Vedic reading of the bodies in their sidereal signs: Mars's block.
#include <cmath>

#include "reading/reading_context.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "vedic/planet_in_sign/planet_in_sign.h"
#include "vedic/planet_in_sign/planet_in_sign_terms.h"
#include "vedic/reading_channels.h"

namespace {

using C = const Reading&;
using namespace planet_in_sign_terms;
using Step = Reading&;
using std::abs;


// Point numbers handed to K in Ma3, where the two are compared with each other.
constexpr double kSelena = 14, kLilith = 15;

// Picks the group of the table by Mars's stored sign. Signs 1, 3, 8 and 11 have no group, so Mars
// there matches no row.
double mars_sign(C c) { return c.s.natal.sidereal_sign_mars; }
// The Sun a Vedic benefic and Jupiter in the sign of the first Vedic house.
bool royal_sun(C c) { return V(c, kSun) == "BL" && n(c).sidereal_sign_jupiter == c.s.vedic.vedic_house_sign[1]; }

using namespace vedic_channels;

// The parent condition of group 7: Ma11, the sport count, Ma12 and Ma13 are all set inside Ma10,
// which uses it. K of Mars counts by size, so -3 and 3 both pass while 2.5 does not. Ma14 stands
// outside and has its own test.
bool ma10(C c) { return A(c, kMars) > 50 && Sup(c, kJupiter) > 6 && A(c, kVenus) > 99 && abs(K(c, kMars)) > 2.5; }

// clang-format off
const ReadingTable kMarsInSign{"vedic_planet_in_sign_reading", mars_sign, {
    {.value = 2, .rows = {
        {.id = "Ma1", .when = [](C c) { return Sup(c, kMercury) > 7 && Aff(c, kMars) > 6 && A(c, kSaturn) > 75 && A(c, kPluto) > 70; },
         .to = doc3, .text = "Вы любите споры, сильны в математике."},
        {.id = "Ma2", .when = [](C c) { return A(c, kPluto) > 45 && Sup(c, kPluto) > 7 && A(c, kMars) > 65 && K(c, kMars) > 3; },
         .to = doc10, .text = "Вы интересуетесь политикой."},
        {.id = "Ma3", .when = [](C c) {
             // Wealth is read as it stands when the row is tested, so earlier raises matter: with
             // both scores at 50 the test fails, and one added point, as the Moon's block gives in
             // signs 2 and 4, makes it 51 against 50 and lets it pass. A tie between the two K
             // values also fails.
             return n(c).life_score_wealth > n(c).life_score_poverty && K(c, kLilith) > K(c, kSelena) && A(c, kSaturn) > 75 &&
                    Aff(c, kPluto) > 8 && Aff(c, kJupiter) > 8 && A(c, kJupiter) > 65; },
         .to = doc2, .text = "Вы можете нажить большое состояние, но лишь тяжким трудом, тяжелым ремеслом или, возможно, нечестно."},
    }},
    {.value = 4, .rows = {
        {.id = "Ma4", .when = [](C c) {
             // K of the Sun must be negative, but Mercury has more room: 1.5 still passes and 2
             // does not.
             return Aff(c, kMoon) > 8 && Aff(c, kMars) > 7 && K(c, kSun) < 0 && K(c, kMercury) < 2 && M(c, kMars) > 15 &&
                    M(c, kSaturn) > 16; },
         .to = doc1, .text = "Вы можете быть раздражительны, своенравны и недисциплинированны."},
    }},
    {.value = 5, .rows = {
        {.id = "Ma5", .when = [](C c) {
             // Ma5 and Ma6 share the bound of 75 on Mars but differ on Saturn. With Sup of Saturn
             // at 6.5 only Ma5 can pass; at 7.5 both can, and Ma6 then asks for A of Pluto above
             // 65 and has no anareta test.
             return c.anareta() != kMars && c.anareta() != kPluto && c.anareta() != kSaturn && K(c, kSaturn) > 0 &&
                    A(c, kMars) > 75 && Sup(c, kSaturn) > 6; },
         .to = doc1, .text = "Вы физически сильны, бесстрашны, честолюбивы и предприимчивы."},
        {.id = "Ma6", .when = [](C c) { return A(c, kMars) > 75 && Sup(c, kSaturn) > 7 && A(c, kPluto) > 65; },
         .to = doc1, .text = "Вы любите физические упражнения и интересуетесь политикой."},
    }},
    {.value = 6, .rows = {
        {.id = "Ma7", .when = [](C c) {
             return c.anareta() != kSaturn && c.anareta() != kMercury && K(c, kMercury) > 4 && Sup(c, kMercury) > 7 &&
                    A(c, kSaturn) > 80; },
         .to = doc10, .text = "У Вас могут быть способности к науке."},
        {.id = "Ma8", .when = [](C c) {
             // The first line binds both alternatives: a musician count of 1 fails at once, and 2
             // goes on. Then either the Sun is alcocoden with its Mercury, Sun and Moon bounds
             // met, or Neptune is not anareta and Venus and Neptune meet theirs. The inner
             // brackets keep the two sets apart, so half of one and half of the other do not add
             // up to a pass.
             return c.counters().category_counters[category_counter_musician] > 1 && c.anareta() != kVenus && A(c, kNeptune) > 50 &&
                    ((c.alcocoden() == kSun && K(c, kMercury) > -1 && A(c, kSun) > 80 && A(c, kMoon) > 70 && Sup(c, kMoon) > 7.5) ||
                     (c.anareta() != kNeptune && A(c, kVenus) > 99 && Sup(c, kVenus) > 6 && Sup(c, kNeptune) > 6)); },
         .to = doc10, .text = "У Вас может быть певческий дар."},
        {.id = "Ma9", .when = [](C c) {
             // Saturn is bounded from both sides by different terms: K above 7 and M below 17. A
             // strong K of 9 still fails when M is 17.
             return A(c, kMars) > 65 && K(c, kJupiter) > 0 && K(c, kSaturn) > 7 && M(c, kSaturn) < 17 && B(c, kJupiter) > 22 &&
                    A(c, kNeptune) > 50; },
         .to = doc9, .text = "У Вас может быть дар проповедника."},
    }},
    {.value = 7, .rows = {
        {.id = "Ma10", .when = ma10, .to = doc1, .text = "Привлекательная внешность, страстная натура."},
        {.id = "Ma11", .inside = "Ma10", .when = [](C c) { return A(c, kMars) > 70; }, .to = doc1, .text = "Cильное тело."},
        {.id = "sport", .inside = "Ma10", .then = [](Step c) { c.counters().category_counters[category_counter_sport] += 1; }},
        {.id = "Ma12", .inside = "Ma10", .when = [](C c) { return Sup(c, kSaturn) > 8 && A(c, kMercury) > 90; },
         .to = doc10, .text = "Способности к коммерции."},
        {.id = "Ma13", .inside = "Ma10", .when = [](C c) {
             // Set inside Ma10, so Mars already has K beyond 2.5 in one direction or the other.
             // The Moon and Venus have upper bounds on K, which negative values meet as well.
             return K(c, kMoon) < 2 && Aff(c, kMoon) > 8 && Aff(c, kMars) > 3.5 && K(c, kVenus) < 1 && S(c, kMoon) == "POR"; },
         .to = doc7, .text = "Вы дружите с образованными людьми, но в отношениях с противоположным полом у Вас беспорядок."},
        {.id = "Ma14", .when = [](C c) {
             // Needs no Ma10, so it can pass where the rest of the group is silent. K of Mars at
             // -3.5 meets it; the positive 3.5 that would suit ma10 does not.
             return K(c, kMars) < -3 && Aff(c, kMars) > 3.5 && Aff(c, kMoon) > 9 && S(c, kMercury) == "POR"; },
         .to = doc8, .text = "Легко впадают в гнев."},
    }},
    {.value = 9, .rows = {
        {.id = "wealth", .then = [](Step c) { c.n().life_score_wealth += 1; }},
        {.id = "health", .when = royal_sun, .then = [](Step c) { c.n().health_score += 1; }},
        {.id = "Ma15", .when = [](C c) {
             // The same text condition runs over four bodies: Saturn, Sun, Moon and Jupiter must
             // each give "DOB", and one other value among them drops the row. The royal_sun test
             // comes first, so the rest is evaluated only when it holds.
             return royal_sun(c) && S(c, kSaturn) == "DOB" && S(c, kSun) == "DOB" && S(c, kMoon) == "DOB" && A(c, kJupiter) > 65 &&
                    S(c, kJupiter) == "DOB"; },
         .to = doc1, .text = "Вы здоровы, уважаемы или знамениты и проживете долго."},
        {.id = "Ma16", .when = [](C c) {
             // Shares royal_sun and the Sun's "DOB" with Ma15 but asks nothing of S for Saturn,
             // Moon or Jupiter, so either row can pass without the other.
             return royal_sun(c) && S(c, kVenus) == "DOB" && A(c, kJupiter) > 65 && S(c, kSun) == "DOB" && A(c, kSun) > 95; },
         .to = doc1, .text = "Вы удачливы, красивы и духовны."},
        {.id = "Ma17", .when = [](C c) {
             // Each bound here is at least as strict as its counterpart in Ma18: K of Jupiter 9
             // against 8, A of Jupiter 75 against 55, Uranus 70 against 45, Neptune 5 against 3. A
             // chart that passes this row therefore meets Ma18 too, and loosening one of these
             // below Ma18's would end that.
             return royal_sun(c) && K(c, kJupiter) > 9 && V(c, kJupiter) == "BL" && Sup(c, kJupiter) > 9 && A(c, kUranus) > 70 &&
                    abs(K(c, kNeptune)) > 5 && A(c, kJupiter) > 75; },
         .to = doc0, .text = "Вы можете получить мировую известность или стать духовным лидером."},
        {.id = "Ma18", .when = [](C c) {
             // Ma19 is set inside this row and raises the demand on Jupiter from 55 to 80, so
             // Jupiter at 70 can give Ma18 but not Ma19.
             return royal_sun(c) && abs(K(c, kNeptune)) > 3 && A(c, kJupiter) > 55 && A(c, kUranus) > 45 && K(c, kJupiter) > 8; },
         .to = doc9, .text = "У Вас сильные религиозные наклонности, Вы знаете священные писания и законы."},
        {.id = "Ma19", .inside = "Ma18", .when = [](C c) { return A(c, kMercury) > 80 && A(c, kJupiter) > 80; },
         .to = doc1, .text = "У Вас могут быть слуги или последователи."},
    }},
    {.value = 10, .rows = {
        {.id = "Ma20", .when = [](C c) {
             // Three bodies are ruled out as anareta, and Jupiter is not among them, while Ma21
             // does exclude Jupiter.
             return K(c, kSaturn) > 2 && c.anareta() != kSaturn && A(c, kSaturn) > 85 && c.anareta() != kMercury &&
                    c.anareta() != kPluto; },
         .to = doc10, .text = "Вы способны выполнять важную и трудную работу."},
        {.id = "Ma21", .when = [](C c) {
             // The bound on the Sun is strict at 99, so 99 itself fails. Mercury needs a small K,
             // above 2, together with a large Sup, above 12.
             return c.anareta() != kSaturn && c.anareta() != kJupiter && c.anareta() != kMercury && A(c, kSun) > 99 &&
                    K(c, kMercury) > 2 && Sup(c, kMercury) > 12 && K(c, kJupiter) > 1 && Sup(c, kJupiter) > 8; },
         .to = doc0, .text = "Вы получите образование и станете известны. За любое дело Вы беретесь с большим пылом."},
        {.id = "Ma22", .when = [](C c) { return A(c, kMercury) > 90 && A(c, kJupiter) > 60 && Sup(c, kNeptune) > 4 && A(c, kNeptune) > 45; },
         .to = doc10, .text = "Вы трудитесь ради доброго дела и всегда полезны своим родственникам."},
        {.id = "Ma23", .when = [](C c) {
             // Fetched once and kept, since it is compared with two bodies in the test below.
             const int sig = c.profession_significator();
             // The brackets around the two significators are needed: without them && would bind
             // first, and a significator of Mars would pass with the sex test alone.
             return c.sex() == kMale && (sig == kMars || sig == kMercury) && A(c, kSaturn) > 90 && Sup(c, kSaturn) > 7 &&
                    A(c, kMars) > 90 && c.anareta() != kSaturn && c.anareta() != kMercury && A(c, kMercury) > 85 &&
                    K(c, kMercury) > 2 && Sup(c, kMercury) > 8; },
         .to = prof, .text = "Работа с техникой и математикой."},
    }},
    {.value = 12, .rows = {
        {.id = "Ma24", .when = [](C c) { return A(c, kUranus) > 55 && A(c, kJupiter) > 60 && A(c, kMercury) > 80; },
         .to = doc9, .text = " Нередко Вы вступаете в философские споры."},
        {.id = "Ma25", .when = [](C c) { return S(c, kSaturn) == "POR" && K(c, kMoon) < 2; },
         .to = doc1, .text = "Настроение колеблется между оптимизмом и унынием."},
    }},
}};
// clang-format on

}  // namespace

// Besides choosing texts, this run can change the session's reading state: the sport count in sign
// 7, wealth in sign 9, and the health score there when royal_sun holds. These are additions, so a
// repeated run adds again.
void vedic_mars_in_sign_reading(Session& s) { read(kMarsInSign, s); }
