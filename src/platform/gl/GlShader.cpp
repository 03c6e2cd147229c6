/*
 * Compiles two shader sources, links them into a program and reports failures as text. Build puts
 * a version header before each source, runs Compile on both and then links. A step that fails
 * deletes the GL objects made for that attempt. Calls need a current GL context.
 */
#include "platform/gl/GlShader.h"

#include <vector>

namespace dm {
namespace {
GLuint Compile(GLenum kind, const std::string& source, std::string& log) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so an empty log still reads as an empty string.
        std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(s, length, nullptr, buffer.data());
        log = buffer.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const std::string& name, const char* vertex, const char* fragment, bool es, std::string& error) {
    // GLSL wants the version first, so the sources must not carry a version line of their own.
    std::string header = es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, log);
    if (!vs) {
        error = "shader " + name + " (vertex): " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, log);
    if (!fs) {
        glDeleteShader(vs);
        error = "shader " + name + " (fragment): " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {0};
        glGetProgramInfoLog(program_, sizeof buffer, nullptr, buffer);
        error = "shader " + name + " (link): " + buffer;
        glDeleteProgram(program_);
        // Keeps the destructor from deleting the program a second time.
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace dm
