#pragma once

#include "engine/render/ShaderCache.h"

#include <GLES2/gl2.h>

namespace pipwall {

/// Compiles and links a shader in the current context. Logs the compiler's complaint and returns 0 if it fails.
GLuint linkProgram(const Shader& shader);

} // namespace pipwall
