#include "core/field_table.h"

#include <algorithm>
#include <forward_list>
#include <mutex>

#include <fmt/format.h>

#include "core/text.h"

namespace corvane {
namespace {

/// The first entry that `matches` by exact name, else the first that does ignoring case.
template <class Entry, class Matches>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name, Matches matches) {
  const auto exact = [name](std::string_view candidate) { return candidate == name; };
  const auto loose = [name](std::string_view candidate) { return EqualsIgnoreCase(candidate, name); };
  auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return matches(entry, exact); });
  if (found == entries.end()) {
    found = std::ranges::find_if(entries, [&](const Entry& entry) { return matches(entry, loose); });
  }
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
Entry& AddOrReplace(std::vector<Entry>& entries, Entry entry) {
  const auto present = std::ranges::find(entries, entry.Name, &Entry::Name);
  return present == entries.end() ? entries.emplace_back(std::move(entry)) : (*present = std::move(entry));
}

template <class Entry>
Entry Inherited(Entry entry, detail::Upcast upcast) {
  entry.ToOwner.Casts.insert(entry.ToOwner.Casts.begin(), upcast);
  return entry;
}

bool IsEmpty(const Json& value) {
  if (value.is_string()) return value.get_string().empty();
  if (value.is_array()) return value.get_array().empty();
  return value.is_object() && value.get_object().empty();
}

std::string TagText(const Json* tag) {
  if (!tag || tag->is_null()) return {};
  return tag->is_string() ? std::string(tag->get_string()) : WriteJson(*tag);
}

}  // namespace

void* detail::BasePath::operator()(const void* object) const {
  // Writers and conditions restore the const that the common signature drops.
  void* part = const_cast<void*>(object);
  for (const Upcast cast : Casts) part = cast(part);
  return part;
}

const FieldTable& detail::KeepTable(void (*build)(FieldTable&)) {
  FieldTable table;
  build(table);

  // Never freed: the destructor of any other static may still write a record.
  [[clang::no_destroy]] static std::forward_list<FieldTable> tables;
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  return tables.emplace_front(std::move(table));
}

void Field::Read(void* object, const Json& value, ReadContext& context) const {
  if (!Reader || value.is_null()) return;
  const ReadContext::Step step(context, Name);
  Reader(ToOwner(object), value, context);
}

void Operation::Invoke(void* object, const Json& argument) const {
  ReadContext context;
  Invoke(object, argument, context);
}

void Operation::Invoke(void* object, const Json& argument, ReadContext& context) const {
  Caller(ToOwner(object), argument, context);
}

void Operation::CheckArgument(const Json& argument, ReadContext& context) const {
  if (Checker) Checker(argument, context);
}

const Field* FieldTable::FindField(std::string_view name) const {
  return FindByName(_fields, name, [](const Field& field, const auto& is) {
    return is(field.Name) || std::ranges::any_of(field.Aliases, is);
  });
}

const Operation* FieldTable::FindOperation(std::string_view name) const {
  return FindByName(_operations, name, [](const Operation& operation, const auto& is) { return is(operation.Name); });
}

void FieldTable::Read(void* object, const Json& value, ReadContext& context) const {
  if (!value.is_object()) context.FailExpected("an object", value);

  std::vector<const Field*> given;
  for (const auto& member : value.get_object()) {
    if (member.value().is_null()) continue;
    const Field* field = FindField(member.key());
    if (field && field->IsRequired) given.push_back(field);
    ReadMember(object, field, member.key(), member.value(), context);
  }

  for (const Field& field : _fields) {
    if (field.IsRequired && std::ranges::find(given, &field) == given.end()) {
      context.Fail(fmt::format("\"{}\" is required", field.Name));
    }
  }
  for (const Hook& hook : _afterRead) hook.Run(hook.ToOwner(object));
}

void FieldTable::ReadMember(void* object, const Field* field, std::string_view name, const Json& value,
                            ReadContext& context) const {
  context._errorOffered = false;
  try {
    if (field) {
      field->Read(object, value, context);
    } else if (_rest) {
      JsonObject entry;
      entry.emplace(name, value);
      _rest->Reader(_rest->ToOwner(object), std::move(entry), context);
    } else if (context.Strict && !HasTag(name)) {
      context.Fail(fmt::format("unknown name \"{}\"", name));
    }
  } catch (const JsonError& error) {
    if (std::exchange(context._errorOffered, true) || !context.Recover(error)) throw;
    context._errorOffered = false;
  }
}

JsonObject FieldTable::Write(const void* object, const WriteContext& context) const {
  JsonObject written;
  for (const Field& field : _fields) {
    void* owner = field.ToOwner(object);
    if (!field.Writer || (field.Condition && !field.Condition(owner, context))) continue;
    Json value = field.Writer(owner, context);
    if (field.OmitsEmpty && IsEmpty(value)) continue;
    if (!value.is_null() || field.WritesNull) written.emplace(field.Name, std::move(value));
  }
  if (_rest) {
    const Json rest = _rest->Writer(_rest->ToOwner(object), context);
    for (const auto& member : rest.as_object()) written.emplace(member.key(), member.value());
  }
  return written;
}

bool FieldTable::HasTag(std::string_view name) const {
  return name == _tagName || std::ranges::any_of(_bases, [name](const FieldTable* base) { return base->HasTag(name); });
}

const FieldTable::Subtype* FieldTable::FindSubtype(const Json& value, ReadContext& context) const {
  if (_subtypes.empty() && !_defaultSubtype) return nullptr;
  if (!value.is_object()) context.FailExpected("an object", value);

  const std::string tag = _tagOf ? _tagOf(value) : TagText(FindMember(value, _tagName));
  const Subtype* found =
      FindByName(_subtypes, tag, [](const Subtype& subtype, const auto& is) { return is(subtype.Tag); });
  if (found) return found;
  if (_rejectsUnknownTags) context.Fail(fmt::format("unknown {} \"{}\"", _tagName.empty() ? "kind" : _tagName, tag));
  return _defaultSubtype ? &*_defaultSubtype : nullptr;
}

std::shared_ptr<void> FieldTable::ReadSubtype(const Json& value, ReadContext& context) const {
  const Subtype* subtype = FindSubtype(value, context);
  if (!subtype) return nullptr;

  const FieldTable& table = subtype->Table();
  if (&table != this) {
    // A subtype may have subtypes of its own.
    if (const std::shared_ptr<void> deeper = table.ReadSubtype(value, context)) {
      return {deeper, subtype->Upcast(deeper.get())};
    }
  }
  const std::shared_ptr<void> object = subtype->Create();
  table.Read(object.get(), value, context);
  return {object, subtype->Upcast(object.get())};
}

std::optional<JsonObject> FieldTable::WriteSubtype(const void* whole, const std::type_info& type,
                                                   const WriteContext& context) const {
  if (_defaultSubtype && *_defaultSubtype->Type == type) return _defaultSubtype->Table().Write(whole, context);

  for (const Subtype& subtype : _subtypes) {
    const FieldTable& table = subtype.Table();
    std::optional<JsonObject> written;
    if (*subtype.Type == type) {
      written = table.Write(whole, context);
    } else if (&table != this) {
      written = table.WriteSubtype(whole, type, context);
    }
    if (!written) continue;
    if (!_tagName.empty() && TagText(written->if_contains(_tagName)).empty()) (*written)[_tagName] = subtype.Tag;
    return written;
  }
  return std::nullopt;
}

std::optional<JsonObject> FieldTable::WriteFromRoot(const void* whole, const std::type_info& type,
                                                    const WriteContext& context) const {
  // The most basic table comes first, so that every tag on the way down is written.
  for (const FieldTable* base : _bases) {
    if (auto written = base->WriteFromRoot(whole, type, context)) return written;
  }
  return WriteSubtype(whole, type, context);
}

JsonObject FieldTable::WriteDynamic(const void* object, const void* whole, const std::type_info& type,
                                    const WriteContext& context) const {
  auto written = WriteFromRoot(whole, type, context);
  return written ? *std::move(written) : Write(object, context);
}

void FieldsBase::Ignore(std::string_view name) {
  AddField(name, typeid(void), {}, {});
}

void FieldsBase::SubtypeTag(std::string_view name) {
  _table._tagName = name;
}

void FieldsBase::SubtypeTag(std::string (*tagOf)(const Json&)) {
  _table._tagOf = tagOf;
}

void FieldsBase::RejectUnknownSubtypes() {
  _table._rejectsUnknownTags = true;
}

Field& FieldsBase::AddField(std::string_view name, const std::type_info& type, detail::ReadThunk reader,
                            detail::WriteThunk writer) {
  return AddOrReplace(_table._fields, Field{.Name = name, .Type = &type, .Reader = reader, .Writer = writer});
}

void FieldsBase::AddOperation(std::string_view name, const std::type_info* argument, detail::ReadThunk caller,
                              void (*checker)(const Json&, ReadContext&)) {
  AddOrReplace(_table._operations,
               Operation{.Name = name, .ArgumentType = argument, .Caller = caller, .Checker = checker});
}

void FieldsBase::AddBase(const FieldTable& base, detail::Upcast upcast) {
  _table._bases.push_back(&base);
  for (const Field& field : base._fields) AddOrReplace(_table._fields, Inherited(field, upcast));
  for (const Operation& operation : base._operations) AddOrReplace(_table._operations, Inherited(operation, upcast));
  for (const FieldTable::Hook& hook : base._afterRead) _table._afterRead.push_back(Inherited(hook, upcast));
  if (base._rest) _table._rest = Inherited(*base._rest, upcast);
}

void FieldsBase::AddSubtype(FieldTable::Subtype subtype, bool isDefault) {
  if (isDefault) {
    _table._defaultSubtype = std::move(subtype);
  } else {
    _table._subtypes.push_back(std::move(subtype));
  }
}

void FieldsBase::AddAfterRead(detail::Thunk<void> hook) {
  _table._afterRead.push_back({.Run = hook});
}

void FieldsBase::SetRest(detail::ReadThunk reader, detail::WriteThunk writer) {
  _table._rest = Field{.Reader = reader, .Writer = writer};
}

}  // namespace corvane
