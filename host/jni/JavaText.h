#pragma once

#include <jni.h>

#include <string>

// Both go through UTF-16: what JNI calls UTF-8 is a variant that garbles every character beyond U+FFFF.
namespace pipwall {

/// Null reads as the empty text.
std::string fromJava(JNIEnv& env, jstring text);
/// A local reference.
jstring toJava(JNIEnv& env, const std::string& text);

} // namespace pipwall
