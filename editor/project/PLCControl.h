#pragma once
#include "StcAddr.h"
#include "StcBitSwFrame.h"
#include "StcRegTriple.h"
#include "StcWordSwFrame.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QDataStream;
struct RecordContext;

// What the PLC controls on the panel: recipe change and write, the current
// user level, and screen switching by PLC words and bits.
class PLCControl : public QObject
{
public:
    explicit PLCControl(QObject* parent = nullptr);

    bool ctrlChangeRecipe = false;      // "控制更改配方"
    StcAddr addrChangeRecipe;           // word address
    bool ctrlWriteRecipe = false;       // "控制写入配方"
    StcAddr addrWriteRecipe;            // word address
    bool ctrlCurGrade = false;          // "控制当前用户等级"
    StcAddr addrCtrlCurGrade;           // word address
    bool wordSwFrame = false;           // "字控制画面切换"
    QList<StcWordSwFrame> wordSwFrameList;
    bool bitSwFrame = false;            // "位控制画面切换"
    QList<StcBitSwFrame> bitSwFrameList;

    StcRegTriple regChangeRecipe;       // panel forms, filled by the build; not stored
    StcRegTriple regWriteRecipe;
    StcRegTriple regCurGrade;

    // Each list is stored with a one-byte count: a list holds at most this many entries.
    static constexpr int MaxSwitches = 255;

    // Writes at most MaxSwitches entries of each list, so the count always
    // matches the entries that follow it.
    int SaveToStream(QDataStream& s) const;
    // Projects older than V103T04 did not store a bit switch's target number;
    // it is taken from the names of the project's saved frame files in
    // <save folder>/<panelName>/Frame. Returns 3 when such a project has a
    // bit switch but that folder holds no frame file, else 0.
    int LoadFromStream(QDataStream& s, const QString& panelName, const RecordContext& context);

private:
    static QStringList ListFrameFiles(const QString& panelName);
    // Sets frameNo to the three characters after the decimal position in the
    // first file name (in the given order) that begins with it; false when
    // no name does.
    static bool FrameNoFromFiles(const QStringList& fileNames, quint8 position, QString& frameNo);
};
