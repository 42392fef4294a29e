package org.orbix.cpp;

import test.Recorder;

public final class FunctionLibrary {
    public static native void onShareChooserClose();

    static void doEventByName(String name) {
        Recorder.note("doEventByName", name);
    }

    static void doEventAdjust(String token) {
        Recorder.note("doEventAdjust", token);
    }

    static boolean isNetworkConnected() {
        Recorder.note("isNetworkConnected");
        return true;
    }
}
