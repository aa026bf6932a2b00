/*
 * Lets bodies fall and swing in a physics world for a few simulated seconds, then reads the
 * positions back from the nodes that carry them. A helper builds each node with its box-shaped
 * body, and the world is itself a node in the scene, so playing the stage also steps the physics.
 */
#include "engine/physics/Physics.h"

#include "support/engine/Stage.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace trove {
namespace {

Node* boxAt(Node& parent, Vec2 position, Size size, bool dynamic) {
    auto* node = create<Node>();
    node->setPosition(position);
    // The size is that of the whole box, centred on the node, so a 40 by 40 box reaches 20 units
    // each way.
    auto* body = create<PhysicsBody>(size, PhysicsMaterial{.density = 100});
    body->setDynamic(dynamic);
    node->setPhysicsBody(body);
    parent.addChild(node);
    return node;
}

TEST(Physics, ABoxFallsOntoAFloorThatItsBitmasksCollideWith) {
    for (const bool collides : {true, false}) {
        Stage stage;
        auto* world = create<PhysicsWorld>();
        world->setGravity({0, -500});
        stage.scene().addChild(world);
        Node* floor = boxAt(*world, {240, 100}, {400, 20}, false);
        Node* box = boxAt(*world, {240, 300}, {40, 40}, true);
        floor->getPhysicsBody()->setCategoryBitmask(0x2);
        // The box meets the floor only if its collision mask shares a bit with the floor's
        // category: 0x2 does, 0x4 does not.
        box->getPhysicsBody()->setCollisionBitmask(collides ? 0x2 : 0x4);
        stage.play(2);

        // The floor's top is at 100 + 10 and the box's half height is 20, so it rests at 130.
        // Falling freely for 2 s it would drop about 500 * 2 * 2 / 2 = 1000 units.
        if (collides)
            EXPECT_NEAR(box->getPosition().y, 130, 1.5);
        else
            EXPECT_LT(box->getPosition().y, 0);
        EXPECT_EQ(floor->getPosition(), Vec2(240, 100));
    }
}

TEST(Physics, AChainOfLimitJointsHangsFromItsStaticFirstLink) {
    Stage stage;
    auto* world = create<PhysicsWorld>();
    stage.scene().addChild(world);
    std::vector<Node*> links;
    for (int i = 0; i < 4; ++i) {
        links.push_back(boxAt(*world, {240.0f + 30 * float(i), 700}, {20, 40}, i > 0));
        if (i > 0) {
            // Minimum and maximum distance are both 0, so the joint draws the bottom of one link
            // onto the top of the next, although they start some 42 units apart.
            auto* joint = create<PhysicsJointLimit>(links[i - 1]->getPhysicsBody(), links[i]->getPhysicsBody(),
                                                    Vec2(0, -15), Vec2(0, 15), 0, 0);
            joint->setMaxForce(1e9f);
            world->addJoint(joint);
        }
    }
    stage.play(8);

    // It swings on, but every joint holds and each link hangs below the one before.
    EXPECT_EQ(links[0]->getPosition(), Vec2(240, 700));
    for (int i = 1; i < 4; ++i) {
        const Vec2 above = links[i - 1]->convertToWorldSpace({0, -15});
        const Vec2 below = links[i]->convertToWorldSpace({0, 15});
        EXPECT_LT(glm::length(above - below), 1) << i;
        EXPECT_LT(links[i]->getPosition().y, links[i - 1]->getPosition().y) << i;
    }
}

} // namespace
} // namespace trove
