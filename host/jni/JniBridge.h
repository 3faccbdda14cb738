#pragma once

#include "framework/platform/JavaBridge.h"

#include <jni.h>

namespace pipwall {

/// Calls into a real Java machine. A call that throws is answered like one that returns null.
class JniBridge : public JavaBridge {
public:
    static constexpr jint VERSION = JNI_VERSION_1_4;

    explicit JniBridge(JavaVM& machine) : _machine(machine) {}

    std::string callStatic(const std::string& classPath, const std::string& method, const std::string& first,
                           const std::string& second) override;

private:
    JavaVM& _machine;
};

} // namespace pipwall
