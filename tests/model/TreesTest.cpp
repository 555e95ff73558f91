/*
 * Checks the byte form of the tree of shells, sections, entries and items, how damaged or hostile
 * bytes are refused, and how list files are loaded and saved. Store and Load run the same
 * Serialize, on an archive made without bytes or from given ones, so a test can spell out bytes,
 * cut or alter them and read them back. The file tests each work in a scratch folder of their own.
 * There LoadSave returns false for a file that is missing or read-only, and throws when the
 * reading or writing itself fails.
 */
#include "model/Trees.h"

#include "ModelTestSupport.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// The length is given because the last byte is zero: built from the literal alone, the string
// would stop before it. The fourth byte is the text's length, here 0.
const std::string kEmptyText("\xFF\xFE\xFF\x00", 4);

// Three 16-bit numbers, three texts, six 16-bit numbers, two doubles and two texts: 6 + 3 * 4 + 12
// + 16 + 2 * 4 = 54 bytes.
std::string EmptyRecordBytes() {
    return std::string(6, '\0') + kEmptyText + kEmptyText + kEmptyText + std::string(12, '\0') +
           std::string(16, '\0') + kEmptyText + kEmptyText;
}

// The forwarding reference lets a test store a named node as well as a temporary such as the
// result of Snippets.
template <class Node> std::string Store(Node&& node) {
    CArchive ar;
    node.Serialize(ar);
    return ar.GetBuffer();
}

template <class Node> void Load(Node& node, const std::string& bytes) {
    CArchive ar(bytes);
    node.Serialize(ar);
}

// The bytes do not load as a shell: they are refused as damaged (badFormat).
void ExpectRefusedAsDamaged(const std::string& bytes) {
    // Only a CArchiveException is caught, and its cause is compared too; any other exception
    // leaves this helper and fails the calling test.
    CShell shell;
    try {
        Load(shell, bytes);
        ADD_FAILURE() << "loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badFormat);
    }
}

// Each text becomes the header name of one section without entries, in the order given;
// SnippetTexts reads them back the same way.
CShell Snippets(std::initializer_list<const wchar_t*> texts) {
    CShell shell;
    for (const wchar_t* text : texts) shell.AddRaz()->m_header.m_strName = text;
    return shell;
}

std::vector<CString> SnippetTexts(const CShell& shell) {
    std::vector<CString> texts;
    for (int i = 0; i < shell.GetRazCount(); ++i) texts.push_back(shell.GetRaz(i)->m_header.m_strName);
    return texts;
}

TEST(TreesTest, EmptyRecordAndEmptyShellBytes) {
    CPun record;
    EXPECT_EQ(Store(record).size(), 54u);
    EXPECT_EQ(Store(record), EmptyRecordBytes());

    CShell shell;
    // A shell is its header record followed by a 4-byte count of sections: 54 + 4 = 58 bytes when
    // empty.
    EXPECT_EQ(Store(shell), EmptyRecordBytes() + std::string(4, '\0'));
    EXPECT_EQ(Store(shell).size(), 58u);
}

TEST(TreesTest, RecordFieldOrder) {
    // The values set all differ, so two fields stored in the wrong order change the bytes. The
    // numbers between m_nParam1 and m_nParam6 stay 0 and appear as the zeros between 4 and 9.
    CPun r;
    r.m_nType = 1;
    r.m_nSelected = 2;
    r.m_nState = 3;
    r.m_strName = L"N";
    r.m_strValue = L"V";
    r.m_strCaption = L"C";
    r.m_nParam1 = 4;
    r.m_nParam6 = 9;
    r.m_dParam1 = 1.0;
    r.m_dParam2 = -2.0;
    r.m_strExtra = L"E";
    r.m_strCondition = L"K";
    // A text of one character: marker, length 1, then the character as two bytes with the low one
    // first. The high byte is 0, which holds for ASCII letters only.
    auto text = [](char c) { return std::string("\xFF\xFE\xFF\x01", 4) + c + '\0'; };
    const std::string expected = std::string("\x01\x00\x02\x00\x03\x00", 6) + text('N') + text('V') + text('C') +
                                 std::string("\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x09\x00", 12) +
                                 std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x00\xC0", 8) + text('E') + text('K');
    EXPECT_EQ(Store(r), expected);

    CPun back;
    Load(back, expected);
    // Storing the loaded record again compares all its fields at once, including those not checked
    // by name below.
    EXPECT_EQ(Store(back), expected);
    EXPECT_EQ(back.m_nState, 3);
    EXPECT_EQ(back.m_strCondition, L"K");
}

TEST(TreesTest, IndexAccessorsGiveNullOutsideTheArrays) {
    CShell shell;
    CRaz* raz = shell.AddRaz();
    CPar* par = raz->AddPar();
    CPun* pun = par->AddPun();
    EXPECT_EQ(shell.GetRaz(0), raz);
    EXPECT_EQ(raz->GetPar(0), par);
    EXPECT_EQ(par->GetPun(0), pun);
    for (int i : {-1, 1, 1000}) {
        EXPECT_EQ(shell.GetRaz(i), nullptr) << i;
        EXPECT_EQ(raz->GetPar(i), nullptr) << i;
        // The index is a WORD here, so -1 arrives as 65535; that too lies beyond the single item
        // and must give null.
        EXPECT_EQ(par->GetPun(static_cast<WORD>(i)), nullptr) << i;
    }
}

// A count with its top bit set once read as no sections at all, and the
// rest of the file was dropped when it was written back.
TEST(TreesTest, NegativeCountsAreRefused) {
    const std::string header = EmptyRecordBytes();
    // Low byte first this is 0x80000000, the lowest value of a signed 32-bit number.
    const std::string negative("\x00\x00\x00\x80", 4);
    const std::string cases[] = {
        header + negative,                                                   // shell
        header + std::string("\x01\x00\x00\x00", 4) + header + negative,   // section
    };
    for (const auto& bytes : cases) ExpectRefusedAsDamaged(bytes);
}

// Counts that each fit the bytes left but nest: shell, section and entry
// each claim as many nodes as the rest of the file could hold, 60 shells
// deep. Made all at once before the first was read, they took about a
// thousand times the file's size; made one by one as the bytes are read,
// memory stays within a small multiple of the file.
TEST(TreesTest, NestedCountsCostMemoryInProportionToTheFile) {
    const size_t kSize = 256 * 1024;
    const std::string record(kMinRecordBytes, '\0');
    std::string bytes;
    // The counts are written last: how many nodes one can claim depends on the bytes behind it,
    // which are known only once the file has its full size.
    std::vector<std::pair<size_t, size_t>> counts;  // where a count goes, the least bytes of its nodes
    for (int level = 0; level < 60; ++level) {
        bytes += record;
        counts.emplace_back(bytes.size(), kMinSectionBytes);
        bytes += std::string(4, '\0');
        bytes += record;
        counts.emplace_back(bytes.size(), kMinEntryBytes);
        bytes += std::string(4, '\0');
        bytes += record + std::string(2, '\0');  // an entry without items; its shell is the next level
    }
    bytes.resize(kSize, '\0');
    for (const auto& [at, least] : counts) {
        // The largest count that passes a check against the bytes left: what remains after the 4
        // bytes of the count itself, divided by the least size of one node. It is then written low
        // byte first.
        const std::uint32_t count = static_cast<std::uint32_t>((kSize - at - 4) / least);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
    }

    // The peak covers the whole life of the process, so without this an earlier test that used
    // more memory would hide or distort the growth measured here.
    ASSERT_TRUE(ResetPeakMemory());
    const long before = ProcessMemoryKb("VmRSS");
    {
        CShell shell;
        // Whether the load ends in a refusal does not matter here; only the memory it took is
        // judged.
        try {
            Load(shell, bytes);
        } catch (const CArchiveException&) {
        }
    }
    // The shell is gone by now, but the peak still includes what it held while loading.
    const long grown = ProcessMemoryKb("VmHWM") - before;
    RecordProperty("peak_growth_kb", static_cast<int>(grown));
    // The limit is 32 times the file: 32 * 256 = 8192 KB.
    EXPECT_LT(grown, static_cast<long>(32 * kSize / 1024)) << "KB for a file of " << kSize / 1024 << " KB";
}

TEST(TreesTest, NestedShellsTravelWithTheirEntryButNotWithTheirSection) {
    CShell shell;
    CRaz* page = shell.AddRaz();
    // A section's own shell is not part of the stored form, so this name is expected to vanish:
    // the loaded page has no sections in its shell.
    page->m_shell.AddRaz()->m_header.m_strName = L"never stored";
    CPar* question = page->AddPar();
    question->m_header.m_strName = L"сторона";
    CPar* sub = question->m_shell.AddRaz()->AddPar();
    sub->m_header.m_strName = L"фамилия";
    sub->AddPun()->m_strValue = L"Иванов";

    const std::string bytes = Store(shell);
    CShell back;
    Load(back, bytes);
    ASSERT_NE(back.GetRaz(0), nullptr);
    EXPECT_EQ(back.GetRaz(0)->m_shell.GetRazCount(), 0);
    const CPar* backSub = back.GetRaz(0)->GetPar(0)->m_shell.GetRaz(0)->GetPar(0);
    ASSERT_NE(backSub, nullptr);
    EXPECT_EQ(backSub->m_header.m_strName, L"фамилия");
    EXPECT_EQ(backSub->GetPun(0)->m_strValue, L"Иванов");
    // Equal bytes although the page's shell was lost, since it was not in the first bytes either.
    EXPECT_EQ(Store(back), bytes);
}

TEST(TreesTest, CopiesAreDeep) {
    CShell shell = Snippets({L"один", L"два"});
    CShell copy = shell;
    copy.GetRaz(0)->m_header.m_strName = L"изменён";
    EXPECT_EQ(shell.GetRaz(0)->m_header.m_strName, L"один");
    // The new name has 7 letters, the old one 4, at two bytes each: the copy is 6 bytes longer,
    // and the original has kept its size.
    EXPECT_EQ(Store(copy).size(), Store(shell).size() + 2 * (7 - 4));
}

TEST(TreesTest, EntryOfMoreThan65535ItemsIsRefusedWhenStored) {
    CPar entry;
    entry.m_header.m_strName = L"список";
    // 65535 is the most a 16-bit item count can hold. One more would wrap to 0, so storing must
    // refuse instead of writing a count that hides the items.
    for (int i = 0; i < 65535; ++i) entry.AddPun();
    EXPECT_NO_THROW(Store(entry));
    entry.AddPun();
    try {
        Store(entry);
        FAIL() << "stored 65536 items";
    } catch (const CArchiveException& e) {
        // The message has to name the entry, so that the user can find it in the document, as well
        // as the limit.
        EXPECT_NE(e.GetErrorMessage().Find(L"список"), -1);
        EXPECT_NE(e.GetErrorMessage().Find(L"65535"), -1);
    }
}

// Hostile counts: each promises more nodes than the bytes left could hold.
TEST(TreesTest, CountsBeyondTheFileAreRefusedAtOnce) {
    const std::string header = EmptyRecordBytes();
    // Each case goes one level deeper: sections of a shell, entries of a section, items of an
    // entry. The second count, 0x10000000, promises 268,435,456 entries with nothing behind it.
    const std::string cases[] = {
        header + std::string("\xFF\xFF\xFF\x7F", 4),                                   // shell: 2^31-1 sections
        header + std::string("\x01\x00\x00\x00", 4) + header + std::string("\x00\x00\x00\x10", 4),  // section
        header + std::string("\x01\x00\x00\x00", 4) + header + std::string("\x01\x00\x00\x00", 4) + header +
            std::string("\xFF\xFF", 2),  // entry: 65535 items
    };
    for (const auto& bytes : cases) {
        CShell shell;
        EXPECT_THROW(Load(shell, bytes), CArchiveException);
    }
}

TEST(TreesTest, NestingDeeperThanAnyDocumentIsRefused) {
    // shell -> section -> entry -> shell ..., each level one section with one entry.
    const std::string header = EmptyRecordBytes();
    const std::string one("\x01\x00\x00\x00", 4);
    std::string bytes;
    // A level takes 3 * 54 + 4 + 4 + 2 = 172 bytes, about 1.7 MB in all. The counts are just 1 and
    // 0, so unlike the cases above no single count is out of proportion; it is the depth that has
    // to be refused.
    for (int level = 0; level < 10000; ++level) bytes += header + one + header + one + header + std::string(2, '\0');
    ExpectRefusedAsDamaged(bytes);
}

TEST(TreesTest, LoadSaveRoundTripAndFileStates) {
    TempFolder folder;
    const CString path = folder.File(L"договор.lst");
    const CString missing = folder.File(L"нет.lst");

    // A missing file is neither created nor read.
    CShell shell = Snippets({L"первый", L"второй", L"третий"});
    EXPECT_FALSE(shell.LoadSave(missing, CShell::modeStore));
    EXPECT_FALSE(PathExists(missing));
    EXPECT_FALSE(shell.LoadSave(missing, CShell::modeLoad));
    // The failed load has not emptied the shell.
    EXPECT_EQ(shell.GetRazCount(), 3);

    // Storing needs a file that already exists, so an empty one is put there first.
    WriteBytes(path, "");
    EXPECT_TRUE(shell.LoadSave(path, CShell::modeStore));
    EXPECT_EQ(ReadBytes(path), Store(shell));

    // Loading replaces whatever the shell held.
    CShell other = Snippets({L"чужой"});
    EXPECT_TRUE(other.LoadSave(path, CShell::modeLoad));
    EXPECT_EQ(SnippetTexts(other), SnippetTexts(shell));

    // A shorter list leaves no bytes of the longer one behind it.
    CShell shorter = Snippets({L"один"});
    EXPECT_TRUE(shorter.LoadSave(path, CShell::modeStore));
    EXPECT_EQ(ReadBytes(path), Store(shorter));
}

TEST(TreesTest, OldListFileWithBytesBehindTheShellLoads) {
    TempFolder folder;
    const CString path = folder.File(L"old.lst");
    CShell longer = Snippets({L"a", L"b"});
    CShell shorter = Snippets({L"c"});
    // The bytes of a one-section list followed by the tail of a longer one, as if the shorter had
    // been written over it without cutting the file. Loading must stop after the first shell and
    // ignore the rest.
    WriteBytes(path, Store(shorter) + Store(longer).substr(Store(shorter).size()));
    CShell shell;
    EXPECT_TRUE(shell.LoadSave(path, CShell::modeLoad));
    EXPECT_EQ(SnippetTexts(shell), SnippetTexts(shorter));
}

TEST(TreesTest, DamagedListLeavesShellAndFileAsTheyWere) {
    TempFolder folder;
    const CString path = folder.File(L"cut.lst");
    const std::string bytes = Store(Snippets({L"a", L"b"}));
    // The missing byte belongs to the entry count of the last section, so the first section is
    // complete when the damage is met. A load straight into the shell would already have replaced
    // its content.
    WriteBytes(path, bytes.substr(0, bytes.size() - 1));
    CShell shell = Snippets({L"в памяти"});
    EXPECT_THROW(shell.LoadSave(path, CShell::modeLoad), CArchiveException);
    EXPECT_EQ(SnippetTexts(shell), std::vector<CString>{L"в памяти"});
    EXPECT_EQ(ReadBytes(path), bytes.substr(0, bytes.size() - 1));
}

TEST(TreesTest, ReadOnlyListIsNotWritten) {
    TempFolder folder;
    const CString path = folder.File(L"ro.lst");
    const std::string bytes = Store(Snippets({L"a"}));
    WriteBytes(path, bytes);
    MakeReadOnly(path);
    CShell shell = Snippets({L"b", L"c"});
    // A read-only file is reported by false, not by an exception, and its bytes stay as they were.
    EXPECT_FALSE(shell.LoadSave(path, CShell::modeStore));
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(TreesTest, FailingStoreKeepsTheOldList) {
    TempFolder folder;
    const CString path = folder.File(L"full.lst");
    const std::string bytes = Store(Snippets({L"a"}));
    WriteBytes(path, bytes);
    // The fault is set for the whole program, not for this shell, so it is taken out again below
    // before anything else is done. EXPECT_THROW does not end the test on failure, so that line is
    // always reached.
    SetWriteFaultForTesting([] { return true; });
    CShell shell = Snippets({L"b", L"c"});
    EXPECT_THROW(shell.LoadSave(path, CShell::modeStore), CFileException);
    SetWriteFaultForTesting(nullptr);
    EXPECT_EQ(ReadBytes(path), bytes);
    // Only the list itself is left in the folder: a failed store must not leave a half-written
    // file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
