// The significator question in a whole personal horoscope: a planet the user
// names is the significator the profession chapter follows; Cancel, an empty or
// an unusable answer leaves the choice to the scores.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "profession/significance/profession_significator.h"
#include "support/child_run.h"
#include "support/typed_birth.h"

namespace {

// A birth whose septenary doryphory stands in house X below the significator, so
// the question is asked.
const BirthData kMoscow1961{"Юрий", "1961", "4", "1", "10", "7", "3", "55", "45", "37", "37"};

class SignificatorChoiceRun : public TypedBirthFixture {
protected:
    struct Outcome {
        std::string chapter;  // 0.doc, the profession chapter among the rest
        std::string box;      // the significator box
        int questions = 0;
    };

    // A personal horoscope from a fresh start (the category counters and the
    // taken flags of a run carry over into the next), with this answer to the
    // question; nullopt is Cancel.
    Outcome run(const std::optional<std::string>& answer) {
        const ChildResult r = run_in_child(
            [&](std::string& out) {
                platform.input_answers = {answer};
                personal_horoscope(kMoscow1961);
                int questions = 0;
                for (const std::string& p : platform.prompts) questions += p == significator_question;
                out = std::to_string(questions) + '\n' + s.form.Text87.text + '\n' + file("0.doc");
            },
            120, 256ull << 20);
        EXPECT_EQ(r.end, ChildResult::End::Finished) << r.detail;
        Outcome o;
        const std::size_t a = r.output.find('\n'), b = r.output.find('\n', a + 1);
        if (b == std::string::npos) return o;
        o.questions = std::stoi(r.output.substr(0, a));
        o.box = r.output.substr(a + 1, b - a - 1);
        o.chapter = r.output.substr(b + 1);
        return o;
    }
};

TEST_F(SignificatorChoiceRun, TheNamedPlanetLeadsAndTheChapterFollowsIt) {
    const Outcome cancel = run(std::nullopt);
    ASSERT_EQ(cancel.questions, 1);
    ASSERT_FALSE(cancel.chapter.empty());
    for (const std::optional<std::string>& unusable : {std::optional<std::string>(""), std::optional<std::string>("abc"),
                                                       std::optional<std::string>("9")}) {
        const Outcome o = run(unusable);
        EXPECT_EQ(o.chapter, cancel.chapter) << *unusable;
        EXPECT_EQ(o.box, cancel.box) << *unusable;
    }

    const Outcome mercury = run("3"), saturn = run(" 7 ");
    EXPECT_EQ(mercury.box.rfind("Меркурий", 0), 0u) << mercury.box;
    EXPECT_EQ(saturn.box.rfind("Сатурн", 0), 0u) << saturn.box;
    EXPECT_NE(mercury.chapter, saturn.chapter);
    EXPECT_NE(mercury.chapter, cancel.chapter);
    EXPECT_NE(saturn.chapter, cancel.chapter);
}

}  // namespace
