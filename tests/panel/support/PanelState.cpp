#include "PanelState.h"

#include "DataAccess.h"
#include "PanelFiles.h"
#include "PublicFnc.h"
#include "SpcData.h"

#include <QColor>

bool ReadBit(const FaceRecords::Bit& bit)
{
    return DataRead<bool>(bit.word, 0, bit.bit);
}

void SetBit(const FaceRecords::Bit& bit, bool value)
{
    DataWrite<bool>(bit.word, 0, bit.bit, value);
}

void Languages(int languages, const QString& system)
{
    const QByteArray settings = PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(0) << qint8(0) << qint8(languages) << system << false << qint8(5) << false << false
          << QColor(Qt::red) << false << qint8(3) << false << QString() << false << QString();
    });
    QDataStream s(settings);
    g_PublicFnc.Init(s);
}

void ShowLanguage(int language)
{
    SpcData::Writer(SysReg::ProjectLanguage, quint16(language));
    g_PublicFnc.Refresh100ms();
}

void SetPanelLanguage(int language)
{
    g_PublicFnc.SetLanguage(quint8(language));
    g_PublicFnc.Refresh100ms();
}
