// The usual causes of a failed file or folder operation in words a user knows.
// A message says the cause in these words; an error without words here gets a
// general phrase, and its system text goes to the failure log.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace error_words {

// What a message says where a failure has no words of its own; its detail is
// then in the failure log.
inline constexpr const char* kGeneralCause = "произошла системная ошибка (подробности записаны в журнал программы)";
// The causes a database file adds to those of any file: another program keeps
// it busy, or what it holds is damaged or no database at all.
inline constexpr const char* kDatabaseBusy = "база занята другой программой";
inline constexpr const char* kDatabaseDamaged = "файл базы поврежден или не является базой данных";

// The cause of the error number in words ("нет прав на запись", "на диске нет
// свободного места", ...), or nothing for an error without words of its own.
// `writing` tells a missing right to write from a missing right to read. A
// missing file and a missing folder share one error number, worded here as a
// missing folder: a caller that knows the file is missing words that itself.
// A file standing where the path needs a folder has an error number of its
// own, worded so wherever it is met.
std::optional<std::string> cause(int error_number, bool writing = true);

// The cause of the error number met on `file`, as cause() words it, but for a
// missing file in a folder that is there: "файл не найден".
std::optional<std::string> file_cause(int error_number, const std::filesystem::path& file, bool writing = true);

// The cause in words; for an error without words, the general phrase, with the
// system's own text written to the failure log under what_failed.
std::string cause_or_log(int error_number, std::string_view what_failed, bool writing = true);

}  // namespace error_words
