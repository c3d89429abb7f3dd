// The panel's recipe editor over groups of 500 ratios (10 and 100 elements)
// on a real Recipe.db. Prints each figure beside a reference and their
// ratio:
// - opening the editor (the group copied, every cell filled, the columns
//   fitted, shown), beside a plain QTableWidget given the same texts;
// - adding and deleting a ratio, and moving one, each averaged over many,
//   beside the same column inserted, removed or swapped in the plain table;
// - saving the edited group, beside the recipe memory's own save of it.
// It never fails on time.
#include "CommandRecorder.h"
#include "EditRecipeDlg.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "Recipe.h"
#include "RecipeParamBytes.h"
#include "RegisterMemory.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

using namespace RecipeParamBytes;

namespace {

constexpr quint16 Ratios = 500;

QByteArray Store(int elements)
{
    Group group;
    group.ratios = Ratios;
    for (int e = 0; e < elements; ++e) {
        group.elements << Element{0, 1, quint16(300 + e), 0, 5, 0};
        group.elementNames << QString("E%1").arg(e);
    }
    for (int r = 0; r < Ratios; ++r)
        group.ratioNames << QString("Ratio %1").arg(r);
    return RecipeParam({group});
}

double Ms(QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void Print(const QString& what, double ms, const char* reference, double referenceMs)
{
    std::printf("%-58s %9.3f ms | %-44s %9.3f ms | ratio %.3f\n", qPrintable(what), ms, reference, referenceMs,
                referenceMs > 0 ? ms / referenceMs : 0.0);
}

// The plain table of the same cells: elements in rows, ratios in columns.
void FillPlain(QTableWidget& plain, int elements)
{
    plain.setRowCount(elements + 1);
    plain.setColumnCount(Ratios + 1);
    plain.setItem(0, 0, new QTableWidgetItem("Name"));
    for (int r = 0; r < Ratios; ++r)
        plain.setItem(0, r + 1, new QTableWidgetItem(QString("Ratio %1").arg(r)));
    for (int e = 0; e < elements; ++e) {
        plain.setItem(e + 1, 0, new QTableWidgetItem(QString("E%1").arg(e)));
        for (int r = 0; r < Ratios; ++r)
            plain.setItem(e + 1, r + 1, new QTableWidgetItem(QString::number(r * elements + e + 1)));
    }
    plain.resizeColumnsToContents();
}

// The editor's cell of ratio line `line`, element line 0, clicked: the
// first click chooses it.
void Choose(RecipeEditor& editor, int line)
{
    editor.slotTableRecipeCellClicked(0, line);
}

void Measure(int elements, QWidget& host)
{
    const QByteArray param = Store(elements);
    QFile file(Utility::s_PathFileFolder + "/RecipeParam");
    file.open(QIODevice::WriteOnly);
    file.write(param);
    file.close();
    QFile::remove(Utility::s_DataBasePath + "/Recipe.db");
    if (!g_Recipe.Init())
        return;
    const QString size = QString("%1 ratios x %2 elements").arg(Ratios).arg(elements);

    QElapsedTimer timer;
    timer.start();
    auto* editor = new EditRecipeDlg(g_Recipe, 0, 0, &host);
    editor->show();
    QCoreApplication::processEvents();
    const double opened = Ms(timer);
    editor->hide();
    timer.restart();
    QTableWidget plain(&host);
    plain.setGeometry(host.rect());
    FillPlain(plain, elements);
    plain.show();
    QCoreApplication::processEvents();
    const double plainOpened = Ms(timer);
    plain.hide();
    Print("editor of " + size + " opened", opened, "the same texts in a plain QTableWidget", plainOpened);

    // add at 499 ratios and delete again, averaged
    constexpr int Rounds = 100;
    editor->show();
    Choose(*editor, Ratios);
    editor->slotBtnDeleteRatioClicked();
    QCoreApplication::processEvents();
    timer.restart();
    for (int i = 0; i < Rounds; ++i) {
        editor->slotBtnAddRatioClicked();
        Choose(*editor, Ratios);
        editor->slotBtnDeleteRatioClicked();
        QCoreApplication::processEvents();
    }
    const double addDelete = Ms(timer) / Rounds;
    editor->hide();
    plain.show();
    timer.restart();
    for (int i = 0; i < Rounds; ++i) {
        plain.insertColumn(Ratios);
        for (int e = 0; e <= elements; ++e)
            plain.setItem(e, Ratios, new QTableWidgetItem("0"));
        plain.removeColumn(Ratios);
        QCoreApplication::processEvents();
    }
    const double plainAddDelete = Ms(timer) / Rounds;
    plain.hide();
    Print("a ratio added and deleted again (" + size + ")", addDelete, "a column inserted and removed",
          plainAddDelete);

    // moving the middle ratio and back
    editor->slotBtnAddRatioClicked();
    editor->show();
    Choose(*editor, Ratios / 2);
    timer.restart();
    for (int i = 0; i < Rounds; ++i) {
        editor->slotBtnMoveTowardsEndClicked();
        QCoreApplication::processEvents();
    }
    const double moved = Ms(timer) / Rounds;
    editor->hide();
    plain.show();
    timer.restart();
    for (int i = 0; i < Rounds; ++i) {
        for (int e = 0; e <= elements; ++e) {
            QTableWidgetItem* a = plain.takeItem(e, Ratios / 2);
            QTableWidgetItem* b = plain.takeItem(e, Ratios / 2 + 1);
            plain.setItem(e, Ratios / 2, b);
            plain.setItem(e, Ratios / 2 + 1, a);
        }
        plain.resizeColumnsToContents();
        QCoreApplication::processEvents();
    }
    const double plainMoved = Ms(timer) / Rounds;
    plain.hide();
    Print("a ratio moved (" + size + ")", moved, "two columns' items swapped, columns fitted", plainMoved);

    timer.restart();
    editor->slotBtnSaveClicked();
    const double saved = Ms(timer);
    timer.restart();
    g_Recipe.Save(false);
    const double storeSaved = Ms(timer);
    Print("the edited group saved (" + size + ")", saved, "the recipe memory's own save of it", storeSaved);
    delete editor;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    PanelPaths::Use(root.path());
    CommandRecorder commands;
    ProcessRunner::SetInstance(&commands);
    QDir().mkpath(Utility::s_PathFileFolder);
    QDir().mkpath(Utility::s_DataBasePath);
    ClearLocalWords();
    QWidget host;
    host.resize(800, 480);
    host.show();
    for (int elements : {10, 100})
        Measure(elements, host);
    ProcessRunner::SetInstance(nullptr);
    return 0;
}
