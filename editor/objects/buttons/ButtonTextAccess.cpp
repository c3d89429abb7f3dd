// How the text tool bar and the displayed language and state reach the texts
// of the bit, word and frame buttons: the text styles of their faces, per
// language (and per state for the bit button's OFF and ON faces).
#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"

namespace ButtonTextAccess {

// A button with one face: its styles per language.
template<typename T>
ObjectTextAccess OneFace()
{
    ObjectTextAccess access;
    access.layout = ObjectTextAccess::Layout::Language;
    access.style = [](QGraphicsItem* item, int, int lang) -> StcTextStyle* {
        return &static_cast<T*>(item)->face.styles[lang];
    };
    access.displayedLang = [](const QGraphicsItem* item) {
        return int(static_cast<const T*>(item)->marking.displayLang);
    };
    access.setDisplayedLang = [](QGraphicsItem* item, int lang) {
        static_cast<T*>(item)->marking.displayLang = quint8(lang);
    };
    return access;
}

ObjectTextAccess BitButtonAccess()
{
    ObjectTextAccess access;
    access.layout = ObjectTextAccess::Layout::StateLanguage;
    access.stateCount = [](const QGraphicsItem*) { return 2; };
    access.style = [](QGraphicsItem* item, int state, int lang) -> StcTextStyle* {
        return &static_cast<BitButton*>(item)->Face(state == 1).styles[lang];
    };
    access.displayedLang = [](const QGraphicsItem* item) {
        return int(static_cast<const BitButton*>(item)->marking.displayLang);
    };
    access.setDisplayedLang = [](QGraphicsItem* item, int lang) {
        static_cast<BitButton*>(item)->marking.displayLang = quint8(lang);
    };
    access.displayedState = [](const QGraphicsItem* item) {
        return static_cast<const BitButton*>(item)->curState ? 1 : 0;
    };
    // Any state above 0 is ON.
    access.showState = [](QGraphicsItem* item, int wanted) { static_cast<BitButton*>(item)->curState = wanted != 0; };
    return access;
}

} // namespace ButtonTextAccess

void RegisterButtonTextAccess()
{
    static const ObjectTextAccess bit = ButtonTextAccess::BitButtonAccess();
    static const ObjectTextAccess word = ButtonTextAccess::OneFace<WordButton>();
    static const ObjectTextAccess frame = ButtonTextAccess::OneFace<FrameButton>();
    ObjectTypeRegistry::RegisterTextAccess(BitButton::Type, &bit);
    ObjectTypeRegistry::RegisterTextAccess(WordButton::Type, &word);
    ObjectTypeRegistry::RegisterTextAccess(FrameButton::Type, &frame);
}
