#pragma once
// The recipe selection list (object kind 12, list form, from older
// projects): the ratio names of the record in the panel's language at its
// construction, one a row; a row may be selected and nothing else happens.
// The display condition hides it. GUI thread only.
#include "controls/ControlConditions.h"

#include <QFont>
#include <QList>
#include <QListView>

class QDataStream;
class ReSelList;
struct ObjectContext;

class RecipeSelList : public QListView
{
    Q_OBJECT
public:
    RecipeSelList(QDataStream& stream, const ObjectContext& context);
    ~RecipeSelList() override;

    ReSelList* Names() const { return m_Model; }

public Q_SLOTS:
    void slotTimeUpdate();

private:
    ControlConditions m_Conditions;
    ReSelList* m_Model = nullptr;
    QList<QFont> m_Fonts;
};
