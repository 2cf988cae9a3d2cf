// Code page 437, the suite's character set, as the host's Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vardune {

// What the screen shows for each byte; control characters are pictures and NUL is a blank.
constexpr std::u32string_view kCodePage =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kCodePage.size() == 256);

constexpr char32_t ToCodePoint(char character) {
  return kCodePage[static_cast<unsigned char>(character)];
}

// None for a character that the code page lacks.
std::optional<char> FromCodePoint(char32_t point);

std::string ToUtf8(std::string_view text);

// None when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> FromUtf8(std::string_view text);

}  // namespace vardune
