#pragma once

#include "app/state/ViewState.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/Widget.h"
#include "screens/CurtainHalves.h"

#include <memory>

namespace trove {

class LoadingManager;
class Menu;
class MenuItem;
class NineSlice;
class ScrollView;
class Sprite;
class ViewStateMainMenu;

/// The first screen: the loading logo over two background halves and a progress bar. On the first launch it asks
/// the player to accept the privacy notice before anything loads; then it runs the loading steps one sub-step a
/// tick while the bar fills, builds the main menu ahead and asks the controller to start. When it goes, its halves
/// slide apart over the main menu inserted under it. The back key is swallowed throughout.
class ViewStateLoader : public ViewState {
public:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kWaitSeconds = 0.05f;
    static constexpr int kTickTag = 901;

    ViewStateLoader();
    ~ViewStateLoader() override;

    [[nodiscard]] bool init() override;
    void setup(GameController* gameController) override;
    [[nodiscard]] bool handleBackButton() override { return true; }

    void onInitAnimationIn() override;
    void onInitAnimationOut() override;
    void onAnimationInEnd() override;
    void onAnimationOutEnd() override;
    void onTerm() override;

    /// The main menu built at the end of loading, until the controller has shown it.
    [[nodiscard]] ViewState* getPreparedView() const;
    [[nodiscard]] NineSlice* getPopup() const { return popup; }
    [[nodiscard]] MenuItem* getItemOk() const { return itemOk; }
    [[nodiscard]] MenuItem* getItemMore() const { return itemMore; }
    [[nodiscard]] Sprite* getProgressBarInner() const { return progressBarInner; }
    [[nodiscard]] LoadingManager* getLoadingManager() const { return loadingManager.get(); }

    void menuOkCallback();
    void menuMoreCallback();
    /// The two buttons' actions for touch widgets: on the touch's end only, after the click sound.
    void touchOkCallback(Widget& sender, Widget::TouchEvent event);
    void touchMoreCallback(Widget& sender, Widget::TouchEvent event);

private:
    void showPolicyDialog();
    /// The notice's message in a scroll view: from its top when it is taller than the view.
    void getPrivacyPolicy(ScrollView* scrollView, float width);
    void startLoading();
    void stepLoading();
    void scheduleTick(float seconds);
    void updateProgressBar();
    void endLoading();
    void goingToPlay();

    Sprite* logo = nullptr;
    Sprite* progressBar = nullptr;
    Sprite* progressBarInner = nullptr;
    Rect progressRect;
    NineSlice* popup = nullptr;
    Ptr<ViewStateMainMenu> preparedView;
    CurtainHalves halves;
    Menu* popupMenu = nullptr;
    MenuItem* itemOk = nullptr;
    MenuItem* itemMore = nullptr;
    std::unique_ptr<LoadingManager> loadingManager;
};

} // namespace trove
