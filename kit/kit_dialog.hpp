#pragma once
// A loaded dialog on Qt: its widgets by control id, its radio groups, and the
// way it turns Qt's signals into kit events. Only kit sources include this.

#include <QDialog>
class QLabel;
#include <optional>
#include <vector>

#include "kit/dialog_units.hpp"
#include "kit/focus_return.hpp"
#include "kit/resource_store.hpp"

class QButtonGroup;

namespace kit::detail {

class GridControl;

struct Field {
  ControlTemplate control;
  QWidget* widget = nullptr;
  std::optional<TextResource::Range> range;
  int radio_group = -1;  //!< index into the dialog's groups, radio buttons only
  GridControl* grid = nullptr;

  int id() const { return control.id; }
  ControlKind kind() const { return control.kind; }
};

class KitDialog : public QDialog {
 public:
  explicit KitDialog(const DialogResources& resources);
  ~KitDialog() override;

  int dialog_id() const { return template_.id; }
  const DialogTemplate& dialog_template() const { return template_; }
  Field* field(int id);
  std::vector<Field>& fields() { return fields_; }
  std::vector<const Field*> radio_group(const Field& radio) const;
  const BaseUnits& base_units() const { return units_; }

  // Modeless: shown, returns at once. Modal: returns when a push button, Esc
  // or the close box has ended it, with that button's id.
  void show_modeless(int x, int y, int focus_field);
  int run_modal(int x, int y, int focus_field);
  bool modal_running() const { return modal_running_; }

  // A push button was pressed (Esc and the close box give 2).
  void button_pressed(int id);

  // The window that was active when the dialog was shown: it gets the focus
  // back when the dialog closes.
  const FocusReturn& opener() const { return opener_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  // The arrow keys move within a radio group and choose the button reached.
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void build_controls(const DialogResources& resources);
  QWidget* build_control(Field& field, const DialogResources& resources);
  QRect fit_one_line_label(QRect box, const QLabel& label) const;
  void apply_text_resource(Field& field, const TextResource& text);
  void place(int x, int y, int focus_field);

  DialogTemplate template_;
  std::vector<Field> fields_;
  BaseUnits units_;
  bool modal_running_ = false;
  int modal_exit_ = 0;
  FocusReturn opener_;
};

// The dialog font: "MS Sans Serif" becomes the application's sans font.
QFont dialog_font(const std::string& face, double points);
BaseUnits base_units_of(const QFont& font);

// Every dialog loaded and not yet unloaded, oldest first.
std::vector<KitDialog*>& loaded_dialogs();
KitDialog* current_dialog();
void set_current_dialog(KitDialog* dialog);
KitDialog* find_dialog(int dialog_id);  // the latest loaded with that id
void unload(KitDialog* dialog);

// The loaded dialog and field that `widget` (or one of its parents) belongs to.
struct FieldRef {
  KitDialog* dialog = nullptr;
  Field* field = nullptr;
};
FieldRef field_of_widget(QWidget* widget);

// Turns focus moves into FieldChanged events; connected once.
void watch_focus();

}  // namespace kit::detail
