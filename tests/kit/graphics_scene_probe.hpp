#pragma once
// Looking things up in a recorded scene, for tests.

#include <string_view>
#include <vector>

#include "kit/graphics/scene.hpp"

namespace kit::testing {

template <typename Kind>
std::vector<Kind> all_of(const Scene& scene) {
  std::vector<Kind> found;
  for (const Primitive& item : scene.items)
    if (const Kind* kind = std::get_if<Kind>(&item)) found.push_back(*kind);
  return found;
}

// Texts whose text is exactly `text`.
inline std::vector<Text> texts_equal(const Scene& scene, std::string_view text) {
  std::vector<Text> found;
  for (const Text& t : all_of<Text>(scene))
    if (t.text == text) found.push_back(t);
  return found;
}

inline std::vector<std::string> text_strings(const Scene& scene) {
  std::vector<std::string> found;
  for (const Text& t : all_of<Text>(scene)) found.push_back(t.text);
  return found;
}

}  // namespace kit::testing
