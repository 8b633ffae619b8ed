/*
 * Follows a profession sentence from the session's current text into the chapter buffer. Emitting
 * appends the sentence to the accumulator, adds to the running length, keeps it as the last
 * profession line and may raise a category counter. The final test carries the buffer on to the
 * flushed report file.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/session.h"
#include "reading/profession_emitter.h"
#include "report/report_channels.h"
#include "support/report_run.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

class ProfessionEmitter : public ::testing::Test {
protected:
    // Declared before the session, which is built from it; members are initialised in this order.
    ScriptedPlatform platform;
    Session s{platform};

    void emit(const Var& sentence) {
        s.current_text = sentence;
        emit_profession_line(s);
    }
    // The driver's header: 186 characters, no line end after it.
    void start_chapter() {
        // Plain ASCII, so bytes and characters agree at 186. The buffer and its length are
        // separate fields and must be set together.
        s.report.profession_accumulator = std::string(186, 'h');
        s.report.profession_text_length = 186;
    }
};

TEST_F(ProfessionEmitter, GathersSentencesAfterTheHeaderCountingCharacters) {
    start_chapter();
    emit("Юрист");
    emit("Полицейский, следователь");
    EXPECT_EQ(s.report.profession_accumulator, std::string(186, 'h') + " Юрист\r\n Полицейский, следователь\r\n");
    // The sentences give 5 and 24; the space before each and the line end after it are not
    // counted.
    EXPECT_EQ(s.report.profession_text_length, 186 + 5 + 24);  // characters, not UTF-8 bytes
    EXPECT_EQ(s.chart_state[kLastProfessionLine], Var("Полицейский, следователь"));
    EXPECT_EQ(s.current_text, Var("Полицейский, следователь"));  // left as it was
}

TEST_F(ProfessionEmitter, EmptyAndShortSentencesKeepTheChapterBelowItsThreshold) {
    start_chapter();
    emit("");
    emit(Var());
    // A blank sentence still adds its space and line end, yet the length stays at 186.
    EXPECT_EQ(s.report.profession_accumulator, std::string(186, 'h') + " \r\n \r\n");
    EXPECT_EQ(s.report.profession_text_length, 186);
    EXPECT_EQ(s.chart_state[kLastProfessionLine], Var(""));
    emit("Да");
    EXPECT_EQ(s.report.profession_text_length, 188);  // not above 188: no chapter yet
}

// Creative needs one of two whole sentences, so a final full stop spoils the match. Police needs
// only the opening five letters: Полиц counts, Поли does not.
TEST_F(ProfessionEmitter, CountsCreativeAndPoliceSentences) {
    const struct {
        const char* sentence;
        double creative, police;
    } cases[] = {
        {"Творческая профессия", 1, 0},
        {"Творческие профессии", 1, 0},
        {"Творческая профессия.", 0, 0},
        {"Творческая профессия актёра", 0, 0},
        {"творческая профессия", 0, 0},
        {"Полиция", 0, 1},
        {"Полиц", 0, 1},
        {"Полицейский или военный.", 0, 1},
        {"Поли", 0, 0},
        {"полиция", 0, 0},
        {" Полиция", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        ScriptedPlatform p;
        Session t(p);
        t.current_text = c.sentence;
        emit_profession_line(t);
        EXPECT_EQ(t.profession.category_counters[category_counter_creative], c.creative) << c.sentence;
        EXPECT_EQ(t.profession.category_counters[category_counter_police], c.police) << c.sentence;
    }
}

TEST_F(ProfessionEmitter, RepeatedSentenceIsAppendedAndCountedEachTime) {
    s.profession.category_counters[category_counter_police] = 2.5;  // the stages add points of their own
    emit("Полиция");
    emit("Полиция");
    EXPECT_EQ(s.report.profession_accumulator, " Полиция\r\n Полиция\r\n");
    EXPECT_EQ(s.report.profession_text_length, 14);
    EXPECT_EQ(s.profession.category_counters[category_counter_police], 4.5);
}

TEST_F(ProfessionEmitter, ChapterAsItReachesTheGeneralChapterFile) {
    TempFolder folder;
    s.work_dir = folder.path();
    // Built after the folder, so it is destroyed before it.
    StandingRun run(s, folder);
    s.report.profession_accumulator = "Заголовок.";
    emit("Врач");
    emit("Учитель");
    // The driver writes the buffer as one line of its own.
    append_report_line(s, "0.doc", s.report.profession_accumulator);
    flush_report_files(s);
    // One byte per Cyrillic letter. The last sentence brings its own line end and the report line
    // adds another, hence two at the close.
    EXPECT_EQ(folder.bytes("0.doc"),
              "\xC7\xE0\xE3\xEE\xEB\xEE\xE2\xEE\xEA. \xC2\xF0\xE0\xF7\r\n \xD3\xF7\xE8\xF2\xE5\xEB\xFC\r\n\r\n");
}

}  // namespace
