/*
 * Plays clips by handing SDL_mixer's music hook to a mixer of the game's own. A play call goes
 * through `Begin`, which loads the clip on first use and records the event, and then reaches the
 * mixer; the device's thread pulls the mixed samples through `RenderInto`.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "platform/event_log.h"

namespace vosk {
namespace {

constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int NoChanges = 0;  ///< SDL converts to what the device takes.
constexpr Uint32 CloseWaitMilliseconds = 200;
constexpr Uint32 PollMilliseconds = 5;

void RenderInto(void* mixer, Uint8* stream, int bytes) {
    // SDL gives the size in bytes and the mixer takes single samples: 1024 stereo frames are 8192
    // bytes, or 2048 floats.
    static_cast<SoundMixer*>(mixer)->Render(
        std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace

SdlAudio::SdlAudio(const engine::Assets& assets, EventLog& events) : assets_(assets), events_(events) {}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Fades out, rather than stopping dead with the device.
    mixer_.SetPaused(true);
    // Waits for silence in steps of 5 ms, but for about 200 ms at most, so a device that stopped
    // asking for samples cannot hold up the exit.
    for (Uint32 waited = 0; !mixer_.Silent() && waited < CloseWaitMilliseconds; waited += PollMilliseconds) {
        SDL_Delay(PollMilliseconds);
    }
    // The hook goes before `mixer_` and `clips_` are destroyed, as the audio thread reads both.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::OpenDevice() {
    open_ = Mix_OpenAudioDevice(SoundMixer::Rate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, NoChanges) == 0;
    if (!open_) return engine::Log("No sound: {}", Mix_GetError());
    // All sound comes from the hook, so SDL_mixer's own channels are not needed.
    Mix_AllocateChannels(0);
    // SDL keeps this address, so the object must stay where it is while the device is open.
    Mix_HookMusic(RenderInto, &mixer_);
}

void SdlAudio::SetPaused(bool paused) {
    mixer_.SetPaused(paused);
}

// True means that the clip's file was found, not that it could be decoded. A clip that cannot be
// decoded is kept as an empty sound, so it is logged once and not read again.
bool SdlAudio::Load(std::string_view clip) {
    if (clips_.contains(clip)) return true;
    const auto file = assets_.FindFile(clip, ".wav");
    if (!file) return false;
    auto sound = std::make_unique<engine::SoundFile>();
    if (open_) {
        const auto bytes = assets_.ReadFile(clip, ".wav");
        auto read = engine::SoundFile::FromWav(bytes.value_or(""));
        if (read)
            *sound = std::move(*read);
        else
            engine::Log("Cannot load the sound {}", clip);
    }
    clips_.emplace(clip, std::move(sound));
    return true;
}

void SdlAudio::PlayOnce(std::string_view clip) {
    if (const engine::SoundFile* sound = Begin(clip, false)) mixer_.PlayOnce(*sound);
}

void SdlAudio::PlayLoop(std::string_view clip) {
    if (const engine::SoundFile* sound = Begin(clip, true)) mixer_.PlayLoop(*sound);
}

void SdlAudio::StopLoop() {
    mixer_.StopLoop();
}

const engine::SoundFile* SdlAudio::Begin(std::string_view clip, bool loop) {
    if (!Load(clip)) return nullptr;
    // Recorded with or without a device, but not for a clip that has no file.
    events_.Record({"sound", {{"name", std::string(clip)}, {"loop", loop}}});
    return clips_.find(clip)->second.get();
}

}  // namespace vosk
