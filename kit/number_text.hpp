#pragma once
// Numbers typed into fields and written in resources, read through
// std::from_chars so that the process locale never matters ("1,5" is no
// number anywhere). Blanks around the number are allowed, a leading "+" too.

#include <optional>
#include <string_view>

#include "kit/blank_text.hpp"

namespace kit {

std::optional<long long> parse_integer_text(std::string_view text);
std::optional<double> parse_real_text(std::string_view text);  // finite values only

}  // namespace kit
