// Whole files read and written: each failure a short phrase in the words of
// error_words, never the system's own text.
#include "common/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(FileBytes, ReadsAFileOrSaysWhyNot) {
    TempFolder folder;
    folder.write("a.txt", std::string("x\0y\r\n", 5));
    fs::create_directories(folder.path() / "folder.txt");
    fs::create_symlink("loop.txt", folder.path() / "loop.txt");
    const FileBytes read = read_whole_file(folder.path() / "a.txt");
    EXPECT_TRUE(read.read);
    EXPECT_EQ(read.bytes, std::string("x\0y\r\n", 5));
    EXPECT_EQ(read.problem, "");

    const struct {
        const char* name;
        const char* problem;
    } cases[] = {
        {"absent.txt", "файл не найден"},
        {"folder.txt", "на месте файла находится папка"},
        {"loop.txt", "символические ссылки в пути к файлу ведут по кругу"},
    };
    for (const auto& c : cases) {
        const FileBytes failed = read_whole_file(folder.path() / c.name);
        EXPECT_FALSE(failed.read) << c.name;
        EXPECT_EQ(failed.bytes, "") << c.name;
        EXPECT_EQ(failed.problem, c.problem) << c.name;
    }
}

TEST(FileBytes, WritesThroughAFileAsideAndSaysWhyNot) {
    TempFolder folder;
    const fs::path file = folder.path() / "copy.doc";
    ASSERT_EQ(write_whole_file(file, "first"), "");
    ASSERT_EQ(write_whole_file(file, "second"), "");
    EXPECT_EQ(folder.bytes("copy.doc"), "second");
    EXPECT_FALSE(fs::exists(folder.path() / "copy.doc.new"));

    fs::create_directories(folder.path() / "folder.doc" / "inside");
    const struct {
        fs::path target;
        const char* problem;
        int error_number;
    } cases[] = {
        {folder.path() / "no such folder" / "copy.doc", "папка не найдена", ENOENT},
        {folder.path() / "folder.doc", "на месте файла находится папка", EISDIR},
        {folder.path() / "copy.doc" / "copy.doc", "на месте папки находится файл", ENOTDIR},
    };
    for (const auto& c : cases) {
        const std::string problem = write_whole_file(c.target, "bytes");
        EXPECT_EQ(problem, c.problem) << c.target;
        EXPECT_EQ(problem.find(std::strerror(c.error_number)), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "folder.doc" / "inside"));
    EXPECT_EQ(folder.bytes("copy.doc"), "second");
}

// The file beside the target has a short name of its own: a name as long as
// the system allows is written, replaced, and made with the rights of any new
// file.
TEST(FileBytes, ANameAsLongAsTheSystemAllowsIsWritten) {
    TempFolder folder;
    const std::string longest = std::string(251, 'x') + ".doc";
    ASSERT_EQ(longest.size(), 255u);
    const mode_t kept_mask = ::umask(027);
    const std::string first = write_whole_file(folder.path() / longest, "first");
    ::umask(kept_mask);
    ASSERT_EQ(first, "");
    struct stat st {};
    ASSERT_EQ(::stat((folder.path() / longest).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << std::oct << (st.st_mode & 0777);
    ASSERT_EQ(write_whole_file(folder.path() / longest, "second"), "");
    EXPECT_EQ(folder.files(), (std::map<std::string, std::string>{{longest, "second"}}));

    // One byte more is refused in words, and leaves nothing behind.
    EXPECT_EQ(write_whole_file(folder.path() / (longest + "x"), "bytes"), "имя файла длиннее, чем позволяет система");
    EXPECT_EQ(folder.listing(), longest);
}

// Files of the user's that look like a file written beside the target (the
// old "<name>.new", the names this process would take first) stay as they
// were, and the target is written all the same.
TEST(FileBytes, TheUsersFilesBesideTheTargetAreLeftAlone) {
    TempFolder folder;
    const std::string own = std::string(kAsideNamePrefix) + std::to_string(::getpid()) + "-";
    const std::map<std::string, std::string> users = {
        {"copy.doc.new", "the user's notes"},
        {own + "0", "the user's first"},
        {own + "1", "the user's second"},
    };
    for (const auto& [name, bytes] : users) folder.write(name, bytes);
    fs::create_directory(folder.path() / (own + "2"));
    ASSERT_EQ(write_whole_file(folder.path() / "copy.doc", "written"), "");
    std::map<std::string, std::string> want = users;
    want["copy.doc"] = "written";
    EXPECT_EQ(folder.files(), want);
    EXPECT_TRUE(fs::is_empty(folder.path() / (own + "2")));
}

// A disk that fills up during the write: the earlier file stays whole and
// nothing is left beside it.
TEST(FileBytes, AFailedWriteLeavesTheEarlierFileAndNothingBeside) {
    TempFolder folder;
    folder.write("copy.doc", "earlier");
    std::string problem;
    {
        const FileSizeLimit full_disk(1024);
        problem = write_whole_file(folder.path() / "copy.doc", std::string(4096, 'x'));
    }
    EXPECT_EQ(problem, "файл больше, чем позволяет система");
    EXPECT_EQ(folder.files(), (std::map<std::string, std::string>{{"copy.doc", "earlier"}}));
}

}  // namespace
