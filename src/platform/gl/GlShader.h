#pragma once
// A linked GL program made from vertex and fragment source written for GLSL ES 3.00; the
// version line is chosen for the context (ES 3.00, or 3.30 core on desktop GL).
#include <string>

#include "platform/base/Math.h"
#include "platform/gl/Gl.h"

namespace dm {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False with a message on a compile or link error.
    bool Build(const std::string& name, const char* vertex, const char* fragment, bool es, std::string& error);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

    void Set(GLint location, const Mat4& m) const { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }
    void Set(GLint location, const Vec4& v) const { glUniform4fv(location, 1, glm::value_ptr(v)); }
    void Set(GLint location, const Vec3& v) const { glUniform3fv(location, 1, glm::value_ptr(v)); }
    void Set(GLint location, float f) const { glUniform1f(location, f); }
    void Set(GLint location, int i) const { glUniform1i(location, i); }

private:
    GLuint program_ = 0;
};

}  // namespace dm
