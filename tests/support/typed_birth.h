// A session on a temporary working folder whose birth data is typed into the boxes
// of "Личный" as a user types them: the fixture of the natal run's tests and of
// the forecasts' tests, which start from a personal horoscope.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/text.h"
#include "core/session.h"
#include "runs/forecast_driver.h"
#include "mainwin/data_entry.h"
#include "runs/personal_horoscope.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

struct BirthData {
    std::string name;
    std::string year, month, day, hour, minute;
    std::string zone;
    std::string latitude_degrees, latitude_minutes, longitude_degrees, longitude_minutes;
    bool female = false;
};

// Reference people of the whole-run tests; scripts/package-check.sh types kSaoPaulo into the installed program.
inline const BirthData kMoscowKnown{"Иван Петров", "1985", "5", "15", "14", "30", "3", "55", "45", "37", "37"};
inline const BirthData kSaoPaulo{"Ana Souza", "1992", "11", "3", "8", "15", "-3", "-23", "33", "-46", "38", true};
inline const BirthData kMurmansk{"Ольга Северная", "1979", "2", "10", "6", "5", "3", "68", "58", "33", "5", true};
// A chart with a grand trine (the Moon, Mercury and Mars) and T-squares.
inline const BirthData kMoscowGrandTrine{"Сергей", "1975", "9", "17", "10", "20", "3", "55", "45", "37", "37"};
inline const BirthData kMoscowUnknown{"Пётр", "1970", "1", "1", "", "", "3", "55", "45", "37", "37"};

// Types the birth data into the boxes of "Личный" as a user types them (their
// change handlers run, and each box holds the user's text, whatever it showed
// before) and chooses the sex.
inline void type_birth(Session& s, const BirthData& b) {
    Formmain& f = s.form;
    f.l_1.type(b.name);
    f.l_3.type(b.year);
    f.l_4.type(b.month);
    f.l_5.type(b.day);
    f.l_6.type(b.hour);
    f.l_7.type(b.minute);
    f.l_8.type(b.zone);
    f.l_10.type(b.latitude_degrees);
    f.l_11.type(b.latitude_minutes);
    f.l_12.type(b.longitude_degrees);
    f.l_13.type(b.longitude_minutes);
    f.select_option(b.female ? f.l_o_2 : f.l_o_1);
}

// Commands as a user gives them on the tabs of the main window, each tab
// brought to the front first, through the buttons' bound handlers: the
// personal horoscope of the birth typed on «Личный», the year forecast for
// 2026 on «Годовой», and the forecast by days from 12.12.2026 on «Прогноз по
// дням», whose number of days is the platform's next answer.
inline void horoscope_on_its_tab(Session& s, const BirthData& b) {
    s.form.SSTab1.select("Личный");
    type_birth(s, b);
    s.form.Command30.click();
}
inline void year_forecast_on_its_tab(Session& s) {
    s.form.SSTab1.select("Годовой");
    s.form.Solaryear.set_text("2026");
    s.form.Compute.click();
}
inline void forecast_by_days_on_its_tab(Session& s) {
    s.form.SSTab1.select("Прогноз по дням");
    s.form.TEXT68.set_text("2026");
    s.form.Text62.set_text("12");
    s.form.Text66.set_text("12");
    s.form.Command77.click();
}

// The commands below run in runs of their own; the standing run begins again
// after each, for what the test writes next.
class TypedBirthFixture : public SessionFixture {
protected:
    // The boxes' change handlers and "Рассчитать" are bound as the main window
    // binds them (without its square chart).
    TypedBirthFixture() {
        connect_form_handlers(s);
        connect_personal_horoscope(s);
    }

    void type(const BirthData& b) { type_birth(s, b); }

    // Types the birth data on "Личный" and computes the personal horoscope.
    void personal_horoscope(const BirthData& b) {
        s.form.SSTab1.select("Личный");
        type(b);
        Command30_Click(s);
        standing_run.settle();
    }

    // Types the birth data, chooses how well the birth time is known (by the
    // option's name: "Option7", "Option8", "Option17") and presses "Рассчитать".
    void calculate(const BirthData& b, const char* accuracy_option) {
        type(b);
        Formmain& f = s.form;
        f.select_option(*static_cast<OptionButton*>(f.find(accuracy_option)));
        f.Command30.click();
        standing_run.settle();
    }

    // "Рассчитать" on "Прогноз по дням" from the date typed; the day count answers
    // the question (nullopt: cancelled).
    void days(const std::string& year, const std::string& month, const std::string& day,
              std::optional<std::string> answer) {
        s.form.SSTab1.select("Прогноз по дням");
        s.form.TEXT68.set_text(year);
        s.form.Text62.set_text(month);
        s.form.Text66.set_text(day);
        platform.input_answers.push_back(answer);
        Command77_Click(s);
        standing_run.settle();
    }

    // "Рассчитать" on "Годовой" for the year typed.
    void year(const std::string& y) {
        s.form.SSTab1.select("Годовой");
        s.form.Solaryear.set_text(y);
        Compute_Click(s);
        standing_run.settle();
    }
};
