#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "platform/event_log.h"

namespace vosk {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int LoopChannel = 0;
constexpr int AllChannels = -1;
constexpr int FreeChannel = -1;
constexpr int Forever = -1;

}  // namespace

SdlAudio::SdlAudio(const engine::Assets& assets, EventLog& events) : assets_(assets), events_(events) {}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::OpenDevice() {
    open_ = Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
    if (!open_) return engine::Log("No sound: {}", Mix_GetError());
    Mix_ReserveChannels(LoopChannel + 1);
}

void SdlAudio::SetPaused(bool paused) {
    if (open_) (paused ? Mix_Pause : Mix_Resume)(AllChannels);
}

bool SdlAudio::Load(std::string_view clip) {
    if (clips_.contains(clip)) return true;
    const auto file = assets_.FindFile(clip, ".wav");
    if (!file) return false;
    Samples samples(open_ ? Mix_LoadWAV(file->c_str()) : nullptr, Mix_FreeChunk);
    if (open_ && !samples) engine::Log("Cannot load the sound {}: {}", clip, Mix_GetError());
    clips_.emplace(clip, std::move(samples));
    return true;
}

void SdlAudio::PlayOnce(std::string_view clip) {
    Mix_Chunk* samples = Begin(clip, false);
    if (!samples || Mix_PlayChannel(FreeChannel, samples, 0) >= 0) return;
    Mix_AllocateChannels(Mix_AllocateChannels(AllChannels) + 1);
    Mix_PlayChannel(FreeChannel, samples, 0);
}

void SdlAudio::PlayLoop(std::string_view clip) {
    if (Mix_Chunk* samples = Begin(clip, true)) Mix_PlayChannel(LoopChannel, samples, Forever);
}

void SdlAudio::StopLoop() {
    if (open_) Mix_HaltChannel(LoopChannel);
}

Mix_Chunk* SdlAudio::Begin(std::string_view clip, bool loop) {
    if (!Load(clip)) return nullptr;
    events_.Record({"sound", {{"name", std::string(clip)}, {"loop", loop}}});
    return clips_.find(clip)->second.get();
}

}  // namespace vosk
