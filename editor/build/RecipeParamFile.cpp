// The panel's RecipeParam file: the recipe groups with their options, names,
// data types, component addresses and ratio data, then the current-ratio
// status word and the two PLC recipe controls.
#include "RecipeParamFile.h"

#include "CommConnect.h"
#include "DataTypes.h"
#include "HMI.h"
#include "HMIStatus.h"
#include "MultiLang.h"
#include "PanelFile.h"
#include "PanelFormat.h"
#include "PLCControl.h"
#include "RecipeDataSet.h"
#include "RecordContext.h"
#include "StcRecipeDataType.h"
#include "Utility.h"

#include <QBuffer>
#include <QDataStream>

namespace RecipeParamRecords {

// Characters a panel shows in recipe texts: printable ASCII (with NUL, TAB,
// LF and VT), the common CJK ideographs and the Chinese punctuation marks.
bool IsShownCharacter(QChar c)
{
    static const QString punctuation = QString::fromUtf8("。？！【】，、；：「」『』’“”‘（）〔〕…–．—《》〈〉￥·");
    const ushort u = c.unicode();
    return (u >= 0x20 && u <= 0x7E) || u == 0 || (u >= 0x09 && u <= 0x0B) || (u >= 0x4E00 && u <= 0x9FA5)
        || punctuation.contains(c);
}

bool HasUnshownCharacter(const QString& text)
{
    for (QChar c : text)
        if (!IsShownCharacter(c))
            return true;
    return false;
}

// Texts of a V108 file that hold characters the panel cannot show: one
// warning each, in the order they are written.
void CheckCharacters(const StcRecipe& recipe, const MultiLang& languages, const RecordContext& context)
{
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
        const QString prefix = recipe.name + QStringLiteral(": ") + languages.entries[lang].name
            + QStringLiteral(": ");
        for (const QString& name : recipe.ratioNames[lang])
            if (HasUnshownCharacter(name))
                context.Warn(prefix + HMI::tr("配比名称包含非中、英文字符: ") + name);
        for (const StcRecipePart& part : recipe.parts)
            if (HasUnshownCharacter(part.names[lang]))
                context.Warn(prefix + HMI::tr("成分名称包含非中、英文字符: ") + part.names[lang]);
    }
    for (const StcRecipePart& part : recipe.parts)
        for (const QString& value : part.values)
            if (HasUnshownCharacter(value))
                context.Warn(recipe.name + QStringLiteral(": ") + HMI::tr("成分数据包含非中、英文字符: ") + value);
}

void WriteWordList(QDataStream& s, const QList<quint16>& words)
{
    s << qint32(words.size());
    for (quint16 word : words)
        s << word;
}

void ReportError(const RecordContext& context, const QString& text)
{
    if (context.messages)
        context.messages->Message(text, 2);
}

// What the writer learns of a group besides its bytes.
struct GroupLayout
{
    int wordsPerRatio = 0;
};

// The component addresses; false when one cannot be converted for its
// device. The probe's file only sizes the recipe database and never
// reaches a panel: there an address that does not convert keeps its place.
bool WritePartAddrs(QDataStream& s, const StcRecipe& recipe, const CommConnect& connects, bool precompiled,
                    const RecordContext& context, GroupLayout& layout)
{
    QList<StcRecipeDataType> addrs;
    for (const StcRecipePart& part : recipe.parts) {
        const int words = part.WordsPerValue();
        StcRecipeDataType record;
        if (!record.SetComInfor(connects, part.dataAddr, quint8(words)) && !precompiled) {
            ReportError(context, HMI::tr("配方 %1: 成分 %2 的地址不能用于它的设备").arg(recipe.name, part.names[0]));
            return false;
        }
        record.WordCount = quint8(words);
        record.DataOffset = qint16(layout.wordsPerRatio);
        layout.wordsPerRatio += words;
        addrs << record;
    }
    s << qint32(addrs.size());
    for (const StcRecipeDataType& record : addrs) {
        if (context.TargetIs(102))
            s << StcRecipeDataTypeV102(record);
        else
            s << record;
    }
    return true;
}

// Every ratio's words, ratio after ratio, each component at its offset in
// the ratio. A value that does not convert for its data type fails the
// file: the panel refuses data of the wrong length.
bool WriteData(QDataStream& s, const StcRecipe& recipe, const RecordContext& context)
{
    QList<quint16> data;
    for (int ratio = 0; ratio < recipe.ratioCount; ++ratio) {
        for (const StcRecipePart& part : recipe.parts) {
            const QString value = part.values.value(ratio);
            const QList<quint16> words =
                Utility::ValueToWords(part.dataType, value, part.totalDigits, part.fracDigits);
            if (words.size() != part.WordsPerValue()) {
                ReportError(context, HMI::tr("配方 %1: 成分 %2, 配比 %3: 数据 \"%4\" 不是有效的%5")
                                         .arg(recipe.name, part.names[0])
                                         .arg(ratio + 1)
                                         .arg(value, Utility::GetDataTypeName(part.dataType)));
                return false;
            }
            data << words;
        }
    }
    WriteWordList(s, data);
    return true;
}

// One group record; false when a component address or value cannot be
// converted.
bool WriteGroup(QDataStream& s, const StcRecipe& recipe, const HMI& hmi, bool precompiled,
                const RecordContext& context, GroupLayout& layout)
{
    s << recipe.editableInHmi;
    if (context.TargetAtLeast(106))
        s << recipe.showRatioNumber << recipe.appendRatio;
    if (context.TargetAtLeast(107))
        s << recipe.exchangeTable << recipe.useMappingAddr << qint16(recipe.mappingAddr);
    s << qint16(recipe.parts.size()) << recipe.ratioCount;

    if (context.TargetAtLeast(105)) {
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
        if (context.TargetIs(108))
            CheckCharacters(recipe, *hmi.multiLang, context);
    }

    if (!WritePartAddrs(s, recipe, *hmi.commConnect, precompiled, context, layout)
        || !WriteData(s, recipe, context))
        return false;

    if (context.TargetAtLeast(107)) {
        QList<quint16> totalDigits;
        QList<quint16> fracDigits;
        for (const StcRecipePart& part : recipe.parts) {
            totalDigits << quint16(part.totalDigits);
            fracDigits << quint16(part.fracDigits);
        }
        WriteWordList(s, totalDigits);
        WriteWordList(s, fracDigits);
    }
    return true;
}

// Groups whose ratios are mirrored into overlapping local words: one
// warning per pair, the earlier group first.
void CheckMappingOverlaps(const QList<StcRecipe>& recipes, const QList<GroupLayout>& layouts,
                          const RecordContext& context)
{
    for (int i = 0; i < recipes.size(); ++i) {
        for (int j = i + 1; j < recipes.size(); ++j) {
            if (!recipes.at(i).useMappingAddr || !recipes.at(j).useMappingAddr)
                continue;
            const quint16 startI = recipes.at(i).mappingAddr;
            const quint16 startJ = recipes.at(j).mappingAddr;
            const quint16 endI = quint16(startI + layouts.at(i).wordsPerRatio - 1);
            const quint16 endJ = quint16(startJ + layouts.at(j).wordsPerRatio - 1);
            if (qMin(endI, endJ) >= qMax(startI, startJ))
                context.Warn(HMI::tr("配方%1和配方%2的映射地址存在重叠！").arg(recipes.at(i).name, recipes.at(j).name));
        }
    }
}

// The whole file: the groups, then the current-ratio status word and the
// two PLC recipe controls. False when a group cannot be written.
bool WriteFile(QDataStream& s, const QList<StcRecipe>& recipes, const HMI& hmi, bool precompiled,
               const RecordContext& context, QList<GroupLayout>& layouts)
{
    struct Control
    {
        bool enabled;
        const StcAddr& addr;
    };
    const Control controls[] = {
        {hmi.hmiStatus->enCurRecipeID, hmi.hmiStatus->addrCurRecipeID},
        {hmi.plcControl->ctrlChangeRecipe, hmi.plcControl->addrChangeRecipe},
        {hmi.plcControl->ctrlWriteRecipe, hmi.plcControl->addrWriteRecipe},
    };

    s << !recipes.isEmpty() << qint16(recipes.size());
    for (const StcRecipe& recipe : recipes) {
        GroupLayout layout;
        if (!WriteGroup(s, recipe, hmi, precompiled, context, layout))
            return false;
        layouts << layout;
    }
    s << qint8(Utility::PackFlags(controls[0].enabled, controls[1].enabled, controls[2].enabled));
    for (const Control& control : controls)
        if (control.enabled)
            s << context.Triple(DataType_UInt16, 10, control.addr);
    return true;
}

} // namespace RecipeParamRecords

bool RecipeParamFile::Write(const HMI& hmi, const RecordContext& context)
{
    using namespace RecipeParamRecords;
    const QList<StcRecipe>& recipes = hmi.recipeDataSet->recipes;
    const QString path = hmi.GetParamDir(context.target) + QStringLiteral("/RecipeParam");
    QList<GroupLayout> layouts;
    const bool written =
        PanelFile::Write(path, HMI::tr("警告"), HMI::tr("不能打开文件 %1: \n%2"), [&](QDataStream& s) {
            return WriteFile(s, recipes, hmi, false, context, layouts);
        });
    if (written && context.TargetIs(107))
        CheckMappingOverlaps(recipes, layouts, context);
    return written;
}

bool RecipeParamFile::WriteProbe(const HMI& hmi, const QList<StcRecipe>& recipes, int version, QByteArray& bytes)
{
    bytes.clear();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    PanelFormat::Pin(s);
    // no messages: the build's pass of the same version reports what the
    // file's checks find
    RecordContext probe;
    probe.target = version;
    QList<RecipeParamRecords::GroupLayout> layouts;
    return RecipeParamRecords::WriteFile(s, recipes, hmi, true, probe, layouts) && s.status() == QDataStream::Ok;
}
