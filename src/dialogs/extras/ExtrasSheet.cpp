#include "dialogs/extras/ExtrasSheet.h"

#include "engine/Engine.h"

namespace trove {

bool loadExtrasSheet() {
    TextureCache& textures = Engine::get().getTextures();
    // One frame of the sheet tells that it has been read already.
    return textures.hasFrame("dialogs/popup_ornament.png") || textures.addSheet("sheets/sheet_extras.plist");
}

} // namespace trove
