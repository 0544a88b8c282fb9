// The map, the laboratory, prestige and the skill shop in each of their states, at both phone sizes, with the longest
// amounts. With VOSK_SHOTS set they are drawn into that folder.

#include "support/gallery_test.h"
#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "meta/laboratory/research_laboratory.h"
#include "meta/skill_shop/dialog_skill_shop.h"
#include "shell/game.h"

namespace vosk {
namespace {

// Each test is one walk through the screens, in which a Look pictures what the steps before it
// have left; moving or dropping a step changes the later pictures too.
class MetaGallery : public GalleryTest {
protected:
    // `freeze on` stands before `start`, so it already holds when the game starts.
    void Start(std::string_view save) { Play(fmt::format("include {}\n freeze on\n start\n wait 2", save)); }

    void OpenMap() {
        // The map is a scene of its own, loaded on top of the running one, which stays loaded
        // beneath it.
        Scenes().LoadAdditive(SCENE::WORLDMAP);
        Play("wait 1");
    }
};

TEST_P(MetaGallery, MapOfANewPlayer) {
    Start("_early.play");
    OpenMap();
    Look("map_new");
    Play("tap ButtonCollect");
    Look("map_collect_one_mine");
    // The open sidebar is closed by a tap beside it and given half a second to go before the other
    // button is tapped.
    Play("tap SideBarClickout\n wait 0.5\n tap ButtonPrestige");
    Look("map_prestige_one_mine");
}

TEST_P(MetaGallery, MapInTheMiddleOfTheGame) {
    Start("_middle.play");
    // An hour and a half passes before the map is opened; the veteran below is away for a whole
    // day, 86400 s.
    Play("clock 5400");
    OpenMap();
    Look("map_middle");
    Play("tap Area0/button");
    Look("map_enter");
    Play("tap ButtonCollect");
    Look("map_collect");
    Play("tap SideBarClickout\n wait 0.5\n tap ButtonPrestige");
    Look("map_prestige");
    Play("tap SidebarPrestigeContent[0]");
    Look("prestige_other_mine");
}

TEST_P(MetaGallery, MapOfAVeteran) {
    Start("_late.play");
    Play("clock 86400");
    OpenMap();
    Look("map_late");
    Play("drag 540 600 540 1800\n wait 1");
    Look("map_late_top");
    Play("wheel 540 1000 4");
    Look("map_zoomed");
    // Turns the wheel back by the same four steps at the same point before the sidebar is opened.
    Play("wheel 540 1000 -4");
    Look("map_zoomed_out");
    Play("tap ButtonCollect");
    Look("map_collect_all");
    Play("reveal ButtonBoostSakuraCashx2");
    Look("map_collect_all_end");
    Play("tap SideBarClickout\n wait 0.5\n tap ButtonPrestige");
    Look("map_prestige_all");
    // Rows count from 0, so this is the fifteenth. It is brought into view first, because a tap
    // needs it on the screen.
    Play("reveal SidebarPrestigeContent[14]\n tap SidebarPrestigeContent[14]");
    Look("prestige_late");
}

TEST_P(MetaGallery, MapCelebratesANewMine) {
    Start("_middle.play");
    // Set after the start, so the amount is not replaced by the one in the save script, and before
    // the tap that buys the mine.
    Save().Cash = 2e24;
    OpenMap();
    Play("tap Area2/button");
    Look("map_new_mine", 0.5);
}

TEST_P(MetaGallery, MapCelebratesANewContinent) {
    Start("_late.play");
    // Takes the late save back to its first continent, so that the offer for Sand is there to be
    // tapped.
    Save().CurrentContinentUnlocked = 0;
    OpenMap();
    Play("reveal SandOffer/Button\n tap SandOffer/Button");
    Look("map_new_continent", 0.7);
}

TEST_P(MetaGallery, Laboratory) {
    Start("_early.play");
    Dialogs().ResearchLaboratory().OnShow();
    Look("lab_locked");
    Close();

    Save().UnlockedLaboratory = true;
    Save().SkillPointGrass = 1;
    // Pairs of skill and level, chosen for the panels pictured below: 3 and 12 have no entry and
    // are still to be unlocked, 1 stands at level 5 for the full one, and 2 at level 3 is the one
    // for which a single Grass point falls short.
    Save().SkillSaveGame = {{0, 1}, {1, 5}, {2, 3}, {6, 1}, {11, 2}, {16, 1}};
    // The skills were replaced directly in the save, so the laboratory has to read them again
    // before it is shown.
    Dialogs().ResearchLaboratory().ReloadSkillData();
    Dialogs().ResearchLaboratory().OnShow();
    Look("lab_tree");
    Play("tap SkillPoint3/button");
    Look("lab_detail_unlock");
    Play("tap SkillPoint1/button");
    Look("lab_detail_max");
    Play("tap SkillPoint2/button");
    Look("lab_detail_short");
    // The taps before this one only select skills, so the single Grass point is still there for
    // ButtonUpgrade to spend.
    Play("tap SkillPoint12/button\n tap ButtonUpgrade\n wait 0.3");
    Look("lab_unlocking", 0.1);
    Play("tap ButtonReset");
    Look("lab_reset");
    Close();
}

TEST_P(MetaGallery, LaboratoryOfAVeteran) {
    Start("_late.play");
    Dialogs().ResearchLaboratory().OnShow();
    Look("lab_late");
    Play("reveal SkillPoint212/button\n tap SkillPoint212/button");
    Look("lab_late_sakura");
    Play("wheel 540 900 6");
    Look("lab_late_zoomed");
}

TEST_P(MetaGallery, SkillShop) {
    Start("_early.play");
    Dialogs().DialogSkillShop().OnShow();
    Look("skill_shop_new");
}

TEST_P(MetaGallery, SkillShopOfAVeteran) {
    Start("_late.play");
    Dialogs().DialogSkillShop().OnShow();
    Look("skill_shop_late");
    // The last of twelve offers counted from 0, six for cash and then six for super cash.
    Play("reveal DialogSkillShopItem[11]");
    Look("skill_shop_late_end");
}

// GoogleTest runs a TEST_P only once it is instantiated. This line makes one run of each test
// above for each screen size, and NameOfScreen supplies the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Meta, MetaGallery, BothPhoneScreens(), NameOfScreen);

}  // namespace
}  // namespace vosk
