#pragma once

// The looks that the friend lists and icons share.

#include "shell/ui/kit.h"

namespace vosk {
class AvatarPicture;
}

namespace vosk::ui {

inline constexpr const char* BlankAvatar = "Images/UI/Online/avatar_blank";
inline constexpr const char* AvatarRim = "Images/UI/Online/avatar_rim";
/// The share of the rim's side that the picture under it takes.
inline constexpr float AvatarShare = 0.84F;

/// `picture`, an icon, under the rim.
View FramedPortrait(View picture, float side);
/// A framed portrait that shows a blank until its picture is loaded.
View Portrait(AvatarPicture*& avatar, std::string_view name, float side);
/// A scrolling column of rows, sunk into the dialog.
View PlayerList(ScrollView*& scroll, Node*& content);

}  // namespace vosk::ui
