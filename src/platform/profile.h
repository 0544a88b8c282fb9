#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// The folder that holds one player's files. One process at a time may have it; the lock ends with the process, however
/// that ends.
class Profile {
public:
    /// Creates the folder if need be. Throws `std::runtime_error` when it cannot, or when the profile is in use.
    explicit Profile(const std::string& folder);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile();

    /// `$XDG_DATA_HOME/vosk-mines`.
    static std::string DefaultFolder();

    const std::string& Folder() const { return folder_; }
    /// The path of `name` in the profile; an absolute `name` stays as it is.
    std::string File(std::string_view name) const;
    std::string ConfigFile() const { return File("config.json"); }
    std::string PreferencesFile() const { return File("preferences.db"); }

private:
    std::string folder_;
    int lock_ = -1;
};

}  // namespace vosk
