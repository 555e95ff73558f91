// The document trees: a root CShell holds sections (CRaz), a section holds
// entries (CPar), an entry holds items (CPun) and a nested CShell of
// sub-entries. Every node carries one CPun as its header record. The same
// four classes hold the page setup, the document text, the interview, the
// document variables and the snippet lists; what a field means depends on
// the tree that holds it.
//
// Each node owns its children. The index accessors return null for an
// index outside the array, and every caller tests for it.
#pragma once

#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CExpansionPlan;
class CRaz;

// A count that changes whenever a tree, a section or an entry is made,
// copied, moved, assigned or destroyed anywhere: an index of a tree's
// entries kept outside the tree (the expander's index of the interview's
// names) holds while the count is the one it was made at. Entries are named
// when they are made or read; a name changed in place leaves the count as
// it is.
inline std::atomic<std::uint64_t> g_treeStructureGeneration{0};
inline std::uint64_t TreeStructureGeneration() { return g_treeStructureGeneration.load(std::memory_order_relaxed); }

// A member of each node class that changes the count with every change of
// the node's life.
class CTreeStructureMark {
public:
    CTreeStructureMark() noexcept { Changed(); }
    CTreeStructureMark(const CTreeStructureMark&) noexcept { Changed(); }
    CTreeStructureMark(CTreeStructureMark&&) noexcept { Changed(); }
    CTreeStructureMark& operator=(const CTreeStructureMark&) noexcept {
        Changed();
        return *this;
    }
    CTreeStructureMark& operator=(CTreeStructureMark&&) noexcept {
        Changed();
        return *this;
    }
    ~CTreeStructureMark() { Changed(); }

private:
    static void Changed() noexcept { g_treeStructureGeneration.fetch_add(1, std::memory_order_relaxed); }
};

// The record of every node, and the leaf of the trees.
class CPun {
public:
    // Stored in this order: type, selected, state, name, value, caption,
    // the six params, the two doubles, extra, condition.
    void Serialize(CArchive& ar);

    WORD m_nType = 0;
    WORD m_nSelected = 0;
    CString m_strName;
    CString m_strValue;
    CString m_strCaption;
    CString m_strExtra;
    CString m_strCondition;
    WORD m_nState = 0;  // 1 inactive, 0 active
    WORD m_nParam1 = 0;
    WORD m_nParam2 = 0;
    WORD m_nParam3 = 0;
    WORD m_nParam4 = 0;
    WORD m_nParam5 = 0;
    WORD m_nParam6 = 0;
    double m_dParam1 = 0;
    double m_dParam2 = 0;

    // What the expander found in m_strValue when it last expanded the
    // record as a block of the document (the expander's own record), kept
    // for the next build and used only while m_strValue still reads as the
    // text it was made from. Never stored; copies of the record share it.
    mutable std::shared_ptr<const CExpansionPlan> m_expansionPlan;
};

// A tree root: a header and its sections. Copying copies the whole tree.
class CShell {
public:
    CShell();
    ~CShell();
    CShell(const CShell& other);
    CShell& operator=(const CShell& other);
    CShell(CShell&& other) noexcept;
    CShell& operator=(CShell&& other) noexcept;

    // Section i, or null when i is negative or not below the count.
    CRaz* GetRaz(int i) const;
    int GetRazCount() const { return static_cast<int>(m_sections.size()); }
    // Appends a new empty section and returns it.
    CRaz* AddRaz();
    // Deletes every section.
    void RemoveAll();

    // Loading replaces the whole content of the shell. A negative count of
    // sections or entries, or one that the bytes left could not hold, is
    // refused with CArchiveException; each node is made only after the one
    // before it was read, so memory stays in proportion to the bytes read.
    void Serialize(CArchive& ar);

    enum { modeStore = 0, modeLoad = 1 };
    // Loads (mode 1) or stores (mode 0) the shell from or into an existing
    // file. A file that is missing or may not be read and written is left
    // alone and the shell is unchanged: the result is FALSE, nothing is
    // reported. Loading replaces the sections only when the whole shell was
    // read; a damaged file throws CArchiveException and leaves the shell as it
    // was. Bytes behind the shell are not read: lists written in place by
    // earlier versions keep the stale tail of a longer list there. Storing replaces the file as a whole (no stale bytes stay behind
    // the shell) and never leaves it half written; a failure throws
    // CFileException or CArchiveException with the file unchanged.
    BOOL LoadSave(const CString& path, int mode);

    CTreeStructureMark m_structureMark;
    CPun m_header;
    std::vector<std::unique_ptr<CRaz>> m_sections;
};

// An entry: a header, its items and the nested shell of its sub-entries
// (reached by the entry's name, a dot and the sub-entry's name). In the
// interview one entry is one question.
class CPar {
public:
    CPar() = default;
    CPar(const CPar& other);
    CPar& operator=(const CPar& other);
    CPar(CPar&&) noexcept = default;
    CPar& operator=(CPar&&) noexcept = default;

    // Item i, or null when i is not below the count; a caller's -1 arrives as
    // 65535 and gives null.
    CPun* GetPun(WORD i) const;
    int GetPunCount() const { return static_cast<int>(m_items.size()); }
    CPun* AddPun();
    void RemoveAll();

    // Storing refuses an entry of more than 65,535 items (the count is a
    // WORD in the file) with a CArchiveException naming the entry.
    void Serialize(CArchive& ar);

    CTreeStructureMark m_structureMark;
    CPun m_header;
    std::vector<std::unique_ptr<CPun>> m_items;
    CShell m_shell;
};

// A section: a header, its entries and a nested shell that is never stored.
class CRaz {
public:
    CRaz() = default;
    CRaz(const CRaz& other);
    CRaz& operator=(const CRaz& other);
    CRaz(CRaz&&) noexcept = default;
    CRaz& operator=(CRaz&&) noexcept = default;

    // Entry i, or null when i is negative or not below the count.
    CPar* GetPar(int i) const;
    int GetParCount() const { return static_cast<int>(m_entries.size()); }
    CPar* AddPar();
    void RemoveAll();

    void Serialize(CArchive& ar);

    CTreeStructureMark m_structureMark;
    CPun m_header;
    std::vector<std::unique_ptr<CPar>> m_entries;
    CShell m_shell;
};

// The smallest number of bytes each node can take in a file (every text
// empty in its one-byte 8-bit form); a count read from a file may not
// promise more nodes than the bytes left could hold.
constexpr std::size_t kMinRecordBytes = 3 * 2 + 3 * 1 + 6 * 2 + 2 * 8 + 2 * 1;
constexpr std::size_t kMinShellBytes = kMinRecordBytes + 4;
constexpr std::size_t kMinSectionBytes = kMinRecordBytes + 4;
constexpr std::size_t kMinEntryBytes = kMinRecordBytes + 2 + kMinShellBytes;
constexpr std::size_t kMaxItemsPerEntry = 0xFFFF;
