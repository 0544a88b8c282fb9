#include "engine/text/outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vosk::engine {
namespace {

constexpr float Opaque = 255;
constexpr float Unreached = std::numeric_limits<float>::infinity();

/// The lower envelope of the parabolas (i - j)^2 + f(j): for each i, the j that gives the least value, and the value.
/// The parabolas are kept between calls, since every row and column of a letter solves one.
class Envelope {
public:
    /// `f` has `count` values a `stride` apart, `Unreached` where there is no parabola. Writes `least` and `from` at
    /// the same places, where `from` is -1 if there is none at all.
    void Solve(const float* f, int count, int stride, float* least, int* from) {
        apexes_.resize(count);
        starts_.resize(count + 1);
        int used = 0;
        for (int j = 0; j < count; ++j) {
            const float height = f[j * stride];
            if (height == Unreached) continue;
            float start = -Unreached;
            // Drops the parabolas that this one lies under from where they start.
            while (used > 0) {
                const int last = apexes_[used - 1];
                const auto shift = static_cast<float>(j - last);
                start = (height - f[last * stride] + static_cast<float>(j * j - last * last)) / (2 * shift);
                if (start > starts_[used - 1]) break;
                --used;
            }
            apexes_[used] = j;
            starts_[used] = used == 0 ? -Unreached : start;
            ++used;
        }
        for (int i = 0, at = 0; i < count; ++i) {
            if (used == 0) {
                least[i * stride] = Unreached;
                from[i * stride] = -1;
                continue;
            }
            while (at + 1 < used && starts_[at + 1] <= static_cast<float>(i)) ++at;
            const int apex = apexes_[at];
            least[i * stride] = static_cast<float>((i - apex) * (i - apex)) + f[apex * stride];
            from[i * stride] = apex;
        }
    }

private:
    std::vector<int> apexes_;
    std::vector<float> starts_;
};

/// What the inked pixel of `letter` at (`px`, `py`) of the grown bitmap costs the pixel at (`x`, `y`): their
/// distance less its coverage, in pixels. Unreached if it has no ink.
float CostOf(const Font::Bitmap& letter, int radius, int x, int y, int px, int py) {
    const int lx = px - radius;
    const int ly = py - radius;
    if (lx < 0 || ly < 0 || lx >= letter.width || ly >= letter.height) return Unreached;
    const std::uint8_t coverage = letter.coverage[ly * letter.width + lx];
    if (coverage == 0) return Unreached;
    const auto dx = static_cast<float>(x - px);
    const auto dy = static_cast<float>(y - py);
    return std::sqrt(dx * dx + dy * dy) - static_cast<float>(coverage) / Opaque;
}

}  // namespace

Font::Bitmap Outline(const Font::Bitmap& letter, int radius) {
    Font::Bitmap grown{letter.width + 2 * radius, letter.height + 2 * radius, letter.left - radius,
                       letter.top + radius};
    const int width = grown.width;
    const int height = grown.height;
    const auto pixels = static_cast<std::size_t>(width) * height;

    // A pixel q takes from an inked pixel p of coverage c, in whole pixels, c + radius - |p - q| of its own: its
    // coverage is radius less the least cost |p - q| - c of all p. That cost decides only on the rim, where it lies
    // near `rim`, and there it rises and falls with |p - q|^2 - 2 rim c - c^2. Unlike a sum of distances this is a
    // squared distance plus a term of p alone, so the best p is found a row and then a column at a time.
    const float rim = static_cast<float>(radius) - 0.5F;
    std::vector<float> offsets(pixels, Unreached);
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            const std::uint8_t coverage = letter.coverage[y * letter.width + x];
            if (coverage == 0) continue;
            const float ink = static_cast<float>(coverage) / Opaque;
            offsets[(y + radius) * width + x + radius] = -(2 * rim + ink) * ink;
        }
    }
    // Down each column that holds ink, then along every row.
    std::vector<float> down(pixels, Unreached);
    std::vector<int> row(pixels, -1);
    Envelope envelope;
    for (int x = radius; x < radius + letter.width; ++x) {
        envelope.Solve(&offsets[x], height, width, &down[x], &row[x]);
    }
    std::vector<float> least(pixels);
    std::vector<int> column(pixels);
    for (int y = 0; y < height; ++y) {
        envelope.Solve(&down[y * width], width, 1, &least[y * width], &column[y * width]);
    }

    grown.coverage.resize(pixels);
    const auto reach = static_cast<float>(radius);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int at = y * width + x;
            const int px = column[at];
            if (px < 0) {
                grown.coverage[at] = 0;
                continue;
            }
            const int py = row[y * width + px];
            // Most pixels lie well inside or well outside, which their distance alone tells.
            const int squared = (x - px) * (x - px) + (y - py) * (y - py);
            if (squared <= (radius - 1) * (radius - 1) || squared >= (radius + 1) * (radius + 1)) {
                grown.coverage[at] = squared < radius * radius ? UINT8_MAX : 0;
                continue;
            }
            float cost = CostOf(letter, radius, x, y, px, py);
            // Off the rim the lender found makes no difference; on it, a neighbour of it may lend a little more.
            if (cost > reach - 1 && cost < reach) {
                for (int ny = py - 1; ny <= py + 1; ++ny) {
                    for (int nx = px - 1; nx <= px + 1; ++nx)
                        cost = std::min(cost, CostOf(letter, radius, x, y, nx, ny));
                }
            }
            grown.coverage[at] = static_cast<std::uint8_t>(std::clamp((reach - cost) * Opaque, 0.0F, Opaque));
        }
    }
    return grown;
}

}  // namespace vosk::engine
