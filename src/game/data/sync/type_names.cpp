/*
 * Converts JSON trees recursively between plain form and the form with type names. `Typed` builds
 * each name from the path down to the value, and `Untyped` recognises wrapped lists by their
 * shape. Both return new trees and leave their input alone.
 */
#include "game/data/sync/type_names.h"

namespace corvane::data::TypeNames {

namespace {

constexpr std::string_view TypeMember = "$type";
constexpr std::string_view ValuesMember = "$values";

}  // namespace

Json Typed(const Json& value, const std::string& type) {
  if (const JsonObject* object = value.if_object()) {
    JsonObject typed;
    typed.emplace(TypeMember, type);
    for (const auto& member : *object) {
      // The given type wins over a "$type" already in the object. Nulls are dropped here, but
      // those inside a list stay, which keeps the positions of its items.
      if (member.key() == TypeMember || member.value().is_null()) continue;
      // Under "T", a list member "a" is typed "T.a" and its objects "T.a[]".
      typed.emplace(member.key(), Typed(member.value(), type + "." + std::string(member.key())));
    }
    return typed;
  }
  if (const JsonArray* array = value.if_array()) {
    JsonArray values;
    values.reserve(array->size());
    for (const Json& item : *array) values.push_back(Typed(item, type + "[]"));
    JsonObject typed;
    typed.emplace(TypeMember, type);
    typed.emplace(ValuesMember, std::move(values));
    return typed;
  }
  return value;
}

Json Untyped(const Json& value) {
  if (const JsonObject* object = value.if_object()) {
    const Json* values = object->if_contains(ValuesMember);
    // Only an object with exactly these two members, the values being an array, is unwrapped to a
    // list; any other keeps its "$values" as an ordinary member.
    if (values && values->is_array() && object->contains(TypeMember) && object->size() == 2) return Untyped(*values);
    JsonObject plain;
    for (const auto& member : *object) {
      if (member.key() != TypeMember) plain.emplace(member.key(), Untyped(member.value()));
    }
    return plain;
  }
  if (const JsonArray* array = value.if_array()) {
    JsonArray plain;
    plain.reserve(array->size());
    for (const Json& item : *array) plain.push_back(Untyped(item));
    return plain;
  }
  return value;
}

}  // namespace corvane::data::TypeNames
