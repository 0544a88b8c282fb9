#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vosk {

/// Empty when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& file);

/// Leaves the old contents or the new, never a part; only the user can read the result. A failure is logged.
bool ReplaceFile(const std::string& file, std::string_view contents);

/// The baked assets beside the running program, in a build folder or an installation. Throws when there are none.
std::string FindAssetFolder();

/// A fresh folder, removed with all in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vosk
