/*
 * Calls a static Java method that takes two strings and returns one, from whichever thread asks.
 * callStatic obtains the thread's JNIEnv, callAttached bounds the local references and clears
 * exceptions, and invoke makes the lookups and the call. A failure at any of these steps comes
 * back as an empty string.
 */
#include "JniBridge.h"

#include "JavaText.h"

namespace pipwall {
namespace {

/// The class, the two arguments and the answer.
constexpr jint LOCAL_REFERENCES = 4;

/// Null, perhaps with an exception pending, when anything fails.
jstring invoke(JNIEnv& env, const std::string& classPath, const std::string& method, const std::string& first,
               const std::string& second)
{
    // Each step runs only if the one before succeeded, since JNI forbids most calls while an
    // exception is pending.
    jclass owner = env.FindClass(classPath.c_str());
    jmethodID function = owner ? env.GetStaticMethodID(owner, method.c_str(), JAVA_BRIDGE_SIGNATURE) : nullptr;
    jstring firstText = function ? toJava(env, first) : nullptr;
    jstring secondText = firstText ? toJava(env, second) : nullptr;
    if (!secondText)
        return nullptr;
    return static_cast<jstring>(env.CallStaticObjectMethod(owner, function, firstText, secondText));
}

std::string callAttached(JNIEnv& env, const std::string& classPath, const std::string& method, const std::string& first,
                         const std::string& second)
{
    std::string answer;
    if (env.PushLocalFrame(LOCAL_REFERENCES) == JNI_OK) {
        jstring result = invoke(env, classPath, method, first, second);
        // An exception must be ruled out before fromJava, which makes JNI calls of its own.
        if (!env.ExceptionCheck())
            answer = fromJava(env, result);
        env.PopLocalFrame(nullptr);
    }
    // PushLocalFrame can also fail with an exception pending, so this stands outside the block.
    env.ExceptionClear();
    return answer;
}

} // namespace

std::string JniBridge::callStatic(const std::string& classPath, const std::string& method, const std::string& first,
                                  const std::string& second)
{
    void* env = nullptr;
    const bool wasAttached = _machine.GetEnv(&env, VERSION) == JNI_OK;
    if (!wasAttached && _machine.AttachCurrentThread(&env, nullptr) != JNI_OK)
        return {};
    std::string answer = callAttached(*static_cast<JNIEnv*>(env), classPath, method, first, second);
    // Only a thread attached here is detached; one that was already attached still needs its
    // JNIEnv after this call.
    if (!wasAttached)
        _machine.DetachCurrentThread();
    return answer;
}

} // namespace pipwall
