// Which data files a command opens, as the system reports every open of a file
// in the working folder and in the program's data folder (inotify), held
// against the list of data files (common/data_files.h). The system queues each
// event while the call that causes it runs, so nothing depends on timing.
#pragma once

#include <sys/inotify.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_files.h"
#include "common/file_bytes.h"
#include "common/work_folder.h"
#include "support/folder_events.h"

class DataFileOpens {
public:
    DataFileOpens(const std::filesystem::path& work, const std::filesystem::path& shipped)
        : work_(work), shipped_(shipped), work_events_(work, IN_OPEN | IN_MOVED_FROM | IN_MOVED_TO), shipped_events_(shipped, IN_OPEN) {}

    bool watching() const { return work_events_.watching() && shipped_events_.watching(); }

    struct Opened {
        // Each data file opened (read or written), as "work/NAME" or
        // "program/NAME": a file written beside it and renamed to NAME
        // (common/file_bytes.h) or put in place from the staging folder as
        // NAME.
        std::set<std::string> files;
        // What no list names: a file opened that is neither a data file, its
        // database's journal, nor the working folder's own record (the lock,
        // the record of the shipped copies, the failure log), whether opened
        // under its name or written beside it; and a file written beside its
        // target that never took its place.
        std::vector<std::string> strangers;
    };

    // What was opened since the last call.
    Opened take() {
        Opened out;
        note(work_events_.take(), "work/", out);
        note(shipped_events_.take(), "program/", out);
        return out;
    }

    // Where the list says a file is read: "work/NAME" or "program/NAME".
    std::string where(DataProgram program, std::string_view name) const {
        const std::filesystem::path path = data_file_path(program, name, work_, shipped_);
        return (path.parent_path() == work_ ? "work/" : "program/") + std::string(name);
    }

    // The files the list says the program opens on these occasions, each where
    // the list says it is read, and those written into the working folder.
    std::set<std::string> listed(DataProgram program, const std::set<DataWhen>& occasions,
                                 const std::set<std::string>& written = {}) const {
        std::set<std::string> out;
        for (const DataFile& f : kDataFiles)
            if (occasions.count(data_file_when(program, f))) out.insert(where(program, f.name));
        for (const std::string& name : written)
            if (data_file_written_path(program, name, work_).parent_path() == work_) out.insert("work/" + name);
        return out;
    }

private:
    static bool listed_name(std::string_view name) {
        for (const DataFile& f : kDataFiles)
            if (name == f.name) return true;
        return false;
    }

    static bool ends_with(std::string_view s, std::string_view end, std::string_view& stem) {
        if (!s.ends_with(end)) return false;
        stem = s.substr(0, s.size() - end.size());
        return true;
    }

    // A file opened, or written beside it and renamed to it, as `name`.
    static void note_file(std::string_view name, const std::string& folder, Opened& out) {
        std::string_view stem;
        if (listed_name(name)) {
            out.files.insert(folder + std::string(name));
            return;
        }
        const bool journal = (ends_with(name, "-journal", stem) || ends_with(name, "-wal", stem) ||
                              ends_with(name, "-shm", stem)) &&
                             listed_name(stem);
        const bool own = folder == "work/" && (name == kWorkFolderLockFile || name == kShippedManifest ||
                                               name == "vortanel.log" || name == "quillmer.log");
        if (!journal && !own) out.strangers.push_back(folder + std::string(name));
    }

    static void note(const std::vector<FolderEvents::Event>& events, const std::string& folder, Opened& out) {
        // The files written beside their target and not yet renamed, and
        // each one's move begun (its cookie), which its arrival completes.
        std::set<std::string> aside;
        std::map<std::uint32_t, std::string> leaving;
        for (const FolderEvents::Event& e : events) {
            if (e.name.empty() || (e.mask & IN_ISDIR)) continue;
            const std::string& name = e.name;
            const bool written_aside = name.starts_with(kAsideNamePrefix);
            if (e.mask & IN_MOVED_FROM) {
                if (written_aside) leaving[e.cookie] = name;
                continue;
            }
            if (e.mask & IN_MOVED_TO) {
                if (const auto it = leaving.find(e.cookie); it != leaving.end()) {
                    // What was written beside the file is that file.
                    aside.erase(it->second);
                    leaving.erase(it);
                    note_file(name, folder, out);
                } else if (listed_name(name)) {
                    // The run's report files are put in place as the data
                    // files written with them are; only the latter are the
                    // list's.
                    out.files.insert(folder + name);
                }
                continue;
            }
            if (written_aside)
                aside.insert(name);
            else
                note_file(name, folder, out);
        }
        for (const std::string& name : aside) out.strangers.push_back(folder + name + " (never put in place)");
    }

    std::filesystem::path work_, shipped_;
    FolderEvents work_events_, shipped_events_;
};

// The files on one line, for a failure message.
inline std::string described(const std::set<std::string>& files) {
    std::string out;
    for (const std::string& f : files) out += (out.empty() ? "" : ", ") + f;
    return "{" + out + "}";
}
