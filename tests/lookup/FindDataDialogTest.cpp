// The search dialog as a user works it: mouse clicks on its keypad and
// buttons, keys typed, against the local mock of the service.
#include "lookup/FindDataDialog.h"

#include "AnswerChecks.h"
#include "LookupTestSupport.h"
#include "ServiceFixture.h"
#include "desk/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace lookup_test;

namespace {

// Opens the dialog over a two-page document and works it through widgets found by object name. The
// service mock and the link come from ServiceFixture; the document and the list of written pages
// are kept here so that they outlive the dialogs, which are locals of the tests.
class FindDataDialogTest : public ServiceFixture {
protected:
    // The base part is set up before m_service is used below. The message log is emptied so that a
    // test counts only its own messages. The company questions go on the second page, which is
    // index 1 for Answer and ExpectAnswers but page 2 in m_written and m_nCurPage.
    void SetUp() override {
        ServiceFixture::SetUp();
        MessageBoxLog::Reset();
        AddPage(m_doc, {{L"Номер договора", L"17"}});
        AddPage(m_doc, {{L"юрлицо"}, {L"инн юрлица"}, {L"кпп"}, {L"юридический адрес"}, {L"должность"},
                        {L"фио руководителя"}});
        m_service->answer.body = QByteArray::fromStdString(kLegalEntityAnswer);
    }

    // The window must be on screen before clicks and focus changes can be relied on. The check is
    // an EXPECT because the ASSERT macros need a function that returns void. The callback captures
    // the fixture, so the dialog must be gone before the fixture is.
    std::unique_ptr<CFindData> Open(const wchar_t* question = L"юрлицо") {
        auto dialog = std::make_unique<CFindData>(question, &m_doc, m_link);
        dialog->m_onWritten = [this](int page) { m_written.push_back(page); };
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Gives null when no button has that object name; Click checks for it.
    static QPushButton* Button(CFindData& d, const char* name) {
        return d.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // The ASSERT leaves only this helper, and the calling test carries on. A disabled button
    // ignores the click, which some tests use to show that nothing is sent.
    static void Click(CFindData& d, const char* name) {
        QPushButton* button = Button(d, name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Presses one keypad button per character, so '7' clicks "key7". A character without such a
    // button fails in Click.
    static void Type(CFindData& d, const char* digits) {
        for (const char* p = digits; *p; ++p) Click(d, (std::string("key") + *p).c_str());
    }
    // The text edit gives its line breaks back as "\n", so texts expected here have "\n" where the
    // model's have "\r\n".
    static QString Result(CFindData& d) { return d.findChild<QPlainTextEdit*>("result")->toPlainText(); }
    static QString Entry(CFindData& d) { return d.findChild<QLineEdit*>("entry")->text(); }
    // The stack shows either the wait label or the result, so the current page tells whether a
    // search is running.
    static bool Waiting(CFindData& d) {
        return d.findChild<QStackedWidget*>()->currentWidget() == d.findChild<QLabel*>("wait");
    }
    // Saves a picture for people to look at; nothing is compared with it.
    static void Screenshot(CFindData& d, const char* name) {
        QDir().mkpath(ORDOVELL_TEST_OUTPUT_DIR);
        d.grab().save(QString(ORDOVELL_TEST_OUTPUT_DIR) + "/" + name);
    }

    CKveldDoc m_doc;
    // Page numbers reported by m_onWritten, in the order of the calls.
    std::vector<int> m_written;
};

}  // namespace

TEST_F(FindDataDialogTest, TypingSearchingAndInsertingALegalEntity) {
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Поиск в Интернет реквизитов по ИНН");
    EXPECT_EQ(Result(*dialog), "Введите 10 цифр ИНН юридического лица");
    EXPECT_FALSE(Button(*dialog, "find")->isEnabled());
    EXPECT_FALSE(Button(*dialog, "insert")->isEnabled());

    // Nine digits, one short of the ten a legal entity needs, so both buttons must still be off.
    Type(*dialog, "770708389");
    EXPECT_EQ(Entry(*dialog), "770708389");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("digitCount")->title(), " 9");
    EXPECT_FALSE(Button(*dialog, "find")->isEnabled());
    Type(*dialog, "3");
    EXPECT_EQ(Result(*dialog), "Поиск юридического лица\n---\n\nИНН: 7707083893");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("digitCount")->title(), " 10");
    EXPECT_TRUE(Button(*dialog, "find")->isEnabled());
    EXPECT_TRUE(Button(*dialog, "insert")->isEnabled());

    Click(*dialog, "find");
    // Checked before qWaitFor below runs the event loop for the answer, so the wait page is still
    // up.
    EXPECT_TRUE(Waiting(*dialog));
    EXPECT_FALSE(Button(*dialog, "find")->isEnabled());
    Screenshot(*dialog, "find-data-waiting.png");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Waiting(*dialog); }, 20000));
    EXPECT_TRUE(Result(*dialog).startsWith("ООО \"РОМАШКА\"\n---\n\n117312, г Москва, ул Вавилова, д 19\n"));
    EXPECT_TRUE(Button(*dialog, "find")->isEnabled());
    EXPECT_EQ(m_service->requests.size(), 1u);
    Screenshot(*dialog, "find-data-found.png");

    // Typed again, the result comes from the dialog's cache.
    Click(*dialog, "keyBS");
    Type(*dialog, "3");
    EXPECT_TRUE(Result(*dialog).startsWith("ООО \"РОМАШКА\""));
    // "find" on a cached good result must not send a second request.
    Click(*dialog, "find");
    EXPECT_EQ(m_service->requests.size(), 1u);

    Click(*dialog, "insert");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Query(), "7707083893");
    // Exactly one call, with the page counted from 1.
    EXPECT_EQ(m_written, std::vector<int>{2});
    EXPECT_EQ(m_doc.m_nCurPage, 2);
    // What is written differs from what was shown: "г Москва" gains a full stop as "г. Москва",
    // and the post loses its capitals.
    ExpectAnswers(m_doc, 1, {{L"юрлицо", L"ООО \"РОМАШКА\""},
                             {L"инн юрлица", L"7707083893"},
                             {L"кпп", L"773601001"},
                             {L"юридический адрес", L"117312, г. Москва, ул. Вавилова, д. 19"},
                             {L"должность", L"генеральный директор"}});
}

TEST_F(FindDataDialogTest, TheKeyboardCannotTypeIntoTheEntryAndEnterPressesInsert) {
    auto dialog = Open();
    Type(*dialog, "12");
    Click(*dialog, "keyC");
    EXPECT_EQ(Entry(*dialog), "");
    Click(*dialog, "keyBS");
    EXPECT_EQ(Entry(*dialog), "");
    Type(*dialog, "7707083894");
    QLineEdit* entry = dialog->findChild<QLineEdit*>("entry");
    QTest::mouseClick(entry, Qt::LeftButton);
    // A click on the entry hands the focus to "insert". The wait matters because the Return key
    // below is sent to whichever widget has the focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Button(*dialog, "insert")->hasFocus(); }, 2000));
    // Keys are sent both to the dialog and straight to the entry; neither way may change the
    // number.
    QTest::keyClicks(dialog.get(), "345");
    QTest::keyClicks(entry, "345");
    EXPECT_EQ(Entry(*dialog), "7707083894");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Not searched: the digits typed are written as the INN.
    EXPECT_EQ(Answer(m_doc, 1, L"инн юрлица"), L"7707083894");
    EXPECT_EQ(Answer(m_doc, 1, L"юрлицо"), L"");
    EXPECT_TRUE(m_service->requests.empty());
}

TEST_F(FindDataDialogTest, ClosingWhileASearchRunsDropsItsAnswerAndWritesNothing) {
    m_service->mode = MockService::Mode::kStall;
    auto dialog = Open();
    Type(*dialog, "7707083893");
    Click(*dialog, "find");
    // Closing has to happen while the request is under way, so the test first waits until the mock
    // has received it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_service->requests.size() == 1; }, 20000));
    Click(*dialog, "close");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    dialog.reset();
    // Runs the event loop after the dialog is destroyed, so a late callback would have its chance
    // to write.
    QTest::qWait(100);
    EXPECT_EQ(Answer(m_doc, 1, L"инн юрлица"), L"");
    EXPECT_TRUE(m_written.empty());
}

TEST_F(FindDataDialogTest, AFailedSearchShowsTheAccessErrorAndDisablesInsert) {
    // The fields are status, body, extra header lines, and whether the body's length is declared.
    m_service->answer = {500, "", "", true};
    auto dialog = Open();
    Type(*dialog, "7707083893");
    Click(*dialog, "find");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Waiting(*dialog); }, 20000));
    EXPECT_EQ(Result(*dialog), "Ошибка доступа к данным в Интернет\n---\n\n(возможен сбой подключения)");
    // The search can be tried again, but there is nothing to insert.
    EXPECT_TRUE(Button(*dialog, "find")->isEnabled());
    EXPECT_FALSE(Button(*dialog, "insert")->isEnabled());
}

TEST_F(FindDataDialogTest, WithoutATokenTheDialogSaysHowToSetOneAndSendsNothing) {
    ::unlink(ApiTokenPath().c_str());
    auto dialog = Open();
    Type(*dialog, "7707083893");
    EXPECT_TRUE(Result(*dialog).contains("Ordovell.token"));
    EXPECT_FALSE(Button(*dialog, "find")->isEnabled());
    Click(*dialog, "find");
    // Gives a connection time to show up before the count is checked. Connections are counted, not
    // requests, so even an unfinished attempt would be seen.
    QTest::qWait(50);
    EXPECT_EQ(m_service->connections, 0);
    Screenshot(*dialog, "find-data-no-token.png");
}

TEST_F(FindDataDialogTest, AQuestionOfNoKnownKindOpensAnEmptyDialogAfterItsMessage) {
    auto dialog = Open(L"Номер договора");
    // "Номер договора" names no party, so the message appears while the dialog opens. Taking the
    // log here yields that one message.
    std::vector<RecordedMessage> messages = MessageBoxLog::Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, L"Не удалось определить тип контрагента.");
    EXPECT_EQ(dialog->windowTitle(), "Поиск данных в Интернет по ИНН");
    EXPECT_EQ(Result(*dialog), "");
    Type(*dialog, "7707083893");
    // Ten digits would be a full INN for a legal entity, but without a kind they lead only to the
    // category error.
    EXPECT_EQ(Result(*dialog), "Ошибка определения категории контрагента");
    Click(*dialog, "find");
    QTest::qWait(50);
    EXPECT_EQ(m_service->connections, 0);
}
