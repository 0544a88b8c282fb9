/*
 * Plays the world map laid over a running mine: buying mines and continents, travelling, prestige,
 * the collect and boost bar, and the dock. Open starts a save and Reopen brings the map up,
 * through its button where there is one. Taps change the shared Save(), and the tests compare that
 * with the map's labels and with the scenes that are loaded. A journey spans several scenes, so a
 * test that sets off uses Arrive to follow it to its end. Mines are numbered through all
 * continents, with Grass holding 0 to 4.
 */
#include "meta/world_map/world_map_controller.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/world_map/area_in_map.h"
#include "meta/world_map/common_in_area.h"
#include "meta/world_map/side_bar_collect.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using testing::HasSubstr;

class WorldMap : public GameTest {
protected:
    explicit WorldMap(Playtest::Options options = FromEnvironment()) : GameTest(std::move(options)) {}

    /// Starts in the mine of that save and lays the map over it.
    void Open(std::string_view save = "_early.play", std::string_view before = "") {
        Play(fmt::format("include {}\n {}\n start\n wait 1", save, before));
        Reopen();
    }

    /// By the mine's button, which a new player does not see yet.
    void Reopen() {
        // The script's answer tells whether the button was there to tap. If it was not, the scene
        // is loaded directly, so both ways end with the map open.
        if (Play("tap-if ButtonWorldmap").find("\"tapped\":true") == std::string::npos) {
            Scenes().LoadAdditive(SCENE::WORLDMAP);
        }
        Play("wait 1");
    }

    void Look(const std::string& name) {
        Play("wait 0.5\n expect-no-overflow");
        if (const char* folder = std::getenv("VOSK_SHOTS")) Play(fmt::format("shot {}/map_{}.png", folder, name));
    }

    /// Waits for the journey to mine `order`, through the loading screen, to end.
    void Arrive(int order) {
        // The three waits must come in this order. The save names the new mine before the loading
        // screen has gone, and asking for its absence without first having seen it could succeed
        // before it ever appeared.
        Play(
            fmt::format("until 8 expect-state /CurrentMine == {}\n until 3 expect LoadController\n"
                        " until 8 expect-no LoadController\n wait 0.5",
                        order));
    }

    /// Watches the video that a tap on `button` shows to its end.
    void WatchVideo(std::string_view button) {
        // The sheet is closed only after 5.2 seconds, and the last wait gives the reward time to
        // be paid out.
        Play(fmt::format("tap {}\n wait 5.2\n tap VideoSheet/ButtonClose\n wait 1", button));
    }

    static WorldMapController& Map() { return *Game().WorldMapController; }
    static AreaInMap& Area(int order) { return *Map().AreaInMaps.at(order); }
    static bool Shows(const Node* node) { return node->IsActive(); }
    static bool Shows(const Node& node) { return node.IsActive(); }
    static bool Shows(const Text* text) { return text->GetNode().IsActive(); }
};

/// Four more mines of Grass, bought and never visited.
constexpr const char* AllOfGrass =
    "set-state /CurrentMineUnlocked 4\n"
    "set-state /Mines/- {\"ContinentIndex\":0,\"MineIndex\":1}\n"
    "set-state /Mines/- {\"ContinentIndex\":0,\"MineIndex\":2}\n"
    "set-state /Mines/- {\"ContinentIndex\":0,\"MineIndex\":3}\n"
    "set-state /Mines/- {\"ContinentIndex\":0,\"MineIndex\":4}\n";

class WorldMapOnEachPhone : public WorldMap, public testing::WithParamInterface<float> {
protected:
    WorldMapOnEachPhone() : WorldMap({.size = {1080, GetParam()}}) {}
};

TEST_P(WorldMapOnEachPhone, ItsAreasLieClearOfEachOtherAndOfTheSideTabsAtEveryZoom) {
    Open("_late.play");
    // Hides the fixture's Area() function inside this test. It is a measurement of one moment: the
    // box holds still while the map moves on.
    struct Area {
        Rect box;
        const Sprite* shape;
        /// Whether the island covers that point of the screen.
        bool Covers(Vec2 point) const {
            // Turns the screen point into a place from 0 to 1 within the box and asks the picture
            // for its opacity there. The transparent corners around an island therefore do not
            // count as island.
            const Vec2 inside = point - box.min;
            return shape->AlphaAt({inside.x / box.Width(), inside.y / box.Height()}) > 0.5F;
        }
    };
    // Measured afresh on each call, because every zoom and drag moves the boxes.
    const auto areas = [&] {
        std::vector<Area> found;
        for (int order = 0; order < MineCount; ++order) {
            const Node& button = NodeAt(fmt::format("Area{}/button", order));
            found.push_back({button.WorldRect(), button.Get<Image>()->GetSprite()});
        }
        return found;
    };
    // Samples the rectangle every 4 units and stops at the first hit. A rectangle without width or
    // height gives no samples and so counts as not covered.
    const auto covered = [](Rect part, const auto& covers) {
        constexpr float Step = 4;
        for (float y = part.min.y; y < part.max.y; y += Step) {
            for (float x = part.min.x; x < part.max.x; x += Step) {
                if (covers(Vec2{x, y})) return true;
            }
        }
        return false;
    };
    const std::vector<Area> whole = areas();
    for (int a = 0; a < MineCount; ++a) {
        // Starting at a + 1 takes each pair once and never compares an island with itself.
        for (int b = a + 1; b < MineCount; ++b) {
            const Rect both = whole[a].box.Intersection(whole[b].box);
            // Boxes may overlap as long as the islands do not: a fault needs one point where both
            // pictures are opaque.
            EXPECT_FALSE(!both.IsEmpty() &&
                         covered(both, [&](Vec2 p) { return whole[a].Covers(p) && whole[b].Covers(p); }))
                << a << " and " << b;
        }
    }
    // The map scrolls up and down under the tabs, so a tab may cover no island anywhere along its lane of the screen:
    // at every zoom, and wherever the zoomed map is panned across.
    const auto tabsClear = [&](const std::string& where) {
        const std::vector<Area> now = areas();
        for (const char* tab : {"ButtonCollect", "ButtonPrestige"}) {
            const Rect edge = NodeAt(tab).WorldRect();
            for (int order = 0; order < MineCount; ++order) {
                const Rect box = now[order].box;
                // As wide as the part of the tab that lies over the island's box and on the
                // screen, but as high as the whole box, since scrolling can bring any height of it
                // under the tab. An island to the side of the tab leaves no width and passes.
                const Rect lane{{std::max({edge.min.x, box.min.x, 0.0F}), box.min.y},
                                {std::min({edge.max.x, box.max.x, 1080.0F}), box.max.y}};
                EXPECT_FALSE(!lane.IsEmpty() && covered(lane, [&](Vec2 p) { return now[order].Covers(p); }))
                    << tab << " over area " << order << ", " << where;
            }
        }
    };
    tabsClear("not zoomed");
    // A notch of the wheel zooms a fifth further; eight reach the largest scale.
    for (int notch = 1; notch <= 8; ++notch) {
        Play("wheel 540 1000 1\n wait 0.5");
        const std::string zoom = fmt::format("zoomed to {}", Map().viewPort->Scale().x);
        tabsClear(zoom);
        Play("drag 200 1000 1000 1000\n wait 0.5");
        tabsClear(zoom + " at the left");
        // Two drags, since the first may do little more than take back the 800 units gained by the
        // drag before it.
        Play("drag 1000 1000 200 1000\n drag 1000 1000 200 1000\n wait 0.5");
        tabsClear(zoom + " at the right");
    }
    // Confirms that the eight notches ended at the bound, so the loop did include the largest
    // scale.
    EXPECT_FLOAT_EQ(Map().viewPort->Scale().x, WorldMapController::maxScale);
    // Back out, the tabs are there again.
    Play("wheel 540 1000 -10\n wait 0.5\n tap ButtonCollect\n wait 0.5");
    EXPECT_TRUE(Map().SideBarCollect->IsShow);
}

INSTANTIATE_TEST_SUITE_P(Phones, WorldMapOnEachPhone, testing::Values(1920.0F, 2340.0F));

TEST_F(WorldMap, ANewGameShowsItsMineBoughtTheNextForSaleAndTheRestUnknown) {
    Open();
    Look("new_game");
    EXPECT_TRUE(Shows(Area(0).FocusOutline));
    EXPECT_FALSE(Shows(Area(0).CommonInArea->imgLock));
    EXPECT_THAT(Area(0).CommonInArea->MineName->GetText(), testing::EndsWith("Coal Mine"));

    const CommonInArea& next = *Area(1).CommonInArea;
    EXPECT_TRUE(Shows(next.imgLock));
    EXPECT_TRUE(Shows(Area(1).ImageBlur->GetNode()));
    // The table is read by mine and then by prestige, so entry 0 is the price of a mine not yet
    // prestiged.
    EXPECT_EQ(next.MinePrice, Data().MineFactorsEntityParams.At(1).At(0).Cost);
    EXPECT_THAT(next.labelPrice->GetText(), HasSubstr("Cost: " + std::string(DATA_RESOURCES::TEXT_SPRITE::CASH)));

    // The rest of Grass is shown as unknown, while the ten mines of the other continents show no
    // details at all.
    for (int order = 2; order < 5; ++order) EXPECT_TRUE(Shows(Area(order).CommonInArea->labelUnknow)) << order;
    for (int order = 5; order < 15; ++order) EXPECT_FALSE(Shows(Area(order).CommonInArea->GetNode())) << order;

    // Sakura is for sale too, but Grass comes first.
    Play("reveal SandOffer/Button\n tap SandOffer/Button");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Unlock All Mines In Grass Continent First!"));
    // The 5000 would not have paid for the continent either, so the toast about Grass shows that
    // the order of continents is checked before the price.
    EXPECT_EQ(Save().Cash, 5000);
}

TEST_F(WorldMap, AMineIsPaidForInItsContinentsCashAndEndsInTravel) {
    Open("_early.play", "set-state /Cash 1e20");
    Play("tap Area1/button");
    // Compared before Arrive, as the purchase itself has to take the money and enter the mine in
    // the save; the journey only follows from it.
    EXPECT_EQ(Save().Cash, 1e20 - Data().MineFactorsEntityParams.At(1).At(0).Cost);
    EXPECT_EQ(Save().CurrentMineUnlocked, 1);
    EXPECT_EQ(Save().Mines.size(), 2U);
    Arrive(1);
    EXPECT_FALSE(Scenes().IsLoaded(SCENE::WORLDMAP));

    // Short of the price, only the toast.
    Reopen();
    Play("tap Area2/button");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Not Enough Cash"));
    EXPECT_EQ(Save().CurrentMineUnlocked, 1);
}

TEST_F(WorldMap, AContinentComesWithItsFirstMineAndTravelsThere) {
    // The added mines go to the end of the list, which makes their places match their numbers, 1
    // to 4. The cash is exactly the continent's price.
    Open("_early.play", std::string(AllOfGrass) + "set-state /Cash 2.45e36");
    EXPECT_TRUE(Shows(Area(5).ImageBlur->GetNode()));
    EXPECT_FALSE(Shows(Area(5).CommonInArea->GetNode()));
    Look("sand_for_sale");

    Play("reveal SandOffer/Button\n tap SandOffer/Button");
    EXPECT_EQ(Save().Cash, 0);
    // One payment buys both: the first mine of the new continent is number 5 and takes the sixth
    // place in the list without a price of its own.
    EXPECT_EQ(Save().CurrentContinentUnlocked, 1);
    EXPECT_EQ(Save().CurrentMineUnlocked, 5);
    EXPECT_EQ(Save().Mines.at(5)->ContinentIndex, 1);
    // Once the continent is owned, its price gives way to the display of its own cash.
    EXPECT_FALSE(Shows(Map().SandContinentPrice->GetNode()));
    EXPECT_TRUE(Shows(Map().TextSandCash->GetNode()));
    Arrive(5);
}

TEST_F(WorldMap, EnteringTheOpenMineGoesBackAndAnotherMineIsTravelledTo) {
    Open("_middle.play");
    // Only the last area tapped offers its way in.
    Play("tap Area0/button\n tap Area1/button\n wait 0.5");
    EXPECT_FALSE(Shows(Area(0).CommonInArea->buttonEnter->GetNode()));
    Look("enter");
    // Mine 1 is the one already running beneath the map, so entering it only takes the map away.
    // No loading screen may appear.
    Play("tap Area1/buttonEnter\n wait 0.2");
    EXPECT_FALSE(Scenes().IsLoaded(SCENE::WORLDMAP));
    EXPECT_TRUE(Scenes().IsLoaded(SCENE::MINE));
    EXPECT_FALSE(Scenes().IsLoaded(SCENE::LOAD));

    Reopen();
    // The short wait looks in on the middle of the journey: the save already names mine 0 while
    // the loading screen is still up.
    Play("tap Area0/button\n wait 0.5\n tap Area0/buttonEnter\n wait 0.1");
    EXPECT_EQ(Save().CurrentMine, 0);
    EXPECT_TRUE(Scenes().IsLoaded(SCENE::LOAD));
    Arrive(0);
}

TEST_F(WorldMap, AnotherMineIsPrestigedFromTheBarAndTravelledTo) {
    // Enough for the first prestige of mine 0, which is entry 1 in the price table.
    Open("_middle.play", "set-state /Cash 2e22");
    Play("tap ButtonPrestige\n wait 0.5");
    Look("prestige_bar");
    Play("tap SidebarPrestigeContent[0]\n wait 0.5");
    Look("prestige_dialog");
    const double superCash = Save().SuperCash;
    Play("tap PrestigeButton");
    EXPECT_EQ(Save().Cash, 2e22 - Data().MineFactorsEntityParams.At(0).At(1).Cost);
    EXPECT_EQ(Save().SuperCash, superCash + Data().MineFactorsEntityParams.At(0).At(1).SuperCashGained);
    EXPECT_EQ(Save().Mines[0]->PrestigeCount, 1);
    // Prestige starts the mine over, so none of its shaft levels are kept.
    EXPECT_EQ(Save().Mines[0]->CorridorLevel, std::vector<int>{});
    Arrive(0);
}

TEST_F(WorldMap, TheCollectBarPaysTheOtherMinesOfAContinentForAVideo) {
    // No manager at the open mine's warehouse, whose deliveries would stamp its visit.
    Open("_middle.play", "freeze on\n set-state /Mines/1/GroundCurrentManager -1");
    // Moves the clock ten minutes ahead, which gives the mine not being played some idle cash to
    // collect.
    Play("clock 600\n tap ButtonCollect\n wait 0.5");
    // The mine being played keeps its idle cash for its own dialog.
    const double idle = Save().Mines[0]->CurrentIdleCash();
    EXPECT_GT(idle, 0);
    EXPECT_THAT(TextAt("SideBarCollect/TextTotalCash"), HasSubstr(NumberFormatter::MinifyFormat(idle)));
    EXPECT_THAT(TextAt("SidebarCollectContent[1]/CoinText"), HasSubstr("Current Mine"));
    Look("collect_bar");

    const double cash = Save().Cash;
    // Kept for the comparison at the end: collecting must pass over the open mine and leave its
    // last visit as it was.
    const Ticks visit = Save().Mines[1]->MineLastTimeVisit;
    WatchVideo("ButtonCollectx2");
    // The video doubles the idle cash. A new visit time and an emptied bonus then start the count
    // again, so the same sum cannot be collected twice.
    EXPECT_DOUBLE_EQ(Save().Cash, cash + idle * 2);
    EXPECT_EQ(Save().Mines[0]->MineLastTimeVisit, Now());
    EXPECT_EQ(Save().Mines[0]->IdleBonusCashGain, 0);
    EXPECT_EQ(Save().Mines[1]->MineLastTimeVisit, visit);
}

TEST_F(WorldMap, BoostingAContinentStartsEndedBoostsFromNow) {
    // The first mine's boost ended long ago.
    Open("_middle.play", "freeze on\n set-state /Mines/0/MineBoostx2EndTime 1000");
    Play("tap ButtonCollect\n wait 0.5");
    EXPECT_THAT(TextAt("SidebarCollectContent[0]/BoostText"), HasSubstr("Not Boosted"));
    WatchVideo("ButtonBoostx2");
    // Four hours from the reward, which came a moment ago.
    for (int order : {0, 1}) {
        const double ahead = static_cast<double>(Save().Mines[order]->MineBoostx2EndTime - Now()) / TicksPerSecond;
        EXPECT_NEAR(ahead, 4 * 3600, 2) << order;
    }
    Play("wait 0.2");
    // A few moments of the four hours have passed, so the text already shows 3h 59m.
    EXPECT_THAT(TextAt("SidebarCollectContent[0]/BoostText"), HasSubstr("Boost: 3h 59m"));

    // A tap beside the bar closes it.
    Play("tap 960 1000\n wait 0.5");
    EXPECT_FALSE(Map().SideBarClickout->GetNode().IsActive());
}

TEST_F(WorldMap, NoMineOwesANegativeSum) {
    // A broken rate, and a clock that was set back an hour.
    Open("_middle.play", "freeze on\n set-state /Mines/0/IdleCash -1e15\n set-state /Mines/0/IdleBonusCashGain -5");
    // The negative rate from the save must already have been raised to at least 0 by the time the
    // game is running.
    EXPECT_GE(Save().Mines[0]->IdleCash, 0);
    // With the clock behind the last visit the time away is negative, and it must count as nothing
    // earned instead of a debt.
    Play("clock -3600\n wait 0.2");
    EXPECT_EQ(Save().Mines[0]->CurrentIdleCash(), 0);
    EXPECT_THAT(Area(0).CommonInArea->MineName->GetText(), testing::Not(HasSubstr("-")));

    const double cash = Save().Cash;
    Play("tap ButtonCollect\n wait 0.5");
    EXPECT_THAT(TextAt("SidebarCollectContent[0]/CoinText"), testing::Not(HasSubstr("-")));
    WatchVideo("ButtonCollectx2");
    // Collecting twice nothing must leave the cash as it was; a negative sum that slipped through
    // would lower it.
    EXPECT_EQ(Save().Cash, cash);
}

TEST_F(WorldMap, TheDockOpensWhatIsUnlockedAndNamesWhatIsNot) {
    Open();
    Play("tap WorldMapController/ButtonWorkshop");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Buy Mine Shaft 10 to unlock Workshop!"));
    // The wait lets the last toast go, so the text read next belongs to the tap on this button.
    Play("wait 3\n tap WorldMapController/ButtonExpedition");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Buy Gold Mine to unlock Expedition!"));
    // The event mine only answers with a toast, but the tap is still reported to analytics.
    Play("wait 3\n tap ButtonEventMine\n expect-event analytics click_event_mine");
    EXPECT_THAT(TextAt("ToastText"), HasSubstr("Coming Soon"));
    // The laboratory takes care of its own lock.
    Play("tap ButtonResearchLab\n wait 1\n expect LockIcon");
}

TEST_F(WorldMap, TheDockOpensTheWorkshopAndTheExpeditionsOnceTheyAreUnlocked) {
    Open("_middle.play");
    Play("tap WorldMapController/ButtonWorkshop\n wait 1");
    EXPECT_TRUE(Dialogs().FindOpen(DATA_RESOURCES::PREFAB::WORKSHOP));
    // Closes the workshop before the next tap, which is meant for the dock of the map beneath it.
    Dialogs().HideAllDialog();
    Play("wait 0.5\n tap WorldMapController/ButtonExpedition\n wait 1");
    EXPECT_TRUE(Dialogs().FindOpen(DATA_RESOURCES::PREFAB::EXPEDITION));
}

}  // namespace
}  // namespace vosk
