package com.tumbletrove.game;

/** The activity as the game's native side expects it. It writes down every call and answers yes to every question. */
public class GameActivity {
    static {
        System.loadLibrary("tumbletrove");
    }

    /** Polish letters and a character beyond 16 bits. */
    static final String TEXT = "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144 \uD83D\uDE00";

    private static final StringBuilder calls = new StringBuilder();

    private static void note(String call) {
        synchronized (calls) {
            calls.append(call).append('\n');
        }
    }

    /** The calls since the last time, one a line. */
    public static String takeCalls() {
        synchronized (calls) {
            String taken = calls.toString();
            calls.setLength(0);
            return taken;
        }
    }

    public static void initAds() { note("initAds"); }
    public static void loadBannerAd() { note("loadBannerAd"); }
    public static void showBannerAd() { note("showBannerAd"); }
    public static void hideBannerAd() { note("hideBannerAd"); }
    public static boolean isBannerAdShown() { note("isBannerAdShown"); return true; }
    public static void loadInterstitialAd() { note("loadInterstitialAd"); }
    public static void showInterstitialAd() { note("showInterstitialAd"); }
    public static void resetInterstitial() { note("resetInterstitial"); }
    public static boolean isInterstitialReady() { note("isInterstitialReady"); return true; }
    public static boolean isInterstitialFailed() { note("isInterstitialFailed"); return true; }
    public static boolean isRewardedVideoReady() { note("isRewardedVideoReady"); return true; }
    public static boolean isRewardedVideoLoading() { note("isRewardedVideoLoading"); return true; }
    public static boolean isRewardedVideoFailed() { note("isRewardedVideoFailed"); return true; }
    public static void loadRewardedVideo() { note("loadRewardedVideo"); }
    public static void showRewardedVideo() { note("showRewardedVideo"); }
    public static int getBannerHeight() { note("getBannerHeight"); return 50; }
    public static void logLevelStart(int level) { note("logLevelStart " + level); }
    public static void logLevelEnd(int level, int result) { note("logLevelEnd " + level + " " + result); }
    public static void logRate(int step) { note("logRate " + step); }
    public static void logShare() { note("logShare"); }
    public static void logPlaySelected() { note("logPlaySelected"); }
    public static void logFirstOpen() { note("logFirstOpen"); }
    public static void showRateMe() { note("showRateMe"); }

    public static void share(String text) {
        note(TEXT.equals(text) ? "share TEXT" : "share other: " + text.codePoints().count() + " characters");
    }

    static native void callbackInitialized();
    static native void callbackInitializationFailed();
    static native void callbackRewardVideoGranted();
    static native void callbackRewardVideoLoading();
    static native void callbackRewardVideoLoaded();
    static native void callbackRewardVideoFailedToLoad();
    static native void callbackRewardVideoShown();
    static native void callbackRewardVideoFailedToShow();
    static native void callbackRewardVideoDismissed();
    static native void callbackInterstitialShown();
    static native void callbackInterstitialFailedToShow();
    static native void callbackInterstitialDismissed();
    static native void callbackAdPaidBanner(int value, String text);
    static native void callbackAdPaidInterstitial(int value, String text);
    static native void callbackAdPaidRewarded(int value, String text);

    /** Every callback, from a thread of its own as the ad services use, and waits until they have returned. */
    public static void fireCallbacks() throws InterruptedException {
        Thread services = new Thread(() -> {
            callbackInitialized();
            callbackInitializationFailed();
            callbackRewardVideoGranted();
            callbackRewardVideoLoading();
            callbackRewardVideoLoaded();
            callbackRewardVideoFailedToLoad();
            callbackRewardVideoShown();
            callbackRewardVideoFailedToShow();
            callbackRewardVideoDismissed();
            callbackInterstitialShown();
            callbackInterstitialFailedToShow();
            callbackInterstitialDismissed();
            callbackAdPaidBanner(1, TEXT);
            callbackAdPaidInterstitial(2, null);
            callbackAdPaidRewarded(3, "plain");
        });
        services.start();
        services.join();
    }
}
