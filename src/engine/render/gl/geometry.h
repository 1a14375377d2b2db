#pragma once

#include <span>

#include "engine/render/gl/gpu_device.h"

namespace corvane::engine {

/// One member of a vertex. A layout lists them in the order of the shader's input locations.
struct VertexAttribute {
  enum class Storage : uint8_t { Floats, UnitBytes, Bytes };

  Storage Stored;
  int Count;
  size_t Offset;
};

/// Vertices and indices in the driver's memory.
class Geometry {
 public:
  Geometry(GpuDevice& device, std::span<const VertexAttribute> layout, size_t vertexSize);

  /// Replaces the contents, and leaves the geometry bound. `usage` says how often that happens.
  void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);
  void Bind() const { glBindVertexArray(_array.Name()); }

 private:
  GpuHandle _array;
  GpuHandle _vertices;
  GpuHandle _indices;
};

}  // namespace corvane::engine
