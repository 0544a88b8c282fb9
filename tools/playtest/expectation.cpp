/*
 * Turns the `expect...` commands into closures that test the running game. ReadExpectation takes
 * the arguments apart first, so malformed ones are reported at once and not when the test is made.
 * The closure then looks at the scene, the saved game or the event log afresh on each call, so it
 * can be called again as the game moves on. An empty result means that the expectation holds; a
 * text says what is the case instead. The closures for the saved game and the events keep a
 * reference to the rig, which must outlive them.
 */
#include "playtest/expectation.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "playtest/arguments.h"
#include "playtest/failure.h"
#include "playtest/overlaps.h"
#include "playtest/reports.h"
#include "playtest/rig.h"
#include "playtest/sight.h"
#include "playtest/target.h"

namespace vosk::playtest {
namespace {

using Verdict = std::optional<std::string>;

// One OP. JSON values of different types have an order too, so `<` would give an answer for a
// string; `needsNumbers` marks the signs for which that answer is refused.
struct Comparison {
    bool needsNumbers;
    std::function<bool(const Json&, const Json&)> holds;
};

// The table is static, so the reference stays valid after the return.
const Comparison& ComparisonNamed(std::string_view name) {
    static const std::map<std::string_view, Comparison> Comparisons = {
        {"==", {false, std::equal_to()}},  {"!=", {false, std::not_equal_to()}}, {"<", {true, std::less()}},
        {"<=", {true, std::less_equal()}}, {">", {true, std::greater()}},        {">=", {true, std::greater_equal()}},
    };
    const auto found = Comparisons.find(name);
    if (found == Comparisons.end()) Fail("OP must be one of == != < <= > >=, not {}", name);
    return found->second;
}

// The target is captured by copy, since ReadExpectation passes a temporary.
Expectation Visible(const Target& target) {
    return [target]() -> Verdict { return target.FindVisible() ? Verdict() : target.Absence(); };
}

Expectation NotVisible(const Target& target) {
    return [target]() -> Verdict {
        const engine::Node* node = target.FindVisible();
        return node ? fmt::format("{} is visible ({})", target.Name(), node->Path()) : Verdict();
    };
}

Expectation State(Rig& rig, Arguments& arguments) {
    const Json::json_pointer pointer{std::string(arguments.Word("POINTER"))};
    const std::string sign(arguments.Word("OP"));
    const Comparison& comparison = ComparisonNamed(sign);
    const Json wanted = ParseJson(arguments.Rest("VALUE"));
    if (comparison.needsNumbers && !wanted.is_number()) Fail("{} compares numbers only", sign);

    return [=, &rig]() -> Verdict {
        const Json save = ParseJson(rig.Game().SavegameText());
        if (!save.contains(pointer)) return fmt::format("the saved game has no {}", pointer.to_string());
        const Json& found = save.at(pointer);
        // A saved value that is no number fails an ordering rather than being ranked by its type.
        // With `/Cash >= 100` and 50 in the save, the result is "/Cash is 50, not >= 100".
        if ((found.is_number() || !comparison.needsNumbers) && comparison.holds(found, wanted)) return std::nullopt;
        return fmt::format("{} is {}, not {} {}", pointer.to_string(), ToLine(found), sign, ToLine(wanted));
    };
}

Expectation Event(Rig& rig, Arguments& arguments, bool wanted) {
    const std::string kind(arguments.Word("KIND"));
    // Without TEXT the search below is for an empty string, which every line contains, so KIND
    // alone decides.
    const std::string text = arguments.IsEmpty() ? "" : arguments.Text("TEXT");
    return [=, &rig]() -> Verdict {
        for (const EventLog::Event& event : rig.Events().Events()) {
            if (event.kind != kind) continue;
            const std::string line = ToLine(Describe(event));
            // The first match settles it either way: it fulfils a wanted event, and is quoted as
            // the reason against an unwanted one.
            if (line.find(text) != std::string::npos) return wanted ? Verdict() : "there was the event " + line;
        }
        return wanted ? fmt::format("there was no {} event{}{}", kind, text.empty() ? "" : " with ", text) : Verdict();
    };
}

}  // namespace

std::optional<std::string> TextsOverflowing() {
    std::string culprits;
    for (const engine::Node* node : AllNodes()) {
        const engine::Text* label = LabelOf(*node);
        if (!label || !VisiblePart(*node) || !label->Overflows()) continue;
        culprits += fmt::format("{}{} ({})", culprits.empty() ? "" : ", ", node->Path(), label->GetText());
    }
    return culprits.empty() ? Verdict() : "text leaves its box: " + culprits;
}

Expectation ReadExpectation(Rig& rig, std::string_view command, Arguments& arguments) {
    if (command == "expect") return Visible(Target(arguments.Rest("TARGET")));
    if (command == "expect-no") return NotVisible(Target(arguments.Rest("TARGET")));
    if (command == "expect-state") return State(rig, arguments);
    if (command == "expect-event") return Event(rig, arguments, true);
    if (command == "expect-no-event") return Event(rig, arguments, false);
    if (command == "expect-no-overflow") {
        arguments.End();
        return TextsOverflowing;
    }
    // An empty function tells the caller that the command is none of these; it has to be tested
    // before it is called.
    if (command != "expect-no-overlap") return {};
    arguments.End();
    return MarksOverlapping;
}

}  // namespace vosk::playtest
