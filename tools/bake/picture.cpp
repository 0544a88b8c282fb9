/*
 * Turns the sprites of one expanded source into pictures, each with its measures and an SVG of its
 * own. SpriteReader first indexes the ids and styles that stand outside the sprites. For each
 * sprite, Measure works out the lengths, and Isolate then builds the SVG around them, copying in
 * the shared definitions that the drawing reaches. Settings come from the sprite or else from the
 * root.
 */
#include "bake/picture.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bake/expander.h"
#include "engine/assets/source_text.h"

namespace vosk::bake {
namespace {

using Node = pugi::xml_node;
using NodesById = std::map<std::string, Node, std::less<>>;

constexpr float MaxTexels = 8192;  ///< Along either side, before trimming.

/// Attributes of a source or a sprite that are not handed on to the drawing.
const std::set<std::string_view> OwnAttributes{"name", "viewBox", "scale", "pivot", "slice",  "density",    "atlas",
                                               "hit",  "empty",   "xmlns", "width", "height", "xmlns:xlink"};

// Visits the node before its children, in document order, and passes over text and comments.
template <class Visit>
void ForEachElement(Node node, const Visit& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const Node child : node) ForEachElement(child, visit);
}

// Raw format adds no indentation, so the text can also be compared to tell whether two elements
// are the same.
std::string Print(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// The ids that the attributes of `node` refer to.
std::vector<std::string_view> References(Node node) {
    // The views point into the document's own strings and hold as long as it does.
    std::vector<std::string_view> ids;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        // Covers both "href" and "xlink:href". The bool counts as 0 or 1 characters to skip, so
        // "#leaf" gives "leaf".
        if (std::string_view(attribute.name()).ends_with("href")) ids.push_back(value.substr(value.starts_with('#')));
        for (std::size_t at = value.find("url("); at != value.npos; at = value.find("url(", at + 1)) {
            // "url(#glow)" and "url('#glow')" both give "glow". Without a '#', the minimum makes
            // the id empty; npos + 1 would wrap to 0 and take the whole value.
            const std::string_view rest = value.substr(std::min(value.find('#', at), value.size() - 1) + 1);
            ids.push_back(rest.substr(0, rest.find_first_of(")'\"")));
        }
    }
    return ids;
}

/// Makes pictures of the sprites of one expanded source.
class SpriteReader {
public:
    SpriteReader(const std::string& file, Node root) : file_(file), root_(root) {
        for (const Node child : root) {
            if (child.name() == std::string_view("sprite")) continue;
            ForEachElement(child, [this](Node node) {
                // A later element replaces an earlier one with the same id, so the source's own
                // definitions win over included ones, which come first.
                if (node.attribute("id")) shared_[node.attribute("id").value()] = node;
                if (node.name() == std::string_view("style")) styles_.push_back(node);
            });
        }
    }

    Picture Read(Node sprite) const {
        const std::string name = sprite.attribute("name").value();
        // In "units/frog.svg" the name "idle" becomes "units/frog/idle", while "/ui/ok" becomes
        // "ui/ok" wherever it stands.
        Picture picture{.path = name.starts_with('/') ? name.substr(1) : Stem(file_) + "/" + name,
                        .origin = fmt::format("{}: sprite '{}'", file_, name),
                        .atlas = Setting(sprite, "atlas"),
                        .keepsHitAlpha = Setting(sprite, "hit") == "alpha",
                        .mayBeEmpty = Setting(sprite, "empty") == "true"};
        try {
            engine::Require(engine::SplitWords(picture.atlas).size() == 1, "it needs an atlas, named in one word");
            engine::Require(picture.path.find_first_of("|#") == std::string::npos, "a path cannot hold '|' or '#'");
            // Has to come before Isolate, which writes the measured width and height into the SVG.
            Measure(sprite, picture);
            picture.svg = Isolate(sprite, picture);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", picture.origin, error.what()));
        }
        return picture;
    }

private:
    std::string Setting(Node sprite, const char* name) const {
        // The sprite's attribute goes before the root's; when both lack it the result is empty.
        return sprite.attribute(name).as_string(root_.attribute(name).value());
    }

    /// As many numbers as `fallback` has.
    std::vector<float> Numbers(Node sprite, const char* name, std::vector<float> fallback) const {
        // Kept in a variable because the words are views into it.
        const std::string text = Setting(sprite, name);
        const std::vector<std::string_view> words = engine::SplitWords(text, " ,");
        if (words.empty()) return fallback;
        if (words.size() != fallback.size()) {
            throw std::runtime_error(fmt::format("'{}' takes {} numbers", name, fallback.size()));
        }
        std::ranges::transform(words, fallback.begin(), engine::ParseNumber);
        return fallback;
    }

    void Measure(Node sprite, Picture& picture) const {
        // In the order x, y, width, height. The fallback of zeros fails the check below, which
        // makes the viewBox compulsory.
        const std::vector<float> box = Numbers(sprite, "viewBox", {0, 0, 0, 0});
        const float scale = Numbers(sprite, "scale", {1})[0];
        const float density = Numbers(sprite, "density", {1})[0];
        if (std::min({box[2], box[3], scale, density}) <= 0) {
            throw std::runtime_error("it needs a viewBox, a scale and a density above 0");
        }
        // A viewBox of 40x20 with scale 0.5 and density 3 gives a size of 20x10 and 60x30 texels.
        picture.size = engine::Vec2{box[2], box[3]} * scale;
        const engine::Vec2 texels = picture.size * density;
        if (std::max(texels.x, texels.y) > MaxTexels) throw std::runtime_error("it is too large: lower its density");
        // A very thin drawing would round to 0 texels, so each side gets at least one.
        picture.width = std::max(1, static_cast<int>(std::lround(texels.x)));
        picture.height = std::max(1, static_cast<int>(std::lround(texels.y)));

        const std::vector<float> pivot = Numbers(sprite, "pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
        // The source gives the pivot in viewBox coordinates with y down; here it is counted from
        // the bottom left corner with y up. For the viewBox "10 10 40 20" the pivot "10 30"
        // becomes 0, 0.
        picture.pivot = engine::Vec2{pivot[0] - box[0], box[1] + box[3] - pivot[1]} * scale;

        const std::vector<float> slice = Numbers(sprite, "slice", {0, 0, 0, 0});
        // The first and third border lie across the width, the second and fourth along the height.
        // Together they may take up the whole side, but no more.
        if (slice[0] + slice[2] > box[2] || slice[1] + slice[3] > box[3]) {
            throw std::runtime_error("its slice borders overlap");
        }
        picture.border = {slice[0] * scale, slice[1] * scale, slice[2] * scale, slice[3] * scale};
    }

    std::string Isolate(Node sprite, const Picture& picture) const {
        pugi::xml_document document;
        Node svg = document.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        svg.append_attribute("width") = picture.width;
        svg.append_attribute("height") = picture.height;
        svg.append_attribute("viewBox") = Setting(sprite, "viewBox").c_str();
        // Width and height are rounded separately, so their ratio can differ a little from the
        // viewBox. The drawing is stretched to fill both instead of being fitted with a gap.
        svg.append_attribute("preserveAspectRatio") = "none";
        HandOn(root_, svg);
        // The sprite's attributes sit on a group inside the root's, so they override what is
        // inherited from there.
        Node drawing = svg.append_child("g");
        HandOn(sprite, drawing);
        for (const Node child : sprite) drawing.append_copy(child);

        // The renderer takes the first element with an id, so the sprite's own ids hide the shared ones.
        Node defs = svg.append_child("defs");
        // Styles go along whole, whether or not the sprite uses them.
        for (const Node style : styles_) defs.append_copy(style);
        NodesById present;
        ForEachElement(drawing, [&present](Node node) {
            if (!node.attribute("id")) return;
            // An id may occur twice in a sprite as long as both elements print the same.
            const auto [first, isNew] = present.emplace(node.attribute("id").value(), node);
            if (!isNew && Print(first->second) != Print(node)) {
                throw std::runtime_error(fmt::format("the id '{}' names two different things", first->first));
            }
        });
        BringDefinitions(drawing, defs, present);
        return Print(svg);
    }

    // Leaves out the bake's own settings and those that Isolate writes itself, such as width and
    // xmlns, which would otherwise stand there twice.
    static void HandOn(Node from, Node to) {
        for (const pugi::xml_attribute attribute : from.attributes()) {
            if (!OwnAttributes.contains(attribute.name())) to.append_copy(attribute);
        }
    }

    // Copies what `user` refers to into `defs`, then what those copies refer to, and so on.
    void BringDefinitions(Node user, Node defs, NodesById& present) const {
        ForEachElement(user, [&](Node node) {
            for (const std::string_view id : References(node)) {
                if (present.contains(id)) continue;
                const auto found = shared_.find(id);
                if (found == shared_.end()) throw std::runtime_error(fmt::format("nothing has the id '{}'", id));
                // Marked before going deeper, so that definitions which refer to each other in a
                // circle end the recursion.
                present.insert(*found);
                BringDefinitions(defs.append_copy(found->second), defs, present);
            }
        });
    }

    // A reference: the caller's string has to outlive the reader.
    const std::string& file_;
    Node root_;
    NodesById shared_;
    std::vector<Node> styles_;
};

}  // namespace

std::vector<Picture> ReadPictures(const std::string& file, const SourceReader& read) {
    // The reader holds nodes of this document, so it must stay alive until the last sprite is
    // read. The pictures own their strings and can outlive it.
    const pugi::xml_document source = Expand(file, read);
    const SpriteReader reader(file, source.document_element());
    std::vector<Picture> pictures;
    for (const Node sprite : source.document_element().children("sprite")) pictures.push_back(reader.Read(sprite));
    return pictures;
}

}  // namespace vosk::bake
