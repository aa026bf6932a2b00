#pragma once

#include "engine/base/Geometry.h"
#include "ui/CustomDrawNode.h"

namespace trove {

class ViewLayer;

/// The fonts and colours that the screens share, and the dark overlay that brightens a screen as it comes in.
inline constexpr const char* kPopupFont = "fonts/popup2.ttf";
inline constexpr const char* kPopupBoldFont = "fonts/popup_text_bold.ttf";
inline constexpr Rgb kDialogBrown{128, 79, 28};

/// The overlay: opacity 128 at first, fading out as the screen comes in and to 168 as it goes.
inline constexpr float kOverlayStart = 128;
inline constexpr float kOverlayOut = 168;
inline constexpr float kOverlaySeconds = 0.3f;
/// How long the layer under a menu screen waits as it goes: the next one starts while the overlay still darkens.
inline constexpr float kScreenOutSeconds = 0.21f;

/// A black rectangle over the visible area, at opacity 128, added to the screen at z-order 10.
CustomDrawNode* addOverlay(Node& screen);
/// Queues the overlay's part of the screen's in-animation: from 128 to clear.
void queueOverlayIn(ViewLayer& screen, CustomDrawNode* overlay);
/// Queues its part of the out-animation, from clear to 168, and sets the screen's out-duration.
void queueOverlayOut(ViewLayer& screen, CustomDrawNode* overlay);

} // namespace trove
