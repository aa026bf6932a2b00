#pragma once

#include "platform/activity/Activity.h"

#include <jni.h>

namespace trove {

/// The app's Java activity, reached through JNI: its static methods by name and signature, on whatever thread
/// calls (attached to the JVM when it is not yet). A method the class lacks, or one that throws, is logged with its
/// class, name and signature, and the exception is cleared; a question then answers false or 0.
class JniActivity final : public Activity {
public:
    /// The class path of the activity, as JNI writes it.
    static constexpr const char* kClassPath = "com/tumbletrove/game/GameActivity";

    /// Keeps the class found through the thread that loaded the library, whose class loader knows it.
    JniActivity(JavaVM* vm, JNIEnv* env, const char* classPath = kClassPath);
    ~JniActivity() override;

    void call(std::string_view method) override;
    void call(std::string_view method, std::span<const int> numbers) override;
    void call(std::string_view method, const std::string& text) override;
    bool ask(std::string_view method) override;
    int askNumber(std::string_view method) override;

    /// A Java string as UTF-8; null reads as empty.
    [[nodiscard]] static std::string toUtf8(JNIEnv* env, jstring text);

private:
    /// The environment of this thread, or null (logged) when it can't be attached.
    [[nodiscard]] JNIEnv* environment() const;
    /// The static method, or null with the fault logged and cleared.
    [[nodiscard]] jmethodID find(JNIEnv* env, std::string_view method, const std::string& signature) const;
    /// Logs and clears an exception that the method left; true when there was one.
    bool failed(JNIEnv* env, std::string_view method, const std::string& signature) const;

    JavaVM* vm;
    std::string classPath;
    jclass activityClass = nullptr;
};

} // namespace trove
