// The case reader and runner of direction_rows.h.
#include "forecast/directions/direction_rows.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/points.h"
#include "report/report_channels.h"
#include "report/rule_runner.h"

namespace direction_rows {
namespace {

// Turns the short case strings of the tests into session state and checks that one listed row
// writes, or stays silent, on it. read_case() splits a string into settings, each tied to an entry
// of labels() that knows which session field to fill, and row_line() finds the row's text and file
// in the rule listing. run_cases() puts the values in, has writes() run the table and search the
// file, then tries the stopping values one at a time. The session is shared by all rows of a
// table, so values are cleared after each row and files after each run.
enum class Index { None,
                   Point,
                   House,
                   Pair };

// A value as written in a case: a number, a point's name or a word.
struct Value {
    // Kept as written, because only the label's setter knows whether it is to be read as a number
    // or as a word.
    std::string text;
    double number() const {
        static const std::map<std::string, int, std::less<>> points = {
            {"Ascendant", kAscendant}, {"Sun", kSun}, {"Moon", kMoon}, {"Mercury", kMercury}, {"Venus", kVenus}, {"Mars", kMars}, {"Jupiter", kJupiter}, {"Saturn", kSaturn}, {"Uranus", kUranus}, {"Neptune", kNeptune}, {"Pluto", kPluto}, {"Chiron", kChiron}, {"NorthNode", kNorthNode}, {"SouthNode", kSouthNode}, {"Selena", kSelena}, {"Lilith", kLilith}, {"Proserpina", kProserpina}, {"MC", kMC}, {"PartOfFortune", kPartOfFortune}, {"CrossOfFate", kCrossOfFate}};
        // Names are tried before numbers, so CR[5]=Pluto stores Pluto's point number.
        const auto p = points.find(text);
        // std::stod throws on text that does not start with a number, so a misspelt point name
        // ends the test with an error instead of passing as 0.
        return p != points.end() ? p->second : std::stod(text);
    }
    // A dash is the written form of an empty state, and unset() uses it to clear a word.
    std::string word() const { return text == "-" ? std::string() : text; }
};

using Setter = void (*)(Session&, int, int, const Value&);

// Setters are plain function pointers, so the lambdas in the table cannot capture; what they need
// comes in as session, two indices and value. A setter for a single value ignores both indices.
struct Label {
    // read_case() treats only House apart, reading its index as a plain number. For the others the
    // brackets hold point names, and a comma brings the second one.
    Index index;
    Setter set;
    // Must be true for fields that hold text: without it unset() would leave the word "0" in the
    // field instead of an empty one.
    bool word = false;
};

// Every value the direction tables read, under its name in ForecastLabels.
const std::map<std::string, Label, std::less<>>& labels() {
    using V = const Value&;
    // Built once and never changed, which lets settings hold pointers to its entries. A case that
    // names a value absent from here is refused by read_case().
    static const std::map<std::string, Label, std::less<>> all = {
        // The solar-return chart against the birth chart.
        {"SS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_to_natal_state[i] = v.word(); }, true}},
        {"SA", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_to_natal_affliction_sum[i] = v.number(); }}},
        {"SU", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_to_natal_support_sum[i] = v.number(); }}},
        {"SNAT", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_to_natal_affliction_total = v.number(); }}},
        {"SNST", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_to_natal_support_total = v.number(); }}},
        {"SPM", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_phenomenal_aspects_minus[i] = v.number(); }}},
        {"SPP", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_phenomenal_aspects_plus[i] = v.number(); }}},
        {"SEM", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_everyday_aspects_minus[i] = v.number(); }}},
        // The transit chart against the birth chart.
        {"TS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_to_natal_state[i] = v.word(); }, true}},
        {"TA", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_to_natal_affliction_sum[i] = v.number(); }}},
        {"TU", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_to_natal_support_sum[i] = v.number(); }}},
        {"TNAT", {Index::None, [](Session& s, int, int, V v) { s.forecast.transit_to_natal_affliction_total = v.number(); }}},
        {"TNST", {Index::None, [](Session& s, int, int, V v) { s.forecast.transit_to_natal_support_total = v.number(); }}},
        {"TT", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_tense_points[i] = v.number(); }}},
        {"TH", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_harmonious_points[i] = v.number(); }}},
        {"TMN", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_to_natal_minor_tense[i] = v.number(); }}},
        // The transit chart within itself.
        {"TAF", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_affliction_sum[i] = v.number(); }}},
        {"TSU", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_support_sum[i] = v.number(); }}},
        {"TMS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_minor_tense_strength[i] = v.number(); }}},
        {"TPS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.transit_planet_state[i] = v.word(); }, true}},
        {"TAT", {Index::None, [](Session& s, int, int, V v) { s.forecast.transit_affliction_total = v.number(); }}},
        {"TST", {Index::None, [](Session& s, int, int, V v) { s.forecast.transit_support_total = v.number(); }}},
        // The solar-return chart within itself.
        {"SPS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_point_state[i] = v.word(); }, true}},
        {"SAF", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_affliction_sum[i] = v.number(); }}},
        {"SSU", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_support_sum[i] = v.number(); }}},
        {"STS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_tense_strength_plain[i] = v.number(); }}},
        {"SCS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_conjunction_strength[i] = v.number(); }}},
        {"SMS", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_minor_tense_strength[i] = v.number(); }}},
        {"SAT", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_affliction_total = v.number(); }}},
        {"SST", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_support_total = v.number(); }}},
        {"SK", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_karmic_status[i] = v.number(); }}},
        {"SAP", {Index::Point, [](Session& s, int i, int, V v) { s.forecast.solar_aphetic_status[i] = v.number(); }}},
        {"SAN", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_anareta = v.number(); }}},
        {"SR", {Index::House, [](Session& s, int n, int, V v) { s.forecast.solar_cusp_ruler[n] = v.number(); }}},
        {"solar_alcocoden", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_alcocoden = v.number(); }}},
        {"solar_earth_total", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_earth_total = v.number(); }}},
        {"solar_fire_total", {Index::None, [](Session& s, int, int, V v) { s.forecast.solar_fire_total = v.number(); }}},
        {"solar_natal_separation",
         {Index::Pair, [](Session& s, int i, int j, V v) { s.forecast.solar_natal_separation_table[i][j] = v.number(); }}},
        // The birth chart.
        {"NS", {Index::Point, [](Session& s, int i, int, V v) { s.planet_state[i] = v.word(); }, true}},
        {"NK", {Index::Point, [](Session& s, int i, int, V v) { s.karmic_status[i] = v.number(); }}},
        {"NA", {Index::Point, [](Session& s, int i, int, V v) { s.aphetic_status[i] = v.number(); }}},
        {"NAF", {Index::Point, [](Session& s, int i, int, V v) { s.natal.afflicting_sum[i] = v.number(); }}},
        {"NSU", {Index::Point, [](Session& s, int i, int, V v) { s.natal.supporting_sum[i] = v.number(); }}},
        {"NPM", {Index::Point, [](Session& s, int i, int, V v) { s.natal.phenomenal_aspects_minus[i] = v.number(); }}},
        {"NSUT", {Index::None, [](Session& s, int, int, V v) { s.natal.supporting_total = v.number(); }}},
        {"NAFT", {Index::None, [](Session& s, int, int, V v) { s.natal.afflicting_total = v.number(); }}},
        {"EDS", {Index::Point, [](Session& s, int i, int, V v) { s.natal.essential_dignity_score[i] = v.number(); }}},
        {"MAL", {Index::Point, [](Session& s, int i, int, V v) { s.malefic_points[i] = v.number(); }}},
        {"AN", {Index::None, [](Session& s, int, int, V v) { s.natal.anareta_planet = v.number(); }}},
        {"anareta_ancient", {Index::None, [](Session& s, int, int, V v) { s.natal.anareta_ancient = v.number(); }}},
        {"alcocoden_planet", {Index::None, [](Session& s, int, int, V v) { s.natal.alcocoden_planet = v.number(); }}},
        {"sep",
         {Index::Pair, [](Session& s, int i, int j, V v) {
              // The pair is put in rising order, so sep[Sun,Moon] and sep[Moon,Sun] fill the same
              // cell. The solar_natal_separation table above keeps the order as written.
              s.natal.separation_matrix[point_pair_cell(std::min(i, j), std::max(i, j))] = v.number();
          }}},
        {"R", {Index::House, [](Session& s, int n, int, V v) { s.natal.natal_cusp_ruler[n] = v.number(); }}},
        {"CR", {Index::House, [](Session& s, int n, int, V v) { s.natal.natal_cusp_classic_ruler[n] = v.number(); }}},
        {"vedic_house_lord", {Index::House, [](Session& s, int n, int, V v) { s.natal.vedic_house_lord[n] = v.number(); }}},
        {"vedic_house_sign", {Index::House, [](Session& s, int n, int, V v) { s.vedic.vedic_house_sign[n] = v.number(); }}},
        {"vedic_status_code", {Index::Point, [](Session& s, int i, int, V v) { s.vedic_status_code[i] = v.word(); }, true}},
        {"natal_positions", {Index::Point, [](Session& s, int i, int, V v) { s.natal_positions[i] = v.number(); }}},
        {"natal_cusps", {Index::House, [](Session& s, int n, int, V v) { s.natal_cusps[n] = v.number(); }}},
        {"element_of_sign", {Index::House, [](Session& s, int n, int, V v) { s.natal.element_of_sign[n] = v.number(); }}},
        {"benefic_points", {Index::Point, [](Session& s, int i, int, V v) { s.benefic_points[i] = v.number(); }}},
        {"cosmic_status", {Index::Point, [](Session& s, int i, int, V v) { s.cosmic_status[i] = v.number(); }}},
        {"profession_significance", {Index::Point, [](Session& s, int i, int, V v) { s.profession_significance[i] = v.number(); }}},
        {"accidental_dignity_score", {Index::Point, [](Session& s, int i, int, V v) { s.natal.accidental_dignity_score[i] = v.number(); }}},
        {"major_aspect_count", {Index::Point, [](Session& s, int i, int, V v) { s.natal.major_aspect_count[i] = v.number(); }}},
        {"retrograde_flags", {Index::Point, [](Session& s, int i, int, V v) { s.natal.retrograde_flags[i] = v.number() != 0; }}},
        {"fame", {Index::None, [](Session& s, int, int, V v) { s.natal.fame_score = v.number(); }}},
        {"LSM", {Index::None, [](Session& s, int, int, V v) { s.natal.life_score_marriage = v.number(); }}},
        {"life_score_marriage_troubles", {Index::None, [](Session& s, int, int, V v) { s.natal.life_score_marriage_troubles = v.number(); }}},
        {"life_score_children", {Index::None, [](Session& s, int, int, V v) { s.natal.life_score_children = v.number(); }}},
        {"life_score_children_troubles", {Index::None, [](Session& s, int, int, V v) { s.natal.life_score_children_troubles = v.number(); }}},
        {"life_score_wealth", {Index::None, [](Session& s, int, int, V v) { s.natal.life_score_wealth = v.number(); }}},
        {"life_score_poverty", {Index::None, [](Session& s, int, int, V v) { s.natal.life_score_poverty = v.number(); }}},
        {"fire", {Index::None, [](Session& s, int, int, V v) { s.natal.element_fire_weight = v.number(); }}},
        {"water", {Index::None, [](Session& s, int, int, V v) { s.natal.element_water_weight = v.number(); }}},
        {"element_earth_weight", {Index::None, [](Session& s, int, int, V v) { s.natal.element_earth_weight = v.number(); }}},
        {"element_air_weight", {Index::None, [](Session& s, int, int, V v) { s.natal.element_air_weight = v.number(); }}},
        {"cross_mutable_weight", {Index::None, [](Session& s, int, int, V v) { s.natal.cross_mutable_weight = v.number(); }}},
        {"cross_cardinal_weight", {Index::None, [](Session& s, int, int, V v) { s.natal.cross_cardinal_weight = v.number(); }}},
        {"health_score", {Index::None, [](Session& s, int, int, V v) { s.natal.health_score = v.number(); }}},
        {"illness_score", {Index::None, [](Session& s, int, int, V v) { s.natal.illness_score = v.number(); }}},
        {"harmonic_yang_total", {Index::None, [](Session& s, int, int, V v) { s.natal.harmonic_yang_total = v.number(); }}},
        {"career_honour_score", {Index::None, [](Session& s, int, int, V v) { s.profession.career_honour_score = v.number(); }}},
        {"profession_significator", {Index::None, [](Session& s, int, int, V v) { s.profession.profession_significator = v.number(); }}},
        {"chart_state", {Index::House, [](Session& s, int n, int, V v) { s.chart_state[n] = v.number(); }}},
        // The person and the direction.
        {"age", {Index::None, [](Session& s, int, int, V v) { s.forecast.person_age_years = v.number(); }}},
        {"sex", {Index::None, [](Session& s, int, int, V v) { s.person_sex = v.number(); }}},
        {"arc", {Index::None, [](Session& s, int, int, V v) { s.forecast.directions.direction_arc_years = v.number(); }}},
    };
    return all;
}

// Passes through Value, so an index may be a point's name or its number.
int point_number(std::string_view name) { return static_cast<int>(Value{std::string(name)}.number()); }

// One value of a case: where it goes, its writing value (or unset) and the
// values that stop the line.
struct Setting {
    std::string name;
    // Points into the static table of labels(), so a setting may be copied or moved freely.
    const Label* label;
    // Stay 0 for a value written without brackets; j is filled only for a pair.
    int i = 0, j = 0;
    // Tells a value given with = from one that has only stops or a bare name, whose starting state
    // is the cleared one.
    bool has_base = false;
    Value base;
    // Each is tried alone, with the other settings at their writing values.
    std::vector<Value> stops;

    void set(Session& s, const Value& v) const { label->set(s, i, j, v); }
    // Writes 0 or the empty word, not what the field held before the case, so a value the test
    // itself set is lost once a case names the same field.
    void unset(Session& s) const { set(s, Value{label->word ? "-" : "0"}); }
    void put_base(Session& s) const {
        if (has_base) set(s, base);
        else unset(s);
    }
};

// Items are parted by blanks and have the form name[index]=value!stop!stop, where all but the name
// may be left out. In arc=24.5!24!60 the line is to be written at 24.5 and to stop at 24 and at
// 60.
std::vector<Setting> read_case(const std::string& values) {
    std::vector<Setting> out;
    std::size_t pos = 0;
    while (pos < values.size()) {
        // For the last item find() gives npos, which min() turns into the end of the string; pos
        // then passes the end and the loop closes.
        const std::size_t end = std::min(values.find(' ', pos), values.size());
        const std::string item = values.substr(pos, end - pos);
        pos = end + 1;
        // Two blanks in a row give an empty item, which is passed over.
        if (item.empty()) continue;
        Setting st;
        // For a bare name k is npos, so the name is the whole item, and both the bracket step and
        // the loop over marks are skipped.
        std::size_t k = item.find_first_of("[=!");
        st.name = item.substr(0, k);
        const auto l = labels().find(st.name);
        // A misspelt name throws, since a value silently dropped could let a case pass without
        // testing its condition.
        if (l == labels().end()) throw std::invalid_argument("no such value: " + item);
        st.label = &l->second;
        if (k < item.size() && item[k] == '[') {
            const std::size_t close = item.find(']', k);
            const std::string index = item.substr(k + 1, close - k - 1);
            const std::size_t comma = index.find(',');
            // Houses are given by number alone, as in R[10]=Neptune; a point's name here would
            // make std::stoi throw.
            if (st.label->index == Index::House) st.i = std::stoi(index);
            else if (comma == std::string::npos) st.i = point_number(index);
            else {
                st.i = point_number(index.substr(0, comma));
                st.j = point_number(index.substr(comma + 1));
            }
            // Moves to the first mark after the bracket, or to the end of the item.
            k = close + 1;
        }
        // One turn for each mark and the text after it. For arc=24.5!24!60 the marks are at 3, 8
        // and 11, giving the base 24.5 and then the stops 24 and 60. A second = would replace the
        // base.
        while (k < item.size()) {
            const char mark = item[k];
            const std::size_t next = std::min(item.find_first_of("=!", k + 1), item.size());
            Value v{item.substr(k + 1, next - k - 1)};
            if (mark == '=') {
                st.has_base = true;
                st.base = v;
            } else {
                st.stops.push_back(v);
            }
            k = next;
        }
        // Settings keep the order of the string, so if a field is named twice the later base is
        // the one in force.
        out.push_back(std::move(st));
    }
    return out;
}

// The line a row writes, for a man and for a woman, and the file it goes to.
struct RowLine {
    // The woman's text may be empty, in which case the row has one text for both sexes.
    std::string text, text_woman;
    std::string file;
};

// Writers not named here count as writing to 0.sol. A row sent to another file needs its own line
// here: otherwise check() would search the wrong file and fail, and expect_silent() would pass
// without proving anything. The new file also belongs in the clean-up list of writes().
std::string file_of(rules::Writer to) {
    if (to == report_append_rect || to == report_append_rect_after_age_header) return "rect.txt";
    if (to == report_append_sol_2) return "2.sol";
    return "0.sol";
}

RowLine row_line(const RowTable& table, int point, const std::string& id) {
    // The listing is fetched once and kept for all later rows.
    static const std::vector<rules::ListedRow> listing = rules::listing();
    // The listing keeps the birth-minute check of a routine under the same name with this suffix,
    // so the mode decides which of the two sets of rows is searched.
    const std::string routine = table.mode == Mode::Check ? std::string(table.listed) + " (birth-minute check)"
                                                          : std::string(table.listed);
    // Tables run as an opening or a driver have no point to choose a case by; their rows are
    // listed under case 0, whatever point the test names.
    const double value = table.mode == Mode::Opening || table.mode == Mode::Driver ? 0 : point;
    for (const rules::ListedRow& r : listing)
        if (r.routine == routine && r.case_value == value && r.id == id) return {r.text, r.text_woman, file_of(r.to)};
    // A wrong id or point must not look like a silent row, so it throws.
    throw std::invalid_argument("no row " + id + " of point " + std::to_string(point) + " in " + routine);
}

}  // namespace

// Places one directed planet 0.05 past the natal entry at 120 and parks the rest. The index must
// lie within 1 to 16, the range filled here.
void directed_on_natal_sun(Session& s, int planet) {
    s.mainwin.birth_latitude = 55;
    s.forecast.directed_right_ascensions_ready = true;
    // Gives 100, 120 and so on up to 280.
    for (int k = 0; k <= 9; ++k) s.natal_right_ascensions[k] = 100 + 20 * k;
    // From 45 the natal entries are 55, 75, 95 and so on up to 235 away, at least 5 from a
    // multiple of 30, which keeps the parked planets clear of such aspects.
    for (int k = 1; k <= 16; ++k) s.forecast.directions.directed_right_ascensions[k] = 45;
    // Has to follow the loop, which would set this planet back to 45.
    s.forecast.directions.directed_right_ascensions[planet] = 120.05;
}

}  // namespace direction_rows

// Runs the table once on the session as it stands and tells whether the file then holds the line.
// Each run starts with empty channel memories and ends with the files deleted, so calls do not
// affect one another through the reports.
bool DirectionRows::writes(const direction_rows::RowTable& table, int point, const std::string& file,
                           const std::string& line) {
    using direction_rows::Mode;
    DirectionsState& d = s.forecast.directions;
    // The channels drop a line equal to the last one sent. Since the same row is run again and
    // again, a line remembered from the run before would make a writing row look silent.
    s.report.last_line_channel_1 = Var();
    s.report.last_line_channel_6 = Var();
    s.report.last_line_channel_7 = Var();
    s.report.last_line_channel_9 = Var();
    s.form.Label71.caption = "";
    // Zero is the forecast mode; the check and the tables that read their point from this field
    // replace it below.
    s.current_point_index = 0;
    // The mode names the field from which the table takes its point. A table whose run function
    // sets the significator itself, as for shared blocks, overrides the choice made here.
    switch (table.mode) {
        case Mode::SunTarget: d.loop_index_k1 = point; break;
        case Mode::Significator: d.direction_significator = point; break;
        case Mode::Check:
            // Selects the birth-minute check, where the point comes from the significator.
            s.current_point_index = 5;
            d.direction_significator = point;
            break;
        case Mode::CurrentPoint: s.current_point_index = point; break;
        case Mode::Opening:
        case Mode::Driver: break;
    }
    table.run(s);
    // Read before the clean-up below, which removes the file.
    const std::vector<std::string> written = lines(file);
    // All four go, not only the one searched: a run may also write headings or lines of other
    // rows, which would stay for the next.
    for (const char* name : {"0.sol", "2.sol", "rect.txt", "statist_solar.txt"}) delete_report_file(s, name);
    // The whole line must match, and other lines in the file do no harm.
    return std::find(written.begin(), written.end(), line) != written.end();
}

// Needs each row to write on its base values and to stop at each of its stopping values.
void DirectionRows::check(const direction_rows::RowTable& table) { run_cases(table, true); }

// Tries the base values alone, the very ones on which check() needs the row to write. Silence
// therefore comes from what the caller changed, such as the aspect or the promissor.
void DirectionRows::expect_silent(const direction_rows::RowTable& table) { run_cases(table, false); }

// A row makes one run for its base values and, when it is held to write, one more for each stop.
// For arc=24.5!24!60 NK[Moon]=-3.5!-3 NK[Mercury]=-2.5!-2 that is 1 + 4 = 5 runs.
void DirectionRows::run_cases(const direction_rows::RowTable& table, bool held) {
    using namespace direction_rows;
    for (const RowCase& c : table.rows) {
        SCOPED_TRACE(std::string(table.listed) + ", point " + std::to_string(c.point) + ", row " + c.id);
        const RowLine row = row_line(table, c.point, c.id);
        // The line the row writes for the sex the values give.
        const auto line = [&] { return s.person_sex == 2 && !row.text_woman.empty() ? row.text_woman : row.text; };
        const std::vector<Setting> settings = read_case(c.values);
        // All base values go in before the first run, as a row may depend on several of them at
        // once.
        for (const Setting& st : settings) st.put_base(s);
        if (!held) {
            EXPECT_FALSE(writes(table, c.point, row.file, line())) << "written on " << c.values;
        } else {
            // Comes before the stops, because a row that is silent on its base values would pass
            // all of them for the wrong reason.
            EXPECT_TRUE(writes(table, c.point, row.file, line())) << "the row does not write on " << c.values;
            for (const Setting& st : settings)
                for (const Value& stop : st.stops) {
                    // Only this value leaves its base, so silence shows that this one condition
                    // closes the row.
                    st.set(s, stop);
                    EXPECT_FALSE(writes(table, c.point, row.file, line()))
                        << "still written with " << st.name << " = " << stop.text;
                    // Back to the base before the next stop, or two conditions would be broken at
                    // once and the second would go untested.
                    st.put_base(s);
                }
        }
        // The next row names its own values and may not mention these; left in place they could
        // open or close it.
        for (const Setting& st : settings) st.unset(s);
    }
}
