#include "Playthrough.h"

#include "app/controller/GameController.h"
#include "app/state/ViewState.h"
#include "board/BoardView.h"
#include "board/FieldSprite.h"
#include "dialogs/DialogViewTutorial.h"
#include "engine/Engine.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/store/StorageBase.h"
#include "platform/Files.h"
#include "screens/ViewStateManager.h"
#include "screens/choose/LevelView.h"
#include "screens/choose/ViewStateChooseWorld.h"
#include "screens/loader/ViewStateLoader.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <cstdlib>
#include <sstream>

namespace trove {

Playthrough::Playthrough() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
}

Playthrough::~Playthrough() {
    application.reset();
}

bool Playthrough::launch() {
    // The stores live as long as the process; each launch reads them afresh from the data folder.
    resetStores();
    ended = false;
    application = std::make_unique<Application>();
    return application->applicationDidFinishLaunching();
}

void Playthrough::quit() {
    application->getEngine()->quit();
    play(1.0 / 60);
    application.reset();
}

void Playthrough::play(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !ended; ++frame) {
        sandbox.clock.advance(1.0 / 60);
        ended = !application->getEngine()->frame();
    }
}

bool Playthrough::playUntil(const std::function<bool()>& condition, double seconds) {
    for (double played = 0; played < seconds; played += 1.0 / 60) {
        if (condition())
            return true;
        play(1.0 / 60);
    }
    return condition();
}

bool Playthrough::waitFor(State state, double seconds) {
    return playUntil(
        [&] {
            const auto* layer = manager() ? dynamic_cast<ViewState*>(manager()->getCurrentView()) : nullptr;
            return layer && layer->getStateId() == state && !layer->isAnimatingIn();
        },
        seconds);
}

bool Playthrough::waitForLevel(int level, double seconds) {
    return playUntil([&] { return game().getPlayer()->getCurrentLevelId() == level; }, seconds) &&
           waitFor(StatePlay, seconds) && board() != nullptr;
}

void Playthrough::tap(const Node* node) {
    const Size size = node->getContentSize();
    const Vec2 point = node->convertToWorldSpace({size.width / 2, size.height / 2});
    Engine& engine = *application->getEngine();
    engine.injectTouch(TouchPhase::Began, point);
    play(1.0 / 60);
    engine.injectTouch(TouchPhase::Ended, point);
    play(1.0 / 60);
}

void Playthrough::pressBack() {
    application->getEngine()->injectKey(Key::Back);
    play(1.0 / 60);
}

State Playthrough::shownState() const {
    const auto* layer = manager() ? dynamic_cast<ViewState*>(manager()->getCurrentView()) : nullptr;
    return layer ? layer->getStateId() : StateNone;
}

Game& Playthrough::game() const {
    return *application->getController()->getGame();
}

BoardView* Playthrough::board() const {
    return find<BoardView>();
}

bool Playthrough::acceptPrivacy() {
    if (!waitFor(StateLoader))
        return false;
    auto* loader = find<ViewStateLoader>();
    if (!playUntil([&] { return loader->getPopup() && loader->getPopup()->isVisible(); }))
        return false;
    tap(loader->getItemOk());
    return waitFor(StateMainMenu);
}

bool Playthrough::openLevel(int number) {
    tap(find<ViewStateMainMenu>()->getItemPlay());
    if (!waitFor(StateChooseWorld))
        return false;
    auto* worlds = find<ViewStateChooseWorld>();
    play(0.5);
    tap(worlds->getPages()[0]->getChildByTag(ViewStateChooseWorld::TagChest));
    if (!playUntil([&] { return worlds->areLevelsShown(); }))
        return false;
    play(0.5);
    for (const Ptr<Node>& child : worlds->getLevelsView()->getInnerContainer()->getChildren())
        if (auto* button = dynamic_cast<LevelView*>(child.get()); button && button->getNumber() == number) {
            tap(button);
            return playUntil([this] { return board() != nullptr && shownState() != StateLoadingPlay; });
        }
    return false;
}

bool Playthrough::playTutorial() {
    if (!openLevel(1) || !waitFor(StateDialogTutorialLevelInfo))
        return false;
    tap(find<DialogViewTutorialLevelInfo>()->okItem);
    if (!waitFor(StatePlay))
        return false;
    (void)followHints();
    if (!waitFor(StateDialogTutorialLevelFinished))
        return false;
    tap(find<DialogViewTutorialLevelFinished>()->okItem);
    if (!waitForLevel(2))
        return false;
    play(1);
    return true;
}

int Playthrough::followHints() {
    int hints = 0;
    while (shownState() == StatePlay && hints < 20) {
        play(1);
        if (!tapHint())
            break;
        ++hints;
        play(2);
    }
    return hints;
}

void Playthrough::playMoves(const std::vector<std::pair<int, int>>& taps) {
    for (const auto& [x, y] : taps) {
        tapCell(x, y);
        play(2);
    }
}

void Playthrough::tapCell(int x, int y) {
    if (const FieldSprite* field = board() ? board()->getField(x, y) : nullptr)
        tap(field);
}

bool Playthrough::tapHint() {
    const Board& shown = *game().getBoard();
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.isInChainHint(x, y)) {
                tapCell(x, y);
                return true;
            }
    return false;
}

std::vector<std::pair<int, int>> Playthrough::solution() const {
    const World& world = *game().getCurrentWorld();
    const int level = game().getPlayer()->getCurrentLevelId();
    const auto text = Files::readAsset("levels/world_" + std::to_string(world.worldId) + "/" +
                                       world.levelPaths[static_cast<std::size_t>(level - 1)]);
    std::vector<std::pair<int, int>> taps;
    std::istringstream lines(text ? *text : "");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("solution ", 0) != 0)
            continue;
        std::istringstream words(line.substr(9));
        for (std::string word; words >> word;)
            taps.emplace_back(std::stoi(word), std::stoi(word.substr(word.find(',') + 1)));
    }
    return taps;
}

ViewStateManager* Playthrough::manager() const {
    return find<ViewStateManager>();
}

void Playthrough::visit(const std::function<void(Node&)>& each) const {
    const std::function<void(Node&)> walk = [&](Node& node) {
        if (!node.isVisible())
            return;
        each(node);
        for (const Ptr<Node>& child : node.getChildren())
            walk(*child);
    };
    if (Node* scene = application && application->getEngine() ? application->getEngine()->getScene() : nullptr)
        walk(*scene);
}

} // namespace trove
