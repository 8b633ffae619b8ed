// A desk: one run of Vortanel as a user has it, its main window's model with
// every handler bound, a working folder of its own with its own copies of the
// people and city databases; and what a command on it changed,
// wrote and showed, for comparing the same command on two desks.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/session.h"
#include "mainwin/people_db.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

struct Desk {
    TempFolder folder;
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;
    Session& s;
    std::shared_ptr<DatabaseHandlers> databases;

    // The people database and its id file basa.txt are copied from
    // people_folder (where they exist) into the desk's folder, which the
    // desk's saves then write; the city database is copied there as
    // NewDB.sqlite, which a test changes as «База городов» does (cities()).
    Desk(const std::filesystem::path& people_folder, const std::filesystem::path& cities);
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    Formmain& f() { return s.form; }
    // The desk's own city database, which its city picker reads.
    std::filesystem::path cities() const { return folder.path() / "NewDB.sqlite"; }
    // Brings a tab to the front by its caption; false when there is none.
    bool tab(const std::string& caption) { return f().SSTab1.select(caption); }
    // A city picked in the picker that `button` showed; false when the
    // picker lists no such country or city.
    bool pick(CommandButton& button, const std::string& country, const std::string& city);
};

// The boxes of the event-date form, which keep what was typed on it between
// entries: the event's date and the time row.
std::array<TextBox*, 6> event_form_boxes(Form2& form);

// Chooses the first entry of a list with this text and runs click; false when
// the list holds no such entry.
bool click_entry(ListBox& list, const std::string& entry, const std::function<void()>& click);

// Names with their values or bytes: the files of a folder, the boxes of a window.
using Values = std::map<std::string, std::string>;

// What one command did on a desk: the files of its folder and what its windows
// showed before and after, and what it showed, asked and started.
struct Result {
    Values files_before, files_after;
    Values shown_before, shown_after;
    Values platform;
};

// Runs the command on the desk and records what it did.
Result run_result(Desk& d, const std::function<void()>& command);

// How two results of a command are compared.
struct Comparison {
    // Files compared whether or not the command changed them (a file a command
    // shows or hands over without writing it).
    std::vector<std::string> always;
    // Files the command only adds to: what it added is compared, not what they
    // held before.
    std::set<std::string> appended;
    // Notices told on the first desk before the command: each is told once a
    // program run, so the second desk may tell them with the command.
    std::set<std::string> told_before;
};

// Every way the command's result `a` differs from its result `b`: each file,
// box, label, option and list that the command changed on either desk, and
// what it showed, asked and started. Empty when they agree.
std::vector<std::string> differences(const Result& a, const Result& b, const Comparison& how);
