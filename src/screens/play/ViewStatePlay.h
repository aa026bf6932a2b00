#pragma once

#include "app/state/ViewState.h"
#include "board/BoardViewListener.h"
#include "engine/base/Geometry.h"
#include "model/game/CustomEventListener.h"
#include "model/game/GameListener.h"
#include "ui/CustomDrawNode.h"

namespace trove {

class BoardView;
class Game;
class Menu;
class MenuItem;
class MenuItemImageBright;
class PowerupsView;
class Sprite;
class ViewTopPanelPlay;

/// The game screen: the board of the current level under the top panel with the points, the menu and undo buttons
/// and the powerup bar, over the location's chest, with a gap for the banner at the bottom. Its `setup` starts the
/// level in the game and builds the board view for it; then it follows the game: fields burst away and fly in again
/// on a restart, the board slides out and the next one in for a next level, the points roll, and a powerup move locks
/// the board until its effect has played.
///
/// Only the board view of the game's current board takes touches and plays moves, and only while the screen has the
/// focus: a dialog over the screen, or a board sliding out, hears nothing.
class ViewStatePlay : public ViewState, public GameListener, public BoardViewListener, public CustomEventListener {
public:
    static constexpr float kBoardSlideSeconds = 0.75f;
    static constexpr float kNextBoardWait = 0.5f;

    ViewStatePlay() : ViewState(StatePlay) {}
    ~ViewStatePlay() override;

    [[nodiscard]] bool init() override;
    void setup(GameController* gameController) override;
    [[nodiscard]] bool handleBackButton() override;

    void onTerm() override;
    void onFocus() override;
    void onLostFocus() override;
    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationInEnd() override;
    void onAnimationOutEnd() override;

    void onLevelRestarted() override { onLevelRestartedNew(); }
    void onLevelRestartedNew() override;
    void onLevelNext() override;
    void onActionEnd(ActionBoard* action) override;
    void onPlayerChanged() override;
    void onResetEnd() override;
    void onEvent(CustomEventType type, int value) override;

    /// The gap kept free for the banner at the bottom, in design units.
    [[nodiscard]] float getBannerHeight() const;
    /// The rectangle that the board view lays its board out in.
    [[nodiscard]] Rect getBoardArea() const;
    /// An older, plainer measure of the play area, kept with the screen: the visible size less the side margin, the
    /// panel, the banner gap, the bottom inset and twice the powerup bar.
    [[nodiscard]] Rect getArea() const;

    /// Undoes the last move; the undo button's own callback checks first whether an undo is possible.
    void onMenuUndo();
    void menuPowerupHammerCallback(MenuItem& sender);
    void menuPowerupWandCallback(MenuItem& sender);
    void menuPowerupBombCallback(MenuItem& sender);
    void boardViewAnimationInFinished();

    [[nodiscard]] BoardView* getBoardView() const { return boardView; }
    [[nodiscard]] ViewTopPanelPlay* getTopPanel() const { return topPanel; }
    [[nodiscard]] PowerupsView* getPowerupsView() const { return powerupsView; }
    [[nodiscard]] MenuItemImageBright* getMenuItem() const { return menuItem; }
    [[nodiscard]] MenuItemImageBright* getUndoItem() const { return undoItem; }
    [[nodiscard]] Sprite* getChest() const { return chest; }

private:
    void initBackground();
    void initMenu();
    void initBoard();
    /// The level could not be played: back to the choice of world, once the screen is in the scene.
    void leaveUnplayableLevel();
    float moveBoardIn(float wait);
    float moveBoardOut(float wait);
    void updateTopPanel();
    /// The board hears touches only while the screen has the focus and no powerup effect is playing.
    void updateBoardTouches();
    /// Lets go of the board view: out of the game's listeners, deaf to touches.
    void retireBoardView();
    void menuMenuCallback(MenuItem& sender);
    void menuUndoCallback(MenuItem& sender);
    void onLevelRestartOutFinished();
    void onLevelRestartInFinished();
    void onLevelNextOutFinished();
    void onLevelNextInFinished();
    void onLevelNewInFinished();
    void leaveGame();
    [[nodiscard]] Game* game() const;

    BoardView* boardView = nullptr;
    ViewTopPanelPlay* topPanel = nullptr;
    Sprite* insetStrip = nullptr;
    float insetHeight = 0;
    Sprite* background = nullptr;
    Sprite* chest = nullptr;
    CustomDrawNode* overlay = nullptr;
    Menu* menu = nullptr;
    MenuItemImageBright* menuItem = nullptr;
    MenuItemImageBright* undoItem = nullptr;
    PowerupsView* powerupsView = nullptr;
    bool powerupAnimating = false;
    bool listening = false;
};

} // namespace trove
