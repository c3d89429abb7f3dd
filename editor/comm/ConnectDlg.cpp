/*
 * Edits the project's connections in a dialog: two serial ports, Ethernet and CAN, held under the
 * numbers 1, 2, 3 and 4. Loading copies the records into the boxes and remembers the old state of
 * the ports; after that, choosing a firm or model fills in defaults from two rule tables. OK first
 * checks the entries and asks about addresses and protocol macros that the change would affect,
 * working on copies of the addresses. Only when every question is answered Yes are the addresses,
 * macros and connection records written. The check has to come before the storing, because it
 * compares the records, still old, with the boxes.
 */
#include "ConnectDlg.h"
#include "DialogKit.h"
#include "ui_connectdlg.h"

#include "CANParam.h"
#include "COMParam.h"
#include "CommConnect.h"
#include "CommData.h"
#include "EditorGlobals.h"
#include "EthernetParam.h"
#include "ExtendCommParam.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HelpLauncher.h"
#include "MacroData.h"
#include "PopupForm.h"
#include "ProjectAddresses.h"
#include "QNProject.h"
#include "RangeIntValidator.h"
#include "StcAddr.h"
#include "UiService.h"
#include "Utility.h"

#include <QMutexLocker>
#include <QPushButton>

namespace ConnectDlgRules {

const char* const SlaveModel = "Modbus RTU Slave";
const char* const MasterModel = "Modbus RTU Master";
// Looked for inside the firm text, not compared with the whole of it. FirmRows spells the same
// text out again, so the two must change together.
const char* const OtherProtocol = "Other Protocol";
// ModelRows repeats this text for the parity rule, while DeviceChanged uses the constant. Both
// must match the item in the model box.
const char* const Memobus = "Memobus(MP Series)";
const char* const HelpTopic = "SystemSetting/Connect.htm";

// What choosing a firm sets on a serial page: the first row whose test
// holds for the firm text (whole text for `exact`, else any of the names
// inside it). Station -1, a null serial type and -1 keep what the general
// settings before the row gave.
struct FirmRow
{
    bool exact;
    // Unused places are null, and FirmRowOf skips them.
    const char* names[4];
    const char* baud;
    const char* dataBits;
    const char* stopBits;
    const char* parity;
    // 0 is a real station here, as in the OMRON row, so only a negative value can mean "keep". The
    // value kept is 2, set by FirmRules beforehand.
    int station;
    // Only lets the user tick the multi-station box. FirmRules itself leaves the box unticked.
    bool multiStation;
    // Applied to COM2 alone. With null, COM2 stays on the RS485 that FirmRules has just selected.
    const char* com2Type;
    int blockGap;
    int readLength;
    bool noDeviceSettings;  // a user-defined protocol has no device settings
};

// The first match wins, so a narrower name must stand above a wider one that it contains. For the
// firm "Modbus" the row gives 9600, 8, 2, None, leaves the station at 2, allows multi-station mode
// and lowers the block gap from 10 to 2 and the read length from 100 to 6. Since that row is
// exact, a longer text that merely contains "Modbus" does not take it.
const FirmRow FirmRows[] = {
    {true, {"Vorlex"}, "19200", "7", "1", "Even", -1, false, "RS422", -1, -1, false},
    {false, {"MITSUBISHI", "Inovance", "WECON"}, "9600", "7", "1", "Even", -1, false, "RS422", -1, -1, false},
    {true, {"Modbus"}, "9600", "8", "2", "None", -1, true, nullptr, 2, 6, false},
    {false, {"Other Protocol"}, "9600", "8", "2", "None", -1, false, nullptr, -1, -1, true},
    {false, {"ABB", "MEGMEET"}, "19200", "8", "1", "Even", 1, false, "RS232", -1, -1, false},
    {false, {"XINJE", "INVT", "MIKOM"}, "19200", "8", "1", "Even", 1, false, nullptr, -1, -1, false},
    {false, {"Siemens"}, "9600", "8", "1", "Even", -1, true, nullptr, -1, -1, false},
    {false, {"Delta Corporation", "FATEK"}, "9600", "7", "1", "Even", 1, false, nullptr, -1, -1, false},
    {false, {"OMRON"}, "9600", "7", "2", "Even", 0, true, "RS232", -1, -1, false},
    {false, {"Trio"}, "9600", "8", "1", "Even", 1, true, nullptr, -1, -1, false},
    {false, {"ZHENGHANG"}, "9600", "8", "1", "None", 0, true, nullptr, -1, -1, false},
    {false, {"Emerson"}, "9600", "8", "1", "None", 1, true, nullptr, -1, -1, false},
    {false, {"HollySys"}, "38400", "8", "1", "None", 1, true, nullptr, -1, -1, false},
    {false, {"Schneider", "Haiwell"}, "19200", "8", "1", "None", 1, true, nullptr, -1, -1, false},
    {false, {"YASKAWA", "Yokogawa"}, "19200", "8", "1", "None", 0, true, nullptr, -1, -1, false},
    {false, {"Taian"}, "19200", "8", "2", "None", 1, true, nullptr, -1, -1, false},
    {false, {"Panasonic"}, "9600", "8", "1", "Odd", 1, true, "RS232", -1, 20, false},
    {false, {"SamKoon"}, "9600", "8", "1", "None", 1, true, "RS232", -1, -1, false},
};
// No row holds.
const FirmRow OtherFirm = {false, {}, "9600", "8", "2", "None", -1, false, nullptr, -1, -1, false};

const FirmRow& FirmRowOf(const QString& firm)
{
    for (const FirmRow& row : FirmRows) {
        for (const char* name : row.names) {
            // The null test matters: a null name counts as an empty text, which every firm text
            // contains, so the MITSUBISHI row would catch nearly every firm.
            if (name && (row.exact ? firm == QLatin1String(name) : firm.contains(QLatin1String(name))))
                return row;
        }
    }
    // Callers get a usable row for an unknown or empty firm too, so they need no test.
    return OtherFirm;
}

// What choosing a model sets on a serial page. Null texts keep the box.
struct ModelRow
{
    const char* names[2];
    const char* baud;
    const char* dataBits;
    const char* stopBits;
    const char* parity;
    const char* type;      // the serial type (COM1 has only RS485)
    bool com1Only;         // the parity of these models is set on COM1 alone
    bool fixedLine;        // the drive's line: only the baud rate can be chosen
};

// These rows refine the firm's defaults when the user picks a model. Choosing the firm Vorlex sets
// 19200 baud, and picking KZ10 afterwards brings it to 9600 with 7, 1 and Even. Rows that hold
// only a parity leave the other line settings alone.
const ModelRow ModelRows[] = {
    {{"RD-MLK-A/N"}, "19200", "8", "1", "None", "RS485", false, true},
    {{"KZ00"}, "19200", "7", "1", "Even", "RS485", false, false},
    {{"KZ10"}, "9600", "7", "1", "Even", "RS485", false, false},
    {{"NS600 Modbus", "SERVOPACK SEGDM Modbus"}, nullptr, nullptr, nullptr, "None", nullptr, true, false},
    {{"Memobus(MP Series)"}, nullptr, nullptr, nullptr, "Even", nullptr, true, false},
    {{"Electric Twido"}, nullptr, nullptr, nullptr, "None", nullptr, false, false},
    {{"Modicon Modbus RTU"}, nullptr, nullptr, nullptr, "Even", nullptr, false, false},
};

// Compares whole model texts and returns null when the model has no settings of its own, which is
// the usual case and no error.
const ModelRow* ModelRowOf(const QString& model)
{
    for (const ModelRow& row : ModelRows) {
        for (const char* name : row.names) {
            if (name && model == QLatin1String(name))
                return &row;
        }
    }
    return nullptr;
}

// Selects the item of that text; a text the box does not hold leaves it.
void Select(QComboBox* box, const char* text)
{
    // Null comes from table rows that leave a setting open.
    if (!text)
        return;
    // Once the boxes are wired, a selection that changes the index of a firm or model box also
    // runs that box's rule.
    const int index = box->findText(QString::fromUtf8(text));
    if (index >= 0)
        box->setCurrentIndex(index);
}

void Select(QComboBox* box, const QString& text)
{
    // Used for stored values. If the record holds a baud rate that is not in the list, the box
    // stays on its current item, and OK stores that item.
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Whether the device of a serial port that stays on changed: another
// maker, or a model of another protocol under the same maker.
bool DeviceChanged(const QString& oldFirm, const QString& oldModel, const QString& firm, const QString& model)
{
    // Short names are compared because the same maker may be stored in the text of the other
    // interface language. That alone is no change of device.
    if (CommData::GetFirmShortName(oldFirm) != CommData::GetFirmShortName(firm))
        return true;
    // Every change of model counts under this maker, since its models differ in protocol.
    if (oldFirm.contains(QLatin1String("Schneider")) && oldModel != model)
        return true;
    // Only a step to or from Memobus counts. Going from NS600 Modbus to SERVOPACK SEGDM Modbus
    // returns false, and the addresses stay.
    if (oldFirm.contains(QLatin1String("YASKAWA")) && oldModel != model
        && (oldModel == QLatin1String(Memobus) || model == QLatin1String(Memobus)))
        return true;
    // Going from Modbus RTU Master to Modbus RTU Slave counts as a change. For makers not named in
    // these tests a new model alone does not, for example KZ00 to KZ10.
    return oldFirm.contains(QLatin1String("Modbus")) && oldModel != model;
}

// Picks out the control addresses that go when multi-station mode ends while the device stays the
// same.
bool IsCtrlAddr(const StcAddr& addr)
{
    return addr.regName == QLatin1String("Ctrl") && addr.addrText == QLatin1String("0");
}

// The project's addresses as a connection change rewrites them: on copies,
// so that a later question answered No leaves the project as it was; the
// copies go back into the records once every question is answered.
class AddressRewrite
{
public:
    // Holds pointers to the project's own records, so these must stay in place until Apply has
    // run. An empty list is fine: nothing is found, moved or written.
    explicit AddressRewrite(const QList<StcAddr*>& records)
        : m_Records(records)
    {
        m_Copies.reserve(records.size());
        for (const StcAddr* addr : records)
            m_Copies << *addr;
    }

    // Searches the copies, so a question sees the effect of the answers before it: addresses
    // already moved from port 1 to port 2 are found under 2.
    bool AnyOn(int connection, bool ctrlOnly = false) const
    {
        for (const StcAddr& addr : m_Copies) {
            if (addr.connection == connection && (!ctrlOnly || IsCtrlAddr(addr)))
                return true;
        }
        return false;
    }
    // Changes the connection number alone and keeps register and address text. That is valid only
    // between ports whose devices have the same register table, which the caller checks with
    // IsSameDevice.
    void Move(int from, int to)
    {
        for (StcAddr& addr : m_Copies) {
            if (addr.connection == from)
                addr.connection = quint8(to);
        }
    }
    // The panel's own memory instead: a word to HW0, a bit to HW_Bit0.0;
    // the station stays.
    void ToInternal(int connection, bool ctrlOnly = false)
    {
        for (StcAddr& addr : m_Copies) {
            // With ctrlOnly, the other addresses of the connection keep their place on the device.
            if (addr.connection != connection || (ctrlOnly && !IsCtrlAddr(addr)))
                continue;
            // Connection 0 stands for the panel's own memory, so a record changed here no longer
            // matches a later search for its old port.
            addr.connection = 0;
            addr.regName = addr.wordFlag ? QStringLiteral("HW") : QStringLiteral("HW_Bit");
            addr.addrText = addr.wordFlag ? QStringLiteral("0") : QStringLiteral("0.0");
        }
    }
    // Whether a record changed.
    bool Apply() const
    {
        bool changed = false;
        for (int i = 0; i < m_Records.size(); ++i) {
            // The comparison has to come before the assignment, which makes both sides equal. It
            // is skipped once a change is known, but the assignment is a statement of its own and
            // runs for every record.
            changed = changed || *m_Records.at(i) != m_Copies.at(i);
            *m_Records.at(i) = m_Copies.at(i);
        }
        return changed;
    }

private:
    // Not owned. The records belong to the project.
    QList<StcAddr*> m_Records;
    // Entry i is the copy of record i. Apply relies on this, so neither list may be reordered or
    // shortened.
    QVector<StcAddr> m_Copies;
};

} // namespace ConnectDlgRules

// The connections are edited in place and not owned: the destructor frees only the form object.
ConnectDlg::ConnectDlg(CommConnect* connects, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ConnectDlg)
    , pCommConnect(connects)
{
    // Creates the widgets, so it must run before their pointers are gathered below.
    ui->setupUi(this);
    DialogKit::Prepare(this);
    // The values fill SerialPage by position. Neighbours of the same type, such as two spin boxes,
    // can be swapped without a compiler message, so keep the order in step with the struct. The
    // leading 1 is also the connection number passed to Connection().
    m_COM1 = SerialPage{1, ui->ckbEnableCOM1, ui->editCOM1ConnName, ui->cbCOM1Firm, ui->cbCOM1Model, ui->cbCOM1Type,
                        ui->cbCOM1Baudrate, ui->cbCOM1Databits, ui->cbCOM1Stopbits, ui->cbCOM1Parity,
                        {ui->spinCOM1StationNum, ui->spinCOM1PLCNum, ui->spinCOM1Delay, ui->spinCOM1Timeout,
                         ui->spinCOM1Retrytimes, ui->spinCOM1AddrBlockGap, ui->spinCOM1ReadAddrLength,
                         ui->ckbCOM1EnMultiMode},
                        ui->spinCOM1WriteAddrLength, ui->gbCOM1CommSet, ui->gbCOM1PLCSet, ui->lbsignCOM1Read,
                        ui->lbsignCOM1Write};
    m_COM2 = SerialPage{2, ui->ckbEnableCOM2, ui->editCOM2ConnName, ui->cbCOM2Firm, ui->cbCOM2Model, ui->cbCOM2Type,
                        ui->cbCOM2Baudrate, ui->cbCOM2Databits, ui->cbCOM2Stopbits, ui->cbCOM2Parity,
                        {ui->spinCOM2StationNum, ui->spinCOM2PLCNum, ui->spinCOM2Delay, ui->spinCOM2Timeout,
                         ui->spinCOM2Retrytimes, ui->spinCOM2AddrBlockGap, ui->spinCOM2ReadAddrLength,
                         ui->ckbCOM2EnMultiMode},
                        ui->spinCOM2WriteAddrLength, ui->gbCOM2CommSet, ui->gbCOM2PLCSet, ui->lbsignCOM2Read,
                        ui->lbsignCOM2Write};
    // The order is the same as in the inner braces of the serial pages: own station, device
    // station, delay, timeout, retries, block gap, read length, multi-station. LoadDevice and
    // StoreDevice can therefore serve all four pages.
    m_Net1 = {ui->spinNet1StationNum, ui->spinNet1PLCNum,       ui->spinNet1Delay,
              ui->spinNet1Timeout,    ui->spinNet1Retrytimes,   ui->spinNet1AddrBlockGap,
              ui->spinNet1ReadAddrLength, ui->ckbNet1EnMultiMode};
    m_CAN = {ui->spinCANStationNum, ui->spinCANPLCNum,       ui->spinCANDelay,
             ui->spinCANTimeout,    ui->spinCANRetrytimes,   ui->spinCANAddrBlockGap,
             ui->spinCANReadAddrLength, ui->ckbCANEnMultiMode};
    // Comes last because loading works through the page groups set above.
    InitData();
}

ConnectDlg::~ConnectDlg()
{
    delete ui;
}

// The number is used directly as the index, unchecked, so the list must reach at least to 4, the
// CAN connection.
HConnect* ConnectDlg::Connection(int number) const
{
    return pCommConnect->connects.at(number);
}

void ConnectDlg::SetCurrentTab(quint8 index)
{
    // Counts the tabs that are left after InitData has removed the CAN tab. An index beyond them
    // is ignored and the current tab stays.
    if (index < ui->tabwCommSet->count())
        ui->tabwCommSet->setCurrentIndex(index);
}

bool ConnectDlg::IsSameDevice(const QString& firmA, const QString& modelA, const QString& firmB,
                              const QString& modelB)
{
    // The whole firm text must agree. The models may differ as long as both have the same register
    // table, because an address then means the same on either.
    if (firmA != firmB)
        return false;
    QList<StcRegType> tableA;
    QList<StcRegType> tableB;
    CommData::GetRegTypeList(firmA, modelA, tableA);
    CommData::GetRegTypeList(firmB, modelB, tableB);
    return tableA == tableB;
}

// ---- Loading ----

void ConnectDlg::InitData()
{
    // COM1 must load first: its firm box supplies the list of short names that both serial pages
    // use to find their firm.
    LoadSerialPage(m_COM1);
    LoadSerialPage(m_COM2);
    LoadCanPage();
    LoadEthernetPage();

    ui->ckbIsDisconnWhenNoComm->setChecked(pCommConnect->disconnectOnLoss);
    ui->spinDisconnRetrytimes->setValue(pCommConnect->disconnectRetries);
    ui->spinDisconnRetrytimes->setEnabled(ui->ckbIsDisconnWhenNoComm->isChecked());
    // CAN and the disconnect option are carried, not offered.
    ui->tabwCommSet->removeTab(3);
    // Hiding only takes the boxes out of sight. They keep the loaded values, and accept writes
    // them back.
    ui->spinDisconnRetrytimes->hide();
    ui->ckbIsDisconnWhenNoComm->hide();
    ui->lbDisconnRetrytimes->hide();

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    // A box's new current text goes to its rule.
    const auto wire = [this](QComboBox* box, void (ConnectDlg::*rule)(const QString&)) {
        // The signal is overloaded in Qt 5, so the int form is picked explicitly and the text is
        // read from the box at that moment.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, box, rule](int) { (this->*rule)(box->currentText()); });
    };
    // The wiring comes after the loading, so selecting stored values triggers no rule. The loaders
    // call the rules they need themselves.
    wire(ui->cbCOM1Firm, &ConnectDlg::cbCOM1FirmChanged);
    wire(ui->cbCOM2Firm, &ConnectDlg::cbCOM2FirmChanged);
    wire(ui->cbCOM1Model, &ConnectDlg::cbCOM1ModelChanged);
    wire(ui->cbCOM2Model, &ConnectDlg::cbCOM2ModelChanged);
    wire(ui->cbCANFirm, &ConnectDlg::cbCANFirmChanged);
    wire(ui->cbNet1Firm, &ConnectDlg::cbNet1FirmChanged);
    connect(ui->ckbEnableCOM1, &QCheckBox::stateChanged, this, &ConnectDlg::ckbEnableCOM1StateChanged);
    connect(ui->ckbEnableCOM2, &QCheckBox::stateChanged, this, &ConnectDlg::ckbEnableCOM2StateChanged);
    connect(ui->ckbEnableNet1, &QCheckBox::stateChanged, this, &ConnectDlg::ckbEnableNet1StateChanged);
    connect(ui->ckbIsDisconnWhenNoComm, &QCheckBox::stateChanged, this, &ConnectDlg::ckbIsDisconnStateChanged);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &ConnectDlg::btnHelpClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &ConnectDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &ConnectDlg::reject);
}

// Works in layers: fill the lists, let the firm and model rules set defaults and enabled states,
// then put the stored values over the defaults. With the rules run last, the user's saved settings
// would be replaced by defaults.
void ConnectDlg::LoadSerialPage(SerialPage& page)
{
    using namespace ConnectDlgRules;
    const HConnect& c = *Connection(page.port);
    const ExtendCommParam& settings = *c.extendParam;
    page.ckbEnable->setChecked(c.enabled);
    // The old values are kept for CheckAndUpdateAddr, which asks its questions only about what
    // differs from them.
    page.oldEnable = c.enabled;
    page.editConnName->setText(c.name);
    page.oldFirm = c.firm;
    page.oldModel = c.model;
    page.oldMultiMode = settings.multiStation;

    if (page.port == 1)
        page.cbType->addItem(QStringLiteral("RS485"));
    else
        page.cbType->addItems({QStringLiteral("RS232"), QStringLiteral("RS422"), QStringLiteral("RS485")});
    page.cbBaudrate->addItems({QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                               QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
                               QStringLiteral("57600"), QStringLiteral("115200")});
    page.cbDatabits->addItems({QStringLiteral("7"), QStringLiteral("8")});
    page.cbStopbits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    page.cbParity->addItems({QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even")});

    Utility::InitFirmList(page.cbFirm, quint8(page.port));
    // Also fills the model box for the stored firm. Selecting the firm further down does not do
    // so, since the box is not wired yet.
    FirmRules(page, c.firm);
    ModelRules(page, c.model);

    // Firm texts of both interface languages meet in their short names.
    QStringList& shortNames = pCommConnect->firmShortNames;
    // Filled once and then kept with the connections for the next opening. The position in this
    // list is used as the index in both firm boxes, so both ports must list their firms in the
    // same order.
    if (shortNames.isEmpty()) {
        for (int i = 0; i < ui->cbCOM1Firm->count(); ++i)
            shortNames << CommData::GetFirmShortName(ui->cbCOM1Firm->itemText(i));
    }
    // A firm that is not in the list gives -1, which becomes 0, so the first firm is shown.
    page.cbFirm->setCurrentIndex(qMax(0, shortNames.indexOf(CommData::GetFirmShortName(c.firm))));
    Select(page.cbModel, c.model);

    const COMParam& com = *c.comParam;
    LoadDevice(page.device, c);
    // From here the stored line settings replace those that the rules selected.
    Select(page.cbType, com.serialType);
    Select(page.cbBaudrate, QString::number(com.baudRate));
    Select(page.cbDatabits, QString::number(com.dataBits));
    Select(page.cbStopbits, QString::number(com.stopBits));
    Select(page.cbParity, Utility::GetParityText(com.parity));
    page.spinWriteAddrLength->setValue(settings.writeLength);

    // A slave port has its own station and no device; COM2 keeps showing
    // the stored device station.
    const bool slave = page.cbModel->currentText() == QLatin1String(SlaveModel);
    page.device.spinStationNum->setEnabled(slave);
    page.gbPLCSet->setEnabled(!slave);
    if (page.port == 1) {
        // On COM1 the device station is shown as 0 for a slave, whatever is stored. The minimum of
        // 1 lifts a stored own station of 0 to 1.
        if (slave) {
            page.device.spinStationNum->setMinimum(1);
            page.device.spinPLCNum->setValue(0);
        }
        page.device.spinPLCNum->setEnabled(!slave);
    }
    // Comes last because it decides what is shown and hides the device settings again for a
    // user-defined protocol. It is called directly, as the check box is not wired yet.
    EnablePortRule(page, page.ckbEnable->checkState());
}

void ConnectDlg::LoadCanPage()
{
    const HConnect& c = *Connection(4);
    ui->ckbEnableCAN->setChecked(c.enabled);
    ui->editCANConnName->setText(c.name);
    Utility::InitFirmList(ui->cbCANFirm, 4);
    ui->cbCANBaudrate->addItems({QStringLiteral("10K"), QStringLiteral("100K"), QStringLiteral("200K"),
                                 QStringLiteral("500K"), QStringLiteral("1000K")});
    // The models come from the stored firm text, not from the firm box, so they are right even
    // before the firm is selected.
    Utility::InitModelList(ui->cbCANModel, c.firm);
    ConnectDlgRules::Select(ui->cbCANFirm, c.firm);
    ConnectDlgRules::Select(ui->cbCANModel, c.model);
    ConnectDlgRules::Select(ui->cbCANBaudrate, c.canParam->speed);
    LoadDevice(m_CAN, c);
    ui->spinCANSendFreq->setValue(c.canParam->sendPeriod);
    ui->spinCANStationNum->setEnabled(false);
    // The user cannot switch CAN on or off here. The stored state decides what the page shows.
    ui->ckbEnableCAN->setEnabled(false);
    const bool on = ui->ckbEnableCAN->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->editCANConnName, ui->cbCANFirm, ui->cbCANModel})
        w->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->gbCANCommSet, ui->gbCANPLCSet, ui->lbsignCANRead,
                                                      ui->lbsignCANWrite})
        w->setVisible(on);
}

void ConnectDlg::LoadEthernetPage()
{
    const HConnect& c = *Connection(3);
    ui->ckbEnableNet1->setChecked(c.enabled);
    // Lets CheckAndUpdateAddr tell a connection that was just switched off from one that was off
    // before.
    oldEnableNet1 = c.enabled;
    ui->ckbEnableNet1->setEnabled(true);
    ui->editNet1ConnName->setText(c.name);
    Utility::InitFirmList(ui->cbNet1Firm, 3);
    ConnectDlgRules::Select(ui->cbNet1Firm, c.firm);
    Utility::InitModelList(ui->cbNet1Model, c.firm);
    ConnectDlgRules::Select(ui->cbNet1Model, c.model);
    LoadDevice(m_Net1, c);
    ui->spinNet1StationNum->setEnabled(false);

    QLineEdit* const bytes[4] = {ui->editNet1IPByte3, ui->editNet1IPByte2, ui->editNet1IPByte1,
                                 ui->editNet1IPByte0};
    // Each validator has its field as parent and is deleted with it.
    for (QLineEdit* edit : bytes)
        edit->setValidator(new RangeIntValidator(0, 255, edit));
    ui->editNet1Port->setValidator(new RangeIntValidator(0, 65535, ui->editNet1Port));
    // The leftmost field takes the most significant byte. A stored address
    // that is no IPv4 address (a damaged project) leaves the fields as the
    // form shows them, and OK asks for four numbers.
    bool ipv4 = false;
    const quint32 ip = c.ethernetParam->ipAddress.toIPv4Address(&ipv4);
    // Shifts by 24, 16, 8 and 0 bits, so 0x0A0B0C0D fills the fields with 10, 11, 12 and 13. The
    // ipv4 flag in the condition skips the whole loop for a text that could not be converted.
    for (int i = 0; ipv4 && i < 4; ++i)
        bytes[i]->setText(QString::number((ip >> (24 - 8 * i)) & 0xFF));
    ui->editNet1Port->setText(QString::number(c.ethernetParam->port));
    ckbEnableNet1StateChanged(ui->ckbEnableNet1->checkState());
}

// ---- The rules of the pages ----

void ConnectDlg::FirmRules(SerialPage& page, const QString& firm)
{
    using namespace ConnectDlgRules;
    // Once wired, the refill selects the first model and runs its rules
    // first; the firm's settings below win over them.
    Utility::InitModelList(page.cbModel, firm);
    // Every change of firm ends multi-station mode, even between firms that allow it, and the user
    // has to tick it again. On OK this can lead to the question about Ctrl addresses.
    page.device.ckbEnMultiMode->setChecked(false);
    page.device.ckbEnMultiMode->setEnabled(false);
    page.gbPLCSet->show();
    page.lbsignRead->show();
    page.lbsignWrite->show();
    // Gives COM2 a defined start, so a firm whose row names no type does not inherit the type of
    // the firm chosen before.
    if (page.port == 2)
        Select(page.cbType, "RS485");
    // General values for every firm. They must be set before the row is applied, since -1 in a row
    // means that these stay.
    page.device.spinPLCNum->setValue(2);
    page.device.spinAddrBlockGap->setValue(10);
    page.device.spinReadAddrLength->setValue(100);

    const FirmRow& row = FirmRowOf(firm);
    Select(page.cbBaudrate, row.baud);
    Select(page.cbDatabits, row.dataBits);
    Select(page.cbStopbits, row.stopBits);
    Select(page.cbParity, row.parity);
    if (row.station >= 0)
        page.device.spinPLCNum->setValue(row.station);
    page.device.ckbEnMultiMode->setEnabled(row.multiStation);
    if (page.port == 2)
        Select(page.cbType, row.com2Type);
    if (row.blockGap >= 0)
        page.device.spinAddrBlockGap->setValue(row.blockGap);
    if (row.readLength >= 0)
        page.device.spinReadAddrLength->setValue(row.readLength);
    // Has to follow the show() calls above, which bring the device settings back after a
    // user-defined protocol.
    if (row.noDeviceSettings) {
        page.gbPLCSet->hide();
        page.lbsignRead->hide();
        page.lbsignWrite->hide();
    }
}

void ConnectDlg::ModelRules(SerialPage& page, const QString& model)
{
    using namespace ConnectDlgRules;
    // Frees the boxes that a fixed-line model may have locked, so leaving RD-MLK-A/N makes the
    // line settings available again.
    for (QWidget* box : std::initializer_list<QWidget*>{page.cbType, page.cbBaudrate, page.cbDatabits,
                                                        page.cbStopbits, page.cbParity})
        box->setEnabled(true);
    if (const ModelRow* row = ModelRowOf(model)) {
        // On COM2 such a row is skipped: choosing NS600 Modbus there leaves the parity as it is.
        if (!row->com1Only || page.port == 1) {
            Select(page.cbBaudrate, row->baud);
            Select(page.cbDatabits, row->dataBits);
            Select(page.cbStopbits, row->stopBits);
            Select(page.cbParity, row->parity);
            Select(page.cbType, row->type);
        }
        // Runs after the selections, so the boxes are locked on the drive's values. The baud rate
        // box stays enabled.
        if (row->fixedLine) {
            for (QWidget* box : std::initializer_list<QWidget*>{page.cbType, page.cbDatabits, page.cbStopbits,
                                                                page.cbParity})
                box->setEnabled(false);
        }
    }
    const bool slave = model == QLatin1String(SlaveModel);
    // The minimum must change before the value. When a slave model is left, setting 0 under a
    // minimum of 1 would give 1.
    page.device.spinStationNum->setMinimum(slave ? 1 : 0);
    page.device.spinStationNum->setEnabled(slave);
    page.device.spinStationNum->setValue(slave ? 2 : 0);
    page.device.spinPLCNum->setEnabled(!slave);
    // The two stations trade places: a slave has its own station 2 and device station 0, any other
    // model has own station 0 and device station 2.
    page.device.spinPLCNum->setValue(slave ? 0 : 2);
    page.gbPLCSet->setEnabled(!slave);
    // The write length can be edited only for the Modbus RTU master. For a slave the box keeps the
    // state it had.
    if (!slave)
        page.spinWriteAddrLength->setEnabled(model == QLatin1String(MasterModel));
}

void ConnectDlg::EnablePortRule(SerialPage& page, int state)
{
    // The state is a Qt::CheckState, in which 0 is unchecked.
    const bool on = state != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{page.editConnName, page.cbFirm, page.cbModel})
        w->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{page.gbCommSet, page.gbPLCSet, page.lbsignRead,
                                                      page.lbsignWrite})
        w->setVisible(on);
    // The loop above has just shown these parts for an enabled port, so the user-defined protocol
    // has to hide them afterwards.
    if (page.cbFirm->currentText().contains(QLatin1String(ConnectDlgRules::OtherProtocol))) {
        page.gbPLCSet->hide();
        page.lbsignRead->hide();
        page.lbsignWrite->hide();
    }
}

void ConnectDlg::cbCOM1FirmChanged(const QString& firm)
{
    FirmRules(m_COM1, firm);
}

void ConnectDlg::cbCOM2FirmChanged(const QString& firm)
{
    FirmRules(m_COM2, firm);
}

void ConnectDlg::cbCOM1ModelChanged(const QString& model)
{
    ModelRules(m_COM1, model);
}

void ConnectDlg::cbCOM2ModelChanged(const QString& model)
{
    ModelRules(m_COM2, model);
}

void ConnectDlg::cbCANFirmChanged(const QString& firm)
{
    // A new CAN or Ethernet firm only refills the models. The rule tables apply to the serial
    // pages alone.
    Utility::InitModelList(ui->cbCANModel, firm);
}

void ConnectDlg::cbNet1FirmChanged(const QString& firm)
{
    Utility::InitModelList(ui->cbNet1Model, firm);
}

void ConnectDlg::ckbEnableCOM1StateChanged(int state)
{
    EnablePortRule(m_COM1, state);
}

void ConnectDlg::ckbEnableCOM2StateChanged(int state)
{
    EnablePortRule(m_COM2, state);
}

void ConnectDlg::ckbEnableNet1StateChanged(int state)
{
    const bool on = state != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->editNet1ConnName, ui->cbNet1Firm, ui->cbNet1Model})
        w->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->gbNet1CommSet, ui->gbNet1PLCSet, ui->lbsignNet1Read,
                                                      ui->lbsignNet1Write})
        w->setVisible(on);
}

void ConnectDlg::ckbIsDisconnStateChanged(int state)
{
    ui->spinDisconnRetrytimes->setEnabled(state != 0);
}

void ConnectDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QString::fromLatin1(ConnectDlgRules::HelpTopic), this);
}

// ---- OK ----

void ConnectDlg::accept()
{
    // On false the dialog stays open and no connection record has been touched.
    if (!CheckAndUpdateAddr())
        return;
    // Decides by the boxes, as the check did when it asked, so it deletes what the user has agreed
    // to.
    RemoveUserProtocolMacros();
    StoreSerialPage(m_COM1);
    StoreSerialPage(m_COM2);
    StoreCanPage();
    StoreEthernetPage();
    pCommConnect->disconnectOnLoss = ui->ckbIsDisconnWhenNoComm->isChecked();
    pCommConnect->disconnectRetries = ui->spinDisconnRetrytimes->value();
    QNProject::SetModified(4, true);
    QDialog::accept();
}

// Writes to text only when all four fields are valid. An empty field fails the conversion. The
// numbers are written anew, so "010" becomes "10".
bool ConnectDlg::EthernetAddress(QString& text) const
{
    QStringList parts;
    for (const QLineEdit* edit : {ui->editNet1IPByte3, ui->editNet1IPByte2, ui->editNet1IPByte1,
                                  ui->editNet1IPByte0}) {
        bool ok = false;
        const uint value = edit->text().toUInt(&ok, 10);
        if (!ok || value > 255)
            return false;
        parts << QString::number(value);
    }
    text = parts.join(QLatin1Char('.'));
    return true;
}

// Runs the plain checks first, then the questions, and changes the project's addresses only at the
// end. A No at any point returns false with the addresses as they were. An answer may, however,
// tick a port's check box again.
bool ConnectDlg::CheckAndUpdateAddr()
{
    using namespace ConnectDlgRules;
    const QString title = tr("警告");
    // CAN does not count, as it cannot be switched here.
    if (!ui->ckbEnableCOM1->isChecked() && !ui->ckbEnableCOM2->isChecked() && !ui->ckbEnableNet1->isChecked()) {
        UiService::Warning(this, title, tr("至少保留一个连接！"));
        return false;
    }
    const QString com1Name = ui->editCOM1ConnName->text();
    const QString com2Name = ui->editCOM2ConnName->text();
    const QString netName = ui->editNet1ConnName->text();
    // Names are required for ports that are switched off too. Only the first empty one is
    // reported.
    const QString emptyName = com1Name.isEmpty()   ? tr("COM1连接名称不能为空！")
                              : com2Name.isEmpty() ? tr("COM2连接名称不能为空！")
                              : netName.isEmpty()  ? tr("Ethernet连接名称不能为空！")
                                                   : QString();
    if (!emptyName.isEmpty()) {
        UiService::Warning(this, title, emptyName);
        return false;
    }
    if (com2Name == com1Name || netName == com1Name || com2Name == netName) {
        UiService::Warning(this, title, tr("存在重复连接名称！"));
        return false;
    }
    QString ipText;
    // Checked even while Ethernet is off, because the address is stored in either case. The text
    // itself is not used further here.
    if (!EthernetAddress(ipText)) {
        UiService::Warning(this, title, tr("IP地址必须是4个0到255之间的数！"));
        return false;
    }

    // Without an open project the list is empty, so no address is found on any port.
    AddressRewrite rewrite(g_HMI ? ProjectAddresses::All(*g_HMI) : QList<StcAddr*>());
    const auto ask = [this](const QString& text) {
        // Closing the question without an answer counts as No.
        return UiService::Question(this, tr("询问"), text) == QMessageBox::Yes;
    };
    // A port switched off: its addresses move to the other serial port when
    // that one carries the same device, else to the panel's own memory.
    struct Off
    {
        SerialPage* page;
        SerialPage* other;
        QString moveText;
        QString internalText;
    };
    const Off offs[] = {
        {&m_COM1, &m_COM2,
         tr("COM1的厂商型号与已启用的COM2一致，COM1的地址将自动改为COM2的地址，确认不启用该端口？"),
         tr("引用COM1的地址将自动改为内部地址，确认不启用该端口？")},
        {&m_COM2, &m_COM1,
         tr("COM2的厂商型号与已启用的COM1一致，COM2的地址将自动改为COM1的地址，确认不启用该端口？"),
         tr("引用COM2的地址将自动改为内部地址，确认不启用该端口？")},
    };
    for (const Off& off : offs) {
        SerialPage& page = *off.page;
        // Only a port that was on when the dialog opened and is off now needs a decision.
        if (!page.oldEnable || page.ckbEnable->isChecked())
            continue;
        // The record still holds the device that the addresses were made for. The other port is
        // read from its boxes, since that is what it will be after OK.
        const HConnect& record = *Connection(page.port);
        const SerialPage& other = *off.other;
        if (other.ckbEnable->isChecked()
            && IsSameDevice(record.firm, record.model, other.cbFirm->currentText(), other.cbModel->currentText())) {
            if (!ask(off.moveText)) {
                // A No undoes the switching off, and through the wired signal EnablePortRule shows
                // the port's settings again.
                page.ckbEnable->setChecked(true);
                return false;
            }
            // With COM1 off and the same device on COM2, an address on connection 1 goes to
            // connection 2 and keeps its register.
            rewrite.Move(page.port, other.port);
        } else if (rewrite.AnyOn(page.port)) {
            if (!ask(off.internalText)) {
                page.ckbEnable->setChecked(true);
                return false;
            }
            rewrite.ToInternal(page.port);
        }
    }
    // Ethernet has no partner port to take its addresses, so the panel's own memory is the only
    // target.
    if (oldEnableNet1 && !ui->ckbEnableNet1->isChecked() && rewrite.AnyOn(3)) {
        if (!ask(tr("引用Ethernet的地址将自动改为内部地址，确认不启用该端口？"))) {
            ui->ckbEnableNet1->setChecked(true);
            return false;
        }
        rewrite.ToInternal(3);
    }
    // A port kept on: a new device takes every address of the port, the end
    // of multi-station mode its control addresses.
    struct Kept
    {
        SerialPage* page;
        QString deviceText;
        QString multiText;
    };
    const Kept kepts[] = {
        {&m_COM1, tr("COM1的厂商型号发生了改变，引用该连接的地址将变为内部地址!"),
         tr("COM1的多机模式关闭，引用该连接的Ctrl地址将变为内部地址！")},
        {&m_COM2, tr("COM2的厂商型号发生了改变，引用该连接的地址将变为内部地址!"),
         tr("COM2的多机模式关闭，引用该连接的Ctrl地址将变为内部地址！")},
    };
    for (const Kept& kept : kepts) {
        const SerialPage& page = *kept.page;
        if (!page.oldEnable || !page.ckbEnable->isChecked())
            continue;
        // A new device raises the question only if some address uses the port, counting those
        // moved here by the step above.
        const bool deviceChanged =
            DeviceChanged(page.oldFirm, page.oldModel, page.cbFirm->currentText(), page.cbModel->currentText())
            && rewrite.AnyOn(page.port);
        // Looks for control addresses alone, since the others stay valid when only the mode ends.
        const bool multiOff = page.oldMultiMode && !page.device.ckbEnMultiMode->isChecked() && rewrite.AnyOn(page.port, true);
        QStringList lines;
        if (deviceChanged)
            lines << kept.deviceText;
        if (multiOff)
            lines << kept.multiText;
        if (lines.isEmpty())
            continue;
        // Both reasons go into one question, so the user answers once for each port.
        if (!ask(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("是否继续？")))
            return false;
        // The second argument limits the rewrite to control addresses. It is false when the device
        // changed, because then every address of the port goes, including those.
        rewrite.ToInternal(page.port, !deviceChanged);
    }
    // A user-defined protocol whose port no longer runs it goes with the
    // change: its code is not lost unasked.
    for (const SerialPage* page : {&m_COM1, &m_COM2}) {
        const QString name = page == &m_COM1 ? QStringLiteral("COM1") : QStringLiteral("COM2");
        // Empty protocol macros are dropped without a question. Only user code is worth asking
        // about.
        if (!UserProtocolRemoved(*page) || !ProtocolHasCode(name))
            continue;
        if (!ask(tr("%1的自定义协议宏指令将被删除，是否继续？").arg(name)))
            return false;
    }
    // The objects draw their addresses: the screens show the new ones at once.
    if (rewrite.Apply() && g_HMI && g_HMI->editForm) {
        // Apply stands first in the condition, so the records are written even when there is no
        // edit form to refresh.
        const FrameEditForm& form = *g_HMI->editForm;
        for (Frame* frame : form.frameList)
            frame->update();
        for (const QList<PopupForm*>* windows : {&form.popupList, &form.sysWindowList}) {
            for (PopupForm* window : *windows)
                window->update();
        }
    }
    return true;
}

// Tells only what the boxes say now, not whether the port ran a user-defined protocol before. It
// is therefore true for any port with an ordinary device.
bool ConnectDlg::UserProtocolRemoved(const SerialPage& page) const
{
    return !page.ckbEnable->isChecked()
           || !page.cbFirm->currentText().contains(QLatin1String(ConnectDlgRules::OtherProtocol));
}

// A protocol macro belongs to a port by its name, "COM1" or "COM2".
bool ConnectDlg::ProtocolHasCode(const QString& name)
{
    if (!g_HMI || !g_HMI->macroData)
        return false;
    for (const StcMacro& macro : qAsConst(g_HMI->macroData->protocolMacros)) {
        if (macro.name == name && macro.HasUserCode())
            return true;
    }
    return false;
}

void ConnectDlg::RemoveUserProtocolMacros()
{
    if (!g_HMI || !g_HMI->macroData)
        return;
    const bool keepCom1 = !UserProtocolRemoved(m_COM1);
    const bool keepCom2 = !UserProtocolRemoved(m_COM2);
    QList<StcMacro>& list = g_HMI->macroData->protocolMacros;
    bool removed = false;
    // The index moves on only when nothing was removed, because the next entry slides into the
    // freed place.
    for (int i = 0; i < list.size();) {
        const QString& name = list.at(i).name;
        if ((name == QLatin1String("COM1") && !keepCom1) || (name == QLatin1String("COM2") && !keepCom2)) {
            // The lock covers the removal and ends with this block, before the macro check starts.
            // The reference name points into the list and must not be used after removeAt.
            QMutexLocker locker(&g_MacroMutex);
            list.removeAt(i);
            removed = true;
        } else {
            ++i;
        }
    }
    // The check is started once, after both ports are done, and not at all if the list is
    // unchanged.
    if (removed) {
        QNProject::SetModified(1, true);
        g_HMI->StartMacroCheck();
    }
}

// ---- Storing ----

void ConnectDlg::LoadDevice(const DeviceBoxes& boxes, const HConnect& connection)
{
    const ExtendCommParam& settings = *connection.extendParam;
    boxes.spinStationNum->setValue(settings.hmiStation);
    boxes.spinPLCNum->setValue(settings.deviceStation);
    // The record keeps a signed 16-bit number. Reading it as unsigned brings large values back:
    // 40000 is stored as -25536 and shown as 40000 again.
    boxes.spinDelay->setValue(quint16(settings.delay));
    boxes.spinTimeout->setValue(quint16(settings.timeout));
    boxes.spinRetrytimes->setValue(settings.retries);
    boxes.spinAddrBlockGap->setValue(settings.blockGap);
    boxes.spinReadAddrLength->setValue(settings.readLength);
    boxes.ckbEnMultiMode->setChecked(settings.multiStation);
}

// The register table follows the device stored.
void ConnectDlg::StoreIdentity(HConnect& connection, const QCheckBox* ckbEnable, const QLineEdit* editConnName,
                               const QComboBox* cbFirm, const QComboBox* cbModel)
{
    connection.enabled = ckbEnable->isChecked();
    connection.name = editConnName->text();
    connection.firm = cbFirm->currentText();
    connection.model = cbModel->currentText();
    // Must follow the two assignments above, as it reads the new firm and model from the record.
    CommData::GetRegTypeList(connection.firm, connection.model, connection.regTypes);
}

void ConnectDlg::StoreDevice(const DeviceBoxes& boxes, HConnect& connection)
{
    ExtendCommParam& settings = *connection.extendParam;
    // The cast keeps the low 8 bits, so 300 would be stored as 44. The maximum of these spin boxes
    // must not exceed 255.
    settings.hmiStation = quint8(boxes.spinStationNum->value());
    settings.deviceStation = quint8(boxes.spinPLCNum->value());
    settings.delay = qint16(boxes.spinDelay->value());
    settings.timeout = qint16(boxes.spinTimeout->value());
    settings.retries = quint8(boxes.spinRetrytimes->value());
    settings.blockGap = quint8(boxes.spinAddrBlockGap->value());
    settings.readLength = quint8(boxes.spinReadAddrLength->value());
    settings.multiStation = boxes.ckbEnMultiMode->isChecked();
}

void ConnectDlg::StoreSerialPage(const SerialPage& page)
{
    HConnect& c = *Connection(page.port);
    StoreIdentity(c, page.ckbEnable, page.editConnName, page.cbFirm, page.cbModel);
    StoreDevice(page.device, c);
    COMParam& com = *c.comParam;
    com.serialType = page.cbType->currentText();
    // The items are plain numbers, so the text converts directly. A new item with a unit in its
    // text would be stored as 0.
    com.baudRate = page.cbBaudrate->currentText().toInt();
    com.dataBits = page.cbDatabits->currentText().toInt();
    com.stopBits = page.cbStopbits->currentText().toInt();
    com.parity = Utility::GetParity(page.cbParity->currentText());
    // Stored here and not in StoreDevice because only the serial pages have this box.
    c.extendParam->writeLength = qint16(page.spinWriteAddrLength->value());
}

void ConnectDlg::StoreCanPage()
{
    // The CAN tab is gone from view but its boxes still exist, since removeTab does not delete the
    // page. The loaded values pass through them back into the record.
    HConnect& c = *Connection(4);
    StoreIdentity(c, ui->ckbEnableCAN, ui->editCANConnName, ui->cbCANFirm, ui->cbCANModel);
    StoreDevice(m_CAN, c);
    c.canParam->speed = ui->cbCANBaudrate->currentText();
    c.canParam->sendPeriod = quint16(ui->spinCANSendFreq->value());
}

void ConnectDlg::StoreEthernetPage()
{
    HConnect& c = *Connection(3);
    StoreIdentity(c, ui->ckbEnableNet1, ui->editNet1ConnName, ui->cbNet1Firm, ui->cbNet1Model);
    StoreDevice(m_Net1, c);
    QString ipText;
    // If the fields do not form an address, the stored one stays. After the check in accept this
    // does not happen.
    if (EthernetAddress(ipText))
        c.ethernetParam->ipAddress = QHostAddress(ipText);
    // An empty field converts to 0. The validator's limit of 65535 keeps the number within the 16
    // bits of the cast.
    c.ethernetParam->port = quint16(ui->editNet1Port->text().toUInt());
}
