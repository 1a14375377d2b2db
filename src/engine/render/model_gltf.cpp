// Reads binary glTF into a Model. glTF is right-handed, so every x is negated on the way in; triangles keep their
// order, since the left-handed camera mirrors them back.
//
// The file's description is read where it lies, part by part as the model needs it, and its lists of numbers straight
// from the binary chunk: only what the model keeps is copied.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>

#include "core/json.h"
#include "engine/render/maths.h"
#include "engine/render/model.h"
#include "engine/render/read_file.h"

namespace corvane::engine {
namespace {

constexpr glm::vec4 MirrorPoint{-1, 1, 1, 1};
constexpr glm::vec4 MirrorRotation{1, -1, -1, 1};

constexpr const char* NoModel = "This is no binary glTF model.";
constexpr const char* FaultyDescription = "The model's description is faulty.";
constexpr const char* NotFinite = "The model holds a number that is not finite.";
/// The most list elements that one model may read, all its lists together: many times what the game's largest models
/// read, and a bound on what a file that names the same data again and again can make the reader hold.
constexpr size_t MostElements = size_t(1) << 21;
/// The most tracks of one clip: ten times those of the game's largest clip. Each track widens its clip's rows, so
/// without a bound a clip of many short tracks takes time that grows with the square of their number.
constexpr size_t MostTracks = 256;

/// The kinds of number that a list may hold, by the file's codes for them.
enum NumberKind : int {
  SignedByte = 5120,
  UnsignedByte = 5121,
  SignedShort = 5122,
  UnsignedShort = 5123,
  UnsignedInt = 5125,
  Float = 5126,
};
/// The one way of drawing a mesh that is read.
constexpr int TrianglesMode = 4;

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

/// One object of the file's description. A member that is missing reads as its default; one of another kind is a
/// fault.
class Part {
 public:
  explicit Part(const Json& value) : _object(ObjectOf(value)) {}

  bool Has(std::string_view key) const { return _object.contains(key); }

  /// Throws when it is missing and has no default.
  template <class T = int>
  T Integer(std::string_view key, std::type_identity_t<std::optional<T>> missing = std::nullopt) const {
    const Json* value = _object.if_contains(key);
    if (!value) {
      Require(missing.has_value(), FaultyDescription);
      return *missing;
    }
    boost::json::error_code error;
    const T number = value->to_number<T>(error);
    Require(!error, FaultyDescription);
    return number;
  }
  bool Flag(std::string_view key) const {
    const Json* value = _object.if_contains(key);
    Require(!value || value->is_bool(), FaultyDescription);
    return value && value->get_bool();
  }
  std::string_view Text(std::string_view key) const {
    const Json* value = _object.if_contains(key);
    Require(!value || value->is_string(), FaultyDescription);
    return value ? std::string_view(value->get_string()) : std::string_view();
  }
  /// Empty when missing.
  const JsonArray& List(std::string_view key) const {
    static const JsonArray none;
    const Json* value = _object.if_contains(key);
    Require(!value || value->is_array(), FaultyDescription);
    return value ? value->get_array() : none;
  }
  /// The list in the member, where that is an object; empty otherwise. For what a file adds to a part, which the
  /// format lets hold anything.
  const JsonArray& ListIn(std::string_view key, std::string_view list) const {
    static const JsonArray none;
    const Json* value = _object.if_contains(key);
    return value && value->is_object() ? Part(*value).List(list) : none;
  }
  /// An object without members when missing.
  Part Child(std::string_view key) const {
    static const Json none = JsonObject();
    const Json* value = _object.if_contains(key);
    return Part(value ? *value : none);
  }
  /// Up to four numbers over those of `missing`.
  glm::vec4 Vector(std::string_view key, glm::vec4 vector) const {
    const JsonArray& numbers = List(key);
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
      boost::json::error_code error;
      vector[int(i)] = float(numbers[i].to_number<double>(error));
      Require(!error, FaultyDescription);
      Require(std::isfinite(vector[int(i)]), NotFinite);
    }
    return vector;
  }

 private:
  static const JsonObject& ObjectOf(const Json& value) {
    Require(value.is_object(), FaultyDescription);
    return value.get_object();
  }

  const JsonObject& _object;
};

Part Pick(const JsonArray& list, int index) {
  Require(index >= 0 && size_t(index) < list.size(), "The model refers to a part that it does not have.");
  return Part(list[size_t(index)]);
}

int Index(const Json& value) {
  boost::json::error_code error;
  const int index = value.to_number<int>(error);
  Require(!error, FaultyDescription);
  return index;
}

/// The two chunks of a binary glTF file: the description, and the data that its lists lie in.
struct Chunks {
  std::string_view Description;
  std::optional<std::span<const uint8_t>> Data;
};

uint32_t WordAt(std::span<const uint8_t> bytes, size_t offset) {
  uint32_t word = 0;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

Chunks ChunksOf(std::span<const uint8_t> glb) {
  constexpr size_t HeaderBytes = 12;
  constexpr size_t ChunkHeaderBytes = 8;
  constexpr uint32_t Magic = 0x46546C67;             // "glTF"
  constexpr uint32_t DescriptionChunk = 0x4E4F534A;  // "JSON"
  constexpr uint32_t DataChunk = 0x004E4942;         // "BIN\0"

  Require(glb.size() >= HeaderBytes + ChunkHeaderBytes && WordAt(glb, 0) == Magic && WordAt(glb, 4) == 2, NoModel);
  const size_t length = WordAt(glb, 8);
  Require(length >= HeaderBytes + ChunkHeaderBytes && length <= glb.size(), NoModel);
  glb = glb.first(length);

  const size_t descriptionLength = WordAt(glb, HeaderBytes);
  const size_t descriptionStart = HeaderBytes + ChunkHeaderBytes;
  Require(descriptionLength > 0 && descriptionLength <= length - descriptionStart &&
              WordAt(glb, HeaderBytes + 4) == DescriptionChunk,
          NoModel);
  Chunks chunks{.Description = {reinterpret_cast<const char*>(glb.data() + descriptionStart), descriptionLength}};

  const size_t dataHeader = descriptionStart + descriptionLength;
  if (length - dataHeader >= ChunkHeaderBytes) {
    const size_t dataLength = WordAt(glb, dataHeader);
    Require(dataLength <= length - dataHeader - ChunkHeaderBytes && WordAt(glb, dataHeader + 4) == DataChunk, NoModel);
    chunks.Data = glb.subspan(dataHeader + ChunkHeaderBytes, dataLength);
  }
  return chunks;
}

template <class T>
float ReadAs(const uint8_t* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float ReadNumber(const uint8_t* bytes, int kind, bool normalized) {
  switch (kind) {
    case Float: return ReadAs<float>(bytes, false);
    case SignedByte: return ReadAs<int8_t>(bytes, normalized);
    case UnsignedByte: return ReadAs<uint8_t>(bytes, normalized);
    case SignedShort: return ReadAs<int16_t>(bytes, normalized);
    case UnsignedShort: return ReadAs<uint16_t>(bytes, normalized);
    case UnsignedInt: return ReadAs<uint32_t>(bytes, false);
    default: throw FaultyModel("The model stores numbers of an unknown kind.");
  }
}

int BytesOf(int kind) {
  switch (kind) {
    case SignedByte:
    case UnsignedByte: return 1;
    case SignedShort:
    case UnsignedShort: return 2;
    case UnsignedInt:
    case Float: return 4;
    default: return 0;
  }
}

int WidthOf(std::string_view type) {
  if (type == "SCALAR") return 1;
  if (type == "VEC2") return 2;
  if (type == "VEC3") return 3;
  if (type == "VEC4") return 4;
  return 0;
}

uint8_t ScreenByte(float linear) {
  return Color32::ToByte(linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f);
}

NodePose PoseOf(const Part& node) {
  Require(node.List("matrix").empty(), "A node is placed by a matrix; only translation, rotation and scale are read.");
  const glm::vec4 rotation = node.Vector("rotation", {0, 0, 0, 1}) * MirrorRotation;
  return {node.Vector("translation", glm::vec4(0)) * MirrorPoint,
          glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z)),
          node.Vector("scale", glm::vec4(1))};
}

/// x0 z0 x1 z1 lowest highest, in the file's right-handed space.
ModelMesh::Ground GroundOf(const Json& record, uint8_t joint) {
  Require(record.is_array() && record.get_array().size() == 6, FaultyDescription);
  std::array<float, 6> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) {
    boost::json::error_code error;
    numbers[i] = float(record.get_array()[i].to_number<double>(error));
    Require(!error, FaultyDescription);
    Require(std::isfinite(numbers[i]), NotFinite);
  }
  const auto [x0, z0, x1, z1, lowest, highest] = numbers;
  Require(x0 <= x1 && z0 <= z1 && lowest <= highest, FaultyDescription);
  return {.Joint = joint, .Least = {-x1, z0}, .Most = {-x0, z1}, .Lowest = lowest, .Highest = highest};
}

/// What is kept of a glTF material.
struct Surface {
  glm::vec4 Factor{1};
  bool Glows = false;
  bool TwoSided = false;
  BlendMode Blend = BlendMode::Opaque;

  Surface() = default;
  explicit Surface(const Part& material)
      : Factor(material.Child("pbrMetallicRoughness").Vector("baseColorFactor", glm::vec4(1))),
        Glows(material.Child("extensions").Has("KHR_materials_unlit") ||
              material.Vector("emissiveFactor", glm::vec4(0)) != glm::vec4(0)),
        TwoSided(material.Flag("doubleSided")) {
    if (material.Text("alphaMode") == "BLEND") Blend = BlendMode::Alpha;
    if (material.Text("name").starts_with("additive")) Blend = BlendMode::Additive;
  }
};

class GltfReader {
 public:
  GltfReader(const Json& description, std::optional<std::span<const uint8_t>> data)
      : _file(description),
        _data(data),
        _accessors(_file.List("accessors")),
        _views(_file.List("bufferViews")),
        _buffers(_file.List("buffers")),
        _nodes(_file.List("nodes")),
        _placeOfNode(_nodes.size()) {
    Require(_file.Child("asset").Has("version"), NoModel);
  }

  Model Read() {
    for (const Json& root : Pick(_file.List("scenes"), std::max(_file.Integer("scene", -1), 0)).List("nodes"))
      _roots.push_back(Index(root));
    ReadNodes();
    for (const Json& animation : _file.List("animations")) ReadClip(Part(animation));
    // The meshes grew a node at a time, and are kept for as long as the model is.
    for (const std::shared_ptr<ModelMesh>& mesh : _model.Meshes) {
      mesh->Vertices.shrink_to_fit();
      mesh->Indices.shrink_to_fit();
      mesh->PaintworkTints.shrink_to_fit();
    }
    return std::move(_model);
  }

 private:
  /// The bytes of a buffer, which in a binary file is its data chunk.
  std::span<const uint8_t> BufferData(int index) const {
    const Part buffer = Pick(_buffers, index);
    Require(!buffer.Has("uri"), "The model's data lies outside its file.");
    const auto length = buffer.Integer<size_t>("byteLength");
    Require(_data && length <= _data->size(), "A list reaches past the end of the model's data.");
    return _data->first(length);
  }

  /// An accessor's elements; components that it lacks read as 1.
  std::vector<glm::vec4> Elements(int index) const {
    const Part accessor = Pick(_accessors, index);
    const Part view = Pick(_views, accessor.Integer("bufferView", -1));
    const std::span<const uint8_t> buffer = BufferData(view.Integer("buffer"));
    // A list is read from its view alone, so that a faulty file cannot make it read another list's numbers.
    const auto viewOffset = view.Integer<size_t>("byteOffset", 0);
    const auto viewLength = view.Integer<size_t>("byteLength");
    Require(viewOffset <= buffer.size() && viewLength <= buffer.size() - viewOffset,
            "A list reaches past the end of the model's data.");
    const std::span<const uint8_t> data = buffer.subspan(viewOffset, viewLength);
    const int kind = accessor.Integer("componentType");
    const bool normalized = accessor.Flag("normalized");
    const auto count = accessor.Integer<size_t>("count");
    const int width = WidthOf(accessor.Text("type"));
    const int numberSize = BytesOf(kind);
    const auto viewStride = view.Integer<size_t>("byteStride", 0);
    Require(numberSize > 0 && viewStride % numberSize == 0, "The model stores a list in a form that is not read.");
    const size_t stride = viewStride == 0 ? size_t(width) * numberSize : viewStride;
    Require(width > 0 && width <= 4 && stride > 0 && stride <= data.size() && count > 0 && !accessor.Has("sparse"),
            "The model stores a list in a form that is not read.");
    const auto start = accessor.Integer<size_t>("byteOffset", 0);
    Require(std::max(start, count) <= data.size() &&
                start + (count - 1) * stride + size_t(width) * numberSize <= data.size(),
            "A list reaches past the end of the model's data.");
    Require(count <= _elementsLeft, "The model's lists are too long to be read.");
    _elementsLeft -= count;

    std::vector<glm::vec4> elements(count, glm::vec4(1));
    for (size_t i = 0; i < elements.size(); ++i) {
      float* numbers = glm::value_ptr(elements[i]);
      for (int j = 0; j < width; ++j) {
        numbers[j] = ReadNumber(data.data() + start + i * stride + size_t(j) * numberSize, kind, normalized);
        Require(std::isfinite(numbers[j]), NotFinite);
      }
    }
    return elements;
  }

  std::vector<glm::vec4> Attribute(const Part& attributes, std::string_view name, size_t count,
                                   glm::vec4 missing) const {
    if (!attributes.Has(name)) return std::vector(count, missing);
    std::vector<glm::vec4> elements = Elements(attributes.Integer(name));
    Require(elements.size() == count, "The lists of a mesh differ in length.");
    return elements;
  }

  void ReadNodes() {
    std::vector<std::pair<int, std::optional<size_t>>> waiting;
    waiting.reserve(_roots.size());
    for (const int root : _roots) waiting.emplace_back(root, std::nullopt);
    const JsonArray& meshes = _file.List("meshes");
    for (size_t place = 0; place < waiting.size(); ++place) {
      const auto [index, parent] = waiting[place];
      const Part node = Pick(_nodes, index);
      Require(!_placeOfNode[index], "The model's nodes do not form a tree.");
      _placeOfNode[index] = place;
      _model.Nodes.push_back({std::string(node.Text("name")), parent});
      _model.RestPose.push_back(PoseOf(node));
      for (const Json& child : node.List("children")) waiting.emplace_back(Index(child), place);
      const int mesh = node.Integer("mesh", -1);
      if (mesh < 0) continue;
      for (const Json& primitive : Pick(meshes, mesh).List("primitives")) ReadPrimitive(Part(primitive), place);
    }
  }

  std::vector<uint32_t> ReadIndices(const Part& primitive, size_t vertexCount) const {
    const int list = primitive.Integer("indices", -1);
    std::vector<uint32_t> indices(list < 0 ? vertexCount : 0);
    std::iota(indices.begin(), indices.end(), 0u);
    if (list >= 0) {
      for (const glm::vec4& index : Elements(list)) {
        Require(index.x >= 0 && index.x < float(vertexCount), "A triangle names a vertex that does not exist.");
        indices.push_back(uint32_t(index.x));
      }
    }
    Require(primitive.Integer("mode", TrianglesMode) == TrianglesMode && indices.size() % 3 == 0,
            "A mesh is not made of triangles.");
    return indices;
  }

  void ReadPrimitive(const Part& primitive, size_t node) {
    const Part attributes = primitive.Child("attributes");
    Require(attributes.Has("POSITION"), "A mesh has no positions.");
    const std::vector<glm::vec4> positions = Elements(attributes.Integer("POSITION"));
    const std::vector<glm::vec4> normals = Attribute(attributes, "NORMAL", positions.size(), {0, 1, 0, 0});
    const std::vector<glm::vec4> colors = Attribute(attributes, "COLOR_0", positions.size(), glm::vec4(1));
    // The same shape in a second paintwork.
    const std::vector<glm::vec4> paintwork = attributes.Has("COLOR_1")
                                                 ? Attribute(attributes, "COLOR_1", positions.size(), glm::vec4(1))
                                                 : std::vector<glm::vec4>();
    const std::vector<glm::vec4> uvs = Attribute(attributes, "TEXCOORD_0", positions.size(), glm::vec4(0));
    const int material = primitive.Integer("material", -1);
    const Surface surface = material < 0 ? Surface() : Surface(Pick(_file.List("materials"), material));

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
    ModelMesh* mesh = _model.AddTriangles(node, surface.Blend, vertices, indices, repainted);
    const JsonArray& grounds = primitive.ListIn("extras", "grounds");
    Require(grounds.empty() || mesh, FaultyDescription);
    for (const Json& ground : grounds) mesh->Grounds.push_back(GroundOf(ground, uint8_t(mesh->Joints.size() - 1)));

    if (!surface.TwoSided) return;
    for (ModelVertex& vertex : vertices) vertex.Normal = -vertex.Normal;
    std::ranges::reverse(indices);
    _model.AddTriangles(node, surface.Blend, vertices, indices, repainted);
  }

  void ReadClip(const Part& animation) {
    ModelClip& clip = _model.Clips.emplace_back(std::string(animation.Text("name")));
    const JsonArray& samplers = animation.List("samplers");
    for (const Json& value : animation.List("channels")) {
      const Part channel(value);
      const Part target = channel.Child("target");
      const std::optional<size_t> node = Pick(_placeOfNode, target.Integer("node", -1));
      const std::string_view path = target.Text("path");
      if (!node || path == "weights") continue;
      Require(clip.Tracks.size() < MostTracks, "A clip has too many tracks to be read.");
      ReadTrack(clip, *node, path, Pick(samplers, channel.Integer("sampler", -1)));
    }
    // The keys grew track by track, and are held for as long as the model.
    clip.Tracks.shrink_to_fit();
    clip.Runs.shrink_to_fit();
    clip.Times.shrink_to_fit();
    clip.Values.shrink_to_fit();
  }

  void ReadTrack(ModelClip& clip, size_t node, std::string_view path, const Part& sampler) const {
    using enum ModelClip::Property;
    const ModelClip::Track track{.Node = node,
                                 .Target = path == "rotation" ? Rotation
                                           : path == "scale"  ? Scale
                                                              : Position,
                                 .Stepped = sampler.Text("interpolation") == "STEP"};
    std::vector<glm::vec4> values = Elements(sampler.Integer("output", -1));
    std::vector<float> times;
    for (const glm::vec4& time : Elements(sampler.Integer("input", -1))) times.push_back(time.x);
    Require(!times.empty() && times.size() == values.size() && std::ranges::is_sorted(times),
            "An animation needs ascending times and one value for each.");
    if (track.Target != Scale) {
      for (glm::vec4& value : values) value *= track.Target == Rotation ? MirrorRotation : MirrorPoint;
    }
    clip.AddTrack(track, times, values);
    clip.Length = std::max(clip.Length, times.back());
  }

  const Part _file;
  const std::optional<std::span<const uint8_t>> _data;
  const JsonArray& _accessors;
  const JsonArray& _views;
  const JsonArray& _buffers;
  const JsonArray& _nodes;
  std::vector<int> _roots;
  Model _model;
  /// For each of the file's nodes, its index among the model's.
  std::vector<std::optional<size_t>> _placeOfNode;
  /// What the lists still to be read may hold between them.
  mutable size_t _elementsLeft = MostElements;
};

}  // namespace

std::expected<Model, std::string> Model::Decode(std::span<const uint8_t> glb) {
  try {
    const Chunks chunks = ChunksOf(glb);
    std::expected<Json, JsonError> description = TryParseJson(chunks.Description);
    if (!description) return std::unexpected(std::string(NoModel) + " " + description.error().what());
    return GltfReader(*description, chunks.Data).Read();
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
