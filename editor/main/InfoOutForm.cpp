#include "InfoOutForm.h"

#include "EditorResources.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

InfoOutForm* InfoOutForm::GetInstance()
{
    static InfoOutForm* instance = new InfoOutForm();
    return instance;
}

InfoOutForm::InfoOutForm(QWidget* parent)
    : QDockWidget(tr("输出"), parent)
    , m_Table(new QTableWidget(0, 1, this))
{
    InitEditorResources();
    setObjectName("InfoOutForm");
    m_Table->horizontalHeader()->setVisible(false);
    m_Table->horizontalHeader()->setStretchLastSection(true);
    m_Table->verticalHeader()->setVisible(false);
    m_Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    setWidget(m_Table);
}

void InfoOutForm::AddMessage(const QString& text, int level)
{
    static const QIcon warningIcon(":/miscellaneous/alarmlog");
    static const QIcon errorIcon(":/miscellaneous/delmacro");
    const QStringList lines = text.split('\n', Qt::KeepEmptyParts);
    for (const QString& line : lines) {
        const int row = m_Table->rowCount();
        m_Table->insertRow(row);
        auto* item = new QTableWidgetItem(line);
        if (!line.isEmpty()) {
            if (level == 1)
                item->setIcon(warningIcon);
            else if (level == 2)
                item->setIcon(errorIcon);
        }
        m_Table->setItem(row, 0, item);
    }
    m_Table->scrollToBottom();
}

void InfoOutForm::ClearMessages()
{
    m_Table->clearContents();
    m_Table->setRowCount(0);
}
