#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/session.h"
#include "report/report_channels.h"
#include "support/session_fixture.h"

namespace {

using Writer = void (*)(Session&);

class ReportChannels : public SessionFixture {
protected:
    // The bytes of a file once everything written so far is on disk.
    std::string file_bytes(const std::string& name) {
        flush_report_files(s);
        return folder.bytes(name);
    }
    void say(const Var& line, Writer w) {
        s.current_text = line;
        w(s);
    }
};

TEST_F(ReportChannels, NatalWritersAppendEveryLineToTheirFile) {
    const struct {
        Writer writer;
        const char* file;
    } writers[] = {
        // clang-format off
        {report_append_doc_0, "0.doc"},   {report_append_doc_1, "1.doc"},
        {report_append_doc_2, "2.doc"},   {report_append_doc_3, "3.doc"},
        {report_append_doc_4, "4.doc"},   {report_append_doc_5, "5.doc"},
        {report_append_doc_6, "6.doc"},   {report_append_doc_7, "7.doc"},
        {report_append_doc_8, "8.doc"},   {report_append_doc_9, "9.doc"},
        {report_append_doc_10, "10.doc"}, {report_append_doc_11, "11.doc"},
        {report_append_doc_12, "12.doc"}, {report_append_statist, "statist.txt"},
        // clang-format on
        {report_append_statist_solar, "statist_solar.txt"},
    };
    for (const auto& w : writers) {
        say("Да", w.writer);
        say("Да", w.writer);  // repeated lines are written too
        say("", w.writer);
        say("", w.writer);
    }
    for (const auto& w : writers) EXPECT_EQ(file_bytes(w.file), "\xC4\xE0\r\n\xC4\xE0\r\n\r\n\r\n") << w.file;
    EXPECT_EQ(folder.listing(),
              "0.doc 1.doc 10.doc 11.doc 12.doc 2.doc 3.doc 4.doc 5.doc 6.doc 7.doc 8.doc 9.doc "
              "statist.txt statist_solar.txt");
}

TEST_F(ReportChannels, LineFormsOfTextsNumbersAndUnset) {
    say("Солнце   в Овне", report_append_doc_0);
    say(2.5, report_append_doc_0);
    say(-3, report_append_doc_0);
    say(0.1 + 0.2, report_append_doc_0);
    say(Var(), report_append_doc_0);
    say("Сeлeнa №1 ☉", report_append_doc_0);  // Latin look-alikes kept, no byte for ☉
    EXPECT_EQ(file_bytes("0.doc"),
              "\xD1\xEE\xEB\xED\xF6\xE5   \xE2 \xCE\xE2\xED\xE5\r\n"
              " 2,5 \r\n"
              "-3 \r\n"
              " 0,3 \r\n"
              "\r\n"
              "\xD1"
              "e\xEB"
              "e\xED"
              "a \xB9"
              "1 ?\r\n");
}

TEST_F(ReportChannels, ForecastTargetsFollowForecastMode) {
    const struct {
        Writer writer;
        double mode;
        const char* listing;
        const char* sol0;
        const char* chapter;  // the chapter file of the channel
        const char* chapter_bytes;
    } cases[] = {
        {report_append_forecast_1, 0, "0.sol 1.doc", "A\r\n", "1.doc", "A\r\n"},
        {report_append_forecast_6, 0, "6.doc", "", "6.doc", "A\r\n"},
        {report_append_forecast_7, 0, "0.sol 7.doc", "A\r\n", "7.doc", "A\r\n"},
        {report_append_forecast_9, 0, "0.sol 9.doc", "A\r\n", "9.doc", "A\r\n"},
        {report_append_forecast_1, 1, "0.sol", "A\r\n", "1.doc", ""},
        {report_append_forecast_6, 1, "0.sol", "A\r\n", "6.doc", ""},
        {report_append_forecast_7, 1, "0.sol", "A\r\n", "7.doc", ""},
        {report_append_forecast_9, 1, "0.sol", "A\r\n", "9.doc", ""},
        {report_append_forecast_7, 2, "0.sol", "A\r\n", "7.doc", ""},
    };
    for (const auto& c : cases) {
        TempFolder f;
        ScriptedPlatform p;
        Session t(p, f.path());
        StandingRun run(t, f);
        t.forecast_mode = c.mode;
        t.current_text = "A";
        c.writer(t);
        flush_report_files(t);
        EXPECT_EQ(f.listing(), c.listing) << c.chapter << " mode " << c.mode;
        EXPECT_EQ(f.bytes("0.sol"), c.sol0) << c.chapter << " mode " << c.mode;
        EXPECT_EQ(f.bytes(c.chapter), c.chapter_bytes) << c.chapter << " mode " << c.mode;
    }
}

TEST_F(ReportChannels, RepeatedLineOfAChannelIsDroppedWithoutTouchingFiles) {
    say("Марс", report_append_forecast_7);
    ASSERT_TRUE(folder.exists("0.sol"));
    std::filesystem::remove(folder.path() / "0.sol");
    say("Марс", report_append_forecast_7);  // equal to the channel's last line
    flush_report_files(s);
    EXPECT_FALSE(folder.exists("0.sol"));
    EXPECT_EQ(file_bytes("7.doc"), "\xCC\xE0\xF0\xF1\r\n");
}

TEST_F(ReportChannels, OnlyTheImmediatelyPrecedingLineIsDropped) {
    // Lines of one channel, in order; the memory holds only the last one.
    const std::vector<Var> lines = {Var(""), Var(), Var("A"), Var("A"), Var("B"), Var("A"), Var(""), Var(""),
                                    Var(), Var("a"), Var(5), Var(5), Var("5"), Var(-1), Var(0)};
    for (const auto& l : lines) say(l, report_append_sol_9);
    // The leading empty and unset lines equal the unset memory; "" and unset are one
    // value; 5 and "5" differ since a number never equals a text.
    EXPECT_EQ(file_bytes("9.sol"), "A\r\nB\r\nA\r\n\r\na\r\n 5 \r\n5\r\n-1 \r\n 0 \r\n");
}

TEST_F(ReportChannels, ForecastAndTopicWritersShareTheirChannel) {
    s.forecast_mode = 0;
    const struct {
        Writer forecast, topic;
        const char* topic_file;
        const char* day_file;
    } pairs[] = {
        {report_append_forecast_1, report_append_sol_1, "1.sol", "1.doc"},
        {report_append_forecast_6, report_append_sol_6, "6.sol", "6.doc"},
        {report_append_forecast_7, report_append_sol_7, "7.sol", "7.doc"},
        {report_append_forecast_9, report_append_sol_9, "9.sol", "9.doc"},
    };
    for (const auto& p : pairs) {
        say("Общий", p.forecast);
        say("Общий", p.topic);  // the same channel: dropped
        say("Тема", p.topic);
        say("Тема", p.forecast);  // and back again: dropped too
        EXPECT_FALSE(folder.exists(std::string(p.topic_file).substr(0, 2) + "SOL"));
        EXPECT_EQ(file_bytes(p.topic_file), "\xD2\xE5\xEC\xE0\r\n") << p.topic_file;
        EXPECT_EQ(file_bytes(p.day_file), "\xCE\xE1\xF9\xE8\xE9\r\n") << p.day_file;
    }
    // Channels 2 and 1 keep separate memories.
    say("Деньги", report_append_sol_2);
    say("Деньги", report_append_forecast_1);
    EXPECT_EQ(file_bytes("2.sol"), "\xC4\xE5\xED\xFC\xE3\xE8\r\n");
    EXPECT_EQ(file_bytes("1.doc"), "\xCE\xE1\xF9\xE8\xE9\r\n\xC4\xE5\xED\xFC\xE3\xE8\r\n");
}

// The forecast by days announces by the date: a chapter omits what stood in it on
// the day before and what it already holds that day, and nothing else, however
// long ago the channel last wrote the line.
TEST_F(ReportChannels, DaysAnnounceWhatBeginsByTheDate) {
    s.forecast_mode = 0;
    struct Line {
        Writer writer;
        const char* text;
    };
    const std::vector<std::vector<Line>> days = {
        {{report_append_forecast_7, "A"}, {report_append_forecast_7, "B"}, {report_append_forecast_7, "A"}, {report_append_forecast_1, "A"}, {report_append_forecast_9, "X"}},
        {{report_append_forecast_7, "B"}, {report_append_forecast_7, "C"}},
        {{report_append_forecast_7, "A"}, {report_append_forecast_7, "B"}, {report_append_forecast_1, "A"}},
        {{report_append_forecast_7, "C"}, {report_append_sol_7, "C"}, {report_append_forecast_9, "X"}},
    };
    for (const auto& day : days) {
        begin_forecast_day(s);
        for (const Line& line : day) say(line.text, line.writer);
    }
    // 7: A, B on the first day (A once); C where it begins; A back after a day
    // without it, B still standing; C back on the fourth day, once for both of the
    // channel's writers. 1: A on the first and third days. 9: X again after two
    // silent days, although it is still the channel's last line.
    EXPECT_EQ(file_bytes("7.doc"), "A\r\nB\r\nC\r\nA\r\nC\r\n");
    EXPECT_EQ(file_bytes("1.doc"), "A\r\nA\r\n");
    EXPECT_EQ(file_bytes("9.doc"), "X\r\nX\r\n");
    EXPECT_FALSE(folder.exists("7.sol"));
}

TEST_F(ReportChannels, NamesDifferingInCaseAreOneFile) {
    say("topic", report_append_sol_1);
    append_report_line(s, "1.sol", "direct");
    say("again", report_append_sol_1);
    append_report_line(s, "1.Sol", "mixed");
    EXPECT_EQ(folder.listing(), "1.sol");
    EXPECT_EQ(file_bytes("1.sol"), "topic\r\ndirect\r\nagain\r\nmixed\r\n");
    EXPECT_EQ(read_report_file(s, "1.SOL"), "topic\r\ndirect\r\nagain\r\nmixed\r\n");
    EXPECT_EQ(report_path(s, "STATIST.TXT"), folder.path() / "statist.txt");

    delete_report_file(s, "1.SOL");
    EXPECT_EQ(folder.listing(), "");
    say("after", report_append_sol_1);
    EXPECT_EQ(file_bytes("1.sol"), "after\r\n");
}

TEST_F(ReportChannels, LinesOfBothRoadsKeepTheirOrder) {
    s.forecast_mode = 1;
    append_report_line(s, "0.sol", "шапка");
    say("первая", report_append_forecast_1);
    append_report_line(s, "0.sol", "вставка");
    say("вторая", report_append_forecast_9);
    append_report_line(s, "0.sol", "");
    EXPECT_EQ(read_report_file(s, "0.sol"), "шапка\r\nпервая\r\nвставка\r\nвторая\r\n\r\n");
}

TEST_F(ReportChannels, JoinCopiesTheSourcesInOrderIntoANewTarget) {
    folder.write("0solar.doc", std::string(500, 'x'));  // an old, longer document
    folder.write("2.sol", "\xC0\r\n\x98");              // bytes copied as they are
    say("A", report_append_forecast_1);                 // still buffered when joined
    say("B", report_append_sol_1);
    join_report_files(s, "0solar.doc", {"0.sol", "1.sol", "2.sol", "6.sol", "14.sol"});
    EXPECT_EQ(folder.bytes("0solar.doc"), "A\r\nB\r\n\xC0\r\n\x98");
    EXPECT_FALSE(folder.exists("6.sol"));  // a missing source is not created
    // Lines written after a join go on after the earlier ones.
    say("C", report_append_sol_1);
    EXPECT_EQ(file_bytes("1.sol"), "B\r\nC\r\n");

    // A list of names made at run time; appending nothing creates an empty file.
    std::vector<std::string> chapters;
    for (int n = 0; n <= 14; ++n) chapters.push_back(std::to_string(n) + ".doc");
    say("X", report_append_doc_12);
    say("Y", report_append_doc_0);
    append_report_text(s, "13.doc", "");
    join_report_files(s, "0text.doc", chapters);
    EXPECT_EQ(folder.bytes("0text.doc"), "Y\r\nA\r\nX\r\n");  // "A" went to 1.doc as well
    EXPECT_TRUE(folder.exists("13.doc"));
    EXPECT_EQ(folder.bytes("13.doc"), "");
}

TEST_F(ReportChannels, ReadDecodesAndMissingFileIsEmpty) {
    EXPECT_EQ(read_report_file(s, "5.doc"), "");
    say("Ёлка", report_append_doc_5);
    EXPECT_EQ(read_report_file(s, "5.doc"), "Ёлка\r\n");
    delete_report_file(s, "5.doc");
    delete_report_file(s, "5.doc");  // deleting what is gone is no error
    EXPECT_EQ(read_report_file(s, "5.doc"), "");
}

TEST_F(ReportChannels, FailedWriteIsReportedOnceAndStopsTheCalculation) {
    // A full disk: the device refuses every byte once the buffer is written out.
    std::filesystem::create_symlink("/dev/full", folder.path() / "0.doc");
    bool went_on = false;
    const bool ok = run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        for (int i = 0; i < 10; ++i) say("строка", report_append_doc_0);
        join_report_files(s, "0text.doc", {"0.doc", "1.doc"});
        went_on = true;
        return true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(went_on);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("0.doc"), std::string::npos);
    EXPECT_NE(platform.messages[0].find("нет свободного места"), std::string::npos);

    // The next calculation works normally once the cause is gone.
    std::filesystem::remove(folder.path() / "0.doc");
    EXPECT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        say("ok", report_append_doc_0);
        return true;
    }));
    EXPECT_EQ(folder.bytes("0.doc"), "ok\r\n");
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(ReportChannels, FileThatCannotBeOpenedStopsAtTheFirstLine) {
    std::filesystem::create_directory(folder.path() / "statist.txt");  // a folder where the file should be
    int lines_after = 0;
    const bool ok = run_calculation(s, CalculationKind::Forecast, [&] {
        say("A", report_append_doc_1);
        say("B", report_append_statist);
        ++lines_after;
        say("C", report_append_doc_1);
        return true;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(lines_after, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("statist.txt"), std::string::npos);
    // Nothing of the stopped calculation reaches the folder.
    EXPECT_FALSE(folder.exists("1.doc"));
}

TEST_F(ReportChannels, SourceThatCannotBeReadStopsTheJoin) {
    std::filesystem::create_directory(folder.path() / "3.doc");
    bool shown = false;
    EXPECT_FALSE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        say("A", report_append_doc_0);
        join_report_files(s, "0text.doc", {"0.doc", "3.doc"});
        shown = true;
        return true;
    }));
    EXPECT_FALSE(shown);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("прочитать"), std::string::npos);
    EXPECT_NE(platform.messages[0].find("3.doc"), std::string::npos);
}

TEST_F(ReportChannels, MissingWorkingFolderIsReported) {
    s.work_dir = folder.path() / "gone";
    EXPECT_FALSE(run_calculation(s, CalculationKind::Forecast, [&] {
        say("A", report_append_forecast_6);
        return true;
    }));
    ASSERT_EQ(platform.messages.size(), 1u);
    // The folder is named as the working folder, not as a file.
    EXPECT_EQ(platform.messages[0], "Не удалось записать файлы расчета в рабочую папку «" +
                                        (folder.path() / "gone").string() +
                                        "»: папка не найдена. Расчет остановлен.");
}

}  // namespace
