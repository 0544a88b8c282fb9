#include "bake/atlas.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "bake/files.h"
#include "bake/packer.h"
#include "engine/assets/catalogue_format.h"

namespace vosk::bake {
namespace {

constexpr int Bleed = 2;  ///< Texels by which each picture's edges are repeated, so that filtering shows no seam.
/// The same on half pages, whose copy reduced for the smallest pictures has a texel for eight of a full page's.
constexpr int HalfPageBleed = 4;
constexpr int WhiteSide = 2;
constexpr int WidthStep = 32;  ///< Between the page widths that are tried.
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
/// Texels per design pixel from which a picture is halved on half pages. Their displays show about two design pixels on
/// each of their pixels, so halved, a picture of this density is as much enlarged as it is reduced in full, and
/// anything softer looks better in full.
constexpr float LeastHalvedDensity = 0.7071F;

/// The texels that a side of `texels` takes on its page.
int Placed(int texels, bool halved) {
    return halved ? (texels + 1) / 2 : texels;
}

int BleedOf(const AtlasPage& page) {
    return page.half ? HalfPageBleed : Bleed;
}

std::optional<Box> InsertWithBleed(Packer& packer, int width, int height, int bleed) {
    const std::optional<Box> room = packer.Insert(width + 2 * bleed, height + 2 * bleed);
    if (!room) return std::nullopt;
    return Box{room->x + bleed, room->y + bleed, width, height};
}

/// Takes from `waiting` all that fits on one page.
AtlasPage FillPage(std::vector<AtlasEntry>& waiting, bool half, int width,
                   Packer::Rule rule = Packer::Rule::HighestTop) {
    AtlasPage page{.half = half};
    const int bleed = BleedOf(page);
    Packer packer(width, MaxPageSide, rule);
    std::erase_if(waiting, [&](const AtlasEntry& entry) {
        if (!page.places.contains(entry.render.key)) {
            const Box& content = entry.render.content;
            const auto place = InsertWithBleed(packer, Placed(content.width, entry.halved),
                                               Placed(content.height, entry.halved), bleed);
            if (!place) return false;
            page.places[entry.render.key] = *place;
        }
        page.entries.push_back(entry);
        return true;
    });
    page.white = InsertWithBleed(packer, WhiteSide, WhiteSide, bleed);
    page.width = packer.Used().width;
    page.height = packer.Used().height;
    return page;
}

/// Tallest first suits rows of like pictures; largest first suits a few large ones among many small.
std::vector<AtlasEntry> LargestFirst(std::vector<AtlasEntry> entries) {
    std::ranges::stable_sort(entries, std::greater{}, [](const AtlasEntry& entry) {
        return Placed(entry.render.content.width, entry.halved) * Placed(entry.render.content.height, entry.halved);
    });
    return entries;
}

/// When all fits on one page, tries narrower pages, both orders and both rules, and keeps the smallest.
AtlasPage FillTightestPage(std::vector<AtlasEntry>& waiting, bool half) {
    const std::vector<AtlasEntry> orders[] = {waiting, LargestFirst(waiting)};
    AtlasPage best = FillPage(waiting, half, MaxPageSide);
    if (!waiting.empty()) return best;
    for (const auto& order : orders) {
        for (const Packer::Rule rule : {Packer::Rule::HighestTop, Packer::Rule::HighestBottom}) {
            for (int width = MaxPageSide; width > 0; width -= WidthStep) {
                std::vector<AtlasEntry> left = order;
                AtlasPage page = FillPage(left, half, width, rule);
                if (!left.empty() || !page.white) break;
                if (page.width * page.height < best.width * best.height) best = std::move(page);
            }
        }
    }
    return best;
}

std::string DescribeSprite(const Picture& picture, const Render& render, const Box& place) {
    const auto across = [&](int x) {
        return picture.size.x * static_cast<float>(x) / static_cast<float>(picture.width);
    };
    const auto up = [&](int y) {
        return picture.size.y * static_cast<float>(picture.height - y) / static_cast<float>(picture.height);
    };
    const Box& content = render.content;
    const engine::Insets& border = picture.border;
    std::string path = picture.path;
    std::ranges::replace(path, ' ', engine::catalogue_format::BlankInPath);
    std::string line = fmt::format("sprite {} {:g} {:g} {:g} {:g}", path, picture.size.x, picture.size.y,
                                   picture.pivot.x, picture.pivot.y);
    line += fmt::format(" {:g} {:g} {:g} {:g}", across(content.x), up(content.Bottom()), across(content.Right()),
                        up(content.y));
    line += fmt::format(" {} {} {} {}", place.x, place.y, place.width, place.height);
    line += fmt::format(" {:g} {:g} {:g} {:g}", border.left, border.top, border.right, border.bottom);
    const Box& opaque = render.opaque;
    line += opaque.width > 0
                ? fmt::format(" {} {} {} {}", place.x + opaque.x, place.y + opaque.y, opaque.width, opaque.height)
                : " 0 0 0 0";
    if (render.hitColumns > 0) line += fmt::format(" {} {}", render.hitColumns, render.hitAlpha);
    return line + '\n';
}

/// The line of a picture on a half page. Halved, it may end inside a texel, and filtering reaches a texel of its full
/// size further, so it is opaque a texel less on each side than in full.
std::string DescribeHalfSprite(const AtlasEntry& entry, const Box& place) {
    std::string path = entry.picture->path;
    std::ranges::replace(path, ' ', engine::catalogue_format::BlankInPath);
    const Box& content = entry.render.content;
    const float scale = entry.halved ? 0.5F : 1;
    std::string line =
        fmt::format("half-sprite {} {} {} {:g} {:g}", path, place.x, place.y, static_cast<float>(content.width) * scale,
                    static_cast<float>(content.height) * scale);
    Box opaque = entry.render.opaque;
    if (entry.halved && opaque.width > 0) {
        const auto inner = [](int from, int length) {
            const int low = (from + 2) / 2;  // Rounded up from the half of `from + 1`.
            return std::pair(low, std::max((from + length - 1) / 2 - low, 0));
        };
        std::tie(opaque.x, opaque.width) = inner(opaque.x, opaque.width);
        std::tie(opaque.y, opaque.height) = inner(opaque.y, opaque.height);
    }
    line += opaque.width > 0 && opaque.height > 0
                ? fmt::format(" {} {} {} {}", place.x + opaque.x, place.y + opaque.y, opaque.width, opaque.height)
                : " 0 0 0 0";
    return line + '\n';
}

}  // namespace

Bitmap AtlasPage::Compose(const RenderCache& cache) const {
    Bitmap page(width, height);
    std::set<std::string> pasted;
    for (const AtlasEntry& entry : entries) {
        const std::string& key = entry.render.key;
        if (!pasted.insert(key).second) continue;
        const Box& place = places.at(key);
        const Bitmap pixels = cache.Pixels(key);
        page.Paste(entry.halved ? pixels.Halved() : pixels, place.x, place.y, BleedOf(*this));
    }
    if (white) page.Paste(Bitmap(WhiteSide, WhiteSide, OpaqueWhite), white->x, white->y, BleedOf(*this));
    return page;
}

std::string AtlasPage::Describe() const {
    std::string text = fmt::format("{} {} {} {}", half ? "half-page" : "page", file, width, height);
    if (white) text += fmt::format(" {} {}", white->x + WhiteSide / 2, white->y + WhiteSide / 2);
    text += '\n';
    for (const AtlasEntry& entry : entries) {
        const Box& place = places.at(entry.render.key);
        text += half ? DescribeHalfSprite(entry, place) : DescribeSprite(*entry.picture, entry.render, place);
    }
    return text;
}

std::vector<AtlasPage> LayOutAtlas(const std::string& name, std::vector<AtlasEntry> entries, bool half) {
    for (AtlasEntry& entry : entries) entry.halved = half && entry.picture->Density() >= LeastHalvedDensity;
    std::ranges::stable_sort(entries, std::greater{}, [](const AtlasEntry& entry) {
        const Box& content = entry.render.content;
        return std::pair(Placed(content.height, entry.halved), Placed(content.width, entry.halved));
    });
    std::vector<AtlasPage> pages;
    while (!entries.empty()) {
        AtlasPage page = FillTightestPage(entries, half);
        if (page.entries.empty()) {
            const auto& [picture, render, halved] = entries.front();
            throw std::runtime_error(fmt::format("{}: {}x{} texels do not fit a page (at most {}): lower its density",
                                                 picture->origin, render.content.width, render.content.height,
                                                 MaxPageSide - 2 * BleedOf(page)));
        }
        std::string layout;
        for (const auto& [key, place] : page.places) layout += fmt::format("{} {} {} ", key, place.x, place.y);
        page.file =
            fmt::format("{}{}-{}{}-{}.png", AtlasFolder, name, half ? "half-" : "", pages.size(), Fingerprint(layout));
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace vosk::bake
