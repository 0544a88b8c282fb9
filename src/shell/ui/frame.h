#pragma once

#include "shell/ui/kit.h"

namespace vosk::ui {

struct FrameDef {
    std::string title;  ///< Until the controller sets one.
    float width = 960;  ///< Its content is 112 narrower.
    float height = 0;   ///< 0 fits the content. Otherwise `Flex` one child, and stay below 1700.
    bool closeButton = true;
};

/// A dialog's backdrop, frame, title and close button around `content`, a `Column`. Build it `Onto` the template's
/// root.
View DialogFrame(const FrameDef& def, View content);

/// How much of the tallest screen's extra height this screen has: 0 at 1920 and below, 1 at 2340.
float TallScreenShare();

/// The height of a dialog, or of its list, where the list may hold more than it shows: `height` on the design's
/// screen, and taller on a taller one, by up to 360 at 2340, so that the list shows more of itself there.
float ListDialogHeight(float height);

/// The height of the bar that `ScreenFrame` lays over the top of its content.
inline constexpr float ScreenBarHeight = 152;

/// The same for a dialog that fills the screen: `content` is stretched over the picture `backdrop`, under a title bar.
View ScreenFrame(std::string title, std::string_view backdrop, View content);

/// A picture made for the tallest screen, centred and cut off on shorter ones. It catches taps.
View Backdrop(std::string_view picture);

}  // namespace vosk::ui
