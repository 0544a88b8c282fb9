#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/game_test.h"

namespace vosk {
namespace {

using nlohmann::json;

/// Whatever frame after the tap ends the game, by a quit or by a kill after a write, the next start finds the
/// purchase whole: nothing of what it grants or records waits for its celebration.
class PurchaseCutShort : public GameTest {
protected:
    json Ask(std::string_view script) { return json::parse(Play(script)); }

    std::string StoredGame() { return Ask("prefs")["prefs"]["SaveGameData"].dump(); }

    /// Runs frames until the autosave has just written, so that the next one is ten seconds away.
    void AfterAnAutosave() {
        const std::string before = StoredGame();
        for (int frame = 0; frame < 700 && StoredGame() == before; ++frame) Play("wait 0.0167");
        ASSERT_NE(StoredGame(), before) << "no autosave came";
    }

    int Logged(const json& events, std::string_view name) {
        int count = 0;
        for (const json& event : events["events"]) count += event["kind"] == "analytics" && event["name"] == name;
        return count;
    }
};

TEST_F(PurchaseCutShort, TheSecondShaftKeepsItsGiftEventsAndCounter) {
    struct Cut {
        const char* what;
        std::string script;  ///< From the first frame after the tap to the end of the game.
    };
    const Cut cuts[] = {
        {"a quit at once", "stop clean"},
        {"a quit after 0.1 s", "wait 0.1\n stop clean"},
        {"a quit as the shaft opens", "wait 0.45\n stop clean"},
        {"a quit after the celebration", "wait 2\n stop clean"},
        {"a kill after an autosave in the celebration", "wait 0.25\n stop"},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        Play(R"(include _early.play
                set-state /Cash 400
                set-state /CurrentShaftUnlocked 1
                set-state /Mines/0/CorridorLevel [20,0]
                set-state /Mines/0/CorridorCurrentManager {}
                set-state /Inventory {}
                start)");
        AfterAnAutosave();
        Play("wait 9.8\n events\n tap ButtonNewShaft");
        Play(cut.script);
        Play("start\n wait 1");
        const json save = Ask("state")["save"];
        EXPECT_EQ(save["Mines"][0]["CorridorLevel"], json::parse("[20,1,0]"));
        EXPECT_EQ(save["Cash"], 0);
        EXPECT_EQ(save["CurrentShaftUnlocked"], 2);
        EXPECT_EQ(save["Inventory"], json::parse(R"({"10":1})"));
        const json events = Ask("events");
        EXPECT_EQ(Logged(events, "buy_new_shaft"), 1);
        EXPECT_EQ(Logged(events, "buy_new_shaft_2"), 1);
        Play("stop");
    }
}

}  // namespace
}  // namespace vosk
