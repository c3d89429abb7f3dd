// A frame of 20 XY curve charts of 6 curves of 1,000 points each, beside
// the same frame of charts of 6 curves of 10 points: OK of the property
// dialog (which lays out every point of the six curves from their first
// registers), the frame's project records written and read back, and one
// V109 pass writing the charts' panel records. Prints the figures side by
// side as ratios; it never fails on time.
#include "BenchEditor.h"
#include "PanelFormat.h"
#include "ScreenCompile.h"
#include "xycurvesbars/XYCurveChart.h"
#include "xycurvesbars/XYCurveChartDlg.h"

#include <QDataStream>
#include <QSpinBox>
#include <cstdio>

namespace {

constexpr int Charts = 20;
constexpr int Curves = 6;

struct Figures
{
    double dialogMs = 0;
    double saveLoadMs = 0;
    double passMs = 0;
    qint64 recordBytes = 0;
};

void Shape(XYCurveChart* chart, int points)
{
    chart->numCurves = Curves;
    for (int i = 0; i < Curves; ++i) {
        chart->SetPointCount(i, points);
        StcXYCurve& curve = chart->curves[size_t(i)];
        for (int j = 0; j < points; ++j) {
            curve.xAddrs[size_t(j)] = ChartDefaults::PanelAddr(true, QString::number(2 * j));
            curve.yAddrs[size_t(j)] = ChartDefaults::PanelAddr(true, QString::number(2 * j + 1));
        }
    }
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

Figures Measure(int points)
{
    Figures f;
    BenchRoot root;
    Frame* frame = root.AddFrame(0);
    QList<XYCurveChart*> charts;
    for (int c = 0; c < Charts; ++c) {
        auto* chart = new XYCurveChart(QRectF(-90, -45, 180, 90));
        chart->setPos(100 + (c % 4) * 190, 50 + (c / 4) * 95);
        Shape(chart, points);
        frame->addItem(chart);
        charts << chart;
    }
    {
        XYCurveChartDlg dialog(charts.first());
        QElapsedTimer timer;
        timer.start();
        dialog.accept();
        f.dialogMs = Ms(timer);
        if (dialog.result() != QDialog::Accepted)
            std::printf("  (the dialog refused its chart)\n");
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PanelFormat::Pin(out);
        for (XYCurveChart* chart : qAsConst(charts))
            chart->SaveToStream(out);
    }
    QDataStream in(bytes);
    PanelFormat::Pin(in);
    const RecordContext reading = RecordContext::ForEditor();
    for (int c = 0; c < Charts; ++c) {
        qint32 type = 0;
        in >> type;
        XYCurveChart loaded(QRectF(1, 1, 1, 1));
        if (loaded.LoadFromStream(in, reading) != 0)
            std::printf("  (a record did not read back)\n");
    }
    f.saveLoadMs = Ms(timer);
    timer.restart();
    QByteArray panel;
    {
        QDataStream out(&panel, QIODevice::WriteOnly);
        PanelFormat::Pin(out);
        const RecordContext pass = RecordContext::ForPanel(109);
        for (XYCurveChart* chart : qAsConst(charts))
            ScreenCompile::WriteObject(chart, out, pass);
    }
    f.passMs = Ms(timer);
    f.recordBytes = panel.size();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);
    Measure(10);   // once before the clock: fonts, translations, caches
    const Figures big = Measure(1000);
    const Figures small = Measure(10);
    const auto row = [](const char* what, double many, double few) {
        std::printf("%-28s %9.2f ms %9.2f ms   ratio %.1f\n", what, many, few, few > 0 ? many / few : 0.0);
    };
    std::printf("frame of %d XY curve charts of %d curves   1,000 points   10 points\n", Charts, Curves);
    row("dialog OK (one chart)", big.dialogMs, small.dialogMs);
    row("project records saved+read", big.saveLoadMs, small.saveLoadMs);
    row("V109 panel records", big.passMs, small.passMs);
    std::printf("panel records: %lld bytes, %lld bytes\n", big.recordBytes, small.recordBytes);
    return 0;
}
