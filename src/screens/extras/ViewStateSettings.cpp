/*
 * Builds the settings screen and runs its switches and its entry and exit motions. The setup
 * method creates the panel and the five items, and the entry and exit methods queue one motion for
 * each of them. Slot ties everything together: it indexes the items, their places and the toggle
 * pictures, so all of these must keep the same order. A tap on a switch goes through
 * menuToggleCallback, which applies the new state, changes the caption and saves the settings.
 */
#include "screens/extras/ViewStateSettings.h"

#include "app/audio/AudioManager.h"
#include "app/controller/GameController.h"
#include "app/services/LanguageManager.h"
#include "app/services/SkinManager.h"
#include "app/state/CustomEventType.h"
#include "dialogs/extras/ExtrasSheet.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "model/Misc.h"
#include "model/game/Game.h"
#include "screens/VisibleArea.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

namespace {

constexpr const char* kCaptionFont = "fonts/popup_text_bold.ttf";
constexpr float kCaptionSize = 28;

// One entry per slot, looked up by the Slot value, so the table below must follow the order of
// that enum.
struct Place {
    Vec2 share;
    float rotation;
    /// A caption wider than this share of the visible width wraps to it.
    float captionWidth;
    // Share and Rate have a single caption, which is kept as the "on" key; their "off" key is null
    // and is never looked up, as only toggles use it.
    const char* onKey;
    const char* offKey;
};

/// Where each item stands, as shares of the visible size, and its tilt; the colour-blind switch draws its own tilt.
/// Items side by side stand 0.4 of the width apart, and their tilts lean the captions' upper corners towards each
/// other, so those captions wrap well short of that; the colour-blind switch has its row to itself.
constexpr Place kPlaces[] = {
    {{0.3f, 0.75f}, 18, 0.28f, "IDS_SETTINGS_SHARE_IT", nullptr},
    {{0.7f, 0.75f}, -10, 0.28f, "IDS_SETTINGS_RATE_ME", nullptr},
    {{0.7f, 0.55f}, 15, 0.28f, "IDS_SETTINGS_MUSIC_ON", "IDS_SETTINGS_MUSIC_OFF"},
    {{0.3f, 0.55f}, -15, 0.28f, "IDS_SETTINGS_SOUND_ON", "IDS_SETTINGS_SOUND_OFF"},
    {{0.5f, 0.35f}, 0, 0.8f, "IDS_SETTINGS_COLOR_BLIND_ON", "IDS_SETTINGS_COLOR_BLIND_OFF"},
};

/// A tilt of either sign, at least the item's own.
float wildTilt(float rotation) {
    // For a tilt of 18 the result lies between 18 and 150 degrees, turned either way.
    return Misc::getNextFloatSign() * Misc::getNextFloat(rotation, 150);
}

} // namespace

bool ViewStateSettings::init() {
    if (!ViewState::init())
        return false;
    setName("StateSettings");
    return true;
}

// The base setup comes first, and the sheet is loaded before any picture is created. The panel and
// items both need the controller for their skins.
void ViewStateSettings::setup(GameController* gameController) {
    ViewState::setup(gameController);
    (void)loadExtrasSheet();
    initPanel();
    initItems();
}

void ViewStateSettings::initPanel() {
    const VisibleArea area = VisibleArea::get();
    panel = create<Sprite>("dialogs/panel_top_left.png");
    const Size size = panel->getContentSize();
    // Positions are centres, so half the panel's size brings its corner into the visible corner: a
    // 200 by 100 panel on a screen 1000 high with origin 0 is centred at (100, 950).
    panel->setPosition(area.origin.x + 0.5f * size.width, area.origin.y + area.size.height - 0.5f * size.height);
    // Drawn above the menu, which sits at 1, so items flying past go under the panel.
    addChild(panel, 20);
    auto* panelMenu = create<Menu>();
    panel->addChild(panelMenu);
    backItem = create<MenuItemImageBright>(controller->skinManager->getSkinPopupMenuItemNavNext(),
                                           [this](MenuItem&) { menuBack(); });
    // The arrow points right as drawn; mirrored, it points back.
    backItem->setScale(-0.7f, 0.7f);
    backItem->setPosition(0.5f * size.width, 0.5f * size.height);
    panelMenu->addItem(backItem);
}

void ViewStateSettings::initItems() {
    const SkinManager& skins = *controller->skinManager;
    menu = create<Menu>();
    addChild(menu, 1);
    addItem(Share,
            create<MenuItemImageBright>(skins.getSkinMenuMainShare(), [this](MenuItem&) { menuShareCallback(); }),
            kPlaces[Share].onKey);
    addItem(Rate,
            create<MenuItemImageBright>(skins.getSkinMenuMainRateMe(), [this](MenuItem&) { menuRateMeCallback(); }),
            kPlaces[Rate].onKey);
    addToggle(Music, controller->audioManager->isMusicEnabled());
    addToggle(Sound, controller->audioManager->isSoundEnabled());
    // Without a game there is no colour-blind mode to read, and the switch starts as off.
    addToggle(Blind, controller->game && controller->game->isBlindModeEnabled());
}

// Registers an item under its slot, places it and hangs its caption on it. The caption is a child
// of the item, so it moves and tilts along with it. Home and rotation are kept because the entry
// motion ends at exactly these values.
ViewStateSettings::Item& ViewStateSettings::addItem(Slot slot, MenuItem* item, const char* captionKey) {
    const VisibleArea area = VisibleArea::get();
    Item& entry = items[slot];
    entry.item = item;
    // Shares of the visible size, measured from the corner of the layer rather than the visible origin.
    entry.home = {kPlaces[slot].share.x * area.size.width, kPlaces[slot].share.y * area.size.height};
    // The colour-blind switch gets a fresh tilt of 7 to 15 degrees to either side each time the
    // screen is set up; its 0 in the table is not used.
    entry.rotation = slot == Blind ? Misc::getNextFloatSign() * Misc::getNextFloat(7, 15) : kPlaces[slot].rotation;
    item->setPosition(entry.home);
    item->setRotation(entry.rotation);
    menu->addItem(item);

    entry.caption = create<Label>("", kCaptionFont, kCaptionSize);
    // One design unit is one point here, so the line is as tall as the font's size.
    entry.caption->setLineHeight(kCaptionSize);
    entry.caption->setColor({255, 255, 255});
    entry.caption->setLineHeight(28);
    item->addChild(entry.caption);
    // Needs the item and caption already stored in the entry, since setCaption finds both through
    // the slot.
    setCaption(slot, captionKey);
    return entry;
}

// Accepts only Music, Sound and Blind. The toggle's first picture is "on" and its second "off", so
// index 0 means on here and in menuToggleCallback.
MenuItemToggle* ViewStateSettings::addToggle(Slot slot, bool on) {
    const SkinManager& skins = *controller->skinManager;
    struct Pictures {
        std::string on;
        std::string off;
    };
    // Indexed by Slot; the two empty entries stand for Share and Rate and keep the others at their
    // own numbers.
    const Pictures pictures[] = {
        {},
        {},
        {skins.getSkinMenuMainMusicOn(), skins.getSkinMenuMainMusicOff()},
        {skins.getSkinMenuMainSoundOn(), skins.getSkinMenuMainSoundOff()},
        {skins.getSkinMenuMainColorBlindOn(), skins.getSkinMenuMainColorBlindOff()},
    };
    auto* toggle = create<MenuItemToggle>(std::vector<MenuItem*>{create<MenuItemImageBright>(pictures[slot].on),
                                                                 create<MenuItemImageBright>(pictures[slot].off)},
                                          [this, slot](MenuItem&) {
                                              if (slot == Music)
                                                  menuMusicCallback();
                                              else if (slot == Sound)
                                                  menuSoundCallback();
                                              else
                                                  menuBlindModeCallback();
                                          });
    toggle->setSelectedIndex(on ? 0 : 1);
    addItem(slot, toggle, on ? kPlaces[slot].onKey : kPlaces[slot].offKey);
    return toggle;
}

// Replaces the text and then fits and places it again, because texts and languages differ in
// length.
void ViewStateSettings::setCaption(Slot slot, const char* key) {
    Item& entry = items[slot];
    // As wide as its text, up to the width where it wraps.
    const float widest = kPlaces[slot].captionWidth * VisibleArea::get().size.width;
    // A width of 0 lifts the wrapping left from the previous text, so the new text is measured on
    // one line. On a screen 1000 wide with a share of 0.28, a caption of 350 wraps at 280, while
    // one of 200 keeps its own width.
    entry.caption->setWidth(0);
    entry.caption->setString(controller->languageManager->getString(key));
    if (entry.caption->getContentSize().width > widest)
        entry.caption->setWidth(widest);
    // Centred under the picture with its top edge touching the picture's bottom. This comes after
    // the wrapping, since a second line changes the height.
    entry.caption->setPosition(0.5f * entry.item->getContentSize().width,
                               -0.5f * entry.caption->getContentSize().height);
}

// Shared by the three switches. The toggle's selected index is taken as the new state, so this
// must run after the toggle has changed.
void ViewStateSettings::menuToggleCallback(Slot slot) {
    controller->dispatchEvent(EventClick);
    const bool on = static_cast<MenuItemToggle*>(items[slot].item)->getSelectedIndex() == 0;
    AudioManager& audio = *controller->audioManager;
    switch (slot) {
    case Music:
        // Switching off also silences the music that is playing, besides storing the setting.
        if (!on)
            audio.stopMusic();
        audio.setMusicEnabled(on);
        break;
    case Sound:
        if (!on)
            audio.stopSounds();
        audio.setSoundEnabled(on);
        break;
    case Blind:
        // The mode lives in the game; with no game, only the picture and the caption change.
        if (controller->game)
            controller->game->setBlindModeEnabled(on);
        break;
    default:
        break;
    }
    setCaption(slot, on ? kPlaces[slot].onKey : kPlaces[slot].offKey);
    // Music switched on starts the menu's tune.
    if (slot == Music && on)
        controller->dispatchEvent(EventMusicMenu);
    // A short dip to 0.9 and a springy return draw the eye to the changed caption.
    items[slot].caption->runAction(sequence(scaleTo(0.1f, 0.9f), easeBackOut(scaleTo(0.2f, 1))));
    controller->saveConfig();
}

void ViewStateSettings::menuBack() {
    controller->dispatchEvent(EventClick);
    controller->doMainMenu();
}

void ViewStateSettings::menuRateMeCallback() {
    controller->dispatchEvent(EventClick);
    controller->doRate();
}

void ViewStateSettings::menuShareCallback() {
    controller->dispatchEvent(EventClick);
    controller->doShare();
}

TimedAction* ViewStateSettings::getActionIn(TimedAction* action) {
    return easeQuadOut(action);
}

TimedAction* ViewStateSettings::getActionOut(TimedAction* action) {
    return easeQuadIn(action);
}

// The device's back button takes the same path as the arrow in the panel, including the click
// event.
bool ViewStateSettings::handleBackButton() {
    menuBack();
    return true;
}

// Moves everything off the screen first and then queues the motions that bring it home. Share and
// Sound enter from the left, Rate and Music from the right, and the colour-blind switch from
// below.
void ViewStateSettings::onInitAnimationIn() {
    const VisibleArea area = VisibleArea::get();
    const float left = area.origin.x;
    const float right = area.origin.x + area.size.width;
    const float panelWidth = panel->getContentSize().width;
    // The start lies exactly one panel width left of the resting place, matching the move below: a
    // 200 wide panel at a left edge of 0 goes from -100 to 100. Change one and the other must
    // follow.
    panel->setPositionX(left - 0.5f * panelWidth);
    addActionIn(targeted(panel, easeSineIn(moveBy(0.3f, {panelWidth, 0}))));

    struct Start {
        Slot slot;
        float delay;
    };
    for (const Start start :
         {Start{Share, 0.1f}, Start{Rate, 0.15f}, Start{Sound, 0.1f}, Start{Music, 0.1f}, Start{Blind, 0.05f}}) {
        Item& entry = items[start.slot];
        const Size size = entry.item->getContentSize();
        // At most half the item's height above the visible bottom: a home at 750 with origin 0
        // gives up to 375. The upper pair starts that much higher and the lower pair that much
        // lower, so their paths slant.
        const float rise = Misc::getNextFloat(0, 0.5f * (entry.home.y - area.origin.y));
        Vec2 from = entry.home;
        switch (start.slot) {
        case Share:
            // Half the width would just hide an upright picture; the further quarter leaves room
            // for one that is turned.
            from = {left - 0.75f * size.width, entry.home.y + rise};
            break;
        case Rate:
            from = {right + 0.75f * size.width, entry.home.y + rise};
            break;
        case Sound:
            from = {left - 0.75f * size.width, entry.home.y - rise};
            break;
        case Music:
            from = {right + 0.75f * size.width, entry.home.y - rise};
            break;
        default:
            from = {entry.home.x + Misc::getNextFloatSign() * size.width, area.origin.y - size.height};
            break;
        }
        entry.item->setPosition(from);
        entry.item->setRotation(wildTilt(entry.rotation));
        // Captions stay invisible during the flight; onAnimationInEnd brings them out.
        entry.caption->setOpacity(0);
        // Turning and moving run together for 0.3 seconds after the item's own delay. Rate waits
        // longest and arrives last, at 0.45 seconds.
        addActionIn(targeted(entry.item, sequence(delay(start.delay), spawn(getActionIn(rotateTo(0.3f, entry.rotation)),
                                                                            getActionIn(moveTo(0.3f, entry.home))))));
    }
}

// Captions grow from a tenth of their size while fading in. The two actions run side by side, and
// the random delay of up to 0.15 seconds keeps the captions from popping up in step.
void ViewStateSettings::onAnimationInEnd() {
    for (Item& entry : items) {
        entry.caption->setScale(0.1f);
        entry.caption->runAction(fadeIn(0.3f));
        entry.caption->runAction(sequence(delay(Misc::getNextFloat(0, 0.15f)), easeBackOut(scaleTo(0.2f, 1))));
    }
}

// The reverse of the entry: each item leaves by the side it came from, with a new random tilt and
// a time of its own.
void ViewStateSettings::onInitAnimationOut() {
    const VisibleArea area = VisibleArea::get();
    const float left = area.origin.x;
    const float right = area.origin.x + area.size.width;
    const float top = area.size.height;
    addActionOut(targeted(panel, easeSineOut(moveBy(0.3f, {-panel->getContentSize().width, 0}))));
    for (const Slot slot : {Rate, Share, Music, Sound})
        items[slot].item->stopAllActions();

    struct Leave {
        Slot slot;
        float time;
    };
    for (const Leave leave :
         {Leave{Share, 0.2f}, Leave{Rate, 0.3f}, Leave{Sound, 0.22f}, Leave{Music, 0.25f}, Leave{Blind, 0.25f}}) {
        const Item& entry = items[leave.slot];
        const Size size = entry.item->getContentSize();
        const Size caption = entry.caption->getContentSize();
        // Leaves from where the item is now rather than from its home, so an exit that begins
        // during the entry does not make it jump.
        const Vec2 at = entry.item->getPosition();
        Vec2 to = at;
        switch (leave.slot) {
        case Share:
            // The caption may be wider than its picture, so half its width is added to the
            // distance. For an item 100 wide with a caption of 280, the target lies 75 + 140 = 215
            // beyond the edge. The height drifts by up to half the way to the top: from 750 of
            // 1000, by at most 125.
            to = {left - 0.75f * size.width - 0.5f * caption.width, at.y + 0.5f * Misc::getNextFloat(0, top - at.y)};
            break;
        case Rate:
            to = {right + 0.75f * size.width + 0.5f * caption.width, at.y + 0.5f * Misc::getNextFloat(0, top - at.y)};
            break;
        case Sound:
            to = {left - 0.75f * size.width - 0.5f * caption.width, at.y - 0.5f * Misc::getNextFloat(0, at.y)};
            break;
        case Music:
            to = {right + 0.75f * size.width + 0.5f * caption.width, at.y - 0.5f * Misc::getNextFloat(0, at.y)};
            break;
        default:
            // Falls below the visible bottom, far enough to take the caption with it, while
            // swinging to a random side.
            to = {at.x + Misc::getNextFloatSign() * (size.width + 0.5f * caption.width),
                  area.origin.y - size.height - 0.5f * caption.height};
            break;
        }
        addActionOut(targeted(entry.item, spawn(getActionOut(rotateTo(leave.time, wildTilt(entry.rotation))),
                                                getActionOut(moveTo(leave.time, to)))));
    }
    setOutDuration(0.2f);
}

void ViewStateSettings::onAnimationOutEnd() {
    controller->resetAnimation();
}

} // namespace trove
