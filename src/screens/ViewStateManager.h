#pragma once

#include "app/state/State.h"
#include "app/state/StateListener.h"
#include "app/state/ViewStateListener.h"
#include "engine/base/Ref.h"
#include "ui/views/ViewDirector.h"

#include <vector>

namespace trove {

class GameController;
class KeyListener;
class PhysicsWorld;
class TouchListener;
class ViewState;
enum class Key;

/// Turns the controller's state stack into what is on the screen: a change of state builds a full screen that
/// replaces the whole view stack, a push puts a dialog layer on top, a pop takes the top one off. It is the child of
/// the main scene, which it makes, and it owns the input that belongs to no screen: the guard that swallows touches
/// while the controller counts animations, and the back key, which it hands to the top layer.
///
/// Only the layer with the focus takes touches: a shield under the focused layer's own nodes swallows every touch
/// that its nodes leave while another layer is in the scene, so that the screens under a dialog or a curtain hear
/// nothing. A screen alone lets its touches go on to the listeners of fixed priority, such as the board's.
///
/// Its listeners (in practice the controller) hear every animation phase of its layers. Engine thread only.
class ViewStateManager : public ViewDirector, public StateListener {
public:
    /// The manager inside its new scene, or nothing when it can't be made.
    [[nodiscard]] static ViewStateManager* create(GameController* controller);
    ~ViewStateManager() override;

    [[nodiscard]] bool init(GameController* gameController);
    /// The scene to run; it holds the manager.
    [[nodiscard]] Node* getMainScene() const { return mainScene; }

    void addListener(ViewStateListener* listener) { listeners.push_back(listener); }
    void removeListener(ViewStateListener* listener);
    void removeAllListeners() { listeners.clear(); }

    /// Leaves the scene, saves the progress and the settings, and ends the engine.
    void doExit();

    void onStateChanged() override;
    void onStatePushed() override;
    void onStatePopped() override;

    void changeView(ViewLayer* layer, bool animated) override;
    void pushView(ViewLayer* layer, bool animated) override;
    void popView(bool animated) override;

    void onAnimationStart(ViewLayer* layer) override;
    void onAnimationEnd(ViewLayer* layer) override;
    void onAnimationInStart(ViewLayer* layer) override;
    void onAnimationInEnd(ViewLayer* layer) override;
    void onAnimationOutStart(ViewLayer* layer) override;
    void onAnimationOutEnd(ViewLayer* layer) override;

    void update(float seconds) override;
    void onEnter() override;

    /// Whether the guard claims a touch now; the other two touch handlers do nothing.
    [[nodiscard]] bool onTouchBegan() const;
    /// The back key goes to the top layer, unless the guard holds it. True when the key was used up.
    bool onKeyReleased(Key key);

private:
    /// The screen of that state that the top layer (the curtain or the boot screen) built ahead, or nothing.
    [[nodiscard]] ViewState* findPreparedView(State state) const;
    void showCurtain(State target);
    /// Keeps the shield under the layer that has the focus.
    void shieldFocusedLayer();
    /// Whether a layer besides the focused one is still in the scene, under it.
    [[nodiscard]] bool coversAnotherLayer() const;
    void tell(void (ViewStateListener::*phase)(ViewState*), ViewLayer* layer);
    void removeInputListeners();
    /// Tells every layer still in the scene that it is over, as the app ends.
    void terminateLayers();

    Node* mainScene = nullptr; // our parent; the engine keeps it
    GameController* controller = nullptr;
    std::vector<ViewStateListener*> listeners;
    Ptr<KeyListener> keyAfterLayers;
    Ptr<KeyListener> keyFirst;
    Ptr<TouchListener> guard;
    Ptr<Node> shield;
    bool entered = false;
};

} // namespace trove
