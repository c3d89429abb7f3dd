#pragma once
#include "StcAlarmItem.h"

#include <QDialog>
#include <QList>

class AlarmItemTable;

namespace Ui {
class AlarmTableDlg;
}

// The project's alarm list: a table of at most 65535 alarms with new
// (several at consecutive addresses in one go), edit, delete, delete all,
// the exchange as a CSV file (AlarmCsvFile), and the pop-up window the
// panel opens when any alarm comes. It works on a copy of the list and of
// the pop-up settings; OK writes them back and marks the data collection
// changed, Cancel changes nothing. It deletes itself when closed.
class AlarmTableDlg : public QDialog
{
    Q_OBJECT
public:
    AlarmTableDlg(AlarmItemTable* table, QWidget* parent = nullptr);
    ~AlarmTableDlg() override;

    // The condition column's text of an alarm type's name and its values.
    static QString GetConditionText(const QString& alarmTypeName, const QString& fixedValue,
                                    const QString& lowerLimit, const QString& upperLimit);

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbLangIndexChanged(int index);
    void btnNewClicked();
    void btnEditClicked();
    void btnDeleteClicked();
    void btnDelAllClicked();
    void btnImportClicked();
    void btnExportClicked();
    void tableAlarmItemDoubleClicked(int row, int column);
    void ckbIsSkipPopFormStateChanged(int state);
    void btnHelpClicked();

private:
    void EditAlarm(int row);
    void AppendRow(const StcAlarmItem& alarm);
    // The rows of the whole working list.
    void ShowAllRows();
    void ShowRow(int row, const StcAlarmItem& alarm);
    void RenumberRows();
    void ClearRows();

    Ui::AlarmTableDlg* ui;
    AlarmItemTable* m_Table;
    QList<StcAlarmItem> m_Alarms;   // row r shows entry r
};
