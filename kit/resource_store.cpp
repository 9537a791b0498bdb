/*
 * Looks up resources by path, first among the overrides and then among the embedded files, and
 * builds dialogs and menus from the text it finds. A dialog needs its .rc template, while its .txt
 * companion may be absent; the number links them, as in dialogs/101.rc and dialogs/101.txt.
 */
#include "kit/resource_store.hpp"

#include <QFile>
#include <map>

#include "kit/resource_error.hpp"

// The resource initialiser of kavlor_resources: calling it pulls the
// embedded files into every program that links the kit.
static void register_embedded_resources() {
  // The static local runs the registration once, at the first read that no override answers. The
  // function sits outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
  static const bool registered = [] {
    Q_INIT_RESOURCE(kavlor_resources);
    return true;
  }();
  (void)registered;
}

namespace kit {

namespace {

// std::less<> lets find take a string_view without building a string for it.
std::map<std::string, std::optional<std::string>, std::less<>>& overrides() {
  static std::map<std::string, std::optional<std::string>, std::less<>> map;
  return map;
}

}  // namespace

std::optional<std::string> read_resource(std::string_view path) {
  // An override that holds nullopt ends the search here, so it hides an embedded file of the same
  // path.
  if (const auto it = overrides().find(path); it != overrides().end()) return it->second;
  register_embedded_resources();
  QFile file(QStringLiteral(":/") + QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

DialogResources load_dialog_resources(int id) {
  const std::string template_name = "dialogs/" + std::to_string(id) + ".rc";
  const auto source = read_resource(template_name);
  if (!source) throw ResourceError(template_name + ": no such resource (dialog " + std::to_string(id) + ")");
  DialogResources resources;
  resources.dialog = parse_dialog_template(*source, template_name, id);
  const std::string text_name = "dialogs/" + std::to_string(id) + ".txt";
  if (const auto text = read_resource(text_name)) resources.text = parse_text_resource(*text, text_name);
  // Runs with an empty text resource too, when the dialog has no .txt.
  check_text_resource(resources.text, resources.dialog, text_name);
  return resources;
}

MenuTemplate load_menu_template(int id) {
  const std::string name = "menus/" + std::to_string(id) + ".rc";
  const auto source = read_resource(name);
  if (!source) throw ResourceError(name + ": no such resource (menu " + std::to_string(id) + ")");
  return parse_menu_template(*source, name, id);
}

namespace testing {

void set_resource_override(std::string path, std::optional<std::string> text) {
  overrides()[std::move(path)] = std::move(text);
}

void clear_resource_overrides() {
  overrides().clear();
}

}  // namespace testing

}  // namespace kit
