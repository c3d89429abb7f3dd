#pragma once
// Style sheets shared by the controls of one look for the run. A style
// sheet set on a widget is parsed, matched and polished for that widget
// alone, and a screen of sliders or drop-down boxes of one look paid for
// that once per control on every frame change, a pop-up window once for
// its close button. Here each look's sheet
// lives on one hidden widget of the control's class, and the controls of
// that look take a style that asks that widget's style sheet style
// everything: what it draws, where the parts of the control lie (so that
// a press lands where it did), its sizes and hints. The looks are kept
// until the application ends. GUI thread only.
#include <QString>
#include <functional>

class QStyle;
class QWidget;

namespace SheetLooks {

// The most looks kept; a control of a look beyond them takes its style
// sheet itself.
constexpr int MaxLooks = 64;

// The style for a control under `parent` that would take the look `name`
// names (its style sheet and whatever else makeLook gives the hidden
// widget): the hidden widget is made by makeLook, with its style sheet, on
// first use. Null past MaxLooks, and where the application or a widget
// above the control has a style sheet, whose rules the hidden widget would
// not see. The style stays the looks'.
QStyle* StyleOf(const QString& name, const QWidget* parent, const std::function<QWidget*()>& makeLook);

// The hidden widget of the look that `style` (a style StyleOf gave) asks;
// null for any other style.
const QWidget* LookOf(const QStyle* style);

} // namespace SheetLooks
