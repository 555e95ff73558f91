/*
 * Turns low-level file and archive exceptions into a FileResult and words that result for the
 * user. FromFileException and Damaged both build on Failed, which fills the shared fields, and
 * each adds what only its exception knows. Message works from the stored fields alone, so a result
 * can be kept or passed on and worded later, after the exception is gone.
 */
#include "platform/FileResult.h"

#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FileIo.h"

#include <cstring>
#include <utility>

namespace {

// Causes without a case of their own end as Other, whose message can still show the system's
// words. ChangedByOther, Removed, NotTemplate and UnsupportedFormat never come from here, since no
// exception cause maps to them.
FileFailure FailureOf(CFileException::Cause cause) {
    switch (cause) {
    case CFileException::fileNotFound: return FileFailure::NotFound;
    case CFileException::accessDenied: return FileFailure::NoPermission;
    case CFileException::readOnly: return FileFailure::ReadOnly;
    case CFileException::diskFull: return FileFailure::DiskFull;
    case CFileException::notAFile: return FileFailure::NotAFile;
    case CFileException::tooLarge: return FileFailure::TooLarge;
    case CFileException::generic: break;
    }
    return FileFailure::Other;
}

// The reason line of each failure; Damaged and Other add their own words,
// and TooLarge is told with the bound (Message).
struct FailureText {
    FileFailure failure;
    const wchar_t* reason;
};

// Searched by value, so the order of rows is free. A failure without a row would leave the reason
// empty; None needs no row because Message returns before the search.
const FailureText kFailureTexts[] = {
    {FileFailure::NotFound, L"Файл не найден."},
    {FileFailure::NotAFile, L"Это не файл документа."},
    {FileFailure::NoPermission, L"Нет прав доступа к файлу или его папке."},
    {FileFailure::ReadOnly, L"Файл доступен только для чтения."},
    {FileFailure::DiskFull, L"На диске не осталось места."},
    {FileFailure::ChangedByOther, L"Файл изменён другой программой после открытия."},
    {FileFailure::Removed, L"Файл удалён или перемещён после открытия."},
    {FileFailure::NotTemplate, L"Это не файл шаблона."},
    {FileFailure::UnsupportedFormat, L"Формат шаблона не поддерживается."},
    {FileFailure::Damaged, L"Файл повреждён."},
    {FileFailure::TooLarge, L"Файл слишком велик."},
    {FileFailure::Other, L"Ошибка."},
};

} // namespace

FileResult FileResult::Failed(FileFailure failure, const CString& path, bool saving, CString detail) {
    FileResult result;
    result.failure = failure;
    result.saving = saving;
    result.path = path;
    result.detail = std::move(detail);
    return result;
}

// A non-zero system error number supplies the detail through strerror, converted to wide text;
// with zero the exception's own message is used. The detail is kept for every cause, though
// Message shows it only for Other and UnsupportedFormat.
FileResult FileResult::FromFileException(const CFileException& e, bool saving) {
    return Failed(FailureOf(e.m_cause), e.m_strFileName, saving,
                  e.m_lOsError ? CString(Utf8ToWide(std::strerror(e.m_lOsError))) : e.GetErrorMessage());
}

// Archive errors arise here while reading, hence saving is false and the text says the file could
// not be opened.
FileResult FileResult::Damaged(const CArchiveException& e, const CString& path) {
    FileResult result = Failed(FileFailure::Damaged, path, false, e.GetErrorMessage());
    result.position = e.m_nPosition;
    return result;
}

CString FileResult::Message() const {
    if (ok()) return CString();
    CString reason;
    for (const FailureText& row : kFailureTexts)
        if (row.failure == failure) reason = row.reason;
    // Position stays -1 when a Damaged result was built by Failed alone, and the table's general
    // sentence then stands. Byte 0 is a real position, so the test is >= 0.
    if (failure == FileFailure::Damaged && position >= 0) {
        reason.Format(L"Файл повреждён: ошибка в байте %lld.", position);
    } else if (failure == FileFailure::TooLarge) {
        reason.Format(L"Файл слишком велик: документ может занимать не больше %d МБ.", kMaxDocumentFileMegabytes);
    } else if (failure == FileFailure::Other && !detail.IsEmpty()) {
        reason = detail;
    } else if (failure == FileFailure::UnsupportedFormat && !detail.IsEmpty()) {
        // The detail is added below the table's reason here, whereas for Other it replaces the
        // reason, which says nothing specific.
        reason += L"\n\n" + detail;
    }
    return (saving ? CString(L"Не удалось сохранить файл:\n\n") : CString(L"Не удалось открыть файл:\n\n")) + path +
           L"\n\n" + reason;
}
