#pragma once
// The kit's numeric fields on Qt: the integer spin field, and the integer
// and real edit fields with their ranges.

#include <QLineEdit>
#include <QSpinBox>
#include <optional>

#include "kit/text_resource.hpp"

namespace kit::detail {

// The value of a numeric field's text: nullopt when empty or no number; a
// number outside `range` comes back at the nearest limit.
std::optional<double> number_field_value(const QString& text, const std::optional<TextResource::Range>& range,
                                         bool integer);

// An integer field with spin arrows. The range bounds what the arrows reach;
// a typed number is read as typed (the program checks it), and an empty
// field has no value.
class IntegerSpinBox : public QSpinBox {
 public:
  IntegerSpinBox(int lowest, int highest, QWidget* parent);
  QString text_shown() const { return lineEdit()->text(); }
  void set_text_shown(const QString& text) { lineEdit()->setText(text); }
  QLineEdit* edit() const { return lineEdit(); }

 protected:
  QValidator::State validate(QString& input, int& position) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  void fixup(QString& input) const override;
  void stepBy(int steps) override;
  StepEnabled stepEnabled() const override;

 private:
  int lowest_;
  int highest_;
};

// A one-line edit field for integers or reals. Leaving the field brings a
// number outside the range to the nearest limit, shown as the resource writes
// it ("100.00").
class NumberEdit : public QLineEdit {
 public:
  NumberEdit(std::optional<TextResource::Range> range, bool integer, QWidget* parent);
  std::optional<double> value() const { return number_field_value(text(), range_, integer_); }
  const std::optional<TextResource::Range>& range() const { return range_; }

 private:
  void bring_into_range();
  std::optional<TextResource::Range> range_;
  bool integer_;
};

// The text a limit is shown with when a typed number is brought to it.
QString limit_text(const TextResource::Range& range, bool highest, bool integer);

}  // namespace kit::detail
