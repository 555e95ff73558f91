/*
 * Lists the open document windows and lets the user activate one or close several. Each row
 * carries its window as a QObject pointer in the item data, which the button handlers read back
 * before calling m_windows. Fill rebuilds the rows at construction and after closing, and
 * selection changes lead to UpdateButtons. Activating ends the dialog; closing windows leaves it
 * open with a fresh list.
 */
#include "app/WindowsDialog.h"

#include "app/DocumentWindow.h"
#include "app/DocumentWindows.h"
#include "app/QtText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Which window a line of the list stands for.
constexpr int kWindowRole = Qt::UserRole;

DocumentWindow* WindowOf(const QListWidgetItem* item) {
    // Null for a missing item or an object of another class. The row's pointer is not cleared when
    // its window is destroyed.
    return item ? qobject_cast<DocumentWindow*>(item->data(kWindowRole).value<QObject*>()) : nullptr;
}

} // namespace

WindowsDialog::WindowsDialog(QWidget& parent, DocumentWindows& windows) : QDialog(&parent), m_windows(windows) {
    setWindowTitle(QStringLiteral("Окна"));
    m_list = new QListWidget;
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setMinimumSize(320, 200);
    m_activate = new QPushButton(QStringLiteral("&Активировать"));
    m_close = new QPushButton(QStringLiteral("&Закрыть окна"));
    auto* ok = new QPushButton(QStringLiteral("ОК"));
    ok->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_activate, ok, m_close}) buttons->addWidget(button);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("&Выберите окно:")));
    layout->addLayout(row);
    // Finds the label as item 0 of the layout, so it must stay first; the buddy lets its mnemonic
    // focus the list.
    static_cast<QLabel*>(layout->itemAt(0)->widget())->setBuddy(m_list);

    connect(m_activate, &QPushButton::clicked, this, &WindowsDialog::Activate);
    connect(m_list, &QListWidget::itemActivated, this, &WindowsDialog::Activate);
    connect(m_close, &QPushButton::clicked, this, &WindowsDialog::CloseChosen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &WindowsDialog::UpdateButtons);
    // Needs the list and both buttons to exist already.
    Fill();
}

void WindowsDialog::Fill() {
    m_list->clear();
    DocumentWindow* active = m_windows.ActiveDocument();
    for (DocumentWindow* window : m_windows.Documents()) {
        if (window->IsClosing()) continue;
        auto* item = new QListWidgetItem(window->Title(), m_list);
        item->setToolTip(PlainToolTip(window->CanonicalPath()));
        item->setData(kWindowRole, QVariant::fromValue<QObject*>(window));
        // Making the row current also selects it, so activation is available at once.
        if (window == active) m_list->setCurrentItem(item);
    }
    // With no active window no row gets selected, so the buttons are set here explicitly.
    UpdateButtons();
}

void WindowsDialog::UpdateButtons() {
    const qsizetype chosen = m_list->selectedItems().size();
    // Three selected rows disable activation but still allow closing.
    m_activate->setEnabled(chosen == 1);
    m_close->setEnabled(chosen > 0);
}

void WindowsDialog::Activate() {
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    DocumentWindow* window = chosen.size() == 1 ? WindowOf(chosen.first()) : nullptr;
    // Item activation can arrive with several rows selected; nothing happens then.
    if (!window) return;
    m_windows.ActivateDocument(window);
    accept();
}

void WindowsDialog::CloseChosen() {
    // Guarded pointers turn null if closing one window destroys another in the list.
    QList<QPointer<DocumentWindow>> windows;
    for (const QListWidgetItem* item : m_list->selectedItems())
        if (DocumentWindow* window = WindowOf(item)) windows.append(window);
    for (const QPointer<DocumentWindow>& window : windows)
        if (window) m_windows.CloseDocument(window);
    Fill();
}
