#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/icon.h"
#include "platform/kept_picture.h"

namespace vosk {
namespace {

using engine::Vec2;

constexpr float DisplayShare = 0.92F;  ///< Leaves room for the title bar.
constexpr int MinWidth = 180;
constexpr int MinHeight = 320;
/// Of the software driver, where the environment does not choose.
constexpr int MostRasterizers = 3;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

Vec2 SizeForDisplay() {
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vec2 room = Vec2{static_cast<float>(usable.w), static_cast<float>(usable.h)} * DisplayShare;
    const Vec2 screen = Viewport::ScreenFor(room).size;
    return screen * std::min(room.x / screen.x, room.y / screen.y);
}

/// Left to itself, SDL tries every driver it has and ends on one that shows nothing.
const char* DesktopDrivers() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (isSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (isSet("DISPLAY")) return "x11";
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

bool IsX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}

}  // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    const bool offscreen = kind == Kind::Offscreen;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Vosk Mines");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display: {}", SDL_GetError()));
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Window::Window(Kind kind, std::optional<Vec2> size) : video_(kind), handle_(nullptr, SDL_DestroyWindow) {
    if (!size) size = SizeForDisplay();
    screen_ = Viewport::ScreenFor(*size);
    // Nothing is drawn with depth; a depth buffer would only keep the software driver off its quicker ways.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A software driver rasterizes on a thread for each core and wakes them all for each picture it is given, while a
    // frame of the game draws again only the little that changed: a few threads draw it as fast, for less. A choice
    // made in the environment stands.
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(SDL_GetCPUCount() / 2, 1, MostRasterizers)).c_str(), 0);
    const auto open = [&] {
        handle_.reset(SDL_CreateWindow("Vosk Mines", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Round(size->x),
                                       Round(size->y),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    };
    // An X window that swaps by copying keeps its picture, and only what changed is drawn on it again.
    const std::string kept = kind == Kind::Desktop && IsX11() ? KeptPictureVisual() : std::string();
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, kept.c_str());
    open();
    if (!handle_ && !kept.empty()) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, "");
        open();
    }
    if (!handle_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    if (kind == Kind::Desktop) SDL_SetWindowMinimumSize(Handle(), MinWidth, MinHeight);
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::SetIcon(const engine::Assets& assets) {
    if (const Surface icon = LoadIcon(assets)) SDL_SetWindowIcon(Handle(), icon.get());
}

void Window::Warn(const std::string& title, const std::string& text) const {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), Handle());
}

}  // namespace vosk
