#pragma once

#include <optional>

namespace vosk::engine {
class ScrollView;
}

namespace vosk {

/// A pinch over a picture in `scroll`, for a fixed step: while two fingers touch, the picture does not pan. Gives how
/// much farther apart the fingers are, in pixels, than a step ago, if each of them moved.
std::optional<float> TakePinch(engine::ScrollView& scroll);

}  // namespace vosk
