// A disk that fills up: while a FileSizeLimit lives, no file the process writes
// grows past the limit (a write beyond it fails with EFBIG, as on a full disk).
// The signal the system sends then (SIGXFSZ) is ignored meanwhile.
//
// The test's own output is a file too when it is written to one (the
// sanitized pass writes each shard's to a log): a failure told while the limit
// lives would be cut off there, its message lost. So the failures of the
// while are held and told once the limit is lifted, each at its file and
// line.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
        : held_(std::make_unique<testing::ScopedFakeTestPartResultReporter>(
              testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures_)) {
        ::getrlimit(RLIMIT_FSIZE, &kept_);
        kept_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = kept_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, kept_handler_);
        held_.reset();
        for (int i = 0; i < failures_.size(); ++i) {
            const testing::TestPartResult& failure = failures_.GetTestPartResult(i);
            if (failure.failed()) ADD_FAILURE_AT(failure.file_name(), failure.line_number()) << failure.message();
        }
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    testing::TestPartResultArray failures_;
    std::unique_ptr<testing::ScopedFakeTestPartResultReporter> held_;
    rlimit kept_{};
    void (*kept_handler_)(int) = nullptr;
};
