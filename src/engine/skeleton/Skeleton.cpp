/*
 * Builds a tree of bone nodes with sprites on them from JSON and moves the bones by keyframes.
 * Reading stores each bone's rest pose and each animation's tracks. Every update advances the
 * time, then pose resets the bones to rest and lays the sampled tracks of the current animation
 * over them. The bone map links it all: slots and tracks find their nodes there by name, so bones
 * are read first.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

namespace trove {
namespace {

// Falls back for a value that is not an object, a missing key or a member that is not a number, so
// callers need no checks.
float number(const rapidjson::Value& object, const char* key, float otherwise) {
    if (!object.IsObject())
        return otherwise;
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsNumber() ? found->value.GetFloat() : otherwise;
}

std::string text(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject())
        return {};
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

// Answers a shared null value when there is nothing to find. Lookups can therefore be chained, and
// the caller only tests the type of the result.
const rapidjson::Value& member(const rapidjson::Value& object, const char* key) {
    static const rapidjson::Value none;
    if (!object.IsObject())
        return none;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? none : found->value;
}

} // namespace

// The scale goes on an inner root node, which leaves the skeleton's own scale free for its user. A
// missing atlas is only logged and reading goes on, since pictures can also be files.
Skeleton::Skeleton(std::string_view file, std::string_view atlas, float scale) : root(create<Node>()) {
    addChild(root);
    root->setScale(scale);
    if (!atlas.empty() && !Engine::get().getTextures().addSheet(atlas))
        logError("The skeleton ", file, " has no atlas");
    const auto content = Files::readAsset(file);
    if (!content || !read(*content))
        logError("Can't read the skeleton ", file);
    scheduleUpdate();
}

// False only when the text does not parse or is not an object. Missing or mistyped parts inside it
// are skipped or take defaults.
bool Skeleton::read(const std::string& content) {
    rapidjson::Document document;
    document.Parse(content.c_str(), content.size());
    if (document.HasParseError() || !document.IsObject())
        return false;
    const rapidjson::Value& boneList = member(document, "bones");
    if (boneList.IsArray())
        for (const auto& entry : boneList.GetArray()) {
            auto* bone = create<Node>();
            const Rest rest{{number(entry, "x", 0), number(entry, "y", 0)},
                            number(entry, "rotation", 0),
                            {number(entry, "scaleX", 1), number(entry, "scaleY", 1)}};
            rests[bone] = rest;
            // A parent has to stand earlier in the list than its children; a name not found yet
            // puts the bone on the root.
            const auto parent = bones.find(text(entry, "parent"));
            (parent == bones.end() ? root : parent->second)->addChild(bone);
            // A repeated name makes later lookups find the newer bone, while the older one stays
            // in the scene with its rest pose.
            bones[text(entry, "name")] = bone;
        }
    const rapidjson::Value& slots = member(document, "slots");
    int order = 0;
    if (slots.IsArray())
        for (const auto& entry : slots.GetArray()) {
            const auto bone = bones.find(text(entry, "bone"));
            if (bone == bones.end())
                continue;
            auto* picture = create<Sprite>(text(entry, "picture"));
            picture->setPosition(number(entry, "x", 0), number(entry, "y", 0));
            picture->setRotation(number(entry, "rotation", 0));
            // Slots draw in their order, whichever bone holds them.
            bone->second->addChild(picture, order++);
        }
    const rapidjson::Value& list = member(document, "animations");
    if (list.IsObject())
        for (const auto& [name, entry] : list.GetObject()) {
            Animation animation;
            animation.duration = number(entry, "duration", 0);
            const rapidjson::Value& boneTracks = member(entry, "bones");
            // An animation without a bones object is left out altogether, so setAnimation will not
            // find it.
            if (!boneTracks.IsObject())
                continue;
            for (const auto& boneEntry : boneTracks.GetObject()) {
                const rapidjson::Value& boneName = boneEntry.name;
                const rapidjson::Value& timelines = boneEntry.value;
                const auto bone = bones.find(std::string_view(boneName.GetString(), boneName.GetStringLength()));
                if (bone == bones.end())
                    continue;
                Track track{bone->second, {}, {}, {}};
                // Reads one kind of timeline. A single value goes into x with y at 0, so that
                // sample can serve turns, moves and sizes alike.
                const auto keys = [&](const char* kind, std::vector<Key>& into, bool single, float otherwise) {
                    const rapidjson::Value& frames = member(timelines, kind);
                    if (!frames.IsArray())
                        return;
                    for (const auto& frame : frames.GetArray())
                        into.push_back({number(frame, "time", 0),
                                        single ? Vec2(number(frame, "value", otherwise), 0)
                                               : Vec2(number(frame, "x", otherwise), number(frame, "y", otherwise))});
                    // The file may list keys in any order, but sample needs them by rising time.
                    std::sort(into.begin(), into.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
                    // The duration grows to reach the last key: a stated 1 with a key at 1.5
                    // becomes 1.5, so no key is cut off.
                    for (const Key& key : into)
                        animation.duration = std::max(animation.duration, key.time);
                };
                // The last argument fills in for a value missing from a key: nothing added for
                // turns and moves, a factor of 1 for sizes.
                keys("rotate", track.rotate, true, 0);
                keys("translate", track.translate, false, 0);
                keys("scale", track.scale, false, 1);
                animation.tracks.push_back(std::move(track));
            }
            animations[name.GetString()] = std::move(animation);
        }
    // No animation is current yet, so this puts the bones in their rest pose.
    pose(0);
    return true;
}

// An unknown name leaves the running animation as it was. A known one is posed at once, so the old
// pose does not linger until the next update.
bool Skeleton::setAnimation(std::string_view name, bool loop) {
    if (animations.find(name) == animations.end()) {
        logError("The skeleton has no animation ", name);
        return false;
    }
    current = name;
    looping = loop;
    time = 0;
    pose(0);
    return true;
}

Node* Skeleton::findBone(std::string_view name) const {
    const auto found = bones.find(name);
    return found == bones.end() ? nullptr : found->second;
}

// Holds the first value before the first key and the last value after the last. Between keys of 0
// at time 0 and 10 at time 0.5, time 0.2 gives 4.
Vec2 Skeleton::sample(const std::vector<Key>& keys, float at, Vec2 otherwise) {
    if (keys.empty())
        return otherwise;
    if (at <= keys.front().time)
        return keys.front().value;
    // The strict comparison means the chosen pair has different times, so the division below can't
    // be by zero, even when two keys share a time.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (at < keys[i].time) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            return from.value + (to.value - from.value) * ((at - from.time) / (to.time - from.time));
        }
    return keys.back().value;
}

void Skeleton::pose(float at) {
    // Every bone goes back to rest first; otherwise bones without a track in this animation would
    // keep the pose of the one before.
    for (const auto& [bone, rest] : rests) {
        bone->setPosition(rest.position);
        bone->setRotation(rest.rotation);
        bone->setScale(rest.scale.x, rest.scale.y);
    }
    const auto found = animations.find(current);
    if (found == animations.end())
        return;
    for (const Track& track : found->second.tracks) {
        const Rest& rest = rests[track.bone];
        // Turns and moves are added to the rest pose, while sizes multiply it: a rest scale of 0.5
        // with a key of 2 gives 1.
        track.bone->setRotation(rest.rotation + sample(track.rotate, at, {0, 0}).x);
        track.bone->setPosition(rest.position + sample(track.translate, at, {0, 0}));
        const Vec2 scale = sample(track.scale, at, {1, 1});
        track.bone->setScale(rest.scale.x * scale.x, rest.scale.y * scale.y);
    }
}

void Skeleton::update(float seconds) {
    const auto found = animations.find(current);
    if (found == animations.end())
        return;
    const float duration = found->second.duration;
    time += seconds * timeScale;
    // With duration 1, going from 0.9 by 0.3 leads to 0.2 when looping and stops at 1 when not.
    if (duration > 0)
        time = looping ? std::fmod(time, duration) : std::min(time, duration);
    pose(time);
}

} // namespace trove
