/*
 * Pins down, byte by byte, how CArchive stores numbers and texts, so that files written earlier
 * stay readable. Stored and Loaded carry a text in each direction, and comparing with Bytes shows
 * the exact form. Reading accepts more forms than writing produces: 8-bit texts are read but go
 * out as UTF-16. Lengths and counts that the remaining bytes cannot hold must end in a
 * CArchiveException.
 */
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes int values so that bytes above 0x7F, such as 0xFF, can be listed without a narrowing error
// where char is signed.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

std::string Repeat(const std::string& unit, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += unit;
    return out;
}

std::string Stored(const CString& text) {
    CArchive ar;
    ar << text;
    return ar.GetBuffer();
}

// `left` receives the number of bytes not read; 0 shows that the text's length was understood
// exactly, as a wrong one would shift whatever follows in a file.
CString Loaded(const std::string& bytes, size_t* left = nullptr) {
    CArchive ar(bytes);
    CString text;
    ar >> text;
    if (left) *left = ar.GetBytesLeft();
    return text;
}

TEST(ArchiveTest, NumbersAreLittleEndian) {
    CArchive ar;
    // 2 + 4 + 8 = 14 bytes with nothing between them to tell the types, so they must be read back
    // in the same order and with the same types. As a double, 1.5 is 0x3FF8000000000000, which
    // puts its six zero bytes first.
    ar << static_cast<WORD>(0x1234) << static_cast<std::int32_t>(-2) << 1.5;
    EXPECT_EQ(ar.GetBuffer(), Bytes({0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));

    CArchive in(ar.GetBuffer());
    WORD w = 0;
    std::int32_t i = 0;
    double d = 0;
    in >> w >> i >> d;
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(in.GetBytesLeft(), 0u);
}

// Each length form of a stored text: marker FF FE FF, then the length in
// UTF-16 code units in the shortest form that holds it.
struct LengthCase {
    size_t length;
    std::string prefix;
};

TEST(ArchiveTest, TextLengthForms) {
    // The lengths sit on both sides of each switch. 254 is the last to fit one byte, since FF
    // there announces a 16-bit length. 0xFFFE already takes 32 bits: as a 16-bit value after FF it
    // would be the UTF-16 marker itself, and 0xFFFF announces the longer form.
    const LengthCase cases[] = {
        {0, Bytes({0xFF, 0xFE, 0xFF, 0x00})},
        {1, Bytes({0xFF, 0xFE, 0xFF, 0x01})},
        {254, Bytes({0xFF, 0xFE, 0xFF, 0xFE})},
        {255, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        const CString text(L'я', static_cast<int>(c.length));
        const std::string bytes = Stored(text);
        ASSERT_EQ(bytes.size(), c.prefix.size() + 2 * c.length) << c.length;
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.length;
        if (c.length) {
            EXPECT_EQ(bytes.substr(c.prefix.size(), 2), Bytes({0x4F, 0x04})) << c.length;
        }
        // Starts at a value no case expects, so a count that was never set cannot pass for 0.
        size_t left = 99;
        EXPECT_EQ(Loaded(bytes, &left), text) << c.length;
        EXPECT_EQ(left, 0u);
    }
}

TEST(ArchiveTest, CharacterOutsideTheBasicPlaneIsASurrogatePair) {
    // 0x1F600 - 0x10000 = 0xF600 gives the pair D83D DE00. The stored length is therefore 3 code
    // units, while the text in memory has 2 characters.
    const CString text(std::wstring(L"a\U0001F600"));
    const std::string bytes = Stored(text);
    EXPECT_EQ(bytes, Bytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE}));
    const CString back = Loaded(bytes);
    EXPECT_EQ(back.GetLength(), 2);
    EXPECT_EQ(back, text);
}

// Older files hold 8-bit texts (Windows-1251) in each of the framework's
// length forms, and texts whose length uses the 8-byte form.
struct ReadCase {
    const char* what;
    std::string bytes;
    std::wstring text;
};

TEST(ArchiveTest, ReadsEveryFormOfTheFramework) {
    // 300 is 0x012C, stored as 2C 01 after the FF. Each length field filled with FF bytes hands
    // over to the next wider one: 1, 2, 4, then 8 bytes. Byte B8 is "ё" in Windows-1251.
    const ReadCase cases[] = {
        {"8-bit short", Bytes({0x03, 0xC0, 0xE1, 0xE2}), L"Абв"},
        {"8-bit empty", Bytes({0x00}), L""},
        {"8-bit word length", Bytes({0xFF, 0x2C, 0x01}) + Repeat("\xB8", 300), std::wstring(300, L'ё')},
        {"8-bit dword length", Bytes({0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 'o', 'k'}), L"ok"},
        {"UTF-16 dword length", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x16, 0x04}), L"Ж"},
        {"UTF-16 qword length",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 'z', 0}), L"z"},
    };
    for (const auto& c : cases) {
        size_t left = 99;
        EXPECT_EQ(Loaded(c.bytes, &left), CString(c.text)) << c.what;
        EXPECT_EQ(left, 0u) << c.what;
    }
}

TEST(ArchiveTest, EightBitTextIsWrittenBackAsUtf16) {
    // The 7 bytes read become 16: the marker and length take 4, and the six letters two each.
    const CString text = Loaded(Bytes({0x06, 0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}));
    EXPECT_EQ(text, L"Привет");
    EXPECT_EQ(Stored(text), Bytes({0xFF, 0xFE, 0xFF, 0x06, 0x1F, 0x04, 0x40, 0x04, 0x38, 0x04, 0x32, 0x04, 0x35,
                                   0x04, 0x42, 0x04}));
}

// A length the file cannot hold is refused at once, never allocated.
TEST(ArchiveTest, LengthsBeyondTheBytesLeftAreRefused) {
    // The first two claim one or more characters too many, the next two claim huge lengths, where
    // doubling the last for UTF-16 would overflow 64 bits, and the final two end inside or before
    // the length.
    const std::string cases[] = {
        Bytes({0x05, 'a', 'b'}),
        Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0}),
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F}),
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
               0xFF}),
        Bytes({0xFF, 0xFE}),
        Bytes({}),
    };
    for (const auto& bytes : cases) {
        // Caught by hand because EXPECT_THROW would check the type of the exception but not its
        // cause.
        try {
            Loaded(bytes);
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveTest, CheckCountWeighsTheBytesLeft) {
    CArchive ar(std::string(100, '\0'));
    // 2 times 50 uses up the 100 bytes exactly and still passes; 3 times 50 needs 150. The last
    // count would be -1 if taken as signed and slip through a simple comparison.
    EXPECT_NO_THROW(ar.CheckCount(2, 50));
    EXPECT_THROW(ar.CheckCount(3, 50), CArchiveException);
    EXPECT_THROW(ar.CheckCount(0xFFFFFFFFFFFFFFFFull, 1), CArchiveException);
}

}  // namespace
