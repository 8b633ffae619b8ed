#include "corpus/corpus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "chart/points.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "reading/reading_context.h"
#include "profession/notation/notation.h"
#include "report/rule_runner.h"
#include "runs/forecast_driver.h"
#include "runs/personal_horoscope.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

#include "astro/house_of_longitude.h"

namespace {

// --- The births -----------------------------------------------------------------

// A small generator whose draws are the same on every machine and compiler
// (the standard library's distributions are not).
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}
    // 0 .. n-1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

constexpr std::uint64_t kSeed = 20261212;
constexpr int kFirstYear = 1900, kLastYear = 2030;
constexpr int kLastForecastYear = 2050;
// 66 degrees 33 minutes: the polar circles.
constexpr int kPolarCircleMinutes = 66 * 60 + 33;

int days_in_month(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Degrees and minutes of an angle given in whole minutes, as typed: the sign on
// the degrees, the minutes without it. An angle within a degree of zero is typed
// north or east (a "-0" would lose its sign), so the draw keeps it positive.
void angle_boxes(int minutes, std::string& degrees_box, std::string& minutes_box) {
    degrees_box = std::to_string(minutes / 60);
    minutes_box = std::to_string(std::abs(minutes) % 60);
}

CorpusBirth drawn_birth(Draw& d, int number) {
    CorpusBirth out;
    out.number = number;
    BirthData& b = out.typed;
    b.name = "Рождение";
    const int year = kFirstYear + d.below(kLastYear - kFirstYear + 1);
    const int month = 1 + d.below(12);
    b.year = std::to_string(year);
    b.month = std::to_string(month);
    b.day = std::to_string(1 + d.below(days_in_month(month, year)));
    b.hour = std::to_string(d.below(24));
    b.minute = std::to_string(d.below(60));

    int latitude = d.below(kPolarCircleMinutes + 1);
    if (d.below(2) == 1 && latitude >= 60) latitude = -latitude;
    int longitude = d.below(360 * 60 + 1) - 180 * 60;
    if (longitude < 0 && longitude > -60) longitude = -longitude;
    angle_boxes(latitude, b.latitude_degrees, b.latitude_minutes);
    angle_boxes(longitude, b.longitude_degrees, b.longitude_minutes);

    // The zone of the longitude, now and then an hour off it (a country's own
    // zone) or with half or three quarters of an hour.
    int zone = static_cast<int>(std::lround(longitude / 60.0 / 15.0));
    if (d.below(8) == 0) zone += d.below(2) == 0 ? -1 : 1;
    zone = std::clamp(zone, -12, 14);
    const int extra = d.below(12);
    const int zone_minutes = zone == 0 ? 0 : extra == 0 ? 30
                                         : extra == 1   ? 45
                                                        : 0;
    b.zone = std::to_string(zone);
    out.zone_minutes = std::to_string(zone_minutes);

    b.female = d.below(2) == 1;
    const int accuracy = d.below(20);
    out.accuracy_option = accuracy < 8 ? "Option7" : accuracy < 13 ? "Option8"
                                                 : accuracy < 16   ? "Option17"
                                                                   : "Option9";
    // An unknown time is typed now with the hour box left empty, now with an hour.
    if (out.accuracy_option == "Option9" && d.below(2) == 0) b.hour = b.minute = "";
    out.forecast_year = std::to_string(std::min(year + 1 + d.below(80), kLastForecastYear));
    return out;
}

// Births picked by hand for rules the draw does not reach, each found by
// drawing births until one reached its rule; their zones are taken as typed
// (no summer time on them).
std::vector<CorpusBirth> picked_births(int first_number) {
    // clang-format off
    std::vector<CorpusBirth> out = {
        // The lord of II in XII with Saturn and Jupiter afflicted: poverty
        // (vedic_house_lord_placement_reading II.13).
        {0, {"Рождение", "1946", "1", "11", "4", "46", "1", "40", "6", "16", "30", false}, "0", "Option7", "1990"},
        // Venus in a double sign with a malefic, the lord of VII weak: more than
        // one marriage (vedic_marriage_count_reading 14).
        {0, {"Рождение", "2015", "2", "27", "13", "20", "-9", "-47", "50", "-135", "39", false}, "0", "Option7", "2050"},
        // The same with Venus in Gemini.
        {0, {"Рождение", "1925", "6", "19", "3", "36", "-10", "14", "51", "-147", "42", false}, "0", "Option7", "1953"},
        // Mars benefic in the Vedic status with Saturn well placed: a successful
        // career (vedic_mars_house_reading IV.1).
        {0, {"Рождение", "1979", "8", "7", "21", "30", "2", "-23", "30", "24", "18", false}, "0", "Option7", "2005"},
        // The period of Saturn with solar Jupiter and Pluto well placed: money
        // from an inheritance (dasa S6b, in the year forecast).
        // The man who is hard to talk to, stubborn: a strong Saturn with the
        // Sun's karma far from balance (natal_temperament_texts 1b).
        {0, {"Рождение", "2029", "4", "5", "15", "18", "-10", "12", "0", "-152", "17", true}, "0", "Option7", "2049"},
        // Mercury the lord of action, not the anareta, in house VII from its
        // dispositor: philology (action_lord_mercury_professions M11.5).
        {0, {"Рождение", "1927", "4", "21", "5", "36", "-7", "-23", "40", "-106", "42", true}, "0", "Option7", "1987"},
        {0, {"Рождение", "1959", "6", "22", "4", "46", "-8", "-5", "37", "-127", "9", true}, "0", "Option7", "2024"},
    };
    // clang-format on
    for (CorpusBirth& b : out) b.number = first_number++;
    return out;
}

// --- What the rules did -----------------------------------------------------------

}  // namespace

std::string area_of(std::string_view source) {
    const std::size_t at = source.rfind("/src/");
    if (at == std::string_view::npos) return "other";
    const std::string_view rest = source.substr(at + 5);
    return std::string(rest.substr(0, rest.find('/')));
}

namespace {

// A routine or id as a token holds it: blanks as "_", the token's own signs
// escaped.
std::string token_text(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ')
            out += '_';
        else if (c == ',' || c == ':' || c == '*' || c == '@' || c == '%') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 15];
            out += kHex[static_cast<unsigned char>(c) & 15];
        } else
            out += c;
    }
    return out;
}

// Whether a row's id names it in its table without its case: an id that
// stands in one case only. A heading is its case's.
bool id_names_the_row(std::string_view routine, std::string_view id) {
    static const std::map<std::string, std::map<std::string, int>, std::less<>> cases_of_id = [] {
        std::map<std::string, std::map<std::string, int>, std::less<>> out;
        for (const rules::ListedRow& r : rules::listing())
            if (!r.id.empty()) ++out[r.routine][r.id];
        return out;
    }();
    const auto table = cases_of_id.find(routine);
    if (table == cases_of_id.end()) return false;
    const auto row = table->second.find(std::string(id));
    return row != table->second.end() && row->second == 1;
}

// Records the rules that act, by area, in order. The tokens of a rule are
// worked out once per program, and found again by where its names lie: a
// birth's rules act tens of thousands of times.
class RuleLog : public rules::Recorder {
public:
    // Every rule from now on goes to this area's line; "" sends each to its folder's.
    void set_fixed_area(const std::string& area) { fixed_area_ = area.empty() ? -1 : area_index(area); }

    void acted(const rules::Acted& rule) override {
        const Where where{rule.routine.data(), rule.routine.size(), rule.row, rule.source.data(),
                          rule.switched ? rule.case_value : 0};
        auto it = known().find(where);
        // The names may lie where other names lay before (a row's id made at
        // run time): then the rule is looked up by its names.
        if (it == known().end() || it->second->routine != rule.routine || it->second->row_id != rule.row ||
            it->second->source != rule.source)
            it = known().insert_or_assign(where, &token_of(rule)).first;
        const Token& t = *it->second;
        const int area = fixed_area_ >= 0 ? fixed_area_ : t.area;
        if (static_cast<std::size_t>(area) >= acts_.size()) acts_.resize(static_cast<std::size_t>(area) + 1);
        acts_[static_cast<std::size_t>(area)].push_back(&t);
    }

    // The line of an area: stretches of one table as "table:id,id", a row acting
    // several times in a row as "id*n".
    std::string line(const std::string& area) const {
        const std::size_t a = static_cast<std::size_t>(area_index(area));
        if (a >= acts_.size()) return "";
        std::string out;
        const std::vector<const Token*>& acts = acts_[a];
        for (std::size_t i = 0; i < acts.size();) {
            const std::string& table = acts[i]->table;
            out += (out.empty() ? "" : " ") + table + ":";
            bool first = true;
            while (i < acts.size() && acts[i]->table == table) {
                std::size_t same = i + 1;
                while (same < acts.size() && acts[same]->table == table && acts[same]->row == acts[i]->row) ++same;
                out += (first ? "" : ",") + acts[i]->row;
                if (same - i > 1) out += "*" + std::to_string(same - i);
                first = false;
                i = same;
            }
        }
        return out;
    }
    std::vector<std::string> areas() const {
        std::vector<std::string> out;
        for (std::size_t a = 0; a < acts_.size(); ++a)
            if (!acts_[a].empty()) out.push_back(area_names()[a]);
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    struct Token {
        std::string routine, row_id, source;  // the rule's names, to know it again
        int area = 0;
        std::string table, row;  // its tokens in a line
    };
    struct Where {
        const char* routine;
        std::size_t routine_size;
        const char* row;
        const char* source;
        double case_value;
        bool operator==(const Where&) const = default;
    };
    struct WhereHash {
        std::size_t operator()(const Where& w) const {
            std::size_t h = std::hash<const void*>()(w.routine);
            for (const std::size_t x : {std::hash<std::size_t>()(w.routine_size), std::hash<const void*>()(w.row),
                                        std::hash<const void*>()(w.source), std::hash<double>()(w.case_value)})
                h = h * 1000003u ^ x;
            return h;
        }
    };
    static std::unordered_map<Where, const Token*, WhereHash>& known() {
        static std::unordered_map<Where, const Token*, WhereHash> k;
        return k;
    }
    static std::vector<std::string>& area_names() {
        static std::vector<std::string> names;
        return names;
    }
    static int area_index(const std::string& area) {
        std::vector<std::string>& names = area_names();
        const auto it = std::find(names.begin(), names.end(), area);
        if (it != names.end()) return static_cast<int>(it - names.begin());
        names.push_back(area);
        return static_cast<int>(names.size()) - 1;
    }
    // The tokens of a rule by its names, made once.
    static const Token& token_of(const rules::Acted& rule) {
        static std::map<std::string, Token> by_names;
        std::string key = std::string(rule.routine) + '\n' + rule.row + '\n' + std::string(rule.source);
        if (rule.switched) key += '\n' + num::display(rule.case_value);
        Token& t = by_names[key];
        if (t.table.empty()) {
            t.routine = rule.routine;
            t.row_id = rule.row;
            t.source = rule.source;
            t.area = area_index(area_of(rule.source));
            t.table = token_text(rule.routine);
            if (rule.switched && !id_names_the_row(rule.routine, rule.row)) t.table += "@" + num::display(rule.case_value);
            t.row = token_text(rule.row);
        }
        return t;
    }

    int fixed_area_ = -1;
    std::vector<std::vector<const Token*>> acts_;
};

// The reports whose lines list rules, in the order a birth's lines are kept.
const char* const kRuleLines[] = {"natal", "vedic", "profession", "forecast", "days"};

// How many days the forecast by days of each birth runs.
constexpr int kDaysOfTheDayRun = 3;

bool is_rule_line(const std::string& report) {
    return std::find(std::begin(kRuleLines), std::end(kRuleLines), report) != std::end(kRuleLines);
}

// The birth typed into "Личный" as a user types over the birth before: a box
// typed with the text it showed (an hour of 12 after an untimed birth's noon)
// is typed all the same.
void type_birth(Session& s, const CorpusBirth& b) {
    Formmain& f = s.form;
    f.SSTab1.select("Личный");
    BirthData typed = b.typed;
    typed.name += " " + std::to_string(b.number);
    type_birth(s, typed);
    f.Text6.type(b.zone_minutes);
    f.select_option(*static_cast<OptionButton*>(f.find(b.accuracy_option)));
}

// The Ascendant and the Lagna, and each planet's sign, house, whole-sign house,
// state and Vedic status.
std::string chart_line(Session& s) {
    static constexpr const char* kNames[] = {"", "Su", "Mo", "Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne", "Pl"};
    const Reading r{s};
    const bool houses = s.time_known();
    std::string out = "asc=" + (houses ? std::to_string(sign_of(s.natal_cusps[1])) : std::string("-"));
    out += " lagna=" + std::to_string(static_cast<int>(r.house_sign(1)));
    for (int p = kSun; p <= kPluto; ++p) {
        int whole_sign_house = 0;
        for (int h = 1; h <= 12; ++h)
            if (r.in_house(p, h)) whole_sign_house = h;
        out += std::string(" ") + kNames[p] + "=" + std::to_string(sign_of(s.natal_positions[p])) + "." +
               (houses ? std::to_string(house_of_longitude(s.natal_cusps, s.natal_positions[p])) : "-") + "." +
               std::to_string(whole_sign_house) + "." + s.planet_state[p] + "." + s.vedic_status_code[p];
    }
    return out;
}

// The places of the profession ranking: "category percentage", "; " between.
std::string ranking_line(const Session& s) {
    const ProfessionState& p = s.profession;
    std::string out;
    for (int place = 1; place <= 7; ++place) {
        const int c = p.place_category[place];
        if (c == 0) continue;
        // The name up to its first comma is enough to know the category by.
        const std::string& name = p.category_names[c];
        out += (out.empty() ? "" : "; ") + (name.empty() ? "#" + std::to_string(c) : name.substr(0, name.find(','))) + " " +
               num::display(num::round_half_even(p.category_percentages[c], 2));
    }
    return out;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : " | ") + t;
    return out;
}

std::string birth_line(const CorpusBirth& c) {
    const BirthData& b = c.typed;
    return b.year + "-" + b.month + "-" + b.day + " " + (b.hour.empty() ? "-" : b.hour) + ":" +
           (b.minute.empty() ? "-" : b.minute) + " zone " + b.zone + " " + c.zone_minutes + " lat " +
           b.latitude_degrees + " " + b.latitude_minutes + " lon " + b.longitude_degrees + " " +
           b.longitude_minutes + (b.female ? " female " : " male ") + c.accuracy_option + " forecast " +
           c.forecast_year;
}

// "routine@case:id" for each row of a line of rules, in order.
std::vector<std::string> rows_of(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream tokens(line);
    for (std::string token; tokens >> token;) {
        const std::size_t colon = token.rfind(':');
        const std::string table = token.substr(0, colon);
        std::istringstream ids(token.substr(colon + 1));
        for (std::string id; std::getline(ids, id, ',');) {
            int times = 1;
            if (const std::size_t star = id.rfind('*'); star != std::string::npos) {
                times = std::stoi(id.substr(star + 1));
                id.resize(star);
            }
            for (int k = 0; k < times; ++k) out.push_back(table + ":" + id);
        }
    }
    return out;
}

// What one multiset holds more than the other, as "row" or "row (n times)".
std::vector<std::string> missing_from(const std::vector<std::string>& more, const std::vector<std::string>& fewer) {
    std::map<std::string, int> count;
    for (const std::string& r : more) ++count[r];
    for (const std::string& r : fewer) --count[r];
    std::vector<std::string> out;
    for (const std::string& r : more) {
        int& n = count[r];
        if (n <= 0) continue;
        out.push_back(n == 1 ? r : r + " (" + std::to_string(n) + " times)");
        n = 0;
    }
    return out;
}

}  // namespace

std::vector<CorpusBirth> births_by_number(const std::vector<int>& numbers) {
    std::vector<int> wanted;
    for (const int n : numbers)
        if (n > 0) wanted.push_back(n);
    std::sort(wanted.begin(), wanted.end());
    std::map<int, CorpusBirth> drawn;
    Draw d(kSeed);
    // Every draw before the last one wanted is drawn, for the generator's
    // state; only the wanted ones are kept.
    auto next = wanted.begin();
    for (int n = 1; next != wanted.end(); ++n) {
        CorpusBirth b = drawn_birth(d, n);
        if (n < *next) continue;
        drawn.emplace(n, std::move(b));
        while (next != wanted.end() && *next == n) ++next;
    }
    const std::vector<CorpusBirth> picked = hand_picked_births();
    std::vector<CorpusBirth> out;
    out.reserve(numbers.size());
    for (const int n : numbers) {
        if (n == 0 || (n < 0 && static_cast<std::size_t>(-n) > picked.size()))
            throw std::runtime_error("no birth numbered " + std::to_string(n));
        out.push_back(n > 0 ? drawn.at(n) : picked[static_cast<std::size_t>(-n - 1)]);
    }
    return out;
}

std::vector<CorpusBirth> corpus_draws(int count) {
    std::vector<CorpusBirth> out;
    Draw d(kSeed);
    for (int n = 1; n <= count; ++n) out.push_back(drawn_birth(d, n));
    return out;
}

std::vector<CorpusBirth> hand_picked_births() {
    std::vector<CorpusBirth> out = picked_births(1);
    for (CorpusBirth& b : out) b.number = -b.number;
    return out;
}

const std::vector<CorpusBirth>& corpus_births() {
    static const std::vector<CorpusBirth> births = [] {
        struct Chosen {
            int birth;
            unsigned runs;
            bool always;
        };
        std::vector<Chosen> chosen;
        std::ifstream in(corpus_file("chosen.txt"));
        if (!in) throw std::runtime_error("cannot read " + corpus_file("chosen.txt"));
        std::vector<int> numbers;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            Chosen c{};
            if (!(fields >> c.birth >> c.runs >> c.always) || c.birth == 0 || c.runs > kRunsEvery)
                throw std::runtime_error("a line that names no birth in " + corpus_file("chosen.txt") + ": " + line);
            chosen.push_back(c);
            numbers.push_back(c.birth);
        }
        std::vector<CorpusBirth> out = births_by_number(numbers);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i].runs = chosen[i].runs;
            out[i].always = chosen[i].always;
        }
        return out;
    }();
    return births;
}

const CorpusBirth* corpus_birth(int number) {
    static const std::map<int, const CorpusBirth*> by_number = [] {
        std::map<int, const CorpusBirth*> out;
        for (const CorpusBirth& b : corpus_births())
            if (!out.emplace(b.number, &b).second)
                throw std::runtime_error("birth " + std::to_string(b.number) + " twice in " + corpus_file("chosen.txt"));
        return out;
    }();
    const auto it = by_number.find(number);
    return it == by_number.end() ? nullptr : it->second;
}

std::string typed_form(const CorpusBirth& c) {
    const BirthData& b = c.typed;
    static const std::map<std::string, std::string> kAccuracy = {
        {"Option7", "«Известно с точностью до 1 минуты»"},
        {"Option8", "«Известно с точностью +- 0.5 - 1 час»"},
        {"Option17", "«Известно приблизительно +-2-3 часа»"},
        {"Option9", "«Неизвестно совсем»"},
    };
    return "рождение " + std::to_string(c.number) + ": год " + b.year + ", месяц " + b.month + ", число " + b.day +
           ", час «" + b.hour + "», минуты «" + b.minute + "», разница с Гринвичем " + b.zone + " ч " +
           c.zone_minutes + " мин, широта " + b.latitude_degrees + "° " + b.latitude_minutes + "′, долгота " +
           b.longitude_degrees + "° " + b.longitude_minutes + "′, " + (b.female ? "женский" : "мужской") + " пол, " +
           kAccuracy.at(c.accuracy_option) + "; годовой прогноз на " + c.forecast_year + " год";
}

struct BirthRecorder::Impl {
    TempFolder folder;
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;  // large: on the heap
    std::optional<StandingRun> standing_run;

    Impl() {
        platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
        session = std::make_unique<Session>(platform, folder.path());
        standing_run.emplace(*session, folder);
        connect_form_handlers(*session);
        connect_personal_horoscope(*session);
    }
    ~Impl() { standing_run.reset(); }
};

BirthRecorder::BirthRecorder() : impl_(std::make_unique<Impl>()) {}
BirthRecorder::~BirthRecorder() = default;

BirthLines BirthRecorder::record(const CorpusBirth& b, const std::function<void(const char* run)>& after_run) {
    Session& s = *impl_->session;
    ScriptedPlatform& platform = impl_->platform;
    StandingRun& standing_run = *impl_->standing_run;
    platform.messages.clear();
    platform.input_answers.clear();
    RuleLog log;
    s.rule_recorder = &log;
    const auto ran = [&](const char* run) {
        standing_run.settle();
        if (after_run) after_run(run);
    };

    type_birth(s, b);
    Command30_Click(s);
    // Read before the run is told done: what the chart line reads of the
    // reading code counts to the horoscope's run in the measuring build.
    const std::string chart = chart_line(s);
    const std::string ranking = ranking_line(s);
    ran("personal");

    if (b.runs & kRunsYear) {
        log.set_fixed_area("forecast");
        s.form.SSTab1.select("Годовой");
        s.form.Solaryear.set_text(b.forecast_year);
        Compute_Click(s);
        ran("year");
    }

    // A short forecast by days from the first of the birth month of the forecast
    // year: the days of the year of life before the birthday, for a birthday in
    // the first days of the month those after it too.
    if (b.runs & kRunsDays) {
        log.set_fixed_area("days");
        s.form.SSTab1.select("Прогноз по дням");
        s.form.TEXT68.set_text(b.forecast_year);
        s.form.Text62.set_text(b.typed.month);
        s.form.Text66.set_text("1");
        platform.input_answers.push_back(std::to_string(kDaysOfTheDayRun));
        Command77_Click(s);
        ran("days");
    }
    s.rule_recorder = nullptr;

    const std::string n = std::to_string(b.number) + " ";
    BirthLines out;
    out[n + "birth"] = birth_line(b);
    out[n + "chart"] = chart;
    out[n + "ranking"] = ranking;
    out[n + "messages"] = joined(platform.messages);
    for (const char* report : kRuleLines) {
        const bool made = (std::string_view(report) != "forecast" || (b.runs & kRunsYear)) &&
                          (std::string_view(report) != "days" || (b.runs & kRunsDays));
        if (made) out[n + report] = log.line(report);
    }
    for (const std::string& area : log.areas())
        if (!is_rule_line(area)) out[n + area] = log.line(area);
    return out;
}

BirthLines record_birth(const CorpusBirth& b) { return BirthRecorder().record(b); }

std::string line_difference(const std::string& key, const std::string& kept, const std::string& now) {
    if (kept == now) return "";
    if (is_kept_hash(kept)) {
        if (kept == kept_hash(now)) return "";
        return "  " + key + ": kept as its hash, now\n    " + now +
               "\n    (tools/corpus_review.py builds the code before the change and says what moved)\n";
    }
    const std::string report = key.substr(key.find(' ') + 1);
    if (!is_rule_line(report)) return "  " + key + "\n    kept: " + kept + "\n    now:  " + now + "\n";
    const std::vector<std::string> kept_rows = rows_of(kept), now_rows = rows_of(now);
    const std::vector<std::string> lost = missing_from(kept_rows, now_rows), gained = missing_from(now_rows, kept_rows);
    std::string out = "  " + key + ":";
    if (kept_rows == now_rows) return out + " the same rows, written otherwise\n    kept: " + kept + "\n    now:  " + now + "\n";
    if (lost.empty() && gained.empty()) {
        std::size_t i = 0;
        while (kept_rows[i] == now_rows[i]) ++i;
        return out + " the same rows in another order; row " + std::to_string(i + 1) + " was " + kept_rows[i] +
               ", now " + now_rows[i] + "\n";
    }
    out += "\n";
    for (const std::string& r : lost) out += "    lost   " + r + "\n";
    for (const std::string& r : gained) out += "    gained " + r + "\n";
    return out;
}

BirthLines lines_of_birth(const BirthLines& all, int number) {
    const std::string prefix = std::to_string(number) + " ";
    BirthLines out;
    for (auto it = all.lower_bound(prefix); it != all.end() && it->first.starts_with(prefix); ++it) out.insert(*it);
    return out;
}

std::string lines_difference(const BirthLines& kept, const BirthLines& now) {
    std::set<std::string> keys;
    for (const auto& [key, line] : kept) keys.insert(key);
    for (const auto& [key, line] : now) keys.insert(key);
    std::string out;
    for (const std::string& key : keys) {
        const auto k = kept.find(key), n = now.find(key);
        out += line_difference(key, k == kept.end() ? "" : k->second, n == now.end() ? "" : n->second);
    }
    return out;
}
