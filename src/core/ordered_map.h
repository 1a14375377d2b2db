#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvane {

/// A map that iterates in the order of insertion, with the standard containers' interface. It is a flat list searched
/// from the front, made for the few dozen entries of a JSON object; index anything large with a hash map. Adding or
/// erasing invalidates references and iterators. Text keys can be looked up by `std::string_view`.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  iterator find(const auto& key) { return begin() + IndexOf(key); }
  const_iterator find(const auto& key) const { return begin() + IndexOf(key); }
  bool contains(const auto& key) const { return find(key) != end(); }

  /// The value under `key`, or null.
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const auto& key) const {
    const auto entry = find(key);
    return entry == end() ? nullptr : &entry->second;
  }

  Value ValueOr(const auto& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const auto& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map");
  }

  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value()).second;
  }

  /// Adds the entry unless the key is present.
  std::pair<iterator, bool> emplace(Key key, Value value) {
    if (const auto entry = find(key); entry != end()) return {entry, false};
    _entries.emplace_back(std::move(key), std::move(value));
    return {end() - 1, true};
  }

  /// A key that is present keeps its place.
  void insert_or_assign(Key key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
    } else {
      _entries.emplace_back(std::move(key), std::move(value));
    }
  }

  iterator erase(const_iterator entry) { return _entries.erase(entry); }
  std::size_t erase(const Key& key) {
    const auto entry = find(key);
    if (entry == end()) return 0;
    _entries.erase(entry);
    return 1;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(_entries.size());
    for (const auto& entry : _entries) values.push_back(entry.second);
    return values;
  }

  /// Equal maps have the same entries in the same order.
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  std::ptrdiff_t IndexOf(const auto& key) const {
    auto entry = begin();
    while (entry != end() && !(entry->first == key)) ++entry;
    return entry - begin();
  }

  std::vector<value_type> _entries;
};

}  // namespace corvane
