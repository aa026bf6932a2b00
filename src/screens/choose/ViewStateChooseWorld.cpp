/*
 * Runs the world choice as a small state machine over two flags, chestsShown and levelsShown.
 * Setup builds a page for each world and starts in the chest mode, where update restyles the pages
 * each frame by their distance from a stored centre point. Choosing a world, or the right arrow,
 * fades the pages out and builds a level grid; the left arrow fades the grid out and brings the
 * pages back. The strip's height, insetHeight, is set first, since the panel, the pages and the
 * grid are all laid out by it.
 */
#include "screens/choose/ViewStateChooseWorld.h"

#include "app/controller/GameController.h"
#include "app/services/LanguageManager.h"
#include "app/state/CustomEventType.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "model/game/Game.h"
#include "model/progress/World.h"
#include "model/progress/WorldsManager.h"
#include "screens/ScreenStyle.h"
#include "screens/VisibleArea.h"
#include "screens/choose/ChooseScreen.h"
#include "screens/choose/LevelGrid.h"
#include "screens/choose/LevelView.h"
#include "screens/choose/WorldView.h"
#include "screens/panels/ViewTopPanelChooseScreen.h"
#include "ui/CustomPageView.h"
#include "ui/PanelPoints.h"
#include "ui/views/ViewDirector.h"

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

constexpr Rgb kPageInk{58, 40, 46};
constexpr Rgb kPointsInk{79, 44, 23};
constexpr float kPageMargin = 10;
constexpr float kFarScale = 0.7f;
// Added to a chest's opacity, so that a far chest stays faintly visible after its labels have
// faded out.
constexpr float kChestFloor = 75;

// A missing node counts as height 0, so update can ask for a child that a page may lack.
float heightOf(const Node* node) {
    return node ? node->getContentSize().height : 0;
}

} // namespace

bool ViewStateChooseWorld::init() {
    if (!ViewState::init())
        return false;
    setName("StateChooseWorld");
    setStayUntilCleared(true);
    return true;
}

void ViewStateChooseWorld::setup(GameController* gameController) {
    ViewState::setup(gameController);
    initBackground();
    const VisibleArea area = VisibleArea::get();
    // This block runs before the panel and the pages are made, because both read insetHeight.
    // Without an inset there is no strip and the height stays 0.
    if (const float inset = controller->getSafeAreaInsetTop(); inset > 0) {
        insetStrip = create<Sprite>("panel_top_inset.png");
        const Size size = insetStrip->getContentSize();
        if (size.width > 0 && size.height > 0)
            insetStrip->setScale(area.size.width / size.width, inset / size.height);
        // The bounding box gives the height after scaling, which is what the panel has to clear.
        insetHeight = insetStrip->getBoundingBox().size.height;
        insetStrip->setPosition(area.origin.x + size.width / 2, area.origin.y + area.size.height - insetHeight / 2);
        addChild(insetStrip, 10);
    }
    topPanel = addChooseTopPanel(
        *this, controller, "IDS_TITLE_CHOOSE_WORLD", [this](MenuItem&) { onMenuLeft(); },
        [this](MenuItem&) { onMenuRight(); }, insetHeight);
    initChests();
    // The pages must exist by now, as this scrolls to one of them and measures where it rests.
    showChests();
    initLabels();
    overlay = addOverlay(*this);
}

void ViewStateChooseWorld::initBackground() {
    background = addChooseBackground(*this);
}

Label* ViewStateChooseWorld::makeLabel(const std::string& text, float size, float width) const {
    auto* label = create<Label>(text, kPopupFont, size, width);
    label->setColor(kPageInk);
    return label;
}

Label* ViewStateChooseWorld::getLabelTitle(World* world) const {
    return makeLabel(controller->languageManager->getString("IDS_TITLE_CHOOSE_WORLD_WORLD") + " " +
                         std::to_string(world->worldId),
                     48);
}

Label* ViewStateChooseWorld::getLabelStatus(World* world) const {
    return makeLabel(std::to_string(world->getStatus()) + "%", 50);
}

Label* ViewStateChooseWorld::getLabelStars(World* world) const {
    return makeLabel(std::to_string(world->getStars()) + "/" + std::to_string(world->getTotalStars()), 40);
}

PanelPoints* ViewStateChooseWorld::getLabelPoints(World* world) const {
    auto* points = create<PanelPoints>(true);
    points->load();
    // The total is capped at what the panel can show; the comparison is made in 64 bits, before
    // any narrowing.
    points->updatePoints(std::min<std::int64_t>(world->getPoints(), PanelPoints::kMaxPoints));
    points->setBaseScale(0.75f);
    points->setColor(kPointsInk);
    points->setCascadeColorEnabled(true);
    points->setCascadeOpacityEnabled(true);
    return points;
}

void ViewStateChooseWorld::initChests() {
    const VisibleArea area = VisibleArea::get();
    pageView = create<CustomPageView>();
    pageView->setContentSize(area.size);
    pageView->setPosition(0, 0);
    pageView->removeAllPages();
    pageView->setPageMargin(kPageMargin);
    pageView->setCascadeOpacityEnabled(true);
    // Pages are narrower than the view, so the neighbours of the middle one can be seen: a width
    // of 480 gives pages of 288.
    pageSize = {0.6f * area.size.width, area.size.height};
    if (Game* game = controller->getGame())
        for (const auto& world : game->getWorldsManager()->worlds)
            addPage(world.get());
    addChild(pageView, 0);
}

// Builds one page with tagged children. The x positions and the chest's place set here last, but
// update overwrites the y, scale and opacity of the labels, so a lasting change to a label's
// height on the page belongs there.
void ViewStateChooseWorld::addPage(World* world) {
    const float w = pageSize.width;
    const float h = pageSize.height;
    const float halfInset = insetHeight / 2;
    WorldView* chest = WorldView::create(
        controller, world, [this](Widget& widget, Widget::TouchEvent event) { onWorldViewCallback(widget, event); });
    // A world whose chest can't be made gets no page, which moves the later worlds down by one
    // index.
    if (!chest)
        return;
    auto* page = create<Layout>();
    page->setContentSize(pageSize);
    page->setCascadeOpacityEnabled(true);

    chest->setScale(1);
    chest->setPosition(0.5f * w, 0.52f * h - halfInset);
    page->addChild(chest, 0, TagChest);

    Label* title = getLabelTitle(world);
    title->setPosition(0.5f * w, 0.75f * h + 0.75f * heightOf(title) - halfInset);
    page->addChild(title, 0, TagTitle);

    if (world->isUnlocked()) {
        PanelPoints* points = getLabelPoints(world);
        // The panel has a base scale of its own, 0.75, which update multiplies by the page's
        // scale.
        points->setScale(points->getBaseScale());
        points->setPosition(0.5f * w, 0.05f * h - heightOf(points) / 2 - halfInset);
        page->addChild(points, 0, TagPoints);

        Label* status = getLabelStatus(world);
        status->setPosition(0.5f * w, 0.3f * h - heightOf(status));
        page->addChild(status, 0, TagStatus);

        auto* starLeft = create<Sprite>("choose_world/star.png");
        page->addChild(starLeft, 0, TagStarLeft);
        Label* stars = getLabelStars(world);
        const Vec2 at{0.5f * w, 0.17f * h - 0.75f * heightOf(stars)};
        stars->setPosition(at);
        page->addChild(stars, 0, TagStars);
        // Each star picture keeps a little room beside the text: for a label 100 wide and a star
        // 30 wide the reach is 60 + 15 = 75, so the star begins 10 units past the label's edge.
        const float reach = 0.6f * stars->getContentSize().width + starLeft->getContentSize().width / 2;
        starLeft->setPosition(at.x - reach, at.y);
        auto* starRight = create<Sprite>("choose_world/star.png");
        starRight->setPosition(at.x + reach, at.y);
        page->addChild(starRight, 0, TagStarRight);
    } else if (world->nextToUnlock) {
        const LanguageManager* texts = controller->languageManager.get();
        Label* collect =
            makeLabel(texts->getString("IDS_CHOOSE_WORLD_COLLECT_1") + std::to_string(world->previousWorldStars) + "/" +
                          std::to_string(world->requiredStars) + texts->getString("IDS_CHOOSE_WORLD_COLLECT_2"),
                      32, 1.3f * w);
        collect->setPosition(0.5f * w, 0.3f * h - 0.6f * heightOf(collect));
        page->addChild(collect, 0, TagCollect);
    }
    pageView->addPage(page);
    // The list lets update walk over the pages without asking the page view.
    pages.push_back(page);
}

// Enters the chest mode: it scrolls to the current world's page without delay, takes that page's
// position as the centre, styles all pages once and then fades the view in.
void ViewStateChooseWorld::showChests() {
    if (!pageView)
        return;
    // Set before update(0) below, which returns at once while the flag is false.
    chestsShown = true;
    pageView->setVisible(true);
    const World* world = controller->getGame() ? controller->getGame()->getCurrentWorld() : nullptr;
    // World ids count from 1 and pages from 0, so world 3 is page 2. This relies on the pages
    // being in id order with none left out. The max keeps an id of 0 from wrapping round to a huge
    // unsigned index.
    const std::size_t index = world ? static_cast<std::size_t>(std::max(world->worldId - 1, 0)) : 0;
    pageView->scrollToPage(index, 0);
    // Measured right after the jump, while the page is at rest; update takes its distances from
    // this point.
    if (Node* page = pageView->getPage(index))
        centre = page->getParent()->convertToWorldSpace(page->getPosition());
    scheduleUpdate();
    update(0);
    // Ends a fade-out that may still be running, whose last step would hide the view again.
    pageView->stopAllActions();
    pageView->setOpacity(0);
    pageView->runAction(fadeIn(kOverlaySeconds));
}

void ViewStateChooseWorld::hideChests() {
    if (!pageView)
        return;
    chestsShown = false;
    // The pages keep their last look while they fade, and no frame time is spent on them once
    // hidden.
    unscheduleUpdate();
    pageView->stopAllActions();
    pageView->runAction(sequence(fadeOut(kOverlaySeconds), hide()));
}

// Turns each page's distance d from the centre into a scale and an opacity. With pages 288 wide, d
// = 144 gives a scale of 0.85, t = 0.5, an alpha of 127 for the labels and 202 for the chest. From
// d = 288 on, the values stay at 0.7, 0 and 75.
void ViewStateChooseWorld::update(float) {
    if (!chestsShown)
        return;
    const float width = pageSize.width;
    for (Node* page : pages) {
        // World space is used because the pages move with their container when the finger swipes,
        // while their own positions in it do not show that.
        const float d = std::abs(page->getParent()->convertToWorldSpace(page->getPosition()).x - centre.x);
        const float scale = d >= width ? kFarScale : 1 - 0.3f * d / width;
        const float t = std::min(d, width) / width;
        const float alpha = std::floor((1 - t) * 255);
        const float h = pageSize.height;
        const float halfInset = insetHeight / 2;

        if (Node* chest = page->getChildByTag(TagChest)) {
            chest->setScale(scale);
            chest->setOpacity(std::min(255.0f, std::floor((1 - t) * 255 + kChestFloor)));
        }
        // Styles one tagged child, or does nothing when the page lacks it. The function y receives
        // the unscaled height, so the layout does not feed back on the scale set just before.
        auto place = [&](int tag, auto y, float scaleFactor = 1) {
            Node* child = page->getChildByTag(tag);
            if (!child)
                return;
            child->setOpacity(alpha);
            child->setScale(scale * scaleFactor);
            child->setPositionY(y(heightOf(child)));
        };
        // A title 60 high sits 45 above the 0.75 line in the middle and sinks to that line at t =
        // 1, which keeps it near its shrinking chest.
        place(TagTitle, [&](float height) { return 0.75f * h + 0.75f * height - 0.75f * t * height - halfInset; });
        place(TagCollect, [&](float height) { return 0.3f * h - height + 0.75f * t * height; });
        Node* points = page->getChildByTag(TagPoints);
        // Only open worlds have a points panel, and the stars and the status come with it, so
        // other pages are done here.
        if (!points)
            continue;
        place(
            TagPoints, [&](float height) { return 0.3f * h - 0.5f * height + 0.5f * t * height - halfInset; },
            static_cast<PanelPoints*>(points)->getBaseScale());
        // The text and both star pictures share one y, so they stay in line as the page shrinks.
        const float starsHeight = heightOf(page->getChildByTag(TagStars));
        const float starsY = 0.25f * h - starsHeight + 0.75f * t * starsHeight;
        place(TagStars, [&](float) { return starsY; });
        place(TagStarLeft, [&](float) { return starsY; });
        place(TagStarRight, [&](float) { return starsY; });
        // The rise uses the height of the stars label, not its own, so both rows move by the same
        // amount.
        place(TagStatus, [&](float height) { return 0.18f * h - height + 0.75f * t * starsHeight; });
    }
}

void ViewStateChooseWorld::initLevels() {
    // The old grid is replaced, not reused, because its buttons belong to the world and progress
    // it was built with.
    if (levelsView)
        levelsView->removeFromParent();
    const float top = (topPanel ? static_cast<float>(topPanel->getPanelHeight()) : 0) + insetHeight;
    levelsView = LevelGrid::build(
        controller, top, [this](Widget& button, Widget::TouchEvent event) { onLevelViewCallback(button, event); });
    addChild(levelsView, 0);
}

void ViewStateChooseWorld::showLevels() {
    levelsShown = true;
    if (!levelsView)
        return;
    levelsView->setVisible(true);
    // Starts from nothing, so that the new grid does not flash at full opacity before the fade.
    levelsView->setOpacity(0);
    levelsView->runAction(fadeIn(kOverlaySeconds));
}

// The grid is only hidden at the end of the fade; it stays a child of the screen until initLevels
// removes it.
void ViewStateChooseWorld::hideLevels() {
    levelsShown = false;
    if (levelsView)
        levelsView->runAction(sequence(fadeOut(kOverlaySeconds), hide()));
}

// Picks the title by levelsShown, so it has to be called after the mode has changed.
void ViewStateChooseWorld::updateTopPanel() {
    if (topPanel)
        topPanel->setTitle(
            controller->languageManager->getString(levelsShown ? "IDS_TITLE_CHOOSE_LEVEL" : "IDS_TITLE_CHOOSE_WORLD"),
            true);
}

// The grid is built from the game's current world, so a caller that picks another world must set
// it first.
void ViewStateChooseWorld::openLevels() {
    hideChests();
    initLevels();
    showLevels();
    updateTopPanel();
}

void ViewStateChooseWorld::onInitAnimationIn() {
    queueOverlayIn(*this, overlay);
}

void ViewStateChooseWorld::onInitAnimationOut() {
    queueOverlayOut(*this, overlay);
}

bool ViewStateChooseWorld::handleBackButton() {
    onMenuLeft();
    return true;
}

// Steps back one level: from the chests to the main menu, from the grid to the chests. With both
// flags equal it does nothing but dispatch the click.
void ViewStateChooseWorld::onMenuLeft() {
    controller->dispatchEvent(EventClick);
    if (chestsShown && !levelsShown) {
        controller->doLoadingMainMenu();
    } else if (levelsShown && !chestsShown) {
        hideLevels();
        showChests();
        updateTopPanel();
    }
}

void ViewStateChooseWorld::onMenuRight() {
    controller->dispatchEvent(EventClick);
    if (chestsShown && !levelsShown)
        openLevels();
    else if (levelsShown && !chestsShown)
        controller->doLoadingPlayLevel();
}

void ViewStateChooseWorld::onWorldViewCallback(Widget& chest, Widget::TouchEvent event) {
    if (event != Widget::TouchEvent::Ended)
        return;
    controller->dispatchEvent(EventClick);
    // Sets the chosen world before openLevels, whose grid depends on it. The cast holds because
    // addPage gives this callback to WorldView chests alone.
    controller->getGame()->playWorld(static_cast<WorldView&>(chest).getWorld()->worldId);
    openLevels();
}

void ViewStateChooseWorld::onLevelViewCallback(Widget& button, Widget::TouchEvent event) {
    if (event != Widget::TouchEvent::Ended)
        return;
    controller->dispatchEvent(EventClick);
    // The tapped number becomes the current level before the load starts, since the load call
    // takes no level of its own.
    controller->getGame()->setCurrentLevel(static_cast<LevelView&>(button).getNumber());
    controller->doLoadingPlayLevel();
}

} // namespace trove
