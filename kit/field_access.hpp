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

// Cut or blank-padded to `length` characters.
std::string fixed_length(const QString& text, std::size_t length);

}  // namespace kit::detail
