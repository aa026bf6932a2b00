/*
 * Builds a chain of sprites from the top down, tying each link's physics body to the one above
 * with a joint that is given to the world and also kept in the chain. `create` turns away bad
 * arguments before `build` runs, because `build` takes the front and back of its list of links,
 * which must not be empty.
 */
#include "ui/LogoChain.h"

namespace trove {

LogoChain* LogoChain::create(int linkCount, std::string_view linkFrame, PhysicsWorld* world, Vec2 shadowOffset) {
    if (linkCount < 1 || !world)
        return nullptr;
    auto* chain = trove::create<LogoChain>(linkCount, world);
    chain->build(linkFrame, shadowOffset);
    return chain;
}

void LogoChain::build(std::string_view linkFrame, Vec2 shadowOffset) {
    std::vector<Sprite*> links;
    for (int i = 0; i < linkCount; ++i) {
        auto* link = trove::create<Sprite>(linkFrame);
        const Size size = link->getContentSize();
        link->setPhysicsBody(trove::create<PhysicsBody>(size, kLinkMaterial));
        if (!links.empty()) {
            Sprite* previous = links.back();
            const float previousHeight = previous->getContentSize().height;
            // Links 50 high are placed 40 apart, which leaves the overlap of 10.
            link->setPosition(previous->getPosition().x, previous->getPosition().y - previousHeight + kOverlap);
            // Both joint points lie in the middle of the overlap. With links 50 high they are 20
            // below the upper centre and 20 above the lower one, which is the same spot when the
            // centres are 40 apart. The limits of 0 and 0 allow no distance between them.
            auto* joint = trove::create<PhysicsJointLimit>(previous->getPhysicsBody(), link->getPhysicsBody(),
                                                           Vec2(0, kOverlap / 2 - previousHeight / 2),
                                                           Vec2(0, size.height / 2 - kOverlap / 2), 0, 0);
            joint->setMaxForce(1e9f);
            // Joined links overlap by design, so collisions between them would push them apart
            // against the joint.
            joint->setCollisionEnabled(false);
            physicsWorld->addJoint(joint);
            joints.emplace_back(joint);
        }
        links.push_back(link);
    }
    firstLink = links.front();
    lastLink = links.back();
    // The static link is the fixed point that holds up all the others.
    firstLink->getPhysicsBody()->setDynamic(false);

    // The first link is added last, so that it covers the top of the second.
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        addChild(*link);
    // The last link's shadow lies a quarter closer sideways. In a chain of one link, that link
    // counts as the last.
    for (Sprite* link : links)
        addShadow(*link, link == lastLink ? 0.75f * shadowOffset.x : shadowOffset.x, shadowOffset.y);

    const Size first = firstLink->getContentSize();
    // Each link adds its height less the overlap, and the end adds one overlap back: three links
    // 50 high give 3 * 40 + 10 = 130.
    setContentSize({first.width, float(linkCount) * (first.height - kOverlap) + kOverlap});
}

void LogoChain::addShadow(Sprite& link, float offsetX, float offsetY) {
    auto* shadow = trove::create<Sprite>(kShadowPicture);
    const Size size = shadow->getContentSize();
    shadow->setPosition(size.width / 2 + offsetX, size.height / 2 + offsetY);
    // As a child of the link, the shadow moves and turns with it as the chain swings.
    link.addChild(shadow, -1);
}

void LogoChain::setBitmask(unsigned category, unsigned collision, unsigned contactTest) {
    // This visits direct children, which are the links; the shadows sit one level deeper and have
    // no body.
    for (const Ptr<Node>& child : getChildren())
        if (PhysicsBody* body = child->getPhysicsBody()) {
            body->setCategoryBitmask(category);
            body->setCollisionBitmask(collision);
            body->setContactTestBitmask(contactTest);
        }
}

} // namespace trove
