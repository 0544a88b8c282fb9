#pragma once

union SDL_Event;

namespace vosk {

namespace engine {
class Input;
}
class Window;

/// Turns the window's events into the engine's input.
class EventPump {
public:
    EventPump(const Window& window, engine::Input& input) : window_(window), input_(input) {}

    /// Takes all waiting events. False once the game is told to quit: by closing the window, SIGINT or SIGTERM.
    bool Pump();
    /// Sleeps until an event comes, for `seconds` at most.
    void Wait(double seconds);

private:
    void Translate(const SDL_Event& event);

    const Window& window_;
    engine::Input& input_;
};

}  // namespace vosk
