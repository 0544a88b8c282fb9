#include "bake/bakery.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "bake/bitmap.h"
#include "bake/files.h"
#include "bake/packer.h"
#include "engine/assets/assets.h"
#include "engine/assets/source_text.h"
#include "engine/core/random.h"

namespace vosk::bake {
namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;
using testing::HasSubstr;

constexpr std::uint32_t Red = 0xFFFF0000;

std::string Square(const std::string& name, const std::string& fill = "red", int side = 8) {
    return fmt::format(
        R"x(<sprite name="{0}" viewBox="0 0 {2} {2}"><rect width="{2}" height="{2}" fill="{1}"/></sprite>)x", name,
        fill, side);
}

/// Texture coordinates as whole texels of `page`, from its top left corner.
Rect Texels(const Rect& uv, const engine::Texture& page) {
    const auto at = [](float share, int side) { return std::round(share * static_cast<float>(side)); };
    return {{at(uv.min.x, page.width), at(uv.max.y, page.height)},
            {at(uv.max.x, page.width), at(uv.min.y, page.height)}};
}

class BakeryTest : public testing::Test {
protected:
    ~BakeryTest() override { fs::remove_all(root_); }

    void Write(const std::string& file, const std::string& text) { WriteFile(folders_.sources + "/" + file, text); }
    void Draw(const std::string& file, const std::string& body, const std::string& atlas = "ui") {
        Write(file, fmt::format("<svg atlas='{}'>\n{}</svg>", atlas, body));
    }

    BakeReport Run() {
        const BakeReport report = Bake(folders_);
        assets_.emplace(folders_.output);
        return report;
    }

    std::string Refusal() {
        try {
            Run();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "accepted";
    }

    const engine::Sprite& Sprite(const std::string& path) {
        const engine::Sprite* sprite = assets_->FindSprite(path);
        engine::Require(sprite != nullptr, "no sprite {}", path);
        return *sprite;
    }

    /// The texel at (`x`, `y`) from the top left corner of the sprite's place on its page.
    std::uint32_t Texel(const std::string& path, int x = 0, int y = 0) {
        const engine::Sprite& sprite = Sprite(path);
        const Bitmap page = Bitmap::FromPng(ReadFile(sprite.texture->file));
        return page.At(std::lround(sprite.uv.min.x * page.Width()) + x,
                       std::lround(sprite.uv.max.y * page.Height()) + y);
    }

    const std::string root_ = fmt::format("{}vosk-bake-{}", testing::TempDir(), getpid());
    const BakeFolders folders_{root_ + "/sources", root_ + "/output", root_ + "/cache"};
    std::optional<engine::Assets> assets_;
};

TEST_F(BakeryTest, TrimsAndMeasuresInDesignPixelsFromTheLowerLeft) {
    Draw("Images/Kit.svg", R"x(
        <sprite name="part" viewBox="-20 -30 40 40" scale="2" density="0.5" pivot="0 0" hit="alpha">
          <rect x="-10" y="-25" width="10" height="15" fill="red"/></sprite>
        <sprite name="/Frames/wide plate" viewBox="0 0 20 20" scale="2" slice="1 2 3 4">
          <rect x="5" y="5" width="10" height="10"/></sprite>)x");
    Run();

    const engine::Sprite& part = Sprite("Images/Kit/part");
    EXPECT_EQ(part.size, (Vec2{80, 80}));
    EXPECT_EQ(part.pivot, (Vec2{40, 20}));
    EXPECT_EQ(part.content, (Rect{{18, 38}, {42, 72}}));  // With one clear texel around it.
    EXPECT_EQ(Texel(part.path, 0, 0), 0);
    EXPECT_EQ(Texel(part.path, 1, 1), Red);
    EXPECT_EQ(part.AlphaAt({0.35F, 0.7F}), 1);
    EXPECT_EQ(part.AlphaAt({0.35F, 0.3F}), 0);

    const engine::Sprite& plate = Sprite("Frames/wide plate");
    EXPECT_EQ(plate.content, (Rect{{0, 0}, {40, 40}}));
    EXPECT_EQ(plate.border, (engine::Insets{2, 4, 6, 8}));
}

TEST_F(BakeryTest, PagesArePremultipliedAndEdgesBleed) {
    Draw("A.svg",
         Square("tile") + Square("glass", "rgba(0,0,255,0.2)") +
             R"(<sprite name="ell" viewBox="0 0 8 8"><rect width="8" height="3"/><rect y="3" width="4" height="5"/>
                         </sprite>)");
    Run();
    EXPECT_EQ(Texel("A/glass"), 0x33000033);
    EXPECT_EQ(Texel("A/tile", -2, -2), Red);
    EXPECT_EQ(Texel("A/tile", 9, 9), Red);

    const engine::Texture& texture = *Sprite("A/tile").texture;
    const Bitmap page = Bitmap::FromPng(ReadFile(texture.file));
    ASSERT_TRUE(texture.whiteUv);
    EXPECT_EQ(page.At(texture.whiteUv->x * texture.width, texture.whiteUv->y * texture.height), 0xFFFFFFFF);

    // Where filtering shows only opaque texels: the largest opaque box, less the texel that filtering reaches across.
    const auto texels = [&](const Rect& uv) { return Texels(uv, texture); };
    const Rect tile = texels(Sprite("A/tile").uv);
    EXPECT_EQ(texels(Sprite("A/tile").opaqueUv), (Rect{tile.min + Vec2{1, 1}, tile.max - Vec2{1, 1}}));
    const Rect ell = texels(Sprite("A/ell").uv);
    EXPECT_EQ(texels(Sprite("A/ell").opaqueUv), (Rect{ell.min + Vec2{1, 1}, ell.min + Vec2{3, 7}}));
    EXPECT_EQ(Sprite("A/glass").opaqueUv.Width(), 0);
}

TEST_F(BakeryTest, HalfPagesHalveSharpPicturesAndKeepSoftOnesForSmallDisplays) {
    constexpr std::uint32_t Pink = 0xFFFF8080;  // The mean of red and white.
    Draw("A.svg", R"(<sprite name="tile" viewBox="0 0 8 8"><rect width="8" height="8" fill="red"/>
                       <rect width="1" height="8" fill="white"/></sprite>
                     <sprite name="sky" viewBox="0 0 16 16" density=".5"><rect width="16" height="16" fill="red"/>
                       <rect width="2" height="16" fill="white"/></sprite>)");
    Run();
    const engine::Sprite full = Sprite("A/tile");
    const Rect fullSky = Texels(Sprite("A/sky").uv, *Sprite("A/sky").texture);

    assets_->FitPagesTo(0.75F);
    EXPECT_EQ(Sprite("A/tile").texture, full.texture);
    assets_->FitPagesTo(0.5F);
    const engine::Sprite& half = Sprite("A/tile");
    const engine::Texture& page = *half.texture;
    EXPECT_NE(&page, full.texture);
    EXPECT_EQ(Texel(half.path, 0, 0), Pink);
    EXPECT_EQ(Texel(half.path, 1, 3), Red);
    const Rect tile = Texels(half.uv, page);
    EXPECT_EQ(tile.Size(), (Vec2{4, 4}));
    // Opaque where filtering the half page reaches only opaque texels: at least two of the full page from any other.
    EXPECT_EQ(Texels(half.opaqueUv, page), (Rect{tile.min + Vec2{1, 1}, tile.max - Vec2{1, 1}}));

    EXPECT_EQ(Sprite("A/sky").texture, &page);
    EXPECT_EQ(Texels(Sprite("A/sky").uv, page).Size(), fullSky.Size());
    EXPECT_EQ(Texel("A/sky", 0, 0), 0xFFFFFFFF);
    EXPECT_EQ(Texel("A/sky", 1, 0), Red);

    assets_->FitPagesTo(1);
    EXPECT_EQ(Sprite("A/tile").texture, full.texture);
    EXPECT_EQ(Sprite("A/tile").uv, full.uv);
    EXPECT_EQ(Sprite("A/tile").opaqueUv, full.opaqueUv);
}

TEST_F(BakeryTest, OverflowsOntoMorePagesAndOrdersFramesNaturally) {
    Draw("Torch.svg", Square("10", "red", 1100) + Square("2", "blue", 1100) + Square("1") + Square("old/0"));
    EXPECT_EQ(Run().pages, 2);
    EXPECT_EQ(Texel("Torch/10", 1099, 1099), Red);
    EXPECT_THAT(assets_->FindFrames("Torch"),
                testing::ElementsAre(&Sprite("Torch/1"), &Sprite("Torch/2"), &Sprite("Torch/10")));
}

TEST_F(BakeryTest, RedoesOnlyWhatAnEditTouches) {
    const auto palette = [this](const char* color) {
        Draw("Shared/palette.svg", fmt::format("<defs><linearGradient id='a'><stop stop-color='{}'/></linearGradient>"
                                               "<linearGradient id='b' href='#a'/></defs>",
                                               color));
    };
    palette("blue");
    Draw("A.svg", "<include file='Shared/palette.svg'/>" + Square("shaded", "url(#b)") + Square("plain", "green"));
    Draw("B.svg", Square("other", "gold"), "mine");
    Write("Beep.sound", "instrument i\ntone 1 1 decay=0.05\ntrack i\nplay C5");
    EXPECT_EQ(Run().picturesRendered, 3);

    BakeReport report = Run();
    EXPECT_EQ(report.picturesRendered + report.pagesComposed + report.soundsRendered, 0);

    palette("red");
    Write("Beep.sound", "instrument i\ntone 1 1 decay=0.05\ntrack i\nplay D5");
    report = Run();
    EXPECT_EQ(report.picturesRendered, 1);
    EXPECT_EQ(report.pagesComposed, 2);  // The page and the half page of one atlas.
    EXPECT_EQ(report.soundsRendered, 1);
    EXPECT_EQ(Texel("A/shaded"), Red);
    EXPECT_EQ(ListFiles(folders_.output + "/Atlases").size(), 4);

    fs::remove_all(folders_.output);
    report = Run();
    EXPECT_EQ(report.picturesRendered, 0);
    EXPECT_EQ(Texel("A/shaded"), Red);
    EXPECT_TRUE(assets_->FindFile("Beep", ".wav"));
}

TEST_F(BakeryTest, RemovesItsOwnStaleFilesAndNoOthers) {
    Write("Data/Old.json", "{}");
    Write("Data/Kept.csv", "a,b");
    WriteFile(folders_.output + "/Data/Generated.csv", "c");
    Run();
    EXPECT_TRUE(assets_->FindFile("Data/Old", ".json"));
    fs::remove(folders_.sources + "/Data/Old.json");
    Run();
    EXPECT_FALSE(assets_->FindFile("Data/Old", ".json"));
    EXPECT_EQ(assets_->ReadFile("Data/Kept", ".csv"), "a,b");
    EXPECT_EQ(assets_->ReadFile("Data/Generated", ".csv"), "c");
}

TEST_F(BakeryTest, RefusesFaultySourcesAndSaysWhere) {
    const auto sprite = [](const std::string& body) {
        return "<sprite name='s' viewBox='0 0 8 8'>" + body + "</sprite>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {sprite("<rect x='9' width='4' height='4'/>"), "A.svg: sprite 's': it renders empty"},
        {Square("s") + Square("/A/s"), "the path A/s is taken by A.svg: sprite 's'"},
        {Square("s", "${tone}"), "A.svg:2: unknown name ${tone} (sprite 's'"},
        {Square("s", "url(#gone)"), "sprite 's': nothing has the id 'gone'"},
        {sprite("<use href='#gone'/>"), "sprite 's': nothing has the id 'gone'"},
        {sprite("<g id='twin'/><path id='twin'/>"), "the id 'twin' names two different things"},
        {"<defs><filter>\n<feDropShadow/></filter></defs>", "A.svg:3: feDropShadow"},
        {sprite("<place piece='p'/>"), "unknown piece 'p'"},
        {"<piece id='p'><place piece='p'/></piece>" + sprite("<place piece='p'/>"), "places itself"},
        {"<include file='Shared/gone.svg'/>", "A.svg:2: cannot read"},
        {"<g>\n</svg>", "A.svg:3"},
        {"<sprite name='s'/>", "needs a viewBox"},
        {"<sprite name='s' viewBox='0 0 8 8' slice='5 0 5 0'/>", "borders overlap"},
        {Square("s", "red", 2045), "sprite 's': 2045x2045 texels do not fit"},
        {"<sprite name='s' viewBox='0 0 8 8' empty='true'/>", "accepted"},
    };
    for (const auto& [body, complaint] : cases) {
        Draw("A.svg", body);
        EXPECT_THAT(Refusal(), HasSubstr(complaint)) << body;
    }
    Write("Bad.skel", "bone root - 0 0\nslot s root gone");
    EXPECT_THAT(Refusal(), HasSubstr("Bad.skel:2"));
}

TEST_F(BakeryTest, ACatalogueCutShortAnywhereIsRefused) {
    Draw("A.svg", Square("s"));
    Run();
    const std::string file = folders_.output + "/catalogue.txt";
    const std::string whole = ReadFile(file);
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        WriteFile(file, whole.substr(0, length));
        EXPECT_THROW(engine::Assets{folders_.output}, std::runtime_error) << length;
    }
}

TEST(PackerTest, FillsAPageTightlyWithoutOverlaps) {
    constexpr int Side = 512;
    for (const Packer::Rule rule : {Packer::Rule::HighestTop, Packer::Rule::HighestBottom}) {
        SCOPED_TRACE(static_cast<int>(rule));
        engine::Random random(7);
        Packer packer(Side, Side, rule);
        Bitmap taken(Side, Side);
        int area = 0;
        for (int height = 120; height > 4; --height) {
            for (int i = 0; i < 3; ++i) {
                const std::optional<Box> box = packer.Insert(random.Int(5, height + 20), height);
                if (!box) continue;
                ASSERT_TRUE(box->x >= 0 && box->y >= 0 && box->Right() <= Side && box->Bottom() <= Side);
                ASSERT_EQ(taken.Crop(*box).PaintedBox(), Box{});
                taken.Paste(Bitmap(box->width, box->height, Red), box->x, box->y, 0);
                area += box->width * box->height;
            }
        }
        EXPECT_EQ(packer.Used(), taken.PaintedBox());
        EXPECT_GT(area, 0.9 * Side * Side);
    }
}

}  // namespace
}  // namespace vosk::bake
