// What the Java side sees of the game: the start-up hook and the activity's native callbacks, under their standard
// JNI names. The callbacks come on the activity's threads and only hand over to `AdHelper`.
#include "launch/StartUp.h"
#include "launch/android/JniActivity.h"
#include "platform/Log.h"
#include "platform/activity/AdHelper.h"

#include <jni.h>

#include <memory>

namespace {

jint startUp(JavaVM* vm, jint version) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    trove::Activity::install(std::make_unique<trove::JniActivity>(vm, env));
    trove::startApplication();
    return version;
}

} // namespace

// Java finds each export by a name that spells out its class; the macro writes that prefix once.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define TROVE_CALLBACK(name) JNIEXPORT void JNICALL Java_com_tumbletrove_game_GameActivity_##name

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    return startUp(vm, JNI_VERSION_1_6);
}

// The same, when the library is linked into the program that starts the JVM.
JNIEXPORT jint JNI_OnLoad_tumbletrove(JavaVM* vm, void*) {
    return startUp(vm, JNI_VERSION_1_8);
}

TROVE_CALLBACK(callbackInitialized)(JNIEnv*, jclass) {
    trove::AdHelper::initialized();
}
TROVE_CALLBACK(callbackInitializationFailed)(JNIEnv*, jclass) {
    trove::AdHelper::initializationFailed();
}
TROVE_CALLBACK(callbackRewardVideoGranted)(JNIEnv*, jclass) {
    trove::AdHelper::rewardVideoGranted();
}
TROVE_CALLBACK(callbackRewardVideoLoading)(JNIEnv*, jclass) {
    trove::AdHelper::rewardVideoLoading();
}
TROVE_CALLBACK(callbackRewardVideoLoaded)(JNIEnv*, jclass) {
    trove::AdHelper::rewardVideoLoaded();
}
TROVE_CALLBACK(callbackRewardVideoFailedToLoad)(JNIEnv*, jclass) {
    trove::AdHelper::rewardVideoFailedToLoad();
}
TROVE_CALLBACK(callbackRewardVideoShown)(JNIEnv*, jclass) {
    trove::AdHelper::rewardVideoShown();
}
TROVE_CALLBACK(callbackRewardVideoFailedToShow)(JNIEnv*, jclass) {
    trove::AdHelper::rewardVideoFailedToShow();
}
TROVE_CALLBACK(callbackRewardVideoDismissed)(JNIEnv*, jclass) {
    trove::AdHelper::rewardVideoDismissed();
}
TROVE_CALLBACK(callbackInterstitialShown)(JNIEnv*, jclass) {
    trove::AdHelper::interstitialShown();
}
TROVE_CALLBACK(callbackInterstitialFailedToShow)(JNIEnv*, jclass) {
    trove::AdHelper::interstitialFailedToShow();
}
TROVE_CALLBACK(callbackInterstitialDismissed)(JNIEnv*, jclass) {
    trove::AdHelper::interstitialDismissed();
}

TROVE_CALLBACK(callbackAdPaidBanner)(JNIEnv* env, jclass, jint value, jstring text) {
    trove::AdHelper::adPaidBanner(value, trove::JniActivity::toUtf8(env, text));
}
TROVE_CALLBACK(callbackAdPaidInterstitial)(JNIEnv* env, jclass, jint value, jstring text) {
    trove::AdHelper::adPaidInterstitial(value, trove::JniActivity::toUtf8(env, text));
}
TROVE_CALLBACK(callbackAdPaidRewarded)(JNIEnv* env, jclass, jint value, jstring text) {
    trove::AdHelper::adPaidRewarded(value, trove::JniActivity::toUtf8(env, text));
}

} // extern "C"
