/*
 * Supplies the building blocks from which views are put together: stacks, pictures, texts,
 * buttons, bars and decorated rows. The larger ones are made from the smaller: TextButton wraps an
 * Outlined in a PushButton, and Strip, Plate and Badge are Rows with a background. Lettering gives
 * texts their common style, and OrderLetters stocks letters for a fixed set of sizes and outlines.
 * Button and bar pictures are found by tone through NameOf.
 */
#include "shell/ui/kit.h"

#include <array>

#include "engine/render/mask.h"
#include "engine/text/letter_stock.h"

namespace vosk::ui {
namespace {

constexpr float DefaultSpacing = 16;
constexpr float InkLine = 0.11F;  ///< A share of the text size.
/// Keeps a button's face off its rim and off the lip at its bottom.
constexpr Insets ButtonFaceInsets{20, 8, 20, 20};

const Sprite* OptionalArt(std::string_view picture) {
    return picture.empty() ? nullptr : Art(picture);
}

std::string NameOf(Tone tone) {
    constexpr std::array Names{"green", "gold", "teal", "red", "grey", "purple"};
    // The tone's value is the index, so a new tone needs its name at the same position.
    return Names[static_cast<std::size_t>(tone)];
}

View Stack(std::string name, StackDef def, Views children) {
    // Spacing and fitting set by a caller in def are overwritten here; a different gap is set on
    // the finished View, as PriceButton does with Spacing(0).
    def.spacing = DefaultSpacing;
    def.fitWidth = def.fitHeight = true;
    return View(std::move(name)).Add<StackLayout>(def).With(std::move(children));
}

View Lettering(std::string text, float size, float outline) {
    const TextStyle style{.size = size,
                          .minSize = std::min(size, Smallest),
                          .outline = outline,
                          .outlineColor = Ink,
                          .fitWidth = true,
                          .fitHeight = true};
    return View("Text").Add<Text>(std::move(text), style);
}

}  // namespace

void OrderLetters() {
    constexpr std::u32string_view Printable =
        U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    constexpr std::array Sizes{Smallest, Small, Normal, Large, Huge};
    // These are the outlines that Label and Outlined use; a text with a new size or outline needs
    // an entry in these lists to be ordered too.
    constexpr std::array Looks{0.0F, InkLine};
    // A hero sum is written in figures and the letters of the orders of magnitude.
    constexpr std::u32string_view Figures = U"0123456789.KMBTabcdefghijklmnopqrstuvwxyz";
    // Hero is ordered with the outline alone and for 41 characters instead of 95, so other text in
    // that size is not covered here.
    constexpr std::array HeroSizes{Hero};
    constexpr std::array HeroLooks{InkLine};
    auto& stock = Use<engine::LetterStock>();
    stock.Add(Printable, Sizes, Looks);
    stock.Add(Figures, HeroSizes, HeroLooks);
}

View Column(Views children) {
    return Stack("Column", {.vertical = true, .across = Align::Stretch}, std::move(children));
}

View Row(Views children) {
    return Stack("Row", {.vertical = false}, std::move(children));
}

View Grid(int columns, Vec2 cell, Views children) {
    const GridDef def{.columns = columns, .cell = cell, .spacing = {DefaultSpacing, DefaultSpacing}};
    return View("Grid").Add<GridLayout>(def).With(std::move(children));
}

View Box(Views children) {
    return View("Box").With(std::move(children));
}

View Gap(float length) {
    return View("Gap").Size(length);
}

View Spacer() {
    return View("Spacer").Flex();
}

View ScrollList(View content) {
    // The Do step makes child 0 scroll, so content has to be put in by With before it.
    return View("ScrollView").Add<Mask>().With({content.Span(Top)}).Do([](Node& node) {
        node.Add<ScrollView>(node.Child(0), ScrollView::Axes::Vertical);
    });
}

View Picture(std::string_view picture) {
    const Sprite* sprite = OptionalArt(picture);
    // An empty name gives an Image without a sprite and a size of 0 by 0, so the size then has to
    // come from the caller, as Icon's side does.
    const Vec2 size = sprite ? sprite->size : Vec2{};
    return View("Picture").Add<Image>(sprite).Size(size.x, size.y);
}

View Icon(std::string_view picture, float side) {
    // The square is the limit, not the drawn shape: a 200 by 100 picture with side 100 shows as
    // 100 by 50.
    return Picture(picture).Named("Icon").Size(side).Set<Image>([](Image& image) { image.SetPreserveAspect(true); });
}

View MenuIcon(std::string_view name, float side) {
    return Icon("Images/UI/Icons/" + std::string(name), side);
}

View Solid(Color color) {
    return View("Solid").Do([](Node& node) { node.Add<Image>().SetSolid(true); }).Tint(color);
}

View Skeleton(std::string_view path) {
    return View("Skeleton").Add<SkeletonAnimation>(std::string(path));
}

View Label(std::string text, float size) {
    return Lettering(std::move(text), size, 0).Tint(Brown);
}

View Outlined(std::string text, float size) {
    return Lettering(std::move(text), size, InkLine);
}

View Paragraph(std::string text, float size) {
    return Label(std::move(text), size).Wrap();
}

View Coin(CoinType type, float size) {
    return Outlined({}, size).Named("Coin").Add<CoinController>(type);
}

const Sprite* ButtonArt(Tone tone) {
    return Art("button_" + NameOf(tone));
}

const Sprite* OffArt(const Sprite* art) {
    // Sprites are compared by address, which relies on Art giving the same one for the same name.
    // Grey and other pictures come back unchanged, and a new coloured tone has to join this list.
    for (const Tone tone : {Tone::Green, Tone::Gold, Tone::Teal, Tone::Red, Tone::Purple}) {
        if (art == ButtonArt(tone)) return ButtonArt(Tone::Grey);
    }
    return art;
}

View PushButton(Tone tone, View face) {
    return View("Button")
        .Add<Image>(ButtonArt(tone))
        .Add<UIButtonController>()
        .Size(384, ButtonHeight)
        .With({face.Stretch(ButtonFaceInsets)});
}

View TextButton(std::string text, Tone tone, float size) {
    return PushButton(tone, Outlined(std::move(text), size));
}

View PriceButton(View caption, View price, Tone tone) {
    // Without Spacing(0) the two lines would stand 16 apart, the default that Stack sets.
    return PushButton(tone, Column({std::move(caption), std::move(price)}).Spacing(0)).Height(144);
}

View IconButton(std::string_view picture, float side) {
    return Icon(picture, side).Named("Button").Add<UIButtonController>();
}

View BarFill(Tone tone) {
    return View("Fill").Backed("bar_" + NameOf(tone)).Stretch(Insets::All(6));
}

View Bar(Views layers, float height) {
    return View("Bar").Backed("bar_track").Height(height).With(std::move(layers));
}

View Strip(Views children) {
    return Row(std::move(children)).Named("Strip").Backed("row").Padding(24, 16);
}

View Plate(Views children) {
    return Row(std::move(children)).Named("Plate").Backed("plate").Spacing(8).Padding(24, 8);
}

View Ribbon(View label) {
    return View("Ribbon").Backed("ribbon").Height(88).With({label.Stretch({56, 4, 56, 12})});
}

View Badge(View label) {
    return Row({std::move(label)}).Named("Badge").Backed("badge").Padding(18, 0).Height(56);
}

View Showcase(Views pictures, float height) {
    // The glow is put in before the pictures and is larger than the box: 250 for a height of 200.
    return View("Showcase")
        .Height(height)
        .With({Icon("glow", height * 1.25F).Tint(Color::Rgb(0xFFC94A, 0.6F))})
        .With(std::move(pictures));
}

}  // namespace vosk::ui
