// The recipe display table over a group of 500 ratios of 10 elements,
// shown in a window. Prints each figure beside a reference and their ratio:
// - an upload of every ratio (5,000 element writes into the recipe store)
//   and the table's refresh ticks while it ran, which update the model once
//   a tick without a reset, beside an update after every write;
// - the table's first fill, beside the same cells as a QStandardItemModel;
// - one refresh tick of the table shown, averaged over many: with nothing
//   changed, and after one value changed, each beside the same tick of
//   the QStandardItemModel's view (nothing, or one cell set).
// It never fails on time.
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeParamBytes.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "recipes/ReSqlModel.h"
#include "recipes/RecipeTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>

using namespace RecipeParamBytes;

namespace {

constexpr quint16 Ratios = 500;
constexpr int Elements = 10;

QByteArray Store()
{
    Group group;
    group.ratios = Ratios;
    for (int e = 0; e < Elements; ++e) {
        group.elements << Element{0, 1, quint16(300 + e), 0, 5, 0};
        group.elementNames << QString("E%1").arg(e);
    }
    for (int r = 0; r < Ratios; ++r)
        group.ratioNames << QString("Ratio %1").arg(r);
    return RecipeParam({group});
}

// A table of group 0, ratios as columns.
QByteArray TableRecord()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(13) << QRect(0, 0, 780, 460) << qint8(0) << qint16(0);
        QList<quint16> columns{0};
        for (quint16 r = 1; r <= Ratios; ++r)
            columns << r;
        s << columns << QVector<QStringList>{{"Element"}} << QList<quint16>() << QList<quint16>{100} << qint16(24)
          << qint16(Ratios + 1);
        s << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::green) << QColor(Qt::blue) << QColor(Qt::black);
        s << QString("16") << QList<QString>{"Arial"} << QList<QString>{"16"};
        s << quint8(PanelFormat::EndMarker);
    });
}

double Ms(QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void Print(const char* what, double ms, const char* reference, double referenceMs)
{
    std::printf("%-58s %9.2f ms | %-44s %9.2f ms | ratio %.3f\n", what, ms, reference, referenceMs,
                referenceMs > 0 ? ms / referenceMs : 0.0);
}

void Upload(Recipe& store, bool resetEach, RecipeTable* table)
{
    for (quint16 ratio = 0; ratio < Ratios; ++ratio) {
        SpcData::Writer(SysReg::RecipeRatio, ratio);
        store.ParRefresh();
        for (int e = 0; e < Elements; ++e) {
            bool add = false;
            store.SetDateList(e, {quint16(ratio + e)}, add, true, 0);
            if (resetEach) {
                table->Model()->slotUpdateData();
                QCoreApplication::processEvents();
            }
        }
        if (!resetEach) {
            table->slotTimeUpdate();
            store.SetUpdateTale(false);
            QCoreApplication::processEvents();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ClearLocalWords();
    Recipe store;
    const QByteArray param = Store();
    QDataStream ps(param);
    PanelFormat::Pin(ps);
    if (!store.Init(ps))
        return 1;
    PanelServices services = PanelServices::Process();
    services.recipes = &store;
    QWidget page;
    page.resize(800, 480);
    ObjectContext context(&page);
    context.services = &services;

    QElapsedTimer timer;
    timer.start();
    const QByteArray record = TableRecord();
    QDataStream rs(record);
    PanelFormat::Pin(rs);
    if (!ObjectFactory::ReadList(rs, context))
        return 1;
    page.show();
    QCoreApplication::processEvents();
    const double built = Ms(timer);
    auto* table = page.findChild<RecipeTable*>();

    timer.restart();
    QStandardItemModel plain(Elements, Ratios + 1);
    for (int e = 0; e < Elements; ++e) {
        plain.setItem(e, 0, new QStandardItem(QString("E%1").arg(e)));
        for (int r = 0; r < Ratios; ++r)
            plain.setItem(e, r + 1, new QStandardItem(QString::number(r * Elements + e + 1)));
    }
    QTableView view(&page);
    view.setGeometry(0, 0, 780, 460);
    view.setModel(&plain);
    view.resizeColumnsToContents();
    view.show();
    QCoreApplication::processEvents();
    const double reference = Ms(timer);
    view.hide();
    Print("table of 500 ratios x 10 elements built and shown", built, "the same cells in a QStandardItemModel",
          reference);

    timer.restart();
    Upload(store, false, table);
    const double perTick = Ms(timer);
    timer.restart();
    Upload(store, true, table);
    const double perWrite = Ms(timer);
    Print("upload of 500 ratios, one update a tick (500 ticks)", perTick, "an update after every write (5,000 updates)",
          perWrite);
    std::printf("the table's first run: %d updates, %d resets\n", table->Updates(), table->Resets());

    // one tick at a time, the table on screen: the 5 ms refresh asks every
    // recipe table whether the memory changed
    constexpr int Ticks = 2000;
    store.SetUpdateTale(false);
    const auto perTickMs = [](QElapsedTimer& clock) { return Ms(clock) / Ticks; };
    timer.restart();
    for (int t = 0; t < Ticks; ++t) {
        table->slotTimeUpdate();
        QCoreApplication::processEvents();
    }
    const double idle = perTickMs(timer);
    view.show();
    QCoreApplication::processEvents();
    timer.restart();
    for (int t = 0; t < Ticks; ++t)
        QCoreApplication::processEvents();
    const double idleReference = perTickMs(timer);
    view.hide();
    Print("one tick, nothing changed (average of 2,000)", idle, "the plain view's tick", idleReference);

    const int resets = table->Resets();
    QCoreApplication::processEvents();
    timer.restart();
    for (int t = 0; t < Ticks; ++t) {
        bool add = false;
        // the current ratio's elements in turn
        store.SetDateList(t % Elements, {quint16(t)}, add, true, 0);
        table->slotTimeUpdate();
        store.SetUpdateTale(false);
        QCoreApplication::processEvents();
    }
    const double changed = perTickMs(timer);
    view.show();
    QCoreApplication::processEvents();
    timer.restart();
    for (int t = 0; t < Ticks; ++t) {
        plain.item(t % Elements, 1)->setText(QString::number(t));
        QCoreApplication::processEvents();
    }
    const double changedReference = perTickMs(timer);
    Print("one tick after one value changed (average of 2,000)", changed, "one cell of the plain model set",
          changedReference);
    std::printf("model resets in those ticks: %d\n", table->Resets() - resets);
    return 0;
}
