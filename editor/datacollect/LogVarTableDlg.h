#pragma once
#include "StcLogVarItem.h"

#include <QDialog>
#include <QList>

class LogVarTable;

namespace Ui {
class LogVarTableDlg;
}

// The project's log variables: a table of at most 255 with new, edit,
// delete and delete all, and their exchange as a CSV file. It works on a
// copy of the variables; OK replaces the project's list with it and marks
// the data collection changed. It deletes itself when closed.
//
// The CSV file: the signature "LogVariableTable", the four column headers,
// then one line per variable (number from 1, name, "字"/"位" or
// "Word"/"Bit", the address in its CSV form). Both interface languages'
// headers and kind texts are read.
class LogVarTableDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* CsvSignature = "LogVariableTable";

    LogVarTableDlg(LogVarTable* table, QWidget* parent = nullptr);
    ~LogVarTableDlg() override;

    // The rows of the CSV file of `variables`.
    static QList<QStringList> CsvRows(const QList<StcLogVarItem>& variables);

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void btnNewClicked();
    void btnEditClicked();
    void btnDeleteClicked();
    void btnDelAllClicked();
    void btnImportClicked();
    void btnExportClicked();
    void tableLogVarDoubleClicked(int row, int column);
    void btnHelpClicked();

private:
    // Runs the variable dialog on `item`; whether it was confirmed.
    bool EditVariable(StcLogVarItem& item);
    void AppendRow(const StcLogVarItem& item);
    void ShowRow(int row, const StcLogVarItem& item);
    void EditRow(int row);
    void RenumberRows();
    // Reads the CSV file's variables into the list; false (after telling
    // why) when the file is no log-variable table.
    bool ImportRows(const QList<QStringList>& rows);
    static QString KindText(quint8 addrType);

    Ui::LogVarTableDlg* ui;
    LogVarTable* m_Table;
    QList<StcLogVarItem> m_Variables;   // row r shows entry r
};
