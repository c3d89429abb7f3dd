#include "datatables/LogVarTable.h"

#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "StreamRead.h"
#include "datatables/LogVarModel.h"
#include "datatables/TableLook.h"
#include "datatables/TableRecord.h"

#include <QDataStream>
#include <QStyledItemDelegate>

namespace {

// The table's part of its record after its model's.
struct LogTail
{
    qint32 time = 0;
    qint32 user = 0;
    qint32 content = 0;
    qint32 rowHeight = 0;
    QColor background;
    QColor border;
    QColor headerBackground;
    QColor headerText;
};

// true: read whole
bool ReadLogTail(QDataStream& stream, LogTail& tail)
{
    stream >> tail.time >> tail.user >> tail.content >> tail.rowHeight >> StreamRead::Checked(tail.background)
        >> StreamRead::Checked(tail.border) >> StreamRead::Checked(tail.headerBackground)
        >> StreamRead::Checked(tail.headerText);
    return stream.status() == QDataStream::Ok;
}

} // namespace

// Object kind 16.
[[maybe_unused]] static const bool s_LogVarTableRegistered =
    ObjectFactory::Register(16, &DeferredTable::Make<LogVarTable>, SIGNAL(signalUpLogTable()),
                            SLOT(slotLogUpdate()))
    && ObjectFactory::RegisterKeeper(&LogVarTable::staticMetaObject, &KeptControls<LogVarTable>::KeepKeepable);

bool LogVarTable::Serves(const ObjectContext& context) const
{
    return m_Log == context.services->operationLog;
}

void LogVarTable::Aside()
{
    // no condition of its last screen, no entries held while kept
    m_Display.reset();
    m_Model->Clear();
}

void LogVarTable::Reuse(QDataStream& stream)
{
    ReadRecordAgain(stream, m_Display);
    // the entries as they stand now
    slotLogUpdate();
    setVisible(DisplayCondition::Holds(m_Display.get()));
}

LogVarTable::LogVarTable(QDataStream& stream, const ObjectContext& context)
    : DeferredTable(context.parent)
    , m_Log(context.services->operationLog)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const qint64 start = ScreenFile::Position(stream);
    QRect rect;
    stream >> rect;
    ObjectFactory::TakePlace(this, stream, rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    if (stream.status() != QDataStream::Ok)
        return;
    m_Model = new LogVarModel(stream, m_Log, this);
    // GUI thread only; a project has a few kinds of log tables
    static KeptDecodings<LogTail> kept(32, 1024);
    LogTail tail;
    Layout layout;
    layout.styled = TableRecord::ReadKept(kept, stream, tail, &ReadLogTail);
    layout.colours = {tail.background, tail.border, tail.headerBackground, tail.headerText, {}};
    layout.widths = {TableLook::ColumnWidth(tail.time), TableLook::ColumnWidth(tail.user),
                     TableLook::LastColumnWidth(tail.content)};
    layout.rowHeight = tail.rowHeight;
    // the cells are drawn as a view's own delegate draws them, from their
    // roles alone: a table that shows what it showed before is put down
    // from its kept picture
    layout.cellsFromRoles = true;
    Settle(m_Model, new QStyledItemDelegate(this), layout);
    HoldRecord(stream, start, context);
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
