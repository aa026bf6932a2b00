/*
 * Stands in for the platform's activity in tests, writing down calls and answering questions from
 * a table. The installed object is a small recorder that refers back to the script, so the log and
 * the answers stay in the test's hands while the activity slot owns the recorder.
 */
#include "ScriptedActivity.h"

#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace trove {

namespace {

class Recorder final : public Activity {
public:
    explicit Recorder(ScriptedActivity& script) : script(script) {}

    void call(std::string_view method) override { script.calls.emplace_back(method); }
    void call(std::string_view method, std::span<const int> numbers) override {
        std::string line(method);
        for (const int number : numbers)
            line += concat(" ", number);
        script.calls.push_back(line);
    }
    void call(std::string_view method, const std::string& text) override {
        script.calls.push_back(concat(std::string(method), " ", text));
    }
    bool ask(std::string_view method) override { return askNumber(method) != 0; }
    // Looking up with find leaves the table unchanged; a question without an entry answers 0,
    // which ask turns into false.
    int askNumber(std::string_view method) override {
        const auto found = script.answers.find(method);
        return found == script.answers.end() ? 0 : found->second;
    }

private:
    ScriptedActivity& script;
};

} // namespace

ScriptedActivity::ScriptedActivity() {
    Activity::install(std::make_unique<Recorder>(*this));
}

ScriptedActivity::~ScriptedActivity() {
    // The recorder refers to this object, so it must not stay installed beyond it.
    Activity::install(nullptr);
}

std::vector<std::string> ScriptedActivity::take() {
    return std::exchange(calls, {});
}

bool ScriptedActivity::called(const std::string& method) const {
    // The added space keeps a longer name from matching: "showRate" is not found in "showRateMe",
    // but "logRate" is in "logRate 1".
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call == method || call.starts_with(method + " "); });
}

} // namespace trove
