#pragma once

#include "services/server/user_info_entity.h"
#include "shell/prelude.h"

namespace vosk {

class AvatarPicture;

/// A friend's picture in the mine or on the map. It is invisible until the picture has arrived.
class FriendFBIconInMine : public Component {
public:
    Node* Badge = nullptr;  ///< All that is seen of it.
    AvatarPicture* Avatar = nullptr;

    static void BuildWorldView(Node& root);
    static void BuildMapView(Node& root);

    void InitData(const UserInfoEntity::Param& info);
    /// In its parent's units.
    float Width() const { return GetNode().Size().x; }
};

}  // namespace vosk
