/*
 * Builds a GLSL program for each feature set from shared source text, and keeps it in a map along
 * with its uniform locations. Use and Prepare both go through Linked, which links a missing
 * variant and marks it used; ReleaseIdle later turns that mark into a time and erases what has
 * grown old. The Set methods write to the variant that the last Use chose, so Use must come before
 * them, and again after a ReleaseIdle that erased it.
 */
#include "engine/render/gl/shader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/window.h"

namespace corvane::engine {
namespace {

constexpr const char* Samplers[] = {"Texture0", "Texture1", "Texture2", "Texture3"};

std::string ReadLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
  std::string log(2048, '\0');
  GLsizei length = 0;
  // The length leaves out the closing zero, so an empty log gives an empty string; a longer one is
  // cut to fit the buffer.
  read(object, GLsizei(log.size()), &length, log.data());
  return log.substr(0, length);
}

/// Returns the stage's shader, attached, and adds what the compiler had to say to `log`.
GLuint Attach(GLuint program, GLenum stage, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  log += ReadLog(shader, glGetShaderInfoLog);
  // Marked to go, it goes once it is detached.
  glDeleteShader(shader);
  return shader;
}

}  // namespace

Shader::Variant& Shader::Linked(unsigned features) {
  auto found = _variants.find(features);
  if (found == _variants.end()) {
    // Link throws before anything is stored, so a refused variant leaves no entry and is tried
    // again when next asked for.
    found = _variants.emplace(features, Variant{Link(features)}).first;
    const GLuint program = found->second.Program.Name();
    // Uniforms are set on the current program and stay with it, so the sampler units need setting
    // just once. This also displaces the program in use, without changing `_inUse`: after a
    // Prepare, call Use before Set.
    glUseProgram(program);
    for (int unit = 0; unit < std::ssize(Samplers); ++unit)
      glUniform1i(glGetUniformLocation(program, Samplers[unit]), unit);
  }
  found->second.IsUsed = true;
  return found->second;
}

void Shader::Use(unsigned features) {
  _inUse = &Linked(features);
  // A program linked as it is first drawn with: the driver compiles its variants at the draws that follow.
  _device.ReleaseCompiler();
  glUseProgram(_inUse->Program.Name());
}

void Shader::Prepare(unsigned features) {
  Linked(features);
}

void Shader::ReleaseIdle(float time, float idle) {
  for (auto entry = _variants.begin(); entry != _variants.end();) {
    Variant& variant = entry->second;
    // Use since the last call counts as use now. With `idle` 5, a variant last stamped at 4 stays
    // at time 9 and goes at 9.5.
    if (std::exchange(variant.IsUsed, false)) variant.LastUsed = time;
    if (time - variant.LastUsed <= idle) {
      ++entry;
      continue;
    }
    if (_inUse == &variant) _inUse = nullptr;
    entry = _variants.erase(entry);
  }
}

void Shader::Set(const char* name, std::span<const glm::vec4> values) {
  // An empty span has no front to point at.
  if (!values.empty()) glUniform4fv(Locate(name), GLsizei(values.size()), glm::value_ptr(values.front()));
}

void Shader::Set(const char* name, const glm::mat4& value) {
  glUniformMatrix4fv(Locate(name), 1, GL_FALSE, glm::value_ptr(value));
}

GpuHandle Shader::Link(unsigned features) const {
  std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
  for (size_t bit = 0; bit < _source.Features.size(); ++bit) {
    // Features 5, binary 101, defines the first and third macros.
    if (features >> bit & 1) head += fmt::format("#define {}\n", _source.Features[bit]);
  }
  GpuHandle program = _device.Create(GpuKind::Program);
  std::string log;
  const GLuint stages[] = {
      Attach(program.Name(), GL_VERTEX_SHADER, head + "#define varying out\n" + _source.Common + _source.Vertex, log),
      Attach(program.Name(), GL_FRAGMENT_SHADER,
             head + "#define varying in\nout vec4 Result;\n" + _source.Common + _source.Fragment, log)};
  glLinkProgram(program.Name());
  // A linked program needs its stages no more, and an attached one keeps what its compiler made of it.
  for (const GLuint stage : stages) glDetachShader(program.Name(), stage);

  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    throw GraphicsUnavailable(fmt::format("The graphics driver refused one of the game's shaders. ({}{})", log,
                                          ReadLog(program.Name(), glGetProgramInfoLog)));
  }
  return program;
}

GLint Shader::Locate(const char* name) {
  const auto [entry, isNew] = _inUse->Locations.try_emplace(name);
  // A name the program lacks is kept as -1, which OpenGL ignores when setting, so it too is looked
  // up once.
  if (isNew) entry->second = glGetUniformLocation(_inUse->Program.Name(), name);
  return entry->second;
}

}  // namespace corvane::engine
