/*
 * Gives the game the desktop's clipboard, screen saver control and browser, the first two through
 * SDL. A link is opened by a separate program, whose process id stays in `openers_` until a later
 * `OpenUrl` finds that it has ended.
 */
#include "platform/desktop_device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace vosk {

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

std::string DesktopDevice::Clipboard() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

bool DesktopDevice::OpenUrl(std::string_view url) {
    // Without a scheme the opener would take it for an option or a local file.
    if (url.find(':') == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url.front()))) return false;
    // With `WNOHANG`, `waitpid` gives 0 for a program still running, which stays listed. One that
    // has ended is reaped here and dropped.
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address(url);
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // `posix_spawnp` returns the error number itself. Success means only that the opener started,
    // not that a page was shown.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
        engine::Log("Cannot open {}: {}: {}", url, program, std::strerror(error));
        return false;
    }
    openers_.push_back(opener);
    return true;
}

}  // namespace vosk
