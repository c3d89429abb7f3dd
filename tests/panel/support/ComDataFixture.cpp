#include "ComDataFixture.h"
#include "PanelFixtures.h"

#include "CtrlAddr.h"
#include "PanelFormat.h"

#include <QDataStream>
#include <QFile>

ComDataFixture ReadComDataFixture(const QString& name, int frames, int dialogs)
{
    QFile f(PanelFixtures::Path("comdata/" + name));
    if (!f.open(QIODevice::ReadOnly))
        return ComDataFixture();
    return ReadComData(f.readAll(), frames, dialogs);
}

ComDataFixture ReadComData(const QByteArray& file, int frames, int dialogs)
{
    ComDataFixture r;
    QDataStream s(file);
    PanelFormat::Pin(s);
    if (!ComDataFile::ReadHead(s, r.head))
        return r;
    g_CtrlAddr.Init(s);
    for (int slot = 0; slot < ComDataFile::SlotCount; ++slot) {
        quint8 marker = 0;
        s >> marker;
        r.markers << marker;
        if (marker == PanelFormat::ObjectMarker && slot < ComDataFile::MasterSlots) {
            const StcComChannel block = ComDataFile::ReadChannel(s, quint8(slot), frames, dialogs);
            r.masters.insert(slot, block);
            r.ends << (block.complete ? PanelFormat::EndMarker : 0);
        } else if (marker != PanelFormat::EmptySlotMarker) {
            QString text;
            quint8 end = 0;
            s >> text >> end;
            r.texts.insert(slot, text);
            r.ends << end;
        }
    }
    r.whole = s.status() == QDataStream::Ok && s.atEnd();
    return r;
}
