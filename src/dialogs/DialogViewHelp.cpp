/*
 * Shows the help as a row of pages, one at a time, in a scroll view with arrows to turn them.
 * `pageIndex` is the shared state: a turn changes it, then `updateSection` builds the new page
 * from the table and swaps it in, `checkMenu` sets the arrows and `updatePageNumber` rewrites the
 * counter. Pages are not kept, so going back builds the page again.
 */
#include "dialogs/DialogViewHelp.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "dialogs/WebPageLink.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <string>

namespace trove {

namespace {

/// One page: its title, its paragraphs, whether each paragraph is a label of its own, and whether the page ends in
/// the privacy-policy button.
struct HelpPage {
    const char* titleKey;
    const char* bodyKey; // the paragraphs' keys are this followed by 1, 2 and so on
    int paragraphs;
    bool labelEachParagraph;
    bool privacyButton;
};
// `pageIndex` is used as the index here without a check, so `pageCount` must not exceed the number
// of rows.
constexpr HelpPage kPages[] = {
    {"IDS_HELP_GAMEPLAY_TITLE", "IDS_HELP_GAMEPLAY_", 5, false, false},
    {"IDS_HELP_POWERUPS_TITLE", "IDS_HELP_POWERUPS_", 5, true, false},
    {"IDS_HELP_SETTINGS_TITLE", "IDS_HELP_SETTINGS_", 6, false, false},
    {"IDS_HELP_ADS_TITLE", "IDS_HELP_ADS_", 3, false, false},
    {"IDS_HELP_POLICY_TITLE", "IDS_HELP_POLICY_", 5, false, true},
};

constexpr float kDimmed = 120;
// The space left above each part of a page, the first included.
constexpr float kGap = 10;

void setArrow(MenuItem* arrow, bool enabled) {
    arrow->setEnabled(enabled);
    arrow->setOpacity(enabled ? 255 : kDimmed);
}

} // namespace

// The order matters: the scroll view is measured from the resized box, the first page needs the
// scroll view, and `checkMenu` and `updatePageNumber` use the arrows and the label made just
// before them.
bool DialogViewHelp::init() {
    const Size visible = Engine::get().getVisibleSize();
    addBox(1, 1);
    resizeBox({0.9f * visible.width, 0.75f * visible.height});
    addMenu();
    initScrollView();
    updateSection();
    initMenu();
    checkMenu();
    initPageNumber();
    updatePageNumber();
    dispatch(EventHelp);
    return true;
}

void DialogViewHelp::initScrollView() {
    const Size box = getContentSize();
    const Size size{box.width - 40, box.height - 200};
    scrollView = create<ScrollView>();
    scrollView->setContentSize(size);
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setBounceEnabled(false);
    scrollView->setTouchEnabled(true);
    scrollView->setScrollBarColor(kTextColor);
    scrollView->setScrollBarOpacity(150);
    // The view sits 40 above the middle to leave room for the arrows. In a box 800 high it is 600
    // high and runs from -260 to 340, with 140 free below and 60 above.
    scrollView->setPosition(-0.5f * size.width, 40 - 0.5f * size.height);
    addChild(scrollView);
}

void DialogViewHelp::initMenu() {
    const SkinManager& skins = *controller->skinManager;
    const Size box = getContentSize();
    // Both arrows share this code; `side` mirrors the place. In a box 600 wide, an arrow 80 wide
    // stands at 300 - 140 = 160 to the right or left of the centre.
    auto arrow = [&](void (DialogViewHelp::*turn)(), float side) {
        // A brightening item that also has a disabled picture: the dimmed arrow.
        auto* item = create<BrightWhenSelected<MenuItemImage>>(skins.getSkinPopupMenuItemNavNext(), std::string_view{},
                                                               skins.getSkinPopupMenuItemNavNextDisabled(),
                                                               [this, turn](MenuItem&) {
                                                                   dispatch(EventClick);
                                                                   (this->*turn)();
                                                               });
        menu->addItem(item);
        const Size size = item->getContentSize();
        item->setPosition(side * (0.5f * box.width - 1.75f * size.width), -0.5f * box.height + 1.3f * size.height);
        return item;
    };
    previousItem = arrow(&DialogViewHelp::previousSection, -1);
    previousItem->setScaleX(-1); // the arrow points left
    nextItem = arrow(&DialogViewHelp::nextSection, 1);
    closeItem = addCloseButton(clickThen(&GameController::doDialogCancel));
}

// Both arrows are switched on first, so that leaving the first or last page brings back the arrow
// that was dimmed there.
void DialogViewHelp::checkMenu() {
    setArrow(previousItem, true);
    setArrow(nextItem, true);
    if (pageIndex == pageCount - 1)
        setArrow(nextItem, false);
    if (pageIndex == 0) {
        setArrow(previousItem, false);
        setArrow(nextItem, true);
    }
}

void DialogViewHelp::initPageNumber() {
    // The text stands in for a real number such as "1/5", so that the label has a size to be
    // placed by; the place is not computed again when the text changes.
    pageLabel = create<Label>("0/0", kFont, 22);
    pageLabel->setColor(kTextColor);
    addChild(pageLabel);
    const Size box = getContentSize();
    const Size size = pageLabel->getContentSize();
    pageLabel->setPosition(1.5f * size.width - 0.5f * box.width, 0.5f * box.height - size.height);
}

void DialogViewHelp::updatePageNumber() {
    pageLabel->setString(std::to_string(pageIndex + 1) + "/" + std::to_string(pageCount));
}

// Children are added in reading order, because `positionSection` stacks them in that order. The
// node isn't attached to anything yet; `updateSection` does that.
Node* DialogViewHelp::makeSection(int index, Size size) {
    const HelpPage& page = kPages[index];
    auto* node = create<Node>();
    node->setContentSize(size);
    addTextLabel(page.titleKey, 32, size.width, node);
    std::string body;
    for (int paragraph = 1; paragraph <= page.paragraphs; ++paragraph) {
        // For the second paragraph of "IDS_HELP_ADS_" the key is "IDS_HELP_ADS_2".
        const std::string key = page.bodyKey + std::to_string(paragraph);
        if (page.labelEachParagraph) {
            addLabel("\n" + text(key), 24, size.width, node, TextAlignment::Left);
        } else {
            // The paragraphs are gathered into one text, with an empty line between them and a
            // line break under the title.
            body += (paragraph == 1 ? "\n" : "\n\n") + text(key);
        }
    }
    if (!page.labelEachParagraph) {
        addLabel(body, 24, size.width, node, TextAlignment::Left);
    }
    if (page.privacyButton) {
        // The button gets a menu inside the page, so that it scrolls with the text and goes when
        // the page is replaced.
        auto* links = create<Menu>();
        auto* button = create<MenuItemImageBright>("dialogs/menu_nav_next.png", [this](MenuItem&) {
            dispatch(EventClick);
            showWebPage(WebPage::Privacy);
        });
        links->addItem(button);
        // `positionSection` reserves room by content size, so the menu has to take the size of its
        // button.
        links->setContentSize(button->getContentSize());
        node->addChild(links);
    }
    return node;
}

// The heights are summed first because y grows upwards and the stacking starts at the top. Parts
// of 40 and 100 give a total of 40 + 10 + 100 + 10 = 160; their centres come to 130 and 50, and
// the last one ends at 0.
void DialogViewHelp::positionSection(Node* page) {
    float total = 0;
    for (const Ptr<Node>& child : page->getChildren())
        total += child->getContentSize().height * child->getScaleY() + kGap;
    float top = total;
    for (const Ptr<Node>& child : page->getChildren()) {
        const float height = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, top - 0.5f * height - kGap);
        top -= height + kGap;
    }
    page->setContentSize({page->getContentSize().width, total});
}

void DialogViewHelp::updateSection() {
    const Size view = scrollView->getContentSize();
    Node* page = makeSection(pageIndex, {0.9f * view.width, view.height});
    positionSection(page);
    // Noted before `section` changes: the first page appears at once, and only later ones fade in.
    const bool replacing = section != nullptr;
    if (section)
        section->removeFromParent();
    // The parts of a page are centred on x = 0, so the page itself goes to the middle of the view.
    page->setPosition(0.5f * view.width, 0);
    scrollView->addContent(page);
    // The page's height, set by `positionSection`, decides how far the view scrolls.
    scrollView->setInnerContainerSize(page->getContentSize());
    if (replacing) {
        // Without this the fade would stop at the page node and not reach its labels.
        page->setCascadeOpacityEnabled(true);
        page->setOpacity(0);
        page->runAction(fadeIn(0.5f));
    }
    section = page;
}

// Does nothing on the last page. The index has to change first, since the three calls after it all
// read it.
void DialogViewHelp::nextSection() {
    if (pageIndex >= pageCount - 1)
        return;
    ++pageIndex;
    updateSection();
    checkMenu();
    updatePageNumber();
}

// The mirror of `nextSection`, with the first page as its limit, so the index never falls below 0.
void DialogViewHelp::previousSection() {
    if (pageIndex <= 0)
        return;
    --pageIndex;
    updateSection();
    checkMenu();
    updatePageNumber();
}

} // namespace trove
