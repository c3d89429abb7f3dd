/*
 * Builds small HMI projects whose line settings are entered through the real connection dialog
 * instead of being written into the connection data. Each builder prepares connections and
 * addresses on the given root, opens a ConnectDlg on root->commConnect, finds its widgets by
 * object name, fills them and presses OK. The helpers in the unnamed namespace do the filling:
 * they return false and put a text in problem when a widget is absent or will not take the value.
 * A builder stops at the first failure and does not undo what it has already put into the root, so
 * a root should be discarded after false.
 */
#include "LineSettingsProject.h"

#include "AddressTableProject.h"
#include "CommConnect.h"
#include "CommData.h"
#include "ConnectDlg.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "Utility.h"
#include "numbers/NumberShow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

// A missing combo box and a missing entry both end as index -1, so one check covers the two.
// findText compares the whole text with case, so "odd" would not select "Odd".
bool Choose(QDialog& dialog, const char* box, const QString& text, QString& problem)
{
    auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(box));
    const int index = combo ? combo->findText(text) : -1;
    if (index < 0) {
        problem = QStringLiteral("%1 offers no %2").arg(QString::fromLatin1(box), text);
        return false;
    }
    combo->setCurrentIndex(index);
    return true;
}

// The range is tested first because QSpinBox::setValue silently clamps: with a maximum of 100,
// entering 150 would store 100 and the project would carry a setting nobody asked for.
bool Enter(QDialog& dialog, const char* spin, int value, QString& problem)
{
    auto* box = dialog.findChild<QSpinBox*>(QString::fromLatin1(spin));
    if (!box || value < box->minimum() || value > box->maximum()) {
        problem = QStringLiteral("%1 does not take %2").arg(QString::fromLatin1(spin)).arg(value);
        return false;
    }
    box->setValue(value);
    return true;
}

// Presses OK in the dialog; false when it did not accept.
bool PressOk(ConnectDlg* opened, QString& problem)
{
    // The guarded pointer turns null if the dialog is destroyed during the click, which makes the
    // delete below harmless in that case. The caller gives up ownership either way and must not
    // touch the dialog afterwards.
    QPointer<ConnectDlg> dialog = opened;
    // The spy has to exist before the click, since finished is emitted while the click is being
    // handled.
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("BtnBox"))->button(QDialogButtonBox::Ok)->click();
    // A refused OK leaves the dialog open and the spy empty, so the emptiness test must come
    // before first(). The inner first() is the result code carried by the signal.
    const bool accepted = !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    if (!accepted)
        problem = QStringLiteral("the connection settings dialog refused OK");
    // the dialog deletes itself when it closes
    delete dialog;
    return accepted;
}

// setText would also change a disabled field, which a user could not do, so a disabled field
// counts as a failure.
bool Type(QDialog& dialog, const char* field, const QString& text, QString& problem)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
    if (!edit || !edit->isEnabled()) {
        problem = QStringLiteral("%1 takes no text").arg(QString::fromLatin1(field));
        return false;
    }
    edit->setText(text);
    return true;
}

} // namespace

// Before C++17 this definition is needed as well as the one in the class, because the range-for
// below binds a reference to the array.
constexpr quint16 LineSettingsProject::Registers[];

bool LineSettingsProject::Make(HMI* root, QString& problem)
{
    QStringList items;
    // A register 5 becomes the item "W:MW5".
    for (quint16 reg : Registers)
        items << QStringLiteral("W:MW%1").arg(reg);
    if (!AddressTableProject().Make(root, QStringLiteral("Modbus"), QStringLiteral("Modbus RTU Master"), items,
                                    problem))
        return false;
    auto* dialog = new ConnectDlg(root->commConnect);
    dialog->SetCurrentTab(0);
    // The chain stops at the first setting that fails, so problem names that one. The dialog has
    // not been closed at that point and must be deleted by hand.
    if (!Choose(*dialog, "cbCOM1Baudrate", QString::number(Baud), problem)
        || !Choose(*dialog, "cbCOM1Parity", QStringLiteral("Odd"), problem)
        || !Choose(*dialog, "cbCOM1Stopbits", QStringLiteral("2"), problem)
        || !Enter(*dialog, "spinCOM1PLCNum", Station, problem)
        || !Enter(*dialog, "spinCOM1Timeout", TimeoutMs, problem)
        || !Enter(*dialog, "spinCOM1Delay", DelayMs, problem)
        || !Enter(*dialog, "spinCOM1Retrytimes", Retries, problem)
        || !Enter(*dialog, "spinCOM1ReadAddrLength", ReadLength, problem)) {
        delete dialog;
        return false;
    }
    return PressOk(dialog, problem);
}

bool LineSettingsProject::MakeSlave(HMI* root, QString& problem)
{
    // the panel's own word on show, and no address on the line
    if (!AddressTableProject().Make(root, QStringLiteral("Modbus"), QStringLiteral("Modbus RTU Master"), {},
                                    problem))
        return false;
    StcAddr word;
    word.wordFlag = true;
    if (!Utility::ParseAddrText(true, QStringLiteral("HW%1").arg(SlaveWord), word, problem))
        return false;
    auto* number = new NumberShow(QRectF(0, 0, 120, 60));
    number->readAddr = word;
    // Relies on the table project made above having left at least one frame, as first() on an
    // empty list is invalid.
    Frame* start = root->editForm->frameList.first();
    start->addItem(number);
    root->editForm->AddToControlList(number);

    auto* dialog = new ConnectDlg(root->commConnect);
    if (!Choose(*dialog, "cbCOM1Model", QStringLiteral("Modbus RTU Slave"), problem)
        || !Choose(*dialog, "cbCOM1Baudrate", QString::number(SlaveBaud), problem)
        || !Choose(*dialog, "cbCOM1Parity", QStringLiteral("Even"), problem)
        || !Choose(*dialog, "cbCOM1Stopbits", QStringLiteral("1"), problem)
        || !Enter(*dialog, "spinCOM1StationNum", SlaveStation, problem)) {
        delete dialog;
        return false;
    }
    return PressOk(dialog, problem);
}

bool LineSettingsProject::MakeEthernet(HMI* root, quint16 port, QString& problem)
{
    // The index here and the "3\" prefix of the addresses below must agree, since both pick the
    // connection the words belong to.
    HConnect& net = *root->commConnect->connects[3];
    net.enabled = true;
    // The register types are filled in before the first address of this connection is parsed.
    CommData::GetRegTypeList(net.firm, net.model, net.regTypes);
    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    // The index serves twice, choosing the register and the cell where its number is placed, so
    // the numbers follow the order of Registers.
    for (int i = 0; i < int(sizeof Registers / sizeof Registers[0]); ++i) {
        StcAddr word;
        word.wordFlag = true;
        if (!Utility::ParseAddrText(true, QStringLiteral("3\\MW%1").arg(Registers[i]), word, problem))
            return false;
        auto* number = new NumberShow(QRectF(0, 0, 120, 60));
        number->readAddr = word;
        number->setPos(AddressTableProject::CellAt(i));
        start->addItem(number);
        root->editForm->AddToControlList(number);
    }

    auto* dialog = new ConnectDlg(root->commConnect);
    dialog->SetCurrentTab(2);
    // The byte fields count down: Byte3 takes the leading part of the address and Byte0 the last,
    // which together give the loopback host.
    if (!Type(*dialog, "editNet1IPByte3", QStringLiteral("127"), problem)
        || !Type(*dialog, "editNet1IPByte2", QStringLiteral("0"), problem)
        || !Type(*dialog, "editNet1IPByte1", QStringLiteral("0"), problem)
        || !Type(*dialog, "editNet1IPByte0", QStringLiteral("1"), problem)
        || !Type(*dialog, "editNet1Port", QString::number(port), problem)
        || !Enter(*dialog, "spinNet1PLCNum", NetStation, problem)
        || !Enter(*dialog, "spinNet1Timeout", NetTimeoutMs, problem)
        || !Enter(*dialog, "spinNet1Delay", NetDelayMs, problem)
        || !Enter(*dialog, "spinNet1Retrytimes", NetRetries, problem)
        || !Enter(*dialog, "spinNet1ReadAddrLength", ReadLength, problem)) {
        delete dialog;
        return false;
    }
    return PressOk(dialog, problem);
}

// A tcpPort of 0 leaves the TCP connection out, and com1 decides on the serial one. With both,
// each gets the same gap, read length and timeout, but the items go to the serial connection
// because it is set up last and overwrites the index.
bool LineSettingsProject::MakeBlocks(HMI* root, bool com1, quint16 tcpPort, int blockGap, int readLength,
                                     const QStringList& items, QString& problem)
{
    // an address that names its station ("W:2:MW0") needs the multi-station mode
    static const QRegularExpression station(QStringLiteral("^[WDBS]:\\d+:"));
    // One matching item is enough to switch the mode on for every page: "W:2:MW0" matches, "W:MW0"
    // does not.
    const bool stations = !items.filter(station).isEmpty();
    // Object names of the widgets that hold the same settings for one connection, so that a single
    // loop can fill either kind.
    struct Page
    {
        const char* multiStation;
        const char* blockGap;
        const char* readLength;
        const char* timeout;
    };
    QList<Page> pages;
    int connection = 0;
    if (tcpPort != 0) {
        connection = AddressTableProject::SetUp(root, QStringLiteral("Modbus TCP"), QStringLiteral("Modbus Master TCP/IP"),
                                                115200, tcpPort);
        pages << Page{"ckbNet1EnMultiMode", "spinNet1AddrBlockGap", "spinNet1ReadAddrLength", "spinNet1Timeout"};
    }
    if (com1) {
        connection = AddressTableProject::SetUp(root, QStringLiteral("Modbus"), QStringLiteral("Modbus RTU Master"),
                                                115200, 0);
        pages << Page{"ckbCOM1EnMultiMode", "spinCOM1AddrBlockGap", "spinCOM1ReadAddrLength", "spinCOM1Timeout"};
    }
    auto* dialog = new ConnectDlg(root->commConnect);
    for (const Page& page : pages) {
        auto* multiStation = dialog->findChild<QCheckBox*>(QString::fromLatin1(page.multiStation));
        // The check box matters only when stations are named; otherwise it may be absent or
        // disabled, and its state is left as it is.
        if (stations && (!multiStation || !multiStation->isEnabled())) {
            problem = QStringLiteral("the connection offers no multi-station mode");
            delete dialog;
            return false;
        }
        if (stations)
            multiStation->setChecked(true);
        // a slow answer on a busy machine is waited for, not asked again
        if (!Enter(*dialog, page.blockGap, blockGap, problem) || !Enter(*dialog, page.readLength, readLength, problem)
            || !Enter(*dialog, page.timeout, BlocksTimeoutMs, problem)) {
            delete dialog;
            return false;
        }
    }
    // The items are added only after the dialog has accepted, so the multi-station mode is already
    // entered when addresses with a station arrive.
    return PressOk(dialog, problem) && AddressTableProject().Add(root, connection, items, problem);
}
