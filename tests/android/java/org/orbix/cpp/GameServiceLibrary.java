package org.orbix.cpp;

/** Has none of the methods that the library calls. The classes of package sdk are missing altogether. */
public final class GameServiceLibrary {
    public static native void onFinish();
    public static native void onUnFinished();
    public static native void onAchievementInfosCallback(String list);
    public static native void onGameServiceConnected();
}
