#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <span>
#include <string_view>
#include <vector>

namespace trove {

/// One live particle. Its place is in the emitter's own space, measured from the emitter's position.
struct Particle {
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    Rgba color;
    /// Change of each colour channel a second; `colorRate.a` is the alpha change rate.
    Rgba colorRate{0, 0, 0, 0};
    float size = 0;
    float sizeRate = 0;
    float rotation = 0;
    float rotationRate = 0;
    /// Seconds left to live.
    float remainingLife = 0;
};

/// An emitter in gravity mode: particles fly out from its position, pulled by gravity and by accelerations toward and
/// around it, and change colour, size and spin over their lives. It is set up from `ParticleSettings`, from a value
/// map, or from a property-list file of those values. Pausing the emission lets the live particles finish; an
/// emitter with nothing alive and nothing to emit takes no time at all.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const ParticleSettings& settings);
    /// A property list of the values that `ParticleSettings::fromValues` reads. One that can't be read is logged and
    /// makes an emitter of the defaults that emits nothing.
    explicit ParticleSystem(std::string_view file);

    [[nodiscard]] ParticleSettings& getSettings() { return settings; }
    /// Changes the settings; the number of particles may grow or shrink.
    void setSettings(const ParticleSettings& newSettings);
    /// By default a soft white dot.
    void setTexture(Texture* texture);
    void setFrame(SpriteFrame* frame);

    void pauseEmission();
    void resumeEmission();
    [[nodiscard]] bool isEmissionPaused() const { return paused; }
    /// Starts emitting from the beginning, with no particle alive.
    void resetSystem();
    /// Emits no more, as if its time had run out.
    void stopSystem();
    [[nodiscard]] bool isActive() const { return active; }

    [[nodiscard]] std::span<Particle> getParticles() { return particles; }
    [[nodiscard]] std::size_t getParticleCount() const { return particles.size(); }

    void update(float seconds) override;

protected:
    void draw(const DrawContext& context) override;

private:
    void emit();
    void wake();

    ParticleSettings settings;
    std::vector<Particle> particles;
    Ptr<SpriteFrame> frame;
    bool active = true;
    bool paused = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace trove
