// The recipe display table on the panel (object kind 13), from the
// editor's golden records read through the object factory to the end
// marker after them: the group's ratios as columns (or, exchanged, as
// rows) with the names in the first column, the values as the recipe store
// holds them, the ratios the record hides, the language switch, and the
// store's changes shown on the next refresh by one update however many
// values changed.
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "PanelState.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeParamBytes.h"
#include "RegisterMemory.h"
#include "SheetLook.h"
#include "SpcData.h"
#include "recipes/ReSqlModel.h"
#include "recipes/RecipeTable.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QtTest>

using namespace RecipeParamBytes;

namespace {

// Group 1 of the store, the one the records name: three ratios "T0" to
// "T2" (or ratio 1 named `secondName`) of three one-word elements "E0" to
// "E2"; word k of the data is k + 1.
QByteArray Store(bool exchanged, quint16 ratios = 3, const QString& secondName = QString())
{
    Group first;
    first.ratios = 1;
    first.elements = {Element{0, 1, 200, 0, 5, 0}};
    first.ratioNames = QStringList{"A"};
    Group bound;
    bound.exchanged = exchanged;
    bound.ratios = ratios;
    for (int k = 0; k < 3; ++k) {
        bound.elements << Element{0, 1, quint16(300 + k), 0, 5, 0};
        bound.elementNames << QString("E%1").arg(k);
    }
    for (int r = 0; r < ratios; ++r)
        bound.ratioNames << (r == 1 && !secondName.isEmpty() ? secondName : QString("T%1").arg(r));
    return RecipeParam({first, bound});
}

QStringList Row(const QAbstractItemModel* model, int row)
{
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(row, c).data().toString();
    return cells;
}

} // namespace

class TestRecipeTable : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;
    Recipe m_Store;
    PanelServices m_Services;

    RecipeTable* Read(const QString& name)
    {
        QFile fixture(PanelFixtures::Path("recipes/" + name));
        if (!fixture.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray list = fixture.readAll() + char(PanelFormat::EndMarker);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context(m_Page);
        context.services = &m_Services;
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<RecipeTable*> tables = m_Page->findChildren<RecipeTable*>();
        return tables.size() == 1 ? tables.first() : nullptr;
    }

    void UseStore(bool exchanged, quint16 ratios = 3, const QString& secondName = QString())
    {
        const QByteArray bytes = Store(exchanged, ratios, secondName);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QVERIFY(m_Store.Init(s));
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        Languages(2);
        ShowLanguage(0);
        m_Services = PanelServices::Process();
        m_Services.recipes = &m_Store;
        m_Page = new QWidget;
        m_Page->resize(800, 480);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
    }

    // Every version from V106 on; the ratios as columns, the hidden second
    // one not shown; all shown where the panel may edit the recipe.
    void goldenTablesAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("secondHidden");
        for (const char* version : {"V107", "V109"}) {
            QTest::newRow(qPrintable(QString("hidden %1").arg(version)))
                << QString("recipetable_%1.bin").arg(version) << true;
            QTest::newRow(qPrintable(QString("editable %1").arg(version)))
                << QString("recipetable_editable_%1.bin").arg(version) << false;
        }
    }

    void goldenTablesAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(bool, secondHidden);
        UseStore(false);
        RecipeTable* table = Read(file);
        QVERIFY(table);
        QCOMPARE(table->geometry(), QRect(100, 126, 400, 150));
        QCOMPARE(table->RowHeight(), quint16(29));
        const QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Name"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("T1"));
        // element e of ratio r: word r x 3 + e
        QCOMPARE(Row(model, 0), (QStringList{"E0", "1", "4", "7"}));
        QCOMPARE(Row(model, 2), (QStringList{"E2", "3", "6", "9"}));
        QCOMPARE(model->index(1, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(table->isColumnHidden(2), secondHidden);
        QVERIFY(!table->isColumnHidden(3));
        // it looks as the style sheet of its record's colours and fonts drew it
        table->selectRow(1);
        QApplication::sendPostedEvents();
        const QImage shown = table->grab().toImage();
        const QImage expected = SheetLook::Draw(*table,
                                                "QTableView {color: #040506; background: #070809 ; border: 1px solid;  "
                                                "border-color : #010203; font: 16px \"宋体\"}"
                                                "QHeaderView::section{ background-color: #00ff9b ; color: #0000ff; font: "
                                                "20px Arial }",
                                                table->RowHeight(), SheetLook::Order::SheetLast);
        QCOMPARE(SheetLook::Differences(shown, expected, "sheetlook-recipe-" + file), 0);
    }

    // Exchanged, the ratios are the rows, the hidden one by its number.
    void anExchangedTableHasTheRatiosAsRows()
    {
        UseStore(true);
        RecipeTable* table = Read("recipetable_exchanged_V109.bin");
        QVERIFY(table);
        const QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(Row(model, 2), (QStringList{"T2", "7", "8", "9"}));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("E0"));
        QVERIFY(table->isRowHidden(1));
        QVERIFY(!table->isRowHidden(0) && !table->isRowHidden(2));
    }

    // Values the store changes show on the next refresh, by one update of
    // the model however many changed and without a reset: the hidden ratio
    // and the widths stay. A ratio added resets it, and the hidden ratio is
    // hidden again.
    void changedValuesShowOnTheNextRefresh()
    {
        UseStore(false);
        RecipeTable* table = Read("recipetable_V109.bin");
        QVERIFY(table);
        m_Store.SetUpdateTale(false);
        table->slotTimeUpdate();
        QCOMPARE(table->Updates(), 0);
        const int width = table->columnWidth(1);
        // an upload into ratio 0, element by element
        for (int element = 0; element < 3; ++element) {
            bool add = false;
            m_Store.SetDateList(element, {quint16(100 + element)}, add, true, 1);
        }
        table->slotTimeUpdate();
        QCOMPARE(table->Updates(), 1);
        QCOMPARE(table->Resets(), 0);
        QCOMPARE(Row(table->model(), 0), (QStringList{"E0", "100", "4", "7"}));
        QCOMPARE(Row(table->model(), 2), (QStringList{"E2", "102", "6", "9"}));
        QVERIFY(table->isColumnHidden(2));
        QCOMPARE(table->columnWidth(1), width);

        UseStore(false, 4);
        m_Store.SetUpdateTale(true);
        table->slotTimeUpdate();
        QCOMPARE(table->Resets(), 1);
        QCOMPARE(table->model()->columnCount(), 5);
        QVERIFY(table->isColumnHidden(2));
    }

    // A group the store does not hold (a recipe file of fewer groups than
    // the screens were built for, or none read at all) shows the titles'
    // column and no row, on every refresh.
    void aGroupTheStoreLacksShowsNoRows_data()
    {
        QTest::addColumn<bool>("anyGroup");
        QTest::newRow("one group fewer") << true;
        QTest::newRow("no recipe file") << false;
    }

    void aGroupTheStoreLacksShowsNoRows()
    {
        QFETCH(bool, anyGroup);
        if (anyGroup) {
            Group first;
            first.ratios = 1;
            first.elements = {Element{0, 1, 200, 0, 5, 0}};
            first.ratioNames = QStringList{"A"};
            const QByteArray bytes = RecipeParam({first});
            QDataStream s(bytes);
            PanelFormat::Pin(s);
            QVERIFY(m_Store.Init(s));
        } else {
            m_Store.Reset();
        }
        RecipeTable* table = Read("recipetable_V109.bin");
        QVERIFY(table);
        const QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->columnCount(), 1);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Name"));
        QVERIFY(!model->headerData(1, Qt::Horizontal).isValid());
        m_Store.SetUpdateTale(true);
        table->slotTimeUpdate();
        QCOMPARE(model->rowCount(), 0);
    }

    // The automatic widths from the columns' contents: a table narrower
    // than their sum widens each to one and a half times its content; a
    // wider one gives each column its share of the width less one, or one
    // and a half times its content less one where that is more.
    void automaticWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("secondName");
        QTest::newRow("narrower than the contents") << 60 << QString();
        QTest::newRow("wider, shared out") << 400 << QString();
        QTest::newRow("wider, one column needing more") << 400 << QString("a ratio of a much longer name");
    }

    void automaticWidths()
    {
        QFETCH(int, width);
        QFETCH(QString, secondName);
        UseStore(false, 3, secondName);
        RecipeTable* table = Read("recipetable_editable_V109.bin");
        QVERIFY(table);
        QCOMPARE(table->model()->columnCount(), 4);
        table->resize(width, table->height());
        table->resizeColumnsToContents();
        QList<int> contents;
        int sum = 0;
        for (int column = 0; column < 4; ++column) {
            contents << table->columnWidth(column);
            sum += contents.last();
        }
        QCOMPARE(width < sum, width == 60);
        const int share = width / 4;
        if (!secondName.isEmpty())
            QVERIFY(contents.at(2) * 1.5 > share);
        table->slotUpdateColumnWidth();
        for (int column = 0; column < 4; ++column) {
            const double wide = contents.at(column) * 1.5;
            int expected = share - 1;
            if (width < sum)
                expected = int(wide);
            else if (column == 2 && !secondName.isEmpty())
                expected = int(wide) - 1;
            QCOMPARE(table->columnWidth(column), expected);
        }
    }

    // The names and titles of the language shown; a name the store lacks
    // in a language shows empty.
    void theLanguageSwitchesTheNames()
    {
        UseStore(false);
        RecipeTable* table = Read("recipetable_V109.bin");
        QVERIFY(table);
        ShowLanguage(1);
        table->slotTimeUpdate();
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QString("Nom"));
        QCOMPARE(table->model()->index(0, 0).data().toString(), QString());
        ShowLanguage(0);
        table->slotTimeUpdate();
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QString("Name"));
    }
};

QTEST_MAIN(TestRecipeTable)
#include "tst_recipetable.moc"
