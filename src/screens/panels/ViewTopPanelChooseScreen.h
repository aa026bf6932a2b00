#pragma once

#include "engine/widgets/Menu.h"
#include "screens/panels/ViewTopPanel.h"

#include <string>

namespace trove {

class Label;
class MenuItemImageBright;

/// The top panel of the two choice screens: a title between a back button at the left and a next button at the
/// right. The title can change with a short cross-fade.
class ViewTopPanelChooseScreen : public ViewTopPanel {
public:
    static constexpr float kTitleFadeSeconds = 0.3f;

    ViewTopPanelChooseScreen(GameController* controller, std::string title, MenuCallback back, MenuCallback next)
        : ViewTopPanel(controller, false), title(std::move(title)), backCallback(std::move(back)),
          nextCallback(std::move(next)) {}

    /// The panel, initialised; nothing when `init` fails.
    [[nodiscard]] static ViewTopPanelChooseScreen* create(GameController* controller, std::string title,
                                                          MenuCallback back, MenuCallback next);
    [[nodiscard]] bool init() override;

    void setTitle(const std::string& text, bool animated);
    [[nodiscard]] const std::string& getTitle() const { return title; }
    [[nodiscard]] Label* getTitleLabel() const { return titleLabel; }
    [[nodiscard]] MenuItemImageBright* getBackItem() const { return backItem; }
    [[nodiscard]] MenuItemImageBright* getNextItem() const { return nextItem; }

private:
    void initTitle();
    void initMenu();

    std::string title;
    Label* titleLabel = nullptr;
    MenuItemImageBright* backItem = nullptr;
    MenuItemImageBright* nextItem = nullptr;
    MenuCallback backCallback;
    MenuCallback nextCallback;
};

} // namespace trove
