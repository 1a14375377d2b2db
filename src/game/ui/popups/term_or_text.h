#pragma once

#include <string>
#include <string_view>

#include "engine/text/localization.h"

namespace corvane::ui {

/// The translation if the text is a term's key, and else the text itself; either with its parameters filled in.
inline std::string TermOrText(std::string_view text, const engine::TermParameters& values = {}) {
  const engine::Localization& terms = engine::Localization::Get();
  return terms.ApplyParameters(terms.Find(text).value_or(std::string(text)), values);
}

}  // namespace corvane::ui
