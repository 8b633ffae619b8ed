/*
 * Writes the opening lines of the report files and works out the weekday they show. The weekday
 * comes from pure calendar arithmetic that touches no session; its number indexes one table
 * holding both the printed day name and the planet that gains significance, so the two stay in
 * step. natal_report_headers takes the name and date from the session, sends its lines through
 * append_report_line and also adds to profession_significance, so a second call on the same
 * session raises that value again.
 */
#include "report/report_headers.h"

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"

// Entry 0 is an empty filler, so a house number is used directly as the index. The views refer to
// string literals, which live as long as the program.
const std::array<HouseHeading, 13> house_chapter_headings = {{
    {"", ""},
    {"                              I-й  ДОМ", "          СУДЬБА, ЛИЧHOCTЬ, ОБЛИК"},
    {"                             II-й  ДОМ                    ", "   ФИНАНСЫ, HAKOПЛEHИЯ, ПPИБЫЛИ, ДВИЖИМОЕ ИМУЩЕСТВО"},
    {"                            III-й  ДОМ                           ", "   РОДСТВЕННИКИ, БРАТЬЯ, СЕСТРЫ, СОСЕДИ, СВЯЗИ, БЛИЗКИЕ КОНТАКТЫ, KAЧECTBA УMA, ШKOЛЬHOE OБPAЗOBAHИE, ПOEЗДKИ"},
    {"                             IV-й  ДОМ                           ", " СЕМЬЯ, РОДИТЕЛИ, ВОСПИТАНИЕ, CEMEЙHЫЙ OЧAГ, ИMУЩECTBO, COБCTBEHHЫЙ ДOM, HEДBИЖИMOCTЬ, ЭМОЦИИ. МЕСТО ЖИТЕЛЬСТВА"},
    {"                              V-й  ДОМ                              ", "   ТВОРЧЕСТВО, ЛЮБОВЬ, РАЗВЛЕЧЕНИЯ, (АЗАРТНЫЕ) ИГРЫ, ХОББИ, УДOBOЛЬCTBИЯ, ИCKУCTBO, ДЕТИ"},
    {"                             VI-й  ДОМ                           ", "   СЛУЖБА, ДОЛГ, РАБОТА ПО НЕОБХОДИМОСТИ, COCЛУЖИBЦЫ, OДEЖДA, ПИЩA, ГИГИEHA, (ПРОФЕССИОНАЛЬНЫЕ)ЗАБОЛЕВАНИЯ. МЕЛКИЕ ДОМАШНИЕ ЖИВОТНЫЕ"},
    {"                             VII-й  ДОМ                         ", "   БРАК, ПОВЕДЕНИЕ в БРАКЕ. ЯВНЫЕ ВРАГИ, ПAPTHEPCTBO. COTPУДHИЧECTBO"},
    {"                             VIII-й  ДОМ                         ", "  ЭКСТРЕМАЛЬНЫЕ СИТУАЦИИ, ОПАСНОСТИ, ДЕНЬГИ ПАРТНЕРОВ, ОККУЛЬТНЫЕ СПОСОБНОСТИ, HACЛEДCTBO"},
    {"                              IX-й  ДОМ                      ", "   РЕЛИГИЯ, ВЕРА, ДУXOBHOE, BЫCШEE OБPAЗOBAHИE, ДAЛЬHИE И ЗAPУБEЖHЫE ПOEЗДKИ, ЭМИГРАЦИЯ"},
    {"                              X-й  ДОМ                              ", "    КАРЬЕРА, ЦЕЛЬ ЖИЗНИ, ОБЩЕСТВЕННОЕ ПОЛОЖЕНИЕX, ДOCTИЖEHИЯ."},
    {"                              XI-й  ДОМ                  ", "   ОБЩЕСТВЕННЫЕ ОРГАНИЗАЦИИ, ЕДИНОМЫШЛЕННИКИ, ДРУЗЬЯ, ПРОЕКТЫ, MEЧTЫ, ПOKPOBИTEЛИ"},
    {"                              XII-й  ДОМ                   ", "   ТАЙНЫ, ТАЙНЫЕ ВРАГИ. ОГРАНИЧЕНИЯ(СВОБОДЫ), УЕДИНЕНИЕ. КАРМА, ДИКАЯ ПРИРОДА И ЖИВОТНЫЕ. СЛУЖБА В ТАЙНЫХ ОРГАНИЗАЦИЯХ"},
}};

namespace {

struct WeekdayLine {
    std::string_view line;
    int planet;  // whose profession significance gains 0.2; 0 none
};

// The order must match the result of gregorian_weekday, 0 for Sunday to 6 for Saturday: a Tuesday
// is 2 and finds planet 5. The planet number is in turn the index into profession_significance.
constexpr std::array<WeekdayLine, 7> kWeekdays = {{
    {"Воскресенье", 0},
    {"Понедельник", 0},
    {"Вторник", 5},
    {"Среда", 3},
    {"Четверг", 6},
    {"Пятница", 0},
    {"Суббота", 0},
}};

// Century years are leap only when 400 divides them: 1900 is not, 2000 is. The remainder tests
// also hold for year 0 and for negative years.
bool gregorian_leap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 1 January 1970 of a Gregorian date.
long long days_from_civil(long long y, long long m, long long d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: -1 gives era -1, not 0,
    // and yoe stays within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the year counted from 1 March as 0: 1 April gives (153 + 2) / 5 = 31, and 1 January
    // gives 306.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1 January 1970, y is 1969, era 4 and doe 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<int> gregorian_weekday(double year, double month, double day) {
    // Fractions are refused rather than rounded, and NaN fails here too because it is unequal to
    // itself.
    if (year != std::floor(year) || month != std::floor(month) || day != std::floor(day)) return std::nullopt;
    // These limits must come before the casts and before kLength is indexed by month. An infinite
    // day passes them but is stopped by the length test, ahead of its own cast.
    if (month < 1 || month > 12 || day < 1 || std::abs(year) > 1e6) return std::nullopt;
    static constexpr int kLength[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto y = static_cast<long long>(year), m = static_cast<long long>(month);
    const int length = kLength[m] + (m == 2 && gregorian_leap(y) ? 1 : 0);
    if (day > length) return std::nullopt;
    const long long days = days_from_civil(y, m, static_cast<long long>(day));
    // 1 January 1970 was a Thursday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

// Reads the same table as natal_report_headers but changes no session.
int birth_weekday_planet(double year, double month, double day) {
    // Written as a negation so that NaN also gives 0.
    if (!(year > 0)) return 0;
    const auto weekday = gregorian_weekday(year, month, day);
    return weekday ? kWeekdays[*weekday].planet : 0;
}

void birth_data_notes(Session& s, std::string_view file, const std::string& houses_note) {
    // The cast gives both pointers one type, which the braced list needs. The clock note comes
    // before the houses note, and an empty note writes no line.
    for (const std::string* note : {static_cast<const std::string*>(&s.natal.birth_clock_note), &houses_note})
        if (!note->empty()) append_report_line(s, file, *note);
}

void natal_report_headers(Session& s) {
    const auto& cs = s.chart_state;
    append_report_line(s, "variant.doc", s.person_name);
    append_report_line(s, "0.doc", "  ZEPHRALIN  'VORTANEL'");
    append_report_line(s, "0.doc", "          ЛИЧНЫЙ ГОРОСКОП");

    std::string birth = s.person_name + " Год " + num::report_item(cs[kBirthYear].num()) + " Месяц " +
                        num::report_item(cs[kBirthMonth].num()) + " Число " + num::report_item(cs[kBirthDay].num());
    // A rectification run gets a birth line without a time. Otherwise hour and minutes are read
    // from the form's text, unlike the date, which comes from chart_state.
    if (cs[kRunKind].num() != kRunKindRectification)
        birth += " Час " + num::report_item(num::lenient(s.form.l_6.text)) + " Минуты " +
                 num::report_item(num::lenient(s.form.l_7.text));
    append_report_line(s, "0.doc", birth);

    if (cs[kBirthYear].num() > 0) {
        if (const auto weekday = gregorian_weekday(cs[kBirthYear].num(), cs[kBirthMonth].num(), cs[kBirthDay].num())) {
            const WeekdayLine& w = kWeekdays[*weekday];
            append_report_line(s, "0.doc", w.line);
            // Planet 0 means no gain; without the test those days would add to element 0.
            if (w.planet) s.profession_significance[w.planet] += 0.2;
        }
    }
    birth_data_notes(s, "0.doc", s.natal.house_system_note);

    for (int h = 1; h <= 12; ++h) {
        const std::string file = std::to_string(h) + ".doc";
        append_report_line(s, file, house_chapter_headings[h].title);
        append_report_line(s, file, house_chapter_headings[h].life_areas);
        if (h == 10) append_report_line(s, file, "  НАГРАДЫ, ОТНОШЕНИЯ С ВЫШЕСТОЯЩИМИ ИНСТАНЦИЯМИ");
    }
    append_report_line(s, "14.doc", "");
}
