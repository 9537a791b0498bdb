#include "kit/text_resource.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "kit/blank_text.hpp"
#include "kit/dialog_template.hpp"
#include "kit/number_text.hpp"
#include "kit/resource_error.hpp"

namespace kit {

namespace {

[[noreturn]] void fail(std::string_view resource_name, int line, const std::string& message) {
  throw ResourceError(std::string(resource_name) + " line " + std::to_string(line) + ": " + message);
}

// Splits at runs of spaces and tabs, so "7  1 " gives "7" and "1" with no empty words. The words
// are views into `text`, not copies: the parser subtracts their data pointers from the line's to
// find where a word ends, so they must keep pointing into that same line.
std::vector<std::string_view> split_blanks(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Bundles the resource name and one line number so that each reading step can report its place. It
// is built anew for every line that isn't blank and holds only a view of the name.
class LineParser {
 public:
  LineParser(std::string_view resource_name, int line) : name_(resource_name), line_(line) {}

  // The limits are inclusive. They must themselves fit an int, because the range test is all that
  // protects the narrowing cast at the end.
  int integer(std::string_view word, std::string_view what, long long lowest, long long highest) const {
    const auto value = parse_integer_text(word);
    if (!value)
      fail(name_, line_,
           "expected a whole number for " + std::string(what) + ", found \"" + std::string(word) + "\"");
    if (*value < lowest || *value > highest)
      fail(name_, line_,
           std::string(what) + " " + std::string(word) + " is outside " + std::to_string(lowest) + " to " +
               std::to_string(highest));
    return static_cast<int>(*value);
  }
  double real(std::string_view word, std::string_view what) const {
    const auto value = parse_real_text(word);
    if (!value)
      fail(name_, line_,
           "expected a number for " + std::string(what) + ", found \"" + std::string(word) + "\"");
    return *value;
  }
  // `wanted` includes the field number itself, so a [Checks] line counts 2.
  void count(const std::vector<std::string_view>& words, std::size_t wanted, std::string_view section) const {
    if (words.size() != wanted)
      fail(name_, line_,
           "a " + std::string(section) + " line holds " + std::to_string(wanted) + " numbers, found " +
               std::to_string(words.size()));
  }
  // Creates the field's entry in a section's map and stamps its line, refusing a second entry for
  // the same field. The stamp is what lets the duplicate message point back to the first one. It
  // works for any mapped type with a `line` member. The entry goes in before its values are
  // checked, which does no harm as a later failure throws the whole result away.
  template <class Map>
  typename Map::mapped_type& entry(Map& map, int field, std::string_view section) const {
    auto [it, inserted] = map.try_emplace(field);
    if (!inserted)
      fail(name_, line_,
           "field " + std::to_string(field) + " given twice in " + std::string(section) + " (first on line " +
               std::to_string(it->second.line) + ")");
    it->second.line = line_;
    return it->second;
  }
  [[noreturn]] void error(const std::string& message) const { fail(name_, line_, message); }

 private:
  std::string_view name_;
  int line_;
};

constexpr long long max_field = 65535;

}  // namespace

TextResource parse_text_resource(std::string_view source, std::string_view resource_name) {
  TextResource result;
  std::string section;
  // Headings already met, so that a repeated one is refused even if its first occurrence had no
  // entries.
  std::vector<std::string> seen_sections;
  // A [Menus] entry waiting for its item lines.
  TextResource::Menu* open_menu = nullptr;
  std::size_t items_wanted = 0;
  int open_menu_line = 0;

  int line_number = 0;
  std::size_t position = 0;
  // The test is <= so that an empty source, or the empty piece after a final newline, still gets
  // one pass, which ends at the break for blank text. When no newline is left, find gives npos and
  // the min turns it into the source's end.
  while (position <= source.size()) {
    const std::size_t end = std::min(source.find('\n', position), source.size());
    const std::string_view raw = source.substr(position, end - position);
    position = end + 1;
    ++line_number;
    const std::string_view text = trim_blanks(raw);
    // Blank lines are skipped before the list test below, so they never count as list items.
    if (text.empty()) {
      if (end == source.size()) break;
      continue;
    }
    const LineParser parse(resource_name, line_number);

    // While a list is open, a line is taken whole as an item, even if it looks like an entry:
    // after "1010 3 2" the next three non-blank lines are items and the second is the selected
    // one. An item can't begin with '[', since that is read as a heading and reported as a list
    // cut short.
    if (open_menu != nullptr && text.front() != '[') {
      open_menu->items.emplace_back(text);
      if (open_menu->items.size() == items_wanted) open_menu = nullptr;
      continue;
    }
    if (text.front() == '[') {
      if (open_menu != nullptr)
        fail(resource_name, open_menu_line,
             "the list holds " + std::to_string(open_menu->items.size()) + " of its " +
                 std::to_string(items_wanted) + " items");
      if (text.back() != ']') parse.error("a section heading ends with ']'");
      section = std::string(text);
      static constexpr std::string_view known[] = {"[Checks]",  "[Menus]", "[Ranges]", "[Lengths]",
                                                   "[Colours]", "[Fonts]", "[Grids]",  "[Formats]"};
      if (std::find(std::begin(known), std::end(known), section) == std::end(known))
        parse.error("unknown section " + section);
      if (std::find(seen_sections.begin(), seen_sections.end(), section) != seen_sections.end())
        parse.error("section " + section + " given twice");
      seen_sections.push_back(section);
      continue;
    }
    if (section.empty()) parse.error("a line before the first section");

    const auto words = split_blanks(text);
    // The field comes first in every section. Passing this range says only that the number is
    // plausible; check_text_resource looks for the control.
    const int field = parse.integer(words.at(0), "the field", -1, max_field);
    if (section == "[Checks]") {
      parse.count(words, 2, section);
      parse.entry(result.checks, field, section).state = parse.integer(words[1], "the state", 0, 1);
    } else if (section == "[Menus]") {
      parse.count(words, 3, section);
      auto& menu = parse.entry(result.menus, field, section);
      const int count = parse.integer(words[1], "the number of items", 0, 10000);
      // The upper limit is the count just read, so an empty list can only have selection 0.
      menu.selected = parse.integer(words[2], "the selected item", 0, count);
      // A list of 0 items must not be opened, because the closing test runs only after an item is
      // added and would never match 0. The pointer stays good while other entries are added, as
      // std::map doesn't move its elements.
      if (count > 0) {
        open_menu = &menu;
        items_wanted = static_cast<std::size_t>(count);
        open_menu_line = line_number;
      }
    } else if (section == "[Ranges]") {
      parse.count(words, 3, section);
      auto& range = parse.entry(result.ranges, field, section);
      range.lowest = parse.real(words[1], "the lowest value");
      range.highest = parse.real(words[2], "the highest value");
      // The written form is kept beside the value because a double loses the decimals: "100.00"
      // would come back as plain 100.
      range.lowest_text = std::string(words[1]);
      range.highest_text = std::string(words[2]);
      if (range.lowest > range.highest) parse.error("the lowest value is above the highest");
    } else if (section == "[Lengths]") {
      parse.count(words, 2, section);
      parse.entry(result.lengths, field, section).characters =
          parse.integer(words[1], "the length", 1, 32767);
    } else if (section == "[Colours]") {
      parse.count(words, 7, section);
      auto& colours = parse.entry(result.colours, field, section);
      // Words 1 to 3 are the text colour and words 4 to 6 the background. The limit is 256, not
      // 255, to admit the value that stands for the default.
      for (int i = 0; i < 3; ++i) {
        colours.text[static_cast<std::size_t>(i)] =
            parse.integer(words[static_cast<std::size_t>(1 + i)], "a colour", 0, 256);
        colours.background[static_cast<std::size_t>(i)] =
            parse.integer(words[static_cast<std::size_t>(4 + i)], "a colour", 0, 256);
      }
    } else if (section == "[Fonts]") {
      // field points face name, weight italic
      const auto comma = text.rfind(',');
      if (words.size() < 3 || comma == std::string_view::npos)
        parse.error("a [Fonts] line reads: field, points, face name, a comma, weight and italic");
      auto& font = parse.entry(result.fonts, field, section);
      font.points = parse.real(words[1], "the font size");
      if (font.points <= 0) parse.error("the font size must be positive");
      const std::string_view head = text.substr(0, comma);
      const std::size_t after_points =
          static_cast<std::size_t>(words[1].data() + words[1].size() - text.data());
      // If the comma falls inside the size word, `after_points` lies beyond `head`; the min keeps
      // substr from throwing and leaves an empty face, which is refused next.
      font.face = std::string(trim_blanks(head.substr(std::min(after_points, head.size()))));
      if (font.face.empty()) parse.error("the font has no face name");
      const auto tail = split_blanks(text.substr(comma + 1));
      if (tail.size() != 2) parse.error("after the face name come the weight and the italic flag");
      font.weight = parse.integer(tail[0], "the font weight", 1, 1000);
      font.italic = parse.integer(tail[1], "the italic flag", 0, 1) == 1;
    } else if (section == "[Grids]") {
      parse.count(words, 4, section);
      auto& grid = parse.entry(result.grids, field, section);
      grid.columns = parse.integer(words[1], "the number of columns", 1, 1000);
      grid.rows = parse.integer(words[2], "the number of rows", 0, 100000);
      grid.column_template = parse.integer(words[3], "the column template", 1, max_field);
    } else if (section == "[Formats]") {
      if (words.size() < 2) parse.error("a [Formats] line gives the field and its format");
      // The format is the rest of the line after the field, not the second word, so blanks within
      // it survive.
      const std::size_t after_field =
          static_cast<std::size_t>(words[0].data() + words[0].size() - text.data());
      parse.entry(result.formats, field, section).format = std::string(trim_blanks(text.substr(after_field)));
    }
    if (end == source.size()) break;
  }
  // A list still open at the end of the source has no heading after it to catch the shortage, so
  // the test is repeated here.
  if (open_menu != nullptr)
    fail(resource_name, open_menu_line,
         "the list holds " + std::to_string(open_menu->items.size()) + " of its " +
             std::to_string(items_wanted) + " items");
  return result;
}

// Sections are checked in a fixed order and fields in ascending number within each, so with
// several faults the one reported need not be the earliest line.
void check_text_resource(const TextResource& text, const DialogTemplate& dialog,
                         std::string_view resource_name) {
  auto control_of = [&](int field, int line) -> const ControlTemplate& {
    const ControlTemplate* control = dialog.find(field);
    if (control == nullptr)
      fail(resource_name, line,
           "field " + std::to_string(field) + " is no control of dialog " + std::to_string(dialog.id));
    return *control;
  };
  auto refuse = [&](const ControlTemplate& control, int line, std::string_view section) {
    fail(resource_name, line,
         std::string(section) + " does not apply to field " + std::to_string(control.id) + ", a " +
             std::string(control_kind_name(control.kind)));
  };
  for (const auto& [field, check] : text.checks) {
    const auto& control = control_of(field, check.line);
    if (control.kind != ControlKind::CheckBox && control.kind != ControlKind::RadioButton)
      refuse(control, check.line, "[Checks]");
  }
  for (const auto& [field, menu] : text.menus) {
    const auto& control = control_of(field, menu.line);
    if (control.kind != ControlKind::ComboBox) refuse(control, menu.line, "[Menus]");
  }
  for (const auto& [field, range] : text.ranges) {
    const auto& control = control_of(field, range.line);
    const bool integer = control.kind == ControlKind::IntegerSpin || control.kind == ControlKind::IntegerEdit;
    if (!integer && control.kind != ControlKind::RealEdit) refuse(control, range.line, "[Ranges]");
    // A range written "0.0000" passes for an integer field, since the value is tested and not its
    // spelling; 0.5 does not. The 2e9 limit keeps both ends within a 32-bit int.
    if (integer && (range.lowest != std::floor(range.lowest) || range.highest != std::floor(range.highest) ||
                    std::fabs(range.lowest) > 2e9 || std::fabs(range.highest) > 2e9))
      fail(resource_name, range.line,
           "the range of integer field " + std::to_string(field) + " needs whole numbers");
  }
  for (const auto& [field, length] : text.lengths) {
    const auto& control = control_of(field, length.line);
    if (control.kind != ControlKind::Edit && control.kind != ControlKind::RealEdit &&
        control.kind != ControlKind::IntegerEdit && control.kind != ControlKind::ComboBox)
      refuse(control, length.line, "[Lengths]");
  }
  // Colours, fonts and formats are accepted for a control of any kind; the field only has to
  // exist.
  for (const auto& [field, colours] : text.colours) control_of(field, colours.line);
  for (const auto& [field, font] : text.fonts) control_of(field, font.line);
  for (const auto& [field, format] : text.formats) control_of(field, format.line);
  for (const auto& [field, grid] : text.grids) {
    const auto& control = control_of(field, grid.line);
    if (control.kind != ControlKind::Grid) refuse(control, grid.line, "[Grids]");
  }
  // The reverse check: a grid can't do without its entry, whereas other controls may go
  // unmentioned.
  for (const auto& control : dialog.controls) {
    if (control.kind == ControlKind::Grid && text.grids.count(control.id) == 0) {
      // No line of the text resource is at fault: the grid's line in its template is named.
      std::string template_name(resource_name);
      // "d107.txt" becomes "d107.rc"; a name without that ending is used unchanged.
      if (template_name.size() > 4 && template_name.ends_with(".txt"))
        template_name.replace(template_name.size() - 4, 4, ".rc");
      fail(template_name, control.line,
           "grid " + std::to_string(control.id) + " has no [Grids] line in " + std::string(resource_name));
    }
  }
}

}  // namespace kit
