/*
 * Rebuilds a table as a plain QTableView under a style sheet, grabs its picture, and counts the
 * pixels in which two pictures differ. Draw copies the setup from the live table without changing
 * it, and where the sheet goes in that sequence depends on the order asked for. Differences then
 * compares such a picture with another and leaves a file behind on a mismatch.
 */
#include "SheetLook.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTableView>

namespace SheetLook {

QImage Draw(QTableView& table, const QString& sheet, int rowHeight, Order order)
{
    // The same parent lets the view inherit the same font, palette and sheets. Model and delegate
    // stay the table's, since a view owns neither, and the view goes when Draw returns.
    QTableView view(table.parentWidget());
    if (order == Order::SheetFirst)
        view.setStyleSheet(sheet);
    view.setModel(table.model());
    view.setItemDelegate(table.itemDelegate());
    view.setGeometry(table.geometry());
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QHeaderView* mine = orientation == Qt::Horizontal ? view.horizontalHeader() : view.verticalHeader();
        const QHeaderView* theirs = orientation == Qt::Horizontal ? table.horizontalHeader() : table.verticalHeader();
        mine->setVisible(!theirs->isHidden());
        mine->setMinimumWidth(theirs->minimumWidth());
        mine->setStretchLastSection(theirs->stretchLastSection());
        mine->setSectionResizeMode(QHeaderView::Fixed);
        mine->setSectionsClickable(theirs->sectionsClickable());
        for (int section = 0; section < theirs->count(); ++section) {
            mine->setSectionHidden(section, theirs->isSectionHidden(section));
            // Only columns are copied one by one; rows get their height from the default section
            // size below.
            if (orientation == Qt::Horizontal)
                mine->resizeSection(section, theirs->sectionSize(section));
        }
    }
    if (order == Order::SheetFirst) {
        // the sheet's fonts set the header's sizes: the rows keep the record's
        view.verticalHeader()->setMinimumSectionSize(qMin(rowHeight, view.verticalHeader()->minimumSectionSize()));
    }
    view.verticalHeader()->setDefaultSectionSize(rowHeight);
    view.horizontalHeader()->setMinimumHeight(rowHeight);
    if (order == Order::SheetLast)
        view.setStyleSheet(sheet);
    view.setSelectionBehavior(table.selectionBehavior());
    view.setSelectionMode(table.selectionMode());
    view.setHorizontalScrollMode(table.horizontalScrollMode());
    // The selection model exists only since setModel. NoUpdate moves the current index without
    // touching the selection just copied.
    view.selectionModel()->select(table.selectionModel()->selection(), QItemSelectionModel::Select);
    view.selectionModel()->setCurrentIndex(table.selectionModel()->currentIndex(), QItemSelectionModel::NoUpdate);
    QApplication::sendPostedEvents();
    return view.grab().toImage();
}

int Differences(const QImage& shown, const QImage& expected, const QString& name)
{
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    // Pictures of unequal size count as the larger area: 10x10 against 10x12 gives 120.
    int differences = a.size() == b.size() ? 0 : qMax(a.width() * a.height(), b.width() * b.height());
    if (a.size() == b.size()) {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differences += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    if (differences > 0) {
        // A magenta strip 4 pixels wide parts the two; the area a shorter picture leaves free is
        // magenta too.
        QImage both(a.width() + b.width() + 4, qMax(a.height(), b.height()), QImage::Format_RGB32);
        both.fill(Qt::magenta);
        QPainter painter(&both);
        painter.drawImage(0, 0, a);
        painter.drawImage(a.width() + 4, 0, b);
        painter.end();
        both.save(QDir::temp().filePath(name + QStringLiteral(".png")));
    }
    return differences;
}

} // namespace SheetLook
