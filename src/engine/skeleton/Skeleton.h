#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace trove {

/// A figure of bones with pictures on them, whose named animations loop keyframes of the bones' turns, moves and
/// sizes. It is read from a JSON file of our own form:
///
///     {"bones": [{"name": "body"}, {"name": "head", "parent": "body", "x": 0, "y": 40, "rotation": 0,
///                                   "scaleX": 1, "scaleY": 1}],
///      "slots": [{"bone": "body", "picture": "penguin/body.png"}, ...],     (drawn in this order)
///      "animations": {"walk": {"duration": 1, "bones": {"head": {
///          "rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 10}],
///          "translate": [{"time": 0, "x": 0, "y": 0}], "scale": [{"time": 0, "x": 1, "y": 1}]}}}}}
///
/// Pictures are frames of a sprite sheet (or picture files), the skeleton's atlas. Bones take keyframe values on top
/// of their rest pose, interpolated in straight lines. A skeleton that can't be read is logged and shows nothing.
class Skeleton : public Node {
public:
    /// `atlas` is a sheet to read first; empty reads none.
    Skeleton(std::string_view file, std::string_view atlas, float scale = 1);

    /// Starts an animation from its beginning. False, and logged, for a name that it does not have.
    bool setAnimation(std::string_view name, bool loop = true);
    [[nodiscard]] const std::string& getAnimation() const { return current; }
    void setTimeScale(float speed) { timeScale = speed; }
    [[nodiscard]] float getTimeScale() const { return timeScale; }
    [[nodiscard]] Node* findBone(std::string_view name) const;

    void update(float seconds) override;

private:
    struct Key {
        float time = 0;
        Vec2 value{0, 0};
    };
    struct Track {
        Node* bone = nullptr;
        std::vector<Key> rotate;
        std::vector<Key> translate;
        std::vector<Key> scale;
    };
    struct Animation {
        float duration = 0;
        std::vector<Track> tracks;
    };
    struct Rest {
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    bool read(const std::string& content);
    void pose(float at);
    [[nodiscard]] static Vec2 sample(const std::vector<Key>& keys, float at, Vec2 otherwise);

    Node* root;
    std::map<std::string, Node*, std::less<>> bones;
    std::map<Node*, Rest> rests;
    std::map<std::string, Animation, std::less<>> animations;
    std::string current;
    bool looping = true;
    float time = 0;
    float timeScale = 1;
};

} // namespace trove
