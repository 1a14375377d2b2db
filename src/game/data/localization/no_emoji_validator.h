#pragma once

#include "core/fields_fwd.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"

namespace corvane::data {

/// Beside an `InputField`: refuses emoji, combining marks and what the font cannot draw.
///
///     <TextField id="name"><NoEmojiValidator/></TextField>
class NoEmojiValidator final : public engine::Component {
 public:
  static void Describe(Fields<NoEmojiValidator>& f);

  /// The character, or zero to refuse it.
  char32_t Validate(char32_t character) const;

 private:
  void Awake() override;

  engine::Font _glyphCheckFont = engine::Font::Inter;
  bool _searchFallbacks = false;
};

}  // namespace corvane::data
