/*
 * Claims a profile folder for this process and builds the paths of the files in it. The
 * constructor creates the folder, opens it and takes an exclusive lock on the open descriptor,
 * which the object holds until it is destroyed.
 */
#include "platform/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vosk {

namespace fs = std::filesystem;

// Made absolute at once, so that a later change of the working directory does not move the
// profile.
Profile::Profile(const std::string& folder) : folder_(fs::absolute(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) throw std::system_error(error, "cannot create the profile " + folder_);

    // The folder itself is locked, which also works where nothing can be written.
    lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open the profile " + folder_);
    // The call does not wait for the lock. Only a lock held elsewhere is refused; where locking
    // fails for another reason, the profile opens without one.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(lock_);
        throw std::runtime_error("the profile " + folder_ + " is in use by another process");
    }
}

Profile::~Profile() {
    close(lock_);
}

std::string Profile::DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over in favour of `HOME`.
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "vosk-mines";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share/vosk-mines";
    throw std::runtime_error("HOME is not set: name a folder with --profile");
}

std::string Profile::File(std::string_view name) const {
    return fs::path(folder_) / name;
}

}  // namespace vosk
