#pragma once
// The pieces of a table's record that the log and alarm tables share:
// lists of fonts (each made the panel's own, SimSun at 16 pixels becoming
// "宋体") and lists of column titles per language. Each count is checked
// against what the stream still holds before anything is allocated; a
// damaged list leaves its target empty.
#include <QFont>
#include <QList>
#include <QStringList>
#include <QVector>

class QDataStream;

namespace TableRecord {

bool ReadFonts(QDataStream& stream, QList<QFont>& fonts);
bool ReadTitles(QDataStream& stream, QVector<QStringList>& titles);

} // namespace TableRecord
