#include "platform/AppFolders.h"

#include "../model/ModelTestSupport.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <ctime>

#include <cstdlib>
#include <set>

namespace {

namespace fs = std::filesystem;

class AppFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(ToFsPath(g_appFolders.m_strTempFolder)); }

    CString Root() const { return FromFsPath(m_root.path()); }
    void Touch(const CString& path, const std::string& bytes = "x") {
        if (ToFsPath(path).has_parent_path()) fs::create_directories(ToFsPath(path).parent_path());
        WriteBytes(path, bytes);
    }
    static void SetAge(const CString& path, int secondsAgo) {
        static const auto now = fs::file_time_type::clock::now();
        fs::last_write_time(ToFsPath(path), now - std::chrono::seconds(secondsAgo));
    }

    ScratchUserFolders m_folders;
    const TempFolder& m_root = m_folders.root();
};

TEST_F(AppFoldersTest, FoldersFromTheUserFolders) {
    const CString root = Root();
    EXPECT_EQ(g_appFolders.m_strDocumentsFolder, root + L"/docs/Ordovell/");
    EXPECT_EQ(g_appFolders.m_strDataParent, root + L"/local/Quorvane/");
    EXPECT_EQ(g_appFolders.m_strDataRoot, root + L"/local/Quorvane/Ordovell/");
    EXPECT_EQ(g_appFolders.m_strTempFolder, root + L"/local/Quorvane/Ordovell/temp/");
    EXPECT_EQ(g_appFolders.m_strDictFolder, root + L"/local/Quorvane/Ordovell/dict/");
    EXPECT_EQ(g_appFolders.m_strDataFolder, root + L"/local/Quorvane/Ordovell/data/");
    EXPECT_EQ(g_appFolders.m_strPicturesFolder, root + L"/docs/Ordovell/");
    EXPECT_EQ(g_appFolders.m_strMyPictures, root + L"/pics/");

    CAppFolders unknown;
    unknown.SetUserFolders(L"", L"", L"");
    EXPECT_EQ(unknown.m_strTempFolder, L"");
    EXPECT_EQ(unknown.m_strDocumentsFolder, L"");
    EXPECT_EQ(unknown.m_strMyPictures, L"");
}

TEST_F(AppFoldersTest, InitReadsTheUserDirectories) {
    const std::string root = m_root.path().string();
    fs::create_directories(m_root.path() / "config");
    std::ofstream(m_root.path() / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Документы\"\nXDG_PICTURES_DIR=\"/srv/Картинки\"\n";
    const char* names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "XDG_PICTURES_DIR"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);

    CAppFolders folders;
    folders.Init();
    EXPECT_EQ(folders.m_strDocumentsFolder, Root() + L"/Документы/Ordovell/");
    EXPECT_EQ(folders.m_strMyPictures, L"/srv/Картинки/");
    EXPECT_EQ(folders.m_strDataRoot, Root() + L"/.local/share/Quorvane/Ordovell/");
    EXPECT_FALSE(folders.m_strProgramFolder.IsEmpty());

    ::setenv("XDG_DATA_HOME", "/var/data", 1);
    ::setenv("XDG_DOCUMENTS_DIR", "/mnt/docs/", 1);
    folders.Init();
    EXPECT_EQ(folders.m_strDocumentsFolder, L"/mnt/docs/Ordovell/");
    EXPECT_EQ(folders.m_strTempFolder, L"/var/data/Quorvane/Ordovell/temp/");

    for (const auto& [name, value] : saved) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
}

struct CopyNameCase {
    const wchar_t* path;
    const wchar_t* name;
};

TEST(TempCopyNameTest, EveryPathHasItsOwnCopy) {
    const CopyNameCase cases[] = {
        {L"/Docs/a.ordv", L"~Docs~a.ordv"},
        {L"C:\\Docs\\a.ordv", L"C$\\Docs\\a.ordv"},
        {L"/a:b/c", L"~a$b~c"},
        {L"/a$b/c", L"~a%24b~c"},
        {L"/a~b/c", L"~a%7Eb~c"},
        {L"/a%24b/c", L"~a%2524b~c"},
        {L"/Документы/Договор.ordv", L"~Документы~Договор.ordv"},
    };
    std::set<CString> names;
    for (const auto& c : cases) {
        EXPECT_EQ(TempCopyName(c.path), c.name) << WideToUtf8(c.path);
        names.insert(TempCopyName(c.path));
    }
    EXPECT_EQ(names.size(), std::size(cases));
}

// A path whose encoded name would not fit a file name gets a name of the
// path's hash and the end of its encoded text: at most 240 bytes, never
// cutting a character, never one of an encoded path's names, and different
// for paths that differ anywhere.
CString Repeated(const wchar_t* piece, int times) {
    CString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

size_t Bytes(const CString& text) { return WideToUtf8(text.str()).size(); }

TEST(TempCopyNameTest, ALongPathGetsANameThatFits) {
    const CString downloads = L"/home/пользователь/Загрузки/";
    // A path whose encoded name is 240 bytes, and one a byte longer.
    const CString fits = L"/" + Repeated(L"a", 234) + L".ordv";
    const CString over = L"/" + Repeated(L"a", 235) + L".ordv";
    struct LongCase {
        const char* what;
        CString path;
        bool hashed;
    };
    const LongCase cases[] = {
        {"240 bytes", fits, false},
        {"241 bytes", over, true},
        {"110 Cyrillic letters in Downloads", downloads + Repeated(L"ж", 110) + L".ordv", true},
        {"a folder path of 300 bytes", L"/" + Repeated(L"п", 75) + L"/" + Repeated(L"д", 74) + L"/Договор.ordv", true},
        {"4,000 bytes", Repeated(L"/каталог", 266) + L"/Договор.ordv", true},
        {"four-byte characters", L"/" + Repeated(L"\U0001F4C4", 70) + L".ordv", true},
        {"characters the encoding writes", L"/" + Repeated(L"%$~:", 40) + L"/a.ordv", true},
    };
    std::set<CString> names;
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CString name = TempCopyName(c.path);
        names.insert(name);
        EXPECT_LE(Bytes(name), kMaxTempCopyNameBytes);
        EXPECT_EQ(name.Left(2) == L"%#", c.hashed);
        EXPECT_EQ(TempCopyName(c.path), name);
        if (!c.hashed) continue;
        // The hash, then the end of the encoded path, whole characters only.
        EXPECT_EQ(name.Mid(34, 1), L"~");
        const CString tail = name.Mid(35);
        CString encoded = c.path;
        encoded.Replace(L"%", L"%25");
        encoded.Replace(L"$", L"%24");
        encoded.Replace(L"~", L"%7E");
        encoded.Replace(L":", L"$");
        encoded.Replace(L"/", L"~");
        EXPECT_EQ(encoded.Right(tail.GetLength()), tail);
        EXPECT_GT(Bytes(name), kMaxTempCopyNameBytes - 4);
    }
    EXPECT_EQ(names.size(), std::size(cases));
    // Paths that differ in one letter, at the start, in the middle or at
    // the end, have names of their own.
    const CString path = L"/" + Repeated(L"папка", 30) + L"/" + Repeated(L"договор", 20) + L".ordv";
    std::set<CString> near{TempCopyName(path)};
    for (const int at : {1, 100, path.GetLength() - 6}) {
        CString other = path;
        other.SetAt(at, L'я');
        near.insert(TempCopyName(other));
    }
    EXPECT_EQ(near.size(), 4u);
}

// The hash that names a copy of a long path is the 128-bit FNV-1a of the
// path's UTF-8 bytes (known answers worked out apart): a copy left by one
// version of the program is found by the next.
TEST(TempCopyNameTest, TheHashOfALongPathIsFnv1a128) {
    const CString path = L"/home/юля/Документы/" + Repeated(L"д", 130) + L".ordv";
    EXPECT_EQ(TempCopyName(path), L"%#4b2037a25afa22e58691e53a94bb5f4c~" + Repeated(L"д", 100) + L".ordv");
    const CString latin = L"/" + Repeated(L"a", 300);
    EXPECT_EQ(TempCopyName(latin).Left(35), L"%#77dbbf07ebad383bc596bcd3e39cdc3a~");
}

// The saved copy comes back only when it is newer than the document and the
// document may be written; it is removed once it has come back.
struct RestoreCase {
    const char* what;
    int documentAge;  // seconds; -1: no document
    int copyAge;
    bool readOnly;
    const char* document;  // content afterwards
    bool copyKept;
    TempCopyRestore::Kind kind;
};

TEST_F(AppFoldersTest, RestoreFromTempCopy) {
    const RestoreCase cases[] = {
        {"newer copy", 100, 0, false, "copy", false, TempCopyRestore::Kind::Restored},
        {"stale copy", 0, 100, false, "document", true, TempCopyRestore::Kind::None},
        {"same age", 100, 100, false, "document", true, TempCopyRestore::Kind::None},
        // The document is read from the copy, which stays.
        {"read-only document", 100, 0, true, "document", true, TempCopyRestore::Kind::NotWritten},
        {"missing document", -1, 0, false, "copy", false, TempCopyRestore::Kind::Restored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CString doc = Root() + L"/docs/Договор.ordv";
        const CString copy = g_appFolders.m_strTempFolder + TempCopyName(doc);
        fs::remove(ToFsPath(doc));
        Touch(copy, "copy");
        SetAge(copy, c.copyAge);
        if (c.documentAge >= 0) {
            Touch(doc, "document");
            SetAge(doc, c.documentAge);
            if (c.readOnly) MakeReadOnly(doc);
        }
        const TempCopyRestore restore = RestoreFromTempCopy(doc);
        EXPECT_EQ(restore.kind, c.kind);
        EXPECT_EQ(ReadBytes(doc), c.document);
        EXPECT_EQ(PathExists(copy), c.copyKept);
        if (c.kind == TempCopyRestore::Kind::NotWritten) {
            EXPECT_EQ(restore.copyPath, copy);
            EXPECT_NEAR(static_cast<double>(restore.copyTime), static_cast<double>(std::time(nullptr)), 60.0);
        }
    }
}

// A crash copy of a document at a long path, or at a path holding what the
// record must escape, is written under its name and comes back; its record
// names the document.
TEST_F(AppFoldersTest, ACopyOfAnyPathIsWrittenAndRestored) {
    const CString paths[] = {
        Root() + L"/" + Repeated(L"п", 75) + L"/" + Repeated(L"д", 74) + L"/Договор.ordv",
        Root() + L"/Загрузки/" + Repeated(L"ж", 110) + L".ordv",
        Root() + L"/строка\nи %0A %25 \rвозврат/Договор.ordv",
    };
    for (const CString& doc : paths) {
        SCOPED_TRACE(WideToUtf8(doc.str()));
        Touch(doc, "document");
        WriteTempCopyFile(doc, "copy", ReadFileIdentity(doc));
        EXPECT_EQ(ReadBytes(TempCopyPath(doc)), "copy");
        const std::string record = ReadBytes(TempCopyRecordPath(doc));
        CString line = doc;
        line.Replace(L"%", L"%25");
        line.Replace(L"\n", L"%0A");
        line.Replace(L"\r", L"%0D");
        EXPECT_NE(record.find("\npath " + WideToUtf8(line.str()) + "\n"), std::string::npos) << record;
        EXPECT_EQ(RestoreFromTempCopy(doc).kind, TempCopyRestore::Kind::Restored);
        EXPECT_EQ(ReadBytes(doc), "copy");
        EXPECT_FALSE(PathExists(TempCopyPath(doc)));
    }
}

// A copy under the document's name whose record names another document
// (two paths of one hash) is not this document's: it stays as it is.
TEST_F(AppFoldersTest, ACopyOfAnotherDocumentIsLeftAlone) {
    const CString mine = Root() + L"/" + Repeated(L"м", 120) + L"/Договор.ordv";
    const CString other = Root() + L"/" + Repeated(L"ч", 120) + L"/Договор.ordv";
    Touch(mine, "mine");
    Touch(other, "other");
    WriteTempCopyFile(other, "answers of the other", ReadFileIdentity(other));
    fs::rename(ToFsPath(TempCopyPath(other)), ToFsPath(TempCopyPath(mine)));
    fs::rename(ToFsPath(TempCopyRecordPath(other)), ToFsPath(TempCopyRecordPath(mine)));
    EXPECT_EQ(RestoreFromTempCopy(mine).kind, TempCopyRestore::Kind::None);
    EXPECT_EQ(ReadBytes(mine), "mine");
    EXPECT_EQ(ReadBytes(TempCopyPath(mine)), "answers of the other");
    // This document's window closes with nothing typed, or ends on a
    // signal: the other document's copy stays as it is.
    RemoveTempCopyFile(mine);
    NoteTempCopyLeftOnSignal(mine);
    EXPECT_EQ(ReadBytes(TempCopyPath(mine)), "answers of the other");
    EXPECT_EQ(ReadBytes(TempCopyRecordPath(mine)).find("ended on signal"), std::string::npos);
    // It types: the other's copy waits in the "kept" folder with its
    // journal, where this document never takes it, and this one's copy
    // takes the place.
    WriteBytes(TempCopyJournalPath(mine), "journal of the other");
    WriteTempCopyFile(mine, "answers of mine", ReadFileIdentity(mine));
    const CString kept = g_appFolders.m_strTempFolder + L"kept/" + TempCopyName(mine);
    EXPECT_EQ(ReadBytes(kept), "answers of the other");
    EXPECT_EQ(ReadBytes(g_appFolders.m_strTempFolder + L"kept/base/" + TempCopyName(mine) + L".journal"),
              "journal of the other");
    EXPECT_FALSE(PathExists(TempCopyJournalPath(mine)));
    RemoveTempCopyFile(mine);
    EXPECT_FALSE(PathExists(TempCopyPath(mine)));
    EXPECT_EQ(RestoreFromTempCopy(mine).kind, TempCopyRestore::Kind::None);
    EXPECT_EQ(ReadBytes(mine), "mine");
    EXPECT_EQ(ReadBytes(kept), "answers of the other");
    // A copy of its own kept after it comes back first.
    WriteTempCopyFile(mine, "kept answers of mine", ReadFileIdentity(mine));
    ASSERT_TRUE(KeepChangedTempCopy(mine));
    Touch(mine, "changed by another program");
    EXPECT_EQ(RestoreFromTempCopy(mine).kind, TempCopyRestore::Kind::FileChanged);
    EXPECT_EQ(ReadBytes(TempCopyPath(mine)), "kept answers of mine");
    EXPECT_EQ(ReadBytes(kept), "answers of the other");
}

// A record whose path takes more than 4 KiB (a deep path of "%" signs,
// which the record writes three bytes each) is read whole: the copy is
// still told from one of unknown origin, and asked about once another
// program changed the file, though the copy is older.
TEST_F(AppFoldersTest, TheRecordOfADeepPathIsRead) {
    CString doc = Root();
    for (int i = 0; i < 18; ++i) doc += L"/" + Repeated(L"%", 80);
    doc += L"/Договор.ordv";
    ASSERT_GT(Bytes(doc) * 3, 4096u);
    ASSERT_LT(Bytes(doc), 4096u);
    Touch(doc, "document");
    WriteTempCopyFile(doc, "copy", ReadFileIdentity(doc));
    ASSERT_GT(ReadBytes(TempCopyRecordPath(doc)).size(), 4096u);
    Touch(doc, "changed by another program");
    SetAge(TempCopyPath(doc), 100);
    EXPECT_EQ(RestoreFromTempCopy(doc).kind, TempCopyRestore::Kind::FileChanged);
    EXPECT_EQ(ReadBytes(TempCopyPath(doc)), "copy");
}

// A path line with an escape the program never writes names no document:
// the copy counts as the document's own (restored), and is not taken for
// another document's that happens to hold "%" followed by those letters.
TEST_F(AppFoldersTest, APathLineWithAnUnknownEscapeNamesNoDocument) {
    const CString doc = Root() + L"/docs/Договор A1.ordv";
    for (const char* escape : {"%41", "%", "%0a", "%2", "%7E"}) {
        SCOPED_TRACE(escape);
        Touch(doc, "document");
        SetAge(doc, 100);
        WriteTempCopyFile(doc, "copy", ReadFileIdentity(doc));
        std::string record = ReadBytes(TempCopyRecordPath(doc));
        const size_t at = record.find(" A1.ordv\n");
        ASSERT_NE(at, std::string::npos) << record;
        record.insert(at + 1, escape);
        WriteBytes(TempCopyRecordPath(doc), record);
        EXPECT_EQ(RestoreFromTempCopy(doc).kind, TempCopyRestore::Kind::Restored);
        EXPECT_EQ(ReadBytes(doc), "copy");
    }
}

// However many copies of a document the user kept for later (a thousand
// and more), the next one kept gets a place of its own: the answers of the
// first run stay, and come back first.
TEST_F(AppFoldersTest, AFullKeptFolderTakesTheNextCopy) {
    const CString doc = Root() + L"/docs/Договор.ordv";
    const CString kept = g_appFolders.m_strTempFolder + L"kept/";
    const CString name = TempCopyName(doc);
    Touch(doc, "document");
    WriteTempCopyFile(doc, "first run", ReadFileIdentity(doc));
    ASSERT_TRUE(KeepChangedTempCopy(doc));
    for (int n = 2; n <= 1000; ++n) Touch(kept + name + L"." + CString(std::to_wstring(n).c_str()), "later");
    WriteTempCopyFile(doc, "another run", ReadFileIdentity(doc));
    EXPECT_TRUE(KeepChangedTempCopy(doc));
    EXPECT_EQ(ReadBytes(kept + name + L".1001"), "another run");
    EXPECT_FALSE(PathExists(TempCopyPath(doc)));
    // The window's own copies come and go; the kept ones stay.
    WriteTempCopyFile(doc, "typed", ReadFileIdentity(doc));
    RemoveTempCopyFile(doc);
    EXPECT_EQ(ReadBytes(kept + name), "first run");
    Touch(doc, "changed by another program");
    const TempCopyRestore found = RestoreFromTempCopy(doc);
    EXPECT_EQ(found.kind, TempCopyRestore::Kind::FileChanged);
    EXPECT_EQ(ReadBytes(TempCopyPath(doc)), "first run");
}

// A copy the "kept" folder cannot take (the folder cannot be made) is held
// where it lies: the window's crash copies do not replace it, closing does
// not remove it, and the next open asks about it again; one without a
// record is asked about too, rather than left to the next crash copy.
TEST_F(AppFoldersTest, ACopyTheKeptFolderCannotTakeIsHeldInPlace) {
    const CString doc = Root() + L"/docs/Договор.ordv";
    Touch(g_appFolders.m_strTempFolder + L"kept", "a file where the folder should be");
    for (const bool withRecord : {true, false}) {
        SCOPED_TRACE(withRecord);
        Touch(doc, "document");
        WriteTempCopyFile(doc, "first run", ReadFileIdentity(doc));
        if (!withRecord) fs::remove(ToFsPath(TempCopyRecordPath(doc)));
        Touch(doc, "changed by another program");
        EXPECT_FALSE(KeepChangedTempCopy(doc));
        EXPECT_THROW(WriteTempCopyFile(doc, "typed", ReadFileIdentity(doc)), CFileException);
        RemoveTempCopyFile(doc);
        NoteTempCopyLeftOnSignal(doc);
        EXPECT_EQ(ReadBytes(TempCopyPath(doc)), "first run");
        EXPECT_EQ(RestoreFromTempCopy(doc).kind, TempCopyRestore::Kind::FileChanged);
        EXPECT_EQ(ReadBytes(doc), "changed by another program");
        // The user's choice takes it at last.
        ResolveChangedTempCopy(doc, ChangedCopyChoice::Replace);
        EXPECT_EQ(ReadBytes(doc), "first run");
        EXPECT_FALSE(PathExists(TempCopyPath(doc)));
    }
}

// A copy an earlier program left under the encoded path of 241 to 255
// bytes, which names now leave to the hash, still comes back.
TEST_F(AppFoldersTest, ACopyOfTheEarlierLongNameComesBack) {
    // Letters of two bytes up to about 250 bytes in all.
    const int letters = static_cast<int>(250 - Bytes(Root()) - 6) / 2;
    const CString doc = Root() + L"/" + Repeated(L"д", letters) + L".ordv";
    CString earlier = doc;
    earlier.Replace(L"/", L"~");
    ASSERT_GT(WideToUtf8(earlier.str()).size(), kMaxTempCopyNameBytes);
    ASSERT_LE(WideToUtf8(earlier.str()).size(), 255u);
    Touch(doc, "document");
    WriteTempCopyFile(doc, "copy", ReadFileIdentity(doc));
    fs::rename(ToFsPath(TempCopyPath(doc)), ToFsPath(g_appFolders.m_strTempFolder + earlier));
    fs::rename(ToFsPath(TempCopyRecordPath(doc)), ToFsPath(g_appFolders.m_strTempFolder + L"base/" + earlier));
    EXPECT_EQ(RestoreFromTempCopy(doc).kind, TempCopyRestore::Kind::Restored);
    EXPECT_EQ(ReadBytes(doc), "copy");
    EXPECT_FALSE(PathExists(g_appFolders.m_strTempFolder + earlier));
}

TEST_F(AppFoldersTest, NoCopyOrNoTempFolderDoesNothing) {
    const CString doc = Root() + L"/docs/a.ordv";
    Touch(doc, "same");
    RestoreFromTempCopy(doc);
    EXPECT_EQ(ReadBytes(doc), "same");
    g_appFolders.m_strTempFolder.Empty();
    Touch(TempCopyName(doc), "in the working folder");
    RestoreFromTempCopy(doc);
    EXPECT_EQ(ReadBytes(doc), "same");
    fs::remove(ToFsPath(TempCopyName(doc)));
}

TEST_F(AppFoldersTest, ResolveImagePath) {
    const CString root = Root();
    const CString document = root + L"/work/Договор.ordv";
    Touch(root + L"/docs/Ordovell/logo.png");
    Touch(root + L"/work/stamp.png");
    Touch(root + L"/work/img/sign.png");
    Touch(root + L"/docs/Ordovell/both.png");
    Touch(root + L"/work/both.png");

    const CopyNameCase cases[] = {
        {L"logo.png", L"/docs/Ordovell/logo.png"},
        {L"\\logo.png", L"/docs/Ordovell/logo.png"},
        {L"stamp.png", L"/work/stamp.png"},
        {L"img\\sign.png", L"/work/img/sign.png"},
        {L"\\\\img/sign.png", nullptr},
        {L"both.png", L"/docs/Ordovell/both.png"},
        {L"none.png", L"/pics/none.png"},
    };
    for (const auto& c : cases) {
        const CString expected = c.name ? root + c.name : CString(c.path);
        EXPECT_EQ(ResolveImagePath(c.path, document), expected) << WideToUtf8(c.path);
    }
    // Absolute paths are used as written, whether they exist or not.
    for (const wchar_t* absolute : {L"/srv/pics/a.png", L"C:\\pics\\a.png", L"\\\\server\\pics\\a.png"})
        EXPECT_EQ(ResolveImagePath(absolute, document), absolute);
    // A document path without a folder adds no candidate.
    EXPECT_EQ(ResolveImagePath(L"stamp.png", L"Договор.ordv"), root + L"/pics/stamp.png");
    EXPECT_THROW(ResolveImagePath(L"", document), CInvalidArgException);
}

}  // namespace

class FolderSettingsTest : public AppFoldersTest {
protected:
    void SetUp() override {
        AppFoldersTest::SetUp();
        m_store = std::make_shared<CMemorySettingsStore>();
        SetSettingsStore(m_store);
    }
    void TearDown() override {
        SetSettingsStore(nullptr);
        AppFoldersTest::TearDown();
    }
    std::shared_ptr<CMemorySettingsStore> m_store;
};

TEST_F(FolderSettingsTest, AFirstRunStoresTheDefaults) {
    CAppFolders& folders = g_appFolders;
    EXPECT_TRUE(folders.Configure().empty());
    const CString documents = Root() + L"/docs/Ordovell/";
    for (const wchar_t* name : {L"folder_local_workspace", L"folder_local_templates", L"folder_local_db",
                                L"folder_local_reestr", L"folder_local_fragments", L"folder_local_pictures"})
        EXPECT_EQ(m_store->ReadString(name), documents) << WideToUtf8(name);
    EXPECT_EQ(m_store->ReadString(L"name_local_library"), CString(L"None"));
    // The network settings and the source type are read, never written.
    EXPECT_FALSE(m_store->Contains(L"folder_network_workspace"));
    EXPECT_FALSE(m_store->Contains(L"type_of_source"));
    EXPECT_EQ(folders.m_nSourceType, 1);
    EXPECT_EQ(folders.m_strPicturesFolder, documents);
    for (const CString& folder : {folders.m_strDataFolder, folders.m_strDictFolder, folders.m_strTempFolder})
        EXPECT_TRUE(fs::is_directory(ToFsPath(folder))) << WideToUtf8(folder.str());
}

TEST_F(FolderSettingsTest, TheSourceTypeSelectsTheNetworkSetOnlyWithANetworkWorkspace) {
    const struct {
        const wchar_t* type;
        const wchar_t* networkWorkspace;
        int selected;
    } cases[] = {
        {L"network", L"/srv/ws", 2}, {L"network", L"", 1}, {L"Network", L"/srv/ws", 1}, {L"local", L"/srv/ws", 1},
    };
    for (const auto& c : cases) {
        m_store->WriteString(L"type_of_source", c.type);
        m_store->WriteString(L"folder_network_workspace", c.networkWorkspace);
        m_store->WriteString(L"folder_network_pictures", L"/srv/pics");
        m_store->WriteString(L"folder_local_pictures", L"/home/u/pics/");
        g_appFolders.Configure();
        EXPECT_EQ(g_appFolders.m_nSourceType, c.selected) << WideToUtf8(c.type);
        // A folder stored without its closing slash is used with it.
        EXPECT_EQ(g_appFolders.m_strPicturesFolder, c.selected == 2 ? L"/srv/pics/" : L"/home/u/pics/");
    }
}

TEST_F(FolderSettingsTest, StoredValuesAreKeptWhole) {
    CString longFolder = L"/";
    for (int i = 0; i < 120; ++i) longFolder += L"папка/";
    m_store->WriteString(L"folder_local_pictures", longFolder);
    m_store->WriteInt(L"folder_local_db", 5);  // another type: used as empty, left as it is
    g_appFolders.Configure();
    EXPECT_EQ(g_appFolders.m_strPicturesFolder, longFolder);
    EXPECT_EQ(m_store->ReadString(L"folder_local_pictures"), longFolder);
    EXPECT_EQ(g_appFolders.m_db.local, g_appFolders.m_strDocumentsFolder);
    EXPECT_EQ(m_store->ReadInt(L"folder_local_db"), 5);
}

TEST_F(FolderSettingsTest, DataFoldersAreMadeAtEveryStartAndFailuresNamedOnce) {
    g_appFolders.Configure();
    fs::remove_all(ToFsPath(g_appFolders.m_strDictFolder));
    EXPECT_TRUE(g_appFolders.Configure().empty());
    EXPECT_TRUE(fs::is_directory(ToFsPath(g_appFolders.m_strDictFolder)));

    // A file where the data root should be: the root is named, its folders are not tried.
    fs::remove_all(ToFsPath(g_appFolders.m_strDataRoot));
    Touch(g_appFolders.m_strDataRoot.Left(g_appFolders.m_strDataRoot.GetLength() - 1));
    EXPECT_EQ(g_appFolders.Configure(), std::vector<CString>{g_appFolders.m_strDataRoot});
}
