/*
 * Reads and replaces whole files, finds the assets from the running program's own path, and keeps
 * a temporary folder for as long as its object lives.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace vosk {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    // On Linux a folder can be opened as a stream, so it is ruled out separately.
    if (!stream || fs::is_directory(file, error)) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

bool ReplaceFile(const std::string& file, std::string_view contents) {
    // The draft lies in the target's own folder, because `rename` replaces a file in one step only
    // within one file system.
    std::string draft = file + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    // The order matters: the contents are forced to disk before the rename, so a crash cannot
    // leave the new name on unwritten data. The first failure skips the rest.
    const bool replaced = descriptor >= 0 &&
                          write(descriptor, contents.data(), contents.size()) == std::ssize(contents) &&
                          fsync(descriptor) == 0 && std::rename(draft.c_str(), file.c_str()) == 0;
    if (!replaced) engine::Log("Cannot write {}: {}", file, std::strerror(errno));
    if (descriptor >= 0) {
        close(descriptor);
        if (!replaced) unlink(draft.c_str());
    }
    return replaced;
}

std::string FindAssetFolder() {
    // Two levels up: `/opt/game/bin/player` gives `/opt/game`, where `assets` is tried before the
    // installed place.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* place : {"assets", "share/vosk-mines"}) {
        if (fs::is_directory(prefix / place)) return prefix / place;
    }
    throw std::runtime_error(fmt::format("the assets are missing: {} has no assets folder", prefix.string()));
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "vosk-mines-XXXXXX") {
    // `mkdtemp` writes the name it chose over the X's in `path_` itself.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace vosk
