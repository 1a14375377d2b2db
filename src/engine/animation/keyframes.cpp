/*
 * Reads and evaluates the values that one animated property takes. The text of a vector curve is
 * split into four scalar curves with the same key times and interpolation, and these are evaluated
 * side by side. Keyframes then chooses between those curves and a gradient by its property.
 */
#include "engine/animation/keyframes.h"

#include <array>

#include "core/fields.h"
#include "engine/scene/markup.h"

namespace corvane::engine {
namespace {

constexpr size_t PartCount = glm::vec4::length();

VectorCurve ParseVectorCurve(std::string_view text) {
  const Interpolation interpolation = TakeInterpolation(text);
  std::array<std::vector<Curve::Key>, PartCount> parts;
  for (const KeyText& key : ReadKeys(text)) {
    const auto numbers = Tokenize(key.Value, ",");
    if (numbers.empty() || numbers.size() > PartCount) throw std::invalid_argument("a key has one to four numbers");
    for (size_t i = 0; i < PartCount; ++i) {
      // A single number is repeated, so "2" becomes 2, 2, 2, 2, while "1,2" is filled up with
      // zeros to 1, 2, 0, 0.
      const size_t source = numbers.size() == 1 ? 0 : i;
      parts[i].push_back({key.Time, source < numbers.size() ? ReadNumber(numbers[source]) : 0});
    }
  }
  VectorCurve curve;
  for (auto& keys : parts) curve.Parts.emplace_back(std::move(keys), interpolation);
  return curve;
}

}  // namespace

glm::vec4 VectorCurve::Evaluate(float time) const {
  glm::vec4 value(0);
  // A curve that was never read has no parts and gives zeros.
  for (int i = 0; i < std::ssize(Parts); ++i) value[i] = Parts[i].Evaluate(time);
  return value;
}

void Keyframes::Describe(Fields<Keyframes>& f) {
  f("property", &Keyframes::Property).Required();
  f("keys", &Keyframes::Keys);
  f("colors", &Keyframes::Colors);
}

glm::vec4 Keyframes::Evaluate(float progress) const {
  // The property alone decides: keys given for a colour, or colours given for anything else, have
  // no effect.
  return Property == AnimatedProperty::Color ? ToVector(Colors.Evaluate(progress)) : Keys.Evaluate(progress);
}

}  // namespace corvane::engine

void corvane::Codec<corvane::engine::VectorCurve>::Read(engine::VectorCurve& curve, const Json& json,
                                                        ReadContext& context) {
  try {
    // The curve is assigned only after parsing has succeeded, so a bad text leaves it as it was.
    curve = engine::ParseVectorCurve(FromJson<std::string>(json, context));
  } catch (const std::invalid_argument& error) {
    context.Fail(error.what());
  }
}
