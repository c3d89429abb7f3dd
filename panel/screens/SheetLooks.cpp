/*
 * Gives controls that share a look one style that forwards their drawing and measuring to a hidden
 * widget. StyleOf finds or builds a Look, the widget plus its forwarding style, in a static hash
 * keyed by name. A control wearing that style has its calls passed to the hidden widget's own
 * style, with the hidden widget put in the control's place as the argument. A post routine empties
 * the hash when the application object goes.
 */
#include "SheetLooks.h"

#include <QApplication>
#include <QCommonStyle>
#include <QHash>
#include <QPointer>
#include <QStyleOption>
#include <memory>

namespace {

// Answers for the controls of one look what the hidden widget's style
// sheet style answers for it; anything asked for a widget of another class
// (or none) goes there unchanged.
class SheetLookStyle : public QCommonStyle
{
public:
    // look must not be null, as its meta object is read here.
    explicit SheetLookStyle(QWidget* look)
        : m_Look(look)
        , m_Class(look->metaObject())
    {
    }

    const QWidget* Look() const { return m_Look; }

    void polish(QWidget* widget) override { Base()->polish(widget); }
    void unpolish(QWidget* widget) override { Base()->unpolish(widget); }
    void polish(QPalette& palette) override { Base()->polish(palette); }
    void polish(QApplication* application) override { Base()->polish(application); }
    void unpolish(QApplication* application) override { Base()->unpolish(application); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        LookStyle()->drawPrimitive(element, option, painter, For(widget));
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        LookStyle()->drawControl(element, option, painter, For(widget));
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        LookStyle()->drawComplexControl(control, option, painter, For(widget));
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        return LookStyle()->subElementRect(element, option, For(widget));
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        return LookStyle()->subControlRect(control, option, part, For(widget));
    }
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        return LookStyle()->hitTestComplexControl(control, option, point, For(widget));
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return LookStyle()->pixelMetric(metric, option, For(widget));
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        return LookStyle()->sizeFromContents(type, option, size, For(widget));
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return LookStyle()->styleHint(hint, option, For(widget), returned);
    }
    int layoutSpacing(QSizePolicy::ControlType first, QSizePolicy::ControlType second, Qt::Orientation orientation,
                      const QStyleOption* option, const QWidget* widget) const override
    {
        return LookStyle()->layoutSpacing(first, second, orientation, option, For(widget));
    }
    QPixmap standardPixmap(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        return LookStyle()->standardPixmap(which, option, For(widget));
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        return LookStyle()->standardIcon(which, option, For(widget));
    }
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        return LookStyle()->generatedIconPixmap(mode, pixmap, option);
    }
    QPalette standardPalette() const override { return LookStyle()->standardPalette(); }

private:
    // The controls polish as a widget of the application's style does;
    // what the style sheet's polish gives a widget besides (a palette, no
    // filled background) the control that uses the look takes itself.
    static QStyle* Base() { return QApplication::style(); }
    // A widget with its own style sheet returns a style sheet style from style(), and that is what
    // gets asked. Once the hidden widget is gone the QPointer reads null and the application's
    // style answers.
    QStyle* LookStyle() const { return m_Look ? m_Look->style() : Base(); }
    // Style sheet rules are looked up for the widget passed in, hence the exchange. With a QSlider
    // as the look, a QSlider or a class derived from it is exchanged; a plain QWidget or a null
    // pointer is passed as it came.
    const QWidget* For(const QWidget* widget) const
    {
        return m_Look && widget && widget->metaObject()->inherits(m_Class) ? m_Look.data() : widget;
    }

    QPointer<QWidget> m_Look;
    const QMetaObject* m_Class;
};

// Members are destroyed in reverse order, so the style goes before the widget it points to.
struct Look
{
    std::unique_ptr<QWidget> widget;
    std::unique_ptr<SheetLookStyle> style;
};

// Look holds unique_ptrs and cannot be copied, while QHash needs copyable values. The shared_ptr
// allows that and keeps each style at a fixed address for the callers' raw pointers.
QHash<QString, std::shared_ptr<Look>>& Looks()
{
    static QHash<QString, std::shared_ptr<Look>> looks;
    return looks;
}

// The looks' widgets go before the application does.
void DropLooks()
{
    // Left to the static's own destructor, the widgets would be deleted after main returns, when
    // no QApplication lives.
    Looks().clear();
}

// A style sheet above the control (or the application's) would reach it
// but not the hidden widget.
bool SheetAbove(const QWidget* parent)
{
    if (!qApp->styleSheet().isEmpty())
        return true;
    // Starts at the parent itself; with a null parent the application's sheet alone decides.
    for (const QWidget* w = parent; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            return true;
    }
    return false;
}

} // namespace

// The name alone is the key: for a kept name makeLook is not called, so looks that differ need
// different names. QWidget::setStyle takes no ownership, which fits a style the hash owns.
QStyle* SheetLooks::StyleOf(const QString& name, const QWidget* parent, const std::function<QWidget*()>& makeLook)
{
    if (SheetAbove(parent))
        return nullptr;
    QHash<QString, std::shared_ptr<Look>>& looks = Looks();
    // The lookup comes before the limit: with 64 looks kept, those names still get their style and
    // a 65th gets null.
    if (const std::shared_ptr<Look> kept = looks.value(name))
        return kept->style.get();
    if (looks.size() >= MaxLooks)
        return nullptr;
    if (looks.isEmpty())
        qAddPostRoutine(DropLooks);
    auto look = std::make_shared<Look>();
    look->widget.reset(makeLook());
    // Polishing normally happens when a widget is first shown, and this one stays hidden, so it is
    // forced here. makeLook must return a widget, as it is dereferenced at once.
    look->widget->ensurePolished();
    look->style = std::make_unique<SheetLookStyle>(look->widget.get());
    looks.insert(name, look);
    return look->style.get();
}

// The style class has no Q_OBJECT, so dynamic_cast identifies it; a null style gives null.
const QWidget* SheetLooks::LookOf(const QStyle* style)
{
    const auto* look = dynamic_cast<const SheetLookStyle*>(style);
    return look ? look->Look() : nullptr;
}
