package org.orbix.cpp.GDPR;

public final class GdprSdk {
    public static native void onGDPRShowed(boolean consented);
}
