#include "bake/atlas.h"

#include <fmt/core.h>

#include <stdexcept>

#include "bake/files.h"
#include "bake/packer.h"
#include "engine/assets/catalogue_format.h"

namespace vosk::bake {
namespace {

constexpr int Bleed = 2;  ///< Texels by which each picture's edges are repeated, so that filtering shows no seam.
constexpr int WhiteSide = 2;
constexpr int WidthStep = 32;  ///< Between the page widths that are tried.
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;

std::optional<Box> InsertWithBleed(Packer& packer, int width, int height) {
    const std::optional<Box> room = packer.Insert(width + 2 * Bleed, height + 2 * Bleed);
    if (!room) return std::nullopt;
    return Box{room->x + Bleed, room->y + Bleed, width, height};
}

/// Takes from `waiting` all that fits on one page.
AtlasPage FillPage(std::vector<AtlasEntry>& waiting, int width, Packer::Rule rule = Packer::Rule::HighestTop) {
    AtlasPage page;
    Packer packer(width, MaxPageSide, rule);
    std::erase_if(waiting, [&](const AtlasEntry& entry) {
        if (!page.places.contains(entry.render.key)) {
            const auto place = InsertWithBleed(packer, entry.render.content.width, entry.render.content.height);
            if (!place) return false;
            page.places[entry.render.key] = *place;
        }
        page.entries.push_back(entry);
        return true;
    });
    page.white = InsertWithBleed(packer, WhiteSide, WhiteSide);
    page.width = packer.Used().width;
    page.height = packer.Used().height;
    return page;
}

/// Tallest first suits rows of like pictures; largest first suits a few large ones among many small.
std::vector<AtlasEntry> LargestFirst(std::vector<AtlasEntry> entries) {
    std::ranges::stable_sort(entries, std::greater{}, [](const AtlasEntry& entry) {
        return entry.render.content.width * entry.render.content.height;
    });
    return entries;
}

/// When all fits on one page, tries narrower pages, both orders and both rules, and keeps the smallest.
AtlasPage FillTightestPage(std::vector<AtlasEntry>& waiting) {
    const std::vector<AtlasEntry> orders[] = {waiting, LargestFirst(waiting)};
    AtlasPage best = FillPage(waiting, MaxPageSide);
    if (!waiting.empty()) return best;
    for (const auto& order : orders) {
        for (const Packer::Rule rule : {Packer::Rule::HighestTop, Packer::Rule::HighestBottom}) {
            for (int width = MaxPageSide; width > 0; width -= WidthStep) {
                std::vector<AtlasEntry> left = order;
                AtlasPage page = FillPage(left, width, rule);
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

}  // namespace

Bitmap AtlasPage::Compose(const RenderCache& cache) const {
    Bitmap page(width, height);
    for (const auto& [key, place] : places) page.Paste(cache.Pixels(key), place.x, place.y, Bleed);
    if (white) page.Paste(Bitmap(WhiteSide, WhiteSide, OpaqueWhite), white->x, white->y, Bleed);
    return page;
}

std::string AtlasPage::Describe() const {
    std::string text = fmt::format("page {} {} {}", file, width, height);
    if (white) text += fmt::format(" {} {}", white->x + WhiteSide / 2, white->y + WhiteSide / 2);
    text += '\n';
    for (const auto& [picture, render] : entries) text += DescribeSprite(*picture, render, places.at(render.key));
    return text;
}

std::vector<AtlasPage> LayOutAtlas(const std::string& name, std::vector<AtlasEntry> entries) {
    std::ranges::stable_sort(entries, std::greater{}, [](const AtlasEntry& entry) {
        return std::pair(entry.render.content.height, entry.render.content.width);
    });
    std::vector<AtlasPage> pages;
    while (!entries.empty()) {
        AtlasPage page = FillTightestPage(entries);
        if (page.entries.empty()) {
            const auto& [picture, render] = entries.front();
            throw std::runtime_error(fmt::format("{}: {}x{} texels do not fit a page (at most {}): lower its density",
                                                 picture->origin, render.content.width, render.content.height,
                                                 MaxPageSide - 2 * Bleed));
        }
        std::string layout;
        for (const auto& [key, place] : page.places) layout += fmt::format("{} {} {} ", key, place.x, place.y);
        page.file = fmt::format("{}{}-{}-{}.png", AtlasFolder, name, pages.size(), Fingerprint(layout));
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace vosk::bake
