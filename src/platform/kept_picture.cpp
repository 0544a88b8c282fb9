/*
 * Finds out whether a window's back buffer survives a swap, and shows parts of it without a full
 * swap where the driver can. One function picks an X visual whose swaps copy, for use before the
 * window exists; the others ask about the context that is current, so they need one made current
 * on the calling thread. Libraries are opened and their functions looked up by name, and whatever
 * is missing turns into a plain no: an empty string, false, or a presenter that shows nothing.
 */
#include "platform/kept_picture.h"

// Only for their types and names: every entry point is looked up at run time.
#include <EGL/egl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

namespace vosk {
namespace {

// From GLX_OML_swap_method.
constexpr int SwapMethod = 0x8060;
constexpr int SwapCopy = 0x8062;

/// A library, as `dlopen` takes it with `load`; with `RTLD_NOLOAD`, only if it is loaded already. It stays loaded:
/// SDL opens the same ones for the window, and drivers are not made to be unloaded.
class Library {
public:
    // `RTLD_LOCAL` keeps the library's names out of the lookups of libraries loaded later.
    Library(const char* name, int load) : handle_(dlopen(name, load | RTLD_LOCAL)) {}

    // To be tested before `Find`: `dlsym` can take a null handle as a request to search everything
    // loaded, and so find functions elsewhere.
    explicit operator bool() const { return handle_ != nullptr; }

    /// Whether every one of `functions`, each a pointer and its name, was found.
    template <typename... Functions>
    bool Find(Functions&&... functions) const {
        // Stops at the first name that is missing, leaving the later pointers as they were, so
        // after false none of them may be counted on.
        return (FindOne(functions.first, functions.second) && ...);
    }

private:
    template <typename Function>
    bool FindOne(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(dlsym(handle_, name));
        return function != nullptr;
    }

    void* handle_;
};

// The pair holds a reference to the caller's pointer, so `Find` fills in that variable itself; the
// type of function is deduced from it and needs no cast by the caller.
template <typename Function>
std::pair<Function*&, const char*> Named(Function*& function, const char* name) {
    return {function, name};
}

// The GLX calls that both the choice of a visual and the questions about a current context need.
// `Load` must have returned true before the others are called.
struct Glx {
    decltype(&glXQueryExtensionsString) queryExtensions = nullptr;
    decltype(&glXGetFBConfigAttrib) attribute = nullptr;

    bool Load(const Library& gl) {
        return gl.Find(Named(queryExtensions, "glXQueryExtensionsString"), Named(attribute, "glXGetFBConfigAttrib"));
    }
    // A swap that copies leaves the back buffer intact, while one that exchanges buffers brings
    // back some other content. The attribute exists only with the extension that `HasSwapMethods`
    // looks for, so that is asked first.
    bool SwapsByCopying(Display* display, GLXFBConfig config) const {
        int method = 0;
        return attribute(display, config, SwapMethod, &method) == Success && method == SwapCopy;
    }
    bool Has(Display* display, const char* extension) const {
        const char* extensions = queryExtensions(display, DefaultScreen(display));
        return extensions && std::strstr(extensions, extension);
    }
    bool HasSwapMethods(Display* display) const { return Has(display, "GLX_OML_swap_method"); }
};

// Goes from the current drawable to the id of its configuration, and from that to the
// configuration, whose swap method gives the answer.
bool GlxKeepsPicture() {
    const Library gl("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    Glx glx;
    decltype(&glXGetCurrentContext) currentContext = nullptr;
    decltype(&glXGetCurrentDisplay) currentDisplay = nullptr;
    decltype(&glXGetCurrentDrawable) currentDrawable = nullptr;
    decltype(&glXQueryDrawable) queryDrawable = nullptr;
    decltype(&glXChooseFBConfig) chooseConfig = nullptr;
    decltype(&XFree) free = nullptr;
    const Library x("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    // The order matters: libraries, then functions, and only then the call of `currentContext`,
    // which is null until it has been found.
    if (!gl || !x || !glx.Load(gl) ||
        !gl.Find(Named(currentContext, "glXGetCurrentContext"), Named(currentDisplay, "glXGetCurrentDisplay"),
                 Named(currentDrawable, "glXGetCurrentDrawable"), Named(queryDrawable, "glXQueryDrawable"),
                 Named(chooseConfig, "glXChooseFBConfig")) ||
        !x.Find(Named(free, "XFree")) || !currentContext()) {
        return false;
    }
    Display* display = currentDisplay();
    const GLXDrawable drawable = currentDrawable();
    if (!display || !drawable || !glx.HasSwapMethods(display)) return false;
    // Stays 0 if the query writes nothing, and then no configuration is looked for.
    unsigned int id = 0;
    queryDrawable(display, drawable, GLX_FBCONFIG_ID, &id);
    // Pairs of attribute and value, ended by `None`. An id names a single configuration, so any
    // count but 1 is taken as a no.
    const std::array<int, 3> wanted{GLX_FBCONFIG_ID, static_cast<int>(id), None};
    int count = 0;
    GLXFBConfig* configs = id ? chooseConfig(display, DefaultScreen(display), wanted.data(), &count) : nullptr;
    const bool kept = configs && count == 1 && glx.SwapsByCopying(display, configs[0]);
    if (configs) free(configs);
    return kept;
}

// Unlike the GLX question this changes the surface: it asks for the back buffer to be preserved,
// which EGL refuses where the surface's configuration does not support it.
bool EglKeepsPicture() {
    const Library egl("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    decltype(&eglGetCurrentContext) currentContext = nullptr;
    decltype(&eglGetCurrentDisplay) currentDisplay = nullptr;
    decltype(&eglGetCurrentSurface) currentSurface = nullptr;
    decltype(&eglSurfaceAttrib) setAttribute = nullptr;
    decltype(&eglQuerySurface) querySurface = nullptr;
    if (!egl ||
        !egl.Find(Named(currentContext, "eglGetCurrentContext"), Named(currentDisplay, "eglGetCurrentDisplay"),
                  Named(currentSurface, "eglGetCurrentSurface"), Named(setAttribute, "eglSurfaceAttrib"),
                  Named(querySurface, "eglQuerySurface")) ||
        currentContext() == EGL_NO_CONTEXT) {
        return false;
    }
    EGLDisplay display = currentDisplay();
    EGLSurface surface = currentSurface(EGL_DRAW);
    // Read back, so that the answer rests on what the surface reports rather than on the request
    // alone.
    EGLint behaviour = 0;
    return surface != EGL_NO_SURFACE &&
           setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           querySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

/// Copies an area of the back buffer to the front one as a swap copies all of it, once the rendering is flushed, and
/// leaves the back buffer as it was.
struct AreaPresenter::Copy {
    PFNGLXCOPYSUBBUFFERMESAPROC area = nullptr;
    decltype(&glXGetCurrentDisplay) currentDisplay = nullptr;
    decltype(&glXGetCurrentDrawable) currentDrawable = nullptr;
};

// Gives the visual's id as hexadecimal text, 33 as 0x21, or an empty string if none fits. libGL is
// loaded here if it is not yet, but libX11 must be loaded already, or the answer is empty.
std::string KeptPictureVisual() {
    const Library x("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    const Library gl("libGL.so.1", RTLD_NOW);
    decltype(&XOpenDisplay) open = nullptr;
    decltype(&XCloseDisplay) close = nullptr;
    decltype(&XFree) free = nullptr;
    Glx glx;
    decltype(&glXGetFBConfigs) configsOf = nullptr;
    decltype(&glXGetVisualFromFBConfig) visualOf = nullptr;
    if (!x || !gl || !glx.Load(gl) ||
        !x.Find(Named(open, "XOpenDisplay"), Named(close, "XCloseDisplay"), Named(free, "XFree")) ||
        !gl.Find(Named(configsOf, "glXGetFBConfigs"), Named(visualOf, "glXGetVisualFromFBConfig"))) {
        return {};
    }
    // A connection of its own, to the default display, closed again before returning.
    Display* display = open(nullptr);
    if (!display) return {};
    std::string found;
    int count = 0;
    // Without the extension `count` stays 0, so the loop is passed over and the display is still
    // closed below.
    GLXFBConfig* configs = glx.HasSwapMethods(display) ? configsOf(display, DefaultScreen(display), &count) : nullptr;
    // Ends at the first match, so the driver's order decides between several that fit.
    for (int i = 0; i < count && found.empty(); ++i) {
        const auto is = [&](int attribute, int value) {
            int actual = 0;
            return glx.attribute(display, configs[i], attribute, &actual) == Success && actual == value;
        };
        // For masks: other bits may be set too, so a configuration for windows and pixmaps still
        // passes as one for windows.
        const auto has = [&](int attribute, int bits) {
            int actual = 0;
            return glx.attribute(display, configs[i], attribute, &actual) == Success && (actual & bits) == bits;
        };
        if (!has(GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT) || !has(GLX_RENDER_TYPE, GLX_RGBA_BIT) ||
            !is(GLX_X_VISUAL_TYPE, GLX_TRUE_COLOR) || !is(GLX_CONFIG_CAVEAT, GLX_NONE) || !is(GLX_DOUBLEBUFFER, True) ||
            !is(GLX_RED_SIZE, 8) || !is(GLX_GREEN_SIZE, 8) || !is(GLX_BLUE_SIZE, 8) || !is(GLX_DEPTH_SIZE, 0) ||
            !is(GLX_STENCIL_SIZE, 0) || !is(GLX_SAMPLES, 0) || !glx.SwapsByCopying(display, configs[i])) {
            continue;
        }
        // A visual of 24 bits shows no alpha: one of 32 would let the desktop see through where a frame leaves it.
        if (XVisualInfo* visual = visualOf(display, configs[i])) {
            if (visual->depth == 24) found = fmt::format("{:#x}", visual->visualid);
            free(visual);
        }
    }
    if (configs) free(configs);
    close(display);
    return found;
}

// EGL is tried only after GLX says no, so a window whose GLX swaps copy is left unchanged.
bool KeepWindowPicture() {
    return GlxKeepsPicture() || EglKeepsPicture();
}

// Returns an empty presenter, whose `Show` gives false, unless a drawable is current and the
// extension is there.
AreaPresenter AreaPresenter::Find() {
    const Library gl("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    Glx glx;
    decltype(&glXGetProcAddressARB) address = nullptr;
    auto copy = std::make_unique<Copy>();
    if (!gl || !glx.Load(gl) ||
        !gl.Find(Named(copy->currentDisplay, "glXGetCurrentDisplay"),
                 Named(copy->currentDrawable, "glXGetCurrentDrawable"), Named(address, "glXGetProcAddressARB"))) {
        return {};
    }
    Display* display = copy->currentDisplay();
    // The extension is checked before the address is asked for, since `glXGetProcAddressARB` may
    // return a pointer even for a function that the driver does not support.
    if (!display || !copy->currentDrawable() || !glx.Has(display, "GLX_MESA_copy_sub_buffer")) return {};
    copy->area = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
        address(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    AreaPresenter presenter;
    if (copy->area) presenter.copy_ = std::move(copy);
    return presenter;
}

// These are defined here because `Copy` is complete only in this file, and deleting one needs the
// whole type.
AreaPresenter::AreaPresenter() = default;
AreaPresenter::AreaPresenter(AreaPresenter&&) noexcept = default;
AreaPresenter& AreaPresenter::operator=(AreaPresenter&&) noexcept = default;
AreaPresenter::~AreaPresenter() = default;

// False means that nothing can be shown this way and the caller has to swap. The display and
// drawable are asked for anew at each call, so the window's context must be current. `area` counts
// y from the window's bottom, as the GLX call does.
bool AreaPresenter::Show(const SDL_Rect& area) const {
    Display* display = copy_ ? copy_->currentDisplay() : nullptr;
    const GLXDrawable drawable = copy_ ? copy_->currentDrawable() : 0;
    if (!display || !drawable) return false;
    // An empty area is a success with nothing to copy.
    if (!SDL_RectEmpty(&area)) copy_->area(display, drawable, area.x, area.y, area.w, area.h);
    return true;
}

}  // namespace vosk
