#pragma once

#include <string>
#include <vector>

namespace vosk {

/// The player's account with the social stand-in. It is one file, which only the user can read and which several
/// profiles may share.
struct SocialAccount {
    struct Person {
        std::string id;
        std::string name;
        std::string picture;  ///< A resource path.
    };

    /// Reads `file`, or else opens an account there, with the sample friends. Throws `std::runtime_error` when the file
    /// is at fault; it is then left as it is, for its proof cannot be replaced.
    static SocialAccount Open(const std::string& file);

    /// The picture of the player or friend who has that avatar address; empty for a stranger.
    std::string PictureAt(const std::string& url) const;

    Person player;
    std::string proof;
    std::vector<Person> friends;
};

}  // namespace vosk
