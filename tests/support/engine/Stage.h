#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "support/Sandbox.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trove {

/// A sandbox with an engine in it, offscreen and silent, in a window of the given pixels. Time stands still but
/// for `play`. Drawing tests look at the pixels that the engine reads back.
class Stage : public Sandbox {
public:
    explicit Stage(PixelSize window = {480, 854}, EngineSettings settings = {});
    ~Stage();

    /// Frames at the given rate for as long, or one frame of that length.
    void play(double seconds, double framesPerSecond = 60);
    void frame(double seconds = 1.0 / 60);

    /// A scene node that fills the design plane, shown by the engine.
    [[nodiscard]] Node& scene() const { return *root; }

    /// The pixels of a frame, read back once for many looks.
    struct Picture {
        std::vector<std::uint8_t> pixels;
        PixelSize size;
        float scale = 1;

        /// The colour at a point of the design plane: red, green, blue.
        [[nodiscard]] std::array<int, 3> colorAt(Vec2 point) const;
    };

    /// The frame drawn now.
    [[nodiscard]] Picture capture();
    /// The colour at a point of the design plane in the frame drawn now: red, green, blue.
    [[nodiscard]] std::array<int, 3> colorAt(Vec2 point) { return capture().colorAt(point); }
    /// Saves the frame drawn now under the name in the folder that the TROVE_FRAMES variable names, if it does.
    void saveFrame(const std::string& name);

    /// Writes a picture asset of one colour, or of two halves (left, right) when a second is given.
    void putPicture(const std::string& name, PixelSize size, std::uint32_t rgba, std::uint32_t rightRgba = 0) const;
    /// Writes a picture asset whose pixels (from the top left) have the colours that the function gives, as RGBA.
    void putPicture(const std::string& name, PixelSize size,
                    const std::function<std::uint32_t(int x, int y)>& colorAt) const;

    std::unique_ptr<Engine> engine;

private:
    Node* root = nullptr;
};

/// A node that tells when it is gone.
struct WatchedNode : Node {
    explicit WatchedNode(bool& gone) : gone(gone) {}
    ~WatchedNode() override { gone = true; }
    bool& gone;
};

} // namespace trove
