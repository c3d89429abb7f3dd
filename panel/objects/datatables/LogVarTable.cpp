#include "datatables/LogVarTable.h"

#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "StreamRead.h"
#include "datatables/LogVarModel.h"
#include "datatables/TableLook.h"

#include <QDataStream>
#include <QHeaderView>

// Object kind 16.
[[maybe_unused]] static const bool s_LogVarTableRegistered = ObjectFactory::Register(
    16, &ObjectFactory::Make<LogVarTable>, SIGNAL(signalUpLogTable()), SLOT(slotLogUpdate()));

LogVarTable::LogVarTable(QDataStream& stream, const ObjectContext& context)
    : QTableView(context.parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QRect rect;
    stream >> rect;
    setGeometry(rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display.reset(display);
    if (stream.status() != QDataStream::Ok)
        return;
    m_Model = new LogVarModel(stream, context.services->operationLog, this);
    qint32 time = 0, user = 0, content = 0, rowHeight = 0;
    QColor background, border, headerBackground, headerText;
    stream >> time >> user >> content >> rowHeight >> StreamRead::Checked(background) >> StreamRead::Checked(border)
        >> StreamRead::Checked(headerBackground) >> StreamRead::Checked(headerText);
    const bool styled = stream.status() == QDataStream::Ok;
    // The look before the model: a header restyled after it measures its
    // sections again.
    if (styled)
        TableLook::Apply(*this, {background, border, headerBackground, headerText, {}});
    setModel(m_Model);
    if (!styled)
        return;
    setColumnWidth(0, TableLook::ColumnWidth(time));
    setColumnWidth(1, TableLook::ColumnWidth(user));
    setColumnWidth(2, TableLook::LastColumnWidth(content));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(qMin(int(rowHeight), verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setMinimumHeight(rowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::NoSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVisible(DisplayCondition::Holds(m_Display.get()));
}

LogVarTable::~LogVarTable() = default;

void LogVarTable::slotTimeUpdate()
{
    DisplayCondition::Apply(this, m_Display.get());
}

void LogVarTable::slotLogUpdate()
{
    if (m_Model)
        m_Model->slotUpdate();
}
