#pragma once

#include <string_view>

/// The list of pictures that `bake` writes and `Assets` reads: lines of blank-separated words.
///
///     catalogue VERSION
///     page FILE WIDTH HEIGHT [WHITE_X WHITE_Y]
///     sprite PATH SIZE(2) PIVOT(2) CONTENT(4) TEXELS(4) BORDER(4) OPAQUE(4) [HIT_COLUMNS HIT_ALPHA]
///     half-page FILE WIDTH HEIGHT [WHITE_X WHITE_Y]
///     half-sprite PATH TEXELS(4) OPAQUE(4)
///     end
///
/// A sprite lies on the page before it. TEXELS are left, top, width and height; OPAQUE, in the same terms, is where
/// filtering shows only opaque texels, of width 0 when nowhere; HIT_ALPHA is one hex digit a cell.
///
/// The half pages follow the pages, and hold the same pictures for small displays: most at half their texels each way,
/// where TEXELS may end inside a texel. A half sprite names a sprite above, and lies on the half page before it.
namespace vosk::engine::catalogue_format {

inline constexpr std::string_view FileName = "catalogue.txt";
inline constexpr std::string_view Version = "3";
inline constexpr std::string_view HexDigits = "0123456789abcdef";
inline constexpr char BlankInPath = '|';
inline constexpr int AlphaPerHexStep = 17;

}  // namespace vosk::engine::catalogue_format
