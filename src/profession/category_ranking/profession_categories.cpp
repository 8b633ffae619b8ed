/*
 * Turns the profession counters of a session into category weights, ranks the categories and puts
 * out up to six place lines with percentages, then a short listing of further strong ones. Data
 * moves from counters to weights to places and percentages, all held in s.profession; categories
 * are numbered from 1, and 0 marks an empty place. The last profession line put out earlier
 * adjusts weights and names, so both steps must run before the ranking puts out lines. Related
 * categories may then be merged and the ranking repeated: ranking_recalculation_flag is 1 when a
 * rerun is wanted and 2 once it is out.
 */
#include "profession/category_ranking/profession_categories.h"

#include <cmath>
#include <string>
#include <vector>

#include "chart/points.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/session.h"
#include "reading/reading_context.h"
#include "profession/category_scores/category_scores_arts_creativity.h"
#include "profession/category_scores/category_scores_clients_languages_finance.h"
#include "profession/category_scores/category_scores_law_office_medicine.h"
#include "profession/category_scores/category_scores_mental_work_inspiration.h"
#include "profession/category_scores/category_scores_sport_teaching.h"
#include "profession/category_ranking/profession_categories_aptitude.h"
#include "reading/profession_emitter.h"
#include "reading/profession_lines.h"
#include "report/rule_runner.h"

namespace {

// Counters are doubles and may be fractional or negative, so the thresholds on them are not
// whole-number tests.
double counter(const Session& s, CategoryCounter k) { return s.profession.category_counters[k]; }
double odd(const Session& s, int p) { return s.natal.odd_harmonic_aspect_count[static_cast<std::size_t>(p)]; }
double even(const Session& s, int p) { return s.natal.even_harmonic_aspect_count[static_cast<std::size_t>(p)]; }
// The k-th significator as a point (0 when none).
int rank(const Session& s, int k) { return point_held(s.profession.significator_ranks[static_cast<std::size_t>(k)]); }

// The last line the profession emitter put out ("" before the first ever).
std::string last_line(const Session& s) {
    // The state slot is a Var that need not hold text, so its type is tested before the string is
    // taken.
    const Var& v = s.chart_state[kLastProfessionLine];
    return v.is_text() ? v.str() : std::string();
}

// A full key needs the whole line, a stem just its beginning: the stem "Парик" matches
// "Парикмахер,косметолог." while the same text as a full key would not. Matching is letter for
// letter, so a key must keep the exact spelling of the sentence it stands for, punctuation
// included.
bool matches(const std::string& line, const LineKey& key) {
    if (!key.stem) return line == key.text;
    const std::size_t n = text::char_count(key.text);
    // A line shorter than the stem fails on the length test before its beginning is compared.
    return text::char_count(line) >= n && text::left_chars(line, n) == key.text;
}

template <std::size_t N>
bool any_key(const Session& s, const LineKey (&keys)[N]) {
    // Fetched once, so the keys of a rule are compared with the same line.
    const std::string line = last_line(s);
    bool hit = false;
    for (const LineKey& k : keys) hit = matches(line, k) || hit;  // every alternative is looked at
    return hit;
}

}  // namespace

// --- The weights -----------------------------------------------------------------

void category_weight_step(Session& s) {
    // Most weights are assigned afresh from their counters, but those inside a condition keep
    // their old value when it fails, and category_creative is added to rather than assigned. The
    // step therefore expects cleared weights: run twice on the same session, the arts block would
    // add its sum a second time.
    auto& w = s.profession.category_weights;
    const Reading c{s};
    auto n = [&](CategoryCounter k) { return counter(s, k); };
    const int sig = c.profession_significator();

    w[category_cook] = n(category_counter_cook);
    w[category_astrologer] = n(category_counter_astrologer);
    w[category_trade] = n(category_counter_trade);
    w[category_sales] = n(category_counter_sales);
    w[category_seamstress] = n(category_counter_seamstress);
    // Scientific counts feed three categories in different shares. With an intellectual counter of
    // 3 and a scientist counter of 4 this gives 3/1.5 + 4/2 = 4, while the scientist weight takes
    // the full 4 and the technical one adds 4/5.
    w[category_intellectual] = n(category_counter_intellectual) / 1.5 + n(category_counter_scientist) / 2;
    w[category_scientist] = n(category_counter_scientist);
    w[category_technical] =
        n(category_counter_intellectual) + n(category_counter_technical) + n(category_counter_scientist) / 5;
    w[category_banker] = n(category_counter_banker);
    w[category_physicist] = n(category_counter_physicist);
    // The bookkeeping counter feeds no weight: the accountant category reads the
    // accountant counter alone.
    w[category_accountant] = n(category_counter_accountant);
    // A banker counter above 8 also lifts the accountant, after the assignment above, which would
    // otherwise wipe the extra point out.
    if (n(category_counter_banker) > 8) w[category_accountant] += 1;

    // Computers.
    const double scientist = n(category_counter_scientist), intellectual = n(category_counter_intellectual),
                 technical = n(category_counter_technical);
    // Karma counts by its size, whatever its sign, so a strongly negative value raises the
    // computers weight as much as a positive one.
    const double uranus_support = c.sup(kUranus), uranus_karma = std::abs(c.karm(kUranus));
    if (s.person_sex == kMale) {
        // For a man Uranus among the significators picks the smaller divisors. With scientist 6,
        // intellectual 6, technical 4, support 6 and karma 5 this branch gives 2 + 3 + 1 + 1 + 1 =
        // 8, and the other gives 1.2 + 2 + 0.8 + 0.67 + 0.83 = 5.5. A fourth-rank Uranus counts
        // only with Saturn in second rank, a third-rank one only with aph above 48.
        if (sig == kUranus || (rank(s, 4) == kUranus && c.prof(kUranus) > 1.5 && rank(s, 2) == kSaturn) ||
            rank(s, 2) == kUranus || (rank(s, 3) == kUranus && c.aph(kUranus) > 48))
            w[category_computers] =
                scientist / 3 + intellectual / 2 + technical / 4 + uranus_support / 6 + uranus_karma / 5;
        else
            w[category_computers] =
                scientist / 5 + intellectual / 3 + technical / 5 + uranus_support / 9 + uranus_karma / 6;
    } else if (sig == kUranus || rank(s, 2) == kUranus || (rank(s, 3) == kUranus && c.aph(kUranus) > 60) ||
               c.alcocoden() == kUranus) {
        // A woman has no fallback formula: unless one of the Uranus tests holds, the computers
        // weight is not touched here. Uranus as alcocoden is enough for her, while for a man it is
        // tested separately below.
        w[category_computers] =
            scientist / 4 + intellectual / 3 + technical / 5 + uranus_support / 7 + uranus_karma / 9;
    }
    // An extra for men on top of either formula, so it must follow the assignments. Besides Uranus
    // as alcocoden it needs one of three things: Mercury as a strong lord of action that is not
    // the anareta, or more odd than even harmonic aspects for Mercury or for Uranus.
    if (c.alcocoden() == kUranus && s.person_sex == kMale &&
        ((c.anareta() != kMercury && point_held(s.profession.lord_of_action) == kMercury && c.sup(kMercury) > 9 &&
          std::abs(c.ess(kMercury)) > 4) ||
         odd(s, kMercury) > even(s, kMercury) || odd(s, kUranus) > even(s, kUranus)))
        w[category_computers] += 2;

    w[category_business] = n(category_counter_business);
    w[category_chemist] = n(category_counter_chemist);

    // The arts block.
    const double creative = n(category_counter_creative);
    // The arts weights are formed only when creative work is well counted (above 6.5) and none of
    // the listed rival fields dominates. Neptune must stay below 7 in heat and below 5 in dryness
    // either way; Venus then qualifies by fewer than 9 odd aspects, or by ess above 4 together
    // with ben above 16. If the gate fails, none of the arts weights is touched.
    if (n(category_counter_journalist) < 14.6 && n(category_counter_mathematician) < 9 &&
        n(category_counter_worker) < 15 && n(category_counter_astrologer) < 19 && n(category_counter_business) < 11.9 &&
        n(category_counter_trade) < 21 && scientist < 16.3 && n(category_counter_medicine) < 17 && creative > 6.5 &&
        ((c.heat(kNeptune) < 7 && odd(s, kVenus) < 9 && c.dry(kNeptune) < 5) ||
         (c.heat(kNeptune) < 7 && c.ess(kVenus) > 4 && c.ben(kVenus) > 16 && c.dry(kNeptune) < 5))) {
        const double design = n(category_counter_design), architect = n(category_counter_architect),
                     sculptor = n(category_counter_sculptor), dancer = n(category_counter_dancer),
                     musician = n(category_counter_musician), painter = n(category_counter_painter),
                     singer = n(category_counter_singer), composer = n(category_counter_composer),
                     film_director = n(category_counter_film_director);
        // A scorer puts a counter out of the running with a large negative
        // amount; "> -1" lets the remainders near -1 of such a counter through.
        if (design > -1) w[category_creative] += design;
        // The architect's share also depends on the sculptor: a sculptor counter at -1 or below
        // keeps the architect out of the general creative weight, though not out of the architect
        // category further down.
        if (architect > -1 && sculptor > -1) w[category_creative] += architect;
        if (dancer > -1) w[category_creative] += dancer;
        if (musician > -1) w[category_creative] += musician;
        if (painter > -1) w[category_creative] += painter;
        // The general weight gathers the eligible counters plus the creative one. Starting from 0,
        // creative 7, design 2 and dancer -0.5 with the others at 0 give 2 - 0.5 + 7 = 8.5, so a
        // slightly negative counter does lower the sum.
        w[category_creative] += creative;
        // Each single art gets the creative counter plus its own, once its own is large enough:
        // creative 7 with sculptor 2 gives 9. A single art can thus outrank the general creative
        // category.
        if (sculptor > 1) w[category_sculptor] = creative + sculptor;
        // A musician counter of 1 or less, but above 0.9, still counts when creative is above 9.6
        // and the singer counter above 1.4.
        if (musician > 1 || (creative > 9.6 && musician > 0.9 && singer > 1.4))
            w[category_musician] = creative + musician;
        if (painter > 1 && c.moist(kVenus) > 0) w[category_painter] = creative + painter;
        // There is no separate actor counter in this step; the design counter feeds the actor
        // category, and the listing filter further down tests the same counter.
        if (design > 1) w[category_actor] = creative + design;
        if (singer > 1.1) w[category_singer] = creative + singer;
        if (dancer > 1) w[category_dancer] = creative + dancer;
        if (architect >= 1) w[category_architect] = creative + architect;
        if (composer > 1) w[category_composer] = creative + composer;
        if (film_director >= 1 && s.work_year > 1880) w[category_film_director] = creative + film_director;
    }

    w[category_pharmacist] = n(category_counter_pharmacist);
    if (s.person_sex == kMale)
        w[category_mixed] = (n(category_counter_manager) + n(category_counter_medicine) + n(category_counter_sport) +
                             n(category_counter_police)) /
                            3;
    // Replaces the value just computed, so it must come second. Manager 6, medicine 3, sport 2 and
    // police 4 give 15/3 = 5 for most men; with Saturn as significator a guard counter of 9 makes
    // it 24/4 = 6.
    if (s.person_sex == kMale && sig == kSaturn)
        w[category_mixed] = (n(category_counter_manager) + n(category_counter_medicine) + n(category_counter_sport) +
                             n(category_counter_police) + n(category_counter_guard)) /
                            4;

    w[category_mathematician] = n(category_counter_mathematician);
    w[category_police] = n(category_counter_police);
    w[category_masseur] = n(category_counter_masseur);
    w[category_teacher] = n(category_counter_teacher);
    w[category_journalist] = n(category_counter_journalist);
    w[category_lawyer] = n(category_counter_lawyer);
    w[category_agriculture] = n(category_counter_agriculture);
    w[category_astronomer] = n(category_counter_astronomer);
    w[category_writer] = n(category_counter_writer);
    // The manager counter is used twice, here and for the administrator category, so both start
    // equal and drift apart only through later bonuses.
    w[category_politician] = n(category_counter_manager);
    const double psychic = n(category_counter_psychic), astrologer = n(category_counter_astrologer);
    w[category_psychic] = psychic / 1.5 + astrologer / 2.5;
    // When astronomy is counted higher than astrology the psychic share shrinks. Psychic 6 and
    // astrologer 5 normally give 4 + 2 = 6; here they give 1.5 + 2 = 3.5. An equal count keeps the
    // first formula.
    if (n(category_counter_astronomer) > astrologer) w[category_psychic] = psychic / 4 + astrologer / 2.5;
    w[category_medicine] = n(category_counter_medicine);
    // Built from the general rule counter with small shares of medicine and psychic work: a rule
    // counter of 4, medicine 8 and psychic 9 give 4 + 1 + 1 = 6.
    w[category_psychologist] = s.profession.profession_rule_counter + n(category_counter_medicine) / 8 + psychic / 9;
    w[category_driver] = n(category_counter_driver);
    w[category_taxi_driver] = n(category_counter_taxi_driver);
    w[category_worker] = n(category_counter_worker);
    // Where this holds, the medical staff category gets the same counter as medicine, so the two
    // enter the ranking side by side unless a later bonus changes medicine.
    if (s.person_sex == kFemale && c.aph(kMoon) > c.aph(kMercury) && s.profession.house_pair_contacts[310] < 3 &&
        s.profession.house_pair_contacts[309] < 3 && c.cross_mutable() > 8)
        w[category_medical_staff] = n(category_counter_medicine);
    w[category_poet] = n(category_counter_poet);
    w[category_jeweller] = n(category_counter_jeweller);
    w[category_administrator] = n(category_counter_manager);
    w[category_sport] = n(category_counter_sport);
    w[category_services] = n(category_counter_services);
    w[category_guard] = n(category_counter_guard);
    w[category_philologist] = n(category_counter_philologist) + scientist / 7;
    w[category_biologist] = n(category_counter_biologist);
    w[category_registrar] = n(category_counter_registrar);

    // Astrology and the psychic category merge while both are small.
    if (w[category_astrologer] < 4.7 && w[category_psychic] < 4.5) {
        // The smaller weight moves into the larger: astrologer 4 and psychic 4.4 give a psychic
        // weight of 8.4, which is above 7.6 and drops to 6.4. Saturn as significator with Neptune
        // second sends the sum to the psychic side even if astrology was ahead. Equal weights are
        // otherwise left unmerged, since both comparisons are strict.
        if (w[category_astrologer] < w[category_psychic] || (sig == kSaturn && rank(s, 2) == kNeptune)) {
            w[category_psychic] = w[category_psychic] + w[category_astrologer];
            w[category_astrologer] = 0;
            if (w[category_psychic] > 7.6) w[category_psychic] = w[category_psychic] - 2;
        }
        // The other direction clears the psychic weight only when the sum passes 7.6. Astrologer 4
        // and psychic 3 give astrology 7 and leave psychic at 3; 4.5 and 4 give 8.5 and set
        // psychic to 0. A sum above 9.1, such as 4.68 + 4.48 = 9.16, comes down by 2 to 7.16.
        if (w[category_astrologer] > w[category_psychic]) {
            w[category_astrologer] = w[category_astrologer] + w[category_psychic];
            if (w[category_astrologer] > 7.6) w[category_psychic] = 0;
            if (w[category_astrologer] > 9.1) w[category_astrologer] = w[category_astrologer] - 2;
        }
    }
}

// --- The bonuses of the last profession line ---------------------------------------

namespace {

// Returns a reference into the session, so the rules can adjust a weight in place; the const form
// below hands the tests a copy they cannot write through.
double& weight(Reading& c, ProfessionCategory k) { return c.s.profession.category_weights[k]; }
double weight(const Reading& c, ProfessionCategory k) { return c.s.profession.category_weights[k]; }

// The sentences and stems of each rule, in the order written; a stem matches the
// line's first characters, as many as it has. A sentence that a profession rule
// writes is named (reading/profession_lines.h), so that it reads here as it is
// written there; a key no sentence matches stays as written.
// clang-format off
constexpr LineKey kL1[] = {{profession_lines::kWorkWithCreativityOrChildren, false}};
constexpr LineKey kL3[] = {{profession_lines::kWelder, false}};
// A sentence may serve more than one rule: the trade sentence is a key here and in L6, and the
// shop and trade sales ones are keys here and in L7. Changing one list leaves the other as it is.
constexpr LineKey kL4[] = {{profession_lines::kTrade, false},
                           {profession_lines::kShopWork, false},
                           {profession_lines::kSeller, false},
                           {profession_lines::kTradeSales, false}};
constexpr LineKey kL5[] = {{"Будучи пр", true},
                           {profession_lines::kMinisterPresidentOrOfficial, false},
                           {"Президент", true},
                           {profession_lines::kTalentedOrganiser, false}};
constexpr LineKey kL6[] = {{profession_lines::kTrade, false}, {"Продавец", true}};
constexpr LineKey kL7[] = {{profession_lines::kShopWork, false},
                           {"Бизнес", true},
                           {profession_lines::kBusinessman, false},
                           {profession_lines::kTradeSales, false}};
constexpr LineKey kL8[] = {{"Оккульт", true},
                           {profession_lines::kAstrologyEsoterics, false},
                           {"Целитель", true},
                           {"Астролог", true},
                           {profession_lines::kAstrologer, false}};
constexpr LineKey kL9[] = {{"Учёный", true}, {profession_lines::kScientist, false}, {"Биолог", true}};
constexpr LineKey kL10[] = {{profession_lines::kEngineerMaster, false}};
constexpr LineKey kL11[] = {{profession_lines::kAccountant, false}};
constexpr LineKey kL12[] = {{profession_lines::kElectronics, false},
                            {profession_lines::kProgrammer, false},
                            {"Программ", true},
                            {"Компь", true}};
// L13 also holds when current_text is the bare creative sentence (below).
constexpr LineKey kL13[] = {{"Mодельер", true}, {"Mузыкa", true}, {"Mир искусства", true}};
constexpr LineKey kL14[] = {{profession_lines::kDancer, false}};
constexpr LineKey kL15[] = {{profession_lines::kChoirSinger, false}};
constexpr LineKey kL16[] = {{profession_lines::kArtistActor, false}};
constexpr LineKey kL17[] = {{profession_lines::kChemist, false}};
constexpr LineKey kL18[] = {{profession_lines::kTaxInspector, false}, {"Налог", true}};
constexpr LineKey kL19[] = {{"Аптекарь.", false}, {profession_lines::kPharmacist, false}, {"Фарм", true}};
constexpr LineKey kL20[] = {{"Меди", true},
                            {profession_lines::kMedicineAndHealing, false},
                            {"Гинеколог, cексолог, уролог, проктолог. Акушер.", false},
                            {profession_lines::kMedicalActivity, false},
                            {profession_lines::kDoctor, false},
                            {"Врач", true},
                            {"Акушер или медсестрa", false},
                            {"Работа будет связана со сферой здравоохранения", false},
                            {profession_lines::kPathologist, false}};
constexpr LineKey kL21[] = {{"Юрист", false}};
constexpr LineKey kL22[] = {{profession_lines::kPsychologist, false}, {"Психол", true}};
constexpr LineKey kL23[] = {{profession_lines::kTelevisionPresenter, false}};
constexpr LineKey kL24[] = {{"Силовик", true},
                            {profession_lines::kArmyOfficer, false},
                            {"Генералы,офицеры или солдаты,обладающие правом командовать", false},
                            {"ГИББД, пристав и т.п.", true},
                            {profession_lines::kPoliceStem, true}};
constexpr LineKey kL25[] = {{"Естественные науки", true}};
constexpr LineKey kL26[] = {{"Историк", true}, {"Филол", true}, {"Востокове", true}};
constexpr LineKey kL27[] = {{"Филогог,лин", true}};
constexpr LineKey kL28[] = {{"Писатель", true}};
constexpr LineKey kL29[] = {{profession_lines::kStylistHairdresser, false}, {"Парик", true}};

// Expands to an array and its length, so a KeyedRule can carry arrays of different sizes. It needs
// the array itself; std::size does not accept a plain pointer.
#define KEYS(k) k, static_cast<int>(std::size(k))
// Pairs each rule id with its keys for callers outside. L2 has no entry because it compares
// weights and reads no line, and for L27 the keys are just half of the test.
constexpr KeyedRule kLastLineRules[] = {
    {"L1", KEYS(kL1)},   {"L3", KEYS(kL3)},   {"L4", KEYS(kL4)},   {"L5", KEYS(kL5)},   {"L6", KEYS(kL6)},
    {"L7", KEYS(kL7)},   {"L8", KEYS(kL8)},   {"L9", KEYS(kL9)},   {"L10", KEYS(kL10)}, {"L11", KEYS(kL11)},
    {"L12", KEYS(kL12)}, {"L13", KEYS(kL13)}, {"L14", KEYS(kL14)}, {"L15", KEYS(kL15)}, {"L16", KEYS(kL16)},
    {"L17", KEYS(kL17)}, {"L18", KEYS(kL18)}, {"L19", KEYS(kL19)}, {"L20", KEYS(kL20)}, {"L21", KEYS(kL21)},
    {"L22", KEYS(kL22)}, {"L23", KEYS(kL23)}, {"L24", KEYS(kL24)}, {"L25", KEYS(kL25)}, {"L26", KEYS(kL26)},
    {"L27", KEYS(kL27)}, {"L28", KEYS(kL28)}, {"L29", KEYS(kL29)},
};
// clang-format on

template <const auto& Keys>
bool last_is(const Reading& c) {
    // Taking the key array as a template argument makes a separate plain function for each rule,
    // which the table can hold as its test. The arrays need static storage for that, which they
    // have at namespace scope.
    return any_key(c.s, Keys);
}

// A weight above the cap brought down in whole steps to at most the cap: what
// subtracting 1 while it stays above gives, computed at once, since a weight a
// damaged table drove near 2^53 would take years of steps and past it none would
// ever change it. Below 2^53 every step is exact, so the one subtraction of their
// count lands on the same double; past it the weight is whole, and so the cap.
double capped_in_whole_steps(double w, double cap) {
    // Written as a negated comparison so that a NaN weight is returned unchanged, like a weight at
    // or below the cap.
    if (!(w > cap)) return w;
    // With w = 19.9 and cap = 18 the excess is 1.9, ceil makes it 2 and the result is 17.9. With w
    // = 20 the excess is exactly 2 and the result is 18, the cap itself.
    const double stepped = w - std::ceil(w - cap);
    // The range test catches a subtraction that lost precision. An infinite weight gives infinity
    // minus infinity, a NaN that fails both comparisons, so the cap is returned.
    return stepped > cap - 1 && stepped <= cap ? stepped : cap;
}

// The astrologer merge: the psychic weight goes into astrology, capped in
// whole steps at 18.
void merge_astrology(Reading& c) {
    // The sum is stored before the psychic weight is cleared below; the other order would lose it.
    // L2 asks for more than 10 and more than 9, so from that rule the sum is above 19 and the cap
    // takes effect.
    weight(c, category_astrologer) =
        capped_in_whole_steps(weight(c, category_astrologer) + weight(c, category_psychic), 18);
    weight(c, category_psychic) = 0;
}

// The writer step: a philologist listing line lifts the writer, and a writer
// ahead of the philologists takes their weight too, capped in whole steps at 90.
void writer_step(Reading& c) {
    // The 2 points are added before the comparison and can decide it: writer 7 against philologist
    // 8 becomes 9, which is ahead, and the writer ends at 17. Unlike the astrology merge, the
    // philologist weight is kept, so both categories stay in the ranking.
    weight(c, category_writer) = weight(c, category_writer) + 2;
    if (weight(c, category_writer) > weight(c, category_philologist)) {
        weight(c, category_writer) =
            capped_in_whole_steps(weight(c, category_writer) + weight(c, category_philologist), 90);
    }
}

// clang-format off
const ReadingTable kLastLineBonuses{"last_line_bonuses", {{.rows = {
    {.id = "L1", .when = last_is<kL1>, .then = [](Reading& c) { weight(c, category_teacher) += 2; }},
    {.id = "L2",
     .when = [](const Reading& c) { return weight(c, category_astrologer) > 10 && weight(c, category_psychic) > 9; },
     .then = merge_astrology},
    {.id = "L3", .when = last_is<kL3>, .then = [](Reading& c) { weight(c, category_worker) += 1; }},
    {.id = "L4", .when = last_is<kL4>, .then = [](Reading& c) { weight(c, category_trade) += 2; }},
    {.id = "L5", .when = last_is<kL5>, .then = [](Reading& c) { weight(c, category_politician) += 2; }},
    {.id = "L6", .when = last_is<kL6>, .then = [](Reading& c) { weight(c, category_trade) += 1; }},
    {.id = "L7", .when = last_is<kL7>,
     .then = [](Reading& c) {
         weight(c, category_business) += 2;
         weight(c, category_trade) += 2;
         weight(c, category_sales) += 1;
     }},
    {.id = "L8", .when = last_is<kL8>,
     .then = [](Reading& c) {
         weight(c, category_astrologer) += 2;
         weight(c, category_psychic) += 1;
     }},
    {.id = "L9", .when = last_is<kL9>,
     .then = [](Reading& c) {
         weight(c, category_intellectual) += 1;
         weight(c, category_scientist) += 2;
     }},
    {.id = "L10", .when = last_is<kL10>,
     .then = [](Reading& c) {
         weight(c, category_intellectual) += 1;
         weight(c, category_technical) += 1;
     }},
    {.id = "L11", .when = last_is<kL11>, .then = [](Reading& c) { weight(c, category_accountant) += 2; }},
    {.id = "L12", .when = last_is<kL12>, .then = [](Reading& c) { weight(c, category_computers) += 2; }},
    {.id = "L13",
     .when = [](const Reading& c) {
         // This reads the current text rather than the last line put out. The emit helper further
         // down overwrites current_text, so the bonuses have to run before the ranking.
         const bool creative = c.s.current_text == Var(profession_lines::kCreativeProfession);
         return last_is<kL13>(c) || creative;
     },
     .then = [](Reading& c) { weight(c, category_arts_unnamed) += 1; weight(c, category_creative) += 2; }},
    {.id = "L14", .when = last_is<kL14>, .then = [](Reading& c) { weight(c, category_dancer) += 2; }},
    {.id = "L15", .when = last_is<kL15>,
     .then = [](Reading& c) {
         weight(c, category_creative) += 1;
         weight(c, category_arts_unnamed) += 1;
     }},
    {.id = "L16", .when = last_is<kL16>, .then = [](Reading& c) { weight(c, category_actor) += 2; }},
    {.id = "L17", .when = last_is<kL17>, .then = [](Reading& c) { weight(c, category_chemist) += 2; }},
    {.id = "L18", .when = last_is<kL18>,
     .then = [](Reading& c) {
         weight(c, category_administrator) += 1;
         weight(c, category_registrar) += 2;
     }},
    {.id = "L19", .when = last_is<kL19>, .then = [](Reading& c) { weight(c, category_pharmacist) += 2; }},
    {.id = "L20", .when = last_is<kL20>,
     .then = [](Reading& c) {
         // The bonus also pushes the opposing category down: a medical line takes 2 from the
         // police, and L24 does the reverse. A weight can go below 0 this way, and such a category
         // gets no place.
         weight(c, category_medicine) += 2;
         weight(c, category_police) -= 2;
     }},
    {.id = "L21", .when = last_is<kL21>, .then = [](Reading& c) { weight(c, category_lawyer) += 1; }},
    {.id = "L22", .when = last_is<kL22>, .then = [](Reading& c) { weight(c, category_psychologist) += 1; }},
    {.id = "L23", .when = last_is<kL23>, .then = [](Reading& c) { weight(c, category_journalist) += 1; }},
    {.id = "L24", .when = last_is<kL24>,
     .then = [](Reading& c) {
         weight(c, category_police) += 2;
         weight(c, category_politician) += 2;
         weight(c, category_medicine) -= 2;
         weight(c, category_sport) -= 2;
     }},
    {.id = "L25", .when = last_is<kL25>, .then = [](Reading& c) { weight(c, category_biologist) += 1; }},
    {.id = "L26", .when = last_is<kL26>, .then = [](Reading& c) { weight(c, category_philologist) += 2; }},
    {.id = "L27",
     .when = [](const Reading& c) { return last_is<kL27>(c) && weight(c, category_writer) > 6.5; },
     .then = writer_step},
    {.id = "L28", .when = last_is<kL28>, .then = [](Reading& c) { weight(c, category_writer) += 1; }},
    {.id = "L29", .when = last_is<kL29>, .then = [](Reading& c) { weight(c, category_services) += 1; }},
}}}};
// clang-format on

}  // namespace

// Hands out the static array and writes its length to count. The caller does not own the array and
// must not free it.
const KeyedRule* last_line_rules(int& count) {
    count = static_cast<int>(std::size(kLastLineRules));
    return kLastLineRules;
}

// Changes weights by adding to them, so it belongs exactly once between the weight step and the
// ranking; a second run would give the same line its bonus again.
void last_line_bonuses(Session& s) { read(kLastLineBonuses, s); }

// --- The category names ------------------------------------------------------------

namespace {

std::string& name(Reading& c, ProfessionCategory k) { return c.s.profession.category_names[k]; }

// The keys of the two bonuses that sit among the names.
constexpr LineKey kClerk[] = {{"Служащий", true}};
// The stem above lifts the weight and this full sentence changes the name, so a line that merely
// begins like the clerk's sentence gets the point without the renaming.
constexpr LineKey kClerkSentence[] = {{profession_lines::kClerk, false}};
constexpr LineKey kTaxInspector[] = {{profession_lines::kTaxInspector, false}, {"Налоговый", true}};
constexpr LineKey kMinister[] = {{profession_lines::kMinister, false}};
// clang-format off
constexpr KeyedRule kNamingRules[] = {
    {"73.1", KEYS(kClerk)}, {"73.2", KEYS(kClerkSentence)}, {"73.3", KEYS(kTaxInspector)}, {"73.4", KEYS(kMinister)}};

// The registrar category after its base name: a clerk's or a tax inspector's
// last line names it after that line, and a clerk's or a minister's lifts a
// weight.
void clerk_lines(Reading& c) {
    // These weight changes are hidden among the names, which is why naming has to come before the
    // ranking and should not be repeated for the same weights. The two renamings replace the base
    // name just set, so they must follow it.
    if (any_key(c.s, kClerk)) weight(c, category_registrar) += 1;
    if (any_key(c.s, kClerkSentence))
        name(c, category_registrar) = "Служащий(инспекция,пенсионный фонд,страхование и т.п.),регистратор,работник сбербанка,бюро и контор,бухгалтер,экономист";
    if (any_key(c.s, kTaxInspector))
        name(c, category_registrar) = "Налоговый инспектор,служащий в пенсионном фонде,регистратор,секретарь,страховой агент,работник сбербанка,бюро и контор,бухгалтер,экономист";
    if (any_key(c.s, kMinister)) weight(c, category_politician) += 1;
}
// clang-format on

// Technical professions: the wording of the birth year, a photographer's for a man
// born after 1948 with photography and art counted.
void name_technical(Reading& c) {
    if (c.s.work_year > 1948) {
        name(c, category_technical) = "Мобильная связь,теле/радио,компьютеры,инженер,техник,мастер,механик,технолог,оператор и т.п.";
        // Both counters must be above their limits, and Neptune's support above 1.2, for the
        // wording that begins with the photographer; it overwrites the general one set a line
        // earlier.
        if (counter(c.s, category_counter_photographer) > 6 && counter(c.s, category_counter_creative) > 6.5 &&
            c.sex() == kMale && c.sup(kNeptune) > 1.2)
            name(c, category_technical) = "Фотограф,мобильная связь,теле/радио,компьютеры,инженер,техник,мастер,технолог,оператор и т.п.";
    } else {
        name(c, category_technical) = "Инженер,техник,мастер,механик,технолог и т.п.";
    }
}

void name_workers(Reading& c) {
    // The wordings for men differ in one trade: Mars as lord of action puts the locksmith where
    // the other has the electrician. Women get the short form whatever the lord of action is.
    if (c.sex() == kMale && point_held(c.s.profession.lord_of_action) == kMars)
        name(c, category_worker) = "Рабочий,строитель,сварщик,плотник,слесарь и т.п.";
    else if (c.sex() == kMale)
        name(c, category_worker) = "Рабочий,строитель,сварщик,плотник,электрик и т.п.";
    else
        name(c, category_worker) = "Рабочий,строитель и т.п.";
}

// The longer creative wording goes with Venus, Mercury or Saturn among the
// significators in these pairings.
bool longer_creative_name(const Reading& c) {
    // Returning true keeps the first wording in the row of the creative category. Ranks are
    // compared as points, so an empty rank, held as 0, simply fails to match.
    const int sig = c.profession_significator();
    const int r2 = rank(c.s, 2), r3 = rank(c.s, 3), r4 = rank(c.s, 4);
    return (sig == kVenus && r4 == kSaturn && std::abs(c.ess(kSaturn)) > 5 && c.prof(kJupiter) > 0.3) ||
           (sig == kMercury && c.ess(kVenus) > 9 && r2 == kSaturn && r3 == kVenus) ||
           (sig == kVenus && r2 == kSaturn) || (sig == kMercury && r2 == kVenus && r3 == kSaturn) ||
           (sig == kSaturn && r2 == kVenus) || (sig == kVenus && r3 == kSaturn) ||
           (sig == kMercury && r2 == kVenus && r3 == kPluto);
}

// Administrators with a Moon that favours hotels and restaurants get those added.
void hotel_suffix(Reading& c) {
    // Appends instead of assigning, so it has to run after the administrator's base name is set;
    // the suffix then follows whichever of the two wordings was chosen. Since naming assigns the
    // base again each time, a repeated run does not double the suffix.
    if (c.house_sign(1) == 4 && c.anareta() != kSaturn && c.anareta_ancient() != kSaturn && c.ben(kMoon) > 17 &&
        c.aph(kMoon) > 50 && std::abs(c.ess(kMoon)) > 6)
        name(c, category_administrator) +=
            ":"
            "Гостиничное дело или общественное питание-рестораны,столовые,кафе и ночные бары";
}

// One category: its first wording, the second one (null for a fixed name), the
// test that keeps the first, and what follows once the name is set.
struct NameRow {
    // Three kinds of row come out of these fields. With first alone the name is fixed; with
    // second, first_when must be given too, because it is called without a null check; with first
    // null, after has to build the whole name. A callback may also follow an ordinary name to
    // extend it or replace it.
    ProfessionCategory category;
    const char* first;
    const char* second = nullptr;
    bool (*first_when)(const Reading&) = nullptr;
    void (*after)(Reading&) = nullptr;
};

// The categories in the order they are named; categories 12, 18, 20, 21, 23, 26,
// 27, 28, 32, 34, 40, 50, 52, 57-61, 65, 68, 69 and 72 have no name.
// clang-format off
const NameRow kCategoryNames[] = {
    {category_astrologer, "Астролог или эзотерик",
     "Эзотерик,мистик,биоэнергетик,парапсихолог или астролог",
     [](const Reading& c) {
         return c.profession_significator() == kUranus || c.aph(kUranus) > c.aph(kNeptune) ||
                (c.sup(kMercury) - c.sup(kNeptune) > 4 && c.sup(kUranus) > 8);
     }},
    {category_trade, "Торговля"},
    {category_sales, "Продажи,коммерция,продавец,реализатор",
     "Продажи,коммерция",
     [](const Reading& c) {
         const double honour = c.s.profession.career_honour_score;
         return (honour < 2 && c.cross_mutable() > 7 && c.sup(kJupiter) < 2) ||
                (c.aph(kJupiter) < 60 && c.sup(kJupiter) < 9);
     }},
    {category_psychic, "Астролог или парапсихолог,экстрасенс,маг и т.п."},
    {category_seamstress, "Швея"},
    {category_psychologist, "Психолог"},
    {category_intellectual, "Интеллектуальное занятие",
     "Интеллектуальное занятие,техника",
     [](const Reading& c) { return counter(c.s, category_counter_intellectual) < 1.5; }},
    {category_technical, nullptr, nullptr, nullptr, name_technical},
    {category_accountant, "Бухгалтер,экономист,банковский служащий"},
    {category_physicist, "Физик"},
    {category_registrar, "Регистратор,секретарь,страховой агент,работник сбербанка,бюро и контор,бухгалтер,экономист", nullptr, nullptr,
     clerk_lines},
    {category_creative, "Творческая профессия - реклама,дизайнер,оформитель,модельер,человек искусства,антрепренер и т.п.",
     "Творческая профессия - реклама,дизайнер,модельер,человек искусства и т.п.",
     longer_creative_name},
    {category_musician, "Музыкант",
     "Музыкант,работник культуры",
     [](const Reading& c) { return !(c.profession_significator() == kVenus && rank(c.s, 2) == kJupiter); }},
    {category_film_director, "Режиссер"},
    {category_painter, "Художник"},
    {category_dancer, "Танцор,хореограф"},
    {category_singer, "Певец"},
    {category_actor, "Артист",
     "(Фото)модель Артистка",
     [](const Reading& c) {
         return !(c.sex() == kFemale && c.profession_significator() == kVenus && rank(c.s, 2) == kNeptune &&
                  rank(c.s, 3) == kMoon);
     }},
    {category_architect, "Архитектор,скульптор"},
    {category_composer, "Композитор"},
    {category_mixed, "Одна из этих профессий: Водитель Бизнесмен Администратор,управленец,менеджер Медицина Спортсмен Силовые структуры-полиция,ГИББД,военный,МЧС,пожарный,охрана и т.п."},
    {category_teacher, "Учитель,преподаватель,консультант",
     "Организатор в области спорта,досуга,развлечений тренер",
     [](const Reading& c) {
         return !(c.prof(kVenus) > 2.8 && c.prof(kUranus) > 1 && c.ben(kMercury) > 5 && c.ess(kMercury) > 14 &&
                  c.ess(kJupiter) > 5 && c.ben(kJupiter) > 20 && std::abs(c.ess(kSaturn)) > 22);
     }},
    {category_lawyer, "Юрист,адвокат"},
    {category_journalist, "Журналист,репортер,редактор,связи с общественностью или телевидение"},
    {category_agriculture, "Сельское хозяйство,лесничество,цветоводство,пчеловодство"},
    {category_astronomer, "Астроном"},
    {category_writer, "Писатель"},
    {category_politician, "Управленец,политик",
     "Управленец,политик,лидер партии,министр,депутат,глава администрации",
     [](const Reading& c) { return c.profession_significator() != kSun && rank(c.s, 2) != kSun; }},
    {category_biologist, "Биолог"},
    {category_medicine, "Медицина",
     "Медицина или целительство",
     [](const Reading& c) {
         return !(rank(c.s, 2) == kUranus || rank(c.s, 3) == kUranus || c.aph(kUranus) > 90 || c.karm(kUranus) > 8);
     }},
    {category_medical_staff, "Медицинский персонал"},
    {category_poet, "Поэт"},
    {category_banker, "Банкир,финансист,бухгалтер"},
    {category_computers, "Компьютерщик,программист"},
    {category_driver, "Водитель"},
    {category_taxi_driver, "Таксист"},
    {category_cook, "Повар,кулинар"},
    {category_mathematician, "Математик"},
    {category_worker, nullptr, nullptr, nullptr, name_workers},
    {category_sport, "Спортсмен"},
    {category_scientist, "Ученый,исследователь"},
    {category_business, "Бизнесмен,коммерсант,управленец,менеджер"},
    {category_masseur, "Массажист"},
    {category_chemist, "Химик"},
    {category_jeweller, "Ювелир"},
    {category_pharmacist, "Аптекарь,фармацевт,провизор"},
    {category_administrator, "Директор предприятия,организатор производства,административный работник",
     "Администратор,управленец,менеджер,предприниматель.Служащий",
     [](const Reading& c) {
         return (c.aph(kJupiter) > 80 && c.sup(kJupiter) > 6 && c.s.profession.career_honour_score > 5) ||
                (c.sup(kJupiter) > 13 && counter(c.s, category_counter_manager) > 9.5);
     },
     hotel_suffix},
    {category_services, "Парикмахер,косметолог,работник службы быта"},
    {category_police, "Вооруженные силы,Полиция,МЧС,Спецслужбы,Охрана"},
    {category_guard, "Охранник"},
    {category_philologist, "Филолог,лингвист,переводчик,писатель,редактор,издатель,библиотекарь,историк и т.п.",
     "Филогог,лингвист,переводчик,редактор,востоковед,писатель,издатель,историк и т.п.",
     [](const Reading& c) { return c.sex() == kFemale; }},
    {category_sculptor, "Скульптор"},
};
// clang-format on

}  // namespace

// The same arrangement as last_line_rules, for the keys tested in clerk_lines: a static array,
// with its length written to count.
const KeyedRule* naming_line_rules(int& count) {
    count = static_cast<int>(std::size(kNamingRules));
    return kNamingRules;
}

void name_profession_categories(Session& s) {
    // Reading refers to the session, so names and weights set through c land in s.profession
    // directly.
    Reading c{s};
    for (const NameRow& row : kCategoryNames) {
        if (row.first) {
            // A missing second wording short-circuits the test, so first_when is called only in
            // rows that have two wordings.
            const bool first = !row.second || row.first_when(c);
            name(c, row.category) = first ? row.first : row.second;
        }
        // Runs after the base name is in place, since the callbacks either extend it, replace it
        // or, for the technical and worker rows, supply it.
        if (row.after) row.after(c);
    }
}

// --- The ranking ---------------------------------------------------------------------

std::string percentage_text(double x) { return num::display(num::round_half_even(x, 2)); }

namespace {

// The percentage of a place's category; a place no category took reads 0.
double place_pct(const Session& s, int category) {
    // Category 0 means an empty place, so it reads as 0 and slot 0 of the array is not consulted.
    return category == 0 ? 0 : s.profession.category_percentages[static_cast<std::size_t>(category)];
}
// Sets it, for a place a category took.
void set_place_pct(Session& s, int category, double x) {
    // Ignoring category 0 lets the ranking raise its later places without first asking whether
    // they are filled.
    if (category != 0) s.profession.category_percentages[static_cast<std::size_t>(category)] = x;
}

void emit(Session& s, const std::string& line) {
    // The emitter takes its line from current_text, so the text is set first. What current_text
    // held before is lost.
    s.current_text = line;
    emit_profession_line(s);
}

// The divisor of the percentages: the strong weights, the threshold lowered in
// steps while the sum stays small. The art categories and the taxi driver count
// in none of the threshold passes; `last_pass_left_out` are those the final pass
// over weights above 5 leaves out.
double weights_total(const Session& s, std::initializer_list<int> last_pass_left_out) {
    // The result is a divisor, not a plain sum of the weights: weak categories and those on the
    // exclusion lists are missing from it. Shares can therefore add up to more than 100, and a
    // single excluded category can pass 100 by itself.
    const auto& w = s.profession.category_weights;
    auto left_out = [](int k, std::initializer_list<int> list) {
        for (int x : list)
            if (x == k) return true;
        return false;
    };
    // The comparison is strict, so a weight of exactly 7.5 is missed by the first pass and joins
    // from the next one. Architect, composer and sculptor are not on this list and do count here.
    auto pass = [&](double threshold) {
        double sum = 0;
        for (int k = 1; k <= kLastProfessionCategory; ++k)
            if (w[static_cast<std::size_t>(k)] > threshold &&
                !left_out(k, {category_taxi_driver, category_musician, category_painter, category_actor,
                              category_singer, category_dancer, category_film_director}))
                sum += w[static_cast<std::size_t>(k)];
        return sum;
    };
    // Each pass replaces the total instead of adding to it. Weights 8, 7.2, 6.8 and 6.2 give 8 at
    // 7.5, then 15.2 at 7, 22 at 6.5 and 28.2 at 6, which is the result. Had the pass at 7 reached
    // 30, the two lower thresholds would not have been tried.
    double total = pass(7.5);
    if (total < 35) total = pass(7);
    if (total < 30) {
        total = pass(6.5);
        if (total < 25) total = pass(6);
    }
    // Reached when nothing above 6 was counted. Weights of 5.5 and 5.2 then give a total of 10.7;
    // if nothing passes 5 the total stays 0, and callers must test for that before dividing.
    if (total < 1)
        for (int k = 1; k <= kLastProfessionCategory; ++k)
            if (w[static_cast<std::size_t>(k)] > 5 && !left_out(k, last_pass_left_out))
                total += w[static_cast<std::size_t>(k)];
    return total;
}

// One place line: the place words, the name, a blank, the percentage; the line
// ends in a line break of its own, so an empty line follows it in the chapter.
void place_line(Session& s, const char* words, int category) {
    // An empty place puts out nothing. The percentage is read at this moment, so a place must be
    // raised and limited before its line is written.
    if (category == 0) return;
    emit(s, std::string(words) + s.profession.category_names[static_cast<std::size_t>(category)] + " " +
                percentage_text(place_pct(s, category)) + "%" + "\r\n");
}

// A computers line is dropped for births up to 1945, before computers.
bool printable(const Session& s, int category) { return category != category_computers || s.work_year > 1945; }

}  // namespace

// Adds the eccentric-actor line at most once per session, however often the ranking is repeated.
// It needs Uranus within 2 of the ascendant and a strong Chiron, plus one of three further
// contacts.
void eccentric_actor_check(Session& s) {
    auto& p = s.profession;
    const Reading c{s};
    const double asc_uranus = std::abs(c.sep(kAscendant, kUranus)), asc_mars = std::abs(c.sep(kAscendant, kMars));
    const double mercury_uranus = std::abs(c.sep(kMercury, kUranus));
    // The emitted flag is tested first and set after the line goes out. A Mars separation of 80
    // from the ascendant satisfies the last alternative, as does one below 3, while 81.2 itself is
    // too wide.
    if (p.eccentric_actor_emitted < 1 && asc_uranus < 2 && c.aph(kChiron) > 35 && c.sup(kChiron) > 3 &&
        std::abs(c.karm(kChiron)) > 5 &&
        ((c.sep(kAscendant, kUranus) < 1 && 53 < mercury_uranus && mercury_uranus < 63) || asc_mars < 3 ||
         (79 < asc_mars && asc_mars < 81.2))) {
        rules::record_rule(s, "eccentric_actor_check", "comic");
        emit(s, "Kомик или актер эксцентрик");
        p.eccentric_actor_emitted = 1;
    }
}

// Recomputes places and percentages from the current weights, so the raises from an earlier
// ranking do not pile up on a rerun. It also puts out lines, resets the listing limits and changes
// the rerun flag, so it is not a pure calculation.
void rank_profession_categories(Session& s) {
    auto& p = s.profession;
    const auto& w = p.category_weights;
    auto& place = p.place_category;

    // Places: the heaviest weight not yet placed, the lower category on a tie;
    // a place that no weight above 0 reaches stays empty.
    for (int n = 1; n <= 7; ++n) {
        // Starting from 0 keeps zero and negative weights out, and the strict comparison below
        // gives a tie to the category met first. Once one place stays empty, the places after it
        // stay empty too.
        double best = 0;
        place[static_cast<std::size_t>(n)] = 0;
        for (int k = 1; k <= kLastProfessionCategory; ++k) {
            bool placed = false;
            // Compares with the places filled so far, which is what stops a category from being
            // taken twice.
            for (int m = 1; m < n; ++m) placed = placed || place[static_cast<std::size_t>(m)] == k;
            if (w[static_cast<std::size_t>(k)] > best && !placed) {
                place[static_cast<std::size_t>(n)] = k;
                best = w[static_cast<std::size_t>(k)];
            }
        }
    }
    const int p1 = place[1], p2 = place[2], p3 = place[3], p4 = place[4], p5 = place[5], p6 = place[6],
              p7 = place[7];

    // In the last pass composer and architect are left out as well, while the taxi driver may
    // count there; the extra listing passes a different list, so the two totals can differ for the
    // same weights.
    const double total =
        weights_total(s, {category_musician, category_painter, category_actor, category_singer, category_dancer,
                          category_composer, category_architect, category_film_director});
    // Set on each ranking, so values chosen by the extra listing before a rerun do not survive it.
    p.extra_category_limit = 3;
    p.extra_category_threshold = total > 90 ? 8.5 : 10;

    // With nothing to divide by every category has 0 % and only the header is printed.
    for (int k = 1; k <= kLastProfessionCategory; ++k)
        p.category_percentages[static_cast<std::size_t>(k)] =
            total == 0 ? 0 : w[static_cast<std::size_t>(k)] * 100 / total;
    // A weight of 12 in a total of 60 is a share of 20 and reads 70 after the raise. A musician
    // weight of 25 over a total of 20, which leaves musicians out, is a share of 125, becomes 175
    // and is set to 89.
    if (total != 0 && p1 != 0) {
        set_place_pct(s, p1, place_pct(s, p1) + 50);
        if (place_pct(s, p1) > 99) set_place_pct(s, p1, 89);
    }

    // The flag picks the heading: a rerun is announced as a refinement, after a line of 81 blanks
    // that sets it off from the ranking before it.
    if (p.ranking_recalculation_flag == 1) {
        emit(s, std::string(81, ' '));
        emit(s, std::string("Уточнение после пересчета:") + "\r\n");
    } else {
        emit(s, std::string("Профессии в процентном отношении:") + "\r\n");
    }

    if (total != 0 && p1 != 0) {
        // A computers category in first place for an early birth year is replaced by a general
        // intellectual wording, so the first line is not lost. The places from second to fifth
        // have no such substitute and are skipped.
        if (printable(s, p1))
            place_line(s, " На первом месте - ", p1);
        else
            emit(s, std::string(" На первом месте - ") + "Интеллектуальная профессия." +
                        percentage_text(place_pct(s, p1)) + "%" + "\r\n");
    }

    // The second place must have a share above 5.7 before its raise. If not, the places from the
    // second on get neither lines nor raises, and an actor in first place is not checked for the
    // eccentric line. An empty second place reads 0 and stops here too.
    if (total != 0 && place_pct(s, p2) > 5.7) {
        set_place_pct(s, p2, place_pct(s, p2) + 49);
        // The second share cannot be larger than the first and gets 1 less, so it overtakes only
        // when the first was set down. Shares of 55 and 45 become 105, set to 89, and 94, which is
        // above 89 and is set to 74.5.
        if (place_pct(s, p2) > place_pct(s, p1) || place_pct(s, p2) > 99) set_place_pct(s, p2, 74.5);
        if (p1 == category_actor) eccentric_actor_check(s);
        if (printable(s, p2))
            place_line(s, " На 2-м месте - ", p2);

        // The third place is raised before the eccentric check of the second, but nothing is put
        // out in between, so that line still follows the second place's own.
        set_place_pct(s, p3, place_pct(s, p3) + 47);
        if (p2 == category_actor) eccentric_actor_check(s);
        // A third share of 30 reads 77 after the raise; against a second place set down to 74.5 it
        // is too high and becomes 71.1.
        if (place_pct(s, p3) > place_pct(s, p2) || place_pct(s, p3) > place_pct(s, p1) || place_pct(s, p3) > 99)
            set_place_pct(s, p3, 71.1);
        if (printable(s, p3))
            place_line(s, " На 3-м месте - ", p3);
        if (p3 == category_actor) eccentric_actor_check(s);

        set_place_pct(s, p4, place_pct(s, p4) + 44);
        // From here each place is compared only with the one before it. With the third at 71.1, a
        // fourth share of 28 becomes 72 and is set to 67.2, while a share of 25 becomes 69 and
        // stays.
        if (place_pct(s, p4) > place_pct(s, p3) || place_pct(s, p4) > 99) set_place_pct(s, p4, 67.2);
        if (printable(s, p4))
            place_line(s, " На 4-м месте - ", p4);
        if (p4 == category_actor) eccentric_actor_check(s);

        set_place_pct(s, p5, place_pct(s, p5) + 39);
        // The fifth place has a lower ceiling of its own, 91 where the places before it have 99.
        // Next to a fourth place at 67.2, a share of 30 becomes 69 and is set to 64.
        if (place_pct(s, p5) > place_pct(s, p4) || place_pct(s, p5) > 91) set_place_pct(s, p5, 64);
        if (printable(s, p5))
            place_line(s, " На 5-м месте - ", p5);
        if (p5 == category_actor) eccentric_actor_check(s);

        set_place_pct(s, p6, place_pct(s, p6) + 34);
        if (place_pct(s, p6) > place_pct(s, p5)) set_place_pct(s, p6, 59);
        if (printable(s, p6)) {
            // The actor's sixth place gives way to the eccentric-actor line.
            if (p6 == category_actor)
                eccentric_actor_check(s);
            else
                place_line(s, " На 6-м месте - ", p6);
        } else {
            // Computers before 1946: the seventh place stands in for the sixth.
            set_place_pct(s, p7, place_pct(s, p7) + 33);
            // The line carries the words for the sixth place although it shows the seventh
            // category. The seventh percentage is raised by 33 only on this path; otherwise it
            // keeps its plain share.
            if (printable(s, p7))
                place_line(s, " На 6-м месте - ", p7);
        }
    }

    // Marks the requested rerun as done. A first ranking, with the flag at neither 1 nor 2, leaves
    // it as it was, so a later merge may still ask for one.
    if (p.ranking_recalculation_flag == 1) p.ranking_recalculation_flag = 2;
}

// --- Reruns and the extra listing -------------------------------------------------------

namespace {

// Both ends of the range are included. Callers ask for named categories, so an empty place, held
// as 0, does not match.
bool at_place(const Session& s, int category, int from, int to) {
    for (int n = from; n <= to; ++n)
        if (s.profession.place_category[static_cast<std::size_t>(n)] == category) return true;
    return false;
}

// Moves weight `from` into weight `into` and prints the ranking again, unless a
// rerun has been printed already.
void merge_and_rerank(Session& s, int into, int from) {
    // The two categories must differ: with into equal to from, the doubled weight would be cleared
    // by the second assignment.
    auto& w = s.profession.category_weights;
    w[static_cast<std::size_t>(into)] = w[static_cast<std::size_t>(into)] + w[static_cast<std::size_t>(from)];
    w[static_cast<std::size_t>(from)] = 0;
    // With a rerun already out, the weights still move but places and percentages stay as last
    // ranked. Later tests of weights then see the merge, while tests of places do not until
    // another ranking is made.
    if (s.profession.ranking_recalculation_flag != 2) {
        s.profession.ranking_recalculation_flag = 1;
        rank_profession_categories(s);
    }
}

// A category that may be listed only with enough of its own counter (or, for the
// computers and the drivers, a late enough birth year).
bool listing_filter(const Session& s, int k) {
    // Keeps weakly supported arts out of the listing even when their weight is high, since that
    // weight includes the whole creative counter. Creative 9 and painter 1.5 make a weight of
    // 10.5, yet the painter is refused because 1.5 is not above 2.
    switch (k) {
        case category_sculptor: return counter(s, category_counter_sculptor) >= 2;
        case category_musician: return counter(s, category_counter_musician) > 2;
        case category_painter: return counter(s, category_counter_painter) > 2;
        case category_actor: return counter(s, category_counter_design) > 2;
        case category_singer: return counter(s, category_counter_singer) > 2;
        case category_dancer: return counter(s, category_counter_dancer) > 2;
        case category_film_director: return counter(s, category_counter_film_director) > 1;
        case category_computers: return s.work_year > 1945;
        case category_sport: return counter(s, category_counter_architect) > 2;
        case category_driver:
        case category_taxi_driver: return s.work_year > 1900;
        default: return true;
    }
}

}  // namespace

// Expects a finished ranking, because its tests read places and raised percentages. It merges
// related categories, grants two bonuses that may repeat the ranking, and then lists strong
// categories that took none of the first six places.
void ranking_reruns_and_extra_listing(Session& s) {
    auto& p = s.profession;
    auto& w = p.category_weights;
    const auto pl = [&](int n) { return p.place_category[static_cast<std::size_t>(n)]; };
    const auto pct = [&](int k) { return p.category_percentages[static_cast<std::size_t>(k)]; };

    // Merge blocks, each on the places as they stand when it starts.
    if (at_place(s, category_psychic, 4, 6) && at_place(s, category_astrologer, 1, 3))
        merge_and_rerank(s, category_astrologer, category_psychic);
    // The reverse case, with the psychic category ahead, still merges into astrology. A psychic
    // category in third place counts only if the astrologer weight is above 5.5; in first or
    // second place that weight is not asked for.
    if (at_place(s, category_astrologer, 4, 6) &&
        (at_place(s, category_psychic, 1, 2) || (pl(3) == category_psychic && w[category_astrologer] > 5.5)))
        merge_and_rerank(s, category_astrologer, category_psychic);
    // These are raised percentages. A filled fifth place reads above 39 and a sixth above 34 once
    // the ranking has raised them, so the limits fail only where the second place was too weak and
    // the raises were skipped.
    if (at_place(s, category_astrologer, 5, 6) && at_place(s, category_psychic, 5, 6) && place_pct(s, pl(5)) > 35 &&
        place_pct(s, pl(6)) > 30)
        merge_and_rerank(s, category_astrologer, category_psychic);
    if (at_place(s, category_mixed, 1, 6) && at_place(s, category_police, 1, 6))
        merge_and_rerank(s, category_police, category_mixed);
    // The limits apply to raised percentages, so they depend on the place as well as the weight. A
    // trade share of 10 reads 57 in third place and passes 55, but 54 in fourth place and fails.
    if (at_place(s, category_trade, 1, 6) && at_place(s, category_sales, 1, 6) && pct(category_trade) > 55 &&
        pct(category_sales) > 46)
        merge_and_rerank(s, category_trade, category_sales);
    // Runs after the merge with sales, so the trade weight moved into business may already include
    // the sales weight.
    if (at_place(s, category_trade, 1, 6) && at_place(s, category_business, 1, 6) && w[category_business] > 2 &&
        w[category_trade] > 2)
        merge_and_rerank(s, category_business, category_trade);

    // The same passes as the ranking's, the art categories and the taxi driver
    // left out of the last pass too.
    const double extra_total =
        weights_total(s, {category_taxi_driver, category_musician, category_painter, category_actor, category_singer,
                          category_dancer, category_film_director});
    // Starting values for totals that none of the later steps matches. A rerun in between replaces
    // them with the ranking's own, where the limit is 3 instead of 2.
    p.extra_category_limit = 2;
    p.extra_category_threshold = extra_total > 90 ? 8.5 : 10;

    // Sport and writer bonuses, each printing the ranking again.
    if (at_place(s, category_sport, 2, 6) && at_place(s, category_mixed, 1, 6)) {
        // Unlike a merge, this bonus sets the flag to 1 even when a rerun is already out, so it
        // does bring another ranking.
        w[category_sport] += 2;
        p.ranking_recalculation_flag = 1;
    }
    // Merges leave the flag at 2, so a value of 1 here comes from the bonus. The ranking must be
    // redone before the writer test below, which reads the new places.
    if (p.ranking_recalculation_flag == 1) rank_profession_categories(s);
    if (at_place(s, category_philologist, 2, 6) && at_place(s, category_writer, 1, 6)) {
        w[category_writer] += 2;
        p.ranking_recalculation_flag = 1;
    }
    if (p.ranking_recalculation_flag == 1) rank_profession_categories(s);

    // Limit and threshold by the total; each later hit replaces the earlier values.
    if (extra_total > 250) p.extra_category_threshold = 5.3, p.extra_category_limit = 4;
    // The bounds are strict on both sides, so a total of exactly 250, 175 or 141 matches none of
    // these upper steps and keeps the values already set, as do totals from 81 to 125.
    if (extra_total > 175 && extra_total < 250) p.extra_category_threshold = 6, p.extra_category_limit = 3;
    if (extra_total > 141 && extra_total < 175) p.extra_category_threshold = 7;
    if (extra_total > 125 && extra_total < 141) p.extra_category_threshold = 7.5;
    // From here the ranges overlap and the last match wins. A total of 60 takes 9.5 and a limit of
    // 3, then 9; a total of 30 goes on to 15 and keeps 3; a total of 8 ends with 15 and a limit of
    // 4.
    if (extra_total < 81) p.extra_category_threshold = 9.5, p.extra_category_limit = 3;
    if (extra_total < 70) p.extra_category_threshold = 9;
    if (extra_total < 40) p.extra_category_threshold = 15;
    if (extra_total < 9) p.extra_category_limit = 4;

    // Nothing to list when no weight counted.
    if (extra_total == 0) return;
    int listed = 0;
    for (int k = 1; k <= kLastProfessionCategory; ++k) {
        // A reference, so the adjustments below are written back to the session and not just to
        // the printed text.
        auto& x = p.category_percentages[static_cast<std::size_t>(k)];
        // Tested on the percentage before the adjustments below, so a later reduction cannot take
        // a category out again. A NaN fails the comparison and is skipped.
        if (!(x >= p.extra_category_threshold)) continue;
        const bool placed = at_place(s, k, 1, 6);
        if (x > 17 && !placed) {
            // A strong category outside the places is raised and then brought down in steps, each
            // test seeing the result of the one before. A share of 75 becomes 95, then 65; 68
            // becomes 88, then 63; 57 becomes 77, then 62.
            x += 20;
            if (x > 90) x -= 30;
            if (x > 85) x -= 25;
            if (x > 80) x -= 20;
            if (x > 75) x -= 15;
            // Aims to keep the figure in line with the lowest places. A share of 40 becomes 60,
            // and with the sixth place at 50 it drops to 46. An empty fifth or sixth place reads
            // 0, so the reduction then applies as well.
            if (x > 70 || x > place_pct(s, pl(5)) || x > place_pct(s, pl(6))) x -= 14;
        }
        // A category refused here does not use up one of the listing's lines.
        if (!listing_filter(s, k)) continue;
        // Lines are granted in order of category number, not of weight, so with a limit of 2 a
        // heavier category with a higher number can be left out.
        if (!placed && listed < p.extra_category_limit) {
            listed += 1;
            // The seventh place uses up a line without being printed.
            if (k != pl(7))
                emit(s, p.category_names[static_cast<std::size_t>(k)] + " " + percentage_text(x) + "%" + "\r\n");
        }
    }
}

// --- The driver ---------------------------------------------------------------------------

void profession_categories_driver(Session& s) {
    // Runs the whole chain on one session. The aptitude rules and the scorers come first because
    // the weight step reads the counters, and a count made after it would not reach the ranking.
    s.profession.profession_points_accumulator = 0;
    astrology_aptitude_rules(s);
    category_scores_arts_creativity(s);
    category_scores_sport_teaching(s);
    category_scores_law_office_medicine(s);
    category_scores_mental_work_inspiration(s);
    category_scores_clients_languages_finance(s);
    category_weight_step(s);
    // This step and the naming after it both look at the last profession line. The ranking puts
    // out lines of its own, so moving either behind it would make them test a ranking line
    // instead.
    last_line_bonuses(s);
    name_profession_categories(s);
    rank_profession_categories(s);
    ranking_reruns_and_extra_listing(s);
}
