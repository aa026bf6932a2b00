/*
 * Keeps the one Application in a function-local static, which starting replaces and ending
 * empties.
 */
#include "launch/StartUp.h"

#include "launch/Application.h"
#include "platform/Log.h"

#include <memory>

namespace trove {

namespace {
std::unique_ptr<Application>& owner() {
    static std::unique_ptr<Application> application;
    return application;
}
} // namespace

Application& startApplication() {
    logDebug("main: starting the application");
    // Emptied first, since assignment alone would construct the new object while the old still
    // lived.
    owner().reset();
    owner() = std::make_unique<Application>();
    return *owner();
}

void endApplication() {
    owner().reset();
}

} // namespace trove
