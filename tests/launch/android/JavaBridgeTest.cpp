/*
 * Runs a real JVM inside the test program and checks the traffic between C++ and Java in both
 * directions. Calls through the static helpers are compared with the list the Java activity keeps
 * of what it was asked; callbacks fired in Java must reach the listeners through the task queue of
 * AdsManager. The tests share one JavaMachine, so the fixture empties that list before each test
 * and checks afterwards that no Java exception is pending.
 */
#include "app/ads/AdsManager.h"
#include "launch/android/JniActivity.h"
#include "platform/Log.h"
#include "platform/activity/AdHelper.h"
#include "platform/activity/ServiceHelpers.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <thread>

// The JVM keeps its compiled code and its tables to the end of the program, which the leak check would take for lost.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    // The sanitizer's runtime finds this hook by its name, hence the C linkage and the default
    // visibility. The pattern drops leaks with libjvm.so in their stack.
    return "leak:libjvm.so\n";
}
#endif

namespace trove {
namespace {

using Lines = std::vector<std::string>;

/// One JVM for the whole program, as JNI allows, with the checks of -Xcheck:jni on. Loading the activity class
/// loads our library, linked into this program, and runs its start-up hook.
class JavaMachine {
public:
    // The first call starts the JVM, later ones return the same machine. There is no destructor
    // that shuts it down, so it runs until the process ends.
    static JavaMachine& get() {
        static JavaMachine machine;
        return machine;
    }

    // Valid only on the thread that started the JVM, as JNI ties each JNIEnv to its thread;
    // another thread has to get its own through vm.
    JNIEnv* env = nullptr;
    JavaVM* vm = nullptr;
    // A global reference, so it stays valid for as long as the machine and on other threads too.
    jclass activity = nullptr;
    /// What the JVM printed, its -Xcheck:jni warnings among it.
    static inline std::string printed;

    /// What the Java activity was asked since the last time.
    Lines takeCalls(const char* classPath = JniActivity::kClassPath) const {
        jclass found = env->FindClass(classPath);
        jmethodID take = env->GetStaticMethodID(found, "takeCalls", "()Ljava/lang/String;");
        auto* text = static_cast<jstring>(env->CallStaticObjectMethod(found, take));
        // ExceptionDescribe also clears the exception, so a failed call doesn't spoil the JNI
        // calls after it.
        if (env->ExceptionCheck())
            env->ExceptionDescribe();
        const std::string all = JniActivity::toUtf8(env, text);
        // This thread was not entered from Java, so no return to Java would free its local
        // references; they would pile up with each call.
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(found);
        Lines lines;
        // Each line must end in a newline; text after the last one is dropped, and an empty string
        // gives no lines. With "initAds\nlogRate 2\n" the first piece is 0 to 7, the second 8 to
        // 17, and the search from 18 finds nothing and ends the loop.
        for (std::size_t start = 0, end = 0; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(all.substr(start, end - start));
        return lines;
    }

private:
    static jint print(FILE* stream, const char* format, va_list list) {
        char line[4096];
        const int length = std::vsnprintf(line, sizeof line, format, list);
        printed += line;
        std::fputs(line, stream);
        return length;
    }

    JavaMachine() {
        std::string classPath = std::string("-Djava.class.path=") + TROVE_JAVA_CLASSES;
        // The options point into classPath, which therefore has to live until JNI_CreateJavaVM
        // returns. JNI_FALSE below makes the start fail on an option the JVM doesn't know, instead
        // of passing over it.
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr}, {classPath.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
            std::abort();
        // With no Java code on the stack, FindClass asks the system class loader, which searches
        // the class path given above. If the class is not found, no test here could run, so the
        // program stops at once.
        jclass found = env->FindClass(JniActivity::kClassPath);
        if (!found || env->ExceptionCheck()) {
            env->ExceptionDescribe();
            std::abort();
        }
        activity = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
};

class JavaBridge : public testing::Test {
protected:
    // Takes and drops the calls left from before, so that a test sees only its own.
    JavaBridge() { machine.takeCalls(); }
    ~JavaBridge() override {
        // The JNIEnv is shared, so an exception left pending here would upset the next test as
        // well.
        EXPECT_FALSE(machine.env->ExceptionCheck()) << "no exception is left pending";
        EXPECT_EQ(JavaMachine::printed.find("WARNING"), std::string::npos) << JavaMachine::printed;
    }

    JavaMachine& machine = JavaMachine::get();
    Sandbox sandbox;
};

// Java is expected to answer true and 50, while a method that isn't found gives false and 0, so a
// failed lookup shows in the answers as well as in the list of calls.
TEST_F(JavaBridge, EveryMethodIsCalledByItsNameAndSignature) {
    AdHelper::initAds();
    AdHelper::loadBannerAd();
    AdHelper::showBannerAd();
    AdHelper::hideBannerAd();
    EXPECT_TRUE(AdHelper::isBannerAdShown());
    AdHelper::loadInterstitialAd();
    AdHelper::showInterstitialAd();
    AdHelper::resetInterstitial();
    EXPECT_TRUE(AdHelper::isInterstitialReady());
    EXPECT_TRUE(AdHelper::isInterstitialFailed());
    EXPECT_TRUE(AdHelper::isRewardedVideoReady());
    EXPECT_TRUE(AdHelper::isRewardedVideoLoading());
    EXPECT_TRUE(AdHelper::isRewardedVideoFailed());
    AdHelper::loadRewardedVideo();
    AdHelper::showRewardedVideo();
    EXPECT_EQ(AdHelper::getBannerHeight(), 50);
    AnalyticsHelper::logLevelStart(12);
    AnalyticsHelper::logLevelEnd(12, 1);
    AnalyticsHelper::logRate(2);
    AnalyticsHelper::logShare();
    AnalyticsHelper::logPlaySelected();
    AnalyticsHelper::logFirstOpen();
    RatingHelper::showRateMe();
    // The emoji lies beyond U+FFFF: standard UTF-8 writes it in four bytes, the modified UTF-8 of
    // JNI as two surrogates in six. Text passed on in the wrong one of the two would arrive
    // changed.
    SharingHelper::share("Zażółć gęślą jaźń 😀");
    // The comparison covers order, number and arguments, so a call made twice or out of turn fails
    // too.
    EXPECT_EQ(machine.takeCalls(), (Lines{"initAds",
                                          "loadBannerAd",
                                          "showBannerAd",
                                          "hideBannerAd",
                                          "isBannerAdShown",
                                          "loadInterstitialAd",
                                          "showInterstitialAd",
                                          "resetInterstitial",
                                          "isInterstitialReady",
                                          "isInterstitialFailed",
                                          "isRewardedVideoReady",
                                          "isRewardedVideoLoading",
                                          "isRewardedVideoFailed",
                                          "loadRewardedVideo",
                                          "showRewardedVideo",
                                          "getBannerHeight",
                                          "logLevelStart 12",
                                          "logLevelEnd 12 1",
                                          "logRate 2",
                                          "logShare",
                                          "logPlaySelected",
                                          "logFirstOpen",
                                          "showRateMe",
                                          "share TEXT"}));
    // A missing method is logged as an error, so an empty list means that each lookup succeeded.
    EXPECT_TRUE(sandbox.errors.empty());
}

// Notes the name of each event and, at the same index, the thread it came on. It takes no lock, so
// events must arrive from one thread at a time.
struct HeardAds : AdsListener {
    void note(const std::string& line) {
        heard.push_back(line);
        threads.push_back(std::this_thread::get_id());
    }
    void onInitialized() override { note("initialized"); }
    void onInitializationFailed() override { note("initializationFailed"); }
    void onRewardLoading() override { note("rewardLoading"); }
    void onRewardGranted() override { note("rewardGranted"); }
    void onRewardLoaded() override { note("rewardLoaded"); }
    void onRewardFailedToLoad() override { note("rewardFailedToLoad"); }
    void onRewardShown() override { note("rewardShown"); }
    void onRewardFailedToShow() override { note("rewardFailedToShow"); }
    void onRewardDismissed() override { note("rewardDismissed"); }
    void onInterstitialShown() override { note("interstitialShown"); }
    void onInterstitialFailedToShow() override { note("interstitialFailedToShow"); }
    void onInterstitialDismissed() override { note("interstitialDismissed"); }
    void onAdPaid(int value, const std::string& text) override { note(concat("paid ", value, " [", text, "]")); }

    Lines heard;
    std::vector<std::thread::id> threads;
};

TEST_F(JavaBridge, CallbacksFromAnotherJavaThreadReachListenersOnlyOnTheEngineThread) {
    // The lock and the queue are declared before ads because its task queue function refers to
    // both; they are destroyed after it.
    std::mutex queueLock;
    std::vector<std::function<void()>> queue;
    AdsManager ads(3, 105);
    ads.setTaskQueue([&](std::function<void()> task) {
        const std::lock_guard guard(queueLock);
        queue.push_back(std::move(task));
    });
    HeardAds listener;
    ads.addListener(&listener);
    ads.init();

    jmethodID fire = machine.env->GetStaticMethodID(machine.activity, "fireCallbacks", "()V");
    // The callbacks must all be queued by the time this returns, since the queue is run just once
    // below.
    machine.env->CallStaticVoidMethod(machine.activity, fire);
    ASSERT_FALSE(machine.env->ExceptionCheck());
    EXPECT_TRUE(listener.heard.empty()) << "nothing reaches a listener on the activity's thread";

    // Held while the tasks run, so a task may not queue another: the same thread can't lock a
    // std::mutex twice, and a push_back would upset the loop.
    const std::lock_guard guard(queueLock);
    for (auto& task : queue)
        task();
    EXPECT_EQ(listener.heard,
              (Lines{"initialized", "initializationFailed", "rewardGranted", "rewardLoading", "rewardLoaded",
                     "rewardFailedToLoad", "rewardShown", "rewardFailedToShow", "rewardDismissed", "interstitialShown",
                     "interstitialFailedToShow", "interstitialDismissed", "paid 1 [Zażółć gęślą jaźń 😀]", "paid 2 []",
                     "paid 3 [plain]"}));
    // The test's own thread runs the queue and so plays the engine thread.
    for (const std::thread::id thread : listener.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(machine.takeCalls(), Lines{"initAds"});
}

TEST_F(JavaBridge, AMissingMethodIsLoggedAndAnswersFalseOrNothing) {
    // install hands back the activity it replaces, which is kept here to be put back at the end.
    auto previous =
        Activity::install(std::make_unique<JniActivity>(machine.vm, machine.env, "com/tumbletrove/game/BareActivity"));
    AdHelper::initAds();
    EXPECT_FALSE(AdHelper::isInterstitialReady());
    EXPECT_EQ(AdHelper::getBannerHeight(), 0);
    AnalyticsHelper::logLevelEnd(3, 0);
    SharingHelper::share("tekst");
    // A failed method lookup leaves a NoSuchMethodError pending in JNI, so the bridge has to clear
    // it each time.
    EXPECT_FALSE(machine.env->ExceptionCheck());
    // Put back before the ASSERT below, which would leave the test on failure and keep the bare
    // activity installed for later tests.
    Activity::install(std::move(previous));

    ASSERT_EQ(sandbox.errors.size(), 5u);
    // The five calls give one error each, in the order they were made. The messages carry the JNI
    // signature, parameters in brackets and then the result: (II)V takes two ints and returns
    // nothing, ()Z answers a boolean.
    EXPECT_NE(sandbox.errors[0].find("initAds ()V"), std::string::npos) << sandbox.errors[0];
    EXPECT_NE(sandbox.errors[1].find("isInterstitialReady ()Z"), std::string::npos) << sandbox.errors[1];
    EXPECT_NE(sandbox.errors[2].find("getBannerHeight ()I"), std::string::npos) << sandbox.errors[2];
    EXPECT_NE(sandbox.errors[3].find("com/tumbletrove/game/BareActivity has no method logLevelEnd (II)V"),
              std::string::npos)
        << sandbox.errors[3];
    EXPECT_NE(sandbox.errors[4].find("share (Ljava/lang/String;)V"), std::string::npos) << sandbox.errors[4];
}

} // namespace
} // namespace trove
