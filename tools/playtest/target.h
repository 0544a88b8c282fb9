#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::engine {
class Node;
}

namespace vosk::playtest {

/// A script's name for a node: the end of its path, or a quoted text that its label contains (docs/playtest.md).
class Target {
public:
    /// Fails when `text` is malformed.
    explicit Target(std::string_view text);

    const std::string& Name() const { return name_; }

    /// The node meant, or null. An inactive node is never meant, nor is a label that is out of view.
    engine::Node* Find() const;
    /// The same, but labels count wherever they are.
    engine::Node* FindAnywhere() const;
    /// A match that is in view, or null.
    engine::Node* FindVisible() const;
    /// Why `FindVisible` finds nothing.
    std::string Absence() const;

private:
    enum class Among { All, Active, VisibleLabels };

    /// A search below the node that the step before it picked.
    struct Step {
        std::vector<std::string> names;
        std::optional<std::string> text;
        std::optional<std::ptrdiff_t> index;

        bool Matches(const engine::Node& node) const;
    };

    /// One at most, if the target ends in an index.
    std::vector<engine::Node*> Matches(Among among) const;

    std::string name_;
    std::vector<Step> steps_;
};

}  // namespace vosk::playtest
