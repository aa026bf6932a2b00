/*
 * Keeps the scene tree and carries time, drawing and scene membership down through it. A parent
 * owns its children, which point back to it with a plain pointer, and the child list stays sorted
 * in drawing order. onEnter and onExit switch `running`, which decides whether timers and actions
 * advance in tick. visit passes transform, colour and opacity from parent to child. Callbacks may
 * change the tree while it is being walked, so those walks go over copies of the lists and check
 * each entry again.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/actions/Action.h"
#include "engine/physics/Physics.h"
#include "platform/Log.h"

#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

// Shared by all nodes and raised at each insertion, so a node that is removed and added again goes
// after its equals in z.
unsigned nextArrival = 0;

} // namespace

Node::Node() = default;

Node::~Node() {
    // A child held by someone else can outlive this node, and its plain pointer would then dangle.
    for (const Ptr<Node>& child : children)
        child->parent = nullptr;
    if (listenerCount > 0)
        Engine::forgetListenersOf(this);
}

void Node::addChild(Node* child, int childZ) {
    if (!child || child->parent) {
        logError("A node can have only one parent");
        return;
    }
    insertChild(child, childZ);
}

void Node::addChild(Node* child, int childZ, int childTag) {
    // Set before the child is inserted, so that its onEnter already finds the tag.
    if (child)
        child->tag = childTag;
    addChild(child, childZ);
}

void Node::addChild(Node* child, int childZ, std::string_view childName) {
    if (child)
        child->name = childName;
    addChild(child, childZ);
}

void Node::insertChild(Node* child, int childZ) {
    // Parent, z and arrival must be in place before the sort reads them. onEnter comes last, when
    // the child already stands at its final place. Under a parent that isn't running, it waits for
    // the parent's own onEnter.
    child->parent = this;
    child->z = childZ;
    child->arrival = nextArrival++;
    children.emplace_back(child);
    sortChildren();
    if (running)
        child->onEnter();
    Engine::noteChange();
}

void Node::sortChildren() {
    std::stable_sort(children.begin(), children.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        return a->z != b->z ? a->z < b->z : a->arrival < b->arrival;
    });
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Whoever removes a node may be one of its own callbacks: it lives until the end of the frame.
    Ptr<Node> child = children[index];
    child->retain();
    autorelease(child.get());
    // onExit and cleanup run while the parent link still stands, so the callbacks can still climb
    // the tree. Without cleanup, actions and timers stay on the node and go on once it enters a
    // scene again.
    if (child->running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    child->parent = nullptr;
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    Engine::noteChange();
}

void Node::removeChild(Node* child, bool cleanup) {
    // Null, or a node that isn't a child of this one, matches nothing and is ignored.
    // removeChildByTag relies on this when no child has the tag.
    const auto found = std::find(children.begin(), children.end(), child);
    if (found != children.end())
        detachChild(static_cast<std::size_t>(found - children.begin()), cleanup);
}

void Node::removeChildByTag(int childTag, bool cleanup) {
    removeChild(getChildByTag(childTag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Taking the last child each time spares moving the others, and testing the list anew also
    // catches children added by a callback on the way.
    while (!children.empty())
        detachChild(children.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent)
        parent->removeChild(this, cleanup);
}

void Node::cleanup() {
    // Actions and timers may hold the nodes that hold them: letting them go breaks such rings.
    stopAllActions();
    timers.clear();
    for (const Ptr<Node>& child : std::vector(children))
        child->cleanup();
}

Node* Node::getChildByTag(int childTag) const {
    // Looks at direct children only. If several share the tag, the first in drawing order is
    // found.
    const auto found = std::find_if(children.begin(), children.end(), [&](auto& c) { return c->tag == childTag; });
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view childName) const {
    const auto found = std::find_if(children.begin(), children.end(), [&](auto& c) { return c->name == childName; });
    return found == children.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int newZ) {
    if (z == newZ)
        return;
    // `arrival` stays as it was, so among children of the new z the node is placed by when it was
    // added, not by when its z changed.
    z = newZ;
    if (parent)
        parent->sortChildren();
    Engine::noteChange();
}

void Node::setPosition(Vec2 newPosition) {
    position = newPosition;
    Engine::noteChange();
}

void Node::setScale(float x, float y) {
    scaleX = x;
    scaleY = y;
    Engine::noteChange();
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    Engine::noteChange();
}

void Node::setAnchorPoint(Vec2 newAnchor) {
    anchor = newAnchor;
    Engine::noteChange();
}

void Node::setContentSize(Size size) {
    contentSize = size;
    Engine::noteChange();
}

Rect Node::getBoundingBox() const {
    const glm::mat3 transform = getNodeToParentTransform();
    // Starts inside out, so that the first corner sets both bounds. All four corners are needed
    // because rotation can make any of them the extreme: a content of 10 by 20 at the origin,
    // turned 90 degrees, gives a box from (0, -10) that is 20 by 10.
    Vec2 low{INFINITY, INFINITY};
    Vec2 high{-INFINITY, -INFINITY};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{contentSize.width, 0}, Vec2{0, contentSize.height},
                              Vec2{contentSize.width, contentSize.height}}) {
        const glm::vec3 point = transform * glm::vec3(corner, 1);
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

glm::mat3 Node::getNodeToParentTransform() const {
    // The steps apply to a point in reverse order: anchor, scale, rotation, position. With
    // position (100, 50), anchor (0.5, 0.5), size 20 by 10 and scale 2, the corner (0, 0) goes to
    // (-10, -5), then (-20, -10), then (80, 40).
    glm::mat3 transform = glm::translate(glm::mat3(1), position);
    // GLM turns counterclockwise for positive angles, hence the minus sign.
    if (rotation != 0)
        transform = glm::rotate(transform, glm::radians(-rotation));
    transform = glm::scale(transform, Vec2(scaleX, scaleY));
    return glm::translate(transform, -anchor * contentSize.asVec2());
}

glm::mat3 Node::getNodeToWorldTransform() const {
    glm::mat3 transform = getNodeToParentTransform();
    for (const Node* above = parent; above; above = above->parent)
        transform = above->getNodeToParentTransform() * transform;
    return transform;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return Vec2(getNodeToWorldTransform() * glm::vec3(local, 1));
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    // Needs a scale other than 0 on this node and on those above it, as the matrix has no inverse
    // otherwise.
    return Vec2(glm::inverse(getNodeToWorldTransform()) * glm::vec3(world, 1));
}

void Node::setVisible(bool shown) {
    visible = shown;
    Engine::noteChange();
}

void Node::setColor(Rgb newColor) {
    color = newColor;
    Engine::noteChange();
}

void Node::setOpacity(float newOpacity) {
    opacity = std::clamp(newOpacity, 0.0f, 255.0f);
    Engine::noteChange();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor = enabled;
    Engine::noteChange();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity = enabled;
    Engine::noteChange();
}

Action* Node::runAction(Action* action) {
    if (action) {
        // Listed before it starts, so the node already holds it, and a lookup by tag from within
        // start can find it.
        actions.emplace_back(action);
        action->start(this);
    }
    return action;
}

void Node::stopAction(Action* action) {
    // Only the address is compared; the pointer passed in is never followed.
    stopActionsWhere([&](const Action& running) { return &running == action; }, false);
}

void Node::stopActionByTag(int actionTag) {
    stopActionsWhere([&](const Action& running) { return running.getTag() == actionTag; }, true);
}

void Node::stopAllActionsByTag(int actionTag) {
    stopActionsWhere([&](const Action& running) { return running.getTag() == actionTag; }, false);
}

void Node::stopAllActions() {
    stopActionsWhere([](const Action&) { return true; }, false);
}

void Node::stopActionsWhere(const std::function<bool(const Action&)>& matches, bool firstOnly) {
    // Taken off first and told afterwards, so that what an action does on stopping finds the list settled.
    std::vector<Ptr<Action>> stopped;
    // `stopped` takes over the references, so the actions outlive their removal from the list
    // until stop has been called.
    for (auto it = actions.begin(); it != actions.end();) {
        if (matches(**it)) {
            stopped.push_back(std::move(*it));
            it = actions.erase(it);
            if (firstOnly)
                break;
        } else {
            ++it;
        }
    }
    for (const Ptr<Action>& action : stopped)
        if (!action->isDone())
            action->stop();
}

Action* Node::getActionByTag(int actionTag) const {
    const auto found = std::find_if(actions.begin(), actions.end(), [&](auto& a) { return a->getTag() == actionTag; });
    return found == actions.end() ? nullptr : found->get();
}

void Node::scheduleUpdate() {
    updating = true;
    Engine::noteChange();
}

void Node::unscheduleUpdate() {
    updating = false;
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> function) {
    timers.schedule(key, interval, std::move(function));
    Engine::noteChange();
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> function) {
    timers.scheduleOnce(key, delay, std::move(function));
    Engine::noteChange();
}

void Node::unschedule(std::string_view key) {
    timers.unschedule(key);
}

bool Node::isScheduled(std::string_view key) const {
    return timers.isScheduled(key);
}

void Node::setPhysicsBody(PhysicsBody* newBody) {
    // The old body leaves its world and loses its way back to this node before the reference to it
    // is let go. Passing null ends there, with no body.
    if (body && body->world)
        body->world->removeBody(body);
    if (body)
        body->node = nullptr;
    body = newBody;
    if (!body)
        return;
    body->node = this;
    if (running)
        joinPhysicsWorld();
}

void Node::joinPhysicsWorld() {
    // Joins the nearest world above and no other. If there is none, the body stays outside until
    // the node next enters.
    for (Node* above = parent; above; above = above->parent)
        if (auto* world = dynamic_cast<PhysicsWorld*>(above)) {
            world->addBody(body);
            return;
        }
}

void Node::onEnter() {
    // Set before the children are walked, so a child added by a callback enters at once through
    // insertChild. The check of `running` below then keeps any child from entering twice.
    running = true;
    if (body)
        joinPhysicsWorld();
    for (const Ptr<Node>& child : std::vector(children))
        if (child->parent == this && !child->running)
            child->onEnter();
}

void Node::onExit() {
    // Cleared first, so that a tick in progress on this node stops its timers, actions and
    // children.
    running = false;
    if (body && body->world)
        body->world->removeBody(body);
    for (const Ptr<Node>& child : std::vector(children))
        if (child->parent == this && child->running)
            child->onExit();
}

bool Node::tick(double seconds) {
    // A callback may drop the last other reference to this node; this one keeps it alive until
    // tick returns.
    const Ptr<Node> self(this);
    // Asked before anything runs, since a timer or action that ends in this frame still counts as
    // work.
    bool worked = hasWork();
    if (updating)
        update(static_cast<float>(seconds));
    // `running` is tested again before each stage, because the stage before may have taken the
    // node out of the scene.
    if (running && !timers.isEmpty())
        timers.run(seconds, [this] { return running; });
    if (running && !actions.empty())
        stepActions(seconds);
    // The child's tick stands on the left of the `||` so that it is called even when `worked` is
    // already true. Children added during the loop aren't in the copy and wait for the next frame.
    if (!children.empty())
        for (const Ptr<Node>& child : std::vector(children))
            if (child->parent == this && running)
                worked = child->tick(seconds) || worked;
    return worked;
}

void Node::stepActions(double seconds) {
    // Stepping over a copy lets an action start or stop others; those started here first step in
    // the next frame.
    for (const Ptr<Action>& action : std::vector(actions)) {
        // Stopped by one before it, or the node has left the scene.
        if (!running || std::find(actions.begin(), actions.end(), action) == actions.end())
            continue;
        action->step(seconds);
        // Erased by value, since the step may have moved the action within the list.
        if (action->isDone())
            std::erase(actions, action);
    }
}

void Node::visit(const DrawContext& parentContext) {
    // Hides everything under the node as well.
    if (!visible)
        return;
    visitInOrder(makeContext(parentContext));
}

DrawContext Node::makeContext(const DrawContext& parentContext) const {
    // Starts from the node's own colour and opacity; the parent's are multiplied in only where its
    // flags say so. A red of 200 under a parent's 128 becomes 200 * 128 / 255 = 100. A root keeps
    // its own values.
    DrawContext context{parentContext.renderer, parentContext.transform * getNodeToParentTransform(), color,
                        opacity / 255};
    if (parent && parent->cascadeColor)
        context.color = {static_cast<std::uint8_t>(color.r * parentContext.color.r / 255),
                         static_cast<std::uint8_t>(color.g * parentContext.color.g / 255),
                         static_cast<std::uint8_t>(color.b * parentContext.color.b / 255)};
    if (parent && parent->cascadeOpacity)
        context.opacity *= parentContext.opacity;
    return context;
}

void Node::visitInOrder(const DrawContext& context) {
    displayedOpacity = context.opacity;
    // What a child hands down is what this node draws with, whether or not it cascades: the child decides by its
    // parent's flags.
    std::size_t next = 0;
    // The list is sorted by z, so the negative ones come first and `next` carries on from there
    // after the draw. The walk uses the live list, so drawing must not add, remove or reorder
    // children.
    for (; next < children.size() && children[next]->z < 0; ++next)
        children[next]->visit(context);
    // An opacity of 0 skips only the node's own content; children may not inherit it and are still
    // visited.
    if (context.opacity > 0)
        draw(context);
    for (; next < children.size(); ++next)
        children[next]->visit(context);
}

void Node::numberInDrawingOrder(Node& root) {
    int counter = 0;
    assignDrawOrder(root, counter);
}

void Node::assignDrawOrder(Node& node, int& counter) {
    // Follows the same order as visitInOrder, and the two must change together. With one child
    // behind and one in front, the numbers are 1 for the child behind, 2 for the node and 3 for
    // the child in front. Hidden children are passed over with all below them and keep their
    // former numbers.
    std::size_t next = 0;
    for (; next < node.children.size() && node.children[next]->z < 0; ++next)
        if (node.children[next]->visible)
            assignDrawOrder(*node.children[next], counter);
    node.drawOrder = ++counter;
    for (; next < node.children.size(); ++next)
        if (node.children[next]->visible)
            assignDrawOrder(*node.children[next], counter);
}

} // namespace trove
