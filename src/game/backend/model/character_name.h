#pragma once

#include <string>
#include <string_view>

namespace corvane::backend {

/// A character's name as it is shown: "Alpha#1234" is "Alpha". A name that starts with "#" stays whole.
inline std::string NameWithoutNumber(std::string_view name) {
  return std::string(name.starts_with('#') ? name : name.substr(0, name.find('#')));
}

}  // namespace corvane::backend
