/*
 * Reads the first column of the output window's table back as text and 16x16 images, the size
 * LevelIcon renders at, so both can be compared.
 */
#include "OutputRows.h"

#include "InfoOutForm.h"

#include <QTableWidget>

QList<OutputRow> OutputRows()
{
    QList<OutputRow> rows;
    QTableWidget* table = InfoOutForm::GetInstance()->MessageTable();
    for (int r = 0; r < table->rowCount(); ++r) {
        QTableWidgetItem* item = table->item(r, 0);
        // An unset cell has no item; its row still gets an empty entry, so list indexes match
        // table rows.
        const QIcon icon = item ? item->icon() : QIcon();
        rows.append({item ? item->text() : QString(), icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage()});
    }
    return rows;
}

QStringList OutputTexts()
{
    QStringList texts;
    for (const OutputRow& row : OutputRows())
        texts << row.text;
    return texts;
}

QImage LevelIcon(int level)
{
    // Any level but 1, even 0, gets the second icon.
    const char* path = level == 1 ? ":/miscellaneous/alarmlog" : ":/miscellaneous/delmacro";
    return QIcon(path).pixmap(16, 16).toImage();
}
