#pragma once
#include <functional>

class QGraphicsItem;
struct StcTextStyle;

// How the main window's text tool bar and its displayed-language and
// displayed-state selectors reach the texts of one type of screen object.
// An object family registers one per text-bearing type
// (ObjectTypeRegistry::RegisterTextAccess); an operation left empty means
// the type has no such thing.
struct ObjectTextAccess
{
    // The text-bar controls, as bits.
    enum Control {
        Family = 0x01,
        Size = 0x02,
        Bold = 0x04,
        Italic = 0x08,
        Underline = 0x10,
        Colour = 0x20,
        Align = 0x40,
        AllControls = 0x7F,
        // texts placed by the object itself (running or message texts)
        AllButAlign = AllControls & ~Align,
        // texts without a weight, slant or underline of their own
        AllButFontStyle = AllControls & ~(Bold | Italic | Underline)
    };
    // How the styles are kept: one style, one per language, one per state
    // and language, or a pixel size only (no style).
    enum class Layout { Single, Language, StateLanguage, TextSize };

    Layout layout = Layout::Single;
    // The controls that act on the object (they may depend on its settings);
    // empty: every control.
    std::function<int(const QGraphicsItem* item)> controls;
    // StateLanguage: the object's number of states.
    std::function<int(const QGraphicsItem* item)> stateCount;
    // The style of a state and language (indices the layout does not have
    // are ignored); null when there is none.
    std::function<StcTextStyle*(QGraphicsItem* item, int state, int lang)> style;
    // TextSize: the text pixel size.
    std::function<int(const QGraphicsItem* item)> textSize;
    std::function<void(QGraphicsItem* item, int size)> setTextSize;

    // The language and state the editor draws the object in.
    std::function<int(const QGraphicsItem* item)> displayedLang;
    std::function<void(QGraphicsItem* item, int lang)> setDisplayedLang;
    std::function<int(const QGraphicsItem* item)> displayedState;
    // Shows the state nearest to `wanted` that the object has, by its class's rule.
    std::function<void(QGraphicsItem* item, int wanted)> showState;

    int Controls(const QGraphicsItem* item) const { return controls ? controls(item) : AllControls; }
    int StateCount(const QGraphicsItem* item) const { return stateCount ? stateCount(item) : 0; }
};
