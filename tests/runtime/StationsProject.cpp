#include "StationsProject.h"

#include "EndToEndProject.h"
#include "ExtendCommParam.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "CommConnect.h"
#include "HMI.h"
#include "buttons/BitButton.h"
#include "displays/TextLabel.h"
#include "lamps/BitLight.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberShow.h"

#include <initializer_list>

namespace {

StcAddr StationAddress(int connection, int station, bool word, const char* reg, const char* number)
{
    StcAddr addr;
    addr.wordFlag = word;
    addr.connection = quint8(connection);
    addr.station = qint16(station);
    addr.regName = QString::fromLatin1(reg);
    addr.addrText = QString::fromLatin1(number);
    return addr;
}

} // namespace

void StationsProject::Make(HMI* root, int baud, int stations)
{
    const int connection = EndToEndProject::SetUpDevice(root, EndToEndProject::Rtu, 0, baud);
    root->commConnect->connects[connection]->extendParam->multiStation = true;
    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    for (int s = 1; s <= stations; ++s) {
        Row row;
        const qreal y = 40 + 100 * (s - 1);
        const StcAddr word = StationAddress(connection, s, true, "MW", "100");
        const StcAddr coil = StationAddress(connection, s, false, "MB", "0");
        row.name = new TextLabel(QRectF(0, 0, 120, 60));
        row.name->setPos(20, y);
        row.name->face.texts[0] = QStringLiteral("Station %1").arg(s);
        row.number = new NumberShow(QRectF(0, 0, 120, 60));
        row.number->setPos(160, y);
        row.number->readAddr = word;
        row.input = new NumberInput(QRectF(0, 0, 120, 60));
        row.input->setPos(300, y);
        row.input->writeAddr = word;
        row.input->readAddr = word;
        row.lamp = new BitLight(QRectF(0, 0, 120, 60));
        row.lamp->setPos(440, y);
        row.lamp->readAddr = coil;
        row.button = new BitButton(QRectF(0, 0, 120, 60));
        row.button->setPos(580, y);
        row.button->function = BitButton::Alternate;
        row.button->writeAddr = coil;
        row.button->monitorAddr = coil;
        for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{row.name, row.number, row.input, row.lamp,
                                                                         row.button}) {
            start->addItem(item);
            root->editForm->AddToControlList(item);
        }
        rows.append(row);
    }
}
