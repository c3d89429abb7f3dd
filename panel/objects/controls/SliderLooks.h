#pragma once
// The looks of the sliders' controls, one per style sheet for the run. A
// style sheet set on a widget is parsed and matched for that widget alone,
// and a screen of sliders of one look paid for that once per slider on
// every frame change. Here each look's sheet lives on one hidden slider,
// and the sliders of that look take a style that asks that slider's style
// sheet style everything: what it draws, where the groove and the knob lie
// (so that a press lands where it did), its sizes and hints. The looks are
// kept until the application ends. GUI thread only.
#include <Qt>

class QString;
class QStyle;

namespace SliderLooks {

// The most looks kept; a slider of a look beyond them takes its style
// sheet itself.
constexpr int MaxLooks = 64;

// The style of a slider whose own style would be `sheet` over the press
// style of the sliders, for `orientation`; null past MaxLooks. The style
// stays the looks'.
QStyle* StyleOf(const QString& sheet, Qt::Orientation orientation);

} // namespace SliderLooks
