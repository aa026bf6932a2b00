#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string_view>
#include <vector>

namespace trove {

/// A chain of picture links hanging from its first link, held together by physics: each link is a box body joined to
/// the one above it, the first is static and the rest swing under the world's gravity. Each link casts a shadow
/// beside it. The chain must stand under its physics world in the scene.
class LogoChain : public Node {
public:
    static constexpr const char* kShadowPicture = "logo/logo_chain_link_shadow.png";
    /// Consecutive links overlap by this much, and are joined 5 units inside their ends.
    static constexpr float kOverlap = 10;
    static constexpr PhysicsMaterial kLinkMaterial{.density = 100, .restitution = 0, .friction = 0};

    /// Nothing without a link or a world.
    [[nodiscard]] static LogoChain* create(int linkCount, std::string_view linkFrame, PhysicsWorld* world,
                                           Vec2 shadowOffset);
    LogoChain(int linkCount, PhysicsWorld* world) : linkCount(linkCount), physicsWorld(world) {}

    /// The category, collision and contact-test bitmasks of every link.
    void setBitmask(unsigned category, unsigned collision, unsigned contactTest);

    [[nodiscard]] int getLinkCount() const { return linkCount; }
    [[nodiscard]] Sprite* getFirstLink() const { return firstLink; }
    [[nodiscard]] Sprite* getLastLink() const { return lastLink; }
    [[nodiscard]] const std::vector<Ptr<PhysicsJointLimit>>& getJoints() const { return joints; }

private:
    void build(std::string_view linkFrame, Vec2 shadowOffset);
    void addShadow(Sprite& link, float offsetX, float offsetY);

    int linkCount;
    PhysicsWorld* physicsWorld; // not owned
    Sprite* firstLink = nullptr;
    Sprite* lastLink = nullptr;
    std::vector<Ptr<PhysicsJointLimit>> joints;
};

} // namespace trove
