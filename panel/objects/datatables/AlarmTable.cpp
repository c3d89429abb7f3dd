/*
 * Builds one of two models from the record, active alarms or history, and hands it with a delegate
 * and a layout to DeferredTable, which makes the view later and reports it through ViewMade. At
 * most one of the two model pointers is set, and the methods branch on which. Refresh ticks apply
 * the display condition and compare the language; a changed language or an alarm update ends in
 * Reload, which resets the model. Selection changes come back from the view to
 * slotGetSelectedIndex, which either fills the acknowledge list or opens the alarm's screen.
 */
#include "datatables/AlarmTable.h"

#include "AlarmEvent.h"
#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "WinControl.h"
#include "datatables/AlarmItemDelegate.h"
#include "datatables/AlarmModel.h"
#include "datatables/HsAlarmModel.h"
#include "datatables/TableLook.h"
#include "datatables/TableRecord.h"

#include <QDataStream>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

namespace {

// The table's part of its record after its model's.
struct Tail
{
    QList<qint32> widths;
    qint32 rowHeight = 0;
    bool hideFirst = false;
    bool hideSecond = false;
    bool rowNumbers = false;
    QColor background;
    QColor border;
    QColor headerBackground;
    QColor headerText;
};

// true: read whole; the history table has one column and one flag more
bool ReadTail(QDataStream& stream, Tail& tail, int widthCount)
{
    for (int i = 0; i < widthCount; ++i) {
        qint32 width = 0;
        stream >> width;
        tail.widths << width;
    }
    stream >> tail.rowHeight >> tail.hideFirst;
    // A width count of 3 means the history table; for the active one the flag is not in the
    // stream, and reading it would shift everything after it.
    if (widthCount > 2)
        stream >> tail.hideSecond;
    stream >> tail.rowNumbers;
    QString background, border, headerBackground, headerText;
    stream >> background >> border >> headerBackground >> headerText;
    tail.background = QColor(background);
    tail.border = QColor(border);
    tail.headerBackground = QColor(headerBackground);
    tail.headerText = QColor(headerText);
    return stream.status() == QDataStream::Ok;
}

} // namespace

// Object kind 8.
[[maybe_unused]] static const bool s_AlarmTableRegistered =
    ObjectFactory::Register(8, &DeferredTable::Make<AlarmTable>, SIGNAL(signalUpAlameTable()),
                            SLOT(slotAlarmUpdate()))
    && ObjectFactory::RegisterKeeper(&AlarmTable::staticMetaObject, &KeptControls<AlarmTable>::KeepKeepable);

bool AlarmTable::Serves(const ObjectContext& context) const
{
    // The models were built on this engine pointer, so a kept table fits only a context with the
    // same engine.
    return m_Alarms == context.services->alarms;
}

void AlarmTable::Aside()
{
    // no condition of its last screen, no rows held while kept
    m_Display.reset();
    // The active model needs no such step, as it holds no rows of its own.
    if (m_History)
        m_History->Clear();
}

void AlarmTable::Reuse(QDataStream& stream)
{
    ReadRecordAgain(stream, m_Display);
    // Taken over before the tick below, which would otherwise see a changed language and reload a
    // second time.
    m_Language = g_PublicFnc.GetLanguage();
    // the alarms as they stand now
    Reload();
    slotTimeUpdate();
}

AlarmTable::AlarmTable(QDataStream& stream, const ObjectContext& context)
    : DeferredTable(context.parent)
    , m_Alarms(context.services->alarms)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Noted before the first read, so that the record held at the end is counted from its
    // rectangle on.
    const qint64 start = ScreenFile::Position(stream);
    QRect rect;
    stream >> rect;
    ObjectFactory::TakePlace(this, stream, rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display = DisplayCondition::Kept(display);
    m_Language = g_PublicFnc.GetLanguage();
    bool history = false;
    stream >> history;
    // Leaves the table without a model; Reload and ColumnsSized allow for both pointers being
    // null.
    if (stream.status() != QDataStream::Ok)
        return;
    QAbstractItemModel* model = nullptr;
    if (history)
        model = m_History = new HsAlarmModel(stream, m_Alarms, this);
    else
        model = m_Active = new AlarmModel(stream, m_Alarms, this);
    const int widthCount = history ? 3 : 2;
    // GUI thread only; a project has a few kinds of alarm tables
    static KeptDecodings<Tail> kept(32, 1024);
    Tail tail;
    Layout layout;
    // Both kinds share one store though their bytes are laid out differently, so the kind is
    // passed along to tell their entries apart.
    layout.styled = TableRecord::ReadKept(
        kept, stream, tail, [widthCount](QDataStream& from, Tail& to) { return ReadTail(from, to, widthCount); },
        history ? QByteArrayLiteral("history") : QByteArrayLiteral("active"));
    layout.colours = {tail.background, tail.border, tail.headerBackground, tail.headerText, {}};
    // The last column has its own width rule: column 1 of the active table, column 2 of the
    // history. A width missing from the tail counts as 0.
    for (int column = 0; column < widthCount; ++column)
        layout.widths << (column == widthCount - 1 ? TableLook::LastColumnWidth(tail.widths.value(column))
                                                   : TableLook::ColumnWidth(tail.widths.value(column)));
    if (tail.hideFirst)
        layout.hidden << 0;
    if (history) {
        if (tail.hideSecond)
            layout.hidden << 1;
        // Hidden from the operator only; slotGetSelectedIndex still reads the id column through
        // the model.
        layout.hidden << HsAlarmModel::NumberColumn << HsAlarmModel::IdColumn;
    }
    layout.rowHeight = tail.rowHeight;
    layout.rowNumbers = tail.rowNumbers;
    layout.rowNumberMinimumWidth = 10;
    layout.selectionBehavior = QAbstractItemView::SelectRows;
    layout.selectionMode = history ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection;
    layout.cellsFromRoles = true;
    connect(this, &AlarmTable::signalUpdateTable, this, &AlarmTable::Reload);
    Settle(model, new AlarmItemDelegate(this), layout);
    HoldRecord(stream, start, context);
    if (layout.styled)
        slotTimeUpdate();
}

AlarmTable::~AlarmTable() = default;

void AlarmTable::slotTimeUpdate()
{
    DisplayCondition::Apply(this, m_Display.get());
    const int language = g_PublicFnc.GetLanguage();
    if (language != m_Language) {
        // Stored before the signal, so that one change of language causes one reload and not one
        // at each tick.
        m_Language = language;
        Q_EMIT signalUpdateTable();
    }
}

void AlarmTable::slotAlarmUpdate()
{
    Reload();
}

void AlarmTable::Reload()
{
    if (m_Active)
        m_Active->slotUpdate();
    else if (m_History)
        m_History->slotUpdate();
}

void AlarmTable::ColumnsSized(const QList<int>& widths)
{
    if (m_Active)
        m_Active->SetTitleWidths(widths);
    else if (m_History)
        m_History->SetTitleWidths(widths);
}

void AlarmTable::ViewMade(QTableView& view)
{
    // Can be connected only here, because the selection model belongs to the view, which does not
    // exist at construction.
    connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, this, &AlarmTable::slotGetSelectedIndex);
    view.viewport()->installEventFilter(this);
}

bool AlarmTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && View() && watched == View()->viewport())
        return true;
    return DeferredTable::eventFilter(watched, event);
}

void AlarmTable::slotGetSelectedIndex()
{
    QTableView* view = View();
    if (!m_Alarms || !view)
        return;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    if (m_History) {
        QList<int> ids;
        for (const QModelIndex& index : selected) {
            // A selected row arrives as one index per selected column, so its id turns up several
            // times and is kept once. Rows with ids 7 and 4 end as the list 4, 7. With nothing
            // selected the empty list is handed on too.
            const int id = m_History->index(index.row(), HsAlarmModel::IdColumn).data().toInt();
            if (!ids.contains(id))
                ids << id;
        }
        std::sort(ids.begin(), ids.end());
        m_Alarms->SetAckAlarmList(ids);
        return;
    }
    if (selected.isEmpty() || !m_Active)
        return;
    // the list may have shrunk since the view last read it
    const AlarmData* alarm = m_Active->AlarmAt(selected.first().row());
    if (!alarm || !alarm->jump)
        return;
    // A dialog number is cut to its low byte while a frame takes all 16 bits: target 258 opens
    // dialog 2 or frame 258.
    if (alarm->jumpKind != 0)
        g_WinControl.SetDialog(quint16(alarm->jumpTarget) & 0xFF, true);
    else
        g_WinControl.SetFrame(quint16(alarm->jumpTarget));
    // a touch on the same row jumps again
    QItemSelectionModel* selection = view->selectionModel();
    // Unhooked while clearing, since clearing changes the selection and would call this slot again
    // from within itself.
    disconnect(selection, &QItemSelectionModel::selectionChanged, this, &AlarmTable::slotGetSelectedIndex);
    view->clearSelection();
    connect(selection, &QItemSelectionModel::selectionChanged, this, &AlarmTable::slotGetSelectedIndex);
}
