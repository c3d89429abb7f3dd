#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"

#include <QObject>

class QDataStream;

// The status words the panel writes to the PLC: its current frame number,
// recipe ratio, user level and language, each switched on separately and
// written to a word address. The register triples are the addresses' panel
// form, filled by the build and never stored in the project.
class HMIStatus : public QObject
{
public:
    explicit HMIStatus(QObject* parent = nullptr);

    bool enCurFrameID = false;       // "当前画面序号"
    StcAddr addrCurFrameID;
    bool enCurRecipeID = false;      // "当前配方配比"
    StcAddr addrCurRecipeID;
    bool enCurUserGrade = false;     // "当前用户等级"
    StcAddr addrCurUserGrade;
    bool enCurLang = false;          // "当前语言"
    StcAddr addrCurLang;

    StcRegTriple regCurFrameID;
    StcRegTriple regCurRecipeID;
    StcRegTriple regCurUserGrade;
    StcRegTriple regCurLang;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
