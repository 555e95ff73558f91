// What the program's pages may do, decided without a window. A template's
// text is HTML that the pages run, scripts included, and templates arrive by
// mail: a page may show the document and call the program through
// window.external, and nothing more. It reads no file of the user's (a
// picture only when the document's picture command named it and the file is
// a picture), reaches no network address, and opens a window only when the
// user clicks a link to the web or to mail.
//
// Several layers hold this each on their own: the scheme's flags, the
// profile's settings and request filter (PageServer.h), the content policy
// every served page carries first in its head (here), the new-window check
// of the panes and the size limit of a bridge call. No Qt here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's own scheme, which serves every page from memory.
inline constexpr char kPageScheme[] = "ordovell";
// The host of the scheme that serves pictures: an origin of its own, which
// page scripts cannot read.
inline constexpr char kPictureHost[] = "picture";

// The content security policy of every page the program serves.
std::string_view PageContentPolicy();

// The page with the policy as the first element of its head: right after a
// leading doctype, or at the very start.
std::string WithPagePolicy(std::string_view html);

// True for the only addresses a page may request: the program's own scheme
// and "data:". The address as text, scheme first.
bool MayRequest(std::string_view url);

// The MIME type of a picture (PNG, JPEG, GIF, BMP) from the first bytes of
// its file; empty for anything else.
std::string_view PictureType(std::string_view firstBytes);

// A new window (window.open, a link or form with a target) opens, in the
// desktop's browser or mail program, only when the user clicked and only for
// http, https and mailto; `scheme` as the address gives it.
bool MayOpenWindow(bool userInitiated, std::string_view scheme);

// The largest call a page may pass to the program (its name, arguments and
// the page's fields), far above any page's answers.
inline constexpr std::size_t kBridgeCallLimit = 16u * 1024u * 1024u;
