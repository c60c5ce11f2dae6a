/*
 * Turns a pair of GLSL sources into a linked program the first time it is used, and again when the
 * GL context it was built in is gone. Use drives this: it calls Build if the recorded context is
 * no longer live, remembers a failure so that it is not retried in the same context, and makes the
 * program current. Uniform locations are cached per build, so Use has to come before Uniform.
 */
#include "engine/render/shader.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {

namespace {

constexpr std::string_view kLog = "Shader";

GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so the text is terminated even when the driver reports an
        // empty log.
        std::vector<char> info(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, info.data());
        Log::Error(kLog, "{0} ({1}) does not compile: {2}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   std::string_view(info.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)), _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
    // Once its context is gone the program went with it, and the same number could name another
    // object in a new context.
    if (_program && gl::IsLive(_glContext)) glDeleteProgram(_program);
}

bool Shader::Build() const {
    _uniforms.clear();
    _program = 0;
    // Recorded before compiling, so that a failed build also counts as done for this context.
    _glContext = gl::ContextGeneration();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, _vertexSource, _name);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, _fragmentSource, _name) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program keeps working; GL frees attached shaders once the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> info(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, info.data());
        Log::Error(kLog, "{0} does not link: {1}", _name, std::string_view(info.data()));
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    return true;
}

bool Shader::Use() const {
    if (!gl::IsLive(_glContext)) {
        _failed = false;
        if (!Build()) _failed = true;
    }
    if (_failed) return false;
    glUseProgram(_program);
    return true;
}

int Shader::Uniform(std::string_view name) const {
    if (!_program) return -1;
    auto found = _uniforms.find(name);
    if (found != _uniforms.end()) return found->second;
    // GL needs a terminated string, which a string_view does not promise.
    const std::string key(name);
    const int location = glGetUniformLocation(_program, key.c_str());
    // A -1 is cached too, so absent names are asked for once.
    _uniforms.emplace(key, location);
    return location;
}

}  // namespace engine
