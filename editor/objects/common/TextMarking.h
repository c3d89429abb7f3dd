#pragma once
#include "RecordLayout.h"

#include <QString>

class QDataStream;
struct RecordContext;

// Which language an object shows in the editor and where its texts come
// from: the marking fields every text-bearing object keeps next to its
// state faces.
struct TextMarking
{
    // The display language is the main window's current language selection.
    TextMarking();

    quint8 displayLang = 0;    // language index the editor paints; 0 after a load
    bool sameText = false;     // every language shows the first language's text
    bool useTextLib = false;   // the texts come from a text library of the project
    qint32 textLibIndex = 0;   // that library's position in the project's list
    QString textLibName;

    // Display language and same-text flag (the load sets the display
    // language to 0), then the three text-library fields, which projects
    // carry from V103T03 on; the two parts alone for a record that keeps
    // a field of its own between them.
    static const RecordLayout<TextMarking>& Record();
    static const RecordLayout<TextMarking>& LanguageRecord();
    static const RecordLayout<TextMarking>& LibraryRecord();
};
