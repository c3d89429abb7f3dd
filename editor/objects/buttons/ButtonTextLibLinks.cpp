// The bit, word and frame buttons after the text library dialog's OK: each
// button that takes its texts from a library follows the library to its new
// name and place (or loses the link when it is gone) and copies its texts
// again: state 0 into the word and frame buttons' face, states 0 and 1 into
// the bit button's OFF and ON faces.
#include "ObjectTypeRegistry.h"
#include "StcTextLib.h"
#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"

namespace ButtonTextLibLinks {

void CopyState(StateFace& face, const StcTextLib& lib, int state)
{
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        face.texts[lang] = lib.Text(lang, state);
}

const StcTextLib* Relink(TextMarking& marking, const ObjectType::TextLibRelink& relink)
{
    return relink(marking.useTextLib, marking.textLibIndex, marking.textLibName);
}

template<typename T>
ObjectType::TextLibUpdate OneFaceOf()
{
    return [](QGraphicsItem* item, const ObjectType::TextLibRelink& relink) {
        auto* button = static_cast<T*>(item);
        if (const StcTextLib* lib = Relink(button->marking, relink))
            CopyState(button->face, *lib, 0);
    };
}

} // namespace ButtonTextLibLinks

void RegisterButtonTextLibLinks()
{
    using namespace ButtonTextLibLinks;
    ObjectTypeRegistry::RegisterTextLibUpdate(BitButton::Type, [](QGraphicsItem* item,
                                                                 const ObjectType::TextLibRelink& relink) {
        auto* button = static_cast<BitButton*>(item);
        if (const StcTextLib* lib = Relink(button->marking, relink)) {
            CopyState(button->offFace, *lib, 0);
            CopyState(button->onFace, *lib, 1);
        }
    });
    ObjectTypeRegistry::RegisterTextLibUpdate(WordButton::Type, OneFaceOf<WordButton>());
    ObjectTypeRegistry::RegisterTextLibUpdate(FrameButton::Type, OneFaceOf<FrameButton>());
}
