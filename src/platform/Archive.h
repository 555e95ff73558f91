// The framework's binary archive: little-endian numbers and length-prefixed
// texts, read from or written to a memory buffer that holds a whole file.
//
// Loading works on the bytes of the whole file, so the reader always knows
// how much is left: no count or length read from the file is trusted beyond
// the bytes that remain, and a damaged or hostile file is refused with a
// CArchiveException instead of making the program allocate or loop.
#pragma once

#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A storing archive that collects the bytes written.
    CArchive();
    // A loading archive over the bytes of a file (copied, or taken over).
    explicit CArchive(std::string_view bytes);
    explicit CArchive(std::string&& bytes);

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    // Reading. Every reader throws CArchiveException (endOfFile) when the
    // bytes run out.
    BYTE ReadByte();
    WORD ReadWord();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    double ReadDouble();
    // A text in either form of the framework: 8-bit (read as Windows-1251)
    // or UTF-16 after the marker FF FE FF.
    CString ReadString();

    // Writing. A text is always written as UTF-16 with the marker.
    void WriteByte(BYTE value);
    void WriteWord(WORD value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteDouble(double value);
    void WriteString(const CString& text);

    CArchive& operator<<(WORD value) { WriteWord(value); return *this; }
    CArchive& operator<<(std::int32_t value) { WriteInt32(value); return *this; }
    CArchive& operator<<(double value) { WriteDouble(value); return *this; }
    CArchive& operator<<(const CString& text) { WriteString(text); return *this; }
    CArchive& operator>>(WORD& value) { value = ReadWord(); return *this; }
    CArchive& operator>>(std::int32_t& value) { value = ReadInt32(); return *this; }
    CArchive& operator>>(double& value) { value = ReadDouble(); return *this; }
    CArchive& operator>>(CString& text) { text = ReadString(); return *this; }

    // Bytes not yet read (loading).
    std::size_t GetBytesLeft() const { return m_data.size() - m_pos; }
    // Throws endOfFile unless `count` items of at least `minBytes` each can
    // still follow; called before anything is made for a count read from the file.
    void CheckCount(std::uint64_t count, std::size_t minBytes) const;
    // The bytes written so far (storing), or the whole input (loading).
    const std::string& GetBuffer() const { return m_data; }
    // The bytes written (storing), taken out of the archive.
    std::string TakeBuffer() { return std::move(m_data); }

    // Counts the nesting of stored trees while loading: a file nested deeper
    // than any real document is refused as damaged (badFormat) before the
    // reader's recursion could exhaust the stack.
    class NestingGuard {
    public:
        explicit NestingGuard(CArchive& ar);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        CArchive& m_ar;
    };
    static constexpr int kMaxNesting = 64;

private:
    const char* Take(std::size_t count);
    std::uint64_t ReadStringLength(bool& wide);

    Mode m_mode;
    std::string m_data;
    std::size_t m_pos = 0;
    int m_nesting = 0;
};
