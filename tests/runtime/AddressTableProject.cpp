#include "AddressTableProject.h"

#include "CommConnect.h"
#include "CommData.h"
#include "EndToEndProject.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "Utility.h"
#include "lamps/BitLight.h"
#include "numbers/NumberShow.h"

bool AddressTableProject::Make(HMI* root, const QString& firm, const QString& model, const QStringList& items,
                               QString& problem)
{
    const int connection = EndToEndProject::SetUpDevice(root, EndToEndProject::Rtu);
    HConnect& device = *root->commConnect->connects[connection];
    device.firm = firm;
    device.model = model;
    CommData::GetRegTypeList(device.firm, device.model, device.regTypes);
    if (items.size() > MaxCells) {
        problem = QStringLiteral("more addresses than the frame has cells");
        return false;
    }
    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    for (int i = 0; i < items.size(); ++i) {
        const bool word = items.at(i).startsWith(QLatin1Char('W'));
        if (!word && !items.at(i).startsWith(QLatin1Char('B'))) {
            problem = items.at(i) + QStringLiteral(": neither W nor B");
            return false;
        }
        StcAddr addr;
        addr.wordFlag = word;
        QString error;
        const QString text = QString::number(connection) + QLatin1Char('\\') + items.at(i).mid(1);
        if (!Utility::ParseAddrText(word, text, addr, error)) {
            problem = text + QLatin1Char(' ') + error;
            return false;
        }
        QGraphicsItem* object = nullptr;
        if (word) {
            auto* number = new NumberShow(QRectF(0, 0, 120, 60));
            number->readAddr = addr;
            object = number;
        } else {
            auto* lamp = new BitLight(QRectF(0, 0, 120, 60));
            lamp->readAddr = addr;
            object = lamp;
        }
        object->setPos(CellAt(i));
        start->addItem(object);
        root->editForm->AddToControlList(object);
    }
    return true;
}
