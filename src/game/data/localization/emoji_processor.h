#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/label.h"

namespace corvane::data {

namespace KelmarEmojiProcessor {
/// Turns the known codes, such as ":star:", into inline sprites. Fits `Label::SetPreprocessor`.
std::string PreprocessText(const std::string& text);
}  // namespace KelmarEmojiProcessor

/// Makes the label of its object show emoji codes as pictures.
class AttachEmojiProcessor final : public engine::Component {
 public:
  using Requires = engine::Components<engine::Label>;

 private:
  void Awake() override;
};

}  // namespace corvane::data
