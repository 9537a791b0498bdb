/*
 * Enforces a length limit through a validator owned by the line edit; length_limit reads the limit
 * back from that validator, so replacing it drops the limit.
 */
#include "kit/length_limit.hpp"

namespace kit::detail {

QValidator::State LengthLimit::validate(QString& input, int&) const {
  return input.size() > characters_ ? Invalid : Acceptable;
}

void limit_length(QLineEdit& edit, int characters) {
  if (characters <= 0) return;
  edit.setValidator(new LengthLimit(characters, &edit));
  // A limit of 5 leaves "abcde" of "abcdefg".
  if (edit.text().size() > characters) edit.setText(edit.text().left(characters));
}

int length_limit(const QLineEdit& edit) {
  const auto* limit = qobject_cast<const LengthLimit*>(edit.validator());
  return limit == nullptr ? 0 : limit->characters();
}

QString within_length_limit(const QLineEdit& edit, const QString& text) {
  const int limit = length_limit(edit);
  return limit > 0 ? text.left(limit) : text;
}

}  // namespace kit::detail
