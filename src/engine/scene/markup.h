#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

namespace corvane::engine {

/// A line of an XML file.
struct SourceLine {
  std::shared_ptr<const std::string> File;
  int Line = 0;

  /// "templates/lounge.xml:12"
  std::string ToString() const;
};

/// A mistake in a template, a scene, the theme or a settings asset. The message starts with the file and line.
class MarkupError : public std::runtime_error {
 public:
  MarkupError(const SourceLine& where, std::string_view problem);
};

struct MarkupAttribute {
  std::string Name;
  std::string Value;
  SourceLine Where;
};

/// An XML element as a plain value.
struct Markup {
  std::string Name;
  std::vector<MarkupAttribute> Attributes;
  std::vector<Markup> Children;
  /// The element's own text, trimmed.
  std::string Text;
  SourceLine Where;

  /// Returns the root element. Throws MarkupError.
  static Markup Parse(std::string_view xml, std::string fileName);

  /// Null when the element has no such attribute.
  const MarkupAttribute* Find(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback = {}) const;
  /// Throws MarkupError when the attribute is missing.
  const std::string& Require(std::string_view name) const;

  /// The element as a field's value, with a string for every leaf:
  ///   - text alone is a string, and an empty element is null;
  ///   - children named <item> make a list, and so do capitalised children, each with its name as the member "type";
  ///   - attributes and other children make a record.
  boost::json::value ToValue() const;
};

/// The non-empty pieces between any of the separators, trimmed.
std::vector<std::string_view> Tokenize(std::string_view text, std::string_view separators = " ,\t\r\n");

}  // namespace corvane::engine
