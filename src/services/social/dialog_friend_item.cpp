/*
 * Fills a row of the friends dialog from one friend's record: name, shaft, mine and picture.
 */
#include "services/social/dialog_friend_item.h"

#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "data/text/format.h"
#include "engine/text/text.h"
#include "services/social/avatar_picture.h"
#include "services/social/player_name.h"

namespace vosk {

void DialogFriendItem::initData(const UserInfoEntity::Param& param) {
    SetPlayerName(*TextName, param.Name);
    TextShaft->SetText(Format("Mine Shaft {0}", param.CurrentShaft));
    // Continent and mine serve as array indices below, so they are used only when known; otherwise
    // the area label keeps its text.
    if (param.HasKnownMine()) {
        TextArea->SetText(Format("{0} {1} Mine",
                                 DATA_RESOURCES::TEXT_SPRITE::RESOURCE[param.CurrentContinent][param.CurrentMine],
                                 DATA_TEXT::MINES::CONTINENT_MINES[param.CurrentContinent][param.CurrentMine]));
    }
    Avatar->Load(param.UrlAvatar);
}

}  // namespace vosk
