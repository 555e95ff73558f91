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

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Screenshots of the dialogs go into the build tree, to be looked at.
void Shoot(QWidget& dialog, const char* name) {
    // Saving a pixmap does not create missing directories, so the output directory is made first.
    QDir().mkpath(ORDOVELL_TEST_OUTPUT_DIR);
    dialog.grab().save(QStringLiteral(ORDOVELL_TEST_OUTPUT_DIR "/") + name);
}

// Replaces a field's text with key events, so the dialog reacts to every state on the way: "40"
// passes through the empty field and 4 before it is 40. An empty text just clears the field.
void Retype(QAbstractSpinBox* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Supplies a small document with one page record and one main section holding a paragraph of size
// 14 and a clause item of size 12. The difference of 2 lets a test tell a size that was shifted
// from one that was simply overwritten.
class FormattingDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // m_nParam5 is the top margin. The other margins are left unset, and the dialog shows and
        // stores 19 for them.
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
    // Looks the item up in the document on each call, so an expectation sees its present state and
    // not a copy from before the dialog.
    CPun& Item() { return *m_doc.m_body.m_shellText.GetRaz(0)->GetPar(0)->GetPun(0); }
    CPun& Page() { return m_doc.m_body.m_shellPage.GetRaz(0)->m_header; }

    CKveldDoc m_doc;
    // Counts the calls of the dialog's refresh callback, which is how the tests notice that a
    // preview was applied.
    int m_refreshes = 0;
    // The order matters: one Down key from Arial must land on Courier New.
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
    // The paragraph moves by the same amount as the base size: 14 + (40 - 12) = 42.
    EXPECT_EQ(m_doc.m_body.m_shellText.GetRaz(0)->GetPar(0)->m_header.m_nParam1, 42);
    EXPECT_GT(m_refreshes, 0);

    dialog.FontList()->setFocus();
    QTest::keyClick(dialog.FontList(), Qt::Key_Down);
    EXPECT_EQ(Item().m_strCaption, CString(L"Courier New"));

    Retype(dialog.MarginField(PageMargin::Top), "0");
    // A typed 0 is not stored as it stands but becomes 19, the same value an unset margin gets.
    EXPECT_EQ(Page().m_nParam5, 19);
    Retype(dialog.MarginField(PageMargin::Top), "33");
    EXPECT_EQ(Page().m_nParam5, 33);

    // Taken just before Escape, so the check below shows that putting back size, face and margin
    // together costs a single refresh.
    const int before = m_refreshes;
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Item().m_nParam1, 12);
    EXPECT_EQ(Item().m_strCaption, CString(L"Arial"));
    EXPECT_EQ(Page().m_nParam5, 20);
    EXPECT_EQ(m_refreshes, before + 1) << "the pane shows the document as it was again";
}

TEST_F(FormattingDialogTest, WithoutAPaneNothingIsAppliedUntilOk) {
    // With no callback there is nothing to show a preview in, so typing leaves the document alone
    // and accept() does all the writing.
    FormattingDialog dialog(m_doc, m_fonts, nullptr);
    dialog.show();
    Retype(dialog.SizeField(), "16");
    EXPECT_EQ(Item().m_nParam1, 12);
    Retype(dialog.SizeField(), "");
    dialog.accept();
    EXPECT_EQ(Item().m_nParam1, 12) << "OK with an empty size keeps the size";
    // The same dialog object is used again after its first accept(), so the empty size it was
    // accepted with must not have changed the base.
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
    dialog.activateWindow();  // the focus leaves a field as it does for a user
    // Focus changes reach the fields only in an active window; without one the Tab below would
    // prove nothing, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Retype(dialog.MarginField(PageMargin::Top), "");
    EXPECT_EQ(Page().m_nParam5, 19);
    // Clearing the field has already applied 19, so leaving it must not trigger another refresh.
    const int refreshes = m_refreshes;
    QTest::keyClick(dialog.MarginField(PageMargin::Top), Qt::Key_Tab);
    EXPECT_EQ(dialog.MarginField(PageMargin::Top)->text(), QString());
    EXPECT_EQ(Page().m_nParam5, 19) << "leaving the field does not bring the former margin back";
    EXPECT_EQ(m_refreshes, refreshes);
    Retype(dialog.MarginField(PageMargin::Bottom), "");
    // Return is sent to the field and not to the dialog, which shows that an empty field does not
    // hold up accepting.
    QTest::keyClick(dialog.MarginField(PageMargin::Bottom), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Page().m_nParam5, 19);
    EXPECT_EQ(Page().m_nParam3, 19);
}

// An emptied field of the zoom and pane-size dialog previews nothing, stays
// empty when the focus leaves it, and OK hands over 0 for it.
TEST(PaneLayoutDialogTest, AnEmptiedFieldPreviewsNothingAndOkGivesZero) {
    // The values are the document, interview and menu zooms, then the menu width and one more
    // width. Only the third and fourth are emptied below, so 90 and 280 become 0 and the rest come
    // back unchanged.
    const LayoutSettings stored = MakeLayout(120, 110, 90, 280, 550);
    std::vector<LayoutPreview> previews;
    PaneLayoutDialog dialog(stored, true, [&](const LayoutPreview& p) { previews.push_back(p); });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (LayoutField field : {LayoutField::ZoomMenu, LayoutField::WidthMenu}) {
        // Cleared for each field, so a preview left from the previous one cannot be blamed on this
        // one.
        previews.clear();
        Retype(dialog.Field(field), "");
        QTest::keyClick(dialog.Field(field), Qt::Key_Tab);
        EXPECT_TRUE(previews.empty()) << int(field);
        EXPECT_EQ(dialog.Field(field)->text(), QString()) << int(field);
    }
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ExpectLayout(dialog.Result(), MakeLayout(120, 110, 0, 0, 550));
}

// The size typed key by key, as a user types it, into a template of the
// library (its first paragraph, the title, has no clause item: the title's
// own size is the base) and into a document whose first paragraph has one.
// After each key the headings keep their distance from the base size typed so
// far, never from the sizes the keys before left behind; OK stores the last
// and the dialog opens on it again.
struct SizeSteps {
    const char* typed;
    // Holds one pair for each key in typed, in typing order, with the sizes expected after that
    // key.
    std::vector<std::pair<int, int>> afterKeys;  // heading, clause item
};

// One document to run the steps on. make returns void because ASSERT_TRUE can only be used in such
// a function, and heading is a plain function pointer so that the test can compare it with
// LibraryHeading.
struct SizeDocument {
    const char* name;
    std::function<void(CKveldDoc&)> make;
    CPar* (*heading)(CKveldDoc&);
    std::vector<SizeSteps> steps;
};

// The title at index 0 has no clause item, so the paragraph at index 3 is watched, whose first
// item is checked along with it.
CPar* LibraryHeading(CKveldDoc& doc) { return doc.m_body.m_shellText.GetRaz(0)->GetPar(3); }
CPar* FirstParagraph(CKveldDoc& doc) { return doc.m_body.m_shellText.GetRaz(0)->GetPar(0); }

TEST(FormattingDialogSizeTest, SizeTypedKeyByKeyMovesHeadingsFromTheOpeningSizes) {
    const std::vector<SizeDocument> documents = {
        {"Договор поставки",
         [](CKveldDoc& doc) {
             ASSERT_TRUE(doc.LoadDocument(CString(ORDOVELL_LIBRARY_DIR L"/Договоры/Договор поставки.ordv")).ok());
         },
         LibraryHeading,
         {{"14", {{1, 1}, {14, 14}}}, {"8", {{8, 8}}}, {"40", {{4, 4}, {40, 40}}}}},
        {"a first paragraph of 14 with a clause item of 12",
         [](CKveldDoc& doc) {
             CRaz* main = doc.m_body.m_shellText.AddRaz();
             main->m_header.m_nType = 1;
             CPar* paragraph = main->AddPar();
             paragraph->m_header.m_strCaption = L"Arial";
             // The base is the item's 12, so this paragraph stays 2 above whatever is typed: "14"
             // gives 3 after the first key and 16 after the second.
             paragraph->m_header.m_nParam1 = 14;
             CPun* item = paragraph->AddPun();
             item->m_strCaption = L"Arial";
             item->m_nParam1 = 12;
         },
         FirstParagraph,
         {{"14", {{3, 1}, {16, 14}}}, {"8", {{10, 8}}}, {"40", {{6, 4}, {42, 40}}}}},
    };
    const QStringList fonts{"Times New Roman", "Arial"};
    for (const SizeDocument& d : documents) {
        for (const SizeSteps& steps : d.steps) {
            SCOPED_TRACE(std::string(d.name) + ", typed " + steps.typed);
            // Loaded or built anew for each typed text, so the opening sizes are the same every
            // time.
            CKveldDoc doc;
            d.make(doc);
            CPar* heading = d.heading(doc);
            ASSERT_NE(heading, nullptr);
            const int headingBefore = heading->m_header.m_nParam1;
            int refreshes = 0;
            {
                // The inner block destroys this dialog before the next one opens, so the second
                // can take its values only from the document.
                FormattingDialog dialog(doc, fonts, [&] { ++refreshes; });
                dialog.show();
                QAbstractSpinBox* size = dialog.SizeField();
                size->setFocus();
                QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(size, Qt::Key_Backspace);
                EXPECT_EQ(heading->m_header.m_nParam1, headingBefore) << "an emptied field changes nothing";
                const QString typed = QString::fromUtf8(steps.typed);
                // Guards the indexing of afterKeys in the loop below.
                ASSERT_EQ(static_cast<size_t>(typed.size()), steps.afterKeys.size());
                for (int k = 0; k < typed.size(); ++k) {
                    // One key at a time instead of Retype, so the document can be checked between
                    // the keys.
                    QTest::keyClicks(size, typed.mid(k, 1));
                    EXPECT_EQ(heading->m_header.m_nParam1, steps.afterKeys[k].first) << "heading after key " << k + 1;
                    const CPun* item = heading->GetPun(0);
                    ASSERT_NE(item, nullptr);
                    EXPECT_EQ(item->m_nParam1, steps.afterKeys[k].second) << "clause after key " << k + 1;
                }
                QTest::keyClick(&dialog, Qt::Key_Return);
                EXPECT_EQ(dialog.result(), QDialog::Accepted);
            }
            EXPECT_GT(refreshes, 0);
            EXPECT_EQ(heading->m_header.m_nParam1, steps.afterKeys.back().first) << "after OK";
            FormattingDialog again(doc, fonts, nullptr);
            // The field shows the base size, not the heading's: in the second document that is 14
            // while the heading is at 16.
            EXPECT_EQ(again.SizeField()->text(), QString::fromUtf8(steps.typed)) << "the dialog opens on what OK stored";
            // The library template opens on Times New Roman and the built document on Arial.
            EXPECT_EQ(again.FontList()->currentText(), QString(d.heading == LibraryHeading ? "Times New Roman" : "Arial"));
        }
    }
}

// A face that is not installed: the list shows no face, and a size typed and
// kept with OK leaves every record's face as the document had it.
TEST_F(FormattingDialogTest, AFaceNotInstalledStaysWhenOnlyTheSizeChanges) {
    const QStringList fonts{"Times New Roman", "Courier New"};
    {
        FormattingDialog dialog(m_doc, fonts, [this] { ++m_refreshes; });
        dialog.show();
        // -1 is the index a QComboBox has when no entry is selected; selecting some other entry
        // here would risk writing its face into the document.
        EXPECT_EQ(dialog.FontList()->currentIndex(), -1);
        Retype(dialog.SizeField(), "16");
        EXPECT_EQ(Item().m_nParam1, 16);
        EXPECT_EQ(Item().m_strCaption, CString(L"Arial"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    }
    EXPECT_EQ(Item().m_nParam1, 16);
    EXPECT_EQ(Item().m_strCaption, CString(L"Arial"));
    // The section header carries a face of its own, so it is checked besides the clause item.
    EXPECT_EQ(m_doc.m_body.m_shellText.GetRaz(0)->m_header.m_strCaption, CString(L"Arial"));
    FormattingDialog again(m_doc, fonts, nullptr);
    EXPECT_EQ(again.SizeField()->text(), QString("16"));
    EXPECT_EQ(again.FontList()->currentIndex(), -1);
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
    // The digits arrive one after another, so only the last preview is compared with the full
    // number.
    EXPECT_EQ(previews.back().kind, LayoutPreview::Kind::ZoomDocument);
    EXPECT_EQ(previews.back().zoom, 150);

    // The arrows stop at the top of their range; typing goes beyond it.
    dialog.Field(LayoutField::ZoomMenu)->setFocus();
    Retype(dialog.Field(LayoutField::ZoomMenu), "399");
    // The first Up goes from 399 to 400, and the second finds the top of the range and stays
    // there.
    QTest::keyClick(dialog.Field(LayoutField::ZoomMenu), Qt::Key_Up);
    QTest::keyClick(dialog.Field(LayoutField::ZoomMenu), Qt::Key_Up);
    EXPECT_EQ(dialog.Field(LayoutField::ZoomMenu)->text(), QString("400"));
    // 500 lies above the 400 where the arrows stop, yet it must come back from Result() as typed.
    Retype(dialog.Field(LayoutField::ZoomInterview), "500");
    Retype(dialog.Field(LayoutField::WidthMenu), "0");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ExpectLayout(dialog.Result(), MakeLayout(150, 500, 400, 0, 550));
}

TEST(PaneLayoutDialogTest, AZoomChosenInTheDialogIsThereAfterARestart) {
    // Must exist before the store is installed, so that the settings file is created in the
    // temporary configuration folder.
    TempHome home;
    InstallIniSettingsStore();
    LayoutSettings layout = LayoutSettings::Load();
    {
        PaneLayoutDialog dialog(layout, true, nullptr);
        dialog.show();
        Retype(dialog.Field(LayoutField::ZoomDocument), "175");
        Retype(dialog.Field(LayoutField::WidthMenu), "320");
        QTest::keyClick(&dialog, Qt::Key_Return);
        // The result is copied out while the dialog still exists; saving it is left to the caller.
        layout = dialog.Result();
    }
    layout.SaveLayout();  // the main window closes
    // Dropping the store means the next Load() has to find the values in the file and not in the
    // old store.
    SetSettingsStore(nullptr);

    InstallIniSettingsStore();  // the next start reads the same file
    const LayoutSettings next = LayoutSettings::Load();
    EXPECT_EQ(next.zoomDocument, 175);
    EXPECT_EQ(next.widthMenu, 320);
    SetSettingsStore(nullptr);
}

}  // namespace
