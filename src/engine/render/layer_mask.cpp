/*
 * Reads a layer mask from a line of words and writes it back as a list of numbers.
 */
#include "engine/render/layer_mask.h"

#include "core/codec.h"
#include "core/text.h"

namespace corvane {

void Codec<engine::LayerMask>::Read(engine::LayerMask& mask, const Json& json, ReadContext& context) {
  const auto text = FromJson<std::string>(json, context);
  bool inverted = false;
  // Cleared explicitly, because a default mask holds every layer.
  mask = {0};
  for (const auto& word : Split(text, ' ')) {
    if (word == "all" || word == "except") {
      inverted = true;
    } else if (const auto layer = ParseInt(word); layer && *layer >= 0 && *layer < 32) {
      mask = mask | engine::LayerMask::Only(*layer);
    } else if (!word.empty()) {
      context.FailExpected("layers from 0 to 31", json);
    }
  }
  // Inverting last lets "all" work as an empty list turned round, and "except 18" as layer 18
  // turned round.
  if (inverted) mask = ~mask;
}

Json Codec<engine::LayerMask>::Write(const engine::LayerMask& mask) {
  std::string text;
  for (int layer = 0; layer < 32; ++layer) {
    if (mask.Has(layer)) text += std::to_string(layer) + ' ';
  }
  return ToJson(text);
}

}  // namespace corvane
