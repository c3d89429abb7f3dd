/*
 * Edits one address record through a chain of dependent widgets: the connection decides which
 * register types and station widgets are offered, and the register type decides whether the
 * address can be typed. The constructor loads the record into the widgets by hand and connects the
 * signals last; from then on the slots keep the widgets consistent. OK picks the chosen type out
 * of the connection's table, runs the address and station checks, and only then copies the widgets
 * into the record. HideStation and OfferPanelWordsOnly narrow the choice after construction
 * through flags that the slots and OK read.
 */
#include "AddressInputDlg.h"
#include "DialogKit.h"
#include "ui_addressinputdlg.h"

#include "CommConnect.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "HMI.h"
#include "StcAddr.h"
#include "StcRegType.h"
#include "UiService.h"
#include "Utility.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace AddressInputDlgImpl {

// The communication control bit of a station on a multi-station connection.
const QString CtrlType = QStringLiteral("Ctrl");

// Models that address nothing the dialog could compose.
bool IsAddressableModel(const QString& model)
{
    return model != QLatin1String("User-defined Protocol") && model != QLatin1String("Modbus RTU Slave");
}

} // namespace AddressInputDlgImpl

AddressInputDlg::AddressInputDlg(StcAddr* addr, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AddressInputDlg)
    , m_Addr(addr)
    , m_RadioGroup(new QButtonGroup(this))
{
    using namespace AddressInputDlgImpl;
    ui->setupUi(this);
    DialogKit::Prepare(this);

    const HConnect* current = Connect(m_Addr->connection);
    if (!current || !current->enabled) {
        // The search starts at 1, so connection 0 is not picked as a replacement. Connect returns
        // null past the end of the list, which ends the loop. If none is enabled, the record keeps
        // its number.
        for (int n = 1; const HConnect* c = Connect(n); ++n) {
            if (c->enabled) {
                m_Addr->connection = quint8(n);
                current = c;
                break;
            }
        }
    }

    // The name has to be set before the combo box is filled, because the entries copy it and the
    // current connection is then found by name.
    if (HConnect* panelMemory = Connect(0))
        panelMemory->name = g_CurLang == QLatin1String("English") ? QStringLiteral("Internal Register")
                                                                  : tr("内部存储器");

    for (int n = 0; const HConnect* c = Connect(n); ++n) {
        // Skipped connections make the combo index differ from the connection number, so the
        // number travels as item data. With connection 1 disabled, connection 2 sits at index 1
        // but still yields 2.
        if (c->enabled && IsAddressableModel(c->model))
            ui->cbConnect->addItem(c->name, int(quint8(n)));
    }
    if (current)
        ui->cbConnect->setCurrentIndex(ui->cbConnect->findText(current->name, Qt::MatchExactly));

    // Entry n is station n, so the combo index is used directly as the station number when loading
    // and storing.
    for (int i = 0; i <= 255; ++i)
        ui->cbDeviceAddr->addItem(QString::number(i));

    if (IsMultiStation(current)) {
        ui->rBtnManual->setEnabled(true);
        ui->rBtnInnerRegister->setEnabled(true);
        // Called directly because the group's signal is not connected yet, and idClicked reports
        // user clicks only, not setChecked.
        btnGroupClicked(m_Addr->hwFlag);
        if (m_Addr->hwFlag) {
            ui->rBtnInnerRegister->setChecked(true);
            // The station field is signed 16 bit, while a register number may reach 65535. The
            // cast restores the upper half: a stored -25536 shows as 40000.
            ui->editSlaveStation->setText(QString::number(quint16(m_Addr->station)));
        } else {
            ui->rBtnManual->setChecked(true);
            // A station outside 0 to 255 has no entry; the combo box then stays on its first one,
            // 0.
            if (m_Addr->station >= 0 && m_Addr->station < ui->cbDeviceAddr->count())
                ui->cbDeviceAddr->setCurrentIndex(m_Addr->station);
        }
    } else {
        ui->rBtnManual->setEnabled(false);
        ui->rBtnInnerRegister->setEnabled(false);
        ui->cbDeviceAddr->hide();
        ui->lbHW->hide();
        ui->editSlaveStation->hide();
    }

    m_RadioGroup->addButton(ui->rBtnManual, 0);
    m_RadioGroup->addButton(ui->rBtnInnerRegister, 1);

    FillRegTypes(current);
    const int typeIndex = ui->cbRegType->findText(m_Addr->regName, Qt::MatchExactly);
    if (typeIndex >= 0)
        ui->cbRegType->setCurrentIndex(typeIndex);
    ui->editRegAddr->setText(m_Addr->addrText);
    ui->editRegAddr->setFocus();
    ui->editRegAddr->selectAll();
    if (ui->cbRegType->currentText() == CtrlType) {
        ui->editRegAddr->setEnabled(false);
        ui->rBtnManual->setEnabled(false);
        ui->rBtnInnerRegister->setEnabled(false);
    }

    Utility::AdjustChildrenSize(this);
    // Connected after the widgets hold the record. Earlier, filling cbConnect would run
    // cbConnectIndexChanged, which resets the station to the connection's default and refills the
    // register types.
    connect(ui->cbConnect, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddressInputDlg::cbConnectIndexChanged);
    connect(ui->cbRegType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddressInputDlg::cbRegTypeChanged);
    connect(m_RadioGroup, &QButtonGroup::idClicked, this,
            &AddressInputDlg::btnGroupClicked);
    const QList<QPushButton*> keys{
        ui->btnNum0, ui->btnNum1, ui->btnNum2, ui->btnNum3, ui->btnNum4, ui->btnNum5, ui->btnNum6,
        ui->btnNum7, ui->btnNum8, ui->btnNum9, ui->btnNumA, ui->btnNumB, ui->btnNumC, ui->btnNumD,
        ui->btnNumE, ui->btnNumF, ui->btnDot,  ui->btnColon, ui->btnSlash, ui->btnBack, ui->btnClear,
        ui->btnCancel};
    for (QPushButton* key : keys)
        connect(key, &QPushButton::clicked, this, &AddressInputDlg::btnClicked);
    connect(ui->btnOK, &QPushButton::clicked, this, &AddressInputDlg::btnOKClicked);
    for (QPushButton* hidden : {ui->btnNumA, ui->btnNumB, ui->btnNumC, ui->btnNumD, ui->btnNumE, ui->btnNumF,
                                ui->btnColon, ui->btnSlash})
        hidden->hide();
}

AddressInputDlg::~AddressInputDlg()
{
    delete ui;
}

void AddressInputDlg::HideStation()
{
    // The flag outlives this one hiding: the connection and register type slots consult it before
    // showing cbDeviceAddr again, and OK then skips both checking and writing the station.
    m_StationHidden = true;
    for (QWidget* widget : {static_cast<QWidget*>(ui->lbSlaveNumber), static_cast<QWidget*>(ui->rBtnManual),
                            static_cast<QWidget*>(ui->rBtnInnerRegister), static_cast<QWidget*>(ui->cbDeviceAddr),
                            static_cast<QWidget*>(ui->lbHW), static_cast<QWidget*>(ui->editSlaveStation)})
        widget->hide();
}

void AddressInputDlg::OfferPanelWordsOnly()
{
    // Set before the refill below, since FillRegTypes reads it to leave out every type but HW.
    m_PanelWordsOnly = true;
    const HConnect* panel = Connect(0);
    {
        // Keeps clear and addItem from each running the connection slot on a half-built list; it
        // is called once by hand below.
        const QSignalBlocker quiet(ui->cbConnect);
        ui->cbConnect->clear();
        if (panel)
            ui->cbConnect->addItem(panel->name, 0);
    }
    const QSignalBlocker quiet(ui->cbRegType);
    cbConnectIndexChanged(0);
}

HConnect* AddressInputDlg::Connect(int number)
{
    if (!g_HMI || !g_HMI->commConnect)
        return nullptr;
    const QList<HConnect*>& list = g_HMI->commConnect->connects;
    return number >= 0 && number < list.size() ? list[number] : nullptr;
}

bool AddressInputDlg::IsMultiStation(const HConnect* connect)
{
    return connect && connect->extendParam && connect->extendParam->multiStation;
}

bool AddressInputDlg::IsBitKind(int kind)
{
    // Kind 0 is a plain bit number; 3 and 5 are bits inside a word, written word.bit. CheckAddress
    // parses them accordingly.
    return kind == 0 || kind == 3 || kind == 5;
}

void AddressInputDlg::FillRegTypes(const HConnect* connect)
{
    if (!connect)
        return;
    for (const StcRegType& type : connect->regTypes) {
        if (m_PanelWordsOnly && type.name != QLatin1String("HW"))
            continue;
        // Keeps the types whose kind fits the record: a bit record gets kinds 0, 3 and 5, a word
        // record the others. Entries are appended, so a caller that refills must clear the box
        // first.
        if (IsBitKind(type.kind) != m_Addr->wordFlag)
            ui->cbRegType->addItem(type.name);
    }
    // The control bit is not taken from the device table; it is offered for bit records on
    // multi-station connections only.
    if (!m_Addr->wordFlag && IsMultiStation(connect))
        ui->cbRegType->addItem(AddressInputDlgImpl::CtrlType);
}

int AddressInputDlg::SelectedConnection() const
{
    return ui->cbConnect->currentData().toInt();
}

void AddressInputDlg::btnGroupClicked(int id)
{
    ui->cbDeviceAddr->setVisible(id == 0);
    ui->lbHW->setVisible(id == 1);
    ui->editSlaveStation->setVisible(id == 1);
    if (id == 1) {
        ui->editSlaveStation->setFocus();
        ui->editSlaveStation->selectAll();
    }
}

void AddressInputDlg::cbConnectIndexChanged(int index)
{
    const HConnect* connect = Connect(ui->cbConnect->itemData(index).toInt());
    const bool multi = IsMultiStation(connect);
    // A new connection starts with a fixed station. Changing the buttons in code sends no
    // idClicked, hence the direct call to btnGroupClicked.
    ui->rBtnManual->setChecked(true);
    ui->rBtnInnerRegister->setChecked(false);
    btnGroupClicked(0);
    // Must follow btnGroupClicked(0), which shows the station box regardless of the connection and
    // of HideStation.
    ui->cbDeviceAddr->setVisible(multi && !m_StationHidden);
    if (multi && connect->extendParam)
        ui->cbDeviceAddr->setCurrentIndex(connect->extendParam->deviceStation);
    ui->rBtnManual->setEnabled(multi);
    ui->rBtnInnerRegister->setEnabled(multi);

    ui->cbRegType->clear();
    // The first type added becomes current, which runs cbRegTypeChanged unless the box's signals
    // are blocked.
    FillRegTypes(connect);
    // A word address has no bit part to adapt, so its text stays as typed.
    if (m_Addr->wordFlag)
        return;
    QString text = ui->editRegAddr->text();
    if (index == 0)
        text += QLatin1String(".0");
    else
        text = text.section(QLatin1Char('.'), 0, 0);
    ui->editRegAddr->setText(text);
    ui->editRegAddr->setFocus();
    ui->editRegAddr->selectAll();
}

void AddressInputDlg::cbRegTypeChanged(int)
{
    const bool multi = IsMultiStation(Connect(SelectedConnection()));
    if (ui->cbRegType->currentText() != AddressInputDlgImpl::CtrlType) {
        ui->editRegAddr->setEnabled(true);
        ui->editRegAddr->setFocus();
        ui->editRegAddr->selectAll();
        if (multi) {
            ui->rBtnManual->setEnabled(true);
            ui->rBtnInnerRegister->setEnabled(true);
        }
        return;
    }
    // The control bit has no address of its own: the number is fixed at 0 and the station can only
    // be a fixed one, so the edit and both station buttons are locked until another type is
    // chosen.
    ui->editRegAddr->setText(QStringLiteral("0"));
    ui->editRegAddr->setEnabled(false);
    ui->rBtnManual->setChecked(true);
    ui->cbDeviceAddr->setVisible(!m_StationHidden);
    ui->lbHW->hide();
    ui->editSlaveStation->hide();
    ui->rBtnManual->setEnabled(false);
    ui->rBtnInnerRegister->setEnabled(false);
}

void AddressInputDlg::btnClicked()
{
    QObject* key = sender();
    // Keypad input goes to the station register edit only while that has the focus, otherwise to
    // the address.
    QLineEdit* target = ui->editSlaveStation->hasFocus() ? ui->editSlaveStation : ui->editRegAddr;
    if (key == ui->btnCancel) {
        reject();
        return;
    }
    if (key == ui->btnClear) {
        target->clear();
        return;
    }
    if (key == ui->btnBack) {
        // Moving to the end also drops the selection, so Back removes just the last character: a
        // fully selected 123 becomes 12 instead of empty.
        target->end(false);
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(target, &backspace);
        return;
    }
    QString insert;
    if (key == ui->btnDot)
        insert = QStringLiteral(".");
    else if (key == ui->btnColon)
        insert = QStringLiteral(":");
    else if (key == ui->btnSlash)
        insert = QStringLiteral("/");
    else if (auto* button = qobject_cast<QPushButton*>(key))
        insert = button->text();  // a digit or A..F: the caption is the character
    // Replaces selected text. As the slots select the whole address, the first key pressed
    // afterwards starts a new one.
    target->insert(insert);
}

QString AddressInputDlg::CheckAddress(const StcRegType& type, const QString& firm) const
{
    const QString text = ui->editRegAddr->text();
    const QString formatBlank = tr("输入格式错误! ");
    const QString format = tr("输入格式错误!");
    if (text.isEmpty())
        return tr("输入地址不能为空!");
    // Equality means a mismatch here: a bit type with a word record, or a word type with a bit
    // record.
    if (IsBitKind(type.kind) == m_Addr->wordFlag)
        return tr("寄存器类型与地址要求不匹配!");

    const bool bitInWord = type.kind == 3 || type.kind == 5;
    quint64 value = 0;
    quint64 word = 0;
    bool ok = false;
    // Whole-number kinds are read in the type's own radix, so 17 in a radix 8 type is 15. Word and
    // value are then the same.
    if (type.kind == 0 || type.kind == 1 || type.kind == 2 || type.kind == 4) {
        value = text.toUInt(&ok, type.radix);
        if (!ok)
            return formatBlank;
        word = value;
    } else if (bitInWord) {
        const int dot = text.indexOf(QLatin1Char('.'));
        if (dot < 0 || dot == text.size() - 1)
            return format;
        const double fraction = text.toDouble(&ok);
        if (!ok)
            return formatBlank;
        if (fraction < 0)
            return format;
        value = text.mid(dot + 1).toUInt(&ok, 10);
        // Kind 3 has bits 0 to 7, kind 5 bits 0 to 15: 12.9 passes only for kind 5.
        if (!ok || value > (type.kind == 3 ? 7u : 15u))
            return format;
        word = text.left(dot).toUInt(&ok, 10);
        if (!ok)
            return format;
    } else {
        return formatBlank;
    }

    if (firm.contains(QLatin1String("SamKoon"))) {
        const QString& name = type.name;
        // The limits compare parsed values while the message shows octal text: octal 127 is 87 and
        // octal 1000 is 512, so 88 to 511 is the gap between the two ranges.
        if ((name == QLatin1String("X") || name == QLatin1String("Y")) && value >= 88 && value <= 511)
            return tr("输入地址超限!该地址输入范围为0~127,1000~2777");
        if ((name == QLatin1String("AI") || name == QLatin1String("AO")) && value >= 32 && value <= 99)
            return tr("输入地址超限!该地址输入范围为0~31,100~179");
    }

    // The limits apply to the word number; for 12.7 that is 12, and the bit was checked above.
    if (word < type.minimum)
        return tr("该寄存器的最小地址为: %1").arg(type.minimum);
    if (word > type.maximum)
        return tr("该寄存器的最大地址为: %1")
            .arg(bitInWord ? QString::number(type.maximum) : QString::number(type.maximum, type.radix).toUpper());
    return QString();
}

QString AddressInputDlg::CheckStation() const
{
    // A fixed station comes from the combo box and needs no check.
    if (!ui->rBtnInnerRegister->isChecked())
        return QString();
    const QString text = ui->editSlaveStation->text();
    if (text.isEmpty())
        return tr("站号寄存器地址不能为空!");
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok)
        return tr("站号寄存器地址输入格式错误!");
    if (value > 65535)
        return tr("内部寄存器的最大地址为: 65535");
    return QString();
}

void AddressInputDlg::btnOKClicked()
{
    const int number = SelectedConnection();
    const QString typeName = ui->cbRegType->currentText();
    // The control type is stored without CheckAddress, which needs an entry of the device table to
    // check against.
    if (typeName == AddressInputDlgImpl::CtrlType) {
        m_Addr->connection = quint8(number);
        if (!m_StationHidden) {
            m_Addr->hwFlag = 0;
            m_Addr->station = qint16(ui->cbDeviceAddr->currentIndex());
        }
        m_Addr->regName = typeName;
        m_Addr->addrText = ui->editRegAddr->text();
        accept();
        return;
    }

    const HConnect* connect = Connect(number);
    // If the name is not found, a word record is refused by the kind check, because the default
    // kind 0 is a bit.
    StcRegType type;  // kind 0, radix 10, 0..7999 when the table has no such name
    if (connect) {
        for (const StcRegType& candidate : connect->regTypes) {
            if (candidate.name == typeName) {
                type = candidate;
                break;
            }
        }
    }
    // Both checks run before the first write below, so a refusal leaves the record as it was.
    QString refusal = CheckAddress(type, connect ? connect->firm : QString());
    if (refusal.isEmpty() && !m_StationHidden)
        refusal = CheckStation();
    if (!refusal.isEmpty()) {
        UiService::Warning(this, tr("警告"), refusal);
        return;
    }

    m_Addr->connection = quint8(number);
    if (!m_StationHidden) {
        m_Addr->hwFlag = ui->rBtnInnerRegister->isChecked() ? 1 : 0;
        // A register above 32767 wraps to a negative value here, 40000 to -25536; the constructor
        // casts it back for display.
        m_Addr->station = ui->rBtnManual->isChecked() ? qint16(ui->cbDeviceAddr->currentIndex())
                                                      : qint16(ui->editSlaveStation->text().toUInt());
    }
    m_Addr->regName = typeName;
    m_Addr->addrText = ui->editRegAddr->text();
    accept();
}

void AddressInputDlg::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called, so its own Return handling, a click on the default button,
    // does not come on top of this.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        btnOKClicked();
}
