// The file rights of an ordinary user, for the tests of what the program says
// when it may not write a file or a folder.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

// The file rights of an ordinary user while it lives: the superuser passes
// every check of the file system's rights, so its capabilities to override
// them are lowered for the while (on this thread, which does the file work)
// and raised again afterwards. An ordinary user has them anyway.
class OrdinaryRights {
public:
    OrdinaryRights() : lowered_(::geteuid() == 0 && set(false)) {}
    ~OrdinaryRights() {
        if (lowered_) set(true);
    }
    OrdinaryRights(const OrdinaryRights&) = delete;
    OrdinaryRights& operator=(const OrdinaryRights&) = delete;
    bool hold() const { return ::geteuid() != 0 || lowered_; }

private:
    static bool set(bool raised) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return false;
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            const std::uint32_t bit = 1u << (cap % 32);
            if (raised)
                data[cap / 32].effective |= bit & data[cap / 32].permitted;
            else
                data[cap / 32].effective &= ~bit;
        }
        return ::syscall(SYS_capset, &header, data) == 0;
    }
    bool lowered_;
};
