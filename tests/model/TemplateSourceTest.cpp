// The readable source form of template files: packing gives the bytes the
// program saves, unpacking gives a source that packs back into them, and a
// source written by hand reads as its writer means it.
#include "model/TemplateSource.h"

#include "platform/Archive.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error, so a caller that needs the file
// has to check for that itself.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The archive is made without bytes, so Serialize writes into it; the result is what every test
// here takes as the saved form of a template.
std::string Saved(CBody& body) {
    CArchive ar;
    body.Serialize(ar);
    return ar.GetBuffer();
}

// A TemplateSourceError is let through to the caller: the test of mistakes depends on catching it
// here, and in the other tests it ends the test as failed.
CBody Read(std::string_view source) {
    CBody body;
    ReadTemplateSource(source, body);
    return body;
}

// Every field set, texts that cannot stand unquoted, a long text, a nested
// shell of sub-questions and numbers at their limits.
CBody AwkwardBody() {
    CBody body;
    CPun& document = body.m_shellPage.m_header;
    document.m_nType = 3;
    document.m_nParam5 = 86;
    document.m_dParam1 = 46000.25;
    // NaN is unequal even to itself, so a body holding it can only be compared through its saved
    // bytes.
    document.m_dParam2 = std::numeric_limits<double>::quiet_NaN();
    CRaz* setup = body.m_shellPage.AddRaz();
    // Minus zero compares equal to zero. An unpacker that left out fields by testing for == 0
    // would lose the sign, and the bytes would differ.
    setup->m_header.m_dParam1 = -0.0;
    // The highest value that fits 16 bits; the test of mistakes expects 70000 to be refused with a
    // message naming this limit.
    setup->m_header.m_nParam1 = 65535;
    setup->AddPar()->m_header.m_strValue = L"Страница {НОМЕРСТРАНИЦЫ}";

    CRaz* section = body.m_shellText.AddRaz();
    section->m_header.m_nType = 1;
    CPar* paragraph = section->AddPar();
    // Long enough to be spread over several source lines. It also holds quotes, nested braces and
    // two blanks in a row ("именуемый  в"), which must survive the breaking and joining of lines.
    paragraph->m_header.m_strValue =
        L"{ЕСЛИ Сторона = \"юрлицо\" ТО \"{Сторона}, в лице {Р:должность} {Р:фио}, действующего на основании "
        L"Устава\" ИНАЧЕ \"{фио}\"}, именуемый  в дальнейшем «Заказчик», с одной стороны, и {исполнитель}, "
        L"с другой стороны, заключили настоящий договор о нижеследующем:";
    // Blanks at the ends of a plain value are not kept, so this text survives only in quoted form.
    paragraph->AddPun()->m_strValue = L"  leading and trailing blanks\t";
    // A text that itself begins with a quote would be read as a quoted value if it were written
    // plainly.
    paragraph->AddPun()->m_strValue = L"\"quoted\" at the start";
    // Line ends, the backslash and a control character each need an escape, since a record's field
    // is read line by line.
    paragraph->AddPun()->m_strValue = L"line one\r\nline two\\ with a backslash and \u2028 \u0001";
    // 300 letters without a single blank: there is no place to break this text between words.
    paragraph->AddPun()->m_strValue = std::wstring(300, L'ж');
    // Begins with the comment sign and contains the continuation sign; both must come back as
    // plain text.
    paragraph->AddPun()->m_strCaption = L"# not a comment | nor a continuation";

    CRaz* page = body.m_shellInterview.AddRaz();
    page->m_header.m_strName = L"Стороны";
    CPar* question = page->AddPar();
    question->m_header.m_strName = L"Адрес";
    question->m_header.m_dParam2 = 3;
    question->m_header.m_strCondition = L"Сторона = \"физлицо\"";
    question->AddPun()->m_strValue = L"вариант";
    // An entry's own shell holds sub-questions, which the source writes between "sub" and "end".
    CRaz* subPage = question->m_shell.AddRaz();
    subPage->AddPar()->m_header.m_strName = L"Индекс";
    return body;
}

TEST(TemplateSource, UnpackingAndPackingGiveTheSavedBytesBack) {
    CBody body = AwkwardBody();
    const std::string bytes = Saved(body);
    // Filled beforehand to prove that unpacking clears the note when there is nothing to report,
    // instead of leaving the caller's old text.
    std::string note = "stale";
    const std::string source = UnpackTemplateFile(bytes, &note);
    EXPECT_EQ(note, "");
    EXPECT_EQ(PackTemplateSource(source), bytes);
    // Unpacking is stable: the packed source unpacks into the same source.
    EXPECT_EQ(UnpackTemplateFile(PackTemplateSource(source)), source);
    // The source is made of short lines and keeps braces on one line.
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        // Lines with this letter are passed over because the run of 300 cannot be broken at a
        // blank. The others are measured in wide characters, not bytes: a Cyrillic letter takes
        // two bytes in UTF-8 and would count double.
        if (line.find("ж") == std::string::npos) {
            EXPECT_LE(Utf8ToWide(line).size(), 110u) << line;
        }
        // The two fields inside the condition must stand on the line where the condition opens,
        // with their blank between them; a line break there would make find fail.
        if (line.find("{ЕСЛИ") != std::string::npos) {
            EXPECT_NE(line.find("{Р:должность} {Р:фио}"), std::string::npos);
        }
    }
}

TEST(TemplateSource, EveryLibraryFileIsItsPackedSourceAndRoundTrips) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ORDOVELL_LIBRARY_SOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        // The suffix ".ordv.txt" has 9 characters. The length is tested first because size() - 9
        // on a shorter name would wrap around and make substr throw.
        if (name.size() < 9 || name.substr(name.size() - 9) != ".ordv.txt") continue;
        ++files;
        const fs::path relative = fs::relative(entry.path(), ORDOVELL_LIBRARY_SOURCE_DIR);
        // stem() drops only the last extension, so "x/a.ordv.txt" is looked up as "x/a.ordv" under
        // the folder of packed files.
        const fs::path packed = fs::path(ORDOVELL_LIBRARY_DIR) / relative.parent_path() / relative.stem();
        SCOPED_TRACE(relative.string());
        const std::string bytes = ReadBytes(packed);
        // ReadBytes gives an empty string for a missing file, so this is where a file that was not
        // packed shows up. It ends the test at once, as the comparisons below would have nothing
        // to compare.
        ASSERT_FALSE(bytes.empty()) << "the build packs every source";
        // A source that names the program's addresses is packed from its copy
        // with the addresses filled in.
        const fs::path configured = fs::path(ORDOVELL_CONFIGURED_SOURCE_DIR) / relative;
        const fs::path source = fs::exists(configured) ? configured : entry.path();
        // Compared as a whole: a difference in bytes is not worth printing.
        EXPECT_TRUE(PackTemplateSource(ReadBytes(source)) == bytes) << "the packed file is its source";
        std::string note;
        EXPECT_TRUE(PackTemplateSource(UnpackTemplateFile(bytes, &note)) == bytes) << "unpacked and packed again";
        EXPECT_EQ(note, "");
    }
    // Without this the test would pass when the folder holds no sources, having compared nothing.
    EXPECT_GT(files, 0);
    // The help document of the program folder likewise.
    const std::string help = ReadBytes(ORDOVELL_HELP_FILE);
    EXPECT_TRUE(PackTemplateSource(ReadBytes(ORDOVELL_HELP_SOURCE)) == help);
    EXPECT_TRUE(PackTemplateSource(UnpackTemplateFile(help)) == help);
}

TEST(TemplateSource, HandWrittenSourceReadsAsMeant) {
    // One source covers the forms a writer may use: a comment with a CRLF end, a style defined
    // before the parts, both kinds of continuation, a quoted value with escapes, and a sub block
    // in the middle of a question's options.
    const CBody body = Read(
        "# a comment\r\n"
        "style clause\n"
        "  numbering: 2\n"
        "  included: 1\n"
        "  face: Times New Roman\n"
        "  size: 12\n"
        "[page setup]\n"
        "marker: 86\n"
        "setup\n"
        "  width: 210\n"
        "  height: 297\n"
        "[text]\n"
        "section\n"
        "  kind: 1\n"
        "  paragraph clause\n"
        "    size: 14\n"
        "    text: Поставщик обязуется\n"
        "      | передать товар   \n"
        "      \\ {СТРОКА:}\n"
        "  entry\n"
        "    value: \"  two\\nlines \\u00A0\"\n"
        "[interview]\n"
        "page\n"
        "  name: Стороны\n"
        "  question\n"
        "    name: Сторона\n"
        "    type: 7\n"
        "    hide-if: Вид = \"нет\"\n"
        "    referent: 3\n"
        "    option\n"
        "      text: юрлицо\n"
        "      chosen: 1\n"
        "    sub\n"
        "      page\n"
        "        question\n"
        "          prompt: Индекс\n"
        "    end\n"
        "    option\n"
        "      show-if: Вид = 1\n");
    EXPECT_EQ(body.m_shellPage.m_header.m_nParam5, 86);
    EXPECT_EQ(body.m_shellPage.GetRaz(0)->m_header.m_dParam1, 210.0);
    // Width and height land in fields of different types: the width in a double, the height in an
    // integer.
    EXPECT_EQ(body.m_shellPage.GetRaz(0)->m_header.m_nParam1, 297);
    const CPun& first = body.m_shellText.GetRaz(0)->GetPar(0)->m_header;
    // The paragraph sets neither this field nor the next one; both values come from the style
    // "clause" named on its line.
    EXPECT_EQ(first.m_nType, 2);
    EXPECT_EQ(first.m_nSelected, 1);
    EXPECT_EQ(first.m_nParam1, 14) << "a field after the style wins";
    EXPECT_EQ(first.m_strCaption, L"Times New Roman");
    // A "|" line is joined with one blank and a "\" line with none. The three blanks after "товар"
    // are dropped, so "товар" and "{СТРОКА:}" touch.
    EXPECT_EQ(first.m_strValue, L"Поставщик обязуется передать товар{СТРОКА:}");
    EXPECT_EQ(body.m_shellText.GetRaz(0)->GetPar(1)->m_header.m_strValue, L"  two\nlines \u00A0");
    const CPar* question = body.m_shellInterview.GetRaz(0)->GetPar(0);
    EXPECT_EQ(question->m_header.m_strCondition, L"Вид = \"нет\"");
    EXPECT_EQ(question->m_header.m_dParam2, 3.0);
    // Asserted, not expected, because the lines below reach for option 1.
    ASSERT_EQ(question->GetPunCount(), 2) << "an item after \"end\" belongs to the entry again";
    EXPECT_EQ(question->GetPun(0)->m_nSelected, 1);
    EXPECT_EQ(question->GetPun(1)->m_strCondition, L"Вид = 1");
    EXPECT_EQ(question->m_shell.GetRaz(0)->GetPar(0)->m_header.m_strCaption, L"Индекс");
}

TEST(TemplateSource, MistakesAreReportedWithTheirLine) {
    // The line counts from 1, blank lines included; "says" is a part of the message, so the rest
    // of its wording may change freely.
    struct Case {
        const char* source;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"[text]\nsection\n  paragraph\n    numbering: 70000\n", 4, "65535"},
        {"[text]\nsection\n  size: twelve\n", 3, "whole number"},
        {"[text]\nsection\n  prompt: Имя\n", 3, "no field \"prompt\""},
        {"[interview]\n  question\n", 2, "needs a section"},
        {"[text]\n\nsection\n  paragraph heading\n", 4, "unknown style"},
        {"[interview]\npage\n  name: \"unclosed\n", 3, "not closed"},
        {"[interview]\npage\n  name: \"bad \\q\"\n", 3, "unknown escape"},
        {"| stray\n", 1, "continuation"},
        {"[text]\n[page setup]\n", 2, "order"},
        {"[text]\nsection\n  paragraph\n    sub\n", 4, "\"sub\" without its \"end\""},
        {"[text]\nsection\n  end\n", 3, "without \"sub\""},
        {"[text]\nsection\n  size: 12\n    | 14\n", 3, "cannot continue"},
        {"name: x\n", 1, "outside a record"},
        {"[text]\nsectoin\n", 2, "unknown keyword"},
        {"[text]\nsection\n  question\n", 3, "unknown keyword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            Read(c.source);
            // Reached only if Read returns normally. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "read without complaint";
        } catch (const TemplateSourceError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(TemplateSource, FilesNotInSavedFormUnpackIntoWhatTheProgramWouldSave) {
    CBody body = AwkwardBody();
    const std::string bytes = Saved(body);
    // 4 + 2 * 6 = 16 bytes, as the six characters take two bytes each. Cutting the saved bytes
    // here leaves the body without its tag, ready to go behind another one.
    const size_t kTagBytes = 4 + 2 * 6;  // the marker, the length and "OVT4.0"
    std::string note;

    // An older tag is read and written as the program writes it.
    CArchive older;
    older.WriteString(L"OVT4.5");
    const std::string tagged = older.GetBuffer() + bytes.substr(kTagBytes);
    EXPECT_EQ(PackTemplateSource(UnpackTemplateFile(tagged, &note)), bytes);
    // The packed bytes differ from the file that was read, so the note must say something about
    // it.
    EXPECT_NE(note, "");

    // Bytes behind the interview tree are no part of the template.
    EXPECT_EQ(PackTemplateSource(UnpackTemplateFile(bytes + "junk", &note)), bytes);
    EXPECT_NE(note.find("4 bytes"), std::string::npos);

    // Refused tags and damaged files say so instead of giving a source.
    CArchive refused;
    refused.WriteString(L"OVT5.0");
    // The body behind the tag is intact, so only the tag can be the cause of the refusal.
    EXPECT_THROW(UnpackTemplateFile(refused.GetBuffer() + bytes.substr(kTagBytes)), TemplateSourceError);
    EXPECT_THROW(UnpackTemplateFile(bytes.substr(0, bytes.size() / 2)), TemplateSourceError);
    EXPECT_THROW(UnpackTemplateFile(""), TemplateSourceError);
}

TEST(TemplateSource, NumbersKeepEveryBit) {
    // Values that a short decimal form or a careless zero test would change: 0.1 has no exact
    // binary form, minus zero keeps a sign, 1e300 is far out of integer range, and infinity has no
    // digits at all.
    const double values[] = {0.1, -0.0, 1e300, 46000.999999999, std::numeric_limits<double>::infinity()};
    for (double value : values) {
        CBody body;
        body.m_shellPage.m_header.m_dParam1 = value;
        const std::string bytes = Saved(body);
        CBody back = Read(UnpackTemplateFile(bytes));
        // Compared as bits because == takes -0.0 and 0.0 for equal and would let a lost sign pass.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back.m_shellPage.m_header.m_dParam1), std::bit_cast<std::uint64_t>(value));
    }
}

}  // namespace
