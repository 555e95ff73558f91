// Text of the whole program: a small value type over std::wstring with the
// operations and edge behaviour the framework string had, so that every
// routine can index, cut and search without ever throwing.
//
// A position counts one wchar_t. On Linux wchar_t holds a whole code point,
// so a character outside the Basic Multilingual Plane counts as one position
// (the archive reader and writer turn it into and from a surrogate pair).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_str(text ? text : L"") {}
    CString(const wchar_t* text, int length);
    CString(wchar_t ch, int repeat = 1) : m_str(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}
    CString(const std::wstring& text) : m_str(text) {}
    CString(std::wstring&& text) : m_str(std::move(text)) {}
    explicit CString(std::wstring_view text) : m_str(text) {}

    // Size and access.
    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // Reading at the length, or anywhere outside the text, gives 0.
    wchar_t GetAt(int index) const {
        return index < 0 || static_cast<size_t>(index) >= m_str.size() ? 0 : m_str[static_cast<size_t>(index)];
    }
    wchar_t operator[](int index) const { return GetAt(index); }
    // Writing outside the text does nothing.
    void SetAt(int index, wchar_t ch);

    const wchar_t* GetString() const { return m_str.c_str(); }
    operator const wchar_t*() const { return m_str.c_str(); }
    const std::wstring& str() const { return m_str; }
    std::wstring& str() { return m_str; }

    // Extraction: every argument is clamped to the text; nothing throws.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // Search: -1 when absent; a start outside the text finds nothing.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* text, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* charSet) const;

    // Changes. Replace works left to right on non-overlapping occurrences,
    // does not rescan what it inserted, and returns the number replaced.
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();

    // Trimming. Without an argument white space is what IsWideSpace says.
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* charSet);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* charSet);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* charSet);

    // Comparison: Compare is ordinal; CompareNoCase folds with CharLowerW.
    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;

    // printf-like formatting, type-safe: %d %i %u %ld %lld %c %s %S %f %.Nf %g %x %X %%,
    // with an optional '-' or '0' flag and a width. %s takes any text.
    template <class... Args> void Format(const wchar_t* format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        m_str = FormatList(format, list, sizeof...(Args));
    }

    CString& operator=(const wchar_t* text) {
        m_str = text ? text : L"";
        return *this;
    }
    CString& operator=(wchar_t ch) {
        m_str.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& text) {
        m_str += text.m_str;
        return *this;
    }
    CString& operator+=(const wchar_t* text) {
        if (text) m_str += text;
        return *this;
    }
    CString& operator+=(wchar_t ch) {
        m_str += ch;
        return *this;
    }

    // One argument of Format.
    class FormatArg {
    public:
        FormatArg(int v) : m_value(static_cast<long long>(v)) {}
        FormatArg(unsigned v) : m_value(static_cast<long long>(v)) {}
        FormatArg(long v) : m_value(static_cast<long long>(v)) {}
        FormatArg(unsigned long v) : m_value(static_cast<long long>(v)) {}
        FormatArg(long long v) : m_value(v) {}
        FormatArg(unsigned long long v) : m_value(static_cast<long long>(v)) {}
        FormatArg(short v) : m_value(static_cast<long long>(v)) {}
        FormatArg(unsigned short v) : m_value(static_cast<long long>(v)) {}
        FormatArg(bool v) : m_value(static_cast<long long>(v)) {}
        FormatArg(wchar_t v) : m_value(static_cast<long long>(v)) {}
        FormatArg(double v) : m_value(v) {}
        FormatArg(float v) : m_value(static_cast<double>(v)) {}
        FormatArg(const wchar_t* v) : m_value(std::wstring(v ? v : L"(null)")) {}
        FormatArg(const std::wstring& v) : m_value(v) {}
        FormatArg(const CString& v) : m_value(v.str()) {}
        std::variant<long long, double, std::wstring> m_value;
    };

private:
    static std::wstring FormatList(const wchar_t* format, const FormatArg* args, size_t count);

    std::wstring m_str;
};

inline CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(const CString& a, const wchar_t* b) {
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(const wchar_t* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(const CString& a, wchar_t b) {
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(wchar_t a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

// A chain of + appends to the text its first step made.
inline CString operator+(CString&& a, const CString& b) {
    a += b;
    return std::move(a);
}
inline CString operator+(CString&& a, const wchar_t* b) {
    a += b;
    return std::move(a);
}
inline CString operator+(CString&& a, wchar_t b) {
    a += b;
    return std::move(a);
}

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator==(const CString& a, wchar_t b) { return a.GetLength() == 1 && a.GetAt(0) == b; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
inline bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }

// Whether the text begins or ends with the given text or letter (case as it
// stands).
inline bool StartsWith(std::wstring_view text, std::wstring_view prefix) { return text.starts_with(prefix); }
inline bool StartsWith(const CString& text, std::wstring_view prefix) {
    return std::wstring_view(text.str()).starts_with(prefix);
}
inline bool EndsWith(std::wstring_view text, std::wstring_view ending) { return text.ends_with(ending); }
inline bool EndsWith(const CString& text, std::wstring_view ending) {
    return std::wstring_view(text.str()).ends_with(ending);
}
inline bool EndsWith(const CString& text, const wchar_t* ending) {
    return std::wstring_view(text.str()).ends_with(ending);
}
inline bool EndsWith(const CString& text, wchar_t letter) { return std::wstring_view(text.str()).ends_with(letter); }
inline bool operator!=(const CString& a, wchar_t b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator>(const CString& a, const CString& b) { return b.str() < a.str(); }

// Appends the number's decimal digits, with its minus sign, as "%d" writes
// them, without a format to read or a temporary text.
void AppendInteger(CString& out, long long value);

// Lets gtest and logs show a text readably.
void PrintTo(const CString& text, std::ostream* os);

template <> struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};
