#pragma once
// Finding a field of the current dialog for the field operations; a missing
// dialog or field is recorded as a kit error and the operation does nothing.

#include <string_view>

#include "kit/kit_dialog.hpp"

namespace kit::detail {

// The field `id` of the current dialog, or nullptr (error recorded under `operation`).
Field* current_field(std::string_view operation, int id);

// Records that `operation` does not apply to `field`.
void wrong_kind(std::string_view operation, const Field& field);

// Put in the positions of a character that does not fit a fixed length whole.
inline constexpr char not_fitting_character = '?';

// `text` as UTF-8, cut or blank-padded to `length` bytes; a character cut
// through leaves not_fitting_character in each of its positions that fit.
std::string fixed_length(const QString& text, std::size_t length);

}  // namespace kit::detail
