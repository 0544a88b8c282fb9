/*
 * Turns 16-bit stereo samples into the bytes of a WAV file and back, keeping the loop length in a
 * "smpl" chunk. Writing works out the chunk sizes first, because each size stands before its
 * contents. Reading walks the chunks in whatever order they come, skips those it does not know,
 * and judges the result only at the end.
 */
#include "engine/assets/sound_file.h"

#include <algorithm>

namespace vosk::engine {
namespace {

constexpr std::size_t Channels = 2;
constexpr std::size_t SampleBytes = 2;
constexpr std::size_t FrameBytes = Channels * SampleBytes;
constexpr std::size_t FormatBytes = 16;
constexpr std::size_t SamplerBytes = 36;  ///< With no loop; each loop adds `LoopBytes`.
constexpr std::size_t LoopBytes = 24;
constexpr std::uint32_t PlainPcm = 1;

/// `count` bytes, at most 8, of `value`, the lowest first.
void Append(std::string& bytes, std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void AppendZeros(std::string& bytes, std::size_t count) {
    bytes.append(count, '\0');
}

// Takes at most 4 bytes, lowest first; the caller makes sure that they lie inside `bytes`.
std::uint32_t ReadAt(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::string SoundFile::ToWav() const {
    const std::size_t dataBytes = samples.size() * SampleBytes;
    const std::size_t samplerBytes = loopLength > 0 ? SamplerBytes + LoopBytes : 0;
    std::string wav = "RIFF";
    // All that follows this field: "WAVE", then each chunk with its 8-byte header. One frame
    // without a loop gives 4 + 24 + 0 + 8 + 4 = 40, in a file of 48 bytes.
    Append(wav, 4 + (8 + FormatBytes) + (samplerBytes > 0 ? 8 + samplerBytes : 0) + 8 + dataBytes, 4);
    wav += "WAVEfmt ";
    Append(wav, FormatBytes, 4);
    Append(wav, PlainPcm, 2);
    Append(wav, Channels, 2);
    Append(wav, Rate, 4);
    Append(wav, Rate * FrameBytes, 4);
    Append(wav, FrameBytes, 2);
    Append(wav, 8 * SampleBytes, 2);
    if (samplerBytes > 0) {
        wav += "smpl";
        Append(wav, samplerBytes, 4);
        AppendZeros(wav, 8);                   // Maker and product.
        Append(wav, 1'000'000'000 / Rate, 4);  // Nanoseconds a sample.
        Append(wav, 60, 4);                    // The note it sounds: middle C.
        AppendZeros(wav, 12);                  // Tuning and time code.
        Append(wav, 1, 4);                     // One loop,
        AppendZeros(wav, 4);                   // and no data of the sampler's own.
        AppendZeros(wav, 8);                   // Its cue and its kind: forwards.
        AppendZeros(wav, 4);                   // First frame,
        // The chunk names the last frame played, not the one after it: a loop of 100 frames is
        // stored as 99, and `FromWav` adds the 1 back.
        Append(wav, loopLength - 1, 4);        // and last.
        AppendZeros(wav, 8);                   // Fraction, and forever.
    }
    wav += "data";
    Append(wav, dataBytes, 4);
    for (const std::int16_t sample : samples) Append(wav, static_cast<std::uint16_t>(sample), SampleBytes);
    return wav;
}

std::optional<SoundFile> SoundFile::FromWav(std::string_view wav) {
    if (wav.size() < 12 || wav.substr(0, 4) != "RIFF" || wav.substr(8, 4) != "WAVE") return std::nullopt;
    SoundFile sound;
    bool formatFits = false;
    bool hasData = false;
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::string_view id = wav.substr(at, 4);
        // A chunk that claims more than is left is cut to what is there, so the reads below stay
        // inside `wav`.
        const std::size_t size = std::min<std::size_t>(ReadAt(wav, at + 4, 4), wav.size() - at - 8);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= FormatBytes) {
            formatFits = ReadAt(wav, body, 2) == PlainPcm && ReadAt(wav, body + 2, 2) == Channels &&
                         ReadAt(wav, body + 4, 4) == Rate && ReadAt(wav, body + 14, 2) == 8 * SampleBytes;
        } else if (id == "smpl" && size >= SamplerBytes + LoopBytes && ReadAt(wav, body + 28, 4) > 0) {
            // Widened before adding: where `std::size_t` has 64 bits, a stored 0xFFFFFFFF becomes
            // a length too long for the sound instead of wrapping to 0, which would mean no loop.
            sound.loopLength = ReadAt(wav, body + SamplerBytes + 12, 4) + std::size_t{1};
        } else if (id == "data") {
            // Whole frames only: 7 bytes give one frame, two samples.
            sound.samples.resize(size / FrameBytes * Channels);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                sound.samples[i] = static_cast<std::int16_t>(ReadAt(wav, body + i * SampleBytes, SampleBytes));
            }
            hasData = true;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte that the size
        // does not count.
        at = body + size + size % 2;
    }
    if (!formatFits || !hasData || sound.loopLength > sound.Frames()) return std::nullopt;
    return sound;
}

}  // namespace vosk::engine
