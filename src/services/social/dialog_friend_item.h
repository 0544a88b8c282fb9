#pragma once

#include "services/server/user_info_entity.h"
#include "shell/prelude.h"

namespace vosk {

class AvatarPicture;

/// A row of the friends dialog: who it is, and how far they have come.
class DialogFriendItem : public Component {
public:
    AvatarPicture* Avatar = nullptr;
    Text* TextName = nullptr;
    Text* TextPercent = nullptr;
    Text* TextArea = nullptr;
    Text* TextShaft = nullptr;

    static void BuildView(Node& root);

    void initData(const UserInfoEntity::Param& param);
};

}  // namespace vosk
