#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>

class QLineEdit;
struct StcAddr;
struct StcRecipePart;

// The rules every recipe component's address keeps, wherever it comes from
// (the component dialog, a CSV file, a recipe reopened after the
// connections changed): it is a word address of one of the project's
// connections, never in the recipe memory itself ("HRW"), and every
// register of one value lies in its register's range (two words of a
// 32-bit value, half the characters of a text).
class RecipePartRules
{
    Q_DECLARE_TR_FUNCTIONS(RecipePartDlg)

public:
    RecipePartRules() = delete;

    // What the address parser checks a value of the type against: the
    // type, and for a text its character count.
    static QList<ushort> AddressTypes(quint8 dataType, int characters);
    // The register is the recipe memory.
    static bool InRecipeMemory(const StcAddr& addr);
    // The refusal of an address in the recipe memory.
    static QString RecipeMemoryRefusal();

    // The component's stored address against the rules; on a failure
    // `failure` gets `label` followed by the problem.
    static bool Check(const StcRecipePart& part, const QString& label, QString* failure);
};
