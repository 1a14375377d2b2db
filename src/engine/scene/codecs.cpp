/*
 * Reads vectors, rotations, theme colours, object references and operation calls from JSON or
 * attribute text, and writes the first three back. Leaves go through FromJson with the caller's
 * context, so its rules hold for every number. What needs live objects is asked of the
 * MarkupContext, whose two lookups fail here unless a derived context overrides them. A bound
 * OperationCall later runs with a plain MarkupContext, so its argument cannot name an object.
 */
#include "engine/scene/codecs.h"

#include <typeindex>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/render/maths.h"
#include "engine/scene/markup.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

// Built on first use, so registrations that run during static initialisation find the set ready,
// whatever order they run in.
std::unordered_set<std::type_index>& ReferenceTypes() {
  static std::unordered_set<std::type_index> types;
  return types;
}

template <int Size>
void ReadVector(glm::vec<Size, float>& vector, const Json& json, ReadContext& context) {
  std::vector<float> parts;
  if (json.is_string()) {
    for (const std::string_view word : Tokenize(json.get_string()))
      parts.push_back(FromJson<float>(boost::json::string(word), context));
  } else if (json.is_number()) {
    parts.push_back(FromJson<float>(json, context));
  } else {
    ReadValue(parts, json, context);
  }
  if (parts.size() == 1) parts.resize(Size, parts.front());
  if (parts.size() == 2 && Size == 3) parts.push_back(0);
  // Comes after both fill-ins: for a vec3, "5" has become 5 5 5 and "10 20" has become 10 20 0,
  // while four numbers or an empty array fail. The loop below indexes Size parts unchecked, so it
  // relies on this call not returning.
  if (parts.size() != Size) context.FailExpected(fmt::format("{} numbers", Size), json);
  for (int i = 0; i < Size; ++i) vector[i] = parts[i];
}

}  // namespace

SceneObject& MarkupContext::ObjectById(std::string_view) {
  Fail("only a template can refer to an object");
}

OperationCall MarkupContext::FindOperation(std::string_view) {
  Fail("only a template can bind an operation");
}

void OperationCall::operator()(const Json& given) const {
  if (!Target) return;
  MarkupContext context;
  // A bound argument wins over what the event passes: with 2 bound, an event that gives 7 still
  // calls with 2.
  Called->Invoke(Self, Argument.is_null() ? given : Argument, context);
}

bool detail::IsReferenceType(const std::type_info& type) {
  return ReferenceTypes().contains(type);
}

// True only for a type not yet in the set. The result gives ReferenceIsRegistered something to be
// initialised with, which is what makes the registration run.
bool detail::RegisterReferenceType(const std::type_info& type) {
  return ReferenceTypes().insert(type).second;
}

SceneObject* detail::ReadObject(const Json& json, ReadContext& context) {
  const auto id = FromJson<std::string>(json, context);
  // An empty id never reaches the lookup, so it reads as null even in a context that has no
  // objects.
  return id.empty() ? nullptr : &context.As<MarkupContext>().ObjectById(id);
}

void detail::FailMissingComponent(const SceneObject& object, std::string_view type, ReadContext& context) {
  // Cuts the namespace: "corvane::engine::Label" becomes "Label". Without a colon, rfind gives
  // npos, adding 1 wraps to 0, and the whole name stays.
  context.Fail(fmt::format("'{}' has no {}", object.Name(), type.substr(type.rfind(':') + 1)));
}

std::vector<OperationCall> detail::ReadCalls(const Json& json, ReadContext& context) {
  const auto text = FromJson<std::string>(json, context);
  std::vector<OperationCall> calls;
  for (const std::string_view call : Tokenize(text, ";"))
    calls.push_back(context.As<MarkupContext>().FindOperation(call));
  return calls;
}

}  // namespace corvane::engine

namespace corvane {

void Codec<glm::vec2>::Read(glm::vec2& value, const Json& json, ReadContext& context) {
  engine::ReadVector(value, json, context);
}
Json Codec<glm::vec2>::Write(const glm::vec2& value) {
  return JsonArray{value.x, value.y};
}

void Codec<glm::vec3>::Read(glm::vec3& value, const Json& json, ReadContext& context) {
  engine::ReadVector(value, json, context);
}
Json Codec<glm::vec3>::Write(const glm::vec3& value) {
  return JsonArray{value.x, value.y, value.z};
}

void Codec<glm::vec4>::Read(glm::vec4& value, const Json& json, ReadContext& context) {
  engine::ReadVector(value, json, context);
}
Json Codec<glm::vec4>::Write(const glm::vec4& value) {
  return JsonArray{value.x, value.y, value.z, value.w};
}

void Codec<glm::quat>::Read(glm::quat& value, const Json& json, ReadContext& context) {
  // Goes through the vec3 codec and its fill-ins, so "0 90" means 0, 90, 0 degrees.
  value = engine::Euler(FromJson<glm::vec3>(json, context));
}
Json Codec<glm::quat>::Write(const glm::quat& value) {
  // Several sets of angles describe one rotation, so these may differ from the ones that were
  // read.
  return ToJson(engine::EulerAngles(value));
}

void Codec<engine::Color>::Read(engine::Color& value, const Json& json, ReadContext& context) {
  const std::optional<engine::Color> color = engine::Theme::Current().FindColor(FromJson<std::string>(json, context));
  if (!color) context.FailExpected("a colour of the theme", json);
  value = *color;
}
Json Codec<engine::Color>::Write(const engine::Color& value) {
  return ToJson("#" + value.ToHexRgba());
}

void Codec<engine::OperationCall>::Read(engine::OperationCall& call, const Json& json, ReadContext& context) {
  const auto text = FromJson<std::string>(json, context);
  call = text.empty() ? engine::OperationCall() : context.As<engine::MarkupContext>().FindOperation(text);
}

}  // namespace corvane
