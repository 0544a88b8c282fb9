#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/preferences.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/render/mask.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using namespace engine;
using nlohmann::json;
using testing::HasSubstr;

// The runner is tested on a toy of its own, which keeps notes in the preferences.

/// Scrolls the world with the pointer.
class ToyCamera : public Camera {
    void Update() override {
        const float y = Inputs().PointerPosition().y;
        if (Inputs().PointerIsHeld() && !Inputs().PointerWentDown()) {
            GetNode().SetLocalY(GetNode().LocalPosition().y - (y - lastY_) / PixelsPerUnit);
        }
        lastY_ = y;
    }

    float lastY_ = 0;
};

class Diarist : public Component {
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroyed"); }

    static void Note(const std::string& event) {
        const Ticks since = Now() - ManualClock().Now();
        Prefs().SetString("diary",
                          Prefs().GetString("diary") + event + '@' + std::to_string(since / TicksPerHour) + ' ');
    }
};

Node& Box(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetAnchoredPosition(position);
    node.SetSize(size);
    return node;
}

Button& NotingButton(Node& node) {
    Button& button = node.Add<Button>();
    button.Clicked.Add(button, [&node] { Use<Device>().SetClipboard(node.Path()); });
    return button;
}

void LabelledButton(Node& parent, const std::string& name, Vec2 position, const std::string& text) {
    Node& node = Box(parent, name, position, {400, 100});
    NotingButton(node);
    Box(node, "Label", {}, {400, 100}).Add<Text>(text);
}

void BuildToy(Node& root) {
    root.Add<Diarist>();
    root.AddChild("Camera").Add<ToyCamera>();
    Node& gem = root.AddChild("Gem");
    gem.SetLocalPosition({4, -40});
    gem.Add<Collider>(Rect::Around({}, {1, 1}));
    NotingButton(gem);

    Node& ui = root.AddChild("Hud");
    ui.Add<Canvas>();
    LabelledButton(ui.AddChild("Closed", false), "Buy", {0, 800}, "Gone");
    LabelledButton(ui.AddChild("Shop"), "Buy", {0, 800}, "Buy <color=red>one</color> now");
    LabelledButton(ui, "Under", {0, 600}, "Beneath");
    Box(ui, "Lid", {0, 600}, {500, 120}).Add<Image>().SetCatchesTaps(true);
    NotingButton(Box(ui, "Locked", {0, 450}, {100, 100})).SetInteractable(false);

    Node& list = Box(ui, "List", {0, -700}, {400, 300});
    Node& content = Box(list, "Content", {0, -350}, {400, 1000});
    list.Add<Mask>();
    list.Add<ScrollView>(content, ScrollView::Axes::Vertical);
    for (int i = 0; i < 10; ++i) LabelledButton(content, "Row", {0, 450 - 100.0F * i}, "Row " + std::to_string(i));
}

void RegisterToy() {
    Scenes().Register("Begin", [](Node&) { Scenes().Load("Mine"); });
    Scenes().Register("Mine", BuildToy);
}

class PlaytestTest : public GameTest {
protected:
    PlaytestTest() : GameTest({.size = {540, 960}, .registerGame = RegisterToy}) {}

    json Ask(std::string_view script) { return json::parse(Play(script)); }

    /// The paths of the buttons that `script` clicks.
    std::string Clicks(std::string_view script) {
        Play(script);
        std::string paths;
        const json reply = Ask("events");
        for (const json& event : reply["events"]) paths += event["text"].get<std::string>();
        return paths;
    }
};

TEST_F(PlaytestTest, TapsWhatAPlayerCouldTap) {
    Play("start");
    for (const char* command : {"tap Buy", "tap Hud/Buy", "tap Shop", "tap \"one now\"", "tap Shop/\"Buy\"",
                                "tap Hud[0]/Label", "tap 270 80", "tap-if Buy"}) {
        EXPECT_EQ(Clicks(command), "Mine/Hud/Shop/Buy") << command;
    }
    EXPECT_EQ(Clicks("tap Locked\n tap-if Under\n tap-if Nothing"), "");
}

TEST_F(PlaytestTest, SaysWhyACommandFails) {
    EXPECT_THAT(ErrorOf("tap Buy"), HasSubstr("not been started"));
    Play("start");
    const std::pair<const char*, const char*> cases[] = {
        {"tap Closed/Buy", "is hidden"},
        {"tap Under", "covered by Mine/Hud/Lid"},
        {"tap \"Beneath\"", "covered by Mine/Hud/Lid"},
        {"tap Row[3]", "off screen"},  // Inside the screen, but clipped by its list.
        {"tap Gem", "off screen"},
        {"tap Row[10]", "nothing matches"},
        {"tap Row[x]", "not an index"},
        {"tap Row[-11]", "nothing matches"},
        {"expect \"Gone\"", "is hidden"},
        {"expect-no Row", "is visible"},
        {"until 0.5 expect Gem", "after 0.5 s"},
        {"until 1 wait 1", "not an expectation"},
        {"expect-event sound", "no sound event"},
        {"wait soon", "must be a number"},
        {"pref Sound 1", "before start"},
        {"dance", "unknown command"},
    };
    for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
}

TEST_F(PlaytestTest, RevealsInListsAndInTheWorld) {
    Play("start");
    EXPECT_EQ(Clicks("reveal \"Row 8\"\n expect Row[8]\n expect-no Row[0]\n tap Row[8]"), "Mine/Hud/List/Content/Row");
    EXPECT_EQ(Clicks("reveal Gem\n tap Gem"), "Mine/Gem");
    Play("reveal Row[-1]\n expect \"Row 9\"\n expect-no \"Row 5\"");
}

TEST_F(PlaytestTest, DescribesTheScreenInWindowPixels) {
    const json screen = Ask("start\n expect-no-overflow\n screen");
    std::map<std::string, json> nodes;
    for (const json& node : screen["nodes"]) nodes[node["path"]] = node;

    EXPECT_EQ(screen["scene"], "Mine");
    EXPECT_EQ(nodes["Mine/Hud/Shop/Buy"],
              json::parse(R"({"path":"Mine/Hud/Shop/Buy","rect":[170,55,200,50],"tappable":true})"));
    EXPECT_EQ(nodes["Mine/Hud/Shop/Buy/Label"]["text"], "Buy <color=red>one</color> now");
    EXPECT_EQ(nodes["Mine/Hud/Under"]["tappable"], false);
    EXPECT_EQ(nodes["Mine/Hud/Locked"]["tappable"], false);
    EXPECT_FALSE(nodes.contains("Mine/Hud/Closed/Buy") || nodes.contains("Mine/Gem"));

    At<Text>("Buy").SetText(std::string(80, 'W'));
    EXPECT_THAT(ErrorOf("expect-no-overflow"), HasSubstr("Shop/Buy/Label"));
}

TEST_F(PlaytestTest, NamesMarksThatLieOnEachOther) {
    Play("start\n expect-no-overlap");
    // A face in the world under a button of the canvas, and a button moved onto another's label.
    Node& face = NodeAt("Gem").Parent()->AddChild("Face");
    face.SetLocalPosition({-1.5F, 8});
    face.SetSize({1, 1});
    NodeAt("Locked").SetAnchoredPosition({0, 780});

    const std::string error = ErrorOf("expect-no-overlap");
    EXPECT_THAT(error, HasSubstr("Mine/Hud/Shop/Buy and Mine/Face"));
    EXPECT_THAT(error, HasSubstr("Mine/Hud/Shop/Buy/Label and Mine/Hud/Locked"));
    // A label on its own button is none.
    EXPECT_THAT(error, testing::Not(HasSubstr("Buy and Mine/Hud/Shop/Buy/Label")));

    std::map<std::string, json> nodes;
    const json screen = Ask("screen");
    for (const json& node : screen["nodes"]) nodes[node["path"]] = node;
    EXPECT_EQ(nodes["Mine/Hud/Locked"]["overlaps"], json::parse(R"(["Mine/Hud/Shop/Buy","Mine/Hud/Shop/Buy/Label"])"));
    EXPECT_FALSE(nodes["Mine/Hud/Under"].contains("overlaps"));
}

TEST_F(PlaytestTest, TheAmountsOfTravellersMayNotLieOnEachOther) {
    Play("start");
    Node& world = *NodeAt("Gem").Parent();
    const auto amount = [](Node& parent, const std::string& name, float x) {
        Node& node = parent.AddChild(name);
        node.SetLocalPosition({x, 0});
        node.SetSize({1.6F, 0.4F});
        node.Add<Text>("42.2");
    };
    const auto traveller = [&world](const std::string& name) -> Node& {
        Node& node = world.AddChild(name);
        node.SetTag("traveller");
        return node;
    };
    // A cart's two texts, and what it passes on its way, are no collision.
    Node& cart = traveller("Cart");
    amount(cart, "Load", 0);
    amount(cart, "Bar", 0.5F);
    amount(world, "Sign", 0.3F);
    Play("expect-no-overlap");

    amount(traveller("Next"), "Load", 1);
    const std::string error = ErrorOf("expect-no-overlap");
    EXPECT_THAT(error, HasSubstr("Mine/Cart/Load and Mine/Next/Load"));
    EXPECT_THAT(error, testing::Not(HasSubstr("Sign")));
}

TEST_F(PlaytestTest, TheWallClockFollowsFramesExactlyUnlessFrozen) {
    Play("freeze on\n start\n wait 1");
    EXPECT_EQ(Now(), ManualClock().Now());
    Play("freeze off\n wait 7\n clock -20");
    // The game's time never goes back: it runs on from where it was until the clock, set right again, reaches it.
    EXPECT_EQ(Now(), ManualClock().Now() + 7 * TicksPerSecond);
    Play("wait 1\n clock 20");
    EXPECT_EQ(Now(), ManualClock().Now() + 8 * TicksPerSecond);
    Play("clock 30");
    EXPECT_EQ(Now(), ManualClock().Now() + 38 * TicksPerSecond);
}

TEST_F(PlaytestTest, AKillSavesNothingMoreAndACleanQuitDoes) {
    Play("pref diary \"start \"\n start\n away 7200\n restart\n restart clean\n stop");
    EXPECT_EQ(Ask("prefs")["prefs"]["diary"], "start pause@0 resume@2 quit@2 ");
}

TEST_F(PlaytestTest, PatchesAndComparesTheSavedGame) {
    Play(R"(set-state /SuperCash 250
            set-state /Mines/0/MineIndex 0
            start
            expect-state /SuperCash == 250
            expect-state /SuperCash > 249.5)");
    EXPECT_THAT(ErrorOf("expect-state /SuperCash < 250"), HasSubstr("/SuperCash is 250"));
    EXPECT_THAT(ErrorOf("expect-state /Misspelt != 1"), HasSubstr("has no /Misspelt"));
    EXPECT_THAT(ErrorOf("expect-state /Mines > 0"), HasSubstr("not > 0"));
}

TEST_F(PlaytestTest, IncludesNameThePlaceOfAFailure) {
    const std::string folder = playtest.ProfileFolder();
    ReplaceFile(folder + "/outer.play", "start\ninclude inner.play\n");
    ReplaceFile(folder + "/inner.play", "# A comment.\ninclude outer.play\n");
    EXPECT_THAT(ErrorOf("include " + folder + "/outer.play"),
                testing::AllOf(HasSubstr("inner.play:2"), HasSubstr("includes itself")));
}

TEST_F(PlaytestTest, RepeatsAScriptUntilItsExpectationHolds) {
    const std::string round = playtest.ProfileFolder() + "/round.play";
    ReplaceFile(round, "drag 270 800 270 300\n");
    Play("start");
    EXPECT_EQ(Ask("repeat 1 " + round + " expect-no Gem")["rounds"], 0);
    EXPECT_GT(Ask("repeat 40 " + round + " expect Gem")["rounds"], 1);
    Play("expect Gem");
    EXPECT_THAT(ErrorOf("repeat 2 " + round + " expect \"Gone\""),
                testing::AllOf(HasSubstr("after 2 rounds of"), HasSubstr("is hidden")));
    EXPECT_THAT(ErrorOf("repeat 0 " + round + " expect Gem"), HasSubstr("whole number"));
    EXPECT_THAT(ErrorOf("repeat 3 " + round + " wait 1"), HasSubstr("not an expectation"));
}

TEST_F(PlaytestTest, ShootsAtTheWindowsSize) {
    const std::string file = playtest.ProfileFolder() + "/shots/toy.png";
    Play("start\n shot " + file);
    constexpr int SizeOffset = 16;
    EXPECT_EQ(ReadWholeFile(file).value().substr(SizeOffset, 8), std::string("\0\0\x02\x1C\0\0\x03\xC0", 8));
}

class CheckedShots : public GameTest {
protected:
    CheckedShots()
        : GameTest({.size = {540, 960}, .skipShots = true, .checkShots = true, .registerGame = RegisterToy}) {}
};

TEST_F(CheckedShots, AShotFailsWhileATextLeavesItsBox) {
    Play("start\n shot toy.png");
    At<Text>("Buy").SetText(std::string(80, 'W'));
    EXPECT_THAT(ErrorOf("shot toy.png"), HasSubstr("Shop/Buy/Label"));
}

/// What the runner answers to random play on the real game, on a fresh profile of a known device and account, the
/// pictures' names left out; with a picture of each turn if `drawn`.
std::string RandomPlay(bool drawn) {
    const TemporaryFolder profile;
    const TemporaryFolder shots;
    ReplaceFile(profile.Path() + "/device-id", "00112233445566778899aabbccddeeff\n");
    ReplaceFile(profile.Path() + "/social-account.json",
                R"({"id": "player-1", "name": "Digby", "picture": "Images/Standins/friend6", "proof": "7e57"})");
    Playtest playtest({.profile = profile.Path(), .seed = 11});
    std::string script = "start\n";
    for (int turn = 1; turn <= 3; ++turn) {
        script += "monkey 50 " + std::to_string(turn) + "\nwait 3\n";
        if (drawn) script += "shot " + shots.Path() + '/' + std::to_string(turn) + ".png\n";
    }
    std::istringstream lines(script + "events\nstate\nprefs\n");
    std::string replies;
    const Playtest::Reply last = playtest.Run(lines, "random play", [&](const Playtest::Reply& reply) {
        if (reply.json.find("\"file\":") == std::string::npos) replies += reply.json + '\n';
    });
    EXPECT_EQ(last.error, "");
    return replies;
}

TEST(PlaytestGame, TheSameSeedAndPlayGiveTheSameGameWithOrWithoutDrawing) {
    const std::string drawn = RandomPlay(true);
    EXPECT_THAT(drawn, HasSubstr("\"save\":{"));
    EXPECT_EQ(RandomPlay(false), drawn);
}

}  // namespace
}  // namespace vosk
