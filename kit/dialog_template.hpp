#pragma once
// A dialog template: the DIALOG statement of a resource script, with its
// controls in template order. Sizes and positions are in dialog units.
// resources/README.md describes the syntax.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

enum class ControlKind {
  StaticText,
  Picture,  //!< Static with SS_BITMAP; text names the bitmap
  PushButton,
  DefaultPushButton,  //!< the only button that answers Enter
  CheckBox,
  RadioButton,
  GroupBox,
  Edit,
  ComboBox,
  IntegerSpin,
  RealEdit,
  IntegerEdit,
  Grid,
};

std::string_view control_kind_name(ControlKind kind);

namespace style {
inline constexpr std::uint32_t visible = 0x10000000u;
inline constexpr std::uint32_t disabled = 0x08000000u;
inline constexpr std::uint32_t caption = 0x00C00000u;
inline constexpr std::uint32_t border = 0x00800000u;
inline constexpr std::uint32_t vertical_scroll = 0x00200000u;
inline constexpr std::uint32_t system_menu = 0x00080000u;
inline constexpr std::uint32_t group = 0x00020000u;
inline constexpr std::uint32_t minimise_box = 0x00020000u;
inline constexpr std::uint32_t tab_stop = 0x00010000u;
inline constexpr std::uint32_t edit_auto_scroll = 0x0080u;
inline constexpr std::uint32_t edit_read_only = 0x0800u;
inline constexpr std::uint32_t static_alignment = 0x0003u;  //!< 0 left, 1 centre, 2 right
inline constexpr std::uint32_t combo_drop_down_list = 0x0003u;
}  // namespace style

struct ControlTemplate {
  ControlKind kind = ControlKind::StaticText;
  int id = 0;
  std::string text;
  std::string class_name;  //!< as written: "Button", "INTEGERSPIN", ...
  std::uint32_t style = 0;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  int line = 0;                             //!< where the control stands in its resource

  bool has(std::uint32_t bits) const { return (style & bits) == bits; }
};

struct DialogTemplate {
  int id = 0;
  int width = 0, height = 0;  // dialog units
  std::uint32_t style = 0;
  std::string caption;
  int font_points = 8;
  std::string font_face = "MS Sans Serif";
  std::vector<ControlTemplate> controls;

  const ControlTemplate* find(int control_id) const;  // first with that id, or nullptr
  bool has(std::uint32_t bits) const { return (style & bits) == bits; }
};

// Parses one DIALOG template. `resource_name` ("dialogs/108.rc") goes into
// every error message with the line at fault; `expected_id` (0: any) is the
// number the file is named after.
DialogTemplate parse_dialog_template(std::string_view source, std::string_view resource_name,
                                     int expected_id = 0);

}  // namespace kit
