/*
 * Exercises the evaluator that runs rule tables written as text, in the two notations Scorer and
 * ActionLord. A table is parsed and checked when it is built, so mistakes surface as a logic_error
 * before any run; running it then reads and changes the session and returns the outcome of the
 * rows. The tests go from single conditions to the way rows nest, gate, loop and answer each
 * other, then to refused tables, the grammar checks that need no table, and the listing of the
 * built-in rows. Tests that reuse the session call begin_personal_horoscope between unrelated
 * cases, since counters and emitted sentences otherwise carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "profession/notation/notation.h"
#include "support/session_fixture.h"

namespace {

using notation::Notation;

// Wraps a single condition in a table of its own, so that the value tests can ask a yes-or-no
// question of the session without any effect on it.
class NotationTest : public SessionFixture {
protected:
    // Whether a one-row table with this condition holds on the session.
    bool holds(Notation n, const char* condition) {
        // The row's effect text is the notation's way of saying that nothing happens, so the
        // outcome of row 1 is the whole result. A condition that cannot be parsed throws here and
        // does not come back as false.
        const notation::Table t{{.notation = n,
                                 .routine = "test_routine",
                                 .block = "test",
                                 .rows = {{"1", condition, "no effect of its own"}}}};
        return t.run(s).rows.held("1");
    }
    // Emitted sentences collect in this one string, each with a space before it and a carriage
    // return and line feed after it. Text directed to 10.doc does not appear here.
    std::string sentences() const { return s.report.profession_accumulator; }
};

// The message of the logic_error a table throws when it is built.
std::string refusal(notation::TableDefinition definition) {
    // Building the table is enough, it is not run: the checks belong to the constructor.
    try {
        notation::Table t{std::move(definition)};
    } catch (const std::logic_error& e) {
        return e.what();
    }
    // An accepted table yields an empty text. The callers search the result for a fragment of the
    // message, so a table that should have been refused fails their checks.
    return "";
}

// --- Values ---------------------------------------------------------------------------

TEST_F(NotationTest, ValueSemanticsOfBothNotations) {
    // Each case is one condition on a chart that is blank apart from its setup. Where a wrong
    // reading would be easy, the setup plants a value that this reading would pick up, for
    // instance 50 in a cell that has to be ignored.
    const struct {
        const char* name;
        Notation notation;
        const char* condition;
        // Null stands for a chart left blank.
        std::function<void(Session&)> setup;
        bool expected;
    } cases[] = {
        // clang-format off
        // Empty compares as 0 and as "": greater than 0 fails, unequal to 3 and equal to 0 hold.
        {"empty > 0", Notation::ActionLord, "S(3) > 0", nullptr, false},
        {"empty <> 3", Notation::Scorer, "sig <> 3", nullptr, true},
        {"empty = 0", Notation::ActionLord, "S(3) = 0", nullptr, true},
        {"empty label = \"\"", Notation::Scorer, "label(II,VII) = \"\"", nullptr, true},
        {"unset separation below 6", Notation::Scorer, "sep(Venus,Jupiter) < 6", nullptr, true},
        // A text is greater than any number; an unset code is not.
        {"status code > 4", Notation::ActionLord, "vst(6) > 4", [](Session& s) { s.vedic_status_code[6] = "PAG"; },
         true},
        {"no status code > 4", Notation::ActionLord, "vst(6) > 4", nullptr, false},
        {"text never equals a number", Notation::ActionLord, "vst(6) = 0",
         [](Session& s) { s.vedic_status_code[6] = "BL"; }, false},
        // Chained bounds are strict at both ends.
        {"83 < 83", Notation::Scorer, "83 < sep(Venus,Jupiter) < 96",
         [](Session& s) { s.natal.separation_matrix[point_pair_cell(4, 6)] = 83; }, false},
        {"83 < 84 < 96", Notation::Scorer, "83 < sep(Venus,Jupiter) < 96",
         [](Session& s) { s.natal.separation_matrix[point_pair_cell(4, 6)] = 84; }, true},
        {"96 < 96", Notation::Scorer, "83 < sep(Venus,Jupiter) < 96",
         [](Session& s) { s.natal.separation_matrix[point_pair_cell(4, 6)] = 96; }, false},
        // A pair is read in the order written: the higher point first reads Empty.
        {"reversed pair", Notation::Scorer, "sep(Jupiter,Venus) = 0",
         [](Session& s) { s.natal.separation_matrix[point_pair_cell(4, 6)] = 50; }, true},
        // and binds tighter than or.
        {"and before or", Notation::Scorer, "sig = 1 or sig = 2 and sig = 3",
         [](Session& s) { s.profession.profession_significator = 1; }, true},
        {"not", Notation::Scorer, "not sig = 1", [](Session& s) { s.profession.profession_significator = 1; },
         false},
        // |x|, abs(x), Fix toward zero and Int downward, of negative numbers.
        {"|x|", Notation::ActionLord, "|E(5)| > 8", [](Session& s) { s.natal.essential_dignity_score[5] = -9; },
         true},
        {"abs", Notation::Scorer, "abs(ess(Mars)) > 8", [](Session& s) { s.natal.essential_dignity_score[5] = -9; },
         true},
        {"Fix", Notation::ActionLord, "Fix(K(3)) = -1", [](Session& s) { s.karmic_status[3] = -1.5; }, true},
        {"Int", Notation::ActionLord, "Int(K(3)) = -2", [](Session& s) { s.karmic_status[3] = -1.5; }, true},
        // Equality with a fraction is exact.
        {"1.2 exactly", Notation::Scorer, "prof(Jupiter) = 1.2",
         [](Session& s) { s.profession_significance[6] = 1.2; }, true},
        {"1.2 nearly", Notation::Scorer, "prof(Jupiter) = 1.2",
         [](Session& s) { s.profession_significance[6] = 0.1 * 12; }, false},
        // The Unicode minus is a minus.
        {"unicode minus", Notation::ActionLord, "Sc(2,8) < −2", [](Session& s) { s.profession.house_pair_score[208] = -3; },
         true},
        {"unicode minus, above", Notation::ActionLord, "Sc(2,8) < −2",
         [](Session& s) { s.profession.house_pair_score[208] = -2; }, false},
        // Texts compare byte for byte: a Latin X is not the Cyrillic Х.
        {"look-alike", Notation::Scorer, "label(IV,X) = \"IV+Х\"",
         [](Session& s) { s.profession.house_formula_labels[410] = "IV+X"; }, false},
        {"same letters", Notation::Scorer, "label(IV,X) = \"IV+X\"",
         [](Session& s) { s.profession.house_formula_labels[410] = "IV+X"; }, true},
        {"label set", Notation::ActionLord, "L(248) set",
         [](Session& s) { s.profession.house_formula_labels[248] = "II+IV+VIII"; }, true},
        {"label not set", Notation::ActionLord, "L(248) set", nullptr, false},
        // A significator that names no point reads as point 0 in a one-point term.
        {"index out of range", Notation::Scorer, "prof(sig) = 0 and house(sig) <> I",
         [](Session& s) { s.profession.profession_significator = 25; }, true},
        {"fractional index", Notation::Scorer, "prof(sig) = 0",
         [](Session& s) {
             // If 3.5 were cut down to 3, the term would read the 2 stored for point 3 and the
             // condition would fail. A fraction names no point, so the term reads point 0.
             s.profession.profession_significator = 3.5;
             s.profession_significance[3] = 2;
         },
         true},
        // A pair whose computed point is Empty reads Empty in either order, not
        // the Ascendant's cell (50 here); a slot that holds a planet reads its pair.
        {"empty slot first", Notation::Scorer, "sep(list(XII,1),Moon) = 0",
         [](Session& s) { s.natal.separation_matrix[point_pair_cell(0, 2)] = 50; }, true},
        {"empty slot second", Notation::Scorer, "sep(Moon,list(XII,1)) = 0",
         [](Session& s) { s.natal.separation_matrix[point_pair_cell(0, 2)] = 50; }, true},
        {"filled slot first", Notation::Scorer, "sep(list(XII,1),Moon) = 30",
         [](Session& s) {
             // The slot now holds point 1, so the pair becomes (1, 2) and reads the 30. The lower
             // point comes first, as the matrix requires.
             s.profession.house_significator_lists[12][1] = 1;
             s.natal.separation_matrix[point_pair_cell(1, 2)] = 30;
         },
         true},
        {"empty slot, lord-of-action notation", Notation::ActionLord, "sep(hs(12,1),Moon) = 0",
         [](Session& s) { s.natal.separation_matrix[point_pair_cell(0, 2)] = 50; }, true},
        {"empty slot in an aspect pair", Notation::Scorer, "asp(list(XII,1),Moon) = 0",
         [](Session& s) { s.natal.aspect_found_matrix[point_pair_cell(0, 2)] = 1; }, true},
        {"significator naming no planet", Notation::Scorer, "sep(sig,list(VII,1)) = 0",
         [](Session& s) {
             // Unlike a one-point term, a pair does not fall back to point 0 when the significator
             // names no planet. Falling back would read cell (0, 4) and give 50 where 0 is
             // expected.
             s.profession.profession_significator = 25;
             s.profession.house_significator_lists[7][1] = 4;
             s.natal.separation_matrix[point_pair_cell(0, 4)] = 50;
         },
         true},
        // The category counters under both spellings.
        {"C.name", Notation::Scorer, "C.lawyer > 1",
         [](Session& s) { s.profession.category_counters[category_counter_lawyer] = 2; }, true},
        {"n_name", Notation::ActionLord, "n_lawyer > 1",
         [](Session& s) { s.profession.category_counters[category_counter_lawyer] = 2; }, true},
        {"is one of", Notation::Scorer, "sig is one of Sun, Moon, Mercury",
         [](Session& s) { s.profession.profession_significator = 3; }, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Many cases expect unset values, so what the previous setup stored must not survive into
        // the next one.
        s.begin_personal_horoscope();
        // A std::function made from nullptr is empty and tests false; calling it would throw.
        if (c.setup) c.setup(s);
        EXPECT_EQ(holds(c.notation, c.condition), c.expected) << c.name << ": " << c.condition;
    }
}

// --- Structure ------------------------------------------------------------------------

TEST_F(NotationTest, ScorerRowsNestByIdAndElseRowsAnswerTheirRow) {
    // A dotted id nests a row under its parent: 1.1.1 is tried when 1.1 held, and 1.1 when 1 held.
    // An else row is tried when the row it names failed, and rows 5 and 6 both answer row 4
    // independently of each other. The opening runs before the rows and the closing after them,
    // which is where A and B reach the counter.
    const notation::Table t{{.notation = Notation::Scorer,
                             .routine = "test_routine",
                             .block = "test",
                             .opening = "A := 0; B := 0",
                             .closing = "C.lawyer := C.lawyer + B / 2 + A",
                             // clang-format off
                             .rows = {
                                 {"1", "sig = Mercury", "no effect of its own"},
                                 {"1.1", "aph(Mercury) > 50", "A += 1"},
                                 {"1.1.1", "aph(Mercury) > 90", "A += 10"},
                                 {"2", "ess(Jupiter) < 9", "A += 100"},
                                 {"3 (else 2)", "—", "A += 1000"},
                                 {"4", "sig = Venus", "B += 1"},
                                 {"5 (else 4)", "sig = Sun", "B -= 1"},
                                 {"6 (else 4)", "always", "B -= 0.1"},
                             }}};
    // clang-format on
    // Mercury with aph 60: 1, 1.1 hold, 1.1.1 fails; ess 9 fails 2 so 3 runs; 4 fails so 5 and 6 are tried.
    s.profession.profession_significator = 3;
    s.aphetic_status[3] = 60;
    s.natal.essential_dignity_score[6] = 9;
    s.profession.category_counters[category_counter_lawyer] = 0.5;
    // The result keeps Failed, for a row that was tried and did not hold, apart from NotReached,
    // for one that was skipped.
    const auto r = t.run(s);
    EXPECT_TRUE(r.rows.held("1.1"));
    EXPECT_EQ(r.rows.outcome("1.1.1"), rules::Outcome::Failed);
    EXPECT_EQ(r.rows.outcome("2"), rules::Outcome::Failed);
    EXPECT_TRUE(r.rows.held("3 (else 2)"));
    EXPECT_EQ(r.rows.outcome("5 (else 4)"), rules::Outcome::Failed);
    EXPECT_TRUE(r.rows.held("6 (else 4)"));
    // A is kept in this accumulator: 1 from row 1.1 and 1000 from row 3. Row 2 adds nothing
    // because 9 < 9 is false.
    EXPECT_DOUBLE_EQ(s.profession.profession_points_accumulator, 1001);
    // The closing adds to the counter's earlier 0.5. B is -0.1 from row 6, and half of it is
    // -0.05.
    EXPECT_DOUBLE_EQ(s.profession.category_counters[category_counter_lawyer], 0.5 + 1001 - 0.05);

    // Row 1 failing skips its nested rows; row 2 holding skips its else row.
    s.begin_personal_horoscope();
    // The significator is unset again, so row 1 fails, while 8 < 9 lets row 2 hold and closes its
    // else row.
    s.natal.essential_dignity_score[6] = 8;
    // The same table runs a second time; the opening sets A back to 0, so the 100 checked below is
    // from this run alone.
    const auto r2 = t.run(s);
    EXPECT_EQ(r2.rows.outcome("1.1"), rules::Outcome::NotReached);
    EXPECT_EQ(r2.rows.outcome("3 (else 2)"), rules::Outcome::NotReached);
    EXPECT_DOUBLE_EQ(s.profession.profession_points_accumulator, 100);
}

// A gate row decides about the rows it names and, in T1.5, may emit its own sentence first. The
// local sgn has to be declared for the table before a row can assign it, and it stays empty when
// the assigning row is skipped.
TEST_F(NotationTest, GatesOfTheActionLordNotation) {
    const notation::Table t{{.notation = Notation::ActionLord,
                             .routine = "test_routine",
                             .block = "T1",
                             .gate = "sig = 3 or sig = 8",
                             .locals = {"sgn"},
                             // clang-format off
                             .rows = {
                                 {"T1.1", "S(1) < 1", "gate for rows T1.2 to T1.4"},
                                 {"T1.2", "sex = 1", "gate for rows T1.3 and T1.4"},
                                 {"T1.3", "hon < 3", "\"Три.\"; n_chemist += 2"},
                                 {"T1.4", "always", "— computes sgn := Fix(pos(sig)/30 + 1)"},
                                 {"T1.5", "sgn = 3", "\"Пять.\"; then gate for row T1.6"},
                                 {"T1.6", "always", "\"Шесть.\""},
                                 {"T1.7", "hon > 1",
                                  "when true, row T1.8 runs and row T1.9 is skipped; when false, row T1.8 is skipped "
                                  "and row T1.9 runs"},
                                 {"T1.8", "always", "\"Восемь.\""},
                                 {"T1.9", "always", "\"Девять.\""},
                                 {"T1.10", "always", "\"Десять.\" into 10.doc (see Interfaces)"},
                             }}};
    // clang-format on
    // The block's gate fails: nothing at all.
    s.profession.profession_significator = 5;
    // The gate in the table's head guards all rows, so T1.10 is not reached here either although
    // its own condition is always true.
    t.run(s);
    EXPECT_EQ(sentences(), "");

    // Mercury in Gemini (sign 3), a man with honour 0: every row but the true branch of T1.7.
    s.begin_personal_horoscope();
    s.person_sex = 1;
    s.profession.profession_significator = 3;
    // T1.4 computes Fix(75 / 30 + 1) = Fix(3.5) = 3, which is the value T1.5 asks for.
    s.natal_positions[3] = 75;
    const auto r = t.run(s);
    // Honour is unset and compares as 0: it passes hon < 3 in T1.3 and fails hon > 1 in T1.7, so
    // T1.9 speaks in place of T1.8. The sentence of T1.10 is missing from this text because it
    // goes to a chapter file.
    EXPECT_EQ(sentences(), " Три.\r\n Пять.\r\n Шесть.\r\n Девять.\r\n");
    EXPECT_EQ(s.profession.category_counters[category_counter_chemist], 2);
    EXPECT_EQ(r.rows.outcome("T1.8"), rules::Outcome::NotReached);
    EXPECT_EQ(lines("10.doc"), std::vector<std::string>{"Десять."});

    // A woman: row T1.2 closes rows T1.3 and T1.4, so sgn is never computed and T1.5 fails.
    s.begin_personal_horoscope();
    s.person_sex = 2;
    s.profession.profession_significator = 3;
    // Honour 2 would satisfy T1.3, so the absence of its sentence shows that the gate in T1.2
    // closed it. The same 2 passes hon > 1 and selects T1.8.
    s.profession.career_honour_score = 2;
    s.natal_positions[3] = 75;
    t.run(s);
    EXPECT_EQ(sentences(), " Восемь.\r\n");
}

// The arts pairs' aspect windows at their edges, and the house of a longitude in
// house I.
TEST_F(NotationTest, AspectWindowEdgesAndTheFirstHouse) {
    // 52 and 172 lie 8 degrees below the sextile and the opposition and are still outside; half a
    // degree further in, the window counts.
    for (auto [degrees, inside] : {std::pair{52.0, false}, std::pair{52.5, true}, std::pair{172.0, false},
                                   std::pair{172.5, true}}) {
        // The pair is stored as (2, 9), the order in which the condition names Moon and Neptune.
        s.natal.separation_matrix[point_pair_cell(2, 9)] = degrees;
        EXPECT_EQ(holds(Notation::Scorer, "aspwin(Moon,Neptune) = 1"), inside) << degrees;
    }
    // With cusps 30 degrees apart, longitude 15 falls between the first cusp at 0 and the second
    // at 30. In this notation house() takes a longitude, which is why the condition passes pos(1)
    // to it.
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
    s.natal_positions[1] = 15;
    EXPECT_TRUE(holds(Notation::ActionLord, "house(pos(1)) = 1"));
}

// A two-way gate that is the table's first row still answers with its false rows.
TEST_F(NotationTest, ATwoWayGateAsTheFirstRow) {
    // With no earlier row to lean on, the first row has to record its own failure so that T2.3 can
    // still run. Honour 2 passes hon > 1 and gives the true branch, honour 0 the false one.
    const notation::Table t{{.notation = Notation::ActionLord,
                             .routine = "test_routine",
                             .block = "T2",
                             // clang-format off
                             .rows = {
                                 {"T2.1", "hon > 1",
                                  "when true, row T2.2 runs and row T2.3 is skipped; when false, row T2.2 is skipped "
                                  "and row T2.3 runs"},
                                 {"T2.2", "always", "\"Два.\""},
                                 {"T2.3", "always", "\"Три.\""},
                             }}};
    // clang-format on
    for (auto [honour, said] : {std::pair{2.0, " Два.\r\n"}, std::pair{0.0, " Три.\r\n"}}) {
        // Clears the sentence of the previous pass, since the text is compared as a whole.
        s.begin_personal_horoscope();
        s.profession.career_honour_score = honour;
        t.run(s);
        EXPECT_EQ(sentences(), said) << honour;
    }
}

// A lookup can be written as separate assignments, as in V1.1, or as prose, as in V1.3; both leave
// the house in house_search_result. V1.1 copies it to the local hJ, which matters because the
// later lookup overwrites the shared field.
TEST_F(NotationTest, HouseLookupsAndSentencesWrittenToAChapterFile) {
    const notation::Table t{{.notation = Notation::ActionLord,
                             .routine = "test_routine",
                             .block = "V1",
                             .locals = {"hJ"},
                             // clang-format off
                             .rows = {
                                 {"V1.1", "always",
                                  "— `house_search_longitude` := pos(6), `planet_under_test` := 0, lookup, hJ := "
                                  "`house_search_result`"},
                                 {"V1.2", "hJ = 3",
                                  "writes \"Три.\" as a line of 10.doc (`current_text` := the sentence, then "
                                  "`report_append_doc_10`); not emitted"},
                                 {"V1.3", "always",
                                  "house lookup of pos(3), the longitude of Mercury; `house_search_result` := its house"},
                             }}};
    // clang-format on
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
    // 75 lies between the cusps at 60 and 90, so hJ becomes 3 and V1.2 holds.
    s.natal_positions[6] = 75;   // Jupiter in III
    s.natal_positions[3] = 200;  // Mercury in VII
    t.run(s);
    EXPECT_EQ(lines("10.doc"), std::vector<std::string>{"Три."});
    // V1.2 writes its line to the file without emitting it, so the report text stays empty.
    EXPECT_EQ(sentences(), "");
    // Longitude 200 lies between 180 and 210, hence VII. A 3 here would mean that V1.3 had not run
    // after V1.1.
    EXPECT_EQ(s.house_search_result, 7);
}

// G1 stands for a list of alternatives, and one that holds is enough. Row 1 holds in both runs, so
// the choice between its two sentences depends on K(9) alone.
TEST_F(NotationTest, NamedConditionsConditionalEmissionAndTheRoutineReturning) {
    const notation::Table t{{.notation = Notation::ActionLord,
                             .routine = "test_routine",
                             .block = "test",
                             .closing = "n_worker += 1",
                             // clang-format off
                             .rows = {
                                 {"1", "G1 (below)", "then emits \"Газосварщик.\" when K(9) > 4.5, else \"Сварщик.\""},
                                 {"2", "always", "the routine returns"},
                                 {"3", "always", "\"Никогда.\""},
                             },
                             // clang-format on
                             .named = {{"G1", {"sig = 5", "sig = 7 and hon > 1"}}}}};
    // The first alternative fails for significator 7; the second holds because honour 2 is above
    // 1.
    s.profession.profession_significator = 7;
    s.profession.career_honour_score = 2;
    s.karmic_status[9] = 5;
    const auto r = t.run(s);
    // Row 2 ends the block, so the sentence of row 3 is missing below.
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(sentences(), " Газосварщик.\r\n");
    // The closing step runs even though a row ended the block.
    EXPECT_EQ(s.profession.category_counters[category_counter_worker], 1);

    s.begin_personal_horoscope();
    // Significator 5 meets the first alternative without any honour. K(9) is unset, counts as 0
    // and is not above 4.5, so the else sentence is emitted.
    s.profession.profession_significator = 5;
    t.run(s);
    EXPECT_EQ(sentences(), " Сварщик.\r\n");
}

// The loop runs its own rows for p = 1 to 10 and gathers B over the passes; row 48 sees the total
// once the loop is done. Nesting and else rows work inside each pass, so the else row answers for
// the same p.
TEST_F(NotationTest, ALoopRowRunsItsTableOncePerValueAndAnEntryTestGuardsTheWholeBlock) {
    const notation::Table t{{.notation = Notation::Scorer,
                             .routine = "test_routine",
                             .block = "test",
                             .enter = "sex = 2",
                             .opening = "A := 0; B := 0",
                             .closing = "C.manager := C.manager + A + B / 2",
                             .rows = {{"47", "—", "run loop L1 (below)"}, {"48", "B > 1", "A += 1"}},
                             .loops = {{"L1", "p", 1, 10, {
                                                              {"L1.1", "p = sig or p = Sun", "no effect of its own"},
                                                              {"L1.1.1", "house(p) = I or house(p) = X", "B += 0.7"},
                                                              {"L1.1.2 (else L1.1.1)", "house(p) = V", "B += 0.1"},
                                                          }}}}};
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
    s.natal_positions[1] = 15;   // the Sun in I
    s.natal_positions[2] = 15;   // the Moon in I, but no significator
    s.natal_positions[5] = 275;  // Mars, the significator, in X
    s.profession.profession_significator = 5;
    // The opening would set this to 0, so the 5 still found after the run shows that the entry
    // test stopped the opening too.
    s.profession.profession_points_accumulator = 5;
    s.person_sex = 1;
    t.run(s);  // a man fails the entry test: not even A is set to 0
    EXPECT_EQ(s.profession.profession_points_accumulator, 5);
    EXPECT_EQ(s.profession.category_counters[category_counter_manager], 0);

    s.person_sex = 2;
    t.run(s);  // B = 0.7 + 0.7 from the Sun and Mars, so row 48 adds 1
    // B is 1.4: row 48 adds 1 to A, and the closing adds half of B, 0.7.
    EXPECT_DOUBLE_EQ(s.profession.category_counters[category_counter_manager], 1 + 0.7);

    // House V spans 120 to 150. Mars now adds 0.1 in place of 0.7, so B is 0.8, row 48 fails and
    // the closing adds 0.4.
    s.natal_positions[5] = 135;  // Mars in V: the else row of its pass
    // The closing adds to the counter, so the earlier 1.7 has to be removed first.
    s.profession.category_counters[category_counter_manager] = 0;
    t.run(s);
    EXPECT_DOUBLE_EQ(s.profession.category_counters[category_counter_manager], 0.4);
}

// Row 42 and the rows nested in it are repeated for each p that meets the condition, and the next
// p follows after a match. Stopping at Mercury, the first match, would leave -1.1.
TEST_F(NotationTest, AConditionTestedForEachPointInTurn) {
    const notation::Table t{{.notation = Notation::Scorer,
                             .routine = "test_routine",
                             .block = "test",
                             .opening = "A := 0; B := 0",
                             .closing = "C.scientist := C.scientist + B",
                             // clang-format off
                             .rows = {
                                 {"42", "for each point p = 1, 2, ... 11 in turn: p = 3 or p = sig",
                                  "none (rows 42.1 and 42.2 for this p)"},
                                 {"42.1", "house(p) = 4", "B -= 1.1"},
                                 {"42.2", "house(p) = 1", "B += 0.9"},
                                 {"43", "—", "A += 1"},
                             }}};
    // clang-format on
    for (int h = 1; h <= 12; ++h) s.natal_cusps[h] = (h - 1) * 30.0;
    // If the Sun were taken as a point of row 42, it would add another 0.9.
    s.natal_positions[1] = 10;   // the Sun in I, but not a point of row 42
    s.natal_positions[3] = 100;  // Mercury in IV
    s.natal_positions[5] = 10;   // Mars, the significator, in I
    s.profession.profession_significator = 5;
    t.run(s);
    // Mercury at 100 is between 90 and 120, in IV, and takes off 1.1; Mars at 10 adds 0.9.
    EXPECT_DOUBLE_EQ(s.profession.category_counters[category_counter_scientist], -1.1 + 0.9);
    // Row 43 is not nested in row 42, so it runs once and not once per point.
    EXPECT_EQ(s.profession.profession_points_accumulator, 1);
}

// --- Refusals -------------------------------------------------------------------------

TEST(NotationRefusals, ABadTableNamesItsRoutineBlockAndRow) {
    const struct {
        const char* name;
        // This is the table's sole row, so any other row id or loop it refers to is missing.
        notation::Row row;
        const char* expected;
    } cases[] = {
        // clang-format off
        {"syntax", {"3", "sig = = 3", "A += 1"}, "row 3: condition: a value expected"},
        {"unknown term", {"4", "foo(Sun) > 1", "A += 1"}, "row 4: condition: unknown term foo(1)"},
        {"other notation's term", {"5", "S(1) > 1", "A += 1"}, "row 5: condition: unknown term S(1)"},
        {"wrong arity", {"6", "sep(Sun) > 1", "A += 1"}, "row 6: condition: the term sep takes 2 argument(s)"},
        {"else of a missing row", {"7 (else 9)", "—", "A += 1"}, "row 7 (else 9): row 9 it answers is no earlier row"},
        {"nested in a missing row", {"8.1", "—", "A += 1"}, "row 8.1: row 8 it nests in is no earlier row"},
        {"gate names a missing row", {"9", "—", "gate for rows 10 to 12"}, "row 9: names row 10, which the table lacks"},
        {"read-only name changed", {"10", "—", "sig := 3"}, "row 10: effect: \"sig\" cannot be changed"},
        {"unknown local", {"11", "—", "sgn := 3"}, "row 11: effect: unknown term sgn"},
        {"unclosed text", {"12", "label(I,V) = \"I+V", "A += 1"}, "row 12: condition: a text without its closing quote"},
        {"missing loop", {"13", "—", "run loop L9 (below)"}, "row 13: runs loop L9, which the table lacks"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The table uses the Scorer notation, which is why S(1), a term of the other notation,
        // counts as unknown.
        const std::string what =
            refusal({.notation = Notation::Scorer, .routine = "scores_x", .block = "blk", .rows = {c.row}});
        EXPECT_NE(what.find("scores_x (blk)"), std::string::npos) << c.name << ": " << what;
        EXPECT_NE(what.find(c.expected), std::string::npos) << c.name << ": " << what;
    }
    // Ids are how else rows, gates and results refer to a row, so a second row with the same id is
    // refused even though both rows are valid by themselves.
    const std::string twice = refusal({.notation = Notation::Scorer,
                                       .routine = "scores_x",
                                       .block = "blk",
                                       .rows = {{"1", "—", "A += 1"}, {"1", "—", "A += 2"}}});
    EXPECT_NE(twice.find("an id used before"), std::string::npos) << twice;
}

// These checks return an empty text for well-formed input and a message otherwise. They see one
// condition or effect without its table, so they cannot tell whether the rows it names exist.
TEST(NotationGrammar, RowsWrittenElsewhereAreCheckedAgainstTheGrammarAlone) {
    EXPECT_EQ(notation::check_condition(Notation::ActionLord, "`natal_planet_house` [6] = 12 and L(248) set"), "");
    EXPECT_EQ(notation::check_condition(Notation::Scorer, "aspwin(Moon,Venus) and x < 2, where x = heat(Sun) + 1"), "");
    // The gate names rows M7.2 to M7.4 with no table around it and still passes, while a table
    // lacking them would be refused. The decrement is written with the Unicode minus.
    EXPECT_EQ(notation::check_effect(Notation::ActionLord,
                                     "\"Моряк.\"; n_astrologer −= 1; gate for rows M7.2 to M7.4"),
              "");
    EXPECT_EQ(notation::check_effect(Notation::Scorer, "auxtest := false, then run the auxiliary test"),
              "");
    // An open bracket and a += split by a space have to be reported; without such cases a checker
    // that accepts everything would pass.
    EXPECT_NE(notation::check_condition(Notation::Scorer, "sig = (3"), "");
    EXPECT_NE(notation::check_effect(Notation::Scorer, "A + = 1"), "");
    // After a house lookup only prose may follow, never a value.
    EXPECT_EQ(notation::check_effect(Notation::ActionLord,
                                     "house lookup: `house_search_result` := house(pos(9)), the house of Neptune"),
              "");
    // The trailing 5 could be read as part of the value, so it is rejected, whereas the
    // explanatory words after the comma above are accepted.
    EXPECT_NE(notation::check_effect(Notation::ActionLord, "house lookup: `house_search_result` := house(pos(9)) 5"), "");
}

// --- Listing --------------------------------------------------------------------------

TEST(NotationListing, EveryRowAsWrittenWithBlockGatesAndAlternatives) {
    // Each flag starts false and is set when its row comes up, so a row missing from the listing
    // fails the test just as a wrong text does.
    bool gate = false, alternative = false, row = false;
    for (const notation::ListedRow& r : notation::listing()) {
        // Without tabs and line breaks in its fields, a listed row can be written as one
        // tab-separated line.
        for (const std::string* field : {&r.routine, &r.id, &r.condition, &r.effect})
            EXPECT_EQ(field->find_first_of("\t\n"), std::string::npos) << r.routine << " " << r.id;
        // The gate of a block is listed as a row of its own, under the block's id and with the
        // bare word gate as its effect.
        if (r.routine == "action_lord_mercury_professions" && r.id == "M1")
            gate = r.condition == "sig = 3 or sig = 8" && r.effect == "gate";
        // An alternative is listed under the id of its row, a slash and its number. Its effect is
        // empty.
        if (r.routine == "category_scores_law_office_medicine" && r.id == "L6.1/12")
            alternative = r.condition == "sig4 = Mercury and sup(Jupiter) > 8" && r.effect.empty();
        // The id is matched in whichever routine it occurs, and the assignment overwrites, so if
        // several rows carried it the last would decide.
        if (r.id == "31 (else 30)") row = r.condition == "—" && r.effect == "A += abs(ess(Jupiter)) / 30";
    }
    EXPECT_TRUE(gate);
    EXPECT_TRUE(alternative);
    EXPECT_TRUE(row);
}

}  // namespace
