/*
 * Gives sliders with the same style sheet and orientation one common style instead of a parsed
 * sheet each. The first request for a look builds a hidden slider carrying the sheet and a
 * forwarding style bound to it; later requests find both in a map and get the same style back.
 * When a slider then paints or measures itself, the forwarding style passes the call on with the
 * hidden slider in place of the asking one, while the option still describes the asking one.
 * Polishing goes to the application's style instead. The map owns the sliders and styles until the
 * application's shutdown routines run, so callers must not delete what they get.
 */
#include "controls/SliderLooks.h"

#include "controls/CustomSlider.h"

#include <QApplication>
#include <QCommonStyle>
#include <QHash>
#include <QPointer>
#include <QSlider>
#include <QStyleOption>
#include <memory>

namespace {

// Answers for the sliders of one look what the hidden slider's style sheet
// style answers for it; anything asked for another widget (or none) goes
// there unchanged.
class SheetLookStyle : public QCommonStyle
{
public:
    explicit SheetLookStyle(QSlider* look)
        : m_Look(look)
    {
    }

    // Polish and unpolish go to the same style, so whatever the application's style sets up on a
    // widget is undone by that style too.
    void polish(QWidget* widget) override { Base()->polish(widget); }
    void unpolish(QWidget* widget) override { Base()->unpolish(widget); }
    void polish(QPalette& palette) override { Base()->polish(palette); }
    void polish(QApplication* application) override { Base()->polish(application); }
    void unpolish(QApplication* application) override { Base()->unpolish(application); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        Look()->drawPrimitive(element, option, painter, For(widget));
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        Look()->drawControl(element, option, painter, For(widget));
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        Look()->drawComplexControl(control, option, painter, For(widget));
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        return Look()->subElementRect(element, option, For(widget));
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        return Look()->subControlRect(control, option, part, For(widget));
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        return Look()->hitTestComplexControl(control, option, point, For(widget));
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return Look()->pixelMetric(metric, option, For(widget));
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        return Look()->sizeFromContents(type, option, size, For(widget));
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return Look()->styleHint(hint, option, For(widget), returned);
    }
    int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second, Qt::Orientation orientation,
                      const QStyleOption* option, const QWidget* widget) const override
    {
        return Look()->layoutSpacing(first, second, orientation, option, For(widget));
    }
    QPixmap standardPixmap(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        return Look()->standardPixmap(which, option, For(widget));
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        return Look()->standardIcon(which, option, For(widget));
    }
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        // No widget comes with this call, so there is none to swap.
        return Look()->generatedIconPixmap(mode, pixmap, option);
    }
    QPalette standardPalette() const override { return Look()->standardPalette(); }

private:
    // The sliders polish as a slider of the application's style does: the
    // style sheet of the look names no font, palette or size of theirs that
    // their painting would use.
    static QStyle* Base() { return QApplication::style(); }
    // The style is asked of the hidden slider on each call, not stored: setting a sheet on a
    // widget changes what its style() returns. Once that slider is gone, the application's style
    // answers.
    QStyle* Look() const { return m_Look ? m_Look->style() : Base(); }
    const QWidget* For(const QWidget* widget) const
    {
        // The cast also accepts classes derived from QSlider, such as CustomSlider. The sheet is
        // set on the hidden slider only, so its style must be given that widget to find the
        // sheet's rules.
        return m_Look && qobject_cast<const QSlider*>(widget) ? m_Look.data() : widget;
    }

    // Becomes null by itself when the hidden slider is deleted; the style does not own it.
    QPointer<QSlider> m_Look;
};

struct Look
{
    // Declared before the style, so it is destroyed after it.
    std::unique_ptr<QSlider> slider;
    std::unique_ptr<SheetLookStyle> style;
};

QHash<QString, std::shared_ptr<Look>>& Looks()
{
    // The values are shared pointers because QHash copies its values and a Look, holding unique
    // pointers, cannot be copied.
    static QHash<QString, std::shared_ptr<Look>> looks;
    return looks;
}

// The looks' widgets go before the application does.
void DropLooks()
{
    Looks().clear();
}

} // namespace

QStyle* SliderLooks::StyleOf(const QString& sheet, Qt::Orientation orientation)
{
    // The orientation leads the key, so one sheet used both ways takes two of the MaxLooks places:
    // "1|" and the sheet for horizontal, "2|" and the sheet for vertical.
    const QString key = QString::number(int(orientation)) + QLatin1Char('|') + sheet;
    QHash<QString, std::shared_ptr<Look>>& looks = Looks();
    if (const std::shared_ptr<Look> kept = looks.value(key))
        return kept->style.get();
    // Checked after the lookup, so with 64 looks kept the known ones are still handed out and only
    // a new one gets null.
    if (looks.size() >= MaxLooks)
        return nullptr;
    if (looks.isEmpty())
        qAddPostRoutine(DropLooks);
    auto look = std::make_shared<Look>();
    look->slider = std::make_unique<QSlider>(orientation);
    QStyle* press = CustomSlider::NewPressStyle();
    // QWidget::setStyle takes no ownership, so the press style is made a child of the slider and
    // deleted with it.
    press->setParent(look->slider.get());
    look->slider->setStyle(press);
    look->slider->setStyleSheet(sheet);
    // The slider is never shown, and showing is what would normally polish it, so it is polished
    // here before its style is asked anything.
    look->slider->ensurePolished();
    look->style = std::make_unique<SheetLookStyle>(look->slider.get());
    looks.insert(key, look);
    return look->style.get();
}
