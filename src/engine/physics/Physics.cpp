/*
 * Couples scene nodes to a Chipmunk space. Before stepping, `update` copies the places of static
 * bodies from their nodes; afterwards it copies the simulated places of dynamic bodies back to
 * theirs. Bodies and joints free their own Chipmunk objects, while the world decides what is in
 * the space. A joint may be added before its bodies: it waits in the list until both are in this
 * world.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"

#include <chipmunk/chipmunk.h>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace trove {
namespace {

cpVect toCp(Vec2 point) {
    return cpv(point.x, point.y);
}

Vec2 fromCp(cpVect point) {
    return {float(point.x), float(point.y)};
}

} // namespace

PhysicsBody::PhysicsBody(Size box, PhysicsMaterial material) {
    // The floor keeps the mass above zero for an empty box or a density of 0. A density of 1 and a
    // 10 by 20 box give a mass of 200 and, by m(w² + h²)/12, a moment of about 8333.
    mass = std::max(1e-3f, material.density * box.width * box.height);
    moment = float(cpMomentForBox(mass, box.width, box.height));
    body = cpBodyNew(mass, moment);
    cpBodySetUserData(body, this);
    shape = cpBoxShapeNew(body, box.width, box.height, 0);
    cpShapeSetElasticity(shape, material.restitution);
    cpShapeSetFriction(shape, material.friction);
}

PhysicsBody::~PhysicsBody() {
    // Comes first, because the world takes the shape and the body out of its space, and both must
    // still exist then.
    if (world)
        world->removeBody(this);
    cpShapeFree(shape);
    cpBodyFree(body);
}

void PhysicsBody::setDynamic(bool on) {
    if (dynamic == on)
        return;
    dynamic = on;
    cpSpace* space = cpBodyGetSpace(body);
    if (space) {
        cpSpaceRemoveShape(space, shape);
        cpSpaceRemoveBody(space, body);
    }
    cpBodySetType(body, on ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC);
    // Chipmunk drops the mass and moment of a body made static and accepts them only for a dynamic
    // one, so they are set again after the type.
    if (on) {
        cpBodySetMass(body, mass);
        cpBodySetMoment(body, moment);
    }
    if (space) {
        cpSpaceAddBody(space, body);
        cpSpaceAddShape(space, shape);
    }
}

void PhysicsBody::applyFilter() {
    // Two shapes can collide only if each one's collision bits include a category bit of the
    // other: category 1 with collision 2 meets category 2 with collision 1. The filter is replaced
    // whole, so both fields are passed each time.
    cpShapeSetFilter(shape, cpShapeFilterNew(CP_NO_GROUP, categoryBits, collisionBits));
}

void PhysicsBody::setCategoryBitmask(unsigned bits) {
    categoryBits = bits;
    applyFilter();
}

void PhysicsBody::setCollisionBitmask(unsigned bits) {
    collisionBits = bits;
    applyFilter();
}

Vec2 PhysicsBody::getVelocity() const {
    return fromCp(cpBodyGetVelocity(body));
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    cpBodySetVelocity(body, toCp(velocity));
}

PhysicsJointLimit::PhysicsJointLimit(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB, float least,
                                     float most)
    : a(a), b(b),
      constraint(cpSlideJointNew(a->getHandle(), b->getHandle(), toCp(anchorA), toCp(anchorB), least, most)) {
    // Jointed bodies pass through each other until `setCollisionEnabled` says otherwise;
    // Chipmunk's own default lets them collide.
    cpConstraintSetCollideBodies(constraint, cpFalse);
}

PhysicsJointLimit::~PhysicsJointLimit() {
    if (cpSpace* space = cpConstraintGetSpace(constraint))
        cpSpaceRemoveConstraint(space, constraint);
    cpConstraintFree(constraint);
}

void PhysicsJointLimit::setMaxForce(float force) {
    cpConstraintSetMaxForce(constraint, force);
}

void PhysicsJointLimit::setCollisionEnabled(bool on) {
    cpConstraintSetCollideBodies(constraint, on ? cpTrue : cpFalse);
}

PhysicsWorld::PhysicsWorld() : space(cpSpaceNew()) {
    setGravity({0, -98});
    scheduleUpdate();
}

PhysicsWorld::~PhysicsWorld() {
    joints.clear();
    // Walks a copy, as `removeBody` erases from the list.
    for (PhysicsBody* body : std::vector(bodies))
        removeBody(body);
    cpSpaceFree(space);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    cpSpaceSetGravity(space, toCp(gravity));
}

Vec2 PhysicsWorld::getGravity() const {
    return fromCp(cpSpaceGetGravity(space));
}

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (body->world)
        body->world->removeBody(body);
    body->world = this;
    bodies.push_back(body);
    placeBody(*body);
    cpSpaceAddBody(space, body->body);
    cpSpaceAddShape(space, body->shape);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (body->world != this)
        return;
    // Joints on the body leave the space with it but stay listed, so `addReadyJoints` brings them
    // back if the body returns.
    for (const auto& joint : joints)
        if (joint->inSpace && (joint->a.get() == body || joint->b.get() == body)) {
            cpSpaceRemoveConstraint(space, joint->constraint);
            joint->inSpace = false;
        }
    cpSpaceRemoveShape(space, body->shape);
    cpSpaceRemoveBody(space, body->body);
    std::erase(bodies, body);
    body->world = nullptr;
}

void PhysicsWorld::addJoint(PhysicsJointLimit* joint) {
    if (joint)
        joints.emplace_back(joint);
    addReadyJoints();
}

void PhysicsWorld::removeJoint(PhysicsJointLimit* joint) {
    if (joint && joint->inSpace) {
        cpSpaceRemoveConstraint(space, joint->constraint);
        joint->inSpace = false;
    }
    std::erase(joints, joint);
}

void PhysicsWorld::addReadyJoints() {
    // A joint joins the simulation once both of its bodies are in it.
    for (const auto& joint : joints)
        if (!joint->inSpace && joint->a->world == this && joint->b->world == this) {
            cpSpaceAddConstraint(space, joint->constraint);
            joint->inSpace = true;
        }
}

void PhysicsWorld::placeBody(PhysicsBody& body) const {
    if (!body.node || !body.node->getParent())
        return;
    const Vec2 at = convertToNodeSpace(body.node->getParent()->convertToWorldSpace(body.node->getPosition()));
    cpBodySetPosition(body.body, toCp(at));
    // Nodes turn clockwise in degrees, Chipmunk counterclockwise in radians: 90 becomes -π/2.
    cpBodySetAngle(body.body, glm::radians(-body.node->getRotation()));
    // Chipmunk doesn't refresh the bounds of static shapes while stepping, so without this a moved
    // static body would still be hit at its old place.
    if (cpSpace* in = cpBodyGetSpace(body.body); in && !body.dynamic)
        cpSpaceReindexShapesForBody(in, body.body);
}

void PhysicsWorld::placeNode(PhysicsBody& body) const {
    if (!body.node || !body.node->getParent())
        return;
    const Vec2 at =
        body.node->getParent()->convertToNodeSpace(convertToWorldSpace(fromCp(cpBodyGetPosition(body.body))));
    body.node->setPosition(at);
    body.node->setRotation(-glm::degrees(float(cpBodyGetAngle(body.body))));
}

void PhysicsWorld::update(float seconds) {
    if (bodies.empty())
        return;
    addReadyJoints();
    for (PhysicsBody* body : bodies)
        if (!body->dynamic)
            placeBody(*body);
    // Steps have a fixed length and the remainder waits for the next frame: time for 2.5 steps
    // runs two and keeps half of one.
    for (owed += seconds; owed >= kStep; owed -= kStep)
        cpSpaceStep(space, kStep);
    for (PhysicsBody* body : bodies)
        if (body->dynamic)
            placeNode(*body);
}

} // namespace trove
