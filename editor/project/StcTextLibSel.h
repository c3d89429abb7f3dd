#pragma once
#include <QString>

// A dialog's request to the text-library dialog. Mode 1 (from an object's
// dialog) asks where the object's library is after the editing: OK answers
// its new position and name and sets `chosen` when it still exists. Mode 0
// (from the project tree) only manages the libraries and is never answered.
struct StcTextLibSel
{
    StcTextLibSel(int states, const QString& library, qint8 mode);

    qint32 states;      // in: the object's library position; out: its position after the dialog
    QString libName;    // in: the library the object uses now; out: its current name
    bool chosen = false;
    qint8 mode;
};
