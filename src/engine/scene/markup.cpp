/*
 * Turns XML text into a tree of Markup values that own their strings, and that tree into JSON
 * values for fields. Markup::Parse hands the text to a Parser, which lets pugixml work on a
 * private copy, then walks the elements and gives each element and attribute its file and line.
 * ToValue later picks null, string, list or record from an element's shape alone. Mistakes in the
 * markup end in a MarkupError that starts with the line.
 */
#include "engine/scene/markup.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace corvane::engine {
namespace {

// The root has depth 0, so 129 levels pass and the next one throws. This bounds the recursion of
// Convert, and of ToValue after it.
constexpr int MaxDepth = 128;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(Blanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

/// Parses in place, so that the address of a name tells its line.
class Parser {
 public:
  // Line ends are taken from `xml` before parsing, since pugixml writes into _buffer as it goes.
  Parser(std::string_view xml, std::string fileName)
      : _buffer(xml), _file(std::make_shared<const std::string>(std::move(fileName))) {
    for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) _lineEnds.push_back(at);
  }

  Markup Parse() {
    pugi::xml_document document;
    // Naming the encoding keeps pugixml in this buffer. A conversion would parse a copy, and
    // LineOf could no longer subtract addresses.
    const auto result =
        document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw MarkupError(LineAt(result.offset), result.description());
    const pugi::xml_node root = document.document_element();
    if (const pugi::xml_node second = root.next_sibling(); second.type() == pugi::node_element) {
      throw MarkupError(LineOf(second.name()), "a file has one root element");
    }
    return Convert(root, 0);
  }

 private:
  // Counts the line ends before the offset. In "<a>\n<b/>" the only one is at 3 and the name b is
  // at 5, so one lies before it and the line is 2.
  SourceLine LineAt(size_t offset) const {
    return {_file, 1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin())};
  }
  SourceLine LineOf(const char* name) const { return LineAt(name - _buffer.data()); }

  Markup Convert(pugi::xml_node element, int depth) const {
    Markup markup{.Name = element.name(), .Where = LineOf(element.name())};
    if (depth > MaxDepth) throw MarkupError(markup.Where, "elements are nested too deeply");
    // Templates are kept once read, so their lists take no more room than they hold.
    const auto attributes = element.attributes();
    markup.Attributes.reserve(std::distance(attributes.begin(), attributes.end()));
    const auto children = element.children();
    markup.Children.reserve(std::count_if(children.begin(), children.end(), [](const pugi::xml_node child) {
      return child.type() == pugi::node_element;
    }));
    for (const pugi::xml_attribute attribute : attributes) {
      const SourceLine where = LineOf(attribute.name());
      // pugixml accepts a repeated attribute, so it is caught here; ToValue relies on this and
      // does not check again.
      if (markup.Find(attribute.name())) throw MarkupError(where, fmt::format("'{}' is given twice", attribute.name()));
      markup.Attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node child : children) {
      if (child.type() == pugi::node_element) {
        markup.Children.push_back(Convert(child, depth + 1));
      } else {
        // Each piece of text is trimmed by itself and joined without a blank: "a <b/> c" gives
        // "ac".
        markup.Text += Trimmed(child.value());
      }
    }
    return markup;
  }

  std::string _buffer;
  std::shared_ptr<const std::string> _file;
  std::vector<size_t> _lineEnds;
};

// The name must not be empty, which holds for parsed elements. The cast is needed because isupper
// is undefined for negative char values.
bool IsTyped(const Markup& element) {
  return std::isupper(static_cast<unsigned char>(element.Name.front()));
}
bool IsListItem(const Markup& element) {
  return element.Name == "item" || IsTyped(element);
}

// The added attribute also forces the record form: <Fade/> becomes {"type": "Fade"} instead of
// null. A "type" attribute that the element already has wins.
boost::json::value ItemValue(const Markup& item) {
  if (!IsTyped(item)) return item.ToValue();
  Markup tagged = item;
  if (!item.Find("type")) tagged.Attributes.push_back({"type", item.Name, item.Where});
  return tagged.ToValue();
}

}  // namespace

std::string SourceLine::ToString() const {
  return fmt::format("{}:{}", File ? *File : "?", Line);
}

MarkupError::MarkupError(const SourceLine& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", where.ToString(), problem)) {}

Markup Markup::Parse(std::string_view xml, std::string fileName) {
  return Parser(xml, std::move(fileName)).Parse();
}

const MarkupAttribute* Markup::Find(std::string_view name) const {
  const auto found = std::ranges::find(Attributes, name, &MarkupAttribute::Name);
  return found == Attributes.end() ? nullptr : &*found;
}

std::string Markup::Get(std::string_view name, std::string_view fallback) const {
  const MarkupAttribute* attribute = Find(name);
  return attribute ? attribute->Value : std::string(fallback);
}

// The reference points into this element, so it lasts only as long as the element and its
// attribute list stay unchanged.
const std::string& Markup::Require(std::string_view name) const {
  const MarkupAttribute* attribute = Find(name);
  if (!attribute) throw MarkupError(Where, fmt::format("<{}> needs '{}'", Name, name));
  return attribute->Value;
}

boost::json::value Markup::ToValue() const {
  if (Attributes.empty() && Children.empty()) return Text.empty() ? boost::json::value() : boost::json::string(Text);
  // One child that is neither <item> nor capitalised turns the whole element into a record, where
  // a second <item> then fails as a repeated name.
  if (Attributes.empty() && std::ranges::all_of(Children, IsListItem)) {
    boost::json::array list;
    for (const Markup& item : Children) list.push_back(ItemValue(item));
    return list;
  }
  boost::json::object record;
  for (const MarkupAttribute& attribute : Attributes) record[attribute.Name] = attribute.Value;
  for (const Markup& member : Children) {
    if (record.contains(member.Name)) {
      throw MarkupError(member.Where, fmt::format("'{}' is given twice; a list's entries are <item>s", member.Name));
    }
    record[member.Name] = member.ToValue();
  }
  if (!Text.empty()) record["text"] = Text;
  return record;
}

// The pieces are views into `text`, which must outlive them. For "a, b" the comma ends "a", the
// blank after it yields an empty piece that is dropped, and "b" runs to the end.
std::vector<std::string_view> Tokenize(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (const std::string_view word = Trimmed(text.substr(0, end)); !word.empty()) words.push_back(word);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

}  // namespace corvane::engine
