package test;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Notes the calls that the library makes. It also finds leaked local references: a string that has crossed
 * the bridge must be collectable by the next call, even though the native method around both is still running.
 */
public final class Recorder {
    static final List<String> calls = new ArrayList<>();
    static final List<String> faults = new ArrayList<>();
    static int stringsFreed;

    private static final Thread glThread = Thread.currentThread();
    private static final List<WeakReference<String>> crossed = new ArrayList<>();

    public static void note(String method, Object... arguments) {
        if (Thread.currentThread() != glThread)
            faults.add(method + " was called on another thread");
        checkForLeaks();
        calls.add(method + Arrays.toString(arguments));
        for (Object argument : arguments)
            if (argument instanceof String)
                crossed.add(new WeakReference<>((String) argument));
    }

    /** A string for the library that nothing else refers to. */
    public static String answer(String text) {
        String copy = new String(text.toCharArray());
        crossed.add(new WeakReference<>(copy));
        return copy;
    }

    /** Returning to Java frees every local reference, so nothing can be learned from these any more. */
    static void nativeReturned() {
        crossed.clear();
    }

    private static void checkForLeaks() {
        if (crossed.isEmpty())
            return;
        System.gc();
        for (WeakReference<String> reference : crossed) {
            if (reference.get() == null)
                ++stringsFreed;
            else
                faults.add("a reference to \"" + reference.get() + "\" leaked");
        }
        crossed.clear();
    }
}
