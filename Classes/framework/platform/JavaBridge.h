#pragma once

#include <memory>
#include <string>

namespace pipwall {

inline constexpr char JAVA_BRIDGE_CLASS[] = "com/tallowby/jniSub/ZrNativeInterface";
inline constexpr char JAVA_BRIDGE_METHOD[] = "NativeInvoke";
inline constexpr char JAVA_BRIDGE_SIGNATURE[] = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

/// Joins the fields of a command's parameter. The Java side splits at exactly these bytes.
inline constexpr char JAVA_FIELD_SEPARATOR[] = "fuck";

/// The one road from the game to the platform around it. The host installs a back end before the game starts; without
/// one every call is answered with an empty text.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Calls a static method of JAVA_BRIDGE_SIGNATURE, on the engine's thread. All texts are UTF-8. The answer is empty
    /// when the method is not found or returns null.
    virtual std::string callStatic(const std::string& classPath, const std::string& method, const std::string& first,
                                   const std::string& second) = 0;

    /// Replaces the back end; null removes it.
    static void install(std::unique_ptr<JavaBridge> backEnd);
};

std::string cpCallJava(const std::string& classPath, const std::string& method, const std::string& first,
                       const std::string& second);

/// Sends a command to the platform and returns its answer.
std::string cpCallJavaSimple(const std::string& command, const std::string& parameter = {});

} // namespace pipwall
