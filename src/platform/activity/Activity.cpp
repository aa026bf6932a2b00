/*
 * Keeps the one activity that the program talks to. Its holder is created on first use with an
 * AbsentActivity inside, and install puts in a new one when handed null. So get does not answer
 * null, and callers need no check.
 */
#include "platform/activity/Activity.h"

#include "platform/Log.h"

#include <utility>

namespace trove {

namespace {

/// What answers while no activity is installed: every method is missing.
class AbsentActivity final : public Activity {
public:
    void call(std::string_view method) override { missing(method); }
    void call(std::string_view method, std::span<const int>) override { missing(method); }
    void call(std::string_view method, const std::string&) override { missing(method); }
    bool ask(std::string_view method) override {
        missing(method);
        return false;
    }
    int askNumber(std::string_view method) override {
        missing(method);
        return 0;
    }

private:
    static void missing(std::string_view method) { logError("no activity for the method ", std::string(method)); }
};

std::unique_ptr<Activity>& installed() {
    static std::unique_ptr<Activity> activity = std::make_unique<AbsentActivity>();
    return activity;
}

} // namespace

// The caller owns the activity it gets back; ignoring the result destroys it, and pointers from an
// earlier get() then dangle.
std::unique_ptr<Activity> Activity::install(std::unique_ptr<Activity> activity) {
    if (!activity)
        activity = std::make_unique<AbsentActivity>();
    return std::exchange(installed(), std::move(activity));
}

Activity* Activity::get() {
    return installed().get();
}

} // namespace trove
