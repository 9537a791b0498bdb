/*
 * Turns the text of numeric fields into numbers and holds typed values against a range, with
 * parsing left to the locale-independent readers. In the spin field the text on show is what
 * counts: the arrows parse it, step from it and write the result back. The edit field waits until
 * editing finishes and then rewrites a number beyond a limit as that limit's text.
 */
#include "kit/number_fields.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/number_text.hpp"

namespace kit::detail {

std::optional<double> number_field_value(const QString& text, const std::optional<TextResource::Range>& range,
                                         bool integer) {
  const std::string utf8 = text.toStdString();
  std::optional<double> value;
  if (integer) {
    // A whole number too big for an int gives no value rather than the nearest limit: "3000000000"
    // is dropped here before the range applies.
    if (const auto whole = parse_integer_text(utf8); whole && *whole >= INT_MIN && *whole <= INT_MAX)
      value = static_cast<double>(*whole);
  } else {
    value = parse_real_text(utf8);
  }
  if (value && range) value = std::clamp(*value, range->lowest, range->highest);
  return value;
}

QString limit_text(const TextResource::Range& range, bool highest, bool integer) {
  const double limit = highest ? range.highest : range.lowest;
  if (integer) return QString::number(static_cast<long long>(std::llround(limit)));
  return QString::fromStdString(highest ? range.highest_text : range.lowest_text);
}

IntegerSpinBox::IntegerSpinBox(int lowest, int highest, QWidget* parent)
    : QSpinBox(parent), lowest_(lowest), highest_(highest) {
  // The value Qt keeps may be anything typed; the kit's range only bounds the arrows.
  setRange(INT_MIN + 1, INT_MAX);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(false);
}

QValidator::State IntegerSpinBox::validate(QString& input, int&) const {
  const QString trimmed = input.trimmed();
  // Empty text and a lone sign must pass as unfinished, or the user could not clear the field or
  // begin to type "-5".
  if (trimmed.isEmpty() || trimmed == "-" || trimmed == "+") return QValidator::Intermediate;
  return parse_integer_text(trimmed.toStdString()) ? QValidator::Acceptable : QValidator::Invalid;
}

int IntegerSpinBox::valueFromText(const QString& text) const {
  const auto value = parse_integer_text(text.toStdString());
  // Qt's range starts at INT_MIN + 1, so INT_MIN is refused too; unusable text keeps the present
  // value.
  if (!value || *value <= INT_MIN || *value > INT_MAX) return this->value();
  return static_cast<int>(*value);
}

QString IntegerSpinBox::textFromValue(int value) const {
  return QString::number(value);
}

void IntegerSpinBox::fixup(QString&) const {}

void IntegerSpinBox::stepBy(int steps) {
  const auto typed = parse_integer_text(text_shown().toStdString());
  // With a range of 1 to 10 and a typed 50, one step down gives 49 and then the limit 10. An empty
  // field goes to the lowest value whichever arrow is pressed.
  long long next = typed ? *typed + steps : lowest_;
  next = std::clamp<long long>(next, lowest_, highest_);
  setValue(static_cast<int>(next));
  set_text_shown(QString::number(next));
}

QAbstractSpinBox::StepEnabled IntegerSpinBox::stepEnabled() const {
  const auto typed = parse_integer_text(text_shown().toStdString());
  if (!typed) return StepUpEnabled | StepDownEnabled;
  StepEnabled enabled = StepNone;
  if (*typed < highest_) enabled |= StepUpEnabled;
  if (*typed > lowest_) enabled |= StepDownEnabled;
  return enabled;
}

NumberEdit::NumberEdit(std::optional<TextResource::Range> range, bool integer, QWidget* parent)
    : QLineEdit(parent), range_(std::move(range)), integer_(integer) {
  connect(this, &QLineEdit::editingFinished, this, [this] { bring_into_range(); });
}

void NumberEdit::bring_into_range() {
  if (!range_) return;
  // Read without the range, since a value already clamped could never lie beyond a limit and the
  // text would stay as typed.
  const auto typed = number_field_value(text(), std::nullopt, integer_);
  if (!typed) return;
  if (*typed > range_->highest) setText(limit_text(*range_, true, integer_));
  if (*typed < range_->lowest) setText(limit_text(*range_, false, integer_));
}

}  // namespace kit::detail
