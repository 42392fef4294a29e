package test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import org.orbix.cpp.FunctionLibrary;
import org.orbix.cpp.GDPR.GdprSdk;
import org.orbix.cpp.GameServiceLibrary;
import org.orbix.cpp.ads.AdsNativeLink;
import org.orbix.engine.EngineBridge;
import org.orbix.engine.EngineRenderer;

/** Plays the application's Java part through two runs of the game. The main thread is the GL thread. */
public final class LibraryTest {
    private static final int WIDTH = 90;
    private static final int HEIGHT = 180;
    static final String BEYOND_THE_BMP = "bl\u00f6ck\ud83e\udde9";
    private static final int ACTION_DOWN = 0;
    private static final int ACTION_UP = 1;
    private static final int KEY_BACK = 4;
    private static final int KEY_VOLUME_UP = 24;

    private static String assets;
    private static Path data;
    private static long nanos;

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("jvm-test-natives");
        System.loadLibrary("plankor");
        assets = arguments[0];
        data = Files.createTempDirectory(BEYOND_THE_BMP);
        try {
            BridgeTest.run();
            startsAndCallsJava();
            reportsOfOtherThreadsWaitForTheFrame();
            textSurvivesBothWays();
            touchesAndKeysReachTheGame();
            followsTheLifeCycle();
            startsAgainInTheSameProcess();
            drawsIntoANewSurface();
            KilledWhilePaused.run(assets, data);
            expect(Recorder.faults.isEmpty(), Recorder.faults.toString());
            expect(Recorder.stringsFreed > 0, "no string was watched for leaks");
        } finally {
            EngineRenderer.shutDown();
            Surface.close();
            try (Stream<Path> files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
            }
        }
    }

    private static void startsAndCallsJava() throws Exception {
        expect(Arrays.equals(EngineRenderer.contextAttributes(), new int[] {8, 8, 8, 8, 24, 8, 0}),
               "wrong context attributes");
        expect(!EngineRenderer.frame(0), "a frame ran before the launch");

        Files.createDirectory(data.resolve("config"));
        Files.writeString(data.resolve("config/settings.json"),
                          "{\"attributionTokens\": {\"playTime\": \"" + BEYOND_THE_BMP + "\"}}");
        Files.writeString(data.resolve("preferences.xml"),
                          "<preferences><int key=\"key_5075_play_time\" value=\"4495\"/></preferences>");
        Surface.open(WIDTH, HEIGHT);
        EngineBridge.language = null;
        launch();
        play(0.5);
        expectPicture();
        play(7.5);
        expectCall("getCurrentLanguage[]");
        expectCall("getBannerHeight[]");
    }

    private static void reportsOfOtherThreadsWaitForTheFrame() throws Exception {
        Recorder.calls.clear();
        Thread reporter = new Thread(() -> {
            AdsNativeLink.onRewardedAdLoaded();
            AdsNativeLink.onRewardedAdCompleteed();
            AdsNativeLink.onRewardedAdCanceled();
            AdsNativeLink.onRewardAdsFailShow();
            AdsNativeLink.onInterstitialCloseed();
            AdsNativeLink.onAdsClicked(null);
            FunctionLibrary.onShareChooserClose();
            GameServiceLibrary.onFinish();
            GameServiceLibrary.onUnFinished();
            GameServiceLibrary.onAchievementInfosCallback(BEYOND_THE_BMP);
            GameServiceLibrary.onGameServiceConnected();
            GdprSdk.onGDPRShowed(false);
            GdprSdk.onGDPRShowed(true);
        });
        reporter.start();
        reporter.join();
        EngineRenderer.takeReports();
        expect(Recorder.calls.isEmpty(), "a report took effect before the frame");
        play(0.1);
        expect(Recorder.calls.containsAll(List.of("setSupportAdmob[false]", "setSupportAdmob[true]")),
               "the consent results did not arrive: " + Recorder.calls);
    }

    /** The token is read from a folder whose name came from Java, and goes back as an argument. */
    private static void textSurvivesBothWays() {
        play(8);
        expectCall("doEventAdjust[" + BEYOND_THE_BMP + "]");
    }

    /** The pause button is near the top right, and Java counts pixels from the top. */
    private static void touchesAndKeysReachTheGame() {
        final float x = 0.89f * WIDTH;
        final float y = 0.11f * HEIGHT;
        int undimmed = Surface.colorAt(1, 1);
        Recorder.calls.clear();
        EngineRenderer.touch(ACTION_DOWN, 0, x, y);
        EngineRenderer.focusLost();
        EngineRenderer.touch(ACTION_UP, 0, x, y);
        play(0.3);
        expect(!Recorder.calls.contains("doEventByName[pauseScene]"), "a touch outlasted the focus");

        EngineRenderer.touch(ACTION_DOWN, 0, x, y);
        EngineRenderer.touch(ACTION_UP, 0, x, y);
        play(0.5);
        expectCall("doEventByName[pauseScene]");
        expect(Surface.colorAt(1, 1) != undimmed, "the dialog did not open");

        EngineRenderer.typeText(null);
        expect(!EngineRenderer.key(KEY_VOLUME_UP, true), "the game took the volume key");
        EngineRenderer.key(KEY_BACK, true);
        expect(EngineRenderer.key(KEY_BACK, false), "the game left the back key");
        play(0.3);
        expect(Surface.colorAt(1, 1) == undimmed, "the back key did not close the dialog");
    }

    private static void followsTheLifeCycle() throws Exception {
        EngineRenderer.pause();
        expect(Files.readString(data.resolve("preferences.xml")).contains("play_time\" value=\"-1\""),
               "the store was not saved");
        Recorder.calls.clear();
        GdprSdk.onGDPRShowed(true);
        play(0.2);
        expect(Recorder.calls.isEmpty(), "the game ran in the background");

        EngineRenderer.resume();
        play(0.2);
        expectCall("setSupportAdmob[true]");
    }

    private static void startsAgainInTheSameProcess() {
        EngineRenderer.shutDown();
        Recorder.calls.clear();
        Surface.open(WIDTH, HEIGHT);
        EngineBridge.language = "zh";
        launch();
        play(1);
        expectCall("getCurrentCountry[]");
        expectPicture();
    }

    private static void drawsIntoANewSurface() {
        Surface.open(3 * WIDTH, HEIGHT);
        EngineRenderer.contextRecreated();
        EngineRenderer.surfaceChanged(3 * WIDTH, HEIGHT);
        play(0.1);
        expect(Surface.colorAt(WIDTH / 2, HEIGHT / 2) == 0 && Surface.colorAt(WIDTH + 1, HEIGHT / 2) != 0,
               "the picture is not centred in the new surface");
    }

    private static void launch() {
        expect(EngineRenderer.launch(assets, data.toString(), WIDTH, HEIGHT), "the game did not launch");
        Recorder.nativeReturned();
    }

    static void play(double seconds) {
        for (long frames = Math.round(seconds * 10); frames > 0; --frames) {
            expect(EngineRenderer.frame(nanos += 100_000_000), "the game asked to finish");
            Recorder.nativeReturned();
        }
    }

    private static void expectPicture() {
        expect(Surface.colorAt(1, HEIGHT / 2) != 0, "nothing was drawn");
    }

    private static void expectCall(String call) {
        expect(Recorder.calls.contains(call), call + " is not among " + Recorder.calls);
    }

    static void expect(boolean holds, String otherwise) {
        if (!holds)
            throw new AssertionError(otherwise);
    }
}
