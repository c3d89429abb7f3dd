#pragma once
// The touch-sized scroll bar under the trend and history charts: a slider
// between a left and a right arrow button, and a pause button. Moving the
// slider in any way holds the chart on the part of its data it shows; the
// pause button lets it follow new data again (and holds it once more).
// The buttons' faces are drawn here; a press on the groove puts the handle
// where it lands.
#include <QWidget>

class QPushButton;
class QSlider;
class SliderStyle;

class HorizontalScrollBar : public QWidget
{
    Q_OBJECT
public:
    explicit HorizontalScrollBar(QWidget* parent = nullptr);
    ~HorizontalScrollBar() override;

    void SetRange(int minimum, int maximum);
    // As a new one: at the start of its range, not holding, the handle of
    // its first length.
    void Renew();
    // With `keepHold` the hold state stays what it was (setting the value
    // would hold the chart).
    void SetValue(int value, bool keepHold);
    // The handle covers `fraction` of the groove (cut to tenths), at least
    // 20 pixels and at most the whole groove.
    void SetHandleSize(double fraction);

    int Minimum() const;
    int Maximum() const;
    int Value() const;
    bool Hold() const { return m_Hold; }
    int HandleLength() const;
    QSlider* Slider() const { return m_Slider; }
    QPushButton* LeftButton() const { return m_Left; }
    QPushButton* RightButton() const { return m_Right; }
    QPushButton* PauseButton() const { return m_Pause; }

Q_SIGNALS:
    void SignalValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawButton(QPainter& painter, const QPushButton* button) const;
    void SetHandleLength(int length);

    QSlider* m_Slider;
    QPushButton* m_Right;
    QPushButton* m_Left;
    QPushButton* m_Pause;
    SliderStyle* m_Style;
    bool m_Hold = false;
};
