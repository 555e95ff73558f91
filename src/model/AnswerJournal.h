// The crash copy of a window between its full copies: each burst of typing
// adds an entry holding only the records it changed (the answers, states
// and choices of the interview, the page setup), so that what is written
// per burst follows the change, never the document's size. At the next
// start the entries are laid over the full copy (ApplyAnswerJournal).
//
// An entry names each record by its place in a walk of the page tree and
// the interview (their headers, sections, entries, items and nested
// entries, in order); the walk holds while the trees keep their shape,
// which every entry is checked against. The document text is not in it:
// nothing the user types changes it, and the states its conditions give it
// are worked out again whenever a document opens.
#pragma once

#include "model/Trees.h"

#include <optional>
#include <string>
#include <vector>

class CKveldDoc;

class CAnswerJournal {
public:
    // The document as its full copy, just made, holds it.
    void Reset(const CKveldDoc& doc, unsigned long long copyBytes);
    // No full copy to lay entries over (none made, or one that failed).
    void Clear();
    bool HasBase() const { return m_hasBase; }

    // The records changed since Reset or the last entry, as the next entry
    // (empty when nothing changed); none when the trees changed their shape
    // (a full copy is due).
    std::optional<std::string> TakeChanges(const CKveldDoc& doc);

    // What the entries since the full copy take, and how large the
    // document they make is, as near as the stored records tell.
    unsigned long long EntryBytes() const { return m_entryBytes; }
    unsigned long long DocumentBytes() const { return m_documentBytes; }

private:
    bool m_hasBase = false;
    std::vector<CPun> m_records;
    std::vector<int> m_shape;
    unsigned long long m_entryBytes = 0;
    unsigned long long m_documentBytes = 0;
};

// The bytes a document was read from, and its records as read from them: a
// crash copy starts from these without storing the document again, its
// first entry holding what changed since.
struct CReadCopy {
    std::string bytes;
    CAnswerJournal journal;
};

// Lays one entry over the records of `doc`, whose trees have the shape of
// those the entry was taken from; false, with `doc` left as it was, when
// the entry does not fit them.
bool LayAnswerEntry(CKveldDoc& doc, const std::string& entry);

// The document of a full copy's bytes with the entries laid over it, in
// order, stored as a file holds it; none when the bytes are no document or
// an entry does not fit its trees (the full copy alone is all there is).
std::optional<std::string> ApplyAnswerJournal(const std::string& copyBytes, const std::vector<std::string>& entries);
