// Small text routines shared by the expander, the wording services and the
// renderer: character and word tests, number and date recognition, letter
// case helpers and the recognisers of the condition keywords.
//
// Every routine leaves its caller's text as it was, reads only inside the
// text and reports nothing: input that does not fit gives the
// negative result (false, -1, 0 or the text unchanged).
#pragma once

#include "platform/CString.h"
#include "platform/Chars.h"

#include <string>
#include <string_view>

// True for the ten ASCII digits and for the character 0 (the terminator of a
// text counts as a digit, so "a comma at the end" is never a list comma).
bool IsDigitChar(wchar_t ch);

// True when the text holds at least one letter and every letter is upper-case.
bool IsAllUpperCase(const CString& text);

// 0: no capital (or the text holds a quote, apostrophe, star, comma, slash or
// backslash, or is two characters or shorter); 1: two capitals followed by a
// small letter (ИВан); 2: a leading capital otherwise (Иван, ИВАН).
int GetCapitalizationKind(CString text);

// Whether the text in lower case is the word (given in lower case): compared
// letter by letter, without a lower-case copy. Inline: the word lists of the
// wording services test most of their words by the length alone.
inline bool IsInLowerCase(std::wstring_view text, std::wstring_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (CharLowerW(text[i]) != word[i]) return false;
    return true;
}

// Whether the text ends in the ending (given in lower case), its letters
// compared in lower case.
inline bool EndsInLowerCase(std::wstring_view text, std::wstring_view ending) {
    return text.size() >= ending.size() && IsInLowerCase(text.substr(text.size() - ending.size()), ending);
}

// The text without the white space at both ends.
inline std::wstring_view TrimmedView(std::wstring_view text) {
    while (!text.empty() && IsWideSpace(text.back())) text.remove_suffix(1);
    while (!text.empty() && IsWideSpace(text.front())) text.remove_prefix(1);
    return text;
}

// The text with its first character upper-cased and the rest lower-cased,
// keeping one leading double quote when it had any.
CString CapitalizeFirst(const CString& text);

// The trimmed text up to its first blank.
CString FirstWord(CString text);

// Trims blanks, folds runs of blanks into one and turns each blank into "|".
CString SpacesToBars(CString text);

// Removes the English weekday names (exact capitalisation), then commas and
// white space at both ends.
CString StripWeekdayNames(CString text);

// Index of the first comma outside double quotes that is followed by a
// character other than a digit; -1 when there is none. With `from`, the
// search begins there, outside quotes, as in the text from there on (the
// character after the text's end counts as a digit either way).
int FindListComma(const CString& text, int from = 0);

// Index of the last character of the number that starts at `start`, or -1.
// The index counts in the text with its double quotes removed.
int FindNumberEnd(const CString& text, int start);
// FindNumberEnd of one text at many starts, each answered in time in
// proportion to the number it reads rather than to the text: the text is
// read once for its quotes and "0 %", and the run of number characters read
// last serves every start inside it. The text must outlive the reader.
class CNumberEndReader {
public:
    explicit CNumberEndReader(const CString& text);
    // FindNumberEnd(text, start).
    int At(int start);

private:
    void ReadRunFrom(int start);

    bool m_percentage = false;   // the text holds "0 %": no number anywhere
    std::wstring m_unquoted;     // the text without its quotes, when it has any
    std::wstring_view m_chars;   // the text the starts count in
    // The run of number characters read last: [m_runFrom, m_runEnd), its two
    // last points, and the number's end for a start inside it after them.
    int m_runFrom = 0;
    int m_runEnd = 0;
    int m_lastPoint = -1;
    int m_secondLastPoint = -1;
    int m_runResult = -1;
};
// The quick part of FindNumberEnd(text, 0): false when the text cannot start
// with a number (its first character past the double quotes is no digit, no
// ".", "$", "," or "-"), so that FindNumberEnd(text, 0) is then -1.
bool MayStartWithNumber(const CString& text);

// Value of a decimal text with an optional sign; characters are not checked
// (each adds its code minus the code of "0" as a digit).
double StringToDouble(const CString& text);
// The same for a text of single-byte characters, read where it stands.
double StringToDouble(std::string_view text);

// The kopecks of a sum as exactly two digits ("" -> "00", "5" -> "50").
CString NormalizeKopecks(CString text);


// Every run of blanks made one blank ("сто  один" -> "сто один").
void CollapseBlanks(CString& text);

// True when the text reads as a date: 6 to 32 characters once "¶", double
// quotes and "&nbsp;" are taken out, no time, and readable by the user's date
// reader after "февраля" becomes "февраль" and "г." and "года" go. A short
// text that looks like a number (1234.56, 2020-12, 1 234,56) is no date.
bool IsDateText(const CString& text);
// The quick part of IsDateText: false when the text cannot name a date at
// all (shorter than six characters, fewer than two digits, or fewer than two
// other characters besides quotes and date marks), so that IsDateText is
// then false.
bool MayBeDateText(const CString& text);

// Codes of the condition keywords.
enum ConditionKeyword {
    kKeywordNone = 0,
    kKeywordAnd = 4,
    kKeywordOr = 5,
    kKeywordNot = 6,
    kKeywordIf = 7,
    kKeywordThen = 8,
    kKeywordElse = 9,
    kKeywordAndNot = 10,
};

// The code of the condition keyword (AND, OR, NOT, IF, THEN, ELSE) that
// starts at `position`, in any letter case, or 0.
int MatchLatinConditionKeyword(int position, const CString& text);
// The same for И, ИЛИ, НЕ, ЕСЛИ, ТО, ИНАЧЕ and "И НЕ".
int MatchCyrillicConditionKeyword(int position, const CString& text);
// The same two on a part of a text: the part's first character starts a word
// and the characters after its end read as 0.
int MatchLatinConditionKeywordInPart(std::wstring_view text, int position);
int MatchCyrillicConditionKeywordInPart(std::wstring_view text, int position);
