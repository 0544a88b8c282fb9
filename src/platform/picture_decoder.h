#pragma once

#include <memory>
#include <string_view>

#include "engine/host/http.h"

namespace vosk {

/// A PNG or JPEG file as a picture of one design pixel to a texel. Null for anything else, or for a huge one.
std::shared_ptr<const engine::Picture> DecodePicture(std::string_view bytes);

}  // namespace vosk
