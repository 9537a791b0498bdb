#pragma once
// Resources by path and by number, from the files embedded in the binary
// (resources/ under ":/"). Tests may lay a text of their own over a path.

#include <optional>
#include <string>
#include <string_view>

#include "kit/dialog_template.hpp"
#include "kit/menu_template.hpp"
#include "kit/text_resource.hpp"

namespace kit {

// The text of "dialogs/101.rc" and the like; nullopt when there is none.
std::optional<std::string> read_resource(std::string_view path);

struct DialogResources {
  DialogTemplate dialog;
  TextResource text;  //!< empty when the dialog has no text resource
};

// Template and text resource of dialog `id`, parsed and checked against each
// other; a missing template or a malformed one throws ResourceError.
DialogResources load_dialog_resources(int id);

MenuTemplate load_menu_template(int id);

namespace testing {
// Lays `text` over the resource at `path` (nullopt: as if absent) until
// clear_resource_overrides; lets a test load dialogs of its own.
void set_resource_override(std::string path, std::optional<std::string> text);
void clear_resource_overrides();
}  // namespace testing

}  // namespace kit
