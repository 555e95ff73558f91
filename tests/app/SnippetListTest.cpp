// The snippet lists of the text picker: one archive file per question in the
// dict folder, named so that every name stays one file inside it.
#include "app/SnippetLists.h"

#include "AppTestSupport.h"
#include "model/Trees.h"
#include "platform/Archive.h"
#include "platform/Convert.h"
#include "platform/FileIo.h"
#include "desk/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Turns wide text into UTF-8, so that failure messages show the letters and lengths can be counted
// in bytes.
std::string U8(const CString& text) { return WideToUtf8(text.str()); }

class SnippetListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a folder. The dict path
        // below ends in a slash because list paths are made by joining the folder and the file
        // name directly.
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(m_dir.path() + "/dict");
        m_dict = CString((m_dir.path() + "/dict/").toStdWString());
        MessageBoxLog::Reset();
    }
    // The message log is shared by the whole process, so it is emptied on both sides of a test;
    // otherwise the message counts below would include older messages.
    void TearDown() override { MessageBoxLog::Reset(); }
    // Every file of the dict folder and beside it.
    std::vector<std::string> FilesUnder(const QString& folder) const {
        std::vector<std::string> files;
        // Paths are given relative to the temporary folder, so a list in its place starts with
        // "dict/" and one that landed beside the folder does not.
        for (const auto& entry : fs::recursive_directory_iterator(folder.toStdString()))
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(m_dir.path().toStdString()));
        return files;
    }
    std::vector<CString> Stored(const CString& question) {
        // A fresh list object is opened, so the snippets come from the file and not from the
        // memory of the list under test.
        SnippetList list;
        list.Open(m_dict, question);
        return list.Snippets();
    }

    QTemporaryDir m_dir;
    CString m_dict;
};

TEST_F(SnippetListTest, EveryNameStaysOneFileInsideTheDictFolder) {
    // 300 letters of two bytes each make 600 bytes in UTF-8, far over the 255 bytes that common
    // file systems allow for a name.
    const std::wstring longName(300, L'Щ');
    const wchar_t* names[] = {L"..", L"../../escape", L"/etc/passwd", L"a/b", L"&slash;..&slash;x", L"C:\\Windows\\x",
                              L"\\\\server\\share", L"123", L".hidden", L"%2F", L"строка\nвторая", longName.c_str()};
    for (const wchar_t* name : names) {
        SnippetList list;
        list.Open(m_dict, name);
        // The state is Stored even though no file exists yet for this name; only a file that
        // cannot be read gives another state.
        EXPECT_EQ(list.GetState(), SnippetList::State::Stored) << U8(name);
        EXPECT_TRUE(list.Add(L"фрагмент " + CString(name)));
        const fs::path path = ToFsPath(list.Path());
        // The parents are compared after normalising, so a slash or a ".." that got through in the
        // file name would change the parent and fail here.
        EXPECT_EQ(path.parent_path().lexically_normal(), ToFsPath(m_dict).parent_path().lexically_normal()) << U8(name);
        EXPECT_TRUE(fs::is_regular_file(path)) << U8(name);
        EXPECT_LE(path.filename().string().size(), 255u);
        EXPECT_EQ(Stored(name), std::vector<CString>{L"фрагмент " + CString(name)}) << U8(name);
    }
    // One file per name, all in the dict folder, no two names sharing one.
    const std::vector<std::string> files = FilesUnder(m_dir.path());
    // The count catches two mistakes at once: names that share a file lower it, and so does a file
    // that escaped above the temporary folder, where FilesUnder does not look.
    EXPECT_EQ(files.size(), std::size(names));
    for (const std::string& file : files) EXPECT_EQ(file.rfind("dict/", 0), 0u) << file;
    // Only the first dot is escaped: "%2E", the second dot, then ".lst" give "%2E..lst". An empty
    // name becomes a lone "%", and "123" ends up there too because its digits are dropped first.
    EXPECT_EQ(SnippetListFileName(L".."), CString(L"%2E..lst"));
    EXPECT_EQ(SnippetListFileName(L""), CString(L"%.lst"));
    EXPECT_EQ(SnippetListPath(m_dict, L"123"), m_dict + L"%.lst") << "a name of digits only";
    EXPECT_EQ(SnippetListFileName(L"Город"), CString(L"Город.lst"));
}

TEST_F(SnippetListTest, OverlongNamesKeepTheirBeginningAndDifferByTheirHash) {
    // Each name is 201 letters or 402 bytes, and the two differ only in the last letter. That
    // letter lies past the cut, so the beginnings that are kept are equal and the hash alone tells
    // the files apart.
    const CString a(std::wstring(200, L'Ж') + L"а");
    const CString b(std::wstring(200, L'Ж') + L"б");
    const CString fileA = SnippetListFileName(a), fileB = SnippetListFileName(b);
    EXPECT_NE(fileA, fileB);
    EXPECT_LE(U8(fileA).size(), 255u);
    EXPECT_EQ(fileA.Left(10), CString(std::wstring(10, L'Ж')));
    EXPECT_GE(fileA.Find(L"%%"), 0);
    EXPECT_EQ(fileA.Right(4), CString(L".lst"));
    EXPECT_EQ(SnippetListFileName(a), fileA) << "the same name gives the same file every time";
}

TEST_F(SnippetListTest, QuestionsDifferingInDigitsShareOneList) {
    EXPECT_EQ(SnippetListName(L"Товар12"), CString(L"Товар"));
    SnippetList first;
    first.Open(m_dict, L"Товар1");
    first.Add(L"Бумага");
    // The second list is opened only after the first has added its snippet. It finds the snippet
    // because Add saves at once, with no separate save call.
    SnippetList second;
    second.Open(m_dict, L"Товар2");
    EXPECT_EQ(second.Path(), first.Path());
    EXPECT_EQ(second.Snippets(), std::vector<CString>{L"Бумага"});
}

TEST_F(SnippetListTest, AddingIgnoresBlanksEditingAndDeletingMatchExactly) {
    SnippetList list;
    list.Open(m_dict, L"Суд");
    EXPECT_TRUE(list.Add(L"Арбитражный суд  г. Москвы"));
    EXPECT_FALSE(list.Add(L"Арбитражныйсудг.Москвы")) << "the same snippet once blanks are gone";
    EXPECT_FALSE(list.Add(L"   ")) << "nothing but blanks";
    EXPECT_TRUE(list.Add(L"арбитражный суд"));
    EXPECT_TRUE(list.Add(L"Бабушкинский районный суд"));
    // The order ignores letter case. By plain character codes the line with the small "а" would
    // come last, since capital Cyrillic letters have lower codes; without case it is the beginning
    // of the next line and so comes first.
    EXPECT_EQ(list.SortedLines(), (std::vector<CString>{L"арбитражный суд", L"Арбитражный суд  г. Москвы",
                                                        L"Бабушкинский районный суд"}));
    EXPECT_EQ(FindLineNoCase(list.SortedLines(), L"АРБИТРАЖНЫЙ СУД"), 0);
    EXPECT_EQ(FindLineNoCase(list.SortedLines(), L"Арбитражный суд г. Москвы"), -1) << "selection is exact but for case";

    // Replace returns how many snippets it changed. This text has one blank where the stored one
    // has two, so nothing matches, although Add would have taken the two for the same snippet.
    EXPECT_EQ(list.Replace(L"Арбитражный суд г. Москвы", L"x"), 0) << "edits match exactly";
    // The new text is already in the list, and Replace does not refuse it as Add would. The list
    // now holds that snippet twice.
    EXPECT_EQ(list.Replace(L"арбитражный суд", L"Бабушкинский районный суд"), 1);
    EXPECT_FALSE(list.Remove(L"бабушкинский районный суд"));
    // Remove takes out one of the two equal snippets, which is why one of them is still stored
    // below. The call before it fails on the small first letter alone.
    EXPECT_TRUE(list.Remove(L"Бабушкинский районный суд"));
    EXPECT_EQ(Stored(L"Суд"), (std::vector<CString>{L"Арбитражный суд  г. Москвы", L"Бабушкинский районный суд"}))
        << "file order is the order of addition; an edit may equal another snippet";
}

TEST_F(SnippetListTest, TheFileIsTheArchiveOfASnippetShell) {
    SnippetList list;
    list.Open(m_dict, L"Город");
    list.Add(L"Москва");
    list.Add(L"Санкт-Петербург");
    // Each snippet is a section of the shell that carries its text as the name in its header and
    // has no paragraphs. An archive made from bytes is read from; one made empty, as further down,
    // is written to.
    CShell shell;
    CArchive ar(ReadWholeFile(list.Path()));
    shell.Serialize(ar);
    ASSERT_EQ(shell.GetRazCount(), 2);
    EXPECT_EQ(shell.GetRaz(1)->m_header.m_strName, CString(L"Санкт-Петербург"));
    EXPECT_EQ(shell.GetRaz(1)->GetParCount(), 0);

    // A shorter list replaces the file whole: nothing of the longer one stays.
    list.Remove(L"Санкт-Петербург");
    CArchive again(ReadWholeFile(list.Path()));
    CShell shorter;
    shorter.Serialize(again);
    EXPECT_EQ(shorter.GetRazCount(), 1);
    CArchive rewritten;
    shorter.Serialize(rewritten);
    // The comparison is byte for byte: had the shorter list been written over the longer one in
    // place, the old tail would make the file longer than the rewritten archive.
    EXPECT_EQ(ReadWholeFile(list.Path()), rewritten.GetBuffer());
}

TEST_F(SnippetListTest, AnEmptyFileIsAnEmptyList) {
    const CString path = SnippetListPath(m_dict, L"Город");
    ASSERT_TRUE(WriteTextFile(QString::fromStdWString(path.str()), QByteArray()));
    SnippetList list;
    list.Open(m_dict, L"Город");
    // A file of zero bytes counts as a readable list without snippets, so the next Add may save to
    // it. A file with bytes that make no shell is treated differently, as the next test shows.
    EXPECT_EQ(list.GetState(), SnippetList::State::Stored);
    EXPECT_TRUE(list.Snippets().empty());
    EXPECT_TRUE(list.Add(L"Тверь"));
    EXPECT_EQ(Stored(L"Город"), std::vector<CString>{L"Тверь"});
}

TEST_F(SnippetListTest, ADamagedListIsReportedAndNeverOverwritten) {
    const CString path = SnippetListPath(m_dict, L"Город");
    // The length is given because the zero bytes would otherwise end the text early: 4 bytes and
    // 24 letters and blanks make 28.
    const QByteArray damaged("\x05\x00\x00\x00garbage that is no shell", 28);
    ASSERT_TRUE(WriteTextFile(QString::fromStdWString(path.str()), damaged));
    SnippetList list;
    list.Open(m_dict, L"Город");
    EXPECT_EQ(list.GetState(), SnippetList::State::Unreadable);
    std::vector<RecordedMessage> messages = MessageBoxLog::Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_GE(messages[0].text.Find(L"не прочитан"), 0) << U8(messages[0].text);
    // Add reports success although nothing is saved: in the Unreadable state the list lives in
    // memory only, and the damaged bytes stay as they were.
    EXPECT_TRUE(list.Add(L"Тверь")) << "the run goes on with the list in memory";
    EXPECT_EQ(list.Snippets(), std::vector<CString>{L"Тверь"});
    EXPECT_EQ(ReadTextFile(QString::fromStdWString(path.str())), damaged);
    EXPECT_TRUE(MessageBoxLog::Take().empty()) << "reported once";
}

TEST_F(SnippetListTest, AFailedSaveLeavesTheFileWholeAndIsReportedOnce) {
    SnippetList list;
    list.Open(m_dict, L"Город");
    list.Add(L"Москва");
    const std::string before = ReadWholeFile(list.Path());
    // From here on writes fail. Both adds meet the fault, yet only one message may be logged for
    // them.
    SetWriteFaultForTesting([] { return true; });
    list.Add(L"Тверь");
    list.Add(L"Псков");
    // The fault is process-wide and must be lifted again, or the tests that follow could not write
    // their files.
    SetWriteFaultForTesting(nullptr);
    EXPECT_EQ(ReadWholeFile(list.Path()), before) << "the old list stays whole";
    EXPECT_EQ(MessageBoxLog::Take().size(), 1u);
    EXPECT_EQ(FilesUnder(m_dir.path()).size(), 1u) << "no temporary file left behind";
}

}  // namespace
