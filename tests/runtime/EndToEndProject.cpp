#include "EndToEndProject.h"

#include "AlarmItemDlg.h"
#include "HisdataItemDlg.h"
#include "HisdataSampleDlg.h"
#include "AlarmItemTable.h"
#include "COMParam.h"
#include "ClockSync.h"
#include "ClockSyncDlg.h"
#include "CommConnect.h"
#include "CommData.h"
#include "DataTypes.h"
#include "EthernetParam.h"
#include "ExtendCommParam.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "PopupForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIConfigDlg.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "MultiLang.h"
#include "PLCControl.h"
#include "PLCControlDlg.h"
#include "BitSwitchFrameDlg.h"
#include "WordSwitchFrameDlg.h"
#include "FakeUiService.h"
#include "RecipeDataSet.h"
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "StcRecipe.h"

#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/AlarmShowTableDlg.h"
#include "datatables/HistoryAlarmTable.h"
#include "datatables/HistoryAlarmTableDlg.h"
#include "datatables/HistoryDataTable.h"
#include "datatables/LogTable.h"
#include "datatables/LogTableDlg.h"
#include "charts/HistoryChart.h"
#include "charts/HistoryChartDlg.h"
#include "charts/TrendChart.h"
#include "charts/TrendChartDlg.h"
#include "charts/XYTrendChart.h"
#include "displays/DateShow.h"
#include "displays/TextLabel.h"
#include "displays/TimeShow.h"
#include "displays/WeekShow.h"
#include "functions/FuncButton.h"
#include "functions/MultiFuncButton.h"
#include "functions/MultiFuncButtonDlg.h"
#include "lamps/BitLight.h"
#include "lamps/BitLightDlg.h"
#include "texts/CharShow.h"
#include "texts/CharShowDlg.h"
#include "shapes/CornerFlowBlockDlg.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateButtonDlg.h"
#include "lamps/MStateLight.h"
#include "lamps/MStateLightDlg.h"
#include "functions/FuncButtonDlg.h"
#include "meters/BasicScale.h"
#include "meters/BasicScaleDlg.h"
#include "meters/MeterShow.h"
#include "meters/MeterShowDlg.h"
#include "meters/PieChart.h"
#include "meters/PieChartDlg.h"
#include "meters/SectorDiagram.h"
#include "meters/SectorDiagramDlg.h"
#include "xycurvesbars/BarChart.h"
#include "xycurvesbars/BarChartDlg.h"
#include "xycurvesbars/DataGroup.h"
#include "xycurvesbars/XYCurveChart.h"
#include "dynamics/DynamicCircle.h"
#include "dynamics/DynamicRectangle.h"
#include "dynamics/AnimationShow.h"
#include "dynamics/GraphicsMove.h"
#include "recipes/DropDownBox.h"
#include "recipes/DropDownBoxDlg.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeSelectBoxDlg.h"
#include "recipes/RecipeShowTable.h"
#include "xycurvesbars/LocusChart.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberInputDlg.h"
#include "texts/CharInput.h"
#include "texts/CharInputDlg.h"
#include "numbers/NumberShow.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/SliderSwitch.h"
#include "stepbuttons/StepButton.h"
#include "stepbuttons/StepButtonDlg.h"
#include "messages/RollAlarmBar.h"
#include "messages/RollAlarmBarDlg.h"
#include "messages/MessageDisplay.h"
#include "messages/MessageDisplayDlg.h"
#include "messages/RollText.h"
#include "pictures/GIFImage.h"
#include "pictures/MStateImage.h"
#include "shapes/BasicRect.h"
#include "shapes/FlowBlock.h"
#include "Utility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <functional>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include <tuple>

namespace {

StcAddr DeviceAddress(int connection, bool word, const char* reg, const char* number)
{
    StcAddr addr;
    addr.wordFlag = word;
    addr.connection = connection;
    addr.regName = QString::fromLatin1(reg);
    addr.addrText = QString::fromLatin1(number);
    return addr;
}

// The test device's connection: 3 is the Modbus TCP one, 1 the serial one.
int Connection(EndToEndProject::Link link)
{
    return link == EndToEndProject::Tcp ? 3 : 1;
}

// An address of the test device.
StcAddr PlcAddress(EndToEndProject::Link link, bool word, const char* reg, const char* number)
{
    return DeviceAddress(Connection(link), word, reg, number);
}

// An object put on a screen as the editor's toolbox puts it: in the screen's
// scene and in the project's list of objects.
void Place(HMI* root, Frame* screen, QGraphicsItem* item)
{
    screen->addItem(item);
    root->editForm->AddToControlList(item);
}

// A new object of `size` placed at `at` on `screen`.
template<typename Object>
Object* PlaceNew(HMI* root, Frame* screen, QPointF at, QSizeF size)
{
    auto* made = new Object(QRectF(QPointF(0, 0), size));
    made->setPos(at);
    Place(root, screen, made);
    return made;
}

// A colour button of `dialog` clicked, the colour dialog answered with
// `colour`.
void PickColour(FakeUiService& answers, QDialog& dialog, const char* button, const QColor& colour)
{
    answers.colour = colour;
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

// OK pressed on an object's dialog held by the caller; the object takes the
// dialog's value, as the edit command does, when it accepted.
template<typename Dialog, typename Object>
bool OkInto(Dialog& dialog, Object* object)
{
    dialog.accept();
    if (dialog.result() != QDialog::Accepted)
        return false;
    object->SetProperties(dialog.Value());
    return true;
}

// OK pressed on an object's dialog, which it closes; the object takes the
// dialog's value when it accepted.
template<typename Dialog, typename Object>
bool AcceptInto(QPointer<Dialog> dialog, Object* object)
{
    dialog->accept();
    const bool accepted = dialog && dialog->result() == QDialog::Accepted;
    if (accepted)
        object->SetProperties(dialog->Value());
    delete dialog;
    return accepted;
}

// Three options of `box` and their texts in the two project languages, set
// through its dialog as a user sets them; false when the dialog refused.
bool FillDropDown(DropDownBox* box)
{
    struct Row
    {
        const char* value;
        const char* first;
        const char* second;
    };
    // the last row is the error entry: its value is the dialog's own
    const Row rows[] = {{"0", "Off", "Aus"}, {"5", "Half", "Halb"}, {"10", "Full", "Voll"}, {nullptr, "?", "??"}};
    QPointer<DropDownBoxDlg> dialog = new DropDownBoxDlg(box);
    dialog->findChild<QComboBox*>("cbStateNum")->setCurrentIndex(2);
    auto* table = dialog->findChild<QTableWidget*>("tableValue");
    auto* languages = dialog->findChild<QComboBox*>("cbLang");
    for (int lang = 0; lang < 2; ++lang) {
        languages->setCurrentIndex(lang);
        dialog->findChild<QComboBox*>("cbFontSize")->setCurrentText(QStringLiteral("16"));
        for (int row = 0; row < 4; ++row) {
            if (lang == 0 && rows[row].value)
                table->item(row, 0)->setText(QString::fromLatin1(rows[row].value));
            table->item(row, 1)->setText(QString::fromLatin1(lang == 0 ? rows[row].first : rows[row].second));
        }
    }
    return AcceptInto(dialog, box);
}

// The recipe selection box's names at 16 px and, after each choice, 77
// written to `notified`, set through its dialog; false when it refused.
bool FillRecipeSelect(RecipeSelectBox* box, const StcAddr& notified)
{
    QPointer<RecipeSelectBoxDlg> dialog = new RecipeSelectBoxDlg(box);
    dialog->findChild<QComboBox*>("cbTextFontSize")->setCurrentText(QStringLiteral("16"));
    dialog->findChild<QCheckBox*>("ckbInformReg")->setChecked(true);
    dialog->findChild<QLineEdit*>("editInformRegAddr")->setText(Utility::GetAddrText(notified));
    dialog->findChild<QLineEdit*>("editInformValue")->setText(QStringLiteral("77"));
    return AcceptInto(dialog, box);
}

} // namespace

int EndToEndProject::SetUpDevice(HMI* root, Link link, quint16 port, int baud)
{
    const int connection = Connection(link);
    HConnect& device = *root->commConnect->connects[connection];
    device.enabled = true;
    if (link == Tcp) {
        device.port = QStringLiteral("Ethernet");
        device.portKind = 2;
        device.firm = QStringLiteral("Modbus TCP");
        device.model = QStringLiteral("Modbus Master TCP/IP");
        device.ethernetParam->ipAddress = QHostAddress(QStringLiteral("127.0.0.1"));
        device.ethernetParam->port = port;
    } else {
        device.port = QStringLiteral("COM1");
        device.portKind = 1;
        device.firm = QStringLiteral("Modbus");
        device.model = QStringLiteral("Modbus RTU Master");
        // the connection dialog offers COM1 only as RS485; the default
        // interface would send the panel to the RS232 line of COM2
        device.comParam->serialType = QStringLiteral("RS485");
        device.comParam->baudRate = baud;
        device.comParam->dataBits = 8;
        device.comParam->parity = 0;
    }
    CommData::GetRegTypeList(device.firm, device.model, device.regTypes);
    device.extendParam->deviceStation = 1;
    return connection;
}

void EndToEndProject::LetTheDeviceControl(HMI* root, Link link)
{
    const int connection = Connection(link);
    HMIStatus& status = *root->hmiStatus;
    status.enCurFrameID = true;
    status.addrCurFrameID = DeviceAddress(connection, true, "MW", "300");
    status.enCurLang = true;
    status.addrCurLang = DeviceAddress(connection, true, "MW", "301");
    status.enCurUserGrade = true;
    status.addrCurUserGrade = DeviceAddress(connection, true, "MW", "302");
    status.enCurRecipeID = true;
    status.addrCurRecipeID = DeviceAddress(connection, true, "MW", "304");
    PLCControl& control = *root->plcControl;
    control.ctrlCurGrade = true;
    control.addrCtrlCurGrade = DeviceAddress(connection, true, "MW", "303");
    control.ctrlChangeRecipe = true;
    control.addrChangeRecipe = DeviceAddress(connection, true, "MW", "305");
    control.wordSwFrame = true;
    StcWordSwFrame word;
    word.addr = DeviceAddress(connection, true, "MW", "310");
    word.autoReset = true;
    control.wordSwFrameList = {word};
    control.bitSwFrame = true;
    StcBitSwFrame bit;
    bit.addr = DeviceAddress(connection, false, "MB", "20");
    bit.frameIndex = 2;
    bit.frameNo = QStringLiteral("002");
    bit.autoReset = true;
    control.bitSwFrameList = {bit};
    root->hmiConfig->hmiStart.startFrame = 1;
    ClockSync& clock = *root->clockSync;
    clock.writeTime = true;
    clock.writeAddr = DeviceAddress(connection, true, "MW", "320");
    clock.writeMode.triggerMode = true;
    clock.writeMode.triggerAddr = DeviceAddress(connection, false, "MB", "21");
}

void EndToEndProject::FlashOnAlarms(HMI* root)
{
    HMIAlarm& alarm = root->hmiConfig->hmiAlarm;
    alarm.flashOnAlarm = true;
    alarm.alarmBgColor = QColor(255, 0, 255);
}

bool EndToEndProject::TurnUpright(HMI* root)
{
    HMIConfigDlg dialog(root->hmiConfig);
    dialog.findChild<QComboBox*>(QStringLiteral("cbDisplayDirection"))->setCurrentIndex(1);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("BtnBox"))->button(QDialogButtonBox::Ok)->click();
    return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
}

bool EndToEndProject::SyncTheClockWithTheDevice(HMI* root, Link link, ClockChoice choice, QString& problem)
{
    QPointer<ClockSyncDlg> dialog = new ClockSyncDlg(root->clockSync);
    const auto field = [&choice](const char* write, const char* read) {
        return QString::fromLatin1(choice.fromDevice ? read : write);
    };
    dialog->findChild<QCheckBox*>(field("ckbWriteTime", "ckbReadTime"))->setChecked(true);
    if (choice.period < 0) {
        dialog->findChild<QRadioButton*>(field("rdoTriggerWrite", "rdoTriggerRead"))->click();
        dialog->findChild<QLineEdit*>(field("editWriteTriggerAddr", "editReadTriggerAddr"))
            ->setText(Utility::GetAddrText(PlcAddress(link, false, "MB", "22")));
    } else {
        dialog->findChild<QRadioButton*>(field("rdoPeriodWrite", "rdoPeriodRead"))->click();
        dialog->findChild<QSpinBox*>(field("spinWriteInterval", "spinReadInterval"))->setValue(choice.period);
    }
    dialog->findChild<QLineEdit*>(field("editWriteAddr", "editReadAddr"))
        ->setText(Utility::GetAddrText(PlcAddress(link, true, "MW", choice.fromDevice ? "330" : "340")));
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("BtnBox"))->button(QDialogButtonBox::Ok)->click();
    const bool accepted = !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    if (!accepted)
        problem = QStringLiteral("the clock synchronisation dialog refused OK");
    // the dialog deletes itself when it closes
    delete dialog;
    return accepted;
}

namespace {

// A variable of a macro: name, holding register, access and data type.
struct RegisterVar
{
    const char* name;
    const char* number;
    quint8 access;
    quint8 dataType = DataType_UInt16;
};

// A timer macro of 100 ms on holding registers, as the macro editor frames
// its code.
StcMacro TimerMacro(int connection, const QString& name, const QList<RegisterVar>& vars, const QString& code)
{
    StcMacro macro;
    macro.number = 2;
    macro.name = name;
    macro.kind = StcMacro::Timer;
    macro.interval = 5;
    QStringList declarations;
    for (const auto& [varName, number, access, dataType] : vars) {
        StcMacroVar var;
        var.name = QString::fromLatin1(varName);
        var.dataType = dataType;
        var.byteLength = quint8(Utility::GetByteCount(dataType));
        var.addr = DeviceAddress(connection, true, "MW", number);
        var.access = access;
        macro.vars << var;
        declarations << Utility::MakeMacroVarDecl(var.dataType, var.name) + QLatin1Char(';');
    }
    macro.source = StcMacro::TemplateSource()
                       .replace(QStringLiteral("Define\n"), QStringLiteral("Define\n") + declarations.join('\n') + '\n')
                       .replace(QStringLiteral("here\n"), QStringLiteral("here\n") + code);
    return macro;
}

} // namespace

void EndToEndProject::AddCountingMacro(HMI* root, Link link)
{
    const int connection = Connection(link);
    root->macroData->timerMacros << TimerMacro(connection, QStringLiteral("Tally"),
                                               {{"Kept", "400", 2}, {"Count", "401", 2}},
                                               QStringLiteral("Count = Count + 1;"));
    StcMacro follow = TimerMacro(connection, QStringLiteral("Follow"), {{"Source", "10000", 0}, {"Next", "402", 1}},
                                 QStringLiteral("Next = Source + 1;"));
    follow.number = 3;
    root->macroData->timerMacros << follow;
}

bool EndToEndProject::AddAlarmsOfEveryKind(HMI* root, Link link)
{
    struct Kind
    {
        quint8 dataType, alarmType;
        const char* addr;
        const char* fixed;
        const char* lower;
        const char* upper;
    };
    const Kind kinds[] = {{DataType_Bool, AlarmType_BitOff, "60", "", "", ""},
                          {DataType_UInt16, AlarmType_FixedValue, "500", "1234", "", ""},
                          {DataType_Int16, AlarmType_InRange, "501", "", "-100", "100"},
                          {DataType_UInt32, AlarmType_OutOfRange, "502", "", "3000000000", "4000000000"},
                          {DataType_Int32, AlarmType_FixedValue, "504", "-70000", "", ""},
                          {DataType_Bcd16, AlarmType_InRange, "506", "", "1000", "1999"},
                          {DataType_Bcd32, AlarmType_OutOfRange, "507", "", "0", "12345678"},
                          {DataType_Float, AlarmType_InRange, "509", "", "1.25", "2.5"},
                          {DataType_UInt16, AlarmType_OutOfRange, "511", "", "10", "20"}};
    const int connection = Connection(link);
    const auto choose = [](QComboBox* box, int code) { box->setCurrentIndex(box->findData(code)); };
    for (const Kind& kind : kinds) {
        const int number = root->alarmItemTable->alarms.size();
        StcAlarmItem alarm;
        // an alarm of the device: the dialog keeps the register's device
        alarm.addr = DeviceAddress(connection, kind.dataType != DataType_Bool, kind.dataType == DataType_Bool ? "MB" : "MW",
                                   kind.addr);
        alarm.dataType = qint8(kind.dataType);
        if (number == 10) {
            alarm.watchAddr = {DeviceAddress(connection, true, "MW", "512")};
            alarm.watchDataType = {qint8(DataType_UInt16)};
        }
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&alarm, true);
        choose(dialog->findChild<QComboBox*>("cbDataType"), kind.dataType);
        choose(dialog->findChild<QComboBox*>("cbAlarmType"), kind.alarmType);
        dialog->findChild<QLineEdit*>("editAlarmFixedValue")->setText(QString::fromLatin1(kind.fixed));
        dialog->findChild<QLineEdit*>("editAlarmLowerValue")->setText(QString::fromLatin1(kind.lower));
        dialog->findChild<QLineEdit*>("editAlarmUpperValue")->setText(QString::fromLatin1(kind.upper));
        auto* message = dialog->findChild<QLineEdit*>("editAlarmMsg");
        auto* languages = dialog->findChild<QComboBox*>("cbLang");
        message->setText(number == 10 ? QStringLiteral("%1 first %(1)d.1").arg(number)
                                      : QStringLiteral("%1 first").arg(number));
        languages->setCurrentIndex(1);
        message->setText(QStringLiteral("%1 second").arg(number));
        dialog->accept();
        const bool accepted = dialog && dialog->result() == QDialog::Accepted;
        delete dialog;
        if (!accepted)
            return false;
        root->alarmItemTable->alarms << alarm;
    }
    return true;
}

void EndToEndProject::AddWideMacro(HMI* root, Link link)
{
    root->macroData->timerMacros << TimerMacro(Connection(link), QStringLiteral("Wide"),
                                               {{"Src", "410", 0, DataType_UInt32},
                                                {"Big", "412", 1, DataType_UInt32},
                                                {"In", "414", 0, DataType_Float},
                                                {"Out", "416", 1, DataType_Float}},
                                               QStringLiteral("Big = Src + 1;\nOut = In * 2;"));
}

void EndToEndProject::AddInitMacros(HMI* root, Link link)
{
    const int connection = Connection(link);
    MacroData* frame = root->editForm->frameList.at(1)->GetMacroData();
    for (StcMacro macro : {TimerMacro(connection, QStringLiteral("Bump"), {{"Count", "403", 2}},
                                      QStringLiteral("Count = Count + 1;")),
                           TimerMacro(connection, QStringLiteral("Open"), {{"Shown", "405", 1}},
                                      QStringLiteral("Shown = 5;"))}) {
        macro.kind = StcMacro::Init;
        macro.number = 0;
        frame->initMacros << macro;
    }
}

void EndToEndProject::ShowInBcd(Link link)
{
    trend->curveCount = 2;
    trend->curves[1].dataType = DataType_Bcd16;
    trend->curves[1].valueAddr = PlcAddress(link, true, "MW", "130");
    dataGroup->dataType = DataType_Bcd16;
}

void EndToEndProject::WriteTheTrendCursor(Link link)
{
    const int connection = Connection(link);
    trend->curveCount = 2;
    trend->curves[1].dataType = DataType_Int32;
    trend->curves[1].valueAddr = DeviceAddress(connection, true, "MW", "230");
    trend->enCursorX = true;
    trend->UpdateCursorAddr(DeviceAddress(connection, true, "MW", "240"));
}

void EndToEndProject::SteerTheTrendFromTheDevice(Link link)
{
    const int connection = Connection(link);
    trend->xPattern = 2;
    trend->timeFormat = QStringLiteral("hh:mm:ss");
    trend->adjustXRange = true;
    trend->xRangeAddr = DeviceAddress(connection, true, "MW", "252");
    trend->yAxis.adjustRange = true;
    trend->yAxis.minAddr = DeviceAddress(connection, true, "MW", "250");
    trend->yAxis.maxAddr = DeviceAddress(connection, true, "MW", "251");
    trend->readTrigger = trend->readAutoReset = true;
    trend->readAddr = DeviceAddress(connection, false, "MB", "30");
    trend->clearTrigger = trend->clearAutoReset = true;
    trend->clearAddr = DeviceAddress(connection, false, "MB", "31");
}

void EndToEndProject::SampleThePanelsOwnWord()
{
    trend->curves[0].valueAddr = DeviceAddress(0, true, "HW", "200");
}

void EndToEndProject::AddMultiStateButton(HMI* root, Link link)
{
    multiState = new MStateButton(QRectF(0, 0, 120, 60));
    multiState->setPos(100, 400);
    multiState->switchMode = MStateButton::LoopIncrease;
    multiState->actOnPress = true;
    multiState->writeAddr = PlcAddress(link, true, "MW", "140");
    multiState->readAddr = multiState->writeAddr;
    Frame* recipes = root->editForm->frameList.at(2);
    Place(root, recipes, multiState);
}

void EndToEndProject::CountStatesInBcd()
{
    while (multiState->StateCount() < 17)
        multiState->AppendState();
    multiState->dataType = DataType_Bcd16;
    multiState->switchMode = MStateButton::KeyboardInput;
    multiState->actOnPress = false;
}

void EndToEndProject::OpenTheKeypadOnTheValue()
{
    input->kbShowValue = true;
}

void EndToEndProject::HideTheEntry()
{
    input->pswInputMode = true;
}

bool EndToEndProject::RestrictTheEntryThroughItsDialog(Link link, bool fromRegisters)
{
    NumberInputDlg dialog(input);
    const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
    static_cast<QCheckBox*>(find("ckbInputRangeCheck"))->setChecked(true);
    static_cast<QCheckBox*>(find("ckbIsInputRangeVariable"))->setChecked(fromRegisters);
    const auto limit = [link, fromRegisters](const char* reg, const char* value) {
        return fromRegisters ? Utility::GetAddrText(PlcAddress(link, true, "MW", reg)) : QLatin1String(value);
    };
    static_cast<QLineEdit*>(find("editInputMinValue"))->setText(limit("701", "10"));
    static_cast<QLineEdit*>(find("editInputMaxValue"))->setText(limit("700", "100"));
    if (!OkInto(dialog, input))
        return false;
    return true;
}

bool EndToEndProject::SetTheAlarmDisplaysThroughTheirDialogs()
{
    RollAlarmBarDlg bar(alarmBar);
    const auto inBar = [&bar](const char* name) { return bar.findChild<QWidget*>(QLatin1String(name)); };
    static_cast<QCheckBox*>(inBar("ckbEnShowAllAlarmMsg"))->setChecked(false);
    static_cast<QSpinBox*>(inBar("spinAlarmMsgEndIndex"))->setValue(1);
    static_cast<QSpinBox*>(inBar("spinAlarmMsgStartIndex"))->setValue(1);
    static_cast<QSpinBox*>(inBar("spinRollSpeed"))->setValue(5);
    static_cast<QRadioButton*>(inBar("rdoRollToRight"))->setChecked(true);
    if (!OkInto(bar, alarmBar))
        return false;

    HistoryAlarmTableDlg history(alarmHistory);
    const auto inTable = [&history](const char* name) { return history.findChild<QWidget*>(QLatin1String(name)); };
    static_cast<QCheckBox*>(inTable("ckbEnClearAlarmTDColumn"))->setChecked(true);
    static_cast<QCheckBox*>(inTable("ckbEnFixedColumnWidth"))->setChecked(true);
    static_cast<QSpinBox*>(inTable("spinTimeDateColumnWidth"))->setValue(150);
    static_cast<QSpinBox*>(inTable("spinClearAlarmTDColWidth"))->setValue(120);
    static_cast<QSpinBox*>(inTable("spinAlarmMsgColumnWidth"))->setValue(100);
    static_cast<QSpinBox*>(inTable("spinNumVisibleAlarmRows"))->setValue(6);
    static_cast<QComboBox*>(inTable("cbTimeShowFormat"))->setCurrentText(QStringLiteral("hh:mm:ss"));
    static_cast<QComboBox*>(inTable("cbDateShowFormat"))->setCurrentText(QStringLiteral("yyyy/MM/dd"));
    static_cast<QComboBox*>(inTable("cbClearAlarmTimeFormat"))->setCurrentText(QStringLiteral("hh:mm:ss"));
    static_cast<QComboBox*>(inTable("cbColumnTitleLang"))->setCurrentIndex(1);
    static_cast<QLineEdit*>(inTable("editAlarmMsgColumnTitle"))->setText(QStringLiteral("Meldung"));
    if (!OkInto(history, alarmHistory))
        return false;
    return true;
}

bool EndToEndProject::AddCurrentAlarmTables(HMI* root, Link link)
{
    FakeUiService answers;
    StcAlarmItem pump;
    pump.addr = PlcAddress(link, false, "MB", "7");
    {
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&pump, true);
        const auto find = [&dialog](const char* name) { return dialog->findChild<QWidget*>(QLatin1String(name)); };
        auto* message = static_cast<QLineEdit*>(find("editAlarmMsg"));
        message->setText(QStringLiteral("Pump 7 stopped"));
        static_cast<QComboBox*>(find("cbLang"))->setCurrentIndex(1);
        message->setText(QStringLiteral("泵7停止"));
        answers.colour = QColor(0, 128, 0);
        static_cast<QPushButton*>(find("btnAlarmTextColor"))->click();
        static_cast<QCheckBox*>(find("ckbIsSkipFrame"))->setChecked(true);
        auto* screens = static_cast<QComboBox*>(find("cbFrame"));
        screens->setCurrentIndex(screens->findText(QStringLiteral("002:"), Qt::MatchStartsWith));
        dialog->accept();
        const bool accepted = dialog && dialog->result() == QDialog::Accepted;
        delete dialog;
        if (!accepted)
            return false;
        root->alarmItemTable->alarms << pump;
    }

    Frame* frame = root->editForm->NewFrame(19, QStringLiteral("Current"));
    const auto table = [root, frame](QPointF at, QSizeF size) {
        return PlaceNew<AlarmShowTable>(root, frame, at, size);
    };
    const auto pick = [&answers](QDialog& dialog, const char* button, const QColor& colour) {
        PickColour(answers, dialog, button, colour);
    };

    AlarmShowTable* coloured = table({20, 20}, {460, 150});
    {
        QPointer<AlarmShowTableDlg> dialog = new AlarmShowTableDlg(coloured);
        const auto find = [&dialog](const char* name) { return dialog->findChild<QWidget*>(QLatin1String(name)); };
        pick(*dialog, "btnBorderColor", QColor(0, 0, 255));
        pick(*dialog, "btnBgColor", QColor(255, 240, 200));
        pick(*dialog, "btnColumnTitleBgColor", QColor(0, 128, 128));
        pick(*dialog, "btnColumnTitleColor", QColor(255, 255, 255));
        static_cast<QSpinBox*>(find("spinNumVisibleAlarmRows"))->setValue(4);
        static_cast<QComboBox*>(find("cbTimeShowFormat"))->setCurrentText(QStringLiteral("hh:mm:ss"));
        static_cast<QComboBox*>(find("cbDateShowFormat"))->setCurrentText(QStringLiteral("yyyy/MM/dd"));
        static_cast<QComboBox*>(find("cbColumnTitleLang"))->setCurrentIndex(1);
        static_cast<QLineEdit*>(find("editTimeDateColumn"))->setText(QStringLiteral("时间"));
        static_cast<QLineEdit*>(find("editAlarmMsgColumn"))->setText(QStringLiteral("消息"));
        static_cast<QComboBox*>(find("cbAlarmMsgFontSize"))->setCurrentText(QStringLiteral("20"));
        if (!AcceptInto(dialog, coloured))
            return false;
    }

    AlarmShowTable* messagesOnly = table({500, 20}, {280, 150});
    {
        QPointer<AlarmShowTableDlg> dialog = new AlarmShowTableDlg(messagesOnly);
        static_cast<QCheckBox*>(dialog->findChild<QWidget*>(QStringLiteral("ckbEnShowTimeDateColumn")))->setChecked(false);
        static_cast<QSpinBox*>(dialog->findChild<QWidget*>(QStringLiteral("spinNumVisibleAlarmRows")))->setValue(2);
        if (!AcceptInto(dialog, messagesOnly))
            return false;
    }

    AlarmShowTable* fixed = table({20, 200}, {500, 200});
    {
        QPointer<AlarmShowTableDlg> dialog = new AlarmShowTableDlg(fixed);
        const auto find = [&dialog](const char* name) { return dialog->findChild<QWidget*>(QLatin1String(name)); };
        static_cast<QCheckBox*>(find("ckbEnFixedColumnWidth"))->setChecked(true);
        static_cast<QSpinBox*>(find("spinTimeDateColumnWidth"))->setValue(120);
        static_cast<QSpinBox*>(find("spinAlarmMsgColumnWidth"))->setValue(200);
        static_cast<QSpinBox*>(find("spinNumVisibleAlarmRows"))->setValue(3);
        static_cast<QCheckBox*>(find("ckbShowBitCtrl"))->setChecked(true);
        static_cast<QLineEdit*>(find("editShowBitCtrl"))
            ->setText(Utility::GetAddrText(PlcAddress(link, false, "MB", "6")));
        if (!AcceptInto(dialog, fixed))
            return false;
    }
    return true;
}

bool EndToEndProject::AddLogTablesThroughTheirDialog(HMI* root, Link link)
{
    FakeUiService answers;
    Frame* frame = root->editForm->NewFrame(20, QStringLiteral("Log"));
    const auto table = [root, frame](QPointF at, QSizeF size) { return PlaceNew<LogTable>(root, frame, at, size); };
    const auto pick = [&answers](QDialog& dialog, const char* button, const QColor& colour) {
        PickColour(answers, dialog, button, colour);
    };

    LogTable* fixed = table({20, 20}, {500, 180});
    {
        QPointer<LogTableDlg> dialog = new LogTableDlg(fixed);
        const auto find = [&dialog](const char* name) { return dialog->findChild<QWidget*>(QLatin1String(name)); };
        pick(*dialog, "btnBorderColor", QColor(0, 0, 255));
        pick(*dialog, "btnBgColor", QColor(255, 240, 200));
        pick(*dialog, "btnTitleBgColor", QColor(0, 128, 128));
        pick(*dialog, "btnTitleFontColor", QColor(255, 255, 255));
        pick(*dialog, "btnFontColor", QColor(0, 0, 160));
        static_cast<QCheckBox*>(find("ckbFixColumn"))->setChecked(true);
        static_cast<QSpinBox*>(find("spinTimeWidth"))->setValue(140);
        static_cast<QSpinBox*>(find("spinUserWidth"))->setValue(90);
        static_cast<QSpinBox*>(find("spinContentWidth"))->setValue(150);
        static_cast<QSpinBox*>(find("spinRowCount"))->setValue(4);
        static_cast<QComboBox*>(find("cbLang"))->setCurrentIndex(1);
        static_cast<QLineEdit*>(find("editTimeColumn"))->setText(QStringLiteral("Time"));
        static_cast<QLineEdit*>(find("editUserColumn"))->setText(QStringLiteral("User"));
        static_cast<QLineEdit*>(find("editContentColumn"))->setText(QStringLiteral("Operation"));
        static_cast<QComboBox*>(find("cbLang"))->setCurrentIndex(0);
        if (!AcceptInto(dialog, fixed))
            return false;
    }

    LogTable* byCoil = table({540, 20}, {240, 180});
    {
        QPointer<LogTableDlg> dialog = new LogTableDlg(byCoil);
        static_cast<QCheckBox*>(dialog->findChild<QWidget*>(QStringLiteral("ckbShowBitCtrl")))->setChecked(true);
        static_cast<QLineEdit*>(dialog->findChild<QWidget*>(QStringLiteral("editShowBitCtrl")))
            ->setText(Utility::GetAddrText(PlcAddress(link, false, "MB", "8")));
        static_cast<QRadioButton*>(dialog->findChild<QWidget*>(QStringLiteral("rdoShowValidState1")))->setChecked(true);
        if (!AcceptInto(dialog, byCoil))
            return false;
    }

    LogTable* byGrade = table({20, 220}, {500, 150});
    {
        QPointer<LogTableDlg> dialog = new LogTableDlg(byGrade);
        static_cast<QSpinBox*>(dialog->findChild<QWidget*>(QStringLiteral("spinRowCount")))->setValue(3);
        static_cast<QCheckBox*>(dialog->findChild<QWidget*>(QStringLiteral("ckbShowGradeCtrl")))->setChecked(true);
        static_cast<QCheckBox*>(dialog->findChild<QWidget*>(QStringLiteral("ckbShowGrade2")))->setChecked(true);
        if (!AcceptInto(dialog, byGrade))
            return false;
    }

    const StcAddr coil9 = PlcAddress(link, false, "MB", "9");
    auto* pump = new BitButton(QRectF(0, 0, 120, 60));
    pump->setPos(560, 220);
    pump->function = BitButton::Alternate;
    pump->writeAddr = coil9;
    pump->monitorAddr = coil9;
    Place(root, frame, pump);
    StcLogVarItem variable;
    variable.name = QStringLiteral("Pump");
    variable.addrType = 0;
    variable.addr = coil9;
    root->logVarTable->variables << variable;

    const auto userButton = [root, frame](quint8 function, int x, const char* chinese, const char* english) {
        auto* button = new FuncButton(QRectF(0, 0, 100, 50));
        button->setPos(x, 400);
        button->function = function;
        button->face.texts[0] = QString::fromUtf8(chinese);
        button->face.texts[1] = QString::fromUtf8(english);
        Place(root, frame, button);
    };
    userButton(0, 560, "登录", "Login");
    userButton(1, 680, "注销", "Logout");
    StcUserPsw& fitter = root->hmiConfig->hmiUserPsw.users[1];
    fitter.enabled = 1;
    fitter.name = QStringLiteral("Fitter");
    fitter.password = QStringLiteral("1357");
    fitter.grades[1] = 1;
    return true;
}

void EndToEndProject::AddTextInput(HMI* root, Link link)
{
    textInput = new CharInput(QRectF(0, 0, 120, 60));
    textInput->setPos(240, 400);
    textInput->charCount = 8;
    textInput->writeAddr = PlcAddress(link, true, "MW", "150");
    textInput->readAddr = textInput->writeAddr;
    Frame* recipes = root->editForm->frameList.at(2);
    Place(root, recipes, textInput);
}

void EndToEndProject::TypeInPinyin()
{
    textInput->keyboardKind = CharInputData::PinyinKeyboard;
    textInput->passwordMode = true;
    textInput->RebuildText();
    QFont& font = textInput->face.styles[0].font;
    font.setFamily(Utility::GetFontSontiOrSimSun().family());
    font.setPixelSize(30);
}

void EndToEndProject::AddBitButtonChoices(HMI* root, Link link)
{
    struct Choice
    {
        quint8 function;
        bool jogState;
        bool actOnPress;
        quint8 minPressTime;
        bool needConfirm;
    };
    // A jog button always acts on press: its dialog sets the flag so.
    const Choice choices[] = {
        {BitButton::Jog, true, true, 0, false},
        {BitButton::Jog, false, true, 0, false},
        {BitButton::SetBit, false, false, 0, false},
        {BitButton::Alternate, false, true, 5, false},
        {BitButton::SetBit, false, true, 0, true},
    };
    Frame* bits = root->editForm->NewFrame(4, QStringLiteral("Bits"));
    int coil = 40;
    for (const Choice& choice : choices) {
        auto* button = new BitButton(QRectF(0, 0, 120, 60));
        button->setPos(50 + 160 * ((coil - 40) % 4), 300 + 80 * ((coil - 40) / 4));
        button->function = choice.function;
        button->jogState = choice.jogState;
        button->actOnPress = choice.actOnPress;
        button->minPressTime = choice.minPressTime;
        button->needConfirm = choice.needConfirm;
        button->confirmTimeout = 5;
        button->writeAddr = PlcAddress(link, false, "MB", QByteArray::number(coil).constData());
        button->monitorAddr = button->writeAddr;
        Place(root, bits, button);
        ++coil;
    }
    // its frame jump first in the list and acting on press
    auto* steps = new MultiFuncButton(QRectF(0, 0, 120, 60));
    steps->setPos(210, 380);
    StcMultiFunc jump;
    jump.kind = StcMultiFunc::FrameJump;
    jump.targetKind = StcMultiFunc::AFrame;
    jump.targetPos = 1;
    StcMultiFunc set;
    set.kind = StcMultiFunc::SetCoil;
    set.address = PlcAddress(link, false, "MB", "45");
    set.actOnPress = false;
    steps->steps = {jump, set};
    Place(root, bits, steps);
}

void EndToEndProject::AddWordButtonChoices(HMI* root, Link link)
{
    struct Choice
    {
        quint8 function;
        quint8 dataType;
        const char* constant;
        const char* minValue;
        const char* maxValue;
    };
    const Choice choices[] = {
        {WordButton::Add, DataType_UInt16, "7", "0", "100"},
        {WordButton::Subtract, DataType_Int16, "3", "-2", "100"},
        {WordButton::Add, DataType_Bcd16, "5", "0", "1300"},
        {WordButton::ContinuousIncrease, DataType_UInt16, "1", "0", "3"},
        {WordButton::SetConstant, DataType_Int32, "-5", "0", "0"},
        {WordButton::SetConstant, DataType_Float, "1.5", "0", "0"},
        {WordButton::InputValue, DataType_Int16, "1", "-50", "100"},
    };
    const int connection = Connection(link);
    Frame* words = root->editForm->NewFrame(7, QStringLiteral("Words"));
    int i = 0;
    int number = 500;
    for (const Choice& choice : choices) {
        const StcAddr reg = DeviceAddress(connection, true, "MW", QByteArray::number(number).constData());
        auto* button = new WordButton(QRectF(0, 0, 120, 60));
        button->setPos(50 + 160 * (i % 4), 300 + 80 * (i / 4));
        button->function = choice.function;
        button->dataType = choice.dataType;
        button->constant = QString::fromLatin1(choice.constant);
        button->minValue = QString::fromLatin1(choice.minValue);
        button->maxValue = QString::fromLatin1(choice.maxValue);
        button->repeatInterval = 1;
        button->fracDigits = choice.function == WordButton::InputValue ? 1 : 0;
        // a function chosen in the dialog acts on press, but a value entry
        // on release
        button->actOnPress = choice.function != WordButton::InputValue;
        button->writeAddr = reg;
        Place(root, words, button);
        if (i < 4) {
            auto* shown = new NumberShow(QRectF(0, 0, 120, 60));
            shown->setPos(50 + 160 * i, 100);
            shown->readAddr = reg;
            Place(root, words, shown);
        }
        number += choice.dataType == DataType_Int32 || choice.dataType == DataType_Float ? 2 : 1;
        ++i;
    }
}

void EndToEndProject::AddFrameButtonChoices(HMI* root)
{
    const auto place = [root](Frame* screen, QPointF at, quint8 function, int target) {
        auto* button = new FrameButton(QRectF(0, 0, 120, 60));
        button->setPos(at);
        button->function = function;
        if (target >= 0)
            button->targetNo = FrameButton::TargetNumberText(target, function);
        Place(root, screen, button);
        return button;
    };
    // two windows, so that a window's list position is not its number
    for (int number : {10, 11}) {
        auto* window = new PopupForm(number, QStringLiteral("Window%1").arg(number), root->editForm);
        root->editForm->NewPopupForm(window);
        if (number == 11)
            place(window, QPointF(20, 20), FrameButton::CloseDialog, -1);
    }
    // a system window numbered as window 12 would be, closed by a button
    // in it
    auto* system = new PopupForm(12, QStringLiteral("System12"), root->editForm);
    root->editForm->sysWindowList << system;
    place(system, QPointF(20, 20), FrameButton::CloseSysDialog, -1);
    Frame* screens = root->editForm->NewFrame(8, QStringLiteral("Screens"));
    place(screens, QPointF(50, 300), FrameButton::OpenDialog, 11);
    place(screens, QPointF(210, 300), FrameButton::OpenPreFrame, -1);
    place(screens, QPointF(50, 380), FrameButton::OpenSysDialog, 12);

    // Two jumps for grade 2 only, as the touch page leaves them: the first
    // asks for a login when the grade is missing, the second does not.
    for (FrameButton* button : {place(screens, QPointF(370, 300), FrameButton::OpenFrame, 2),
                                place(screens, QPointF(530, 300), FrameButton::OpenFrame, 1)}) {
        button->conditions.touchGradeCtrl.enable = true;
        button->conditions.touchGradeCtrl.userLevel = 0x02;
        button->conditions.reloginOnLowLevel = button->pos().x() < 500;
    }
    // the fitter has grade 2, the operator logged in at start none
    StcUserPsw& fitter = root->hmiConfig->hmiUserPsw.users[1];
    fitter.enabled = 1;
    fitter.name = QStringLiteral("Fitter");
    fitter.password = QStringLiteral("1357");
    fitter.grades[1] = 1;
}

void EndToEndProject::AddHistoryChart(HMI* root, Link link)
{
    const int connection = Connection(link);
    const auto reg = [connection](int number) {
        return DeviceAddress(connection, true, "MW", QByteArray::number(number).constData());
    };
    StcHisdataSample group;
    group.name = QStringLiteral("Chart");
    group.sampleCnt = 1000;
    group.interval = 1;
    StcHisdataItem level;
    level.names[0] = QStringLiteral("Level");
    level.addr = reg(160);
    StcHisdataItem flow;
    flow.names[0] = QStringLiteral("Flow");
    flow.dataType = DataType_Int32;
    flow.addr = reg(161);
    group.items << level << flow;
    root->hisdataSampleSet->groups << group;

    Frame* frame = root->editForm->NewFrame(5, QStringLiteral("History"));
    historyChart = new HistoryChart(QRectF(0, 0, 600, 300));
    historyChart->setPos(20, 20);
    historyChart->hisdataIndex = 1;
    historyChart->curveNum = 2;
    historyChart->curveStyle[0].itemIndex = 0;
    historyChart->curveStyle[1].itemIndex = 1;
    historyChart->enCurvesDisCtrl = true;
    historyChart->curvesDisCtrlAddr = reg(165);
    historyChart->enDisModeCtrl = true;
    historyChart->disModeCtrlAddr = reg(166);
    for (int j = 0; j < HistoryChartData::TimeWords; ++j) {
        historyChart->startTimeAddr[size_t(j)] = reg(167 + j);
        historyChart->endTimeAddr[size_t(j)] = reg(173 + j);
    }
    historyChart->enCursorX = true;
    historyChart->cursorWriteAddr[0] = reg(180);
    Place(root, frame, historyChart);
}

bool EndToEndProject::AddLampThroughItsDialog(HMI* root, Link link)
{
    Frame* frame = root->editForm->NewFrame(9, QStringLiteral("Lamp"));
    auto* lamp = new BitLight(QRectF(0, 0, 200, 100));
    lamp->setPos(100, 100);
    Place(root, frame, lamp);
    const auto coil = [link](const char* number) { return Utility::GetAddrText(PlcAddress(link, false, "MB", number)); };
    BitLightDlg dialog(lamp);
    const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
    static_cast<QLineEdit*>(find("editReadAddr"))->setText(coil("80"));
    static_cast<QTextEdit*>(find("editTextState0"))->setPlainText(QStringLiteral("Halt"));
    static_cast<QPushButton*>(find("btnState0DeleteImg"))->click();
    static_cast<QPushButton*>(find("btnCurState1"))->click();
    static_cast<QComboBox*>(find("cbFlashingState"))->setCurrentIndex(4);
    static_cast<QCheckBox*>(find("ckbEnControlFlashing"))->setChecked(true);
    static_cast<QLineEdit*>(find("editControlFlashingAddr"))->setText(coil("120"));
    static_cast<QTextEdit*>(find("editTextState1"))->setPlainText(QStringLiteral("Run"));
    static_cast<QPushButton*>(find("btnState1DeleteImg"))->click();
    static_cast<QComboBox*>(find("cbLang"))->setCurrentIndex(1);
    static_cast<QTextEdit*>(find("editTextState0"))->setPlainText(QStringLiteral("Stopp"));
    static_cast<QTextEdit*>(find("editTextState1"))->setPlainText(QStringLiteral("Lauf"));
    static_cast<QCheckBox*>(find("ckbShowBitCtrl"))->setChecked(true);
    static_cast<QLineEdit*>(find("editShowBitCtrl"))->setText(coil("82"));
    // as the edit command takes the dialog's value, the editor showing state 0
    if (!OkInto(dialog, lamp))
        return false;
    lamp->ShowState(0);
    return true;
}

namespace {

// OK pressed on a settings dialog, which deletes itself on closing; false,
// with the first warning it showed in `problem`, when it stayed open.
bool PressOk(QPointer<QDialog> dialog, const FakeUiService& answers, QString& problem)
{
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("BtnBox"))->button(QDialogButtonBox::Ok)->click();
    const bool accepted = !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    if (!accepted)
        problem = QStringLiteral("%1 refused OK: %2")
                      .arg(dialog ? dialog->objectName() : QString(), answers.MessageTexts().join(QLatin1Char('|')));
    delete dialog;
    return accepted;
}

// A double-click on the table's "新建" row (its last), which the dialog
// takes as New.
void NewEntry(QDialog* dialog, const char* table)
{
    auto* entries = dialog->findChild<QTableWidget*>(QLatin1String(table));
    const int row = entries->rowCount() - 1;
    entries->setCurrentCell(row, 0);
    Q_EMIT entries->cellDoubleClicked(row, 0);
}

} // namespace

bool EndToEndProject::SwitchThroughThePlcControlDialog(HMI* root, Link link, QString& problem)
{
    for (int number : {30, 31})
        root->editForm->NewPopupForm(
            new PopupForm(number, number == 30 ? QStringLiteral("Low") : QStringLiteral("High"), root->editForm));
    root->editForm->NewFrame(18, QStringLiteral("Switched"));
    const auto text = [link](bool word, const char* number) {
        return Utility::GetAddrText(PlcAddress(link, word, word ? "MW" : "MB", number));
    };
    FakeUiService answers;
    QString refused;
    // each entry dialog as the user fills it, then its OK
    const auto bitEntry = [&](const char* coil, bool onState, bool reset, bool window, const QString& target) {
        answers.onExec = [&, coil, onState, reset, window, target](QDialog* opened) {
            auto* entry = qobject_cast<BitSwitchFrameDlg*>(opened);
            if (!entry)
                return int(QDialog::Rejected);
            entry->findChild<QLineEdit*>(QStringLiteral("editBitAddr"))->setText(text(false, coil));
            entry->findChild<QRadioButton*>(QLatin1String(onState ? "rdoCondition1" : "rdoCondition0"))->click();
            entry->findChild<QCheckBox*>(QStringLiteral("ckbAutoReset"))->setChecked(reset);
            entry->findChild<QRadioButton*>(QLatin1String(window ? "rdoScreen" : "rdoFrame"))->click();
            auto* targets = entry->findChild<QComboBox*>(QStringLiteral("cbFrame"));
            targets->setCurrentIndex(targets->findText(target));
            return PressOk(entry, answers, refused) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    };
    const auto wordEntry = [&](const char* reg, bool reset, bool window) {
        answers.onExec = [&, reg, reset, window](QDialog* opened) {
            auto* entry = qobject_cast<WordSwitchFrameDlg*>(opened);
            if (!entry)
                return int(QDialog::Rejected);
            entry->findChild<QLineEdit*>(QStringLiteral("editAddr"))->setText(text(true, reg));
            entry->findChild<QCheckBox*>(QStringLiteral("ckbAutoReset"))->setChecked(reset);
            entry->findChild<QRadioButton*>(QLatin1String(window ? "rdoScreen" : "rdoFrame"))->click();
            return PressOk(entry, answers, refused) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    };
    QPointer<QDialog> dialog = new PLCControlDlg(root->plcControl);
    dialog->findChild<QCheckBox*>(QStringLiteral("ckbBitSwFrame"))->setChecked(true);
    dialog->findChild<QCheckBox*>(QStringLiteral("ckbWordSwFrame"))->setChecked(true);
    bitEntry("40", false, false, true, QStringLiteral("031:High"));
    NewEntry(dialog, "tableBitSwFrame");
    bitEntry("41", true, true, false, QStringLiteral("018:Switched"));
    NewEntry(dialog, "tableBitSwFrame");
    wordEntry("340", false, true);
    NewEntry(dialog, "tableWordSwFrame");
    wordEntry("341", true, false);
    NewEntry(dialog, "tableWordSwFrame");
    answers.onExec = nullptr;
    if (!refused.isEmpty()) {
        problem = refused;
        delete dialog;
        return false;
    }
    return PressOk(dialog, answers, problem);
}

bool EndToEndProject::AcceptThePlcControlDialog(HMI* root, QString& problem)
{
    FakeUiService answers;
    return PressOk(new PLCControlDlg(root->plcControl), answers, problem);
}

bool EndToEndProject::AddHistoryGroupThroughItsDialogs(HMI* root, Link link, QString& problem)
{
    const auto text = [link](bool word, const char* number) {
        return Utility::GetAddrText(PlcAddress(link, word, word ? "MW" : "MB", number));
    };
    struct Entry
    {
        const char* name;
        quint8 dataType;
        const char* reg;
        int count, decimals;
        bool zoom;
    };
    const Entry entries[] = {{"Temp", DataType_Int32, "760", 1, 2, false},
                             {"Flow", DataType_Float, "762", 1, 2, false},
                             {"Level", DataType_UInt16, "764", 2, 1, true}};
    StcHisdataSample group;
    FakeUiService answers;
    QString refused;
    QPointer<QDialog> dialog = new HisdataSampleDlg(&group, nullptr);
    const auto find = [&dialog](const char* name) { return dialog->findChild<QWidget*>(QLatin1String(name)); };
    for (const Entry& entry : entries) {
        answers.onExec = [&](QDialog* opened) {
            auto* item = qobject_cast<HisdataItemDlg*>(opened);
            if (!item)
                return int(QDialog::Rejected);
            const auto in = [item](const char* name) { return item->findChild<QWidget*>(QLatin1String(name)); };
            static_cast<QLineEdit*>(in("editHisdataName"))->setText(QLatin1String(entry.name));
            static_cast<QComboBox*>(in("cbHisdataType"))->setCurrentIndex(entry.dataType);
            static_cast<QLineEdit*>(in("editHisdataAddr"))->setText(text(true, entry.reg));
            static_cast<QSpinBox*>(in("spinHisdataAddrCnt"))->setValue(entry.count);
            static_cast<QSpinBox*>(in("spinHisdataFracDigits"))->setValue(entry.decimals);
            static_cast<QCheckBox*>(in("ckbHisdataZoom"))->setChecked(entry.zoom);
            static_cast<QLineEdit*>(in("editHisdataGain"))->setText(QStringLiteral("0.5"));
            static_cast<QLineEdit*>(in("editHisdataOffset"))->setText(QStringLiteral("10"));
            return PressOk(item, answers, refused) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        static_cast<QPushButton*>(find("btnNew"))->click();
    }
    answers.onExec = nullptr;
    if (!refused.isEmpty()) {
        problem = refused;
        delete dialog;
        return false;
    }
    static_cast<QLineEdit*>(find("editHisdataName"))->setText(QStringLiteral("Batch"));
    static_cast<QSpinBox*>(find("spinSampleCnt"))->setValue(3);
    static_cast<QRadioButton*>(find("rdoTriggerMode"))->click();
    static_cast<QLineEdit*>(find("editTriggerAddr"))->setText(text(false, "84"));
    static_cast<QComboBox*>(find("cbTriggerCondition"))->setCurrentIndex(0);
    static_cast<QCheckBox*>(find("ckbAutoReset"))->setChecked(true);
    static_cast<QCheckBox*>(find("ckbStopSample"))->setChecked(true);
    static_cast<QCheckBox*>(find("ckbInform"))->setChecked(true);
    static_cast<QLineEdit*>(find("editInformAddr"))->setText(text(false, "85"));
    static_cast<QSpinBox*>(find("spinPercentInform"))->setValue(67);
    if (!PressOk(dialog, answers, problem))
        return false;
    root->hisdataSampleSet->groups << group;
    return true;
}

bool EndToEndProject::AddStatesThroughTheirDialogs(HMI* root, Link link)
{
    Frame* frame = root->editForm->NewFrame(10, QStringLiteral("States"));
    const auto word = [link](const char* number) { return Utility::GetAddrText(PlcAddress(link, true, "MW", number)); };
    const auto coil = [link](const char* number) { return Utility::GetAddrText(PlcAddress(link, false, "MB", number)); };
    const auto find = [](QDialog& dialog, const char* name) {
        return dialog.findChild<QWidget*>(QLatin1String(name));
    };
    const auto texts = [&find](QDialog& dialog, const QStringList& perState) {
        auto* states = static_cast<QComboBox*>(find(dialog, "cbCurState"));
        for (int state = 0; state < perState.size(); ++state) {
            states->setCurrentIndex(state);
            static_cast<QTextEdit*>(find(dialog, "editStateText"))->setPlainText(perState.at(state));
        }
    };

    auto* stepping = new MStateButton(QRectF(0, 0, 200, 100));
    stepping->setPos(50, 50);
    Place(root, frame, stepping);
    {
        MStateButtonDlg dialog(stepping);
        static_cast<QComboBox*>(find(dialog, "cbStateSwMode"))->setCurrentIndex(MStateButtonData::LoopIncrease);
        static_cast<QRadioButton*>(find(dialog, "rdoBtnPress"))->setChecked(true);
        static_cast<QCheckBox*>(find(dialog, "ckbIsWRSameAddr"))->setChecked(false);
        static_cast<QLineEdit*>(find(dialog, "editWriteAddr"))->setText(word("160"));
        static_cast<QLineEdit*>(find(dialog, "editReadAddr"))->setText(word("161"));
        texts(dialog, {QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S2")});
        static_cast<QComboBox*>(find(dialog, "cbCurState"))->setCurrentIndex(1);
        static_cast<QPushButton*>(find(dialog, "btnDeleteImg"))->click();
        static_cast<QComboBox*>(find(dialog, "cbLang"))->setCurrentIndex(1);
        texts(dialog, {QStringLiteral("T0"), QStringLiteral("T1"), QStringLiteral("T2")});
        if (!OkInto(dialog, stepping))
            return false;
    }

    auto* constant = new MStateButton(QRectF(0, 0, 200, 100));
    constant->setPos(300, 50);
    Place(root, frame, constant);
    {
        MStateButtonDlg dialog(constant);
        static_cast<QComboBox*>(find(dialog, "cbStateSwMode"))->setCurrentIndex(MStateButtonData::WriteConstant);
        static_cast<QLineEdit*>(find(dialog, "spinWriteConstant"))->setText(QStringLiteral("2"));
        static_cast<QRadioButton*>(find(dialog, "rdoBtnRelease"))->setChecked(true);
        static_cast<QLineEdit*>(find(dialog, "editWriteAddr"))->setText(word("162"));
        static_cast<QCheckBox*>(find(dialog, "ckbNeedConfirm"))->setChecked(true);
        if (!OkInto(dialog, constant))
            return false;
    }

    auto* lamp = new MStateLight(QRectF(0, 0, 200, 100));
    lamp->setPos(50, 200);
    // as a saved project holds them: the values dialog is a dialog of its own
    lamp->customValues = QStringList{QStringLiteral("5"), QStringLiteral("70000"), QStringLiteral("9")};
    Place(root, frame, lamp);
    {
        MStateLightDlg dialog(lamp);
        static_cast<QLineEdit*>(find(dialog, "editReadAddr"))->setText(word("170"));
        static_cast<QComboBox*>(find(dialog, "cbDataType"))->setCurrentIndex(1);
        static_cast<QRadioButton*>(find(dialog, "rdoCustomState"))->click();
        texts(dialog, {QStringLiteral("Five"), QStringLiteral("Many"), QStringLiteral("Nine")});
        if (!OkInto(dialog, lamp))
            return false;
    }

    auto* language = new FuncButton(QRectF(0, 0, 200, 100));
    language->setPos(300, 200);
    Place(root, frame, language);
    {
        FuncButtonDlg dialog(language);
        auto* functions = static_cast<QComboBox*>(find(dialog, "cbFunc"));
        functions->setCurrentIndex(functions->findData(int(FuncButton::SwitchLanguage)));
        static_cast<QComboBox*>(find(dialog, "cbSwitchLang"))->setCurrentIndex(1);
        static_cast<QRadioButton*>(find(dialog, "rdoBtnRelease"))->setChecked(true);
        static_cast<QCheckBox*>(find(dialog, "ckbInformBit"))->setChecked(true);
        static_cast<QLineEdit*>(find(dialog, "editInformBitAddr"))->setText(coil("90"));
        static_cast<QRadioButton*>(find(dialog, "rdoInformState1"))->setChecked(true);
        if (!OkInto(dialog, language))
            return false;
    }
    // as the editor shows them after the edit commands, state 0
    stepping->ShowState(0);
    constant->ShowState(0);
    lamp->ShowState(0);
    return true;
}

bool EndToEndProject::AddImportedPictures(HMI* root, Link link, const QString& sources)
{
    Frame* frame = root->editForm->NewFrame(13, QStringLiteral("Pictures"));
    auto* pictures = new MStateImage(QRectF(0, 0, 120, 60));
    pictures->setPos(100, 100);
    pictures->stateType = MStateImageData::WordState;
    pictures->readAddr = PlcAddress(link, true, "MW", "720");
    pictures->ResizeStates(6);
    pictures->imgList.paths.clear();
    pictures->imgList.svgFlags.clear();
    Place(root, frame, pictures);
    if (!QDir().mkpath(sources))
        return false;

    struct Source
    {
        const char* name;
        const char* format;
        QSize size;
        QColor colour;
    };
    const Source files[] = {
        {"red.png", "PNG", {400, 200}, Qt::red},        {"green.bmp", "BMP", {40, 20}, Qt::green},
        {"blue.jpg", "JPEG", {1000, 800}, Qt::blue},   {"yellow.svg", nullptr, {}, Qt::yellow},
        {"magenta.png", "PNG", {50, 50}, Qt::magenta}, {"cyan.png", "PNG", {50, 50}, Qt::cyan},
    };
    QStringList imported;
    for (const Source& file : files) {
        const QString path = sources + QLatin1Char('/') + QLatin1String(file.name);
        if (file.format) {
            QImage image(file.size, QImage::Format_RGB32);
            image.fill(file.colour);
            if (!image.save(path, file.format))
                return false;
        } else {
            QFile svg(path);
            if (!svg.open(QIODevice::WriteOnly)
                || svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"30\">"
                             "<rect width=\"60\" height=\"30\" fill=\"#ffff00\"/></svg>")
                       < 0)
                return false;
        }
        const QString copy = Utility::ImportPicFile(path, nullptr);
        if (copy.isEmpty())
            return false;
        imported << copy;
    }
    for (int i = 0; i < imported.size(); ++i) {
        const bool svg = QFileInfo(imported.at(i)).suffix() == QLatin1String("svg");
        pictures->faces[size_t(i)].picture.SetPath(imported.at(i), svg);
        pictures->imgList.paths << imported.at(i);
        pictures->imgList.svgFlags << svg;
    }
    // a copy damaged and a copy lost after the import
    QFile damaged(imported.at(4));
    if (!damaged.open(QIODevice::ReadWrite) || !damaged.resize(20))
        return false;
    damaged.close();
    return QFile::remove(imported.at(5));
}

bool EndToEndProject::AddTextShowsThroughTheirDialog(HMI* root, Link link)
{
    struct Choice
    {
        const char* reg;
        int count;
        bool swapped;
        bool masked;
    };
    const Choice choices[] = {
        {"600", 5, false, false}, {"610", 5, true, false}, {"620", 3, false, true},
        {"630", 1, false, false}, {"640", 64, true, false},
    };
    Frame* frame = root->editForm->NewFrame(12, QStringLiteral("Texts"));
    int top = 20;
    for (const Choice& choice : choices) {
        auto* text = new CharShow(QRectF(0, 0, 760, 60));
        text->setPos(20, top);
        top += 80;
        Place(root, frame, text);
        CharShowDlg dialog(text);
        const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
        static_cast<QLineEdit*>(find("editReadAddr"))
            ->setText(Utility::GetAddrText(PlcAddress(link, true, "MW", choice.reg)));
        static_cast<QSpinBox*>(find("spinNumChar"))->setValue(choice.count);
        static_cast<QCheckBox*>(find("ckbSwapByte"))->setChecked(choice.swapped);
        static_cast<QCheckBox*>(find("ckbPswShowMode"))->setChecked(choice.masked);
        if (!OkInto(dialog, text))
            return false;
    }
    return true;
}

namespace {

// A chart's dialog as a user fills it: its widgets by name.
template<typename Widget>
Widget* Field(QDialog& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QLatin1String(name));
}

// OK on a chart's dialog; the chart takes the dialog's value when it
// accepted, else `problem` holds what the dialog said.
template<typename Dialog, typename Chart>
bool AcceptChart(Dialog& dialog, Chart* chart, const FakeUiService& answers, QString& problem)
{
    dialog.accept();
    if (dialog.result() != QDialog::Accepted) {
        problem = QStringLiteral("%1 refused OK: %2")
                      .arg(dialog.objectName(), answers.MessageTexts().join(QLatin1Char('|')));
        return false;
    }
    chart->SetProperties(dialog.Value());
    return true;
}

} // namespace

bool EndToEndProject::AddChartsThroughTheirDialogs(HMI* root, Link link, QString& problem)
{
    FakeUiService answers;
    const auto reg = [link](int number) {
        return Utility::GetAddrText(PlcAddress(link, true, "MW", QByteArray::number(number).constData()));
    };
    Frame* frame = root->editForm->NewFrame(15, QStringLiteral("Charts"));

    auto* trend = PlaceNew<TrendChart>(root, frame, {20, 20}, {380, 260});
    {
        TrendChartDlg dialog(trend);
        Field<QSpinBox>(dialog, "spinSamplePeriod")->setValue(5);
        Field<QSpinBox>(dialog, "spinRecordCount")->setValue(200);
        Field<QSpinBox>(dialog, "spinNumCurves")->setValue(3);
        struct Curve
        {
            int dataType, address, lineType, style;
        };
        const Curve curves[] = {{0, 190, 6, 1}, {3, 191, 2, 0}, {2, 193, 3, 0}};
        for (int n = 1; n <= 3; ++n) {
            const Curve& c = curves[n - 1];
            const auto named = [n](const char* pattern) { return QString::fromLatin1(pattern).arg(n).toLatin1(); };
            Field<QComboBox>(dialog, named("cbCurve%1DataType").constData())->setCurrentIndex(c.dataType);
            Field<QLineEdit>(dialog, named("editCurve%1Addr").constData())->setText(reg(c.address));
            Field<QComboBox>(dialog, named("cbCurve%1LineType").constData())->setCurrentIndex(c.lineType);
            Field<QComboBox>(dialog, named("cbCurve%1Style").constData())->setCurrentIndex(c.style);
        }
        PickColour(answers, dialog, "btnCurve1Color", QColor(0, 0, 255));
        Field<QComboBox>(dialog, "cbXAxisPattern")->setCurrentIndex(1);
        Field<QSpinBox>(dialog, "spinNumMajorScaleX")->setValue(3);
        Field<QComboBox>(dialog, "cbTimeFormat")->setCurrentText(QStringLiteral("hh:mm:ss"));
        Field<QComboBox>(dialog, "cbDateFormat")->setCurrentText(QStringLiteral("MM/dd/yy"));
        Field<QLineEdit>(dialog, "editXAxisRange")->setText(QStringLiteral("60"));
        Field<QSpinBox>(dialog, "spinNumMajorScaleY")->setValue(5);
        Field<QSpinBox>(dialog, "spinNumMinorScaleY")->setValue(1);
        Field<QSpinBox>(dialog, "spinYValueTotalDigits")->setValue(5);
        Field<QSpinBox>(dialog, "spinYValueFracDigits")->setValue(1);
        Field<QLineEdit>(dialog, "editUnit")->setText(QStringLiteral("kg"));
        Field<QLineEdit>(dialog, "editYAxisMinValue")->setText(QStringLiteral("-100"));
        Field<QLineEdit>(dialog, "editYAxisMaxValue")->setText(QStringLiteral("400"));
        PickColour(answers, dialog, "btnGridColor", QColor(0, 128, 0));
        PickColour(answers, dialog, "btnScaleColor", QColor(128, 0, 128));
        Field<QSpinBox>(dialog, "spinBgTransparency")->setValue(128);
        Field<QCheckBox>(dialog, "ckbEnShowGridX")->setChecked(true);
        Field<QCheckBox>(dialog, "ckbEnShowGridY")->setChecked(true);
        Field<QCheckBox>(dialog, "ckbDrawPointSign")->setChecked(true);
        Field<QCheckBox>(dialog, "ckbEnShowHorizontalScrollBar")->setChecked(true);
        if (!AcceptChart(dialog, trend, answers, problem))
            return false;
    }

    StcHisdataSample looks;
    looks.name = QStringLiteral("Looks");
    looks.sampleCnt = 1000;
    looks.interval = 1;
    const std::tuple<const char*, const char*, qint8> items[] = {
        {"A", "195", DataType_UInt16}, {"B", "196", DataType_Int32}, {"C", "198", DataType_Int16}};
    for (const auto& [name, address, dataType] : items) {
        StcHisdataItem item;
        item.names[0] = QString::fromLatin1(name);
        item.addr = PlcAddress(link, true, "MW", address);
        item.dataType = dataType;
        looks.items << item;
    }
    root->hisdataSampleSet->groups << looks;

    auto* history = PlaceNew<HistoryChart>(root, frame, {420, 20}, {360, 260});
    {
        HistoryChartDlg dialog(history);
        auto* groups = Field<QComboBox>(dialog, "cbHisDataSample");
        groups->setCurrentIndex(groups->findText(looks.name));
        Field<QSpinBox>(dialog, "spinNumCurves")->setValue(3);
        const int sources[] = {2, 0, 1};
        for (int n = 1; n <= 3; ++n) {
            Field<QComboBox>(dialog, QString::fromLatin1("cbCurve%1DataSrc").arg(n).toLatin1().constData())
                ->setCurrentIndex(sources[n - 1]);
        }
        PickColour(answers, dialog, "btnCurve1Color", QColor(255, 128, 0));
        Field<QSpinBox>(dialog, "spinScaleXRangeMinute")->setValue(2);
        Field<QSpinBox>(dialog, "spinNumMajorScaleY")->setValue(4);
        Field<QLineEdit>(dialog, "editYAxisMinValue")->setText(QStringLiteral("-50"));
        Field<QLineEdit>(dialog, "editYAxisMaxValue")->setText(QStringLiteral("150"));
        Field<QCheckBox>(dialog, "ckbEnShowGridX")->setChecked(true);
        Field<QCheckBox>(dialog, "ckbDrawPointSign")->setChecked(true);
        Field<QCheckBox>(dialog, "ckbDrawConnectLine")->setChecked(false);
        if (!AcceptChart(dialog, history, answers, problem))
            return false;
    }
    return true;
}

bool EndToEndProject::AddMetersThroughTheirDialogs(HMI* root, Link link, QString& problem)
{
    FakeUiService answers;
    const auto reg = [link](int number) {
        return Utility::GetAddrText(PlcAddress(link, true, "MW", QByteArray::number(number).constData()));
    };
    // a line edit typed into and left, as a user does
    const auto type = [](QDialog& dialog, const char* name, const QString& text) {
        auto* edit = Field<QLineEdit>(dialog, name);
        edit->setText(text);
        emit edit->editingFinished();
    };
    Frame* frame = root->editForm->NewFrame(24, QStringLiteral("Meters"));

    // a square sector diagram of a register's type and range, the rest as
    // `more` fills its dialog
    const auto sector = [&](QPointF at, double side, int typeIndex, int address, const char* low, const char* high,
                            const std::function<void(SectorDiagramDlg&)>& more) {
        auto* diagram = PlaceNew<SectorDiagram>(root, frame, at, {side, side});
        SectorDiagramDlg dialog(diagram);
        Field<QComboBox>(dialog, "cbDataType")->setCurrentIndex(typeIndex);
        Field<QLineEdit>(dialog, "editReadAddr")->setText(reg(address));
        type(dialog, "editRangeMinValue", QString::fromLatin1(low));
        type(dialog, "editRangeMaxValue", QString::fromLatin1(high));
        more(dialog);
        return AcceptChart(dialog, diagram, answers, problem);
    };
    const bool sectors =
        sector({20, 20}, 180, 0, 900, "10", "110",
               [&](SectorDiagramDlg& dialog) {
                   Field<QCheckBox>(dialog, "ckbOverRangeColor")->setChecked(true);
                   type(dialog, "editLowerLimitValue", QStringLiteral("30"));
                   type(dialog, "editUpperLimitValue", QStringLiteral("90"));
                   PickColour(answers, dialog, "btnLowerStyleColor", QColor(0, 0, 255));
               })
        && sector({220, 20}, 180, 2, 901, "-100", "100",
                  [&](SectorDiagramDlg& dialog) {
                      Field<QRadioButton>(dialog, "rdoAntiClockwise")->click();
                      Field<QSpinBox>(dialog, "spinAngle")->setValue(270);
                      Field<QSpinBox>(dialog, "spinNumMajorScale")->setValue(5);
                      Field<QSpinBox>(dialog, "spinNumMinorScale")->setValue(2);
                      type(dialog, "editScaleMarkMinValue", QStringLiteral("-1000"));
                      type(dialog, "editScaleMarkMaxValue", QStringLiteral("1000"));
                      Field<QSpinBox>(dialog, "spinScaleMarkTotalDigits")->setValue(4);
                      Field<QSpinBox>(dialog, "spinScaleMarkFracDigits")->setValue(1);
                      PickColour(answers, dialog, "btnPieBgStyleColor", QColor(255, 128, 0));
                  })
        && sector({420, 20}, 180, 3, 902, "-100000", "100000",
                  [&](SectorDiagramDlg& dialog) {
                      Field<QSpinBox>(dialog, "spinStartAngle")->setValue(0);
                      Field<QSpinBox>(dialog, "spinAngle")->setValue(360);
                      Field<QCheckBox>(dialog, "ckbShowScale")->setChecked(false);
                  })
        && sector({600, 350}, 120, 4, 930, "-1.5", "1.5", [](SectorDiagramDlg&) {})
        && sector({720, 360}, 80, 1, 932, "0", "4294967295", [](SectorDiagramDlg&) {});
    if (!sectors)
        return false;

    const auto pie = [&](QPointF at, int slices, int dataType, int address) -> PieChart* {
        auto* chart = PlaceNew<PieChart>(root, frame, at, {160, 160});
        PieChartDlg dialog(chart);
        Field<QComboBox>(dialog, "cbTotalDigital")->setCurrentIndex(slices - 1);
        Field<QComboBox>(dialog, "cbDataType")->setCurrentIndex(dataType);
        Field<QLineEdit>(dialog, "editControlAddr")->setText(reg(address));
        if (slices >= 2)
            PickColour(answers, dialog, "btnDigital2", QColor(255, 128, 0));
        return AcceptChart(dialog, chart, answers, problem) ? chart : nullptr;
    };
    if (!pie({20, 240}, 3, 0, 910) || !pie({200, 240}, 4, 1, 914) || !pie({380, 240}, 5, 0, 924))
        return false;

    auto* upright = PlaceNew<BasicScale>(root, frame, {620, 20}, {60, 200});
    {
        BasicScaleDlg dialog(upright);
        if (!AcceptChart(dialog, upright, answers, problem))
            return false;
    }
    auto* lying = PlaceNew<BasicScale>(root, frame, {580, 280}, {200, 60});
    {
        BasicScaleDlg dialog(lying);
        Field<QRadioButton>(dialog, "rdoScalePosUp")->click();
        Field<QRadioButton>(dialog, "rdoScaleDirectionLeft")->click();
        Field<QSpinBox>(dialog, "spinNumMajorScale")->setValue(4);
        Field<QSpinBox>(dialog, "spinNumMinorScale")->setValue(2);
        Field<QSpinBox>(dialog, "spinScaleMarkFracDigits")->setValue(1);
        PickColour(answers, dialog, "btnScaleColor", QColor(0, 128, 0));
        if (!AcceptChart(dialog, lying, answers, problem))
            return false;
    }
    auto* blinking = PlaceNew<BasicScale>(root, frame, {700, 20}, {80, 200});
    {
        BasicScaleDlg dialog(blinking);
        Field<QRadioButton>(dialog, "rdoScalePosLeft")->click();
        Field<QComboBox>(dialog, "cbScaleMarkFontSize")->setCurrentText(QStringLiteral("10"));
        type(dialog, "editScaleMarkMinValue", QStringLiteral("-50"));
        type(dialog, "editScaleMarkMaxValue", QStringLiteral("50"));
        Field<QComboBox>(dialog, "cbFlashingState")->setCurrentIndex(1);
        if (!AcceptChart(dialog, blinking, answers, problem))
            return false;
    }
    return true;
}

bool EndToEndProject::AddMessagesThroughTheirDialog(HMI* root, Link link)
{
    struct State
    {
        const char* first;
        const char* second;
        int flashing;
        const char* flashBit;
        int displayWay;
    };
    struct Choice
    {
        int dataType;
        bool word;
        const char* address;
        QList<State> states;
    };
    const Choice choices[] = {
        {0, true, "780", {{"Idle", "空闲", 0, nullptr, 0}, {"Busy", "运行", 1, nullptr, 0}, {"Done", "完成", 3, "132", 0}}},
        {2, false, "130", {{"Off", nullptr, 0, nullptr, 0}, {"On", nullptr, 0, nullptr, 0}}},
        {1, true, "782", {{"Zero", nullptr, 0, nullptr, 0}, {"One", nullptr, 0, nullptr, 0}, {"Two", nullptr, 0, nullptr, 2}}},
    };
    Frame* frame = root->editForm->NewFrame(21, QStringLiteral("Messages"));
    int top = 50;
    for (const Choice& choice : choices) {
        auto* message = new MessageDisplay(QRectF(0, 0, 300, 80));
        message->setPos(50, top);
        top += 150;
        Place(root, frame, message);
        MessageDisplayDlg dialog(message);
        const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
        auto* states = static_cast<QComboBox*>(find("cbCurState"));
        auto* text = static_cast<QTextEdit*>(find("editStateText"));
        auto* language = static_cast<QComboBox*>(find("cbLang"));
        static_cast<QComboBox*>(find("cbDataType"))->setCurrentIndex(choice.dataType);
        static_cast<QLineEdit*>(find("editReadAddr"))
            ->setText(Utility::GetAddrText(PlcAddress(link, choice.word, choice.word ? "MW" : "MB", choice.address)));
        static_cast<QSpinBox*>(find("spinNumState"))->setValue(choice.states.size());
        for (int i = 0; i < choice.states.size(); ++i) {
            const State& state = choice.states.at(i);
            states->setCurrentIndex(i);
            language->setCurrentIndex(0);
            text->setPlainText(QString::fromUtf8(state.first));
            static_cast<QComboBox*>(find("cbDisplayType"))->setCurrentIndex(state.displayWay);
            static_cast<QComboBox*>(find("cbFlashingState"))->setCurrentIndex(state.flashing);
            if (state.flashBit) {
                static_cast<QCheckBox*>(find("ckbEnControlFlashing"))->setChecked(true);
                static_cast<QLineEdit*>(find("editControlFlashingAddr"))
                    ->setText(Utility::GetAddrText(PlcAddress(link, false, "MB", state.flashBit)));
            }
            if (state.second) {
                language->setCurrentIndex(1);
                text->setPlainText(QString::fromUtf8(state.second));
            }
        }
        if (!OkInto(dialog, message))
            return false;
    }
    return true;
}

bool EndToEndProject::AddSteppingThroughTheirDialogs(HMI* root, Link link)
{
    FakeUiService answers;
    // the only pop-up window: list position 0
    root->editForm->NewPopupForm(new PopupForm(40, QStringLiteral("Stepped"), root->editForm));
    Frame* frame = root->editForm->NewFrame(22, QStringLiteral("Stepping"));
    const auto word = [link](int number) {
        return Utility::GetAddrText(PlcAddress(link, true, "MW", QByteArray::number(number).constData()));
    };
    const auto coil = [link](int number) {
        return Utility::GetAddrText(PlcAddress(link, false, "MB", QByteArray::number(number).constData()));
    };
    const auto find = [](QDialog& dialog, const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
    const auto click = [&find](QDialog& dialog, const char* name) {
        static_cast<QAbstractButton*>(find(dialog, name))->click();
    };
    const auto text = [&find](QDialog& dialog, const char* name, const QString& typed) {
        static_cast<QLineEdit*>(find(dialog, name))->setText(typed);
    };
    const auto index = [&find](QDialog& dialog, const char* name, int chosen) {
        static_cast<QComboBox*>(find(dialog, name))->setCurrentIndex(chosen);
    };

    struct Stepping
    {
        int dataType;
        const char* order;
        const char* type;
        int states;
        QStringList values;  // the custom values typed in their dialog
        bool onRelease;
        int informCoil;      // 0: none
    };
    const Stepping steppings[] = {
        {0, "rdoFromRightToLeft", "rdoStateNum", 4, {}, false, 0},
        {1, "rdoFromLeftToRight", "rdoCustomState", 3, {"5", "70000", "9"}, true, 0},
        {0, "rdoFromDownToUp", "rdoStateNumPower2", 5, {}, false, 0},
        {0, "rdoFromUpToDown", "rdoCustomState", 3, {"65535", "0", "300"}, false, 610},
    };
    const int stepRegisters[] = {800, 802, 804, 806};
    for (int i = 0; i < 4; ++i) {
        const Stepping& choice = steppings[i];
        auto* button = PlaceNew<StepButton>(root, frame, QPointF(20 + 180 * i, 20), QSizeF(160, 50));
        StepButtonDlg dialog(button);
        index(dialog, "cbDataType", choice.dataType);
        text(dialog, "editWriteAddr", word(stepRegisters[i]));
        click(dialog, choice.order);
        click(dialog, choice.type);
        static_cast<QSpinBox*>(find(dialog, "spinNumState"))->setValue(choice.states);
        if (!choice.values.isEmpty()) {
            answers.onExec = [&choice](QDialog* values) {
                auto* table = values->findChild<QTableWidget*>(QStringLiteral("tableCustomState"));
                for (int row = 0; table && row < table->rowCount() && row < choice.values.size(); ++row)
                    table->item(row, 1)->setText(choice.values.at(row));
                values->accept();
                return values->result();
            };
            click(dialog, "btnCustomState");
        }
        if (choice.onRelease)
            click(dialog, "rdoBtnRelease");
        if (i == 0) {
            // texts of their own in both languages; the current cell blinks
            // while coil 611 is set
            auto* states = static_cast<QComboBox*>(find(dialog, "cbCurState"));
            for (int lang = 0; lang < 2; ++lang) {
                index(dialog, "cbLang", lang);
                for (int state = 0; state < choice.states; ++state) {
                    states->setCurrentIndex(state);
                    static_cast<QTextEdit*>(find(dialog, "editStateText"))
                        ->setPlainText(QStringLiteral("%1%2").arg(QLatin1Char(lang ? 'B' : 'A')).arg(state));
                }
            }
            index(dialog, "cbFlashingState", StepStatesData::CurrentFlashing);
            click(dialog, "ckbEnControlFlashing");
            text(dialog, "editControlFlashingAddr", coil(611));
        }
        if (choice.informCoil) {
            click(dialog, "ckbInformBit");
            text(dialog, "editInformBitAddr", coil(choice.informCoil));
            click(dialog, "rdoInformState1");
        }
        if (!OkInto(dialog, button))
            return false;
    }

    // A step of the offered kind added, then edited in its step dialog by
    // `fill`, which ends on its OK.
    using Fill = std::function<void(QDialog&)>;
    struct Step
    {
        int kind;
        Fill fill;
    };
    const auto coilStep = [&](int kind, int number, bool onRelease, int jogLevel) {
        return Step{kind, [&, number, onRelease, jogLevel](QDialog& step) {
                        text(step, "editFuncAddr", coil(number));
                        if (jogLevel >= 0)
                            index(step, "cbPointType", jogLevel);
                        else
                            click(step, onRelease ? "rdoBtnRelease" : "rdoBtnPress");
                    }};
    };
    const auto dataStep = [&](int kind, int dataType, int number, const char* value, bool onRelease) {
        return Step{kind, [&, dataType, number, value, onRelease](QDialog& step) {
                        index(step, "cbDataType", dataType);
                        text(step, "lineWriteAddr", word(number));
                        if (value)
                            text(step, "lineSetData", QString::fromLatin1(value));
                        click(step, onRelease ? "rdoBtnRelease" : "rdoBtnPress");
                    }};
    };
    const auto jumpStep = [&](const char* target, int position) {
        return Step{StcMultiFunc::FrameJump, [&, target, position](QDialog& step) {
                        click(step, target);
                        index(step, "cbSelectFrame", position);
                    }};
    };
    using K = StcMultiFunc;
    const QList<QList<Step>> buttons = {
        {coilStep(K::SetCoil, 600, false, -1), coilStep(K::ResetCoil, 601, false, -1),
         coilStep(K::CoilToggle, 602, false, -1), dataStep(K::WriteData, 2, 810, "-5", false),
         dataStep(K::WriteData, 5, 812, "12345678", false), dataStep(K::WriteData, 6, 814, "1.5", false),
         dataStep(K::WriteData, 4, 816, "93", true), dataStep(K::WriteData, 3, 817, "-2147483648", false)},
        {coilStep(K::CoilJog, 603, false, 1), coilStep(K::CoilJog, 604, false, 0),
         dataStep(K::WriteData, 1, 820, "4294967295", false), dataStep(K::WriteData, 0, 822, "65535", false),
         jumpStep("rdoFrontFrame", 0)},
        {dataStep(K::UserInput, 2, 824, nullptr, false), coilStep(K::SetCoil, 605, false, -1)},
        {dataStep(K::UserInput, 4, 825, nullptr, false)},
        {coilStep(K::SetCoil, 606, false, -1), jumpStep("rdoScreenOrder", 0)},
        {jumpStep("rdoFirstFrame", 0)},
        {dataStep(K::UserInput, 6, 830, nullptr, false)},
        {dataStep(K::UserInput, 1, 832, nullptr, false)},
        {dataStep(K::UserInput, 5, 834, nullptr, false)},
        {dataStep(K::UserInput, 3, 836, nullptr, false)},
        {dataStep(K::UserInput, 0, 838, nullptr, false), jumpStep("rdoFrameOrder", 1)},
    };
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = PlaceNew<MultiFuncButton>(root, frame, QPointF(20 + 180 * (i % 4), 120 + 100 * (i / 4)),
                                                 QSizeF(160, 60));
        MultiFuncButtonDlg dialog(button);
        auto* offered = static_cast<QListWidget*>(find(dialog, "listAlternativeFunc"));
        auto* added = static_cast<QListWidget*>(find(dialog, "listAddFunc"));
        for (const Step& step : buttons.at(i)) {
            offered->setCurrentRow(step.kind);
            click(dialog, "btnAddFunc");
            added->setCurrentRow(added->count() - 1);
            int result = QDialog::Rejected;
            answers.onExec = [&step, &result](QDialog* edited) {
                step.fill(*edited);
                edited->accept();
                result = edited->result();
                return result;
            };
            click(dialog, "btnEditFunc");
            if (result != QDialog::Accepted || !answers.messages.isEmpty())
                return false;
        }
        if (!OkInto(dialog, button))
            return false;
    }
    return answers.messages.isEmpty();
}

bool EndToEndProject::AddBarsAndMetersThroughTheirDialogs(HMI* root, Link link)
{
    struct Bar
    {
        QPointF at;
        QSizeF size;
        int style;
        int dataType;   // the combo's row
        const char* value;
        const char* min;   // "@797": a register
        const char* max;
        const char* growth;
        const char* scalePlace;
        int fillStyle;
        const char* lower;   // none: no limit colours
        const char* upper;
        const char* scaleMax;
        int fracDigits;
    };
    const Bar bars[] = {
        {{40, 20}, {100, 160}, 0, 0, "790", "0", "100", "rdoGrowUp", "rdoScalePosLeft", 1, "20", "80", nullptr, 0},
        {{180, 20}, {100, 160}, 1, 2, "791", "-50", "50", "rdoGrowDown", "rdoScalePosRight", 17, nullptr, nullptr,
         nullptr, 0},
        {{320, 20}, {100, 160}, 1, 0, "796", "@797", "@798", "rdoGrowUp", "rdoScalePosLeft", 1, "@799", "@800",
         nullptr, 0},
        {{460, 20}, {100, 160}, 9, 1, "802", "0", "4000000000", "rdoGrowUp", "rdoScalePosLeft", 1, nullptr, nullptr,
         nullptr, 0},
        {{40, 200}, {200, 80}, 1, 3, "792", "-100000", "100000", "rdoGrowRight", "rdoScalePosUp", 1, nullptr,
         nullptr, nullptr, 0},
        {{280, 200}, {200, 80}, 1, 4, "794", "0", "1.5", "rdoGrowLeft", "rdoScalePosDown", 1, nullptr, nullptr, "15",
         1},
    };
    const auto word = [link](const char* number) {
        return Utility::GetAddrText(PlcAddress(link, true, "MW", number));
    };
    Frame* frame = root->editForm->NewFrame(23, QStringLiteral("Bars"));
    for (const Bar& choice : bars) {
        auto* bar = new BarChart(QRectF(QPointF(0, 0), choice.size));
        bar->setPos(choice.at);
        // the position is the centre, as the rectangle tool leaves it
        bar->RecenterGeometry();
        // the style as the shape picker left it
        bar->shapeStyle = quint8(choice.style);
        Place(root, frame, bar);
        BarChartDlg dialog(bar);
        const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
        const auto setText = [&find](const char* name, const QString& text) {
            static_cast<QLineEdit*>(find(name))->setText(text);
        };
        static_cast<QComboBox*>(find("cbDateType"))->setCurrentIndex(choice.dataType);
        setText("editReadAddr", word(choice.value));
        if (choice.min[0] == '@') {
            static_cast<QCheckBox*>(find("ckbValueRangeVariable"))->setChecked(true);
            setText("editMinValue", word(choice.min + 1));
            setText("editMaxValue", word(choice.max + 1));
        } else {
            setText("editMinValue", QString::fromLatin1(choice.min));
            setText("editMaxValue", QString::fromLatin1(choice.max));
        }
        static_cast<QRadioButton*>(find(choice.growth))->click();
        static_cast<QRadioButton*>(find(choice.scalePlace))->click();
        static_cast<QComboBox*>(find("cbBarStyle"))->setCurrentIndex(choice.fillStyle);
        if (choice.scaleMax) {
            static_cast<QSpinBox*>(find("spScaleMarkFracDigits"))->setValue(choice.fracDigits);
            setText("editScaleMaxValue", QString::fromLatin1(choice.scaleMax));
        }
        if (choice.lower) {
            static_cast<QCheckBox*>(find("ckbOverRangeColor"))->setChecked(true);
            if (choice.lower[0] == '@') {
                static_cast<QCheckBox*>(find("ckbIsThresholdVariable"))->setChecked(true);
                setText("editLowerLimitValue", word(choice.lower + 1));
                setText("editUpperLimitValue", word(choice.upper + 1));
            } else {
                setText("editLowerLimitValue", QString::fromLatin1(choice.lower));
                setText("editUpperLimitValue", QString::fromLatin1(choice.upper));
            }
        }
        if (!OkInto(dialog, bar))
            return false;
    }

    struct Meter
    {
        int style;
        int dataType;
        const char* value;
        const char* min;
        const char* max;
        bool clockwise;
    };
    const Meter meters[] = {
        {3, 0, "806", "0", "100", true},
        {0, 2, "807", "-100", "100", false},
        {1, 4, "808", "-1", "1", true},
    };
    double left = 40;
    for (const Meter& choice : meters) {
        auto* meter = new MeterShow(QRectF(0, 0, 160, 160));
        meter->setPos(left, 300);
        meter->RecenterGeometry();
        left += 200;
        // the dial as the style picker left it
        meter->meterShape = quint8(choice.style);
        Place(root, frame, meter);
        MeterShowDlg dialog(meter);
        const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
        static_cast<QComboBox*>(find("cbDataType"))->setCurrentIndex(choice.dataType);
        static_cast<QLineEdit*>(find("editReadAddr"))->setText(word(choice.value));
        static_cast<QLineEdit*>(find("editRangeMinValue"))->setText(QString::fromLatin1(choice.min));
        static_cast<QLineEdit*>(find("editRangeMaxValue"))->setText(QString::fromLatin1(choice.max));
        static_cast<QRadioButton*>(find(choice.clockwise ? "rdoClockwise" : "rdoAntiClockwise"))->click();
        if (!OkInto(dialog, meter))
            return false;
    }
    return true;
}

void EndToEndProject::AddMovingFaces(HMI* root, Link link)
{
    const int connection = Connection(link);
    Frame* moves = root->editForm->NewFrame(6, QStringLiteral("Moves"));
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};

    auto* timed = new AnimationShow;
    timed->SetPoints(QPolygonF(QVector<QPointF>{QPointF(100, 100), QPointF(300, 100), QPointF(500, 100)}));
    timed->pictureWidth = 60;
    timed->pictureHeight = 40;
    timed->timedMove = true;
    timed->moveInterval = 2;
    timed->returnToStart = true;
    timed->stateSwitchMode = AnimationShowData::ByTime;
    timed->stateSwitchPeriod = 1;
    timed->triggerEnabled = true;
    timed->triggerAutoReset = true;
    timed->triggerAddr = DeviceAddress(connection, false, "MB", "50");
    for (int i = 0; i < 3; ++i)
        timed->bgBrushes[size_t(i)] = QBrush(colours[i]);

    auto* chosenPoint = new AnimationShow;
    chosenPoint->SetPoints(QPolygonF(QVector<QPointF>{QPointF(100, 200), QPointF(300, 200), QPointF(500, 200)}));
    chosenPoint->pictureWidth = 60;
    chosenPoint->pictureHeight = 40;
    chosenPoint->readAddr = DeviceAddress(connection, true, "MW", "156");
    chosenPoint->triggerEnabled = true;
    chosenPoint->triggerAddr = DeviceAddress(connection, false, "MB", "54");
    for (int i = 0; i < 3; ++i)
        chosenPoint->bgBrushes[size_t(i)] = QBrush(colours[i]);

    auto* placed = new GraphicsMove(QRectF(0, 0, 40, 30));
    placed->setPos(20, 300);
    placed->dataType = 1;
    placed->readAddr = DeviceAddress(connection, true, "MW", "150");
    placed->moveStyle = GraphicsMoveData::XAndY;
    placed->xLower = 0;
    placed->xUpper = 700;
    placed->yLower = 200;
    placed->yUpper = 400;
    for (int i = 0; i < 3; ++i) {
        placed->bgBrushes[size_t(i)] = QBrush(colours[i]);
        placed->faces[size_t(i)].fgColor = Qt::magenta;
    }
    placed->flashings[1].mode = 3;
    placed->flashings[1].bitUsed = true;
    placed->flashings[1].bit = DeviceAddress(connection, false, "MB", "51");

    auto* chosen = new MStateImage(QRectF(0, 0, 100, 60));
    chosen->setPos(600, 300);
    chosen->stateType = MStateImageData::BitState;
    chosen->dataType = 7;
    chosen->ResizeStates(2);
    chosen->imgList.paths.clear();
    chosen->imgList.svgFlags.clear();
    chosen->readAddr = DeviceAddress(connection, false, "MB", "52");
    for (int i = 0; i < 2; ++i) {
        const QString path =
            QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_%1.svg").arg(2 * i + 1);
        chosen->faces[size_t(i)].picture.SetPath(path, true);
        chosen->imgList.paths << path;
        chosen->imgList.svgFlags << true;
    }
    chosen->flashings[1].mode = 1;
    chosen->flashings[1].bitUsed = true;
    chosen->flashings[1].bit = DeviceAddress(connection, false, "MB", "53");

    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{timed, chosenPoint, placed, chosen}) {
        Place(root, moves, item);
    }
    if (!AddCornerFlowBlocks(root, moves, link))
        qWarning("A corner flow block's dialog refused its choices");
}

bool EndToEndProject::AddCornerFlowBlocks(HMI* root, Frame* frame, Link link)
{
    struct Choice
    {
        const char* direction;
        const char* validState;
    };
    // the last one chooses backwards too: the bit decides alone
    const Choice choices[] = {
        {"rdoFlowLeft", nullptr}, {"rdoFlowRight", nullptr},
        {"rdoFlowLeft", "rdoTouchValidState1"}, {"rdoFlowRight", "rdoTouchValidState0"},
    };
    for (int i = 0; i < 4; ++i) {
        const qreal left = 20 + i * 190;
        const qreal top = 420;
        auto* corner = new CornerFlowBlock;
        corner->SetPoints(QPolygonF(QVector<QPointF>{{left, top}, {left + 125, top + 3}, {left + 127, top + 47}}));
        Place(root, frame, corner);
        corner->RecenterGeometry();
        CornerFlowBlockDlg dialog(corner);
        const auto find = [&dialog](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
        static_cast<QComboBox*>(find("cbPipeWidth"))->setCurrentText(QStringLiteral("20"));
        static_cast<QLineEdit*>(find("editReadAddr"))
            ->setText(Utility::GetAddrText(PlcAddress(link, false, "MB", "55")));
        static_cast<QRadioButton*>(find(choices[i].direction))->click();
        if (choices[i].validState) {
            static_cast<QCheckBox*>(find("ckbDirectionTouchCtrl"))->setChecked(true);
            static_cast<QLineEdit*>(find("editTouchCtrlAddr"))
                ->setText(Utility::GetAddrText(PlcAddress(link, false, "MB", "56")));
            static_cast<QRadioButton*>(find(choices[i].validState))->click();
        }
        static_cast<QRadioButton*>(find("rdoFlowSpeedDynamic"))->click();
        static_cast<QLineEdit*>(find("editFlowSpeedDynamic"))
            ->setText(Utility::GetAddrText(PlcAddress(link, true, "MW", "158")));
        if (!OkInto(dialog, corner))
            return false;
    }
    return true;
}

void EndToEndProject::Make(HMI* root, Link link, quint16 port, int baud)
{
    const int connection = SetUpDevice(root, link, port, baud);

    Frame* start = root->editForm->NewFrame(0, QStringLiteral("Start"));
    Frame* second = root->editForm->NewFrame(1, QStringLiteral("Second"));

    const StcAddr coil0 = DeviceAddress(connection, false, "MB", "0");
    const StcAddr register100 = DeviceAddress(connection, true, "MW", "100");

    bit = new BitButton(QRectF(0, 0, 120, 60));
    bit->setPos(40, 40);
    bit->function = BitButton::Alternate;
    bit->writeAddr = coil0;
    bit->monitorAddr = bit->writeAddr;

    word = new WordButton(QRectF(0, 0, 120, 60));
    word->setPos(200, 40);
    word->function = WordButton::InputValue;
    word->writeAddr = register100;

    frame = new FrameButton(QRectF(0, 0, 120, 60));
    frame->setPos(360, 40);
    frame->targetNo = QStringLiteral("001");

    number = new NumberShow(QRectF(0, 0, 120, 60));
    number->setPos(40, 140);
    number->readAddr = register100;

    input = new NumberInput(QRectF(0, 0, 120, 60));
    input->setPos(200, 140);
    input->writeAddr = register100;
    input->readAddr = register100;

    lamp = new BitLight(QRectF(0, 0, 120, 60));
    lamp->setPos(360, 140);
    lamp->readAddr = coil0;

    states = new MStateLight(QRectF(0, 0, 120, 60));
    states->setPos(520, 140);
    states->readAddr = register100;

    // the text blinks while coil 0 is set
    label = new TextLabel(QRectF(0, 0, 120, 60));
    label->setPos(40, 240);
    label->face.texts[0] = QStringLiteral("Running");
    label->flashing.mode = 1;
    label->flashing.bitUsed = true;
    label->flashing.bit = coil0;

    time = new TimeShow(QRectF(0, 0, 120, 60));
    time->setPos(200, 240);
    time->showFormat = QStringLiteral("hh:mm:ss");

    date = new DateShow(QRectF(0, 0, 120, 60));
    date->setPos(360, 240);

    week = new WeekShow(QRectF(0, 0, 120, 60));
    week->setPos(520, 240);

    // three pictures of the library, one a state of the register
    pictures = new MStateImage(QRectF(0, 0, 120, 60));
    pictures->setPos(40, 340);
    pictures->readAddr = register100;
    for (int i = 0; i < pictures->StateCount(); ++i) {
        const QString path =
            QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_%1.svg").arg(2 * i + 1);
        pictures->faces[size_t(i)].picture.SetPath(path, true);
        pictures->imgList.paths[i] = path;
        pictures->imgList.svgFlags[i] = true;
    }

    message = new MessageDisplay(QRectF(0, 0, 120, 60));
    message->setPos(200, 340);
    message->readAddr = register100;
    message->AppendState();
    const QColor backgrounds[] = {Qt::red, Qt::green, Qt::blue};
    const char* const messages[] = {"Stopped", "Running", "Fault"};
    for (int i = 0; i < 3; ++i) {
        message->faces[size_t(i)].texts[0] = QString::fromLatin1(messages[i]);
        message->bgBrushes[size_t(i)] = QBrush(backgrounds[i]);
    }

    // the animation runs while coil 0 is set
    gif = new GIFImage(QRectF(0, 0, 120, 60));
    gif->setPos(360, 340);
    gif->path = Utility::ImportPicFile(QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/pictures/three_frames.gif", nullptr);
    gif->runBit.enable = true;
    gif->runBit.address = coil0;

    roll = new RollText(QRectF(0, 0, 120, 60));
    roll->setPos(520, 340);
    roll->face.texts[0] = QStringLiteral("Welcome");
    roll->speed = 2;

    // the second language and the button that switches to it
    root->multiLang->entries[1].used = true;
    root->multiLang->count = 2;
    language = new FuncButton(QRectF(0, 0, 120, 60));
    language->setPos(520, 40);
    language->function = FuncButton::SwitchLanguage;
    language->switchLang = 1;
    language->face.texts[0] = QStringLiteral("中文");
    language->face.texts[1] = QStringLiteral("English");

    // one touch: coil 1 set, 1234 into holding register 101, frame 1 shown
    steps = new MultiFuncButton(QRectF(0, 0, 120, 60));
    steps->setPos(680, 140);
    StcMultiFunc set;
    set.kind = StcMultiFunc::SetCoil;
    set.address = DeviceAddress(connection, false, "MB", "1");
    StcMultiFunc write;
    write.kind = StcMultiFunc::WriteData;
    write.address = DeviceAddress(connection, true, "MW", "101");
    write.value = QStringLiteral("1234");
    StcMultiFunc jump;
    jump.kind = StcMultiFunc::FrameJump;
    jump.targetKind = StcMultiFunc::AFrame;
    jump.targetPos = 1;
    steps->steps = {set, write, jump};

    // the meter's needle spans the register's 0 to 10, numbered 0, 2 .. 10
    meter = new MeterShow(QRectF(0, 0, 110, 90));
    meter->setPos(680, 40);
    meter->readAddr = register100;
    meter->rangeMaxValue = QStringLiteral("10");
    meter->dialScale.scaleMarkMaxValue = 10;
    meter->dialScale.numMajorScale = 6;

    // four slices, holding registers 100 to 103
    pie = new PieChart(QRectF(0, 0, 90, 90));
    pie->setPos(690, 240);
    pie->totalDigital = 3;
    pie->controlAddr = register100;

    // a plain bar growing up over the register's 0 to 10
    bar = new BarChart(QRectF(0, 0, 80, 66));
    bar->setPos(700, 336);
    bar->readAddr = register100;
    bar->maxValueText = QStringLiteral("10");
    bar->scaleMax = 10;

    slider = new SliderSwitch(QRectF(0, 0, 280, 64));
    slider->setPos(40, 410);
    slider->writeAddr = register100;

    step = new StepButton(QRectF(0, 0, 120, 60));
    step->setPos(360, 410);
    step->writeAddr = DeviceAddress(connection, true, "MW", "101");

    radio = new SingleButton(QRectF(0, 0, 240, 60));
    radio->setPos(520, 410);
    radio->writeAddr = DeviceAddress(connection, true, "MW", "102");

    // frame 1: the charts of holding registers 100 and 101, sampled in the
    // background whatever frame is shown
    trend = new TrendChart(QRectF(0, 0, 360, 240));
    trend->setPos(20, 20);
    trend->samplePeriod = 2;
    trend->curves[0].valueAddr = register100;
    xyTrend = new XYTrendChart(QRectF(0, 0, 360, 240));
    xyTrend->setPos(420, 20);
    xyTrend->samplePeriod = 2;
    xyTrend->xAxis.maxValue = 300;
    xyTrend->yAxis.maxValue = 300;
    xyTrend->curves[0].xAddr = register100;
    xyTrend->curves[0].valueAddr = DeviceAddress(connection, true, "MW", "101");
    // drawn on request: the device sets register 110 to 1
    xyCurve = new XYCurveChart(QRectF(0, 0, 170, 110));
    xyCurve->setPos(600, 140);
    xyCurve->ctrlAddr = DeviceAddress(connection, true, "MW", "110");
    xyCurve->SetPointCount(0, 2);
    for (int j = 0; j < 2; ++j) {
        xyCurve->curves[0].xAddrs[size_t(j)] =
            DeviceAddress(connection, true, "MW", qPrintable(QString::number(111 + 2 * j)));
        xyCurve->curves[0].yAddrs[size_t(j)] =
            DeviceAddress(connection, true, "MW", qPrintable(QString::number(112 + 2 * j)));
    }

    // holding register 100 sampled every second, and logged when an
    // operator writes it
    StcHisdataSample group;
    group.name = QStringLiteral("Line");
    group.sampleCnt = 1000;
    group.interval = 1;
    StcHisdataItem item;
    item.names[0] = QStringLiteral("Register 100");
    item.names[1] = QStringLiteral("寄存器100");
    item.addr = register100;
    group.items << item;
    root->hisdataSampleSet->groups << group;
    StcLogVarItem variable;
    variable.name = QStringLiteral("Speed");
    variable.addrType = 1;
    variable.addr = register100;
    root->logVarTable->variables << variable;
    // the operator the panel logs in at start, whom the log names
    StcUserPsw& operatorUser = root->hmiConfig->hmiUserPsw.users[0];
    operatorUser.enabled = 1;
    operatorUser.name = QStringLiteral("Operator");
    operatorUser.password = QStringLiteral("2468");
    root->hmiConfig->hmiUserPsw.defaultUser = 1;

    // below the charts of frame 1 the history data table and the operation
    // log table
    history = new HistoryDataTable(QRectF(0, 0, 370, 190));
    history->setPos(20, 280);
    history->timeShowFormat = QStringLiteral("hh:mm:ss");
    history->enFixedColumnWidth = true;
    history->fixedColumnWidth = 150;
    history->BindGroup(root->hisdataSampleSet->groups.first(), 0);

    log = new LogTable(QRectF(0, 0, 370, 190));
    log->setPos(410, 280);
    log->rowCount = 5;
    dynamicRect = new DynamicRectangle(QRectF(0, 0, 60, 30));
    dynamicRect->setPos(400, 300);
    dynamicRect->lineWidth = 0;
    dynamicRect->monitorAddr = register100;
    // a circle whose centre and radius are three signed 32-bit values of
    // holding registers 360 to 365, low word first
    dynamicCircle = new DynamicCircle(QRectF(0, 0, 40, 40));
    dynamicCircle->setPos(700, 440);
    dynamicCircle->centreControlled = true;
    dynamicCircle->radiusControlled = true;
    dynamicCircle->dataType = 1;
    dynamicCircle->monitorAddr = DeviceAddress(connection, true, "MW", "360");
    graphicsMove = new GraphicsMove(QRectF(0, 0, 40, 30));
    graphicsMove->setPos(20, 440);
    graphicsMove->readAddr = register100;
    animation = new AnimationShow;
    // in the strip between the charts and the tables: on a table its face
    // would hide the rows
    animation->SetPoints(QPolygonF(QVector<QPointF>{QPointF(40, 260), QPointF(100, 260), QPointF(160, 260)}));
    animation->pictureWidth = 30;
    animation->pictureHeight = 20;
    animation->readAddr = DeviceAddress(connection, true, "MW", "101");
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{trend, xyTrend, history, log, dynamicRect,
                                                                     dynamicCircle, graphicsMove, animation,
                                                                     xyCurve}) {
        Place(root, second, item);
    }

    // a recipe of two ratios on holding registers 200 to 202
    StcRecipe recipe;
    recipe.name = QStringLiteral("Dough");
    recipe.ratioCount = 2;
    for (QStringList& names : recipe.ratioNames)
        names = QStringList{QStringLiteral("first"), QStringLiteral("second")};
    for (int k = 0; k < 3; ++k) {
        StcRecipePart& part = recipe.parts[k];
        part.dataAddr = DeviceAddress(connection, true, "MW", "200");
        part.dataAddr.addrText = QString::number(200 + k);
        part.values = QStringList{QString::number(11 + k), QString::number(21 + k)};
        part.wordLength = 2;
    }
    recipe.UpdateOffsets(0);
    root->recipeDataSet->recipes.append(recipe);

    // frame 2: the recipe's values, a column a ratio
    Frame* third = root->editForm->NewFrame(2, QStringLiteral("Recipes"));
    recipeTable = new RecipeShowTable(QRectF(0, 0, 600, 200));
    recipeTable->setPos(100, 100);
    recipeTable->BindRecipe(0);
    Place(root, third, recipeTable);
    // below it the button that opens the panel's recipe editor
    editRecipe = new FuncButton(QRectF(0, 0, 160, 60));
    editRecipe->setPos(100, 330);
    editRecipe->function = FuncButton::EditRecipe;
    editRecipe->face.texts[0] = QStringLiteral("编辑配方");
    editRecipe->face.texts[1] = QStringLiteral("Edit recipe");
    Place(root, third, editRecipe);

    // a second recipe, one slot of a profile, and beside the button the
    // locus chart that draws it
    StcRecipe profile;
    profile.name = QStringLiteral("Profile");
    profile.ratioCount = 1;
    for (QStringList& names : profile.ratioNames)
        names = QStringList{QStringLiteral("slot")};
    profile.parts.append(StcRecipePart());
    const QStringList slotValues{QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("0")};
    for (int k = 0; k < 4; ++k) {
        StcRecipePart& part = profile.parts[k];
        part.dataAddr = DeviceAddress(connection, true, "MW", "210");
        part.dataAddr.addrText = QString::number(210 + k);
        part.values = QStringList{slotValues.at(k)};
        part.wordLength = 2;
    }
    profile.UpdateOffsets(0);
    root->recipeDataSet->recipes.append(profile);
    locus = new LocusChart(QRectF(0, 0, 300, 150));
    locus->setPos(400, 320);
    locus->heightAddr = DeviceAddress(connection, true, "MW", "120");
    locus->widthAddr = DeviceAddress(connection, true, "MW", "121");
    locus->recipeGroup = 1;
    locus->recipeRatio = 0;
    Place(root, third, locus);

    // shown while coil 3 is set
    rect = new BasicRect(QRectF(0, 0, 50, 30));
    rect->setPos(645, 350);
    rect->SetBrush(QBrush(Qt::green));
    rect->conditions.showBitCtrl.enable = true;
    rect->conditions.showBitCtrl.activeState = true;
    rect->conditions.showBitCtrl.address = DeviceAddress(connection, false, "MB", "3");

    // runs at the high speed while coil 3 is set
    flow = new FlowBlock(QRectF(0, 0, 300, 24));
    flow->setPos(200, 206);
    flow->fixedSpeed = 2;
    flow->readAddr = DeviceAddress(connection, false, "MB", "3");

    // alarm 0 while coil 2 is set, alarm 1 while holding register 100 is
    // above 500
    StcAlarmItem coilAlarm;
    coilAlarm.addr = DeviceAddress(connection, false, "MB", "2");
    coilAlarm.messages[0] = QStringLiteral("Coil 2 set");
    StcAlarmItem highAlarm;
    highAlarm.dataType = DataType_UInt16;
    highAlarm.addr = register100;
    highAlarm.alarmType = AlarmType_OutOfRange;
    highAlarm.lowerLimit = QStringLiteral("0");
    highAlarm.upperLimit = QStringLiteral("500");
    highAlarm.messages[0] = QStringLiteral("Register 100 above 500");
    root->alarmItemTable->alarms << coilAlarm << highAlarm;
    // frame 3 shows them
    Frame* alarmFrame = root->editForm->NewFrame(3, QStringLiteral("Alarms"));
    alarmTable = new AlarmShowTable(QRectF(0, 0, 500, 210));
    alarmTable->setPos(20, 20);
    alarmTable->timeShowFormat = QStringLiteral("hh:mm:ss");
    alarmBar = new RollAlarmBar(QRectF(0, 0, 500, 40));
    alarmBar->setPos(20, 250);
    alarmHistory = new HistoryAlarmTable(QRectF(0, 0, 500, 170));
    alarmHistory->setPos(20, 300);
    alarmHistory->enClearTimeDateColumn = true;
    alarmHistory->numVisibleAlarmRows = 4;
    // bars of holding registers 100 to 105, two values each, sampled while
    // coil 4 is set; coil 5 empties them
    dataGroup = new DataGroup(QRectF(0, 0, 240, 200));
    dataGroup->setPos(540, 20);
    dataGroup->readCount = 2;
    dataGroup->yMax = 100;
    dataGroup->readTriggerAddr = DeviceAddress(connection, false, "MB", "4");
    dataGroup->readTriggerAutoReset = true;
    dataGroup->clearTriggerAddr = DeviceAddress(connection, false, "MB", "5");
    for (int i = 0; i < 3; ++i) {
        const QString word = QString::number(100 + 2 * i);
        dataGroup->readStartAddr[size_t(i)] = DeviceAddress(connection, true, "MW", qPrintable(word));
        dataGroup->readStartText[size_t(i)] = QStringLiteral("MW") + word;
    }
    // below the data group: acknowledge (function 22), delete the ended (23),
    // clear the history (9)
    const auto alarmButton = [](quint8 function, int y, const char* text) {
        auto* button = new FuncButton(QRectF(0, 0, 120, 50));
        button->setPos(600, y);
        button->function = function;
        button->face.texts[0] = QString::fromLatin1(text);
        return button;
    };
    acknowledgeAlarms = alarmButton(22, 250, "Acknowledge");
    deleteAlarms = alarmButton(23, 320, "Delete");
    clearAlarms = alarmButton(9, 390, "Clear");
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{alarmTable, alarmBar, alarmHistory, dataGroup,
                                                                     acknowledgeAlarms, deleteAlarms, clearAlarms}) {
        Place(root, alarmFrame, item);
    }

    // three options on holding register 100, between the multi-function
    // button and the pie chart
    dropDown = new DropDownBox(QRectF(0, 0, 110, 30));
    dropDown->setPos(680, 204);
    dropDown->writeAddr = register100;
    if (!FillDropDown(dropDown))
        qWarning("The drop-down box's dialog refused its options");

    // the recipe's ratios to choose from, below the number display
    recipeSelect = new RecipeSelectBox(QRectF(0, 0, 150, 30));
    recipeSelect->setPos(40, 204);
    if (!FillRecipeSelect(recipeSelect, DeviceAddress(connection, true, "MW", "190")))
        qWarning("The recipe selection box's dialog refused its settings");

    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{bit, word, frame, number, input, lamp, states,
                                                                     label, time, date, week, pictures, message, gif,
                                                                     roll, language, steps, slider, step, radio, meter,
                                                                     pie, bar, rect, flow, dropDown,
                                                                     recipeSelect}) {
        Place(root, start, item);
    }
}

bool EndToEndProject::AddEntriesThroughTheirDialogs(HMI* root, Link link)
{
    Frame* frame = root->editForm->NewFrame(25, QStringLiteral("Entries"));
    const auto word = [link](int number) {
        return Utility::GetAddrText(PlcAddress(link, true, "MW", QByteArray::number(number).constData()));
    };
    const auto coil = [link](int number) {
        return Utility::GetAddrText(PlcAddress(link, false, "MB", QByteArray::number(number).constData()));
    };
    const auto at = [](int cell) { return QPointF(20 + 155 * (cell % 5), 20 + 75 * (cell / 5)); };

    struct Number
    {
        int dataType;
        int reg;
        int format;           // in the type's list of formats: 0 decimal, 1 hexadecimal, 2 octal
        int fraction;
        const char* minimum;  // "" for no range of its own
        const char* maximum;
        const char* gain;     // "" for no scaling
        bool showValue;
        bool password;
        int informCoil;       // 0: no notification of a coil
        int informReg;        // 0: no notification of a register (16-bit unsigned 1)
    };
    const Number numbers[] = {
        {DataType_UInt16, 1000, 0, 2, "0", "10000", "", false, false, 0, 1016},
        {DataType_UInt16, 1001, 1, 0, "", "", "", true, false, 0, 0},
        {DataType_Int16, 1002, 0, 0, "-100", "100", "0.1", true, false, 0, 0},
        {DataType_UInt32, 1004, 2, 0, "", "", "", false, false, 0, 0},
        {DataType_Int32, 1006, 0, 0, "", "", "", true, false, 0, 0},
        {DataType_Bcd16, 1008, 0, 0, "", "", "", true, false, 0, 0},
        {DataType_Bcd32, 1010, 0, 0, "", "", "", false, false, 0, 0},
        {DataType_Float, 1012, 0, 2, "-50", "50", "", true, false, 0, 0},
        {DataType_UInt16, 1014, 0, 0, "", "", "", false, true, 1000, 0},
    };
    int cell = 0;
    for (const Number& choice : numbers) {
        auto* input = PlaceNew<NumberInput>(root, frame, at(cell++), {135, 55});
        NumberInputDlg dialog(input);
        Field<QComboBox>(dialog, "cbDateType")->setCurrentIndex(choice.dataType);
        Field<QComboBox>(dialog, "cbShowType")->setCurrentIndex(choice.format);
        Field<QSpinBox>(dialog, "spinTotalDigits")->setValue(8);
        Field<QSpinBox>(dialog, "spinFracDigits")->setValue(choice.fraction);
        Field<QLineEdit>(dialog, "editWriteAddr")->setText(word(choice.reg));
        Field<QCheckBox>(dialog, "ckbWRSameAddr")->setChecked(true);
        if (*choice.minimum) {
            Field<QCheckBox>(dialog, "ckbInputRangeCheck")->setChecked(true);
            Field<QLineEdit>(dialog, "editInputMinValue")->setText(QLatin1String(choice.minimum));
            Field<QLineEdit>(dialog, "editInputMaxValue")->setText(QLatin1String(choice.maximum));
        }
        if (*choice.gain) {
            Field<QCheckBox>(dialog, "ckbZoom")->setChecked(true);
            Field<QLineEdit>(dialog, "editGain")->setText(QLatin1String(choice.gain));
            Field<QLineEdit>(dialog, "editOffset")->setText(QStringLiteral("0"));
        }
        Field<QCheckBox>(dialog, "ckbKBShowValue")->setChecked(choice.showValue);
        Field<QCheckBox>(dialog, "ckbPswInputMode")->setChecked(choice.password);
        if (choice.informCoil) {
            Field<QCheckBox>(dialog, "ckbInformBit")->setChecked(true);
            Field<QLineEdit>(dialog, "editInformBitAddr")->setText(coil(choice.informCoil));
            Field<QRadioButton>(dialog, "rdoInformState1")->setChecked(true);
        }
        if (choice.informReg) {
            Field<QCheckBox>(dialog, "ckbInformReg")->setChecked(true);
            Field<QLineEdit>(dialog, "editInformRegAddr")->setText(word(choice.informReg));
            Field<QComboBox>(dialog, "cbInformDataType")->setCurrentIndex(DataType_UInt16);
            Field<QLineEdit>(dialog, "editInformValue")->setText(QStringLiteral("1"));
        }
        if (!OkInto(dialog, input))
            return false;
    }

    struct Text
    {
        int reg;
        int characters;
        int keyboard;  // 0 ASCII, 1 pinyin
        bool swapBytes;
        bool password;
    };
    const Text texts[] = {
        {1020, 8, 0, false, false},
        {1024, 5, 0, true, false},
        {1028, 8, 1, false, false},
        {1032, 6, 0, false, true},
    };
    for (const Text& choice : texts) {
        auto* input = PlaceNew<CharInput>(root, frame, at(cell++), {135, 55});
        CharInputDlg dialog(input);
        Field<QLineEdit>(dialog, "editWriteAddr")->setText(word(choice.reg));
        Field<QCheckBox>(dialog, "ckbEnRead")->setChecked(true);
        Field<QCheckBox>(dialog, "ckbWRAddrSame")->setChecked(true);
        Field<QSpinBox>(dialog, "spinNumChar")->setValue(choice.characters);
        Field<QComboBox>(dialog, "cbKeyBoard")->setCurrentIndex(choice.keyboard);
        Field<QCheckBox>(dialog, "ckbInputSwapByte")->setChecked(choice.swapBytes);
        Field<QCheckBox>(dialog, "ckbShowSwapByte")->setChecked(choice.swapBytes);
        Field<QCheckBox>(dialog, "ckbPswShowMode")->setChecked(choice.password);
        if (!OkInto(dialog, input))
            return false;
    }

    auto* clock = PlaceNew<FuncButton>(root, frame, at(cell++), {135, 55});
    FuncButtonDlg dialog(clock);
    auto* functions = Field<QComboBox>(dialog, "cbFunc");
    // the function stored as 6: set the date and time
    functions->setCurrentIndex(functions->findData(6));
    return OkInto(dialog, clock);
}
