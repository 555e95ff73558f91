#include "model/Body.h"

#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/ProductAddresses.h"

const wchar_t kFormatTagWritten[] = L"OVT4.0";

namespace {

// The format tags, compared as whole texts, exactly. A tag with a message is
// refused; a tag missing from the table is refused with "Unknown format".
struct FormatTag {
    const wchar_t* tag;
    const wchar_t* refusal;
    bool namesHomePage = false;  // the refusal ends with the program's home page
};

const FormatTag kFormatTags[] = {
    {L"OVT4.0", nullptr},
    {L"OVT4.5", nullptr},
    {L"OVT3.0", L"Устаревший формат файла шаблона."},
    {L"OVT5.0", L"Для работы с этим шаблоном нужно установить последнюю версию программы.\n"
                L"Обновление доступно на сайте ",
     true},
};

const wchar_t kUnknownFormat[] = L"Unknown format";

}  // namespace

CString CBody::RefusalMessage(const CString& tag) {
    for (const FormatTag& known : kFormatTags)
        if (tag == known.tag) {
            if (!known.refusal) return CString();
            return known.namesHomePage ? CString(known.refusal) + kHomePageDefault : CString(known.refusal);
        }
    return kUnknownFormat;
}

bool CBody::IsKnownTag(const CString& tag) {
    for (const FormatTag& known : kFormatTags)
        if (tag == known.tag) return true;
    return false;
}

void CBody::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_strFormat = kFormatTagWritten;
        ar << m_strFormat;
        m_shellPage.Serialize(ar);
        m_shellText.Serialize(ar);
        m_shellInterview.Serialize(ar);
        return;
    }
    ReadAllowingTail(ar);
    // The file is these three shells exactly: bytes behind them belong to
    // something this reader does not know, and a document read without them
    // would drop them when it is written back.
    if (!m_bFormatRefused && ar.GetBytesLeft() != 0)
        throw CArchiveException(CArchiveException::badFormat, L"Файл повреждён: лишние данные после конца документа.");
}

void CBody::ReadAllowingTail(CArchive& ar) {
    ar >> m_strFormat;
    m_bFormatRefused = !RefusalMessage(m_strFormat).IsEmpty();
    if (m_bFormatRefused) return;
    m_shellPage.Serialize(ar);
    m_shellText.Serialize(ar);
    m_shellInterview.Serialize(ar);
}

int CBody::GetFirstTextSection() const {
    for (int i = 0; i < m_shellText.GetRazCount(); ++i)
        if (m_shellText.GetRaz(i)->m_header.m_nType == 1) return i;
    return 0;
}
