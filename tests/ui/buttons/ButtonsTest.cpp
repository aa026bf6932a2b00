/*
 * Drives buttons and menu items with injected touches and checks both their state and the colour
 * drawn on the stage. The fixture registers the brightening program and two flat pictures, one
 * grey and one red, so that a brightened grey can be told from a swapped picture. Further tests
 * cover hit shapes in a menu, the order in which overlapping items win, and callbacks that remove
 * their own menu or button.
 */
#include "support/engine/Stage.h"
#include "ui/buttons/Brightness.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomMenu.h"
#include "ui/buttons/MenuItemImageBright.h"

#include <gtest/gtest.h>

#include <string>

namespace trove {
namespace {

// The game's brightening program, as the shell registers it.
constexpr const char* kBrightFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float f_bright;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(color.rgb * f_bright, color.a);
}
)";

using Color = std::array<int, 3>;

struct Buttons : testing::Test {
    Stage stage;

    Buttons() {
        // The program has to be registered before an item is brightened, since the looks are drawn
        // through it. The expectation reports a failure to add it in each test of this fixture.
        EXPECT_TRUE(stage.engine->getPrograms().add(kBrightnessProgram, kBrightFragment));
        // Grey of 0x64 = 100 makes a brightness factor easy to read: a drawn 115 means 1.15.
        stage.putPicture("grey.png", {80, 80}, 0x646464ff);
        stage.putPicture("red.png", {80, 80}, 0xff0000ff);
    }

    // A frame follows each touch, so that the colours read afterwards show its effect.
    void touch(TouchPhase phase, Vec2 at) {
        stage.engine->injectTouch(phase, at);
        stage.frame();
    }
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }
};

/// Counts the looks that the button applies.
class CountingButton : public CustomButton {
public:
    // One letter for each look applied, in order: 'n' for normal, 'p' for pressed, 'd' for
    // disabled.
    std::string looks;

protected:
    void onChangedToNormal() override {
        // The base class still applies the look, so the colour checks hold for this subclass too.
        CustomButton::onChangedToNormal();
        looks += 'n';
    }
    void onChangedToPressed() override {
        CustomButton::onChangedToPressed();
        looks += 'p';
    }
    void onChangedToDisabled() override { looks += 'd'; }
};

TEST_F(Buttons, AButtonBrightensItsIconWhilePressed) {
    EXPECT_EQ(CustomButton::create("no-such-icon.png", false), nullptr);
    EXPECT_EQ(CustomButton::create("grey.png", true), nullptr) << "no sheet has such a frame";

    auto* button = create<CountingButton>();
    ASSERT_TRUE(button->init("grey.png", false));
    EXPECT_EQ(button->getContentSize(), (Size{40, 40}));
    button->setIconAnchorPoint({0, 0});
    button->setTouchEnabled(true);
    button->setPosition(240, 400);
    stage.scene().addChild(button);
    stage.frame();
    EXPECT_EQ(stage.colorAt({240, 400}), (Color{100, 100, 100}));

    touch(TouchPhase::Began, {240, 400});
    EXPECT_EQ(button->getRenderState(), CustomButton::RenderStatePressed);
    EXPECT_EQ(stage.colorAt({240, 400}), (Color{115, 115, 115}));
    // Moving off the button returns it to normal, and the release outside adds nothing, so press,
    // leave, release and press again read "pnp".
    touch(TouchPhase::Moved, {100, 100});
    touch(TouchPhase::Ended, {100, 100});
    touch(TouchPhase::Began, {240, 400});
    EXPECT_EQ(button->looks, "pnp");
    button->setRenderState(CustomButton::RenderStatePressed);
    EXPECT_EQ(button->looks, "pnp") << "a state already shown changes nothing";
    touch(TouchPhase::Ended, {240, 400});
    EXPECT_EQ(stage.colorAt({240, 400}), (Color{100, 100, 100}));

    // The release above has added an 'n', so disabling adds only the final 'd'.
    button->setEnabled(false);
    EXPECT_EQ(button->looks, "pnpnd");
}

TEST_F(Buttons, ASelectedMenuItemShowsOnlyItsNormalPictureBrightened) {
    int fired = 0;
    // The red picture is the selected image. It has to stay hidden while the grey one is drawn at
    // 100 * 1.2 = 120.
    auto* item = create<MenuItemImageBright>("grey.png", "red.png", [&](MenuItem&) { ++fired; });
    item->setPosition(240, 400);
    stage.scene().addChild(create<Menu>(std::vector<MenuItem*>{item}));
    stage.frame();

    touch(TouchPhase::Began, {240, 400});
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_EQ(stage.colorAt({240, 400}), (Color{120, 120, 120}));
    stage.saveFrame("menu-item-bright-selected");
    touch(TouchPhase::Ended, {240, 400});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(stage.colorAt({240, 400}), (Color{100, 100, 100}));

    auto* rect = create<MenuItemRectSprite>(create<Sprite>("grey.png"), create<Sprite>("red.png"));
    // Selected directly, without a menu or a scene, as only the images' state is examined.
    rect->select();
    EXPECT_FALSE(rect->getSelectedImage()->isVisible());
    EXPECT_NE(static_cast<Sprite*>(rect->getNormalImage())->getProgramState(), nullptr);
    rect->unselect();
    EXPECT_EQ(static_cast<Sprite*>(rect->getNormalImage())->getProgramState(), nullptr);
}

TEST_F(Buttons, ACustomMenuHitsItemsByTheirShapesAndTheLastAddedWins) {
    std::string fired;
    const auto circle = [&](Vec2 at, char name) {
        // The name is captured by value because the parameter is gone once circle() returns, while
        // the callback runs later; fired outlives the items' use of it and is captured by
        // reference.
        auto* item = create<MenuItemCircleSprite>(create<Sprite>("grey.png"), nullptr, 20,
                                                  [&fired, name](MenuItem&) { fired += name; });
        item->setPosition(at);
        return item;
    };
    MenuItemCircleSprite* a = circle({200, 400}, 'a');
    MenuItemCircleSprite* b = circle({230, 400}, 'b');
    auto* menu = create<CustomMenu>(std::vector<MenuItem*>{a, b});
    stage.scene().addChild(menu);
    stage.frame();

    // 18 units from a's centre on both axes is about 25 away, beyond the radius of 20, though
    // still inside the 40 x 40 box.
    tap({182, 382});
    EXPECT_EQ(fired, "") << "the corner of a's box lies outside its circle";
    // (215, 400) is 15 units from both centres, so both circles contain it. (195, 400) is 5 from a
    // but 35 from b, so only a is hit there.
    tap({215, 400});
    EXPECT_EQ(fired, "b") << "where both circles are, the later item wins";
    tap({195, 400});
    EXPECT_EQ(fired, "ba");

    touch(TouchPhase::Began, {195, 400});
    EXPECT_TRUE(a->isSelected());
    touch(TouchPhase::Moved, {245, 400});
    EXPECT_TRUE(b->isSelected()) << "the selection follows the finger";
    EXPECT_FALSE(a->isSelected());
    // No item lies under the finger here, so the selection is dropped and the release fires
    // nothing.
    touch(TouchPhase::Moved, {400, 400});
    EXPECT_FALSE(b->isSelected());
    touch(TouchPhase::Ended, {400, 400});
    EXPECT_EQ(fired, "ba");
}

TEST_F(Buttons, CallbacksMayTakeTheirOwnMenuAndButtonAway) {
    auto* menu = create<CustomMenu>();
    auto* item = create<MenuItemRectSprite>(create<Sprite>("grey.png"), nullptr,
                                            [menu](MenuItem&) { menu->removeFromParent(); });
    item->setPosition(100, 100);
    menu->addItem(item);
    stage.scene().addChild(menu);

    auto* button = CustomButton::create("grey.png", false);
    button->setPosition(300, 300);
    button->setIconAnchorPoint({0, 0});
    button->addClickEventListener([](Widget& self) { self.removeFromParent(); });
    stage.scene().addChild(button);
    stage.frame();

    // Each callback removes its own menu or button while the touch is still being handled. The
    // test holds no Ptr to them, so the engine has to keep them alive until the callback has
    // returned; the frames run afterwards would bring out anything that still refers to them.
    tap({100, 100});
    tap({300, 300});
    EXPECT_TRUE(stage.scene().getChildren().empty());
    stage.play(0.1);
}

} // namespace
} // namespace trove
