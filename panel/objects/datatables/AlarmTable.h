#pragma once
// The alarm table (object kind 8), of the active alarms or of the alarm
// history as its record says. The active table lists the alarms active
// now, newest first; a touch on the row of an alarm that opens a screen
// opens it and clears the selection. The history table lists the rows of
// HsAlarm.db, newest first; the rows the operator selects (a touch toggles
// one) become the engine's acknowledge list. Both read their alarms again
// when the host window says the alarms changed, and on a change of the
// project language; both show or hide themselves by their display
// condition. A table never touched is kept when its screen goes, and one
// of the same record comes back as it (DeferredTable). GUI thread only.
#include "datatables/DeferredTable.h"

#include <memory>

class AlarmEvent;
class AlarmModel;
class BaseExDisplayFnc;
class HsAlarmModel;
class QDataStream;
struct ObjectContext;

class AlarmTable : public DeferredTable
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent; the alarms
    // come from the context's alarm engine.
    AlarmTable(QDataStream& stream, const ObjectContext& context);
    ~AlarmTable() override;


    bool IsHistory() const { return m_History != nullptr; }
    AlarmModel* ActiveModel() const { return m_Active; }
    HsAlarmModel* HistoryModel() const { return m_History; }

public Q_SLOTS:
    // One refresh tick of the host window: the display condition and the
    // project language.
    void slotTimeUpdate();
    // The host window says the alarms or their history changed.
    void slotAlarmUpdate();
    void slotGetSelectedIndex();

Q_SIGNALS:
    void signalUpdateTable();

protected:
    bool Serves(const ObjectContext& context) const override;
    void Aside() override;
    // Its condition and its alarms read anew.
    void Reuse(QDataStream& stream) override;
    void ColumnsSized(const QList<int>& widths) override;
    void ViewMade(QTableView& view) override;
    // Dragging on the view neither scrolls nor extends the selection.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reload();

    AlarmEvent* m_Alarms = nullptr;
    AlarmModel* m_Active = nullptr;
    HsAlarmModel* m_History = nullptr;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    int m_Language = 0;
};
