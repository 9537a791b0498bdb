/*
 * Builds a Qt dialog from a parsed template and its text resource, and turns Qt's signals into kit
 * events. The constructor settles font, base units, window flags and size first, because
 * build_controls converts template coordinates with those units. A push button either ends the
 * loop of run_modal or posts an event, depending on modal_running_. The functions after the class
 * share the list of loaded dialogs and the current one; watch_focus looks widgets up in that list,
 * so a dialog outside it reports no focus moves.
 */
#include "kit/kit_dialog.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/grid_control.hpp"
#include "kit/kit_hooks.hpp"
#include "kit/length_limit.hpp"
#include "kit/number_fields.hpp"
#include "kit/resource_error.hpp"

namespace kit::detail {

// Three old Windows face names are replaced by the application's own family; any other face goes
// to Qt as it stands.
QFont dialog_font(const std::string& face, double points) {
  QString family = QString::fromStdString(face);
  if (face == "MS Sans Serif" || face == "MS Shell Dlg" || face == "MS Shell Dlg 2")
    family = QApplication::font().family();
  QFont font(family);
  font.setPointSizeF(points);
  return font;
}

// Dialog units are scaled by the average letter width and the font height.
BaseUnits base_units_of(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Half of the 26-letter average, rounded up: an advance of 340 for the 52 letters gives 340 / 26
  // = 13, then (13 + 1) / 2 = 7.
  return BaseUnits{(letters / 26 + 1) / 2, metrics.height()};
}

namespace {

QColor colour_of(const std::array<int, 3>& rgb) {
  return QColor(rgb[0], rgb[1], rgb[2]);
}
// A resource colour applies while the control is enabled; a disabled control
// keeps the style's greyed look, so the user can see that it is disabled.
void set_enabled_colour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
  // The Disabled colour group is left untouched, which is what keeps the greyed look.
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
}

// One component above 255 is enough to mean "no colour given", so {256, 0, 0} keeps the style's
// colour.
bool is_default_colour(const std::array<int, 3>& rgb) {
  return std::any_of(rgb.begin(), rgb.end(), [](int c) { return c > 255; });
}

// Kinds not listed take the focus, so a new passive kind has to be added here.
bool takes_focus(ControlKind kind) {
  switch (kind) {
    case ControlKind::StaticText:
    case ControlKind::Picture:
    case ControlKind::GroupBox:
      return false;
    default:
      return true;
  }
}

// The edit part of a list shows a chosen item from its start, as a narrow
// field would otherwise show the end of a long item ("ement (chemical symbol)").
void show_start_of_choice(QComboBox& combo) {
  // A combo box that is not editable has no line edit, and nothing needs to be done.
  if (QLineEdit* edit = combo.lineEdit()) edit->setCursorPosition(0);
}

}  // namespace

// The order matters: the units come from the font, and both the window size and the control boxes
// come from the units.
KitDialog::KitDialog(const DialogResources& resources) : QDialog(nullptr), template_(resources.dialog) {
  const QFont font = dialog_font(template_.font_face, template_.font_points);
  setFont(font);
  units_ = base_units_of(font);
  setWindowTitle(QString::fromStdString(template_.caption));
  // CustomizeWindowHint turns off Qt's default title bar hints, so the window shows only what the
  // template's styles ask for below.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (template_.has(style::caption)) flags |= Qt::WindowTitleHint;
  if (template_.has(style::system_menu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  // The minimise box needs the system menu as well; on its own that style adds nothing.
  if (template_.has(style::system_menu) && template_.has(style::minimise_box))
    flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  setFixedSize(horizontal_pixels(units_, template_.width), vertical_pixels(units_, template_.height));
  build_controls(resources);
}

KitDialog::~KitDialog() = default;

// Returns a pointer into fields_, or null for an unknown id. If an id occurs twice, the first in
// template order wins.
Field* KitDialog::field(int id) {
  const auto it = std::find_if(fields_.begin(), fields_.end(), [id](const Field& f) { return f.id() == id; });
  return it == fields_.end() ? nullptr : &*it;
}

// The result is in template order and includes the radio button itself; eventFilter relies on
// both. Any other kind of field has group -1, which no radio button has, and gives an empty list.
std::vector<const Field*> KitDialog::radio_group(const Field& radio) const {
  std::vector<const Field*> group;
  for (const Field& f : fields_)
    if (f.kind() == ControlKind::RadioButton && f.radio_group == radio.radio_group) group.push_back(&f);
  return group;
}

// Works in two passes: the first creates the widgets in template order, which also makes Qt's tab
// order, and the second applies texts, fonts, geometry and state to them.
void KitDialog::build_controls(const DialogResources& resources) {
  fields_.reserve(resources.dialog.controls.size());
  std::map<int, QButtonGroup*> button_groups;
  int group = 0;
  for (const ControlTemplate& control : resources.dialog.controls) {
    // A control of any kind with the group style starts a new group. A label with the style makes
    // group 1, the radio buttons after it without the style belong to 1, and the next control with
    // the style starts 2. Radio buttons before any such control are in group 0.
    if (control.has(style::group)) ++group;
    Field field;
    field.control = control;
    if (const auto it = resources.text.ranges.find(control.id); it != resources.text.ranges.end())
      field.range = it->second;
    if (control.kind == ControlKind::RadioButton) field.radio_group = group;
    // The signal handlers connected in build_control capture the id and not the Field, so they
    // stay valid when this local is moved into fields_.
    field.widget = build_control(field, resources);
    if (control.kind == ControlKind::RadioButton) {
      // The map yields a null pointer for a group seen for the first time; the button group is
      // then created with the dialog as its owner.
      QButtonGroup*& buttons = button_groups[group];
      if (buttons == nullptr) buttons = new QButtonGroup(this);
      buttons->addButton(static_cast<QRadioButton*>(field.widget));
    }
    fields_.push_back(std::move(field));
  }
  for (Field& field : fields_) {
    // Must come before the box is computed: a resource font changes the combo box's size hint and
    // the measured width of a label.
    apply_text_resource(field, resources.text);
    QWidget* widget = field.widget;
    const ControlTemplate& c = field.control;
    QRect box(horizontal_pixels(units_, c.x), vertical_pixels(units_, c.y),
              horizontal_pixels(units_, c.width), vertical_pixels(units_, c.height));
    // A box 130 pixels high with a size hint of 24 becomes 24 high, while one lower than the hint
    // keeps its height.
    if (c.kind == ControlKind::ComboBox)  // the template's height includes the drop-down list
      box.setHeight(std::min(box.height(), widget->sizeHint().height()));
    if (c.kind == ControlKind::StaticText) box = fit_one_line_label(box, *static_cast<QLabel*>(widget));
    widget->setGeometry(box);
    if (!takes_focus(c.kind))
      widget->setFocusPolicy(Qt::NoFocus);
    else
      widget->setFocusPolicy(c.has(style::tab_stop) ? Qt::StrongFocus : Qt::ClickFocus);
    // An explicitly hidden child stays hidden when the dialog is shown.
    if (!c.has(style::visible)) widget->setVisible(false);
    if (c.has(style::disabled)) widget->setEnabled(false);
  }
  // Group boxes frame other controls: below them, so they never take their clicks.
  for (Field& field : fields_)
    if (field.kind() == ControlKind::GroupBox) field.widget->lower();
}

// A one-line label whose text is a few pixels wider in this font than in the
// font the dialog was laid out for would wrap its last word onto a line of
// its own, below the box. It is widened instead, as far as the dialog's edge.
QRect KitDialog::fit_one_line_label(QRect box, const QLabel& label) const {
  const QFontMetrics metrics(label.font());
  // A box with room for two lines may wrap as laid out, and a text with its own line breaks is not
  // a one-line label; both keep their box.
  if (box.height() >= 2 * metrics.height() || label.text().contains('\n')) return box;
  const int needed = metrics.horizontalAdvance(label.text()) + 1;
  // In a dialog 300 wide, a label at x 20 with width 100 grows to 112 if it needs 112, but only to
  // 280 if it needs 400. The outer max keeps a box that already reaches past the edge from
  // shrinking.
  if (needed > box.width()) box.setWidth(std::max(box.width(), std::min(needed, width() - box.x())));
  return box;
}

// Creates the widget as a child of the dialog, which therefore owns it, and for a grid also sets
// field.grid. Position, focus policy and text resource follow in build_controls.
QWidget* KitDialog::build_control(Field& field, const DialogResources& resources) {
  const ControlTemplate& c = field.control;
  const QString text = QString::fromStdString(c.text);
  const int id = c.id;
  switch (c.kind) {
    case ControlKind::StaticText: {
      auto* label = new QLabel(text, this);
      // Without this Qt might take a text that looks like markup for rich text.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      // The masked value 1 centres and 2 aligns right; any other value aligns left.
      const auto align = c.style & style::static_alignment;
      label->setAlignment(Qt::AlignTop | (align == 1   ? Qt::AlignHCenter
                                          : align == 2 ? Qt::AlignRight
                                                       : Qt::AlignLeft));
      return label;
    }
    case ControlKind::Picture: {
      auto* label = new QLabel(this);
      QPixmap picture;
      // A picture that is absent or does not decode is recorded as an error and leaves an empty
      // label; the dialog still loads.
      const auto bytes = read_resource("bitmaps/" + c.text + ".png");
      if (bytes && picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                        static_cast<uint>(bytes->size()), "PNG"))
        label->setPixmap(picture);
      else
        record_error("dialog " + std::to_string(template_.id) + ": no picture bitmaps/" + c.text +
                     ".png for control " + std::to_string(id));
      // The picture is stretched to the label's box, which is set later from the template.
      label->setScaledContents(true);
      return label;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(false);  // only the template's default button answers Enter
      button->setDefault(c.kind == ControlKind::DefaultPushButton);
      connect(button, &QPushButton::clicked, this, [this, id] { button_pressed(id); });
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(text, this);
      // clicked comes from the user or from click(), not from setChecked, so the initial state set
      // by apply_text_resource posts nothing.
      connect(box, &QCheckBox::clicked, this, [this, id] { post_event(FieldChanged, dialog_id(), id, id); });
      return box;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, this);
      radio->setAutoExclusive(false);  // exclusive within its group only (a QButtonGroup)
      // Sends the button's key presses through eventFilter, which handles the arrow keys.
      radio->installEventFilter(this);
      connect(radio, &QRadioButton::clicked, this,
              [this, id] { post_event(FieldChanged, dialog_id(), id, id); });
      return radio;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(text, this);
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, this);
      edit->setReadOnly(c.has(style::edit_read_only));
      edit->setFrame(c.has(style::border));
      return edit;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(this);
      // The list is closed to typing only when every bit of the drop-down-list style is set.
      combo->setEditable((c.style & style::combo_drop_down_list) != style::combo_drop_down_list);
      // Text the user types and confirms with Enter is not added to the list.
      combo->setInsertPolicy(QComboBox::NoInsert);
      // activated reports the user's choices only, even of the item already selected, so this is
      // the signal that posts an event.
      connect(combo, &QComboBox::activated, this, [this, id, combo] {
        show_start_of_choice(*combo);
        post_event(FieldChanged, dialog_id(), id, id);
      });
      // Also fires when the program changes the selection; it only moves the cursor and posts
      // nothing.
      connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { show_start_of_choice(*combo); });
      return combo;
    }
    case ControlKind::IntegerSpin: {
      // Without a range the spin box runs from INT_MIN + 1 to INT_MAX.
      const int lowest = field.range ? static_cast<int>(field.range->lowest) : INT_MIN + 1;
      const int highest = field.range ? static_cast<int>(field.range->highest) : INT_MAX;
      auto* spin = new IntegerSpinBox(lowest, highest, this);
      const auto start = number_field_value(text, std::nullopt, true);
      // A template text that yields no number starts the box at its lowest value; the text itself
      // is handed over afterwards.
      spin->setValue(start ? static_cast<int>(*start) : lowest);
      spin->set_text_shown(text);
      return spin;
    }
    case ControlKind::RealEdit:
    case ControlKind::IntegerEdit: {
      auto* edit = new NumberEdit(field.range, c.kind == ControlKind::IntegerEdit, this);
      edit->setText(text);
      edit->setReadOnly(c.has(style::edit_read_only));
      edit->setFrame(c.has(style::border));
      return edit;
    }
    case ControlKind::Grid: {
      // A grid's columns are described by another dialog template, whose controls give the columns
      // in order. A grid without a declaration makes at() throw.
      const TextResource::Grid& declared = resources.text.grids.at(id);
      const DialogResources columns = load_dialog_resources(declared.column_template);
      // The loop below indexes one control per declared column, so too few is an error. Surplus
      // controls are ignored: 3 declared columns use the first 3 of 5 controls.
      if (static_cast<int>(columns.dialog.controls.size()) < declared.columns)
        throw ResourceError("dialogs/" + std::to_string(template_.id) + ".txt line " +
                            std::to_string(declared.line) + ": grid " + std::to_string(id) + " has " +
                            std::to_string(declared.columns) + " columns but template " +
                            std::to_string(declared.column_template) + " only " +
                            std::to_string(columns.dialog.controls.size()) + " controls");
      std::vector<GridColumn> grid_columns;
      for (int i = 0; i < declared.columns; ++i) {
        const ControlTemplate& column = columns.dialog.controls[static_cast<std::size_t>(i)];
        GridColumn g;
        g.kind = column.kind;
        // Cells are numeric or plain text; every other kind, such as a check box, becomes a text
        // column.
        if (g.kind != ControlKind::RealEdit && g.kind != ControlKind::IntegerEdit &&
            g.kind != ControlKind::IntegerSpin)
          g.kind = ControlKind::Edit;
        g.heading = QString::fromStdString(column.text);
        // The width is converted with this dialog's units, not with those of the column template's
        // font.
        g.width_pixels = horizontal_pixels(units_, column.width);
        // Ranges and lengths come from the column template's own text resource, by the column
        // control's id.
        if (const auto r = columns.text.ranges.find(column.id); r != columns.text.ranges.end())
          g.range = r->second;
        if (const auto l = columns.text.lengths.find(column.id); l != columns.text.lengths.end())
          g.max_length = l->second.characters;
        g.read_only = column.has(style::edit_read_only);
        grid_columns.push_back(std::move(g));
      }
      auto* grid = new GridControl(std::move(grid_columns), declared.rows, this);
      grid->setFrameShape(c.has(style::border) ? QFrame::StyledPanel : QFrame::NoFrame);
      grid->setVerticalScrollBarPolicy(c.has(style::vertical_scroll) ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
      field.grid = grid;
      return grid;
    }
  }
  // Reached for a kind that no case handles: a plain widget stands in, so that field.widget is not
  // null for the code that places it.
  return new QWidget(this);
}

// Applies the entries stored under the control's id; a control without an entry keeps what
// build_control gave it. The steps run in order, as lengths have to see the final text.
void KitDialog::apply_text_resource(Field& field, const TextResource& text) {
  const int id = field.id();
  QWidget* widget = field.widget;
  // Only state 1 checks the button; any other state unchecks it.
  if (const auto it = text.checks.find(id); it != text.checks.end())
    static_cast<QAbstractButton*>(widget)->setChecked(it->second.state == 1);
  if (const auto it = text.menus.find(id); it != text.menus.end()) {
    auto* combo = static_cast<QComboBox*>(widget);
    for (const auto& item : it->second.items) combo->addItem(QString::fromStdString(item));
    // The resource counts items from 1: 3 selects index 2, and 0 gives -1, no selection. That case
    // needs the call too, since Qt selects the first item added to an empty list.
    combo->setCurrentIndex(it->second.selected - 1);
  }
  // With nothing selected, an editable list shows the template's text instead.
  if (field.kind() == ControlKind::ComboBox && static_cast<QComboBox*>(widget)->currentIndex() < 0 &&
      static_cast<QComboBox*>(widget)->isEditable())
    static_cast<QComboBox*>(widget)->setEditText(QString::fromStdString(field.control.text));
  // Applies to line edits and to the edit part of a combo box; a control of another kind ignores
  // its length entry.
  if (const auto it = text.lengths.find(id); it != text.lengths.end()) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) limit_length(*edit, it->second.characters);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
      limit_length(*combo->lineEdit(), it->second.characters);
  }
  if (const auto it = text.colours.find(id); it != text.colours.end()) {
    QPalette palette = widget->palette();
    // Text and background are independent, so one may be given while the other keeps the style's
    // colour.
    if (!is_default_colour(it->second.text)) {
      const QColor colour = colour_of(it->second.text);
      // Labels, buttons and edit fields draw their text with different palette roles, so all three
      // are set; the background below works alike.
      for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        set_enabled_colour(palette, role, colour);
    }
    if (!is_default_colour(it->second.background)) {
      const QColor colour = colour_of(it->second.background);
      for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        set_enabled_colour(palette, role, colour);
      // A widget such as a label does not paint its background otherwise.
      widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
  }
  if (const auto it = text.fonts.find(id); it != text.fonts.end()) {
    QFont font = dialog_font(it->second.face, it->second.points);
    // Qt accepts weights from 1 to 1000, so a 0 in the resource becomes 1.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(it->second.weight, 1, 1000)));
    font.setItalic(it->second.italic);
    widget->setFont(font);
  }
}

void KitDialog::place(int x, int y, int focus_field) {
  // Only both values at -1 mean "centre"; (-1, 40) is a real position.
  if (x == -1 && y == -1) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // With an available area of 1920 by 1040 at the origin the centre is (959, 519), so a dialog
    // of 400 by 300 goes to (759, 369).
    move(area.center() - QPoint(width() / 2, height() / 2));
  } else {
    move(x, y);
  }
  // Taken before show(), while the earlier window is still active. A dialog already visible keeps
  // its first opener, or it could end up returning the focus to itself.
  if (!isVisible()) opener_ = FocusReturn();
  // Focus field 0: no field has the focus. The dialog itself takes it, or Qt
  // would give it to the first field on activation, and a click elsewhere
  // would then report that field as left.
  if (focus_field == 0 && !isVisible()) setFocus(Qt::OtherFocusReason);
  show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();  // offscreen has no stacking
  activateWindow();
  // An unknown field is recorded as an error and the dialog stays open without that focus move.
  if (focus_field != 0) {
    if (Field* f = field(focus_field))
      f->widget->setFocus(Qt::OtherFocusReason);
    else
      record_error("WDialogShow: no field " + std::to_string(focus_field) + " in dialog " +
                   std::to_string(dialog_id()));
  }
}

void KitDialog::show_modeless(int x, int y, int focus_field) {
  setWindowModality(Qt::NonModal);
  place(x, y, focus_field);
}

// Blocks in its own event loop until button_pressed clears modal_running_, then returns that
// button's id.
int KitDialog::run_modal(int x, int y, int focus_field) {
  setWindowModality(Qt::ApplicationModal);
  modal_exit_ = 0;
  // Set before the dialog is shown, because button_pressed reads it to choose between ending the
  // loop and posting an event.
  modal_running_ = true;
  // Cleans up on every way out, including an exception from the idle handler. The dialog is hidden
  // first: Qt applies a change of modality only to a hidden window, and the focus goes back once
  // the dialog is gone.
  struct EndModal {
    KitDialog* dialog;
    ~EndModal() {
      dialog->modal_running_ = false;
      dialog->hide();
      dialog->setWindowModality(Qt::NonModal);
      dialog->opener_.give_back(dialog);
    }
  } end_modal{this};
  place(x, y, focus_field);
  // The wait of wait_for_message, with the dialog's end as its condition.
  while (modal_running_) {
    process_pending_events();
    // The events just processed may have ended the dialog; without this check the loop would run
    // another scripted action or block for one more event.
    if (!modal_running_) break;
    // Blocks on Qt only when no script acted; after a scripted action the loop goes round at once
    // to process its effects.
    if (!run_idle_handler()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return modal_exit_;
}

// In a modal run the press is delivered as the return value of run_modal and no event is posted;
// otherwise the program finds a PushButton event in the queue.
void KitDialog::button_pressed(int id) {
  if (modal_running_) {
    modal_exit_ = id;
    modal_running_ = false;
    return;
  }
  post_event(PushButton, dialog_id(), id, 0);
}

// Esc: a modeless dialog stays open and tells the program, which unloads it.
void KitDialog::reject() {
  // QDialog::reject is not called, as it would hide the dialog.
  button_pressed(CancelButton);
}

void KitDialog::closeEvent(QCloseEvent* event) {
  // Keeps Qt from closing the window; the modal loop or the program decides what happens to it.
  event->ignore();
  button_pressed(CancelButton);
}

// Returning true consumes the key; everything that is not an arrow key on a known field goes on to
// QDialog.
bool KitDialog::eventFilter(QObject* object, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(object, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                   : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                               : 0;
  const auto from =
      std::find_if(fields_.begin(), fields_.end(), [object](const Field& f) { return f.widget == object; });
  if (step == 0 || from == fields_.end()) return QDialog::eventFilter(object, event);
  const std::vector<const Field*> group = radio_group(*from);
  const auto size = static_cast<std::ptrdiff_t>(group.size());
  const std::ptrdiff_t at = std::find(group.begin(), group.end(), &*from) - group.begin();
  // The buttons after it in the key's direction, round the group's end.
  for (std::ptrdiff_t i = 1; i < size; ++i) {
    // Adding size keeps the index from going negative: in a group of 3, Up on button 0 gives (0 +
    // 3 - 1) % 3 = 2. As i stays below size, the search never returns to the starting button.
    QWidget* next = group[static_cast<std::size_t>((at + size + step * i) % size)]->widget;
    if (next->isEnabled() && next->isVisible()) {
      // The focus moves before the click, so the event for the field left is posted ahead of the
      // one for the new choice.
      next->setFocus(Qt::TabFocusReason);
      // click() rather than setChecked, so that clicked is emitted and the choice posts its
      // FieldChanged.
      static_cast<QAbstractButton*>(next)->click();
      break;
    }
  }
  // Consumed even when no other button can be chosen, or Qt would move the focus by its own rules.
  return true;
}

std::vector<KitDialog*>& loaded_dialogs() {
  static std::vector<KitDialog*> dialogs;
  return dialogs;
}

namespace {
// Null while no dialog is current; unload keeps it from pointing to a deleted one.
KitDialog* current = nullptr;
}

KitDialog* current_dialog() {
  return current;
}
void set_current_dialog(KitDialog* dialog) {
  current = dialog;
}

KitDialog* find_dialog(int dialog_id) {
  auto& dialogs = loaded_dialogs();
  // Searched from the newest, as the same template may be loaded more than once.
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
    if ((*it)->dialog_id() == dialog_id) return *it;
  return nullptr;
}

// The program unloads a dialog after wait_for_message has returned, never from
// inside one of the dialog's own signals, so deleting it here is safe.
void unload(KitDialog* dialog) {
  auto& dialogs = loaded_dialogs();
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
  // The newest dialog still loaded takes over, but only when the current one is unloaded.
  if (current == dialog) current = dialogs.empty() ? nullptr : dialogs.back();
  // Out of the registry first: the focus leaving its widgets posts nothing.
  dialog->opener().hide_and_give_back(*dialog);
  // Deletes the child widgets too; Field pointers into this dialog are invalid from here on.
  delete dialog;
}

// Climbs from the widget through its parents, so the inner editor of a spin box or grid finds the
// control it belongs to. A null widget, or one outside every loaded dialog, gives an empty
// reference.
FieldRef field_of_widget(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    for (KitDialog* dialog : loaded_dialogs()) {
      for (Field& f : dialog->fields())
        if (f.widget == w) return {dialog, &f};
    }
  }
  return {};
}

void watch_focus() {
  static bool connected = false;
  // Called before the application exists, this leaves `connected` false, so a later call can still
  // connect.
  if (connected || qApp == nullptr) return;
  connected = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
    const FieldRef from = field_of_widget(old);
    // Focus that comes from outside the loaded dialogs leaves no field, so nothing is posted.
    if (from.field == nullptr) return;
    const FieldRef to = field_of_widget(now);
    if (to.field == from.field) return;  // within one control (a list's popup, a grid's cell editor)
    // Moving from field 101 to 102 posts the values 101 and 102; moving to no field at all posts
    // 101 and 0.
    post_event(FieldChanged, from.dialog->dialog_id(), from.field->id(),
               to.field != nullptr ? to.field->id() : 0);
  });
}

}  // namespace kit::detail
