// The editor's table, its centred cell and the data-typed cell editor.
#include "DataTypes.h"
#include "LineEditDelegate.h"
#include "MyDoubleValidator.h"
#include "MyTableWidget.h"
#include "MyTableWidgetItem.h"
#include "Utility.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QtTest>

// Drives the table, its item and its cell editor through real widgets and checks what a user or
// the model would see afterwards. The table is pressed with simulated clicks, while the delegate
// is called directly in the order a view would use it: create the editor, fill it from the index,
// write it back, place it. A data type's name chooses the editor's validator, so the rows of the
// data-driven test pair names with limits. Each test builds its own widgets and shares nothing
// with the others.
class TestTableWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A press on a cell makes it current; a press below the last row leaves
    // no current cell, where the ordinary table would keep the last one.
    void pressBelowRowsLeavesNoCurrentCell()
    {
        MyTableWidget table;
        table.resize(300, 300);
        table.setRowCount(2);
        table.setColumnCount(2);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The cell's rectangle is in viewport coordinates, so the clicks below go to the viewport,
        // not to the table.
        const QRect cell = table.visualRect(table.model()->index(1, 1));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(table.currentRow(), 1);
        QCOMPARE(table.currentColumn(), 1);
        // Row 1 is the last row, so 60 pixels under its bottom edge is empty viewport, still
        // inside the 300-pixel table.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.bottom() + 60));
        QCOMPARE(table.currentRow(), -1);
        QVERIFY(!table.currentIndex().isValid());
        QVERIFY(table.styleSheet().contains("#b8b8b8"));
    }

    void itemsAreCentredOrdinaryItems()
    {
        const MyTableWidgetItem empty;
        const MyTableWidgetItem text("12");
        // 132 is 0x84, the sum of Qt's horizontal (0x04) and vertical (0x80) centre flags.
        QCOMPARE(empty.textAlignment(), 132);
        QCOMPARE(text.textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(text.text(), QString("12"));
        // Type 0 is QTableWidgetItem::Type, so code that tells items apart by type sees an
        // ordinary one.
        QCOMPARE(text.type(), 0);
    }

    void editorTakesTheDataType_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("validated");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("decimals");
        QTest::newRow("16-bit unsigned") << Utility::GetDataTypeName(DataType_UInt16) << true << 0.0 << 65535.0 << 0;
        QTest::newRow("16-bit signed") << Utility::GetDataTypeName(DataType_Int16) << true << -32768.0 << 32767.0
                                       << 0;
        // With no validator expected, the limits in this row are placeholders that the test never
        // reads.
        QTest::newRow("ASCII string: any text") << Utility::GetDataTypeName(DataType_String) << false << 0.0 << 0.0
                                                << 0;
        QTest::newRow("unknown name: 0 to 65535") << "no such type" << true << 0.0 << 65535.0 << 0;
    }
    void editorTakesTheDataType()
    {
        QFETCH(QString, mode);
        QFETCH(bool, validated);
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(int, decimals);
        LineEditDelegate delegate(mode);
        QWidget parent;
        QTableWidget table(1, 1);
        // Declared after its parent, the scoped editor is destroyed first and leaves the parent's
        // child list, so it is not deleted twice.
        QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), table.model()->index(0, 0)));
        auto* edit = qobject_cast<QLineEdit*>(editor.data());
        QVERIFY(edit);
        QCOMPARE(edit->parentWidget(), &parent);
        const auto* validator = qobject_cast<const MyDoubleValidator*>(edit->validator());
        QCOMPARE(validator != nullptr, validated);
        if (validator) {
            QCOMPARE(validator->bottom(), bottom);
            QCOMPARE(validator->top(), top);
            QCOMPARE(validator->decimals(), decimals);
            QCOMPARE(validator->parent(), edit);   // goes with its editor
        }
    }

    // The editor shows the cell's value, hands back its text and takes the
    // cell's rectangle.
    void editorRoundTrip()
    {
        LineEditDelegate delegate(Utility::GetDataTypeName(DataType_UInt16));
        QTableWidget table(1, 1);
        table.setItem(0, 0, new MyTableWidgetItem("17"));
        const QModelIndex index = table.model()->index(0, 0);
        QScopedPointer<QWidget> editor(delegate.createEditor(table.viewport(), QStyleOptionViewItem(), index));
        auto* edit = static_cast<QLineEdit*>(editor.data());
        delegate.setEditorData(edit, index);
        QCOMPARE(edit->text(), QString("17"));
        edit->setText("4095");
        // The text goes through the model, and the table's own item must then show it.
        delegate.setModelData(edit, table.model(), index);
        QCOMPARE(table.item(0, 0)->text(), QString("4095"));
        QStyleOptionViewItem option;
        option.rect = QRect(3, 4, 50, 20);
        delegate.updateEditorGeometry(edit, option, index);
        QCOMPARE(edit->geometry(), option.rect);
    }
};

QTEST_MAIN(TestTableWidgets)
#include "tst_tablewidgets.moc"
