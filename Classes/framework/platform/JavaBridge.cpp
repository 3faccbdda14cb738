/*
 * Keeps the one installed back end and forwards calls to it; the simple form sends a command and
 * its parameter to a fixed class and method.
 */
#include "framework/platform/JavaBridge.h"

namespace pipwall {
namespace {

// Owns the back end; null until `install` is called.
std::unique_ptr<JavaBridge> installed;

} // namespace

void JavaBridge::install(std::unique_ptr<JavaBridge> backEnd)
{
    installed = std::move(backEnd);
}

std::string cpCallJava(const std::string& classPath, const std::string& method, const std::string& first,
                       const std::string& second)
{
    return installed ? installed->callStatic(classPath, method, first, second) : std::string();
}

std::string cpCallJavaSimple(const std::string& command, const std::string& parameter)
{
    return cpCallJava(JAVA_BRIDGE_CLASS, JAVA_BRIDGE_METHOD, command, parameter);
}

} // namespace pipwall
