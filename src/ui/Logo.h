#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace trove {

/// The game's title on the main menu: an ink drawing and its burned-in version stacked at the logo's position. Both
/// start hidden; `startAnimation` fades the ink in, then the burned picture over it.
class Logo : public Node {
public:
    static constexpr const char* kInkPicture = "logo/logo_ink.png";
    static constexpr const char* kBurnedPicture = "logo/logo_burned.png";
    /// When the ink is fully shown, and when the whole logo is.
    static constexpr float kInkSeconds = 1.0f;
    static constexpr float kBurnedDelay = 1.0f;
    static constexpr float kBurnedSeconds = 1.5f;

    /// The number is kept with the logo and changes nothing of it.
    explicit Logo(float setting = 0);

    void startAnimation();
    void stopAnimation() {}

    [[nodiscard]] Sprite* getInkSprite() const { return inkSprite; }
    [[nodiscard]] Sprite* getBurnedSprite() const { return burnedSprite; }
    [[nodiscard]] float getSetting() const { return setting; }

private:
    Sprite* inkSprite = nullptr;    // a child
    Sprite* burnedSprite = nullptr; // a child, above the ink
    float setting;
};

} // namespace trove
