// One Vortanel per working folder: a second process is refused with a message
// and touches nothing there, not even to copy in the shipped tables; the folder
// is free again once the first is killed, also when a program the first one
// started (the chart viewer) still runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "common/work_folder.h"
#include "core/session.h"
#include "support/child_run.h"
#include "support/folder_events.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace {

// A process that takes the folder and then waits to be killed; with
// start_program it first starts a program that runs until the test ends, as
// Vortanel starts the viewer. Reports the started program's id (or 0) once the
// folder is taken.
struct Holder {
    pid_t pid = -1;
    pid_t started = 0;
    // The started program reads this pipe to its end, which comes only when
    // the holder and this test have closed it: it runs as long as the test
    // needs it, however slowly the test runs.
    int program_input = -1;

    Holder(const std::filesystem::path& folder, bool start_program) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        int input[2] = {-1, -1};
        if (start_program && ::pipe2(input, O_CLOEXEC) != 0) return;
        program_input = input[1];
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ScriptedPlatform platform;
            WorkFolderLock lock;
            pid_t program = 0;
            if (!take_work_folder(platform, folder, lock)) ::_exit(1);
            if (start_program) {
                // Until its exec the started process shares every descriptor; the
                // end of this pipe closes at the exec.
                int exec_done[2];
                if (::pipe2(exec_done, O_CLOEXEC) != 0) ::_exit(1);
                program = ::fork();
                if (program == 0) {
                    ::dup2(input[0], STDIN_FILENO);
                    ::execl("/bin/cat", "cat", static_cast<char*>(nullptr));
                    ::_exit(127);
                }
                ::close(exec_done[1]);
                char c;
                while (::read(exec_done[0], &c, 1) > 0) {
                }
            }
            (void)!::write(ready[1], &program, sizeof program);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        if (start_program) ::close(input[0]);
        if (::read(ready[0], &started, sizeof started) != sizeof started) started = -1;
        ::close(ready[0]);
    }
    ~Holder() {
        if (program_input >= 0) ::close(program_input);
    }
    void kill() {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
};

// Tries to take the folder in a process of its own; what its platform was told.
std::string second_process(const std::filesystem::path& folder) {
    const ChildResult child = run_in_child(
        [&](std::string& out) {
            ScriptedPlatform platform;
            WorkFolderLock lock;
            out = take_work_folder(platform, folder, lock) ? "taken" : "refused";
            for (const auto& m : platform.messages) out += "\n" + m;
        },
        20, 1 << 20);
    return child.end == ChildResult::End::Finished ? child.output : "ended: " + child.detail;
}

TEST(WorkFolderLock, ASecondVortanelIsRefusedUntilTheFirstIsKilled) {
    TempFolder folder;
    Holder first(folder.path(), false);
    ASSERT_EQ(first.started, 0);

    // What a killed run left stays while the folder belongs to the first process.
    std::filesystem::create_directories(folder.path() / kRunStagingFolder);
    folder.write(std::string(kRunStagingFolder) + "/0.doc", "half");

    const std::string refused = second_process(folder.path());
    EXPECT_EQ(refused.rfind("refused\n", 0), 0u) << refused;
    EXPECT_NE(refused.find("уже работает другая копия Vortanel"), std::string::npos) << refused;
    EXPECT_NE(refused.find(folder.path().string()), std::string::npos) << refused;
    EXPECT_TRUE(folder.exists(std::string(kRunStagingFolder) + "/0.doc"));

    first.kill();
    EXPECT_EQ(second_process(folder.path()), "taken");
    // Taken, the folder is cleared of the staging a killed run left.
    EXPECT_FALSE(folder.exists(kRunStagingFolder));
}

TEST(WorkFolderLock, ASecondVortanelWritesNothingIntoTheTakenFolder) {
    TempFolder folder, shipped;
    // Shipped tables the folder lacks, and one that differs from the folder's.
    for (const std::string& name : files_copied_in()) shipped.write(name, name + " 2");
    Holder first(folder.path(), false);
    ASSERT_EQ(first.started, 0);
    folder.write("af.txt", "af.txt 1");
    const std::string listing = folder.listing();
    const auto files = folder.files();

    FolderEvents events(folder.path());
    ASSERT_TRUE(events.watching());
    ScriptedPlatform platform;
    WorkFolderLock lock;
    const TakeWorkFolder take = [&](const std::filesystem::path& work) {
        return take_work_folder(platform, work, lock);
    };
    WorkFolderResult second = prepare_work_folder(folder.path(), shipped.path(), take);
    EXPECT_TRUE(second.not_taken);
    EXPECT_EQ(second.error, "");
    EXPECT_TRUE(second.notices.empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("уже работает другая копия Vortanel"), std::string::npos);
    // Not a name made, changed or removed, not even for a moment.
    EXPECT_EQ(FolderEvents::describe(events.take()), "");
    EXPECT_EQ(folder.listing(), listing);
    EXPECT_EQ(folder.files(), files);

    // Once the first has ended, the folder is taken and gets what it lacks.
    first.kill();
    platform.messages.clear();
    second = prepare_work_folder(folder.path(), shipped.path(), take);
    EXPECT_FALSE(second.not_taken);
    EXPECT_TRUE(lock.held());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(folder.bytes("ekz.txt"), "ekz.txt 2");
    EXPECT_EQ(folder.bytes("af.txt"), "af.txt 1") << "the user's copy stays";
}

TEST(WorkFolderLock, AProgramStartedByTheFirstDoesNotKeepTheFolder) {
    TempFolder folder;
    Holder first(folder.path(), true);
    ASSERT_GT(first.started, 0);
    first.kill();
    EXPECT_EQ(second_process(folder.path()), "taken");
    ::kill(first.started, SIGKILL);
}

TEST(WorkFolderLock, AFolderThatCannotBeLockedIsReported) {
    TempFolder folder;
    ScriptedPlatform platform;
    WorkFolderLock lock;
    const std::filesystem::path gone = folder.path() / "gone";
    EXPECT_FALSE(take_work_folder(platform, gone, lock));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], work_folder_refusal(gone, ENOENT));
}

// The refusal says the cause in words, never as an error number, that this copy
// closes, and what the user can do about it.
TEST(WorkFolderLock, TheRefusalSaysTheCauseInWordsAndWhatToDo) {
    const std::filesystem::path folder = "/home/anna/Vortanel";
    const struct {
        int error_number;
        std::vector<const char*> says;
    } cases[] = {
        {EWOULDBLOCK, {"уже работает другая копия Vortanel", "Перейдите в уже открытое окно Vortanel"}},
        {EACCES, {"Не удалось открыть рабочую папку «/home/anna/Vortanel»: нет прав на запись.", "Проверьте права на эту папку"}},
        {EPERM, {": нет прав на запись.", "Проверьте права на эту папку"}},
        {EROFS, {": диск доступен только для чтения.", "Проверьте права на эту папку"}},
        {ENOSPC, {": на диске нет свободного места.", "Освободите место на диске"}},
        {ENOENT, {": папка не найдена.", "Проверьте права на эту папку"}},
        {EIO, {": произошла системная ошибка", "Проверьте права на эту папку"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error_number);
        const std::string m = work_folder_refusal(folder, c.error_number);
        for (const char* text : c.says) EXPECT_NE(m.find(text), std::string::npos) << m;
        for (const char* text : {"«/home/anna/Vortanel»", "Эта копия Vortanel будет закрыта.",
                                 "укажите другую папку в переменной окружения VORTANEL_HOME."})
            EXPECT_NE(m.find(text), std::string::npos) << m;
        EXPECT_EQ(m.find("ошибка " + std::to_string(c.error_number)), std::string::npos) << m;
        EXPECT_EQ(m.find(std::strerror(c.error_number)), std::string::npos) << m;
    }
}

}  // namespace
