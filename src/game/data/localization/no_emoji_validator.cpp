#include "game/data/localization/no_emoji_validator.h"

#include "engine/scene/component_type.h"
#include "engine/text/unicode.h"
#include "engine/ui/input_field.h"

namespace corvane::data {

void NoEmojiValidator::Describe(Fields<NoEmojiValidator>& f) {
  f.Base<Component>();
  f("glyphCheckFont", &NoEmojiValidator::_glyphCheckFont);
  f("searchFallbacks", &NoEmojiValidator::_searchFallbacks);
}

void NoEmojiValidator::Awake() {
  GetComponentInParent<engine::InputField>()->SetValidator(
      {this, [this](const std::string&, int, char32_t character) { return Validate(character); }});
}

char32_t NoEmojiValidator::Validate(char32_t character) const {
  using enum engine::UnicodeCategory;
  // No font has a glyph for it, and a field of one line refuses it by itself.
  if (character == '\n') return character;
  if (!engine::HasCharacter(_glyphCheckFont, character, _searchFallbacks)) return 0;
  const auto category = engine::CategoryOf(character);
  const bool isPictureOrMark =
      category == NonSpacingMark || category == Surrogate || category == ModifierSymbol || category == OtherSymbol;
  return isPictureOrMark ? 0 : character;
}

CORVANE_COMPONENT(NoEmojiValidator);

}  // namespace corvane::data
