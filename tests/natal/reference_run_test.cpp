// Whole personal horoscopes of reference people, compared byte for byte with the
// files kept in tests/natal/reference/<person>/ (support/golden_files.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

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
    type(person.birth);
    Formmain& f = s.form;
    f.select_option(*static_cast<OptionButton*>(f.find(person.accuracy_option)));
    f.Command30.click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();

    // What the run produced: every file of the working folder, and the position
    // and house lines of the main window.
    std::map<std::string, std::string> produced = files_of_folder(folder.path());
    produced["labels.txt"] = f.Label61.caption + "----\r\n" + f.Label62.caption;
    expect_kept_files(std::filesystem::path(SOURCE_DIR) / "tests/natal/reference" / person.folder, produced);
}

INSTANTIATE_TEST_SUITE_P(
    People, ReferenceRun,
    ::testing::Values(
        // South of the equator and west of Greenwich, the time known to the minute.
        ReferencePerson{"sao_paulo", kSaoPaulo, "Option7"},
        // Above 62 degrees north: equal houses from the MC.
        ReferencePerson{"murmansk", kMurmansk, "Option8"},
        // No birth hour: the chart of noon, no houses.
        ReferencePerson{"moscow_unknown_time", kMoscowUnknown, "Option8"}),
    [](const ::testing::TestParamInfo<ReferencePerson>& info) { return std::string(info.param.folder); });

}  // namespace
