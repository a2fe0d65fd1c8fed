#pragma once

#include <initializer_list>
#include <ranges>
#include <span>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/math.h"
#include "engine/render/render_stats.h"

/// Owners of GL objects. All of them need a current context from construction to destruction.
namespace Corvane::Gl {

/// A software driver sets triangles up on our thread and fills them on its own, but only once it is flushed.
/// This lets it begin on what it has while we prepare more. A graphics card is left alone: flushing would
/// slow it.
void StartSoftwareDriver();

class Program {
 public:
  /// The sources come without a version line. Throws the compiler's message when they are wrong.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id); }

  void Use() const { glUseProgram(id); }
  void Set(const char* name, int value) const { glUniform1i(Locate(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Locate(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Locate(name), 1, &value.x); }
  void Set(const char* name, const Color& value) const {
    glUniform3f(Locate(name), value.r, value.g, value.b);
  }
  void Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Locate(name), 1, false, &value[0].x);
  }

 private:
  GLint Locate(const char* name) const { return glGetUniformLocation(id, name); }

  GLuint id;
};

/// Filtered linearly and clamped at its edges, until told otherwise.
class Texture {
 public:
  Texture(Vec2Int size, GLenum format);
  Texture(const Texture&) = delete;
  ~Texture() { glDeleteTextures(1, &id); }

  GLuint Id() const { return id; }
  Vec2Int Size() const { return size; }
  void Bind(int unit = 0) const;
  void Set(GLenum parameter, GLint value);
  /// `channels` is GL_RED or GL_RGBA, at a byte each.
  void Upload(GLenum channels, const void* pixels) { UploadRegion(channels, pixels, {}, size); }
  /// `pixels` are still those of the whole texture.
  void UploadRegion(GLenum channels, const void* pixels, Vec2Int corner, Vec2Int extent);

 private:
  GLuint id = 0;
  Vec2Int size;
};

class Framebuffer {
 public:
  /// Draws into a texture, which must outlive it.
  Framebuffer(const Texture& texture, GLenum attachment);
  /// Has multisampled colour and depth of its own.
  Framebuffer(Vec2Int size, int samples);
  Framebuffer(const Framebuffer&) = delete;
  ~Framebuffer();

  Vec2Int Size() const { return size; }
  /// For drawing and reading, with the viewport over all of it.
  void Bind() const;
  void CopyTo(const Framebuffer& target) const { CopyTo(target.id, GL_COLOR_BUFFER_BIT); }
  void CopyDepthTo(const Framebuffer& target) const { CopyTo(target.id, GL_DEPTH_BUFFER_BIT); }
  void CopyToWindow() const { CopyTo(0, GL_COLOR_BUFFER_BIT); }

 private:
  void CopyTo(GLuint target, GLbitfield buffers) const;
  void CheckComplete() const;

  GLuint id = 0;
  std::array<GLuint, 2> renderbuffers{};
  Vec2Int size;
};

/// A colour texture that can be drawn into.
struct Picture {
  explicit Picture(Vec2Int size) : texture(size, GL_RGBA8), framebuffer(texture, GL_COLOR_ATTACHMENT0) {}

  Texture texture;
  Framebuffer framebuffer;
};

/// Triangles that are sent anew for every frame. Many go in batches, for the sake of a software driver.
class VertexStream {
 public:
  /// Whole numbers reach the shader scaled to 0..1, or -1..1 when signed.
  struct Attribute {
    int components;
    GLenum type;
    size_t offset;
  };

  VertexStream(size_t vertexBytes, std::initializer_list<Attribute> attributes);
  VertexStream(const VertexStream&) = delete;
  ~VertexStream();

  void Upload(const std::ranges::contiguous_range auto& data) { UploadBytes(std::as_bytes(std::span(data))); }
  void Draw(RenderStats& stats) const;

  void UploadIndices(std::span<const uint32_t> indices);
  void DrawIndexed(size_t firstIndex, size_t count, RenderStats& stats) const;

 private:
  void UploadBytes(std::span<const std::byte> bytes);

  GLuint array = 0;
  GLuint buffer = 0;
  GLuint indexBuffer = 0;
  size_t vertexBytes;
  size_t vertexCount = 0;
};

}  // namespace Corvane::Gl
