// Whole personal horoscopes of reference people, compared byte for byte with the
// files kept in tests/natal/reference/<person>/ (support/golden_files.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/golden_files.h"
#include "support/typed_birth.h"

namespace {

struct ReferencePerson {
    const char* folder;
    BirthData birth;
    const char* accuracy_option;
};

void PrintTo(const ReferencePerson& p, std::ostream* os) { *os << p.folder; }

class ReferenceRun : public TypedBirthFixture, public ::testing::WithParamInterface<ReferencePerson> {};

TEST_P(ReferenceRun, ReportFilesMatchTheKeptOnes) {
    const ReferencePerson& person = GetParam();
    calculate(person.birth, person.accuracy_option);
    Formmain& f = s.form;
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();

    // What the run produced: every file of the working folder, and the position
    // and house lines of the main window.
    std::map<std::string, std::string> produced = files_of_folder(folder.path());
    std::string labels = f.Label61.caption + "----\r\n" + f.Label62.caption + "----\r\n" + f.Label24.caption +
                         "----\r\n" + f.Label15.caption + "----\r\n";
    // The almuten of each point as the tool tips of the planet list name it.
    const Control* const tipped[] = {&f.Label62, &f.Label67, &f.Label78, &f.Label64, &f.Label79,
                                     &f.Label74, &f.Label73, &f.Label61, &f.Label75, &f.Text82};
    for (const Control* c : tipped) labels += c->name + ": " + c->tool_tip + "\r\n";
    produced["labels.txt"] = labels;
    expect_kept_files(std::filesystem::path(SOURCE_DIR) / "tests/natal/reference" / person.folder, produced);
}

INSTANTIATE_TEST_SUITE_P(
    People, ReferenceRun,
    ::testing::Values(
        // South of the equator and west of Greenwich, the time known to the minute.
        ReferencePerson{"sao_paulo", kSaoPaulo, "Option7"},
        // Above 62 degrees north: equal houses from the MC.
        ReferencePerson{"murmansk", kMurmansk, "Option8"},
        // Aspect triangles: a grand trine and T-squares.
        ReferencePerson{"moscow_grand_trine", kMoscowGrandTrine, "Option7"},
        // No birth hour: the chart of noon, no houses.
        ReferencePerson{"moscow_unknown_time", kMoscowUnknown, "Option8"}),
    [](const ::testing::TestParamInfo<ReferencePerson>& info) { return std::string(info.param.folder); });

}  // namespace
