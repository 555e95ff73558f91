// The addresses the program names: its home page, the maker's mail address
// and the page that takes documents from users. The About box and "Добавить
// документ" open them (each a setting with this default), the message about a
// newer template format names the home page, and the build writes them into
// the feedback letter of the sample library (the marks @ORDOVELL_HOME_PAGE@,
// @ORDOVELL_CONTACT_MAIL@ and @ORDOVELL_UPLOAD_PAGE@ of its source). They
// are placeholders until set here for a release (see README.md); the build
// reads the three defaults from this file, one per line, as written.
#pragma once

inline constexpr wchar_t kHomePageSetting[] = L"HomePage";
inline constexpr wchar_t kHomePageDefault[] = L"https://ordovell.example.org/";
inline constexpr wchar_t kContactMailSetting[] = L"ContactMail";
inline constexpr wchar_t kContactMailDefault[] = L"info@ordovell.example.org";
inline constexpr wchar_t kUploadPageSetting[] = L"UploadPage";
inline constexpr wchar_t kUploadPageDefault[] = L"https://ordovell.example.org/upload";
