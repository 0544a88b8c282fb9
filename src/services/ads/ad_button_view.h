#pragma once

#include "shell/ui/kit.h"

namespace vosk::ui {

/// A gold button that shows a rewarded video first: a `PushButton` with an `AdButtonController`, its play icon and the
/// icon that turns while no video can be had. Its owner sets the action on the `UIButtonController`.
View AdButton(std::string caption, float size = Normal);

}  // namespace vosk::ui
