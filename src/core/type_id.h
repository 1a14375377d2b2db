#pragma once

#include <compare>
#include <string_view>

namespace corvane {

/// The qualified name of a type, for messages. The type may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr auto start = signature.find("T = ") + 4;
  return signature.substr(start, signature.rfind(']') - start);
}

/// A key that stands for a type. Unlike `typeid` it works on a forward declaration.
class TypeId {
 public:
  template <class T>
  static TypeId Of() {
    return TypeId(&NameOf<T>);
  }

  std::string_view Name() const { return *_name; }
  auto operator<=>(const TypeId&) const = default;

 private:
  template <class T>
  static constexpr std::string_view NameOf = TypeName<T>();

  explicit TypeId(const std::string_view* name) : _name(name) {}

  const std::string_view* _name;
};

}  // namespace corvane
