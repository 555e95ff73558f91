// The right forms of words that the declension once got wrong, by kind, in
// the six cases И Р Д В Т П.
#pragma once

#include <iterator>
#include <span>

namespace russianforms {

struct Forms6 {
    const wchar_t* word;
    const wchar_t* forms[6];
};

struct FormTable {
    std::span<const Forms6> rows;
    bool commonWords; // every form is a word of the Russian word list
};

// Plurals written with ё decline as the same words written with е.
inline constexpr Forms6 kPluralsWithYoRows[] = {
    {L"партнёры", {L"партнёры", L"партнёров", L"партнёрам", L"партнёров", L"партнёрами", L"партнёрах"}},
    {L"стажёры", {L"стажёры", L"стажёров", L"стажёрам", L"стажёров", L"стажёрами", L"стажёрах"}},
    {L"актёры", {L"актёры", L"актёров", L"актёрам", L"актёров", L"актёрами", L"актёрах"}},
    {L"импортёры", {L"импортёры", L"импортёров", L"импортёрам", L"импортёров", L"импортёрами", L"импортёрах"}},
    {L"дирижёры", {L"дирижёры", L"дирижёров", L"дирижёрам", L"дирижёров", L"дирижёрами", L"дирижёрах"}},
    {L"шофёры", {L"шофёры", L"шофёров", L"шофёрам", L"шофёров", L"шофёрами", L"шофёрах"}},
    {L"монтёры", {L"монтёры", L"монтёров", L"монтёрам", L"монтёров", L"монтёрами", L"монтёрах"}},
    {L"гувернёры", {L"гувернёры", L"гувернёров", L"гувернёрам", L"гувернёров", L"гувернёрами", L"гувернёрах"}},
    {L"конвейеры", {L"конвейеры", L"конвейеров", L"конвейерам", L"конвейеры", L"конвейерами", L"конвейерах"}},
    {L"транспортёры",
     {L"транспортёры", L"транспортёров", L"транспортёрам", L"транспортёры", L"транспортёрами", L"транспортёрах"}},
    {L"проёмы", {L"проёмы", L"проёмов", L"проёмам", L"проёмы", L"проёмами", L"проёмах"}},
    {L"вертолёты", {L"вертолёты", L"вертолётов", L"вертолётам", L"вертолёты", L"вертолётами", L"вертолётах"}},
};
inline constexpr FormTable kPluralsWithYo{kPluralsWithYoRows, true};

inline constexpr const FormTable* kAllTables[] = {
    &kPluralsWithYo,
};

// Right forms that the word list lacks.
inline constexpr const wchar_t* kWordListLacks[] = {
    L"",
};

} // namespace russianforms
