/*
 * Builds a pick list whose rows and caller pointers are kept as two parallel sequences, so the
 * current row doubles as the index of the result.
 */
#include "ListDialog.h"

#include "DialogKit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ListDialog::ListDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags & ~Qt::WindowContextHelpButtonHint)
    , m_Label(new QLabel(this))
    , m_List(new QListWidget(this))
    , m_Buttons(new QDialogButtonBox(this))
{
    DialogKit::SetWindowFlags(this, DialogKit::Resizable);
    m_Label->setWordWrap(true);
    m_Label->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Label);
    layout->addWidget(m_List);
    layout->addWidget(m_Buttons);
}

ListDialog::~ListDialog() = default;

void ListDialog::SetLabel(const QString& text)
{
    m_Label->setText(text);
    m_Label->setVisible(!text.isEmpty());
}

void ListDialog::SetButtons(bool ok, bool cancel)
{
    // QDialogButtonBox emits accepted() for a YesRole button and rejected() for a NoRole one, so
    // the roles, not the captions, decide how the dialog ends.
    if (ok) {
        m_Buttons->addButton(tr("确认"), QDialogButtonBox::YesRole);
        connect(m_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    }
    if (cancel) {
        m_Buttons->addButton(tr("取消"), QDialogButtonBox::NoRole);
        connect(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
}

void ListDialog::ConnectAccept(const char* signal)
{
    connect(m_List, signal, this, SLOT(accept()));
}

void ListDialog::AddItem(const QString& text, void* data)
{
    // Row and pointer are appended as a pair. Sorting, inserting or removing rows through List()
    // would shift them apart, and CurrentData would give another row's pointer.
    m_List->addItem(text);
    m_Data.append(data);
}

void* ListDialog::CurrentData() const
{
    const int row = m_List->currentRow();
    return row >= 0 && row < m_Data.size() ? m_Data.at(row) : nullptr;
}
