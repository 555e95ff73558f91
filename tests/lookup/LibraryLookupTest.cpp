// The company search as the sample library offers it: on every page of a
// template that asks for a company's or an entrepreneur's requisites the
// search link stands beside the name (and beside the bank), and the lookup,
// run with clicks against the local mock of the service, fills every
// requisite the page asks for, the INN included, which the document then
// prints.
#include "lookup/FindDataDialog.h"

#include "LookupTestSupport.h"
#include "ServiceFixture.h"
#include "desk/MessageBox.h"
#include "platform/Convert.h"
#include "render/DocumentRenderer.h"
#include "render/InterviewPage.h"

#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace lookup_test;

namespace {

constexpr wchar_t kCompany[] = L"юридическое лицо";
constexpr wchar_t kEntrepreneur[] = L"индивидуальный предприниматель";

// The packed templates of the category folders.
QStringList LibraryTemplates() {
    const QString library = QStringLiteral(ORDOVELL_LIBRARY_DIR);
    QStringList files;
    for (QDirIterator it(library, {QStringLiteral("*.ordv")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (QFileInfo(file).dir() != QDir(library)) files << file;
    }
    files.sort();
    return files;
}

CPar* QuestionOnPage(CKveldDoc& doc, int page, const std::wstring& name) {
    CRaz* raz = doc.m_body.m_shellInterview.GetRaz(page);
    for (int i = 0; raz && i < raz->GetParCount(); ++i)
        if (raz->GetPar(i)->m_header.m_strName.str() == name) return raz->GetPar(i);
    return nullptr;
}

// Chooses an option of a radio question as a click on it does.
void Choose(CKveldDoc& doc, CPar& question, const wchar_t* option) {
    question.m_header.m_strValue = option;
    for (auto& item : question.m_items) item->m_nSelected = item->m_strValue == option ? 1 : 0;
    EvaluateConditionsAll(doc);
}

// The questions whose captions carry the search link on the page.
std::vector<std::wstring> SearchLinks(CKveldDoc& doc, int page) {
    const QString html = QString::fromStdWString(GetPageHtml(doc, page + 1, PageSwitches{false, true}).str());
    std::vector<std::wstring> names;
    static const QRegularExpression link(QStringLiteral("OnClickFindData\\(\"([^\"]*)\"\\)"));
    for (auto it = link.globalMatch(html); it.hasNext();) names.push_back(it.next().captured(1).toStdWString());
    return names;
}

// The answer of a visible question of the page whose name starts with
// `prefix`; nullopt when the page shows none.
std::optional<std::wstring> Shown(CKveldDoc& doc, int page, const std::wstring& prefix) {
    CRaz* raz = doc.m_body.m_shellInterview.GetRaz(page);
    for (int i = 0; raz && i < raz->GetParCount(); ++i) {
        const CPun& q = raz->GetPar(i)->m_header;
        if (q.m_nState == 0 && q.m_strName.str().rfind(prefix, 0) == 0) return q.m_strValue.str();
    }
    return std::nullopt;
}

// A requisite the page asks for (a visible question of that name) holds the
// value found; one the page does not ask for is not looked at.
void ExpectShownWhereAsked(CKveldDoc& doc, int page, const std::wstring& prefix, const std::wstring& value) {
    if (const auto shown = Shown(doc, page, prefix)) {
        EXPECT_EQ(*shown, value) << WideToUtf8(prefix);
    }
}

// Where the page asks for the INN, the search fills it and the document
// prints it.
void ExpectTheInnFilledAndPrinted(CKveldDoc& doc, int page, const std::wstring& prefix, const std::wstring& inn) {
    if (!Shown(doc, page, prefix)) return;
    EXPECT_EQ(Shown(doc, page, prefix), inn) << "the INN is filled";
    EXPECT_NE(GetDocumentHtml(doc, FALSE).Find(inn.c_str()), -1) << "the document prints the INN";
}

class LibraryLookupTest : public ServiceFixture {
protected:
    // Opens the search from the link of `question`, types the number, finds
    // and inserts, as the user does.
    void Search(CKveldDoc& doc, const std::wstring& question, const char* digits, const std::string& answer) {
        m_service->answer.body = QByteArray::fromStdString(answer);
        CFindData dialog(CString(question.c_str()), &doc, m_link);
        bool written = false;
        dialog.m_onWritten = [&](int) { written = true; };
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const auto click = [&](const QString& name) {
            QPushButton* button = dialog.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        };
        for (int i = 0; i < 14; ++i) click(QStringLiteral("keyBS"));
        for (const char* p = digits; *p; ++p) click(QStringLiteral("key") + QChar::fromLatin1(*p));
        click(QStringLiteral("find"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_service->requests.size() > m_requests; }, 20000));
        m_requests = m_service->requests.size();
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.findChild<QPushButton*>("find")->isEnabled(); }, 20000));
        click(QStringLiteral("insert"));
        EXPECT_TRUE(written);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }

    size_t m_requests = 0;
};

}  // namespace

TEST_F(LibraryLookupTest, EveryRequisitesPageOfTheLibraryIsFilledByTheSearch) {
    const QStringList templates = LibraryTemplates();
    ASSERT_GE(templates.size(), 15);
    int pagesSearched = 0;
    for (const QString& file : templates) {
        SCOPED_TRACE(file.toStdString());
        CKveldDoc probe;
        ASSERT_TRUE(probe.LoadDocument(CString(file.toStdWString().c_str())).ok());
        for (int page = 0; page < probe.m_body.m_shellInterview.GetRazCount(); ++page) {
            // A page that asks for a company's name is a requisites page.
            if (!QuestionOnPage(probe, page, L"юрлицо1") && !QuestionOnPage(probe, page, L"юрлицо2")) continue;
            const std::wstring position = QuestionOnPage(probe, page, L"юрлицо2") ? L"2" : L"";
            const std::wstring kindQuestion = position.empty() ? L"тип1" : L"тип2";
            ASSERT_NE(QuestionOnPage(probe, page, kindQuestion), nullptr) << "the party's kind is asked as тип1, тип2";
            for (const wchar_t* kind : {kCompany, kEntrepreneur}) {
                CKveldDoc doc;
                ASSERT_TRUE(doc.LoadDocument(CString(file.toStdWString().c_str())).ok());
                CPar* kindAnswer = QuestionOnPage(doc, page, kindQuestion);
                const bool offered = std::any_of(kindAnswer->m_items.begin(), kindAnswer->m_items.end(),
                                                 [&](const auto& item) { return item->m_strValue == kind; });
                if (!offered) continue;
                SCOPED_TRACE(WideToUtf8(kind));
                Choose(doc, *kindAnswer, kind);
                const std::vector<std::wstring> links = SearchLinks(doc, page);
                const std::wstring nameQuestion = kind == kCompany ? L"юрлицо" + (position.empty() ? L"1" : position)
                                                                   : L"физлицо" + position;
                ASSERT_NE(std::find(links.begin(), links.end(), nameQuestion), links.end())
                    << "the search link beside " << WideToUtf8(nameQuestion);
                ++pagesSearched;
                if (kind == kCompany) {
                    Search(doc, nameQuestion, "7707083893", kLegalEntityAnswer);
                    EXPECT_EQ(Shown(doc, page, nameQuestion), L"ООО \"РОМАШКА\"");
                    ExpectTheInnFilledAndPrinted(doc, page, L"инн юрлица", L"7707083893");
                    for (const auto& [prefix, value] : std::initializer_list<std::pair<std::wstring, std::wstring>>{
                             {L"огрн", L"1027700132195"},
                             {L"кпп", L"773601001"},
                             {L"должность", L"генеральный директор"},
                             {L"фио руководителя", L"Иванов Иван Иванович"},
                             {L"адрес" + (position.empty() ? L"1" : position), L"117312, г. Москва, ул. Вавилова, д. 19"}})
                        ExpectShownWhereAsked(doc, page, prefix, value);
                } else {
                    Search(doc, nameQuestion, "500100732259", kEntrepreneurAnswer);
                    EXPECT_EQ(Shown(doc, page, nameQuestion), L"Петров Пётр Петрович");
                    ExpectTheInnFilledAndPrinted(doc, page, L"инн физлица", L"500100732259");
                    for (const auto& [prefix, value] : std::initializer_list<std::pair<std::wstring, std::wstring>>{
                             {L"огрнип", L"304500116000157"},
                             {L"адрес" + (position.empty() ? L"1" : position),
                              L"141000, Московская обл., г. Мытищи, ул. Мира, д. 5"}})
                        ExpectShownWhereAsked(doc, page, prefix, value);
                }
                // The bank of the party, where the page asks for it.
                const std::wstring bank = L"банк" + (position.empty() ? std::wstring(L"1") : position);
                if (QuestionOnPage(doc, page, bank)) {
                    const std::vector<std::wstring> again = SearchLinks(doc, page);
                    ASSERT_NE(std::find(again.begin(), again.end(), bank), again.end()) << "the search link beside the bank";
                    Search(doc, bank, "044525225", kBankAnswer);
                    EXPECT_EQ(Shown(doc, page, bank), L"ПАО Сбербанк");
                    EXPECT_EQ(Shown(doc, page, L"бик" + bank.substr(4)), L"044525225");
                    EXPECT_EQ(Shown(doc, page, L"кс" + bank.substr(4)), L"30101810400000000225");
                }
            }
        }
    }
    EXPECT_GE(pagesSearched, 20) << "the requisites pages of the library";
}
