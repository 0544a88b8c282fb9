#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/options.h"

namespace vosk {

namespace playtest {
class Arguments;
class Rig;
}  // namespace playtest

/// The whole game with a scripted player and a virtual clock (docs/playtest.md). One at a time. Destroying it is like
/// killing the process.
class Playtest {
public:
    using Options = playtest::Options;

    struct Reply {
        std::string error;  ///< Empty on success.
        std::string json;   ///< One line; empty for a blank line or a comment.
    };

    /// Throws `std::runtime_error` when the profile cannot be had.
    explicit Playtest(Options options = {});
    ~Playtest();

    Reply Execute(std::string_view line);

    /// Executes `script` up to its first failure or its `quit`, and gives the last reply. The error then begins with
    /// the place, `name:line`. What it includes is looked for beside the file `name`.
    Reply Run(std::istream& script, const std::string& name, const std::function<void(const Reply&)>& onReply = {});

    bool HasQuit() const { return quit_; }
    /// The game under the script, for those that drive its frames themselves, such as the benchmarks.
    playtest::Rig& GetRig() { return *rig_; }
    const std::string& ProfileFolder() const;

private:
    void Include(const std::string& file);
    /// Includes a script until an expectation holds, and gives the number of rounds that it took.
    int Repeat(playtest::Arguments& arguments);
    void Quit();

    std::unique_ptr<playtest::Rig> rig_;
    std::vector<std::string> scripts_;  ///< The names of those being run, the outermost first.
    bool quit_ = false;
};

}  // namespace vosk
