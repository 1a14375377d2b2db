#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/gpu_device.h"

namespace corvane::engine {

/// One member of a vertex. A layout lists them in the order of the shader's input locations.
struct VertexAttribute {
  enum class Storage : uint8_t { Floats, UnitBytes, Bytes };

  Storage Stored;
  int Count;
  size_t Offset;
};

/// Indices that follow one another in a geometry's own.
struct IndexRun {
  uint32_t First = 0;
  uint32_t Count = 0;
};

/// A buffer of indices that any number of geometries share to draw runs of their own, which grows to the most that one
/// draw takes and keeps its storage: each new storage would be memory taken and given back a draw at a time.
struct SharedIndices {
  GpuHandle Buffer;
  size_t Bytes = 0;
};

/// Vertices and indices in the driver's memory, and perhaps other values of one of the vertices' members: the same
/// shape drawn otherwise, which costs only those values.
class Geometry {
 public:
  Geometry(GpuDevice& device, std::span<const VertexAttribute> layout, size_t vertexSize);

  /// Replaces the contents, and leaves the geometry bound. `usage` says how often that happens.
  void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);
  /// Other values of the member at `location`, one a vertex, packed one after the other. Once Fill has run.
  void FillAlternative(size_t location, std::span<const std::byte> values);
  /// With the other values of its member in place of the vertices' own, once FillAlternative has run.
  void Bind(bool alternative = false) const;
  /// Indices to draw from in place of the geometry's own, once Fill has run: some of its triangles, say. Leaves them
  /// bound, as BindSome does, until the next Bind.
  void FillSome(std::span<const uint32_t> indices);
  void BindSome() const;
  /// Binds the geometry, in its other values if `alternative`, to draw the `runs` of its own indices one after the
  /// other, which the driver gathers at the start of `into`: some of its triangles, with no copy of its indices kept
  /// here. Until the next Bind.
  void BindRuns(std::span<const IndexRun> runs, SharedIndices& into, bool alternative = false) const;

 private:
  /// Describes the vertices to the bound vertex array, with the member at `replaced` read from `values` instead.
  void Describe(size_t replaced = SIZE_MAX, GLuint values = 0) const { Describe(_indices.Name(), replaced, values); }
  void Describe(GLuint indices, size_t replaced, GLuint values) const;

  GpuDevice* _device;
  std::vector<VertexAttribute> _layout;
  size_t _vertexSize;
  GpuHandle _array;
  GpuHandle _vertices;
  GpuHandle _indices;
  GpuHandle _alternativeArray;
  GpuHandle _alternativeValues;
  GpuHandle _someArray;
  GpuHandle _someIndices;
  /// Whether BindRuns replaced the indices of the vertex array, and of the one with the other values, which Bind gives
  /// their own again.
  mutable std::array<bool, 2> _drawsRuns{};
};

}  // namespace corvane::engine
