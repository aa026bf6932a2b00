#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace trove {

/// The host app's activity as the game reaches it: static methods called by name, which answer nothing, a flag or a
/// number. Ads, analytics, the rating page and sharing all go through here; the activity calls back through
/// `AdHelper`. A method the activity lacks does nothing but log a line, and a question then answers false or 0.
///
/// One activity is installed for the whole program; without one every call is such a missing method.
class Activity {
public:
    virtual ~Activity() = default;

    /// A method taking nothing and answering nothing, "()V".
    virtual void call(std::string_view method) = 0;
    /// A method taking integers, "(I...)V".
    virtual void call(std::string_view method, std::span<const int> numbers) = 0;
    /// A method taking one text, "(Ljava/lang/String;)V".
    virtual void call(std::string_view method, const std::string& text) = 0;
    /// A method answering a flag, "()Z".
    [[nodiscard]] virtual bool ask(std::string_view method) = 0;
    /// A method answering a number, "()I".
    [[nodiscard]] virtual int askNumber(std::string_view method) = 0;

    /// Makes the activity the one the game talks to, and answers the one before.
    static std::unique_ptr<Activity> install(std::unique_ptr<Activity> activity);
    /// The installed activity, or null.
    [[nodiscard]] static Activity* get();
};

} // namespace trove
