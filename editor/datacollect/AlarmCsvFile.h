#pragma once
#include "StcAlarmItem.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

// The alarm list's CSV file of the alarm table dialog. A file starts with
// its signature ("AlarmItemTable3" is written; "AlarmItemTable" with 16
// columns and "AlarmItemTable2" with 19 are read too) and a header row of
// column names in either interface language, then one row per alarm:
// number from 1, address in its CSV form, data and alarm type by name, the
// three value texts, six messages, scan time, colour as ARGB hexadecimal,
// priority, the jump (Yes/No, kind, screen number) and up to eight watch
// registers with their data types. Quoting is the CSV helpers' own
// (Utility1::WriteCsv, ReadCsv), so any text survives a write and a read.
class AlarmCsvFile
{
    Q_DECLARE_TR_FUNCTIONS(AlarmTableDlg)

public:
    static constexpr const char* Signature = "AlarmItemTable3";
    static constexpr int ColumnCount = 36;

    AlarmCsvFile() = delete;

    // The column names of the Chinese and of the English interface.
    static QStringList ChineseColumns();
    static QStringList EnglishColumns();

    // The rows of a file of these alarms; the column and type names in the
    // interface language.
    static QList<QStringList> Rows(const QList<StcAlarmItem>& alarms);

    // The form version of a signature: 0, 2 or 3; -1 for any other text.
    static int Version(const QString& signature);
    // Whether the header row has the columns of that version, each named in
    // either language.
    static bool CheckHeader(const QStringList& header, int version);
    // One data row into `alarm` (which holds the defaults); false when a
    // field is refused. Fields missing at the end of the row read as empty. Addresses are checked against the project's
    // connections, jump targets looked up among its screens.
    static bool ParseRow(const QStringList& row, int version, StcAlarmItem& alarm);

    struct Import
    {
        enum Result {
            NotAlarmList,   // nothing changes
            BadHeader,      // nothing changes
            RowRefused,     // the alarms before the refused row were read
            Read,
        };
        Result result = NotAlarmList;
        QList<StcAlarmItem> alarms;
        int refusedNumber = 0;
    };
    static Import Read(const QList<QStringList>& rows, int maxAlarms);
    // The message an import ends with.
    static QString Message(const Import& import);
};
