// What happens to the names of one folder, as the system reports it (inotify):
// a test watches the folder, does something, and reads every creation,
// deletion, change and move of a name that it did, in order. The system queues
// each event while the call that causes it runs, so nothing depends on timing.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class FolderEvents {
public:
    struct Event {
        std::uint32_t mask = 0;
        std::string name;
        std::uint32_t cookie = 0;  // the same on the two halves of one move
    };
    // What changes a name or a file's content.
    static constexpr std::uint32_t kChanges =
        IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO;

    explicit FolderEvents(const std::filesystem::path& folder, std::uint32_t mask = kChanges)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), mask) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FolderEvents() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool watching() const { return fd_ >= 0; }

    // Every event queued since the last call.
    std::vector<Event> take() {
        std::vector<Event> out;
        alignas(inotify_event) char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                out.push_back({e->mask, e->len ? std::string(e->name) : std::string(), e->cookie});
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return out;
    }

    // The events as text, one "KIND name" a line, for a failure message.
    static std::string describe(const std::vector<Event>& events) {
        std::string out;
        for (const Event& e : events) {
            std::string kind;
            if (e.mask & IN_CREATE) kind += "create ";
            if (e.mask & IN_DELETE) kind += "delete ";
            if (e.mask & IN_MODIFY) kind += "modify ";
            if (e.mask & IN_ATTRIB) kind += "attrib ";
            if (e.mask & IN_MOVED_FROM) kind += "moved-from ";
            if (e.mask & IN_MOVED_TO) kind += "moved-to ";
            out += kind + e.name + "\n";
        }
        return out;
    }

private:
    int fd_ = -1;
};
