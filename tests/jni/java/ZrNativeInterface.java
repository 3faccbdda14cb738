package com.tallowby.jniSub;

import java.util.ArrayList;
import java.util.List;

/** The least of a Java side. Its own commands let a native test drive it. */
public class ZrNativeInterface {
    private static final String GREETING = "你好, 魔法师 🎲";
    private static final List<String> heard = new ArrayList<>();

    static {
        System.load(System.getProperty("library"));
    }

    public native String CallC(String command, String parameter);

    public static String NativeInvoke(String command, String parameter) throws InterruptedException {
        switch (command) {
        case "GetSystemInfo":
            return System.getProperty(parameter);
        case "initPlatform":
            heard.add(command);
            return callFromAnotherThread("onPlatformInited", "");

        case "test.init":
            ZrRenderer.nativeInit(540, 1080);
            return "";
        case "test.render":
            ZrRenderer.nativeRender();
            return "";
        case "test.greet":
            return "[" + callFromAnotherThread(parameter, GREETING) + "]";
        case "test.compare":
            return parameter.equals(GREETING) ? "相同 " + parameter : "different";
        case "test.heard":
            return String.join(" ", heard);
        case "test.throw":
            throw new IllegalStateException();
        default:
            return null;
        }
    }

    private static String callFromAnotherThread(String command, String parameter) throws InterruptedException {
        final String[] answer = {"no answer"};
        final Thread thread = new Thread(() -> answer[0] = new ZrNativeInterface().CallC(command, parameter));
        thread.start();
        thread.join();
        return answer[0];
    }
}
