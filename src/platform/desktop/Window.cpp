/*
 * Opens an SDL window with an OpenGL ES 2 context and owns both until it is destroyed. Opening
 * follows a fixed order of hints, video subsystem, attributes, window and context; a failure on
 * the way releases what was already made and answers null. Sizes come in two units, window points
 * for getSize and resize and drawing pixels for getPixelSize, which can differ on a high-density
 * display. The proportions are remembered, and take effect when the caller runs keepProportions.
 */
#include "platform/desktop/Window.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

// SDL uses these attributes when it creates the window and the context, so they have to be set
// before either.
void askForGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/// The wanted size, shrunk to the usable part of the display if it does not fit.
PixelSize fitToDisplay(PixelSize wanted) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return wanted;
    // One factor for both sides keeps the shape, and the 1.0 prevents enlarging. A wanted 1000 x
    // 2000 on a usable 1920 x 1000 gives the least of 1, 1.824 and 0.475, so 475 x 950.
    const double shrink = std::min({1.0, 0.95 * usable.w / wanted.width, 0.95 * usable.h / wanted.height});
    return {static_cast<int>(wanted.width * shrink), static_cast<int>(wanted.height * shrink)};
}

void setIcon(SDL_Window* window, const std::string& name) {
    if (name.empty())
        return;
    const auto path = Files::findAsset(name);
    if (!path)
        return;
    if (SDL_Surface* icon = IMG_Load(path->c_str())) {
        SDL_SetWindowIcon(window, icon);
        // SDL has made its own copy of the icon by now.
        SDL_FreeSurface(icon);
    } else {
        logError("Can't read the window icon ", *path, ": ", IMG_GetError());
    }
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError("There is no display to open a window on: ", SDL_GetError());
        return nullptr;
    }
    askForGlEs2();
    const PixelSize size = settings.fitToDisplay ? fitToDisplay(settings.size) : settings.size;
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        logError("Can't open a window with OpenGL ES 2: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        logError("Can't make an OpenGL ES 2 context: ", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    setIcon(window, settings.icon);
    // Keeps the size asked for, not the fitted one, whose sides were cut to whole numbers and may
    // be slightly off in shape.
    return std::unique_ptr<Window>(new Window(window, context, settings.size));
}

Window::Window(SDL_Window* window, void* context, PixelSize proportions)
    : window(window), context(context), proportions(proportions) {}

Window::~Window() {
    // The context goes before the window it belongs to. It may be null after a failed
    // makeNewContext, which SDL accepts.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelSize Window::getPixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

PixelSize Window::getSize() const {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

void Window::resize(PixelSize points) {
    SDL_SetWindowSize(window, points.width, points.height);
    // Without this the next keepProportions would pull the window back to its old shape.
    proportions = points;
}

void Window::keepProportions() {
    const PixelSize now = getSize();
    // The width stands and the height follows: with proportions of 1000 x 2000, a window of 600 x
    // 1000 becomes 600 x 1200.
    const int height = static_cast<int>(std::lround(double(now.width) * proportions.height / proportions.width));
    // A difference of one point is let pass, so that rounding alone does not cause another resize.
    if (std::abs(height - now.height) > 1)
        SDL_SetWindowSize(window, now.width, height);
}

void Window::swapBuffers() {
    // An offscreen window draws into a pbuffer, whose swap does nothing at all: unflushed, its frames would pile up
    // in the driver, some megabytes each, until it ran out of room.
    glFlush();
    SDL_GL_SwapWindow(window);
}

bool Window::makeNewContext() {
    // Textures, buffers and shaders of the old context go with it, so the caller has to create
    // them again.
    SDL_GL_DeleteContext(context);
    context = SDL_GL_CreateContext(window);
    if (!context) {
        logError("Can't make a new OpenGL ES 2 context: ", SDL_GetError());
        return false;
    }
    return true;
}

unsigned Window::getId() const {
    return SDL_GetWindowID(window);
}

} // namespace trove
