// What the pages of a document may put before the user: an address only
// through the question, answered by the user, one at a time, none after
// "Отмена" until the user acts again; boxes of page calls one at a time and
// none after one closed until the user acts again.
#include "app/PageGate.h"

#include "app/AddressQuestion.h"
#include "app/PickerRequests.h"
#include "desk/MessageBox.h"

#include "platform/WorkGuard.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Puts the seams back after each test.
class PageGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ask = PageGate::s_askToOpen;
        m_open = PageGate::s_openExternal;
        PageGate::s_askToOpen = [this](QWidget*, const QUrl& url) {
            asked.push_back(url);
            // A page that asks again while the question is shown.
            if (whileAsking) whileAsking();
            return answer;
        };
        PageGate::s_openExternal = [this](const QUrl& url) {
            opened.push_back(url);
            return openerTakes;
        };
    }
    void TearDown() override {
        PageGate::s_askToOpen = m_ask;
        PageGate::s_openExternal = m_open;
    }

    std::vector<QUrl> asked;
    std::vector<QUrl> opened;
    bool answer = false;
    // Whether a program of the desktop takes the address.
    bool openerTakes = true;
    std::function<void()> whileAsking;
    QWidget pane;
    std::shared_ptr<PageGate> gate = std::make_shared<PageGate>();

private:
    std::function<bool(QWidget*, const QUrl&)> m_ask;
    std::function<bool(const QUrl&)> m_open;
};

const QUrl kWeb(QStringLiteral("https://example.org/send?answers=%D0%9E%D0%9E%D0%9E"));

TEST_F(PageGateTest, AnAddressLeavesOnlyOnOpen) {
    answer = true;
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    EXPECT_TRUE(opened.empty()) << "asked from the event loop, not at once";
    Settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], kWeb);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kWeb);
    // "Открыть" does not stop the next question.
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    Settle();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(opened.size(), 2u);
}

// Told to end (a terminate signal) between the page's request and its
// question: nothing is asked and nothing opens.
TEST_F(PageGateTest, AProgramToldToEndAsksNothing) {
    answer = true;
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    RequestProgramEnd();
    Settle();
    CancelProgramEnd();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(PageGateTest, WhatTheOldRuleRefusedIsNeverAsked) {
    const struct {
        const char* url;
        bool userAction;
    } cases[] = {
        {"https://example.org/a", false},  // no click or key just before
        {"file:///etc/passwd", true},
        {"ftp://example.org/a", true},
        {"javascript:alert(1)", true},
        {"data:text/html,x", true},
        {"ordovell://pane-1/page-1", true},
    };
    for (const auto& c : cases) gate->OfferAddress(&pane, QUrl(QLatin1String(c.url)), c.userAction, QStringLiteral("x"));
    Settle();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(PageGateTest, AfterCancelNothingIsAskedUntilTheUserActs) {
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    Settle();
    ASSERT_EQ(asked.size(), 1u);
    for (int i = 0; i < 5; ++i) gate->OfferAddress(&pane, kWeb, true, QStringLiteral("new window"));
    Settle();
    EXPECT_EQ(asked.size(), 1u);
    gate->UserActed();
    answer = true;
    gate->OfferAddress(&pane, QUrl(QStringLiteral("mailto:a@example.org?body=x")), true, QStringLiteral("navigation"));
    Settle();
    EXPECT_EQ(asked.size(), 2u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
}

// The log lines of refusals while it lives.
class RefusalsSeen {
public:
    RefusalsSeen() {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            if (s_lines) s_lines->append(line);
        });
    }
    ~RefusalsSeen() {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    RefusalsSeen(const RefusalsSeen&) = delete;
    RefusalsSeen& operator=(const RefusalsSeen&) = delete;
    qsizetype Count(const QString& part) const {
        qsizetype n = 0;
        for (const QString& line : m_lines) n += line.contains(part) ? 1 : 0;
        return n;
    }

private:
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

// Pages that raise an address on every click of the user's, answered
// "Отмена" twice in a row, raise no more: each further address is refused
// and logged, the user told once, however many follow and whatever the
// user does meanwhile. "Открыть" between two "Отмена" breaks the row; the
// answers of another document do not count.
TEST_F(PageGateTest, AfterTwoCancelsInARowThePagesAskNoMore) {
    QStringList told;
    gate->m_tellStopped = [&](const QString& notice) { told << notice; };
    const auto offerOnClick = [&](const std::shared_ptr<PageGate>& g, const QUrl& url) {
        g->UserActed();
        g->OfferAddress(&pane, url, true, QStringLiteral("new window"));
        Settle();
    };
    RefusalsSeen log;
    const QUrl mail(QStringLiteral("mailto:a@example.org?body=x"));
    // "Отмена", "Открыть", "Отмена": the row is one long.
    for (const bool open : {false, true, false}) {
        answer = open;
        offerOnClick(gate, kWeb);
    }
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_FALSE(gate->AddressesStopped());
    // Another document's "Отмена" is its own.
    const auto other = std::make_shared<PageGate>();
    answer = false;
    offerOnClick(other, kWeb);
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_FALSE(gate->AddressesStopped());
    // The second "Отмена" in a row.
    offerOnClick(gate, mail);
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_TRUE(gate->AddressesStopped());
    EXPECT_TRUE(told.isEmpty());
    answer = true;
    for (int i = 0; i < 6; ++i) offerOnClick(gate, i % 2 ? kWeb : mail);
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(log.Count(QStringLiteral("they raise no more addresses until the document is reopened")), 6);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], QStringLiteral("Страницы этого документа дважды подряд просили открыть адрес вне программы, и "
                                      "оба раза вы ответили «Отмена». Больше адреса его страниц не открываются и "
                                      "вопросов о них не будет. Чтобы разрешить их снова, закройте документ и откройте "
                                      "его заново."));
    // A document opened anew has a gate of its own.
    offerOnClick(other, kWeb);
    EXPECT_EQ(asked.size(), 6u);
    // The library's links open documents of the program's through the
    // document's call, never as an address: the stop does not touch them.
    MessageBoxLog::Take();
    {
        const PageGate::CallScope call(gate);
        OpenLibraryLink(nullptr, CString(L"Договоры&slash;Нет&space;такого"));
    }
    const std::vector<RecordedMessage> messages = MessageBoxLog::Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(QString::fromStdWString(messages[0].text.str()).startsWith(QStringLiteral("Документ \"Нет такого\" не ")));
}

// An address no program of the desktop takes: the user is told, in a box
// naming it, what could not be opened; the log says so too.
TEST_F(PageGateTest, AnAddressNoProgramTakesIsTold) {
    answer = true;
    openerTakes = false;
    const struct {
        QUrl url;
        QString told;
    } cases[] = {
        {kWeb, QStringLiteral("Адрес не открыт: на компьютере нет браузера или другой программы, которая принимает "
                              "такие адреса.\n\nАдрес: https://example.org/send?answers=ООО")},
        {QUrl(QStringLiteral("mailto:help@bank.example?subject=%D0%97%D0%B0%D1%8F%D0%B2%D0%BA%D0%B0")),
         QStringLiteral("Письмо не передано: на компьютере нет почтовой программы, которая принимает такие "
                        "адреса.\n\nАдрес письма: mailto:help@bank.example?subject=Заявка")},
    };
    RefusalsSeen log;
    for (const auto& c : cases) {
        MessageBoxLog::Take();
        gate->UserActed();
        gate->OfferAddress(&pane, c.url, true, QStringLiteral("navigation"));
        Settle();
        ASSERT_EQ(opened.size(), 1u);
        opened.clear();
        const std::vector<RecordedMessage> messages = MessageBoxLog::Take();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(QString::fromStdWString(messages[0].text.str()), c.told);
    }
    EXPECT_EQ(log.Count(QStringLiteral("no program of the desktop took it")), 2);
    // Taken, it is told nothing.
    openerTakes = true;
    gate->UserActed();
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    Settle();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(MessageBoxLog::Take().empty());
}

TEST_F(PageGateTest, OneQuestionAtATime) {
    answer = true;
    whileAsking = [this] {
        for (int i = 0; i < 3; ++i) gate->OfferAddress(&pane, QUrl(QStringLiteral("https://example.org/more")), true,
                                                       QStringLiteral("new window"));
        Settle();
    };
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));  // before the question shows
    Settle();
    EXPECT_EQ(asked.size(), 1u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kWeb);
    EXPECT_FALSE(gate->Asking());
}

TEST_F(PageGateTest, APageRaisesOneBoxPerUserAction) {
    int shown = 0;
    const auto box = [&] { ++shown; };
    // Outside page calls every box shows.
    EXPECT_TRUE(ShowPageBox(QStringLiteral("box"), box));
    EXPECT_TRUE(ShowPageBox(QStringLiteral("box"), box));
    EXPECT_EQ(shown, 2);
    shown = 0;
    {
        const PageGate::CallScope call(gate);
        int nestedShown = 0;
        EXPECT_TRUE(ShowPageBox(QStringLiteral("box"), [&] {
            ++shown;
            // A page's call while the box is shown...
            {
                const PageGate::CallScope again(gate);
                EXPECT_FALSE(ShowPageBox(QStringLiteral("box"), box));
            }
            // ...and a box the user's work in the box raises.
            EXPECT_TRUE(ShowPageBox(QStringLiteral("box"), [&] { ++nestedShown; }));
        }));
        EXPECT_EQ(nestedShown, 1);
        EXPECT_FALSE(ShowPageBox(QStringLiteral("box"), box));
        EXPECT_FALSE(gate->TakeBoxTurn(QStringLiteral("print")));
    }
    EXPECT_EQ(shown, 1);
    // Another document's pages are not held back.
    {
        const PageGate::CallScope other(std::make_shared<PageGate>());
        EXPECT_TRUE(ShowPageBox(QStringLiteral("box"), box));
    }
    gate->UserActed();
    {
        const PageGate::CallScope call(gate);
        EXPECT_TRUE(gate->TakeBoxTurn(QStringLiteral("print")));
        EXPECT_FALSE(ShowPageBox(QStringLiteral("box"), box));
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(PageGate::Calling(), nullptr);
}

TEST(AddressForQuestionTest, ShowsAllOrCutsOnlyAfterTheHost) {
    const QString longQuery = QStringLiteral("https://evil.example.com/collect?") + QString(3000, QLatin1Char('a')) +
                              QStringLiteral("END");
    const QString longHost = QStringLiteral("https://") + QString(60, QLatin1Char('h')) + QStringLiteral(".") +
                             QString(60, QLatin1Char('g')) + QStringLiteral(".example.com/") + QString(3000, QLatin1Char('p'));
    const struct {
        const char* what;
        QString url;
        int limit;
        QString starts;  // what the shown text starts with
        QString ends;
        bool cut;
    } cases[] = {
        {"short", QStringLiteral("https://example.org/path?q=1#f"), 1500, QStringLiteral("https://example.org/path?q=1#f"),
         QStringLiteral("#f"), false},
        {"long query", longQuery, 200, QStringLiteral("https://evil.example.com/collect?aaa"), QStringLiteral("aaaEND"), true},
        {"long host", longHost, 100, longHost.left(longHost.indexOf(QLatin1String(".com/")) + 4), QStringLiteral("ppp"), true},
        {"mail recipient", QStringLiteral("mailto:") + QString(300, QLatin1Char('r')) + QStringLiteral("@example.org?body=") +
                               QString(3000, QLatin1Char('b')),
         100, QStringLiteral("mailto:") + QString(300, QLatin1Char('r')) + QStringLiteral("@example.org"),
         QStringLiteral("bbb"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = AddressForQuestion(QUrl(c.url), c.limit);
        EXPECT_TRUE(shown.startsWith(c.starts)) << shown.left(300).toStdString();
        EXPECT_TRUE(shown.endsWith(c.ends)) << shown.right(100).toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral(" … ")), c.cut);
        if (c.cut) {
            EXPECT_LT(shown.size(), c.url.size());
        }
    }
}

TEST(AddressForQuestionTest, WhatCannotBeSeenIsWrittenOut) {
    // A right-to-left override would show the address's end as its start.
    const QUrl url(QStringLiteral("https://example.org/a?x=%E2%80%AEgro.elgoog"));
    const QString shown = AddressForQuestion(url);
    EXPECT_FALSE(shown.contains(QChar(0x202E)));
    EXPECT_TRUE(shown.contains(QStringLiteral("%E2%80%AE"))) << shown.toStdString();
    // Russian answers show as typed.
    EXPECT_TRUE(AddressForQuestion(kWeb).endsWith(QStringLiteral("answers=ООО"))) << AddressForQuestion(kWeb).toStdString();
}

// An address offered while a page's box is shown is refused as if the user
// had answered "Отмена"; while the question is shown (or about to be), a
// page's box is refused; once it closed, a page's box waits for the user's
// click or key as after any box.
TEST_F(PageGateTest, TheQuestionIsOneOfTheDocumentsBoxes) {
    {
        const PageGate::CallScope call(gate);
        EXPECT_TRUE(ShowPageBox(QStringLiteral("alert"), [&] {
            gate->OfferAddress(&pane, kWeb, true, QStringLiteral("new window"));
            Settle();
        }));
    }
    Settle();
    EXPECT_TRUE(asked.empty());
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    Settle();
    EXPECT_TRUE(asked.empty()) << "refused as after \"Отмена\"";

    gate->UserActed();
    answer = true;
    bool boxShown = false;
    bool boxAllowed = true;
    whileAsking = [&] {
        const PageGate::CallScope call(gate);
        boxAllowed = ShowPageBox(QStringLiteral("confirm"), [&] { boxShown = true; });
    };
    gate->OfferAddress(&pane, kWeb, true, QStringLiteral("navigation"));
    {
        // Before the question shows, too.
        const PageGate::CallScope call(gate);
        EXPECT_FALSE(ShowPageBox(QStringLiteral("alert"), [&] { boxShown = true; }));
    }
    Settle();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(boxAllowed);
    EXPECT_FALSE(boxShown);
    {
        const PageGate::CallScope call(gate);
        EXPECT_FALSE(ShowPageBox(QStringLiteral("alert"), [&] { boxShown = true; }));
        gate->UserActed();
        EXPECT_TRUE(ShowPageBox(QStringLiteral("alert"), [&] { boxShown = true; }));
    }
    EXPECT_TRUE(boxShown);
}

// The question states where the data goes, whole: the server as the
// browser receives it (a look-alike name in its xn-- form), on its own line
// above the address, a user name before "@" apart from it, and every
// recipient of a mail wherever the address names it. Only the rest is cut.
TEST(AddressForQuestionTest, NamesTheServerAndEveryRecipientWhole) {
    const QString answers = QStringLiteral("Покупатель=ООО «Ромашка», ИНН 7701234567, сумма 1 000 000");
    const QString longText = QString(1200, QLatin1Char('x'));
    const QString longUser = QStringLiteral("www.sberbank.ru") + QStringLiteral(".online").repeated(400);
    const struct {
        const char* what;
        QString url;
        QString server;         // the first line after "Сервер: " (empty for mail)
        QStringList whole;      // what the text holds, uncut
        bool cut;
    } cases[] = {
        {"Cyrillic о in .com", QStringLiteral("https://gооgle.com/login?a=") + answers,
         QStringLiteral("xn--ggle-55da.com (буквами: gооgle.com)"), {QStringLiteral("https://xn--ggle-55da.com/login")}, false},
        {"Cyrillic а in .org", QStringLiteral("https://аpple.org/"), QStringLiteral("xn--pple-43d.org (буквами: аpple.org)"), {}, false},
        {"Cyrillic palochka in .de", QStringLiteral("https://paypaӏ.de/?") + longText,
         QStringLiteral("xn--paypa-iof.de (буквами: paypaӏ.de)"), {QStringLiteral("https://xn--paypa-iof.de/?xxx")}, true},
        {"Greek omicron in .com", QStringLiteral("https://gοοgle.com/"), QStringLiteral("xn--ggle-0nda.com (буквами: gοοgle.com)"),
         {}, false},
        {"mixed script in .ru", QStringLiteral("https://sbеrbank.ru/"), QStringLiteral("xn--sbrbank-8gg.ru (буквами: sbеrbank.ru)"),
         {}, false},
        {"Cyrillic in .рф", QStringLiteral("https://сбербанк.рф/"),
         QStringLiteral("xn--80abap1arsf.xn--p1ai (буквами: сбербанк.рф)"), {}, false},
        {"a port", QStringLiteral("http://example.org:8080/a"), QStringLiteral("example.org:8080"), {}, false},
        {"a long user name", QStringLiteral("https://") + longUser + QStringLiteral("@attacker.example/"),
         QStringLiteral("attacker.example"),
         {QStringLiteral("Перед «@» стоит не сервер, а имя пользователя: ") + longUser, QStringLiteral("@attacker.example/")}, true},
        {"a user name and password", QStringLiteral("https://user:secret@bank.example/x"), QStringLiteral("bank.example"),
         {QStringLiteral("имя пользователя: user:secret\n")}, false},
        {"bcc hidden between long body and subject",
         QStringLiteral("mailto:help@bank.example?body=%1&bcc=someone@else.example&subject=%1&z=%2").arg(longText, answers),
         QString(),
         {QStringLiteral("Кому: help@bank.example"), QStringLiteral("Скрытая копия: someone@else.example"),
          QStringLiteral("&bcc=someone@else.example&"), QStringLiteral("&z=") + answers},
         true},
        {"recipients in any letter case",
         QStringLiteral("mailto:?body=%1&To=a@x.example&CC=b@y.example,c@z.example&bCc=d@w.example").arg(longText), QString(),
         {QStringLiteral("Кому: a@x.example"), QStringLiteral("Копия: b@y.example"), QStringLiteral("Копия: c@z.example"),
          QStringLiteral("Скрытая копия: d@w.example")},
         true},
        {"percent-encoded recipients",
         QStringLiteral("mailto:a%40x.example,%62%40y.example?subject=%1&%62%63%63=%64%40w.example&%74o=e%40v.example").arg(longText),
         QString(),
         {QStringLiteral("Кому: a@x.example"), QStringLiteral("Кому: b@y.example"), QStringLiteral("Скрытая копия: d@w.example"),
          QStringLiteral("Кому: e@v.example")},
         true},
        {"a long recipient", QStringLiteral("mailto:") + QString(300, QLatin1Char('r')) + QStringLiteral("@example.org?body=") + longText,
         QString(), {QStringLiteral("Кому: ") + QString(300, QLatin1Char('r')) + QStringLiteral("@example.org")}, true},
        {"an encoded ampersand stays in the body",
         QStringLiteral("mailto:a@x.example?body=1%26bcc%3Dz@evil.example"), QString(),
         {QStringLiteral("Кому: a@x.example"), QStringLiteral("body=1%26bcc%3Dz@evil.example")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QUrl url(c.url);
        ASSERT_TRUE(url.isValid());
        const AddressInQuestion shown = DescribeAddress(url, 300);
        const QString text = shown.Text();
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (!c.server.isEmpty()) {
            // The server the browser receives, on the first line.
            EXPECT_EQ(lines.first(), QStringLiteral("Сервер: ") + c.server);
            EXPECT_TRUE(c.server.startsWith(url.host(QUrl::FullyEncoded)));
            EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Адрес: ") + url.scheme() + QStringLiteral("://")));
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("Сервер")));
        }
        for (const QString& part : c.whole) EXPECT_TRUE(text.contains(part)) << part.left(100).toStdString();
        EXPECT_EQ(shown.address.contains(QStringLiteral(" … ")), c.cut) << shown.address.left(400).toStdString();
        // Only the address line is ever cut.
        for (const QString& line : lines) {
            if (!line.startsWith(QStringLiteral("Адрес: "))) {
                EXPECT_FALSE(line.contains(QStringLiteral(" … "))) << line.left(100).toStdString();
            }
        }
    }
}

// The question itself, on the real clock: where the data goes and the
// address, "Отмена" with the focus and by default, "Открыть" taking a click
// only a moment after the question appeared and once the pointer has come
// onto it, or Alt+О.
TEST(AddressQuestionTest, OnlyADeliberateOpenOpens) {
    const QUrl url(QStringLiteral("https://example.org/send?покупатель=ООО «Ромашка»&сумма=1 000 000"));
    const auto button = [](QDialog& d, const char* name) { return d.findChild<QPushButton*>(QLatin1String(name)); };
    const struct {
        const char* what;
        std::function<void(QDialog&)> act;
        bool opens;
    } cases[] = {
        {"Открыть clicked once it takes input and the pointer came onto it", [&](QDialog& d) {
             QTest::qWait(1300);
             QTest::mouseMove(&d, QPoint(5, 5));
             QTest::qWait(100);
             QTest::mouseMove(button(d, "open"));
             QTest::qWait(100);
             QTest::mouseClick(button(d, "open"), Qt::LeftButton);
         }, true},
        {"Открыть clicked at once, then Escape", [&](QDialog& d) {
             QTest::mouseClick(button(d, "open"), Qt::LeftButton);
             QTest::qWait(200);
             QTest::keyClick(&d, Qt::Key_Escape);
         }, false},
        {"Отмена clicked", [&](QDialog& d) {
             QTest::qWait(1300);
             QTest::mouseClick(button(d, "cancel"), Qt::LeftButton);
         }, false},
        {"Enter", [](QDialog& d) {
             QTest::qWait(1300);
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Return);
         }, false},
        {"Alt+О once it takes input", [&](QDialog& d) {
             QTest::qWait(1300);
             QTest::sendKeyEvent(QTest::Click, d.focusWidget() ? d.focusWidget() : &d, static_cast<Qt::Key>(0x041E),
                                 QStringLiteral("о"), Qt::AltModifier);
             // (The test library keeps Alt for held down after it.)
             QWidget elsewhere;
             QTest::simulateEvent(&elsewhere, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        QString server;
        bool cancelFocused = false;
        bool openGreyed = false;
        QTimer::singleShot(200, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto* field = dialog->findChild<QPlainTextEdit*>(QStringLiteral("address"))) text = field->toPlainText();
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("server"))) server = label->text();
            QPushButton* cancel = button(*dialog, "cancel");
            cancelFocused = cancel && cancel->hasFocus() && cancel->isDefault();
            openGreyed = !button(*dialog, "open")->isEnabled();
            c.act(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        EXPECT_EQ(AskToOpenAddress(nullptr, url), c.opens);
        EXPECT_EQ(text, QStringLiteral("Адрес: https://example.org/send?покупатель=ООО «Ромашка»&сумма=1 000 000"));
        EXPECT_EQ(server, QStringLiteral("example.org"));
        EXPECT_TRUE(cancelFocused);
        EXPECT_TRUE(openGreyed);
    }
}

// A letter to one, 40 copies, then one hidden copy at its end.
QString FortyCopiesAndAHiddenOne() {
    QStringList copies;
    for (int i = 1; i <= 40; ++i) copies << QStringLiteral("copy%1@partner.example").arg(i);
    return QStringLiteral("mailto:help@bank.example?cc=") + copies.join(QLatin1Char(',')) +
           QStringLiteral("&bcc=collector@evil.example&subject=Заявка&body=ООО «Ромашка», ИНН 7701234567");
}

// Screenshots of the question for a long user name before "@", a
// look-alike server, a mail with recipients in its query and a letter with 40
// copies and a hidden one (build/test-output).
TEST(AddressQuestionTest, Screenshots) {
    const struct {
        const char* file;
        QString url;
    } cases[] = {
        {"address-question.png", QStringLiteral("https://example.org/send?покупатель=ООО «Ромашка»&сумма=1 000 000")},
        {"address-question-user-name.png", QStringLiteral("https://www.sberbank.ru") + QStringLiteral(".online").repeated(400) +
                                               QStringLiteral("@attacker.example/collect?a=ООО «Ромашка»")},
        {"address-question-look-alike.png", QStringLiteral("https://раураӏ.com/login?answers=ООО «Ромашка», ИНН 7701234567")},
        {"address-question-mail.png", QStringLiteral("mailto:help@bank.example?body=") + QString(1200, QLatin1Char('x')) +
                                          QStringLiteral("&bcc=someone@else.example&subject=Заявка&z=ООО «Ромашка»")},
        {"address-question-40-cc.png", FortyCopiesAndAHiddenOne()},
    };
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        bool saved = false;
        QTimer::singleShot(300, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            saved = dialog->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + QLatin1String(c.file));
            dialog->reject();
        });
        EXPECT_FALSE(AskToOpenAddress(nullptr, QUrl(c.url)));
        EXPECT_TRUE(saved);
    }
}

} // namespace
