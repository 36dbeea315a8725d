// UTF-8 helpers: conversion to and from code points, counting, splitting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kq::text {

// Invalid or truncated sequences, overlong forms and surrogates each become U+FFFD.
std::u32string Utf8ToUtf32(std::string_view utf8);
// Code points outside Unicode and surrogates are written as U+FFFD.
std::string Utf32ToUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);
// Decodes the code point at pos and moves pos past it (by one byte on a bad sequence).
char32_t DecodeUtf8At(std::string_view utf8, std::size_t& pos);
// Length of the well-formed sequence at pos (1 to 4 bytes); 0 when it is invalid, truncated,
// overlong, a surrogate or past U+10FFFF.
std::size_t WellFormedLengthAt(std::string_view utf8, std::size_t pos);

// Number of code points (each invalid byte sequence counts as one).
std::size_t CodePointCount(std::string_view utf8);

// The text cut to at most maxBytes without splitting a code point, with "…" after a cut; the text
// itself when it fits.
std::string Shorten(std::string_view utf8, std::size_t maxBytes);

// Splits at every occurrence of the separator; two in a row give an empty part, as a word
// splitter over single spaces must.
std::vector<std::string> Split(std::string_view utf8, char separator = ' ');
// Splits at runs of blanks (space, tab, line breaks, no-break space) and drops empty parts.
std::vector<std::string> SplitOnBlanks(std::string_view utf8);

}  // namespace kq::text
