package test;

/** A GL context without a display, current on the thread that opens it. */
final class Surface {
    static native void open(int width, int height);
    static native void close();
    /** 0xRRGGBB, at pixels from the bottom left. */
    static native int colorAt(int x, int y);
}
