#pragma once

#include "engine/widgets/ScrollView.h"

#include <vector>

namespace trove {

/// A scroll view that stacks its items from the top down, with a gap between.
class ListView : public ScrollView {
public:
    void pushBackItem(Node* item);
    void setItemsMargin(float margin);
    void removeAllItems();
    [[nodiscard]] std::size_t getItemCount() const { return items.size(); }

private:
    void restack();

    std::vector<Node*> items;
    float margin = 0;
};

} // namespace trove
