// The value kinds the number formats tell apart (a command's kind code).
#pragma once

constexpr int kFormatKindDate = 51;
constexpr int kFormatKindNumber = 57;
