#pragma once
// The locus chart (object kind 17): the cross-section of a profile, framed
// with the axes "Y+" and "Z+", and the knife slots cut into it from its
// left edge. Each slot is four consecutive element values of one recipe
// ratio: the height of its top above the profile's bottom, its length,
// its depth and a mark (1: the reference slot of the feed correction).
// The profile's height and width registers set the scale. Optionally the
// first slots are drawn as finished, the next one blinks, a bit
// suppresses both, and a bit lengthens the slots below the marked one by
// the feed correction. "+" and "-" zoom in steps of 0.25; the zoom is kept
// per screen and chart for the life of the process.
//
// The chart reads its registers and the recipe on one tick in 41 while it
// is shown. GUI thread only.
#include "RefreshDemand.h"
#include "StcRegTriple.h"

#include <QColor>
#include <QRectF>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class BaseExDisplayFnc;
class QDataStream;
class QPainter;
class QPushButton;
class Recipe;
struct ObjectContext;

class LocusChart : public QWidget
{
    Q_OBJECT
public:
    // Reads the record after the kind byte, on context.parent.
    LocusChart(QDataStream& stream, const ObjectContext& context);
    ~LocusChart() override;

    // The profile register's value as a number: the attribute's value
    // class, BCD decoded (0x0100 reads 100); 0 for a class without a
    // number and for invalid BCD digits.
    static double GetRegisterData(const StcRegTriple& reg);

    const QVector<QRectF>& SlotRects() const { return m_Slots; }
    double Zoom() const { return m_Zoom; }
    double VerticalScale() const { return m_VScale; }
    double HorizontalScale() const { return m_HScale; }
    qint32 FinishedCount() const { return m_Finished; }
    QPushButton* ZoomInButton() const { return m_Add; }
    QPushButton* ZoomOutButton() const { return m_Dec; }

public Q_SLOTS:
    void slotTimeUpdate();
    void slotBtnAddClicked();
    void slotBtnDecClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();
    void UpdateScales();
    void CollectSlots(const QList<QVariant>& values);
    QList<QVariant> ElementValues() const;
    void PaintFrame(QPainter& painter);
    void PaintLocus(QPainter& painter);
    void DrawRects(QPainter& painter, const QVector<QRectF>& rects, bool finished) const;
    void DisplayError(QPainter& painter) const;
    double AxisLine() const { return (height() - 1) - m_BottomMargin; }
    // The slot that blinks in this painting, -1 for none.
    int BlinkingSlot(int finished) const;

    // What a painting shows beside the chart's size and colours: a refresh
    // that leaves it as it was paints nothing.
    struct Look
    {
        QVector<QRectF> rects;
        QVector<QVariant> marks;
        qint32 finished = 0;
        qint32 next = 0;
        bool blinkPhase = false;
        bool controlState = false;
        bool revised = false;
        double vScale = 0;
        double hScale = 0;
        bool operator==(const Look& other) const;
    };
    Look CurrentLook() const;

    Recipe* m_Recipes;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
    QPushButton* m_Add = nullptr;
    QPushButton* m_Dec = nullptr;

    quint16 m_Ticks = 0;
    bool m_BlinkPhase = false;
    double m_BottomMargin = 0;
    double m_LeftMargin = 0;
    double m_TopMargin = 0;
    double m_LastHeight = 0;
    double m_LastWidth = 0;
    double m_VScale = 0;
    double m_HScale = 0;
    double m_BaseVScale = 0;
    double m_BaseHScale = 0;
    double m_Zoom = 1.0;
    QVector<QRectF> m_Slots;
    QVector<QVariant> m_Marks;
    qint32 m_Finished = 0;
    qint32 m_Next = 0;
    bool m_ControlState = false;
    // what the last refresh asked to be painted; none before the first
    std::optional<Look> m_Shown;
    quint16 m_Screen = 0;
    quint16 m_Index = 0;
    bool m_OnFrame = true;

    QColor m_Background;
    QColor m_SlotColour;
    StcRegTriple m_HeightReg;
    StcRegTriple m_WidthReg;
    bool m_MarkFinished = false;
    QColor m_FinishColour;
    StcRegTriple m_FinishReg;
    bool m_NextBlink = false;
    StcRegTriple m_NextReg;
    qint16 m_Group = 0;
    qint16 m_Ratio = 0;
    bool m_FromRegisters = false;
    qint16 m_StartElement = 0;
    bool m_ControlEnabled = false;
    StcRegTriple m_ControlReg;
    quint16 m_Interval = 0;
    bool m_ReviseEnabled = false;
    StcRegTriple m_ReviseReg;
};
