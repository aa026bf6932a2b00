#pragma once

#include "engine/scene/DrawNode.h"

namespace trove {

/// The draw node of the dark overlays that screens and dialogs fade in and out: its opacity fades the shapes it
/// holds, those drawn before as well as after. The engine's draw node behaves so already; the name says what the
/// overlays rely on.
using CustomDrawNode = DrawNode;

} // namespace trove
