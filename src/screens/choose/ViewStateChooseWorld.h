#pragma once

#include "app/state/ViewState.h"
#include "engine/widgets/Widget.h"
#include "ui/CustomDrawNode.h"

#include <string>
#include <vector>

namespace trove {

class CustomPageView;
class Label;
class PanelPoints;
class ScrollView;
class Sprite;
class ViewTopPanelChooseScreen;
class World;

/// The choice of world, in two modes on one background. In the chest mode each world has a page in a row that the
/// finger swipes: its chest, its title and, once it is open, its points, its share of finished levels and its stars;
/// the world next to open says how many stars it still needs. The page in the middle is drawn full size and the
/// others shrink and fade with their distance, every frame, so that the effect follows the finger. In the level
/// mode the pages fade away and the level grid of the chosen world takes their place.
class ViewStateChooseWorld : public ViewState {
public:
    /// The tags by which the per-frame update finds a page's children.
    enum PageTag {
        TagChest = 17,
        TagTitle = 27,
        TagStatus = 37,
        TagCollect = 38,
        TagStars = 47,
        TagStarLeft = 57,
        TagStarRight = 58,
        TagPoints = 60
    };

    ViewStateChooseWorld() : ViewState(StateChooseWorld) {}

    [[nodiscard]] bool init() override;
    void setup(GameController* gameController) override;
    [[nodiscard]] bool handleBackButton() override;

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void update(float seconds) override;

    [[nodiscard]] CustomPageView* getPageView() const { return pageView; }
    [[nodiscard]] const std::vector<Node*>& getPages() const { return pages; }
    [[nodiscard]] ScrollView* getLevelsView() const { return levelsView; }
    [[nodiscard]] ViewTopPanelChooseScreen* getTopPanel() const { return topPanel; }
    [[nodiscard]] Sprite* getInsetStrip() const { return insetStrip; }
    [[nodiscard]] bool areChestsShown() const { return chestsShown; }
    [[nodiscard]] bool areLevelsShown() const { return levelsShown; }

    void onMenuLeft();
    void onMenuRight();
    void onWorldViewCallback(Widget& chest, Widget::TouchEvent event);
    void onLevelViewCallback(Widget& button, Widget::TouchEvent event);

private:
    void initBackground();
    /// The pages carry their own labels: the screen adds none.
    void initLabels() {}
    void initChests();
    void addPage(World* world);
    void showChests();
    void hideChests();
    void initLevels();
    void showLevels();
    void hideLevels();
    void updateTopPanel();
    /// The grid of the current world, in place of the chests.
    void openLevels();

    [[nodiscard]] Label* makeLabel(const std::string& text, float size, float width = 0) const;
    [[nodiscard]] Label* getLabelTitle(World* world) const;
    [[nodiscard]] Label* getLabelStatus(World* world) const;
    [[nodiscard]] Label* getLabelStars(World* world) const;
    [[nodiscard]] PanelPoints* getLabelPoints(World* world) const;

    Sprite* background = nullptr;
    CustomPageView* pageView = nullptr;
    Sprite* insetStrip = nullptr;
    float insetHeight = 0;
    ScrollView* levelsView = nullptr;
    std::vector<Node*> pages;
    Size pageSize;
    Vec2 centre{0, 0};
    CustomDrawNode* overlay = nullptr;
    ViewTopPanelChooseScreen* topPanel = nullptr;
    bool chestsShown = false;
    bool levelsShown = false;
};

} // namespace trove
