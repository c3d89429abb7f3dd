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
#include <QStyledItemDelegate>

// Object kind 16.
[[maybe_unused]] static const bool s_LogVarTableRegistered = ObjectFactory::Register(
    16, &ObjectFactory::Make<LogVarTable>, SIGNAL(signalUpLogTable()), SLOT(slotLogUpdate()));

LogVarTable::LogVarTable(QDataStream& stream, const ObjectContext& context)
    : DeferredTable(context.parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QRect rect;
    stream >> rect;
    ObjectFactory::TakePlace(this, stream, rect);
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
    Layout layout;
    layout.styled = stream.status() == QDataStream::Ok;
    layout.colours = {background, border, headerBackground, headerText, {}};
    layout.widths = {TableLook::ColumnWidth(time), TableLook::ColumnWidth(user), TableLook::LastColumnWidth(content)};
    layout.rowHeight = rowHeight;
    // the cells are drawn as a view's own delegate draws them
    Settle(m_Model, new QStyledItemDelegate(this), layout);
    if (layout.styled)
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
