#pragma once

#include "engine/scene/Node.h"

namespace trove {

/// A rectangle of one colour, as large as the visible screen unless sized otherwise. Its colour and opacity are the
/// node's.
class LayerColor : public Node {
public:
    LayerColor();
    explicit LayerColor(Rgb color, float opacity = 255);

protected:
    void draw(const DrawContext& context) override;
};

/// A rectangle whose colour runs from one end to the other along a direction: by default from the top down.
class LayerGradient : public Node {
public:
    LayerGradient(Rgba start, Rgba end, Vec2 direction = {0, -1});

    void setColors(Rgba start, Rgba end);
    void setDirection(Vec2 direction);

protected:
    void draw(const DrawContext& context) override;

private:
    Rgba start;
    Rgba end;
    Vec2 direction;
};

} // namespace trove
