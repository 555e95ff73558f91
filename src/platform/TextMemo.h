// Results of a pure function of a text and a few small numbers, kept between
// calls: every typed answer rebuilds the whole document, and most of its
// values are worded, parsed or planned again exactly as before. Only for
// functions that read nothing but their arguments (no settings, clock,
// answers or document). Bounded by the number of results and by the
// characters held (the keys, and what the Limits' weight counts of each
// result); when full, they are all dropped and kept anew. Texts longer than
// the Limits' longest key are never kept. Keep one per thread
// (thread_local): there is no locking.
#pragma once

#include "platform/CString.h"

#include <atomic>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

// The bounds of the wording memos: short texts, results counted by their
// characters when they are texts.
struct TextMemoLimits {
    static constexpr size_t kMaxResults = 4096;
    static constexpr size_t kMaxKeyChars = 512;
    static constexpr size_t kMaxChars = size_t{1} << 18;

    template <class Result> static size_t Weight(const Result& result) {
        if constexpr (std::is_same_v<Result, CString>)
            return result.str().size();
        else
            return 0;
    }
};

// For benchmarks only: with the wording memos off, every value is worded,
// declined or read afresh on each call, as a template engine without memos
// runs every filter. Memos whose Limits say kKeptWithMemosOff (the parsed
// commands and plans of the template) stay on. The program never turns them
// off.
inline std::atomic<bool> g_textMemosOn{true};
inline void SetWordingMemosOn(bool on) { g_textMemosOn.store(on, std::memory_order_relaxed); }

template <class Result, class Limits = TextMemoLimits> class TextMemo {
public:
    // The result kept for the text and the numbers, else compute()'s, kept.
    // `compute` may itself use this memo.
    template <class Compute>
    Result Get(std::wstring_view text, std::initializer_list<int> numbers, Compute&& compute) {
        if (text.size() > Limits::kMaxKeyChars) return compute();
        if constexpr (!requires { Limits::kKeptWithMemosOff; })
            if (!g_textMemosOn.load(std::memory_order_relaxed)) return compute();
        MakeKey(text, numbers);
        const auto found = m_results.find(m_key);
        if (found != m_results.end()) return found->second;
        Result result = compute();
        MakeKey(text, numbers); // compute() may have used the key
        const size_t chars = m_key.size() + Limits::Weight(result);
        if (m_results.size() >= Limits::kMaxResults || m_chars + chars > Limits::kMaxChars) Clear();
        m_results.emplace(m_key, result);
        m_chars += chars;
        return result;
    }

    void Clear() {
        m_results.clear();
        m_chars = 0;
    }

    // The results kept, and the characters they count.
    size_t Size() const { return m_results.size(); }
    size_t Chars() const { return m_chars; }

private:
    // The text, then each number as one character: a memo is always asked
    // with the same count of numbers, so the key reads back unambiguously.
    void MakeKey(std::wstring_view text, std::initializer_list<int> numbers) {
        m_key.assign(text);
        for (const int number : numbers) m_key += static_cast<wchar_t>(number);
    }

    std::unordered_map<std::wstring, Result> m_results;
    std::wstring m_key;
    size_t m_chars = 0;
};
