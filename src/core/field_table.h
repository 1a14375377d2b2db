// The type-erased side of core/fields.h: what a `Describe` function built, for code that handles objects of any type.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/fields_fwd.h"
#include "core/json.h"
#include "core/read_context.h"
#include "core/write_context.h"

namespace corvane {

namespace detail {

/// Holds a member pointer, a function pointer or a lambda without captures, without its type.
class ErasedMember {
 public:
  ErasedMember() = default;

  template <class Member>
  explicit ErasedMember(Member member) {
    static_assert(std::is_member_pointer_v<Member> || std::is_pointer_v<Member> || std::is_empty_v<Member>,
                  "A field table holds member pointers and lambdas without captures only");
    static_assert(sizeof(Member) <= sizeof(_bytes));
    if constexpr (!std::is_empty_v<Member>)
      std::memcpy(_bytes.data(), static_cast<const void*>(&member), sizeof member);
  }

  template <class Member>
  Member As() const {
    Member member{};
    if constexpr (!std::is_empty_v<Member>) std::memcpy(static_cast<void*>(&member), _bytes.data(), sizeof member);
    return member;
  }

 private:
  std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

/// A typed function behind an untyped signature, with the member that it works on.
template <class Result, class... Args>
struct Thunk {
  Result (*Function)(const ErasedMember& member, void* object, Args...) = nullptr;
  ErasedMember Member;

  explicit operator bool() const { return Function != nullptr; }
  Result operator()(void* object, Args... args) const { return Function(Member, object, args...); }
};

using ReadThunk = Thunk<void, const Json&, ReadContext&>;
using WriteThunk = Thunk<Json, const WriteContext&>;
using Upcast = void* (*)(void*);
using TableGetter = const FieldTable& (*)();

/// The casts that lead from an object of a table's type to the base class that declared an entry.
struct BasePath {
  std::vector<Upcast> Casts;

  void* operator()(const void* object) const;
};

}  // namespace detail

/// One member of a table. `object` always points at an object of exactly the type whose table this came from.
struct Field {
  /// Reads one value into the member; null leaves it as it is. The context's path is extended by the name.
  void Read(void* object, const Json& value, ReadContext& context) const;

  std::string_view Name;
  std::vector<std::string_view> Aliases;
  bool IsRequired = false;
  bool WritesNull = false;
  bool OmitsEmpty = false;
  /// The member's C++ type.
  const std::type_info* Type = nullptr;

  detail::BasePath ToOwner;
  detail::ReadThunk Reader;
  detail::WriteThunk Writer;
  detail::Thunk<bool, const WriteContext&> Condition;
};

/// A method that data may call by name: from a button, a timeline marker or an animation event.
struct Operation {
  /// The argument is read as a field of its type would be, and ignored by a method that takes none. Null gives the
  /// type's default value.
  void Invoke(void* object, const Json& argument = nullptr) const;
  void Invoke(void* object, const Json& argument, ReadContext& context) const;
  /// Fails as `Invoke` would on an argument that does not fit, without calling anything.
  void CheckArgument(const Json& argument, ReadContext& context) const;
  bool TakesArgument() const { return ArgumentType != nullptr; }

  std::string_view Name;
  const std::type_info* ArgumentType = nullptr;

  detail::BasePath ToOwner;
  detail::ReadThunk Caller;
  void (*Checker)(const Json&, ReadContext&) = nullptr;
};

/// The fields, operations and subtypes of one type, those of its bases included. Get it with `TableOf<T>()`; it lives
/// as long as the program, and any thread may use it.
class FieldTable {
 public:
  /// A derived type that a tag selects.
  struct Subtype {
    std::string Tag;
    const std::type_info* Type = nullptr;
    detail::TableGetter Table = nullptr;
    std::shared_ptr<void> (*Create)() = nullptr;
    detail::Upcast Upcast = nullptr;
  };

  std::span<const Field> AllFields() const { return _fields; }
  std::span<const Operation> AllOperations() const { return _operations; }

  /// By exact name or alias first, then ignoring case. Null if there is none.
  const Field* FindField(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;

  /// Fills `object` from a JSON object, checks the required fields and runs the after-read hooks.
  void Read(void* object, const Json& value, ReadContext& context) const;
  JsonObject Write(const void* object, const WriteContext& context = {}) const;

  /// Makes and reads the subtype that the value's tag selects. Returns its base part, or null when this type itself
  /// is to be used.
  std::shared_ptr<void> ReadSubtype(const Json& value, ReadContext& context) const;
  /// Writes a whole object whose dynamic type may be a subtype of this table's type. `object` points at the part of
  /// this table's type, `whole` at the complete object.
  JsonObject WriteDynamic(const void* object, const void* whole, const std::type_info& type,
                          const WriteContext& context = {}) const;

 private:
  friend class FieldsBase;

  struct Hook {
    detail::BasePath ToOwner;
    detail::Thunk<void> Run;
  };

  void ReadMember(void* object, const Field* field, std::string_view name, const Json& value,
                  ReadContext& context) const;
  const Subtype* FindSubtype(const Json& value, ReadContext& context) const;
  bool HasTag(std::string_view name) const;
  std::optional<JsonObject> WriteSubtype(const void* whole, const std::type_info& type,
                                         const WriteContext& context) const;
  std::optional<JsonObject> WriteFromRoot(const void* whole, const std::type_info& type,
                                          const WriteContext& context) const;

  std::vector<Field> _fields;
  std::vector<Operation> _operations;
  std::vector<Hook> _afterRead;
  std::optional<Field> _rest;
  std::vector<const FieldTable*> _bases;

  std::string_view _tagName;
  std::string (*_tagOf)(const Json&) = nullptr;
  std::vector<Subtype> _subtypes;
  std::optional<Subtype> _defaultSubtype;
  bool _rejectsUnknownTags = false;
};

/// The part of `Fields<T>` that does not depend on `T`.
class FieldsBase {
 public:
  explicit FieldsBase(FieldTable& table) : _table(table) {}

  /// A member that is accepted and dropped; also hides a base's field of that name.
  void Ignore(std::string_view name);

  /// Names the member whose value selects among the subtypes. On writing it is added unless a field wrote it.
  void SubtypeTag(std::string_view name);
  /// For subtypes that no single member tells apart: computes the tag from the whole JSON object.
  void SubtypeTag(std::string (*tagOf)(const Json& object));
  /// A missing or unknown tag is an error, instead of giving the type itself.
  void RejectUnknownSubtypes();

 protected:
  Field& AddField(std::string_view name, const std::type_info& type, detail::ReadThunk reader,
                  detail::WriteThunk writer);
  void AddOperation(std::string_view name, const std::type_info* argument, detail::ReadThunk caller,
                    void (*checker)(const Json&, ReadContext&));
  void AddBase(const FieldTable& base, detail::Upcast upcast);
  void AddSubtype(FieldTable::Subtype subtype, bool isDefault);
  void AddAfterRead(detail::Thunk<void> hook);
  void SetRest(detail::ReadThunk reader, detail::WriteThunk writer);

 private:
  FieldTable& _table;
};

namespace detail {

template <class Owner>
Owner* DescribedType(void (*describe)(Fields<Owner>&));

/// `T`, or the nearest base class if `T` only inherits its `Describe`.
template <class T>
using Describer = std::remove_pointer_t<decltype(DescribedType(&T::Describe))>;

const FieldTable& KeepTable(void (*build)(FieldTable&));

}  // namespace detail

/// A type with a public `static void Describe(Fields<T>&)`, its own or inherited.
template <class T>
concept Described = requires { detail::DescribedType(&T::Describe); };

template <Described T>
const FieldTable& TableOf();

}  // namespace corvane
