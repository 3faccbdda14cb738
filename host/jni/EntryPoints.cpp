// What the Java side calls. Besides the game's commands it must answer "GetSystemInfo" for "assets_dir" (the baked
// assets) and "files_dir" (a writable folder of the app's own).
#include "JavaText.h"
#include "JniBridge.h"

#include "Game/shell/GameApplication.h"
#include "Game/shell/JavaCalls.h"
#include "Game/shell/Settings.h"
#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "framework/core/ZrAsync.h"

#include <GLES2/gl2.h>

using namespace pipwall;

namespace {

void launch(Size surface)
{
    const std::string filesFolder = cpCallJavaSimple("GetSystemInfo", "files_dir");
    Files::shared().setPackagePath(cpCallJavaSimple("GetSystemInfo", "assets_dir"));
    Files::shared().setWritablePath(filesFolder + "/downloads");
    UserDefaults::shared().open(filesFolder + "/preferences.json");
    Settings::shared().mergeFile(Files::shared().packagePath() + SHIPPED_SETTINGS_FILE);

    // On a thread without a GL context the game runs unseen.
    if (glGetString(GL_VERSION)) {
        GraphicsDevice::install(makeGlDevice());
        Director::shared().setRenderer(std::make_unique<BatchingRenderer>());
    }
    Director::shared().setFrameSize(surface);
    immortal<GameApplication>().onFinishedLaunching();
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    JavaBridge::install(std::make_unique<JniBridge>(*machine));
    // Made before any thread can call in, since a command may arrive while the engine's thread is launching.
    ZrAsync::shared();
    return JniBridge::VERSION;
}

/// On the renderer's thread, which becomes the engine's, each time its surface has been created.
JNIEXPORT void JNICALL Java_com_tallowby_jniSub_ZrRenderer_nativeInit(JNIEnv* env, jclass, jint width, jint height)
try {
    if (GameApplication::instance())
        GraphicsDevice::current().recoverFromLostContext();
    else
        launch({width, height});
} catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
}

/// On the renderer's thread, once in each animation interval.
JNIEXPORT void JNICALL Java_com_tallowby_jniSub_ZrRenderer_nativeRender(JNIEnv*, jclass)
{
    Director::shared().step();
}

/// On any thread.
JNIEXPORT jstring JNICALL Java_com_tallowby_jniSub_ZrNativeInterface_CallC(JNIEnv* env, jobject, jstring command,
                                                                           jstring parameter)
{
    receiveJavaCall(fromJava(*env, command), fromJava(*env, parameter));
    return env->NewStringUTF("");
}

} // extern "C"
