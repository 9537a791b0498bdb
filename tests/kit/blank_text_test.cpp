// Blank trimming: trailing blanks only, or blanks at either end, from the
// set of characters asked; every other character stays.

#include "kit/blank_text.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(BlankText, TrimsOnlyTheCharactersAskedAndOnlyAtTheEndsAsked) {
  struct Case {
    std::string_view trimmed, expected;
  };
  const Case cases[] = {
      {kit::trim_trailing("  O  "), "  O"},
      {kit::trim_trailing("   "), ""},
      {kit::trim_trailing("H2O\t "), "H2O\t"},
      {kit::trim_trailing("1.5\r\n", "\r\n"), "1.5"},
      {kit::trim_blanks(" \t12.5 \r"), "12.5"},
      {kit::trim_blanks(" \t\r"), ""},
      {kit::trim_blanks("a b"), "a b"},
      {kit::trim_blanks(" LOG ", " "), "LOG"},
      {kit::trim_blanks(" \tLOG\r ", " "), "\tLOG\r"},
      {kit::trim_blanks("    ", " "), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.trimmed, c.expected);
}

}  // namespace
