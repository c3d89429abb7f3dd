#pragma once
// The recipe selection box (object kind 12, drop-down form): the ratios of
// one recipe group by their names in the panel's language. The operator's
// choice makes that group and ratio the recipe store's current ones
// (LW64040, LW64041) and the group's own ratio register (LW64050 for group
// 0, LW64051, LW64052 for groups 1 and 2) holds it; each refresh shows the
// ratio that register holds and offers as many ratios as the store's
// group has. The display condition hides the box; the touch condition bars
// it through its overlay (MyLabel). GUI thread only.
#include "controls/ControlConditions.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QList>
#include <QStringList>

class KeyBuff;
class MyLabel;
class QDataStream;
class Recipe;
struct ObjectContext;

class RecipeSelBox : public QComboBox
{
    Q_OBJECT
public:
    // Reads the record after the kind byte and the form flag from stream.
    RecipeSelBox(QDataStream& stream, const ObjectContext& context);
    ~RecipeSelBox() override;

    // The touch-ban overlay, made when the box is first barred.
    MyLabel* Overlay() const { return m_Overlay; }
    quint8 Group() const { return m_Group; }
    // The register that holds the group's chosen ratio.
    static quint16 GroupRatioRegister(quint8 group);

Q_SIGNALS:
    void signalUpdateLabel(bool TempIsBan, bool TempChangeLevel);

public Q_SLOTS:
    void slotTimeUpdate();
    // The operator chose ratio `index` (again, when it was already shown).
    void slotLoadList(int index);

private:
    // The names of the store's group, one list per language; empty when the
    // store has no such group.
    QList<QStringList> StoreNames() const;
    void FillItems(const QStringList& names);
    void ApplyLook();

    Recipe* m_Store = nullptr;
    KeyBuff* m_Keyboards = nullptr;
    quint8 m_Group = 0;
    quint8 m_Language = 0;
    QList<QStringList> m_Texts;
    QList<QFont> m_Fonts;
    QColor m_TextColour;
    QColor m_Background;
    ControlConditions m_Conditions;
    MyLabel* m_Overlay = nullptr;
};
