#pragma once

#include "screens/panels/ViewTopPanelChooseScreen.h"

namespace trove {

class GameController;
class Node;
class Sprite;

/// The background that both choice screens stretch over the visible area: "bkg_play.png", at z-order 0.
Sprite* addChooseBackground(Node& screen);

/// The top panel of a choice screen with its title and its two arrows, at the top of the visible area but for the
/// `inset` above it, at z-order 10. Null when it can't be made.
ViewTopPanelChooseScreen* addChooseTopPanel(Node& screen, GameController* controller, const char* titleKey,
                                            MenuCallback back, MenuCallback next, float inset = 0);

} // namespace trove
