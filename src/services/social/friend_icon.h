#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "data/constants/scene.h"
#include "services/server/user_info_entity.h"
#include "shell/base_controller.h"

namespace vosk {

class FriendFBIconInMine;

/// Puts the friends' pictures into the world: on the map at their newest mine, and in that mine beside their deepest
/// shaft. The icons belong to those scenes.
class FriendIcon : public BaseController {
public:
    /// Rebuilds the icons of `scene`. Does nothing unless the mine or the map is the active scene.
    void UpdateUI(std::string_view scene = SCENE::MINE);

private:
    using Icons = std::vector<Ref<FriendFBIconInMine>>;

    void CreateFriendIcon(std::string_view scene);
    void AddFriendIconInMap(const UserInfoEntity::Param& info);
    void AddFrienIconInMine(const UserInfoEntity::Param& info);

    std::map<std::int64_t, Icons> FriendFBIconInMines;     ///< By `ShaftTotalIndex`.
    std::map<std::int64_t, Icons> FriendFBIconInWorldmap;  ///< By mine order.
};

}  // namespace vosk
