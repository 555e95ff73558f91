// The generated pages were written for the old browser. Before Chromium
// shows a page (a pane's whole page, a new body or a part of one written by
// a page's call, the print page and its headers and footers), what Chromium
// reads differently is mended here:
// - the page opens in standards mode (the old doctype without an address
//   puts Chromium into quirks mode);
// - border widths written without a unit ("border-top:1 solid") get "px";
// - the old browser's gradient filter of the page sheet's shadow becomes a
//   CSS gradient;
// - the picker buttons' Symbol-font character shows as the Symbol font drew
//   it ("≡");
// - a small style sheet gives what the old browser's own styles gave and
//   breaks a word longer than its line, and the page's scroll bar colours
//   become Chromium's scroll bar styles;
// - a very long word gets break opportunities, and a multi-line field
//   holding one is marked to break its lines at any character
//   (BreakLongWords; the panes' pages only).
// The page texts themselves stay as the engine builds them; the doctype and
// the style sheets go to whole pages of a pane only.
#pragma once

#include "platform/CString.h"

#include <string>

// The whole page, UTF-8.
std::string MendPageForChromium(std::string html);
// A word of the text longer than kLongWord characters (an answer pasted
// without a blank) gets a break opportunity ("<wbr>") after every
// kLongWordPiece of its characters: Chromium lays a word out in time that
// grows with the square of its length (a word of a million letters keeps a
// page busy for minutes at every change), its pieces in time that grows
// with their number. Text only: tags, comments, character references and
// the content of elements whose text is no markup (script, style, textarea,
// title…) stay whole. A multi-line field (textarea) whose text holds such
// a word, which no markup can break, gets the attribute kLongWordMark: the
// panes' style breaks its lines at any character, which Chromium lays out
// in time that grows with the text's length (the bridge script keeps the
// mark in step with what the user types and pastes). For the panes only:
// the pages printed and written for Word keep their words.
inline constexpr size_t kLongWord = 256;
inline constexpr size_t kLongWordPiece = 64;
inline constexpr char kLongWordMark[] = "data-ordovell-long-word";
void BreakLongWords(std::string& html);
// The HTML put into the body of a page already shown, or into one of its
// elements.
void MendBodyForChromium(std::string& html);
CString MendBodyForChromium(const CString& html);
