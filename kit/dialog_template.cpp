/*
 * Parses the resource script of one dialog into a DialogTemplate. The script is split into tokens
 * first; a reader then takes them strictly in order: number and size, the header clauses, and the
 * controls between BEGIN and END. A control is written either as a general CONTROL statement or as
 * a short form looked up in a table, and both end in the same class name and style bits, from
 * which the control's kind is derived. Whatever does not fit is passed to the reader's fail
 * functions together with the place it concerns.
 */
#include "kit/dialog_template.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "kit/rc_tokens.hpp"

namespace kit {

std::string_view control_kind_name(ControlKind kind) {
  switch (kind) {
    case ControlKind::StaticText:
      return "static text";
    case ControlKind::Picture:
      return "picture";
    case ControlKind::PushButton:
      return "push button";
    case ControlKind::DefaultPushButton:
      return "default push button";
    case ControlKind::CheckBox:
      return "check box";
    case ControlKind::RadioButton:
      return "radio button";
    case ControlKind::GroupBox:
      return "group box";
    case ControlKind::Edit:
      return "edit field";
    case ControlKind::ComboBox:
      return "combo box";
    case ControlKind::IntegerSpin:
      return "integer spin field";
    case ControlKind::RealEdit:
      return "real edit field";
    case ControlKind::IntegerEdit:
      return "integer edit field";
    case ControlKind::Grid:
      return "grid";
  }
  return "control";
}

// Returns the first match in script order, or null. The pointer leads into `controls`, so do not
// hold it while controls are added. Id -1 may occur several times, and a search for it yields just
// the first.
const ControlTemplate* DialogTemplate::find(int control_id) const {
  const auto it = std::find_if(controls.begin(), controls.end(),
                               [control_id](const ControlTemplate& c) { return c.id == control_id; });
  return it == controls.end() ? nullptr : &*it;
}

namespace {

// Joined to the style of every control before the cleared bits are removed, so a script can still
// switch `visible` off.
constexpr std::uint32_t child_visible = 0x40000000u | style::visible;

// What a short form stands for: its class, its own style bits, whether it has text.
struct ShortForm {
  std::string_view keyword;
  std::string_view class_name;
  std::uint32_t style;
  bool has_text;
};

// The low bits are the ones kind_of() tells kinds apart by, so the two must stay in step:
// DEFPUSHBUTTON carries 0x1 and becomes a DefaultPushButton. Forms without text start directly
// with the control id. AUTORADIOBUTTON has no tab stop of its own; a script has to add it.
constexpr ShortForm short_forms[] = {
    {"LTEXT", "Static", 0x0000u, true},
    {"CTEXT", "Static", 0x0001u, true},
    {"RTEXT", "Static", 0x0002u, true},
    {"GROUPBOX", "Button", 0x0007u, true},
    {"PUSHBUTTON", "Button", 0x0000u | style::tab_stop, true},
    {"DEFPUSHBUTTON", "Button", 0x0001u | style::tab_stop, true},
    {"AUTOCHECKBOX", "Button", 0x0003u | style::tab_stop, true},
    {"AUTORADIOBUTTON", "Button", 0x0009u, true},
    {"EDITTEXT", "Edit", style::border | style::tab_stop, false},
    {"COMBOBOX", "ComboBox", style::tab_stop, false},
};

std::string upper(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
  // can hold.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Decides the kind from the class name, in any letter case, and for Static and Button also from
// the low type bits; the other style bits are masked off. A button type not listed gives no kind,
// which read_control() turns into an error instead of picking a similar control.
std::optional<ControlKind> kind_of(const std::string& class_name, std::uint32_t bits) {
  const std::string name = upper(class_name);
  if (name == "STATIC") return (bits & 0x1Fu) == 0x0Eu ? ControlKind::Picture : ControlKind::StaticText;
  if (name == "BUTTON") {
    switch (bits & 0x0Fu) {
      case 0x0:
        return ControlKind::PushButton;
      case 0x1:
        return ControlKind::DefaultPushButton;
      case 0x3:
        return ControlKind::CheckBox;
      case 0x7:
        return ControlKind::GroupBox;
      case 0x9:
        return ControlKind::RadioButton;
      default:
        return std::nullopt;
    }
  }
  if (name == "EDIT") return ControlKind::Edit;
  if (name == "COMBOBOX") return ControlKind::ComboBox;
  if (name == "INTEGERSPIN") return ControlKind::IntegerSpin;
  if (name == "REALEDIT") return ControlKind::RealEdit;
  if (name == "INTEGEREDIT") return ControlKind::IntegerEdit;
  if (name == "ISSGRID") return ControlKind::Grid;
  return std::nullopt;
}

// Expects the comma before x to be consumed already, and leaves anything after the height to the
// caller, since the two control syntaxes differ there.
void read_position(RcReader& in, ControlTemplate& control) {
  control.x = in.expect_int("x");
  in.expect_comma("y");
  control.y = in.expect_int("y");
  in.expect_comma("width");
  // Looked at before it is consumed, so that a negative width is reported at its own token. A
  // width or height of 0 passes here, unlike the size of the dialog itself.
  const RcToken& width_token = in.peek();
  control.width = in.expect_int("width");
  in.expect_comma("height");
  const RcToken& height_token = in.peek();
  control.height = in.expect_int("height");
  if (control.width < 0) in.fail(width_token, "negative width");
  if (control.height < 0) in.fail(height_token, "negative height");
}

ControlTemplate read_control(RcReader& in) {
  ControlTemplate control;
  // A copy, because it is still needed for the error about an unknown class after the whole
  // statement has been read.
  const RcToken keyword = in.next();
  control.line = keyword.line;
  RcReader::StyleBits bits;
  if (keyword.text == "CONTROL") {
    if (in.at(RcToken::Kind::Number))
      control.text = in.next().text;  // a picture names its bitmap by number
    else
      control.text = in.expect_string("the control text");
    in.expect_comma("the control id");
    control.id = in.expect_int("the control id");
    in.expect_comma("the class");
    control.class_name = in.expect_string("the class");
    in.expect_comma("the style");
    bits = in.expect_style("the control");
    bits.set |= child_visible;
    in.expect_comma("x");
    read_position(in, control);
    if (in.at(RcToken::Kind::Comma)) {  // extended style: kept nowhere
      in.next();
      in.expect_style("the extended style");
    }
  } else {
    const auto form = std::find_if(std::begin(short_forms), std::end(short_forms),
                                   [&](const ShortForm& f) { return f.keyword == keyword.text; });
    if (form == std::end(short_forms))
      in.fail(keyword, "expected a control or END, found " + describe_token(keyword));
    control.class_name = std::string(form->class_name);
    bits.set = form->style | child_visible;
    if (form->has_text) {
      control.text = in.expect_string("the control text");
      in.expect_comma("the control id");
    }
    control.id = in.expect_int("the control id");
    in.expect_comma("x");
    read_position(in, control);
    // In a short form the optional last value is the style itself, not an extended style: its bits
    // are added to those of the form, and the bits it clears are remembered.
    if (in.at(RcToken::Kind::Comma)) {
      in.next();
      const auto extra = in.expect_style("the control");
      bits.set |= extra.set;
      bits.cleared |= extra.cleared;
    }
  }
  // Clearing wins over setting, even for bits that came from the table or from `child_visible`.
  // The kind is chosen from the final style, so a PUSHBUTTON given the extra bit 0x1 becomes a
  // default push button.
  control.style = bits.set & ~bits.cleared;
  const auto kind = kind_of(control.class_name, control.style);
  if (!kind)
    in.fail(keyword, "unknown control class \"" + control.class_name + "\" or style for control " +
                         std::to_string(control.id));
  control.kind = *kind;
  return control;
}

}  // namespace

DialogTemplate parse_dialog_template(std::string_view source, std::string_view resource_name,
                                     int expected_id) {
  RcReader in(tokenize_resource_script(source, resource_name), resource_name);
  DialogTemplate dialog;
  const RcToken& id_token = in.peek();
  dialog.id = in.expect_int("the dialog number");
  // An expected id of 0 accepts whatever number the script has.
  if (expected_id != 0 && dialog.id != expected_id)
    in.fail(id_token, "dialog number " + std::to_string(dialog.id) + " in the resource of dialog " +
                          std::to_string(expected_id));
  if (in.at_word("DIALOGEX"))
    in.next();
  else
    in.expect_word("DIALOG");
  // The dialog's position must be present and well formed, but it is not stored.
  in.expect_int("x");
  in.expect_comma("y");
  in.expect_int("y");
  in.expect_comma("width");
  dialog.width = in.expect_int("the width");
  in.expect_comma("height");
  dialog.height = in.expect_int("the height");
  if (dialog.width <= 0 || dialog.height <= 0) in.fail(id_token, "the dialog has no size");

  bool seen_style = false, seen_caption = false, seen_font = false;
  // The header clauses may come in any order and each may be left out, but a second one of the
  // same sort is an error rather than an override.
  auto once = [&](bool& seen, const RcToken& token) {
    if (seen) in.fail(token, token.text + " given twice");
    seen = true;
  };
  while (!in.at_word("BEGIN")) {
    const RcToken token = in.peek();
    if (token.kind != RcToken::Kind::Word)
      in.fail(token, "expected STYLE, CAPTION, FONT or BEGIN, found " + describe_token(token));
    if (token.text == "STYLE") {
      once(seen_style, token);
      in.next();
      const auto bits = in.expect_style("the dialog");
      dialog.style = bits.set & ~bits.cleared;
    } else if (token.text == "CAPTION") {
      once(seen_caption, token);
      in.next();
      dialog.caption = in.expect_string("the caption");
    } else if (token.text == "FONT") {
      once(seen_font, token);
      in.next();
      const RcToken& size_token = in.peek();
      dialog.font_points = in.expect_int("the font size");
      if (dialog.font_points <= 0) in.fail(size_token, "font size must be positive");
      in.expect_comma("the font name");
      dialog.font_face = in.expect_string("the font name");
      // These attributes are checked to be numbers and then dropped.
      while (in.at(RcToken::Kind::Comma)) {  // DIALOGEX weight, italic, charset
        in.next();
        in.expect_number("the font attributes");
      }
    } else {
      in.fail(token, "expected STYLE, CAPTION, FONT or BEGIN, found " + describe_token(token));
    }
  }
  in.next();  // BEGIN
  while (!in.at_word("END")) {
    // Tested before the word check below, which would also stop here but with a less exact
    // message.
    if (in.at(RcToken::Kind::End)) in.fail_here("the dialog has no END");
    if (!in.at(RcToken::Kind::Word))
      in.fail_here("expected a control or END, found " + describe_token(in.peek()));
    ControlTemplate control = read_control(in);
    // Controls with id -1 may repeat; any other id must be unique, or find() could not reach the
    // later control. The search runs before the control is appended, so it cannot meet itself.
    if (control.id != -1) {
      // The control's own tokens are used up by now, so a token is made up just to carry its line
      // into the message.
      if (const ControlTemplate* earlier = dialog.find(control.id))
        in.fail(RcToken{RcToken::Kind::Word, {}, 0, control.line},
                "control id " + std::to_string(control.id) + " used before on line " +
                    std::to_string(earlier->line));
    }
    dialog.controls.push_back(std::move(control));
  }
  in.next();  // END
  // One source holds exactly one dialog.
  if (!in.at(RcToken::Kind::End)) in.fail_here("text after the dialog's END: " + describe_token(in.peek()));
  return dialog;
}

}  // namespace kit
