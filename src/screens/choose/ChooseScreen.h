#pragma once

namespace trove {

class Node;
class Sprite;

/// The background that both choice screens stretch over the visible area: "bkg_play.png", at z-order 0.
Sprite* addChooseBackground(Node& screen);

} // namespace trove
