// A session on a temporary working folder with the birth boxes of "Личный"
// filled as a user types them, for the tests of the natal run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/session.h"
#include "mainwin/personal_horoscope.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

struct BirthData {
    std::string name;
    std::string year, month, day, hour, minute;
    std::string zone;
    std::string latitude_degrees, latitude_minutes, longitude_degrees, longitude_minutes;
    bool female = false;
};

// A test fixture (gtest allocates it on the heap: the session is large).
class NatalFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    Session session{platform, folder.path()};

    // "Рассчитать" is bound as the main window binds it.
    NatalFixture() { connect_personal_horoscope(session); }

    // Types the birth data into the boxes (their change handlers run).
    void type(const BirthData& b) {
        Formmain& f = session.form;
        f.l_1.set_text(b.name);
        f.l_3.set_text(b.year);
        f.l_4.set_text(b.month);
        f.l_5.set_text(b.day);
        f.l_6.set_text(b.hour);
        f.l_7.set_text(b.minute);
        f.l_8.set_text(b.zone);
        f.l_10.set_text(b.latitude_degrees);
        f.l_11.set_text(b.latitude_minutes);
        f.l_12.set_text(b.longitude_degrees);
        f.l_13.set_text(b.longitude_minutes);
        f.select_option(b.female ? f.l_o_2 : f.l_o_1);
    }

    // Types the birth data, chooses how well the birth time is known (by the
    // option's name: "Option7", "Option8", "Option17") and presses "Рассчитать".
    void calculate(const BirthData& b, const char* accuracy_option) {
        type(b);
        Formmain& f = session.form;
        f.select_option(*static_cast<OptionButton*>(f.find(accuracy_option)));
        f.Command30.click();
    }
};

// Reference people of the whole-run tests.
inline const BirthData kMoscowKnown{"Иван Петров", "1985", "5", "15", "14", "30", "3", "55", "45", "37", "37"};
inline const BirthData kSaoPaulo{"Ana Souza", "1992", "11", "3", "8", "15", "-3", "-23", "33", "-46", "38", true};
inline const BirthData kMurmansk{"Ольга Северная", "1979", "2", "10", "6", "5", "3", "68", "58", "33", "5", true};
// A chart with a grand trine (the Moon, Mercury and Mars) and T-squares.
inline const BirthData kMoscowGrandTrine{"Сергей", "1975", "9", "17", "10", "20", "3", "55", "45", "37", "37"};
inline const BirthData kMoscowUnknown{"Пётр", "1970", "1", "1", "", "", "3", "55", "45", "37", "37"};
