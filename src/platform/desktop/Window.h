#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace trove {

struct PixelSize {
    int width = 0;
    int height = 0;

    [[nodiscard]] bool operator==(const PixelSize&) const = default;
};

struct WindowSettings {
    std::string title = "Tumbletrove";
    /// The size in the display's points. A display with less room gets the largest window of these proportions.
    PixelSize size{480, 854};
    /// Off for a window of exactly that size, whatever the display, as tests want it.
    bool fitToDisplay = true;
    /// A picture found through Files; none is fine.
    std::string icon = "icon.png";
};

/// The program's one window with its OpenGL ES 2 context, which is current on the thread that opened it. It keeps
/// its proportions when the user resizes it, and draws at the display's full pixel density.
class Window {
public:
    /// Nothing, and one log line saying why, when there is no display or no GL ES 2.
    [[nodiscard]] static std::unique_ptr<Window> open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of what GL draws on, in pixels.
    [[nodiscard]] PixelSize getPixelSize() const;
    /// The size in the display's points, which the mouse speaks in.
    [[nodiscard]] PixelSize getSize() const;

    void resize(PixelSize points);
    /// Called on the user's resize: brings the window back to its proportions.
    void keepProportions();

    void swapBuffers();

    /// Drops the GL context, and everything in it, for a new one. False, and logged, if none can be made.
    [[nodiscard]] bool makeNewContext();

    [[nodiscard]] SDL_Window* getHandle() const { return window; }
    [[nodiscard]] unsigned getId() const;

private:
    Window(SDL_Window* window, void* context, PixelSize proportions);

    SDL_Window* window;
    void* context;
    PixelSize proportions;
};

} // namespace trove
