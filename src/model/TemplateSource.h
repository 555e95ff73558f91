// The readable text form of a template file (".ordv"): the page, text and
// interview trees written as keyword lines and "field: value" lines, so that
// templates can be written by hand, kept in the repository and reviewed as
// diffs. data/ordvs/README.md describes the form for template writers.
//
// Packing a source gives the bytes the program writes when it saves the same
// trees; unpacking a file the program saved gives a source that packs back
// into exactly those bytes. A file written otherwise (an older tag, 8-bit
// texts, bytes after the last tree) unpacks into the source of what the
// program would write when it saves that document.
#pragma once

#include "model/Body.h"

#include <stdexcept>
#include <string>
#include <string_view>

// A source that cannot be read: the line (from 1) and what is wrong there.
class TemplateSourceError : public std::runtime_error {
public:
    TemplateSourceError(int line, const std::string& message);
    int Line() const { return m_line; }

private:
    int m_line;
};

// The source (UTF-8, lines ending in "\n") of the three stored trees of a body.
std::string WriteTemplateSource(const CBody& body);

// Reads a source (UTF-8) into the three stored trees of a body, replacing
// them; throws TemplateSourceError and leaves the body as it was.
void ReadTemplateSource(std::string_view source, CBody& body);

// The ".ordv" bytes of a source, as the program saves them.
std::string PackTemplateSource(std::string_view source);

// The source of the ".ordv" bytes. A refused tag or a damaged file throws
// TemplateSourceError (line 0) with the reason. When the bytes are not in
// the form the program saves, `note` (if given) receives why, else it is
// emptied.
std::string UnpackTemplateFile(std::string_view bytes, std::string* note = nullptr);
