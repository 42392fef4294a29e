package test;

import java.util.concurrent.ConcurrentLinkedQueue;
import org.orbix.cpp.ads.AdsNativeLink;
import org.orbix.engine.EngineRenderer;

/**
 * A phone's Java part in a process of its own, which the test kills. Its main thread is the GL thread: it
 * runs the events queued on it, also while paused, and frames only while resumed. After each report the ads
 * thread queues takeReports, as docs/android.md asks.
 *
 * Arguments: the assets, the writable folder, the video ("gift" or "revive") and when the game is paused
 * (one of MOMENTS). It plays to the video, reports it watched, prints "ready" and waits to be killed.
 */
final class Phone {
    static final String[] MOMENTS = {"frames after the report", "after the report, before a frame",
                                     "while the report comes", "before the report"};
    /** A 720 by 1440 layout at a quarter of its size. */
    static final int WIDTH = 180;
    static final int HEIGHT = 360;
    private static final int ACTION_DOWN = 0;
    private static final int ACTION_UP = 1;
    private static final int ACTION_MOVE = 2;

    private static final ConcurrentLinkedQueue<Runnable> events = new ConcurrentLinkedQueue<>();
    private static boolean paused;
    private static long nanos;

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("jvm-test-natives");
        System.loadLibrary("plankor");
        AdsNativeLink.rewardedLoaded = true;
        Surface.open(WIDTH, HEIGHT);
        LibraryTest.expect(EngineRenderer.launch(arguments[0], arguments[1], WIDTH, HEIGHT),
                           "the game did not launch");
        play(10);
        if (arguments[2].equals("gift"))
            openCoinGift();
        else
            loseClassicGame();
        LibraryTest.expect(Recorder.calls.contains("showRewardedAd[]"),
                           "no video was shown: " + Recorder.calls);

        switch (arguments[3]) {
        case "frames after the report" -> {
            report();
            play(0.2);
            pause();
        }
        case "after the report, before a frame" -> {
            report();
            pause();
        }
        case "while the report comes" -> {
            Thread reporter = reporter();
            reporter.start();
            pause();
            reporter.join();
            runEvents();
        }
        case "before the report" -> {
            pause();
            report();
        }
        default -> throw new IllegalArgumentException(arguments[3]);
        }
        System.out.println("ready");
        System.out.flush();
        System.in.read();
    }

    /** Home's button at the bottom right, then the dialog's button in the middle. */
    private static void openCoinGift() {
        tap(145.5f, 311.25f);
        play(1);
        tap(90, 247.5f);
        play(1);
    }

    /**
     * The classic game of the folder is a chequered board with one move left, for the single block on the
     * left of the tray. Then the offer of a revive comes, and its button for a video.
     */
    private static void loseClassicGame() {
        tap(90, 177);
        play(4);
        EngineRenderer.touch(ACTION_DOWN, 0, 35.12f, 301.75f);
        play(0.3);
        EngineRenderer.touch(ACTION_MOVE, 0, 35.12f, 350);
        play(0.2);
        EngineRenderer.touch(ACTION_MOVE, 0, 32.25f, 286.75f);
        play(0.2);
        EngineRenderer.touch(ACTION_UP, 0, 32.25f, 286.75f);
        play(7);
        tap(90, 252.5f);
        play(0.5);
    }

    /** From the ads thread, which then queues takeReports on the GL thread, whose events this runs. */
    private static void report() throws InterruptedException {
        Thread reporter = reporter();
        reporter.start();
        reporter.join();
        runEvents();
    }

    private static Thread reporter() {
        return new Thread(() -> {
            AdsNativeLink.onRewardedAdCompleteed();
            events.add(EngineRenderer::takeReports);
        });
    }

    private static void runEvents() {
        for (Runnable event; (event = events.poll()) != null;)
            event.run();
    }

    private static void pause() {
        paused = true;
        EngineRenderer.pause();
    }

    private static void tap(float x, float y) {
        EngineRenderer.touch(ACTION_DOWN, 0, x, y);
        EngineRenderer.touch(ACTION_UP, 0, x, y);
        play(0.3);
    }

    private static void play(double seconds) {
        for (long frames = Math.round(seconds * 10); frames > 0; --frames) {
            runEvents();
            if (!paused)
                LibraryTest.expect(EngineRenderer.frame(nanos += 100_000_000), "the game asked to finish");
            Recorder.nativeReturned();
        }
    }
}
