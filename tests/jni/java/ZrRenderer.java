package com.tallowby.jniSub;

class ZrRenderer {
    static native void nativeInit(int width, int height);

    static native void nativeRender();
}
