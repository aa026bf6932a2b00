#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace trove {

/// A picture that stretches to any size without stretching its corners: the corners stay as they are, the edges
/// stretch along, the middle both ways. Anchored at its centre; its content size is the size it is drawn at.
class NineSlice : public Node {
public:
    /// `insets` is the middle part, in the frame's design units from its bottom left; none takes the middle third.
    explicit NineSlice(std::string_view frameOrPicture, Rect insets = {});

    [[nodiscard]] Size getOriginalSize() const;

protected:
    void draw(const DrawContext& context) override;

private:
    Ptr<SpriteFrame> frame;
    Rect middle;
};

} // namespace trove
