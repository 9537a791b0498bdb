/*
 * Shows message boxes and the file dialog, or lets a handler from the kit hooks answer in their
 * place. Both functions ask for the handler on each call and return the focus to the earlier
 * window after showing something. The outcome of the last file dialog is kept in one variable,
 * which query_dialog_info reads.
 */
#include "kit/messages.hpp"

#include <QFileDialog>
#include <QMessageBox>

#include "kit/blank_text.hpp"
#include "kit/file_filter.hpp"
#include "kit/focus_return.hpp"
#include "kit/kit_hooks.hpp"

namespace kit {

namespace {

bool last_file_dialog_ok = false;

// Carriage returns (alone or before a line feed) break the message's lines.
QString message_lines(std::string_view text) {
  QString lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Pairs go first; otherwise each "\r\n" would turn into two line breaks.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QChar('\r'), QChar('\n'));
  return lines;
}

QMessageBox::Icon icon_of(int icon) {
  switch (icon) {
    case StopIcon:
      return QMessageBox::Critical;
    case QuestionIcon:
      return QMessageBox::Question;
    case ExclamationIcon:
      return QMessageBox::Warning;
    case InformationIcon:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int WMessageBox(int buttons, int icon, int default_button, std::string_view text, std::string_view title) {
  if (buttons != OkOnly)
    detail::record_error("WMessageBox: buttons " + std::to_string(buttons) + " shown as OK only");
  // Created before the box is shown, while the program's window is still the active one.
  const detail::FocusReturn opener;
  QMessageBox box(icon_of(icon), QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                  message_lines(text), QMessageBox::Ok);
  // The answer when no handler is set, since the box then has only an OK button.
  int answer = 1;
  if (const auto& handler = detail::message_box_handler()) {
    // Scripted: the box is shown and takes the focus as on the screen, and
    // the script's answer closes it.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    detail::process_pending_events();
    // The handler runs while the box is open and gets the text as the program passed it, before
    // line breaks are converted.
    answer = handler({buttons, icon, default_button, std::string(text), std::string(title)});
    box.done(QMessageBox::Ok);
  } else {
    box.exec();
  }
  opener.give_back(&box);
  return answer;
}

void WSelectFile(std::string_view filter, int flags, std::string& file_name, std::string_view title) {
  // The caller's buffer is padded with blanks, which must not become part of the suggested name.
  const detail::FileRequest request{std::string(filter), flags, std::string(trim_trailing(file_name)),
                                    std::string(title)};
  std::optional<std::string> chosen;
  if (const auto& handler = detail::file_handler()) {
    chosen = handler(request);
  } else {
    const detail::FocusReturn opener;
    const QString path = QFileDialog::getOpenFileName(nullptr, QString::fromStdString(request.title),
                                                      QString::fromStdString(request.initial_name),
                                                      QString::fromStdString(qt_file_filter(filter)));
    if (!path.isEmpty()) chosen = path.toStdString();
    opener.give_back(nullptr);
  }
  // Set on Cancel as well, so an earlier success does not linger; file_name then stays unchanged.
  last_file_dialog_ok = chosen.has_value();
  if (!chosen) return;
  // Blank-padded to the length the program gave; a longer path is kept whole
  // rather than cut into the name of another file.
  const std::size_t length = file_name.size();
  file_name = *chosen;
  // With a length of 8, "a.txt" gets three blanks.
  if (file_name.size() < length) file_name.resize(length, ' ');
}

// Only code 4 is known; any other is recorded as an error and gives 0, the same value as a
// cancelled dialog.
int query_dialog_info(int code) {
  if (code == 4) return last_file_dialog_ok ? 1 : 0;
  detail::record_error("query_dialog_info: unknown code " + std::to_string(code));
  return 0;
}

namespace detail {
void reset_file_dialog_result() {
  last_file_dialog_ok = false;
}
}  // namespace detail

}  // namespace kit
