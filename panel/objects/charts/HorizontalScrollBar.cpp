/*
 * Builds a row of left arrow, slider, right arrow and pause button, and keeps a hold flag beside
 * the slider's value. Arrow presses, groove presses and SetValue all end in the slider's setValue,
 * whose valueChanged handler sets the hold and passes the value on as SignalValueChanged. The
 * buttons stay real widgets for input, but their own painting is swallowed by the event filter and
 * paintEvent draws their faces on the bar.
 */
#include "charts/HorizontalScrollBar.h"

#include "charts/SliderStyle.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace HorizontalScrollBarLayout {

constexpr int Height = 25;
constexpr int ButtonWidth = 40;
constexpr int MinimumHandle = 20;

} // namespace HorizontalScrollBarLayout

HorizontalScrollBar::HorizontalScrollBar(QWidget* parent)
    : QWidget(parent)
    , m_Slider(new QSlider(Qt::Horizontal, this))
    , m_Right(new QPushButton(this))
    , m_Left(new QPushButton(this))
    , m_Pause(new QPushButton(this))
    , m_Style(new SliderStyle)
{
    using namespace HorizontalScrollBarLayout;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(7);
    layout->addWidget(m_Left);
    layout->addWidget(m_Slider);
    layout->addWidget(m_Right);
    layout->addWidget(m_Pause);
    for (QPushButton* button : {m_Left, m_Right, m_Pause}) {
        button->setFixedSize(ButtonWidth, Height);
        button->installEventFilter(this);
    }
    m_Left->setAutoRepeat(true);
    m_Right->setAutoRepeat(true);
    m_Slider->setFixedHeight(Height);
    // QWidget::setStyle does not take ownership, so the destructor deletes the style itself.
    m_Slider->setStyle(m_Style);
    m_Slider->installEventFilter(this);
    setFixedHeight(Height);
    // With auto-repeat on, pressed comes again while the arrow is held down. The slider clamps the
    // sum to its range, and at the end nothing changes, so no signal follows.
    connect(m_Right, &QPushButton::pressed, this,
            [this] { m_Slider->setValue(m_Slider->value() + m_Slider->pageStep()); });
    connect(m_Left, &QPushButton::pressed, this,
            [this] { m_Slider->setValue(m_Slider->value() - m_Slider->pageStep()); });
    connect(m_Pause, &QPushButton::clicked, this, [this] {
        m_Hold = !m_Hold;
        update();
    });
    // Runs only when the value really changes. The hold is set before the signal goes out, so a
    // slot that asks Hold() already sees true.
    connect(m_Slider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_Hold) {
            m_Hold = true;
            update();
        }
        Q_EMIT SignalValueChanged(value);
    });
    SetRange(0, 1000);
}

HorizontalScrollBar::~HorizontalScrollBar()
{
    // the slider goes with the widget, its style after it
    delete m_Slider;
    delete m_Style;
}

// A value outside the new range is clamped by the slider, which counts as a move: at 800, a range
// of 0 to 500 gives 500, sets the hold and emits.
void HorizontalScrollBar::SetRange(int minimum, int maximum)
{
    m_Slider->setRange(minimum, maximum);
}

void HorizontalScrollBar::Renew()
{
    {
        // Unblocked, going back to the minimum would set the hold and emit SignalValueChanged.
        const QSignalBlocker quiet(m_Slider);
        m_Slider->setValue(m_Slider->minimum());
    }
    m_Hold = false;
    SetHandleLength(SliderStyle::FirstHandleLength);
}

// SignalValueChanged still goes out with keepHold, and during it Hold() is true; the former state
// returns only after setValue.
void HorizontalScrollBar::SetValue(int value, bool keepHold)
{
    const bool hold = m_Hold;
    m_Slider->setValue(value);
    if (keepHold && m_Hold != hold) {
        m_Hold = hold;
        update();
    }
}

void HorizontalScrollBar::SetHandleSize(double fraction)
{
    using HorizontalScrollBarLayout::MinimumHandle;
    const int width = m_Slider->width();
    // In a slider 400 pixels wide, 0.25 is cut to 0.2 and gives 80 pixels; 0.05 is cut to 0 and
    // gives the minimum of 20; 1.5 gives 600, cut to 400.
    const double tenths = std::trunc(fraction * 10) / 10;
    int length = int(width * tenths);
    if (length <= width)
        length = qMax(length, MinimumHandle);
    else
        length = width;
    SetHandleLength(length);
}

void HorizontalScrollBar::SetHandleLength(int length)
{
    if (length == m_Style->HandleLength())
        return;
    m_Style->SetHandleLength(length);
    m_Slider->update();
}

int HorizontalScrollBar::Minimum() const
{
    return m_Slider->minimum();
}

int HorizontalScrollBar::Maximum() const
{
    return m_Slider->maximum();
}

int HorizontalScrollBar::Value() const
{
    return m_Slider->value();
}

int HorizontalScrollBar::HandleLength() const
{
    return m_Style->HandleLength();
}

bool HorizontalScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched != m_Slider)
        return true;
    // The width check keeps the division below from a zero divisor. With a range of 0 to 1000 and
    // a width of 300, a press at 150 gives 500. The slider then still gets the press itself.
    if (watched == m_Slider && event->type() == QEvent::MouseButtonPress && m_Slider->width() > 0) {
        // a press on the groove moves the handle there at once
        const int x = qRound(static_cast<QMouseEvent*>(event)->localPos().x());
        const int value = int(m_Slider->minimum()
                              + double(m_Slider->maximum() - m_Slider->minimum()) * x / m_Slider->width());
        if (value != m_Slider->sliderPosition())
            m_Slider->setValue(value);
    }
    return QWidget::eventFilter(watched, event);
}

void HorizontalScrollBar::DrawButton(QPainter& painter, const QPushButton* button) const
{
    // The geometry is in the bar's coordinates, which the painter uses too. For a 40 by 25 button,
    // the left arrow has its tip at (6, 12) and its base at x 33, from y 4 to 20.
    const QRect r = button->geometry();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::lightGray);
    painter.drawRect(x, y, w, h - 1);
    painter.setBrush(Qt::black);
    if (button == m_Left) {
        painter.drawPolygon(QPolygon({QPoint(x + w / 6, y + h / 2), QPoint(x + 5 * w / 6, y + h / 6),
                                      QPoint(x + 5 * w / 6, y + 5 * h / 6)}));
    } else if (button == m_Right) {
        painter.drawPolygon(QPolygon({QPoint(x + 5 * w / 6, y + h / 2), QPoint(x + w / 6, y + h / 6),
                                      QPoint(x + w / 6, y + 5 * h / 6)}));
    } else if (m_Hold) {
        // held: the resume sign
        painter.drawRect(x + w / 6, y + h / 6, w / 6, 2 * h / 3);
        painter.drawPolygon(QPolygon({QPoint(x + 5 * w / 6, y + h / 2), QPoint(x + w / 2, y + h / 6),
                                      QPoint(x + w / 2, y + 5 * h / 6)}));
    } else {
        painter.drawRect(x + w / 5, y + h / 6, w / 5, 2 * h / 3);
        painter.drawRect(x + 3 * w / 5, y + h / 6, w / 5, 2 * h / 3);
    }
}

void HorizontalScrollBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QPushButton* button : {m_Left, m_Right, m_Pause})
        DrawButton(painter, button);
    painter.end();
    QWidget::paintEvent(event);
}
