#pragma once
// The panel's recipe memory. So far it reads the recipe groups of the
// project's RecipeParam file and refuses a file whose data does not match
// its elements; the recipe database, the current group and ratio, the
// transfers and the register mirrors are not built yet.
#include "HMIPar.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One element's placement in its device and in a ratio.
struct StcRecipeDataType
{
    quint8 indirectStation = 0;
    quint8 connection = 0;
    quint16 station = 0;
    quint8 readCode = 0;
    quint8 writeCode = 0;
    quint8 wordCount = 0;
    quint16 offset = 0;
    quint16 address = 0;
};

// One recipe group: elements are its columns, ratios its rows.
struct StcRecipeParam
{
    static constexpr int LanguageCount = 6;

    bool editable = true;
    bool showRatioNumbers = false;
    bool mayAddRatios = false;
    bool exchanged = false;
    bool mapped = false;
    quint16 elementCount = 3;
    quint16 ratioCount = 1;
    quint16 mappingAddress = 0;
    QList<quint16> data;
    QStringList elementNames[LanguageCount];
    QStringList ratioNames[LanguageCount];
    QList<quint8> dataTypes;
    QList<StcRecipeDataType> elements;
    QList<quint16> totalDigits;
    QList<quint16> fractionDigits;

    int WordsPerRatio() const;
};

// The element record of the file (11 bytes).
QDataStream& operator>>(QDataStream& stream, StcRecipeDataType& element);

class Recipe
{
public:
    Recipe();
    ~Recipe();

    // Reads <project folder>/RecipeParam. False when the file cannot be
    // opened, is damaged, or a group's data is not its ratio count times
    // its words per ratio.
    bool Init();
    // The same from a stream (the file's contents).
    bool Init(QDataStream& stream);

    bool IsConfigured() const { return m_Configured; }
    const QList<StcRecipeParam>& Groups() const { return m_Groups; }

private:
    bool ReadGroup(QDataStream& stream, StcRecipeParam& group);

    bool m_Configured = false;
    QList<StcRecipeParam> m_Groups;
    std::unique_ptr<HMIPar> m_RatioRegister;
    std::unique_ptr<HMIPar> m_SelectRegister;
    std::unique_ptr<HMIPar> m_DownloadRegister;
};

extern Recipe g_Recipe;
