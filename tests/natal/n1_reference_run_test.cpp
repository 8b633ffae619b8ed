// Whole personal horoscopes of reference people, compared byte for byte with the
// files kept in tests/natal/reference/<person>/. Setting N1_WRITE_REFERENCE=1
// writes the kept files anew from the current code (read them before keeping).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "natal/n1_natal_fixture.h"

namespace {

struct ReferencePerson {
    const char* folder;
    BirthData birth;
    const char* accuracy_option;
};

void PrintTo(const ReferencePerson& p, std::ostream* os) { *os << p.folder; }

std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ReferenceRun : public NatalFixture, public ::testing::WithParamInterface<ReferencePerson> {};

TEST_P(ReferenceRun, ReportFilesMatchTheKeptOnes) {
    const ReferencePerson& person = GetParam();
    calculate(person.birth, person.accuracy_option);
    Formmain& f = session.form;
    ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();

    // What the run produced: every file of the working folder, and the position
    // and house lines of the main window.
    std::map<std::string, std::string> produced;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        produced[e.path().filename().string()] = read_bytes(e.path());
    std::string labels = f.Label61.caption + "----\r\n" + f.Label62.caption + "----\r\n" + f.Label24.caption +
                         "----\r\n" + f.Label15.caption + "----\r\n";
    // The almuten of each point as the tool tips of the planet list name it.
    const Control* const tipped[] = {&f.Label62, &f.Label67, &f.Label78, &f.Label64, &f.Label79,
                                     &f.Label74, &f.Label73, &f.Label61, &f.Label75, &f.Text82};
    for (const Control* c : tipped) labels += c->name + ": " + c->tool_tip + "\r\n";
    produced["labels.txt"] = labels;

    const std::filesystem::path kept = std::filesystem::path(SOURCE_DIR) / "tests/natal/reference" / person.folder;
    if (std::getenv("N1_WRITE_REFERENCE")) {
        std::filesystem::remove_all(kept);
        std::filesystem::create_directories(kept);
        for (const auto& [name, bytes] : produced) std::ofstream(kept / name, std::ios::binary) << bytes;
        GTEST_SKIP() << "reference files written to " << kept;
    }
    ASSERT_TRUE(std::filesystem::is_directory(kept)) << kept;
    std::set<std::string> kept_names;
    for (const auto& e : std::filesystem::directory_iterator(kept)) kept_names.insert(e.path().filename().string());
    std::set<std::string> produced_names;
    for (const auto& [name, bytes] : produced) produced_names.insert(name);
    EXPECT_EQ(produced_names, kept_names);
    for (const auto& [name, bytes] : produced) {
        if (kept_names.count(name)) {
            EXPECT_TRUE(bytes == read_bytes(kept / name)) << person.folder << "/" << name;
        }
    }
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
