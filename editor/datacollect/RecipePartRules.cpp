/*
 * Tests a component's address by register name and by running its text through the project's
 * address parser, and supplies the refusal texts for both cases.
 */
#include "RecipePartRules.h"

#include "DataTypes.h"
#include "StcRecipePart.h"
#include "Utility.h"

QList<ushort> RecipePartRules::AddressTypes(quint8 dataType, int characters)
{
    // The count follows the type as a second entry: a text of 10 characters gives the text type
    // and 10, a float just its type.
    QList<ushort> types{ushort(dataType)};
    if (dataType == DataType_String)
        types << ushort(qMax(characters, 0));
    return types;
}

bool RecipePartRules::InRecipeMemory(const StcAddr& addr)
{
    return addr.regName == QLatin1String("HRW");
}

QString RecipePartRules::RecipeMemoryRefusal()
{
    return tr("配方成分的地址类型不能为HRW");
}

bool RecipePartRules::Check(const StcRecipePart& part, const QString& label, QString* failure)
{
    // Tested first, so this refusal wins over whatever the parser would report.
    if (InRecipeMemory(part.dataAddr)) {
        *failure = label + QStringLiteral(": ") + RecipeMemoryRefusal();
        return false;
    }
    // parsed on a copy: the component keeps its record as it is
    StcAddr parsed = part.dataAddr;
    QString problem = label;
    const QList<ushort> types = AddressTypes(part.dataType, part.totalDigits);
    if (Utility::ParseAddrText(true, Utility::GetAddrText(part.dataAddr), parsed, problem, &types))
        return true;
    *failure = problem;
    return false;
}
