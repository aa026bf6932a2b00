/*
 * Hangs chains of picture links in a physics world and checks first how they are built, then how
 * they move. The fixture writes the link and shadow pictures into the stage's assets before a
 * chain asks for them, and hang gives each test a chain of the length it needs.
 */
#include "ui/LogoChain.h"

#include "support/engine/Stage.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace trove {
namespace {

struct Chain : testing::Test {
    Stage stage;
    PhysicsWorld* world = nullptr;

    Chain() {
        stage.putPicture("logo/link.png", {24, 80}, 0xd0a040ff, 0x806020ff);
        stage.putPicture(LogoChain::kShadowPicture, {24, 80}, 0x00000060);
        world = create<PhysicsWorld>();
        world->setGravity({0, -500});
        stage.scene().addChild(world);
    }

    LogoChain* hang(int links) {
        LogoChain* chain = LogoChain::create(links, "logo/link.png", world, {4, -3});
        chain->setPosition(240, 780);
        world->addChild(chain);
        return chain;
    }
};

TEST_F(Chain, ItsLinksOverlapAndEachCastsAShadow) {
    LogoChain* one = hang(1);
    EXPECT_TRUE(one->getJoints().empty());
    EXPECT_EQ(one->getFirstLink(), one->getLastLink());
    EXPECT_FALSE(one->getFirstLink()->getPhysicsBody()->isDynamic());
    // The picture is 80 pixels high and the link 40 units, so a link measures 12 by 40 on the
    // design plane.
    EXPECT_FLOAT_EQ(one->getContentSize().height, 40);
    EXPECT_FLOAT_EQ(one->getFirstLink()->getChildren().front()->getPosition().x, 6 + 3) << "0.75 of the offset";

    LogoChain* six = hang(6);
    EXPECT_EQ(six->getJoints().size(), 5u);
    // Each further link adds only 30 of its 40 units, as neighbours overlap by 10. Six links make
    // 6 * 30 + 10 = 190.
    EXPECT_EQ(six->getContentSize(), (Size{12, 6 * 30 + 10}));
    EXPECT_EQ(six->getChildren().back(), six->getFirstLink()) << "the first link draws on top";
    EXPECT_FLOAT_EQ(six->getLastLink()->getPosition().y, -5 * 30);
    const Node* shadow = six->getFirstLink()->getChildren().front();
    // The shadow sits at the link's middle, (6, 20), moved by the whole offset (4, -3); the single
    // link above moved it by less.
    EXPECT_EQ(shadow->getPosition(), Vec2(6 + 4, 20 - 3));
    EXPECT_EQ(shadow->getLocalZOrder(), -1);

    six->setBitmask(0x2, 0x4, 0x8);
    for (const auto& link : six->getChildren())
        EXPECT_EQ(link->getPhysicsBody()->getCollisionBitmask(), 0x4u);

    // No links, or no world to hang them in, gives null instead of a chain.
    EXPECT_EQ(LogoChain::create(0, "logo/link.png", world, {}), nullptr);
    EXPECT_EQ(LogoChain::create(3, "logo/link.png", nullptr, {}), nullptr);
}

TEST_F(Chain, SwingsFromItsFirstLinkWithEveryJointHolding) {
    LogoChain* chain = hang(6);
    stage.frame();
    // Only the last link is pushed, so the others move through gravity and their joints alone.
    chain->getLastLink()->getPhysicsBody()->setVelocity({400, 0});

    float leftmost = 0;
    float rightmost = 0;
    // 240 frames are four seconds, time for the chain to swing out and come back.
    for (int frame = 1; frame <= 240; ++frame) {
        stage.frame();
        const float x = chain->getLastLink()->getPosition().x;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        if (frame == 20)
            stage.saveFrame("logo-chain-swinging");
    }
    EXPECT_GT(rightmost, 40) << "it swings out to the right";
    EXPECT_LT(leftmost, -20) << "and back past its resting place";
    EXPECT_EQ(chain->getFirstLink()->getPosition(), Vec2(0, 0));

    std::vector<Node*> links;
    // The first link is the last child, so going backwards lists the links from the top down.
    for (auto child = chain->getChildren().rbegin(); child != chain->getChildren().rend(); ++child)
        links.push_back(child->get());
    for (std::size_t i = 1; i < links.size(); ++i) {
        // Neighbours are joined 5 units inside their ends. At rest a link hangs 30 below the one
        // above, so its y = 35 meets the upper one's y = 5. The swing may pull the two points
        // apart by less than 1.5.
        const Vec2 above = links[i - 1]->convertToWorldSpace({6, 5});
        const Vec2 below = links[i]->convertToWorldSpace({6, 35});
        EXPECT_LT(glm::length(above - below), 1.5f) << i;
    }
}

} // namespace
} // namespace trove
