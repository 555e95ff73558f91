/*
 * Keeps a copy of the page and interview records as last stored, finds the ones that have since
 * changed, packs them into an entry, and lays such entries back over a document. Writing and
 * laying go through the same walk, so a record's index in the walk is its name on both sides.
 * Reset has to fill the kept copy before TakeChanges can give an entry, and TakeChanges then moves
 * that copy forward, so the next entry starts from there. Laying an entry takes no journal object,
 * just the document and the bytes.
 */
#include "model/AnswerJournal.h"

#include "model/KveldDoc.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"

#include <cstdint>

namespace {

// Calls record(pun) for every record of the shell in walk order, and
// shape(count) for each count of sections, entries and items met.
template <class Shell, class Record, class Shape>
void Walk(Shell& shell, Record& record, Shape& shape) {
    record(shell.m_header);
    shape(shell.GetRazCount());
    for (const auto& raz : shell.m_sections) {
        record(raz->m_header);
        shape(raz->GetParCount());
        for (const auto& par : raz->m_entries) {
            record(par->m_header);
            shape(par->GetPunCount());
            for (const auto& pun : par->m_items) record(*pun);
            // The nested shell follows the entry's own items, so its header takes the next place.
            // With one section, one entry, two items and an empty nested shell the places are
            // shell 0, section 1, entry 2, items 3 and 4, nested shell 5, and the counts are 1, 1,
            // 2, 0. Another order here would give the places in stored entries a different
            // meaning.
            Walk(par->m_shell, record, shape);
        }
    }
}

template <class Doc, class Record, class Shape>
void WalkDocument(Doc& doc, Record record, Shape shape) {
    Walk(doc.m_body.m_shellPage, record, shape);
    Walk(doc.m_body.m_shellInterview, record, shape);
}

// A change in a field that is not compared here makes no entry. The expansion plan is left out, as
// the kept copies have theirs dropped and would otherwise differ.
bool SameStored(const CPun& a, const CPun& b) {
    return a.m_nType == b.m_nType && a.m_nSelected == b.m_nSelected && a.m_nState == b.m_nState &&
           a.m_nParam1 == b.m_nParam1 && a.m_nParam2 == b.m_nParam2 && a.m_nParam3 == b.m_nParam3 &&
           a.m_nParam4 == b.m_nParam4 && a.m_nParam5 == b.m_nParam5 && a.m_nParam6 == b.m_nParam6 &&
           a.m_dParam1 == b.m_dParam1 && a.m_dParam2 == b.m_dParam2 && a.m_strName == b.m_strName &&
           a.m_strValue == b.m_strValue && a.m_strCaption == b.m_strCaption && a.m_strExtra == b.m_strExtra &&
           a.m_strCondition == b.m_strCondition;
}

unsigned long long StoredBytes(const CPun& pun) {
    CArchive ar;
    // Serialize serves reading and writing and so is not const; the archive here is a storing one.
    const_cast<CPun&>(pun).Serialize(ar);
    return ar.GetBuffer().size();
}

// An entry: the number of records, then each record's place and the record.
// The shape of the trees it was taken from comes first.
void WriteShape(CArchive& ar, const std::vector<int>& shape) {
    ar << static_cast<std::int32_t>(shape.size());
    for (const int count : shape) ar << static_cast<std::int32_t>(count);
}

} // namespace

void CAnswerJournal::Reset(const CKveldDoc& doc, unsigned long long copyBytes) {
    m_records.clear();
    m_shape.clear();
    WalkDocument(
        doc, [this](const CPun& pun) { m_records.push_back(pun); }, [this](int count) { m_shape.push_back(count); });
    // The kept copies serve for comparing and storing, so they need no plan.
    for (CPun& record : m_records) record.m_expansionPlan.reset();
    m_hasBase = true;
    m_entryBytes = 0;
    m_documentBytes = copyBytes;
}

void CAnswerJournal::Clear() {
    m_hasBase = false;
    m_records.clear();
    m_shape.clear();
    m_entryBytes = 0;
    m_documentBytes = 0;
}

// An empty text and no value differ: the first means nothing to write, the second that this
// journal cannot describe the change.
std::optional<std::string> CAnswerJournal::TakeChanges(const CKveldDoc& doc) {
    if (!m_hasBase) return std::nullopt;
    std::vector<int> shape;
    shape.reserve(m_shape.size());
    WalkDocument(doc, [](const CPun&) {}, [&shape](int count) { shape.push_back(count); });
    // This has to pass before records are compared: equal counts mean equally many records, which
    // keeps every index below inside m_records.
    if (shape != m_shape) return std::nullopt;
    std::vector<std::int32_t> changed;
    std::int32_t index = 0;
    WalkDocument(
        doc,
        [&](const CPun& pun) {
            if (!SameStored(pun, m_records[static_cast<size_t>(index)])) changed.push_back(index);
            ++index;
        },
        [](int) {});
    if (changed.empty()) return std::string();
    CArchive ar;
    WriteShape(ar, m_shape);
    ar << static_cast<std::int32_t>(changed.size());
    std::vector<const CPun*> now;
    now.reserve(m_records.size());
    // A place can be turned into a record just by walking, so the pointers are gathered once for
    // all the changed places.
    WalkDocument(doc, [&now](const CPun& pun) { now.push_back(&pun); }, [](int) {});
    for (const std::int32_t at : changed) {
        CPun& record = m_records[static_cast<size_t>(at)];
        // The old size is taken before the copy is overwritten. A record that grows from 40 to 52
        // stored bytes moves a document size of 1000 to 1012.
        const unsigned long long before = StoredBytes(record);
        record = *now[static_cast<size_t>(at)];
        record.m_expansionPlan.reset();
        ar << at;
        record.Serialize(ar);
        m_documentBytes = m_documentBytes + StoredBytes(record) - before;
    }
    std::string entry = ar.TakeBuffer();
    m_entryBytes += entry.size();
    return entry;
}

namespace {

// A document's records in walk order, and the shape of its trees.
struct CWalkedDocument {
    std::vector<CPun*> records;
    std::vector<int> shape;

    explicit CWalkedDocument(CKveldDoc& doc) {
        WalkDocument(
            doc, [this](CPun& pun) { records.push_back(&pun); }, [this](int count) { shape.push_back(count); });
    }
};

bool LayEntry(const CWalkedDocument& walked, const std::string& entry) {
    const std::vector<CPun*>& records = walked.records;
    const std::vector<int>& shape = walked.shape;
    // The whole entry is read before any record is laid, so that an entry
    // that does not fit leaves the document as it was.
    std::vector<std::pair<size_t, CPun>> laid;
    try {
        CArchive ar{std::string_view(entry)};
        std::int32_t counts = 0;
        ar >> counts;
        if (counts != static_cast<std::int32_t>(shape.size())) return false;
        for (const int count : shape) {
            std::int32_t stored = 0;
            ar >> stored;
            if (stored != count) return false;
        }
        std::int32_t changed = 0;
        ar >> changed;
        if (changed < 0) return false;
        for (std::int32_t i = 0; i < changed; ++i) {
            std::int32_t at = 0;
            ar >> at;
            // The sign is tested first, since a negative place cast to size_t would become a huge
            // number.
            if (at < 0 || static_cast<size_t>(at) >= records.size()) return false;
            CPun record;
            record.Serialize(ar);
            laid.emplace_back(static_cast<size_t>(at), std::move(record));
        }
    } catch (const CException&) {
        return false;
    }
    bool renamed = false;
    for (auto& [at, record] : laid) {
        CPun& target = *records[at];
        // The names are compared before the move below replaces the old one. One changed name is
        // enough, and the structure count is then marked once for the whole entry.
        renamed = renamed || target.m_strName != record.m_strName;
        // The record laid comes without the reading kept for the one it replaces.
        target = std::move(record);
    }
    // An index of the entries' names holds while the trees keep their
    // structure count; a name changed here changes the count too.
    if (renamed) {
        const CTreeStructureMark rename;
    }
    return true;
}

} // namespace

bool LayAnswerEntry(CKveldDoc& doc, const std::string& entry) { return LayEntry(CWalkedDocument(doc), entry); }

std::optional<std::string> ApplyAnswerJournal(const std::string& copyBytes, const std::vector<std::string>& entries) {
    try {
        CKveldDoc doc;
        {
            CArchive ar{std::string_view(copyBytes)};
            doc.Serialize(ar);
            if (doc.m_body.m_bFormatRefused) return std::nullopt;
        }
        const CWalkedDocument walked(doc);
        // One walk serves all the entries, because laying assigns to the records in place and the
        // pointers stay good. A record present in two entries ends as the later one has it, and
        // one entry that does not fit gives up the whole result.
        for (const std::string& entry : entries)
            if (!LayEntry(walked, entry)) return std::nullopt;
        CArchive out;
        doc.Serialize(out);
        return out.TakeBuffer();
    } catch (const CException&) {
        return std::nullopt;
    }
}
