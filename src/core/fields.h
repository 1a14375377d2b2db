// The field table: a type lists its members once, by outside name, and that list reads and writes JSON, wires a
// component from a template, and names the operations that data may call.
//
// In the header (which needs only core/fields_fwd.h), publicly:
//
//   static void Describe(Fields<Item>& f);
//
// In the .cpp file, where private members are in reach too:
//
//   void Item::Describe(Fields<Item>& f) {
//     f.Base<Document>();                                   // its fields and operations, at this place
//     f("itemID", &Item::Id).Required();
//     f("itemCount", &Item::_count).Alias("count");         // also read under a second name
//     f("secret", &Item::Secret).ReadOnly();                // read from JSON, never written
//     f("level", &Item::Level).WriteIf(&Item::HasLevel);
//     f.Named("rarity", &Item::Rarity);                     // an enumeration written by name
//     f.Property("alpha", &Item::Alpha, &Item::SetAlpha);   // through methods; also Getter and Setter
//     f.Operation("Select", &Item::Select);                 // no parameter, or one of any readable type
//   }
//
// A polymorphic base lists its subtypes, and `Shared<Reward>` then reads and writes the right one:
//
//   f.SubtypeTag("type");
//   f.Subtype<ItemReward>("item");
//
// Reading matches the exact name first and then ignores case, skips nulls and (unless strict) unknown members.
// Writing keeps the table's order and leaves out absent members. Names must be string literals. A class without a
// `Describe` of its own uses its base's; an entry with a base's name replaces it. Member types: see core/codec.h.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "core/codec.h"
#include "core/field_table.h"

namespace corvane {

namespace detail {

template <class T, class Member>
void ReadDataMember(const ErasedMember& member, void* object, const Json& json, ReadContext& context) {
  ReadValue(static_cast<T*>(object)->*member.As<Member>(), json, context);
}

template <class T, class Member>
Json WriteDataMember(const ErasedMember& member, void* object, const WriteContext& context) {
  return ToJson(static_cast<const T*>(object)->*member.As<Member>(), context);
}

/// The parameter of a method, or the one after the object of a lambda; void if there is none.
template <class Result, class Owner, bool Noexcept>
void ParameterOf(Result (Owner::*)() noexcept(Noexcept));
template <class Result, class Owner, bool Noexcept>
void ParameterOf(Result (Owner::*)() const noexcept(Noexcept));
template <class Result, class Owner, class Parameter, bool Noexcept>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) noexcept(Noexcept));
template <class Result, class Owner, class Parameter, bool Noexcept>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) const noexcept(Noexcept));
template <class Result, class Owner>
void ParameterOf(Result (*)(Owner&));
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (*)(Owner&, Parameter));
template <class Lambda>
auto ParameterOf(Lambda lambda) -> decltype(ParameterOf(+lambda));

template <class Method, class Declared = decltype(ParameterOf(std::declval<Method>()))>
using Parameter = std::conditional_t<std::is_same_v<Declared, std::string_view>, std::string, Declared>;

template <class T, class Method>
void CallMethod(const ErasedMember& method, void* object, const Json& argument, ReadContext& context) {
  if constexpr (std::is_void_v<Parameter<Method>>) {
    (void)std::invoke(method.As<Method>(), *static_cast<T*>(object));
  } else {
    (void)std::invoke(method.As<Method>(), *static_cast<T*>(object), FromJson<Parameter<Method>>(argument, context));
  }
}

template <class T, class Getter>
Json CallGetter(const ErasedMember& getter, void* object, const WriteContext& context) {
  return ToJson(std::invoke(getter.As<Getter>(), *static_cast<const T*>(object)), context);
}

template <class Value>
void CheckValue(const Json& json, ReadContext& context) {
  (void)FromJson<Value>(json, context);
}

template <class T>
void BuildTable(FieldTable& table) {
  Fields<T> fields(table);
  if constexpr (std::is_same_v<Describer<T>, T>) {
    T::Describe(fields);
  } else {
    fields.template Base<Describer<T>>();
  }
}

}  // namespace detail

/// Options of the field that was just listed.
template <class T>
class FieldOptions {
 public:
  explicit FieldOptions(Field& field) : _field(field) {}

  /// Reading fails when the member is missing or null.
  FieldOptions Required() {
    _field.IsRequired = true;
    return *this;
  }

  /// A further name under which the member is read.
  FieldOptions Alias(std::string_view name) {
    _field.Aliases.push_back(name);
    return *this;
  }

  /// Read from JSON, never written to it.
  FieldOptions ReadOnly() {
    _field.Writer = {};
    return *this;
  }

  /// Written to JSON, ignored on reading.
  FieldOptions WriteOnly() {
    _field.Reader = {};
    return *this;
  }

  /// An absent value is written as null instead of being left out.
  FieldOptions WriteNull() {
    _field.WritesNull = true;
    return *this;
  }

  /// Empty text, an empty list and an empty map count as absent, and are left out.
  FieldOptions OmitEmpty() {
    _field.OmitsEmpty = true;
    return *this;
  }

  /// Written only while the condition holds: a const method, a bool member, or a lambda that takes the object and
  /// perhaps the write's context.
  template <class Condition>
  FieldOptions WriteIf(Condition condition) {
    _field.Condition = {[](const detail::ErasedMember& erased, void* object, const WriteContext& context) {
                          const T& owner = *static_cast<const T*>(object);
                          if constexpr (std::is_invocable_v<Condition, const T&, const WriteContext&>) {
                            return static_cast<bool>(std::invoke(erased.As<Condition>(), owner, context));
                          } else {
                            return static_cast<bool>(std::invoke(erased.As<Condition>(), owner));
                          }
                        },
                        detail::ErasedMember(condition)};
    return *this;
  }

 private:
  Field& _field;
};

/// What a `Describe` function fills. Wherever a method is asked for, a lambda without captures that takes the object
/// first will do.
template <class T>
class Fields : public FieldsBase {
 public:
  using FieldsBase::FieldsBase;

  template <class Value, class Owner>
    requires std::is_object_v<Value>
  FieldOptions<T> operator()(std::string_view name, Value Owner::* member) {
    using Member = Value Owner::*;
    const detail::ErasedMember erased(member);
    return FieldOptions<T>(AddField(name, typeid(Value), {&detail::ReadDataMember<T, Member>, erased},
                                    {&detail::WriteDataMember<T, Member>, erased}));
  }

  /// An enumeration that is written as its name.
  template <Enumeration E, class Owner>
  FieldOptions<T> Named(std::string_view name, E Owner::* member) {
    using Member = E Owner::*;
    const detail::ErasedMember erased(member);
    const auto write = [](const detail::ErasedMember& held, void* object, const WriteContext&) {
      return ToJson(EnumName(static_cast<const T*>(object)->*held.As<Member>()));
    };
    return FieldOptions<T>(AddField(name, typeid(E), {&detail::ReadDataMember<T, Member>, erased}, {write, erased}));
  }

  template <class Get, class Set>
  FieldOptions<T> Property(std::string_view name, Get getter, Set setter) {
    return FieldOptions<T>(AddField(name, typeid(detail::Parameter<Set>),
                                    {&detail::CallMethod<T, Set>, detail::ErasedMember(setter)},
                                    {&detail::CallGetter<T, Get>, detail::ErasedMember(getter)}));
  }

  /// A computed member: written, never read.
  template <class Get>
  FieldOptions<T> Getter(std::string_view name, Get getter) {
    return FieldOptions<T>(AddField(name, typeid(std::invoke_result_t<Get, const T&>), {},
                                    {&detail::CallGetter<T, Get>, detail::ErasedMember(getter)}));
  }

  /// A member that is handed to a method when read, and never written.
  template <class Set>
  FieldOptions<T> Setter(std::string_view name, Set setter) {
    return FieldOptions<T>(AddField(name, typeid(detail::Parameter<Set>),
                                    {&detail::CallMethod<T, Set>, detail::ErasedMember(setter)}, {}));
  }

  /// A map with text keys that takes every member that no field claims, and whose entries are written as members.
  template <class Map, class Owner>
  void Rest(Map Owner::* member) {
    using Member = Map Owner::*;
    const detail::ErasedMember erased(member);
    SetRest({&detail::ReadDataMember<T, Member>, erased}, {&detail::WriteDataMember<T, Member>, erased});
  }

  /// Runs after each read of a whole object, a base's hook first.
  template <class Method>
  void AfterRead(Method method) {
    AddAfterRead({[](const detail::ErasedMember& erased, void* object) {
                    std::invoke(erased.As<Method>(), *static_cast<T*>(object));
                  },
                  detail::ErasedMember(method)});
  }

  /// A method that data may call by name. Its result, a task say, is dropped.
  template <class Method>
  void Operation(std::string_view name, Method method) {
    using Argument = detail::Parameter<Method>;
    const detail::ReadThunk caller{&detail::CallMethod<T, Method>, detail::ErasedMember(method)};
    if constexpr (std::is_void_v<Argument>) {
      AddOperation(name, nullptr, caller, nullptr);
    } else {
      AddOperation(name, &typeid(Argument), caller, &detail::CheckValue<Argument>);
    }
  }

  template <class Parent>
  void Base() {
    AddBase(TableOf<Parent>(), [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); });
  }

  /// The type to make when the tag has this value (matched exactly, then ignoring case; a number by its digits).
  template <class Derived>
  void Subtype(std::string_view tag) {
    AddSubtype(SubtypeEntry<Derived>(tag), false);
  }

  /// The type to make for a missing or unknown tag, instead of `T` itself.
  template <class Derived>
  void DefaultSubtype() {
    AddSubtype(SubtypeEntry<Derived>({}), true);
  }

 private:
  template <class Derived>
  static FieldTable::Subtype SubtypeEntry(std::string_view tag) {
    static_assert(std::has_virtual_destructor_v<T>, "A type with subtypes needs a virtual destructor");
    return {std::string(tag), &typeid(Derived), &TableOf<Derived>,
            []() -> std::shared_ptr<void> { return std::make_shared<Derived>(); },
            [](void* object) -> void* { return static_cast<T*>(static_cast<Derived*>(object)); }};
  }
};

template <Described T>
const FieldTable& TableOf() {
  static const FieldTable& table = detail::KeepTable(&detail::BuildTable<T>);
  return table;
}

}  // namespace corvane
