/*
 * Fills a form from one alarm record and turns the form back into that record when OK passes its
 * checks. The data type drives the rest: cbDataTypeTextChanged rebuilds the condition list, sets
 * the bit or word form of the address and ends in cbAlarmTypeTextChanged, which shows the value
 * fields that the condition needs. Address and messages are held in m_Addr and m_Messages until
 * accept, which runs Refusal, then the span check, then the copying. ScreenEntries and EntryNumber
 * are static because the alarm list uses the same "NNN:name" entries for its pop-up window.
 */
#include "AlarmItemDlg.h"
#include "ui_alarmitemdlg.h"

#include "AddressFields.h"
#include "DataTypes.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MultiLang.h"
#include "MyDoubleValidator.h"
#include "PopupForm.h"
#include "UiService.h"
#include "Utility.h"
#include "WatchAddrDlg.h"

#include <QButtonGroup>

namespace AlarmItemForm {

// The data types an alarm register may have, in the order offered: the bit
// first, then the word types in code order.
const quint8 DataTypes[] = {DataType_Bool,  DataType_UInt16, DataType_UInt32, DataType_Int16,
                            DataType_Int32, DataType_Bcd16,  DataType_Bcd32,  DataType_Float};


// Whether the upper limit is above the lower one, compared in the data
// type's own terms (32-bit unsigned limits above 2^31 stay unsigned).
bool LimitsOrdered(quint8 dataType, const QString& lower, const QString& upper)
{
    // Each type needs its own conversion because toInt gives 0 for text it cannot read. "1.2" and
    // "1.8" would both become 0 and be refused as unordered.
    if (dataType == DataType_Float)
        return lower.toFloat() < upper.toFloat();
    // As int, "3000000000" overflows and becomes 0, so it would count as lower than "5".
    if (dataType == DataType_UInt32)
        return lower.toUInt() < upper.toUInt();
    // The comparison is strict, here as above: equal limits are refused.
    return lower.toInt() < upper.toInt();
}

} // namespace AlarmItemForm

// The signals are connected at the very end, so filling the widgets runs no slot. Whatever a slot
// would have done is called by hand here, and the record is not written while the form is being
// built.
AlarmItemDlg::AlarmItemDlg(StcAlarmItem* alarm, bool isNew, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AlarmItemDlg)
    , m_Alarm(alarm)
    , m_IsNew(isNew)
    , m_Addr(alarm->addr)
    , m_Kinds(new QButtonGroup(this))
{
    using namespace AlarmItemForm;
    ui->setupUi(this);
    DialogKit::Prepare(this);
    // All languages are copied, since the edit field can hold the text of just one at a time.
    for (int lang = 0; lang < StcAlarmItem::LangCount; ++lang)
        m_Messages[lang] = alarm->messages[lang];

    if (g_HMI)
        ui->cbLang->addItems(g_HMI->multiLang->UsedNames());
    ui->cbLang->setCurrentIndex(0);
    ui->editAlarmMsg->setText(m_Messages[0]);

    for (quint8 code : DataTypes)
        ui->cbDataType->addItem(Utility::GetDataTypeName(code), int(code));
    // The record keeps the code in a signed byte. Going through quint8 first undoes the sign: a
    // code of 200 would be stored as -56 and must be looked up as 200 again.
    const int typeIndex = ui->cbDataType->findData(int(quint8(alarm->dataType)));
    // A code that is not offered gives -1 and falls back to the first entry, the bit type.
    ui->cbDataType->setCurrentIndex(qMax(typeIndex, 0));
    // Must come before the alarm type is looked up below, because this call fills cbAlarmType. It
    // also sets m_Addr.wordFlag before the address is shown.
    cbDataTypeTextChanged(ui->cbDataType->currentText());

    AddressFields::Show(ui->editAlarmAddr, m_Addr);
    ui->spinAlarmAddrCnt->setValue(alarm->consecutiveCount);
    // A run of alarms can be created only with a new alarm; an existing one stands for a single
    // row of the list.
    ui->spinAlarmAddrCnt->setEnabled(isNew);

    const int alarmIndex = ui->cbAlarmType->findData(int(quint8(alarm->alarmType)));
    if (alarmIndex >= 0)
        ui->cbAlarmType->setCurrentIndex(alarmIndex);
    // The call at the data type set the fields for the first condition offered; this one sets them
    // for the record's own.
    cbAlarmTypeTextChanged(ui->cbAlarmType->currentText());
    ui->editAlarmFixedValue->setText(alarm->fixedValue);
    ui->editAlarmLowerValue->setText(alarm->lowerLimit);
    ui->editAlarmUpperValue->setText(alarm->upperLimit);

    ui->spinAlarmScanPeriod->setValue(alarm->scanTime);
    Utility::SetBtnColor(ui->btnAlarmTextColor, alarm->textColor);
    for (int priority = 0; priority < 8; ++priority)
        ui->cbAlarmShowPriority->addItem(QString::number(priority));
    // A priority outside the list is pulled to its nearest end, so 9 is shown as 7.
    ui->cbAlarmShowPriority->setCurrentIndex(qBound(0, int(alarm->priority), 7));
    // the panel has no use for the priority
    ui->lbAlarmShowPriority->hide();
    // Hidden, but still filled and selected, because accept reads the priority back from this
    // combo.
    ui->cbAlarmShowPriority->hide();

    // The button ids are the values of jumpKind: 0 lists the frames, 1 the pop-up windows. They
    // reach btnSwitchTypeClicked and FillScreens unchanged.
    m_Kinds->addButton(ui->rdoFrame, 0);
    m_Kinds->addButton(ui->rdoScreen, 1);
    m_Kinds->button(alarm->jumpKind != 0 ? 1 : 0)->setChecked(true);
    ui->ckbIsSkipFrame->setChecked(alarm->jump);
    DialogKit::SetVisible({ui->rdoFrame, ui->rdoScreen, ui->cbFrame}, alarm->jump);
    FillScreens(alarm->jumpKind != 0 ? 1 : 0);
    // The colon belongs to the search text, so that the whole number has to match: "012:" finds
    // "012:Pump" but not "0123:Pump". The list must have been filled for the right kind before
    // this.
    const int target = ui->cbFrame->findText(alarm->jumpNumber + QLatin1Char(':'), Qt::MatchStartsWith);
    if (target >= 0)
        ui->cbFrame->setCurrentIndex(target);

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    connect(ui->cbLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AlarmItemDlg::cbLangIndexChanged);
    connect(ui->cbDataType, &QComboBox::currentTextChanged, this, &AlarmItemDlg::cbDataTypeTextChanged);
    connect(ui->cbAlarmType, &QComboBox::currentTextChanged, this, &AlarmItemDlg::cbAlarmTypeTextChanged);
    connect(ui->btnAlarmAddr, &QPushButton::clicked, this, &AlarmItemDlg::btnAlarmAddrClicked);
    connect(ui->btnAlarmTextColor, &QPushButton::clicked, this, &AlarmItemDlg::btnAlarmTextColorClicked);
    connect(m_Kinds, &QButtonGroup::idClicked, this, &AlarmItemDlg::btnSwitchTypeClicked);
    connect(ui->ckbIsSkipFrame, &QCheckBox::stateChanged, this, &AlarmItemDlg::ckbIsSkipFrameStateChanged);
    connect(ui->btnSetWatchAddr, &QPushButton::clicked, this, &AlarmItemDlg::slotBtnSetWatchAddrClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &AlarmItemDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &AlarmItemDlg::reject);
}

AlarmItemDlg::~AlarmItemDlg()
{
    // The widgets are children of the dialog and go with it; this frees the structure that points
    // to them.
    delete ui;
}

QStringList AlarmItemDlg::ScreenEntries(bool popupWindows, QList<int>* numbers)
{
    QStringList entries;
    // Cleared before the early return, so a caller without an open project gets two empty lists
    // and no leftovers.
    if (numbers)
        numbers->clear();
    if (!g_HMI || !g_HMI->editForm)
        return entries;
    const auto add = [&](const Frame* screen) {
        // The number is padded to three digits: screen 7 named "Pump" gives "007:Pump". Searches
        // by stored number depend on this form, so changing it breaks the lookup of saved targets.
        entries << QStringLiteral("%1:%2").arg(screen->Number(), 3, 10, QLatin1Char('0')).arg(screen->Name());
        if (numbers)
            numbers->append(screen->Number());
    };
    if (popupWindows) {
        for (const PopupForm* window : g_HMI->editForm->popupList)
            add(window);
    } else {
        for (const Frame* frame : g_HMI->editForm->frameList)
            add(frame);
    }
    return entries;
}

QString AlarmItemDlg::EntryNumber(const QString& entry)
{
    // A colon in the name does no harm: "012:Tank:2" gives "012". An empty entry gives an empty
    // number.
    return entry.section(QLatin1Char(':'), 0, 0);
}

quint8 AlarmItemDlg::ShownDataType() const
{
    // Read from the item's data, not its text, so the code does not depend on the interface
    // language.
    return quint8(ui->cbDataType->currentData().toInt());
}

quint8 AlarmItemDlg::ShownAlarmType() const
{
    return quint8(ui->cbAlarmType->currentData().toInt());
}

void AlarmItemDlg::FillScreens(int kind)
{
    ui->cbFrame->clear();
    ui->cbFrame->addItems(ScreenEntries(kind == 1));
}

void AlarmItemDlg::cbLangIndexChanged(int index)
{
    // A combo reports -1 when it has no selection, which must not reach the array.
    if (index < 0 || index >= StcAlarmItem::LangCount)
        return;
    // The order matters: the text on screen goes to the language being left before the field is
    // overwritten, and m_Lang moves last because it names that language.
    m_Messages[m_Lang] = ui->editAlarmMsg->text();
    ui->editAlarmMsg->setText(m_Messages[index]);
    m_Lang = index;
}

void AlarmItemDlg::cbDataTypeTextChanged(const QString& text)
{
    const bool bit = Utility::GetDataType(text) == DataType_Bool;
    // the alarm-type change below runs once, for the first type offered
    const QSignalBlocker blocker(ui->cbAlarmType);
    ui->cbAlarmType->clear();
    if (bit) {
        for (quint8 code : {AlarmType_BitOn, AlarmType_BitOff})
            ui->cbAlarmType->addItem(Utility::GetAlarmTypeName(code), int(code));
    } else {
        for (quint8 code : {AlarmType_FixedValue, AlarmType_InRange, AlarmType_OutOfRange})
            ui->cbAlarmType->addItem(Utility::GetAlarmTypeName(code), int(code));
        for (QLineEdit* edit : {ui->editAlarmFixedValue, ui->editAlarmLowerValue, ui->editAlarmUpperValue}) {
            // A line edit does not own its validator, so each field gets one of its own as a
            // child. A null result takes the old validator off. Validators let unfinished input
            // stand while typing, which is why Refusal checks the range again.
            MyDoubleValidator* validator = Utility::GetValidator(text);
            if (validator)
                validator->setParent(edit);
            edit->setValidator(validator);
        }
    }
    // the word types' names are longer than the bit types'
    Utility::FitComboWidth(ui->cbAlarmType);
    // Refusal parses the address text by this flag, so it has to follow each change of data type.
    m_Addr.wordFlag = !bit;
    ui->cbAlarmType->setCurrentIndex(0);
    // The blocked combo sent no signal, so the value fields are brought up to date by hand.
    cbAlarmTypeTextChanged(ui->cbAlarmType->currentText());
}

void AlarmItemDlg::cbAlarmTypeTextChanged(const QString& text)
{
    const int type = Utility::GetAlarmType(text);
    // Both flags stay false for a bit type, which hides all the value fields.
    const bool word = Utility::GetDataType(ui->cbDataType->currentText()) != DataType_Bool;
    const bool fixed = word && type == AlarmType_FixedValue;
    const bool range = word && (type == AlarmType_InRange || type == AlarmType_OutOfRange);
    DialogKit::SetVisible({ui->lbAlarmFixedValue, ui->editAlarmFixedValue}, fixed);
    DialogKit::SetVisible({ui->lbAlarmLowerValue, ui->editAlarmLowerValue, ui->lbAlarmUpperValue,
                           ui->editAlarmUpperValue},
                          range);
}

void AlarmItemDlg::btnAlarmAddrClicked()
{
    AddressFields::Pick(this, &m_Addr, ui->editAlarmAddr);
    setFocus();
}

void AlarmItemDlg::btnAlarmTextColorClicked()
{
    DialogKit::PickColour(this, ui->btnAlarmTextColor);
}

void AlarmItemDlg::ckbIsSkipFrameStateChanged(int state)
{
    // accept does not store the jump switch; this slot is where it reaches the record.
    m_Alarm->jump = state != Qt::Unchecked;
    DialogKit::SetVisible({ui->rdoFrame, ui->rdoScreen, ui->cbFrame}, m_Alarm->jump);
}

void AlarmItemDlg::btnSwitchTypeClicked(int id)
{
    FillScreens(id);
    if (ui->cbFrame->count() > 0)
        ui->cbFrame->setCurrentIndex(0);
    m_Alarm->jumpKind = qint8(id);
}

void AlarmItemDlg::slotBtnSetWatchAddrClicked()
{
    // A local dialog: it is freed here, once, whatever its answer.
    WatchAddrDlg dialog(&m_Alarm->watchAddr, &m_Alarm->watchDataType, this);
    UiService::Instance()->Exec(&dialog);
}

QString AlarmItemDlg::Refusal()
{
    using namespace AlarmItemForm;
    const quint8 dataType = ShownDataType();
    // The address is parsed for the chosen data type alone.
    const QList<ushort> types{ushort(dataType)};
    QString failure;
    // accept recognises a refusal by its text being non-empty, so each failing path has to return
    // a message.
    if (!AddressFields::Parse(m_Addr.wordFlag, ui->editAlarmAddr, m_Addr, tr("报警地址"), &failure, &types))
        return failure;
    const quint8 alarmType = ShownAlarmType();
    QString rangeText;
    // Value fields are checked only while their condition uses them, though accept stores the
    // texts of all three.
    if (dataType != DataType_Bool && alarmType == AlarmType_FixedValue) {
        const QString value = ui->editAlarmFixedValue->text();
        if (value.isEmpty())
            return tr("请输入报警值!");
        if (!Utility::CheckDataRange(dataType, value, rangeText))
            return tr("报警值格式错误：%1!").arg(rangeText);
    }
    if (dataType != DataType_Bool && (alarmType == AlarmType_InRange || alarmType == AlarmType_OutOfRange)) {
        const QString lower = ui->editAlarmLowerValue->text();
        const QString upper = ui->editAlarmUpperValue->text();
        if (lower.isEmpty())
            return tr("请输入下限值!");
        if (upper.isEmpty())
            return tr("请输入上限值!");
        if (!Utility::CheckDataRange(dataType, lower, rangeText))
            return tr("下限值格式错误：%1!").arg(rangeText);
        if (!Utility::CheckDataRange(dataType, upper, rangeText))
            return tr("上限值格式错误：%1!").arg(rangeText);
        // Comes last because the conversions are meaningful only once both texts have passed the
        // range check.
        if (!LimitsOrdered(dataType, lower, upper))
            return tr("上限值应该大于下限值!");
    }
    return QString();
}

void AlarmItemDlg::accept()
{
    // Returning without QDialog::accept keeps the dialog open with the input intact.
    const QString refusal = Refusal();
    if (!refusal.isEmpty()) {
        DialogKit::Warn(this, refusal);
        return;
    }
    const quint8 dataType = ShownDataType();
    // the range check warns by itself
    QString last;
    // Distance from the first alarm's register to the last one's: four alarms of a type taking two
    // registers give (4 - 1) * 2 = 6, a single alarm gives 0.
    const uint span = uint((ui->spinAlarmAddrCnt->value() - 1) * Utility::GetRegCount(dataType));
    if (!Utility::CheckAddrRange(m_Addr, span, last, 2))
        return;

    // The message on screen has not been put into the array yet, since that otherwise happens on a
    // language change. Without this line the latest edit would be lost.
    m_Messages[m_Lang] = ui->editAlarmMsg->text();
    m_Alarm->dataType = qint8(dataType);
    m_Alarm->consecutiveCount = qint8(ui->spinAlarmAddrCnt->value());
    m_Alarm->alarmType = qint8(ShownAlarmType());
    m_Alarm->fixedValue = ui->editAlarmFixedValue->text();
    m_Alarm->lowerLimit = ui->editAlarmLowerValue->text();
    m_Alarm->upperLimit = ui->editAlarmUpperValue->text();
    m_Alarm->scanTime = qint16(ui->spinAlarmScanPeriod->value());
    m_Alarm->textColor = Utility::GetBtnColor(ui->btnAlarmTextColor);
    m_Alarm->priority = qint8(ui->cbAlarmShowPriority->currentIndex());
    m_Alarm->addr = m_Addr;
    for (int lang = 0; lang < StcAlarmItem::LangCount; ++lang)
        m_Alarm->messages[lang] = m_Messages[lang];
    // Without any screen the index is -1 and the number empty.
    m_Alarm->jumpIndex = qint16(ui->cbFrame->currentIndex());
    m_Alarm->jumpKind = qint8(m_Kinds->checkedId() == 1 ? 1 : 0);
    m_Alarm->jumpNumber = EntryNumber(ui->cbFrame->currentText());
    QDialog::accept();
}
