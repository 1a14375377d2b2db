// Model files, which the asset catalogue also takes from a remote address: whatever the bytes, decoding gives a model
// or an error, and a model that it gives holds together.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/model.h"
#include "fuzz/check.h"

using corvane::fuzz::Check;
using namespace corvane::engine;

// Decodes one input and, if a model comes out, checks every index in it against the list it points
// into. A broken rule aborts the run through Check, while a refused input is a normal result and
// returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto model = Model::Decode(std::span(data, size));
  if (!model) {
    Check(!model.error().empty(), "an error says what is wrong");
    return 0;
  }
  Check(model->RestPose.size() == model->Nodes.size(), "a pose for each node");
  for (size_t node = 0; node < model->Nodes.size(); ++node) {
    const auto parent = model->Nodes[node].Parent;
    // A parent with a lower index rules out cycles and lets one forward pass reach each parent
    // before its children.
    Check(!parent || *parent < node, "a parent before its child");
  }
  for (const auto& mesh : model->Meshes) {
    // A mesh needs at least one joint, even an unanimated one, because each vertex names a joint
    // by index.
    Check(!mesh->Joints.empty() && mesh->Joints.size() <= ModelMesh::MaxJoints, "a mesh's joints fit");
    for (const auto& joint : mesh->Joints) Check(joint.Node < model->Nodes.size(), "joints that are nodes");
    for (const uint32_t index : mesh->Indices) Check(index < mesh->Vertices.size(), "triangles of the mesh's vertices");
    Check(mesh->Indices.size() % 3 == 0, "whole triangles");
    Check(mesh->PaintworkTints.empty() || mesh->PaintworkTints.size() == mesh->Vertices.size(),
          "a second colour for each vertex or none");
    for (const ModelVertex& vertex : mesh->Vertices) {
      Check(vertex.Joint < mesh->Joints.size(), "vertices on the mesh's joints");
      // Neither infinity nor NaN may get into a position.
      for (int axis = 0; axis < 3; ++axis) Check(std::isfinite(vertex.Position[axis]), "finite positions");
    }
  }
  for (const ModelClip& clip : model->Clips) {
    for (const auto& track : clip.Tracks) Check(track.Node < model->Nodes.size(), "tracks of the model's nodes");
    // Sample writes into the pose it is given, so each clip gets its own copy of the rest pose.
    std::vector<NodePose> pose = model->RestPose;
    // The result isn't checked: sampling halfway makes the tracks' data be read.
    clip.Sample(clip.Length / 2, pose);
  }
  return 0;
}
