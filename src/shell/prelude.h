#pragma once

// What every class of the game needs of the engine, under the engine's own short names.

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace vosk::engine {
class Button;
class Camera;
class GridLayout;
class Image;
class Mask;
class ScrollView;
class SkeletonAnimation;
class SpriteRenderer;
class StackLayout;
class Text;
class TextInput;
struct Sprite;
}  // namespace vosk::engine

namespace vosk {
using namespace engine;
}
