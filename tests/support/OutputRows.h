#pragma once
#include <QImage>
#include <QList>
#include <QString>

// What the output window shows, row by row.
struct OutputRow
{
    QString text;
    QImage icon;  // the row's icon at 16x16; null when it has none
};

// The icon a level's rows carry, at 16x16 (level 1 warning, 2 error).
QImage LevelIcon(int level);

QList<OutputRow> OutputRows();
QStringList OutputTexts();
