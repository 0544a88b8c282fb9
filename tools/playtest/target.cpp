/*
 * Parses a script's name for a node into steps and searches the scene tree with them. An index
 * closes a step, and the next step searches below the one node it picked. The Find methods and
 * Absence share Matches and differ in which nodes they let count: all, the active ones, or the
 * active ones with quoted labels only where they are in view.
 */
#include "playtest/target.h"

#include <charconv>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "playtest/failure.h"
#include "playtest/sight.h"

namespace vosk::playtest {
namespace {

using engine::Node;
constexpr std::size_t None = std::string_view::npos;

/// Takes a text in quotes off the front of `rest`. `\n` is a line break; a backslash keeps any other letter as it is.
std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    // Starts after the opening quote, which the caller has seen. From `"a\"b"[0]` it gives `a"b`
    // and leaves `[0]`.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        if (escaped) ++i;
        text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    Fail("a closing quote is missing after {}", rest);
}

std::optional<std::ptrdiff_t> TakeIndex(std::string_view& rest) {
    const std::size_t open = rest.find_first_not_of(' ');
    // Without a bracket `rest` stays as it was, spaces included.
    if (open == None || rest[open] != '[') return std::nullopt;
    std::ptrdiff_t index = 0;
    // from_chars takes a minus sign but no leading space or plus, so `[-1]` is read and `[ 1]`
    // fails.
    const auto [end, error] = std::from_chars(rest.data() + open + 1, rest.data() + rest.size(), index);
    const std::size_t close = end - rest.data();
    if (error != std::errc{} || !rest.substr(close).starts_with(']')) Fail("{} is not an index such as [0]", rest);
    rest.remove_prefix(close + 1);
    return index;
}

std::string WithoutTags(std::string text) {
    // `open` stays put after an erasure, so a tag directly behind is found too: `<b>Play</b> now`
    // becomes `Play now`. A `<` that is not closed is kept.
    for (std::size_t open = 0; (open = text.find('<', open)) != None;) {
        const std::size_t close = text.find('>', open);
        if (close == None) break;
        text.erase(open, close - open + 1);
    }
    return text;
}

Node* FirstOf(const std::vector<Node*>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

/// Adds `node` and those below it that `keep` accepts, in tree order. Below an inactive node every node is inactive,
/// so unless `all` is asked for, such a branch is passed over whole.
template <class Keep>
void Gather(Node& node, bool all, const Keep& keep, std::vector<Node*>& found) {
    if (!all && !node.IsActive()) return;
    if (keep(node)) found.push_back(&node);
    for (const auto& child : node.Children()) Gather(*child, all, keep, found);
}

}  // namespace

Target::Target(std::string_view text) : name_(text), steps_(1) {
    // A slash alone adds a name to the same step; after an index it begins a new one.
    // `Menu/List[1]/Row/"Buy"` gives a step with Menu, List and index 1, then one with Row and the
    // text Buy.
    for (std::string_view rest = text;; rest.remove_prefix(1)) {
        if (steps_.back().index) steps_.emplace_back();
        Step& step = steps_.back();
        if (rest.starts_with('"')) {
            step.text = TakeQuoted(rest);
        } else {
            const std::string_view name = rest.substr(0, rest.find_first_of("/["));
            // If there are only spaces, npos + 1 wraps to 0 and the name comes out empty, which
            // fails below.
            step.names.emplace_back(name.substr(0, name.find_last_not_of(' ') + 1));
            if (step.names.back().empty()) Fail("a name is missing in the target {}", text);
            rest.remove_prefix(name.size());
        }
        step.index = TakeIndex(rest);
        if (rest.empty()) return;
        // A quoted text has to be the last part; only its index may follow it.
        if (!rest.starts_with('/') || step.text) Fail("unexpected {} in the target {}", rest, text);
    }
}

Node* Target::Find() const {
    return FirstOf(Matches(Among::VisibleLabels));
}

Node* Target::FindAnywhere() const {
    return FirstOf(Matches(Among::Active));
}

Node* Target::FindVisible() const {
    // Matches puts no visibility test on steps that use names, so each node is checked here.
    for (Node* node : Matches(Among::VisibleLabels)) {
        if (VisiblePart(*node)) return node;
    }
    return nullptr;
}

std::string Target::Absence() const {
    // Widens the search in stages: an active match must be out of view, a match found only among
    // all nodes is inactive, and otherwise there is none.
    if (const Node* node = FindAnywhere()) return fmt::format("{} is off screen ({})", name_, node->Path());
    if (const Node* node = FirstOf(Matches(Among::All))) return fmt::format("{} is hidden ({})", name_, node->Path());
    return fmt::format("nothing matches {}", name_);
}

bool Target::Step::Matches(const Node& node) const {
    auto name = names.rbegin();
    if (text) {
        const engine::Text* label = LabelOf(node);
        if (!label) return false;
        // Tries the text with its tags and without them, so a script may quote either form.
        if (label->GetText().find(*text) == None && WithoutTags(label->GetText()).find(*text) == None) return false;
    } else if (node.Name() != *name) {
        return false;
    }
    // Walks up from the node and ticks off names from last to first. Ancestors in between may be
    // skipped: `Menu/Buy` matches a Buy at any depth below a Menu. With a quoted text, the label's
    // own name can count as the first.
    for (const Node* above = &node; above && name != names.rend(); above = above->Parent()) {
        if (above->Name() == *name) ++name;
    }
    return name == names.rend();
}

std::vector<Node*> Target::Matches(Among among) const {
    std::vector<Node*> matches;
    for (const Step& step : steps_) {
        const bool all = among == Among::All;
        const auto keep = [&](const Node& node) {
            // Labels out of view are dropped before the index is applied, so `"Buy"[1]` may mean a
            // different node for Find than for FindAnywhere.
            return step.Matches(node) && !(among == Among::VisibleLabels && step.text && !VisiblePart(node));
        };
        std::vector<Node*> found;
        // Empty only on the first step, which searches all scenes; later steps follow an index
        // that left exactly one match.
        if (Node* within = FirstOf(matches)) {
            for (const auto& child : within->Children()) Gather(*child, all, keep, found);
        } else {
            for (Node* scene : engine::Scenes().Roots()) Gather(*scene, all, keep, found);
        }
        matches = std::move(found);
        // Only the last step can lack an index, so nothing is left to search.
        if (!step.index) break;
        // A negative index counts from the last match.
        const auto count = static_cast<std::ptrdiff_t>(matches.size());
        const std::ptrdiff_t index = *step.index < 0 ? count + *step.index : *step.index;
        // With three matches, -1 becomes 2, the last, while -4 becomes -1 and finds nothing. With
        // no matches every index fails here.
        if (index < 0 || index >= count) return {};
        matches = {matches[static_cast<std::size_t>(index)]};
    }
    return matches;
}

}  // namespace vosk::playtest
