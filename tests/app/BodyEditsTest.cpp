// The changes that carry a pane's new body text from the text it holds.
#include "app/Bridge.h"

#include <gtest/gtest.h>

namespace {

// Applies the edits to base, checking that they come in order and apart
// and that each changes something.
QString Applied(const QString& base, const QString& html, const std::vector<BodyEdit>& edits) {
    QString result;
    qsizetype pos = 0;
    for (const BodyEdit& e : edits) {
        EXPECT_LE(pos, e.start);
        EXPECT_LE(e.start, e.end);
        EXPECT_LE(e.from, e.to);
        EXPECT_TRUE(e.start < e.end || e.from < e.to);
        result += base.mid(pos, e.start - pos) + html.mid(e.from, e.to - e.from);
        pos = e.end;
    }
    return result + base.mid(pos);
}

QString Contract(const QString& number, int copies) {
    QString text;
    for (int i = 0; i < copies; ++i)
        text += QStringLiteral("<p align=center><b>ДОГОВОР ПОСТАВКИ № %1</b></p>\n<p>%2. Поставщик ООО «Ёлка» "
                               "передаёт Покупателю товар на сумму 1 250 000 (один миллион двести пятьдесят тысяч) "
                               "рублей.</p>\n")
                    .arg(number)
                    .arg(i + 1);
    return text;
}

TEST(BodyEditsTest, TheEditsMakeTheNewTextFromTheOld) {
    const QString contract = Contract(QStringLiteral("17/П"), 3);
    QString scattered = contract;
    scattered.replace(QStringLiteral("Ёлка"), QStringLiteral("Ёлочка")).replace(QStringLiteral("сумму"), QStringLiteral("цену"));
    const std::pair<QString, QString> cases[] = {
        {contract, contract},
        {QString(), contract},
        {contract, QString()},
        {contract, QStringLiteral("<p>Начало</p>") + contract},
        {contract, contract + QStringLiteral("<p>Конец</p>")},
        {contract, scattered},
        {scattered, contract},
        {contract, Contract(QStringLiteral("17/П-2"), 4)},
        {QStringLiteral("abababababababababababababababababababababababababababababababababab"),
         QStringLiteral("abababababababababababababXababababababababababababababababababababab")},
        {QStringLiteral("совсем другой текст"), QStringLiteral("<table><tr><td>ничего общего</td></tr></table>")},
    };
    for (const auto& [base, html] : cases) EXPECT_EQ(Applied(base, html, BodyEdits(base, html)), html) << html.toStdString();
    EXPECT_TRUE(BodyEdits(contract, contract).empty());
}

// A key changes the same answer in every copy: each place is one edit of
// the key's own character, however long the text between them.
TEST(BodyEditsTest, EachChangedPlaceIsAnEditOfItsOwn) {
    for (const int copies : {1, 40, 400}) {
        const QString before = Contract(QStringLiteral("17/П-4"), copies);
        const QString after = Contract(QStringLiteral("17/П-42"), copies);
        const std::vector<BodyEdit> edits = BodyEdits(before, after);
        ASSERT_EQ(edits.size(), static_cast<size_t>(copies));
        for (const BodyEdit& e : edits) {
            EXPECT_EQ(e.start, e.end);
            EXPECT_EQ(e.to - e.from, 1);
        }
        EXPECT_EQ(Applied(before, after, edits), after);
    }
}

// Past the most edits a call carries, the rest is one edit.
TEST(BodyEditsTest, TheRestBeyondTheMostEditsIsOne) {
    const QString before = Contract(QStringLiteral("1"), static_cast<int>(kMaxBodyEdits) + 100);
    const QString after = Contract(QStringLiteral("2"), static_cast<int>(kMaxBodyEdits) + 100);
    const std::vector<BodyEdit> edits = BodyEdits(before, after);
    EXPECT_EQ(edits.size(), kMaxBodyEdits + 1);
    EXPECT_EQ(Applied(before, after, edits), after);
}

} // namespace
