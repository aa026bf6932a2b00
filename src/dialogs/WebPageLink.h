#pragma once

#include "platform/activity/WebPages.h"

#include <functional>

namespace trove {

/// Opens one of the game's web pages in the player's browser, from a dialog's button. The dialog stays open.
void showWebPage(WebPage page);

/// Puts another opener in place of the browser, for tests; an empty one brings the browser back.
void setWebPageOpener(std::function<void(WebPage)> opener);

} // namespace trove
