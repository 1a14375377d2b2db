/*
 * Keeps one vertex buffer behind up to three vertex arrays: the plain one, one that reads a single
 * member from a second buffer, and one with streamed indices of its own. Describe records the
 * layout in whichever array is bound, so its callers bind first. The last two arrays are made by
 * the first fill that needs them. BindRuns lends an array a shared index buffer, and a flag for
 * that array tells the next Bind to put the geometry's own indices back.
 */
#include "engine/render/gl/geometry.h"

#include <utility>

namespace corvane::engine {
namespace {

// Also the stride of packed values: three floats take 12 bytes, four bytes of either kind take 4.
GLint SizeOf(const VertexAttribute& attribute) {
  return attribute.Count * GLint(attribute.Stored == VertexAttribute::Storage::Floats ? sizeof(float) : 1);
}

}  // namespace

Geometry::Geometry(GpuDevice& device, std::span<const VertexAttribute> layout, size_t vertexSize)
    : _device(&device),
      _layout(layout.begin(), layout.end()),
      _vertexSize(vertexSize),
      _array(device.Create(GpuKind::VertexArray)),
      _vertices(device.Create(GpuKind::Buffer)),
      _indices(device.Create(GpuKind::Buffer)) {
  Bind();
  Describe();
}

void Geometry::Describe(GLuint indices, size_t replaced, GLuint values) const {
  using enum VertexAttribute::Storage;
  // The index buffer is recorded in the bound vertex array. GL_ARRAY_BUFFER is not: each
  // glVertexAttribPointer captures the buffer bound at that moment, hence the bind for each
  // member.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  for (GLuint location = 0; location < _layout.size(); ++location) {
    const VertexAttribute& attribute = _layout[location];
    // SIZE_MAX matches no location, so every member then comes from the vertices.
    const bool isReplaced = location == replaced;
    glBindBuffer(GL_ARRAY_BUFFER, isReplaced ? values : _vertices.Name());
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes the offset in the bound buffer as a pointer
    const void* offset = reinterpret_cast<const void*>(isReplaced ? 0 : attribute.Offset);
    // UnitBytes are normalised, so 255 reads as 1.0, where Bytes reads 255.0.
    glVertexAttribPointer(location, attribute.Count, attribute.Stored == Floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.Stored == UnitBytes, GLsizei(isReplaced ? SizeOf(attribute) : _vertexSize), offset);
  }
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
  // Without this the index upload would go to whatever index buffer another array holds, or to the
  // shared one after BindRuns.
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::FillAlternative(size_t location, std::span<const std::byte> values) {
  if (!_alternativeArray.Name()) {
    _alternativeArray = _device->Create(GpuKind::VertexArray);
    _alternativeValues = _device->Create(GpuKind::Buffer);
  }
  glBindVertexArray(_alternativeArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _alternativeValues.Name());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(values.size()), values.data(), GL_STATIC_DRAW);
  Describe(location, _alternativeValues.Name());
}

void Geometry::FillSome(std::span<const uint32_t> indices) {
  if (!_someArray.Name()) {
    _someArray = _device->Create(GpuKind::VertexArray);
    _someIndices = _device->Create(GpuKind::Buffer);
    BindSome();
    // Needed once: later fills replace the buffer's storage but keep its name, which the array
    // refers to.
    Describe(_someIndices.Name(), SIZE_MAX, 0);
  }
  BindSome();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void Geometry::BindSome() const {
  glBindVertexArray(_someArray.Name());
}

void Geometry::Bind(bool alternative) const {
  glBindVertexArray(alternative ? _alternativeArray.Name() : _array.Name());
  if (std::exchange(_drawsRuns[size_t(alternative)], false)) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
}

void Geometry::BindRuns(std::span<const IndexRun> runs, SharedIndices& into, bool alternative) const {
  Bind(alternative);
  size_t total = 0;
  for (const IndexRun& run : runs) total += run.Count * sizeof(uint32_t);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, into.Buffer.Name());
  if (total > into.Bytes) {
    // Grows only: runs of 10 and 30 indices need 160 bytes, so a buffer of 200 stays as it is.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(total), nullptr, GL_STREAM_DRAW);
    into.Bytes = total;
  }
  // Set after the Bind above, which would have cleared it.
  _drawsRuns[size_t(alternative)] = true;
  glBindBuffer(GL_COPY_READ_BUFFER, _indices.Name());
  glBindBuffer(GL_COPY_WRITE_BUFFER, into.Buffer.Name());
  GLintptr at = 0;
  for (const IndexRun& run : runs) {
    const auto bytes = GLsizeiptr(run.Count * sizeof(uint32_t));
    // A run with First 6 and Count 3 copies 12 bytes from byte 24.
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, GLintptr(run.First * sizeof(uint32_t)), at, bytes);
    at += bytes;
  }
}

}  // namespace corvane::engine
