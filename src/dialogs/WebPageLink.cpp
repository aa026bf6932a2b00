/*
 * Hands a page to the replaceable opener when one is set, otherwise to the browser.
 */
#include "dialogs/WebPageLink.h"

#include "platform/desktop/System.h"

namespace trove {

namespace {

std::function<void(WebPage)>& opener() {
    // Built on first use, so it doesn't depend on static initialisation order.
    static std::function<void(WebPage)> current;
    return current;
}

} // namespace

void showWebPage(WebPage page) {
    if (opener())
        opener()(page);
    else
        (void)openWebPage(getWebPageAddress(page)); // a failure is logged there
}

void setWebPageOpener(std::function<void(WebPage)> newOpener) {
    opener() = std::move(newOpener);
}

} // namespace trove
