/*
 * Wraps programs, textures, framebuffers and vertex streams around their GL names, and throws when
 * a shader or a framebuffer cannot be used. The objects lean on GL's global state: making or
 * changing a texture or framebuffer leaves it bound, so a caller binds what it needs just before
 * it draws. Vertex data is replaced whole by an upload, then drawn as triangles and counted in the
 * stats.
 */
#include "engine/render/gl/objects.h"

#include <stdexcept>

namespace Corvane::Gl {
namespace {

// A multiple of 3, so that no batch splits a triangle: 75,000 vertices go as 30,000, 30,000 and
// 15,000.
constexpr size_t kBatchVertices = 3 * 10'000;

// The version line must come first in a shader, and a fragment shader has no default precision for
// floats, so both are put before the source here.
void AttachShader(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as it is attached.

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("A shader does not compile: {}", message));
}

void Count(size_t corners, RenderStats& stats) {
  stats.drawCalls += 1;
  stats.triangles += static_cast<int>(corners / 3);
}

}  // namespace

void StartSoftwareDriver() {
  if (std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe"))
    glFlush();
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : id(glCreateProgram()) {
  AttachShader(id, GL_VERTEX_SHADER, vertexSource);
  AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id);

  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[1024] = "";
  glGetProgramInfoLog(id, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("A shader does not link: {}", message));
}

Texture::Texture(Vec2Int size, GLenum format) : size(size) {
  glGenTextures(1, &id);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  // GL's default here chooses between mipmap levels, and this storage has just one.
  Set(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  Set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  Set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::Set(GLenum parameter, GLint value) {
  Bind();
  glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void Texture::UploadRegion(GLenum channels, const void* pixels, Vec2Int corner, Vec2Int extent) {
  Bind();
  // These let GL find the region inside the whole picture: in one 256 wide, a corner at (8, 4)
  // starts 4 * 256 + 8 = 1032 pixels in. They stay set afterwards, and each call sets all three
  // again.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, corner.x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, corner.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, channels, GL_UNSIGNED_BYTE,
                  pixels);
}

// The renderbuffer names stay 0 here, which the destructor's delete call ignores.
Framebuffer::Framebuffer(const Texture& texture, GLenum attachment) : size(texture.Size()) {
  glGenFramebuffers(1, &id);
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
  CheckComplete();
}

Framebuffer::Framebuffer(Vec2Int size, int samples) : size(size) {
  glGenFramebuffers(1, &id);
  Bind();
  glGenRenderbuffers(2, renderbuffers.data());
  const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
  };
  attach(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  CheckComplete();
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &id);
  glDeleteRenderbuffers(2, renderbuffers.data());
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glViewport(0, 0, size.x, size.y);
}

// GL ES demands equal rectangles for a multisampled source and the nearest filter for depth.
// Afterwards reading and drawing are bound separately and the viewport is unchanged, so Bind must
// come before more drawing.
void Framebuffer::CopyTo(GLuint target, GLbitfield buffers) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

void Framebuffer::CheckComplete() const {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("OpenGL cannot draw a picture of {}x{}", size.x, size.y));
  }
}

// Attributes take locations 0, 1, 2 and so on in the order of the list, which must match the
// layouts in the shaders. The array object remembers the buffer along with each attribute, so
// drawing binds just the array.
VertexStream::VertexStream(size_t vertexBytes, std::initializer_list<Attribute> attributes)
    : vertexBytes(vertexBytes) {
  glGenVertexArrays(1, &array);
  glGenBuffers(1, &buffer);
  glGenBuffers(1, &indexBuffer);
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (GLuint location = 0; const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(vertexBytes), reinterpret_cast<const void*>(attribute.offset));
  }
}

VertexStream::~VertexStream() {
  glDeleteVertexArrays(1, &array);
  glDeleteBuffers(1, &buffer);
  glDeleteBuffers(1, &indexBuffer);
}

void VertexStream::UploadBytes(std::span<const std::byte> bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
  vertexCount = bytes.size() / vertexBytes;
}

void VertexStream::Draw(RenderStats& stats) const {
  if (vertexCount == 0) return;
  glBindVertexArray(array);
  for (size_t first = 0; first < vertexCount; first += kBatchVertices) {
    const size_t count = std::min(kBatchVertices, vertexCount - first);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    Count(count, stats);
    StartSoftwareDriver();
  }
}

// The index buffer's binding belongs to the bound array object, so the array is bound first, or
// another stream could get these indices.
void VertexStream::UploadIndices(std::span<const uint32_t> indices) {
  glBindVertexArray(array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STREAM_DRAW);
}

void VertexStream::DrawIndexed(size_t firstIndex, size_t count, RenderStats& stats) const {
  if (count == 0) return;
  glBindVertexArray(array);
  // The offset is in bytes: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  Count(count, stats);
}

}  // namespace Corvane::Gl
