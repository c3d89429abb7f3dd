#include "EditorGlobals.h"
#include "Utility.h"

#include <QTableWidget>

void Utility::ShowCheckResult(QTableWidget* table, const QString& result)
{
    if (table->rowCount() > 0) {
        table->clearContents();
        table->setRowCount(0);
    }
    const QString checkedFile = g_MacroDir + QStringLiteral("/tempMacro.c:");
    for (QString line : result.split(QLatin1Char('\n'), Qt::KeepEmptyParts)) {
        line.remove(checkedFile);
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(line));
    }
}
