#pragma once

#include "app/state/ViewState.h"

#include <array>

namespace trove {

class Label;
class Menu;
class MenuItem;
class MenuItemToggle;
class Node;
class TimedAction;

/// A full screen of settings: switches for music, sound and the colour-blind mode and buttons to rate and to share
/// the app, each a tilted picture with a white caption under it, scattered over the screen, and a back button in a
/// panel at the top left. The items fly in from the sides with random tilts and fly out again when the screen goes.
/// It is the one place that switches the colour-blind mode. Every switch writes the settings down at once.
class ViewStateSettings : public ViewState {
public:
    /// The five items in the order of the menu.
    enum Slot { Share, Rate, Music, Sound, Blind, kSlots };

    [[nodiscard]] bool init() override;
    void setup(GameController* gameController) override;
    [[nodiscard]] bool handleBackButton() override;
    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationInEnd() override;
    void onAnimationOutEnd() override;

    [[nodiscard]] MenuItem* getItem(Slot slot) const { return items[slot].item; }
    [[nodiscard]] Label* getCaption(Slot slot) const { return items[slot].caption; }
    [[nodiscard]] MenuItem* getBackItem() const { return backItem; }
    [[nodiscard]] Node* getPanel() const { return panel; }

    void menuBack();
    void menuRateMeCallback();
    void menuShareCallback();
    void menuMusicCallback() { menuToggleCallback(Music); }
    void menuSoundCallback() { menuToggleCallback(Sound); }
    void menuBlindModeCallback() { menuToggleCallback(Blind); }

    /// The items' motions come in slowing down and leave speeding up.
    [[nodiscard]] static TimedAction* getActionIn(TimedAction* action);
    [[nodiscard]] static TimedAction* getActionOut(TimedAction* action);

private:
    struct Item {
        MenuItem* item = nullptr;
        Label* caption = nullptr;
        Vec2 home{0, 0};
        float rotation = 0;
    };

    void initPanel();
    void initItems();
    Item& addItem(Slot slot, MenuItem* item, const char* captionKey);
    MenuItemToggle* addToggle(Slot slot, bool on);
    void menuToggleCallback(Slot slot);
    void setCaption(Slot slot, const char* key);

    Menu* menu = nullptr;
    MenuItem* backItem = nullptr;
    Node* panel = nullptr;
    std::array<Item, kSlots> items{};
};

} // namespace trove
