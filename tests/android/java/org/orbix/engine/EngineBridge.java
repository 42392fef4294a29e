package org.orbix.engine;

import test.Recorder;

public final class EngineBridge {
    public static String language;

    static String getCurrentLanguage() {
        Recorder.note("getCurrentLanguage");
        return language == null ? null : Recorder.answer(language);
    }

    static String getCurrentCountry() {
        Recorder.note("getCurrentCountry");
        return Recorder.answer("de");
    }
}
