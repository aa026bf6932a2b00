/*
 * Builds the three rating dialogs: the prompt, the thanks and the postpone note. The prompt and
 * the note fit their box to the text: they make the labels first, using the natural width of the
 * picture, then resize the box from the summed label heights, and only then hang the labels in it,
 * since positions are measured from the box's centre. In the prompt the middle star links the
 * steps: initStars makes it, initLabels places it, and positionStars lines the others up with it.
 * All three dialogs send the same EventRatingPopup.
 */
#include "dialogs/DialogViewRating.h"

#include "app/controller/GameController.h"
#include "app/services/RatingManager.h"
#include "app/services/SkinManager.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <numeric>

namespace trove {

namespace {

/// A column of messages: the keys from the top, and how far each hangs below the one above it, in its own height.
struct MessageSet {
    // Both lists need the same length, because hangBelow reads one hang for each label made from
    // the keys.
    std::vector<const char*> keys;
    std::vector<float> hang;
};

/// By the prompt's step: 1 and 2 have their own wording, every other step the first.
const MessageSet kRatingMessages[] = {
    {{"IDS_RATING_1_MSG_1", "IDS_RATING_1_MSG_2", "IDS_RATING_1_MSG_3"}, {0.65f, 0.7f, 0.9f}},
    {{"IDS_RATING_2_MSG_1", "IDS_RATING_2_MSG_2"}, {0.65f, 0.7f}},
    {{"IDS_RATING_3_MSG_1", "IDS_RATING_3_MSG_2"}, {0.65f, 0.7f}},
};

/// In turn; the first set leaves its middle message out.
const MessageSet kPostponeMessages[] = {
    {{"IDS_RATING_POSTPONE_1_MSG_1", "IDS_RATING_POSTPONE_1_MSG_3"}, {0.9f, 0.9f}},
    {{"IDS_RATING_POSTPONE_2_MSG_1", "IDS_RATING_POSTPONE_2_MSG_2", "IDS_RATING_POSTPONE_2_MSG_3"}, {1, 0.7f, 0.9f}},
    {{"IDS_RATING_POSTPONE_3_MSG_1", "IDS_RATING_POSTPONE_3_MSG_2", "IDS_RATING_POSTPONE_3_MSG_3"}, {1, 0.7f, 0.9f}},
};

/// Stars 1 and 5 are drawn smallest, 3 largest.
constexpr float kStarScales[] = {0.8f, 0.9f, 1, 0.9f, 0.8f};

float totalHeight(const std::vector<Label*>& labels) {
    return std::accumulate(labels.begin(), labels.end(), 0.0f,
                           [](float sum, const Label* label) { return sum + label->getContentSize().height; });
}

/// Hangs each label below the one above it; the first below `top`, the point its hang is measured from.
void hangBelow(const std::vector<Label*>& labels, const std::vector<float>& hang, float top) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const float height = labels[i]->getContentSize().height;
        // A hang of 0.5 would make the label touch the point above it; anything more is a gap.
        // With top at 100, a height of 40 and a hang of 0.65, the centre is at 74 and the upper
        // edge at 94; the next label is measured from 54.
        labels[i]->setPosition(0, top - hang[i] * height);
        top = labels[i]->getPosition().y - 0.5f * height;
    }
}

/// Successive postpone notes take the message sets in turn, for as long as the app runs.
std::size_t nextPostponeSet() {
    static int shown = 0;
    // Successive calls return 0, 1, 2 and then 0 again. The count moves on whenever a note is
    // built, and it is shared by all notes.
    if (++shown > 3)
        shown = 1;
    return std::size_t(std::max(shown, 1) - 1);
}

} // namespace

bool DialogViewRating::init() {
    addBox(1, 1);
    addMenu();
    initStars();
    initLabels();
    initMenu();
    positionStars();
    dispatch(EventRatingPopup);
    return true;
}

void DialogViewRating::initStars() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i] = addPicture(controller->skinManager->getSkinPopupStar(), {0, 0});
        stars[i]->setScale(kStarScales[i]);
    }
}

void DialogViewRating::initLabels() {
    // Without a rating manager the step counts as 0, which takes the first wording.
    const int step = controller->ratingManager ? controller->ratingManager->currentStep : 0;
    const MessageSet& set = kRatingMessages[step == 1 || step == 2 ? step : 0];
    const Size natural = boxPictureSize();
    for (const char* key : set.keys) {
        messages.push_back(addTextLabel(key, 24, 0.8f * natural.width));
    }
    Node* middle = stars[2];
    const float star = middle->getContentSize().height;
    // Room for the star, the text with 30% to spare, and half the picture's natural height for the
    // buttons and margins. A star of 100, labels of 60 in total and a picture of 400 give 110 + 78
    // + 200 = 388. The star's centre is then at 194 - 110 = 84, and the messages hang from 24,
    // just under its lower edge at 34.
    resizeBox({natural.width, 1.1f * star + 1.3f * totalHeight(messages) + 0.5f * natural.height});
    middle->setPosition(0, 0.5f * getContentSize().height - 1.1f * star);
    hangBelow(messages, set.hang, middle->getPosition().y - 0.6f * star);
}

void DialogViewRating::initMenu() {
    const float bottom = -0.5f * getContentSize().height;
    rateItem = addButton("dialogs/menu_ok.png", rateCallback);
    rateItem->setPosition(0.9f * rateItem->getContentSize().width, rateItem->getContentSize().height + bottom);
    cancelItem = addButton("dialogs/menu_cancel.png", cancelCallback);
    cancelItem->setScale(0.8f);
    cancelItem->setPosition(-0.9f * cancelItem->getContentSize().width, cancelItem->getContentSize().height + bottom);
}

void DialogViewRating::positionStars() {
    auto width = [](const Node* node) { return node->getContentSize().width; };
    const Node* middle = stars[2];
    const float y = middle->getPosition().y;
    // The inner stars come first, as the outer ones are measured from them. With a content width
    // of 50 for each star, the centres are at 0, 55 and 105 on the right and mirrored on the left;
    // drawn at their scales of 1, 0.9 and 0.8, all neighbours are 7.5 apart.
    stars[1]->setPosition(middle->getPosition().x - 0.6f * width(middle) - 0.5f * width(stars[1]), y);
    stars[3]->setPosition(middle->getPosition().x + 0.6f * width(middle) + 0.5f * width(stars[3]), y);
    stars[0]->setPosition(stars[1]->getPosition().x - 0.5f * width(stars[1]) - 0.5f * width(stars[0]), y);
    stars[4]->setPosition(stars[3]->getPosition().x + 0.5f * width(stars[3]) + 0.5f * width(stars[4]), y);
}

bool DialogViewRatingThankYou::init() {
    addBox(1, 1);
    addTitleAndMessage("IDS_RATING_THANKYOU_TITLE", 44, "IDS_RATING_THANKYOU_MSG", 30, 0.8f * getContentSize().width,
                       1.6f, 1.2f);
    const float height = getContentSize().height;

    addMenu();
    okItem = addButton("dialogs/menu_ok.png", clickThen(&GameController::doDialogCancel));
    okItem->setPosition(0, okItem->getContentSize().height - 0.5f * height);
    dispatch(EventRatingPopup);
    return true;
}

bool DialogViewRatingPostpone::init() {
    addBox(1, 1, "popup_paper.9.png");
    addMenu();
    const Size natural = getContentSize();
    const MessageSet& set = kPostponeMessages[nextPostponeSet()];
    for (const char* key : set.keys) {
        Label* label = addTextLabel(key, 24, 0.9f * natural.width);
        label->setColor({0, 0, 0});
        messages.push_back(label);
    }
    resizeBox({natural.width, 1.3f * totalHeight(messages) + 0.5f * natural.height});
    const float height = getContentSize().height;
    // There are no stars here, so the first message is measured from the top edge of the resized
    // box.
    hangBelow(messages, set.hang, 0.5f * height);

    okItem = addButton(controller->skinManager->getSkinPopupMenuItemOk(), clickThen(&GameController::doDialogCancel));
    okItem->setPosition(0, 0.8f * okItem->getContentSize().height - 0.5f * height);
    dispatch(EventRatingPopup);
    return true;
}

} // namespace trove
