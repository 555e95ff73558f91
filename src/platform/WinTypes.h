// The framework's small integer types, as the stored formats and the
// framework-style interfaces name them.
#pragma once

#include <cstdint>

using BYTE = unsigned char;
using WORD = unsigned short;
using DWORD = std::uint32_t;
using BOOL = int;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
