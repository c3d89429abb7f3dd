/*
 * Starts a marking in the language the editor currently shows and describes how it is stored, as
 * two layouts that Record joins, language part first.
 */
#include "common/TextMarking.h"

#include "RecordContext.h"
#include "ShownState.h"
#include "Utility.h"

#include <QDataStream>

TextMarking::TextMarking()
{
    const int shown = ShownState::Instance()->LanguageIndex();
    // Index 0 is already the member's default, and a negative index must not reach the quint8,
    // where -1 would become 255.
    if (shown > 0)
        displayLang = quint8(shown);
}

const RecordLayout<TextMarking>& TextMarking::LanguageRecord()
{
    using Layout = RecordLayout<TextMarking>;
    static const Layout layout = {
        Layout::Value(&TextMarking::displayLang),
        Layout::Value(&TextMarking::sameText),
        // A loaded object shows the first language, whatever was stored.
        Layout::OnRead([](TextMarking& marking, const RecordContext&) { marking.displayLang = 0; }),
    };
    return layout;
}

const RecordLayout<TextMarking>& TextMarking::LibraryRecord()
{
    using Layout = RecordLayout<TextMarking>;
    // Since applies to the whole braced layout, so the three fields are carried or left out
    // together.
    static const Layout layout = Layout{
        Layout::Value(&TextMarking::useTextLib),
        Layout::Value(&TextMarking::textLibIndex),
        Layout::Value(&TextMarking::textLibName),
    }.Since("V103T03");
    return layout;
}

const RecordLayout<TextMarking>& TextMarking::Record()
{
    static const RecordLayout<TextMarking> layout = {LanguageRecord(), LibraryRecord()};
    return layout;
}
