/*
 * Lays out the requisites search window in code and keeps it in step with its model. Key presses
 * and button clicks change the model, and Render then copies the query and the pane into the
 * widgets, so a handler that changes the model has to call Render itself. A search leaves through
 * OnFind and comes back later through the event loop, together with the query and the kind it was
 * sent for. Once the dialog is closed, m_bClosed makes late answers fall away.
 */
#include "lookup/FindDataDialog.h"

#include "desk/DigitCount.h"
#include "lookup/InternetLink.h"
#include "desk/MessageBox.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The keypad: digits in rows as on a calculator, then "0", "BS" and "C".
const char* const kKeyRows[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", "BS", "C"}};

QString ShownText(const std::wstring& text) {
    // The result field shows lines; the texts are built with CR LF.
    return QString::fromStdWString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

CFindData::CFindData(const CString& question, CKveldDoc* doc, CInternetLink& link, QWidget* parent)
    : QDialog(parent), m_model(question, doc), m_link(link) {
    setWindowTitle(QString::fromWCharArray(find_texts::kCaptionInitial));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    QFont keyFont(QStringLiteral("Tahoma"));
    keyFont.setPixelSize(14);
    keyFont.setBold(true);

    auto* resultFrame = new QGroupBox(this);
    m_result = new QPlainTextEdit(resultFrame);
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setReadOnly(true);
    m_result->setMinimumSize(300, 330);
    m_wait = new QLabel(QStringLiteral(" Подождите, выполняется поиск..."), resultFrame);
    m_wait->setObjectName(QStringLiteral("wait"));
    m_wait->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_resultStack = new QStackedWidget(resultFrame);
    m_resultStack->addWidget(m_result);
    m_resultStack->addWidget(m_wait);
    (new QVBoxLayout(resultFrame))->addWidget(m_resultStack);

    m_digitCount = new QGroupBox(this);
    m_digitCount->setObjectName(QStringLiteral("digitCount"));
    m_entry = new QLineEdit(m_digitCount);
    m_entry->setObjectName(QStringLiteral("entry"));
    m_entry->setReadOnly(true);
    m_entry->setAlignment(Qt::AlignRight);
    m_entry->setFont(keyFont);
    m_entry->installEventFilter(this);
    (new QVBoxLayout(m_digitCount))->addWidget(m_entry);

    auto* keypad = new QGridLayout;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const QString label = QString::fromLatin1(kKeyRows[row][column]);
            auto* key = new QPushButton(label, this);
            key->setObjectName(QStringLiteral("key") + label);
            // Push buttons in a dialog are auto-default unless told otherwise. Keys that took the
            // focus or became the default would draw Enter away from the three buttons below them.
            key->setAutoDefault(false);
            key->setFocusPolicy(Qt::NoFocus);
            key->setMinimumSize(44, 36);
            keypad->addWidget(key, row, column);
            if (label == QLatin1String("BS")) {
                connect(key, &QPushButton::clicked, this, [this] {
                    m_model.PressBackspace();
                    Render();
                });
            } else if (label == QLatin1String("C")) {
                connect(key, &QPushButton::clicked, this, [this] {
                    m_model.PressClear();
                    Render();
                });
            } else {
                key->setFont(keyFont);
                const int digit = label.toInt();
                connect(key, &QPushButton::clicked, this, [this, digit] {
                    m_model.PressDigit(digit);
                    Render();
                });
            }
        }

    m_find = new QPushButton(QStringLiteral("Найти"), this);
    m_find->setObjectName(QStringLiteral("find"));
    m_insert = new QPushButton(QStringLiteral("Вставить"), this);
    m_insert->setObjectName(QStringLiteral("insert"));
    m_close = new QPushButton(QStringLiteral("Закрыть"), this);
    m_close->setObjectName(QStringLiteral("close"));
    for (QPushButton* button : {m_find, m_insert, m_close}) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }
    connect(m_find, &QPushButton::clicked, this, &CFindData::OnFind);
    connect(m_insert, &QPushButton::clicked, this, &CFindData::OnInsert);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(m_digitCount);
    side->addLayout(keypad);
    side->addSpacing(8);
    side->addWidget(m_find);
    side->addWidget(m_insert);
    side->addWidget(m_close);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(resultFrame, 1);
    layout->addLayout(side);

    // Without a usable host and token nothing is ever sent: the result field
    // says what to set. Otherwise the probe answers later, and the dialog
    // counts as online until it says otherwise.
    const std::wstring problem = m_link.SetupProblem();
    // These states go into the model before Start, whose refresh reads them: a missing service
    // takes precedence over being offline, and both over the prompt for digits.
    if (!problem.empty()) m_model.SetServiceMissing(problem);
    else if (!m_link.HasSession()) m_model.SetOnline(false);
    else
        m_link.IsOnline(this, [this](bool online) {
            // Being online changes nothing, as the model starts out that way. Until detection has
            // succeeded only the flag is set, and the refresh in Start picks it up.
            if (online || m_bClosed) return;
            m_model.SetOnline(false);
            if (m_bDetected) {
                m_model.UpdateResultPane();
                Render();
            }
        });

    // What could not be found is told before the dialog shows, which then
    // opens as it was made.
    std::wstring failure;
    m_bDetected = m_model.DetectParty(&failure);
    if (!m_bDetected) AfxMessageBox(CString(failure), MB_OK);
    if (m_bDetected) {
        m_model.Start();
        setWindowTitle(QString::fromStdWString(m_model.Caption()));
        Render();
    }
}

QString CFindData::Query() const { return QString::fromStdWString(m_model.Query()); }

void CFindData::Render() {
    const FindDataPane& pane = m_model.Pane();
    m_entry->setText(Query());
    m_digitCount->setTitle(QString::fromStdWString(DigitCountCaption(CString(m_model.Query())).str()));
    // setPlainText loses the selection and the scroll position, so an unchanged text is left
    // alone. The comparison needs ShownText, because toPlainText separates lines by a bare LF.
    if (m_result->toPlainText() != ShownText(pane.text)) m_result->setPlainText(ShownText(pane.text));
    m_resultStack->setCurrentWidget(pane.bWaiting ? static_cast<QWidget*>(m_wait) : m_result);
    m_find->setEnabled(pane.bFindEnabled);
    m_insert->setEnabled(pane.bInsertEnabled);
}

void CFindData::OnFind() {
    std::optional<std::wstring> query = m_model.PressFind();
    // PressFind may change the pane and still return nothing, as it does for a good cached result,
    // so Render comes before the test.
    Render();
    if (!query) return;
    const int kind = m_model.m_nKind;
    // Query and kind are copied because the keypad stays usable during the search. If 1234567890
    // was sent for a legal entity and "BS" then leaves 123456789, the answer is cached under the
    // ten digits and the pane asks for 10 digits.
    auto answered = [this, query = *query, kind](const std::string& answer) {
        if (m_bClosed) return;
        // When the search failed for the query still typed, the model leaves "Найти" enabled and
        // "Вставить" disabled, so it can be repeated.
        m_model.SearchDone(query, ReadCompanyAnswer(answer, kind));
        Render();
    };
    const std::wstring failure = m_link.QueryCompanyData(*query, kind, this, answered);
    if (!failure.empty()) {
        // Nothing was sent: the search ends without an answer once that is told.
        AfxMessageBox(CString(failure), MB_OK);
        // An empty answer reads as an error record, which ends the waiting state PressFind may
        // have set. Without this call the wait text would stay.
        answered(std::string());
    }
}

void CFindData::OnInsert() {
    const int page = m_model.WriteRequisites();
    // The callback runs while the dialog is still open; accept then ends exec, even when the page
    // number is 0.
    if (m_onWritten) m_onWritten(page);
    accept();
}

// Both accept and reject end here, so one override covers them. The flag matters between closing
// and destruction, when an answer can still arrive.
void CFindData::done(int result) {
    m_bClosed = true;
    QDialog::done(result);
}

// A disabled button refuses the focus, so the entry field keeps it while "Вставить" is disabled.
bool CFindData::eventFilter(QObject* watched, QEvent* event) {
    // The entry field takes no typing: a click into it hands the focus on to
    // "Вставить", where Enter presses it.
    if (watched == m_entry && event->type() == QEvent::FocusIn) m_insert->setFocus(Qt::OtherFocusReason);
    return QDialog::eventFilter(watched, event);
}

QString RunFindDataDialog(const CString& question, CKveldDoc* doc, CInternetLink& link, QWidget* parent,
                          std::function<void(int page)> onWritten) {
    // The dialog is the receiver of its searches, so its destruction on return also ends one still
    // running. The query is read before that.
    CFindData dialog(question, doc, link, parent);
    dialog.m_onWritten = std::move(onWritten);
    return dialog.exec() == QDialog::Accepted ? dialog.Query() : QString();
}
