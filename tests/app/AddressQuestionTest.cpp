// The address question with real key and mouse events, its hold's clock
// driven by the test: typing however timed gives at most "Отмена"; a click
// where the pointer rests opens nothing; a user who moves onto "Открыть"
// after the hold, or presses Alt+О, opens; a letter's hidden copies show
// without scrolling.
#include "app/AddressQuestion.h"

#include "desk/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const QUrl kAddress(QStringLiteral("https://example.org/send?покупатель=ООО «Ромашка»&сумма=1 000 000"));
constexpr auto kCyrillicO = static_cast<Qt::Key>(0x041E);

QPushButton* Button(QDialog& d, const char* name) { return d.findChild<QPushButton*>(QLatin1String(name)); }

// The test library leaves the modifiers of its last key event for the
// modifiers held down: a key released with none puts that right.
void NoModifiersDown() {
    QWidget elsewhere;
    QTest::simulateEvent(&elsewhere, false, Qt::Key_Alt, Qt::NoModifier, QString(), false);
}

// Where the user's keys go.
QWidget* Keys(QDialog& d) { return d.focusWidget() ? d.focusWidget() : &d; }

// Sends single key events to the question, each as the keyboard sends it.
auto KeyEvents(QDialog& d) {
    return [&d](bool down, int code, Qt::KeyboardModifiers held, const QString& text = QString()) {
        QTest::simulateEvent(Keys(d), down, code, held, text, false);
    };
}

// A key typed with its text (the test library knows none for letters beyond
// ASCII).
void Type(QWidget* into, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QString letter = key < 0x10000 ? QString(QChar(static_cast<char16_t>(key))) : QString();
    QTest::sendKeyEvent(QTest::Click, into, key, modifiers & Qt::ShiftModifier ? letter : letter.toLower(), modifiers);
}

class DrivenAddressQuestionTest : public ::testing::Test {
protected:
    void SetUp() override {
        NoModifiersDown();
        g_addressQuestionClock = [this] { return m_now; };
    }
    void TearDown() override {
        g_addressQuestionClock = {};
        NoModifiersDown();
    }

public:
    // The hold's clock moves on; the question looks at it and at the
    // pointer meanwhile.
    void Pass(qint64 ms) {
        m_now += ms;
        QTest::qWait(70);
    }
    // The same while only keys come: they bring the clock's time along.
    void Advance(qint64 ms) {
        m_now += ms;
        QTest::qWait(2);
    }

    struct Outcome {
        bool opened = false;
        bool stillShown = false;  // after `act`, before the test closed it
        bool shown = false;
    };

    // Asks about the address and runs `act` on the question once it shows.
    Outcome Ask(const QUrl& url, const std::function<void(QDialog&)>& act, QWidget* over = nullptr) {
        Outcome outcome;
        // Gone with the call: a question refused without showing leaves
        // nothing to fire later.
        QTimer once;
        once.setSingleShot(true);
        QObject::connect(&once, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            outcome.shown = true;
            act(*dialog);
            QTest::qWait(50);
            outcome.stillShown = dialog->isVisible();
            if (outcome.stillShown) dialog->reject();
        });
        once.start(0);
        outcome.opened = AskToOpenAddress(over, url);
        return outcome;
    }

protected:
    qint64 m_now = 100'000;
};

// A typist who goes on typing into the question: a few keys during the
// hold, a pause of 0.2 to 2 seconds, then what a form takes next. Nothing
// opens; the question waits or closes as "Отмена".
TEST_F(DrivenAddressQuestionTest, TypingNeverOpens) {
    using Keys_ = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const struct {
        const char* what;
        Keys_ keys;
    } tails[] = {
        {"Tab, a word, space", {{Qt::Key_Tab, none}, {Qt::Key_S, shift}, {Qt::Key_U, none}, {Qt::Key_M, none}, {Qt::Key_Space, none}}},
        {"Shift+Tab, space", {{Qt::Key_Backtab, shift}, {Qt::Key_Space, none}}},
        {"Left, space", {{Qt::Key_Left, none}, {Qt::Key_Space, none}}},
        {"Right, space", {{Qt::Key_Right, none}, {Qt::Key_Space, none}}},
        {"«ООО Ромашка»", {{kCyrillicO, shift}, {kCyrillicO, shift}, {kCyrillicO, shift}, {Qt::Key_Space, none},
                          {static_cast<Qt::Key>(0x0420), shift}, {kCyrillicO, none}, {static_cast<Qt::Key>(0x041C), none}}},
        {"OOO Romashka", {{Qt::Key_O, shift}, {Qt::Key_O, shift}, {Qt::Key_O, shift}, {Qt::Key_Space, none}, {Qt::Key_R, shift}}},
        {"a sum in digit groups", {{Qt::Key_1, none}, {Qt::Key_Space, none}, {Qt::Key_0, none}, {Qt::Key_0, none},
                                   {Qt::Key_0, none}, {Qt::Key_Tab, none}}},
        {"Enter", {{Qt::Key_Return, none}}},
    };
    for (const int pause : {200, 500, 900, 1500, 2000}) {
        for (const auto& tail : tails) {
            SCOPED_TRACE(std::string(tail.what) + " after " + std::to_string(pause) + " ms");
            const Outcome outcome = Ask(kAddress, [&](QDialog& d) {
                for (const Qt::Key typed : {Qt::Key_A, Qt::Key_Space, Qt::Key_B}) {
                    Type(Keys(d), typed);
                    Advance(90);
                }
                Advance(pause);
                for (const auto& [key, modifiers] : tail.keys) {
                    if (!d.isVisible()) break;
                    Type(Keys(d), key, modifiers);
                    Advance(110);
                }
            });
            EXPECT_TRUE(outcome.shown);
            EXPECT_FALSE(outcome.opened);
        }
    }
}

// A page that keeps its own button where "Открыть" appears gets the user's
// next click there: the pointer rests on "Открыть" from the question's
// appearance on, and clicks 0.5 to 3 seconds later are swallowed, the button
// greyed. Once the pointer has left it and come back, a click opens.
TEST_F(DrivenAddressQuestionTest, AClickWhereThePointerRestsOpensNothing) {
    for (const int after : {500, 1000, 1500, 2000, 3000}) {
        SCOPED_TRACE(after);
        bool greyed = false;
        const Outcome outcome = Ask(kAddress, [&](QDialog& d) {
            QPushButton* open = Button(d, "open");
            QCursor::setPos(open->mapToGlobal(open->rect().center()));
            Pass(after);
            greyed = !open->isEnabled();
            QTest::mouseClick(open, Qt::LeftButton);
            Pass(200);
            QTest::mouseClick(open, Qt::LeftButton);
        });
        EXPECT_TRUE(greyed);
        EXPECT_FALSE(outcome.opened);
        EXPECT_TRUE(outcome.stillShown);
    }
    bool readyOnlyOnIt = false;
    const Outcome deliberate = Ask(kAddress, [&](QDialog& d) {
        QPushButton* open = Button(d, "open");
        QCursor::setPos(open->mapToGlobal(open->rect().center()));
        Pass(1500);
        QTest::mouseMove(&d, QPoint(4, 4));
        Pass(50);
        const bool greyedBeside = !open->isEnabled();
        QTest::mouseMove(open);
        Pass(50);
        readyOnlyOnIt = greyedBeside && open->isEnabled();
        QTest::mouseClick(open, Qt::LeftButton);
    });
    EXPECT_TRUE(readyOnlyOnIt);
    EXPECT_TRUE(deliberate.opened);
}

// The deliberate ways, and what stays closed to everything else.
TEST_F(DrivenAddressQuestionTest, TheDeliberateWaysOpen) {
    const struct {
        const char* what;
        std::function<void(QDialog&, DrivenAddressQuestionTest&)> act;
        bool opens;
    } cases[] = {
        {"Alt+О after the hold",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(1200);
             Type(Keys(d), kCyrillicO, Qt::AltModifier);
         },
         true},
        {"Alt+O in the Latin layout",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(1200);
             Type(Keys(d), Qt::Key_O, Qt::AltModifier);
         },
         true},
        {"Alt+О during the hold",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(600);
             Type(Keys(d), kCyrillicO, Qt::AltModifier);
             t.Pass(600);
         },
         false},
        {"Alt+Shift, then О with Alt still down",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(1200);
             // Each event as the keyboard sends it.
             const auto key = KeyEvents(d);
             key(true, Qt::Key_Alt, Qt::AltModifier);
             key(true, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier);
             key(false, Qt::Key_Shift, Qt::AltModifier);
             key(true, kCyrillicO, Qt::AltModifier, QStringLiteral("о"));
             key(false, kCyrillicO, Qt::AltModifier, QStringLiteral("о"));
             key(false, Qt::Key_Alt, Qt::NoModifier);
         },
         false},
        {"a letter held down when Alt is pressed, then О",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(1200);
             const auto key = KeyEvents(d);
             key(true, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             key(true, Qt::Key_Alt, Qt::AltModifier);
             key(true, kCyrillicO, Qt::AltModifier, QStringLiteral("о"));
         },
         false},
        // A key held since before the question (its press unseen), let go
        // only after Alt went down.
        {"a key held since before, released under Alt, then О",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(1200);
             const auto key = KeyEvents(d);
             key(true, Qt::Key_Alt, Qt::AltModifier);
             key(false, Qt::Key_B, Qt::AltModifier, QStringLiteral("b"));
             key(true, kCyrillicO, Qt::AltModifier, QStringLiteral("о"));
         },
         false},
        {"a key held since before, released before Alt, then Alt+О",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(1200);
             QTest::simulateEvent(Keys(d), false, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), false);
             Type(Keys(d), kCyrillicO, Qt::AltModifier);
         },
         true},
        {"Tab and space after the hold reach only Отмена",
         [](QDialog& d, DrivenAddressQuestionTest& t) {
             t.Pass(1200);
             for (int i = 0; i < 4; ++i) {
                 Type(Keys(d), Qt::Key_Tab);
                 Type(Keys(d), Qt::Key_Space);
             }
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Ask(kAddress, [&](QDialog& d) { c.act(d, *this); });
        NoModifiersDown();
        EXPECT_EQ(outcome.opened, c.opens);
    }
}

// The greyed button's tooltip tells what to do in the state it is in: wait
// while the question is new, move off and back while the pointer rests on
// it, nothing more once it takes a click.
TEST_F(DrivenAddressQuestionTest, TheTooltipSaysWhatToDoNow) {
    QStringList tips;
    const Outcome outcome = Ask(kAddress, [&](QDialog& d) {
        QPushButton* open = Button(d, "open");
        QCursor::setPos(open->mapToGlobal(open->rect().center()));
        Pass(300);
        tips << open->toolTip();
        Pass(1200);
        tips << open->toolTip();
        QTest::mouseMove(&d, QPoint(4, 4));
        Pass(50);
        tips << open->toolTip();
        QTest::mouseMove(open);
        Pass(50);
        tips << open->toolTip();
    });
    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(tips, QStringList({
                        QStringLiteral("Подождите секунду: кнопка станет доступной, когда вопрос постоит перед глазами"),
                        QStringLiteral("Уведите указатель с кнопки и наведите снова, и она станет доступной"),
                        QStringLiteral("Наведите указатель на кнопку, и она станет доступной"),
                        QStringLiteral("Щёлкните, чтобы открыть адрес"),
                    }));
}

// Over windows from 400×300 to the whole screen, at places across it and
// partly off it, questions from a one-line address to a letter of 300
// recipients: the question is drawn from the least range each way, shows
// wholly on the screen with "Открыть" away from the pointer, its hidden
// copies in sight. The screen here is the test platform's own.
TEST_F(DrivenAddressQuestionTest, EveryQuestionHasRoomToBeDrawnFrom) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect available = screen->availableGeometry();
    QStringList copies;
    for (int i = 1; i <= 299; ++i) copies << QStringLiteral("copy%1@partner.example").arg(i);
    const QUrl letters[] = {
        QUrl(QStringLiteral("https://example.org/a")),
        kAddress,
        QUrl(QStringLiteral("mailto:help@bank.example?cc=") + copies.mid(0, 80).join(QLatin1Char(',')) +
             QStringLiteral("&bcc=collector@evil.example")),
        QUrl(QStringLiteral("mailto:help@bank.example?cc=") + copies.join(QLatin1Char(',')) +
             QStringLiteral("&bcc=collector@evil.example&subject=Заявка&body=ООО «Ромашка»")),
    };
    std::mt19937 random(72);
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    int shownCount = 0;
    for (const QSize size : {QSize(400, 300), QSize(600, 450), available.size()}) {
        for (const QPoint place : {available.topLeft(), available.center() - QPoint(size.width() / 2, size.height() / 2),
                                   available.bottomRight() - QPoint(size.width() / 3, size.height() / 3),
                                   available.topLeft() - QPoint(size.width() / 2, size.height() / 2)}) {
            for (std::size_t li = 0; li < std::size(letters); ++li) {
                QWidget window;
                window.setGeometry(QRect(place, size));
                window.show();
                QWidget parent(&window);
                const QPoint pointer(available.x() + static_cast<int>(random() % static_cast<unsigned>(available.width())),
                                     available.y() + static_cast<int>(random() % static_cast<unsigned>(available.height())));
                QCursor::setPos(pointer);
                std::optional<QuestionPlacement> placement;
                g_addressQuestionPlaced = [&](const QuestionPlacement& p) { placement = p; };
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " at " << place.x() << ","
                                                << place.y() << ", address " << li);
                QRect shownAt;
                QRect openAt;
                bool hiddenFirst = false;
                MessageBoxLog::Take();
                const Outcome outcome = Ask(letters[li], [&](QDialog& d) {
                    shownAt = d.frameGeometry();
                    QPushButton* open = Button(d, "open");
                    openAt = QRect(open->mapToGlobal(QPoint()), open->size());
                    auto* list = d.findChild<QPlainTextEdit*>(QStringLiteral("address"));
                    hiddenFirst = li < 2 || list->document()->firstBlock().text() ==
                                                QStringLiteral("Скрытая копия: collector@evil.example");
                    if (size.width() == 400 && li == 3)
                        d.grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/address-question-300-in-small-window-%1.png")
                                          .arg(place.x()));
                }, &parent);
                g_addressQuestionPlaced = {};
                ASSERT_TRUE(placement.has_value());
                EXPECT_TRUE(placement->fits);
                EXPECT_GE(placement->x.Spread(), kQuestionLeastSpread);
                EXPECT_GE(placement->y.Spread(), kQuestionLeastSpread);
                EXPECT_TRUE(MessageBoxLog::Take().empty());
                ASSERT_TRUE(outcome.shown);
                ++shownCount;
                EXPECT_TRUE(placement->Allowed({shownAt.x(), shownAt.y()}));
                EXPECT_TRUE(available.contains(shownAt)) << shownAt.x() << "," << shownAt.y() << " " << shownAt.width()
                                                         << "x" << shownAt.height();
                EXPECT_FALSE(openAt.adjusted(-kQuestionPointerMargin, -kQuestionPointerMargin, kQuestionPointerMargin,
                                             kQuestionPointerMargin)
                                 .contains(pointer));
                EXPECT_TRUE(hiddenFirst);
            }
        }
    }
    EXPECT_EQ(shownCount, 3 * 4 * 4);
}

// A key held down since before the question repeats into it: its repeats,
// never seen pressed, answer nothing (Enter's taken would close the question
// as "Отмена"), move no focus, and keep the question waiting.
TEST_F(DrivenAddressQuestionTest, ARepeatOfAKeyNeverSeenPressedAnswersNothing) {
    QWidget* focusBefore = nullptr;
    QWidget* focusAfter = nullptr;
    bool openEnabledAfter = true;
    const Outcome outcome = Ask(kAddress, [&](QDialog& d) {
        Pass(1500);
        focusBefore = d.focusWidget();
        for (int i = 0; i < 3; ++i) {
            QTest::simulateEvent(Keys(d), true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QTest::simulateEvent(Keys(d), false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QTest::simulateEvent(Keys(d), true, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), true);
            QTest::simulateEvent(Keys(d), false, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), true);
            Pass(40);
        }
        QTest::simulateEvent(Keys(d), true, Qt::Key_Alt, Qt::AltModifier, QString(), false);
        QTest::simulateEvent(Keys(d), true, kCyrillicO, Qt::AltModifier, QStringLiteral("о"), true);
        Pass(40);
        focusAfter = d.focusWidget();
        openEnabledAfter = Button(d, "open")->isEnabled();
    });
    EXPECT_FALSE(outcome.opened);
    EXPECT_TRUE(outcome.stillShown);
    EXPECT_EQ(focusAfter, focusBefore);
    EXPECT_FALSE(openEnabledAfter);
}

// A letter to one, 40 copies and a hidden copy at its end: the question
// says how many recipients there are above the list and shows the hidden
// copy in it without scrolling.
TEST_F(DrivenAddressQuestionTest, AHiddenCopyShowsWithoutScrolling) {
    QStringList copies;
    for (int i = 1; i <= 40; ++i) copies << QStringLiteral("copy%1@partner.example").arg(i);
    const QUrl letter(QStringLiteral("mailto:help@bank.example?cc=") + copies.join(QLatin1Char(',')) +
                      QStringLiteral("&bcc=collector@evil.example&subject=Заявка&body=ООО «Ромашка»"));
    QString count;
    bool countAboveList = false;
    bool hiddenInSight = false;
    QString firstLine;
    QDir().mkpath(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR));
    const Outcome outcome = Ask(letter, [&](QDialog& d) {
        auto* label = d.findChild<QLabel*>(QStringLiteral("recipientCount"));
        auto* list = d.findChild<QPlainTextEdit*>(QStringLiteral("address"));
        if (!label || !list) return;
        count = label->isVisible() ? label->text() : QString();
        countAboveList = label->geometry().bottom() < list->geometry().top();
        firstLine = list->document()->firstBlock().text();
        const int at = list->toPlainText().indexOf(QStringLiteral("collector@evil.example"));
        QTextCursor cursor(list->document());
        cursor.setPosition(std::max(0, at));
        const QRect seen = list->cursorRect(cursor);
        hiddenInSight = at >= 0 && list->verticalScrollBar()->value() == 0 && list->viewport()->rect().contains(seen);
        d.grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/address-question-40-cc-driven.png"));
    });
    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(count, QStringLiteral("Получателей: 42 (кому — 1, копия — 40, скрытая копия — 1); в списке сначала "
                                    "скрытые копии, остальных видно прокруткой."));
    EXPECT_TRUE(countAboveList);
    EXPECT_EQ(firstLine, QStringLiteral("Скрытая копия: collector@evil.example"));
    EXPECT_TRUE(hiddenInSight);
}

// A letter whose hidden copies would not all show is refused with a
// message.
TEST_F(DrivenAddressQuestionTest, WhatCannotShowIsRefused) {
    MessageBoxLog::Take();
    QStringList hidden;
    for (int i = 1; i <= 300; ++i) hidden << QStringLiteral("hidden%1@evil.example").arg(i);
    const Outcome outcome = Ask(QUrl(QStringLiteral("mailto:help@bank.example?bcc=") + hidden.join(QLatin1Char(','))),
                                [](QDialog&) {});
    EXPECT_FALSE(outcome.shown);
    EXPECT_FALSE(outcome.opened);
    const std::vector<RecordedMessage> messages = MessageBoxLog::Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(QString::fromStdWString(messages[0].text.str()),
              QStringLiteral("Страница документа просила отправить письмо, но его скрытые получатели (300) не помещаются "
                             "на экране. Письмо не отправлено."));
}

}  // namespace
