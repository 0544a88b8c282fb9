/*
 * Turns the text description of a rig into a `Rig` whose parts refer to each other by index.
 * `Rig::Parse` feeds each line to one `RigReader`, which picks a handler by the first word and
 * keeps the names seen so far in lists whose positions are the indices. A name must therefore be
 * declared before a line uses it, and the scale and skins must be set before the parts that depend
 * on them. Tracks belong to the latest animation, and `Finish` gives the animations their final
 * number of bone and slot tracks.
 */
#include "engine/assets/rig.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/source_text.h"

namespace vosk::engine {
namespace {

// Stands for no parent in a bone line and for no picture in a slot or a key.
constexpr std::string_view Nothing = "-";

// For names that must already exist. The callers use the result as an index without checking it
// again.
int Known(const std::vector<std::string>& names, std::string_view name, std::string_view kind) {
    const int index = IndexOfName(names, name);
    Require(index != Rig::None, "there is no {} '{}'", kind, name);
    return index;
}

// The place in `names` becomes the index, so each name added must be matched by one element pushed
// to the parallel list in the rig.
void AddName(std::vector<std::string>& names, std::string_view name, std::string_view kind) {
    Require(IndexOfName(names, name) == Rig::None, "the {} '{}' is named twice", kind, name);
    names.emplace_back(name);
}

Rig::Ease ParseEase(std::string_view name) {
    // The position is cast to `Rig::Ease`, so this order must match the enumerators. A key without
    // an ease gets `Smooth`.
    static const std::vector<std::string> Names{"smooth", "linear", "in", "out", "back", "step"};
    return name.empty() ? Rig::Ease::Smooth : static_cast<Rig::Ease>(Known(Names, name, "ease"));
}

/// Builds a rig line by line. The file is y down and clockwise, the rig y up and counter-clockwise.
class RigReader {
public:
    explicit RigReader(const Assets& assets) : assets_(assets) {}

    // Expects at least one word. Fixed keywords are tried first, then a dot marks a track such as
    // "arm.rotate", and what remains is a heading or an error.
    void Read(Words line) {
        const std::string_view keyword = line[0];
        const Words rest = line.subspan(1);
        if (keyword == "include") return ReadInclude(rest);
        if (keyword == "bone") return ReadBone(rest);
        if (keyword == "slot") return ReadSlot(rest);
        if (keyword == "animation") return ReadAnimation(rest);
        if (keyword.find('.') != keyword.npos) return ReadTrack(keyword, rest);
        ReadHeading(keyword, rest);
    }

    // Bones and slots may be declared after an animation, so the animations are brought to full
    // size here. The rig is moved out, which leaves the reader spent.
    Rig Finish() {
        for (Rig::Animation& animation : rig_.animations) Fit(animation);
        return std::move(rig_);
    }

private:
    void ReadInclude(Words words) {
        Require(words.size() == 1 && !including_, "expected 'include PATH', outside any included file");
        const std::optional<std::string> text = assets_.ReadFile(words[0], ".rig");
        Require(text.has_value(), "there is no file '{}.rig'", words[0]);
        // The flag bars an include within an included file, so files cannot include each other in
        // a circle.
        including_ = true;
        // The lines go through the same reader, so names, folders and scale from the included file
        // stay in force afterwards. Its text is gone after this function, which is why names are
        // stored as strings and not as views.
        ReadLines(words[0], *text, [this](Words line) { Read(line); });
        including_ = false;
    }

    void ReadHeading(std::string_view keyword, Words words) {
        if (keyword == "mirrored") {
            rig_.stage.xAxis.x = -1;
        } else if (keyword == "pictures") {
            // Folders add up in the order of search. Pictures named earlier were looked up without
            // them and are not looked up again.
            folders_.insert(folders_.end(), words.begin(), words.end());
        } else if (keyword == "scale") {
            // A change of scale after the first bone would leave positions in two different units.
            Require(words.size() == 1 && rig_.bones.empty(), "expected one 'scale FACTOR', before the bones");
            scale_ = ParseNumber(words[0]);
        } else if (keyword == "skins") {
            // Each picture holds one entry per skin, so a skin added later would leave the earlier
            // pictures one entry short.
            Require(rig_.pictures.empty(), "the skins must come before the slots");
            for (const std::string_view skin : words) AddName(rig_.skinNames, skin, "skin");
        } else {
            Require(false, "unknown keyword '{}'", keyword);
        }
    }

    void ReadBone(Words words) {
        Require(words.size() == 4, "expected 'bone NAME PARENT X Y'");
        Require(rig_.bones.size() < Rig::MaxBones, "more than {} bones", Rig::MaxBones);
        // The parent is looked up before the bone's own name is added. A bone thus cannot be its
        // own parent, and a parent's index is lower than its child's.
        const int parent = words[1] == Nothing ? Rig::None : Known(boneNames_, words[1], "bone");
        AddName(boneNames_, words[0], "bone");
        rig_.bones.push_back({parent, Point(words[2], words[3])});
    }

    void ReadSlot(Words words) {
        Require(words.size() >= 3, "expected 'slot NAME BONE PICTURE'");
        AddName(slotNames_, words[0], "slot");
        Rig::Slot slot{.bone = Known(boneNames_, words[1], "bone"), .picture = Picture(words[2])};
        Vec2 at;
        float degrees = 0;
        float scale = 1;
        float alpha = 1;
        for (const std::string_view option : words.subspan(3)) {
            const auto [name, value] = Cut(option, '=');
            if (name == "at") {
                const auto [x, y] = Cut(value, ',');
                at = Point(x, y);
            } else if (name == "rotate") {
                // Clockwise degrees in the file become counter-clockwise ones in the rig.
                degrees = -ParseNumber(value);
            } else if (name == "scale") {
                scale = ParseNumber(value);
            } else if (name == "alpha") {
                alpha = ParseNumber(value);
            } else {
                // The last choice: an option with an unknown name and a color that cannot be read
                // both fail the same check.
                const std::optional<Color> color = Color::Parse(value);
                Require(name == "color" && color, "cannot read the option '{}'", option);
                slot.color = *color;
            }
        }
        // Applied after the loop, so the order of "alpha" and "color" in the line does not matter.
        // A color with alpha 0.5 and the option alpha=0.5 give 0.25.
        slot.color.a *= alpha;
        slot.placement = Affine::From(at, degrees, {scale, scale});
        rig_.slots.push_back(slot);
    }

    void ReadAnimation(Words words) {
        const bool copies = words.size() == 4 && words[2] == "from";
        Require(words.size() == 2 || copies, "expected 'animation NAME SECONDS [from OTHER]'");
        Rig::Animation animation;
        // Copies the other animation's tracks with their key times unchanged; the duration comes
        // from this line. The new name is added further down, so an animation cannot copy itself.
        if (copies) animation = rig_.animations[Known(rig_.animationNames, words[3], "animation")];
        animation.duration = ParseNumber(words[1]);
        Require(animation.duration > 0, "an animation must take some time");
        AddName(rig_.animationNames, words[0], "animation");
        rig_.animations.push_back(std::move(animation));
    }

    void ReadTrack(std::string_view name, Words keys) {
        Require(!rig_.animations.empty(), "'{}' stands outside an animation", name);
        Require(!keys.empty(), "'{}' has no keys", name);
        const auto [target, channel] = Cut(name, '.');
        // Brings file values into rig units. At scale 0.5 a y key of 10 becomes -5, while a
        // rotation of 10 becomes -10 whatever the scale.
        const float unit = channel == "x" ? scale_ : channel == "y" ? -scale_ : channel == "rotate" ? -1.0F : 1.0F;
        Rig::Track& track = TrackOf(target, channel);
        // A track line replaces the channel instead of adding to it, which is how an animation
        // made with "from" overrides single channels of its model.
        track.clear();
        for (const std::string_view word : keys) {
            const auto [time, rest] = Cut(word, ':');
            Require(!rest.empty(), "'{}' is not a key, TIME:VALUE", word);
            Rig::Key key{ParseNumber(time)};
            if (channel == "picture") {
                // The index of the picture travels as a float. Its ease is `Step` because a value
                // between two indices would name an unrelated picture.
                key.value = static_cast<float>(Picture(rest));
                key.ease = Rig::Ease::Step;
            } else {
                const auto [value, ease] = Cut(rest, '/');
                key.value = ParseNumber(value) * unit;
                key.ease = ParseEase(ease);
            }
            // Keys must be in order of time. Equal times are accepted, which allows a sudden
            // change of value.
            Require(track.empty() || track.back().time <= key.time, "the key '{}' goes back in time", word);
            track.push_back(key);
        }
    }

    Rig::Track& TrackOf(std::string_view target, std::string_view channel) {
        Rig::Animation& animation = rig_.animations.back();
        // Bones or slots may have been added since the animation began, and the indices below
        // would then lie beyond its lists.
        Fit(animation);
        // Alpha and picture belong to slots, the other channels to bones. The names live in
        // separate lists, so a slot and a bone may share one.
        if (channel == "alpha") return animation.slots[Known(slotNames_, target, "slot")].alpha;
        if (channel == "picture") return animation.slots[Known(slotNames_, target, "slot")].picture;
        Rig::BoneTracks& bone = animation.bones[Known(boneNames_, target, "bone")];
        if (channel == "x") return bone.x;
        if (channel == "y") return bone.y;
        if (channel == "rotate") return bone.rotate;
        if (channel == "scale_x") return bone.scaleX;
        if (channel == "scale_y") return bone.scaleY;
        Require(channel == "scale", "there is no channel '{}'", channel);
        return bone.scale;
    }

    // Bones and slots are never removed, so this can only grow the lists, and the tracks that are
    // new start out empty.
    void Fit(Rig::Animation& animation) const {
        animation.bones.resize(rig_.bones.size());
        animation.slots.resize(rig_.slots.size());
    }

    // At scale 0.5 the file's (10, 20) becomes (5, -10).
    Vec2 Point(std::string_view x, std::string_view y) const { return Vec2{ParseNumber(x), -ParseNumber(y)} * scale_; }

    /// The index of a picture, which is looked up for every skin when it is first named.
    int Picture(std::string_view name) {
        if (name == Nothing) return Rig::None;
        // A picture named before keeps its index, so slots and keys that use the same name share
        // one entry.
        if (const int index = IndexOfName(pictureNames_, name); index != Rig::None) return index;
        std::vector<const Sprite*> bySkin;
        bySkin.reserve(rig_.skinNames.size());
        for (const std::string& skin : rig_.skinNames) bySkin.push_back(LookUp(skin, name));
        // Without skins there is still one entry per picture, looked up in the folders alone.
        if (bySkin.empty()) bySkin.push_back(LookUp({}, name));
        // Some skins may lack the picture and hold null for it, but at least one must have it.
        Require(std::ranges::any_of(bySkin, std::identity{}), "no skin has the picture '{}'", name);
        pictureNames_.emplace_back(name);
        rig_.pictures.push_back(std::move(bySkin));
        return static_cast<int>(rig_.pictures.size()) - 1;
    }

    // Within a folder the skin's own picture goes before the shared one. Folders count first,
    // however: a shared picture in an earlier folder wins over the skin's own in a later one.
    const Sprite* LookUp(std::string_view skin, std::string_view name) const {
        for (const std::string_view folder : folders_) {
            if (const Sprite* own = assets_.FindSprite(fmt::format("{}/{}/{}", folder, skin, name))) return own;
            if (const Sprite* shared = assets_.FindSprite(fmt::format("{}/{}", folder, name))) return shared;
        }
        return nullptr;
    }

    const Assets& assets_;
    Rig rig_;
    float scale_ = 1;
    bool including_ = false;
    std::vector<std::string> folders_;
    // The index of a name here is the index of its bone in `rig_.bones`; the two lists below match
    // the slots and the pictures in the same way.
    std::vector<std::string> boneNames_;
    std::vector<std::string> slotNames_;
    std::vector<std::string> pictureNames_;
};

}  // namespace

Rig Rig::Parse(std::string_view path, std::string_view text, const Assets& assets) {
    RigReader reader(assets);
    ReadLines(path, text, [&reader](Words line) { reader.Read(line); });
    return reader.Finish();
}

// Returns the first match, or `Rig::None`. The search is linear.
int IndexOfName(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? Rig::None : static_cast<int>(found - names.begin());
}

}  // namespace vosk::engine
