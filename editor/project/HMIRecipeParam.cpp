// The panel's RecipeParam file: the recipe groups with their options, names,
// data types, component addresses and ratio data, then the current-ratio
// status word and the two PLC recipe controls.
#include "HMI.h"

#include "DataTypes.h"
#include "EditorGlobals.h"
#include "HMIStatus.h"
#include "PLCControl.h"
#include "PanelFormat.h"
#include "RecipeDataSet.h"
#include "StcRecipeDataType.h"
#include "UiService.h"
#include "Utility.h"

#include <QDataStream>
#include <QSaveFile>

namespace HMIRecipeParam {

int PartWordCount(const StcRecipePart& part)
{
    if (part.dataType == DataType_String)
        return (qMax<int>(part.totalDigits, 0) + 1) / 2;
    return Utility::GetRegCount(part.dataType);
}

// The component's panel address. Only the connection, the word count and
// the offset are filled here; converting a device address into its read
// and write codes belongs to StcRecipeDataType::SetComInfor. Until that
// conversion exists, a file for the panel is refused rather than written
// with empty addresses; the precompiled file only serves to size the recipe
// database and never reaches a panel.
bool MakePartAddr(const StcRecipePart& part, int words, int offset, bool precompiled, StcRecipeDataType& record)
{
    record = StcRecipeDataType();
    record.Connection = qint8(part.dataAddr.connection);
    record.WordCount = quint8(words);
    record.DataOffset = qint16(offset);
    return precompiled;
}

void WriteWordList(QDataStream& s, const QList<quint16>& words)
{
    s << qint32(words.size());
    for (quint16 word : words)
        s << word;
}

// One group record; false when a component address cannot be converted.
bool WriteGroup(QDataStream& s, const StcRecipe& recipe, int version, bool precompiled)
{
    s << recipe.editableInHmi;
    if (version > 105)
        s << recipe.showRatioNumber << recipe.appendRatio;
    if (version > 106)
        s << recipe.exchangeTable << recipe.useMappingAddr << qint16(recipe.mappingAddr);
    s << qint16(recipe.parts.size()) << recipe.ratioCount;

    if (version >= 105) {
        QStringList partNames[MultiLang::MaxLangCount];
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
            s << recipe.ratioNames[lang];
            for (const StcRecipePart& part : recipe.parts)
                partNames[lang] << part.names[lang];
        }
        for (const QStringList& names : partNames)
            s << names;
        for (const StcRecipePart& part : recipe.parts)
            s << qint8(part.dataType);
    }

    QList<StcRecipeDataType> addrs;
    QList<quint16> totalDigits;
    QList<quint16> fracDigits;
    int offset = 0;
    for (const StcRecipePart& part : recipe.parts) {
        const int words = PartWordCount(part);
        StcRecipeDataType record;
        if (!MakePartAddr(part, words, offset, precompiled, record))
            return false;
        addrs << record;
        totalDigits << quint16(part.totalDigits);
        fracDigits << quint16(part.fracDigits);
        offset += words;
    }
    s << qint32(addrs.size());
    for (const StcRecipeDataType& record : addrs) {
        if (version == 102)
            s << StcRecipeDataTypeV102(record);
        else
            s << record;
    }

    QList<quint16> data;
    for (int ratio = 0; ratio < recipe.ratioCount; ++ratio)
        for (const StcRecipePart& part : recipe.parts)
            data << Utility::ValueToWords(part.dataType, part.values.value(ratio), part.totalDigits,
                                          part.fracDigits);
    WriteWordList(s, data);

    if (version > 106) {
        WriteWordList(s, totalDigits);
        WriteWordList(s, fracDigits);
    }
    return true;
}

} // namespace HMIRecipeParam

bool HMI::WriteRecipeParam(bool precompiled, int version)
{
    const QList<StcRecipe> recipes = precompiled ? recipeDataSet->probeRecipes : recipeDataSet->recipes;
    const QString path = (precompiled ? GetPreCompiledParamDir(version) : GetParamDir(version))
        + QStringLiteral("/RecipeParam");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // the precompiled file is written by the recipe probe's worker
        // thread, which shows no boxes; the build reports its own failure
        if (!precompiled)
            UiService::Warning(UiService::MainWindow(), tr("警告"),
                               tr("不能打开文件 %1: \n%2").arg(path, file.errorString()));
        return false;
    }
    QDataStream s(&file);
    PanelFormat::Pin(s);

    s << !recipes.isEmpty() << qint16(recipes.size());
    for (const StcRecipe& recipe : recipes) {
        if (!HMIRecipeParam::WriteGroup(s, recipe, version, precompiled)) {
            file.cancelWriting();
            return false;
        }
    }

    struct Control
    {
        bool enabled;
        const StcAddr& addr;
        StcRegTriple& stored;
    };
    const Control controls[] = {
        {hmiStatus->enCurRecipeID, hmiStatus->addrCurRecipeID, hmiStatus->regCurRecipeID},
        {plcControl->ctrlChangeRecipe, plcControl->addrChangeRecipe, plcControl->regChangeRecipe},
        {plcControl->ctrlWriteRecipe, plcControl->addrWriteRecipe, plcControl->regWriteRecipe},
    };
    qint8 flags = 0;
    for (int bit = 0; bit < 3; ++bit)
        if (controls[bit].enabled)
            flags = qint8(flags | (1 << bit));
    s << flags;
    for (const Control& control : controls) {
        if (!control.enabled)
            continue;
        StcRegTriple triple = control.stored;
        Utility::MakeRegTriple(DataType_UInt16, 10, control.addr, triple);
        // the worker thread leaves the project's records alone
        if (!precompiled)
            control.stored = triple;
        s << triple;
    }
    return s.status() == QDataStream::Ok && file.commit();
}
