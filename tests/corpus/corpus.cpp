#include "corpus/corpus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "chart/points.h"
#include "chart/signs.h"
#include "common/numbers.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "reading/reading_context.h"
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
// The draws the corpus keeps, by their number, chosen once by
// tools/corpus_pick.py from the first 20000 draws: a dozen of each accuracy of
// the birth time, then one by one the draw that reaches the most rules the
// others do not (a corpus of the first draws reaches far fewer).
// clang-format off
constexpr int kChosenDraws[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
    30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 44, 45, 49, 50, 53, 59, 60, 62, 67, 70, 75, 83, 97, 101, 110,
    125, 126, 147, 153, 155, 177, 269, 333, 347, 348, 406, 437, 481, 514, 556, 677, 682, 771, 772, 794, 798,
    819, 834, 862, 908, 955, 1040, 1059, 1239, 1272, 1279, 1373, 1386, 1436, 1481, 1486, 1499, 1506, 1533,
    1549, 1598, 1635, 1676, 1690, 1709, 1728, 1746, 1807, 1810, 1954, 2089, 2104, 2205, 2297, 2315, 2370, 2401,
    2423, 2496, 2527, 2680, 2737, 2798, 2870, 2972, 3059, 3330, 3424, 3626, 3637, 3769, 3845, 3982, 4009, 4081,
    4229, 4247, 4273, 4282, 4422, 4506, 4727, 4904, 5088, 5110, 5137, 5187, 5197, 5270, 5280, 5284, 5350, 5494,
    5518, 5557, 5606, 5649, 5666, 5691, 5803, 5919, 5922, 5971, 6011, 6145, 6164, 6197, 6244, 6678, 6698, 6800,
    6921, 6925, 7006, 7076, 7202, 7242, 7262, 7265, 7543, 7865, 7912, 8046, 8091, 8147, 8161, 8192, 8218, 8376,
    8378, 8439, 8475, 8491, 8558, 8606, 8734, 8742, 8842, 8939, 9053, 9098, 9206, 9221, 9255, 9439, 9603, 9605,
    9638, 10080, 10136, 10139, 10584, 10632, 10713, 10782, 10858, 10949, 11028, 11115, 11149, 11176, 11202,
    11338, 11345, 11532, 11742, 11753, 11829, 11837, 11883, 12044, 12128, 12195, 12206, 12245, 12266, 12326,
    12405, 12614, 12648, 12869, 12918, 12952, 12961, 13010, 13028, 13082, 13122, 13136, 13317, 13854, 13866,
    13874, 13922, 14100, 14267, 14539, 14593, 14695, 14839, 14935, 14941, 14993, 15034, 15115, 15341, 15569,
    15754, 16109, 16195, 16240, 16292, 16669, 16865, 16884, 17172, 17298, 17477, 17545, 17632, 17636, 17921,
    17948, 18596, 18762, 18894, 18903, 18920, 19039, 19155, 19177, 19204, 19271, 19293, 19328, 19361, 19368,
    19426, 19485, 19624, 19796
};
// clang-format on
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

// The folder under src/ of a source file: "natal", "vedic", "profession" ...
std::string area_of(std::string_view source) {
    const std::size_t at = source.rfind("/src/");
    if (at == std::string_view::npos) return "other";
    const std::string_view rest = source.substr(at + 5);
    return std::string(rest.substr(0, rest.find('/')));
}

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
    static const std::map<std::string, std::map<std::string, int>> cases_of_id = [] {
        std::map<std::string, std::map<std::string, int>> out;
        for (const rules::ListedRow& r : rules::listing())
            if (!r.id.empty()) ++out[r.routine][r.id];
        return out;
    }();
    const auto table = cases_of_id.find(std::string(routine));
    if (table == cases_of_id.end()) return false;
    const auto row = table->second.find(std::string(id));
    return row != table->second.end() && row->second == 1;
}

// Records the rules that act, by area, in order.
class RuleLog : public rules::Recorder {
public:
    // Every rule from now on goes to this area's line; "" sends each to its folder's.
    std::string fixed_area;

    void acted(const rules::Acted& rule) override {
        const std::string area = fixed_area.empty() ? area_of(rule.source) : fixed_area;
        std::string table = token_text(rule.routine);
        if (rule.switched && !id_names_the_row(rule.routine, rule.row)) table += "@" + num::display(rule.case_value);
        acts_[area].push_back({std::move(table), token_text(rule.row)});
    }

    // The line of an area: stretches of one table as "table:id,id", a row acting
    // several times in a row as "id*n".
    std::string line(const std::string& area) const {
        const auto it = acts_.find(area);
        if (it == acts_.end()) return "";
        std::string out;
        const std::vector<Act>& acts = it->second;
        for (std::size_t i = 0; i < acts.size();) {
            const std::string& table = acts[i].table;
            out += (out.empty() ? "" : " ") + table + ":";
            bool first = true;
            while (i < acts.size() && acts[i].table == table) {
                std::size_t same = i + 1;
                while (same < acts.size() && acts[same].table == table && acts[same].row == acts[i].row) ++same;
                out += (first ? "" : ",") + acts[i].row;
                if (same - i > 1) out += "*" + std::to_string(same - i);
                first = false;
                i = same;
            }
        }
        return out;
    }
    std::vector<std::string> areas() const {
        std::vector<std::string> out;
        for (const auto& [area, acts] : acts_) out.push_back(area);
        return out;
    }

private:
    struct Act {
        std::string table, row;
    };
    std::map<std::string, std::vector<Act>> acts_;
};

// The reports whose lines list rules, in the order a birth's lines are kept.
const char* const kRuleLines[] = {"natal", "vedic", "profession", "forecast", "days"};

// How many days the forecast by days of each birth runs.
constexpr int kDaysOfTheDayRun = 3;

bool is_rule_line(const std::string& report) {
    return std::find(std::begin(kRuleLines), std::end(kRuleLines), report) != std::end(kRuleLines);
}

void type_birth(Session& s, const CorpusBirth& b) {
    Formmain& f = s.form;
    f.SSTab1.select("Личный");
    BirthData typed = b.typed;
    typed.name += " " + std::to_string(b.number);
    type_birth(s, typed);
    f.Text6.set_text(b.zone_minutes);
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

std::vector<CorpusBirth> corpus_draws(int count) {
    std::vector<CorpusBirth> out;
    Draw d(kSeed);
    for (int n = 1; n <= count; ++n) out.push_back(drawn_birth(d, n));
    return out;
}

const std::vector<CorpusBirth>& corpus_births() {
    static const std::vector<CorpusBirth> births = [] {
        const std::vector<CorpusBirth> draws = corpus_draws(*std::max_element(std::begin(kChosenDraws), std::end(kChosenDraws)));
        std::vector<CorpusBirth> out;
        for (const int n : kChosenDraws) {
            out.push_back(draws[static_cast<std::size_t>(n - 1)]);
            out.back().number = static_cast<int>(out.size());
        }
        for (CorpusBirth& b : picked_births(static_cast<int>(out.size()) + 1)) out.push_back(std::move(b));
        return out;
    }();
    return births;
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

BirthLines record_birth(const CorpusBirth& b) {
    TempFolder folder;
    ScriptedPlatform platform;
    platform.clock = DateTime{2026, 12, 12, 10, 0, 0};
    // The session is large: on the heap.
    const auto session = std::make_unique<Session>(platform, folder.path());
    Session& s = *session;
    StandingRun standing_run(s, folder);
    connect_form_handlers(s);
    connect_personal_horoscope(s);
    RuleLog log;
    s.rule_recorder = &log;

    type_birth(s, b);
    Command30_Click(s);
    standing_run.settle();
    const std::string chart = chart_line(s);
    const std::string ranking = ranking_line(s);

    log.fixed_area = "forecast";
    s.form.SSTab1.select("Годовой");
    s.form.Solaryear.set_text(b.forecast_year);
    Compute_Click(s);
    standing_run.settle();

    // A short forecast by days from the first of the birth month of the forecast
    // year: the days of the year of life before the birthday, for a birthday in
    // the first days of the month those after it too.
    log.fixed_area = "days";
    s.form.SSTab1.select("Прогноз по дням");
    s.form.TEXT68.set_text(b.forecast_year);
    s.form.Text62.set_text(b.typed.month);
    s.form.Text66.set_text("1");
    platform.input_answers.push_back(std::to_string(kDaysOfTheDayRun));
    Command77_Click(s);
    standing_run.settle();
    s.rule_recorder = nullptr;

    const std::string n = std::to_string(b.number) + " ";
    BirthLines out;
    out[n + "birth"] = birth_line(b);
    out[n + "chart"] = chart;
    out[n + "ranking"] = ranking;
    out[n + "messages"] = joined(platform.messages);
    for (const char* report : kRuleLines) out[n + report] = log.line(report);
    for (const std::string& area : log.areas())
        if (!is_rule_line(area)) out[n + area] = log.line(area);
    return out;
}

std::string reference_path() { return std::string(SOURCE_DIR) + "/tests/corpus/reference.txt"; }

BirthLines read_reference() {
    std::ifstream in(reference_path(), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + reference_path());
    BirthLines out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) throw std::runtime_error("a line without its key in " + reference_path());
        out[line.substr(0, colon)] = line.size() > colon + 2 ? line.substr(colon + 2) : "";
    }
    return out;
}

std::string kept_text(const CorpusBirth& b) {
    static const char* const kOrder[] = {"birth", "chart", "natal", "vedic", "profession", "ranking", "forecast",
                                         "days", "messages"};
    std::string text;
    BirthLines lines = record_birth(b);
    const std::string n = std::to_string(b.number) + " ";
    const auto line = [&](const std::string& key, const std::string& value) {
        text += key + ":" + (value.empty() ? "" : " ") + value + "\n";
    };
    for (const char* report : kOrder) {
        line(n + report, lines.at(n + report));
        lines.erase(n + report);
    }
    for (const auto& [key, value] : lines) line(key, value);
    return text;
}

std::string rewrite_reference() {
    std::ostringstream text;
    text << "# What the rules did for each birth of the corpus (tests/corpus/corpus.h says what each line\n"
            "# holds). Written by build/tests_corpus --rewrite; read a change for sense before keeping it.\n";
    for (const CorpusBirth& b : corpus_births()) text << kept_text(b);
    const std::string path = reference_path();
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text.str();
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, path);
    return path;
}

std::string line_difference(const std::string& key, const std::string& kept, const std::string& now) {
    if (kept == now) return "";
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
