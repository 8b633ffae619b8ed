// The run of a calculation on the working folder: its files reach the folder
// together once it completes, never a part of them, also when the process is
// killed while they are put in place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "core/session.h"
#include "report/report_channels.h"
#include "support/folder_events.h"
#include "support/ordinary_rights.h"
#include "support/scripted_platform.h"
#include "support/session_fixture.h"

namespace {

class StagedRun : public SessionFixture {
protected:
    void say(std::string_view file, const std::string& line) { append_report_line(s, file, line); }
    // The inode number of a file of the folder (0 when it is missing).
    unsigned long long inode(const std::string& name) const {
        struct stat st {};
        return ::lstat((folder.path() / name).c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // The folder's listing after a run: the staging folder stays, empty, for
    // the session's next run (and is no file of the listing).
    std::string listing_after_run() const {
        const auto staging = folder.path() / kRunStagingFolder;
        if (!std::filesystem::is_directory(staging)) return "no staging folder: " + folder.listing();
        EXPECT_TRUE(std::filesystem::is_empty(staging));
        return folder.listing();
    }
};

TEST_F(StagedRun, TheRunSeesItsOwnFilesAndTheFolderOnlyTheCompleteOnes) {
    folder.write("kept.txt", "old\r\n");
    folder.write("gone.txt", "old\r\n");
    folder.write("rewritten.txt", "old\r\n");
    ASSERT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        // Appending continues the folder's file; deleting hides it from the run.
        say("kept.txt", "new");
        delete_report_file(s, "gone.txt");
        delete_report_file(s, "rewritten.txt");
        say("rewritten.txt", "new");
        join_report_files(s, "joined.txt", {"kept.txt", "gone.txt", "rewritten.txt"});
        EXPECT_EQ(read_report_file(s, "joined.txt"), "old\r\nnew\r\nnew\r\n");
        EXPECT_EQ(read_report_file(s, "gone.txt"), "");
        s.platform.show_text_file("joined.txt");
        // Nothing has reached the folder yet, nothing is shown yet.
        EXPECT_EQ(folder.bytes("kept.txt"), "old\r\n");
        EXPECT_TRUE(folder.exists("gone.txt"));
        EXPECT_FALSE(folder.exists("joined.txt"));
        EXPECT_TRUE(platform.shown_files.empty());
        EXPECT_EQ(platform.report_files_changes, 0);
        return true;
    }));
    // The windows that show the folder's files are told once they are in place.
    EXPECT_EQ(platform.report_files_changes, 1);
    EXPECT_EQ(folder.bytes("kept.txt"), "old\r\nnew\r\n");
    EXPECT_FALSE(folder.exists("gone.txt"));
    EXPECT_EQ(folder.bytes("rewritten.txt"), "new\r\n");
    EXPECT_EQ(folder.bytes("joined.txt"), "old\r\nnew\r\nnew\r\n");
    EXPECT_EQ(platform.shown_files, std::vector<std::string>{"joined.txt"});
    EXPECT_EQ(listing_after_run(), "joined.txt kept.txt rewritten.txt");
}

TEST_F(StagedRun, AStoppedRunLeavesTheFolderShowsNothingAndKeepsTheReportBox) {
    folder.write("0.doc", "old\r\n");
    s.form.Text75.set_text("old");
    const auto stop_by = [&](const std::function<void()>& stop) {
        return run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
            delete_report_file(s, "0.doc");
            say("1.doc", "new");
            stage_report_file(s, "d22.txt", "new");
            s.form.Text75.set_text("new");
            s.platform.show_text_file("1.doc");
            stop();
            return false;
        });
    };
    EXPECT_FALSE(stop_by([] {}));                                                      // a cancel, no result
    EXPECT_THROW(stop_by([] { throw std::runtime_error("x"); }), std::runtime_error);  // anything else
    EXPECT_FALSE(stop_by([&] {                                                         // a file it cannot write
        std::filesystem::create_directory(folder.path() / "2.doc");
        say("2.doc", "new");
    }));
    EXPECT_EQ(listing_after_run(), "0.doc 2.doc");
    EXPECT_EQ(folder.bytes("0.doc"), "old\r\n");
    EXPECT_EQ(s.form.Text75.text, "old");
    EXPECT_TRUE(platform.shown_files.empty());
    EXPECT_EQ(platform.report_files_changes, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("на месте файла находится папка"), std::string::npos);
}

// Each file of a completed run takes its place by one rename: the folder never
// lacks it, not for a moment, so that a viewer reading the files meanwhile gets
// each one whole, old or new. What stands there afterwards is the staged file
// itself, moved, not a copy.
TEST_F(StagedRun, EachFileTakesItsPlaceWithoutAMomentMissing) {
    folder.write("0.doc", "old\r\n");
    folder.write("1.doc", "old\r\n");
    folder.write("gone.doc", "old\r\n");
    FolderEvents events(folder.path());
    ASSERT_TRUE(events.watching());
    const std::string staging = std::string(kRunStagingFolder) + "/";
    std::map<std::string, unsigned long long> staged;
    ASSERT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        delete_report_file(s, "0.doc");
        say("0.doc", "new");  // written afresh
        say("1.doc", "new");  // appended to
        say("2.doc", "new");  // a file the folder lacks
        delete_report_file(s, "gone.doc");
        for (const char* name : {"0.doc", "1.doc", "2.doc"}) staged[name] = inode(staging + name);
        events.take();  // the staging itself
        return true;
    }));
    std::set<std::string> deleted;
    const std::vector<FolderEvents::Event> commit = events.take();
    for (const FolderEvents::Event& e : commit)
        if (e.mask & IN_DELETE) deleted.insert(e.name);
    EXPECT_EQ(deleted, std::set<std::string>{"gone.doc"}) << FolderEvents::describe(commit);
    for (const auto& [name, number] : staged) {
        EXPECT_NE(number, 0u) << name;
        EXPECT_EQ(inode(name), number) << name;
    }
    EXPECT_EQ(folder.bytes("0.doc"), "new\r\n");
    EXPECT_EQ(folder.bytes("1.doc"), "old\r\nnew\r\n");
    EXPECT_EQ(folder.bytes("2.doc"), "new\r\n");
    EXPECT_EQ(listing_after_run(), "0.doc 1.doc 2.doc");
}

TEST_F(StagedRun, AVanishedFileIsNotCalledAMissingFolder) {
    EXPECT_FALSE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        say("d22.txt", "x");
        flush_report_files(s);
        std::filesystem::remove(folder.path() / kRunStagingFolder / "d22.txt");
        return true;
    }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("файл не найден"), std::string::npos) << platform.messages[0];
    EXPECT_EQ(platform.messages[0].find("папка"), std::string::npos) << platform.messages[0];
    EXPECT_EQ(listing_after_run(), "");
}

// Files longer than what the writer buffers, written in pieces of every size
// around the buffer's, reach the folder whole and in order.
TEST_F(StagedRun, LongFilesArriveWhole) {
    folder.write("continued.txt", "old|");
    std::string expected, continued = "old|";
    ASSERT_TRUE(run_calculation(s, CalculationKind::Forecast, [&] {
        for (const std::size_t size : {10u, 40000u, 70000u, 65536u, 1u, 200000u, 3u}) {
            const std::string piece(size, static_cast<char>('a' + size % 26));
            s.report_files.append(report_path(s, "long.txt").native(), piece);
            s.report_files.append(report_path(s, "continued.txt").native(), piece);
            expected += piece;
            continued += piece;
        }
        EXPECT_EQ(folder.bytes("continued.txt"), "old|");
        return true;
    }));
    EXPECT_EQ(folder.bytes("long.txt"), expected);
    EXPECT_EQ(folder.bytes("continued.txt"), continued);
}

// What a run reads of its own files, joined or alone, is what they hold: a file
// it wrote anew and still holds in the writer's buffer, ones it wrote past the
// buffer (the buffer written out, or a piece longer than the buffer written at
// once), one it wrote to again after a read, and one that continues the folder's
// file.
TEST_F(StagedRun, ARunReadsBackWhatItsFilesHold) {
    folder.write("continued.txt", "old|");
    const std::string big = std::string(40000, 'b') + std::string(30000, 'c');
    const std::string huge(70000, 'h');
    const std::string joined = "a|again|" + big + huge + "|old|new|";
    ASSERT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        const auto put = [&](const char* name, const std::string& bytes) {
            s.report_files.append(report_path(s, name).native(), bytes);
        };
        put("small.txt", "a|");
        put("big.txt", big.substr(0, 40000));
        put("big.txt", big.substr(40000));
        put("huge.txt", huge);
        put("huge.txt", "|");
        put("continued.txt", "new|");
        EXPECT_EQ(read_report_file(s, "small.txt"), "a|");
        put("small.txt", "again|");
        join_report_files(s, "joined.txt", {"small.txt", "big.txt", "huge.txt", "continued.txt"});
        EXPECT_EQ(read_report_file(s, "joined.txt"), joined);
        return true;
    }));
    EXPECT_EQ(folder.bytes("joined.txt"), joined);
}

// Outside a run no report file is written, appended to, deleted or joined: the
// call is a fault of the program and says so, naming what it did to which file,
// and the folder stays as it was.
TEST_F(StagedRun, NoReportFileIsTouchedOutsideARun) {
    folder.write("d22.txt", "old\r\n");
    const struct {
        const char* operation;
        const char* file;
        std::function<void()> call;
    } calls[] = {
        {"append to", "d22.txt", [&] { say("d22.txt", "new"); }},
        {"append to", "3.doc", [&] {
             s.current_text = "new";
             report_append_doc_3(s);
         }},
        {"append to", "0.doc", [&] { append_report_text(s, "0.doc", ""); }},
        {"delete", "d22.txt", [&] { delete_report_file(s, "d22.txt"); }},
        {"join into", "0text.doc", [&] { join_report_files(s, "0text.doc", {"d22.txt"}); }},
        {"stage_report_file", "d22.txt", [&] { stage_report_file(s, "d22.txt", "new"); }},
    };
    for (const auto& c : calls) {
        s.report_files.drop_run();  // the fixture's standing run
        try {
            c.call();
            ADD_FAILURE() << c.operation << " " << c.file << " outside a run";
        } catch (const std::logic_error& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(std::string(c.operation) + " \"" + (folder.path() / c.file).string() + "\"", 0), 0u)
                << what;
            EXPECT_NE(what.find("outside a calculation's run"), std::string::npos) << what;
        }
        EXPECT_EQ(s.report_files.open_count(), 0u) << c.operation << " " << c.file;
    }
    EXPECT_EQ(folder.listing(), "d22.txt");
    EXPECT_EQ(folder.bytes("d22.txt"), "old\r\n");
}

// A data file that a calculation writes takes the place the list of data files
// gives it, with the run's other files; one the list does not let Vortanel
// write is a fault of the program, and nothing of it reaches the folder.
TEST_F(StagedRun, ADataFileIsWrittenOnlyWhereTheListSays) {
    ASSERT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        stage_data_file(s, "d22.txt", "chart\r\n");
        for (const char* name : {"seting.txt", "zone_areas.bin", "nothing.txt"})
            EXPECT_THROW(stage_data_file(s, name, "x"), std::logic_error) << name;
        EXPECT_FALSE(folder.exists("d22.txt"));
        return true;
    }));
    EXPECT_EQ(listing_after_run(), "d22.txt");
    EXPECT_EQ(folder.bytes("d22.txt"), "chart\r\n");
}

// A run begins only once the one before has ended: one that still holds files
// would lose them or put them in place half done. A run that holds nothing
// simply gives way.
TEST_F(StagedRun, ARunDoesNotBeginOverTheFilesOfAnother) {
    folder.write("0.doc", "old\r\n");
    EXPECT_TRUE(run_calculation(s, CalculationKind::PersonalHoroscope, [] { return true; }));
    begin_report_run(s);
    say("0.doc", "half");
    EXPECT_THROW(begin_report_run(s), std::logic_error);
    EXPECT_THROW(run_calculation(s, CalculationKind::PersonalHoroscope, [] { return true; }), std::logic_error);
    EXPECT_FALSE(s.report_files.run_active());
    EXPECT_EQ(folder.bytes("0.doc"), "old\r\n");
}

// The staging folder is made by the session's first run, stays empty between
// runs, and goes with the session.
TEST_F(StagedRun, TheStagingFolderLastsAsLongAsTheSession) {
    const auto staging = folder.path() / kRunStagingFolder;
    {
        ScriptedPlatform own_platform;
        Session own{own_platform, folder.path()};
        for (const char* line : {"first", "second"}) {
            ASSERT_TRUE(run_calculation(own, CalculationKind::Forecast, [&] {
                append_report_line(own, "0.sol", line);
                return true;
            }));
            EXPECT_TRUE(std::filesystem::is_empty(staging)) << line;
        }
        // Removed behind the session's back, it is made again by the next run.
        std::filesystem::remove(staging);
        ASSERT_TRUE(run_calculation(own, CalculationKind::Forecast, [&] {
            delete_report_file(own, "0.sol");
            append_report_line(own, "0.sol", "third");
            return true;
        }));
        EXPECT_TRUE(std::filesystem::is_empty(staging));
    }
    EXPECT_EQ(folder.listing(), "0.sol");
    EXPECT_EQ(folder.bytes("0.sol"), "third\r\n");
}

// The list of what a commit is about to do is the program's own file: the user
// is told which working folder failed, not the list's name.
TEST_F(StagedRun, AnInternalFileThatCannotBeWrittenIsNamedAsTheProgramsOwn) {
    folder.write("0.doc", "old\r\n");
    EXPECT_FALSE(run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
        say("0.doc", "new");
        std::filesystem::create_directory(folder.path() / kRunStagingFolder / (std::string(kRunCommitList) + ".part"));
        return true;
    }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Не удалось записать служебный файл программы в рабочей папке «" +
                                        folder.path().string() +
                                        "»: на месте файла находится папка. Расчет остановлен.");
    EXPECT_EQ(folder.bytes("0.doc"), "old\r\n");
}

// A staging folder that no file can be made in: its rights changed from
// outside, or a file put in its place. The message names that folder, not the
// file the run was writing, the folder's files stay as the last complete run
// left them, and the next run, like the next start, repairs the folder.
TEST_F(StagedRun, AStagingFolderThatCannotBeUsedIsNamedAndRepaired) {
    const auto staging = folder.path() / kRunStagingFolder;
    const auto hand_over = [&](const std::string& text) {
        return run_calculation(s, CalculationKind::PersonalHoroscope, [&] {
            stage_report_file(s, "d22.txt", text);
            return true;
        });
    };
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* cause;
    } cases[] = {
        {"no rights", [&] { std::filesystem::permissions(staging, std::filesystem::perms::none); },
         "нет прав на запись"},
        {"a file in its place",
         [&] {
             std::filesystem::remove(staging);
             folder.write(kRunStagingFolder, "not a folder");
         },
         "на месте папки находится файл"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        ASSERT_TRUE(hand_over("old"));
        c.spoil();
        OrdinaryRights rights;
        if (!rights.hold()) GTEST_SKIP() << "the superuser's rights cannot be lowered here";
        EXPECT_FALSE(hand_over("new"));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0], "Не удалось записать файлы расчета в служебную папку программы «" +
                                            staging.string() + "»: " + c.cause + ". Расчет остановлен.");
        EXPECT_EQ(folder.bytes("d22.txt"), "old");
        EXPECT_TRUE(hand_over("new"));
        EXPECT_EQ(folder.bytes("d22.txt"), "new");
        EXPECT_EQ(platform.messages.size(), 1u);
    }
}

// A start finds the staging folder without rights, with a killed run's
// commit list in it: it gives the folder its rights back and finishes the run.
// One whose rights it cannot give back (another user's) is moved aside, and
// the runs make a new one.
TEST_F(StagedRun, AStartRepairsOrReplacesAStagingFolderWithoutRights) {
    const auto staging = folder.path() / kRunStagingFolder;
    const std::string staged = std::string(kRunStagingFolder) + "/";
    std::filesystem::create_directories(staging);
    folder.write(staged + "0.sol", "new\r\n");
    folder.write(staged + kRunCommitList, "+0.sol\n");
    std::filesystem::permissions(staging, std::filesystem::perms::none);
    {
        OrdinaryRights rights;
        if (!rights.hold()) GTEST_SKIP() << "the superuser's rights cannot be lowered here";
        recover_interrupted_run(folder.path());
    }
    EXPECT_EQ(folder.listing(), "0.sol");
    EXPECT_EQ(folder.bytes("0.sol"), "new\r\n");

    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give the folder to another user";
    std::filesystem::create_directories(staging);
    folder.write(staged + "1.sol", "half");
    ASSERT_EQ(::chown(staging.c_str(), 65534, 65534), 0);
    std::filesystem::permissions(staging, std::filesystem::perms::none);
    OrdinaryRights rights;
    ASSERT_TRUE(rights.hold());
    ScriptedPlatform own_platform;
    Session own{own_platform, folder.path()};
    recover_interrupted_run(folder.path());
    EXPECT_FALSE(std::filesystem::exists(staging));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / (staged.substr(0, staged.size() - 1) + "-old")));
    ASSERT_TRUE(run_calculation(own, CalculationKind::Forecast, [&] {
        append_report_line(own, "1.sol", "whole");
        return true;
    }));
    EXPECT_EQ(folder.bytes("1.sol"), "whole\r\n");
    EXPECT_TRUE(own_platform.messages.empty());
}

TEST_F(StagedRun, StartUpClearsOnlyWhatAKilledRunLeft) {
    std::filesystem::create_directories(folder.path() / kRunStagingFolder);
    folder.write(std::string(kRunStagingFolder) + "/0.doc", "half");
    folder.write("0.doc", "whole\r\n");
    folder.write("notes.new", "the user's");
    recover_interrupted_run(folder.path());
    EXPECT_EQ(folder.listing(), "0.doc notes.new");
    EXPECT_EQ(folder.bytes("0.doc"), "whole\r\n");
}

// A process killed while a completed run's files were being put in place: the
// run's list was written, 0.sol has already taken its place and 1.sol not yet,
// 2.sol was still to be deleted. The next start finishes the run.
TEST_F(StagedRun, AKillWhileTheFilesArePutInPlaceIsFinishedAtTheNextStart) {
    ASSERT_TRUE(run_calculation(s, CalculationKind::Forecast, [&] {
        for (const char* name : {"0.sol", "1.sol", "2.sol"}) say(name, "old");
        return true;
    }));
    // What the killed run had staged, and the list commit_run writes first.
    const std::string staging = std::string(kRunStagingFolder) + "/";
    std::filesystem::create_directories(folder.path() / kRunStagingFolder);
    folder.write("0.sol", "new\r\n");
    folder.write(staging + "1.sol", "new\r\n");
    folder.write(staging + kRunCommitList, "+0.sol\n+1.sol\n-2.sol\n");
    recover_interrupted_run(folder.path());
    EXPECT_EQ(folder.listing(), "0.sol 1.sol");
    EXPECT_EQ(folder.bytes("0.sol"), "new\r\n");
    EXPECT_EQ(folder.bytes("1.sol"), "new\r\n");

    // Without the list the run had not completed: its staged files are dropped.
    std::filesystem::create_directories(folder.path() / kRunStagingFolder);
    folder.write(staging + "1.sol", "half");
    recover_interrupted_run(folder.path());
    EXPECT_EQ(folder.listing(), "0.sol 1.sol");
    EXPECT_EQ(folder.bytes("1.sol"), "new\r\n");
}

// A process killed right after 0.sol was exchanged with the old one: the new
// file stands in the folder and the old one under the staged name. The list
// names each staged file by its inode, so the next start tells the old one from
// a file still to be put in place, and keeps the new 0.sol.
TEST_F(StagedRun, AKillRightAfterAnExchangeKeepsTheNewFile) {
    const std::string staging = std::string(kRunStagingFolder) + "/";
    std::filesystem::create_directories(folder.path() / kRunStagingFolder);
    folder.write("0.sol", "new\r\n");
    folder.write(staging + "0.sol", "old\r\n");
    folder.write("1.sol", "old\r\n");
    folder.write(staging + "1.sol", "new\r\n");
    folder.write(staging + kRunCommitList, "+0.sol\t" + std::to_string(inode("0.sol")) + "\n+1.sol\t" +
                                               std::to_string(inode(staging + "1.sol")) + "\n");
    recover_interrupted_run(folder.path());
    EXPECT_EQ(folder.listing(), "0.sol 1.sol");
    EXPECT_EQ(folder.bytes("0.sol"), "new\r\n");
    EXPECT_EQ(folder.bytes("1.sol"), "new\r\n");
}

}  // namespace
