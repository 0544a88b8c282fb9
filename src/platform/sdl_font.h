#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/font.h"

namespace vosk {

/// The game's typeface, and a wider-ranging one for the letters it lacks. It needs no video.
class SdlFont : public engine::Font {
public:
    /// Reads the faces under `assetFolder`/Fonts. Throws `std::runtime_error` when one is missing.
    explicit SdlFont(const std::string& assetFolder);
    ~SdlFont() override;

    Metrics GetMetrics() const override { return metrics_; }
    float Advance(char32_t letter) const override;
    float Kerning(char32_t first, char32_t second) const override;
    Bitmap Render(char32_t letter, int size) const override;

private:
    class Face;

    /// The first face that has `letter`; if none has, the last, which draws a box.
    Face& FaceOf(char32_t letter) const;

    std::vector<std::unique_ptr<Face>> faces_;
    Metrics metrics_;
    mutable std::unordered_map<char32_t, float> advances_;
    mutable std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace vosk
