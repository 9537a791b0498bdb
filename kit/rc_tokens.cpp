/*
 * Cuts a resource script into tokens in one pass and hands them out through a reader that checks
 * them against what the caller expects. The token list closes with an End token which the reader
 * never moves past, so looking at the current token needs no bounds check. The expect methods test
 * a token's kind before they consume it, so a complaint can still name the token found and its
 * line.
 */
#include "kit/rc_tokens.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "kit/resource_error.hpp"

namespace kit {

namespace {

bool is_word_start(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool is_word_char(char c) {
  return is_word_start(c) || (c >= '0' && c <= '9');
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

[[noreturn]] void fail_at(std::string_view resource_name, int line, std::string_view message) {
  throw ResourceError(std::string(resource_name) + " line " + std::to_string(line) + ": " +
                      std::string(message));
}

}  // namespace

// Wording for the "found ..." part of an error. A number appears as it was written, so 0x10 is not
// shown as 16.
std::string describe_token(const RcToken& token) {
  switch (token.kind) {
    case RcToken::Kind::Word:
    case RcToken::Kind::Number:
      return "\"" + token.text + "\"";
    case RcToken::Kind::String:
      return "the string \"" + token.text + "\"";
    case RcToken::Kind::Comma:
      return "\",\"";
    case RcToken::Kind::Pipe:
      return "\"|\"";
    case RcToken::Kind::End:
      return "the end of the resource";
  }
  return "?";
}

std::vector<RcToken> tokenize_resource_script(std::string_view source, std::string_view resource_name) {
  std::vector<RcToken> tokens;
  int line = 1;
  std::size_t i = 0;
  while (i < source.size()) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      while (i < source.size() && source[i] != '\n') ++i;
    } else if (c == ',' || c == '|') {
      tokens.push_back({c == ',' ? RcToken::Kind::Comma : RcToken::Kind::Pipe, std::string(1, c), 0, line});
      ++i;
    } else if (c == '"') {
      RcToken token{RcToken::Kind::String, {}, 0, line};
      ++i;
      for (;;) {
        // A string cannot run over a line end, so a forgotten quote is reported on its own line
        // instead of swallowing the lines after it.
        if (i >= source.size() || source[i] == '\n')
          fail_at(resource_name, line, "string without its closing quote");
        const char s = source[i];
        // A doubled quote stands for one: "a""b" yields a"b. This has to be tested before the
        // closing quote, or the string would end at the first of the pair.
        if (s == '"' && i + 1 < source.size() && source[i + 1] == '"') {
          token.text += '"';
          i += 2;
        } else if (s == '"') {
          ++i;
          break;
        } else if (s == '\\' && i + 1 < source.size() && (source[i + 1] == '"' || source[i + 1] == '\\')) {
          token.text += source[i + 1];
          i += 2;
        } else {
          // A backslash before anything but a quote or another backslash is kept, so C:\temp comes
          // through unchanged.
          token.text += s;
          ++i;
        }
      }
      tokens.push_back(std::move(token));
    } else if (is_digit(c) || (c == '-' && i + 1 < source.size() && is_digit(source[i + 1]))) {
      // All word characters that follow are taken along, so 12ab fails as one bad number rather
      // than passing as 12 and the word ab.
      std::size_t end = i + 1;
      while (end < source.size() && is_word_char(source[end])) ++end;
      const std::string text(source.substr(i, end - i));
      std::string_view digits = text;
      const bool negative = digits.front() == '-';
      if (negative) digits.remove_prefix(1);
      int base = 10;
      // The size test leaves a bare 0x in base 10, where the parse stops at the x and the token is
      // refused.
      if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
      }
      std::uint64_t value = 0;
      const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
      // The limit applies to the magnitude, before the sign: 0xFFFFFFFF passes and so does
      // -4294967295, and both fit the token's 64-bit number.
      if (error != std::errc() || stop != digits.data() + digits.size() || value > 0xFFFFFFFFull)
        fail_at(resource_name, line, "\"" + text + "\" is no number");
      const auto signed_value = static_cast<std::int64_t>(value);
      tokens.push_back({RcToken::Kind::Number, text, negative ? -signed_value : signed_value, line});
      i = end;
    } else if (is_word_start(c)) {
      std::size_t end = i + 1;
      while (end < source.size() && is_word_char(source[end])) ++end;
      tokens.push_back({RcToken::Kind::Word, std::string(source.substr(i, end - i)), 0, line});
      i = end;
    } else {
      fail_at(resource_name, line, std::string("unexpected character '") + c + "'");
    }
  }
  // The end names the last line that holds something.
  tokens.push_back({RcToken::Kind::End, {}, 0, tokens.empty() ? line : tokens.back().line});
  return tokens;
}

RcReader::RcReader(std::vector<RcToken> tokens, std::string_view resource_name)
    : tokens_(std::move(tokens)), resource_name_(resource_name) {}

// Needs a list of at least one token. The reference points into that list and stays valid while
// the reader moves on.
const RcToken& RcReader::peek() const {
  return tokens_[position_];
}

RcToken RcReader::next() {
  RcToken token = tokens_[position_];
  // The last token is handed out again on further calls instead of running off the list.
  if (position_ + 1 < tokens_.size()) ++position_;
  return token;
}

bool RcReader::at_word(std::string_view word) const {
  return peek().kind == RcToken::Kind::Word && peek().text == word;
}

void RcReader::fail(const RcToken& at, std::string_view message) const {
  fail_at(resource_name_, at.line, message);
}

void RcReader::expect_word(std::string_view word) {
  if (!at_word(word)) fail_here("expected " + std::string(word) + ", found " + describe_token(peek()));
  next();
}

void RcReader::expect_comma(std::string_view what) {
  if (!at(RcToken::Kind::Comma))
    fail_here("expected \",\" before " + std::string(what) + ", found " + describe_token(peek()));
  next();
}

std::int64_t RcReader::expect_number(std::string_view what) {
  if (!at(RcToken::Kind::Number))
    fail_here("expected a number for " + std::string(what) + ", found " + describe_token(peek()));
  return next().number;
}

int RcReader::expect_int(std::string_view what) {
  // This reference survives the call below, because next moves only the position; it keeps the
  // text and line for the range message.
  const RcToken& token = peek();
  const std::int64_t value = expect_number(what);
  // Spans both readings of a 16-bit value, -32768 to 32767 signed and 0 to 65535 unsigned.
  if (value < -32768 || value > 65535) fail(token, std::string(what) + " " + token.text + " is out of range");
  return static_cast<int>(value);
}

std::string RcReader::expect_string(std::string_view what) {
  if (!at(RcToken::Kind::String))
    fail_here("expected a quoted string for " + std::string(what) + ", found " + describe_token(peek()));
  return next().text;
}

std::string RcReader::expect_word_any(std::string_view what) {
  if (!at(RcToken::Kind::Word))
    fail_here("expected " + std::string(what) + ", found " + describe_token(peek()));
  return next().text;
}

// Gathers terms until no pipe follows. WS_CHILD | NOT WS_VISIBLE returns set 0x40000000 and
// cleared 0x10000000. A bit named both ways ends up in both masks and the order of the terms is
// lost, so the caller decides which one wins.
RcReader::StyleBits RcReader::expect_style(std::string_view what) {
  StyleBits bits;
  for (;;) {
    bool negate = false;
    if (at_word("NOT")) {
      negate = true;
      next();
    }
    std::uint32_t value = 0;
    if (at(RcToken::Kind::Number)) {
      // A negative number wraps to its 32-bit pattern, so -1 becomes 0xFFFFFFFF.
      value = static_cast<std::uint32_t>(next().number);
    } else if (at(RcToken::Kind::Word)) {
      const RcToken token = next();
      if (!style_name_value(token.text, value)) fail(token, "unknown style name \"" + token.text + "\"");
    } else {
      fail_here("expected a style for " + std::string(what) + ", found " + describe_token(peek()));
    }
    if (negate)
      bits.cleared |= value;
    else
      bits.set |= value;
    if (!at(RcToken::Kind::Pipe)) break;
    // A pipe promises another term, so one left at the end of a style fails on the next round.
    next();
  }
  return bits;
}

// Exact, case-sensitive match by linear search; `value` stays untouched for an unknown name. Some
// names share their bits, such as WS_GROUP and WS_MINIMIZEBOX, so a value cannot be turned back
// into a single name.
bool style_name_value(std::string_view name, std::uint32_t& value) {
  static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 37> names{{
      {"WS_POPUP", 0x80000000u},
      {"WS_CHILD", 0x40000000u},
      {"WS_VISIBLE", 0x10000000u},
      {"WS_DISABLED", 0x08000000u},
      {"WS_CAPTION", 0x00C00000u},
      {"WS_BORDER", 0x00800000u},
      {"WS_VSCROLL", 0x00200000u},
      {"WS_HSCROLL", 0x00100000u},
      {"WS_SYSMENU", 0x00080000u},
      {"WS_GROUP", 0x00020000u},
      {"WS_MINIMIZEBOX", 0x00020000u},
      {"WS_TABSTOP", 0x00010000u},
      {"DS_MODALFRAME", 0x0080u},
      {"DS_SETFONT", 0x0040u},
      {"DS_3DLOOK", 0x0004u},
      {"DS_CENTER", 0x0800u},
      {"ES_LEFT", 0x0000u},
      {"ES_CENTER", 0x0001u},
      {"ES_RIGHT", 0x0002u},
      {"ES_MULTILINE", 0x0004u},
      {"ES_AUTOHSCROLL", 0x0080u},
      {"ES_READONLY", 0x0800u},
      {"ES_NUMBER", 0x2000u},
      {"BS_PUSHBUTTON", 0x0000u},
      {"BS_DEFPUSHBUTTON", 0x0001u},
      {"BS_AUTOCHECKBOX", 0x0003u},
      {"BS_GROUPBOX", 0x0007u},
      {"BS_AUTORADIOBUTTON", 0x0009u},
      {"SS_LEFT", 0x0000u},
      {"SS_CENTER", 0x0001u},
      {"SS_RIGHT", 0x0002u},
      {"SS_BITMAP", 0x000Eu},
      {"SS_SUNKEN", 0x1000u},
      {"CBS_DROPDOWN", 0x0002u},
      {"CBS_DROPDOWNLIST", 0x0003u},
      {"CBS_SORT", 0x0100u},
      {"CBS_AUTOHSCROLL", 0x0040u},
  }};
  for (const auto& [known, bits] : names) {
    if (known == name) {
      value = bits;
      return true;
    }
  }
  return false;
}

}  // namespace kit
