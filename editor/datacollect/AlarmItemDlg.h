#pragma once
#include "StcAddr.h"
#include "StcAlarmItem.h"

#include <QDialog>

class QButtonGroup;

namespace Ui {
class AlarmItemDlg;
}

// One alarm: its message per project language, the watched register with
// its data type and condition, scan time, text colour, the jump from the
// panel's alarm table and the watch registers. The jump switch, the screen
// kind and the watch registers are written into the record at once (the
// alarm list hands in a copy it can drop); OK writes everything else once
// the address, the values and the range of the consecutive alarms pass. It
// deletes itself when closed.
class AlarmItemDlg : public QDialog
{
    Q_OBJECT
public:
    AlarmItemDlg(StcAlarmItem* alarm, bool isNew, QWidget* parent = nullptr);
    ~AlarmItemDlg() override;

    // The entries of a jump-target list: "NNN:name" per frame (or pop-up
    // window), in list order, with the numbers alone beside them.
    static QStringList ScreenEntries(bool popupWindows, QList<int>* numbers = nullptr);
    // The screen number of an entry: its text up to the first ":".
    static QString EntryNumber(const QString& entry);

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbLangIndexChanged(int index);
    void cbDataTypeTextChanged(const QString& text);
    void cbAlarmTypeTextChanged(const QString& text);
    void btnAlarmAddrClicked();
    void btnAlarmTextColorClicked();
    void ckbIsSkipFrameStateChanged(int state);
    void btnSwitchTypeClicked(int id);
    void slotBtnSetWatchAddrClicked();

private:
    quint8 ShownDataType() const;
    quint8 ShownAlarmType() const;
    void FillScreens(int kind);
    // The first failing check's refusal, empty when all pass.
    QString Refusal();

    Ui::AlarmItemDlg* ui;
    StcAlarmItem* m_Alarm;
    bool m_IsNew;
    StcAddr m_Addr;
    QString m_Messages[StcAlarmItem::LangCount];
    int m_Lang = 0;
    QButtonGroup* m_Kinds;
};
