#include "framework/helper/Base64.h"

#include <span>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string veskSaveData(const void* bytes, unsigned count) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned byte : std::span(static_cast<const unsigned char*>(bytes), count)) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6)
            text += kAlphabet[bits >> (held - 6) & 0x3F];
    }
    if (held > 0)
        text += kAlphabet[bits << (6 - held) & 0x3F];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

std::string veskParseData(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char character : text.substr(0, text.find_first_not_of(kAlphabet))) {
        bits = bits << 6 | static_cast<unsigned>(kAlphabet.find(character));
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>(bits >> held);
        }
    }
    return bytes;
}
