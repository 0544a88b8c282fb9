#include "platform/gl_renderer.h"

#define GL_GLEXT_PROTOTYPES  // Only for their types: every entry point is looked up through SDL.
#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/kept_picture.h"

namespace vosk {
namespace {

using engine::DrawList;
using engine::Vec2;

// The entry points that the renderer calls.
// clang-format off
#define VOSK_GL_FUNCTIONS(X) \
    X(ActiveTexture) \
    X(AttachShader) \
    X(BindAttribLocation) \
    X(BindBuffer) \
    X(BindFramebuffer) \
    X(BindTexture) \
    X(BindVertexArray) \
    X(BlendFunc) \
    X(BlitFramebuffer) \
    X(BufferData) \
    X(BufferSubData) \
    X(CheckFramebufferStatus) \
    X(Clear) \
    X(ClearColor) \
    X(CompileShader) \
    X(CreateProgram) \
    X(CreateShader) \
    X(DeleteFramebuffers) \
    X(DeleteShader) \
    X(DeleteTextures) \
    X(Disable) \
    X(DrawElements) \
    X(Enable) \
    X(EnableVertexAttribArray) \
    X(Finish) \
    X(Flush) \
    X(FramebufferTexture2D) \
    X(GenBuffers) \
    X(GenFramebuffers) \
    X(GenTextures) \
    X(GenVertexArrays) \
    X(GetProgramInfoLog) \
    X(GetProgramiv) \
    X(GetShaderInfoLog) \
    X(GetShaderiv) \
    X(GetUniformLocation) \
    X(LinkProgram) \
    X(PixelStorei) \
    X(ReadPixels) \
    X(Scissor) \
    X(ShaderSource) \
    X(TexImage2D) \
    X(TexParameteri) \
    X(TexSubImage2D) \
    X(Uniform1i) \
    X(Uniform4f) \
    X(UseProgram) \
    X(VertexAttribPointer) \
    X(Viewport)
// clang-format on

constexpr const char* VertexShader = R"(#version 330 core
uniform vec4 transform;
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv;
out vec4 shade;
out vec2 texel;
void main() {
    gl_Position = vec4(position * transform.xy + transform.zw, 0.0, 1.0);
    shade = colour;
    texel = uv;
}
)";

/// By `GlRenderer::Program`.
constexpr std::array<const char*, 3> FragmentShaders{
    R"(#version 330 core
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; }
)",
    R"(#version 330 core
uniform sampler2D page;
in vec4 shade;
in vec2 texel;
out vec4 pixel;
void main() { pixel = texture(page, texel) * shade; }
)",
    R"(#version 330 core
uniform sampler2D page;
in vec2 texel;
out vec4 pixel;
void main() { pixel = texture(page, texel); }
)",
};

constexpr std::uint32_t White = 0xFFFFFFFF;
/// `GlRenderer::Gl::target` while the window is drawn on; -2 is none that is known.
constexpr int WindowTarget = -3;

/// The display keeps pictures with blue first, in which order its software driver has quicker ways for them.
std::vector<std::uint8_t> BlueFirst(const void* pixels, int width, int height, int pitch) {
    std::vector<std::uint8_t> swapped(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* to = swapped.data();
    for (int row = 0; row < height; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int column = 0; column < width; ++column, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    return swapped;
}

/// Where the driver reads, `bytes` into the buffer that is bound.
const void* InBuffer(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the driver's way.
}

/// Whether anything drawn in `area` is drawn again.
bool Reaches(const SDL_Rect& area, const std::vector<SDL_Rect>& areas) {
    return std::ranges::any_of(areas, [&](const SDL_Rect& drawn) { return SDL_HasIntersection(&drawn, &area); });
}

bool IsWhite(const DrawList::Vertex& vertex) {
    std::uint32_t colour = 0;
    std::memcpy(&colour, &vertex.r, sizeof colour);
    return colour == White;
}

}  // namespace

struct GlRenderer::Gl {
#define VOSK_GL_POINTER(name) decltype(&gl##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
    VOSK_GL_FUNCTIONS(VOSK_GL_POINTER)
#undef VOSK_GL_POINTER

    struct Shader {
        GLuint program = 0;
        GLint transform = -1;
        std::array<float, 4> shown{};  ///< The transform it was last given.
    };

    /// Where one frame's vertices and indices go. A frame writes the set that the driver finished with longest ago,
    /// into storage that it keeps: storage made anew each frame is cleared by a software driver first.
    struct Buffers {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        std::size_t vertexBytes = 0;  ///< Of storage made.
        std::size_t indexBytes = 0;
    };

    std::array<Shader, FragmentShaders.size()> shaders;
    std::array<Buffers, 3> buffers;
    std::size_t frameBuffers = 0;  ///< Of `buffers`, the set that the frame uses.

    // What was last set, so that it is set again only when it changes.
    int program = -1;
    GLuint texture = 0;
    int blend = -1;
    int target = -1;
    std::array<float, 4> transform{};
    bool scissor = false;
    SDL_Rect scissorArea{};

    Gl() {
#define VOSK_GL_LOAD(name) Load((name), "gl" #name);
        VOSK_GL_FUNCTIONS(VOSK_GL_LOAD)
#undef VOSK_GL_LOAD
    }

    template <typename Function>
    static void Load(Function& function, const char* name) {
        function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
        if (!function) throw std::runtime_error(fmt::format("the OpenGL driver lacks {}", name));
    }

    GLuint Compile(GLenum kind, const char* source) const {
        const GLuint shader = CreateShader(kind);
        ShaderSource(shader, 1, &source, nullptr);
        CompileShader(shader);
        GLint compiled = GL_FALSE;
        GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled != GL_TRUE) {
            std::array<char, 1024> log{};
            GetShaderInfoLog(shader, log.size(), nullptr, log.data());
            throw std::runtime_error(fmt::format("cannot compile a shader: {}", log.data()));
        }
        return shader;
    }

    Shader Link(GLuint vertex, const char* fragmentSource) const {
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
        Shader shader{.program = CreateProgram()};
        AttachShader(shader.program, vertex);
        AttachShader(shader.program, fragment);
        LinkProgram(shader.program);
        DeleteShader(fragment);
        GLint linked = GL_FALSE;
        GetProgramiv(shader.program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            std::array<char, 1024> log{};
            GetProgramInfoLog(shader.program, log.size(), nullptr, log.data());
            throw std::runtime_error(fmt::format("cannot link a shader: {}", log.data()));
        }
        shader.transform = GetUniformLocation(shader.program, "transform");
        UseProgram(shader.program);
        Uniform1i(GetUniformLocation(shader.program, "page"), 0);
        return shader;
    }
};

void GlRenderer::ContextRelease::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

GlRenderer::GlRenderer(SDL_Window* window, Redraw redraw) : Renderer(window), redraw_(redraw) {
    // The attributes are put back as they were, so that a renderer of SDL's, if this one fails, asks for what it needs.
    constexpr std::array asked{std::pair{SDL_GL_CONTEXT_PROFILE_MASK, static_cast<int>(SDL_GL_CONTEXT_PROFILE_CORE)},
                               std::pair{SDL_GL_CONTEXT_MAJOR_VERSION, 3}, std::pair{SDL_GL_CONTEXT_MINOR_VERSION, 3}};
    std::array<int, asked.size()> before{};
    for (std::size_t i = 0; i < asked.size(); ++i) {
        SDL_GL_GetAttribute(asked[i].first, &before[i]);
        SDL_GL_SetAttribute(asked[i].first, asked[i].second);
    }
    context_.reset(SDL_GL_CreateContext(window));
    for (std::size_t i = 0; i < asked.size(); ++i) SDL_GL_SetAttribute(asked[i].first, before[i]);
    if (!context_) Fail("no OpenGL 3.3 context");
    Activate();
    SDL_GL_SetSwapInterval(0);  // The game keeps its own pace.
    onWindow_ = KeepWindowPicture();
    // Frames drawn whole are shown whole, as a reference to compare with.
    if (onWindow_ && redraw_ == Redraw::Changed) presenter_ = AreaPresenter::Find();
    if (presenter_) SDL_AddEventWatch(Watch, this);
    gl_ = std::make_unique<Gl>();

    const GLuint vertex = gl_->Compile(GL_VERTEX_SHADER, VertexShader);
    for (std::size_t i = 0; i < FragmentShaders.size(); ++i) gl_->shaders[i] = gl_->Link(vertex, FragmentShaders[i]);
    gl_->DeleteShader(vertex);

    for (Gl::Buffers& buffers : gl_->buffers) {
        gl_->GenVertexArrays(1, &buffers.vertexArray);
        gl_->BindVertexArray(buffers.vertexArray);
        gl_->GenBuffers(1, &buffers.vertices);
        gl_->GenBuffers(1, &buffers.indices);
        gl_->BindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
        gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
        constexpr auto stride = static_cast<GLsizei>(sizeof(DrawList::Vertex));
        gl_->VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, InBuffer(offsetof(DrawList::Vertex, x)));
        gl_->VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, InBuffer(offsetof(DrawList::Vertex, r)));
        gl_->VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, InBuffer(offsetof(DrawList::Vertex, u)));
        for (GLuint attribute = 0; attribute < 3; ++attribute) gl_->EnableVertexAttribArray(attribute);
    }
    gl_->ActiveTexture(GL_TEXTURE0);
    gl_->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_->PixelStorei(GL_PACK_ALIGNMENT, 1);
}

GlRenderer::~GlRenderer() {
    if (presenter_) SDL_DelEventWatch(Watch, this);
    // The context takes everything made in it along.
    if (context_) Activate();
}

void GlRenderer::Render(const DrawList& list) {
    Activate();
    if (BeginFrame(list)) DropLayers();
    std::erase_if(textures_, [&](const auto& entry) {
        if (frame_ - entry.second.lastFrame <= KeptFrames) return false;
        const std::array names{entry.second.texture, entry.second.reduced};
        gl_->DeleteTextures(entry.second.reduced ? 2 : 1, names.data());
        return true;
    });
    // Every texture of the frame stays, and stays up to date, whether or not it is drawn again.
    for (const DrawList::Command& command : list.commands) {
        if (command.texture) Find(*command.texture, command.reduced);
    }

    const SDL_Rect viewport = Viewport();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const SDL_Rect window{0, 0, width, height};
    // The window's picture is kept only while it stays as large, and the viewport where it was.
    const bool kept = onWindow_ ? SDL_RectEquals(&window, &drawnWindow_) && SDL_RectEquals(&viewport, &drawnViewport_)
                                : canvas_.framebuffer != 0;
    if (redraw_ == Redraw::Whole || !kept) damage_.Forget();
    // The viewport may have moved in the window while keeping its size, so the window is bound again.
    if (!kept && gl_->target == 0) gl_->target = -2;
    const std::vector<SDL_Rect>& areas = damage_.Update(list, Scale(), viewportSize_);
    if (!areas.empty()) {
        maskEnds_.assign(list.commands.size(), list.commands.size());
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            const DrawList::Command::Kind kind = list.commands[i].kind;
            if (kind == DrawList::Command::Kind::BeginMask) open.push_back(i);
            if (kind == DrawList::Command::Kind::EndMask && !open.empty()) {
                maskEnds_[open.back()] = i;
                open.pop_back();
            }
        }
        const std::vector<SheetMask>& sheetMasks = LayOutSheet(list);
        Upload(list, sheetMasks, areas);
        DrawSheet(list, sheetMasks, areas);
        DrawFrame(list, sheetMasks);
    }
    // A window drawn anew, bars and all, is shown whole.
    if (!kept) wholeUnshown_ = true;
    for (const SDL_Rect& area : areas) {
        const SDL_Rect drawn{viewport.x + area.x, height - viewport.y - area.y - area.h, area.w, area.h};
        SDL_UnionRect(&unshown_, &drawn, &unshown_);
    }
    drawnWindow_ = window;
    drawnViewport_ = viewport;
    // A software driver sets to work on the frame now, and has it ready by the time it is shown.
    gl_->Flush();
}

void GlRenderer::DrawFrame(const DrawList& list, const std::vector<SheetMask>& sheetMasks) {
    Target(0);
    Transform(Scale());
    Scissor(nullptr);
    if (ground_.count == 0) {
        gl_->ClearColor(BarColor.r / 255.0F, BarColor.g / 255.0F, BarColor.b / 255.0F, 1);
        gl_->Clear(GL_COLOR_BUFFER_BIT);
    } else {
        DrawFill(ground_, Blend::None);
    }
    int depth = 0;
    auto sheetMask = sheetMasks.begin();
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command& command = list.commands[i];
        if (sheetMask != sheetMasks.end() && sheetMask->begin == i) {
            DrawCopy(layers_.front(), copies_[i]);
            i = sheetMask++->end;
            continue;
        }
        switch (command.kind) {
            case DrawList::Command::Kind::Draw: Draw(list, command, Blend::Over, pieces_[i]); break;
            case DrawList::Command::Kind::BeginMask:
                if (pieces_[i].count == 0) {
                    i = maskEnds_[i];  // Nothing of it is drawn again, nor of the masks inside it.
                    while (sheetMask != sheetMasks.end() && sheetMask->begin < i) ++sheetMask;
                    break;
                }
                Target(++depth);
                DrawFill(pieces_[i], Blend::None);
                break;
            case DrawList::Command::Kind::EndMask:
                if (depth == 0) break;  // One that never began.
                Draw(list, command, Blend::Multiply, pieces_[i]);
                Target(--depth);
                DrawCopy(layers_[depth + 1], copies_[i]);
                break;
        }
    }
}

void GlRenderer::Show(const SDL_Rect& viewport) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    gl_->BindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer);
    gl_->BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_->target = WindowTarget;
    Scissor(nullptr);
    if (viewport.w != width || viewport.h != height) {
        gl_->ClearColor(BarColor.r / 255.0F, BarColor.g / 255.0F, BarColor.b / 255.0F, 1);
        gl_->Clear(GL_COLOR_BUFFER_BIT);
    }
    const int bottom = height - viewport.y - viewport.h;
    gl_->BlitFramebuffer(0, 0, viewport.w, viewport.h, viewport.x, bottom, viewport.x + viewport.w, bottom + viewport.h,
                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlRenderer::Present() {
    Activate();
    if (canvas_.framebuffer != 0) Show(drawnViewport_);
    // The window shows the frame last shown, and its back buffer differs from it only in the areas that frames since
    // drew again: showing their bounds leaves the window as a whole swap would. Each showing costs the driver a flush
    // and a round trip to the X server, whatever its size, while the server copies the pixels on its own time; so the
    // bounds go as one, not area by area.
    if (!presenter_ || wholeUnshown_ || !presenter_.Show(unshown_)) SDL_GL_SwapWindow(window_);
    unshown_ = {};
    wholeUnshown_ = false;
}

int GlRenderer::Watch(void* renderer, SDL_Event* event) {
    auto& self = *static_cast<GlRenderer*>(renderer);
    // On an expose the screen may have lost what the window showed, which only its back buffer keeps now.
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
        event->window.windowID == SDL_GetWindowID(self.window_)) {
        self.wholeUnshown_ = true;
    }
    return 0;
}

void GlRenderer::Finish() {
    Activate();
    gl_->Finish();
}

engine::Texture GlRenderer::ReadPixels() {
    Activate();
    const SDL_Rect viewport = Viewport();
    Target(0);
    engine::Texture picture{.width = viewport.w, .height = viewport.h};
    const std::size_t pitch = static_cast<std::size_t>(picture.width) * BytesPerPixel;
    std::vector<std::uint8_t> rows(pitch * picture.height);
    const SDL_Rect place = PlaceOfPicture();
    gl_->ReadPixels(place.x, place.y, viewport.w, viewport.h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The driver's rows run from the bottom up.
    picture.rgba.resize(rows.size());
    for (int row = 0; row < picture.height; ++row) {
        std::memcpy(&picture.rgba[row * pitch], &rows[(picture.height - 1 - row) * pitch], pitch);
    }
    return picture;
}

void GlRenderer::Activate() {
    if (SDL_GL_GetCurrentContext() != context_.get()) SDL_GL_MakeCurrent(window_, context_.get());
}

void GlRenderer::Upload(const DrawList& list, const std::vector<SheetMask>& sheetMasks,
                        const std::vector<SDL_Rect>& areas) {
    const Vec2 size = viewportSize_;
    const Vec2 scale = Scale();
    const bool whole =
        areas.size() == 1 && areas[0].w == static_cast<int>(size.x) && areas[0].h == static_cast<int>(size.y);
    // A frame drawn whole draws the list's own vertices and indices, and after them come those made here, each once,
    // in the order they are drawn. One drawn again only in part draws what is made here alone, and only that is sent.
    const auto firstIndex = whole ? static_cast<int>(list.indices.size()) : 0;
    extra_.Clear(whole ? static_cast<int>(list.vertices.size()) : 0);
    pieces_.assign(list.commands.size(), {});
    copies_.assign(list.commands.size(), {});
    const auto add = [&](const auto& fill) {
        const auto first = static_cast<int>(extra_.indices.size());
        fill();
        return Piece{firstIndex + first, static_cast<int>(extra_.indices.size()) - first};
    };
    const auto pixels = [](const SDL_Rect& area) {
        const auto x = [](int value) { return static_cast<float>(value); };
        return engine::Rect{{x(area.x), x(area.y)}, {x(area.x + area.w), x(area.y + area.h)}};
    };
    // A box of one colour, in `to` (the display's pixels or design pixels), where it lies in the areas.
    const auto addBox = [&](const engine::Rect& box, Vec2 to, SDL_Color colour) {
        const auto corner = [&](float x, float y) {
            return DrawList::Vertex{
                .x = x / to.x, .y = y / to.y, .r = colour.r, .g = colour.g, .b = colour.b, .a = colour.a};
        };
        for (const SDL_Rect& area : areas) {
            const engine::Rect part = box.Intersection(pixels(area));
            if (part.IsEmpty()) continue;
            extra_.AddQuad(corner(part.min.x, part.min.y), corner(part.max.x, part.min.y),
                           corner(part.max.x, part.max.y), corner(part.min.x, part.max.y));
        }
    };
    // A layer's pixels `from` copied to `to`, where that lies in the areas.
    const auto addCopy = [&](const SDL_Rect& from, const SDL_Rect& to) {
        const auto corner = [&](int dx, int dy) {
            const auto x = [](int value) { return static_cast<float>(value); };
            // Layers lie in the display's way, from the bottom up.
            return DrawList::Vertex{.x = x(to.x + dx * to.w),
                                    .y = x(to.y + dy * to.h),
                                    .r = 255,
                                    .g = 255,
                                    .b = 255,
                                    .a = 255,
                                    .u = x(from.x + dx * from.w) / size.x,
                                    .v = 1 - x(from.y + dy * from.h) / size.y};
        };
        for (const SDL_Rect& area : areas) {
            FrameDamage::ClipUpright({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, pixels(area), extra_);
        }
    };

    // The ground: cleared when the whole frame is drawn again, else boxes, as the driver clears a part of its target
    // in a slow way of its own.
    ground_ = whole ? Piece{} : add([&] { addBox({{}, size}, scale, BarColor); });
    auto sheetMask = sheetMasks.begin();
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command& command = list.commands[i];
        const SDL_Rect area = LayerArea(command.bounds);
        if (sheetMask != sheetMasks.end() && sheetMask->begin == i) {
            // Drawn whole on the sheet, if it is drawn again at all, then copied where it begins.
            const bool drawn = whole || Reaches(area, areas);
            for (std::size_t inner = i + 1; drawn && inner <= sheetMask->end; ++inner) {
                const DrawList::Command& part = list.commands[inner];
                pieces_[inner] = whole ? Piece{part.firstIndex, part.indexCount}
                                       : add([&] { extra_.AddIndexed(list.vertices, IndicesOf(list, part)); });
            }
            copies_[i] = add([&] { addCopy({sheetMask->x, sheetMask->y, area.w, area.h}, area); });
            i = sheetMask++->end;
            continue;
        }
        if (command.kind == DrawList::Command::Kind::BeginMask) {
            // Its layer's ground, clear.
            pieces_[i] = add([&] { addBox(pixels(area), scale, {}); });
            continue;
        }
        pieces_[i] = whole || command.indexCount == 0 ? Piece{command.firstIndex, command.indexCount}
                                                      : add([&] { damage_.Cut(list, i, areas, scale, extra_); });
        if (command.kind == DrawList::Command::Kind::EndMask) copies_[i] = add([&] { addCopy(area, area); });
    }

    gl_->frameBuffers = (gl_->frameBuffers + 1) % gl_->buffers.size();
    Gl::Buffers& buffers = gl_->buffers[gl_->frameBuffers];
    gl_->BindVertexArray(buffers.vertexArray);
    gl_->BindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    const auto send = [this](GLenum kind, std::size_t& made,
                             std::initializer_list<std::pair<const void*, std::size_t>> parts) {
        std::size_t bytes = 0;
        for (const auto& part : parts) bytes += part.second;
        if (bytes > made) {
            // With room to grow, so that storage is seldom made again.
            made = bytes + bytes / 2;
            gl_->BufferData(kind, static_cast<GLsizeiptr>(made), nullptr, GL_STREAM_DRAW);
        }
        std::size_t at = 0;
        for (const auto& [data, length] : parts) {
            if (length > 0) gl_->BufferSubData(kind, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(length), data);
            at += length;
        }
    };
    const auto part = [](const auto& items, bool sent = true) {
        return std::pair<const void*, std::size_t>{items.data(), sent ? items.size() * sizeof items[0] : 0};
    };
    send(GL_ARRAY_BUFFER, buffers.vertexBytes, {part(list.vertices, whole), part(extra_.vertices)});
    send(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBytes, {part(list.indices, whole), part(extra_.indices)});
}

void GlRenderer::DrawSheet(const DrawList& list, const std::vector<SheetMask>& sheetMasks,
                           const std::vector<SDL_Rect>& areas) {
    for (const SheetMask& mask : sheetMasks) {
        const SDL_Rect area = LayerArea(list.commands[mask.begin].bounds);
        if (!Reaches(area, areas)) continue;
        Target(-1);
        const SDL_Rect place{mask.x, mask.y, area.w, area.h};
        // The mask's own picture may reach beyond its layer, onto its neighbours.
        Scissor(&place);
        gl_->ClearColor(0, 0, 0, 0);
        gl_->Clear(GL_COLOR_BUFFER_BIT);
        Transform(Scale(), {static_cast<float>(mask.x - area.x), static_cast<float>(mask.y - area.y)});
        for (std::size_t i = mask.begin + 1; i < mask.end; ++i) Draw(list, list.commands[i], Blend::Over, pieces_[i]);
        Draw(list, list.commands[mask.end], Blend::Multiply, pieces_[mask.end]);
    }
}

void GlRenderer::Draw(const DrawList& list, const DrawList::Command& command, Blend blend, Piece piece) {
    if (piece.count == 0) return;
    const std::span<const int> indices = IndicesOf(list, command);
    if (command.texture) {
        const bool white = std::ranges::all_of(indices, [&](int index) { return IsWhite(list.vertices[index]); });
        Use(white ? Program::Picture : Program::Textured, Find(*command.texture, command.reduced));
    } else {
        Use(Program::Colour, 0);
        if (blend == Blend::Over && IsOpaqueFill(list, command)) blend = Blend::None;
    }
    SetBlend(blend);
    gl_->DrawElements(GL_TRIANGLES, piece.count, GL_UNSIGNED_INT, InBuffer(piece.first * sizeof(int)));
}

void GlRenderer::DrawFill(Piece piece, Blend blend) {
    if (piece.count == 0) return;
    Use(Program::Colour, 0);
    SetBlend(blend);
    gl_->DrawElements(GL_TRIANGLES, piece.count, GL_UNSIGNED_INT, InBuffer(piece.first * sizeof(int)));
}

void GlRenderer::DrawCopy(const Layer& layer, Piece piece) {
    if (piece.count == 0) return;
    const Vec2 scale = Scale();
    Transform({});
    Use(Program::Picture, layer.texture);
    SetBlend(Blend::Over);
    gl_->DrawElements(GL_TRIANGLES, piece.count, GL_UNSIGNED_INT, InBuffer(piece.first * sizeof(int)));
    Transform(scale);
}

void GlRenderer::Target(int depth) {
    // The sheet is -1 and lies first among the layers; a layer, and the canvas, are made when first needed.
    if (depth == 0 && !onWindow_ && canvas_.framebuffer == 0) canvas_ = MakeLayer();
    const auto layer = static_cast<std::size_t>(std::max(depth, 0));
    while (depth != 0 && layers_.size() <= layer) layers_.push_back(MakeLayer());
    if (gl_->target == depth) return;
    gl_->target = depth;
    gl_->BindFramebuffer(GL_FRAMEBUFFER, depth == 0 ? canvas_.framebuffer : layers_[layer].framebuffer);
    const SDL_Rect place = depth == 0 ? PlaceOfPicture() : SDL_Rect{};
    gl_->Viewport(place.x, place.y, static_cast<int>(viewportSize_.x), static_cast<int>(viewportSize_.y));
}

SDL_Rect GlRenderer::PlaceOfPicture() const {
    if (!onWindow_) return {};
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const SDL_Rect viewport = Viewport();
    // The window's rows run from the bottom up.
    return {viewport.x, height - viewport.y - viewport.h, viewport.w, viewport.h};
}

void GlRenderer::Scissor(const SDL_Rect* area) {
    if (!area) {
        if (gl_->scissor) gl_->Disable(GL_SCISSOR_TEST);
        gl_->scissor = false;
        return;
    }
    if (!gl_->scissor) gl_->Enable(GL_SCISSOR_TEST);
    gl_->scissor = true;
    const auto height = static_cast<int>(viewportSize_.y);
    gl_->Scissor(area->x, height - area->y - area->h, area->w, area->h);
}

void GlRenderer::Transform(Vec2 scale, Vec2 shift) {
    // To the target's pixels, from its upper left corner, then to the display's square from -1 to 1, y up.
    const Vec2 size = viewportSize_;
    const Vec2 pixels = scale == Vec2{} ? Vec2{1, 1} : scale;
    gl_->transform = {2 * pixels.x / size.x, -2 * pixels.y / size.y, 2 * shift.x / size.x - 1,
                      1 - 2 * shift.y / size.y};
    if (gl_->program >= 0) {
        Gl::Shader& shader = gl_->shaders[gl_->program];
        if (shader.shown != gl_->transform) {
            shader.shown = gl_->transform;
            gl_->Uniform4f(shader.transform, shader.shown[0], shader.shown[1], shader.shown[2], shader.shown[3]);
        }
    }
}

void GlRenderer::Use(Program program, unsigned texture) {
    const auto index = static_cast<int>(program);
    Gl::Shader& shader = gl_->shaders[index];
    if (gl_->program != index) {
        gl_->program = index;
        gl_->UseProgram(shader.program);
    }
    if (shader.shown != gl_->transform) {
        shader.shown = gl_->transform;
        gl_->Uniform4f(shader.transform, shader.shown[0], shader.shown[1], shader.shown[2], shader.shown[3]);
    }
    if (texture != 0 && gl_->texture != texture) {
        gl_->texture = texture;
        gl_->BindTexture(GL_TEXTURE_2D, texture);
    }
}

void GlRenderer::SetBlend(Blend blend) {
    const auto index = static_cast<int>(blend);
    if (gl_->blend == index) return;
    if (blend == Blend::None) {
        gl_->Disable(GL_BLEND);
    } else {
        if (gl_->blend <= static_cast<int>(Blend::None)) gl_->Enable(GL_BLEND);
        if (blend == Blend::Over) {
            gl_->BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            gl_->BlendFunc(GL_ZERO, GL_SRC_ALPHA);
        }
    }
    gl_->blend = index;
}

GlRenderer::Layer GlRenderer::MakeLayer() {
    const auto width = static_cast<int>(viewportSize_.x);
    const auto height = static_cast<int>(viewportSize_.y);
    Layer layer{.texture = UploadTexture(nullptr, width, height, width * BytesPerPixel, false)};
    gl_->GenFramebuffers(1, &layer.framebuffer);
    gl_->BindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    gl_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture, 0);
    if (gl_->CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Fail("cannot draw on a layer");
    gl_->target = -2;  // None that is known.
    return layer;
}

void GlRenderer::DropLayers() {
    if (canvas_.framebuffer != 0) layers_.push_back(std::exchange(canvas_, {}));
    for (const Layer& layer : layers_) {
        gl_->DeleteFramebuffers(1, &layer.framebuffer);
        gl_->DeleteTextures(1, &layer.texture);
    }
    layers_.clear();
    gl_->target = -2;
    gl_->texture = 0;
}

unsigned GlRenderer::Find(const engine::Texture& texture, bool reduced) {
    Loaded& loaded = textures_[texture.id];
    if (loaded.texture && loaded.revision != texture.revision && texture.file.empty()) {
        Refresh(loaded, texture);
    } else if (!loaded.texture || loaded.revision != texture.revision) {
        if (loaded.texture) {
            const std::array names{loaded.texture, loaded.reduced};
            gl_->DeleteTextures(loaded.reduced ? 2 : 1, names.data());
        }
        loaded = Load(texture);
    }
    loaded.lastFrame = frame_;
    return reduced && loaded.reduced ? loaded.reduced : loaded.texture;
}

GlRenderer::Loaded GlRenderer::Load(const engine::Texture& texture) {
    return LoadTexture<Loaded>(texture, [this](const void* pixels, int width, int height, int pitch) {
        return UploadTexture(pixels, width, height, pitch, true);
    });
}

void GlRenderer::Refresh(Loaded& loaded, const engine::Texture& texture) {
    // Only the rows that changed are sent again, into the copy that the display has; all of them where another
    // renderer took the rows first.
    const bool taken = texture.changedBottom <= texture.changedTop;
    const int top = taken ? 0 : texture.changedTop;
    const int rows = taken ? texture.height : texture.changedBottom - top;
    if (rows > 0) {
        const std::size_t pitch = static_cast<std::size_t>(texture.width) * BytesPerPixel;
        gl_->texture = loaded.texture;
        gl_->BindTexture(GL_TEXTURE_2D, loaded.texture);
        const std::vector<std::uint8_t> swapped =
            BlueFirst(texture.rgba.data() + top * pitch, texture.width, rows, static_cast<int>(pitch));
        gl_->TexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width, rows, GL_BGRA, GL_UNSIGNED_BYTE, swapped.data());
    }
    texture.changedTop = texture.changedBottom = 0;
    loaded.revision = texture.revision;
}

unsigned GlRenderer::UploadTexture(const void* pixels, int width, int height, int pitch, bool smooth) {
    GLuint texture = 0;
    gl_->GenTextures(1, &texture);
    gl_->texture = texture;
    gl_->BindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> swapped =
        pixels ? BlueFirst(pixels, width, height, pitch) : std::vector<std::uint8_t>();
    gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                    pixels ? swapped.data() : nullptr);
    return texture;
}

}  // namespace vosk
