#include "shapes/BasicShapeDlgFrame.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace BasicShapeDlgFrame {

namespace {
const int Margin = 10;         // around the tabs and the buttons
const int Inset = 20;          // the rows from the tab's sides
const int RowsTop = 10;
const int FlashingGap = 20;    // between the look rows and the flashing row, where there is room
const int LeastFlashingGap = 6;
const int ButtonGap = 9;       // between the tabs and the buttons
const int PageFrame = 2;
int WholeWidth(const QLayout* layout);

// What a widget needs to show its texts whole: a label or a combo box its
// preferred width, a box of its own rows what they need, anything else its
// least width.
int WholeWidth(const QWidget* widget)
{
    if (widget->isHidden())
        return 0;
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QComboBox*>(widget))
        return widget->sizeHint().width();
    if (const QLayout* layout = widget->layout()) {
        const QMargins frame = widget->contentsMargins();
        return qMax(widget->minimumSizeHint().width(), WholeWidth(layout) + frame.left() + frame.right());
    }
    return widget->minimumSizeHint().width();
}

// A grid's columns each as wide as their widest cell, an item spanning
// columns at least as wide as it needs.
int WholeWidth(const QLayout* layout)
{
    const auto* grid = qobject_cast<const QGridLayout*>(layout);
    if (!grid)
        return layout->minimumSize().width();
    QVector<int> columns(grid->columnCount(), 0);
    int spanned = 0;
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        const int need = item->widget() ? WholeWidth(item->widget())
                         : item->layout() ? WholeWidth(item->layout())
                                          : 0;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (columnSpan == 1)
            columns[column] = qMax(columns[column], need);
        else
            spanned = qMax(spanned, need);
    }
    int sum = 0, used = 0;
    for (int width : columns) {
        sum += width;
        used += width > 0 ? 1 : 0;
    }
    const QMargins margins = grid->contentsMargins();
    // two pixels a column for what the grid loses in sharing out the width
    return qMax(sum + 2 * used + qMax(0, used - 1) * grid->horizontalSpacing(), spanned) + margins.left() + margins.right();
}

} // namespace

void Fit(QDialog* dialog, QTabWidget* tabs, QWidget* rows, QWidget* flashing, QWidget* buttons, const QSize& size)
{
    // as narrow as the texts allow, as low as the rows can be
    const QSize rowsHint(WholeWidth(rows->layout()), rows->minimumSizeHint().height());
    // the flashing row places its widgets itself: what they cover
    const QRect flashingUsed = flashing->childrenRect();
    const QSize flashingHint(flashingUsed.right() + 1, flashingUsed.bottom() + 1);
    const QSize buttonsHint = buttons->sizeHint().expandedTo(buttons->size());
    // the tab bar and the frame round a page
    const int pageSides = 2 * PageFrame;
    const int pageTopAndBottom = tabs->tabBar()->sizeHint().height() + 2 * PageFrame;

    const int content = qMax(rowsHint.width(), flashingHint.width());
    const int width = qMax(size.width(), content + 2 * Inset + pageSides + 2 * Margin);
    const int frame = Margin + pageTopAndBottom + ButtonGap + buttonsHint.height() + Margin;
    const int page = RowsTop + rowsHint.height() + LeastFlashingGap + flashingHint.height() + Margin;
    const int height = qMax(size.height(), page + frame);
    const int gap = qMin(FlashingGap, LeastFlashingGap + height - frame - page);

    const int tabsWidth = width - 2 * Margin;
    const int tabsHeight = height - 2 * Margin - ButtonGap - buttonsHint.height();
    tabs->setGeometry(Margin, Margin, tabsWidth, tabsHeight);
    const int rowsWidth = tabsWidth - pageSides - 2 * Inset;
    rows->setGeometry(Inset, RowsTop, rowsWidth, rowsHint.height());
    flashing->setGeometry(Inset, RowsTop + rowsHint.height() + gap, rowsWidth, flashingHint.height());
    buttons->setGeometry(width - Margin - buttonsHint.width(), height - Margin - buttonsHint.height(),
                         buttonsHint.width(), buttonsHint.height());
    dialog->resize(width, height);
}

} // namespace BasicShapeDlgFrame
