/*
 * Carries calls from the game to static methods of a Java class. Each call gets an environment for
 * the current thread, looks the method up by name and signature, invokes it, and then checks for
 * an exception. Any of the first steps can fail, in which case the Java method is not invoked.
 * Text crosses as UTF-16 in both directions.
 */
#include "launch/android/JniActivity.h"

#include "launch/android/Utf16.h"
#include "platform/Log.h"

#include <vector>

namespace trove {

namespace {

constexpr jint kVersion = JNI_VERSION_1_6;

std::string numbersSignature(std::size_t count) {
    return "(" + std::string(count, 'I') + ")V";
}

} // namespace

JniActivity::JniActivity(JavaVM* vm, JNIEnv* env, const char* classPath) : vm(vm), classPath(classPath) {
    if (jclass found = env->FindClass(classPath)) {
        // FindClass gives a local reference, good only on this thread and until the native call
        // returns. The global one serves later calls from any thread.
        activityClass = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    } else {
        // A failed lookup leaves an exception pending, under which most JNI functions may not be
        // called. The class stays null, and find turns down each later call.
        env->ExceptionClear();
        logError("the activity class ", classPath, " is missing");
    }
}

JniActivity::~JniActivity() {
    if (JNIEnv* env = activityClass ? environment() : nullptr)
        env->DeleteGlobalRef(activityClass);
}

JNIEnv* JniActivity::environment() const {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) == JNI_OK)
        return env;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
        return env;
    logError("this thread can't reach the JVM");
    return nullptr;
}

jmethodID JniActivity::find(JNIEnv* env, std::string_view method, const std::string& signature) const {
    if (!activityClass) {
        logError("no activity class for ", std::string(method), signature);
        return nullptr;
    }
    // The name is copied into a string because a string_view need not end in the zero that JNI
    // expects.
    jmethodID id = env->GetStaticMethodID(activityClass, std::string(method).c_str(), signature.c_str());
    if (!id) {
        env->ExceptionClear();
        logError("the activity ", classPath, " has no method ", std::string(method), " ", signature);
    }
    return id;
}

bool JniActivity::failed(JNIEnv* env, std::string_view method, const std::string& signature) const {
    // Has to follow each call into Java before other JNI work, since a pending exception would
    // spoil it.
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    logError("the activity's ", std::string(method), " ", signature, " threw");
    return true;
}

void JniActivity::call(std::string_view method) {
    static const std::string signature = "()V";
    JNIEnv* env = environment();
    if (jmethodID id = env ? find(env, method, signature) : nullptr) {
        env->CallStaticVoidMethod(activityClass, id);
        failed(env, method, signature);
    }
}

void JniActivity::call(std::string_view method, std::span<const int> numbers) {
    const std::string signature = numbersSignature(numbers.size());
    JNIEnv* env = environment();
    if (jmethodID id = env ? find(env, method, signature) : nullptr) {
        // The count is known only at run time, so the arguments go as an array of jvalue instead
        // of a variadic list. For 3 and 7 the signature is (II)V and the array holds two entries.
        std::vector<jvalue> arguments(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            arguments[i].i = numbers[i];
        env->CallStaticVoidMethodA(activityClass, id, arguments.data());
        failed(env, method, signature);
    }
}

void JniActivity::call(std::string_view method, const std::string& text) {
    static const std::string signature = "(Ljava/lang/String;)V";
    JNIEnv* env = environment();
    jmethodID id = env ? find(env, method, signature) : nullptr;
    if (!id)
        return;
    // Java's own UTF-8 is a variant that can't hold characters beyond 16 bits: go through UTF-16.
    const std::u16string units = utf8ToUtf16(text);
    // The length counts 16-bit units, not characters: one emoji beyond the 16-bit range takes two.
    jstring argument = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    // A null string means that the JVM threw, typically for lack of memory, so the exception is
    // logged and cleared here too.
    if (!argument) {
        failed(env, method, signature);
        return;
    }
    env->CallStaticVoidMethod(activityClass, id, argument);
    failed(env, method, signature);
    // A thread attached from native code has no return to Java that would free its local
    // references, so they would pile up.
    env->DeleteLocalRef(argument);
}

bool JniActivity::ask(std::string_view method) {
    static const std::string signature = "()Z";
    JNIEnv* env = environment();
    jmethodID id = env ? find(env, method, signature) : nullptr;
    if (!id)
        return false;
    const jboolean answer = env->CallStaticBooleanMethod(activityClass, id);
    // The exception check stands first so that it runs whatever the answer; behind a false answer
    // it would be skipped and the exception left pending.
    return !failed(env, method, signature) && answer == JNI_TRUE;
}

int JniActivity::askNumber(std::string_view method) {
    static const std::string signature = "()I";
    JNIEnv* env = environment();
    jmethodID id = env ? find(env, method, signature) : nullptr;
    if (!id)
        return 0;
    const jint answer = env->CallStaticIntMethod(activityClass, id);
    // After a throw the returned number means nothing, so 0 replaces it.
    return failed(env, method, signature) ? 0 : answer;
}

std::string JniActivity::toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    // The characters are not sure to end in a zero, so the length is fetched separately.
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units)
        return {};
    std::string bytes =
        utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(length)));
    // The units belong to the JVM and may be a copy; they are given back once the bytes are built.
    env->ReleaseStringChars(text, units);
    return bytes;
}

} // namespace trove
