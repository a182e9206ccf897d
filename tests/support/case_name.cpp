#include "support/case_name.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace velmora {
namespace {

// Letters and digits of ASCII, whatever the locale.
bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The words for the signs that test texts hold; any other character is given by its code.
struct Spelling {
  char sign;
  const char* word;
};
constexpr Spelling kSpellings[] = {
    {'-', "Minus"},  {'+', "Plus"},  {'.', "Point"}, {',', "Comma"}, {'%', "Percent"},
    {'$', "Dollar"}, {' ', "Blank"}, {'\t', "Tab"},  {'\r', "Cr"},   {'\n', "Lf"},
};

std::string Spelled(char c) {
  for (const Spelling& spelling : kSpellings)
    if (spelling.sign == c) return spelling.word;
  std::array<char, 8> code;
  std::snprintf(code.data(), code.size(), "Char%02X", static_cast<unsigned char>(c));
  return code.data();
}

}  // namespace

std::string CaseName(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) name += IsLetterOrDigit(c) ? std::string(1, c) : Spelled(c);
  return name;
}

std::string CaseName(float value) {
  std::array<char, 32> text;
  const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
  return CaseName(std::string_view(text.data(), end - text.data()));
}

std::string RulesName(RuleSet rules) {
  return "Rules" + std::string(RuleSetDataOf(rules).name);
}

}  // namespace velmora
