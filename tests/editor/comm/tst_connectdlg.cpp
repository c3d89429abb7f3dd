// The connection settings dialog driven as a user drives it: its form, the
// pages loaded from the project, the rules of firm, model and port boxes,
// and OK, which checks the pages, asks about the addresses a change leaves
// behind, rewrites all of them or none, and stores the pages.
#include "AddressCheck.h"
#include "CANParam.h"
#include "COMParam.h"
#include "CommConnect.h"
#include "CommData.h"
#include "ConnectDlg.h"
#include "EditorGlobals.h"
#include "EthernetParam.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HelpRecorder.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "PlcAddr.h"
#include "QNProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "buttons/BitButton.h"
#include "numbers/NumberInput.h"
#include "ui_connectdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Renders an address as connection, colon, register and number, at sign, station. The word address
// D 100 on connection 1 with station 5 gives "1:D100@5", and connection 0 stands for an internal
// address. The expected lists of the address tests are written in this form.
QString Text(const StcAddr& a)
{
    return QStringLiteral("%1:%2%3@%4").arg(a.connection).arg(a.regName, a.addrText).arg(a.station);
}

} // namespace

// Each test sets records of a fresh project, opens the dialog on them, changes widgets by object
// name and presses OK, then compares the messages shown and the records left. Records must be set
// before Open, because the dialog reads them while it is constructed.
class TestConnectDlg : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Stands in for the message boxes: it records every text and title shown and takes the replies
    // from its answers list, so a test must queue a reply before the click that raises the
    // question.
    QScopedPointer<FakeUiService> m_Ui;
    // Opened in init and closed in cleanup, so no test sees the changes of another.
    HMI* m_Root = nullptr;
    // A guarded pointer: it becomes null if the dialog is destroyed by itself, which keeps the
    // delete in cleanup valid and lets a test check that a refused dialog still exists.
    QPointer<ConnectDlg> m_Dlg;

    // Numbers 1 and 2 are the serial ports, 3 is Ethernet and 4 is CAN. The reference points into
    // the live project, so the same call prepares a record before Open and reads what OK stored.
    // The number is not checked against the list.
    HConnect& Connection(int number) { return *m_Root->commConnect->connects[number]; }

    // Builds the dialog without showing it. Widgets of a window that was not shown report
    // isVisible as false, which is why the tests ask isHidden, the state set explicitly on the
    // widget itself.
    ConnectDlg* Open()
    {
        m_Dlg = new ConnectDlg(m_Root->commConnect);
        return m_Dlg;
    }

    // Finds a widget by type and object name together. A wrong name or type ends the whole run
    // through qFatal instead of failing one test, so callers may use the result without a null
    // check.
    template<typename T>
    T* W(const char* name) const
    {
        T* widget = m_Dlg->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    QCheckBox* Check(const char* name) const { return W<QCheckBox>(name); }
    QComboBox* Combo(const char* name) const { return W<QComboBox>(name); }
    QSpinBox* Spin(const char* name) const { return W<QSpinBox>(name); }

    // Selects the item of `text` as a user does.
    void Choose(const char* box, const QString& text)
    {
        // The text must match an item in full and in case. A failed QVERIFY2 marks the test as
        // failed but returns from this helper alone, and the caller runs on with the old
        // selection.
        QComboBox* combo = Combo(box);
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        // The box signals a change just when the index differs, so choosing the item already
        // selected runs none of the page's rules. Tests therefore start from another firm or model
        // than the one they choose.
        combo->setCurrentIndex(index);
    }

    // Presses OK; true when the dialog accepted.
    bool PressOk()
    {
        // The spy must exist before the click, since the click runs the whole OK handler,
        // questions included, before it returns. A refused OK emits no finished signal, the list
        // stays empty and the result is false; the emptiness test has to come first because
        // first() needs an element.
        QSignalSpy finished(m_Dlg.data(), &QDialog::finished);
        W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Ok)->click();
        return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    }

    // Every address of the project that the tests give: a log variable, a
    // bit button on a frame and a control bit.
    StcAddr& LogAddr() { return m_Root->logVarTable->variables[0].addr; }
    // Both accessors count on AddAddresses having filled an empty table: index 0 is the word,
    // index 1 the control bit. The table is read anew on each call, so appending another variable
    // later leaves no stale reference here.
    StcAddr& CtrlAddr() { return m_Root->logVarTable->variables[1].addr; }
    // Owned by the graphics scene it is added to, so it goes with the project and is not deleted
    // here.
    BitButton* m_Button = nullptr;

    // Gives one connection three addresses of different kinds: a word, a control bit and an
    // ordinary bit. Their stations 5, 3 and 4 differ, so a result shows which address it came from
    // and that a rewrite kept its station.
    void AddAddresses(int connection)
    {
        StcLogVarItem word;
        // The first argument is true for a word address and false for a bit. The kind decides the
        // internal register that replaces it: HW0 for a word, HW_Bit0.0 for a bit.
        word.addr = PlcAddr(true, "D", "100", connection, 5);
        StcLogVarItem ctrl;
        ctrl.addr = PlcAddr(false, "Ctrl", "0", connection, 3);
        m_Root->logVarTable->variables << word << ctrl;
        auto* frame = new Frame(0, "F0", StcFrameProp(), m_Root->editForm);
        m_Root->editForm->frameList << frame;
        m_Button = new BitButton(QRectF(0, 0, 80, 40));
        frame->addItem(m_Button);
        m_Button->writeAddr = PlcAddr(false, "M", "10", connection, 4);
    }

    // The order is log variable, control bit, button; every expected address list follows it.
    QStringList Addresses() { return {Text(LogAddr()), Text(CtrlAddr()), Text(m_Button->writeAddr)}; }

private Q_SLOTS:
    // Runs once, before the first test; the folders it opens serve all tests.
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    // Runs before every test and before every data row, so each row starts from its own project.
    void init()
    {
        // The language decides the firm texts the dialog offers, so it is set back here after a
        // test that switched to English. A test that needs another one sets it before Open.
        g_CurLang = "Chinese";
        m_Ui.reset(new FakeUiService);
        m_Root = OpenSettledRoot();
        // Cleared after the project is opened, so a flag found set at the end of a test was set
        // during the test.
        QNProject::ClearBackupModified();
        // The button of the previous row went with its project; null keeps the stale pointer from
        // being used.
        m_Button = nullptr;
    }

    // Runs after a failed test too. The dialog goes first, because it was built on a connection
    // object of the project that CloseTestRoot closes.
    void cleanup()
    {
        delete m_Dlg;
        m_Ui.reset();
        CloseTestRoot(m_Root);
    }

    // ---- The form ----

    void formDefaults()
    {
        // Uses the bare form on a plain dialog, without the code of ConnectDlg. Hence the boxes
        // are still empty and there are four tabs, while the real dialog shows three.
        QDialog dialog;
        Ui::ConnectDlg ui;
        ui.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("ConnectDlg"));
        QCOMPARE(dialog.size(), QSize(657, 406));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("通信设置"));
        QCOMPARE(ui.tabwCommSet->count(), 4);
        QCOMPARE(ui.tabwCommSet->currentIndex(), 0);
        QStringList tabs;
        for (int i = 0; i < 4; ++i)
            tabs << ui.tabwCommSet->tabText(i);
        QCOMPARE(tabs, (QStringList{"COM1", "COM2", "Ethernet", "CAN"}));
        for (QSpinBox* spin : dialog.findChildren<QSpinBox*>()) {
            // The length boxes start at 1 because 1 is their minimum; the other spin boxes start
            // at 0.
            const bool length = spin->objectName().contains("AddrLength");
            QCOMPARE(spin->value(), length ? 1 : 0);
        }
        for (QComboBox* box : dialog.findChildren<QComboBox*>())
            QCOMPARE(box->count(), 0);
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            QVERIFY(!box->isChecked());
        // Byte 3 is the leading number of the address: 192, 168, 1 and 1 joined without dots give
        // "19216811".
        QCOMPARE(ui.editNet1IPByte3->text() + ui.editNet1IPByte2->text() + ui.editNet1IPByte1->text()
                     + ui.editNet1IPByte0->text(),
                 QStringLiteral("19216811"));
        QCOMPARE(ui.editNet1Port->text(), QStringLiteral("502"));
        QCOMPARE(ui.editNet1IPByte3->maxLength(), 3);
        QCOMPARE(ui.editNet1Port->maxLength(), 5);
    }

    // Takes one box for each kind of value, spread over the four pages.
    void formRanges_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("read length") << "spinCOM1ReadAddrLength" << 1 << 200;
        QTest::newRow("write length") << "spinCOM2WriteAddrLength" << 1 << 200;
        QTest::newRow("address gap") << "spinNet1AddrBlockGap" << 0 << 100;
        QTest::newRow("delay") << "spinCOM2Delay" << 0 << 65535;
        QTest::newRow("time-out") << "spinCANTimeout" << 0 << 65535;
        QTest::newRow("send frequency") << "spinCANSendFreq" << 0 << 1000;
        QTest::newRow("station") << "spinNet1PLCNum" << 0 << 255;
        QTest::newRow("retries") << "spinCOM1Retrytimes" << 0 << 99;
    }

    void formRanges()
    {
        QFETCH(QString, spin);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QDialog dialog;
        Ui::ConnectDlg ui;
        ui.setupUi(&dialog);
        auto* box = dialog.findChild<QSpinBox*>(spin);
        // findChild gives null for a name the form lacks; the test stops here before the pointer
        // is used.
        QVERIFY(box);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
    }

    // The English interface: the form's captions and OK's messages from
    // the English catalogue.
    void englishTexts()
    {
        // A local translator removes itself from the application when it is destroyed, so a check
        // that fails while it is installed leaves no English texts behind for the next test.
        QTranslator catalogue;
        QVERIFY(catalogue.load(":/lang/English"));
        QCoreApplication::installTranslator(&catalogue);
        g_CurLang = "English";
        Open();
        // Removed before the captions are compared, so they are the texts the dialog took while it
        // was built.
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(m_Dlg->windowTitle(), QStringLiteral("Communication Setting"));
        QCOMPARE(Check("ckbEnableCOM1")->text(), QStringLiteral("Enable Port"));
        QCOMPARE(W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Help)->text(), QStringLiteral("Help"));
        QCOMPARE(Combo("cbCOM1Firm")->currentText(), QStringLiteral("Vorlex"));
        // The warning is translated when it is raised, not when the dialog is built, so the
        // catalogue is needed again for the click.
        QCoreApplication::installTranslator(&catalogue);
        QVERIFY(!PressOk());
        QCoreApplication::removeTranslator(&catalogue);
        // The fresh project has no port switched on, which is enough to make OK refuse.
        QCOMPARE(m_Ui->MessageTexts(), QStringList{"Keep at least one connection！"});
        QCOMPARE(m_Ui->messages.first().title, QStringLiteral("Warning"));
    }

    // ---- Loading ----

    // A firm stored under one interface language is found under the other.
    void firmOfTheOtherLanguage_data()
    {
        // The two languages write the firm with and without the bracketed Chinese name; each row
        // stores one form and expects the other in the box.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English project, Chinese editor") << "Chinese" << "MITSUBISHI" << "MITSUBISHI(三菱)";
        QTest::newRow("Chinese project, English editor") << "English" << "MITSUBISHI(三菱)" << "MITSUBISHI";
    }

    void firmOfTheOtherLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        g_CurLang = language;
        Connection(1).firm = stored;
        // The model box is filled for the selected firm, so finding this model shows that the firm
        // was really recognised and not just displayed.
        Connection(1).model = "FX2N";
        Open();
        QCOMPARE(Combo("cbCOM1Firm")->currentText(), shown);
        QCOMPARE(Combo("cbCOM1Model")->currentText(), QStringLiteral("FX2N"));
    }

    // What the dialog shows of the stored records, and the CAN connection
    // and the disconnect option, which it carries unseen and unchanged.
    void loadAndStoreUnchanged()
    {
        // Sets values that differ from one another, so a field loaded into the wrong widget or
        // written to the wrong record shows up.
        HConnect& com1 = Connection(1);
        com1.enabled = true;
        com1.name = "PLC";
        // COM1 shows this stored type as RS485, and OK then stores what the box shows, so RS485 is
        // also what the record holds afterwards.
        com1.comParam->serialType = "RS422";
        com1.comParam->baudRate = 9600;
        com1.comParam->parity = 3;
        com1.extendParam->deviceStation = 7;
        // 40000 does not fit a signed 16-bit number and is held as 40000 - 65536 = -25536. The box
        // must show 40000 again, so the dialog has to read the field as unsigned, and storing must
        // give the same 16 bits back.
        com1.extendParam->timeout = qint16(40000);
        Connection(3).ethernetParam->ipAddress = QHostAddress("10.1.2.254");
        Connection(3).ethernetParam->port = 9999;
        Connection(4).name = "CANbus";
        Connection(4).canParam->speed = "500K";
        Connection(4).canParam->sendPeriod = 700;
        m_Root->commConnect->disconnectOnLoss = true;
        m_Root->commConnect->disconnectRetries = 17;
        Open();
        QCOMPARE(W<QTabWidget>("tabwCommSet")->count(), 3);
        // With the CAN page gone the last index is 2; asking for 3 leaves the current page as it
        // is.
        m_Dlg->SetCurrentTab(3);
        QCOMPARE(W<QTabWidget>("tabwCommSet")->currentIndex(), 0);
        m_Dlg->SetCurrentTab(2);
        QCOMPARE(W<QTabWidget>("tabwCommSet")->currentIndex(), 2);
        QVERIFY(Check("ckbIsDisconnWhenNoComm")->isHidden());
        QVERIFY(Spin("spinDisconnRetrytimes")->isHidden());
        QCOMPARE(Combo("cbCOM1Type")->currentText(), QStringLiteral("RS485"));
        QCOMPARE(Combo("cbCOM1Baudrate")->currentText(), QStringLiteral("9600"));
        QCOMPARE(Combo("cbCOM1Parity")->currentText(), QStringLiteral("Odd"));
        QCOMPARE(Spin("spinCOM1PLCNum")->value(), 7);
        QCOMPARE(Spin("spinCOM1Timeout")->value(), 40000);
        QCOMPARE(W<QLineEdit>("editNet1IPByte3")->text(), QStringLiteral("10"));
        QCOMPARE(W<QLineEdit>("editNet1IPByte0")->text(), QStringLiteral("254"));
        QCOMPARE(W<QLineEdit>("editNet1Port")->text(), QStringLiteral("9999"));
        QCOMPARE(W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));

        QVERIFY(PressOk());
        QCOMPARE(com1.comParam->serialType, QStringLiteral("RS485"));
        QCOMPARE(com1.comParam->parity, 3);
        QCOMPARE(com1.extendParam->timeout, qint16(40000));
        QCOMPARE(Connection(3).ethernetParam->ipAddress, QHostAddress("10.1.2.254"));
        QCOMPARE(Connection(3).ethernetParam->port, quint16(9999));
        QCOMPARE(Connection(4).name, QStringLiteral("CANbus"));
        QCOMPARE(Connection(4).canParam->speed, QStringLiteral("500K"));
        QCOMPARE(Connection(4).canParam->sendPeriod, quint16(700));
        QVERIFY(m_Root->commConnect->disconnectOnLoss);
        QCOMPARE(m_Root->commConnect->disconnectRetries, 17);
        // Part 4 of the backup flags is the one an accepted dialog marks; refused dialogs are
        // checked to leave it clear.
        QVERIFY(QNProject::IsBackupModified(4));
    }

    // A stored address that is no IPv4 address opens the dialog with the
    // form's address; OK then asks for four numbers.
    void damagedIpAddress_data()
    {
        // An empty text gives a null QHostAddress and the second row a valid address of the other
        // family; neither can be split into four bytes.
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << "";
        QTest::newRow("IPv6") << "fe80::1:2:3";
    }

    void damagedIpAddress()
    {
        QFETCH(QString, stored);
        // One port has to be on, or OK would refuse for that reason before the address is what the
        // test sees.
        Connection(1).enabled = true;
        Connection(3).ethernetParam->ipAddress = QHostAddress(stored);
        Open();
        QCOMPARE(W<QLineEdit>("editNet1IPByte3")->text(), QStringLiteral("192"));
        QCOMPARE(W<QLineEdit>("editNet1IPByte0")->text(), QStringLiteral("1"));
        W<QLineEdit>("editNet1IPByte1")->clear();
        QVERIFY(!PressOk());
        QCOMPARE(m_Ui->MessageTexts(), QStringList{"IP地址必须是4个0到255之间的数！"});
        // The refusal must leave the damaged record as it was; only the accepted OK below replaces
        // it.
        QCOMPARE(Connection(3).ethernetParam->ipAddress, QHostAddress(stored));
        W<QLineEdit>("editNet1IPByte1")->setText("7");
        QVERIFY(PressOk());
        // Byte 1 is the third number: 192, 168, 7, 1 from byte 3 down to byte 0.
        QCOMPARE(Connection(3).ethernetParam->ipAddress, QHostAddress("192.168.7.1"));
    }

    // ---- The rules of the pages ----

    void otherProtocolHidesTheDevice()
    {
        Connection(1).enabled = true;
        Open();
        // A precondition: if the port already had this firm, choosing it would signal no change
        // and the hiding would go untested.
        QVERIFY(!Combo("cbCOM1Firm")->currentText().contains("Other Protocol"));
        QVERIFY(!W<QGroupBox>("gbCOM1PLCSet")->isHidden());
        Choose("cbCOM1Firm", "Other Protocol(自定义)");
        QVERIFY(W<QGroupBox>("gbCOM1PLCSet")->isHidden());
        QVERIFY(W<QLabel>("lbsignCOM1Read")->isHidden());
        // Two rules act on the device group: the port's switch and the firm. Switching the port on
        // again must bring back the line settings but leave the device settings hidden, because
        // the firm still has none.
        Check("ckbEnableCOM1")->setChecked(false);
        QVERIFY(W<QGroupBox>("gbCOM1CommSet")->isHidden());
        QVERIFY(!Combo("cbCOM1Firm")->isEnabled());
        Check("ckbEnableCOM1")->setChecked(true);
        QVERIFY(!W<QGroupBox>("gbCOM1CommSet")->isHidden());
        QVERIFY(W<QGroupBox>("gbCOM1PLCSet")->isHidden());
        Choose("cbCOM1Firm", "Siemens(西门子)");
        QVERIFY(!W<QGroupBox>("gbCOM1PLCSet")->isHidden());
        QVERIFY(!W<QLabel>("lbsignCOM1Write")->isHidden());
    }

    // Firm rules run after the model rules the refilled model box runs.
    void firmRules_data()
    {
        // The expected text lists model, baud rate, data bits, stop bits and parity, then the
        // address gap, read length and device station. After "multi:" it says whether the
        // multi-station box is enabled and whether it is checked, after "write:" whether the write
        // length can be set. COM2 rows end with the line type.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Modbus on COM1") << "COM1" << "Modbus"
                                        << "Modbus RTU Master 9600 8 2 None gap2 read6 station2 multi:on,off "
                                           "write:on";
        QTest::newRow("Vorlex on COM2: RS422 though KZ00 chose RS485")
            << "COM2" << "Vorlex" << "KZ00 19200 7 1 Even gap10 read100 station2 multi:off,off write:off RS422";
        QTest::newRow("Panasonic on COM2") << "COM2" << "Panasonic(松下)"
                                           << "FP Series 9600 8 1 Odd gap10 read20 station1 multi:on,off write:off "
                                              "RS232";
        QTest::newRow("OMRON on COM1") << "COM1" << "OMRON(欧姆龙)"
                                       << "SYSMAC CS/CJ Series 9600 7 2 Even gap10 read100 station0 multi:on,off "
                                          "write:off";
    }

    void firmRules()
    {
        QFETCH(QString, page);
        QFETCH(QString, firm);
        QFETCH(QString, expected);
        Connection(1).enabled = true;
        Connection(2).enabled = true;
        // COM2 starts on a firm that no row chooses, so each choice on it is a real change.
        Connection(2).firm = "ABB";
        Connection(2).model = "ABB";
        Open();
        const QByteArray p = page.toLatin1();
        // Checked before the firm is chosen. Every row expects it unchecked afterwards, so the
        // check proves that the choice of a firm clears it.
        Check(("ckbCOM" + p.mid(3) + "EnMultiMode").constData())->setChecked(true);
        Choose(("cb" + p + "Firm").constData(), firm);
        // The markers are filled lowest number first: five texts, then three numbers, then the
        // last three texts. Qt reads two-digit markers whole, so %10 and %11 are not taken for %1.
        QString shown = QStringLiteral("%1 %2 %3 %4 %5 gap%6 read%7 station%8 multi:%9,%10 write:%11")
                            .arg(Combo(("cb" + p + "Model").constData())->currentText(),
                                 Combo(("cb" + p + "Baudrate").constData())->currentText(),
                                 Combo(("cb" + p + "Databits").constData())->currentText(),
                                 Combo(("cb" + p + "Stopbits").constData())->currentText(),
                                 Combo(("cb" + p + "Parity").constData())->currentText())
                            .arg(Spin(("spin" + p + "AddrBlockGap").constData())->value())
                            .arg(Spin(("spin" + p + "ReadAddrLength").constData())->value())
                            .arg(Spin(("spin" + p + "PLCNum").constData())->value())
                            .arg(Check(("ckb" + p + "EnMultiMode").constData())->isEnabled() ? "on" : "off",
                                 Check(("ckb" + p + "EnMultiMode").constData())->isChecked() ? "on" : "off",
                                 Spin(("spin" + p + "WriteAddrLength").constData())->isEnabled() ? "on" : "off");
        if (page == "COM2")
            shown += " " + Combo("cbCOM2Type")->currentText();
        QCOMPARE(shown, expected);
    }

    // The panel as a Modbus slave on the port has its own station and no
    // device settings.
    void slaveModel()
    {
        // Starts on the master so that choosing the slave is a change. The two roles swap the
        // stations: as slave the panel has its own and the device has none, as master it is the
        // other way round.
        Connection(1).enabled = true;
        Connection(1).firm = "Modbus";
        Connection(1).model = "Modbus RTU Master";
        Open();
        Choose("cbCOM1Model", "Modbus RTU Slave");
        QVERIFY(Spin("spinCOM1StationNum")->isEnabled());
        // A slave needs a station of its own, so 0 is shut out here while the role lasts.
        QCOMPARE(Spin("spinCOM1StationNum")->minimum(), 1);
        QCOMPARE(Spin("spinCOM1StationNum")->value(), 2);
        QCOMPARE(Spin("spinCOM1PLCNum")->value(), 0);
        QVERIFY(!Spin("spinCOM1PLCNum")->isEnabled());
        QVERIFY(!W<QGroupBox>("gbCOM1PLCSet")->isEnabled());
        Choose("cbCOM1Model", "RTU Master(Vorlex_KZ00)");
        QVERIFY(!Spin("spinCOM1StationNum")->isEnabled());
        // Reaching 0 also shows that the minimum went back from 1, as a spin box would otherwise
        // have held the value at 1.
        QCOMPARE(Spin("spinCOM1StationNum")->value(), 0);
        QCOMPARE(Spin("spinCOM1PLCNum")->value(), 2);
        QVERIFY(W<QGroupBox>("gbCOM1PLCSet")->isEnabled());
        QVERIFY(!Spin("spinCOM1WriteAddrLength")->isEnabled());
    }

    // A model's own line, chosen after its firm's: some set the whole line,
    // some the parity on COM1 alone; the drive's line leaves only the speed
    // to choose, until another model is chosen.
    void modelRules_data()
    {
        // A comma in the model column separates models chosen one after the other, so a row can
        // test what a first model leaves behind for the second.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");  // baud data stop parity type, then the boxes enabled
        QTest::newRow("the drive's line on COM2")
            << "COM2" << "Vorlex" << "RD-MLK-A/N" << "19200 8 1 None RS485 enabled:baud";
        QTest::newRow("the drive's line on COM1")
            << "COM1" << "Vorlex" << "RD-MLK-A/N" << "19200 8 1 None RS485 enabled:baud";
        QTest::newRow("then a controller again")
            << "COM2" << "Vorlex" << "RD-MLK-A/N,KZ10" << "9600 7 1 Even RS485 enabled:type,baud,data,stop,parity";
        // This row and the next choose the same model and differ in parity alone: Even on COM1,
        // None on COM2. The two pages do not share one rule here.
        QTest::newRow("Memobus on COM1: even parity")
            << "COM1" << "YASKAWA(安川)" << "Memobus(MP Series)"
            << "19200 8 1 Even RS485 enabled:type,baud,data,stop,parity";
        QTest::newRow("Memobus on COM2: the firm's parity")
            << "COM2" << "YASKAWA(安川)" << "Memobus(MP Series)"
            << "19200 8 1 None RS485 enabled:type,baud,data,stop,parity";
        QTest::newRow("Modicon on COM2: even parity")
            << "COM2" << "Schneider(施耐德)" << "Modicon Modbus RTU"
            << "19200 8 1 Even RS485 enabled:type,baud,data,stop,parity";
    }

    void modelRules()
    {
        QFETCH(QString, page);
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        Connection(1).enabled = true;
        Connection(2).enabled = true;
        // Both ports start on a firm that no row chooses, so the firm's rules run in every row
        // before those of the model.
        Connection(1).firm = Connection(2).firm = "Modbus";
        Connection(1).model = Connection(2).model = "Modbus RTU Master";
        Open();
        const QByteArray p = page.toLatin1();
        // Builds the object name of a combo box, for example "cb" + "COM2" + "Parity". It returns
        // the bytes by value; the pointer taken from them at each call lasts until that call ends.
        const auto box = [&p](const char* what) { return QByteArray("cb" + p + what); };
        Choose(box("Firm").constData(), firm);
        for (const QString& each : model.split(','))
            Choose(box("Model").constData(), each);
        QStringList shown;
        QStringList enabled;
        // The order here is the order of the values in the expected text. The list of enabled
        // boxes is read in another order, with the type first, to match
        // "enabled:type,baud,data,stop,parity".
        const std::pair<const char*, const char*> boxes[] = {
            {"Baudrate", "baud"}, {"Databits", "data"}, {"Stopbits", "stop"}, {"Parity", "parity"}, {"Type", "type"}};
        for (const auto& [name, label] : boxes)
            shown << Combo(box(name).constData())->currentText();
        for (const auto& [name, label] : {boxes[4], boxes[0], boxes[1], boxes[2], boxes[3]}) {
            if (Combo(box(name).constData())->isEnabled())
                enabled << label;
        }
        // For the drive's model this gives "19200 8 1 None RS485 enabled:baud": five values, then
        // the names of the boxes that can still be changed.
        QCOMPARE(shown.join(' ') + " enabled:" + enabled.join(','), expected);
    }

    // A port on which the panel is the Modbus slave opens with its own
    // station to set and no device settings; COM1 shows no device station,
    // COM2 keeps showing the stored one.
    void slaveModelLoaded_data()
    {
        // Unlike slaveModel, which chooses the slave in the open dialog, this test finds it in the
        // stored record, so the rules have to act during loading without overwriting the panel's
        // station.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("deviceStation");
        QTest::newRow("COM1") << "COM1" << 0;
        QTest::newRow("COM2") << "COM2" << 9;
    }

    void slaveModelLoaded()
    {
        QFETCH(QString, page);
        QFETCH(int, deviceStation);
        // Both ports get the same record, so the different device stations in the rows come from
        // the pages alone.
        for (int port : {1, 2}) {
            Connection(port).enabled = true;
            Connection(port).firm = "Modbus";
            Connection(port).model = "Modbus RTU Slave";
            Connection(port).extendParam->hmiStation = 5;
            Connection(port).extendParam->deviceStation = 9;
        }
        Open();
        const QByteArray p = page.toLatin1();
        QSpinBox* own = Spin(("spin" + p + "StationNum").constData());
        QSpinBox* device = Spin(("spin" + p + "PLCNum").constData());
        QVERIFY(own->isEnabled());
        QCOMPARE(own->minimum(), 1);
        QCOMPARE(own->value(), 5);
        QVERIFY(!device->isEnabled());
        QCOMPARE(device->value(), deviceStation);
        QVERIFY(!W<QGroupBox>(("gb" + p + "PLCSet").constData())->isEnabled());
        QVERIFY(PressOk());
        QCOMPARE(Connection(page == "COM1" ? 1 : 2).extendParam->hmiStation, quint8(5));
        // OK stores what the disabled box shows: on COM1 the stored 9 becomes 0, on COM2 it stays
        // 9.
        QCOMPARE(Connection(page == "COM1" ? 1 : 2).extendParam->deviceStation, quint8(deviceStation));
    }

    // The address fields take numbers of a byte, the port field of 16 bits,
    // as they are typed: a number beyond the range never stands there.
    void ethernetFieldsTakeTheirNumbers_data()
    {
        // An empty field counts as acceptable while typing; damagedIpAddress shows that OK then
        // refuses it.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a byte") << "editNet1IPByte2" << "255" << true;
        QTest::newRow("above a byte") << "editNet1IPByte3" << "256" << false;
        QTest::newRow("not a number") << "editNet1IPByte0" << "1a" << false;
        QTest::newRow("empty while typing") << "editNet1IPByte1" << "" << true;
        QTest::newRow("the highest port") << "editNet1Port" << "65535" << true;
        QTest::newRow("above the highest port") << "editNet1Port" << "65536" << false;
    }

    void ethernetFieldsTakeTheirNumbers()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        Open();
        QLineEdit* edit = W<QLineEdit>(field.toLatin1().constData());
        // Cleared first, because the form's own number would stand in front of the typed keys.
        edit->clear();
        // Keys pass through the field's input check one at a time, which setText would skip. A key
        // that is refused leaves a text shorter than the one typed, and the comparison below gives
        // false.
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text() == text, taken);
    }

    void help()
    {
        // Must exist before the click, as it records the arguments with which the help is opened.
        HelpRecorder help;
        Open();
        W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(help.arguments.size(), 1);
        QVERIFY2(help.arguments.first().join(' ').contains("SystemSetting/Connect.htm"),
                 qPrintable(help.arguments.first().join(' ')));
    }

    // ---- OK ----

    void refusedPages_data()
    {
        // Each row breaks one rule and expects exactly one warning. The two name rows do so on a
        // port that is off, so names are checked whether or not their port is in use.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no port on") << "all off" << "至少保留一个连接！";
        QTest::newRow("empty name of a port that is off") << "COM2 no name" << "COM2连接名称不能为空！";
        QTest::newRow("the name of a port that is off repeated") << "COM2 as COM1" << "存在重复连接名称！";
        // The number is put in with setText, which passes by the check made on typing, so that
        // OK's own check of the range is reached.
        QTest::newRow("an IP number above 255") << "IP 300" << "IP地址必须是4个0到255之间的数！";
    }

    void refusedPages()
    {
        QFETCH(QString, change);
        QFETCH(QString, warning);
        Connection(1).enabled = true;
        Open();
        if (change == "all off")
            Check("ckbEnableCOM1")->setChecked(false);
        else if (change == "COM2 no name")
            W<QLineEdit>("editCOM2ConnName")->clear();
        else if (change == "COM2 as COM1")
            W<QLineEdit>("editCOM2ConnName")->setText(Connection(1).name);
        else
            W<QLineEdit>("editNet1IPByte2")->setText("300");
        // A second, valid edit on the first page: if OK stored pages before all were checked, the
        // new name would appear in the record. The row with the repeated name keeps COM1's name,
        // since changing it would end the clash.
        W<QLineEdit>("editCOM1ConnName")->setText(change == "COM2 as COM1" ? Connection(1).name : "Changed");
        QVERIFY(!PressOk());
        QVERIFY(m_Dlg);
        QCOMPARE(m_Ui->MessageTexts(), QStringList{warning});
        QCOMPARE(m_Ui->messages.first().title, QStringLiteral("警告"));
        // For the row that switches off the last port, this shows that the switch was not stored
        // either.
        QVERIFY(Connection(1).enabled);
        QVERIFY(Connection(1).name != QLatin1String("Changed"));
        QVERIFY(!QNProject::IsBackupModified(4));
    }

    // The addresses a change leaves behind: moved to the other serial port
    // of the same device, or made internal; asked once per step.
    void rewrites_data()
    {
        // Each row gives the edits, the replies in the order of the questions, the texts expected,
        // whether OK accepts, and the three addresses afterwards.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("answers");  // Yes or No, in order
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("addresses");

        const QStringList untouched{"1:D100@5", "1:Ctrl0@3", "1:M10@4"};
        // A rewrite to internal sets connection 0 and the first word or bit register but keeps the
        // station: 1:D100@5 becomes 0:HW0@5, and 1:M10@4 becomes 0:HW_Bit0.0@4.
        const QStringList internal{"0:HW0@5", "0:HW_Bit0.0@3", "0:HW_Bit0.0@4"};
        QTest::newRow("COM1 off, COM2 on with the same device: moved")
            << "COM1 off, COM2 on" << QStringList{"Yes"}
            << QStringList{"COM1的厂商型号与已启用的COM2一致，COM1的地址将自动改为COM2的地址，确认不启用该端口？"}
            << true << QStringList{"2:D100@5", "2:Ctrl0@3", "2:M10@4"};
        QTest::newRow("the same maker under the other language is another firm text")
            << "COM1 off, COM2 on English" << QStringList{"Yes"}
            << QStringList{"引用COM1的地址将自动改为内部地址，确认不启用该端口？"} << true << internal;
        QTest::newRow("COM1 off answered No: switched on again, nothing changed")
            << "COM1 off" << QStringList{"No"} << QStringList{"引用COM1的地址将自动改为内部地址，确认不启用该端口？"}
            << false << untouched;
        QTest::newRow("KZ00 to KZ10: the addresses stay") << "KZ10" << QStringList{} << QStringList{} << true
                                                          << untouched;
        // The word and the ordinary bit stay on the port with their stations; the control bit
        // alone depends on the multi-station mode.
        QTest::newRow("multi-station off: the control bits only")
            << "multi off" << QStringList{"Yes"}
            << QStringList{"COM1的多机模式关闭，引用该连接的Ctrl地址将变为内部地址！\n是否继续？"} << true
            << QStringList{"1:D100@5", "0:HW_Bit0.0@3", "1:M10@4"};
        // Both reasons are put into one text with a single closing question, so one reply covers
        // them.
        QTest::newRow("another firm and multi-station off: one question, all internal")
            << "Modbus, multi off" << QStringList{"Yes"}
            << QStringList{"COM1的厂商型号发生了改变，引用该连接的地址将变为内部地址!\n"
                           "COM1的多机模式关闭，引用该连接的Ctrl地址将变为内部地址！\n是否继续？"}
            << true << internal;
        // All questions first: a later No leaves the project as it was.
        QTest::newRow("COM1 off Yes, then COM2's device changed No")
            << "COM1 off, COM2 changed" << QStringList{"Yes", "No"}
            << QStringList{"引用COM1的地址将自动改为内部地址，确认不启用该端口？",
                           "COM2的厂商型号发生了改变，引用该连接的地址将变为内部地址!\n是否继续？"}
            << false << untouched;
    }

    // The change column is a phrase that is searched for key words, so one row can combine several
    // edits. A new row must be worded with the tests on it below in mind.
    void rewrites()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, accepted);
        QFETCH(QStringList, addresses);
        AddAddresses(1);
        StcLogVarItem onCom2;
        // An address on COM2, so that changing COM2's device leaves something behind to ask about.
        onCom2.addr = PlcAddr(true, "D", "1", 2);
        Connection(1).enabled = true;
        // Switched on beforehand, because the question about the control bits belongs to the mode
        // going from on to off.
        Connection(1).extendParam->multiStation = true;
        Connection(2).enabled = change.contains("COM2");
        Connection(3).enabled = true;  // keeps a port on
        if (change == "COM1 off, COM2 on English") {
            // the Chinese interface shows COM2 as "MITSUBISHI(三菱)"
            Connection(1).firm = "MITSUBISHI";
            Connection(1).model = "FX3U";
            Connection(2).firm = "MITSUBISHI";
            Connection(2).model = "FX3U";
        }
        // Appended after AddAddresses, so the log word and the control bit keep the indexes 0 and
        // 1 that their accessors use.
        if (change.contains("COM2 changed"))
            m_Root->logVarTable->variables << onCom2;
        Open();
        // All replies are queued before OK is pressed, since the questions come up within that one
        // click.
        for (const QString& answer : answers)
            m_Ui->answers << (answer == "Yes" ? QMessageBox::Yes : QMessageBox::No);
        if (change.startsWith("COM1 off"))
            Check("ckbEnableCOM1")->setChecked(false);
        if (change == "KZ10")
            Choose("cbCOM1Model", "KZ10");
        if (change.contains("multi off"))
            Check("ckbCOM1EnMultiMode")->setChecked(false);
        if (change.startsWith("Modbus"))
            Choose("cbCOM1Firm", "Modbus");
        if (change.contains("COM2 changed"))
            Choose("cbCOM2Firm", "Modbus");
        QCOMPARE(PressOk(), accepted);
        QCOMPARE(m_Ui->MessageTexts(), questions);
        for (const FakeUiService::Shown& shown : m_Ui->messages)
            QCOMPARE(shown.title, QStringLiteral("询问"));
        QCOMPARE(Addresses(), addresses);
        // A No to the only question also puts the check box back; the exact comparison leaves out
        // the row with a second change.
        if (!accepted && change == "COM1 off") {
            QVERIFY(Check("ckbEnableCOM1")->isChecked());
            QVERIFY(Connection(1).enabled);
        }
        if (change.contains("COM2 changed"))
            QCOMPARE(Text(m_Root->logVarTable->variables.last().addr), Text(onCom2.addr));
        // The flag follows acceptance: it is set by an accepted OK and stays clear when a question
        // was answered No.
        QCOMPARE(QNProject::IsBackupModified(4), accepted);
    }

    // A new model under the same firm is another device for the firms
    // whose models speak other protocols: Schneider always, YASKAWA to or
    // from Memobus, Modbus always; any other firm keeps the addresses.
    void aNewModelOfTheSameFirm_data()
    {
        // The last column says whether the new model counts as another device; if so, OK asks once
        // and all three addresses become internal.
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("changed");
        QTest::newRow("Schneider: Modicon to Twido") << "Schneider(施耐德)" << "Modicon Modbus RTU" << "Electric Twido"
                                                     << true;
        QTest::newRow("YASKAWA: NS600 to SERVOPACK") << "YASKAWA(安川)" << "NS600 Modbus" << "SERVOPACK SEGDM Modbus"
                                                     << false;
        QTest::newRow("YASKAWA: NS600 to Memobus") << "YASKAWA(安川)" << "NS600 Modbus" << "Memobus(MP Series)"
                                                   << true;
        QTest::newRow("YASKAWA: Memobus to NS600") << "YASKAWA(安川)" << "Memobus(MP Series)" << "NS600 Modbus"
                                                   << true;
        QTest::newRow("Modbus: the master to the FX names") << "Modbus" << "Modbus RTU Master"
                                                           << "RTU Master(Vorlex_KZ00)" << true;
        QTest::newRow("MITSUBISHI: FX3U to FX2N") << "MITSUBISHI(三菱)" << "FX3U" << "FX2N" << false;
    }

    void aNewModelOfTheSameFirm()
    {
        QFETCH(QString, firm);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, changed);
        AddAddresses(1);
        HConnect& com1 = Connection(1);
        com1.enabled = true;
        com1.firm = firm;
        com1.model = from;
        Open();
        // Makes sure the stored model was found in the list, so that the choice below really
        // starts from it.
        QCOMPARE(Combo("cbCOM1Model")->currentText(), from);
        Choose("cbCOM1Model", to);
        // Queued in every row, also where no question is expected; the comparison of the messages
        // tells the two cases apart.
        m_Ui->answers << QMessageBox::Yes;
        QVERIFY(PressOk());
        const QStringList question{"COM1的厂商型号发生了改变，引用该连接的地址将变为内部地址!\n是否继续？"};
        const QStringList internal{"0:HW0@5", "0:HW_Bit0.0@3", "0:HW_Bit0.0@4"};
        const QStringList kept{"1:D100@5", "1:Ctrl0@3", "1:M10@4"};
        QCOMPARE(m_Ui->MessageTexts(), changed ? question : QStringList());
        QCOMPARE(Addresses(), changed ? internal : kept);
        QCOMPARE(com1.model, to);
    }

    // COM2 and Ethernet switched off: COM2's addresses move to COM1 when
    // COM1 carries COM2's device, else they and Ethernet's become internal.
    void theOtherPortsSwitchedOff_data()
    {
        // In the Ethernet row the second column has no bearing on the result: its addresses become
        // internal although both serial ports are on.
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("sameDevice");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("COM2 off, COM1 on with the same device: moved")
            << 2 << true << "COM2的厂商型号与已启用的COM1一致，COM2的地址将自动改为COM1的地址，确认不启用该端口？"
            << QStringList{"1:D100@5", "1:Ctrl0@3", "1:M10@4"};
        QTest::newRow("COM2 off, COM1 on another device: internal")
            << 2 << false << "引用COM2的地址将自动改为内部地址，确认不启用该端口？"
            << QStringList{"0:HW0@5", "0:HW_Bit0.0@3", "0:HW_Bit0.0@4"};
        QTest::newRow("Ethernet off: internal")
            << 3 << true << "引用Ethernet的地址将自动改为内部地址，确认不启用该端口？"
            << QStringList{"0:HW0@5", "0:HW_Bit0.0@3", "0:HW_Bit0.0@4"};
    }

    void theOtherPortsSwitchedOff()
    {
        QFETCH(int, port);
        QFETCH(bool, sameDevice);
        QFETCH(QString, question);
        QFETCH(QStringList, addresses);
        AddAddresses(port);
        // All three are on, so switching one off leaves others and the rule about the last port
        // stays out of the way.
        for (int number : {1, 2, 3})
            Connection(number).enabled = true;
        Connection(1).firm = Connection(2).firm = "Vorlex";
        // KZ00 and KZ10 share one register table, the drive has its own
        Connection(1).model = sameDevice ? "KZ10" : "RD-MLK-A/N";
        Connection(2).model = "KZ00";
        Open();
        m_Ui->answers << QMessageBox::Yes;
        Check(port == 2 ? "ckbEnableCOM2" : "ckbEnableNet1")->setChecked(false);
        QVERIFY(PressOk());
        QCOMPARE(m_Ui->MessageTexts(), QStringList{question});
        QCOMPARE(Addresses(), addresses);
        QVERIFY(!Connection(port).enabled);
    }

    // An older number input keeps offset registers beside its own: they
    // leave a switched-off port with the rest of its addresses.
    void anOlderNumberInputsOffsetsLeaveTheirPort()
    {
        AddAddresses(1);
        auto* input = new NumberInput(QRectF(0, 0, 80, 40));
        // Needs the scene that AddAddresses made; the scene takes ownership of the input.
        m_Button->scene()->addItem(input);
        input->writeAddr = PlcAddr(true, "D", "10", 1, 4);
        // Both offsets are switched on, so they are in use when the port is left.
        input->wOffsetEnabled = input->rOffsetEnabled = true;
        input->wOffsetAddr = PlcAddr(true, "D", "20", 1, 4);
        input->rOffsetAddr = PlcAddr(true, "D", "21", 1, 4);
        Connection(1).enabled = true;
        Connection(3).enabled = true;
        Open();
        m_Ui->answers << QMessageBox::Yes;
        Check("ckbEnableCOM1")->setChecked(false);
        QVERIFY(PressOk());
        // D10, D20 and D21 all end as HW0: the old number is not carried over, the station 4 is.
        for (const StcAddr* addr : {&input->writeAddr, &input->wOffsetAddr, &input->rOffsetAddr})
            QCOMPARE(Text(*addr), QStringLiteral("0:HW0@4"));
    }

    // The objects draw their addresses: the screen that holds a rewritten
    // one is drawn again at once, not only when it is shown next.
    void theScreenShowsTheRewrittenAddresses()
    {
        AddAddresses(1);
        Connection(1).enabled = true;
        Connection(3).enabled = true;
        QGraphicsScene* frame = m_Button->scene();
        QSignalSpy drawn(frame, &QGraphicsScene::changed);
        // A scene reports its changes later, from the event loop. Adding the button has such a
        // report pending; it is let out and cleared here, or it would satisfy the check at the end
        // without any redraw.
        QCoreApplication::processEvents();
        drawn.clear();
        Open();
        m_Ui->answers << QMessageBox::Yes;
        Check("ckbEnableCOM1")->setChecked(false);
        QVERIFY(PressOk());
        QCOMPARE(Text(m_Button->writeAddr), QStringLiteral("0:HW_Bit0.0@4"));
        // Waits with the event loop running, since the report of the redraw does not arrive within
        // the click.
        QTRY_VERIFY(!drawn.isEmpty());
    }

    // A port switched off that no address refers to is switched off
    // without a question.
    void switchOffWithoutAddresses()
    {
        // No addresses are added and no reply is queued, so the empty message list below shows
        // that the switch went through on its own.
        Connection(1).enabled = true;
        Connection(3).enabled = true;
        Open();
        Check("ckbEnableNet1")->setChecked(false);
        QVERIFY(PressOk());
        QVERIFY(m_Ui->messages.isEmpty());
        QVERIFY(!Connection(3).enabled);
    }

    // Another model of the same maker keeps the port's addresses without a
    // question, but the port takes the new model's registers: the build's
    // address check then refuses what the new model does not have.
    void aModelOfTheSameMakerChecksTheKeptAddresses_data()
    {
        // Rows come in pairs around the limit of the new model: for S999 the number 999 still fits
        // and 2000 does not.
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("problems");
        // The leading blank is part of the text that the check returns.
        const QStringList outside{" 地址范围超限"};
        QTest::newRow("KZ00 to the drive: M2000 past its M1535") << "Vorlex" << "KZ00" << "RD-MLK-A/N" << "M" << "2000"
                                                              << outside;
        QTest::newRow("KZ00 to the drive: M100 fits") << "Vorlex" << "KZ00" << "RD-MLK-A/N" << "M" << "100"
                                                      << QStringList();
        QTest::newRow("FX3U to FX2N: S2000 past its S999") << "MITSUBISHI" << "FX3U" << "FX2N" << "S" << "2000"
                                                           << outside;
        QTest::newRow("FX3U to FX2N: S999 fits") << "MITSUBISHI" << "FX3U" << "FX2N" << "S" << "999" << QStringList();
    }

    void aModelOfTheSameMakerChecksTheKeptAddresses()
    {
        QFETCH(QString, firm);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, reg);
        QFETCH(QString, number);
        QFETCH(QStringList, problems);
        HConnect& com1 = Connection(1);
        com1.enabled = true;
        com1.firm = firm;
        com1.model = from;
        // Firm and model are written straight into the record, so its register table has to be
        // filled by hand to match the old model. OK must replace it with the table of the new one.
        CommData::GetRegTypeList(com1.firm, com1.model, com1.regTypes);
        AddAddresses(1);
        // Takes the place of the button's usual M10, so the row's address is the one checked
        // before and after.
        m_Button->writeAddr = PlcAddr(false, reg, number, 1, 4);
        // The address must be valid under the old model; otherwise a problem found at the end
        // could not be put down to the change.
        QVERIFY(AddressCheck::Problems(*m_Root, m_Button->writeAddr).isEmpty());
        Open();
        Choose("cbCOM1Model", to);
        QVERIFY(PressOk());
        QVERIFY(m_Ui->messages.isEmpty());
        // The address text is the same as before, register, number and station; what changed is
        // the table it is checked against.
        QCOMPARE(Text(m_Button->writeAddr), QStringLiteral("1:%1%2@4").arg(reg, number));
        QCOMPARE(com1.model, to);
        QCOMPARE(AddressCheck::Problems(*m_Root, m_Button->writeAddr), problems);
    }

    // The user protocol program of a port goes with its user protocol; one
    // that holds code goes only when the user agrees.
    void userProtocolPrograms_data()
    {
        // The last column lists the programs left after OK. The one named "Other" belongs to no
        // port and must survive in each row.
        QTest::addColumn<bool>("keepFirm");
        QTest::addColumn<QString>("com1Source");
        QTest::addColumn<QString>("answer");   // "" when nothing is asked
        QTest::addColumn<QStringList>("left");
        // The template alone counts as an empty program and goes without a question; one statement
        // added to it makes it code that the user is asked about.
        const QString code = StcMacro::TemplateSource() + "\nSLEEP(1);";
        QTest::newRow("COM1 stays on its user protocol") << true << code << "" << QStringList{"COM1", "Other"};
        QTest::newRow("COM1 gets a device, its protocol is empty")
            << false << StcMacro::TemplateSource() << "" << QStringList{"Other"};
        QTest::newRow("COM1 gets a device, its code may go") << false << code << "Yes" << QStringList{"Other"};
        QTest::newRow("COM1 gets a device, its code stays") << false << code << "No" << QStringList{"COM1", "Other"};
    }

    void userProtocolPrograms()
    {
        QFETCH(bool, keepFirm);
        QFETCH(QString, com1Source);
        QFETCH(QString, answer);
        QFETCH(QStringList, left);
        Connection(1).enabled = true;
        Connection(1).firm = "Other Protocol(自定义)";
        Connection(1).model = "User-defined Protocol";
        StcMacro com1;
        com1.name = "COM1";
        com1.source = com1Source;
        StcMacro other;
        other.name = "Other";
        // The first program is tied to the port by its name, "COM1".
        m_Root->macroData->protocolMacros << com1 << other;
        // Cleared once more after the programs are added, so the flag checked at the end reflects
        // what OK did.
        QNProject::ClearBackupModified();
        Open();
        if (!keepFirm)
            Choose("cbCOM1Firm", "Vorlex");
        if (!answer.isEmpty())
            m_Ui->answers << (answer == "Yes" ? QMessageBox::Yes : QMessageBox::No);
        // A No refuses the whole dialog, not just the removal of the program.
        QCOMPARE(PressOk(), answer != "No");
        QCOMPARE(m_Ui->MessageTexts(), answer.isEmpty() ? QStringList()
                                                        : QStringList{"COM1的自定义协议宏指令将被删除，是否继续？"});
        QStringList names;
        for (const StcMacro& macro : m_Root->macroData->protocolMacros)
            names << macro.name;
        QCOMPARE(names, left);
        // a removed protocol is a change of the project's macros
        QCOMPARE(QNProject::IsBackupModified(1), !names.contains("COM1"));
    }
};

// Supplies main with the application object that widgets need, and runs the private slots as
// tests.
QTEST_MAIN(TestConnectDlg)
#include "tst_connectdlg.moc"
