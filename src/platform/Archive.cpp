/*
 * Reads and writes a binary stream of little-endian numbers and length-prefixed texts, held whole
 * in memory. A loading archive owns its bytes and moves a read position through them, and its
 * reads get their bytes from one bounds-checked step, so data that ends too early raises an
 * end-of-file exception carrying the position. A storing archive starts empty and appends to the
 * same buffer. Values carry no type tags, so they must be read in the order and widths in which
 * they were written. Texts are written as UTF-16, while reading also accepts 8-bit Windows-1251
 * ones.
 */
#include "platform/Archive.h"

#include "platform/Convert.h"

#include <cstring>

namespace {

constexpr BYTE kLongLength = 0xFF;
constexpr WORD kUnicodeMarker = 0xFFFE;
constexpr WORD kWordLengthEnd = 0xFFFF;
constexpr std::uint32_t kDwordLengthEnd = 0xFFFFFFFFu;

[[noreturn]] void ThrowEndOfFile(std::size_t position) {
    throw CArchiveException(CArchiveException::endOfFile, L"Файл повреждён: неожиданный конец данных.",
                            static_cast<long long>(position));
}

// Shifting byte i by 8 * i makes the result independent of the machine's byte order: 2C 01 gives
// 0x012C, 300. Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and
// spoil the higher bits.
template <class T> T FromLittleEndian(const char* bytes) {
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

template <class T> void AppendLittleEndian(std::string& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

CArchive::CArchive() : m_mode(store) {}

// Copies the viewed bytes, so the caller's buffer need not outlive the archive.
CArchive::CArchive(std::string_view bytes) : m_mode(load), m_data(bytes) {}

CArchive::CArchive(std::string&& bytes) : m_mode(load), m_data(std::move(bytes)) {}

// The check comes before the move, so a failed call leaves the position where it was. The pointer
// leads into m_data and holds only until that buffer changes.
const char* CArchive::Take(std::size_t count) {
    if (count > GetBytesLeft()) ThrowEndOfFile(m_pos);
    const char* p = m_data.data() + m_pos;
    m_pos += count;
    return p;
}

BYTE CArchive::ReadByte() { return static_cast<BYTE>(*Take(1)); }
WORD CArchive::ReadWord() { return FromLittleEndian<WORD>(Take(2)); }
std::int32_t CArchive::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
std::uint32_t CArchive::ReadUInt32() { return FromLittleEndian<std::uint32_t>(Take(4)); }
std::uint64_t CArchive::ReadUInt64() { return FromLittleEndian<std::uint64_t>(Take(8)); }

double CArchive::ReadDouble() {
    const std::uint64_t bits = ReadUInt64();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Dividing the bytes left, rather than multiplying the count, cannot overflow on a huge count.
// With 10 bytes left and elements of at least 4 bytes, 2 pass and 3 throw.
void CArchive::CheckCount(std::uint64_t count, std::size_t minBytes) const {
    if (minBytes == 0) minBytes = 1;
    if (count > GetBytesLeft() / minBytes) ThrowEndOfFile(m_pos);
}

// The length prefix of a text: a byte below 0xFF is the length of an 8-bit
// text; otherwise a WORD follows, 0xFFFE marking UTF-16 (the length is then
// read again from its first byte), 0xFFFF announcing a 4-byte length and
// 0xFFFFFFFF there an 8-byte one.
std::uint64_t CArchive::ReadStringLength(bool& wide) {
    wide = false;
    BYTE shortLength = ReadByte();
    if (shortLength < kLongLength) return shortLength;
    WORD wordLength = ReadWord();
    // Only the first WORD can be the marker; after it, 0xFFFE is an ordinary length of 65534.
    if (wordLength == kUnicodeMarker) {
        wide = true;
        shortLength = ReadByte();
        if (shortLength < kLongLength) return shortLength;
        wordLength = ReadWord();
    }
    if (wordLength < kWordLengthEnd) return wordLength;
    const std::uint32_t dwordLength = ReadUInt32();
    if (dwordLength < kDwordLengthEnd) return dwordLength;
    return ReadUInt64();
}

CString CArchive::ReadString() {
    bool wide = false;
    const std::uint64_t length = ReadStringLength(wide);
    // Must precede the narrowing cast, the doubling and the allocation below: a damaged length
    // then throws instead of overflowing or reserving huge memory.
    CheckCount(length, wide ? 2 : 1);
    const std::size_t count = static_cast<std::size_t>(length);
    if (!wide) return CString(Cp1251ToWide(std::string_view(Take(count), count)));
    const char* bytes = Take(count * 2);
    std::u16string units(count, u'\0');
    for (std::size_t i = 0; i < count; ++i) units[i] = FromLittleEndian<char16_t>(bytes + 2 * i);
    return CString(Utf16ToWide(units));
}

void CArchive::WriteByte(BYTE value) { m_data += static_cast<char>(value); }
void CArchive::WriteWord(WORD value) { AppendLittleEndian(m_data, value); }
void CArchive::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
void CArchive::WriteUInt32(std::uint32_t value) { AppendLittleEndian(m_data, value); }
void CArchive::WriteUInt64(std::uint64_t value) { AppendLittleEndian(m_data, value); }

void CArchive::WriteDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteUInt64(bits);
}

// The length counts UTF-16 units, so a surrogate pair counts as two. "AB" becomes FF FE FF 02 41
// 00 42 00; 300 units start with FF FE FF FF 2C 01.
void CArchive::WriteString(const CString& text) {
    const std::u16string units = WideToUtf16(text.str());
    const std::uint64_t length = units.size();
    WriteByte(kLongLength);
    WriteWord(kUnicodeMarker);
    if (length < kLongLength) {
        WriteByte(static_cast<BYTE>(length));
    } else {
        WriteByte(kLongLength);
        if (length < kUnicodeMarker) {
            WriteWord(static_cast<WORD>(length));
        } else {
            WriteWord(kWordLengthEnd);
            if (length < kDwordLengthEnd) {
                WriteUInt32(static_cast<std::uint32_t>(length));
            } else {
                WriteUInt32(kDwordLengthEnd);
                WriteUInt64(length);
            }
        }
    }
    const size_t at = m_data.size();
    m_data.resize(at + 2 * units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        m_data[at + 2 * i] = static_cast<char>(units[i] & 0xFF);
        m_data[at + 2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
}

CArchive::NestingGuard::NestingGuard(CArchive& ar) : m_ar(ar) {
    // Throwing before the increment keeps the count balanced, since the destructor does not run
    // for a guard whose constructor threw. Storing is counted but not limited.
    if (m_ar.IsLoading() && m_ar.m_nesting >= kMaxNesting)
        throw CArchiveException(CArchiveException::badFormat, L"Файл повреждён: слишком глубокая вложенность.",
                                static_cast<long long>(m_ar.m_pos));
    ++m_ar.m_nesting;
}

CArchive::NestingGuard::~NestingGuard() { --m_ar.m_nesting; }
