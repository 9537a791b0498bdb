/*
 * Records drawing into a scene of its own and writes that scene to a file at the end. IGrHardCopy
 * with a name hooks the surface into the drawing operations, which then add their primitives to
 * it; IGrHardCopy("S") unhooks it and hands the scene to the PostScript writer. The outcome waits
 * in last_error for the caller to read.
 */
#include "kit/graphics/hardcopy.hpp"

#include <map>
#include <optional>

#include "kit/blank_text.hpp"
#include "kit/graphics/drawing_surface.hpp"
#include "kit/graphics/eps_writer.hpp"
#include "kit/graphics/replace_file.hpp"

namespace kit {
namespace {

struct HardcopySettings {
  int driver = PostScriptDriver;
  std::map<int, int> options{{EncapsulatedOption, 1}};
};

class HardcopySurface : public DrawingSurface {
 public:
  void add(Primitive primitive) override { scene.items.push_back(std::move(primitive)); }
  Scene scene;
};

HardcopySettings settings;
bool hardcopy_only = false;
std::optional<std::string> file_name;  //!< while a hard copy runs
HardcopySurface surface;
std::string last_error;

void finish() {
  set_hardcopy_surface(nullptr, false);
  // After a start with an empty name, this return keeps that error for hardcopy_error when the
  // closing "S" comes.
  if (!file_name) return;
  const bool encapsulated = settings.options[EncapsulatedOption] != 0;
  if (settings.driver != PostScriptDriver)
    last_error = "Cannot write " + *file_name + ": hard-copy driver " + std::to_string(settings.driver) +
                 " is not available";
  else
    last_error =
        replace_file(*file_name, write_eps(surface.scene, eps_page_width, eps_page_height, encapsulated));
  surface.scene.items.clear();
  file_name.reset();
}

}  // namespace

void select_hardcopy_driver(int request, int driver) {
  if (request == ChooseDriver) settings.driver = driver;
}

void set_hardcopy_option(int option, int value) {
  settings.options[option] = value;
}

void reset_graphics(std::string_view options) {
  reset_graphics_settings();
  hardcopy_only = options.find('H') != std::string_view::npos;
  if (options.find('P') == std::string_view::npos) settings = HardcopySettings{};
  // Passes the new "H" choice on to a hard copy already running, whose surface stays in place.
  if (file_name) set_hardcopy_surface(&surface, hardcopy_only);
}

void IGrHardCopy(std::string_view file_name_or_finish) {
  const std::string_view name = trim_trailing(file_name_or_finish);
  if (name == "S") {
    finish();
    return;
  }
  // A start while another hard copy runs drops that one's recorded primitives unwritten.
  surface.scene.items.clear();
  last_error.clear();
  if (name.empty()) {
    last_error = "Cannot write the hard copy: no file name was given";
    file_name.reset();
    set_hardcopy_surface(nullptr, false);
    return;
  }
  file_name = std::string(name);
  set_hardcopy_surface(&surface, hardcopy_only);
}

const std::string& hardcopy_error() {
  return last_error;
}

}  // namespace kit
