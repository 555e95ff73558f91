#include "wording/LegalForms.h"

#include "platform/Chars.h"
#include "wording/TextHelpers.h"

namespace {

struct LegalFormRow {
    const wchar_t* key;
    const wchar_t* wording;
};

const LegalFormRow kLegalForms[] = {
    {L"ООО", L"Общество с ограниченной ответственностью"},
    {L"ОАО", L"Открытое акционерное общество"},
    {L"АБ", L"Акционерный банк"},
    {L"АКБ", L"Акционерный коммерческий банк"},
    {L"АО", L"Акционерное общество"},
    {L"АОЗТ", L"Акционерное общество закрытого типа"},
    {L"АООТ", L"Акционерное общество открытого типа"},
    {L"АП", L"Арендное предприятие"},
    {L"АТП", L"Автотранспортное предприятие"},
    {L"АФ", L"Агрофирма"},
    {L"ГСК", L"Гаражно-строительный кооператив"},
    {L"ГУ", L"Государственное учреждение"},
    {L"ГУП", L"Государственное унитарное предприятие"},
    {L"ЖСК", L"Жилищно-строительный кооператив"},
    {L"ЗАО", L"Закрытое акционерное общество"},
    {L"КФХ", L"Крестьянское (фермерское) хозяйство"},
    {L"КХ", L"Крестьянское хозяйство"},
    {L"МУ", L"Муниципальное учреждение"},
    {L"МУП", L"Муниципальное унитарное предприятие"},
    {L"НИИ", L"Научно-исследовательский институт"},
    {L"НИЦ", L"Научно-исследовательский центр"},
    {L"НПО", L"Научно-производственное объединение"},
    {L"ПК", L"Производственный кооператив"},
    {L"ПКО", L"Производственно-коммерческое объединение"},
    {L"ПО", L"Производственное объединение"},
    {L"РСУ", L"Ремонтно-строительное управление"},
    {L"РЭУ", L"Ремонтно-эксплуатационное управление"},
    {L"СМУ", L"Строительно-монтажное управление"},
    {L"СП", L"Совместное предприятие"},
    {L"СУ", L"Строительное управление"},
    {L"СХПП", L"Сельскохозяйственное производственное предприятие"},
    {L"ТОО", L"Товарищество с ограниченной ответственностью"},
    {L"УМР", L"Управление муниципальных ресурсов"},
    {L"ФАКБ", L"Филиал акционерного коммерческого банка"},
    {L"ФГУП", L"Федеральное государственное унитарное предприятие"},
    {L"ФУП", L"Федеральное унитарное предприятие"},
    {L"ФКБ", L"Филиал коммерческого банка"},
    {L"ФКП", L"Федеральное казенное предприятие"},
    {L"ЧП", L"Частное предприятие"},
    {L"ЧУП", L"Частное унитарное предприятие"},
    // The forms of companies of the Civil Code as it stands since 2014.
    {L"ПАО", L"Публичное акционерное общество"},
    {L"НАО", L"Непубличное акционерное общество"},
    {L"АНО", L"Автономная некоммерческая организация"},
};

// A typed double quote reaches the wording services as this character.
constexpr wchar_t kTypedQuote = L'\x2021';  // ‡
constexpr wchar_t kClosingGuillemet = L'\xBB'; // »

bool HoldsQuote(const CString& text) {
    return text.FindOneOf(L"\"\x2021\xBB") >= 0;
}

} // namespace

CString ExpandLegalForm(CString text) {
    text = CharUpperW(text);
    for (const LegalFormRow& row : kLegalForms)
        if (text == row.key) return row.wording;
    text.Remove(L' ');
    return text;
}

CString ConvertOrganizationName(CString name, int nMode) {
    // The first blank-delimited word and what follows the blank that ends it.
    int start = 0;
    while (start < name.GetLength() && name.GetAt(start) == L' ')
        ++start;
    const int blank = name.Find(L' ', start);
    if (blank < 0) return name;
    const CString word = name.Mid(start, blank - start);
    const CString rest = name.Mid(blank + 1);
    if (word.IsEmpty() || rest.IsEmpty()) return name;

    // The form in front.
    if (IsAllUpperCase(word) && word.GetAt(0) != kTypedQuote) {
        const CString wording = ExpandLegalForm(word);
        if (wording != word) {
            if (nMode == kOrgFormWording) return wording;
            if (nMode == kOrgFullWording) return wording + L" " + rest;
            return word + L" " + rest;
        }
    }

    // The form behind the last comma.
    const int comma = name.ReverseFind(L',');
    if (comma < 0) return name;
    CString organization = name.Left(comma);
    organization.Trim();
    CString form = name.Mid(comma + 1);
    form.Trim(L' ');
    form.Trim(L',');
    form.Trim(L' ');
    const bool upperForm = IsAllUpperCase(form);
    const bool quotedName = EndsWith(organization, kTypedQuote) || EndsWith(organization, kClosingGuillemet);
    if (!(upperForm || quotedName) || HoldsQuote(form)) return name;
    if (nMode == kOrgFullWording && upperForm) form = ExpandLegalForm(form);
    return form + L" " + organization;
}
