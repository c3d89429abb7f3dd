#pragma once
#include <QString>

// A dialog's request to the text-library dialog: which library an object with
// `states` states should use. Mode 1 chooses a library for an object; mode 0
// (from the project tree) only manages the libraries and never chooses.
struct StcTextLibSel
{
    StcTextLibSel(int states, const QString& library, qint8 mode);

    qint32 states;      // in: the object's state count; out: position of the chosen library
    QString libName;    // in: the library the object uses now; out: the chosen library's name
    bool chosen = false;
    qint8 mode;
};
