#pragma once

#include "dialogs/DialogView.h"

#include <array>
#include <vector>

namespace trove {

/// The rate-me prompt: five stars over a message whose wording follows how often the player has put the prompt
/// off, with a rate button and a smaller cancel button. What the buttons do is handed in by the creator.
class DialogViewRating final : public DialogView {
public:
    DialogViewRating(GameController* controller, MenuCallback rateCallback, MenuCallback cancelCallback)
        : DialogView(controller), rateCallback(std::move(rateCallback)), cancelCallback(std::move(cancelCallback)) {}

    [[nodiscard]] bool init() override;

    /// Left to right.
    std::array<Node*, 5> stars{};
    MenuItem* rateItem = nullptr;
    MenuItem* cancelItem = nullptr;
    std::vector<Label*> messages;

private:
    void initStars();
    void initLabels();
    void initMenu();
    /// Lines the outer stars up on each side of the middle one.
    void positionStars();

    MenuCallback rateCallback;
    MenuCallback cancelCallback;
};

/// Thanks the player for a rating.
class DialogViewRatingThankYou final : public DialogView {
public:
    using DialogView::DialogView;

    [[nodiscard]] bool init() override;

    MenuItem* okItem = nullptr;
};

/// A note on paper for a player who put the rating off: one of three messages, taken in turn for as long as the app
/// runs.
class DialogViewRatingPostpone final : public DialogView {
public:
    using DialogView::DialogView;

    [[nodiscard]] bool init() override;

    MenuItem* okItem = nullptr;
    std::vector<Label*> messages;
};

} // namespace trove
