/*
 * Builds test projects whose objects address several stations over one serial connection. Both
 * entry points set up an RTU device, switch its connection to multi-station mode, make frame 0 and
 * hand the objects to the scene and to the edit form's control list. One fills the addresses in
 * directly and keeps the objects row by row; the other lets Compose work the address dialog
 * through its widgets and returns whether the addresses were accepted.
 */
#include "StationsProject.h"

#include "AddressFields.h"
#include "AddressInputDlg.h"
#include "EndToEndProject.h"
#include "FakeUiService.h"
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

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <initializer_list>

namespace {

// Sets five fields and leaves the rest of StcAddr at its defaults. The connection is narrowed to 8
// bits and the station to 16, and both strings are read as Latin-1.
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

// How the address input dialog is filled: the connection, the register
// type, the address typed on the keypad (none for the control bit) and the
// station, picked in the combo box or, with `stationWord` of 0 or more, taken
// from that panel word.
struct Composed
{
    int connection;
    QString type;
    QString keys;
    // Used as an index into the station combo box, and ignored when stationWord is 0 or more.
    int station;
    int stationWord = -1;
};

// Opens the address input dialog on `addr` as a property dialog does and
// fills it as `composed` says; the dialog's refusal, if any, in `problem`.
bool Compose(StcAddr& addr, const Composed& composed, QString& problem)
{
    // Plays the user for the dialog that Pick opens, so it has to exist, with onExec set, before
    // Pick is called.
    FakeUiService answers;
    answers.onExec = [&](QDialog* opened) {
        // Guarded because the click on OK may end the dialog's life; a dialog gone by then counts
        // as rejected.
        QPointer<QDialog> dialog = opened;
        auto* connect = opened->findChild<QComboBox*>(QStringLiteral("cbConnect"));
        // The connection goes first, so the register type is looked up in the list as it stands
        // after that choice.
        connect->setCurrentIndex(connect->findData(composed.connection));
        auto* type = opened->findChild<QComboBox*>(QStringLiteral("cbRegType"));
        type->setCurrentIndex(type->findText(composed.type));
        if (!composed.keys.isEmpty()) {
            // Cleared first, so that nothing is left of the address the dialog opened with. Each
            // character needs a button of its own: "100" clicks btnNum1 once and btnNum0 twice.
            opened->findChild<QAbstractButton*>(QStringLiteral("btnClear"))->click();
            for (const QChar key : composed.keys)
                opened->findChild<QAbstractButton*>(QStringLiteral("btnNum") + key)->click();
        }
        if (composed.stationWord >= 0) {
            opened->findChild<QRadioButton*>(QStringLiteral("rBtnInnerRegister"))->click();
            opened->findChild<QLineEdit*>(QStringLiteral("editSlaveStation"))
                ->setText(QString::number(composed.stationWord));
        } else {
            // Station 2 picks index 2, which relies on the list starting at station 0.
            opened->findChild<QComboBox*>(QStringLiteral("cbDeviceAddr"))->setCurrentIndex(composed.station);
        }
        opened->findChild<QAbstractButton*>(QStringLiteral("btnOK"))->click();
        return dialog ? dialog->result() : int(QDialog::Rejected);
    };
    QLineEdit shown;
    if (AddressFields::Pick(nullptr, &addr, &shown))
        return true;
    problem = answers.messages.isEmpty() ? QStringLiteral("the dialog was left") : answers.MessageTexts().join(QLatin1Char(' '));
    return false;
}

} // namespace

bool StationsProject::MakeThroughTheAddressDialog(HMI* root, int baud, QString& problem)
{
    const int connection = EndToEndProject::SetUpDevice(root, EndToEndProject::Rtu, 0, baud);
    // Set before Compose opens the first dialog on this connection.
    root->commConnect->connects[connection]->extendParam->multiStation = true;
    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    auto* byWord = new NumberShow(QRectF(0, 0, 120, 60));
    auto* second = new NumberShow(QRectF(0, 0, 120, 60));
    second->setPos(130, 0);
    auto* stop = new BitButton(QRectF(0, 0, 120, 60));
    stop->setPos(260, 0);
    stop->function = BitButton::Alternate;
    auto* stopped = new BitLight(QRectF(0, 0, 120, 60));
    stopped->setPos(390, 0);
    // The chain stops at the first refusal: problem keeps that refusal's text, and the objects
    // after it keep the addresses they were made with.
    const bool composed =
        Compose(byWord->readAddr, {connection, QStringLiteral("MW"), QStringLiteral("100"), 0, 10}, problem)
        && Compose(second->readAddr, {connection, QStringLiteral("MW"), QStringLiteral("100"), 2}, problem)
        && Compose(stop->writeAddr, {connection, QStringLiteral("Ctrl"), QString(), 2}, problem)
        && Compose(stopped->readAddr, {connection, QStringLiteral("Ctrl"), QString(), 2}, problem);
    // Copied only now, once the dialog has filled writeAddr, so that the button monitors the bit
    // it toggles.
    stop->monitorAddr = stop->writeAddr;
    // Runs after a refusal too, so the scene owns all four objects whatever the result.
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{byWord, second, stop, stopped}) {
        start->addItem(item);
        root->editForm->AddToControlList(item);
    }
    return composed;
}

// Appends to rows without clearing it, so index i stands for station i + 1 only when Make runs
// once on an object. With 0 stations the frame is still made, but empty.
void StationsProject::Make(HMI* root, int baud, int stations)
{
    const int connection = EndToEndProject::SetUpDevice(root, EndToEndProject::Rtu, 0, baud);
    root->commConnect->connects[connection]->extendParam->multiStation = true;
    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    for (int s = 1; s <= stations; ++s) {
        Row row;
        // Station 1 stands at y = 40 and station 4 at y = 340; objects 60 high leave 40 between
        // rows.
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
        // The row only borrows its pointers: the scene owns the objects, so they are valid as long
        // as the scene keeps them.
        rows.append(row);
    }
}
