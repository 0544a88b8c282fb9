/*
 * Rebuilds the friends' icons from the current friend list. UpdateUI checks the active scene, then
 * CreateFriendIcon destroys the icons recorded for the requested scene and passes each friend with
 * a known mine to the adder for the map or the mine. Icons are grouped by place, and the number
 * already in a place decides how far the next one is shifted.
 */
#include "services/social/friend_icon.h"

#include "engine/scene/scene_manager.h"
#include "services/social/facebook_helper.h"
#include "services/social/friend_fb_icon_in_mine.h"
#include "services/social/friend_places.h"
#include "shell/game.h"

namespace vosk {
namespace {

constexpr std::size_t MostIconsInOnePlace = 6;
constexpr float MapStep = 15;  ///< Pixels from one icon to the next.
constexpr float MapScale = 0.5F;
constexpr float MineStep = 0.2F;    ///< A share of the icon's width.
constexpr float ShaftPitch = 3.3F;  ///< World units.

/// Makes an icon behind those of `place`, and adds it to them. Null when the place is full.
FriendFBIconInMine* AddIcon(std::vector<Ref<FriendFBIconInMine>>& place, const char* path, Node& parent,
                            const UserInfoEntity::Param& info) {
    // Tested before anything is instantiated, so a seventh friend in one place costs nothing and
    // gets no icon.
    if (place.size() == MostIconsInOnePlace) return nullptr;
    auto& icon = Instantiate<FriendFBIconInMine>(path, &parent);
    icon.InitData(info);
    icon.GetNode().SetSiblingIndex(0);
    place.emplace_back(icon);
    return &icon;
}

}  // namespace

void FriendIcon::UpdateUI(std::string_view scene) {
    const std::string& active = Scenes().ActiveScene();
    if (active == SCENE::MINE || active == SCENE::WORLDMAP) CreateFriendIcon(scene);
}

void FriendIcon::CreateFriendIcon(std::string_view scene) {
    auto& places = scene == SCENE::MINE ? FriendFBIconInMines : FriendFBIconInWorldmap;
    // The exchange empties the member map before any icon is destroyed. Icons belong to their
    // scene and may have gone with it, hence the test of each reference.
    for (const auto& [key, icons] : std::exchange(places, {})) {
        for (const auto& icon : icons) {
            if (icon) icon->GetNode().Destroy();
        }
    }

    for (const auto& info : Game().FacebookHelper->FriendsInfo.Params) {
        if (!info->HasKnownMine()) continue;
        // The requested scene need not be the active one, as UpdateUI accepts either. The Runs
        // checks matter because the places that the adders look up are provided only while that
        // scene's root lives.
        if (scene == SCENE::WORLDMAP && Game().WorldMapController.Runs()) AddFriendIconInMap(*info);
        const bool isHere = MineOrder(info->CurrentContinent, info->CurrentMine) == Save().CurrentMine;
        if (scene == SCENE::MINE && isHere && Game().MineController.Runs()) AddFrienIconInMine(*info);
    }
}

void FriendIcon::AddFriendIconInMap(const UserInfoEntity::Param& info) {
    const int order = MineOrder(info.CurrentContinent, info.CurrentMine);
    Icons& place = FriendFBIconInWorldmap[order];
    // Counted before AddIcon enlarges the place: the third icon gets 2 and sits at 2 × 15 = 30.
    const auto before = static_cast<float>(place.size());
    Node& anchor = Use<MapFriendsPlaces>().FriendsPlace(order);
    if (auto* icon = AddIcon(place, DATA_RESOURCES::PREFAB::FRIEND_ICON_MINE_UI, anchor, info)) {
        icon->GetNode().SetLocalX(before * MapStep);
        icon->GetNode().SetScale(MapScale);
    }
}

void FriendIcon::AddFrienIconInMine(const UserInfoEntity::Param& info) {
    Icons& place = FriendFBIconInMines[info.ShaftTotalIndex()];
    const auto before = static_cast<float>(place.size());
    Node& container = Use<MineFriendsPlace>().FriendsPlace();
    if (auto* icon = AddIcon(place, DATA_RESOURCES::PREFAB::FRIEND_ICON_MINE, container, info)) {
        // Shaft 1 lies at height 0 and shaft 3 at 3.3 × (1 - 3) = -6.6. With a width of 0.8, the
        // third icon moves 2 × 0.2 × 0.8 = 0.32 sideways, so neighbours overlap.
        icon->GetNode().SetLocalPosition(
            {before * MineStep * icon->Width(), ShaftPitch * (1 - static_cast<float>(info.CurrentShaft))});
    }
}

}  // namespace vosk
