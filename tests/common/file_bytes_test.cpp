// Whole files read and written: each failure a short phrase in the words of
// error_words, never the system's own text.
#include "common/file_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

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

}  // namespace
