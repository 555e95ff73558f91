// The document formatting dialog and the zoom and pane-size dialog. Their
// rules live in DocumentFormatting and PaneLayoutDialogModel; these widgets
// only carry the fields' changes in and the previews out.
#pragma once

#include "desk/DocumentFormatting.h"
#include "desk/PaneLayout.h"

#include <QDialog>
#include <QSpinBox>
#include <QStringList>

#include <array>
#include <functional>

class CKveldDoc;
class QComboBox;
class QLineEdit;

// A number field whose arrows step within a range while any number of digits
// may be typed (a typed 40 stays 40 though the arrows stop at 32). A field
// left empty stays empty and reads as 0.
class SteppedNumberField : public QSpinBox {
    Q_OBJECT
public:
    SteppedNumberField(int stepMinimum, int stepMaximum, QWidget* parent = nullptr);
    void stepBy(int steps) override;
    // The field's text read as the dialogs read it: 0 when empty or unreadable.
    int TypedValue() const;

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;

private:
    int m_stepMinimum;
    int m_stepMaximum;
};

// "Оформление документа": the face and size of the document text and the four
// page margins. Every change is written into the document at once and shown
// through `refresh` (none when no pane shows the document: then nothing is
// previewed and OK alone applies); Cancel puts the document back as it was.
class FormattingDialog : public QDialog {
    Q_OBJECT
public:
    FormattingDialog(CKveldDoc& doc, const QStringList& fontNames, std::function<void()> refresh,
                     QWidget* parent = nullptr);

    QComboBox* FontList() const { return m_font; }
    SteppedNumberField* SizeField() const { return m_size; }
    SteppedNumberField* MarginField(PageMargin which) const { return m_margins[static_cast<int>(which)]; }

    void accept() override;
    void reject() override;

private:
    void OnSizeChanged();
    void OnFontChanged();
    void OnMarginChanged(PageMargin which);
    void Preview();

    DocumentFormatting m_formatting;
    std::function<void()> m_refresh;
    QString m_face;
    bool m_previewed = false;
    QComboBox* m_font = nullptr;
    SteppedNumberField* m_size = nullptr;
    std::array<SteppedNumberField*, 4> m_margins{};
};

// "Масштаб и размер панелей": the three zooms and the two column widths.
// Changes are previewed through `preview` on the window the dialog was opened
// for; after OK, Result() holds the five values as typed.
class PaneLayoutDialog : public QDialog {
    Q_OBJECT
public:
    PaneLayoutDialog(const LayoutSettings& stored, bool interviewPageShown,
                     std::function<void(const LayoutPreview&)> preview, QWidget* parent = nullptr);

    SteppedNumberField* Field(LayoutField field) const { return m_fields[static_cast<int>(field)]; }
    const LayoutSettings& Result() const { return m_result; }

    void accept() override;

private:
    PaneLayoutDialogModel m_model;
    std::function<void(const LayoutPreview&)> m_preview;
    LayoutSettings m_result;
    std::array<SteppedNumberField*, 5> m_fields{};
};
