// Everything that the catalogues name exists.

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "data/constants/animation.h"
#include "data/data_utils.h"
#include "engine/assets/assets.h"
#include "engine/assets/skeleton_data.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace vosk {
namespace {

using Names = std::vector<std::string>;

/// What `pattern` captures in the catalogue's header. Its constants cannot be listed in any other way, and a list kept
/// here would miss the next one.
std::set<std::string> InCatalogue(const char* pattern) {
    // The header is read as text while the test runs. If it cannot be opened, the text stays empty
    // and the expectation at the end fails.
    std::ostringstream header;
    header << std::ifstream(VOSK_SOURCE_DIR "/src/data/constants/data_resources.h").rdbuf();
    // The match iterator refers to this string and to the expression, so both have to be named
    // objects that outlive the loop.
    const std::string text = header.str();
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
        // The size counts the whole match too: one group gives 2 and yields that group, two groups
        // give 3 and yield both joined by a slash. The set folds repeats.
        found.insert(match->format(match->size() > 2 ? "$1/$2" : "$1"));
    }
    // A pattern that matches nothing would otherwise let the caller's loop pass without checking a
    // thing.
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

void ExpectPicture(const std::string& path) {
    // A path may name a single sprite or a run of frames; either will do.
    EXPECT_TRUE(FindSprite(path) || !Use<Assets>().FindFrames(path).empty()) << path;
}

class Catalogue : public GameTest {
protected:
    // GoogleTest calls this before each test, so each one starts the game for itself.
    void SetUp() override { Play("start"); }
};

TEST_F(Catalogue, EveryNamedPictureIconAndSoundExists) {
    // The last character may not be a slash, so a literal that ends in one, a mere folder prefix,
    // is not taken for a picture.
    for (const auto& path : InCatalogue(R"re("(Images/[^"]*[^/"])")re")) ExpectPicture(path);
    // The quotes are escaped in the header's literals, so the pattern wants a backslash before
    // each. Sprite "A" with name "b" comes back as "A/b" and is looked up as "Sheets/A/b".
    for (const auto& icon : InCatalogue(R"re(sprite=\\"(\w+)\\" name=\\"(\w+)\\")re")) ExpectPicture("Sheets/" + icon);
    for (const auto& path : InCatalogue(R"re("(Audios/[^"]*[^/"])")re")) {
        EXPECT_TRUE(Use<Assets>().FindFile(path, ".wav")) << path;
    }
}

/// What the path builders make, for every continent, ore, station and skin.
Names BuiltPaths() {
    using namespace DATA_RESOURCES::IMAGE;
    Names paths;
    const auto add = [&](const auto& list) { paths.insert(paths.end(), list.begin(), list.end()); };
    for (const ContinentType continent : AllContinents) {
        for (const auto build :
             {GAMEPLAY_CONTINENT_BACKGROUND, GAMEPLAY_CONTINENT_BACKGROUND_GRASS, GAMEPLAY_CONTINENT_ELEVATOR_HOUSE,
              GAMEPLAY_CONTINENT_WAREHOUSE, GAMEPLAY_CONTINENT_CLOUD, GAMEPLAY_CONTINENT_ELEVATOR_DOWN,
              GAMEPLAY_CONTINENT_ELEVATOR_END, GAMEPLAY_CONTINENT_FIRST_ROCK, GAMEPLAY_CONTINENT_LAYER_ROCK}) {
            paths.push_back(build(continent));
        }
        add(GAMEPLAY_CONTINENT_RESOURCE_SAND(continent));
        // Ores are found by the continent's index, so the table needs a row for each continent in
        // the list.
        for (const char* ore : MINES_NAME[Index(continent)]) {
            add(GAMEPLAY_RESOURCE_LIST(ore));
            add(GAMEPLAY_ELEVATOR_RESOURCE(ore));
            paths.push_back(GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(ore));
        }
    }
    for (const ManagerArea area : AllAreas) {
        for (const char* skin : ANIMATION::WORKER_SKIN) paths.push_back(WORKER_AVATAR_LIST(area, skin));
    }
    return paths;
}

TEST_F(Catalogue, EveryBuiltPathNamesAPicture) {
    for (const auto& path : BuiltPaths()) ExpectPicture(path);
    for (const int multiple : {2, 4, 10, 20, 50, 100, 1000}) {
        for (const auto duration : {ItemBoostDuration::Hour, ItemBoostDuration::Day, ItemBoostDuration::Week}) {
            // All 7 × 3 = 21 pairs are tried. The multiples are written out here, so a new one has
            // to be added by hand.
            EXPECT_TRUE(DataUtils::GetItemBoostImage(ItemBoostMultiple{multiple}, duration)) << multiple;
        }
    }
}

TEST_F(Catalogue, NoNamedPictureStandsInForAnother) {
    // The baker stores identical pictures once. Only these paths name one thing twice: a skill's icon is also its
    // filter, walking is the speed skill, and the settings' switches and the assign bars are the kit's buttons.
    const std::set<std::set<std::string>> synonyms = {
        {"Images/UI/Managers/icon_0003_Layer-2", "Images/UI/Managers/icon_2"},
        {"Images/UI/Managers/icon_0002_Layer-3", "Images/UI/Managers/icon_3"},
        {"Images/UI/Managers/icon_0001_Layer-4", "Images/UI/Managers/icon_4", "Images/UI/Warehouse/walkingspeed"},
        {"Images/UI/Managers/assignbar", "Images/UI/Settings/popup_settings_bar"},
        {"Images/UI/Managers/assignbar_red", "Images/UI/Settings/popup_settings_bar_off"},
    };
    // A path may be both built and named in the header. The sets below keep it once, so it does
    // not pass for two names.
    Names paths = BuiltPaths();
    for (const auto& path : InCatalogue(R"re("(Images/[^"]*[^/"])")re")) paths.push_back(path);
    // Two paths show the same picture when page and texture rectangle agree exactly, even if their
    // sprites are separate objects.
    std::map<std::tuple<const Texture*, float, float, float, float>, std::set<std::string>> byPixels;
    for (const auto& path : paths) {
        // A path that names only frames has no single sprite and is passed over; the two tests
        // above still check that it exists.
        if (const Sprite* sprite = FindSprite(path)) {
            byPixels[{sprite->texture, sprite->uv.min.x, sprite->uv.min.y, sprite->uv.max.x, sprite->uv.max.y}].insert(
                path);
        }
    }
    for (const auto& [pixels, named] : byPixels) {
        // The whole group has to equal an entry. If "walkingspeed" got a picture of its own, the
        // two names left in its group would fail until the entry is changed.
        EXPECT_TRUE(named.size() == 1 || synonyms.contains(named)) << testing::PrintToString(named);
    }
}

TEST_F(Catalogue, EverySkeletonHasItsAnimationsAndSkins) {
    using namespace ANIMATION;
    const Names workers(WORKER_SKIN.begin(), WORKER_SKIN.end());
    Names ores;
    // Flattened over the continents, because the ore skeletons below must each carry the skins of
    // all of them.
    for (const auto& continent : RESOURCE_SKIN) ores.insert(ores.end(), continent.begin(), continent.end());
    Names managerMoves{MANAGER_IDLE, MANAGER_WAVE};
    for (const auto& auras : {MANAGER_AURA_IDLE, MANAGER_AURA_WAVE}) {
        managerMoves.insert(managerMoves.end(), auras.begin(), auras.end());
    }

    // Each case holds a skeleton's name, its animations and its skins. An empty list asks for
    // nothing: "OrePile" is checked for skins alone.
    const std::tuple<std::string, Names, Names> cases[] = {
        {"Miner",
         {CORRIDOR_WORKER_IDLE, CORRIDOR_WORKER_WALK, CORRIDOR_WORKER_WALKBAG, CORRIDOR_WORKER_DIG,
          CORRIDOR_WORKER_SMASH, CORRIDOR_WORKER_DRILL, CORRIDOR_WORKER_TRANSITION_IDLE_WALK,
          CORRIDOR_WORKER_TRANSITION_WALK_DIG, CORRIDOR_WORKER_TRANSITION_WALKBAG_IDLE},
         workers},
        {"Transporter",
         {GROUND_WORKER_IDLE, GROUND_WORKER_IDLE_RARE, GROUND_WORKER_IDLE_EPIC, GROUND_WORKER_IDLE_LEGENDARY,
          GROUND_WORKER_WALK, GROUND_WORKER_WALK_RARE, GROUND_WORKER_WALK_EPIC, GROUND_WORKER_WALK_LEGENDARY},
         workers},
        {"Operator", {ELEVATOR_BOY_IDLE, ELEVATOR_BOY_WAVE}, workers},
        {"Manager", managerMoves, Names(MANAGER_SKIN.begin(), MANAGER_SKIN.end())},
        {"Speaker", {COMMON_IDLE, SAY}, {}},
        {"Expedition", {COMMON_IDLE, COMMON_ANIMATION}, {}},
        {"Squirrel", {SQUIRREL_FORWARD, SQUIRREL_BACKWARD}, {}},
        {"OrePile", {}, ores},
        {"FallingOre", {COMMON_ANIMATION}, ores},
        {"ShaftBurst", {ANIMATION_EXPLODE}, {}},
        {"BarrierBurst", {COMMON_ANIMATION}, {}},
    };
    for (const auto& [name, animations, skins] : cases) {
        const SkeletonData* skeleton = Use<Assets>().FindSkeleton("Skeletons/" + name);
        // Ends the test at once, since the loops below dereference the skeleton; the cases after
        // it are then not tried.
        ASSERT_TRUE(skeleton) << name;
        // The search gives an index, and 0 is a valid one, so only a negative result counts as
        // absent.
        for (const auto& animation : animations) EXPECT_GE(skeleton->FindAnimation(animation), 0) << name << animation;
        for (const auto& skin : skins) EXPECT_GE(skeleton->FindSkin(skin), 0) << name << skin;
    }
}

TEST_F(Catalogue, AllAtlasesTogetherFitTheTextureBudget) {
    std::set<const Texture*> pages;
    // Many sprites share a page, and the set makes each page count once.
    for (const Sprite* sprite : Use<Assets>().AllSprites()) pages.insert(sprite->texture);
    std::size_t bytes = 0;
    // Four bytes a pixel, multiplied as `std::size_t` from the first factor on. A page of 2048 ×
    // 2048 takes 16,777,216 bytes, so seven such pages fit the budget and eight do not.
    for (const Texture* page : pages) bytes += std::size_t{4} * page->width * page->height;
    EXPECT_LE(bytes, 128'000'000U);
}

TEST_F(Catalogue, EveryNamedTemplateIsRegisteredAndBuilds) {
    const Names registered = Use<Templates>().Paths();
    // Checked in this direction only: a registered template that the header does not name is no
    // failure, and is still built below.
    for (const auto& path : InCatalogue(R"re("(Prefabs/[^"]*[^/"])")re")) {
        EXPECT_TRUE(std::ranges::count(registered, path)) << path;
    }

    // Rows and scene pieces wake only among the things they belong to. A dialog wakes by itself.
    Node& shelf = Node::Create("Shelf").AddChild("Asleep", false);
    for (const auto& path : registered) {
        // Adds the path to each failure message from this round, as the checks below do not print
        // it.
        SCOPED_TRACE(path);
        Node& copy = Instantiate(path, &shelf);
        EXPECT_FALSE(copy.Components().empty());
        if (auto* dialog = copy.Get<BaseDialog>()) {
            EXPECT_TRUE(dialog->ContentDialog());
            // Off the sleeping shelf, so that the dialog can wake, and then switched off before
            // the next one is built.
            copy.SetParent(Dialogs().GetNode());
            copy.SetActive(false);
        }
    }
    // Lets the game run on for a moment with all the copies in place, so that trouble which shows
    // only in a running frame still falls within this test.
    Play("wait 0.1");
}

}  // namespace
}  // namespace vosk
