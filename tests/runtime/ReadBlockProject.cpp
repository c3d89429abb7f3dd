/*
 * Fills one frame with a ten by ten grid of word displays on consecutive MW addresses, each kept
 * in `numbers` at its address.
 */
#include "ReadBlockProject.h"

#include "DataTypes.h"
#include "EndToEndProject.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "numbers/NumberShow.h"

void ReadBlockProject::Make(HMI* root, int baud)
{
    const int connection = EndToEndProject::SetUpDevice(root, EndToEndProject::Rtu, 0, baud);
    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    for (int i = 0; i < Registers; ++i) {
        auto* number = new NumberShow(QRectF(0, 0, 76, 44));
        // Column and row follow from i: display 37 stands in column 7, row 3, at (560, 144).
        number->setPos(80 * (i % 10), 48 * (i / 10));
        number->readAddr.wordFlag = true;
        number->readAddr.connection = connection;
        number->readAddr.regName = QStringLiteral("MW");
        number->readAddr.addrText = QString::number(i);
        start->addItem(number);
        root->editForm->AddToControlList(number);
        numbers.append(number);
    }
}
