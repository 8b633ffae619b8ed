// A session on a temporary working folder for the forecast tests: either a
// personal horoscope computed from typed birth data, or a hand-set natal chart.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "core/session.h"
#include "mainwin/data_entry.h"
#include "natal/personal_horoscope.h"
#include "report/report_channels.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

struct ForecastPerson {
    std::string name;
    std::string year, month, day, hour, minute;
    std::string zone;
    std::string latitude_degrees, latitude_minutes, longitude_degrees, longitude_minutes;
};

inline const ForecastPerson kMoscow{"Иван Петров", "1985", "5", "15", "14", "30", "3", "55", "45", "37", "37"};
inline const ForecastPerson kUntimed{"Пётр", "1970", "1", "1", "", "", "3", "55", "45", "37", "37"};

class ForecastFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};

    ForecastFixture() { connect_form_handlers(s); }

    // Types the birth data and presses "Рассчитать" on "Личный".
    void personal_horoscope(const ForecastPerson& p) {
        Formmain& f = s.form;
        f.SSTab1.select("Личный");
        f.l_1.set_text(p.name);
        f.l_3.set_text(p.year);
        f.l_4.set_text(p.month);
        f.l_5.set_text(p.day);
        f.l_6.set_text(p.hour);
        f.l_7.set_text(p.minute);
        f.l_8.set_text(p.zone);
        f.l_10.set_text(p.latitude_degrees);
        f.l_11.set_text(p.latitude_minutes);
        f.l_12.set_text(p.longitude_degrees);
        f.l_13.set_text(p.longitude_minutes);
        f.select_option(f.l_o_1);
        Command30_Click(s);
    }

    // A report file of the working folder decoded to UTF-8.
    std::string file(const std::string& name) {
        flush_report_files(s);
        return text::from_cp1251(folder.bytes(name));
    }
};
