#pragma once
#include <QDialog>

class AddrFieldRow;
class ClockSync;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
struct StcClockSyncMode;

namespace Ui {
class ClockSyncDlg;
}

// Clock synchronisation with a PLC: the panel writes its time into a word
// block of the PLC or reads its time from one, periodically or on a trigger
// bit. The two directions exclude each other here; OK writes the record.
class ClockSyncDlg : public QDialog
{
    Q_OBJECT
public:
    ClockSyncDlg(ClockSync* clock, QWidget* parent = nullptr);
    ~ClockSyncDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    // The widgets of one direction (tab) and its working addresses.
    struct Direction
    {
        QCheckBox* box;
        QLabel* addrLabel;
        AddrFieldRow* addr;
        QGroupBox* modeBox;
        QButtonGroup* mode;
        QList<QWidget*> periodWidgets;
        AddrFieldRow* trigger;
    };
    void InitDialog();
    void HideUnusedWidgets();
    void FillDirection(Direction& d, bool on, const StcClockSyncMode& mode);
    // Shows the direction's address row and mode box with its box, and of
    // the mode the period or the trigger widgets.
    void ShowDirection(const Direction& d);
    void ShowMode(const Direction& d, int id);
    // Checking one direction unchecks the other.
    void DirectionChanged(const Direction& d, const Direction& other, int state);
    bool CheckDirection(const Direction& d);

    Ui::ClockSyncDlg* ui;
    ClockSync* m_Clock;
    Direction m_Write;
    Direction m_Read;
};
