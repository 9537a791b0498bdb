// Fuzz target: the resource parsers, a dialog (or menu) template and a text
// resource.
//
// The input is the template's text, then optionally the separator
// "=KAVLOR=" and the text resource's text. The template text goes to both
// the dialog and the menu parser; when the dialog template and the text
// resource both parse, they are checked against each other as a load does.
//
// Every parse must give a result or a ResourceError whose message begins
// with the resource's name and a line of that resource ("dialogs/999.rc
// line 3: ..."; a grid that the text resource leaves out is named by its
// line in the template); any other exception, a crash or a sanitizer report is a
// finding. What a result holds must keep the format's rules: lines within
// the resource, states 0 or 1, lowest at most highest, lengths of at least 1,
// colours 0..256, a selected item among the list's items, the number the
// resource is named after enforced.

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "kit/dialog_template.hpp"
#include "kit/menu_template.hpp"
#include "kit/resource_error.hpp"
#include "kit/text_resource.hpp"

namespace {

constexpr std::string_view separator = "=KAVLOR=";
constexpr std::string_view dialog_name = "dialogs/999.rc";
constexpr std::string_view menu_name = "menus/999.rc";
constexpr std::string_view text_name = "dialogs/999.txt";

int line_count(std::string_view source) {
  return static_cast<int>(std::count(source.begin(), source.end(), '\n')) + 1;
}

// A resource a message may name: its name and its text.
struct Resource {
  std::string_view name;
  std::string_view source;
};

// Whether `message` reads "<name> line <n>: <what>" with n a line of `resource`.
bool names_line_of(std::string_view message, const Resource& resource) {
  const std::string prefix = std::string(resource.name) + " line ";
  if (message.substr(0, prefix.size()) != prefix) return false;
  std::size_t digits_end = prefix.size();
  long long line = 0;
  while (digits_end < message.size() && message[digits_end] >= '0' && message[digits_end] <= '9' &&
         line < 1'000'000'000)
    line = line * 10 + (message[digits_end++] - '0');
  return digits_end > prefix.size() && message.substr(digits_end, 2) == ": " && line >= 1 &&
         line <= line_count(resource.source);
}

bool within(int line, std::string_view source) {
  return line >= 1 && line <= line_count(source);
}

// Runs one parse: its result, or nullopt after checking that its
// ResourceError names a line of one of `resources`.
template <typename Parse>
auto parse_or_error(std::initializer_list<Resource> resources, Parse parse)
    -> std::optional<decltype(parse())> {
  const std::string first_name(resources.begin()->name);
  try {
    return parse();
  } catch (const kit::ResourceError& error) {
    const std::string_view message = error.what();
    FUZZ_CHECK_MSG(std::any_of(resources.begin(), resources.end(),
                               [&](const Resource& resource) { return names_line_of(message, resource); }),
                   "no resource and line of it in: " + std::string(message));
  } catch (const std::exception& error) {
    FUZZ_CHECK_MSG(false, first_name + ": not a ResourceError: " + error.what());
  }
  return std::nullopt;
}

void check_dialog(const kit::DialogTemplate& dialog, std::string_view source) {
  for (const auto& control : dialog.controls)
    FUZZ_CHECK_MSG(within(control.line, source),
                   "control " + std::to_string(control.id) + " on line " + std::to_string(control.line));
  // The number the file is named after is enforced, and only that.
  const auto named = [&](int expected_id) {
    return parse_or_error({{dialog_name, source}},
                          [&] { return kit::parse_dialog_template(source, dialog_name, expected_id); })
        .has_value();
  };
  FUZZ_CHECK(named(dialog.id));
  if (dialog.id != 1) FUZZ_CHECK(!named(1));
}

void check_menu_items(const std::vector<kit::MenuItem>& items) {
  for (const auto& item : items) {
    FUZZ_CHECK(item.separator || item.id > 0 || item.is_popup());
    if (!item.is_popup()) FUZZ_CHECK(item.items.empty());
    check_menu_items(item.items);
  }
}

void check_text(const kit::TextResource& text, std::string_view source) {
  for (const auto& [field, check] : text.checks) {
    FUZZ_CHECK(within(check.line, source));
    FUZZ_CHECK(check.state == 0 || check.state == 1);
  }
  for (const auto& [field, menu] : text.menus) {
    FUZZ_CHECK(within(menu.line, source));
    FUZZ_CHECK(menu.selected >= 0 && static_cast<std::size_t>(menu.selected) <= menu.items.size());
  }
  for (const auto& [field, range] : text.ranges) {
    FUZZ_CHECK(within(range.line, source));
    FUZZ_CHECK(std::isfinite(range.lowest) && std::isfinite(range.highest) && range.lowest <= range.highest);
  }
  for (const auto& [field, length] : text.lengths) {
    FUZZ_CHECK(within(length.line, source));
    FUZZ_CHECK(length.characters >= 1);
  }
  for (const auto& [field, colours] : text.colours) {
    FUZZ_CHECK(within(colours.line, source));
    for (const int value : colours.text) FUZZ_CHECK(value >= 0 && value <= 256);
    for (const int value : colours.background) FUZZ_CHECK(value >= 0 && value <= 256);
  }
  for (const auto& [field, font] : text.fonts) {
    FUZZ_CHECK(within(font.line, source));
    FUZZ_CHECK(std::isfinite(font.points) && font.points > 0 && !font.face.empty());
  }
  for (const auto& [field, grid] : text.grids) {
    FUZZ_CHECK(within(grid.line, source));
    FUZZ_CHECK(grid.columns >= 1 && grid.rows >= 0 && grid.column_template >= 1);
  }
  for (const auto& [field, format] : text.formats) FUZZ_CHECK(within(format.line, source));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find(separator);
  const std::string_view template_source = input.substr(0, split);
  const std::optional<std::string_view> text_source =
      split == std::string_view::npos ? std::nullopt : std::optional(input.substr(split + separator.size()));

  const Resource dialog_resource{dialog_name, template_source};
  const auto dialog = parse_or_error(
      {dialog_resource}, [&] { return kit::parse_dialog_template(template_source, dialog_name); });
  if (dialog) check_dialog(*dialog, template_source);

  const auto menu = parse_or_error({{menu_name, template_source}},
                                   [&] { return kit::parse_menu_template(template_source, menu_name); });
  if (menu) check_menu_items(menu->items);

  if (!text_source) return 0;
  const Resource text_resource{text_name, *text_source};
  const auto text =
      parse_or_error({text_resource}, [&] { return kit::parse_text_resource(*text_source, text_name); });
  if (!text) return 0;
  check_text(*text, *text_source);
  // Checked against its template, an entry's fault is a line of the text
  // resource, a missing one the line of the control in the template.
  if (dialog)
    parse_or_error({text_resource, dialog_resource}, [&] {
      kit::check_text_resource(*text, *dialog, text_name);
      return true;
    });
  return 0;
}
