// What the pages of a document may put before the user: an address only
// through the question, answered by the user, one at a time, none after
// "Отмена" until the user acts again; boxes of page calls one at a time and
// none after one closed until the user acts again.
#include "app/PageGate.h"

#include "platform/WorkGuard.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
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
        PageGate::s_openExternal = [this](const QUrl& url) { opened.push_back(url); };
    }
    void TearDown() override {
        PageGate::s_askToOpen = m_ask;
        PageGate::s_openExternal = m_open;
    }

    std::vector<QUrl> asked;
    std::vector<QUrl> opened;
    bool answer = false;
    std::function<void()> whileAsking;
    QWidget pane;
    std::shared_ptr<PageGate> gate = std::make_shared<PageGate>();

private:
    std::function<bool(QWidget*, const QUrl&)> m_ask;
    std::function<void(const QUrl&)> m_open;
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

// The question itself: the whole address, "Отмена" by default, and only a
// click on "Открыть" opens.
TEST(AddressQuestionTest, OnlyOpenOpens) {
    const QUrl url(QStringLiteral("https://example.org/send?покупатель=ООО «Ромашка»&сумма=1 000 000"));
    const struct {
        const char* what;
        std::function<void(QDialog&)> act;
        bool opens;
    } cases[] = {
        {"Открыть clicked", [](QDialog& d) {
             for (QPushButton* b : d.findChildren<QPushButton*>())
                 if (b->text() == QStringLiteral("Открыть")) QTest::mouseClick(b, Qt::LeftButton);
         }, true},
        {"Отмена clicked", [](QDialog& d) {
             for (QPushButton* b : d.findChildren<QPushButton*>())
                 if (b->text() == QStringLiteral("Отмена")) QTest::mouseClick(b, Qt::LeftButton);
         }, false},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, false},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        QTimer::singleShot(200, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto* field = dialog->findChild<QPlainTextEdit*>(QStringLiteral("address"))) text = field->toPlainText();
            QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
            dialog->grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/address-question.png"));
            c.act(*dialog);
        });
        EXPECT_EQ(AskToOpenAddress(nullptr, url), c.opens);
        EXPECT_EQ(text, QStringLiteral("https://example.org/send?покупатель=ООО «Ромашка»&сумма=1 000 000"));
    }
}

} // namespace
