#pragma once
#include "MultiLang.h"
#include "StcRecipeDataType.h"

#include <QList>
#include <QStringList>

class QDataStream;

// One recipe group as the RecipeParam file carries it, read back by the
// recipe database probe.
struct StcRecipeBuildData
{
    StcRecipeBuildData() { Clear(); }

    // Editable, one of each component and ratio count as a new recipe has,
    // everything else off or empty.
    void Clear();

    // Reads the group in file order. Returns 0; a damaged group leaves the
    // stream's status set (every count is bounded by the bytes left).
    int LoadFromStream(QDataStream& s);

    // Words of one ratio: the sum of the components' word counts.
    qint64 WordsPerRatio() const;
    // The data holds exactly ratioCount ratios of WordsPerRatio() words.
    bool IsConsistent() const;

    bool editableInHmi = true;
    bool showRatioNumber = false;
    bool appendRatio = false;
    bool exchangeTable = false;
    bool useMappingAddr = false;
    qint16 mappingAddr = 0;
    qint16 partCount = 3;
    qint16 ratioCount = 1;
    QStringList ratioNames[MultiLang::MaxLangCount];   // per language slot, one name per ratio
    QStringList partNames[MultiLang::MaxLangCount];    // per language slot, one name per component
    QList<qint8> dataTypes;                           // EnumDataType per component
    QList<StcRecipeDataType> partAddrs;               // per component, with its word count
    QList<quint16> data;                              // ratio after ratio
    QList<quint16> totalDigits;
    QList<quint16> fracDigits;
};
