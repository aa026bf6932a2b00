#pragma once

#include "platform/activity/Activity.h"

namespace trove {

/// The activity of the desktop game. There is no ad network: asked to start the ads it reports at once that they
/// failed, and it never claims an ad is ready. Analytics go to the debug log and nowhere else. Sharing puts the text
/// on the clipboard, and rating opens the rating page in the browser.
class DesktopActivity final : public Activity {
public:
    void call(std::string_view method) override;
    void call(std::string_view method, std::span<const int> numbers) override;
    void call(std::string_view method, const std::string& text) override;
    bool ask(std::string_view method) override;
    int askNumber(std::string_view method) override;
};

} // namespace trove
