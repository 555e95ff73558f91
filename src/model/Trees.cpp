/*
 * Copies, edits and stores a tree in which a CShell owns CRaz sections, a CRaz owns CPar entries
 * and a CPar owns CPun items. An entry also holds a CShell of its own, so copying and Serialize
 * both recurse to whatever depth the data has. Serialize works in both directions, and the
 * archive's mode decides which; each node handles its header first and its counted children next,
 * and an entry ends with its nested shell.
 */
#include "model/Trees.h"

#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"

namespace {

// The copy constructor of each child copies that child's own lists in turn. A null child becomes
// an empty node, so the copy holds no null pointers.
template <class T> std::vector<std::unique_ptr<T>> DeepCopy(const std::vector<std::unique_ptr<T>>& from) {
    std::vector<std::unique_ptr<T>> to;
    to.reserve(from.size());
    for (const auto& child : from) to.push_back(child ? std::make_unique<T>(*child) : std::make_unique<T>());
    return to;
}

// Copy assignment through a whole copy, so that a copy that fails leaves the
// target as it was.
template <class T> T& AssignCopy(T& target, const T& from) {
    // The temporary is a complete copy before target changes, which also covers a source that lies
    // inside target. T needs a move assignment of its own; without one this line would call the
    // copy assignment that called it, without end.
    if (&target != &from) target = T(from);
    return target;
}

// A new empty child at the end of the list.
template <class T> T* AddNew(std::vector<std::unique_ptr<T>>& children) {
    // The node lives on the heap, so the returned pointer stays good while the list grows, until
    // the node is removed.
    children.push_back(std::make_unique<T>());
    return children.back().get();
}

// Gives null for an index out of range. The wide parameter takes both int and WORD indexes without
// loss.
template <class T> T* At(const std::vector<std::unique_ptr<T>>& children, long long i) {
    if (i < 0 || i >= static_cast<long long>(children.size())) return nullptr;
    return children[static_cast<size_t>(i)].get();
}

// Each child is made only once the one before it has read itself, so a
// count never makes more nodes than the bytes read so far could hold, at any
// depth of the tree.
template <class T> void LoadChildren(CArchive& ar, std::vector<std::unique_ptr<T>>& children, std::uint64_t count) {
    children.clear();
    for (std::uint64_t i = 0; i < count; ++i) {
        AddNew(children)->Serialize(ar);
    }
}

// A count of sections or entries: a negative one (its top bit set) is no
// count at all and the file is refused as damaged.
std::uint64_t ReadCount(CArchive& ar, std::size_t minBytes) {
    const std::int32_t count = ar.ReadInt32();
    // Tested before the cast, since -1 would turn into 18446744073709551615.
    if (count < 0)
        throw CArchiveException(CArchiveException::badFormat, L"Файл повреждён: отрицательное число элементов.");
    ar.CheckCount(static_cast<std::uint64_t>(count), minBytes);
    return static_cast<std::uint64_t>(count);
}

}  // namespace

// ---- CPun -----------------------------------------------------------------

void CPun::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The order of the fields is the file format: the reading branch has to name the same
        // members in the same order, or every value after the difference is misread.
        ar << m_nType << m_nSelected << m_nState << m_strName << m_strValue << m_strCaption;
        ar << m_nParam1 << m_nParam2 << m_nParam3 << m_nParam4 << m_nParam5 << m_nParam6;
        ar << m_dParam1 << m_dParam2 << m_strExtra << m_strCondition;
    } else {
        ar >> m_nType >> m_nSelected >> m_nState >> m_strName >> m_strValue >> m_strCaption;
        ar >> m_nParam1 >> m_nParam2 >> m_nParam3 >> m_nParam4 >> m_nParam5 >> m_nParam6;
        ar >> m_dParam1 >> m_dParam2 >> m_strExtra >> m_strCondition;
    }
}

// ---- CShell ---------------------------------------------------------------

CShell::CShell() = default;
// Defaulted here and not in the class because CRaz holds a CShell by value: CRaz is still
// incomplete where CShell is defined, and destroying the list needs it complete.
CShell::~CShell() = default;
CShell::CShell(const CShell& other) : m_header(other.m_header), m_sections(DeepCopy(other.m_sections)) {}
CShell::CShell(CShell&& other) noexcept = default;
CShell& CShell::operator=(CShell&& other) noexcept = default;

CShell& CShell::operator=(const CShell& other) {
    if (this != &other) {
        // The sections are copied first, and the old ones go only at the last step, when nothing
        // more is read from other, which may lie inside this very tree.
        auto sections = DeepCopy(other.m_sections);
        m_header = other.m_header;
        m_sections = std::move(sections);
    }
    return *this;
}

CRaz* CShell::GetRaz(int i) const { return At(m_sections, i); }

CRaz* CShell::AddRaz() { return AddNew(m_sections); }

void CShell::RemoveAll() { m_sections.clear(); }

void CShell::Serialize(CArchive& ar) {
    CArchive::NestingGuard nesting(ar);
    m_header.Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_sections.size());
        for (auto& section : m_sections) section->Serialize(ar);
        return;
    }
    LoadChildren(ar, m_sections, ReadCount(ar, kMinSectionBytes));
}

BOOL CShell::LoadSave(const CString& path, int mode) {
    // Saving also needs a file that is already there; neither mode creates one.
    if (!IsExistingReadWriteFile(path)) return FALSE;
    if (mode == modeLoad) {
        CArchive ar(ReadWholeFile(path));
        // Read into a separate shell, so a damaged file throws without touching this one.
        CShell loaded;
        loaded.Serialize(ar);
        *this = std::move(loaded);
    } else {
        CArchive ar;
        // The bytes are complete in memory before the file is replaced, so an exception on the way
        // leaves the file as it was.
        Serialize(ar);
        WriteFileReplacing(path, ar.GetBuffer());
    }
    return TRUE;
}

// ---- CPar -----------------------------------------------------------------

CPar::CPar(const CPar& other) : m_header(other.m_header), m_items(DeepCopy(other.m_items)), m_shell(other.m_shell) {}

CPar& CPar::operator=(const CPar& other) { return AssignCopy(*this, other); }

CPun* CPar::GetPun(WORD i) const { return At(m_items, i); }

CPun* CPar::AddPun() { return AddNew(m_items); }

void CPar::RemoveAll() { m_items.clear(); }

void CPar::Serialize(CArchive& ar) {
    m_header.Serialize(ar);
    if (ar.IsStoring()) {
        // The count is stored as a WORD. Without this check 65537 items would be stored as 1, and
        // a reader would take the second item for the start of the nested shell.
        if (m_items.size() > kMaxItemsPerEntry) {
            CString message;
            message.Format(L"Запись «%s» содержит %d элементов, а в файле можно сохранить не больше %d. "
                           L"Файл не записан.",
                           m_header.m_strName, static_cast<long long>(m_items.size()),
                           static_cast<int>(kMaxItemsPerEntry));
            throw CArchiveException(CArchiveException::generic, message);
        }
        ar << static_cast<WORD>(m_items.size());
        for (auto& item : m_items) item->Serialize(ar);
    } else {
        const WORD count = ar.ReadWord();
        ar.CheckCount(count, kMinRecordBytes);
        LoadChildren(ar, m_items, count);
    }
    // Done in both modes and even for an empty shell, whose section count of 0 is what ends the
    // recursion.
    m_shell.Serialize(ar);
}

// ---- CRaz -----------------------------------------------------------------

CRaz::CRaz(const CRaz& other)
    : m_header(other.m_header), m_entries(DeepCopy(other.m_entries)), m_shell(other.m_shell) {}

CRaz& CRaz::operator=(const CRaz& other) { return AssignCopy(*this, other); }

CPar* CRaz::GetPar(int i) const { return At(m_entries, i); }

CPar* CRaz::AddPar() { return AddNew(m_entries); }

void CRaz::RemoveAll() { m_entries.clear(); }

// The nested shell of a section is never stored; a loaded section has it empty.
void CRaz::Serialize(CArchive& ar) {
    m_header.Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_entries.size());
        for (auto& entry : m_entries) entry->Serialize(ar);
        return;
    }
    // Clears what a section already in use may still hold, as LoadChildren does for the entries.
    m_shell = CShell();
    LoadChildren(ar, m_entries, ReadCount(ar, kMinEntryBytes));
}
