/*
 * Checks how abbreviations of Russian legal forms are turned into full wordings, and how an
 * organization's name is rearranged around its form. The first two tests look up an abbreviation
 * by itself; the others pass whole names, in which the form stands in front or after the last
 * comma, through the different modes.
 */
#include "wording/LegalForms.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpandLegalFormTest, Keys) {
    // A sample of the known abbreviations, one row each, compared letter for letter with the
    // wording, including its capital and hyphens.
    const struct {
        const wchar_t* key;
        const wchar_t* wording;
    } rows[] = {
        {L"ООО", L"Общество с ограниченной ответственностью"},
        {L"АО", L"Акционерное общество"},
        {L"АФ", L"Агрофирма"},
        {L"КФХ", L"Крестьянское (фермерское) хозяйство"},
        {L"НИИ", L"Научно-исследовательский институт"},
        {L"РЭУ", L"Ремонтно-эксплуатационное управление"}, // not "эксплутационное"
        {L"СХПП", L"Сельскохозяйственное производственное предприятие"},
        {L"ФАКБ", L"Филиал акционерного коммерческого банка"},
        {L"ФКП", L"Федеральное казенное предприятие"},
        {L"ЧУП", L"Частное унитарное предприятие"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ExpandLegalForm(row.key), CString(row.wording)) << row.key;
}

TEST(ExpandLegalFormTest, OtherTexts) {
    // A text that is not found comes back in capitals and without blanks, so "пао" gives "ПАО".
    // The lookup itself sees the blanks: " ООО" misses because of the one in front and returns
    // "ООО", not the wording.
    const struct {
        const wchar_t* text;
        const wchar_t* result;
    } cases[] = {
        {L"ооо", L"Общество с ограниченной ответственностью"}, // upper-cased first
        {L"Зао", L"Закрытое акционерное общество"},
        {L"О О О", L"ООО"}, // looked up with its blanks, returned without them
        {L"ИП", L"ИП"},
        {L"пао", L"ПАО"},
        {L" ООО", L"ООО"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandLegalForm(c.text), CString(c.result)) << c.text;
}

TEST(ConvertOrganizationNameTest, Modes) {
    // Mode 0 moves a form from behind the last comma to the front, and mode 3 also writes it out.
    // Mode 1 returns just the wording when the form already stands in front, dropping the name,
    // but after a comma it only moves the form. A form in small letters is moved and never written
    // out here, although ExpandLegalForm by itself would expand "ооо". With no name before the
    // comma, the joining blank remains, as in "ООО ".
    const struct {
        const wchar_t* name;
        const wchar_t* modes[3]; // 0, 1, 3
    } rows[] = {
        {L"ООО «Ромашка»",
         {L"ООО «Ромашка»", L"Общество с ограниченной ответственностью",
          L"Общество с ограниченной ответственностью «Ромашка»"}},
        {L"Ромашка, ООО",
         {L"ООО Ромашка", L"ООО Ромашка", L"Общество с ограниченной ответственностью Ромашка"}},
        {L"«Ромашка», ооо", {L"ооо «Ромашка»", L"ооо «Ромашка»", L"ооо «Ромашка»"}},
        {L"Ромашка, ПАО", {L"ПАО Ромашка", L"ПАО Ромашка", L"ПАО Ромашка"}},
        {L"ПАО «Сбер»", {L"ПАО «Сбер»", L"ПАО «Сбер»", L"ПАО «Сбер»"}},
        {L"ооо «Ромашка»", {L"ооо «Ромашка»", L"ооо «Ромашка»", L"ооо «Ромашка»"}},
        {L"Ромашка, Юг, ООО",
         {L"ООО Ромашка, Юг", L"ООО Ромашка, Юг", L"Общество с ограниченной ответственностью Ромашка, Юг"}},
        {L"Ромашка, ООО, Москва", {L"Ромашка, ООО, Москва", L"Ромашка, ООО, Москва", L"Ромашка, ООО, Москва"}},
        {L"Ромашка, ООО «Юг»", {L"Ромашка, ООО «Юг»", L"Ромашка, ООО «Юг»", L"Ромашка, ООО «Юг»"}},
        {L"Ромашка, ООО»", {L"Ромашка, ООО»", L"Ромашка, ООО»", L"Ромашка, ООО»"}},
        {L"  ООО  «Ромашка»",
         {L"ООО  «Ромашка»", L"Общество с ограниченной ответственностью",
          L"Общество с ограниченной ответственностью  «Ромашка»"}},
        {L"ООО \x2021Ромашка\x2021",
         {L"ООО \x2021Ромашка\x2021", L"Общество с ограниченной ответственностью",
          L"Общество с ограниченной ответственностью \x2021Ромашка\x2021"}},
        {L", ООО", {L"ООО ", L"ООО ", L"Общество с ограниченной ответственностью "}},
        {L"\x2021Ромашка\x2021, ооо", {L"ооо \x2021Ромашка\x2021", L"ооо \x2021Ромашка\x2021", L"ооо \x2021Ромашка\x2021"}},
        {L"Ромашка ,,ЗАО ,", {L"Ромашка ,,ЗАО ,", L"Ромашка ,,ЗАО ,", L"Ромашка ,,ЗАО ,"}},
        {L"Ромашка, ЗАО ,", {L"Ромашка, ЗАО ,", L"Ромашка, ЗАО ,", L"Ромашка, ЗАО ,"}}, // nothing after the last comma
        {L"Ромашка ,  ЗАО  ", {L"ЗАО Ромашка", L"ЗАО Ромашка", L"Закрытое акционерное общество Ромашка"}},
        {L"Ромашка, О О О", {L"О О О Ромашка", L"О О О Ромашка", L"ООО Ромашка"}},
    };
    // The order must match the three columns of each row.
    const int modes[3] = {kOrgFormInFront, kOrgFormWording, kOrgFullWording};
    for (const auto& row : rows)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ConvertOrganizationName(row.name, modes[i]), CString(row.modes[i]))
                << row.name << " mode " << modes[i];
}

TEST(ConvertOrganizationNameTest, NamesOfOneWordAndOtherModes) {
    // Without a blank between two words nothing is rearranged, so "Ромашка,ООО" stays despite its
    // comma, and "ООО " even keeps its blank at the end.
    for (const wchar_t* name : {L"ООО", L"Ромашка,ООО", L"", L"   ", L"ООО ", L"\x2021ООО\x2021 Ромашка"})
        for (int mode : {0, 1, 3})
            EXPECT_EQ(ConvertOrganizationName(name, mode), CString(name)) << name;
    // Any mode but 1 and 3 puts the form in front as written.
    EXPECT_EQ(ConvertOrganizationName(L"Ромашка, ООО", 2), CString(L"ООО Ромашка"));
    // The form is already in front, so an unknown mode has nothing to move.
    EXPECT_EQ(ConvertOrganizationName(L"ООО Ромашка", -7), CString(L"ООО Ромашка"));
}

} // namespace
