// Typed values to and from JSON.
//
//   auto squad = FromJson<Squad>(json);        auto squad = FromJsonText<Squad>(text);      // throw JsonError
//   Json json = ToJson(squad);                 std::string text = ToJsonText(squad);
//
// Known here: bool, numbers, std::string, enumerations (read from a name or a number, written as a number), Json,
// JsonObject, Instant (ISO 8601 text), std::optional, Shared, std::vector, std::array, sets, maps
// (OrderedMap, std::map, std::unordered_map; text, integer or enumeration keys) and every type with a field table.
// Reading is lenient about scalars: "12" is a number, 12 is text. Null leaves a value as it is. A list is replaced, a
// map or a record is filled, and a `Shared` gets a new object.
//
// Any other type joins by a specialisation, declared in the header that declares the type:
//
//   template <>
//   struct corvane::Codec<engine::Color> {
//     static void Read(engine::Color& color, const Json& json, ReadContext& context);  // json is never null
//     static Json Write(const engine::Color& color);                                   // optional
//   };
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/codec_fwd.h"
#include "core/enum_names.h"
#include "core/field_table.h"
#include "core/json.h"
#include "core/read_context.h"
#include "core/shared.h"
#include "core/write_context.h"

namespace corvane {

/// Reads into an existing value; null leaves it as it is.
template <class T>
void ReadValue(T& value, const Json& json, ReadContext& context) {
  if (!json.is_null()) Codec<T>::Read(value, json, context);
}

/// Null for an absent value, and for a type whose codec only reads. The context reaches every nested write.
template <class T>
Json ToJson(const T& value, const WriteContext& context = {}) {
  static_assert(sizeof(Codec<T>) > 0, "This type has neither a Describe function nor a Codec");
  if constexpr (requires { Codec<T>::Write(value, context); }) {
    return Codec<T>::Write(value, context);
  } else if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    return nullptr;
  }
}

template <class T>
T FromJson(const Json& json, ReadContext& context) {
  T value = T();
  ReadValue(value, json, context);
  return value;
}

template <class T>
T FromJson(const Json& json) {
  ReadContext context;
  return FromJson<T>(json, context);
}

/// Fills an existing value: members that the JSON lacks stay as they are.
template <class T>
void Populate(T& value, const Json& json) {
  ReadContext context;
  ReadValue(value, json, context);
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

template <class T>
std::string ToJsonText(const T& value, JsonStyle style = JsonStyle::Compact, const WriteContext& context = {}) {
  return WriteJson(ToJson(value, context), style);
}

/// `FromJson` for input whose faults are expected.
template <class T>
std::expected<T, JsonError> TryFromJson(const Json& json) {
  try {
    return FromJson<T>(json);
  } catch (const JsonError& error) {
    return std::unexpected(error);
  }
}

namespace detail {

std::int64_t ReadInteger(const Json& json, ReadContext& context, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned64(const Json& json, ReadContext& context);
std::int64_t ReadEnum(const Json& json, ReadContext& context, std::span<const EnumEntry> entries, std::int64_t min,
                      std::int64_t max);
bool IsEmptyAttribute(const Json& json, const ReadContext& context);

// The walks over lists and maps are not templates, so that each element type costs one small function.
using ElementReader = void (*)(void* container, const Json& element, ReadContext& context);
using EntryReader = void (*)(void* container, const Json& key, const Json& value, ReadContext& context);
void ReadElements(void* container, const Json& json, ReadContext& context, ElementReader read);
void ReadEntries(void* container, const Json& json, ReadContext& context, EntryReader read);
void WriteEntry(JsonObject& object, const Json& key, Json value);

template <class Range>
Json WriteElements(const Range& range, const WriteContext& context) {
  JsonArray array;
  for (const auto& element : range) array.push_back(ToJson<typename Range::value_type>(element, context));
  return array;
}

template <class T>
inline constexpr bool IsNullable = std::same_as<T, Json>;
template <class T>
inline constexpr bool IsNullable<std::optional<T>> = true;
template <class T>
inline constexpr bool IsNullable<Shared<T>> = true;

template <class T>
concept MapLike = !Described<T> && requires { typename T::mapped_type; };
template <class T>
concept SetLike = !Described<T> && !MapLike<T> && requires { typename T::key_type; };

}  // namespace detail

/// Declares a codec whose `Read` and `Write` a source file defines; the layers above declare theirs with it too.
#define CORVANE_DECLARE_CODEC(Type)                                        \
  template <>                                                              \
  struct Codec<Type> {                                                     \
    static void Read(Type& value, const Json& json, ReadContext& context); \
    static Json Write(const Type& value);                                  \
  }
CORVANE_DECLARE_CODEC(bool);
CORVANE_DECLARE_CODEC(float);
CORVANE_DECLARE_CODEC(double);
CORVANE_DECLARE_CODEC(std::string);
CORVANE_DECLARE_CODEC(Instant);
CORVANE_DECLARE_CODEC(Json);
CORVANE_DECLARE_CODEC(JsonObject);
CORVANE_DECLARE_CODEC(JsonArray);

template <std::integral T>
struct Codec<T> {
  static void Read(T& value, const Json& json, ReadContext& context) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::digits == 64) {
      value = detail::ReadUnsigned64(json, context);
    } else {
      value = static_cast<T>(detail::ReadInteger(json, context, Limits::min(), Limits::max()));
    }
  }
  static Json Write(const T& value) { return Json(+value); }
};

template <Enumeration E>
struct Codec<E> {
  static void Read(E& value, const Json& json, ReadContext& context) {
    using Limits = std::numeric_limits<std::underlying_type_t<E>>;
    value = static_cast<E>(detail::ReadEnum(json, context, EnumEntries<E>(), Limits::min(), Limits::max()));
  }
  static Json Write(const E& value) { return static_cast<std::int64_t>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
    if (detail::IsEmptyAttribute(json, context)) return value.reset();
    if (value) return ReadValue(*value, json, context);
    try {
      ReadValue(value.emplace(T()), json, context);
    } catch (...) {
      value.reset();
      throw;
    }
  }
  static Json Write(const std::optional<T>& value, const WriteContext& context) {
    return value ? ToJson(*value, context) : Json();
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, ReadContext& context) {
    list.clear();
    // Lists read from content are kept for as long as the game runs, so they take no more room than they hold.
    if (json.is_array()) list.reserve(json.get_array().size());
    detail::ReadElements(&list, json, context, [](void* target, const Json& element, ReadContext& context) {
      static_cast<std::vector<T>*>(target)->push_back(FromJson<T>(element, context));
    });
    list.shrink_to_fit();
  }
  static Json Write(const std::vector<T>& list, const WriteContext& context) {
    return detail::WriteElements(list, context);
  }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
  static void Read(std::array<T, Size>& array, const Json& json, ReadContext& context) {
    auto list = FromJson<std::vector<T>>(json, context);
    if (list.size() != Size) context.FailExpected(std::to_string(Size) + " values", json);
    std::move(list.begin(), list.end(), array.begin());
  }
  static Json Write(const std::array<T, Size>& array, const WriteContext& context) {
    return detail::WriteElements(array, context);
  }
};

template <detail::SetLike Set>
struct Codec<Set> {
  static void Read(Set& set, const Json& json, ReadContext& context) {
    const auto list = FromJson<std::vector<typename Set::key_type>>(json, context);
    set = Set(list.begin(), list.end());
  }
  static Json Write(const Set& set, const WriteContext& context) { return detail::WriteElements(set, context); }
};

template <detail::MapLike Map>
struct Codec<Map> {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;

  static void Read(Map& map, const Json& json, ReadContext& context) {
    detail::ReadEntries(
        &map, json, context, [](void* target, const Json& key, const Json& value, ReadContext& context) {
          if (value.is_null() && !detail::IsNullable<Value>) return;
          static_cast<Map*>(target)->insert_or_assign(FromJson<Key>(key, context), FromJson<Value>(value, context));
        });
  }

  static Json Write(const Map& map, const WriteContext& context) {
    JsonObject object;
    for (const auto& [key, value] : map) {
      if constexpr (Enumeration<Key>) {
        detail::WriteEntry(object, ToJson(EnumName(key)), ToJson(value, context));
      } else {
        detail::WriteEntry(object, ToJson(key), ToJson(value, context));
      }
    }
    return object;
  }
};

template <Described T>
struct Codec<T> {
  static void Read(T& record, const Json& json, ReadContext& context) { TableOf<T>().Read(&record, json, context); }
  static Json Write(const T& record, const WriteContext& context) {
    if constexpr (std::is_polymorphic_v<T>) {
      return TableOf<T>().WriteDynamic(&record, dynamic_cast<const void*>(&record), typeid(record), context);
    } else {
      return TableOf<T>().Write(&record, context);
    }
  }
};

template <class T>
struct Codec<Shared<T>> {
  using Value = std::remove_const_t<T>;

  static void Read(Shared<T>& shared, const Json& json, ReadContext& context) {
    if constexpr (Described<Value> && std::is_polymorphic_v<Value>) {
      if (const auto subtype = TableOf<Value>().ReadSubtype(json, context)) {
        shared = Shared<T>(std::static_pointer_cast<T>(subtype));
        return;
      }
    }
    if constexpr (std::is_abstract_v<Value>) {
      context.Fail("unknown kind of record");
    } else {
      auto value = std::make_shared<Value>();
      ReadValue(*value, json, context);
      shared = Shared<T>(std::shared_ptr<T>(std::move(value)));
    }
  }
  static Json Write(const Shared<T>& shared, const WriteContext& context) {
    return shared ? ToJson<Value>(*shared, context) : Json();
  }
};

}  // namespace corvane

// `TableOf` builds a table through `Fields`, whose entries in turn use the codecs above.
#include "core/fields.h"
