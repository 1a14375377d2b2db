#include "engine/render/gl/geometry.h"

namespace corvane::engine {

Geometry::Geometry(GpuDevice& device, std::span<const VertexAttribute> layout, size_t vertexSize)
    : _array(device.Create(GpuKind::VertexArray)),
      _vertices(device.Create(GpuKind::Buffer)),
      _indices(device.Create(GpuKind::Buffer)) {
  using enum VertexAttribute::Storage;
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  for (GLuint location = 0; location < layout.size(); ++location) {
    const VertexAttribute& attribute = layout[location];
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes the offset in the bound buffer as a pointer
    const void* offset = reinterpret_cast<const void*>(attribute.Offset);
    glVertexAttribPointer(location, attribute.Count, attribute.Stored == Floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.Stored == UnitBytes, GLsizei(vertexSize), offset);
  }
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

}  // namespace corvane::engine
