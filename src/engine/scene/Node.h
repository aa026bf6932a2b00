#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Timers.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/mat3x3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

class Action;
class PhysicsBody;
class Renderer;

/// The colours and the place that a node hands down while the scene draws.
struct DrawContext {
    Renderer& renderer;
    glm::mat3 transform{1}; // from the node's content to the scene
    Rgb color;              // with the parent's, where it cascades
    float opacity = 1;      // 0 to 1, with the parent's, where it cascades
};

/// A thing in the scene: it has a place, a size, children and actions. Children draw by z-order, then in the order
/// they were added; a negative z draws behind the parent. Positive rotation is clockwise, in degrees. A child's
/// position is measured from the lower left corner of its parent's content, and a node's anchor (0 to 1 of its
/// content size) is the point that sits at its position.
///
/// Nodes are made by `create<Kind>(...)` and retained by their parents. A node outside the scene keeps its actions and
/// updates waiting until it enters; one removed from the scene loses them, unless removed without clean-up.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    void addChild(Node* child, int z = 0);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string_view name);
    /// Removing a node also stops its actions and timers and those of its children, unless `cleanup` is false: a
    /// node that is to be added elsewhere may keep them.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    /// Stops the actions and timers of the node and of everything under it.
    void cleanup();
    [[nodiscard]] Node* getParent() const { return parent; }
    [[nodiscard]] const std::vector<Ptr<Node>>& getChildren() const { return children; }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(std::string_view name) const;
    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return z; }

    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }
    [[nodiscard]] Vec2 getPosition() const { return position; }
    void setScale(float both) { setScale(both, both); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY); }
    void setScaleY(float y) { setScale(scaleX, y); }
    [[nodiscard]] float getScale() const { return scaleX; }
    [[nodiscard]] float getScaleX() const { return scaleX; }
    [[nodiscard]] float getScaleY() const { return scaleY; }
    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation; }
    void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 getAnchorPoint() const { return anchor; }
    virtual void setContentSize(Size size);
    [[nodiscard]] Size getContentSize() const { return contentSize; }
    /// The node's content rectangle in its parent's space.
    [[nodiscard]] Rect getBoundingBox() const;

    [[nodiscard]] glm::mat3 getNodeToParentTransform() const;
    [[nodiscard]] glm::mat3 getNodeToWorldTransform() const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 local) const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 world) const;

    void setVisible(bool shown);
    [[nodiscard]] bool isVisible() const { return visible; }
    virtual void setColor(Rgb color);
    [[nodiscard]] Rgb getColor() const { return color; }
    /// 0 to 255.
    virtual void setOpacity(float opacity);
    [[nodiscard]] float getOpacity() const { return opacity; }
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    [[nodiscard]] bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    /// As last drawn, with what the parents hand down: 0 to 255.
    [[nodiscard]] float getDisplayedOpacity() const { return displayedOpacity * 255; }

    void setTag(int newTag) { tag = newTag; }
    [[nodiscard]] int getTag() const { return tag; }
    void setName(std::string_view newName) { name = newName; }
    [[nodiscard]] const std::string& getName() const { return name; }

    /// Starts the action on this node from where it is now; it first steps in the next frame in which the node is in
    /// the scene.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const { return actions.size(); }

    /// From the next frame, calls `update` once a frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    /// Calls the function every `interval` seconds (every frame for 0), under a key that stops it.
    void schedule(std::string_view key, float interval, std::function<void(float)> function);
    void scheduleOnce(std::string_view key, float delay, std::function<void(float)> function);
    void unschedule(std::string_view key);
    [[nodiscard]] bool isScheduled(std::string_view key) const;

    /// A body that moves the node by physics while the node is under a physics world; the node owns it.
    void setPhysicsBody(PhysicsBody* body);
    [[nodiscard]] PhysicsBody* getPhysicsBody() const { return body.get(); }

    /// Whether the node is in the running scene.
    [[nodiscard]] bool isRunning() const { return running; }
    virtual void onEnter();
    virtual void onExit();

    /// One frame of time for this node and its children: updates, timers, actions. Answers whether any of them ran.
    bool tick(double seconds);
    /// Draws the node and its children.
    virtual void visit(const DrawContext& context);
    /// Where the node was in the last walk of the scene in drawing order; later is on top.
    [[nodiscard]] int getDrawOrder() const { return drawOrder; }
    /// Numbers the shown nodes under the root in the order they draw.
    static void numberInDrawingOrder(Node& root);

    /// Listeners tied to this node count themselves here.
    void countListener(int change) { listenerCount += change; }
    [[nodiscard]] bool hasListeners() const { return listenerCount > 0; }

protected:
    /// Draws the node's own content; the transform goes from its content to the scene.
    virtual void draw(const DrawContext& /*context*/) {}
    /// Visits the children behind, draws, visits those in front.
    void visitInOrder(const DrawContext& context);
    /// The context that this node draws in, seen from its parent's.
    [[nodiscard]] DrawContext makeContext(const DrawContext& parentContext) const;
    /// Whether any actions or timers are waiting for this node.
    [[nodiscard]] bool hasWork() const { return updating || !actions.empty() || !timers.isEmpty(); }

private:
    friend class Engine;

    void insertChild(Node* child, int z);
    void joinPhysicsWorld();
    void detachChild(std::size_t index, bool cleanup);
    void sortChildren();
    void stepActions(double seconds);
    /// Takes off the matching actions (the first only, or all) and tells those not yet ended that they were stopped.
    void stopActionsWhere(const std::function<bool(const Action&)>& matches, bool firstOnly);
    static void assignDrawOrder(Node& node, int& counter);

    Node* parent = nullptr;
    std::vector<Ptr<Node>> children;
    int z = 0;
    unsigned arrival = 0;
    Vec2 position{0, 0};
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    Vec2 anchor{0, 0};
    Size contentSize;
    bool visible = true;
    Rgb color;
    float opacity = 255;
    bool cascadeColor = false;
    bool cascadeOpacity = false;
    float displayedOpacity = 1;
    int tag = -1;
    std::string name;
    bool running = false;
    bool updating = false;
    std::vector<Ptr<Action>> actions;
    Timers timers;
    int listenerCount = 0;
    int drawOrder = 0;
    Ptr<PhysicsBody> body;
};

} // namespace trove
