/*
 * Finds the address of a page in a table that lasts as long as the program, where an address set
 * at run time goes before the shipped file.
 */
#include "platform/activity/WebPages.h"

#include "platform/Files.h"

#include <array>

namespace trove {

namespace {

struct PageSetting {
    const char* shipped; ///< the asset shown by default
    std::string address; ///< set by the program; empty for the shipped page
};

// Rows are indexed by the value of WebPage and must stay in its order: Rating is 2 and finds the
// third row.
std::array<PageSetting, 3>& settings() {
    static std::array<PageSetting, 3> pages{{
        {"pages/privacy.html", {}},
        {"pages/social.html", {}},
        {"pages/rating.html", {}},
    }};
    return pages;
}

} // namespace

std::string getWebPageAddress(WebPage page) {
    const PageSetting& setting = settings()[static_cast<int>(page)];
    if (!setting.address.empty())
        return setting.address;
    const std::optional<std::string> path = Files::findAsset(setting.shipped);
    // An asset that isn't found still gets an address, naming its place in the shipped folder.
    return "file://" + path.value_or(Files::getShippedAssetFolder() + setting.shipped);
}

void setWebPageAddress(WebPage page, std::string address) {
    settings()[static_cast<int>(page)].address = std::move(address);
}

} // namespace trove
