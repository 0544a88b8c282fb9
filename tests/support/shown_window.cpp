/*
 * Reaches past SDL to the X server to read back what a window shows and to damage it on purpose.
 * The constructor stores the display and window only once all its checks have passed, so a caller
 * must test the object before calling the other methods, which use both unchecked.
 */
#include "support/shown_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>

namespace vosk {

ShownWindow::ShownWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL requires the caller to fill in the version before it asks for the window's details.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window shown = info.info.x11.window;
    // Only what lies on the screen can be read back, and only in true colour.
    XWindowAttributes attributes;
    XWindowAttributes screen;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (XGetWindowAttributes(display, shown, &attributes) == 0 ||
        XGetWindowAttributes(display, attributes.root, &screen) == 0 ||
        !XTranslateCoordinates(display, shown, attributes.root, 0, 0, &x, &y, &child)) {
        return;
    }
    const bool onScreen =
        x >= 0 && y >= 0 && x + attributes.width <= screen.width && y + attributes.height <= screen.height;
    if (!onScreen || attributes.depth < 24) return;
    display_ = display;
    window_ = shown;
}

// If the server gives no image, the texture keeps its width and height but has no pixels.
engine::Texture ShownWindow::Read(int width, int height) const {
    engine::Texture shown{.width = width, .height = height};
    XImage* image = XGetImage(static_cast<Display*>(display_), window_, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return shown;
    shown.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // The count of zero bits below the mask is the shift: with mask 0xFF0000 it is 16, and
        // pixel 0x123456 gives 0x12. A mask of 0 has no such count.
        const int shift = __builtin_ctzl(mask);
        return static_cast<std::uint8_t>((pixel & mask) >> shift);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* rgba = &shown.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            rgba[0] = channel(pixel, image->red_mask);
            rgba[1] = channel(pixel, image->green_mask);
            rgba[2] = channel(pixel, image->blue_mask);
            rgba[3] = 0xFF;
        }
    }
    XDestroyImage(image);
    return shown;
}

void ShownWindow::Spoil() const {
    auto* display = static_cast<Display*>(display_);
    const GC context = XCreateGC(display, window_, 0, nullptr);
    XSetForeground(display, context, 0x00FF00);
    // The rectangle is larger than the window, and the server clips it to fit.
    XFillRectangle(display, window_, context, 0, 0, 0x7FFF, 0x7FFF);
    XFreeGC(display, context);
    // Zero width and height reach to the window's far edges, and True asks for the expose events.
    XClearArea(display, window_, 0, 0, 0, 0, True);
    // Waits until the server has handled it all; False keeps the queued events for the game to
    // find.
    XSync(display, False);
}

}  // namespace vosk
