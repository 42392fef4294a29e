package test;

/** Calls of every type, and of methods that are not there, without the game in between. */
final class BridgeTest {
    private static final String SELF = "test/BridgeTest";
    private static final String STRING = "Ljava/lang/String;";

    private static native String call(String type, String method, String signature, String text);

    static void run() {
        String echo = "(" + STRING + "IZF)" + STRING;
        String odd = "a\0" + LibraryTest.BEYOND_THE_BMP;
        String[][] cases = {
            {SELF, "echo", echo, odd, odd + " -7 true 0.5"},
            {SELF, "echo", echo, null, " -7 true 0.5"},
            {SELF, "nothing", "()" + STRING, null, ""},
            {SELF, "yes", "()Z", null, "true"},
            {SELF, "whole", "()I", null, "-2147483648"},
            {SELF, "real", "()F", null, "12.5"},
            {SELF, "broken", "()I", null, "0"},
            {SELF, "whole", "()F", null, "missing"},
            {SELF, "absent", echo, odd, "missing"},
            {"test/Absent", "yes", "()Z", null, "missing"},
        };
        for (String[] row : cases) {
            String result = call(row[0], row[1], row[2], row[3]);
            LibraryTest.expect(row[4].equals(result), row[1] + row[2] + " gave " + result);
        }
    }

    static String echo(String text, int whole, boolean flag, float real) {
        return text + " " + whole + " " + flag + " " + real;
    }

    static String nothing() { return null; }
    static boolean yes() { return true; }
    static int whole() { return Integer.MIN_VALUE; }
    static float real() { return 12.5f; }
    static int broken() { throw new IllegalStateException("the library must get over this"); }
}
