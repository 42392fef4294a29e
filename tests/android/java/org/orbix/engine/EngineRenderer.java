package org.orbix.engine;

public final class EngineRenderer {
    public static native int[] contextAttributes();
    public static native boolean launch(String assets, String writable, int width, int height);
    public static native boolean frame(long nanos);
    public static native void touch(int action, int finger, float x, float y);
    public static native boolean key(int code, boolean down);
    public static native void typeText(String text);
    public static native void surfaceChanged(int width, int height);
    public static native void contextRecreated();
    public static native void focusLost();
    public static native void pause();
    public static native void resume();
    public static native void takeReports();
    public static native void shutDown();
}
