#pragma once
#include <QList>
#include <QListWidget>
#include <QStringList>

// The texts and the item types (the kinds, in the object lists) of a list
// widget's entries, top to bottom.
inline QStringList EntryTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline QList<int> EntryKinds(const QListWidget* list)
{
    QList<int> kinds;
    for (int i = 0; i < list->count(); ++i)
        kinds << list->item(i)->type();
    return kinds;
}
