// The two dialogs driven with real keys: what is typed reaches the document
// or the preview at once, and Cancel undoes the formatting preview.
#include "app/FormattingDialogs.h"

#include "AppTestSupport.h"
#include "app/IniSettingsStore.h"
#include "model/KveldDoc.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Screenshots of the dialogs go into the build tree, to be looked at.
void Shoot(QWidget& dialog, const char* name) {
    QDir().mkpath(ORDOVELL_TEST_OUTPUT_DIR);
    dialog.grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name);
}

void Retype(QAbstractSpinBox* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

class FormattingDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc.m_body.m_shellPage.AddRaz()->m_header.m_nParam5 = 20;
        CRaz* main = m_doc.m_body.m_shellText.AddRaz();
        main->m_header.m_nType = 1;
        main->m_header.m_strCaption = L"Arial";
        main->m_header.m_nParam1 = 12;
        CPar* paragraph = main->AddPar();
        paragraph->m_header.m_nParam1 = 14;
        CPun* item = paragraph->AddPun();
        item->m_strCaption = L"Arial";
        item->m_nParam1 = 12;
    }
    CPun& Item() { return *m_doc.m_body.m_shellText.GetRaz(0)->GetPar(0)->GetPun(0); }
    CPun& Page() { return m_doc.m_body.m_shellPage.GetRaz(0)->m_header; }

    CKveldDoc m_doc;
    int m_refreshes = 0;
    const QStringList m_fonts{"Times New Roman", "Arial", "Courier New"};
};

TEST_F(FormattingDialogTest, TypedSizeFaceAndMarginShowAtOnceAndCancelPutsThemBack) {
    FormattingDialog dialog(m_doc, m_fonts, [this] { ++m_refreshes; });
    dialog.show();
    EXPECT_EQ(dialog.FontList()->currentText(), QString("Arial"));
    EXPECT_EQ(dialog.SizeField()->text(), QString("12"));
    EXPECT_EQ(dialog.MarginField(PageMargin::Left)->text(), QString("19"));
    EXPECT_EQ(m_refreshes, 0) << "opening applies nothing";
    Shoot(dialog, "formatting-dialog.png");

    Retype(dialog.SizeField(), "40");
    EXPECT_EQ(Item().m_nParam1, 40) << "a size beyond the arrows' range applies as typed";
    EXPECT_EQ(m_doc.m_body.m_shellText.GetRaz(0)->GetPar(0)->m_header.m_nParam1, 42);
    EXPECT_GT(m_refreshes, 0);

    dialog.FontList()->setFocus();
    QTest::keyClick(dialog.FontList(), Qt::Key_Down);
    EXPECT_EQ(Item().m_strCaption, CString(L"Courier New"));

    Retype(dialog.MarginField(PageMargin::Top), "0");
    EXPECT_EQ(Page().m_nParam5, 19);
    Retype(dialog.MarginField(PageMargin::Top), "33");
    EXPECT_EQ(Page().m_nParam5, 33);

    const int before = m_refreshes;
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Item().m_nParam1, 12);
    EXPECT_EQ(Item().m_strCaption, CString(L"Arial"));
    EXPECT_EQ(Page().m_nParam5, 20);
    EXPECT_EQ(m_refreshes, before + 1) << "the pane shows the document as it was again";
}

TEST_F(FormattingDialogTest, WithoutAPaneNothingIsAppliedUntilOk) {
    FormattingDialog dialog(m_doc, m_fonts, nullptr);
    dialog.show();
    Retype(dialog.SizeField(), "16");
    EXPECT_EQ(Item().m_nParam1, 12);
    Retype(dialog.SizeField(), "");
    dialog.accept();
    EXPECT_EQ(Item().m_nParam1, 12) << "OK with an empty size keeps the size";
    Retype(dialog.SizeField(), "16");
    dialog.accept();
    EXPECT_EQ(Item().m_nParam1, 16);
    EXPECT_EQ(Page().m_nParam5, 20);
    EXPECT_EQ(Page().m_nParam6, 19) << "a margin of 0 is stored as 19 on OK";
}

// An emptied margin reads as 0, which puts 19 mm into the document, and stays
// empty when the focus leaves it or OK is pressed.
TEST_F(FormattingDialogTest, AnEmptiedMarginStaysEmptyAndGives19) {
    FormattingDialog dialog(m_doc, m_fonts, [this] { ++m_refreshes; });
    dialog.show();
    Retype(dialog.MarginField(PageMargin::Top), "");
    EXPECT_EQ(Page().m_nParam5, 19);
    const int refreshes = m_refreshes;
    QTest::keyClick(dialog.MarginField(PageMargin::Top), Qt::Key_Tab);
    EXPECT_EQ(dialog.MarginField(PageMargin::Top)->text(), QString());
    EXPECT_EQ(Page().m_nParam5, 19) << "leaving the field does not bring the former margin back";
    EXPECT_EQ(m_refreshes, refreshes);
    Retype(dialog.MarginField(PageMargin::Bottom), "");
    QTest::keyClick(dialog.MarginField(PageMargin::Bottom), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Page().m_nParam5, 19);
    EXPECT_EQ(Page().m_nParam3, 19);
}

// An emptied field of the zoom and pane-size dialog previews nothing, stays
// empty when the focus leaves it, and OK hands over 0 for it.
TEST(PaneLayoutDialogTest, AnEmptiedFieldPreviewsNothingAndOkGivesZero) {
    const LayoutSettings stored = MakeLayout(120, 110, 90, 280, 550);
    std::vector<LayoutPreview> previews;
    PaneLayoutDialog dialog(stored, true, [&](const LayoutPreview& p) { previews.push_back(p); });
    dialog.show();
    for (LayoutField field : {LayoutField::ZoomMenu, LayoutField::WidthMenu}) {
        previews.clear();
        Retype(dialog.Field(field), "");
        QTest::keyClick(dialog.Field(field), Qt::Key_Tab);
        EXPECT_TRUE(previews.empty()) << int(field);
        EXPECT_EQ(dialog.Field(field)->text(), QString()) << int(field);
    }
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result().zoomDocument, 120);
    EXPECT_EQ(dialog.Result().zoomMenu, 0);
    EXPECT_EQ(dialog.Result().widthMenu, 0);
    EXPECT_EQ(dialog.Result().widthRight, 550);
}

TEST(PaneLayoutDialogTest, TypedZoomsPreviewAndOkKeepsWhatWasTyped) {
    const LayoutSettings stored = MakeLayout(100, 100, 100, 280, 550);
    std::vector<LayoutPreview> previews;
    PaneLayoutDialog dialog(stored, true, [&](const LayoutPreview& p) { previews.push_back(p); });
    dialog.show();
    EXPECT_TRUE(previews.empty());
    Shoot(dialog, "pane-layout-dialog.png");
    Retype(dialog.Field(LayoutField::ZoomDocument), "150");
    ASSERT_FALSE(previews.empty());
    EXPECT_EQ(previews.back().kind, LayoutPreview::Kind::ZoomDocument);
    EXPECT_EQ(previews.back().zoom, 150);

    // The arrows stop at the top of their range; typing goes beyond it.
    dialog.Field(LayoutField::ZoomMenu)->setFocus();
    Retype(dialog.Field(LayoutField::ZoomMenu), "399");
    QTest::keyClick(dialog.Field(LayoutField::ZoomMenu), Qt::Key_Up);
    QTest::keyClick(dialog.Field(LayoutField::ZoomMenu), Qt::Key_Up);
    EXPECT_EQ(dialog.Field(LayoutField::ZoomMenu)->text(), QString("400"));
    Retype(dialog.Field(LayoutField::ZoomInterview), "500");
    Retype(dialog.Field(LayoutField::WidthMenu), "0");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result().zoomDocument, 150);
    EXPECT_EQ(dialog.Result().zoomInterview, 500);
    EXPECT_EQ(dialog.Result().zoomMenu, 400);
    EXPECT_EQ(dialog.Result().widthMenu, 0);
    EXPECT_EQ(dialog.Result().widthRight, 550);
}

TEST(PaneLayoutDialogTest, AZoomChosenInTheDialogIsThereAfterARestart) {
    TempHome home;
    InstallIniSettingsStore();
    LayoutSettings layout = LayoutSettings::Load();
    {
        PaneLayoutDialog dialog(layout, true, nullptr);
        dialog.show();
        Retype(dialog.Field(LayoutField::ZoomDocument), "175");
        Retype(dialog.Field(LayoutField::WidthMenu), "320");
        QTest::keyClick(&dialog, Qt::Key_Return);
        layout = dialog.Result();
    }
    layout.SaveLayout();  // the main window closes
    SetSettingsStore(nullptr);

    InstallIniSettingsStore();  // the next start reads the same file
    const LayoutSettings next = LayoutSettings::Load();
    EXPECT_EQ(next.zoomDocument, 175);
    EXPECT_EQ(next.widthMenu, 320);
    SetSettingsStore(nullptr);
}

}  // namespace
