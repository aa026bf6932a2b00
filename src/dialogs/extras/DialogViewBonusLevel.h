#pragma once

#include "dialogs/extras/DialogViewPaper.h"
#include "model/progress/Bonus.h"

#include <vector>

namespace trove {

class Sprite;

/// The base of the two boxes that end a bonus level: a tilted sheet of paper between a back and a front picture.
/// The dialog's origin is the back picture's centre and it takes the back picture's size.
class DialogViewBonusSheet : public DialogViewPaper {
public:
    using DialogViewPaper::DialogViewPaper;

    /// Back to the main menu after the click; no button of either box offers it.
    void menuHomeCallback();

    Node* back = nullptr;
    Node* front = nullptr;
    NineSlice* sheet = nullptr;

protected:
    /// The back, the paper at its natural size (position and vertical scale in shares of its size), the front and
    /// the menu above them.
    void addSheets(Vec2 paperShare, float paperScaleY);
};

/// A bonus level lost: it offers the level again, the next level and the level choice and, with a rewarded video
/// ready, a panel that slides out from under the box and offers extra moves or extra time for watching it.
class DialogViewBonusLevelFailed : public DialogViewBonusSheet {
public:
    using DialogViewBonusSheet::DialogViewBonusSheet;

    [[nodiscard]] bool init() override;
    float animateIn() override;

    Label* message = nullptr;
    MenuItem* repeatItem = nullptr;
    MenuItem* worldsItem = nullptr;
    MenuItem* nextItem = nullptr;
    /// The rest are null without a ready video; the icon also for a loss that neither limit caused.
    Node* videoPanel = nullptr;
    Node* videoIcon = nullptr;
    Label* videoLabel = nullptr;
    MenuItem* videoItem = nullptr;

private:
    void initLabels();
    void initMenu();
    void initRewardedVideo();
    /// The panel's slide out to below the box.
    void animationCallback();
};

/// A bonus level won: under a title, what the level awarded (a badge, a photo, a powerup or stars), each as a new
/// reward with its picture or, when the player had it already, with its already-got caption alone.
class DialogViewBonusLevelFinished : public DialogViewBonusSheet {
public:
    using DialogViewBonusSheet::DialogViewBonusSheet;

    [[nodiscard]] bool init() override;

    MenuItem* nextItem = nullptr;
    MenuItem* worldsItem = nullptr;
    Label* title = nullptr;
    /// One caption for every reward, and the pictures of the new ones, in the bonus's order.
    std::vector<Label*> captions;
    std::vector<Node*> pictures;

private:
    void initBody();
    void addReward(const BonusItem& item, float top, bool isNew);
    void addStars(int count, const Label* caption);
    Label* addCaption(const char* key, float top, float drop);
    void addPictureUnder(const std::string& frame, const Label* caption, float x, float rotation);
};

} // namespace trove
