// The recipe dialog on large recipes (1,000 components x 500 ratios and
// 5,000 x 100): opening and showing it, changing the ratio count by half
// and back, and importing the recipe's own CSV file. Beside each figure a
// reference: a table widget holding the same cells (the form of one of the
// dialog's two tables, which the model replaced) for the first two, and
// reading the CSV file alone for the import. Prints the times and their
// ratios; it never fails on time.
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HMI.h"
#include "MainWindow.h"
#include "RecipeCsvFile.h"
#include "RecipeDataDlg.h"
#include "RecipeTableModel.h"
#include "StartUp.h"
#include "StcRecipe.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

double Seconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e9;
}

// The same arguments give the same recipe, so the dialog and the reference table work on equal
// cells. Both counts end up in qint16 fields, so ratios must not exceed 32767.
StcRecipe MakeRecipe(int parts, int ratios)
{
    StcRecipe recipe;
    recipe.name = QStringLiteral("bench");
    recipe.ratioCount = qint16(ratios);
    // The same names go into the list of every language, each holding exactly one name per ratio.
    for (QStringList& names : recipe.ratioNames) {
        names.clear();
        for (int r = 0; r < ratios; ++r)
            names << QStringLiteral("Recipe%1").arg(r);
    }
    recipe.parts.clear();
    for (int k = 0; k < parts; ++k) {
        StcRecipePart part;
        part.names[0] = QStringLiteral("part%1").arg(k + 1);
        part.dataAddr.addrText = QString::number(k % 60000);
        // Neighbouring cells differ, and the remainder keeps values between 0 and 59999, which
        // fits an unsigned 16-bit word. Part 999 with ratio 499 holds 1498.
        for (int r = 0; r < ratios; ++r)
            part.values << QString::number((k + r) % 60000);
        part.wordLength = qint16(ratios);
        recipe.parts.append(part);
    }
    // Runs after the loop, when every part already has its wordLength.
    recipe.UpdateOffsets(0);
    return recipe;
}

// The reference: one table widget holding the same cells.
void FillWidget(QTableWidget& table, const StcRecipe& recipe, int ratios)
{
    // Only the name column and the ratio columns receive items; the other fixed columns stay
    // empty. Each item belongs to the table once set, so nothing is deleted here.
    table.setRowCount(recipe.parts.size());
    table.setColumnCount(RecipeTableModel::FixedColumns + ratios);
    for (int k = 0; k < recipe.parts.size(); ++k) {
        const StcRecipePart& part = recipe.parts.at(k);
        table.setItem(k, 0, new QTableWidgetItem(part.names[0]));
        for (int r = 0; r < ratios; ++r)
            table.setItem(k, RecipeTableModel::ColumnOfRatio(r), new QTableWidgetItem(part.values.value(r)));
    }
}

// A reference time of zero prints a ratio of 0.00 instead of dividing by it.
void Print(const char* what, double seconds, double reference, const char* referenceName)
{
    std::printf("  %-22s %8.3f s   %-26s %8.3f s   ratio %6.2f\n", what, seconds, referenceName, reference,
                reference > 0 ? seconds / reference : 0.0);
}

// The recipe lives on this stack frame and the dialog is given its address, so the dialog is
// deleted before each return.
void Measure(int parts, int ratios, const QTemporaryDir& folder, FakeUiService& ui)
{
    std::printf("%d components x %d ratios (%lld cells)\n", parts, ratios, qint64(parts) * ratios);
    StcRecipe recipe = MakeRecipe(parts, ratios);

    QElapsedTimer timer;
    timer.start();
    auto* dialog = new RecipeDataDlg(&recipe);
    // Closing must not delete the dialog, because this function deletes it itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->show();
    // show() leaves layout and painting to the event loop, so pending events are handled before
    // the clock is read.
    QApplication::processEvents();
    const double fill = Seconds(timer);

    timer.restart();
    QTableWidget widget;
    FillWidget(widget, recipe, ratios);
    widget.resize(700, 337);
    widget.show();
    QApplication::processEvents();
    const double widgetFill = Seconds(timer);
    Print("open and show", fill, widgetFill, "table widget, same cells");

    QSpinBox* spin = dialog->findChild<QSpinBox*>(QStringLiteral("spinRecipeRatioCnt"));
    timer.restart();
    // Setting the current value again would signal no change, so the count goes through half
    // first: 500, 250, 500.
    spin->setValue(ratios / 2);
    spin->setValue(ratios);
    QApplication::processEvents();
    const double count = Seconds(timer);
    timer.restart();
    widget.setColumnCount(RecipeTableModel::FixedColumns + ratios / 2);
    widget.setColumnCount(RecipeTableModel::FixedColumns + ratios);
    // Shrinking the table destroyed the items of the removed columns and growing it brings back
    // empty cells, so these are filled anew: 250 columns of 1,000 rows in the first run.
    for (int k = 0; k < parts; ++k) {
        for (int r = ratios / 2; r < ratios; ++r)
            widget.setItem(k, RecipeTableModel::ColumnOfRatio(r), new QTableWidgetItem(QStringLiteral("0")));
    }
    QApplication::processEvents();
    Print("ratios halved and back", count, Seconds(timer), "table widget, same change");

    const QString path = folder.filePath(QStringLiteral("bench%1x%2.csv").arg(parts).arg(ratios));
    QStringList names[MultiLang::MaxLangCount];
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        names[lang] = recipe.ratioNames[lang];
    // Writing the file is not timed. A failure ends only this size; main goes on with the next and
    // still returns 0.
    if (!Utility1::WriteCsv(path, RecipeCsvFile::Rows(ratios, names, recipe.parts))) {
        std::printf("  the CSV file could not be written\n");
        delete dialog;
        return;
    }
    // Both runs share the service, so old messages are dropped before the click; the first message
    // printed below then stems from this import.
    ui.fileName = path;
    ui.messages.clear();
    timer.restart();
    dialog->findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
    QApplication::processEvents();
    const double import = Seconds(timer);
    timer.restart();
    QList<QStringList> rows;
    Utility1::ReadCsv(path, rows);
    const double read = Seconds(timer);
    Print("CSV import", import, read, "reading the file alone");
    // With no message recorded, value(0) yields an empty string.
    std::printf("  imported %d components x %d ratios: %s\n", dialog->Model()->PartCount(),
                dialog->Model()->RatioCount(), qPrintable(ui.MessageTexts().value(0)));
    delete dialog;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin on construction. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestAppDir appDir;
    appDir.OpenEditorFolders();
    g_PanelModels = StartUp::PanelModelTable();
    HMI* root = NewSettledRoot(QStringLiteral("Bench"));
    g_HMI = root;
    QTemporaryDir folder;
    FakeUiService ui;
    // Both sizes have 500,000 ratio cells, so the two runs differ in the shape of the table, not
    // in the amount of data.
    Measure(1000, 500, folder, ui);
    Measure(5000, 100, folder, ui);
    // Cleared first, so that nothing run by the destructor reaches the dying root through the
    // global.
    g_HMI = nullptr;
    delete root;
    return 0;
}
