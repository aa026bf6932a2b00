#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/MenuItem.h"

#include <vector>

namespace trove {

/// Holds menu items and turns touches into their presses: the item under the finger is selected, the finger may
/// slide onto another, and the one under it when it lifts fires. It swallows the touches it claims, but for those in
/// a scroll view, which may take the touch over for a drag.
class Menu : public Node {
public:
    explicit Menu(const std::vector<MenuItem*>& items = {});

    void addItem(MenuItem* item, int z = 0) { addChild(item, z); }
    void setEnabled(bool on) { enabled = on; }
    [[nodiscard]] bool isEnabled() const { return enabled; }
    /// Lays the items out in a column or a row, centred on the menu's origin, with a gap between them.
    void alignItemsVertically(float gap = 5);
    void alignItemsHorizontally(float gap = 5);

    void onEnter() override;

protected:
    /// The item that a touch at this point of the scene is on: by default the last added, shown and enabled one
    /// whose content holds the point.
    [[nodiscard]] virtual MenuItem* itemAt(Vec2 location) const;

private:
    void alignItems(int axis, float gap);

    bool enabled = true;
    bool listening = false;
    bool tracking = false;
    Ptr<MenuItem> pressed;
};

} // namespace trove
