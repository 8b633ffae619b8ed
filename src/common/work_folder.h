// The user's working folder, where both programs run and keep their files, and
// the shipped tables that are put into it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The working folder: $VORTANEL_HOME when set, else ~/Vortanel.
std::filesystem::path work_folder_path();

// The folder of the files shipped with the programs: "data" beside the running
// program (a build tree), else the installed data folder.
std::filesystem::path shipped_folder();

// The shipped files that belong in the working folder.
inline constexpr const char* kShippedFiles[] = {"af.txt", "ekz.txt", "datkos.txt", "123.txt", "seting.txt",
                                                "NewDB.sqlite"};

// The file in the working folder that records which shipped version of each
// file was last put there or seen there.
inline constexpr const char* kShippedManifest = ".vortanel-shipped";

struct WorkFolderResult {
    // Empty when the folder can be used; otherwise the one message for the user.
    std::string error;
    // Told once: a newer shipped file that did not replace the user's own copy,
    // a shipped file that could not be copied.
    std::vector<std::string> notices;
};

// Creates the working folder when missing and copies in every shipped file it
// lacks. A file that is there is never overwritten, except a shipped table that
// changed since it was put there while the folder's copy is still that unchanged
// earlier version: it is replaced by the new one. Otherwise the user's copy stays
// and a notice says, once, where the new one is.
WorkFolderResult prepare_work_folder(const std::filesystem::path& work, const std::filesystem::path& shipped);
