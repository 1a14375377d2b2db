/*
 * Filters what is typed into the input field that `Awake` finds and hooks its callback into. The
 * callback passes on only the character, so `Validate` decides without knowing the rest of the
 * text or the position.
 */
#include "game/data/localization/no_emoji_validator.h"

#include "core/enum_names.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "game/data/model/emoji_like.h"

namespace corvane::data {

void NoEmojiValidator::Describe(Fields<NoEmojiValidator>& f) {
  f.Base<Component>();
  f("glyphCheckFont", &NoEmojiValidator::_glyphCheckFont);
  f("searchFallbacks", &NoEmojiValidator::_searchFallbacks);
}

void NoEmojiValidator::Awake() {
  // The field must exist by the time the component awakes, since the result is used at once.
  GetComponentInParent<engine::InputField>()->SetValidator(
      {this, [this](const std::string&, int, char32_t character) { return Validate(character); }});
}

char32_t NoEmojiValidator::Validate(char32_t character) const {
  // No font has a glyph for it, and a field of one line refuses it by itself.
  if (character == '\n') return character;
  if (!engine::HasCharacter(_glyphCheckFont, character)) {
    // With `_searchFallbacks` a glyph in a fallback font is enough, and the find is logged.
    if (!_searchFallbacks || !engine::HasCharacter(_glyphCheckFont, character, true)) return 0;
    Log::Warning("NoEmojiValidator: Character {} found in FALLBACK fonts => Consider adding it to {} or rejecting it",
                 ToUtf8(std::u32string(1, character)), EnumName(_glyphCheckFont));
  }
  // Having a glyph is not enough: an emoji that the font can draw is still refused.
  return IsEmojiLike(character) ? 0 : character;
}

CORVANE_COMPONENT(NoEmojiValidator);

}  // namespace corvane::data
