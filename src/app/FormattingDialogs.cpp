/*
 * Runs two settings dialogs whose number fields act on what is typed, while it is typed. An edit
 * in the formatting dialog goes straight into the document through m_formatting and then to the
 * refresh callback, so cancelling has to restore the document. The pane dialog changes no settings
 * itself: its model turns edits into previews for a callback, and the final values are read when
 * the dialog is accepted. Both constructors fill their fields before connecting them, so the
 * starting values never count as edits.
 */
#include "app/FormattingDialogs.h"

#include "app/QtText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

SteppedNumberField::SteppedNumberField(int stepMinimum, int stepMaximum, QWidget* parent)
    : QSpinBox(parent), m_stepMinimum(stepMinimum), m_stepMaximum(stepMaximum) {
    // Any whole number may be typed; the arrows keep to their own range.
    setRange(INT_MIN, INT_MAX);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // With tracking off, textChanged would wait for Enter or loss of focus, and the live previews
    // of both dialogs with it.
    setKeyboardTracking(true);
}

// Steps from the typed text and clamps the result, so a number typed outside the arrows' range
// comes back to its nearest end: with 6 to 32, 50 stepped down gives 49, then 32, and 2 stepped up
// gives 3, then 6. The sum is made in long long because a typed INT_MAX plus one would overflow an
// int.
void SteppedNumberField::stepBy(int steps) {
    const long long next = std::clamp<long long>(static_cast<long long>(TypedValue()) + steps, m_stepMinimum,
                                                 m_stepMaximum);
    setValue(static_cast<int>(next));
    selectAll();
}

// Outside the range only the arrow leading back stays enabled: with 6 to 32, a typed 50 allows
// down but not up.
QAbstractSpinBox::StepEnabled SteppedNumberField::stepEnabled() const {
    const int v = TypedValue();
    StepEnabled enabled = StepNone;
    if (v < m_stepMaximum) enabled |= StepUpEnabled;
    if (v > m_stepMinimum) enabled |= StepDownEnabled;
    return enabled;
}

// QSpinBox alone takes an empty text as unfinished and would put the previous value back when
// editing ends. Accepting it lets the user clear the field; valueFromText and textFromValue must
// then agree on what blank means.
QValidator::State SteppedNumberField::validate(QString& text, int& pos) const {
    if (text.trimmed().isEmpty()) return QValidator::Acceptable;
    return QSpinBox::validate(text, pos);
}

int SteppedNumberField::valueFromText(const QString& text) const {
    if (text.trimmed().isEmpty()) return 0;
    return QSpinBox::valueFromText(text);
}

// The text now in the field decides between blank and "0": a typed 0 stays visible.
QString SteppedNumberField::textFromValue(int value) const {
    // The 0 an emptied field reads as is not written into it.
    if (value == 0 && lineEdit()->text().trimmed().isEmpty()) return QString();
    return QSpinBox::textFromValue(value);
}

// Reads the characters shown, not value(), so the arrows, the live changes and the formatting
// dialog's OK all start from the same number.
int SteppedNumberField::TypedValue() const { return ReadDialogInteger(FromQString(lineEdit()->text())); }

namespace {

// lo and hi bind only the arrows; whoever reads the field must expect numbers outside them. The
// new widgets get their parent when the row joins the form.
SteppedNumberField* AddNumberRow(QFormLayout* form, const QString& label, const QString& unit, int lo, int hi) {
    auto* field = new SteppedNumberField(lo, hi);
    field->setMinimumWidth(80);
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    if (!unit.isEmpty()) row->addWidget(new QLabel(unit));
    row->addStretch();
    form->addRow(label, row);
    return field;
}

// "ОК" (the default) and "Отмена", wired to the dialog.
QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // The call through QDialog::accept is virtual, so the button runs the dialog's own override.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void Fill(SteppedNumberField* field, int value) {
    const QSignalBlocker quiet(field);
    field->setValue(value);
}

}  // namespace

FormattingDialog::FormattingDialog(CKveldDoc& doc, const QStringList& fontNames, std::function<void()> refresh,
                                   QWidget* parent)
    : QDialog(parent), m_formatting(doc), m_refresh(std::move(refresh)) {
    setWindowTitle(QStringLiteral("Оформление документа"));

    auto* fontGroup = new QGroupBox(QStringLiteral("Шрифт текста документа"));
    auto* fontForm = new QFormLayout(fontGroup);
    m_font = new QComboBox;
    QStringList sorted = fontNames;
    sorted.sort(Qt::CaseInsensitive);
    m_font->addItems(sorted);
    m_font->setMinimumWidth(220);
    fontForm->addRow(QStringLiteral("Название шрифта"), m_font);
    m_size = AddNumberRow(fontForm, QStringLiteral("Размер"), QString(), 6, 32);

    auto* marginGroup = new QGroupBox(QStringLiteral("Поля страницы"));
    auto* marginForm = new QFormLayout(marginGroup);
    const struct { PageMargin which; const char16_t* label; } rows[] = {
        {PageMargin::Top, u"Сверху"}, {PageMargin::Bottom, u"Снизу"},
        {PageMargin::Left, u"Слева"}, {PageMargin::Right, u"Справа"},
    };
    // The enumerator's value is the index in m_margins, so the order of the rows affects only the
    // display.
    for (const auto& row : rows)
        m_margins[static_cast<int>(row.which)] =
            AddNumberRow(marginForm, QString::fromUtf16(row.label), QStringLiteral("мм"), 1, 100);

    QDialogButtonBox* buttons = OkCancel(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontGroup);
    layout->addWidget(marginGroup);
    layout->addWidget(buttons);

    // Filling the fields is not a change: nothing is applied until the user
    // acts.
    // A face that is not installed leaves the list without a selection, and
    // the document keeps its faces until one is chosen.
    const FormattingValues v = m_formatting.Initial();
    {
        const QSignalBlocker quiet(m_font);
        // MatchFixedString alone ignores case; with the second flag a face stored as "arial" does
        // not select "Arial".
        m_font->setCurrentIndex(m_font->findText(ToQString(v.face), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
    // Empty when no face is selected; a size change then passes ApplyFont an empty face name.
    m_face = m_font->currentText();
    Fill(m_size, v.size);
    Fill(MarginField(PageMargin::Top), v.top);
    Fill(MarginField(PageMargin::Left), v.left);
    Fill(MarginField(PageMargin::Bottom), v.bottom);
    Fill(MarginField(PageMargin::Right), v.right);

    connect(m_size, &QSpinBox::textChanged, this, [this] { OnSizeChanged(); });
    connect(m_font, &QComboBox::currentIndexChanged, this, [this] { OnFontChanged(); });
    // The margin is captured by value because rows ends with the constructor, while the connection
    // lives on.
    for (const auto& row : rows)
        connect(MarginField(row.which), &QSpinBox::textChanged, this,
                [this, which = row.which] { OnMarginChanged(which); });
}

// Callers check m_refresh first, since calling an empty std::function throws. The flag tells
// reject that the formatting shown has to be taken back.
void FormattingDialog::Preview() {
    m_previewed = true;
    m_refresh();
}

// Without a refresh callback edits are not applied live, and the document gets them only from
// accept. With one, a refresh follows only when ApplyFont returns true.
void FormattingDialog::OnSizeChanged() {
    if (!m_refresh) return;
    if (m_formatting.ApplyFont(FromQString(m_face), m_size->TypedValue())) Preview();
}

void FormattingDialog::OnFontChanged() {
    // Stored before ApplyFont, which takes face and size together; OnSizeChanged passes this same
    // face later.
    m_face = m_font->currentText();
    if (!m_refresh) return;
    if (m_formatting.ApplyFont(FromQString(m_face), m_size->TypedValue())) Preview();
}

void FormattingDialog::OnMarginChanged(PageMargin which) {
    if (!m_refresh) return;
    if (m_formatting.ApplyMargin(which, MarginField(which)->TypedValue())) Preview();
}

// Reads all six fields afresh, so the result does not depend on which live changes were applied
// before. The face name is cut to 255 characters.
void FormattingDialog::accept() {
    FormattingValues v;
    v.face = FromQString(m_font->currentText().left(255));
    v.size = m_size->TypedValue();
    v.top = MarginField(PageMargin::Top)->TypedValue();
    v.left = MarginField(PageMargin::Left)->TypedValue();
    v.bottom = MarginField(PageMargin::Bottom)->TypedValue();
    v.right = MarginField(PageMargin::Right)->TypedValue();
    m_formatting.ApplyAll(v);
    QDialog::accept();
}

// Escape and the window's close button end here too. The document is restored before the refresh,
// which would otherwise show the cancelled formatting again; with nothing previewed no refresh is
// needed.
void FormattingDialog::reject() {
    m_formatting.Restore();
    if (m_previewed && m_refresh) m_refresh();
    QDialog::reject();
}

// m_result starts as the stored settings, so a cancelled dialog still holds them unchanged.
PaneLayoutDialog::PaneLayoutDialog(const LayoutSettings& stored, bool interviewPageShown,
                                   std::function<void(const LayoutPreview&)> preview, QWidget* parent)
    : QDialog(parent), m_model(stored, interviewPageShown), m_preview(std::move(preview)), m_result(stored) {
    setWindowTitle(QStringLiteral("Масштаб и размер панелей"));
    auto* zoomGroup = new QGroupBox(QStringLiteral("Масштаб"));
    auto* zoomForm = new QFormLayout(zoomGroup);
    auto* widthGroup = new QGroupBox(QStringLiteral("Размер панелей"));
    auto* widthForm = new QFormLayout(widthGroup);
    const struct { LayoutField field; QFormLayout* form; const char16_t* label; const char16_t* unit; int lo, hi; }
        rows[] = {
            {LayoutField::ZoomDocument, zoomForm, u"Масштаб документа", u"%", 20, 400},
            {LayoutField::ZoomInterview, zoomForm, u"Масштаб панели ввода данных", u"%", 20, 400},
            {LayoutField::ZoomMenu, zoomForm, u"Масштаб панели меню", u"%", 20, 400},
            {LayoutField::WidthMenu, widthForm, u"Ширина панели меню", u"пт", 0, 4000},
            {LayoutField::WidthRight, widthForm, u"Ширина панели ввода данных", u"пт", 0, 4000},
        };
    for (const auto& row : rows)
        m_fields[static_cast<int>(row.field)] =
            AddNumberRow(row.form, QString::fromUtf16(row.label), QString::fromUtf16(row.unit), row.lo, row.hi);

    QDialogButtonBox* buttons = OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zoomGroup);
    layout->addWidget(widthGroup);
    layout->addWidget(buttons);

    // Filled by position, while m_fields is indexed by LayoutField: this order must follow the
    // enumerators' values, or a width would land in a zoom field.
    const int values[] = {stored.zoomDocument, stored.zoomInterview, stored.zoomMenu, stored.widthMenu,
                          stored.widthRight};
    for (int i = 0; i < 5; ++i) Fill(m_fields[i], values[i]);
    for (const auto& row : rows)
        connect(Field(row.field), &QSpinBox::textChanged, this, [this, field = row.field](const QString& text) {
            const LayoutPreview p = m_model.OnEdit(field, FromQString(text));
            // An edit the model answers with Kind::None leaves the panes as they are.
            if (p.kind != LayoutPreview::Kind::None && m_preview) m_preview(p);
        });
}

// The model gets the five texts in the same index order and decides the result from them, whatever
// was previewed before.
void PaneLayoutDialog::accept() {
    std::array<CString, 5> texts;
    for (int i = 0; i < 5; ++i) texts[i] = FromQString(m_fields[i]->text());
    m_result = m_model.Read(texts);
    QDialog::accept();
}
