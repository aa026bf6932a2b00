#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <vector>

struct cpBody;
struct cpShape;
struct cpSpace;
struct cpConstraint;

namespace trove {

class PhysicsWorld;

struct PhysicsMaterial {
    float density = 1;
    float restitution = 0;
    float friction = 0;
};

/// A rigid box that moves the node it belongs to. It simulates while its node is under a `PhysicsWorld` in the
/// scene; a static one holds still wherever its node is put.
class PhysicsBody : public RefCounted {
public:
    /// A box of the given size around the node's position.
    PhysicsBody(Size box, PhysicsMaterial material = {});
    ~PhysicsBody() override;

    void setDynamic(bool on);
    [[nodiscard]] bool isDynamic() const { return dynamic; }
    /// Which kinds the body is, which kinds it collides with, and which it reports touching.
    void setCategoryBitmask(unsigned bits);
    void setCollisionBitmask(unsigned bits);
    void setContactTestBitmask(unsigned bits) { contactBits = bits; }
    [[nodiscard]] unsigned getCategoryBitmask() const { return categoryBits; }
    [[nodiscard]] unsigned getCollisionBitmask() const { return collisionBits; }
    [[nodiscard]] unsigned getContactTestBitmask() const { return contactBits; }

    [[nodiscard]] Vec2 getVelocity() const;
    void setVelocity(Vec2 velocity);
    [[nodiscard]] Node* getNode() const { return node; }
    [[nodiscard]] cpBody* getHandle() const { return body; }

private:
    friend class PhysicsWorld;
    friend class Node;
    void applyFilter();

    cpBody* body;
    cpShape* shape;
    bool dynamic = true;
    float mass;
    float moment;
    unsigned categoryBits = ~0u;
    unsigned collisionBits = ~0u;
    unsigned contactBits = 0;
    Node* node = nullptr;
    PhysicsWorld* world = nullptr;
};

/// Holds two bodies so that the distance between an anchor on each stays within limits. Anchors are in each body's
/// own space, from its centre.
class PhysicsJointLimit : public RefCounted {
public:
    PhysicsJointLimit(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB, float least, float most);
    ~PhysicsJointLimit() override;

    void setMaxForce(float force);
    /// Whether the two joined bodies collide with one another; by default they do not.
    void setCollisionEnabled(bool on);

private:
    friend class PhysicsWorld;

    Ptr<PhysicsBody> a;
    Ptr<PhysicsBody> b;
    cpConstraint* constraint;
    bool inSpace = false;
};

/// A node whose descendants with bodies move by physics: gravity, collisions and joints, in steps of 1/60 s however
/// the frames fall. Bodies are in the world node's space.
class PhysicsWorld : public Node {
public:
    static constexpr float kStep = 1.0f / 60;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void setGravity(Vec2 gravity);
    [[nodiscard]] Vec2 getGravity() const;
    void addJoint(PhysicsJointLimit* joint);
    void removeJoint(PhysicsJointLimit* joint);

    void update(float seconds) override;

    /// Called by nodes with bodies as they enter and leave the scene under this world.
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);

private:
    void placeBody(PhysicsBody& body) const;
    void placeNode(PhysicsBody& body) const;
    void addReadyJoints();

    cpSpace* space;
    std::vector<PhysicsBody*> bodies;
    std::vector<Ptr<PhysicsJointLimit>> joints;
    double owed = 0;
};

} // namespace trove
