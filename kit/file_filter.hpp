#pragma once
// The file dialog's filter: the kit's "description|patterns|" pairs in the
// form Qt's file dialog shows.
//
//   "Additional energies|*.dat;*.txt|" -> "Additional energies (*.dat *.txt)"

#include <string>
#include <string_view>

namespace kit {

// Pairs joined by ";;"; a description without its pattern list is dropped.
std::string qt_file_filter(std::string_view filter);

}  // namespace kit
