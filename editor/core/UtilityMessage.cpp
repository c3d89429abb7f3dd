/*
 * Passes messages to the shared OutputSink, sets and reads button colours, and converts alignment
 * flags to a cell number from 0 to 8 and back through one table.
 */
#include "EditorGlobals.h"
#include "OutputSink.h"
#include "Utility.h"

#include <QWidget>

void Utility::ShowMessage(const QString& text, int level)
{
    if (text.isEmpty() || !g_ShowMessageOn)
        return;
    OutputSink::Instance()->AddMessage(text, level);
}

void Utility::ClearMessages()
{
    OutputSink::Instance()->ClearMessages();
}

void Utility::SetBtnColor(QWidget* button, const QColor& colour)
{
    button->setStyleSheet(QString("background-color : rgb(%1, %2, %3)")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue()));
}

QColor Utility::GetBtnColor(QWidget* button)
{
    // A button not yet shown may not have its style sheet's colours in its palette until it is
    // polished.
    button->ensurePolished();
    const QPalette& pal = button->palette();
    return pal.brush(pal.currentColorGroup(), QPalette::Button).color();
}

// The nine positions of the alignment index: rows top, middle, bottom;
// columns left, centre, right.
static const int s_AlignByIndex[9] = {0x21, 0x24, 0x22, 0x81, 0x84, 0x82, 0x41, 0x44, 0x42};

int Utility::AlignToIndex(int alignment)
{
    for (int i = 0; i < 9; ++i)
        if (s_AlignByIndex[i] == alignment)
            return i;
    // Flags not in the table, such as a lone 0x01, count as the centre cell, matching the 0x84
    // that IndexToAlign falls back to.
    return 4;
}

int Utility::IndexToAlign(int index)
{
    if (index < 0 || index > 8)
        return 0x84;
    return s_AlignByIndex[index];
}

