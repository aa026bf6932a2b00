/*
 * Converts text between UTF-8 and UTF-16 one character at a time, passing each through a 32-bit
 * code. Each public function loops over its input with an index that the decoding step moves on by
 * at least one, so malformed text cannot stall it. Nothing fails: bad input turns into U+FFFD and
 * the loop goes on.
 */
#include "launch/android/Utf16.h"

namespace trove {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The character at `at`, which moves past it.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    // Counts the continuation bytes that the lead announces. 0xC0 and 0xC1 are refused because
    // they could only spell ASCII in two bytes.
    int more = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (more < 0 || lead >= 0xF8)
        return kReplacement;
    char32_t code = lead & (0x3F >> more);
    for (; more > 0; --more) {
        // The offending byte is not consumed, so the next call reads it as a lead: E2 41 gives
        // U+FFFD, then 'A'.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80)
            return kReplacement;
        code = (code << 6) | (byte(at++) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return surrogate || code > 0x10FFFF ? kReplacement : code;
}

void encodeUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one unit.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = decodeUtf8(text, at);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        char32_t code = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] <= 0xDFFF) {
            // The increment consumes the low half too, so the loop does not meet it again as a
            // lone surrogate.
            code = 0x10000 + ((unit - 0xD800) << 10) + (text[++at] - 0xDC00);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            code = kReplacement;
        }
        encodeUtf8(code, out);
    }
    return out;
}

} // namespace trove
