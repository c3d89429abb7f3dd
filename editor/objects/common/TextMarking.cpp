#include "common/TextMarking.h"

#include "RecordContext.h"
#include "ShownState.h"
#include "Utility.h"

#include <QDataStream>

TextMarking::TextMarking()
{
    const int shown = ShownState::Instance()->LanguageIndex();
    if (shown > 0)
        displayLang = quint8(shown);
}

void TextMarking::SaveToStream(QDataStream& s) const
{
    s << displayLang << sameText << useTextLib << textLibIndex << textLibName;
}

void TextMarking::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    s >> displayLang >> sameText;
    displayLang = 0;
    if (context.ProjectAtLeast("V103T03"))
        s >> useTextLib >> textLibIndex >> textLibName;
}
