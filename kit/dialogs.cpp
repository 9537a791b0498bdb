/*
 * Implements the dialog calls of the kit on top of Qt widgets. Nearly all of them act on one
 * shared current dialog, which WDialogLoad and WDialogSelect set, so one of these has to come
 * first. The field calls look their field up by number through current_field, then use its kind to
 * choose the widget class to cast to. A missing dialog, an unknown field or an unsuitable kind is
 * recorded as an error, and the call then does nothing or returns a fallback value.
 */
#include "kit/dialogs.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "kit/blank_text.hpp"
#include "kit/field_access.hpp"
#include "kit/grid_control.hpp"
#include "kit/kit_hooks.hpp"
#include "kit/length_limit.hpp"
#include "kit/number_fields.hpp"
#include "kit/program.hpp"

namespace kit {

namespace detail {

// Finds a field of the current dialog, or records why it can't and returns nullptr. `operation` is
// the public call's name and opens the message, so callers need only test the pointer and choose
// their fallback.
Field* current_field(std::string_view operation, int id) {
  KitDialog* dialog = current_dialog();
  if (dialog == nullptr) {
    record_error(std::string(operation) + ": no current dialog");
    return nullptr;
  }
  Field* field = dialog->field(id);
  if (field == nullptr)
    record_error(std::string(operation) + ": no field " + std::to_string(id) + " in dialog " +
                 std::to_string(dialog->dialog_id()));
  return field;
}

// Only records the error; the caller still has to return its own fallback.
void wrong_kind(std::string_view operation, const Field& field) {
  record_error(std::string(operation) + ": field " + std::to_string(field.id()) + " is a " +
               std::string(control_kind_name(field.kind())));
}

// `length` counts UTF-8 bytes, not characters, and the result has exactly that many.
std::string fixed_length(const QString& text, std::size_t length) {
  std::string bytes = text.toStdString();
  if (bytes.size() > length) {
    // A character that does not fit whole (UTF-8 continuation bytes are
    // 10xxxxxx) leaves a '?' in each position it would take: never half a
    // character, and never a blank, which would read as no character at all
    // ("Fé" in two positions is "F?", not the symbol "F ").
    std::size_t end = length;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
    // The first resize drops the split character and the second fills its place. A three-byte
    // character cut to 2 bytes steps `end` back from 2 to 0 and gives two fill characters.
    bytes.resize(end);
    bytes.resize(length, not_fitting_character);
  }
  bytes.resize(length, ' ');
  return bytes;
}

namespace {

// The text a field shows, whatever its kind; nullopt for a grid.
std::optional<QString> field_text(const Field& field) {
  // The casts below are unchecked: they hold only while each kind is created with the widget class
  // named here. A new kind needs its case here and in WDialogPutString.
  QWidget* w = field.widget;
  switch (field.kind()) {
    case ControlKind::StaticText:
    case ControlKind::Picture:
      return static_cast<QLabel*>(w)->text();
    case ControlKind::GroupBox:
      return static_cast<QGroupBox*>(w)->title();
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return static_cast<QAbstractButton*>(w)->text();
    case ControlKind::Edit:
    case ControlKind::RealEdit:
    case ControlKind::IntegerEdit:
      return static_cast<QLineEdit*>(w)->text();
    case ControlKind::ComboBox:
      return static_cast<QComboBox*>(w)->currentText();
    case ControlKind::IntegerSpin:
      return static_cast<IntegerSpinBox*>(w)->text_shown();
    case ControlKind::Grid:
      return std::nullopt;
  }
  return std::nullopt;
}

// Reads a field as a number, or gives nullopt when it holds none. Number edits supply their own
// value, while a spin and the other kinds have their shown text parsed, so a combo box or a label
// can be read as a number too. A grid has no text and gives nullopt.
std::optional<double> numeric_value(const Field& field) {
  switch (field.kind()) {
    case ControlKind::IntegerSpin:
      return number_field_value(static_cast<IntegerSpinBox*>(field.widget)->text_shown(), std::nullopt, true);
    case ControlKind::IntegerEdit:
    case ControlKind::RealEdit:
      return static_cast<NumberEdit*>(field.widget)->value();
    default: {
      const auto text = field_text(field);
      return text ? number_field_value(*text, std::nullopt, false) : std::nullopt;
    }
  }
}

}  // namespace
}  // namespace detail

using detail::current_field;
using detail::Field;
using detail::KitDialog;

void WDialogLoad(int dialog_id) {
  initialise_kit(" ");
  // Loaded before the dialog is created and registered, so if this throws, the list of loaded
  // dialogs and the current dialog stay as they were.
  const DialogResources resources = load_dialog_resources(dialog_id);
  auto* dialog = new KitDialog(resources);
  detail::loaded_dialogs().push_back(dialog);
  detail::set_current_dialog(dialog);
}

void WDialogShow(int x, int y, int focus_field, int type) {
  KitDialog* dialog = detail::current_dialog();
  if (dialog == nullptr) {
    detail::record_error("WDialogShow: no current dialog");
    return;
  }
  // Any type other than Modal shows the dialog modeless.
  if (type == Modal)
    dialog->run_modal(x, y, focus_field);
  else
    dialog->show_modeless(x, y, focus_field);
}

// An id that isn't loaded leaves the current dialog as it was, so the calls that follow still act
// on that one.
void WDialogSelect(int dialog_id) {
  if (KitDialog* dialog = detail::find_dialog(dialog_id))
    detail::set_current_dialog(dialog);
  else
    detail::record_error("WDialogSelect: dialog " + std::to_string(dialog_id) + " is not loaded");
}

void WDialogUnload() {
  if (KitDialog* dialog = detail::current_dialog())
    detail::unload(dialog);
  else
    detail::record_error("WDialogUnload: no current dialog");
}

void WDialogTitle(std::string_view title) {
  // The size is passed along because a string_view need not end in a null character. Unlike
  // WDialogPutString, this keeps trailing blanks.
  if (KitDialog* dialog = detail::current_dialog())
    dialog->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  else
    detail::record_error("WDialogTitle: no current dialog");
}

void WDialogFieldState(int field, int state) {
  if (Field* f = current_field("WDialogFieldState", field)) {
    // 1 enables and 0 disables; any other state leaves the widget unchanged.
    if (state == 0 || state == 1)
      f->widget->setEnabled(state == 1);
    else
      detail::record_error("WDialogFieldState: unknown state " + std::to_string(state));
  }
}

void WDialogPutString(int field, std::string_view text) {
  Field* f = current_field("WDialogPutString", field);
  if (f == nullptr) return;
  // Blank-padded text is shown without its filling: "Fe  " becomes "Fe", and an all-blank text
  // empties the field.
  const std::string_view shown = trim_trailing(text);
  const QString value = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
  QWidget* w = f->widget;
  switch (f->kind()) {
    case ControlKind::StaticText:
      static_cast<QLabel*>(w)->setText(value);
      break;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(w)->setTitle(value);
      break;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      static_cast<QAbstractButton*>(w)->setText(value);
      break;
    case ControlKind::Edit:
    case ControlKind::RealEdit:
    case ControlKind::IntegerEdit:
      static_cast<QLineEdit*>(w)->setText(detail::within_length_limit(*static_cast<QLineEdit*>(w), value));
      break;
    case ControlKind::ComboBox:
      // A combo box without an edit part has a null lineEdit(), so this test must come before the
      // dereference below.
      if (static_cast<QComboBox*>(w)->isEditable())
        static_cast<QComboBox*>(w)->setEditText(
            detail::within_length_limit(*static_cast<QComboBox*>(w)->lineEdit(), value));
      else
        detail::wrong_kind("WDialogPutString", *f);
      break;
    case ControlKind::IntegerSpin:
      static_cast<detail::IntegerSpinBox*>(w)->set_text_shown(value);
      break;
    // A picture can't be written here, although the reading calls accept it.
    case ControlKind::Picture:
    case ControlKind::Grid:
      detail::wrong_kind("WDialogPutString", *f);
      break;
  }
}

// The result has `length` bytes on every path: all blanks after an error, which looks the same as
// an empty field, so only the recorded error tells them apart.
std::string WDialogGetString(int field, std::size_t length) {
  const Field* f = current_field("WDialogGetString", field);
  if (f == nullptr) return std::string(length, ' ');
  const auto text = detail::field_text(*f);
  if (!text) {
    detail::wrong_kind("WDialogGetString", *f);
    return std::string(length, ' ');
  }
  return detail::fixed_length(*text, length);
}

// Returns the whole text as UTF-8, neither cut nor padded; after an error it is empty.
std::string WDialogGetText(int field) {
  const Field* f = current_field("WDialogGetText", field);
  if (f == nullptr) return {};
  const auto text = detail::field_text(*f);
  if (!text) {
    detail::wrong_kind("WDialogGetText", *f);
    return {};
  }
  return text->toStdString();
}

int WDialogGetInteger(int field) {
  const Field* f = current_field("WDialogGetInteger", field);
  if (f == nullptr) return undefined_integer;
  // Real edits are refused whatever they hold, even a whole number such as 12.
  if (f->kind() == ControlKind::RealEdit || f->kind() == ControlKind::Grid) {
    detail::wrong_kind("WDialogGetInteger", *f);
    return undefined_integer;
  }
  const auto value = detail::numeric_value(*f);
  // Converting a double outside the range of int is undefined, so the range is tested before the
  // cast. 12.5 fails the floor test, as does NaN, which never equals itself; infinity fails the
  // range test. The limit is symmetric, so -2147483648 is refused as well.
  if (!value || *value != std::floor(*value) || std::fabs(*value) > 2147483647.0) return undefined_integer;
  return static_cast<int>(*value);
}

float WDialogGetReal(int field) {
  const Field* f = current_field("WDialogGetReal", field);
  if (f == nullptr) return undefined_real;
  if (f->kind() == ControlKind::Grid) {
    detail::wrong_kind("WDialogGetReal", *f);
    return undefined_real;
  }
  // Only a grid is refused by kind; other fields whose text is no number give undefined_real
  // without an error being recorded here.
  const auto value = detail::numeric_value(*f);
  return value ? static_cast<float>(*value) : undefined_real;
}

int WDialogGetMenu(int field) {
  const Field* f = current_field("WDialogGetMenu", field);
  if (f == nullptr) return undefined_integer;
  if (f->kind() != ControlKind::ComboBox) {
    detail::wrong_kind("WDialogGetMenu", *f);
    return undefined_integer;
  }
  const auto* combo = static_cast<QComboBox*>(f->widget);
  const int index = combo->currentIndex();
  // A list with an edit part: text typed over the choice is no item.
  if (index < 0 || (combo->isEditable() && combo->currentText() != combo->itemText(index)))
    return undefined_integer;
  // Qt counts items from 0 and uses -1 for no choice, while callers count from 1: the third item
  // has index 2 and is returned as 3.
  return index + 1;
}

int WDialogGetCheckBox(int field) {
  const Field* f = current_field("WDialogGetCheckBox", field);
  if (f == nullptr) return 0;
  // Radio buttons are accepted too, for asking about one button rather than its group. The 0
  // returned for an error is the same as for an unchecked button.
  if (f->kind() != ControlKind::CheckBox && f->kind() != ControlKind::RadioButton) {
    detail::wrong_kind("WDialogGetCheckBox", *f);
    return 0;
  }
  return static_cast<QAbstractButton*>(f->widget)->isChecked() ? 1 : 0;
}

int WDialogGetRadioButton(int field) {
  // May be null here; current_field then returns nullptr as well, so the early return below
  // protects the use of `dialog` further down.
  KitDialog* dialog = detail::current_dialog();
  const Field* f = current_field("WDialogGetRadioButton", field);
  if (f == nullptr) return 0;
  if (f->kind() != ControlKind::RadioButton) {
    detail::wrong_kind("WDialogGetRadioButton", *f);
    return 0;
  }
  const auto group = dialog->radio_group(*f);
  // The answer is the checked button's position in the list from radio_group(), counted from 1:
  // with the second of three checked it is 2. It is 0 when none is checked.
  for (std::size_t i = 0; i < group.size(); ++i)
    if (static_cast<QAbstractButton*>(group[i]->widget)->isChecked()) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace kit
