#pragma once
#include <QString>

// Where a library of the text library dialog's working copy came from, so
// that links made before the dialog (name and position) find it again after
// renames, deletions and reordering.
struct StcTextLibTrack
{
    QString oldName;     // name when it entered the working copy
    qint32 oldPos = 0;   // position at that time (a library made in the dialog: its first position)
    QString curName;
};
