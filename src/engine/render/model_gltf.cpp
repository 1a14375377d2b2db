// Reads binary glTF into a Model. glTF is right-handed, so every x is negated on the way in; triangles keep their
// order, since the left-handed camera mirrors them back.
#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/render/maths.h"
#include "engine/render/model.h"
#include "engine/render/read_file.h"

namespace corvane::engine {
namespace {

constexpr glm::vec4 MirrorPoint{-1, 1, 1, 1};
constexpr glm::vec4 MirrorRotation{1, -1, -1, 1};

class FaultyModel : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Require(bool condition, const char* sentence) {
  if (!condition) throw FaultyModel(sentence);
}

template <class T>
const T& Pick(const std::vector<T>& list, int index) {
  Require(index >= 0 && size_t(index) < list.size(), "The model refers to a part that it does not have.");
  return list[index];
}

template <class T>
float ReadAs(const uint8_t* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float ReadNumber(const uint8_t* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, false);
    default: throw FaultyModel("The model stores numbers of an unknown kind.");
  }
}

glm::vec4 VectorOr(const std::vector<double>& numbers, glm::vec4 vector) {
  for (int i = 0; i < std::min(int(numbers.size()), 4); ++i) vector[i] = float(numbers[i]);
  return vector;
}

uint8_t ScreenByte(float linear) {
  return Color32::ToByte(linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f);
}

NodePose PoseOf(const tinygltf::Node& node) {
  Require(node.matrix.empty(), "A node is placed by a matrix; only translation, rotation and scale are read.");
  const glm::vec4 rotation = VectorOr(node.rotation, {0, 0, 0, 1}) * MirrorRotation;
  return {VectorOr(node.translation, glm::vec4(0)) * MirrorPoint,
          glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z)),
          VectorOr(node.scale, glm::vec4(1))};
}

/// What is kept of a glTF material.
struct Surface {
  glm::vec4 Factor{1};
  bool Glows = false;
  bool TwoSided = false;
  BlendMode Blend = BlendMode::Opaque;

  Surface() = default;
  explicit Surface(const tinygltf::Material& material)
      : Factor(VectorOr(material.pbrMetallicRoughness.baseColorFactor, glm::vec4(1))),
        Glows(material.extensions.contains("KHR_materials_unlit") ||
              VectorOr(material.emissiveFactor, glm::vec4(0)) != glm::vec4(0)),
        TwoSided(material.doubleSided) {
    if (material.alphaMode == "BLEND") Blend = BlendMode::Alpha;
    if (material.name.starts_with("additive")) Blend = BlendMode::Additive;
  }
};

class GltfReader {
 public:
  explicit GltfReader(const tinygltf::Model& file) : _file(file), _placeOfNode(file.nodes.size()) {}

  Model Read() {
    ReadNodes(Pick(_file.scenes, std::max(_file.defaultScene, 0)).nodes);
    for (const tinygltf::Animation& animation : _file.animations) ReadClip(animation);
    // The meshes grew a node at a time, and are kept for as long as the model is.
    for (const std::shared_ptr<ModelMesh>& mesh : _model.Meshes) {
      mesh->Vertices.shrink_to_fit();
      mesh->Indices.shrink_to_fit();
      mesh->PaintworkTints.shrink_to_fit();
    }
    return std::move(_model);
  }

 private:
  /// An accessor's elements; components that it lacks read as 1.
  std::vector<glm::vec4> Elements(int index) const {
    const tinygltf::Accessor& accessor = Pick(_file.accessors, index);
    const tinygltf::BufferView& view = Pick(_file.bufferViews, accessor.bufferView);
    const std::vector<uint8_t>& data = Pick(_file.buffers, view.buffer).data;
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    Require(width > 0 && width <= 4 && numberSize > 0 && stride > 0 && accessor.count > 0 && !accessor.sparse.isSparse,
            "The model stores a list in a form that is not read.");
    const size_t start = view.byteOffset + accessor.byteOffset;
    Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size() &&
                start + (accessor.count - 1) * stride + size_t(width) * numberSize <= data.size(),
            "A list reaches past the end of the model's data.");

    std::vector<glm::vec4> elements(accessor.count, glm::vec4(1));
    for (size_t i = 0; i < elements.size(); ++i) {
      float* numbers = glm::value_ptr(elements[i]);
      for (int j = 0; j < width; ++j) {
        numbers[j] = ReadNumber(data.data() + start + i * stride + size_t(j) * numberSize, accessor);
        Require(std::isfinite(numbers[j]), "The model holds a number that is not finite.");
      }
    }
    return elements;
  }

  std::vector<glm::vec4> Attribute(const tinygltf::Primitive& primitive, const char* name, size_t count,
                                   glm::vec4 missing) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return std::vector(count, missing);
    std::vector<glm::vec4> elements = Elements(found->second);
    Require(elements.size() == count, "The lists of a mesh differ in length.");
    return elements;
  }

  void ReadNodes(const std::vector<int>& roots) {
    std::vector<std::pair<int, std::optional<size_t>>> waiting;
    waiting.reserve(roots.size());
    for (const int root : roots) waiting.emplace_back(root, std::nullopt);
    for (size_t place = 0; place < waiting.size(); ++place) {
      const auto [index, parent] = waiting[place];
      const tinygltf::Node& node = Pick(_file.nodes, index);
      Require(!_placeOfNode[index], "The model's nodes do not form a tree.");
      _placeOfNode[index] = place;
      _model.Nodes.push_back({node.name, parent});
      _model.RestPose.push_back(PoseOf(node));
      for (const int child : node.children) waiting.emplace_back(child, place);
      if (node.mesh < 0) continue;
      for (const tinygltf::Primitive& primitive : Pick(_file.meshes, node.mesh).primitives)
        ReadPrimitive(primitive, place);
    }
  }

  std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const {
    std::vector<uint32_t> indices(primitive.indices < 0 ? vertexCount : 0);
    std::iota(indices.begin(), indices.end(), 0u);
    if (primitive.indices >= 0) {
      for (const glm::vec4& index : Elements(primitive.indices)) {
        Require(index.x >= 0 && index.x < float(vertexCount), "A triangle names a vertex that does not exist.");
        indices.push_back(uint32_t(index.x));
      }
    }
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0, "A mesh is not made of triangles.");
    return indices;
  }

  void ReadPrimitive(const tinygltf::Primitive& primitive, size_t node) {
    Require(primitive.attributes.contains("POSITION"), "A mesh has no positions.");
    const std::vector<glm::vec4> positions = Elements(primitive.attributes.at("POSITION"));
    const std::vector<glm::vec4> normals = Attribute(primitive, "NORMAL", positions.size(), {0, 1, 0, 0});
    const std::vector<glm::vec4> colors = Attribute(primitive, "COLOR_0", positions.size(), glm::vec4(1));
    // The same shape in a second paintwork.
    const std::vector<glm::vec4> paintwork = primitive.attributes.contains("COLOR_1")
                                                 ? Attribute(primitive, "COLOR_1", positions.size(), glm::vec4(1))
                                                 : std::vector<glm::vec4>();
    const std::vector<glm::vec4> uvs = Attribute(primitive, "TEXCOORD_0", positions.size(), glm::vec4(0));
    const Surface surface = primitive.material < 0 ? Surface() : Surface(Pick(_file.materials, primitive.material));

    const auto tint = [&](glm::vec4 color) -> Color32 {
      color *= surface.Factor;
      return {ScreenByte(color.r), ScreenByte(color.g), ScreenByte(color.b), Color32::ToByte(color.a)};
    };
    std::vector<ModelVertex> vertices(positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      vertices[i] = {.Position = positions[i] * MirrorPoint,
                     .Normal = normals[i] * MirrorPoint,
                     .Uv = uvs[i],
                     .Tint = tint(colors[i]),
                     .Glow = Color32::ToByte(surface.Glows)};
    }
    std::vector<Color32> repainted(paintwork.size());
    std::ranges::transform(paintwork, repainted.begin(), tint);
    std::vector<uint32_t> indices = ReadIndices(primitive, vertices.size());
    _model.AddTriangles(node, surface.Blend, vertices, indices, repainted);

    if (!surface.TwoSided) return;
    for (ModelVertex& vertex : vertices) vertex.Normal = -vertex.Normal;
    std::ranges::reverse(indices);
    _model.AddTriangles(node, surface.Blend, vertices, indices, repainted);
  }

  void ReadClip(const tinygltf::Animation& animation) {
    ModelClip& clip = _model.Clips.emplace_back(animation.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const std::optional<size_t> node = Pick(_placeOfNode, channel.target_node);
      if (!node || channel.target_path == "weights") continue;
      ReadTrack(clip, *node, channel.target_path, Pick(animation.samplers, channel.sampler));
    }
    // The keys grew track by track, and are held for as long as the model.
    clip.Tracks.shrink_to_fit();
    clip.Runs.shrink_to_fit();
    clip.Times.shrink_to_fit();
    clip.Values.shrink_to_fit();
  }

  void ReadTrack(ModelClip& clip, size_t node, const std::string& path,
                 const tinygltf::AnimationSampler& sampler) const {
    using enum ModelClip::Property;
    const ModelClip::Track track{.Node = node,
                                 .Target = path == "rotation" ? Rotation
                                           : path == "scale"  ? Scale
                                                              : Position,
                                 .Stepped = sampler.interpolation == "STEP"};
    std::vector<glm::vec4> values = Elements(sampler.output);
    std::vector<float> times;
    for (const glm::vec4& time : Elements(sampler.input)) times.push_back(time.x);
    Require(!times.empty() && times.size() == values.size() && std::ranges::is_sorted(times),
            "An animation needs ascending times and one value for each.");
    if (track.Target != Scale) {
      for (glm::vec4& value : values) value *= track.Target == Rotation ? MirrorRotation : MirrorPoint;
    }
    clip.AddTrack(track, times, values);
    clip.Length = std::max(clip.Length, times.back());
  }

  const tinygltf::Model& _file;
  Model _model;
  /// For each of the file's nodes, its index among the model's.
  std::vector<std::optional<size_t>> _placeOfNode;
};

}  // namespace

std::expected<Model, std::string> Model::Decode(std::span<const uint8_t> glb) {
  try {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    Require(glb.size() <= UINT_MAX, "The model is too large.");
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, glb.data(), unsigned(glb.size()))) {
      return std::unexpected("This is no binary glTF model. " + error.substr(0, error.find('\n')));
    }
    return GltfReader(file).Read();
  } catch (const std::exception& fault) {
    return std::unexpected(fault.what());
  }
}

std::expected<Model, std::string> Model::Load(const std::filesystem::path& file) {
  std::expected<Model, std::string> model = DecodeFile(file, Decode);
  for (size_t place = 0; model && place < model->Meshes.size(); ++place) {
    model->Meshes[place]->File = file;
    model->Meshes[place]->Place = place;
  }
  return model;
}

}  // namespace corvane::engine
