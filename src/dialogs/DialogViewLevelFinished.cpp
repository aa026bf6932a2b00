/*
 * Builds the box of a finished level around one number, the stars the player last earned, which
 * picks the title, the full stars and the event sent at the end. The order in init matters:
 * initLabels places the title and measures the three anchors from it, and initStars then puts the
 * full stars at those anchors. The rays are made before the labels and stars, which therefore lie
 * over them. The rays and the full stars run endless scale actions of their own.
 */
#include "dialogs/DialogViewLevelFinished.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "model/Misc.h"
#include "model/game/Game.h"
#include "model/progress/Player.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

namespace {

constexpr const char* kTitlesTwoStars[] = {"IDS_GAME_FINISHED_TITLE_2", "IDS_GAME_FINISHED_TITLE_4"};
constexpr const char* kTitlesThreeStars[] = {"IDS_GAME_FINISHED_TITLE_5", "IDS_GAME_FINISHED_TITLE_6",
                                             "IDS_GAME_FINISHED_TITLE_7", "IDS_GAME_FINISHED_TITLE_8"};

/// One ray of light: a picture that breathes between 0.9 and 1.1 of its size.
struct Ray {
    const char* frame;
    float opacity;
    float rotation;
    float breath; // seconds for each half
};
// A whole breath takes 2.2 seconds for the first ray and 1.7 for the second, so the two keep
// drifting out of step.
constexpr Ray kRays[] = {{"dialogs/flash_40.png", 102, 0, 1.1f}, {"dialogs/flash_20.png", 51, -20, 0.85f}};

int earnedStars(const GameController& controller) {
    // Without a game the result counts as 0 stars, which still gives a title and an event.
    return controller.game ? controller.game->getPlayer()->lastStars : 0;
}

std::string titleKey(int stars) {
    switch (stars) {
    case -1:
    case 0:
        return "IDS_GAME_FINISHED_TITLE_1";
    case 1:
        return "IDS_GAME_FINISHED_TITLE_3";
    case 2:
        // The upper bound equals the length of the title array, here and for three stars; change
        // both together.
        return kTitlesTwoStars[Misc::getNextInt(0, 2)];
    case 3:
        return kTitlesThreeStars[Misc::getNextInt(0, 4)];
    default:
        // An empty key makes initLabels show an empty title and skip the text lookup.
        return {};
    }
}

} // namespace

bool DialogViewLevelFinished::init() {
    addBox(0.9f, 0.9f);
    addMenu();
    initFlash();
    initLabels();
    initMenu();
    initStars();
    return true;
}

void DialogViewLevelFinished::initFlash() {
    const Vec2 centre{0, 0.2f * getContentSize().height};
    for (const Ray& ray : kRays) {
        Node* sprite = addPicture(ray.frame, centre);
        sprite->setOpacity(ray.opacity);
        sprite->setRotation(ray.rotation);
        sprite->runAction(
            repeatForever(sequence(easeSineIn(scaleTo(ray.breath, 1.1f)), easeSineOut(scaleTo(ray.breath, 0.9f)))));
    }
    static_cast<Sprite*>(addPicture("dialogs/flash_glow.png", centre))->setBlendMode(BlendMode::Additive);
}

void DialogViewLevelFinished::initLabels() {
    const int earned = earnedStars(*controller);
    const std::string key = titleKey(earned);
    Label* title = addLabel(key.empty() ? std::string() : text(key), 30, 0.8f * getContentSize().width);
    title->setPosition(0, 0);

    const SkinManager& skins = *controller->skinManager;
    anchorCentre = addPicture(skins.getSkinPopupStarEmptyBig(), {0, 0});
    // Leaves a quarter of the centre star's height free above the title: with a title 60 high and
    // a star 80 high, y is 30 + 60 = 90, so the star's lower edge is at 50 and the title's top at
    // 30.
    const float y = 0.5f * title->getContentSize().height + 0.75f * anchorCentre->getContentSize().height;
    anchorCentre->setPositionY(y);
    anchorLeft = addPicture(skins.getSkinPopupStarEmpty(), {0, y});
    anchorLeft->setPositionX(-1.3f * anchorLeft->getContentSize().width);
    anchorRight = addPicture(skins.getSkinPopupStarEmpty(), {0, y});
    anchorRight->setPositionX(1.3f * anchorRight->getContentSize().width);
}

void DialogViewLevelFinished::initMenu() {
    const SkinManager& skins = *controller->skinManager;
    nextItem = addButton(skins.getSkinPopupMenuItemNextBig(), clickThen(&GameController::doNextLevel));
    place(nextItem, 0, -1.2f);
    repeatItem = addButton(skins.getSkinPopupMenuItemRepeat(), clickThen(&GameController::doNewLevel));
    place(repeatItem, 1.3f, -0.9f);
    worldsItem = addButton(skins.getSkinPopupMenuItemWorlds(), clickThen(&GameController::doLoadingChooseWorld));
    place(worldsItem, -1.3f, -0.9f);
}

void DialogViewLevelFinished::initStars() {
    for (Node* anchor : {anchorLeft, anchorCentre, anchorRight})
        anchor->setVisible(false);
    const int earned = earnedStars(*controller);
    // A count outside 0 to 3 ends here, with neither stars nor event; 0 goes on, shows no star and
    // sends its event.
    if (earned < 0 || earned > 3)
        return;
    const SkinManager& skins = *controller->skinManager;
    auto star = [&](std::size_t index, bool big, Vec2 position) {
        stars[index] = addPicture(big ? skins.getSkinPopupStarBig() : skins.getSkinPopupStar(), position);
    };
    if (earned == 1) {
        star(0, false, anchorCentre->getPosition());
    } else if (earned == 2) {
        star(0, false, anchorLeft->getPosition());
        // Two stars move inwards by half their width, as the centre stays empty. With all pictures
        // 60 wide, the anchors are at -78 and 78 and the stars end at -48 and 48.
        stars[0]->setPositionX(stars[0]->getPosition().x + 0.5f * stars[0]->getContentSize().width);
        star(1, false, anchorRight->getPosition());
        stars[1]->setPositionX(stars[1]->getPosition().x - 0.5f * stars[1]->getContentSize().width);
    } else if (earned == 3) {
        star(0, false, anchorLeft->getPosition());
        star(1, false, anchorRight->getPosition());
        // Added last, so the big centre star lies over its neighbours.
        star(2, true, anchorCentre->getPosition());
    }
    for (Node* shown : stars)
        if (shown) {
            // Random times for each star keep the pulses from running in step.
            const float growing = Misc::getNextFloat(0.9f, 1.1f);
            const float shrinking = Misc::getNextFloat(0.9f, 1.1f);
            shown->runAction(repeatForever(sequence(scaleTo(growing, 1.1f), scaleTo(shrinking, 1.0f))));
        }
    // Relies on the events for 0 to 3 stars having consecutive values: 2 stars send
    // EventLevelFinished0 + 2.
    dispatch(static_cast<CustomEventType>(EventLevelFinished0 + earned));
}

} // namespace trove
