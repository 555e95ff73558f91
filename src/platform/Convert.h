// Encodings at the program's boundaries: files and the network speak bytes,
// the program speaks wide text. No conversion throws: what cannot be read is
// replaced (U+FFFD when decoding, "?" when encoding to an 8-bit code page).
#pragma once

#include <string>
#include <string_view>

std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view bytes);

// Windows-1251 (Cyrillic), the 8-bit texts of older archives.
std::wstring Cp1251ToWide(std::string_view bytes);
std::string WideToCp1251(std::wstring_view text);

// Windows-1250, the 8-bit text handed to the arithmetic evaluator;
// a character the code page lacks becomes "?".
std::string WideToCp1250(std::wstring_view text);
std::wstring Cp1250ToWide(std::string_view bytes);

// UTF-16 code units, as stored in archives: a character outside the Basic
// Multilingual Plane becomes a surrogate pair and a pair reads back as one
// character; a lone surrogate reads back as U+FFFD.
std::u16string WideToUtf16(std::wstring_view text);
std::wstring Utf16ToWide(std::u16string_view units);
