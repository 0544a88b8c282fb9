#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vosk::playtest {

/// A command line, read from the left. Asking for what is not there fails the command; `what` names it in the message.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest_.empty(); }
    bool StartsWithNumber() const;

    std::string_view Word(std::string_view what);
    double Number(std::string_view what);
    /// A number that is not negative.
    double Seconds();
    engine::Vec2 Point();
    /// All that is left.
    std::string_view Rest(std::string_view what);
    /// The same, unquoted if it is a JSON string.
    std::string Text(std::string_view what);
    /// Fails if anything is left.
    void End() const;

private:
    std::string_view NextWord() const;

    std::string_view rest_;
};

}  // namespace vosk::playtest
