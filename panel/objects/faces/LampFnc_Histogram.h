#pragma once
// The bar graph face (face code 10): one register shown as the filling of
// a bar, of a rectangular tank window or of a tank outline whose walls are
// slanted, between a minimum and a maximum (constants or two registers),
// with other colours below a lower or above an upper limit, a scale, and
// blinking of the whole face or of the bar alone. Before the device's first
// answer to every register it shows by, it shows the track and the scale
// without a bar, in the normal colours. One template over the
// register's value type T: unsigned short, short, unsigned int, int, float.
#include "BaseLampFnc.h"
#include "BcdDigits.h"
#include "FirstAnswer.h"
#include "FirstPaintName.h"
#include "FixedLayer.h"
#include "RegisterPlaces.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

// The part of a bar graph's record between its blink bit and its value
// register: the picture, the scale, the fill and the track's row of the
// style table. Copies of one bar graph bound to other registers carry it
// byte for byte, so it is decoded once for them all.
struct HistogramScale
{
    // Reads the part of a bar graph of style `style`, or copies the one
    // read before from the same bytes for the same style; false when its
    // style table is damaged.
    bool ReadScale(QDataStream& stream, quint8 style);
    // The parts kept for copying, at most, and the parts read field by
    // field so far.
    static constexpr int Kept = 256;
    static int Reads();

    QString m_PicturePath;
    bool m_Transparent = false;
    bool m_ShowScale = false;
    bool m_ShowScaleValues = false;
    bool m_ShowBorder = false;
    quint16 m_TickLength = 0;
    QColor m_ScaleColor;
    quint16 m_ScalePosition = 0;
    quint16 m_Major = 1;
    quint16 m_Minor = 1;
    qint16 m_LabelPixels = 12;
    QColor m_LabelColor;
    float m_ScaleMin = 0;
    float m_ScaleMax = 0;
    quint16 m_LabelDecimals = 0;
    float m_LabelLow = 0;
    float m_LabelHigh = 0;
    QFont m_LabelFont;
    QPointF m_LineStart;
    QPointF m_LineEnd;
    QBrush m_FillBrush;
    QColor m_PatternColor;
    quint8 m_FillStyle = 0;
    // the track's row of the style table: place and size in fractions
    QList<float> m_Track;
};

template<typename T>
class LampFnc_Histogram : public BaseLampFnc, private HistogramScale
{
public:
    explicit LampFnc_Histogram(QDataStream& stream);

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool HasFixedLayers() const override { return true; }
    void ShareFixedLayers(const QByteArray& record, qint64 start) override;
    // it reads no register as it is made, and a copy shares the layers of
    // the face it copies
    BaseLampFnc* Copy() const override { return new LampFnc_Histogram(*this); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;

    enum LimitState { Normal = 0, Below = 1, Above = 2 };
    float Ratio() const { return m_Ratio; }
    int Limit() const { return m_LimitState; }
    bool FaceVisible() const { return m_FaceVisible; }
    bool BarVisible() const { return m_BarVisible; }
    quint8 Style() const { return m_Style; }
    QString PicturePath() const { return m_PicturePath; }

private:
    void ReadPair(QDataStream& stream, bool registers, StcRegTriple& first, StcRegTriple& second, T& a, T& b);
    bool Blink();
    QBrush TrackBrush() const;
    QBrush LimitBar(const QBrush& bar) const;
    void DrawRectangle(QPainter* painter, const QRectF& r);
    void DrawImg(QPainter* painter, const QRectF& r);
    void DrawBarChrt(QPainter* painter, const QRectF& r);
    void DrawBaseBarChrt(QPainter* painter, const QRectF& r, float fx, float fy, float fw, float fh);
    void DrawTank(QPainter* painter, const QRectF& r);
    // The scale in s, of the face in face, from the face's kept layer.
    void DrawKeptScale(QPainter* painter, const QRectF& face, const QRectF& s);
    void DrawBasicScale(QPainter* painter, const QRectF& s);
    void DrawScale(QPainter* painter, const QRectF& s);

    // the record
    quint8 m_Style = 0;
    QColor m_TrackColor;
    QColor m_BorderColor;
    QBrush m_BarBrush;
    quint8 m_BlinkMode = 0;
    bool m_BlinkByBit = false;
    StcRegTriple m_BlinkBit;
    // The scale labels' widths by text, for the font and resolution they
    // were measured in: a repaint for a new value does not measure the
    // scale again.
    QHash<QString, qreal> m_LabelWidths;
    QFont m_WidthFont;
    int m_WidthDpi = 0;
    StcRegTriple m_Value;
    // the value register's digits, if it holds BCD ones, by which the range
    // and limits are coded too: the bar's length follows the digits
    BcdDigits<T> m_Digits;
    bool m_RangeRegisters = false;
    StcRegTriple m_MinReg;
    StcRegTriple m_MaxReg;
    quint8 m_Direction = 0;
    bool m_Limits = false;
    bool m_LimitRegisters = false;
    StcRegTriple m_LowerReg;
    StcRegTriple m_UpperReg;
    QColor m_BelowBar;
    QColor m_BelowTrack;
    QColor m_AboveBar;
    QColor m_AboveTrack;

    // what the last refresh found
    FirstAnswer m_Answer;
    T m_Min {};
    T m_Max {};
    T m_Lower {};
    T m_Upper {};
    float m_Ratio = -1;
    int m_LimitState = Normal;
    bool m_FaceVisible = true;
    bool m_BarVisible = true;
    bool m_LastActive = false;
    RegisterPlaces m_Registers;
    FixedLayer m_ScaleLayer;
    FirstPaintName m_Name;
};
