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

#include <QDataStream>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

// Object kind 8.
[[maybe_unused]] static const bool s_AlarmTableRegistered = ObjectFactory::Register(
    8, &ObjectFactory::Make<AlarmTable>, SIGNAL(signalUpAlameTable()), SLOT(slotAlarmUpdate()));

AlarmTable::AlarmTable(QDataStream& stream, const ObjectContext& context)
    : QTableView(context.parent)
    , m_Alarms(context.services->alarms)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QRect rect;
    stream >> rect;
    setGeometry(rect);
    BaseExDisplayFnc* display = nullptr;
    NewExDisplayFnc(stream, display);
    m_Display.reset(display);
    m_Language = g_PublicFnc.GetLanguage();
    bool history = false;
    stream >> history;
    if (stream.status() != QDataStream::Ok)
        return;
    QAbstractItemModel* model = nullptr;
    if (history)
        model = m_History = new HsAlarmModel(stream, m_Alarms, this);
    else
        model = m_Active = new AlarmModel(stream, m_Alarms, this);
    const int widthCount = history ? 3 : 2;
    QList<qint32> widths;
    for (int i = 0; i < widthCount; ++i) {
        qint32 width = 0;
        stream >> width;
        // a column is never wider than 16 bits can say
        widths << qBound(0, width, 0xFFFF);
    }
    qint32 rowHeight = 0;
    bool hideFirst = false, hideSecond = false, rowNumbers = false;
    stream >> rowHeight >> hideFirst;
    if (history)
        stream >> hideSecond;
    stream >> rowNumbers;
    QString background, border, headerBackground, headerText;
    stream >> background >> border >> headerBackground >> headerText;
    const bool styled = stream.status() == QDataStream::Ok;
    // The look before the model: a header restyled after it measures its
    // sections again.
    if (styled)
        TableLook::Apply(*this, {QColor(background), QColor(border), QColor(headerBackground), QColor(headerText), {}});
    setModel(model);
    setItemDelegate(new AlarmItemDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &AlarmTable::slotGetSelectedIndex);
    connect(this, &AlarmTable::signalUpdateTable, this, &AlarmTable::Reload);
    if (!styled)
        return;

    // the last column two pixels narrower, so that it stays inside the frame
    for (int column = 0; column < widthCount; ++column)
        setColumnWidth(column, column == widthCount - 1 ? int(widths.at(column) - 1.5) : int(widths.at(column)));
    QList<int> shownWidths;
    for (int column = 0; column < widthCount; ++column)
        shownWidths << columnWidth(column);
    if (m_Active)
        m_Active->SetTitleWidths(shownWidths);
    else
        m_History->SetTitleWidths(shownWidths);
    verticalHeader()->setMinimumWidth(10);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnHidden(0, hideFirst);
    if (history) {
        setColumnHidden(1, hideSecond);
        setColumnHidden(HsAlarmModel::NumberColumn, true);
        setColumnHidden(HsAlarmModel::IdColumn, true);
    }
    verticalHeader()->setVisible(rowNumbers);
    verticalHeader()->setMinimumSectionSize(qMin(int(rowHeight), verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setMinimumHeight(rowHeight);
    horizontalHeader()->setSectionsClickable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(history ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::NoContextMenu);
    slotTimeUpdate();
}

AlarmTable::~AlarmTable() = default;

void AlarmTable::slotTimeUpdate()
{
    DisplayCondition::Apply(this, m_Display.get());
    const int language = g_PublicFnc.GetLanguage();
    if (language != m_Language) {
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

void AlarmTable::slotGetSelectedIndex()
{
    if (!m_Alarms)
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (m_History) {
        QList<int> ids;
        for (const QModelIndex& index : selected) {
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
    if (alarm->jumpKind != 0)
        g_WinControl.SetDialog(quint16(alarm->jumpTarget) & 0xFF, true);
    else
        g_WinControl.SetFrame(quint16(alarm->jumpTarget));
    // a touch on the same row jumps again
    disconnect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &AlarmTable::slotGetSelectedIndex);
    clearSelection();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &AlarmTable::slotGetSelectedIndex);
}

void AlarmTable::mouseMoveEvent(QMouseEvent*) {}
