#pragma once
// Tokens of a resource script (dialog and menu templates), each with its
// line, so that every complaint names the line at fault.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct RcToken {
  enum class Kind { Word, Number, String, Comma, Pipe, End };
  Kind kind = Kind::End;
  std::string text;  //!< the word, the string's contents, or the number as written
  std::int64_t number = 0;
  int line = 0;
};

// Splits `source`; throws ResourceError naming `resource_name` and the line
// of an unterminated string or a character that belongs to no token.
std::vector<RcToken> tokenize_resource_script(std::string_view source, std::string_view resource_name);

// Reads tokens one by one; every failure is a ResourceError with the line.
class RcReader {
 public:
  RcReader(std::vector<RcToken> tokens, std::string_view resource_name);

  const RcToken& peek() const;
  RcToken next();
  bool at_word(std::string_view word) const;
  bool at(RcToken::Kind kind) const { return peek().kind == kind; }

  void expect_word(std::string_view word);
  void expect_comma(std::string_view what);
  std::int64_t expect_number(std::string_view what);
  int expect_int(std::string_view what);
  std::string expect_string(std::string_view what);
  std::string expect_word_any(std::string_view what);

  // name and number terms joined by "|", a term may be NOT <term>; `names`
  // gives the value of each known name. Returns {bits set, bits cleared}.
  struct StyleBits {
    std::uint32_t set = 0;
    std::uint32_t cleared = 0;
  };
  StyleBits expect_style(std::string_view what);

  [[noreturn]] void fail(const RcToken& at, std::string_view message) const;
  [[noreturn]] void fail_here(std::string_view message) const { fail(peek(), message); }

 private:
  std::vector<RcToken> tokens_;
  std::size_t position_ = 0;
  std::string resource_name_;
};

// The value of a style name (WS_TABSTOP, ES_READONLY, ...), false when unknown.
bool style_name_value(std::string_view name, std::uint32_t& value);

std::string describe_token(const RcToken& token);

}  // namespace kit
