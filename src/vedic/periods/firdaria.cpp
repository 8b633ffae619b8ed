/*
 * Lists the firdaria of the last charted person: nine planetary periods counted from the birth,
 * each with a heading and, except for the nodes, a line of sub-period dates. keep_chart_person
 * copies the name, birth date and hour into s.natal, and the list reads them from there, because
 * converting dates overwrites the session's working date. The first button builds the list inside
 * run_on_last_calculation and shows it, while the second shows the lots file.
 * connect_firdaria_handlers must run before either button responds.
 */
#include "vedic/periods/firdaria.h"

#include <string>
#include <vector>

#include "common/numbers.h"
#include "core/chart_calls.h"
#include "core/session.h"
#include "report/report_channels.h"
#include "vedic/periods/dasha_tables.h"

namespace {

// Command18_Click repeats this name as a literal when it shows the file, so the two have to change
// together.
constexpr std::string_view kFirdarFile = "firdar.txt";

// The years of each lord by chart point; the nodes' periods have no sub-periods.
constexpr double kFirdarYears[14] = {0, 10, 9, 13, 8, 7, 12, 11, 0, 0, 0, 0, 3, 2};
// A year of the firdaria, in days.
constexpr double kFirdarYearDays = 365.242;

// The sub-lords as the lines name them after the first.
const char* sub_lord_literal(int lord) {
    // The nodes and other numbers give an empty name. The blanks around each name separate it from
    // the dates in the joined line.
    switch (lord) {
        case 1: return " Солнца ";
        case 2: return " Луны ";
        case 3: return " Меркурия ";
        case 4: return " Венеры ";
        case 5: return " Марса ";
        case 6: return " Юпитера ";
        case 7: return " Сатурна ";
        default: return "";
    }
}

// first_sub_period is the printed label for sub_lords[0], and the later entries are named by
// sub_lord_literal. The label and the first lord must therefore be kept in step.
struct Period {
    int lord;
    const char* header;
    const char* first_sub_period;  // null for the nodes
    std::vector<int> sub_lords;
    bool trailing_blank = false;
};

// The order is data, not just layout: each start year is the birth year plus the years of the rows
// above it.
const std::vector<Period> kNightOrder = {
    {2, "Фирдар Луны ", " Подпериод Сатурна ", {7, 6, 5, 1, 4, 3}},
    {7, " Фирдар Сатурна ", "Подпериод Юпитера ", {6, 5, 1, 4, 3, 2}},
    {6, " Фирдар Юпитера ", "Подпериод Марса ", {5, 1, 4, 3, 2, 7}},
    {5, " Фирдар Марса ", "Подпериод Солнца ", {1, 4, 3, 2, 7, 6}},
    {1, " Фирдар Солнца ", "Подпериод Венеры ", {4, 3, 2, 7, 6, 5}},
    {4, " Фирдар Венеры ", "Подпериод Меркурия ", {3, 2, 7, 6, 5, 1}},
    {3, " Фирдар Меркурия ", "Подпериод Луны ", {2, 7, 6, 5, 1, 4}},
    {12, " Фирдар Раху ", nullptr, {}},
    {13, " Фирдар Кету ", nullptr, {}},
};

const std::vector<Period> kDayOrder = {
    {1, " Фирдар Солнца ", "Подпериод Венеры ", {4, 3, 2, 7, 6, 5}},
    {4, " Фирдар Венеры ", "Подпериод Меркурия ", {3, 2, 7, 6, 1, 5}, true},
    {3, " Фирдар Меркурия ", "Подпериод Луны ", {2, 7, 6, 5, 1, 4, 3}, true},
    {2, "Фирдар Луны ", "Подпериод Сатурна ", {7, 6, 5, 1, 4, 3}},
    {7, " Фирдар Сатурна ", "Подпериод Юпитера ", {6, 5, 1, 4, 3, 2}},
    {6, " Фирдар Юпитера ", "Подпериод Марса ", {5, 1, 4, 3, 2, 7}},
    {5, " Фирдар Марса ", "Подпериод Солнца ", {1, 4, 3, 2, 7, 6}},
    {12, " Фирдар Раху ", nullptr, {}},
    {13, " Фирдар Кету ", nullptr, {}},
};

// A whole number without blanks around it.
std::string bare(double x) { return num::display(x); }

void list_firdaria(Session& s) {
    const NatalDriverState& person = s.natal;
    append_report_line(s, kFirdarFile, person.chart_person_name);

    double days[14] = {}, fraction[14] = {};
    for (int i = 1; i <= 7; ++i) {
        // This equals years / 70, and the seven planets' years add up to 70, so the shares sum to
        // 1. Saturn's 11 years give about 0.157; of the Moon's 9 years (3287.178 days) that is
        // about 516.6 days.
        fraction[i] = kFirdarYears[i] * 10 / 7 / 100;
        days[i] = kFirdarYears[i] * kFirdarYearDays;
    }

    const auto& order = s.natal.day_birth_flag == 0 ? kNightOrder : kDayOrder;
    double start_year = person.chart_birth_year;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Period& p = order[k];
        // Whole years are added, so the birth day and month stay as they are. A day birth in 1980
        // gives the Sun 1980, Venus 1990 and Mercury 1998.
        if (k > 0) start_year += kFirdarYears[order[k - 1].lord];
        append_report_line(s, kFirdarFile,
                           std::string(p.header) + bare(person.chart_birth_day) + " " +
                               bare(person.chart_birth_month) + " " + bare(start_year));
        // The nodes get a heading but no second line. Skipping here does not disturb the years,
        // which are added at the top of the loop.
        if (p.first_sub_period == nullptr) continue;

        // The first period runs from the birth moment, the later ones from their
        // anniversary at the birth hour.
        double moment = k == 0 ? person.birth_ut_julian_day
                               : julian_day_from_date(s, start_year, person.chart_birth_month,
                                                      person.chart_birth_day, Var(person.chart_birth_hour));
        std::string line;
        for (std::size_t j = 0; j < p.sub_lords.size(); ++j) {
            const int sub = p.sub_lords[j];
            // The length is added before the date is taken, so the date beside a sub-lord already
            // includes that sub-lord's own share.
            moment += days[p.lord] * fraction[sub];
            const PeriodLineDate d = period_line_date(s, moment);
            line += j == 0 ? std::string(p.first_sub_period) : std::string(" ") + sub_lord_literal(sub);
            line += bare(d.day) + " " + bare(d.month) + " " + bare(d.year);
        }
        if (p.trailing_blank) line += " ";
        append_report_line(s, kFirdarFile, line);
    }
}

}  // namespace

// Must run while work_hour still holds the birth hour. The birth moment and the day or night flag,
// which the list also reads from s.natal, are not set here.
void keep_chart_person(Session& s) {
    NatalDriverState& n = s.natal;
    n.chart_person_name = s.person_name;
    n.chart_birth_day = s.chart_state[kBirthDay].num();
    n.chart_birth_month = s.chart_state[kBirthMonth].num();
    n.chart_birth_year = s.chart_state[kBirthYear].num();
    n.chart_birth_hour = s.work_hour;
}

void Command18_Click(Session& s) {
    if (!s.natal_chart) {
        s.platform.message_box(
            "Фирдары составляются по данным последнего расчета. Сначала рассчитайте личный гороскоп.", "Vortanel");
        return;
    }
    // The list works on the natal chart of the last complete personal horoscope
    // or rectification, whatever a calculation since left in the session; a
    // list that cannot be written whole leaves firdar.txt as it was.
    run_on_last_calculation(s, [&s] {
        list_firdaria(s);
        s.platform.show_text_file("firdar.txt");
        return true;
    });
}

// The report files are flushed first so that pending lines are in the file when it is shown.
void Command19_Click(Session& s) {
    flush_report_files(s);
    s.platform.show_text_file("jrebii.txt");
}

void connect_firdaria_handlers(Session& s) {
    s.form.Command18.on_click = [&s] { Command18_Click(s); };
    s.form.Command19.on_click = [&s] { Command19_Click(s); };
}
