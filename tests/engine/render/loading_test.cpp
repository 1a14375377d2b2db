#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/model.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace corvane::engine {
namespace {

using testing::HasSubstr;

// A triangle on a child node, which a clip moves along x while it scales the parent through three keys of its own.
constexpr std::string_view TriangleJson = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
  "nodes":[{"name":"body","children":[1]},{"name":"arm","mesh":0,"translation":[1,2,3]}],
  "meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
  "materials":[{"emissiveFactor":[1,1,1],"pbrMetallicRoughness":{"baseColorFactor":[1,0.2158,0,1]}}],
  "animations":[{"name":"wave","samplers":[{"input":1,"output":2},{"input":3,"output":0}],
                 "channels":[{"sampler":0,"target":{"node":1,"path":"translation"}},
                             {"sampler":1,"target":{"node":0,"path":"scale"}}]}],
  "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3},
               {"bufferView":0,"componentType":5126,"type":"SCALAR","count":2,"byteOffset":8},
               {"bufferView":0,"componentType":5126,"type":"VEC3","count":2},
               {"bufferView":0,"componentType":5126,"type":"SCALAR","count":3,"byteOffset":20}],
  "bufferViews":[{"buffer":0,"byteLength":36}],"buffers":[{"byteLength":36}]})";

std::string Word(size_t value) {
  return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

/// A binary file of a description and its data, each chunk with its true length.
std::vector<uint8_t> Pack(std::string json, std::string_view data) {
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const std::string chunks =
      Word(json.size()) + "JSON" + json + Word(data.size()) + std::string("BIN\0", 4) + std::string(data);
  const std::string file = "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
  return {file.begin(), file.end()};
}

std::vector<uint8_t> Glb(std::string_view from = "", std::string_view to = "") {
  constexpr float Numbers[] = {0, 0, 0, 2, 0, 0, 0, 1, 0};
  std::string json(TriangleJson);
  json.replace(json.find(from), from.size(), to);
  return Pack(json, {reinterpret_cast<const char*>(Numbers), sizeof Numbers});
}

TEST(Model, IsMirroredIntoTheGamesSpaceWithItsColoursAndClips) {
  const Model model = Model::Decode(Glb()).value();
  EXPECT_EQ(model.Nodes.at(1).Name, "arm");
  EXPECT_EQ(model.Nodes.at(1).Parent, 0u);
  EXPECT_EQ(model.RestPose.at(1).Position, glm::vec3(-1, 2, 3));
  const ModelVertex& vertex = model.Meshes.at(0)->Vertices.at(1);
  EXPECT_EQ(vertex.Position, glm::vec3(-2, 0, 0));
  EXPECT_EQ(vertex.Tint, Color32(255, 128, 0, 255));
  EXPECT_EQ(vertex.Glow, 255);

  std::vector<NodePose> pose = model.RestPose;
  for (const auto& [time, x] : {std::pair{-1.f, 0.f}, {0.5f, -0.5f}, {9.f, -2.f}}) {
    model.Clips.at(0).Sample(time, pose);
    EXPECT_FLOAT_EQ(pose[1].Position.x, x);
  }
}

// Where a file tells what ground its triangles cover, the mesh keeps it, in the game's space, with the joint of the
// triangles; a file that tells nothing, or puts something else among its extras, still loads.
TEST(Model, KeepsTheGroundThatAFileSaysItsTrianglesCover) {
  constexpr std::string_view Primitive = R"("material":0})";
  const Model model = Model::Decode(Glb(Primitive, R"("material":0,"extras":{"grounds":[[1,2,3,4,5,6]]}})")).value();
  ASSERT_EQ(model.Meshes.at(0)->Grounds.size(), 1U);
  const ModelMesh::Ground& ground = model.Meshes.at(0)->Grounds.front();
  EXPECT_EQ(ground.Joint, 0);
  EXPECT_EQ(ground.Least, glm::vec2(-3, 2));
  EXPECT_EQ(ground.Most, glm::vec2(-1, 4));
  EXPECT_EQ(std::pair(ground.Lowest, ground.Highest), std::pair(5.f, 6.f));

  EXPECT_TRUE(Model::Decode(Glb()).value().Meshes.at(0)->Grounds.empty());
  EXPECT_TRUE(
      Model::Decode(Glb(Primitive, R"("material":0,"extras":"a note"})")).value().Meshes.at(0)->Grounds.empty());
  for (const std::string_view faulty : {R"([[1,2,3,4,5]])", R"([[3,2,1,4,5,6]])", R"([[1,2,3,4,6,5]])",
                                        R"([[1,2,3,4,5,"6"]])", R"([[1,2,3,4,5,1e99]])", R"([7])"}) {
    EXPECT_FALSE(Model::Decode(Glb(Primitive, fmt::format(R"("material":0,"extras":{{"grounds":{}}}}})", faulty))))
        << faulty;
  }
}

TEST(Model, EachTrackOfAClipSamplesItsOwnKeys) {
  const Model model = Model::Decode(Glb()).value();
  const ModelClip& clip = model.Clips.at(0);
  ASSERT_EQ(clip.Tracks.size(), 2u);
  EXPECT_EQ(clip.Length, 2);
  // The arm moves from the origin to x -2 over two seconds; the body scales through the triangle's corners at times 0,
  // 0 and 1, and stays at the last.
  const struct {
    float Time;
    glm::vec3 BodyScale;
    float ArmX;
  } cases[] = {{-1, {0, 0, 0}, 0}, {0.5f, {1, 0.5f, 0}, -0.5f}, {1, {0, 1, 0}, -1}, {9, {0, 1, 0}, -2}};
  std::vector<NodePose> pose = model.RestPose;
  for (const auto& c : cases) {
    clip.Sample(c.Time, pose);
    EXPECT_EQ(pose[0].Scale, c.BodyScale) << c.Time;
    EXPECT_EQ(pose[1].Position, glm::vec3(c.ArmX, 0, 0)) << c.Time;
  }
}

// The keys of a clip's tracks are read track by track into its runs, which then hold the room of their keys and no
// more. The two scale tracks share their times.
TEST(Model, AClipHoldsTheRoomOfItsKeysAndNoMore) {
  constexpr std::string_view Scale = R"({"sampler":1,"target":{"node":0,"path":"scale"}})";
  const Model model =
      Model::Decode(Glb(Scale, fmt::format(R"({},{{"sampler":0,"target":{{"node":0,"path":"translation"}}}})", Scale)))
          .value();
  const ModelClip& clip = model.Clips.at(0);
  ASSERT_EQ(clip.Tracks.size(), 3u);
  ASSERT_EQ(clip.Runs.size(), 2u);
  ASSERT_EQ(clip.Times.size(), 5u);
  EXPECT_EQ(clip.Runs.capacity(), clip.Runs.size());
  EXPECT_EQ(clip.Times.capacity(), clip.Times.size());
  EXPECT_EQ(clip.Values.capacity(), clip.Values.size());
  EXPECT_EQ(clip.Tracks.capacity(), clip.Tracks.size());
}

// Among the faults: a buffer in another file, which is not read, a stride that would wrap past the end of memory, and
// lists that reach past their view into the next one's numbers.
TEST(Model, AFaultyFileIsAnErrorAndNeverACrash) {
  const std::pair<std::string_view, std::string_view> faults[] = {
      {R"("count":3)", R"("count":300)"},
      {R"("count":3)", R"("count":2)"},
      {R"("byteOffset":8)", R"("byteOffset":36)"},
      {R"("byteOffset":8)", R"("byteOffset":12)"},
      {R"("children":[1])", R"("children":[1,0])"},
      {R"("mesh":0)", R"("mesh":7)"},
      {R"("material":0)", R"("material":1)"},
      {R"("node":1)", R"("node":9)"},
      {R"("output":2)", R"("output":0)"},
      {R"("POSITION")", R"("NORMAL")"},
      {R"("count":3)", R"("count":"3")"},
      {R"("nodes":[0])", R"("nodes":0)"},
      {R"("scenes")", R"("asset":{},"scenes")"},
      {R"("asset")", R"(]"asset")"},
      {R"("buffers":[{)", R"("buffers":[{"uri":"../../secret",)"},
      {R"("byteLength":36}],"buffers")", R"("byteLength":36,"byteStride":9223372036854775808}],"buffers")"},
      // Lists that reach past their view, though not past the buffer's data.
      {R"("byteLength":36}],"buffers")", R"("byteLength":24}],"buffers")"},
      {R"("byteLength":36}],"buffers")", R"("byteLength":32,"byteOffset":4}],"buffers")"},
      {R"("byteLength":36}],"buffers")", R"("byteLength":36,"byteOffset":4}],"buffers")"},
  };
  for (const auto& [from, to] : faults) EXPECT_FALSE(Model::Decode(Glb(from, to))) << to;

  const std::vector<uint8_t> whole = Glb();
  for (size_t length = 0; length < whole.size(); length += 13)
    EXPECT_FALSE(Model::Decode(std::span(whole).first(length)));
  EXPECT_THAT(Model::Load("nowhere/tank.glb").error(), HasSubstr("tank.glb"));
}

// Files that a remote address could offer: a header that says the file is shorter than its own headers, numbers of
// the description too large for a float, and the same lists named again and again until they would make a model of
// many millions of vertices.
TEST(Model, AHostileFileIsRefusedBeforeItIsReadPastItsEndOrMadeHuge) {
  const std::string shortHeader = "glTF" + Word(2) + Word(12) + Word(4096) + "JSON";
  EXPECT_THAT(
      Model::Decode(std::span(reinterpret_cast<const uint8_t*>(shortHeader.data()), shortHeader.size())).error(),
      HasSubstr("no binary glTF"));

  for (const auto& [from, to] : {std::pair{R"("translation":[1,2,3])", R"("translation":[1,2e300,3])"},
                                 {R"("baseColorFactor":[1,)", R"("baseColorFactor":[-1e39,)"},
                                 {R"("translation":[1,2,3])", R"("scale":[1,1,1e39])"}}) {
    EXPECT_THAT(Model::Decode(Glb(from, to)).error(), HasSubstr("not finite")) << to;
  }

  // Each primitive reads a list of 65535 points that overlap in 64 KB of data.
  const auto repeated = [](int primitives) {
    std::string list = R"({"attributes":{"POSITION":0}})";
    for (int i = 1; i < primitives; ++i) list += R"(,{"attributes":{"POSITION":0}})";
    return Pack(fmt::format(R"({{"asset":{{"version":"2.0"}},"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],
      "meshes":[{{"primitives":[{}]}}],
      "accessors":[{{"bufferView":0,"componentType":5121,"type":"VEC3","count":65535}}],
      "bufferViews":[{{"buffer":0,"byteLength":65540,"byteStride":1}}],"buffers":[{{"byteLength":65540}}]}})",
                            list),
                std::string(65540, '\1'));
  };
  EXPECT_EQ(Model::Decode(repeated(2)).value().Meshes.at(0)->Vertices.size(), 2u * 65535);
  EXPECT_THAT(Model::Decode(repeated(40)).error(), HasSubstr("too long"));

  // Each track of a clip widens its rows: some thousands of them took seconds.
  const auto tracks = [](int count) {
    std::string channels = R"({"sampler":0,"target":{"node":0,"path":"scale"}})";
    for (int i = 1; i < count; ++i) channels += R"(,{"sampler":0,"target":{"node":0,"path":"scale"}})";
    return Glb(R"("channels":[)", fmt::format(R"("channels":[{},)", channels));
  };
  EXPECT_EQ(Model::Decode(tracks(253)).value().Clips.at(0).Tracks.size(), 255u);
  EXPECT_THAT(Model::Decode(tracks(255)).error(), HasSubstr("too many tracks"));

  // The bounds leave every model of the game's own whole.
  const std::vector<std::string> models = Resources::List("models", ".glb");
  EXPECT_GT(models.size(), 10u);
  for (const std::string& name : models)
    EXPECT_TRUE(Model::Load(Resources::Find(fmt::format("models/{}.glb", name)).value())) << name;
}

TEST(Model, TakesAnotherMeshWhenOneHasNoJointsLeft) {
  Model model;
  constexpr uint32_t Indices[] = {0, 1, 2};
  for (size_t node = 0; node <= ModelMesh::MaxJoints; ++node)
    model.AddTriangles(node, BlendMode::Opaque, std::vector<ModelVertex>(3), Indices);
  ASSERT_EQ(model.Meshes.size(), 2u);
  EXPECT_EQ(model.Meshes[1]->Joints.at(model.Meshes[1]->Vertices[0].Joint).Node, ModelMesh::MaxJoints);
}

TEST(Model, EachPieceKnowsTheLeastAndTheMostVertexThatItsIndicesName) {
  Model model;
  // Two nodes, each a joint and its own piece; the second's indices come after the first's vertices and reach back
  // from their end.
  model.AddTriangles(0, BlendMode::Opaque, std::vector<ModelVertex>(4), std::vector<uint32_t>{1, 2, 3, 3, 2, 1});
  model.AddTriangles(1, BlendMode::Opaque, std::vector<ModelVertex>(6), std::vector<uint32_t>{5, 0, 2, 4, 4, 3});
  const ModelMesh& mesh = *model.Meshes.at(0);
  ASSERT_EQ(mesh.Pieces.size(), 2u);
  for (const ModelMesh::Piece& piece : mesh.Pieces) {
    const auto indices = std::span(mesh.Indices).subspan(piece.FirstIndex, piece.IndexCount);
    EXPECT_EQ(piece.LeastVertex, std::ranges::min(indices));
    EXPECT_EQ(piece.MostVertex, std::ranges::max(indices));
  }
  EXPECT_EQ(mesh.Pieces[0].LeastVertex, 1u);
  EXPECT_EQ(mesh.Pieces[1].MostVertex, 9u);
}

TEST(Atlas, FindsSpritesAndNamesAFaultyFile) {
  const platform::TemporaryFolder folder;
  ASSERT_TRUE(Bitmap(8, 4).SavePng(folder / "page.png"));
  const auto load = [&](std::string_view sprite) {
    platform::WriteFileAtomically(folder / "Sheet.json",
                                  fmt::format(R"({{"pages":["page.png"],"sprites":{{"a":{}}}}})", sprite));
    return Atlas::Load(folder / "Sheet.json");
  };

  const Sprite sprite = load(R"({"x":4,"y":0,"w":4,"h":2,"scale":2})").value().Find("a");
  EXPECT_EQ(sprite.Size(), glm::vec2(2, 1));
  EXPECT_EQ(sprite.UvAt({0, 0}), glm::vec2(0.5f, 0.5f));
  for (const char* faulty : {R"({"x":6,"w":4,"h":2})", R"({"page":-1,"w":1,"h":1})", "{}", "["}) {
    EXPECT_THAT(load(faulty).error(), HasSubstr("Sheet.json")) << faulty;
  }
  platform::WriteFileAtomically(folder / "page.png", platform::ReadFile(folder / "page.png")->substr(0, 45));
  EXPECT_THAT(load(R"({"w":1,"h":1})").error(), HasSubstr("page.png"));
}

TEST(Texture, AnUncompressedPictureIsReadFromItsFileUnlessCutShort) {
  const platform::TemporaryFolder folder;
  const std::string picture = "P7\nWIDTH 1\nHEIGHT 2\nDEPTH 4\nMAXVAL 255\nENDHDR\nabcdefgh";
  platform::WriteFileAtomically(folder / "page.pam", picture);
  std::array<uint8_t, 4> row{};
  Texture::Load(folder / "page.pam").value()->ReadRows(1, row);
  EXPECT_THAT(row, testing::ElementsAre('e', 'f', 'g', 'h'));

  platform::WriteFileAtomically(folder / "page.pam", picture.substr(0, picture.size() - 1));
  EXPECT_THAT(Texture::Load(folder / "page.pam").error(), HasSubstr("page.pam"));
}

}  // namespace
}  // namespace corvane::engine
