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

#include "render/PageBridge.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// The switches the web engine runs every page under, in every frame (a
// frame a script makes of "about:blank" included, where the page's own
// scripts and the bridge cannot reach):
// - a peer connection sends nothing: it may not use UDP but through a
//   proxy, and every connection, to the machine's own addresses too, goes
//   through a proxy on the machine's own discard port, which leads nowhere;
//   the program's own scheme and "data:" need no network;
// - no canvas may be read back, and WebCodecs (whose video frames copy out a
//   picture's pixels) is off, so a script cannot copy a picture it shows
//   into an answer that way. (One way stays open: an OffscreenCanvas with a
//   bitmap renderer still encodes an ImageBitmap of a picture to a blob,
//   and no switch of this engine turns it off.)
// `environment` is the switches the user set in QTWEBENGINE_CHROMIUM_FLAGS,
// `arguments` those the program was given after "--webEngineArgs" (which
// the engine ignores once the variable is set). Both are kept, except the
// user's proxy and peer-connection switches, which would undo these; blink
// features the user turns off stay off. The result is the variable's new
// value; the user's switches left out go to `dropped`.
std::string EngineSwitches(std::string_view environment, const std::vector<std::string>& arguments,
                           std::vector<std::string>* dropped = nullptr);

// The largest call a page may pass to the program: kBridgeCallLimit of
// render/PageBridge.h.
