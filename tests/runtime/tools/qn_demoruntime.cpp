// Makes the first project of a user (EndToEndProject) with the editor's own
// code, builds it and prepares the emulator's folder from the build, as the
// Emulate command does; prints the emulator's command line, one argument a
// line. The screenshot check of QNPanel runs the panel on that folder.
//
// usage: qn_demoruntime <folder> <TCP device port | rtu | rtu9600 | block9600 | stations9600 | dialogstations115200 | line | slave | net<port>> [English] [retarget] [stick] [EnglishPanel] [save]
//        qn_demoruntime <folder> addresses[<baud>] <firm> <model> <W:|D:|B:|S: address>... [net<port>] [save]
//        qn_demoruntime <folder> blocks <rtu | TCP device port | rtu+TCP device port> <block gap> <read length> <W:|D:|B: address>...
// ("rtu": the device is a Modbus RTU slave on COM1, at 115200 baud, "rtu9600"
// the same at 9600 baud; "block9600": the project
// is ReadBlockProject instead, its slave on COM1 at 9600 baud; "stations9600":
// StationsProject, stations 1 to 4 on COM1 at 9600 baud (or the speed that
// follows "stations"); "dialogstations<baud>": stations 1 and 2 on COM1,
// every address composed in the address input dialog,
// StationsProject::MakeThroughTheAddressDialog; "line" and "slave": LineSettingsProject, its COM1
// line set in the connection settings dialog, to a device or with the
// panel as the line's slave; "net<port>": LineSettingsProject, its
// Ethernet connection set there, to the device at that TCP port;
// "blocks": LineSettingsProject::MakeBlocks, the addresses on a Modbus
// device on COM1, at the TCP port or both, the address block gap and read
// length set in the connection settings dialog;
// "addresses": AddressTableProject of the device, one
// object per address text ("W:D100" a word, "D:VD204" a double word,
// "I:MW104" a signed double word, "F:MW106" a float, "C:MW112" a text,
// "B:X17" a bit, "S:Y7" a bit and a button that sets it, "W:D100=7" a
// word and a button that writes 7 to it; "net<port>": a Modbus TCP device at
// that port on the Ethernet connection too, for items such as "W:3\MW0"), its line at
// 115200 baud or the speed that follows "addresses", which the build
// refuses with the address check's message when the device's register
// table refuses a text; "retarget": before the
// build the user opens the address list, which the tool writes to
// <folder>/addresslist.txt, one row a line, its three columns apart by tabs,
// and changes the number display's register 100 to 110 in place; "com2":
// with "rtu", the user moves the device from COM1 to COM2 in the
// connection settings, and the project is saved as <folder>/Moved.tq and
// opened again from there before the build; "stick":
// the history data and the alarm history are kept on the USB stick too, and
// a button on the start frame exports both ratios of the recipe as
// "Dough.csv" onto the stick; "EnglishPanel": the panel's own messages are
// English, as when the editor that builds the project runs in English;
// "save": the project is also saved as <folder>/Demo.tq, for the editor to
// open; "rights": the bit button may be touched by user level 2 only, which
// a refused touch offers to log in, two users (Operator 2468 of level 1,
// Chief 1357 of level 2) and the highest-authority password 9999, nobody
// logged in at start, a timed logout after 20 s, login and logout buttons
// at the right of the second row, and the upload and USB-disk update
// passwords 4321 and 8765, and the project locked by the password Ab12;
// "control": the device reads the panel's state and steers it through the
// registers of EndToEndProject::LetTheDeviceControl (also with "rtu" and
// "rtu9600"); "clockread": the panel
// sets its clock from the device's on the rise of a coil, as the clock
// synchronisation dialog leaves it, EndToEndProject::SyncTheClockWithTheDevice;
// "clockreadevery<n>" and "clockwriteevery<n>": the panel reads its time from
// the device, or writes it into the device, every n seconds instead;
// "flash": the frame flashes while an alarm is active,
// EndToEndProject::FlashOnAlarms; "upright": the panel turned upright in
// the HMI configuration dialog, EndToEndProject::TurnUpright;
// "bcd": the trend
// chart's second curve and the data group in BCD, EndToEndProject::ShowInBcd;
// "cursor": the trend chart's second curve and its cursor line,
// EndToEndProject::WriteTheTrendCursor; "trendsteer": the trend chart's
// X width, Y range and read and clear bits from the device,
// EndToEndProject::SteerTheTrendFromTheDevice; "trendlocal": with it, the
// curve of the panel's own word, EndToEndProject::SampleThePanelsOwnWord;
// "mstate": a multi-state button on frame 2,
// EndToEndProject::AddMultiStateButton; "bcdstate": with "mstate", that
// button of 17 states typed on the keypad into a BCD register,
// EndToEndProject::CountStatesInBcd; "bits": frame 4 of bit buttons as
// their dialog leaves them and a multi-function button that jumps on its
// press, EndToEndProject::AddBitButtonChoices; "words": frame 7 of word
// buttons as their dialog leaves them, EndToEndProject::AddWordButtonChoices;
// "screens": pop-up windows 10 and 11, system window 12 and frame 8 of
// frame buttons that open and close them, open the frame before and, for
// grade 2 only, open frames 2 and 1, EndToEndProject::AddFrameButtonChoices;
// "reorder": with "bits" and "screens", new frames and a window made in
// their dialogs, screens moved and deleted through the main window's
// commands, ReorderedScreens;
// "history":
// frame 5 of a history chart of a second group, EndToEndProject::AddHistoryChart;
// "moves": frame 6 of faces that move or blink by their own settings,
// EndToEndProject::AddMovingFaces; "keyvalue": the number input's keypad
// opens on the register's present value,
// EndToEndProject::OpenTheKeypadOnTheValue; "password": the number input
// takes a password, EndToEndProject::HideTheEntry; "text": a text input on
// frame 2, EndToEndProject::AddTextInput; "pinyin": with "text", the text
// input takes a password on the pinyin keyboard in a 30-pixel font,
// EndToEndProject::TypeInPinyin; "macro": two global macros, one
// that counts a register up and leaves another alone and one that writes a
// register it reads plus one into another, EndToEndProject::AddCountingMacro;
// "slider32": the slider writes holding registers 100 and 101 as one
// unsigned 32-bit value over its whole range, 0 to 4294967295;
// "initmacro": two init macros of frame 1, one that counts a register up and
// one that writes a register, EndToEndProject::AddInitMacros; "macro32": a
// global macro of unsigned 32-bit and float variables,
// EndToEndProject::AddWideMacro; "alarms": an
// alarm of every data type and condition, made through the alarm dialog,
// EndToEndProject::AddAlarmsOfEveryKind; "lamp": frame 9 of a bit lamp made
// through its property dialog, EndToEndProject::AddLampThroughItsDialog;
// "statedialogs": frame 10 of multi-state buttons, a multi-state lamp and a
// function button made through their property dialogs,
// EndToEndProject::AddStatesThroughTheirDialogs;
// "plcdialog": frame switches by coils 40 and 41 and holding registers 340
// and 341 made in the PLC control dialog,
// EndToEndProject::SwitchThroughThePlcControlDialog, the project then saved
// as <folder>/Switching.tq, opened again from there and the dialog's OK
// pressed on it once more before the build;
// "alarmdialogs": frame 3's alarm roll bar and history alarm table set
// through their property dialogs,
// EndToEndProject::SetTheAlarmDisplaysThroughTheirDialogs;
// "currentalarms": an alarm that opens frame 2 and frame 19 of current alarm
// tables made through their property dialog,
// EndToEndProject::AddCurrentAlarmTables;
// "logtables": frame 20 of operation-log tables made through their property
// dialog, a logged bit button and login and logout buttons,
// EndToEndProject::AddLogTablesThroughTheirDialog;
// "chartdialogs": frame 15 of a trend chart and a history chart made
// through their dialogs, EndToEndProject::AddChartsThroughTheirDialogs;
// "meterdialogs": frame 24 of sector diagrams, pie charts and scales made
// through their dialogs, EndToEndProject::AddMetersThroughTheirDialogs;
// "hisdialogs": a history-data group made through its dialogs,
// EndToEndProject::AddHistoryGroupThroughItsDialogs, the project then saved
// as <folder>/History.tq and opened again from there before the build;
// "textshows": frame 12 of text displays made through their property
// dialog, EndToEndProject::AddTextShowsThroughTheirDialog; "messages": frame
// 21 of message displays made through their property dialog,
// EndToEndProject::AddMessagesThroughTheirDialog; "stepdialogs": frame 22 of
// stepping and multi-function buttons made through their property and step
// dialogs, EndToEndProject::AddSteppingThroughTheirDialogs, the project then
// saved as <folder>/Stepping.tq and opened again from there before the
// build; "entries": frame 25 of number and text inputs and a date and
// time button made through their property dialogs,
// EndToEndProject::AddEntriesThroughTheirDialogs, the project then saved as
// <folder>/Entries.tq and opened again from there before the build; "bars": frame 23 of bar graphs and meters made through their
// property dialogs, EndToEndProject::AddBarsAndMetersThroughTheirDialogs;
// "inputrange": the
// number input keeps to 10 to 100, set in its dialog, with "rangeregs" to
// the limits holding registers 700 and 701 hold,
// EndToEndProject::RestrictTheEntryThroughItsDialog; "shapes": frame 14 of the
// basic shapes as the user edits them, ShapesFrame, the project then saved
// as <folder>/Shapes.tq and opened again from there before the build, and
// what the editor shows of that frame written to <folder>/shapes.png;
// "pictures": frame 13 of a multi-state picture of imported pictures,
// EndToEndProject::AddImportedPictures, the project saved as
// <folder>/Pictures.tq and opened again from there before the build;
// "toolbox": frame 16 of one object of every toolbox entry, placed through
// the toolbox and drawn in the frame, ToolboxFrame, with "English" in the
// main window switched to English first, its places written to
// <folder>/toolbox.txt and what the editor shows of it to <folder>/toolbox.png)
#include "AddrListDlg.h"
#include "AddressInputDlg.h"
#include "AbstractShapeType.h"
#include "AddressTableProject.h"
#include "CommConnect.h"
#include "ConnectDlg.h"
#include "HConnect.h"
#include "PopupForm.h"
#include "ProjectAddresses.h"
#include "StcAddr.h"
#include "EditorGlobals.h"
#include "EmulatorLaunch.h"
#include "EndToEndProject.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "buttons/BitButton.h"
#include "dynamics/GraphicsMove.h"
#include "functions/FuncButton.h"
#include "xycurvesbars/BarChart.h"
#include "HMIConfig.h"
#include "HMI.h"
#include "HMIParam.h"
#include "HMIUserPsw.h"
#include "LineSettingsProject.h"
#include "PrjEncrypt.h"
#include "MainWindow.h"
#include "ProjectShell.h"
#include "QNProject.h"
#include "ReadBlockProject.h"
#include "stepbuttons/SliderSwitch.h"
#include "ReorderedScreens.h"
#include "ShapesFrame.h"
#include "ToolboxFrame.h"
#include "StationsProject.h"
#include "TestRoot.h"
#include "StartUp.h"
#include "Utility.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <cstdio>

namespace {

// The address list as a user works in it: the rows written to `file`, then
// a double-click on the number display's monitor address, 110 typed in the
// address dialog and OK. False when there is no such row or the edit did
// not take.
bool RetargetNumberDisplay(const QString& file)
{
    FakeUiService answers;
    answers.onExec = [](QDialog* opened) {
        auto* input = qobject_cast<AddressInputDlg*>(opened);
        if (!input)
            return int(QDialog::Rejected);
        input->findChild<QLineEdit*>(QStringLiteral("editRegAddr"))->setText(QStringLiteral("110"));
        input->btnOKClicked();
        return input->result();
    };
    AddrListDlg list;
    auto* table = list.findChild<QTableWidget*>(QStringLiteral("tableAddrList"));
    QFile rows(file);
    if (!table || !rows.open(QIODevice::WriteOnly))
        return false;
    int number = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString use = table->item(row, 1)->text();
        const QString address = table->item(row, 2)->text();
        rows.write((table->item(row, 0)->text() + QLatin1Char('\t') + use + QLatin1Char('\t') + address + QLatin1Char('\n'))
                       .toUtf8());
        if (number < 0 && use.startsWith(QStringLiteral("数值显示")) && use.endsWith(QStringLiteral("-监视地址"))
            && address.endsWith(QStringLiteral("MW100")))
            number = row;
    }
    rows.close();
    if (number < 0)
        return false;
    list.tableAddrListDoubleClicked(number, 2);
    return answers.messages.isEmpty() && table->item(number, 2)->text().endsWith(QStringLiteral("MW110"));
}

// Every object of the project's frames and pop-up windows with its geometry
// about its centre, as the editor's drawing tools leave it: the project
// file keeps an object's centre, so that one made in code about its corner
// would stand half its size aside once opened again.
void CentreObjects(Frame& screen)
{
    for (QGraphicsItem* item : screen.items()) {
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
        if (shape && Utility::IsTopLevelShape(item))
            shape->RecenterGeometry();
    }
}

// The serial device moved from COM1 to COM2 as a user moves it in the
// connection settings: COM2 switched on with COM1's device and line, COM1
// switched off, the question that moves COM1's addresses to COM2 answered
// Yes; then the project saved as `file` and opened again from it, which
// `root` then is. False,
// with what went wrong in `problem`, when the dialog does not move the
// addresses or the reopened project still has one on COM1.
void CentreEveryObject(HMI& root)
{
    for (Frame* frame : root.editForm->frameList)
        CentreObjects(*frame);
    for (PopupForm* window : root.editForm->popupList)
        CentreObjects(*window);
}

// The project saved as `file` and opened from it, its imported pictures
// first removed from the work folder: what the build then finds of them came
// through the project file.
bool SaveAndOpenAgain(HMI*& root, const QString& file)
{
    CentreEveryObject(*root);
    if (!QNProject::SavePrj(file, false))
        return false;
    for (const QFileInfo& picture : QDir(g_ExtPiclibDir).entryInfoList(QDir::Files)) {
        if (!QFile::remove(picture.absoluteFilePath()))
            return false;
    }
    if (!QNProject::OpenPrj(file, false) || !g_HMI)
        return false;
    root = g_HMI;
    return true;
}

bool MoveToCom2(HMI*& root, const QString& file, QString& problem)
{
    FakeUiService answers;
    answers.answers << QMessageBox::Yes;
    QPointer<ConnectDlg> dialog = new ConnectDlg(root->commConnect);
    const auto box = [&dialog](const char* name) {
        return dialog->findChild<QComboBox*>(QString::fromLatin1(name));
    };
    dialog->findChild<QCheckBox*>(QStringLiteral("ckbEnableCOM2"))->setChecked(true);
    // the firm first: its rules set the line, which the copies below then set
    for (const char* name : {"Firm", "Model", "Type", "Baudrate", "Databits", "Stopbits", "Parity"}) {
        QComboBox* from = box(qPrintable(QStringLiteral("cbCOM1%1").arg(QLatin1String(name))));
        QComboBox* to = box(qPrintable(QStringLiteral("cbCOM2%1").arg(QLatin1String(name))));
        const int index = to ? to->findText(from->currentText()) : -1;
        if (index < 0) {
            problem = QStringLiteral("COM2 offers no %1 %2").arg(QLatin1String(name), from->currentText());
            delete dialog;
            return false;
        }
        to->setCurrentIndex(index);
    }
    dialog->findChild<QSpinBox*>(QStringLiteral("spinCOM2PLCNum"))
        ->setValue(dialog->findChild<QSpinBox*>(QStringLiteral("spinCOM1PLCNum"))->value());
    dialog->findChild<QCheckBox*>(QStringLiteral("ckbEnableCOM1"))->setChecked(false);
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("BtnBox"))->button(QDialogButtonBox::Ok)->click();
    const bool accepted = !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    delete dialog;
    if (!accepted || answers.MessageTexts().size() != 1) {
        problem = QStringLiteral("the dialog asked %1 and %2")
                      .arg(answers.MessageTexts().join(QLatin1Char('|')),
                           accepted ? QStringLiteral("took OK") : QStringLiteral("refused OK"));
        return false;
    }
    CentreEveryObject(*root);
    if (!QNProject::SavePrj(file, false) || !QNProject::OpenPrj(file, false) || !g_HMI) {
        problem = QStringLiteral("the moved project does not save and open again");
        return false;
    }
    root = g_HMI;
    const QList<HConnect*>& connects = g_HMI->commConnect->connects;
    int onCom2 = 0;
    for (const StcAddr* addr : ProjectAddresses::All(*g_HMI)) {
        if (addr->connection == 1) {
            problem = QStringLiteral("the reopened project has %1%2 on COM1").arg(addr->regName, addr->addrText);
            return false;
        }
        onCom2 += addr->connection == 2 ? 1 : 0;
    }
    if (onCom2 == 0 || connects.at(1)->enabled || !connects.at(2)->enabled) {
        problem = QStringLiteral("the reopened project's connections are not as the dialog left them");
        return false;
    }
    return true;
}

// The history data and the alarm history kept on the stick, and a button on
// the start frame that exports the recipe's ratios there.
void KeepOnTheStick(HMI* root, EndToEndProject& project)
{
    root->hmiConfig->hmiStorage.dataOnUsb = 1;
    root->hmiConfig->hmiStorage.alarmsOnUsb = 1;
    auto* button = new FuncButton(QRectF(0, 0, 150, 50));
    button->setPos(40, 320);
    button->function = FuncButton::ExportCsvRecipe;
    button->exportRatioCount = 2;
    button->exportFileName = QStringLiteral("Dough");
    button->face.texts[0] = QStringLiteral("导出配方");
    button->face.texts[1] = QStringLiteral("Export recipe");
    project.bit->scene()->addItem(button);
    root->editForm->AddToControlList(button);
}

// Rights by user level on the start frame (see "rights" above).
void GuardByLevels(HMI* root, EndToEndProject& project)
{
    project.bit->conditions.touchGradeCtrl.enable = true;
    project.bit->conditions.touchGradeCtrl.userLevel = 0x02;
    project.bit->conditions.reloginOnLowLevel = true;
    HMIUserPsw& users = root->hmiConfig->hmiUserPsw;
    users.users[0].enabled = 1;
    users.users[0].name = QStringLiteral("Operator");
    users.users[0].password = QStringLiteral("2468");
    users.users[0].grades[0] = 1;
    users.users[1].enabled = 1;
    users.users[1].name = QStringLiteral("Chief");
    users.users[1].password = QStringLiteral("1357");
    users.users[1].grades[1] = 1;
    users.defaultUser = 0;
    users.masterPswOn = true;
    users.masterPassword = QStringLiteral("9999");
    users.timedLogout = true;
    users.logoutTime = 20;
    users.uploadAllowed = true;
    users.uploadNeedsPsw = true;
    users.uploadPassword = QStringLiteral("4321");
    users.usbUpdateNeedsPsw = true;
    users.usbUpdatePassword = QStringLiteral("8765");
    root->prjEncrypt->enabled = true;
    root->prjEncrypt->SetPassword(QStringLiteral("Ab12"));
    const auto button = [&](quint8 function, int x, const char* chinese, const char* english) {
        auto* b = new FuncButton(QRectF(0, 0, 100, 50));
        b->setPos(x, 410);
        b->function = function;
        b->face.texts[0] = QString::fromUtf8(chinese);
        b->face.texts[1] = QString::fromUtf8(english);
        project.bit->scene()->addItem(b);
        root->editForm->AddToControlList(b);
    };
    button(0, 580, "登录", "Login");
    button(1, 690, "注销", "Logout");
}

// The project saved as <folder>/Shapes.tq and opened again from there,
// which `root` then is; what the editor shows of the shapes frame written to
// <folder>/shapes.png. False when the reopened frame shows anything else
// than the frame showed before the save.
bool SaveAndReopenShapes(HMI*& root, const QString& folder)
{
    Frame* before = ShapesFrame::Find(root);
    if (!before)
        return false;
    const QImage shown = ShapesFrame::Shown(before);
    const QString file = folder + QStringLiteral("/Shapes.tq");
    if (!QNProject::SavePrj(file, false) || !QNProject::OpenPrj(file, false) || !g_HMI)
        return false;
    root = g_HMI;
    Frame* after = ShapesFrame::Find(root);
    if (!after || ShapesFrame::Shown(after) != shown) {
        if (after)
            ShapesFrame::Shown(after).save(folder + QStringLiteral("/shapes-reopened.png"));
        shown.save(folder + QStringLiteral("/shapes-before.png"));
        return false;
    }
    return shown.save(folder + QStringLiteral("/shapes.png"));
}

// Says why the project could not be made; the tool's exit status then.
int Refused(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: qn_demoruntime <folder> <TCP device port | rtu | rtu9600 | block9600 | "
                             "stations9600 | line | slave | net<port>> [English]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    bool english = false;
    bool retarget = false;
    bool moveToCom2 = false;
    bool stick = false;
    bool englishPanel = false;
    bool save = false;
    bool rights = false;
    bool control = false;
    bool clockSync = false;
    EndToEndProject::ClockChoice clock;
    bool flash = false;
    bool upright = false;
    bool bcd = false;
    bool trendCursor = false;
    bool trendSteer = false;
    bool trendLocal = false;
    bool multiState = false;
    bool bcdStates = false;
    bool bitChoices = false;
    bool wordChoices = false;
    bool frameChoices = false;
    bool reorder = false;
    bool historyChart = false;
    bool movingFaces = false;
    bool keypadValue = false;
    bool hiddenEntry = false;
    bool textInput = false;
    bool pinyin = false;
    bool tank = false;
    bool bcdBar = false;
    bool bcdMove = false;
    bool countingMacro = false;
    bool slider32 = false;
    bool initMacros = false;
    bool wideMacro = false;
    bool alarmKinds = false;
    bool lampDialog = false;
    bool stateDialogs = false;
    bool plcDialog = false;
    bool textShows = false;
    bool messages = false;
    bool stepDialogs = false;
    bool entries = false;
    bool barsAndMeters = false;
    bool alarmDialogs = false;
    bool currentAlarms = false;
    bool logTables = false;
    bool historyDialogs = false;
    bool chartDialogs = false;
    bool meterDialogs = false;
    bool inputRange = false;
    bool rangeRegisters = false;
    bool shapes = false;
    bool toolbox = false;
    ToolboxFrame::Placement placed;
    bool importedPictures = false;
    for (int i = 3; i < argc; ++i) {
        slider32 = slider32 || QLatin1String(argv[i]) == QLatin1String("slider32");
        save = save || QLatin1String(argv[i]) == QLatin1String("save");
        rights = rights || QLatin1String(argv[i]) == QLatin1String("rights");
        control = control || QLatin1String(argv[i]) == QLatin1String("control");
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("clockread")
            || option.startsWith(QLatin1String("clockreadevery")) || option.startsWith(QLatin1String("clockwriteevery"))) {
            clockSync = true;
            clock.fromDevice = option.startsWith(QLatin1String("clockread"));
            const int every = option.indexOf(QLatin1String("every"));
            clock.period = every < 0 ? -1 : option.mid(every + 5).toInt();
        }
        flash = flash || QLatin1String(argv[i]) == QLatin1String("flash");
        upright = upright || QLatin1String(argv[i]) == QLatin1String("upright");
        bcd = bcd || QLatin1String(argv[i]) == QLatin1String("bcd");
        trendCursor = trendCursor || QLatin1String(argv[i]) == QLatin1String("cursor");
        trendSteer = trendSteer || QLatin1String(argv[i]) == QLatin1String("trendsteer");
        trendLocal = trendLocal || QLatin1String(argv[i]) == QLatin1String("trendlocal");
        multiState = multiState || QLatin1String(argv[i]) == QLatin1String("mstate");
        bcdStates = bcdStates || QLatin1String(argv[i]) == QLatin1String("bcdstate");
        bitChoices = bitChoices || QLatin1String(argv[i]) == QLatin1String("bits");
        wordChoices = wordChoices || QLatin1String(argv[i]) == QLatin1String("words");
        frameChoices = frameChoices || QLatin1String(argv[i]) == QLatin1String("screens");
        reorder = reorder || QLatin1String(argv[i]) == QLatin1String("reorder");
        historyChart = historyChart || QLatin1String(argv[i]) == QLatin1String("history");
        movingFaces = movingFaces || QLatin1String(argv[i]) == QLatin1String("moves");
        keypadValue = keypadValue || QLatin1String(argv[i]) == QLatin1String("keyvalue");
        hiddenEntry = hiddenEntry || QLatin1String(argv[i]) == QLatin1String("password");
        textInput = textInput || QLatin1String(argv[i]) == QLatin1String("text");
        pinyin = pinyin || QLatin1String(argv[i]) == QLatin1String("pinyin");
        tank = tank || QLatin1String(argv[i]) == QLatin1String("tank");
        bcdBar = bcdBar || QLatin1String(argv[i]) == QLatin1String("bcdbar");
        bcdMove = bcdMove || QLatin1String(argv[i]) == QLatin1String("bcdmove");
        countingMacro = countingMacro || QLatin1String(argv[i]) == QLatin1String("macro");
        initMacros = initMacros || QLatin1String(argv[i]) == QLatin1String("initmacro");
        wideMacro = wideMacro || QLatin1String(argv[i]) == QLatin1String("macro32");
        alarmKinds = alarmKinds || QLatin1String(argv[i]) == QLatin1String("alarms");
        lampDialog = lampDialog || QLatin1String(argv[i]) == QLatin1String("lamp");
        stateDialogs = stateDialogs || QLatin1String(argv[i]) == QLatin1String("statedialogs");
        plcDialog = plcDialog || QLatin1String(argv[i]) == QLatin1String("plcdialog");
        textShows = textShows || QLatin1String(argv[i]) == QLatin1String("textshows");
        messages = messages || QLatin1String(argv[i]) == QLatin1String("messages");
        stepDialogs = stepDialogs || QLatin1String(argv[i]) == QLatin1String("stepdialogs");
        entries = entries || QLatin1String(argv[i]) == QLatin1String("entries");
        barsAndMeters = barsAndMeters || QLatin1String(argv[i]) == QLatin1String("bars");
        alarmDialogs = alarmDialogs || QLatin1String(argv[i]) == QLatin1String("alarmdialogs");
        currentAlarms = currentAlarms || QLatin1String(argv[i]) == QLatin1String("currentalarms");
        logTables = logTables || QLatin1String(argv[i]) == QLatin1String("logtables");
        historyDialogs = historyDialogs || QLatin1String(argv[i]) == QLatin1String("hisdialogs");
        chartDialogs = chartDialogs || QLatin1String(argv[i]) == QLatin1String("chartdialogs");
        meterDialogs = meterDialogs || QLatin1String(argv[i]) == QLatin1String("meterdialogs");
        inputRange = inputRange || QLatin1String(argv[i]) == QLatin1String("inputrange");
        rangeRegisters = rangeRegisters || QLatin1String(argv[i]) == QLatin1String("rangeregs");
        shapes = shapes || QLatin1String(argv[i]) == QLatin1String("shapes");
        toolbox = toolbox || QLatin1String(argv[i]) == QLatin1String("toolbox");
        importedPictures = importedPictures || QLatin1String(argv[i]) == QLatin1String("pictures");
        english = english || QLatin1String(argv[i]) == QLatin1String("English");
        retarget = retarget || QLatin1String(argv[i]) == QLatin1String("retarget");
        moveToCom2 = moveToCom2 || QLatin1String(argv[i]) == QLatin1String("com2");
        stick = stick || QLatin1String(argv[i]) == QLatin1String("stick");
        englishPanel = englishPanel || QLatin1String(argv[i]) == QLatin1String("EnglishPanel");
    }
    QDir().mkpath(folder);
    qputenv("QNTOUCH_APP_DIR", folder.toUtf8());
    QNProject::InitFolders(folder);
    QNProject::MakeWorkDirs();
    Utility::OpenVersionTable();
    // the panel models the editor offers from its start on
    g_PanelModels = StartUp::PanelModelTable();
    g_ShowMessageOn = false;
    HMI* root = OpenSettledRoot();
    // the project lives only here: nothing to save before the build
    ProjectShell::savePrj = [] { return true; };
    const QString device = QString::fromLocal8Bit(argv[2]);
    if (device.startsWith(QLatin1String("addresses"))) {
        // "save" among the addresses saves the project too; "net<port>" puts
        // a Modbus TCP device at that port on the Ethernet connection beside
        // the device, for the items that name connection 3.
        QStringList items;
        for (int i = 5; i < argc; ++i) {
            const QString arg = QString::fromLocal8Bit(argv[i]);
            if (arg.startsWith(QLatin1String("net")))
                AddressTableProject::SetUp(root, QStringLiteral("Modbus TCP"), QStringLiteral("Modbus Master TCP/IP"),
                                           115200, quint16(arg.mid(3).toUInt()));
            else if (arg != QLatin1String("save"))
                items << arg;
        }
        QString problem;
        const int baud = device.size() > 9 ? device.mid(9).toInt() : 115200;
        if (argc < 5
            || !AddressTableProject().Make(root, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                                           items, problem, baud)) {
            std::fprintf(stderr, "the address is refused: %s\n", qPrintable(problem));
            return 1;
        }
    } else if (device == QLatin1String("blocks")) {
        QStringList items;
        for (int i = 6; i < argc; ++i)
            items << QString::fromLocal8Bit(argv[i]);
        QString problem;
        const QString link = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        const bool com1 = link.startsWith(QLatin1String("rtu"));
        const quint16 port = quint16(link.mid(com1 ? 4 : 0).toUInt());
        if (argc < 6
            || !LineSettingsProject().MakeBlocks(root, com1, port, QString::fromLocal8Bit(argv[4]).toInt(),
                                                 QString::fromLocal8Bit(argv[5]).toInt(), items, problem)) {
            std::fprintf(stderr, "the read blocks' project is not made: %s\n", qPrintable(problem));
            return 1;
        }
    } else if (device == QLatin1String("line") || device == QLatin1String("slave")
               || device.startsWith(QLatin1String("net"))) {
        QString problem;
        LineSettingsProject project;
        const quint16 port = quint16(device.mid(3).toUInt());
        const bool made = device == QLatin1String("line")    ? project.Make(root, problem)
                          : device == QLatin1String("slave") ? project.MakeSlave(root, problem)
                                                             : project.MakeEthernet(root, port, problem);
        if (!made) {
            std::fprintf(stderr, "the line settings are not taken: %s\n", qPrintable(problem));
            return 1;
        }
    } else if (device == QLatin1String("block9600"))
        ReadBlockProject().Make(root, 9600);
    else if (device.startsWith(QLatin1String("dialogstations"))) {
        QString problem;
        if (!StationsProject::MakeThroughTheAddressDialog(root, device.mid(14).toInt(), problem)) {
            std::fprintf(stderr, "the address input dialog refuses an address: %s\n", qPrintable(problem));
            return 1;
        }
    } else if (device.startsWith(QLatin1String("stations")))
        StationsProject().Make(root, device.mid(8).toInt(), 4);
    else if (device == QLatin1String("rtu") || device == QLatin1String("rtu9600")) {
        EndToEndProject().Make(root, EndToEndProject::Rtu, 0, device == QLatin1String("rtu9600") ? 9600 : 115200);
        // the one option that also runs over the line
        if (control)
            EndToEndProject::LetTheDeviceControl(root, EndToEndProject::Rtu);
    }
    else {
        EndToEndProject project;
        project.Make(root, EndToEndProject::Tcp, quint16(device.toUInt()));
        if (stick)
            KeepOnTheStick(root, project);
        if (rights)
            GuardByLevels(root, project);
        if (control)
            EndToEndProject::LetTheDeviceControl(root, EndToEndProject::Tcp);
        if (flash)
            EndToEndProject::FlashOnAlarms(root);
        if (upright && !EndToEndProject::TurnUpright(root))
            return Refused("the HMI configuration dialog refuses the upright panel");
        QString refused;
        if (clockSync && !EndToEndProject::SyncTheClockWithTheDevice(root, EndToEndProject::Tcp, clock, refused)) {
            std::fprintf(stderr, "%s\n", qPrintable(refused));
            return 1;
        }
        if (bcd)
            project.ShowInBcd(EndToEndProject::Tcp);
        if (trendCursor)
            project.WriteTheTrendCursor(EndToEndProject::Tcp);
        if (trendSteer)
            project.SteerTheTrendFromTheDevice(EndToEndProject::Tcp);
        if (trendSteer && trendLocal)
            project.SampleThePanelsOwnWord();
        if (multiState)
            project.AddMultiStateButton(root, EndToEndProject::Tcp);
        if (multiState && bcdStates)
            project.CountStatesInBcd();
        if (bitChoices)
            project.AddBitButtonChoices(root, EndToEndProject::Tcp);
        if (wordChoices)
            project.AddWordButtonChoices(root, EndToEndProject::Tcp);
        if (frameChoices)
            project.AddFrameButtonChoices(root);
        if (historyChart)
            project.AddHistoryChart(root, EndToEndProject::Tcp);
        if (movingFaces)
            project.AddMovingFaces(root, EndToEndProject::Tcp);
        if (keypadValue)
            project.OpenTheKeypadOnTheValue();
        if (hiddenEntry)
            project.HideTheEntry();
        if (textInput)
            project.AddTextInput(root, EndToEndProject::Tcp);
        if (textInput && pinyin)
            project.TypeInPinyin();
        if (countingMacro)
            EndToEndProject::AddCountingMacro(root, EndToEndProject::Tcp);
        if (initMacros)
            EndToEndProject::AddInitMacros(root, EndToEndProject::Tcp);
        if (wideMacro)
            EndToEndProject::AddWideMacro(root, EndToEndProject::Tcp);
        if (alarmKinds && !EndToEndProject::AddAlarmsOfEveryKind(root, EndToEndProject::Tcp))
            return Refused("the alarm dialog refuses an alarm");
        if (lampDialog && !EndToEndProject::AddLampThroughItsDialog(root, EndToEndProject::Tcp))
            return Refused("the bit lamp's dialog refuses the lamp");
        if (stateDialogs && !EndToEndProject::AddStatesThroughTheirDialogs(root, EndToEndProject::Tcp))
            return Refused("a multi-state or function button dialog refuses its object");
        QString unswitched;
        if (plcDialog && !EndToEndProject::SwitchThroughThePlcControlDialog(root, EndToEndProject::Tcp, unswitched)) {
            std::fprintf(stderr, "the PLC control dialog refuses the switches: %s\n", qPrintable(unswitched));
            return 1;
        }
        if (inputRange && !project.RestrictTheEntryThroughItsDialog(EndToEndProject::Tcp, rangeRegisters))
            return Refused("the number input's dialog refuses the range");
        if (alarmDialogs && !project.SetTheAlarmDisplaysThroughTheirDialogs())
            return Refused("an alarm display's dialog refuses its settings");
        if (currentAlarms && !EndToEndProject::AddCurrentAlarmTables(root, EndToEndProject::Tcp))
            return Refused("the alarm dialog or a current alarm table's dialog refuses its settings");
        if (logTables && !EndToEndProject::AddLogTablesThroughTheirDialog(root, EndToEndProject::Tcp))
            return Refused("an operation-log table's dialog refuses its settings");
        QString unsampled;
        if (historyDialogs && !EndToEndProject::AddHistoryGroupThroughItsDialogs(root, EndToEndProject::Tcp, unsampled)) {
            std::fprintf(stderr, "a history-data dialog refuses the group: %s\n", qPrintable(unsampled));
            return 1;
        }
        QString uncharted;
        if (chartDialogs && !EndToEndProject::AddChartsThroughTheirDialogs(root, EndToEndProject::Tcp, uncharted)) {
            std::fprintf(stderr, "a chart's dialog refuses its settings: %s\n", qPrintable(uncharted));
            return 1;
        }
        if (meterDialogs && !EndToEndProject::AddMetersThroughTheirDialogs(root, EndToEndProject::Tcp, uncharted)) {
            std::fprintf(stderr, "a meter's dialog refuses its settings: %s\n", qPrintable(uncharted));
            return 1;
        }
        if (textShows && !EndToEndProject::AddTextShowsThroughTheirDialog(root, EndToEndProject::Tcp))
            return Refused("a text display's dialog refuses the display");
        if (messages && !EndToEndProject::AddMessagesThroughTheirDialog(root, EndToEndProject::Tcp))
            return Refused("a message display's dialog refuses the display");
        if (stepDialogs && !EndToEndProject::AddSteppingThroughTheirDialogs(root, EndToEndProject::Tcp))
            return Refused("a stepping or multi-function button's dialog refuses its settings");
        if (entries && !EndToEndProject::AddEntriesThroughTheirDialogs(root, EndToEndProject::Tcp))
            return Refused("a number input's, text input's or function button's dialog refuses its settings");
        if (barsAndMeters && !EndToEndProject::AddBarsAndMetersThroughTheirDialogs(root, EndToEndProject::Tcp))
            return Refused("a bar graph's or a meter's dialog refuses it");
        QString unordered;
        if (reorder && !ReorderedScreens::Make(root, 3, folder, unordered)) {
            std::fprintf(stderr, "the screens are not reordered as a user reorders them: %s\n", qPrintable(unordered));
            return 1;
        }
        QString unshaped;
        if (shapes && !ShapesFrame::Make(root, 3, unshaped)) {
            std::fprintf(stderr, "the shapes are not edited as a user edits them: %s\n", qPrintable(unshaped));
            return 1;
        }
        if (toolbox && !ToolboxFrame::Make(root, 3, english, placed, unshaped)) {
            std::fprintf(stderr, "the toolbox does not place its objects as a user places them: %s\n",
                         qPrintable(unshaped));
            return 1;
        }
        if (importedPictures
            && !EndToEndProject::AddImportedPictures(root, EndToEndProject::Tcp, folder + QStringLiteral("/sources"))) {
            std::fprintf(stderr, "the pictures cannot be imported\n");
            return 1;
        }
        // the bar graph shows its level in an upright tank, growing up with
        // its scale on the left as the dialog keeps such a tank
        if (tank)
            project.bar->shapeStyle = 9;
        // the bar graph's register holds BCD digits
        if (bcdBar)
            project.bar->dataType = DataType_Bcd16;
        // and so do the graphics move's
        if (bcdMove)
            project.graphicsMove->dataType = DataType_Bcd16;
        if (slider32) {
            project.slider->slideDataType = DataType_UInt32;
            project.slider->rangeMinValue = QStringLiteral("0");
            project.slider->rangeMaxValue = QStringLiteral("4294967295");
        }
    }
    if (historyDialogs && !SaveAndOpenAgain(root, folder + QStringLiteral("/History.tq")))
        return Refused("the project with its history group does not save and open again");
    if (importedPictures && !SaveAndOpenAgain(root, folder + QStringLiteral("/Pictures.tq")))
        return Refused("the project with its pictures does not save and open again");
    if (stepDialogs && !SaveAndOpenAgain(root, folder + QStringLiteral("/Stepping.tq")))
        return Refused("the project with its stepping buttons does not save and open again");
    if (entries && !SaveAndOpenAgain(root, folder + QStringLiteral("/Entries.tq")))
        return Refused("the project with its entries does not save and open again");
    QString reopened;
    if (plcDialog
        && (!SaveAndOpenAgain(root, folder + QStringLiteral("/Switching.tq"))
            || !EndToEndProject::AcceptThePlcControlDialog(root, reopened))) {
        std::fprintf(stderr, "the switches do not come back from the project file: %s\n", qPrintable(reopened));
        return 1;
    }
    QString unmoved;
    if (moveToCom2 && !MoveToCom2(root, folder + QStringLiteral("/Moved.tq"), unmoved)) {
        std::fprintf(stderr, "the device does not move to COM2: %s\n", qPrintable(unmoved));
        return 1;
    }
    if (retarget && !RetargetNumberDisplay(folder + QStringLiteral("/addresslist.txt")))
        return Refused("the address list does not change the number display's register");
    if (shapes && !SaveAndReopenShapes(root, folder))
        return Refused("the shapes frame does not come back from its file as the editor showed it");
    if (save && !QNProject::SavePrj(folder + QStringLiteral("/Demo.tq"), false))
        return Refused("the project cannot be saved");
    if (toolbox
        && (!ToolboxFrame::WritePlaces(root, placed, folder + QStringLiteral("/toolbox.txt"))
            || !ShapesFrame::Shown(ToolboxFrame::Find(root)).save(folder + QStringLiteral("/toolbox.png")))) {
        std::fprintf(stderr, "the toolbox frame's places cannot be written\n");
        return 1;
    }
    if (englishPanel)
        g_CurLang = QStringLiteral("English");
    const int built = QNProject::BuildPrj();
    if (built != 0) {
        std::fprintf(stderr, "the build failed with code %d\n", built);
        return 1;
    }
    if (!EmulatorLaunch::PrepareFolder(g_MakeDir + QStringLiteral("/Q07000PLZ112"), folder,
                                       Utility::HostMacroLibPath())) {
        std::fprintf(stderr, "the build holds no runtime folder\n");
        return 1;
    }
    const QSize size(root->hmiParam->width, root->hmiParam->height);
    for (const QString& argument : EmulatorLaunch::Arguments(false, {}, size, english))
        std::printf("%s\n", qPrintable(argument));
    CloseTestRoot(root);
    return 0;
}
