// A paste is kept wherever it goes: every text field of every interview page
// of every template of the library takes a pasted text with typing after it,
// shows it, keeps it when the user moves on to other fields and pages, and
// the file holds it once the window is closed.
#include "GuiTestCase.h"

#include "app/App.h"
#include "app/MainWindow.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

#include <map>

using namespace gui_test;

namespace {

// A text as users paste it from a letter or a contract: words with ё, digit
// groups with blanks and no-break blanks, sums with kopecks, quotes, dashes,
// punctuation, and (for a multi-line field) line breaks. Every piece is
// reached in every run of a few fields.
QString PastedText(QRandomGenerator& random, int length) {
    static const QStringList pieces = {
        QStringLiteral("ёлка"),       QStringLiteral("Щёлково"),    QStringLiteral("ООО «Ромашка»"),
        QStringLiteral("15 000"),     QStringLiteral("1\u00A0500\u00A0000,50"), QStringLiteral("руб."),
        QStringLiteral("—"),          QStringLiteral("№ 12/3-к"),   QStringLiteral("01.02.2026"),
        QStringLiteral("ИНН 7707083893"), QStringLiteral("(сто)"),   QStringLiteral("\"кавычки\""),
        QStringLiteral("Ёжиков Пётр Семёнович"), QStringLiteral("e-mail: a@b.ru"), QStringLiteral("%"),
        QStringLiteral("{скобки}"),   QStringLiteral("<b>"),        QStringLiteral("'апостроф'"),
    };
    QString text;
    while (text.size() < length) {
        text += pieces[random.bounded(static_cast<int>(pieces.size()))];
        text += random.bounded(7) == 0 ? QChar(u'\n') : QChar(u' ');
    }
    text.truncate(length);
    return text;
}

// The templates of the library, by their path under it.
QStringList LibraryTemplates() {
    QStringList found;
    const QDir library(QStringLiteral(ORDOVELL_LIBRARY_DIR));
    QDirIterator it(library.path(), {QStringLiteral("*.ordv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(library.relativeFilePath(it.next()));
    found.sort();
    return found;
}

// The answer of question `index` of interview page `page` (from 1).
QString AnswerAt(CKveldDoc& doc, int page, int index) {
    CRaz* raz = doc.m_body.m_shellInterview.GetRaz(page - 1);
    if (raz == nullptr || index < 0 || index >= raz->GetParCount()) return QStringLiteral("<none>");
    return Q(raz->GetPar(index)->m_header.m_strValue);
}

} // namespace

class PasteEveryPageGuiTest : public GuiTestCase {
    Q_OBJECT

private slots:
    void aPasteIsKeptInEveryFieldOfEveryPage_data() {
        QTest::addColumn<QString>("relative");
        for (const QString& relative : LibraryTemplates()) QTest::newRow(qPrintable(relative)) << relative;
    }
    void aPasteIsKeptInEveryFieldOfEveryPage() {
        QFETCH(QString, relative);
        const QString path = m_home->Path() + QStringLiteral("/Documents/") + QFileInfo(relative).fileName();
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(ORDOVELL_LIBRARY_DIR "/") + relative, path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        DocumentWindow* w = StartReady(path);
        QVERIFY(w);
        QRandomGenerator random(qHash(relative));
        std::map<std::pair<int, int>, QString> pasted;  // (page, question) -> what the field shows
        const int pages = w->Document().m_body.m_shellInterview.GetRazCount();
        for (int page = 1; page <= pages; ++page) {
            // A page the menu does not offer (its condition is not met) is
            // not one the user can reach.
            if (!RunJs(w->MenuPane(), QStringLiteral("!!document.getElementById('%1')").arg(page)).toBool()) continue;
            QVERIFY(ShowInterviewPage(w, page));
            WebPane* pane = w->DataEntryPane();
            const QStringList fields =
                RunJs(pane, QStringLiteral("(function(){var r=[];document.querySelectorAll('input[type=text],textarea')"
                                           ".forEach(function(f){if(/^\\d+$/.test(f.id)&&!f.readOnly&&!f.disabled&&"
                                           "f.offsetParent)r.push(f.id+(f.tagName=='TEXTAREA'?'m':'s'));});"
                                           "return r.join(',');})()"))
                    .toString()
                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& entry : fields) {
                const QString id = entry.chopped(1);
                const bool multiLine = entry.endsWith(QLatin1Char('m'));
                QString text = PastedText(random, 200 + random.bounded(12000));
                QGuiApplication::clipboard()->setText(text);
                // A one-line field takes line breaks as blanks, and leaves
                // out one that ends the text.
                if (!multiLine) {
                    while (text.endsWith(QChar(u'\n'))) text.chop(1);
                    text.replace(QChar(u'\n'), QChar(u' '));
                }
                QVERIFY2(SelectField(pane, id), qPrintable(id));
                QTest::keyClick(pane->focusProxy(), Qt::Key_V, Qt::ControlModifier);
                Type(pane, QStringLiteral(" ещё 2 500"));
                text += QStringLiteral(" ещё 2 500");
                const int index = id.toInt();
                if (!WaitFor([&] { return AnswerAt(w->Document(), page, index) == text; }, 60000)) {
                    const QString stored = AnswerAt(w->Document(), page, index);
                    qsizetype at = 0;
                    while (at < stored.size() && at < text.size() && stored[at] == text[at]) ++at;
                    QFAIL(qPrintable(QStringLiteral("page %1 field %2: %3 of %4 characters stored; from %5 stored «%6», "
                                                    "pasted «%7», the field shows «%8»")
                                         .arg(page)
                                         .arg(id)
                                         .arg(stored.size())
                                         .arg(text.size())
                                         .arg(at)
                                         .arg(stored.mid(std::max<qsizetype>(0, at - 20), 40))
                                         .arg(text.mid(std::max<qsizetype>(0, at - 20), 40))
                                         .arg(FieldValue(pane, id).mid(std::max<qsizetype>(0, at - 20), 40))));
                }
                QCOMPARE(FieldValue(pane, id), text);
                pasted[{page, index}] = text;
            }
        }
        // Nothing pasted is lost by moving on to other fields and pages.
        for (const auto& [where, text] : pasted)
            QVERIFY2(AnswerAt(w->Document(), where.first, where.second) == text,
                     qPrintable(QStringLiteral("page %1 question %2").arg(where.first).arg(where.second)));
        const bool asked = !pasted.empty();
        Main()->CloseDocument(w);
        QVERIFY(WaitFor([&] { return Main()->Documents().isEmpty(); }, 60000));
        if (!asked) return;
        CKveldDoc saved;
        QVERIFY(saved.LoadDocument(ToCString(path)));
        for (const auto& [where, text] : pasted)
            QVERIFY2(AnswerAt(saved, where.first, where.second) == text,
                     qPrintable(QStringLiteral("file: page %1 question %2").arg(where.first).arg(where.second)));
        qInfo() << relative << pasted.size() << "fields";
    }
};

int RunPasteEveryPageGuiTests(int argc, char** argv) {
    PasteEveryPageGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PasteEveryPageGuiTest.moc"
