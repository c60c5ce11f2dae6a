#pragma once
// The application window: an SDL2 window of a phone's shape with an OpenGL ES 3.0 context, vsync on. Works
// with SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen), which tests use with no display. One window
// at a time; it must be created and used on the main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Ludo";
    int width = 540;  // window size in screen points; the drawable may have more pixels on a dense screen
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;
};

class Window {
public:
    struct Opened;
    // Initialises SDL's video (and events) if needed and opens the window. On failure the result holds no
    // window and a one-line reason ("no OpenGL ES 3.0 context: ...").
    static Opened Open(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the GL drawable in pixels (what the renderer draws and what input positions use).
    [[nodiscard]] int drawableWidth() const;
    [[nodiscard]] int drawableHeight() const;
    // Dots per inch of the window's display; 0 when unknown.
    [[nodiscard]] float dpi() const;
    // The GL version string the context reports ("OpenGL ES 3.2 Mesa ...").
    [[nodiscard]] const std::string& glVersion() const { return _glVersion; }

    void SetTitle(const std::string& title);
    // Shows the frame drawn since the last call.
    void SwapBuffers();
    // Starts or stops SDL text input (the on-screen keyboard / IME). Only while a text field has focus; the
    // event pump follows Input::TextInputWanted with it.
    void SetTextInputActive(bool active);
    [[nodiscard]] bool textInputActive() const { return _textInput; }

    [[nodiscard]] SDL_Window* sdlWindow() const { return _window; }

private:
    Window(SDL_Window* window, void* context, std::string glVersion);

    SDL_Window* _window;
    void* _context;  // SDL_GLContext
    std::string _glVersion;
    bool _textInput = false;
};

struct Window::Opened {
    std::unique_ptr<Window> window;
    std::string error;  // empty on success
};

struct WindowSize {
    int width = 0, height = 0;
};
// Parses "540x960" (the `--size` option). None when malformed or not positive.
[[nodiscard]] std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace engine
