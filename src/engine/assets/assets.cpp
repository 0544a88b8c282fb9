/*
 * Loads a text catalogue of baked pictures into maps keyed by path, and serves sprites, skeletons
 * and files from its folder. The constructor reads the catalogue line by line, and order matters
 * there: a sprite belongs to the latest page, and a half sprite needs both its sprite and a half
 * page before it. Callers receive pointers into the containers, so entries are changed in place
 * and never moved. `FitPagesTo` relies on this to switch pictures between full and half pages,
 * while skeletons are parsed on first request and then kept.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <deque>
#include <filesystem>
#include <map>

#include "engine/assets/catalogue_format.h"
#include "engine/assets/skeleton_data.h"
#include "engine/assets/source_text.h"

namespace vosk::engine {
namespace {

/// Takes the fields of one catalogue line in turn.
class Fields {
public:
    explicit Fields(Words words) : words_(words) {}

    bool HasMore() const { return !words_.empty(); }
    // Takes the first word and moves on past it. The callers read in the order of the line, so a
    // reordered call shifts the meaning of all the fields after it.
    std::string_view Word() {
        if (!HasMore()) throw std::runtime_error("the line is cut short");
        return std::exchange(words_, words_.subspan(1)).front();
    }
    float Number() { return ParseNumber(Word()); }
    // Braces evaluate from left to right, so x is read before y; a call with parentheses would not
    // promise that.
    Vec2 Pair() { return {Number(), Number()}; }
    // Refuses sizes below 1, because `ToUv` divides by the page size and `ReadSprite` takes a
    // remainder by the column count.
    int Count() {
        constexpr float Largest = 1 << 16;
        const float count = Number();
        if (count < 1 || count > Largest) throw std::runtime_error("a size is out of range");
        return static_cast<int>(count);
    }

private:
    Words words_;
};

/// Displays with fewer pixels per design pixel than this take the half pages, which meet them nearer one to one: a full
/// page would put more than the square root of two texels on each of their pixels, each way.
constexpr float HalfPagesUpTo = 0.7071F;

Vec2 ToUv(Vec2 texel, const Texture& page) {
    return {texel.x / static_cast<float>(page.width), texel.y / static_cast<float>(page.height)};
}

/// Left, top, width and height in texels, as texture coordinates laid out like `Sprite::uv`.
Rect ReadUv(Fields& fields, const Texture& page) {
    // The result runs from the lower left corner to the upper right one, although texels count
    // down from the top. Left 10, top 20, width 30 and height 40 on a page of 100 by 100 give
    // (0.1, 0.6) and (0.4, 0.2).
    const Vec2 corner = fields.Pair();
    const Vec2 texels = fields.Pair();
    return {ToUv(corner + Vec2{0, texels.y}, page), ToUv(corner + Vec2{texels.x, 0}, page)};
}

Texture ReadPage(Fields& fields, const std::string& folder) {
    Texture page;
    page.file = fmt::format("{}/{}", folder, fields.Word());
    page.width = fields.Count();
    page.height = fields.Count();
    // The white point is optional. It is divided by the page size, so width and height must have
    // been read by now.
    if (fields.HasMore()) page.whiteUv = ToUv(fields.Pair(), page);
    return page;
}

Sprite ReadSprite(Fields& fields, const Texture& page) {
    // The sprite keeps the address of `page`, which must therefore outlive it and stay where it
    // is.
    Sprite sprite{.path = std::string(fields.Word()), .texture = &page};
    // Words are separated by blanks, so the catalogue writes a blank inside a path as '|'.
    std::ranges::replace(sprite.path, catalogue_format::BlankInPath, ' ');
    sprite.size = fields.Pair();
    sprite.pivot = fields.Pair();
    sprite.content = {fields.Pair(), fields.Pair()};
    sprite.uv = ReadUv(fields, page);
    sprite.border = {fields.Number(), fields.Number(), fields.Number(), fields.Number()};
    sprite.opaqueUv = ReadUv(fields, page);
    // The hit mask is optional; a line that ends here leaves the sprite's mask fields at their
    // defaults.
    if (!fields.HasMore()) return sprite;

    sprite.hitColumns = fields.Count();
    for (const char digit : fields.Word()) {
        const std::size_t step = catalogue_format::HexDigits.find(digit);
        if (step == std::string_view::npos) throw std::runtime_error("the hit mask is not hexadecimal");
        // One hex digit spans the whole alpha range: 'f' is 15 * 17 = 255, and '8' is 136.
        sprite.hitAlpha.push_back(static_cast<std::uint8_t>(step * catalogue_format::AlphaPerHexStep));
    }
    // The number of rows is not stored but follows from the length, so the digits must fill whole
    // rows: 12 digits in 4 columns make 3 rows.
    if (sprite.hitAlpha.size() % sprite.hitColumns != 0) throw std::runtime_error("the hit mask is cut short");
    return sprite;
}

}  // namespace

/// Where a picture of the catalogue lies, on a page or on a half page.
struct Placing {
    const Texture* texture = nullptr;
    Rect uv;
    Rect opaqueUv;

    static Placing Of(const Sprite& sprite) { return {sprite.texture, sprite.uv, sprite.opaqueUv}; }
    // Touches just what depends on the page. Size, pivot, border and hit mask stay, so a switch of
    // pages does not alter the layout.
    void Apply(Sprite& sprite) const {
        sprite.texture = texture;
        sprite.uv = uv;
        sprite.opaqueUv = opaqueUv;
    }
};

// Sprites point to their textures and callers hold pointers to sprites, so the containers here
// must keep their elements at fixed addresses while they grow. A deque filled at its end and a map
// both do; a vector would not.
struct Assets::Catalogue {
    // Empty for assets made without a folder, which `FindFile` takes to mean that there are no
    // files.
    std::string folder;
    std::deque<Texture> pages;
    std::deque<Texture> halfPages;
    std::map<std::string, Sprite, std::less<>> sprites;
    /// By path, for the sprites that have both.
    std::map<std::string, std::pair<Placing, Placing>, std::less<>> fullAndHalf;
    bool halved = false;  ///< Whether the sprites lie on the half pages.
    std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> skeletons;

    // Records both placings but leaves the sprite on its full page, in agreement with `halved`
    // starting out false. The sprite must have been read before, since its present placing is what
    // gets saved as the full one.
    void ReadHalfSprite(Fields& fields) {
        std::string path(fields.Word());
        std::ranges::replace(path, catalogue_format::BlankInPath, ' ');
        const auto sprite = sprites.find(path);
        if (sprite == sprites.end() || halfPages.empty()) throw std::runtime_error("a half sprite has no sprite");
        const Texture& page = halfPages.back();
        Placing half{&page};
        half.uv = ReadUv(fields, page);
        half.opaqueUv = ReadUv(fields, page);
        fullAndHalf[sprite->first] = {Placing::Of(sprite->second), half};
    }
};

Assets::Assets() : catalogue_(std::make_unique<Catalogue>()) {}

Assets::Assets(std::string folder) : Assets() {
    catalogue_->folder = std::move(folder);
    const std::string file = fmt::format("{}/{}", catalogue_->folder, catalogue_format::FileName);
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw std::runtime_error(fmt::format("the assets are missing: cannot read {}", file));

    // Set by the "end" line. Without it, a file cut off between two lines would pass for a smaller
    // catalogue.
    bool complete = false;
    ReadLines(file, *text, [&](Words words) {
        Fields fields(words);
        const std::string_view kind = fields.Word();
        if (kind == "catalogue") {
            if (fields.Word() != catalogue_format::Version) throw std::runtime_error("baked for another version");
        } else if (kind == "page") {
            catalogue_->pages.push_back(ReadPage(fields, catalogue_->folder));
        } else if (kind == "sprite" && !catalogue_->pages.empty()) {
            // A sprite line before the first page fails the condition above and ends up as a
            // damaged catalogue, so `back()` has a page to return.
            AddSprite(ReadSprite(fields, catalogue_->pages.back()));
        } else if (kind == "half-page") {
            catalogue_->halfPages.push_back(ReadPage(fields, catalogue_->folder));
        } else if (kind == "half-sprite") {
            catalogue_->ReadHalfSprite(fields);
        } else if (kind == "end") {
            complete = true;
        } else {
            throw std::runtime_error("the catalogue is damaged");
        }
    });
    if (!complete) throw std::runtime_error(fmt::format("{}: the catalogue is cut short", file));
}

// Defined here because `unique_ptr` needs the complete `Catalogue` to delete it, and the header
// only declares that type.
Assets::~Assets() = default;

const Sprite* Assets::FindSprite(std::string_view path) const {
    const auto found = catalogue_->sprites.find(path);
    return found == catalogue_->sprites.end() ? nullptr : &found->second;
}

std::vector<const Sprite*> Assets::FindFrames(std::string_view folder) const {
    // The closing slash keeps "walk" from also matching "walking/1".
    const std::string prefix = fmt::format("{}{}", folder, folder.ends_with('/') ? "" : "/");
    const auto& sprites = catalogue_->sprites;
    std::vector<const Sprite*> frames;
    // The map is sorted by path, so the paths with this prefix stand together and the loop can
    // stop at the first one without it.
    for (auto at = sprites.lower_bound(prefix); at != sprites.end() && at->first.starts_with(prefix); ++at) {
        // A further slash means a picture in a subfolder, which is left out.
        if (at->first.find('/', prefix.size()) == std::string::npos) frames.push_back(&at->second);
    }
    // Map order compares characters and would put "10" before "2", which is wrong for frames.
    std::ranges::sort(frames, NaturalLess, &Sprite::path);
    return frames;
}

std::vector<const Sprite*> Assets::AllSprites() const {
    std::vector<const Sprite*> all;
    for (const auto& [path, sprite] : catalogue_->sprites) all.push_back(&sprite);
    return all;
}

// An existing path is overwritten in place, so pointers handed out earlier now show the new
// picture. The entry is looked up before the move, while `sprite.path` is still intact.
const Sprite& Assets::AddSprite(Sprite sprite) {
    Sprite& entry = catalogue_->sprites[sprite.path];
    return entry = std::move(sprite);
}

void Assets::FitPagesTo(float pixelScale) {
    const bool halved = pixelScale <= HalfPagesUpTo;
    // The sprites already lie on the wanted pages, so repeated calls with a similar scale cost
    // nothing. With the limit above, 0.5 selects the half pages and 1 the full ones.
    if (halved == catalogue_->halved) return;
    catalogue_->halved = halved;
    for (const auto& [path, placings] : catalogue_->fullAndHalf) {
        Sprite& sprite = catalogue_->sprites.at(path);
        // `halved` already names the new side here, so the test below compares the sprite with the
        // side it is leaving.
        const auto& [full, half] = placings;
        // A sprite that the caller replaced keeps its own.
        if (sprite.texture == (halved ? full : half).texture) (halved ? half : full).Apply(sprite);
    }
}

// Only successes are stored: a missing file is looked for again at the next call, and a
// constructor that throws leaves no entry behind.
const SkeletonData* Assets::FindSkeleton(std::string_view path) {
    auto& skeletons = catalogue_->skeletons;
    if (const auto found = skeletons.find(path); found != skeletons.end()) return found->second.get();
    const std::optional<std::string> text = ReadFile(path, ".skel");
    if (!text) return nullptr;
    return skeletons.emplace(path, std::make_unique<SkeletonData>(path, *text, *this)).first->second.get();
}

std::optional<std::string> Assets::FindFile(std::string_view path, std::string_view extension) const {
    if (catalogue_->folder.empty()) return std::nullopt;
    std::string file = fmt::format("{}/{}{}", catalogue_->folder, path, extension);
    // With an error code the check does not throw on a file system error; such a path counts as
    // not found.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> Assets::ReadFile(std::string_view path, std::string_view extension) const {
    const std::optional<std::string> file = FindFile(path, extension);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

}  // namespace vosk::engine
