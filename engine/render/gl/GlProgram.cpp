/*
 * Builds a GL program from the two sources of a Shader. A stage that does not compile is not
 * noticed on its own: it makes the link fail, and the program's log is read there. The caller owns
 * the program it gets.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

namespace pipwall {

namespace {

void attachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // lives on until the program goes
}

} // namespace

GLuint linkProgram(const Shader& shader)
{
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, shader.vertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, shader.fragmentSource);
    // Locations take effect at the next link, so they are set before it. Fixed numbers let
    // GlDevice fill the same arrays for every program.
    glBindAttribLocation(program, Shader::POSITION, "a_position");
    glBindAttribLocation(program, Shader::COLOR, "a_color");
    glBindAttribLocation(program, Shader::TEX_COORD, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;

    char complaint[512] = {};
    glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
    logLine("shader " + shader.key + ": " + complaint);
    glDeleteProgram(program);
    return 0;
}

} // namespace pipwall
