/*
 * Opens an SDL window with an OpenGL ES context, checks that the driver really gives version 3 or
 * later, and reports a failure as text instead of throwing. Open works in a fixed order: video
 * system, hints and attributes, window, context, version check; each failure undoes the window and
 * context made so far. The context is marked live only once all of that has passed, and the
 * destructor takes the mark away before deleting it. GL objects that outlive the window rely on
 * that mark.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <charconv>

#include "engine/render/gl.h"

namespace engine {

namespace {

// SDL keeps only its latest error message, so call this straight after the failing call.
std::string SdlError(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

Window::Window(SDL_Window* window, void* context, std::string glVersion)
    : _window(window), _context(context), _glVersion(std::move(glVersion)) {}

Window::Opened Window::Open(const WindowSettings& settings) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return {nullptr, SdlError("cannot start SDL video")};
    // Touches are read as touches; the mouse is finger 0 of its own, so neither should imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Attributes are global to SDL and are read when the window and context are created, so they
    // are reset and set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own multisampled target, so the window needs neither depth nor samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) return {nullptr, SdlError("cannot open a window")};
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The message is taken before the window is destroyed, as that call could replace it.
        std::string error = SdlError("no OpenGL ES 3.0 context");
        SDL_DestroyWindow(window);
        return {nullptr, std::move(error)};
    }
    SDL_GL_MakeCurrent(window, context);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));  // NOLINT: GL hands out bytes
    const std::string versionText = version ? version : "";
    int major = 0;
    // The prefix is 10 characters long, so in "OpenGL ES 3.2 Mesa" index 10 holds '3' and major
    // becomes 3. Text without the prefix, or no text at all, leaves 0 and is refused.
    if (versionText.rfind("OpenGL ES ", 0) == 0) major = versionText[10] - '0';
    if (major < 3) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return {nullptr, "no OpenGL ES 3.0 context: the driver offers \"" + versionText + "\""};
    }
    if (settings.vsync) SDL_GL_SetSwapInterval(1);
    // SDL starts text input with the video system; it stays off until a text field takes focus.
    SDL_StopTextInput();
    gl::SetContextLive(true);
    return {std::unique_ptr<Window>(new Window(window, context, versionText)), {}};
}

Window::~Window() {
    if (_textInput) SDL_StopTextInput();
    // Comes first, so that textures destroyed later see a dead context and make no GL calls. The
    // context then goes before the window it was made for.
    gl::SetContextLive(false);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

float Window::dpi() const {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
    return ddpi;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

void Window::SetTextInputActive(bool active) {
    // Repeated requests stop here, so SDL hears only of changes.
    if (active == _textInput) return;
    _textInput = active;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Splits at the first x: "540x960" gives 540 and 960. Each number must fill its whole side, so
// "540x", "540x960px" and "1x2x3" are refused; "-5x10" parses but fails the positive test.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [afterW, errW] = std::from_chars(begin, begin + x, w);
    auto [afterH, errH] = std::from_chars(begin + x + 1, end, h);
    if (errW != std::errc{} || errH != std::errc{} || afterW != begin + x || afterH != end || w <= 0 || h <= 0)
        return std::nullopt;
    return WindowSize{w, h};
}

}  // namespace engine
