#include "ui/buttons/Brightness.h"

#include "engine/Engine.h"
#include "engine/render/ProgramState.h"

namespace trove {

void brighten(Sprite& sprite, float factor) {
    // One state for every picture drawn brighter: the factor last set is the one they all draw with.
    ProgramState* state = Engine::get().getPrograms().getSharedState(kBrightnessProgram);
    state->setUniform(kBrightnessUniform, factor);
    sprite.setProgramState(state);
}

void unbrighten(Sprite& sprite) {
    sprite.setProgramState(nullptr);
}

void showBrightened(MenuItemSprite& item, bool selected) {
    if (Node* pressed = item.getSelectedImage())
        pressed->setVisible(false);
    Node* normal = item.getNormalImage();
    if (!normal)
        return;
    normal->setVisible(true);
    if (auto* sprite = dynamic_cast<Sprite*>(normal))
        selected ? brighten(*sprite, kSelectedBrightness) : unbrighten(*sprite);
}

} // namespace trove
