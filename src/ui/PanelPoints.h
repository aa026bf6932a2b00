#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <vector>

namespace trove {

/// A number of points drawn with digit pictures, one sprite a digit, centred on the counter's origin. In the normal
/// mode it always shows six digits, zero-padded; in the digits-only mode just the number's own digits. Values are
/// held within 0 to 999999. Tinting or fading the counter tints or fades its digits.
///
/// Make it, `load` it, then `updatePoints` whenever the value changes. A digits-only counter builds its digits anew
/// at each change.
class PanelPoints : public Node {
public:
    static constexpr std::int64_t kMaxPoints = 999999;
    static constexpr int kNormalDigits = 6;

    explicit PanelPoints(bool normalMode);

    /// Builds the six digits of the normal mode; nothing in the digits-only mode.
    void load();
    /// Redraws the digits, unless the value is already shown.
    void updatePoints(std::int64_t value);

    [[nodiscard]] std::int64_t getPoints() const { return points; }
    [[nodiscard]] bool isNormalMode() const { return normalMode; }
    [[nodiscard]] const std::vector<Sprite*>& getDigitSprites() const { return digitSprites; }
    /// A scale that the counter's users keep with it; the counter does not apply it.
    void setBaseScale(float scale) { baseScale = scale; }
    [[nodiscard]] float getBaseScale() const { return baseScale; }

    /// The picture of a digit character.
    [[nodiscard]] static std::string digitPicture(char digit);

private:
    void loadNormal();
    void updatePointsNormal();
    void updatePointsNoZeros();
    /// Adds zero digits side by side after those there are, then centres them all on the origin.
    void addDigits(int count);

    std::int64_t points = 0;
    std::vector<Sprite*> digitSprites; // children of the counter, left to right
    bool normalMode;
    float baseScale = 1;
};

} // namespace trove
