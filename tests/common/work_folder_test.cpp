#include "common/work_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "common/data_files.h"
#include "common/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }

class WorkFolderTest : public ::testing::Test {
protected:
    // A test that takes the write permission away from the working folder may stop
    // before it gives it back; the temporary folder can be removed only with it.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(work, fs::perms::owner_all, fs::perm_options::add, ec);
    }

    // A shipped folder of our own, holding every shipped file with the given
    // content (the file's name and a version mark).
    fs::path shipped_version(const std::string& mark) {
        fs::path dir = root / ("shipped_" + mark);
        fs::create_directories(dir);
        for (const std::string& name : files_copied_in()) write_file(dir / name, name + " " + mark);
        return dir;
    }

    TempFolder folder;
    const fs::path& root = folder.path();
    const fs::path work = root / "Vortanel";
};

TEST_F(WorkFolderTest, AFirstStartGetsEveryShippedFile) {
    // The real shipped tables: the list names exactly what the build ships.
    const fs::path shipped = DATA_DIR;
    WorkFolderResult r = prepare_work_folder(work, shipped);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.notices.empty());
    for (const std::string& name : files_copied_in()) {
        ASSERT_TRUE(fs::is_regular_file(shipped / name)) << name;
        EXPECT_EQ(read_file(work / name), read_file(shipped / name)) << name;
    }
}

TEST_F(WorkFolderTest, TheUsersFilesAreKeptByteForByte) {
    const fs::path shipped = shipped_version("1");
    ASSERT_EQ(prepare_work_folder(work, shipped).error, "");
    // The user changes the viewer's settings, saves people and removes a table.
    write_file(work / "seting.txt", "my colours");
    write_file(work / "DB.sqlite", "my people");
    write_file(work / "basa.txt", "12\r\n");
    fs::remove(work / "af.txt");

    WorkFolderResult r = prepare_work_folder(work, shipped);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.notices.empty());
    EXPECT_EQ(read_file(work / "seting.txt"), "my colours");
    EXPECT_EQ(read_file(work / "DB.sqlite"), "my people");
    EXPECT_EQ(read_file(work / "basa.txt"), "12\r\n");
    EXPECT_EQ(read_file(work / "af.txt"), "af.txt 1");  // a missing one comes back
}

TEST_F(WorkFolderTest, ANewerShippedTableReplacesOnlyAnUnchangedCopy) {
    ASSERT_EQ(prepare_work_folder(work, shipped_version("1")).error, "");
    write_file(work / "seting.txt", "my colours");

    const fs::path v2 = shipped_version("2");
    WorkFolderResult r = prepare_work_folder(work, v2);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(read_file(work / "NewDB.sqlite"), "NewDB.sqlite 2");  // untouched: replaced
    EXPECT_EQ(read_file(work / "seting.txt"), "my colours");        // the user's: kept
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_NE(r.notices[0].find((work / "seting.txt").string()), std::string::npos) << r.notices[0];
    EXPECT_NE(r.notices[0].find((v2 / "seting.txt").string()), std::string::npos) << r.notices[0];

    // Said once: the next start is quiet and still keeps the user's copy.
    r = prepare_work_folder(work, v2);
    EXPECT_TRUE(r.notices.empty());
    EXPECT_EQ(read_file(work / "seting.txt"), "my colours");

    // A copy the user made equal to the new version counts as that version.
    write_file(work / "ekz.txt", "ekz.txt 3");
    const fs::path v3 = shipped_version("3");
    r = prepare_work_folder(work, v3);
    EXPECT_EQ(r.notices.size(), 1u);  // seting.txt only
    EXPECT_EQ(read_file(work / "af.txt"), "af.txt 3");
    EXPECT_EQ(read_file(work / "ekz.txt"), "ekz.txt 3");
}

TEST_F(WorkFolderTest, AFolderFilledBeforeKeepsItsFilesAndSaysWhereTheShippedOnesAre) {
    // Files put there by hand, never recorded: none is overwritten.
    fs::create_directories(work);
    write_file(work / "datkos.txt", "my own table");
    write_file(work / "af.txt", "af.txt 1");
    const fs::path shipped = shipped_version("1");
    WorkFolderResult r = prepare_work_folder(work, shipped);
    EXPECT_EQ(read_file(work / "datkos.txt"), "my own table");
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_NE(r.notices[0].find((shipped / "datkos.txt").string()), std::string::npos);
    EXPECT_EQ(read_file(work / "ekz.txt"), "ekz.txt 1");
}

TEST_F(WorkFolderTest, AFolderThatCannotBeWrittenGivesOneMessageNamingIt) {
    const fs::path shipped = shipped_version("1");
    // A file stands where the folder should be made.
    write_file(root / "blocked", "");
    WorkFolderResult r = prepare_work_folder(root / "blocked" / "Vortanel", shipped);
    EXPECT_NE(r.error.find((root / "blocked" / "Vortanel").string()), std::string::npos) << r.error;
    EXPECT_TRUE(r.notices.empty());

    // A read-only folder (the superuser writes anywhere, so only others can check it).
    if (geteuid() != 0) {
        fs::create_directories(work);
        fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec);
        r = prepare_work_folder(work, shipped);
        EXPECT_NE(r.error.find(work.string()), std::string::npos) << r.error;
        EXPECT_TRUE(r.notices.empty());
        fs::permissions(work, fs::perms::owner_all);
    }
}

// What could not be put into the folder is told with its cause in words and
// never names the program's own hidden files; a table the disk has no room
// for leaves nothing beside it.
TEST_F(WorkFolderTest, TablesThatCannotBePutThereAreToldInWords) {
    const fs::path shipped = shipped_version("1");
    write_file(shipped / "af.txt", std::string(4096, 'a'));
    fs::create_directories(work / kShippedManifest / "inside");
    WorkFolderResult r;
    {
        const FileSizeLimit full_disk(1024);
        r = prepare_work_folder(work, shipped);
    }
    ASSERT_EQ(r.notices.size(), 2u);
    EXPECT_EQ(r.notices[0], "Не удалось скопировать таблицу «af.txt» в рабочую папку «" + work.string() +
                                "»: файл больше, чем позволяет система.");
    EXPECT_FALSE(fs::exists(work / "af.txt"));
    for (const auto& e : fs::directory_iterator(work))
        EXPECT_FALSE(e.path().filename().string().starts_with(kAsideNamePrefix)) << e.path();
    // The other tables were copied in all the same, and the message says so.
    EXPECT_EQ(r.notices[1], "Не удалось сохранить в рабочей папке «" + work.string() +
                                "» сведения о таблицах программы: на месте файла находится папка. Таблицы программы в "
                                "папку скопированы. При следующем запуске программа проверит их снова.");
    for (const std::string& notice : r.notices) {
        EXPECT_EQ(notice.find(kShippedManifest), std::string::npos) << notice;
        EXPECT_EQ(notice.find("shipped_1"), std::string::npos) << notice;
    }
    EXPECT_EQ(read_file(work / "ekz.txt"), "ekz.txt 1");

    // Tables already equal to the shipped ones: only the record was to change.
    TempFolder other;
    const fs::path filled = other.path() / "Vortanel";
    fs::create_directories(filled / kShippedManifest / "inside");
    for (const std::string& name : files_copied_in()) write_file(filled / name, name + " 1");
    r = prepare_work_folder(filled, shipped_version("1"));
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_NE(r.notices[0].find(". Таблицы в папке не изменены. При следующем запуске"), std::string::npos)
        << r.notices[0];
}

// A table is copied in beside its place under a name of its own: the user's
// files that look like one (the old "af.txt.new", the names this process
// would take first) stay as they were.
TEST_F(WorkFolderTest, TheUsersFilesBesideATableAreLeftAlone) {
    fs::create_directories(work);
    const std::string own = std::string(kAsideNamePrefix) + std::to_string(::getpid()) + "-";
    for (const std::string& name : {std::string("af.txt.new"), own + "0", own + "1"}) write_file(work / name, "mine");
    WorkFolderResult r = prepare_work_folder(work, shipped_version("1"));
    EXPECT_TRUE(r.notices.empty());
    for (const std::string& name : files_copied_in()) EXPECT_EQ(read_file(work / name), name + " 1") << name;
    for (const std::string& name : {std::string("af.txt.new"), own + "0", own + "1"})
        EXPECT_EQ(read_file(work / name), "mine") << name;
}

TEST(WorkFolderPath, ChosenFolderElseVortanelInTheHomeFolder) {
    const char* kept = std::getenv("VORTANEL_HOME");
    const std::optional<std::string> kept_home = kept ? std::optional<std::string>(kept) : std::nullopt;
    setenv("VORTANEL_HOME", "/srv/charts", 1);
    EXPECT_EQ(work_folder_path(), fs::path("/srv/charts"));
    setenv("VORTANEL_HOME", "charts", 1);  // relative: taken from the current folder
    EXPECT_EQ(work_folder_path(), fs::current_path() / "charts");
    unsetenv("VORTANEL_HOME");
    EXPECT_EQ(work_folder_path(), fs::path(std::getenv("HOME")) / "Vortanel");
    if (kept_home) setenv("VORTANEL_HOME", kept_home->c_str(), 1);
}

}  // namespace
