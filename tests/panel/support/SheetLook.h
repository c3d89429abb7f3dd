#pragma once
// What a panel table would look like styled by a style sheet: a plain view
// of the same model, delegate, columns, rows, headers and selection, the
// sheet set on it as the tables once set theirs, drawn beside the table.
// The tables paint their look themselves; this is the picture they must
// keep.
#include <QImage>
#include <QString>

class QTableView;

namespace SheetLook {

// When the sheet was set: before the model (the sections are measured
// once), or last, after the columns and the header's sizes.
enum class Order { SheetFirst, SheetLast };

// `table` drawn by the view styled with `sheet`. `rowHeight` is the
// record's, which the tables keep whatever the header's font.
QImage Draw(QTableView& table, const QString& sheet, int rowHeight, Order order = Order::SheetFirst);

// The pixels in which two pictures differ (all of them when their sizes
// do); when any do, both are written beside each other as `name`.png in the
// temporary folder, for a look.
int Differences(const QImage& shown, const QImage& expected, const QString& name);

} // namespace SheetLook
