// The status-word, clock, languages and password dialogs driven through
// their widgets on a test project: what OK writes into the project's
// records, what Cancel and a refused OK leave alone, the refusal texts, and
// the address dialog that no longer offers a station these records drop.
#include "AddressInputDlg.h"
#include "ClockSync.h"
#include "ClockSyncDlg.h"
#include "CommConnect.h"
#include "DeviceRegTables.h"
#include "HConnect.h"
#include "DialogTestKit.h"
#include "PlcAddr.h"
#include "HMIConfig.h"
#include "HMIStatus.h"
#include "HMIStatusDlg.h"
#include "MultiLang.h"
#include "MultiLangDlg.h"
#include "OpenEncryptPrjDlg.h"
#include "PrjEncrypt.h"
#include "PrjEncryptDlg.h"
#include "StcTextLib.h"
#include "TextLibSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// A word address in panel memory as the dialogs show it.
const QString FieldWordText = QStringLiteral("HW100");

// Parses an address from the text form the fields show, so a record can be preset to something a
// dialog must display back: the record given Word("HW100") is expected to open as "HW100".
StcAddr Word(const QString& text)
{
    return ParsedAddr(true, text);
}

// The state expected of an address whose box is off when OK is pressed. Station is 2 here, not 0,
// so comparing with a zeroed record would fail. The word flag and hwFlag are not looked at.
bool IsReset(const StcAddr& addr)
{
    return addr.connection == 0 && addr.station == 2 && addr.regName.isEmpty() && addr.addrText.isEmpty();
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so a row
// starts on a newly opened project and cannot see what an earlier row wrote. A test puts its one
// dialog in m_Dlg and the helpers below act on that dialog.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    // A QPointer turns null when the dialog is destroyed. That lets cleanup() delete it without
    // knowing whether the test left it open, and lets statusRefusals check that a refused OK kept
    // it alive.
    QPointer<QDialog> m_Dlg;

    // Finds a widget by name in whichever dialog m_Dlg holds at the moment, so m_Dlg has to be
    // assigned before this or any helper built on it is called.
    template<typename T>
    T* W(const QString& name) const
    {
        return Child<T>(m_Dlg.data(), name);
    }
    // setText() does not run the field's validator and works on hidden or disabled fields too.
    // Tests can therefore enter malformed addresses; what the keyboard may enter is tested with
    // key clicks instead.
    void Type(const QString& edit, const QString& text) { W<QLineEdit>(edit)->setText(text); }
    QString Text(const QString& edit) const { return W<QLineEdit>(edit)->text(); }
    // Reads the widget's own hidden flag rather than isVisible(): most tests never show the
    // dialog, so isVisible() would be false for everything. A widget inside a hidden group box
    // still counts as shown unless it was hidden itself, which is why groups and fields are
    // checked separately.
    bool Shown(const QString& name) const { return !W<QWidget>(name)->isHidden(); }

    // Presses OK (or Cancel); true when the dialog closed accepted. The
    // dialog deletes itself when it closes.
    bool Press(QDialogButtonBox::StandardButton which)
    {
        // The spy has to exist before the click, because finished() is emitted while the click is
        // handled. The result is read from the spy afterwards, since the dialog itself may be gone
        // by then.
        QSignalSpy finished(m_Dlg.data(), &QDialog::finished);
        W<QDialogButtonBox>("BtnBox")->button(which)->click();
        // A refused OK emits no finished() and Cancel emits it with Rejected; both give false. A
        // test that must tell them apart also looks at Messages() or m_Dlg.
        return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    }
    bool Ok() { return Press(QDialogButtonBox::Ok); }
    QStringList Messages() const { return m_Project.Ui()->MessageTexts(); }
    // All four settings dialogs set this same mark, as okWithoutChangesMarks shows. Checks for
    // !Marked() depend on init() leaving a freshly opened project unmarked.
    bool Marked() const { return QNProject::IsBackupModified(4); }

    HMI* Root() const { return m_Project.Root(); }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void init()
    {
        m_Project.Open();
        m_Project.Settle();
    }
    void cleanup()
    {
        // The dialog goes before the project because it was built on a record of that project.
        // Deleting a null pointer does nothing, which covers a dialog that has already closed and
        // deleted itself.
        delete m_Dlg.data();
        m_Project.Close();
    }

    // ---- status words ----

    void statusOpensAsStored_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("addrText");
        QTest::newRow("new project: box off, field hidden") << false << QString();
        QTest::newRow("on with an address") << true << FieldWordText;
        QTest::newRow("register set, no address text: empty field") << true << QString();
    }
    void statusOpensAsStored()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, addrText);
        HMIStatus* status = Root()->hmiStatus;
        status->enCurLang = enabled;
        // The row without address text sets the register name directly, to get a half-filled
        // record: the field must then open empty rather than show a bare "HW".
        if (!addrText.isEmpty())
            status->addrCurLang = Word(addrText);
        else
            status->addrCurLang.regName = "HW";
        m_Dlg = new HMIStatusDlg(status);
        QCOMPARE(W<QCheckBox>("ckbCurLang")->isChecked(), enabled);
        QCOMPARE(Shown("editAddrCurLangWR"), enabled);
        QCOMPARE(Shown("btnAddrCurLangWR"), enabled);
        QCOMPARE(Text("editAddrCurLangWR"), addrText);
        // The frame row was not switched on, so its field stays hidden whatever the language box
        // does: each field follows its own box.
        QVERIFY(!Shown("editAddrCurFrameIDWR"));
    }

    // The first failing row in row order is reported; nothing is written.
    void statusRefusals_data()
    {
        QTest::addColumn<QStringList>("checked");   // boxes switched on, their fields left empty
        QTest::addColumn<QString>("message");
        QTest::newRow("language row empty") << QStringList{"ckbCurLang"} << QString::fromUtf8("当前语言-输入格式错误");
        // The language box is ticked first, yet the recipe row is the one reported. The order of
        // the rows in the dialog decides, not the order of ticking.
        QTest::newRow("two rows: the first reported")
            << QStringList{"ckbCurLang", "ckbCurRecipeID"} << QString::fromUtf8("当前配方配比-输入格式错误");
    }
    void statusRefusals()
    {
        QFETCH(QStringList, checked);
        QFETCH(QString, message);
        m_Dlg = new HMIStatusDlg(Root()->hmiStatus);
        for (const QString& box : checked)
            W<QCheckBox>(box)->setChecked(true);
        QVERIFY(!Ok());
        // Comparing the whole list also proves that checking stops at the first bad row; a second
        // message would fail the test.
        QCOMPARE(Messages(), QStringList{message});
        QCOMPARE(m_Project.Ui()->messages.first().title, QString::fromUtf8("警告"));
        QVERIFY(m_Dlg);
        // Both flags must still be off, so OK has to finish its checks before it writes anything
        // to the record.
        QVERIFY(!Root()->hmiStatus->enCurLang && !Root()->hmiStatus->enCurRecipeID);
        QVERIFY(!Marked());
    }

    void statusOkWritesAndClearsHidden()
    {
        HMIStatus* status = Root()->hmiStatus;
        // The user grade row starts switched on with a real address, so that unticking it below
        // has something to clear.
        status->enCurUserGrade = true;
        status->addrCurUserGrade = Word("HW7");
        m_Dlg = new HMIStatusDlg(status);
        W<QCheckBox>("ckbCurFrameID")->setChecked(true);
        Type("editAddrCurFrameIDWR", FieldWordText);
        // unchecked and checked again: the field keeps its text
        W<QCheckBox>("ckbCurFrameID")->setChecked(false);
        W<QCheckBox>("ckbCurFrameID")->setChecked(true);
        QCOMPARE(Text("editAddrCurFrameIDWR"), FieldWordText);
        // Unticking hides the row, and OK must then both drop the flag and reset the old HW7, not
        // leave it behind in the record.
        W<QCheckBox>("ckbCurUserGrade")->setChecked(false);
        QVERIFY(Ok());
        QVERIFY(status->enCurFrameID);
        // "HW100" is stored split up: the address text holds just "100", without the register
        // prefix.
        QCOMPARE(status->addrCurFrameID.addrText, QString("100"));
        QVERIFY(status->addrCurFrameID.wordFlag);
        QVERIFY(!status->enCurUserGrade);
        QVERIFY(IsReset(status->addrCurUserGrade));
        QVERIFY(Marked());
    }

    void statusCancelLeavesRecord()
    {
        HMIStatus* status = Root()->hmiStatus;
        m_Dlg = new HMIStatusDlg(status);
        W<QCheckBox>("ckbCurFrameID")->setChecked(true);
        Type("editAddrCurFrameIDWR", FieldWordText);
        // Press() returns false for Rejected as well, so the checks on the record below are what
        // prove that the typed values stayed in the dialog.
        QVERIFY(!Press(QDialogButtonBox::Cancel));
        QVERIFY(!status->enCurFrameID);
        QVERIFY(status->addrCurFrameID.addrText.isEmpty());
        QVERIFY(!Marked());
    }

    // Accepting unchanged still marks the configuration changed.
    void okWithoutChangesMarks_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("status words") << 0;
        QTest::newRow("clock") << 1;
        QTest::newRow("languages") << 2;
        QTest::newRow("password") << 3;
    }
    // The first Marked() check shows that merely opening a dialog leaves the project unmarked, so
    // the mark found at the end must come from OK. The empty message list shows that a new
    // project's settings pass the dialogs' own checks.
    void okWithoutChangesMarks()
    {
        QFETCH(int, dialog);
        switch (dialog) {
        case 0: m_Dlg = new HMIStatusDlg(Root()->hmiStatus); break;
        case 1: m_Dlg = new ClockSyncDlg(Root()->clockSync); break;
        case 2: m_Dlg = new MultiLangDlg(Root()->multiLang); break;
        default: m_Dlg = new PrjEncryptDlg(Root()->prjEncrypt); break;
        }
        QVERIFY(!Marked());
        QVERIFY(Ok());
        QVERIFY(Messages().isEmpty());
        QVERIFY(Marked());
    }

    // The address button edits the working copy without a station choice:
    // these records keep no station, so it is not offered, and OK of the
    // address dialog leaves the copy's station as it was.
    void addressButtonOffersNoStation()
    {
        HMIStatus* status = Root()->hmiStatus;
        status->enCurLang = true;
        m_Dlg = new HMIStatusDlg(status);
        QStringList seen;
        // The hook drives the address dialog while the button's click is still being handled, so
        // the click returns with that dialog already answered. Any other kind of dialog is
        // rejected.
        m_Project.Ui()->onExec = [&seen](QDialog* opened) {
            auto* input = qobject_cast<AddressInputDlg*>(opened);
            if (!input)
                return int(QDialog::Rejected);
            // Collecting the names instead of asserting inside the hook makes a failure print
            // which station widgets were offered.
            for (const char* name : {"rBtnManual", "rBtnInnerRegister", "cbDeviceAddr", "editSlaveStation"})
                if (!Child<QWidget>(input, name)->isHidden())
                    seen << name;
            Child<QLineEdit>(input, "editRegAddr")->setText("321");
            Child<QPushButton>(input, "btnOK")->click();
            // The result must be read before the delete on the next line.
            const int result = input->result();
            delete input;
            return result;
        };
        W<QPushButton>("btnAddrCurLangWR")->click();
        QCOMPARE(seen, QStringList());
        // This also proves that the hook ran and reached the address dialog; without it the empty
        // list above would prove nothing.
        QVERIFY(Text("editAddrCurLangWR").endsWith("321"));
        QVERIFY(status->addrCurLang.addrText.isEmpty());   // only the copy changed
        QVERIFY(Ok());
        QCOMPARE(status->addrCurLang.addrText, QString("321"));
        // Station 2 is what the record held before, so accepting the address dialog must not
        // replace it with a value from its hidden station widgets.
        QCOMPARE(status->addrCurLang.station, qint16(2));
        QCOMPARE(status->addrCurLang.hwFlag, quint8(0));
    }

    // ---- clock synchronisation ----

    void clockDirectionsExclude()
    {
        ClockSync* clock = Root()->clockSync;
        clock->writeTime = true;
        clock->readTime = true;
        m_Dlg = new ClockSyncDlg(clock);
        // a record with both on shows both until one is toggled
        QVERIFY(W<QCheckBox>("ckbWriteTime")->isChecked() && W<QCheckBox>("ckbReadTime")->isChecked());
        // Write is switched off and on again because setChecked(true) on a box that is already
        // ticked emits no toggle. Read stays ticked through the first step and is cleared by the
        // second.
        W<QCheckBox>("ckbWriteTime")->setChecked(false);
        QVERIFY(!Shown("gbWriteMode") && !Shown("editWriteAddr"));
        W<QCheckBox>("ckbWriteTime")->setChecked(true);
        QVERIFY(!W<QCheckBox>("ckbReadTime")->isChecked());
        QVERIFY(!Shown("gbReadMode") && !Shown("editReadAddr") && !Shown("lbReadAddr"));
        QVERIFY(Shown("gbWriteMode") && Shown("editWriteAddr"));
        // never shown: the choices the panel does not keep
        for (const char* hidden : {"ckbDnldSysTime", "ckbWriteAutoReset", "ckbReadAutoReset"})
            QVERIFY(!Shown(hidden));
    }

    // Only a toggle makes the directions exclusive: a record with both on
    // keeps both through OK (the build then writes the time).
    void clockBothDirectionsKeptThroughOk()
    {
        ClockSync* clock = Root()->clockSync;
        clock->writeTime = true;
        clock->readTime = true;
        m_Dlg = new ClockSyncDlg(clock);
        // With both directions on, both addresses are checked, so both need a valid text for OK to
        // pass.
        Type("editWriteAddr", FieldWordText);
        Type("editReadAddr", FieldWordText);
        QVERIFY(Ok());
        QVERIFY(clock->writeTime && clock->readTime);
        QCOMPARE(clock->writeAddr.addrText, QString("100"));
        QCOMPARE(clock->readAddr.addrText, QString("100"));
    }

    // Periodic writing is the mode a new project opens with. The clicks go to trigger mode and
    // back, to show that the interval and trigger widgets swap both ways.
    void clockModeShowsItsWidgets()
    {
        ClockSync* clock = Root()->clockSync;
        clock->writeTime = true;
        m_Dlg = new ClockSyncDlg(clock);
        QVERIFY(Shown("spinWriteInterval") && !Shown("editWriteTriggerAddr"));
        W<QRadioButton>("rdoTriggerWrite")->click();
        QVERIFY(!Shown("spinWriteInterval") && Shown("editWriteTriggerAddr") && Shown("btnWriteTriggerAddr"));
        W<QRadioButton>("rdoPeriodWrite")->click();
        QVERIFY(Shown("spinWriteInterval") && Shown("lbWriteIntervalUnit") && !Shown("editWriteTriggerAddr"));
    }

    void clockRefusals_data()
    {
        QTest::addColumn<bool>("read");          // else the write direction
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<QString>("triggerAddr");
        QTest::addColumn<QString>("message");
        QTest::newRow("write address empty") << false << false << "" << "" << QString::fromUtf8("写入地址-输入格式错误");
        // A single character is too short to be an address, so it is refused in the same way as an
        // empty field, here under the caption of the read address.
        QTest::newRow("read address one character")
            << true << false << "H" << "" << QString::fromUtf8("读取地址-输入格式错误");
        // The write address is valid in this row so that checking gets past it and reaches the
        // trigger bit.
        QTest::newRow("trigger bit empty") << false << true << FieldWordText << ""
                                           << QString::fromUtf8("触发位地址-输入格式错误");
    }
    void clockRefusals()
    {
        QFETCH(bool, read);
        QFETCH(bool, trigger);
        QFETCH(QString, addr);
        QFETCH(QString, triggerAddr);
        QFETCH(QString, message);
        // Widget names are built from the side: with read true, "ckb" + "Read" + "Time" gives
        // ckbReadTime and "edit" + "Read" + "Addr" gives editReadAddr.
        const QString side = read ? "Read" : "Write";
        m_Dlg = new ClockSyncDlg(Root()->clockSync);
        W<QCheckBox>("ckb" + side + "Time")->setChecked(true);
        if (trigger)
            W<QRadioButton>("rdoTrigger" + side)->click();
        Type("edit" + side + "Addr", addr);
        Type("edit" + side + "TriggerAddr", triggerAddr);
        QVERIFY(!Ok());
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(!Root()->clockSync->writeTime && !Root()->clockSync->readTime);
        QVERIFY(!Marked());
    }

    // OK refuses an address the panel writes (the time, a status word) in
    // an input register of a Modbus device (the Haiwell's AI), which the
    // panel never writes; the time may be read from one.
    void writtenSettingsTakeNoInputRegister_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("message");
        QTest::newRow("time written to AI") << "clock write" << "AI" << "写入地址-该寄存器只读,不能写入!";
        QTest::newRow("time written to V") << "clock write" << "V" << "";
        QTest::newRow("time read from AI") << "clock read" << "AI" << "";
        QTest::newRow("current frame written to AI") << "status" << "AI" << "当前画面序号-该寄存器只读,不能写入!";
        QTest::newRow("current frame written to V") << "status" << "V" << "";
    }
    void writtenSettingsTakeNoInputRegister()
    {
        QFETCH(QString, setting);
        QFETCH(QString, reg);
        QFETCH(QString, message);
        HConnect& com1 = *Root()->commConnect->connects[1];
        com1.enabled = true;
        com1.firm = QStringLiteral("Haiwell");
        com1.model = QStringLiteral("H Series");
        // Cleared first so that the connection ends up with just this device's registers. The
        // check on the next line stops the test early if the table cannot be added, before a
        // missing register could pass for a refusal.
        com1.regTypes.clear();
        QVERIFY(DeviceRegTables::AppendDeviceTable(QStringLiteral("Haiwell_H Series"), com1.regTypes));
        // The text is produced by the program's own formatting rather than written out here, so
        // the field receives a device address in the form the program uses.
        const QString text = Utility::GetAddrText(PlcAddr(true, reg, "3"));
        if (setting == "status") {
            m_Dlg = new HMIStatusDlg(Root()->hmiStatus);
            W<QCheckBox>("ckbCurFrameID")->setChecked(true);
            Type("editAddrCurFrameIDWR", text);
        } else {
            const QString side = setting == "clock read" ? "Read" : "Write";
            m_Dlg = new ClockSyncDlg(Root()->clockSync);
            W<QCheckBox>("ckb" + side + "Time")->setChecked(true);
            Type("edit" + side + "Addr", text);
        }
        // Acceptance and message are tested together: a refused row must keep the dialog open and
        // give exactly its one text, an accepted row must close it silently.
        QCOMPARE(Ok(), message.isEmpty());
        QCOMPARE(Messages(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void clockOkWrites()
    {
        ClockSync* clock = Root()->clockSync;
        // These two flags belong to boxes the dialog keeps hidden. They are preset to true because
        // a dialog that overwrote them with false would go unnoticed on a record where they were
        // already false.
        clock->dnldSysTime = true;
        clock->writeMode.autoReset = true;
        clock->readAddr = Word("HW9");
        m_Dlg = new ClockSyncDlg(clock);
        W<QCheckBox>("ckbWriteTime")->setChecked(true);
        Type("editWriteAddr", FieldWordText);
        // Zero is the lower edge: it must be accepted by the spin box and stored as 0, not
        // replaced by a default.
        W<QSpinBox>("spinWriteInterval")->setValue(0);
        // the periodic mode does not check the trigger field, and empties it
        Type("editWriteTriggerAddr", "nonsense");
        // read stays off: its leftover field is emptied and its address reset
        QCOMPARE(Text("editReadAddr"), QString("HW9"));
        QVERIFY(Ok());
        QVERIFY(clock->writeTime && !clock->readTime);
        QCOMPARE(clock->writeAddr.addrText, QString("100"));
        QCOMPARE(clock->writeMode.interval, quint8(0));
        QVERIFY(!clock->writeMode.triggerMode);
        // The field held "nonsense", which trigger mode would have refused. In periodic mode OK
        // passes and the record gets a reset address instead of the leftover text.
        QVERIFY(IsReset(clock->writeMode.triggerAddr));
        QVERIFY(IsReset(clock->readAddr));
        // kept as stored: the hidden choices
        QVERIFY(clock->dnldSysTime);
        QVERIFY(clock->writeMode.autoReset);
        QVERIFY(Marked());
    }

    void clockCancelLeavesRecord()
    {
        ClockSync* clock = Root()->clockSync;
        m_Dlg = new ClockSyncDlg(clock);
        W<QCheckBox>("ckbReadTime")->setChecked(true);
        Type("editReadAddr", FieldWordText);
        W<QSpinBox>("spinReadInterval")->setValue(5);
        QVERIFY(!Press(QDialogButtonBox::Cancel));
        QVERIFY(!clock->readTime);
        // 60 is the interval a new project starts with; the 5 set in the spin box must not reach
        // the record.
        QCOMPARE(clock->readMode.interval, quint8(60));
        QVERIFY(!Marked());
    }

    // ---- languages ----

    void languagesOpenWithCount()
    {
        MultiLang* langs = Root()->multiLang;
        langs->count = 3;
        langs->entries[4].name = "Fifth";
        m_Dlg = new MultiLangDlg(langs);
        QCOMPARE(W<QComboBox>("cbNumLang")->currentText(), QString("3"));
        for (int row = 0; row < 6; ++row)
            QCOMPARE(Shown(QString("editLangName%1").arg(row)), row < 3);
        // Row 4 is hidden with a count of 3, but its name is loaded all the same, so raising the
        // count can show it again.
        QCOMPARE(Text("editLangName4"), QString("Fifth"));
    }

    void languagesLowerCount()
    {
        MultiLang* langs = Root()->multiLang;
        langs->count = 4;
        for (int i = 0; i < 4; ++i)
            langs->entries[i].used = true;
        // Index 3 is the last of four languages and stops being valid once the count drops to two,
        // where only 0 and 1 remain.
        Root()->hmiConfig->hmiStart.defaultLanguage = 3;
        StcTextLib lib;
        lib.stateCount = 2;
        for (int lang = 0; lang < StcTextLib::LangCount; ++lang)
            lib.texts[lang] = QStringList{QString("s0-%1").arg(lang), QString("s1-%1").arg(lang)};
        lib.texts[5] = QStringList{"short"};   // shorter than the state count
        // The set holds its own copy of lib, so the outcome has to be read back from the set, as
        // done below, and not from this local variable.
        Root()->textLibSet->libs = {lib};
        m_Dlg = new MultiLangDlg(langs);
        // The list starts at one language, so index 1 means a count of 2.
        W<QComboBox>("cbNumLang")->setCurrentIndex(1);
        QVERIFY(!Shown("editLangName2"));
        Type("editLangName1", "");
        QVERIFY(Ok());
        QCOMPARE(int(langs->count), 2);
        QVERIFY(langs->entries[1].used && !langs->entries[2].used && !langs->entries[3].used);
        QCOMPARE(langs->entries[1].name, QString());   // stored as typed
        QVERIFY(!langs->entries[2].name.isEmpty());
        // The default language 3 no longer exists, so it falls back to the first one.
        QCOMPARE(int(Root()->hmiConfig->hmiStart.defaultLanguage), 0);
        const StcTextLib& after = Root()->textLibSet->libs.first();
        QCOMPARE(after.texts[1], (QStringList{"s0-1", "s1-1"}));
        // Texts of the dropped languages become single spaces, one for each text that was there.
        // Language 4 lay beyond the old count of 4 and is blanked too, so blanking runs from the
        // new count up and not just over the languages just removed.
        QCOMPARE(after.texts[2], (QStringList{" ", " "}));
        QCOMPARE(after.texts[4], (QStringList{" ", " "}));
        // This list had one text for two states and still has one: blanking keeps a list's length
        // and does not pad it to the state count.
        QCOMPARE(after.texts[5], QStringList{" "});
        QVERIFY(Marked());
    }

    // Counterpart of the fallback above: after lowering the count from 4 to 2, default language 1
    // is still in range and must be kept.
    void languagesKeepSmallerDefault()
    {
        Root()->multiLang->count = 4;
        Root()->hmiConfig->hmiStart.defaultLanguage = 1;
        m_Dlg = new MultiLangDlg(Root()->multiLang);
        W<QComboBox>("cbNumLang")->setCurrentIndex(1);
        QVERIFY(Ok());
        QCOMPARE(int(Root()->hmiConfig->hmiStart.defaultLanguage), 1);
    }

    void languagesCancel()
    {
        MultiLang* langs = Root()->multiLang;
        const QString first = langs->entries[0].name;
        m_Dlg = new MultiLangDlg(langs);
        // Index 5 asks for six languages; after Cancel the count must still be 1 and entry 5
        // unused.
        W<QComboBox>("cbNumLang")->setCurrentIndex(5);
        Type("editLangName0", "Changed");
        QVERIFY(!Press(QDialogButtonBox::Cancel));
        QCOMPARE(int(langs->count), 1);
        QCOMPARE(langs->entries[0].name, first);
        QVERIFY(!langs->entries[5].used);
        QVERIFY(!Marked());
    }

    // ---- project password ----

    void passwordRefusals_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        // The two fields also differ in this row, yet the missing password is what gets reported:
        // emptiness is checked before the comparison.
        QTest::newRow("no password") << "" << "abc" << QString::fromUtf8("请输入密码!");
        QTest::newRow("no confirmation") << "abc" << "" << QString::fromUtf8("请输入确认密码!");
        QTest::newRow("differ in case only") << "Abc1" << "abc1" << QString::fromUtf8("确认密码错误!");
    }
    void passwordRefusals()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        m_Dlg = new PrjEncryptDlg(Root()->prjEncrypt);
        W<QCheckBox>("ckbPrjEncrypt")->setChecked(true);
        Type("editPassword", password);
        Type("editConfirmPsw", confirm);
        QVERIFY(!Ok());
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(!Root()->prjEncrypt->enabled);
        QVERIFY(Root()->prjEncrypt->password.isEmpty());
        QVERIFY(!Marked());
    }

    void passwordFieldsTakeLettersAndDigits()
    {
        m_Dlg = new PrjEncryptDlg(Root()->prjEncrypt);
        // Real key events are sent here, so the dialog is shown and exposed first, unlike in the
        // tests that set the text directly.
        m_Dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Dlg.data()));
        W<QCheckBox>("ckbPrjEncrypt")->setChecked(true);
        for (const char* name : {"editPassword", "editConfirmPsw"}) {
            auto* edit = W<QLineEdit>(name);
            QVERIFY(edit->isEnabled());
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            QTest::keyClicks(edit, "aB3-x *9y0123456789");
            // The dash, space and asterisk are dropped, leaving aB3x9y0123456789. Those 16
            // characters are cut to the first 12, which gives aB3x9y012345.
            QCOMPARE(edit->text(), QString("aB3x9y012345"));
        }
    }

    void passwordStoredAsDigest()
    {
        PrjEncrypt* lock = Root()->prjEncrypt;
        m_Dlg = new PrjEncryptDlg(lock);
        QVERIFY(!W<QLineEdit>("editPassword")->isEnabled());
        W<QCheckBox>("ckbPrjEncrypt")->setChecked(true);
        Type("editPassword", "Secret12");
        Type("editConfirmPsw", "Secret12");
        QVERIFY(Ok());
        QVERIFY(lock->enabled);
        QVERIFY(PrjEncrypt::IsDigest(lock->password));
        QVERIFY(!lock->password.contains("Secret12"));
        // Matching takes the clear password and respects case, so a differing first letter is
        // enough to fail.
        QVERIFY(lock->Matches("Secret12") && !lock->Matches("secret12"));
        QVERIFY(Marked());
    }

    // A locked project shows a stand-in for the stored password; accepted
    // unchanged it keeps the lock and the digest.
    void passwordKeptWhenUnchanged()
    {
        PrjEncrypt* lock = Root()->prjEncrypt;
        lock->enabled = true;
        lock->SetPassword("Keep99");
        const QString digest = lock->password;
        m_Dlg = new PrjEncryptDlg(lock);
        QVERIFY(W<QCheckBox>("ckbPrjEncrypt")->isChecked());
        QVERIFY(!Text("editPassword").isEmpty());
        QCOMPARE(Text("editPassword"), Text("editConfirmPsw"));
        QVERIFY(Ok());
        QVERIFY(lock->enabled);
        QCOMPARE(lock->password, digest);
    }

    void passwordUncheckClears()
    {
        PrjEncrypt* lock = Root()->prjEncrypt;
        lock->enabled = true;
        lock->SetPassword("Keep99");
        m_Dlg = new PrjEncryptDlg(lock);
        W<QCheckBox>("ckbPrjEncrypt")->setChecked(false);
        QVERIFY(Text("editPassword").isEmpty() && Text("editConfirmPsw").isEmpty());
        QVERIFY(!W<QLineEdit>("editConfirmPsw")->isEnabled());
        // checked again, the stored password does not come back
        W<QCheckBox>("ckbPrjEncrypt")->setChecked(true);
        QVERIFY(Text("editPassword").isEmpty());
        // The box is unticked once more because OK with the box on and the fields empty is refused
        // for want of a password.
        W<QCheckBox>("ckbPrjEncrypt")->setChecked(false);
        QVERIFY(Ok());
        QVERIFY(!lock->enabled);
        QVERIFY(lock->password.isEmpty());
    }

    void passwordCancelLeavesRecord()
    {
        PrjEncrypt* lock = Root()->prjEncrypt;
        m_Dlg = new PrjEncryptDlg(lock);
        W<QCheckBox>("ckbPrjEncrypt")->setChecked(true);
        Type("editPassword", "abc");
        Type("editConfirmPsw", "abc");
        QVERIFY(!Press(QDialogButtonBox::Cancel));
        QVERIFY(!lock->enabled);
        QVERIFY(lock->password.isEmpty());
        QVERIFY(!Marked());
    }

    // The prompt of a locked project's open: only the exact password opens
    // it, and every wrong try makes it wait longer before the next.
    void openPromptTakesOnlyThePassword_data()
    {
        QTest::addColumn<QString>("stored");   // a clear password as older projects kept it, or a digest's source
        QTest::addColumn<bool>("digest");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("right");
        QTest::newRow("digest, one letter's case") << "AbC123" << true << "abC123" << "AbC123";
        // The wrong try differs by a trailing space alone, so the prompt must compare the input
        // without trimming it.
        QTest::newRow("older clear password") << "Old1" << false << "Old1 " << "Old1";
        QTest::newRow("empty stored password") << "" << false << "x" << "";
    }
    void openPromptTakesOnlyThePassword()
    {
        QFETCH(QString, stored);
        QFETCH(bool, digest);
        QFETCH(QString, wrong);
        QFETCH(QString, right);
        PrjEncrypt* lock = Root()->prjEncrypt;
        lock->enabled = true;
        // SetPassword() would store a digest, so the row for a clear password writes the field
        // directly to get a record as older projects left it.
        if (digest)
            lock->SetPassword(stored);
        else
            lock->password = stored;
        // The unit is static and outlives a test, so both prompt tests set it themselves. With 20
        // ms the first wrong try costs one unit, which keeps the wait below short.
        OpenEncryptPrjDlg::retryDelayUnitMs = 20;
        m_Dlg = new OpenEncryptPrjDlg;
        // the prompt shows its lock picture, not an empty label
        QVERIFY(!W<QLabel>("lbImgPswPrompt")->pixmap(Qt::ReturnByValue).isNull());
        QPushButton* ok = W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Ok);
        Type("editInputPsw", wrong);
        QVERIFY(!Ok());
        QCOMPARE(Messages(), QStringList{QString::fromUtf8("请输入正确的工程密码！")});
        QCOMPARE(m_Project.Ui()->messages.first().title, QString::fromUtf8("提示"));
        QCOMPARE(Text("editInputPsw"), wrong);
        // the next try waits
        QVERIFY(!ok->isEnabled());
        // The macro keeps the event loop running while it polls, so the dialog can enable the
        // button again. Without this wait the right password would fail, because click() on a
        // disabled button does nothing.
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 2000);
        Type("editInputPsw", right);
        QVERIFY(Ok());
    }

    void openPromptWaitsLongerEachTry()
    {
        OpenEncryptPrjDlg::retryDelayUnitMs = 1000;
        QList<int> waits;
        // The wait is 1 unit for the first try and doubles with each further one: the sixth gives
        // 2^5 = 32 units, or 32000 ms, and later tries stay at that limit. The function is static,
        // so no dialog is needed and nothing really waits.
        for (int tries = 1; tries <= 8; ++tries)
            waits << OpenEncryptPrjDlg::RetryDelay(tries);
        QCOMPARE(waits, (QList<int>{1000, 2000, 4000, 8000, 16000, 32000, 32000, 32000}));
    }
};

// Supplies main() with an application object and runs the private slots above. The class is
// declared in this .cpp, so the generated .moc has to be included after it.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
