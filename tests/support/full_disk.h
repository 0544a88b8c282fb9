#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vosk {

/// While it lives, no file of this process may grow beyond `bytes`: a write past it fails as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace vosk
