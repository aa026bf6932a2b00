#pragma once

#include "screens/extras/backgrounds/ViewBackground.h"

namespace trove {

/// The first location's backdrop: water, a coast, two layers of clouds and grass in the corner.
class ViewBackgroundLocation1 : public ViewBackgroundLocation {
public:
    ViewBackgroundLocation1() : ViewBackgroundLocation(1) {}
    void initBackground() override;
    /// Clouds of both pictures over the upper two fifths.
    void initClouds(int bigOnes, int smallOnes);
};

/// The second location's backdrop: a sky and hills, with clouds before and behind the hills.
class ViewBackgroundLocation2 : public ViewBackgroundLocation {
public:
    ViewBackgroundLocation2() : ViewBackgroundLocation(2) {}
    void initBackground() override;
    void initClouds(int bigOnes, int smallOnes);
};

/// The third location's backdrop: a sky and a land under two bands of clouds.
class ViewBackgroundLocation3 : public ViewBackgroundLocation {
public:
    ViewBackgroundLocation3() : ViewBackgroundLocation(3) {}
    void initBackground() override;
    void initClouds();
};

/// The fifth location's backdrop: a sky, a land and three water lilies scattered low on it.
class ViewBackgroundLocation5 : public ViewBackgroundLocation {
public:
    ViewBackgroundLocation5() : ViewBackgroundLocation(5) {}
    void initBackground() override;
    void initClouds();
};

/// The sixth location's backdrop: a sky with a low sun, a land, a row of towers and a great hall.
class ViewBackgroundLocation6 : public ViewBackgroundLocation {
public:
    ViewBackgroundLocation6() : ViewBackgroundLocation(6) {}
    void initBackground() override;
    void initClouds();
};

} // namespace trove
