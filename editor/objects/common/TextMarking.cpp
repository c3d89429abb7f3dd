#include "common/TextMarking.h"

#include "MainWindow.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QComboBox>
#include <QDataStream>

TextMarking::TextMarking()
{
    const QComboBox* selector = MainWindow::GetInstance()->curLangCombo;
    if (selector && selector->currentIndex() > 0)
        displayLang = quint8(selector->currentIndex());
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
