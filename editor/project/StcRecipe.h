#pragma once
#include "MultiLang.h"
#include "StcRecipePart.h"

#include <QList>
#include <QString>
#include <QStringList>

// One recipe: a named table whose columns are its components and whose rows
// are its ratios (named data sets, one value per component).
struct StcRecipe
{
    // A new recipe: one ratio "Recipe0", three one-word components part1 to
    // part3 at HW1 to HW3, laid out from offset 0.
    StcRecipe();

    QString name;
    QString description;
    qint16 ratioCount = 1;
    bool editableInHmi = true;       // the panel's recipe screens may edit it
    bool showRatioNumber = false;
    bool appendRatio = false;        // the panel may add ratios
    bool exchangeTable = false;      // rows and columns of the recipe table exchanged
    QStringList ratioNames[MultiLang::MaxLangCount];   // one name per ratio, per language slot
    qint16 startOffset = 0;          // word offset of the first component within a ratio
    qint16 totalWords = 0;           // words per ratio, the sum of the component lengths
    QList<StcRecipePart> parts;
    bool useMappingAddr = false;     // mirror the current ratio into panel registers
    quint16 mappingAddr = 0;         // first HW register of the mirror

    // Lays the components out one after the other from `start` and sums
    // their lengths into totalWords, both in 16-bit arithmetic.
    void UpdateOffsets(qint16 start);

    bool operator==(const StcRecipe& o) const;
    bool operator!=(const StcRecipe& o) const { return !(*this == o); }
};
