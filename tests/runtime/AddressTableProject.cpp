/*
 * Builds a test project whose start frame has one cell per address in a list, showing the value
 * there and, for some items, a button that writes it. An item reads as a kind letter, a colon and
 * an address, with an optional constant after an equals sign for the numeric word kinds. The
 * connection has to be set up first, since its index becomes the prefix of addresses that name
 * none. Failures come back as false with the reason in the caller's string.
 */
#include "AddressTableProject.h"

#include "CommConnect.h"
#include "CommData.h"
#include "DataTypes.h"
#include "EndToEndProject.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/WordButton.h"
#include "lamps/BitLight.h"
#include "numbers/NumberShow.h"
#include "texts/CharShow.h"

#include <QHash>

bool AddressTableProject::Make(HMI* root, const QString& firm, const QString& model, const QStringList& items,
                               QString& problem, int baud, quint16 tcpPort)
{
    // The nested call finishes before any address is parsed, so the device's register types are
    // already loaded by then.
    return Add(root, SetUp(root, firm, model, baud, tcpPort), items, problem);
}

int AddressTableProject::SetUp(HMI* root, const QString& firm, const QString& model, int baud, quint16 tcpPort)
{
    // A port of zero selects the serial link, any other value TCP.
    const int connection = EndToEndProject::SetUpDevice(
        root, tcpPort != 0 ? EndToEndProject::Tcp : EndToEndProject::Rtu, tcpPort, baud);
    HConnect& device = *root->commConnect->connects[connection];
    device.firm = firm;
    device.model = model;
    // Reads the firm and model just stored, so it has to follow both assignments.
    CommData::GetRegTypeList(device.firm, device.model, device.regTypes);
    return connection;
}

bool AddressTableProject::Add(HMI* root, int connection, const QStringList& items, QString& problem)
{
    // Checked before the frame is made; a later failure leaves the frame in place with the items
    // added so far.
    if (items.size() > MaxCells) {
        problem = QStringLiteral("more addresses than the frame has cells");
        return false;
    }
    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    for (int i = 0; i < items.size(); ++i) {
        // At least one character must follow the colon: "W:" alone yields a null kind and is
        // rejected below.
        const QChar kind = items.at(i).size() > 2 && items.at(i).at(1) == QLatin1Char(':') ? items.at(i).at(0) : QChar();
        // the value's type of each word kind
        static const QHash<QChar, quint8> wordTypes = {{QLatin1Char('W'), DataType_UInt16},
                                                       {QLatin1Char('D'), DataType_UInt32},
                                                       {QLatin1Char('I'), DataType_Int32},
                                                       {QLatin1Char('F'), DataType_Float}};
        const bool chars = kind == QLatin1Char('C');
        const bool word = wordTypes.contains(kind) || chars;
        const quint8 dataType = wordTypes.value(kind, DataType_UInt16);
        if (!word && kind != QLatin1Char('B') && kind != QLatin1Char('S')) {
            problem = items.at(i) + QStringLiteral(": neither W:, D:, I:, F:, C:, B: nor S:");
            return false;
        }
        StcAddr addr;
        addr.wordFlag = word;
        QString error;
        // With connection 0, "D:MW10=5" gives the constant "5" and the address "MW10", which is
        // parsed as "0\MW10".
        QString address = items.at(i).mid(2);
        const int equals = address.indexOf(QLatin1Char('='));
        const QString constant = equals < 0 ? QString() : address.mid(equals + 1);
        // An empty constant is refused here because further down an empty string means that no
        // button is wanted.
        if (equals >= 0 && (!word || chars || constant.isEmpty())) {
            problem = items.at(i) + QStringLiteral(": a constant is written to a word only");
            return false;
        }
        address.truncate(equals < 0 ? address.size() : equals);
        // an address may name its own connection ("3\\MW0")
        const QString text =
            address.contains(QLatin1Char('\\')) ? address : QString::number(connection) + QLatin1Char('\\') + address;
        if (!Utility::ParseAddrText(word, text, addr, error)) {
            problem = text + QLatin1Char(' ') + error;
            return false;
        }
        // The checks that can reject an item are all above, so no early return leaks a graphics
        // object.
        QList<QGraphicsItem*> objects;
        if (chars) {
            auto* show = new CharShow(QRectF(0, 0, 120, 60));
            show->readAddr = addr;
            show->charCount = TextBytes;
            show->setPos(CellAt(i));
            objects << show;
        } else if (word) {
            // narrower where a button stands beside it
            auto* number = new NumberShow(QRectF(0, 0, constant.isEmpty() ? 120 : 60, 60));
            number->readAddr = addr;
            number->dataType = dataType;
            if (dataType == DataType_Float) {
                number->totalDigits = 9;
                number->fracDigits = 3;
            } else if (dataType != DataType_UInt16) {
                // The largest unsigned 32-bit value, 4294967295, has ten digits.
                number->totalDigits = 10;
            }
            number->setPos(CellAt(i));
            objects << number;
        } else {
            auto* lamp = new BitLight(QRectF(0, 0, 60, 60));
            lamp->readAddr = addr;
            lamp->setPos(CellAt(i));
            objects << lamp;
        }
        if (!constant.isEmpty()) {
            auto* button = new WordButton(QRectF(0, 0, 60, 60));
            button->function = WordButton::SetConstant;
            // Same type and address as the number beside it, so the written constant is read back
            // in the same format.
            button->dataType = dataType;
            button->constant = constant;
            button->writeAddr = addr;
            button->setPos(CellAt(i) + ButtonOffset());
            objects << button;
        }
        // This kind already got its lamp in the last branch above; the button sets the bit that
        // lamp shows.
        if (kind == QLatin1Char('S')) {
            auto* button = new BitButton(QRectF(0, 0, 60, 60));
            button->function = BitButton::SetBit;
            button->writeAddr = addr;
            button->monitorAddr = addr;
            button->setPos(CellAt(i) + ButtonOffset());
            objects << button;
        }
        for (QGraphicsItem* object : objects) {
            start->addItem(object);
            root->editForm->AddToControlList(object);
        }
    }
    return true;
}
