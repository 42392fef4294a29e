package test;

import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.orbix.engine.EngineRenderer;

/**
 * A phone kills a paused game without a word. What a video's report decides must then be on the disk, however
 * the pause and the report fall: each video is watched in a Phone that is paused at one of its moments and
 * killed, and the game is started again in that folder here.
 */
final class KilledWhilePaused {
    private static final int COINS = 100;
    private static final int GIFT = 30;
    private static final int LOSING_SCORE = 2280;

    static void run(String assets, Path parent) throws Exception {
        EngineRenderer.shutDown();
        List<String> faults = new ArrayList<>();
        for (String video : new String[] {"gift", "revive"}) {
            for (String moment : Phone.MOMENTS) {
                Path data = Files.createTempDirectory(parent, video);
                prepare(data, video);
                watchAndKill(assets, data, video, moment);
                String fault = video.equals("gift") ? coinsAfterRestart(assets, data)
                                                    : gameAfterRestart(assets, data);
                if (fault != null)
                    faults.add(video + ", paused " + moment + ": " + fault);
            }
        }
        LibraryTest.expect(faults.isEmpty(), String.join("; ", faults));
    }

    /** Home shows nothing over itself, and a classic game has one move left. */
    private static void prepare(Path data, String video) throws Exception {
        Files.writeString(data.resolve("preferences.xml"),
                          "<preferences><bool key=\"toturialGuided\" value=\"true\"/>"
                              + "<bool key=\"jigsaw_compensate\" value=\"false\"/>"
                              + "<int key=\"LuckySpin_last_day\" value=\"99991231\"/>"
                              + "<int key=\"activity_show_tip_yday\" value=\"9999\"/>"
                              + "<int key=\"userCoin\" value=\"" + COINS + "\"/></preferences>");
        if (video.equals("revive"))
            Files.write(data.resolve("SaveGame.data"), lastMoveSave());
    }

    /** Row 0 at the bottom; a single block and two squares of four in the tray. */
    private static byte[] lastMoveSave() {
        ByteBuffer save = ByteBuffer.allocate(100 + 4 + 3 * 4).order(ByteOrder.LITTLE_ENDIAN);
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                save.put((byte) ((row + col) % 2 == 0 ? 1 : 0));
        save.putInt(LOSING_SCORE);
        for (int kind : new int[] {0, 9, 9})
            save.put((byte) kind).put((byte) 1).put((byte) 0).put((byte) -1);
        return save.array();
    }

    private static void watchAndKill(String assets, Path data, String video, String moment) throws Exception {
        String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
        Process phone = new ProcessBuilder(java, "-Xcheck:jni", "-XX:+UseSerialGC",
                                           "-Djava.library.path=" + System.getProperty("java.library.path"),
                                           "-cp", System.getProperty("java.class.path"), "test.Phone", assets,
                                           data.toString(), video, moment)
                            .redirectError(ProcessBuilder.Redirect.INHERIT)
                            .start();
        try (BufferedReader out = new BufferedReader(new InputStreamReader(phone.getInputStream()))) {
            String line = out.readLine();
            LibraryTest.expect("ready".equals(line),
                               video + ", paused " + moment + ": the phone ended early");
            // SIGKILL: nothing of the game runs after this.
            phone.destroyForcibly();
            LibraryTest.expect(phone.waitFor() == 128 + 9, "the phone was not killed");
        }
    }

    private static String coinsAfterRestart(String assets, Path data) throws Exception {
        restart(assets, data, false);
        int coins = stored(data, "userCoin");
        return coins == COINS + GIFT ? null : coins + " coins";
    }

    /** The revived game goes on from the home screen's button; one counted as over would start anew. */
    private static String gameAfterRestart(String assets, Path data) throws Exception {
        restart(assets, data, true);
        int games = stored(data, "playTimes");
        int revives = stored(data, "use_revive_times");
        Path game = data.resolve("SaveGame.data");
        int score = Files.exists(game)
                        ? ByteBuffer.wrap(Files.readAllBytes(game)).order(ByteOrder.LITTLE_ENDIAN).getInt(100)
                        : -1;
        if (games == 0 && revives == 1 && score >= LOSING_SCORE)
            return null;
        return games + " games over, " + revives + " revives, a saved game with " + score;
    }

    private static void restart(String assets, Path data, boolean playClassic) {
        Surface.open(Phone.WIDTH, Phone.HEIGHT);
        LibraryTest.expect(EngineRenderer.launch(assets, data.toString(), Phone.WIDTH, Phone.HEIGHT),
                           "the game did not launch again");
        Recorder.nativeReturned();
        LibraryTest.play(10);
        if (playClassic) {
            EngineRenderer.touch(0, 0, 90, 177);
            EngineRenderer.touch(1, 0, 90, 177);
            LibraryTest.play(5);
        }
        EngineRenderer.shutDown();
    }

    /** 0 when absent. */
    private static int stored(Path data, String key) throws Exception {
        Matcher value = Pattern.compile("key=\"" + key + "\" value=\"(-?\\d+)\"")
                            .matcher(Files.readString(data.resolve("preferences.xml")));
        return value.find() ? Integer.parseInt(value.group(1)) : 0;
    }
}
