// The alarm list dialog with 65,535 alarms, the most the list holds:
// opening and showing it, switching the language of the message column,
// importing the list's own CSV file, and writing the panel's alarm file.
// Beside each figure a reference: a table widget filled with the same
// cells, refilling one column of it, reading the CSV file alone, and
// writing the CSV file. Prints the times and their ratios; it never fails
// on time.
#include "AlarmCsvFile.h"
#include "AlarmItemTable.h"
#include "AlarmParamFile.h"
#include "AlarmTableDlg.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HMI.h"
#include "MultiLang.h"
#include "RecordContext.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"
#include "Utility1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int Alarms = 65535;

double Seconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e9;
}

// The ratio is the first time over the reference: 3 s against 2 s prints 1.50. A reference of zero
// prints 0.00 instead of being divided by.
void Print(const char* what, double seconds, double reference, const char* referenceName)
{
    std::printf("  %-22s %8.3f s   %-28s %8.3f s   ratio %6.2f\n", what, seconds, referenceName, reference,
                reference > 0 ? seconds / reference : 0.0);
}

QList<StcAlarmItem> MakeAlarms()
{
    QList<StcAlarmItem> alarms;
    for (int i = 0; i < Alarms; ++i) {
        StcAlarmItem alarm;
        alarm.dataType = DataType_UInt16;
        alarm.alarmType = AlarmType_InRange;
        alarm.addr.wordFlag = true;
        alarm.addr.regName = QStringLiteral("HW");
        // Addresses start again at 60000: alarm 60000 gets address 0 like alarm 0, so the last
        // 5,535 alarms share theirs with the first ones.
        alarm.addr.addrText = QString::number(i % 60000);
        alarm.lowerLimit = QStringLiteral("10");
        alarm.upperLimit = QStringLiteral("20");
        // The comma and the quotes need a quoted CSV field with its quotes escaped, so export and
        // import are timed on that path too. Alarm 8 reads: Alarm 8, zone "1".
        alarm.messages[0] = QStringLiteral("Alarm %1, zone \"%2\"").arg(i).arg(i % 7);
        alarm.messages[1] = QStringLiteral("报警 %1").arg(i);
        alarms.append(alarm);
    }
    return alarms;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value given by the caller is kept; an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestAppDir appDir;
    appDir.OpenEditorFolders();
    g_PanelModels = StartUp::PanelModelTable();
    HMI* root = NewSettledRoot(QStringLiteral("Bench"));
    g_HMI = root;
    root->multiLang->entries[1].used = true;
    QTemporaryDir folder;
    FakeUiService ui;
    std::printf("%d alarms\n", Alarms);
    root->alarmItemTable->alarms = MakeAlarms();

    QElapsedTimer timer;
    timer.start();
    auto* dialog = new AlarmTableDlg(root->alarmItemTable);
    // The dialog is deleted by hand after the import; if closing it deleted it too, that later
    // delete would hit a dangling pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->show();
    // Runs the events that show() leaves pending, so that their work falls inside the measured
    // time.
    QApplication::processEvents();
    const double open = Seconds(timer);
    timer.restart();
    QTableWidget widget(Alarms, 5);
    const QList<StcAlarmItem>& alarms = root->alarmItemTable->alarms;
    for (int row = 0; row < Alarms; ++row) {
        widget.setItem(row, 0, new QTableWidgetItem(alarms.at(row).addr.addrText));
        widget.setItem(row, 1, new QTableWidgetItem(QStringLiteral("10 ≤ x ≤ 20")));
        widget.setItem(row, 2, new QTableWidgetItem(alarms.at(row).messages[0]));
        widget.setItem(row, 3, new QTableWidgetItem(QString()));
        widget.setItem(row, 4, new QTableWidgetItem(QStringLiteral("1")));
    }
    widget.resize(711, 291);
    widget.show();
    QApplication::processEvents();
    Print("open and show", open, Seconds(timer), "table widget, same cells");

    auto* languages = dialog->findChild<QComboBox*>(QStringLiteral("cbLang"));
    timer.restart();
    // A combo box signals a change only when the index differs from the current one, so this
    // measures a switch only if the dialog opened on another entry.
    languages->setCurrentIndex(1);
    QApplication::processEvents();
    const double language = Seconds(timer);
    timer.restart();
    // setItem deletes the item it replaces, so the reference covers freeing the old column as well
    // as building the new one.
    for (int row = 0; row < Alarms; ++row)
        widget.setItem(row, 2, new QTableWidgetItem(alarms.at(row).messages[1]));
    QApplication::processEvents();
    Print("language switch", language, Seconds(timer), "table widget, one column");

    const QString path = folder.filePath(QStringLiteral("alarms.csv"));
    timer.restart();
    // This file is the input of the import below, and its writing time is also the reference for
    // the alarm file at the end.
    const bool written = Utility1::WriteCsv(path, AlarmCsvFile::Rows(alarms));
    const double write = Seconds(timer);
    ui.fileName = path;
    timer.restart();
    // click() runs the connected slots before it returns, so the file name has to be in the fake
    // service by now.
    dialog->findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
    QApplication::processEvents();
    const double import = Seconds(timer);
    timer.restart();
    QList<QStringList> rows;
    Utility1::ReadCsv(path, rows);
    Print("CSV import", import, Seconds(timer), "reading the file alone");
    std::printf("  export written: %s; import: %s\n", written ? "yes" : "no", qPrintable(ui.MessageTexts().value(0)));
    delete dialog;

    // The folder is made before the timer restarts, so its creation is not part of the figure.
    QDir().mkpath(root->GetParamDir(109));
    timer.restart();
    const bool built = AlarmParamFile::Write(*root, RecordContext::ForPanel(109));
    Print("AlarmParam written", Seconds(timer), write, "writing the CSV file");
    std::printf("  AlarmParam written: %s\n", built ? "yes" : "no");

    // The global is cleared first so that it never points to a deleted root.
    g_HMI = nullptr;
    delete root;
    return 0;
}
