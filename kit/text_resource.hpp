#pragma once
// A dialog's text resource: initial states, list items, limits, colours,
// fonts and grid sizes by field, one entry a line under "[Section]" headings.
// resources/README.md describes the format.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct DialogTemplate;

struct TextResource {
  struct Check {
    int state = 0;  //!< 1 on, 0 off
    int line = 0;
  };
  struct Menu {
    int selected = 0;  //!< item 1..n, 0 none
    std::vector<std::string> items;
    int line = 0;
  };
  struct Range {
    double lowest = 0, highest = 0;
    std::string lowest_text, highest_text;  //!< as written: "0.0000", "100.00"
    int line = 0;
  };
  struct Length {
    int characters = 0;
    int line = 0;
  };
  struct Colours {
    std::array<int, 3> text{256, 256, 256};  //!< red, green, blue; 256 the default
    std::array<int, 3> background{256, 256, 256};
    int line = 0;
  };
  struct Font {
    double points = 8;
    std::string face;
    int weight = 400;
    bool italic = false;
    int line = 0;
  };
  struct Grid {
    int columns = 0;
    int rows = 0;             //!< the most rows the grid takes
    int column_template = 0;  //!< dialog whose controls are the columns
    int line = 0;
  };
  struct Format {
    std::string format;
    int line = 0;
  };

  std::map<int, Check> checks;
  std::map<int, Menu> menus;
  std::map<int, Range> ranges;
  std::map<int, Length> lengths;
  std::map<int, Colours> colours;
  std::map<int, Font> fonts;
  std::map<int, Grid> grids;
  std::map<int, Format> formats;
};

// Parses a text resource; errors name `resource_name` and the line.
TextResource parse_text_resource(std::string_view source, std::string_view resource_name);

// Checks every entry against the dialog's controls (a field that is no
// control, a range on a field without one, a check on a field that is no
// check box or radio button, ...); errors name the line of the entry.
void check_text_resource(const TextResource& text, const DialogTemplate& dialog,
                         std::string_view resource_name);

}  // namespace kit
