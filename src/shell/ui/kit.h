#pragma once

// The pieces from which every screen is put together. Distances are design pixels, on a grid of 8.

#include "data/enums.h"
#include "engine/render/skeleton_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "shell/ui/view.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk::ui {

// Containers. Each takes the size of its content unless it is given one.

/// Children from the top, as wide as the column unless they have a width.
View Column(Views children = {});
/// Children from the left, centred on a line. Give those that should share the room a `Flex`.
View Row(Views children = {});
View Grid(int columns, Vec2 cell, Views children = {});
/// Children that place themselves, with `At`, `Over`, `Span` or `Stretch`. It has no size of its own.
View Box(Views children = {});
View Gap(float length);
/// Takes the room that its row or column has left.
View Spacer();
/// A clipped list that scrolls `content`, a column or a grid. Give it a `Height`, a `Flex` or a `Stretch`.
View ScrollList(View content);

// Pictures go by the kit's short names or by resource path; an empty name leaves the picture to the controller.

/// At its own size.
View Picture(std::string_view picture);
/// Fitted into a square without distortion.
View Icon(std::string_view picture, float side);
/// The icon of that name from the menu set ("settings", "map").
View MenuIcon(std::string_view name, float side);
/// A plain rectangle.
View Solid(Color color);
View Skeleton(std::string_view path);

// Text takes the size it needs. Given a width, or flexed or stretched, it shrinks to fit.

/// Has the letters of most texts cut at the sizes and in the two looks below, ahead of their first drawing.
void OrderLetters();

/// Brown, for paper.
View Label(std::string text = {}, float size = Normal);
/// White with the ink outline, for everything else, and for amounts that the game colours.
View Outlined(std::string text = {}, float size = Normal);
/// A wrapped `Label`.
View Paragraph(std::string text = {}, float size = Normal);
/// An outlined icon and amount, with its `CoinController`.
View Coin(CoinType type = CoinType::Cash, float size = Normal);

// Buttons carry a `UIButtonController`.

inline constexpr float ButtonHeight = 120;

/// A button that shows `face`: one label, or a row or column of pieces.
View PushButton(Tone tone, View face);
View TextButton(std::string text, Tone tone = Tone::Green, float size = Normal);
/// A caption over a price; `price` is a `Coin`.
View PriceButton(View caption, View price, Tone tone = Tone::Green);
/// A picture that is a button.
View IconButton(std::string_view picture, float side);
/// The picture that a button of that tone wears.
const Sprite* ButtonArt(Tone tone);
/// What a button that wears `art` wears while it cannot be used: the grey plate for a plate of any other tone, `art`
/// itself for a picture of its own.
const Sprite* OffArt(const Sprite* art);

// Compound pieces.

/// The fill of a `Bar`: an image whose fill amount the controller sets.
View BarFill(Tone tone = Tone::Gold);
/// A track with `layers` on it: fills, and perhaps a label.
View Bar(Views layers, float height = 48);
/// A beige strip with its children in a row.
View Strip(Views children);
/// A dark pill with its children in a row, for amounts.
View Plate(Views children);
/// A heading between the sections of a list.
View Ribbon(View label);
/// A red disc with a small label, to put `Over` a corner.
View Badge(View label);
/// A picture on a soft, warm glow: what a dialog is about. `pictures` lie on top of each other in its middle.
View Showcase(Views pictures, float height);

}  // namespace vosk::ui
