#pragma once
// How the charts' scroll bar draws its slider: a light grey groove and a
// grey handle whose length the chart sets (the share of the buffer its
// window shows), 20 pixels at first.
#include <QProxyStyle>

class SliderStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static constexpr int FirstHandleLength = 20;

    SliderStyle() = default;
    ~SliderStyle() override = default;

    int HandleLength() const { return m_HandleLength; }
    void SetHandleLength(int length) { m_HandleLength = length; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    int m_HandleLength = FirstHandleLength;
};
