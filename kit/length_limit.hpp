#pragma once
// The most characters a text field takes ("[Lengths]"), on a QLineEdit.
// QLineEdit::setMaxLength cuts an insertion to what is left (a pasted or
// dropped text loses its end and may mean something else); here an insertion
// that does not fit whole is refused whole, the text staying as it was, just
// as a key typed at the limit is.

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace kit::detail {

class LengthLimit : public QValidator {
  Q_OBJECT

 public:
  LengthLimit(int characters, QObject* parent) : QValidator(parent), characters_(characters) {}
  int characters() const { return characters_; }
  // Longer than the limit is invalid: QLineEdit then undoes the whole edit.
  State validate(QString& input, int& position) const override;

 private:
  int characters_;
};

// Limits `edit` to `characters` (0: any length). A text it holds already is
// cut to the limit, as the program's own texts are.
void limit_length(QLineEdit& edit, int characters);

// The limit of `edit`; 0 when it takes any length.
int length_limit(const QLineEdit& edit);

// `text` as the program puts it into `edit`: cut to the limit.
QString within_length_limit(const QLineEdit& edit, const QString& text);

}  // namespace kit::detail
