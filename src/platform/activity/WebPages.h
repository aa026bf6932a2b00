#pragma once

#include <string>

namespace trove {

/// The web pages that the game opens. Their addresses are settings kept here and nowhere else; by default they are
/// short pages shipped with the assets, opened as files.
enum class WebPage {
    Privacy, ///< what the game does with the player's data
    Social,  ///< the game's page for its players
    Rating,  ///< where a player rates the game
};

/// The address of a page: the setting when one was made, or else the shipped page as a file: address.
[[nodiscard]] std::string getWebPageAddress(WebPage page);
/// An empty address brings back the shipped page.
void setWebPageAddress(WebPage page, std::string address);

} // namespace trove
