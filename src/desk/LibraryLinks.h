// The links of the library's catalogue: each names a template of the
// document library ("&slash;Договоры&slash;Договор&space;поставки") that the
// program opens, or brings to the front when a document of that name is open.
#pragma once

#include "platform/CString.h"

struct LibraryLinkTarget {
    enum class Outcome {
        Open,     // `path` is a template inside the library
        Missing,  // no such file: "Документ "name" не найден."
        Refused,  // the link leads out of the library, or to no regular file: nothing is opened
    };
    Outcome outcome = Outcome::Missing;
    CString name;     // the link's last part: the file name without ".ordv"
    CString path;     // the file (Open: with links resolved)
    CString message;  // what the user is told (Missing, Refused)
};

// Reads a link: "&slash;" is a folder separator (as "\" and "/" are),
// "&space;" a blank, white space at both ends is dropped, and ".ordv" is
// added. The file must lie inside the library folder (ending in "/"): a
// link naming "..", an absolute path (a leading "/" or "~", "\\" of a
// network path, a drive "X:") or a file whose links resolve outside the
// folder is refused.
LibraryLinkTarget ResolveLibraryLink(const CString& link, const CString& libraryFolder);
