/*
 * Builds the options box from the top down and applies each switch as it is tapped. Each row is
 * placed from the height of the one above it, so moving the music row moves everything except the
 * close button. The audio manager holds the real state: the switches and captions are set from it
 * once, in initMenu, and afterwards the two callbacks carry a tap the other way, to the manager,
 * the caption and the saved configuration.
 */
#include "dialogs/DialogViewSettings.h"

#include "app/audio/AudioManager.h"
#include "app/controller/GameController.h"
#include "dialogs/WebPageLink.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "ui/buttons/MenuItemImageBright.h"

namespace trove {

bool DialogViewSettings::init() {
    addBox(0.9f, 1);
    resizeBox({getContentSize().width, 400});
    initMenu();
    return true;
}

void DialogViewSettings::initMenu() {
    addMenu();
    const Size box = getContentSize();
    closeItem = addCloseButton(clickThen(&GameController::doDialogCancel));

    const AudioManager& audio = *controller->audioManager;
    // Made at height 0 for now, because its final place depends on its own height; the sound
    // switch is made the same way.
    musicToggle = addSwitch(
        "dialogs/menu_music_on.png", "dialogs/menu_music_off.png", audio.isMusicEnabled(),
        [this](MenuItem&) { menuMusicCallback(); }, 0);
    const float musicY = 0.5f * box.height - 1.2f * musicToggle->getContentSize().height;
    musicToggle->setPositionY(musicY);
    musicLabel = addCaption(audio.isMusicEnabled() ? "IDS_SETTINGS_MUSIC_ON" : "IDS_SETTINGS_MUSIC_OFF", musicY);

    soundToggle = addSwitch(
        "dialogs/menu_sound_on.png", "dialogs/menu_sound_off.png", audio.isSoundEnabled(),
        [this](MenuItem&) { menuSoundCallback(); }, 0);
    // With switches and buttons all 80 high in the box of 400, the music row is at 200 - 96 = 104,
    // the sound row at 104 - 100 = 4 and the button row at 4 - 108 = -104.
    const float soundY =
        musicY - (0.5f * musicToggle->getContentSize().height + 0.75f * soundToggle->getContentSize().height);
    soundToggle->setPositionY(soundY);
    soundLabel = addCaption(audio.isSoundEnabled() ? "IDS_SETTINGS_SOUND_ON" : "IDS_SETTINGS_SOUND_OFF", soundY);

    socialItem = addButton("dialogs/menu_facebook.png", [controller = controller](MenuItem&) {
        controller->dispatchEvent(EventClick);
        showWebPage(WebPage::Social);
    });
    const float rowY =
        soundY - (0.5f * soundToggle->getContentSize().height + 0.85f * socialItem->getContentSize().height);
    socialItem->setPosition(-0.25f * box.width, rowY);
    rateItem = addButton("dialogs/menu_rate.png", clickThen(&GameController::doRate));
    rateItem->setPosition(0, rowY);
    shareItem = addButton("dialogs/menu_share.png", clickThen(&GameController::doShare));
    shareItem->setPosition(0.25f * box.width, rowY);
}

MenuItemToggle* DialogViewSettings::addSwitch(const char* onFrame, const char* offFrame, bool on, MenuCallback callback,
                                              float y) {
    auto* toggle = create<MenuItemToggle>(
        std::vector<MenuItem*>{create<MenuItemImageBright>(onFrame), create<MenuItemImageBright>(offFrame)},
        std::move(callback));
    toggle->setSelectedIndex(on ? 0 : 1);
    toggle->setPosition(-0.2f * getContentSize().width, y);
    menu->addItem(toggle);
    return toggle;
}

Label* DialogViewSettings::addCaption(std::string_view key, float y) {
    Label* caption = addTextLabel(key, 24, 0.5f * getContentSize().width);
    caption->setLineHeight(24);
    // In a box 500 wide the caption is centred at 75 and at most 250 wide, so it starts no further
    // left than -50, while the switch is centred at -100.
    caption->setPosition(0.15f * getContentSize().width, y);
    return caption;
}

void DialogViewSettings::menuMusicCallback() {
    dispatch(EventClick);
    AudioManager& audio = *controller->audioManager;
    // The index is read as the new state, so the toggle has to change its item before it runs the
    // callback.
    if (musicToggle->getSelectedIndex() == 0) {
        // Set before the event, so that whatever answers EventMusicMenu finds music enabled.
        audio.setMusicEnabled(true);
        dispatch(EventMusicMenu);
        musicLabel->setString(text("IDS_SETTINGS_MUSIC_ON"));
    } else {
        audio.stopMusic();
        audio.setMusicEnabled(false);
        musicLabel->setString(text("IDS_SETTINGS_MUSIC_OFF"));
    }
    runChangeAnimation(musicLabel);
    controller->saveConfig();
}

void DialogViewSettings::menuSoundCallback() {
    // The click comes first: it sounds when sound goes off and is silent when it comes on.
    dispatch(EventClick);
    const bool on = soundToggle->getSelectedIndex() == 0;
    controller->audioManager->setSoundEnabled(on);
    soundLabel->setString(text(on ? "IDS_SETTINGS_SOUND_ON" : "IDS_SETTINGS_SOUND_OFF"));
    runChangeAnimation(soundLabel);
    controller->saveConfig();
}

void DialogViewSettings::runChangeAnimation(Node* node) {
    // Both steps aim at fixed scales, so the caption ends at full size however quickly the taps
    // follow each other.
    node->runAction(sequence(scaleTo(0.1f, 0.9f), easeBackOut(scaleTo(0.2f, 1))));
}

} // namespace trove
