/*
 * Draws contact sheets of the assets as PNG files, to look over pictures, animations and skins.
 * ReadOptions parts the flags from the plain words, and Commands::Run picks a command by the first
 * word. Film and Skins both make a list of frames and leave the layout to AddFrames, while All
 * runs the other commands over everything in the assets. Errors travel as exceptions to `main`,
 * which prints them and returns 1.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "bake/files.h"
#include "bake/sheets/sheet.h"
#include "engine/assets/assets.h"
#include "engine/assets/source_text.h"

namespace vosk::bake {
namespace {

using engine::SkeletonData;
using Names = std::vector<std::string>;

// Also serves as the message of the exception for a malformed command line.
constexpr const char* Usage = R"(usage: sheets pictures OUT.png PREFIX...
       sheets film OUT.png SKELETON [ANIMATION...] [--skin NAME] [--frames N]
       sheets skins OUT.png SKELETON [ANIMATION]
       sheets all DIR
each also takes [--scale S] [--background #RRGGBB] [--assets DIR])";

struct Options {
    Names words;
    SheetStyle style;
    std::string assets = VOSK_ASSET_DIR;
    std::string skin;
    int frames = 8;
};

// Flags may stand anywhere among the words, and each takes a value. When one is repeated, the last
// counts.
Options ReadOptions(const Names& arguments) {
    Options options;
    for (auto at = arguments.begin(); at != arguments.end(); ++at) {
        const std::string& word = *at;
        if (!word.starts_with("--")) {
            options.words.push_back(word);
            continue;
        }
        // Steps on to the flag's value, while `word` still refers to the flag.
        if (++at == arguments.end()) throw std::runtime_error(Usage);
        if (word == "--scale") {
            options.style.scale = std::clamp(engine::ParseNumber(*at), 0.05F, 8.0F);
        } else if (word == "--background") {
            // The '#' is optional, because a shell can take an unquoted one for the start of a
            // comment.
            const auto color = engine::Color::Parse(at->starts_with('#') ? *at : "#" + *at);
            if (!color) throw std::runtime_error(Usage);
            options.style.background = *color;
        } else if (word == "--frames") {
            // At least 1, as Film divides by it. A fraction is cut off: 7.9 gives 7.
            options.frames = static_cast<int>(std::clamp(engine::ParseNumber(*at), 1.0F, 100.0F));
        } else if (word == "--skin") {
            options.skin = *at;
        } else if (word == "--assets") {
            options.assets = *at;
        } else {
            throw std::runtime_error(Usage);
        }
    }
    return options;
}

/// The first skin that an animation is named for, so that "walk_rare" is shown on a rare and "jun_aura_idle" on a
/// junior: a word of the animation that begins the skin's name, without its ordinal. The first skin otherwise.
int FittingSkin(const SkeletonData& skeleton, std::string_view animation) {
    const auto& skins = skeleton.Skins();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        std::string_view name = skins[i];
        // "02_rare" becomes "rare". A name of digits alone becomes empty and fits no word.
        name.remove_prefix(std::min(name.find_first_not_of("0123456789_"), name.size()));
        for (std::size_t start = 0; start < animation.size();) {
            const std::size_t end = std::min(animation.find('_', start), animation.size());
            const std::string_view word = animation.substr(start, end - start);
            // "walk_rare" is tried as "walk" and then "rare". Words under three letters are passed
            // over, since they could begin a name by chance. The order of the skins decides before
            // the order of the words.
            if (word.size() >= 3 && name.starts_with(word)) return static_cast<int>(i);
            start = end + 1;
        }
    }
    return 0;
}

// Passes a found index through and turns a negative one into an error that names what was asked
// for.
int Found(int index, const std::string& name) {
    if (index < 0) throw std::runtime_error(fmt::format("the skeleton has no '{}'", name));
    return index;
}

std::string FolderOf(const std::string& path) {
    // "ui/icons/ok" gives "ui/icons/". Without a slash, npos + 1 wraps to 0 and the folder is
    // empty.
    return path.substr(0, path.rfind('/') + 1);
}

engine::Rect BoxOf(const SkeletonData::Piece& piece) {
    const engine::Sprite& sprite = *piece.sprite;
    // Taking the pivot off puts the box in coordinates around it, which the piece's transform then
    // places.
    return piece.transform.Bounds({sprite.content.min - sprite.pivot, sprite.content.max - sprite.pivot});
}

class Commands {
public:
    explicit Commands(Options options) : options_(std::move(options)), assets_(options_.assets) {}

    void Run() {
        const Names& words = options_.words;
        if (words.size() == 2 && words[0] == "all") return All(words[1]);
        // Has to come before the next line, where `begin() + 3` would run past the end of a
        // shorter list.
        if (words.size() < 3) throw std::runtime_error(Usage);
        const Names rest(words.begin() + 3, words.end());
        // Everything after the output file is a prefix here; for the other two commands the third
        // word is the skeleton.
        if (words[0] == "pictures") return Pictures(words[1], {words.begin() + 2, words.end()});
        if (words[0] == "film") return Film(words[1], Skeleton(words[2]), rest);
        if (words[0] == "skins") return Skins(words[1], Skeleton(words[2]), rest);
        throw std::runtime_error(Usage);
    }

private:
    struct Frame {
        std::string label;
        int skin = 0;
        SkeletonData::Moment moment;
    };

    const SkeletonData& Skeleton(const std::string& path) {
        const SkeletonData* skeleton = assets_.FindSkeleton(path);
        if (skeleton == nullptr) throw std::runtime_error("there is no skeleton " + path);
        return *skeleton;
    }

    void Pictures(const std::string& file, const Names& prefixes) const {
        // The map sorts the folders, which sets the order of the headings.
        std::map<std::string, std::vector<const engine::Sprite*>> folders;
        for (const engine::Sprite* sprite : assets_.AllSprites()) {
            // A sprite that fits several prefixes is still added once.
            if (std::ranges::any_of(prefixes, [&](const auto& prefix) { return sprite->path.starts_with(prefix); })) {
                folders[FolderOf(sprite->path)].push_back(sprite);
            }
        }
        Sheet sheet(options_.style);
        for (auto& [folder, sprites] : folders) {
            std::ranges::sort(sprites, engine::NaturalLess, &engine::Sprite::path);
            sheet.AddHeading(folder);
            for (const engine::Sprite* sprite : sprites) {
                const SkeletonData::Piece piece{sprite};
                sheet.AddCell(sprite->path.substr(folder.size()), BoxOf(piece), {piece});
            }
        }
        sheet.Save(file);
    }

    /// The cells share one box, so that movement shows.
    static void AddFrames(Sheet& sheet, const SkeletonData& skeleton, const std::vector<Frame>& frames) {
        std::vector<Sheet::Pieces> poses(frames.size());
        engine::Rect box;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // All frames are posed before a cell is added, because the shared box is known only
            // after the last one.
            skeleton.Pose(frames[i].skin, frames[i].moment, {}, 1, poses[i]);
            for (const SkeletonData::Piece& piece : poses[i]) box = box.Union(BoxOf(piece));
        }
        for (std::size_t i = 0; i < frames.size(); ++i) sheet.AddCell(frames[i].label, box, poses[i]);
    }

    void Film(const std::string& file, const SkeletonData& skeleton, Names animations) const {
        // No names means every animation of the skeleton.
        if (animations.empty()) animations.assign(skeleton.Animations().begin(), skeleton.Animations().end());
        Sheet sheet(options_.style);
        for (const std::string& name : animations) {
            const int animation = Found(skeleton.FindAnimation(name), name);
            // Without --skin, each animation picks its own, so one sheet can show several skins.
            const int skin = options_.skin.empty() ? FittingSkin(skeleton, name)
                                                   : Found(skeleton.FindSkin(options_.skin), options_.skin);
            // The frames start at 0 and stop one step before the end: 1.6 seconds in 8 frames run
            // from 0.00 to 1.40. A loop thus does not show its first pose twice.
            const float step = skeleton.Duration(animation) / static_cast<float>(options_.frames);
            std::vector<Frame> frames;
            for (int i = 0; i < options_.frames; ++i) {
                const float time = step * static_cast<float>(i);
                frames.push_back({fmt::format("{:.2f}", time), skin, {animation, time}});
            }
            sheet.AddHeading(name);
            AddFrames(sheet, skeleton, frames);
        }
        sheet.Save(file);
    }

    void Skins(const std::string& file, const SkeletonData& skeleton, const Names& animations) const {
        SkeletonData::Moment moment;
        // Only the first name is used. Without one, the default moment is posed.
        if (!animations.empty()) moment.animation = Found(skeleton.FindAnimation(animations[0]), animations[0]);
        std::vector<Frame> frames;
        for (const std::string& skin : skeleton.Skins()) frames.push_back({skin, skeleton.FindSkin(skin), moment});
        Sheet sheet(options_.style);
        AddFrames(sheet, skeleton, frames);
        sheet.Save(file);
    }

    void All(const std::string& folder) {
        const auto fileFor = [&folder](std::string_view kind, std::string path) {
            // The slash goes first, or the name would end in a dash: "ui/icons/" gives
            // "pictures-ui-icons.png".
            if (path.ends_with('/')) path.pop_back();
            std::ranges::replace(path, '/', '-');
            return fmt::format("{}/{}-{}.png", folder, kind, path);
        };
        // One contact sheet for each folder of the second level, or of the third where the second holds so many
        // pictures that one sheet would be too tall to open.
        constexpr std::size_t MostOnASheet = 150;
        const auto folderOf = [](const std::string& path, int depth) {
            std::size_t end = 0;
            // At depth 2, "units/frog/idle/a" stops at its second slash and gives "units/frog/". A
            // path with fewer slashes comes back whole and forms a group of its own.
            for (int i = 0; i < depth && end != std::string::npos; ++i) end = path.find('/', end == 0 ? 0 : end + 1);
            return end == std::string::npos ? path : path.substr(0, end + 1);
        };
        std::map<std::string, std::size_t> counts;
        // Counted in a pass of its own, since the split below needs the final number for each
        // folder.
        for (const engine::Sprite* sprite : assets_.AllSprites()) ++counts[folderOf(sprite->path, 2)];
        std::set<std::string> groups;
        for (const engine::Sprite* sprite : assets_.AllSprites()) {
            const std::string folder = folderOf(sprite->path, 2);
            // A folder with exactly 150 pictures still stays on one sheet.
            groups.insert(counts[folder] > MostOnASheet ? folderOf(sprite->path, 3) : folder);
        }
        for (const std::string& group : groups) Pictures(fileFor("pictures", group), {group});
        for (const std::string& file : ListFiles(options_.assets)) {
            if (!file.ends_with(".skel")) continue;
            // Skeletons are looked up by their path under the assets folder without the extension.
            const SkeletonData& skeleton = Skeleton(Stem(file));
            if (!skeleton.Animations().empty()) Film(fileFor("film", Stem(file)), skeleton, {});
            // A single skin leaves nothing to compare.
            if (skeleton.Skins().size() > 1) Skins(fileFor("skins", Stem(file)), skeleton, {});
        }
    }

    // Must stay declared before `assets_`, which is built from its folder; members are initialized
    // in the order of declaration.
    Options options_;
    engine::Assets assets_;
};

}  // namespace
}  // namespace vosk::bake

int main(int argc, char** argv) {
    try {
        vosk::bake::Commands(vosk::bake::ReadOptions({argv + 1, argv + argc})).Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
