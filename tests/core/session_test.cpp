#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

TEST(Session, FreshFieldsCompareAsZeroOrEmpty) {
    ScriptedPlatform platform;
    Session s(platform);
    EXPECT_EQ(s.natal_positions[1], 0.0);
    EXPECT_TRUE(s.current_text.is_unset());
    EXPECT_TRUE(s.chart_state[kLastProfessionLine].is_unset());
    EXPECT_EQ(s.forecast_mode, 0.0);
    EXPECT_TRUE(s.person_name.empty());
    EXPECT_TRUE(s.report.last_line_channel_7.is_unset());
    EXPECT_EQ(s.report.profession_text_length, 0.0);
    EXPECT_EQ(s.profession.category_counters[category_counter_creative], 0.0);
}

// Stand-ins for the stages of a calculation, with the habits that made the
// program ask for a restart: counters and arrays that only grow, a flag set once
// and never cleared, channel memories that outlive the calculation.
class CalculationLifetime : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPlatform platform;
    Session s{platform, folder.path()};

    void natal_run(double sun) {
        ASSERT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
            delete_report_file(s, "0.doc");
            s.natal_positions[1] = sun;
            s.karmic_status[1] += 2;
            s.chart_state[kProgressionStatus] = s.chart_state[kProgressionStatus] == Var(1) ? Var("again") : Var(1);
            s.current_text = "Творческая профессия";
            emit_profession_line(s);
            s.current_text = s.profession.category_counters[category_counter_creative];
            report_append_doc_0(s);
            s.forecast_mode = 1;  // what the personal horoscope leaves
            return true;
        }));
    }

    // Returns what the forecast wrote into 0.sol.
    std::string forecast_run(double mode) {
        std::string written;
        EXPECT_TRUE(run_calculation(s, CalculationKind::Forecast, [&] {
            s.forecast_mode = mode;
            delete_report_file(s, "0.sol");
            if (mode == 0) delete_report_file(s, "1.doc");
            // The solar adjusters add to the natal statuses the forecast started from.
            s.karmic_status[1] += 10;
            s.natal_positions[1] += 1;
            if (!(s.chart_state[kDayBoxLock] == Var(1))) {
                s.current_text = "Первый прогноз после запуска";
                report_append_forecast_1(s);
                s.chart_state[kDayBoxLock] = 1;
            }
            s.current_text = s.karmic_status[1];
            report_append_forecast_1(s);
            s.current_text = s.natal_positions[1];
            report_append_forecast_1(s);
            s.current_text = "Конец";
            report_append_forecast_1(s);
            written = read_report_file(s, "0.sol");
            return true;
        }));
        return written;
    }
};

TEST_F(CalculationLifetime, EachPersonalHoroscopeIsLikeTheFirst) {
    natal_run(100);
    const std::string first = folder.bytes("0.doc");
    natal_run(100);
    EXPECT_EQ(folder.bytes("0.doc"), first);
    EXPECT_EQ(first, " 1 \r\n");
    EXPECT_EQ(s.karmic_status[1], 2);
    EXPECT_EQ(s.chart_state[kProgressionStatus], Var(1));
    EXPECT_EQ(s.report.profession_accumulator, " Творческая профессия\r\n");
}

TEST_F(CalculationLifetime, EachForecastStartsFromTheNatalChart) {
    natal_run(100);
    const std::string first = forecast_run(1);
    EXPECT_EQ(first, "Первый прогноз после запуска\r\n 12 \r\n 101 \r\n\xD0\x9A\xD0\xBE\xD0\xBD\xD0\xB5\xD1\x86\r\n");
    // The same forecast again, and after a forecast by days: as the first one.
    EXPECT_EQ(forecast_run(1), first);
    forecast_run(0);
    EXPECT_EQ(forecast_run(1), first);
    // The last line of one forecast ("Конец") is no repeat in the next.
    EXPECT_NE(first.find("Конец"), std::string::npos);
}

TEST_F(CalculationLifetime, ForecastFollowsTheLatestNatalRun) {
    natal_run(100);
    forecast_run(1);
    natal_run(200);
    EXPECT_EQ(s.natal_positions[1], 200);
    EXPECT_NE(forecast_run(1).find(" 201 "), std::string::npos);
    // A rectification is a natal run as well.
    ASSERT_TRUE(run_calculation(s, CalculationKind::Rectification, [&] {
        s.natal_positions[1] = 300;
        return true;
    }));
    EXPECT_NE(forecast_run(1).find(" 301 "), std::string::npos);
}

// What survives a command is the list the session keeps; everything else a
// calculation starts with is fresh or worked out from the boxes of the list,
// whatever a command before left in the calculation state.
TEST_F(CalculationLifetime, EveryCalculationStartsFromTheListAlone) {
    natal_run(100);
    forecast_run(1);
    // Left by calculations and commands since.
    s.zone_offset_standard = 5;
    s.year_forecast_zone_offset = 4;
    s.zone_minutes = 30;
    s.work_year = 1990;
    s.chart_state[kForecastLatitudeDegrees] = -33;
    s.chart_state[kLastCityId] = 7200;
    s.chart_state[kDayBoxLock] = 1;
    s.mainwin.front_tab_caption = "Годовой";
    s.person_sex = 2;
    s.life_event_code = 8;
    s.hours_work = 13.5;
    s.today_month = 3;
    s.solar_search_day = 27;
    // The list: what the boxes and options show, and the entries beside them.
    s.form.l_1.text = "Иван";
    s.form.Text45.text = "1985";
    s.form.Text26.text = "59";
    s.form.select_option(s.form.l_o_1);
    s.notices_told.insert("Сказано однажды");
    s.last_day_count_answer = "7";

    for (auto kind : {CalculationKind::Forecast, CalculationKind::PersonalHoroscope, CalculationKind::Rectification,
                      CalculationKind::LastChart}) {
        ASSERT_TRUE(run_calculation(s, kind, [] { return true; }));
        EXPECT_EQ(s.zone_offset_standard, 0);
        EXPECT_EQ(s.year_forecast_zone_offset, 0);
        EXPECT_EQ(s.zone_minutes, 0);
        EXPECT_TRUE(s.chart_state[kLastCityId].is_unset());
        EXPECT_TRUE(s.chart_state[kDayBoxLock].is_unset());
        EXPECT_EQ(s.mainwin.front_tab_caption, "");
        EXPECT_EQ(s.life_event_code, 0);
        EXPECT_EQ(s.hours_work, 0);
        EXPECT_EQ(s.today_month, 0);
        EXPECT_EQ(s.solar_search_day, 0);
        // Worked out from the boxes.
        EXPECT_EQ(s.work_year, 1985);
        EXPECT_EQ(s.chart_state[kForecastLatitudeDegrees], Var(59));
        EXPECT_EQ(s.person_sex, kMale);
        // Kept.
        EXPECT_EQ(s.form.l_1.text, "Иван");
        EXPECT_EQ(s.notices_told, std::set<std::string>{"Сказано однажды"});
        EXPECT_EQ(s.last_day_count_answer, "7");
    }
}

// A forecast and the last chart's commands start from the natal chart of the
// last complete personal horoscope or rectification; one that stopped leaves it.
TEST_F(CalculationLifetime, AStoppedNatalRunLeavesTheNatalChart) {
    natal_run(100);
    EXPECT_FALSE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        s.natal_positions[1] = 250;
        return false;
    }));
    EXPECT_NE(forecast_run(1).find(" 101 "), std::string::npos);
    ASSERT_TRUE(run_on_last_calculation(s, [&] { return s.natal_positions[1] == 100; }));
}

TEST_F(CalculationLifetime, NewCalculationStartsWithUnsetChannelMemories) {
    ASSERT_TRUE(run_calculation(s, CalculationKind::Forecast, [&] {
        s.forecast_mode = 1;
        s.current_text = "Итог";
        report_append_sol_7(s);
        return true;
    }));
    ASSERT_TRUE(run_calculation(s, CalculationKind::Forecast, [&] {
        s.forecast_mode = 1;
        s.current_text = "Итог";  // the last line of the previous calculation
        report_append_sol_7(s);
        return true;
    }));
    EXPECT_EQ(folder.bytes("7.sol"), "\xC8\xF2\xEE\xE3\r\n\xC8\xF2\xEE\xE3\r\n");
}

TEST_F(CalculationLifetime, BeginningACalculationWritesOutOpenFiles) {
    ReportRun run(s);
    s.current_text = "строка";
    report_append_statist(s);
    s.begin_personal_horoscope();
    EXPECT_EQ(s.report_files.open_count(), 0u);
    // Written out where the run keeps the file, before anything closes it again.
    EXPECT_EQ(read_file_bytes(s.report_files.read_path(report_path(s, "statist.txt").native())),
              "\xF1\xF2\xF0\xEE\xEA\xE0\r\n");
}

// A table changed while a calculation runs changes nothing in it, even before
// its first use; the next calculation reads it as it then stands.
TEST_F(CalculationLifetime, ATableIsReadOnceInACalculation) {
    folder.write("af.txt", "first");
    std::string seen_first, seen_again, seen_next;
    ASSERT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        folder.write("af.txt", "changed");
        seen_first = s.read_data_file("af.txt").file.bytes;
        folder.write("af.txt", "changed again");
        seen_again = s.read_data_file("af.txt").file.bytes;
        folder.write("af.txt", "changed");
        return true;
    }));
    ASSERT_TRUE(run_calculation(s, CalculationKind::Forecast, [&] {
        seen_next = s.read_data_file("af.txt").file.bytes;
        return true;
    }));
    EXPECT_EQ(seen_first, "first");
    EXPECT_EQ(seen_again, "first");
    EXPECT_EQ(seen_next, "changed");
    EXPECT_EQ(s.read_data_file("af.txt").path, folder.path() / "af.txt");
    // Only the files each calculation reads are held so.
    EXPECT_THROW(s.read_data_file("zone_areas.bin"), std::logic_error);
}

}  // namespace
