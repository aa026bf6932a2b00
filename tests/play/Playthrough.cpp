/*
 * Drives the whole application as a player would, without a window, a sound device or real time:
 * touches and keys are injected into the engine, and a simulated clock moves on by one step per
 * frame. Everything that waits goes through play(), which draws the frames, and playUntil(), which
 * checks a condition between them. On these rest the steps of a game, from accepting the notice to
 * choosing a level and playing its solution. What is on screen is found by walking the visible
 * nodes of the scene, so most calls need a launched application and the right screen on top.
 */
#include "Playthrough.h"

#include "Playground.h"
#include "Solver.h"
#include "app/controller/GameController.h"
#include "app/state/ViewState.h"
#include "board/BoardView.h"
#include "board/FieldSprite.h"
#include "dialogs/DialogViewGotPowerup.h"
#include "dialogs/DialogViewLevelFinished.h"
#include "dialogs/DialogViewRating.h"
#include "dialogs/DialogViewTutorial.h"
#include "dialogs/DialogViewWorldNotice.h"
#include "dialogs/extras/DialogViewWelcome.h"
#include "engine/Engine.h"
#include "engine/render/Gl.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "model/board/Board.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "model/store/StorageBase.h"
#include "platform/Files.h"
#include "platform/PropertyList.h"
#include "screens/ViewStateManager.h"
#include "screens/choose/LevelView.h"
#include "screens/choose/ViewStateChooseWorld.h"
#include "screens/loader/ViewStateLoader.h"
#include "screens/menu/ViewStateMainMenu.h"
#include "ui/CustomPageView.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

namespace trove {
namespace {

/// Positions the solver may try on one layout: enough for nearly every level, and quick to give up on the rest.
constexpr int kSolverBudget = 200'000;

/// The level's text with the field rows of the board shown: as it started, or as it stands.
std::string withLayout(const std::string& text, const Board& board, bool atStart) {
    std::vector<std::string> lines;
    std::istringstream reader(text);
    for (std::string line; std::getline(reader, line);)
        lines.push_back(line);
    // The title, the board type, the gravity, the settings, the width, the height, the tile rows and a heading
    // come first.
    const std::size_t firstRow = 7 + static_cast<std::size_t>(board.height);
    // For a board 6 high the rows begin at index 13: six single lines, six tile rows and a
    // heading. If the text ends early, the rows past its end are dropped.
    for (int y = 0; y < board.height && firstRow + y < lines.size(); ++y) {
        std::string row;
        for (int x = 0; x < board.width; ++x) {
            const BoardField* field = board.getField(x, y);
            // A cell that is empty now is written as 0; the starting layout comes from the saved
            // fields, whatever has been played since.
            const int kind = atStart ? board.savedFields->at(x, y) : field ? field->type : 0;
            row += (x ? " " : "") + std::to_string(kind);
        }
        // Only the field rows are replaced; the lines around them stay as the level file has them.
        lines[firstRow + y] = row;
    }
    std::string joined;
    for (const std::string& line : lines)
        joined += line + '\n';
    return joined;
}

} // namespace

Playthrough::Playthrough() {
    // SDL reads its driver names when it starts, so they have to be set before a launch builds the
    // application. The 1 replaces values that are already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
}

Playthrough::~Playthrough() {
    // Ended here, while the sandbox and the other members that the application may still use are
    // alive.
    application.reset();
}

bool Playthrough::launch() {
    // The stores live as long as the process; each launch reads them afresh from the data folder.
    resetStores();
    // play() draws nothing once the application has ended, so the mark must go before a new start.
    ended = false;
    application = std::make_unique<Application>();
    return application->applicationDidFinishLaunching();
}

void Playthrough::quit() {
    application->getEngine()->quit();
    // One more frame lets the engine act on the request before the application is destroyed.
    play(frameSeconds);
    application.reset();
}

void Playthrough::play(double seconds) {
    // Rounded, so that a division falling just short of a whole number loses no frame: at 60
    // frames a second, half a second is 30 frames. An application that ends stops the loop early.
    for (long frame = 0; frame < std::lround(seconds / frameSeconds) && !ended; ++frame) {
        // The clock moves first, so the frame already sees the time that has passed.
        sandbox.clock.advance(frameSeconds);
        ++frames;
        ended = !application->getEngine()->frame();
    }
}

bool Playthrough::playUntil(const std::function<bool()>& condition, double seconds) {
    // The limit is game time, not real time. It runs on even when the application has ended, so
    // the loop can't hang.
    for (double played = 0; played < seconds; played += frameSeconds) {
        if (condition())
            return true;
        play(frameSeconds);
    }
    // Asked once more, as the last frame may have made it true.
    return condition();
}

bool Playthrough::waitFor(State state, double seconds) {
    return playUntil(
        [&] {
            const auto* layer = manager() ? dynamic_cast<ViewState*>(manager()->getCurrentView()) : nullptr;
            // A layer that is still coming in does not count yet, so a tap after a successful wait
            // finds it in place.
            return layer && layer->getStateId() == state && !layer->isAnimatingIn();
        },
        seconds);
}

bool Playthrough::waitForLevel(int level, double seconds) {
    // Changes of level come first, since the old level may still be in the play state. Both waits
    // have the full time, so together they may take twice as long.
    return playUntil([&] { return game().getPlayer()->getCurrentLevelId() == level; }, seconds) &&
           waitFor(StatePlay, seconds) && board() != nullptr;
}

void Playthrough::tap(const Node* node) {
    const Size size = node->getContentSize();
    // The touch goes to a point on the screen, not to the node itself: whatever lies in front at
    // the node's middle gets it.
    const Vec2 point = node->convertToWorldSpace({size.width / 2, size.height / 2});
    Engine& engine = *application->getEngine();
    engine.injectTouch(TouchPhase::Began, point);
    // A frame between down and up lets the engine handle them as two events.
    play(frameSeconds);
    engine.injectTouch(TouchPhase::Ended, point);
    play(frameSeconds);
}

void Playthrough::swipe(Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    Engine& engine = *application->getEngine();
    engine.injectTouch(TouchPhase::Began, from);
    play(frameSeconds);
    for (int step = 1; step <= kSteps; ++step) {
        // Step 2 of 8 is a quarter of the way. Moving a little in each frame makes a drag of what
        // would otherwise be a single jump.
        const float share = static_cast<float>(step) / kSteps;
        engine.injectTouch(TouchPhase::Moved, from + (to - from) * share);
        play(frameSeconds);
    }
    engine.injectTouch(TouchPhase::Ended, to);
    play(frameSeconds);
}

void Playthrough::pressBack() {
    application->getEngine()->injectKey(Key::Back);
    play(frameSeconds);
}

State Playthrough::shownState() const {
    const auto* layer = manager() ? dynamic_cast<ViewState*>(manager()->getCurrentView()) : nullptr;
    // Also StateNone before there is a scene, or when the top view is no ViewState.
    return layer ? layer->getStateId() : StateNone;
}

Game& Playthrough::game() const {
    // Needs a launched application; there is no game to refer to before.
    return *application->getController()->getGame();
}

BoardView* Playthrough::board() const {
    return find<BoardView>();
}

bool Playthrough::acceptPrivacy() {
    if (!waitFor(StateLoader))
        return false;
    auto* loader = find<ViewStateLoader>();
    // The popup may not exist at first, so both its presence and its visibility are waited for.
    if (!playUntil([&] { return loader->getPopup() && loader->getPopup()->isVisible(); }))
        return false;
    tap(loader->getItemOk());
    return waitFor(StateMainMenu);
}

bool Playthrough::openLevel(int number) {
    // Starts from the main menu, the only place where the button can be found, and always goes to
    // the first world.
    tap(find<ViewStateMainMenu>()->getItemPlay());
    return waitFor(StateChooseWorld) && chooseWorld(1) && chooseLevel(number);
}

bool Playthrough::chooseWorld(int world) {
    auto* worlds = find<ViewStateChooseWorld>();
    if (!worlds)
        return false;
    play(0.5);
    PageView& pages = *worlds->getPageView();
    // Worlds count from 1 and pages from 0.
    const auto wanted = static_cast<std::size_t>(world - 1);
    // Each swipe is meant to turn one page; the limit ends the loop if the pages stop moving.
    for (int swipes = 0; pages.getCurrentPageIndex() != wanted && swipes < 12; ++swipes) {
        const Size size = pages.getContentSize();
        const Vec2 middle = pages.convertToWorldSpace({size.width / 2, size.height / 2});
        // A finger from right to left brings the next world in.
        const Vec2 stroke{pages.getCurrentPageIndex() < wanted ? size.width / 4 : -size.width / 4, 0};
        // On a page 400 wide, going onwards drags from 100 right of the middle to 100 left of it;
        // going back does the reverse.
        swipe(middle + stroke, middle - stroke);
        // The page turns fully only after it snaps, so the index is read a little later than that.
        play(PageView::kSnapTime + 0.1);
    }
    if (pages.getCurrentPageIndex() != wanted)
        return false;
    tap(worlds->getPages()[wanted]->getChildByTag(ViewStateChooseWorld::TagChest));
    if (!playUntil([&] { return worlds->areLevelsShown(); }))
        return false;
    play(0.5);
    return true;
}

bool Playthrough::chooseLevel(int number) {
    auto* worlds = find<ViewStateChooseWorld>();
    if (!worlds)
        return false;
    // The container may hold other nodes too, so only level buttons with the wanted number count.
    // A level that is not in the opened world gives false.
    for (const Ptr<Node>& child : worlds->getLevelsView()->getInnerContainer()->getChildren())
        if (auto* button = dynamic_cast<LevelView*>(child.get()); button && button->getNumber() == number) {
            tap(button);
            // The board can exist while the loading screen is still up, so both are asked for. The
            // state need not be the play state, as a briefing may lie over the board.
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
    // The number of hints does not matter here: the result dialog is what proves that the tutorial
    // was finished.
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
    // The limit keeps a hint that never goes away from holding the loop for ever.
    while (shownState() == StatePlay && hints < 20) {
        // Gives the next hint time to appear; the longer wait after the tap lets the move play
        // out.
        play(1);
        if (!tapHint())
            break;
        ++hints;
        play(2);
    }
    return hints;
}

void Playthrough::playMoves(const std::vector<std::pair<int, int>>& taps) {
    // Dialogs are not answered here: settle() returns at once when one comes up, and the remaining
    // taps find what the board still shows.
    for (const auto& [x, y] : taps) {
        tapCell(x, y);
        (void)settle();
    }
}

bool Playthrough::playSolution() {
    // The solution is read once, before the first tap. Each tap waits for the board, because the
    // move before it may still be running.
    for (const auto& [x, y] : solution()) {
        (void)settle();
        // One notice can follow another, so they are answered until none is left.
        while (answerNotice())
            (void)settle();
        tapCell(x, y);
    }
    // The condition does work of its own: it closes notices that come before the result. The last
    // wait lets the result dialog finish coming in.
    return playUntil([this] { return !answerNotice() && shownState() == StateDialogLevelFinished; }) &&
           waitFor(StateDialogLevelFinished);
}

bool Playthrough::goOnTo(int level) {
    tap(find<DialogViewLevelFinished>()->nextItem);
    // Notices may come between the result and the next level, so each check closes one if it is
    // there and then looks at the state anew.
    return playUntil(
        [&] {
            (void)answerNotice();
            return game().getPlayer()->getCurrentLevelId() == level && shownState() == StatePlay && board();
        },
        20);
}

bool Playthrough::boardSettled() const {
    const BoardView* view = shownState() == StatePlay ? board() : nullptr;
    if (!view || !view->showsGameBoard())
        return false;
    // The board's own passages: a level or a new try coming in or going, an undo, a powerup. The bursts of the
    // pieces taken fade on their own, and a move ends a moment after its pieces have landed; a player need wait
    // for neither.
    for (const int passage : {BoardView::kTagUndo, BoardView::kTagFieldsRestarted, BoardView::kTagNextLevel,
                              BoardView::kTagFieldsIn, BoardView::kTagFieldsOut, BoardView::kTagPowerup})
        if (view->getActionByTag(passage))
            return false;
    // Cells without a piece have no sprite, and a piece that still moves has an action running.
    for (const FieldSprite* field : *view->getFieldSprites())
        if (field && field->getNumberOfRunningActions() > 0)
            return false;
    // A dialog on its way out, or the curtain opening, still holds the touches.
    int layers = 0;
    // The board's own screen counts as one layer. A second one settles the matter, so the walk
    // stops there.
    visit([&layers](Node& node) {
        layers += dynamic_cast<ViewState*>(&node) != nullptr;
        return layers > 1;
    });
    return layers == 1;
}

bool Playthrough::settle(double seconds) {
    // A move shows in the frame after its tap at the earliest.
    play(frameSeconds);
    // A new level's board slides in from above, and takes taps on the way: a player waits until it stands still,
    // or a tap may land on the powerup bar in front of it.
    std::optional<Vec2> last;
    return playUntil(
        [&] {
            // A dialog or another screen ends the wait with true, so true alone does not say that
            // the board takes taps.
            if (shownState() != StatePlay)
                return true;
            const BoardView* view = board();
            const std::optional<Vec2> at = view ? std::optional(view->getPosition()) : std::nullopt;
            // Still means the same place in two checks in a row. The first check has nothing to
            // compare with, so at least one more frame is played.
            const bool still = at && at == last;
            last = at;
            return still && boardSettled();
        },
        seconds);
}

void Playthrough::tapCell(int x, int y) {
    // A cell without a piece is passed over silently, and no touch is given.
    if (const FieldSprite* field = board() ? board()->getField(x, y) : nullptr)
        tap(field);
}

bool Playthrough::tapHint() {
    const Board& shown = *game().getBoard();
    // The first hinted cell found is enough, since a tap on one piece takes its group.
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.isInChainHint(x, y)) {
                tapCell(x, y);
                return true;
            }
    return false;
}

std::string Playthrough::levelText() const {
    const World& world = *game().getCurrentWorld();
    const int level = game().getPlayer()->getCurrentLevelId();
    // Level numbers count from 1, so level 3 reads levelPaths[2] of the current world.
    const auto text = Files::readAsset("levels/world_" + std::to_string(world.worldId) + "/" +
                                       world.levelPaths[static_cast<std::size_t>(level - 1)]);
    return text ? *text : "";
}

std::vector<std::pair<int, int>> Playthrough::solution() const {
    std::vector<std::pair<int, int>> taps;
    std::istringstream lines(levelText());
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a test for the prefix.
        if (line.rfind("solution ", 0) != 0)
            continue;
        // From "solution 4,5 2,4" the first 9 characters are dropped. In "4,5" std::stoi stops at
        // the comma and gives 4, then reads 5 from behind it. Several such lines add up in order.
        std::istringstream words(line.substr(9));
        for (std::string word; words >> word;)
            taps.emplace_back(std::stoi(word), std::stoi(word.substr(word.find(',') + 1)));
    }
    return taps;
}

std::vector<std::pair<int, int>> Playthrough::solveShownBoard() const {
    std::string error;
    // Solves the layout that the level started with, so moves already made on the board are not
    // taken into account.
    const auto shown = Playground::load(withLayout(levelText(), *game().getBoard(), true), error, false);
    if (!shown)
        return {};
    // An empty list stands both for a layout that can't be read and for a solver that found
    // nothing within its budget.
    return Solver(kSolverBudget).solve(*shown, 1).value_or(std::vector<std::pair<int, int>>{});
}

std::optional<std::pair<int, int>> Playthrough::anyGroup() {
    std::string error;
    // Unlike solveShownBoard(), this takes the pieces as they stand now.
    const auto shown = Playground::load(withLayout(levelText(), *game().getBoard(), false), error, false);
    if (!shown || shown->groups().empty())
        return std::nullopt;
    const auto& groups = shown->groups();
    // Both ends of the distribution are included, hence the size less one; the check above keeps
    // an empty list from wrapping that round.
    const auto& group = groups[std::uniform_int_distribution<std::size_t>(0, groups.size() - 1)(chance)];
    return std::pair{group.x, group.y};
}

std::optional<ValueMap> Playthrough::saved(const std::string& file) const {
    const auto text = Files::read(Files::getWritableFolder() + file);
    // Nothing comes back both when the file is missing and when it is not a property list.
    return text ? parsePropertyList(*text) : std::nullopt;
}

void Playthrough::prepare(const std::string& file, const ValueMap& values) const {
    // To be called before launch(), which reads the stores afresh; a running game has its values
    // already.
    sandbox.putSave(file, formatPropertyList(values));
}

bool Playthrough::answerNotice() {
    constexpr std::array kNotices{StateDialogWorldUnlocked, StateDialogGotPowerup, StateDialogRating,
                                  StateDialogRatingThankYou, StateDialogWelcomeLocation};
    const State notice = shownState();
    // Waiting for the notice itself lets it finish coming in before its button is tapped.
    if (std::find(kNotices.begin(), kNotices.end(), notice) == kNotices.end() || !waitFor(notice))
        return false;
    MenuItem* button = nullptr;
    if (notice == StateDialogWorldUnlocked)
        button = find<DialogViewWorldUnlocked>()->okItem;
    else if (notice == StateDialogGotPowerup)
        button = find<DialogViewGotPowerup>()->okItem;
    else if (notice == StateDialogRating)
        button = find<DialogViewRating>()->rateItem;
    else if (notice == StateDialogRatingThankYou)
        button = find<DialogViewRatingThankYou>()->okItem;
    else
        button = find<DialogViewWelcomeLocation>()->okItem;
    tap(button);
    // True only says that this notice has gone: a rating is followed by its thanks, so callers ask
    // again.
    return playUntil([&] { return shownState() != notice; });
}

ViewStateManager* Playthrough::manager() const {
    return find<ViewStateManager>();
}

void Playthrough::visit(const std::function<bool(Node&)>& each) const {
    const std::function<bool(Node&)> walk = [&](Node& node) {
        // A hidden node hides all that is below it, so its children are not looked at either.
        if (!node.isVisible())
            return false;
        // A node comes before its children, and true from the callback ends the whole walk, not
        // just this branch. The callback must not add or remove children, since the lists are
        // being walked.
        if (each(node))
            return true;
        for (const Ptr<Node>& child : node.getChildren())
            if (walk(*child))
                return true;
        return false;
    };
    // Without an application, an engine or a scene nothing is visited, so this can be called
    // before a launch.
    if (Node* scene = application && application->getEngine() ? application->getEngine()->getScene() : nullptr)
        (void)walk(*scene);
}

} // namespace trove
