#pragma once

#include "ui/buttons/CustomButton.h"

#include <string>

namespace trove {

class GameController;
class World;

/// The chest of one world on the pages of the choose-world screen, with the world's artefact leaning on it. A
/// locked world shows the dull pictures and takes no touches.
class WorldView : public CustomButton {
public:
    WorldView(GameController* controller, World* world);

    /// The chest, or nothing when its picture is missing.
    [[nodiscard]] static WorldView* create(GameController* controller, World* world, TouchCallback callback);
    [[nodiscard]] bool init(TouchCallback callback);

    [[nodiscard]] World* getWorld() const { return world; }
    [[nodiscard]] Sprite* getArtefactSprite() const { return artefactSprite; }

    /// The folder word of a location: "pirates" to "vikings".
    [[nodiscard]] static std::string skinWord(int skin);

private:
    [[nodiscard]] std::string getSkinNormal() const;
    void initArtefact();

    GameController* controller;
    World* world;
    Sprite* artefactSprite = nullptr;
};

} // namespace trove
