#pragma once
// The data-group display (object kind 15): a bar chart of up to six bar
// series, one per bar of the display, each holding the run of values the
// panel reads from that bar's start register. The values come from the
// display's bar buffer (BarsBuff), which the host samples every second
// whatever screen is shown; the chart takes them after every sampling pass
// that changed a buffer. The value axis carries the editor's tick
// positions and labels (the unit is part of the labels); the category
// axis has one labelled tick per value, the bars of the series side by
// side at each. The chart draws on a canvas of the run's pool (ChartCanvas),
// which fills it, as the trend charts do: making a plot and deleting it
// cost more than drawing it. A chart not hidden by its condition is kept
// whole when its screen goes (KeptCharts), and one of the same record bytes
// comes back as it, showing its buffer's values as a new one takes them,
// its display condition read anew. GUI thread only.
#include "charts/ChartCanvas.h"
#include "charts/KeptRecord.h"

#include <QString>
#include <QVector>

#include <memory>

class BaseExDisplayFnc;
class BarsBuff;
class QDataStream;
struct ObjectContext;

class RealTimeBar : public QWidget
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent.
    RealTimeBar(QDataStream& stream, const ObjectContext& context);
    ~RealTimeBar() override;

    // The plot the chart draws on.
    ChartCanvas* Plot() const { return m_Plot; }
    quint16 BufferPosition() const { return m_Buffer; }
    int ValueCount() const { return m_ValueCount; }
    const QVector<QCPBars*>& Bars() const { return m_Bars; }
    QCPBarsGroup* BarsGroup() const { return m_Group.get(); }
    // The unit the record gives; the value labels already end with it.
    const QString& Unit() const { return m_Unit; }

    // Kept whole across screens, as the trend charts are (ChartPlot).
    void NoteRecord(QDataStream& stream, qint64 start) { m_Kept.Note(stream, start); }
    bool Keepable() const;
    bool MadeAgainBy(QDataStream& stream, const ObjectContext& context) const;
    void PutAway();
    void Reuse(QDataStream& stream, const ObjectContext& context);

public Q_SLOTS:
    // The host's 5 ms tick: the display condition.
    void slotTimeUpdate();
    // After a sampling pass that changed a bar buffer.
    void slotBarUpdate();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ReadValueAxis(QDataStream& stream, const QColor& axisColour, const QColor& gridColour);
    bool ReadCategoryAxis(QDataStream& stream, const QColor& axisColour, const QColor& gridColour);
    bool ReadBars(QDataStream& stream);
    // The buffer's values into the series; `zeros` fills a series the
    // buffer has no values for with zeros, else it shows no bars. True when
    // a series shows other values than before.
    bool TakeValues(bool zeros);

    ChartCanvas* m_Plot;
    BarsBuff* m_Buffers;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    quint16 m_Buffer = 0;
    int m_ValueCount = 0;
    int m_GroupCount = 0;
    QString m_Unit;
    QVector<QCPBars*> m_Bars;
    // what each series shows
    QVector<QVector<double>> m_Shown;
    std::unique_ptr<QCPBarsGroup> m_Group;
    KeptRecord m_Kept;
};
