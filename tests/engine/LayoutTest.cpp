/*
 * Checks the layout pieces of the expander: styled blocks, values cut into form lines, and image
 * tags. The helpers make a new parser for each call, so what carries over between calls sits in
 * the document's build state, such as the open-span flag and the hand cursor option. Most tests
 * call a parser method directly and then expand a template that reaches the same code. The image
 * tests also replace the global application folders, which have to be saved before and restored
 * after each test.
 */
#include "ExpanderTestSupport.h"

#include "platform/AppFolders.h"
#include "platform/FileIo.h"
#include "../TextCases.h"

#include <filesystem>
#include <unistd.h>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Both prefixes stop right after "width:", so an expected value goes on with the number. They
// differ in the cursor alone.
const CString kPlain = L"</SPAN><SPAN STYLE='cursor:default;vertical-align:top;width:";
const CString kHand = L"</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:";

class Layout : public ExpanderFixture {
protected:
    // Takes the inside of a field without its braces. The parser is gone on return, but the span
    // flag it set stays in the document.
    CString Block(const wchar_t* text) {
        CParser parser(&m_doc);
        return parser.FormatBlock(text);
    }
    CString Line(const wchar_t* value, int line, int width) {
        CParser parser(&m_doc);
        return parser.GetLine(value, line, width);
    }
};

TEST_F(Layout, BlocksWithWidthsAndAlignments) {
    // The styles come out in a fixed order, whatever the order of the words: underline, bold,
    // italic in the field give italic, bold, underline in the style. Of ПРАВ and ЦЕНТР together,
    // ПРАВ is kept. Widths end up between 0 and 65535, and a missing one gives 0.
    const TextCase cases[] = {
        {L"БЛОК:50", L"50%;'>"},
        {L"BLOCK:40:CENTER:NORMAL", L"40%;text-align:center;font-style:normal;font-weight:normal;'>"},
        {L"БЛОК:30:ПРАВ:ПОДЧЕРК:ЖИР:КУРСИВ",
         L"30%;text-align:right;font-style:italic;font-weight:bold;border-bottom-style:solid;border-bottom-color:black;"
         L"border-bottom-width:1px;'>"},
        {L"БЛОК:20:ПРАВ:ЦЕНТР", L"20%;text-align:right;'>"},
        {L"БЛОК:20:ЛЕВ", L"20%;text-align:left;'>"},
        {L"BLOCK:25:LEFT:BOLD:UNDERLINE",
         L"25%;text-align:left;font-weight:bold;border-bottom-style:solid;border-bottom-color:black;"
         L"border-bottom-width:1px;'>"},
        {L"БЛОК:10:НОРМА", L"10%;font-style:normal;font-weight:normal;'>"},
        {L"БЛОК", L"0%;'>"},
        {L"БЛОК:", L"0%;'>"},
        // A negative width is none, not 65531%.
        {L"БЛОК:-5", L"0%;'>"},
        {L"БЛОК:99999", L"65535%;'>"},
    };
    for (const TextCase& c : cases) {
        // Cleared for each case, since the flag left at 1 by the case before would let the check
        // below pass by itself.
        m_doc.m_build.m_bSpanOpen = 0;
        EXPECT_EQ(Block(c.text), kPlain + c.expected) << c.text;
        EXPECT_EQ(m_doc.m_build.m_bSpanOpen, 1) << c.text;
    }
}

TEST_F(Layout, NumberedBlocksAndTheHandCursor) {
    // A numbered block makes two spans, a 5% one for the number and the 70% one asked for, both
    // with the hand cursor even though the option has not been set. The counter field stays in
    // braces, because FormatBlock returns it unexpanded.
    EXPECT_EQ(Block(L"БЛОК:70:WITHNUMBEROFCLAUSE"),
              L"</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:5%;text-align:right;'>"
              L"{<<NUMBEROFCLAUSE=NUMBEROFCLAUSE+1}.&nbsp;&nbsp;" +
                  kHand + L"70%;'>");
    // The hand cursor is what the main window gave the build under way.
    m_doc.m_build.m_options.bHandCursor = 1;
    EXPECT_EQ(Block(L"БЛОК:50"), kHand + L"50%;'>");
    m_doc.m_build.m_options.bHandCursor = 0;
    EXPECT_EQ(Block(L"БЛОК:50"), kPlain + L"50%;'>");
}

TEST_F(Layout, BlocksInTemplates) {
    EXPECT_EQ(Expand(L"{БЛОК: 30 :ПРАВ}Подпись"), kPlain + L"30%;text-align:right;'>Подпись");
    // Equality with the direct result means that the counter field in braces is still in the text
    // after this expansion.
    EXPECT_EQ(Expand(L"{БЛОК: 70 :WITHNUMBEROFCLAUSE}"), Block(L"БЛОК:70:WITHNUMBEROFCLAUSE"));
    EXPECT_EQ(m_doc.m_build.m_bSpanOpen, 1);
}

TEST_F(Layout, FormLinesCutAtAWidth) {
    const wchar_t kContract[] = L"Настоящий договор составлен в двух экземплярах, имеющих одинаковую юридическую силу";
    const struct {
        const wchar_t* value;
        int line;
        int width;
        const wchar_t* expected;
    } cases[] = {
        {kContract, 1, 20, L"Настоящий договор"},
        {kContract, 2, 20, L"составлен в двух"},
        {kContract, 3, 20, L"экземплярах,"},
        {kContract, 4, 20, L"имеющих одинаковую"},
        {kContract, 5, 20, L"юридическую силу"},
        {kContract, 6, 20, L"&nbsp;"},
        {kContract, 60, 20, L"&nbsp;"},
        {kContract, 0, 20, L"Настоящий договор"},
        {L"hello world", 1, 11, L"hello"},
        {L"hello world", 2, 11, L"world"},
        {L"hello world", 1, 12, L"hello world"},
        {L"hello world", 2, 12, L"&nbsp;"},
        {L"abcdefghijklmnop", 1, 5, L"abcde"},
        {L"abcdefghijklmnop", 2, 5, L"fghij"},
        {L"abcdefghijklmnop", 4, 5, L"p"},
        {L"abc", 1, 0, L""},
        {L"abc", 2, 0, L""},
        {L"abc", 3, -4, L""},
        {L"", 1, 10, L"&nbsp;"},
        {L"", 3, 10, L"&nbsp;"},
        // An absurd line number ends at once: nothing changes after the value runs out.
        {L"abc def", 2000000000, 0, L""},
        {L"abc def", 2000000000, 3, L"&nbsp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Line(c.value, c.line, c.width), CString(c.expected)) << c.value << " " << c.line << " " << c.width;

    // The blank at the break stays at the head of the rest, though GetLine returns the second line
    // without it. A value shorter than the width leaves nothing.
    CParser parser(&m_doc);
    EXPECT_EQ(parser.DropFirstLine(L"hello world", 8), CString(L" world"));
    EXPECT_EQ(parser.DropFirstLine(L"hello", 8), CString());
    EXPECT_EQ(parser.DropFirstLine(L"", 8), CString());

    // (The capitals of ПО put the value in lower case.)
    Answer(L"Адрес", L"улица тверская дом один квартира два");
    EXPECT_EQ(Expand(L"{адрес[1ПО15]}|{адрес[2ПО15]}|{адрес[3ПО15]}|{адрес[4ПО15]}"),
              CString(L"улица тверская|дом один|квартира два|&nbsp;"));
    // Blanks inside the index, as templates write it, select the same lines.
    EXPECT_EQ(Expand(L"{адрес[1 ПО 15]}|{адрес[2 по 15]}"), CString(L"улица тверская|дом один"));
}

class ImageTags : public Layout {
protected:
    void SetUp() override {
        // The folders are global to the test process, so they are saved before being changed;
        // otherwise later tests would search the temporary ones.
        m_saved = g_appFolders;
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        m_root = fs::temp_directory_path() / ("ordovell-images-" + std::to_string(::getpid()));
        for (const char* folder : {"pictures", "my", "doc"}) fs::create_directories(m_root / folder);
        g_appFolders.m_strPicturesFolder = FromFsPath(m_root / "pictures") + L"/";
        g_appFolders.m_strMyPictures = FromFsPath(m_root / "my") + L"/";
        // The document itself is never written; its path serves to make "doc" the folder beside
        // it.
        m_doc.m_strFilePath = FromFsPath(m_root / "doc" / "Договор.ordv");
    }
    void TearDown() override {
        g_appFolders = m_saved;
        // With an error code remove_all does not throw on a file system error, so a failed cleanup
        // does not fail the test.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    CString Touch(const char* folder, const wchar_t* name) {
        const fs::path path = m_root / folder / ToFsPath(name);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path) << "image";
        return FromFsPath(path);
    }
    CString Tag(const wchar_t* name) {
        CParser parser(&m_doc);
        return parser.MakeImageTag(name);
    }

    CAppFolders m_saved;
    fs::path m_root;
};

// The order in which the files appear matters: the copy beside the document is found while it is
// the only one, then the copy in the pictures folder takes precedence. The tag comes back in
// double quotes, as a text literal for the expander.
TEST_F(ImageTags, FoundAndMissing) {
    EXPECT_EQ(Tag(L"logo.png"), CString());
    const CString besideDocument = Touch("doc", L"logo.png");
    EXPECT_EQ(Tag(L"logo.png"), L"\"<img src='" + besideDocument + L"' />\"");
    EXPECT_EQ(Tag(L"\\logo.png"), L"\"<img src='" + besideDocument + L"' />\"");
    const CString inPictures = Touch("pictures", L"logo.png");
    EXPECT_EQ(Tag(L"logo.png"), L"\"<img src='" + inPictures + L"' />\"");
    const CString mine = Touch("my", L"only-mine.png");
    EXPECT_EQ(Tag(L"only-mine.png"), L"\"<img src='" + mine + L"' />\"");
    // A path of its own is used as written.
    EXPECT_EQ(Tag(besideDocument), L"\"<img src='" + besideDocument + L"' />\"");
    // A full path that does not exist gives nothing, even though a logo.png lies in the pictures
    // folder: there is no fallback to the bare file name.
    EXPECT_EQ(Tag(L"C:\\Pictures\\logo.png"), CString());
}

// A quote or an angle bracket in the path stays inside the attribute.
TEST_F(ImageTags, PathIsEscapedInsideItsAttribute) {
    const CString path = Touch("doc", L"O'Brien & <Sons>.png");
    CString escaped = path;
    // The ampersand goes first; replaced later, it would also change the "&" of the entities just
    // written, such as "&#39;".
    escaped.Replace(L"&", L"&amp;");
    escaped.Replace(L"'", L"&#39;");
    escaped.Replace(L"<", L"&lt;");
    escaped.Replace(L">", L"&gt;");
    EXPECT_EQ(Tag(L"O'Brien & <Sons>.png"), L"\"<img src='" + escaped + L"' />\"");
}

TEST_F(ImageTags, InTemplates) {
    const CString path = Touch("doc", L"LOGO.PNG");
    // The file name is in capitals and the field in small letters, yet the tag is expected with
    // the file's own spelling. The double quotes seen in the direct call are gone after expansion.
    EXPECT_EQ(Expand(L"{logo.png}"), L"<img src='" + path + L"' />");
    // A missing image leaves an empty text between the brackets, not a red error.
    EXPECT_EQ(Expand(L"[{нет.gif}]"), CString(L"[]"));
}

} // namespace
