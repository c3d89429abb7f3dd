#pragma once
// The project tree of the main window, as the tests of its commands read it.
#include "PrjManagerForm.h"

#include <QStringList>
#include <QTreeWidgetItem>

inline PrjManagerForm* Tree()
{
    return PrjManagerForm::GetInstance();
}

// The texts of a branch's rows, top first.
inline QStringList RowTexts(const QTreeWidgetItem* branch)
{
    QStringList texts;
    for (int i = 0; i < branch->childCount(); ++i)
        texts << branch->child(i)->text(0);
    return texts;
}
