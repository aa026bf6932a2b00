#pragma once

#include "engine/widgets/PageView.h"

namespace trove {

/// The page view of the game: its pages keep the size they were given, so that pages narrower than the view show
/// parts of their neighbours at the sides; the chosen page glides to the middle.
class CustomPageView : public PageView {
public:
    CustomPageView() { setKeepsPageSize(true); }
};

} // namespace trove
