// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealText.h"

#include <charconv>

// Converts a Real to decimal text and back with std::to_chars and std::from_chars, accepting a
// text only when the parse succeeds and consumes every character.
std::string RealToText(Real value) {
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

std::optional<Real> TextToReal(const std::string& text) {
    Real value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const std::from_chars_result end = std::from_chars(first, last, value);
    // With "1.5g" the parse stops at the g, so end.ptr falls short of last.
    if (end.ec != std::errc() || end.ptr != last || first == last) return std::nullopt;
    return value;
}
