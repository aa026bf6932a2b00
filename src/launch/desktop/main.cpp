// The desktop game: one window, no command line.
#include "launch/Application.h"
#include "launch/StartUp.h"
#include "platform/activity/Activity.h"
#include "platform/activity/DesktopActivity.h"

#include <memory>

int main() {
    trove::Activity::install(std::make_unique<trove::DesktopActivity>());
    trove::Application& application = trove::startApplication();
    // A failed launch skips run and exits with status 1, but still goes through endApplication, as
    // the normal way out does.
    if (!application.applicationDidFinishLaunching()) {
        trove::endApplication();
        return 1;
    }
    application.run();
    trove::endApplication();
    return 0;
}
