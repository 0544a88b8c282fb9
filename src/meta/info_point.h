#pragma once

#include <string>
#include <string_view>

#include "shell/ui/kit.h"

namespace vosk::ui {

/// A line of an information page: a picture and what it tells.
View InfoPoint(std::string_view icon, std::string text);

}  // namespace vosk::ui
