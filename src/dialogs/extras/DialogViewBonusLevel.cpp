/*
 * Builds the two boxes that end a bonus level on a shared stack of pictures. In both, addSheets
 * has to run first, because the later steps use the paper size, the sheet, the box size and the
 * menu it sets up. The lost box may also get a video panel, which init hides behind the box and
 * animateIn later slides out. The won box looks up the current level's bonus and hangs a caption,
 * and for new rewards pictures, on the sheet.
 */
#include "dialogs/extras/DialogViewBonusLevel.h"

#include "app/controller/GameController.h"
#include "app/services/SkinManager.h"
#include "dialogs/extras/DialogViewLevelInfo.h"
#include "dialogs/extras/ExtrasSheet.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "model/Misc.h"
#include "model/game/Game.h"
#include "model/level/Level.h"
#include "model/mission/Mission.h"
#include "model/progress/Player.h"
#include "model/progress/World.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <algorithm>

namespace trove {

namespace {

// Indexed directly by powerup type in addReward, so the order must follow the enum from
// PowerupHammer to PowerupBomb.
constexpr const char* kPowerupPictures[] = {"dialogs/powerups/powerup_hammer.png", "dialogs/powerups/powerup_wand.png",
                                            "dialogs/powerups/powerup_bomb.png"};

} // namespace

// The order of the calls is the drawing order: back, paper, front, then the menu. The shares are
// of the paper's unscaled size: {-0.03, 0.15} on a paper of 400 by 300 puts it at (-12, 45).
void DialogViewBonusSheet::addSheets(Vec2 paperShare, float paperScaleY) {
    (void)loadExtrasSheet();
    back = addPicture("dialogs/popup_back.png", {0, 0});
    sheet = create<NineSlice>(kPaperPicture);
    // Kept as the natural size: paperScaleY is not in it, so text widths taken from it don't
    // change with the squeeze of the sheet.
    paper = sheet->getOriginalSize();
    sheet->setContentSize(paper);
    sheet->setPosition(paperShare.x * paper.width, paperShare.y * paper.height);
    sheet->setScaleY(paperScaleY);
    sheet->setRotation(-2);
    addChild(sheet);
    front = addPicture("dialogs/popup_front.png", {0, 0});
    setContentSize(back->getContentSize());
    addMenu(1);
}

void DialogViewBonusSheet::menuHomeCallback() {
    dispatch(EventClick);
    controller->doLoadingMainMenu();
}

bool DialogViewBonusLevelFailed::init() {
    addSheets({-0.03f, 0.15f}, 0.65f);
    initLabels();
    initMenu();
    // Without an available reward the panel's members stay null, which is what animateIn tests.
    if (controller->isLevelFailedRewardAvailable())
        initRewardedVideo();
    dispatch(EventBonusLevelFailed);
    return true;
}

void DialogViewBonusLevelFailed::initLabels() {
    message = addInkLabel(text("IDS_LEVEL_FAILED_SUBTITLE_1"), 30, nullptr, 0.8f * paper.width);
    message->setRotation(-2);
    const int lines = message->getLineCount();
    const float share = lines > 1 ? 1.0f / float(lines) : 1.0f;
    const Size bounds = message->getBoundingBox().size;
    message->setPosition(-0.05f * bounds.width, 1.2f * share * bounds.height);
}

void DialogViewBonusLevelFailed::initMenu() {
    const SkinManager& skins = *controller->skinManager;
    repeatItem = addButton(skins.getSkinPopupMenuItemRepeat(), clickThen(&GameController::doNewLevel));
    place(repeatItem, 0, -1.2f);
    worldsItem = addButton(skins.getSkinPopupMenuItemWorlds(), clickThen(&GameController::doLoadingChooseLevel));
    place(worldsItem, -2, -0.65f);
    nextItem = addButton(skins.getSkinPopupMenuItemNext(), clickThen(&GameController::doNextLevel));
    nextItem->setScale(0.9f);
    place(nextItem, 1.55f, -0.2f);
}

void DialogViewBonusLevelFailed::initRewardedVideo() {
    // Drawn behind the box, at its centre, so that it is hidden until the slide. The icon, label
    // and button are its children and travel with it.
    videoPanel = addPicture("dialogs/popup_paper_bottom.png", {0, 0}, -1);
    const Size panel = videoPanel->getContentSize();
    const Game* game = controller->game.get();
    // With no game the reason is -1, which is meant to match neither limit, as both branches below
    // read from the game.
    const int reason = game ? game->failReason : -1;
    std::string reward = "+";
    if (reason == MissionMovesType) {
        reward += std::to_string(game->getPlayer()->extraMoves);
        videoIcon = create<Sprite>("dialogs/popup_moves.png");
    } else if (reason == MissionTimeType) {
        reward += DialogViewMissionList::formatSeconds(game->getPlayer()->extraTime);
        videoIcon = create<Sprite>("dialogs/popup_time.png");
    }
    // A loss by neither limit has no icon: the label and the button stand where they would beside one of no width.
    const float row = 0.4f * panel.height;
    const float iconX = 0.5f * panel.width;
    const float iconWidth = videoIcon ? videoIcon->getContentSize().width : 0;
    if (videoIcon) {
        videoIcon->setPosition(iconX, row);
        videoPanel->addChild(videoIcon);
    }
    // Made after the branches because its text is the finished reward: 5 extra moves read "+5",
    // while a loss by neither limit leaves the bare "+".
    videoLabel = addInkLabel(reward, 52, videoPanel, -1);
    const float labelWidth = videoLabel->getContentSize().width;
    // The factors hold half of each width plus some air: 0.2 icon widths and 0.1 label widths lie
    // between the two.
    videoLabel->setPosition(iconX + 0.7f * iconWidth + 0.6f * labelWidth, row);

    auto* panelMenu = create<Menu>();
    videoPanel->addChild(panelMenu);
    // The panel is hidden before the video is asked for, and nothing in this class shows it again,
    // so the offer stands once per box.
    videoItem = addButton(
        "dialogs/menu_video.png",
        [this](MenuItem&) {
            videoPanel->setVisible(false);
            controller->dispatchEvent(EventClick);
            controller->doRewardedVideo();
        },
        panelMenu);
    videoItem->setPosition(videoLabel->getPosition().x + 0.6f * labelWidth + videoItem->getContentSize().width, row);

    // The row was laid out rightwards from the panel's middle; half the distance from icon to
    // button brings it back. In a panel 400 wide with an icon of 50, a label of 60 and a button of
    // 80, the centres 200, 271 and 387 move by 93.5 to 106.5, 177.5 and 293.5.
    const float shift = 0.5f * (videoItem->getPosition().x - iconX);
    for (Node* node : {videoIcon, static_cast<Node*>(videoLabel), static_cast<Node*>(videoItem)})
        if (node)
            node->setPositionX(node->getPosition().x - shift);
}

float DialogViewBonusLevelFailed::animateIn() {
    const float duration = DialogView::animateIn();
    // The slide starts when four fifths of the box's entrance have passed, so the two movements
    // overlap: an entrance of 0.5 s starts it after 0.4 s.
    if (videoPanel)
        runAction(sequence(delay(0.8f * duration), call([this] { animationCallback(); })));
    return duration;
}

void DialogViewBonusLevelFailed::animationCallback() {
    // The drawn back picture is taller than the panel's slide of 1.2 panel heights, so the panel slides until only
    // a fifth of it stays tucked behind the box's lower edge.
    const float height = videoPanel->getContentSize().height;
    // With a panel 100 high and a back 400 high this is max(120, 230) = 230: the panel's top ends
    // at -180, 20 above the box's lower edge at -200.
    const float slide = std::max(1.2f * height, 0.5f * back->getContentSize().height + 0.3f * height);
    videoPanel->runAction(easeBackOut(moveBy(0.7f, {0, -slide})));
    const Size size = getContentSize();
    // The size counts the panel as part of the box from the start of the slide, not from its end.
    setContentSize({size.width, size.height + 0.9f * height});
}

bool DialogViewBonusLevelFinished::init() {
    addSheets({-0.04f, 0}, 1);
    // Replaces the height of 0 given to addSheets and lifts the paper by 0.4 of its height.
    sheet->setPositionY(0.4f * paper.height);
    initBody();
    const SkinManager& skins = *controller->skinManager;
    nextItem = addButton(skins.getSkinPopupMenuItemNext(), clickThen(&GameController::doNextLevel));
    place(nextItem, 0, -1.2f);
    worldsItem = addButton(skins.getSkinPopupMenuItemWorlds(), clickThen(&GameController::doLoadingChooseLevel));
    place(worldsItem, -2, -0.65f);
    dispatch(EventBonusLevelFinished);
    return true;
}

void DialogViewBonusLevelFinished::initBody() {
    title = addInkLabel(text("IDS_GAME_FINISHED_TITLE_3"), 32, sheet);
    // Children of the sheet are placed from its lower left corner, unlike those of the dialog,
    // which are placed from the centre; hence half the paper's width for the middle.
    title->setPosition(0.5f * paper.width, paper.height - 1.6f * heightOf(title));
    auto* ornament = create<Sprite>("dialogs/popup_ornament.png");
    ornament->setPosition(0.5f * paper.width,
                          title->getPosition().y - 0.5f * heightOf(title) - 0.5f * heightOf(ornament));
    sheet->addChild(ornament);
    const float top = ornament->getPosition().y - 0.5f * heightOf(ornament);

    // A missing game, world, level or bonus ends in a null bonus, and the box then shows its title
    // and ornament without rewards.
    const World* world = controller->game ? controller->game->getCurrentWorld() : nullptr;
    const Bonus* bonus = world && world->currentLevel ? world->getLevelBonus(world->currentLevel->levelId) : nullptr;
    if (!bonus)
        return;
    // Every reward hangs from the same top edge.
    for (const BonusItem& item : bonus->items)
        addReward(item, top, world->bonusRewardGranted);
}

void DialogViewBonusLevelFinished::addReward(const BonusItem& item, float top, bool isNew) {
    struct Maker {
        const char* newKey;
        const char* gotKey;
        float drop;
    };
    // Rows are picked by item.type, so they must stay in the enum's order: badge, powerup, stars,
    // photo. The drop is the caption's distance below the top edge, in its own heights.
    static constexpr Maker kMakers[] = {
        {"IDS_BONUS_LEVEL_BADGE_TITLE", "IDS_BONUS_LEVEL_BADGE_TITLE_GOT", 1.1f},
        {"IDS_BONUS_LEVEL_POWERUP_TITLE", "IDS_BONUS_LEVEL_POWERUP_TITLE_GOT", 1.1f},
        {"IDS_BONUS_LEVEL_STARS_TITLE", "IDS_BONUS_LEVEL_STARS_TITLE_GOT", 0.9f},
        {"IDS_BONUS_LEVEL_PHOTO_TITLE", "IDS_BONUS_LEVEL_PHOTO_TITLE_GOT", 1.1f},
    };
    // Keeps the index inside the table; a type outside it adds neither caption nor picture.
    if (item.type < BonusBadge || item.type > BonusPhoto)
        return;
    const Maker& maker = kMakers[item.type];
    // A reward the player already had uses a drop of 1 in place of the table's, and gets no
    // picture.
    if (!isNew) {
        addCaption(maker.gotKey, top, 1);
        return;
    }
    const Label* caption = addCaption(maker.newKey, top, maker.drop);
    switch (item.type) {
    case BonusBadge:
        addPictureUnder("dialogs/badges/badge_" + std::to_string(item.id) + ".png", caption, 0,
                        Misc::getNextFloatSign() * Misc::getNextFloat(10, 20));
        break;
    case BonusPowerup:
        // A powerup without a picture shows its caption alone.
        if (item.powerupType >= PowerupHammer && item.powerupType <= PowerupBomb)
            addPictureUnder(kPowerupPictures[item.powerupType], caption, 0, -20);
        break;
    case BonusStars:
        addStars(item.count, caption);
        break;
    case BonusPhoto:
        addPictureUnder("dialogs/photos/photo_" + std::to_string(item.id) + ".png", caption, -0.3f, -24);
        break;
    }
}

Label* DialogViewBonusLevelFinished::addCaption(const char* key, float top, float drop) {
    Label* caption = addInkLabel(text(key), 24, sheet);
    // With top at 396 and a caption 30 high, a drop of 1.1 puts its centre at 363.
    caption->setPosition(0.5f * paper.width, top - drop * heightOf(caption));
    captions.push_back(caption);
    return caption;
}

void DialogViewBonusLevelFinished::addPictureUnder(const std::string& frame, const Label* caption, float x,
                                                   float rotation) {
    auto* picture = create<Sprite>(frame);
    const Size size = picture->getContentSize();
    // Leaves half a caption height free between caption and picture: under a caption 30 high at
    // 363, a picture 100 high is centred at 363 - 30 - 50 = 283. The offset x is in picture
    // widths, so -0.3 shifts a photo left by 0.3 of its own width.
    picture->setPosition(0.5f * paper.width + x * size.width,
                         caption->getPosition().y - heightOf(caption) - 0.5f * size.height);
    picture->setRotation(rotation);
    sheet->addChild(picture);
    pictures.push_back(picture);
}

void DialogViewBonusLevelFinished::addStars(int count, const Label* caption) {
    std::vector<Node*> row;
    float x = 0.5f * paper.width;
    for (int i = 0; i < count; ++i) {
        auto* star = create<Sprite>(controller->skinManager->getSkinPopupStarBig());
        const Size size = star->getContentSize();
        star->setPosition(x, caption->getPosition().y - 0.5f * heightOf(caption) - 0.5f * size.height);
        // A step of 1.3 widths leaves 0.3 of a star between neighbours.
        x += 1.3f * size.width;
        sheet->addChild(star);
        row.push_back(star);
    }
    // The first star stands on the middle, so a single one needs no shift, and an empty row has no
    // front or back to read. Three stars 50 wide span 130 and move left by 65.
    if (row.size() >= 2) {
        const float shift = 0.5f * (row.back()->getPosition().x - row.front()->getPosition().x);
        for (Node* star : row)
            star->setPositionX(star->getPosition().x - shift);
    }
    pictures.insert(pictures.end(), row.begin(), row.end());
}

} // namespace trove
