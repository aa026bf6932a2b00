#pragma once

#include "board/CellSprite.h"

#include <deque>
#include <string_view>

namespace trove {

class BoardField;
class ProgramState;
enum FieldType : int;

/// The picture of one field of the board. It remembers the field it shows and the scale that fits its picture into a
/// cell, and plays the small animations of a field: popping in, shrinking out, the chain look and the hint fade.
///
/// The looks run as tagged actions of their own, so that turning a look on or off never stops a fall or a fly-in that
/// is moving the sprite at the same time.
class FieldSprite : public CellSprite {
public:
    /// Tags of the sprite's own actions: the scale of a look or a pop, the turn of a pop, the hint's fade.
    static constexpr int kTagScale = 1001;
    static constexpr int kTagSpin = 1002;
    static constexpr int kTagFade = 1003;
    static constexpr float kChainScale = 1.2f;
    static constexpr float kChainBrightness = 1.7f;
    static constexpr float kHintDimmed = 64;

    /// Null when the sheets hold no frame of that name (a field may be null, as for a probe).
    [[nodiscard]] static FieldSprite* create(BoardField* field, std::string_view frameName);
    ~FieldSprite() override;

    void setNewScale(float sx, float sy);
    /// Scale 0 now; after `delay` it grows to its base scale while turning once; `animationEnd` counts `nominal`.
    void animateIn(float delay, float nominal);
    void animateOut(float delay);
    void activateInChain(float delay);
    void deactivateInChain(float delay);
    void activateChainHint(float delay);
    void deactivateChainHint(float delay);
    /// Stops every action and brings back the base scale.
    void resetActions();
    void addActionToRun(Action* action);
    /// Plays the next of `pendingActions`, if any.
    void actionFinishedCallback();

    [[nodiscard]] bool isInChainLook() const { return getProgramState() != nullptr; }

    BoardField* field = nullptr;
    FieldType fieldType{};
    float skinScale = 1;
    float animationEnd = 0;
    int column = 0;
    int row = 0;
    std::deque<Ptr<Action>> pendingActions;

    /// The one program state that every sprite in the chain look shares.
    [[nodiscard]] static ProgramState* brightnessState();

private:
    FieldSprite(BoardField* field, SpriteFrame* frame);
};

} // namespace trove
