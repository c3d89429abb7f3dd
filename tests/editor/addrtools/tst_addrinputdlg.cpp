// The address input dialog driven headless: filled from a record, widgets
// changed, OK pressed, the record checked; the checks at OK as one table of
// cases (the first refusal wins); the keypad, the connection switch, both
// languages and the address-button group of a property dialog.
#include "AddrInputGroup.h"
#include "AddressInputDlg.h"
#include "CommConnect.h"
#include "CommData.h"
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FakeUiService.h"
#include "HConnect.h"
#include "HMI.h"
#include "StartUp.h"
#include "StcAddr.h"
#include "TestAppDir.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QtTest>

namespace {

// Connection 1: a multi-station device of our own with every register kind;
// 2: bits only; 3: a SamKoon controller with its X/Y and AI/AO gaps.
QList<StcRegType> DeviceTable()
{
    // Each row gives kind, name, radix, lowest and highest address. Kinds 0, 3 and 5 are offered
    // to bit records, 1 and 2 to word records. The limits are plain numbers, while the user types
    // digits in the row's radix: X ends at octal 377, which is 255, and H at FFF, which is 4095. R
    // and B_Bit start above 0 so that the lower limit can be tested too.
    return {{0, "X", 8, 0, 0377},    {0, "M", 10, 0, 7999},   {2, "D", 10, 0, 7999}, {2, "R", 10, 100, 999},
            {2, "H", 16, 0, 0xFFF},  {5, "D_Bit", 10, 0, 7999}, {3, "B_Bit", 10, 10, 200}, {1, "DB", 10, 0, 99}};
}

QList<StcRegType> SamKoonTable()
{
    // The limits span the gaps, so a minimum and maximum check alone would let an address in the
    // gap through. X and Y are octal: 02777 is 1535, and the typed gap between 127 and 1000 is 88
    // to 511 in decimal.
    return {{0, "X", 8, 0, 02777}, {0, "Y", 8, 0, 02777}, {2, "AI", 10, 0, 179}, {2, "AO", 10, 0, 179}};
}

} // namespace

// Each test puts a StcAddr and a FakeUiService on the stack, builds the dialog on the record,
// works the child widgets by object name and then reads the record back. The connections are
// shared by all tests, so a test may change them freely only because init() sets them again.
class TestAddrInputDlg : public QObject
{
    Q_OBJECT

private:
    // A member, so it exists before initTestCase() builds the root and outlives the delete in
    // cleanupTestCase().
    TestAppDir m_AppDir;
    // Owned by this class: created once for the whole run and deleted in cleanupTestCase().
    HMI* m_Root = nullptr;

    // The index is the same number a record holds in its connection field; 0 is the panel's
    // internal memory.
    HConnect* Conn(int n) { return m_Root->commConnect->connects[n]; }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fillChangeAndConfirm();
    void realDeviceTable();
    // Qt Test pairs a slot with its table by the _data suffix, so both names must change together.
    void checksAtOk_data();
    void checksAtOk();
    void stationRadios();
    void keypadAndKeys();
    void connectionSwitch();
    void construction();
    void captions_data();
    void captions();
    void addressButtons();
};

void TestAddrInputDlg::initTestCase()
{
    m_Root = new HMI(QStringLiteral("addrdlg"), nullptr);
    // The dialog's constructor receives just the record, so the connections have to be reachable
    // through this global before the first dialog is built.
    g_HMI = m_Root;
}

// Qt Test calls this before each test function and again before each data row, so a disabled
// connection, a changed model or a switched language doesn't leak into the next case.
void TestAddrInputDlg::init()
{
    g_CurLang = QStringLiteral("Chinese");
    for (int n = 0; n < 4; ++n) {
        Conn(n)->enabled = true;
        Conn(n)->model = QStringLiteral("KZ00");
        Conn(n)->firm = QStringLiteral("Vorlex");
        // Single station is the default here; connection 1 is switched to multi-station below, so
        // these general values must be written first.
        Conn(n)->extendParam->multiStation = false;
        Conn(n)->extendParam->deviceStation = 2;
    }
    Conn(1)->name = QStringLiteral("Line A");
    Conn(1)->regTypes = DeviceTable();
    Conn(1)->extendParam->multiStation = true;
    // Differs from the 2 of the other connections, so connectionSwitch() can tell that the station
    // shown came from this connection.
    Conn(1)->extendParam->deviceStation = 9;
    Conn(2)->name = QStringLiteral("Bits only");
    Conn(2)->regTypes = {{0, "M", 10, 0, 99}};
    Conn(3)->name = QStringLiteral("SK");
    // Has to follow the loop, which gives every connection the neutral firm. The gap cases in
    // checksAtOk_data() use this connection.
    Conn(3)->firm = QStringLiteral("SamKoon(显控)");
    Conn(3)->regTypes = SamKoonTable();
}

void TestAddrInputDlg::cleanupTestCase()
{
    // Cleared before the delete so that the global never points at a destroyed root.
    g_HMI = nullptr;
    delete m_Root;
}

void TestAddrInputDlg::fillChangeAndConfirm()
{
    // It is never passed to the dialog: constructing it is enough to put it in place, so it must
    // come before the dialog. Messages then collect in ui.messages and no box blocks the run.
    FakeUiService ui;
    StcAddr addr;
    addr.wordFlag = true;
    addr.connection = 1;
    addr.station = 4;
    addr.regName = QStringLiteral("D");
    addr.addrText = QStringLiteral("100");
    // The dialog has WA_DeleteOnClose set, as construction() checks. Should closing it destroy it,
    // the QPointer turns null and the delete at the end does nothing.
    QPointer<AddressInputDlg> dlg = new AddressInputDlg(&addr);
    QSignalSpy finished(dlg.data(), &QDialog::finished);
    QCOMPARE(Child<QComboBox>(dlg, "cbConnect")->currentText(), QStringLiteral("Line A"));
    // Word kinds only, in table order; no Ctrl for a word record.
    auto* types = Child<QComboBox>(dlg, "cbRegType");
    QStringList typeNames;
    for (int i = 0; i < types->count(); ++i)
        typeNames << types->itemText(i);
    // From the eight rows of DeviceTable() the kinds 0, 5 and 3 (X, M, D_Bit, B_Bit) drop out,
    // which leaves D, R and H of kind 2 and DB of kind 1.
    QCOMPARE(typeNames, QStringList({"D", "R", "H", "DB"}));
    QCOMPARE(types->currentText(), QStringLiteral("D"));
    QCOMPARE(Child<QLineEdit>(dlg, "editRegAddr")->text(), QStringLiteral("100"));
    QVERIFY(Child<QRadioButton>(dlg, "rBtnManual")->isChecked());
    QCOMPARE(Child<QComboBox>(dlg, "cbDeviceAddr")->currentIndex(), 4);
    // One entry for each station from 0 to 255, so the index is the station number itself: index 4
    // above stands for station 4.
    QCOMPARE(Child<QComboBox>(dlg, "cbDeviceAddr")->count(), 256);

    types->setCurrentText(QStringLiteral("H"));
    // The keypad adds to the text already there, so without Clear the three keys would follow the
    // old "100".
    Child<QPushButton>(dlg, "btnClear")->click();
    for (const char* key : {"btnNum1", "btnNum2", "btnNum0"})
        Child<QPushButton>(dlg, key)->click();
    Child<QComboBox>(dlg, "cbDeviceAddr")->setCurrentIndex(17);
    // Taken just before OK; it shows that confirming leaves the word flag as it was while type,
    // address and station change.
    const StcAddr before = addr;
    Child<QPushButton>(dlg, "btnOK")->click();

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(addr.regName, QStringLiteral("H"));
    QCOMPARE(addr.addrText, QStringLiteral("120"));
    QCOMPARE(addr.station, qint16(17));
    QCOMPARE(addr.hwFlag, quint8(0));
    QCOMPARE(addr.connection, quint8(1));
    QCOMPARE(addr.wordFlag, before.wordFlag);
    // The text form is connection, backslash, station, colon, then type and address joined: 1, 17,
    // H and 120.
    QCOMPARE(Utility::GetAddrText(addr), QStringLiteral("1\\17:H120"));
    delete dlg;
}

void TestAddrInputDlg::realDeviceTable()
{
    // A table as the device catalogue gives it; the first bit type is offered
    // for a record that names none.
    FakeUiService ui;
    // init() made this connection multi-station. With a single station there is nothing to choose,
    // so below both radios must be disabled and the station list hidden.
    Conn(1)->extendParam->multiStation = false;
    Conn(1)->firm = QStringLiteral("MITSUBISHI(三菱)");
    Conn(1)->model = QStringLiteral("FX3U");
    CommData::GetRegTypeList(Conn(1)->firm, Conn(1)->model, Conn(1)->regTypes);
    QVERIFY(!Conn(1)->regTypes.isEmpty());
    // Works out the expected type from the catalogue's own data, so the test doesn't depend on
    // what that table lists first.
    QString firstBit;
    for (const StcRegType& t : Conn(1)->regTypes)
        if (firstBit.isEmpty() && (t.kind == 0 || t.kind == 3 || t.kind == 5))
            firstBit = t.name;
    StcAddr addr;
    addr.connection = 1;
    auto* dlg = new AddressInputDlg(&addr);
    QCOMPARE(Child<QComboBox>(dlg, "cbRegType")->currentText(), firstBit);
    QVERIFY(!Child<QRadioButton>(dlg, "rBtnManual")->isEnabled());
    QVERIFY(!Child<QRadioButton>(dlg, "rBtnInnerRegister")->isEnabled());
    // These tests never show the dialog, so isVisible() would be false for every child. isHidden()
    // tells whether the widget itself was hidden.
    QVERIFY(Child<QComboBox>(dlg, "cbDeviceAddr")->isHidden());
    Child<QLineEdit>(dlg, "editRegAddr")->setText(QStringLiteral("0"));
    Child<QPushButton>(dlg, "btnOK")->click();
    // QVERIFY2 evaluates its description even when the check passes, so first() must not be
    // reached on an empty list.
    QVERIFY2(ui.messages.isEmpty(), ui.messages.isEmpty() ? "" : qPrintable(ui.messages.first().text));
    QCOMPARE(addr.regName, firstBit);
    QCOMPARE(addr.addrText, QStringLiteral("0"));
    delete dlg;
}

// Each row is one attempt at OK. The rows sit close to the limits, and those with two mistakes at
// once pin the order of the checks.
void TestAddrInputDlg::checksAtOk_data()
{
    QTest::addColumn<bool>("word");
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hw");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("message");  // empty: accepted

    // The two format messages differ just by the trailing blank, and the comparison is exact. The
    // blank one belongs to text that doesn't parse as a number, such as 12a or 1.2.3; the other to
    // a missing, negative or too large part of a bit address.
    const QString blankFormat = QStringLiteral("输入格式错误! ");
    const QString format = QStringLiteral("输入格式错误!");
    // The ranges are in the digits the user types, so for X and Y they are octal.
    const QString rangeXY = QStringLiteral("输入地址超限!该地址输入范围为0~127,1000~2777");
    const QString rangeAI = QStringLiteral("输入地址超限!该地址输入范围为0~31,100~179");
    // The limit is inserted in the radix of the type, so the maximum of H reads FFF and not 4095.
    const QString minimum = QStringLiteral("该寄存器的最小地址为: %1");
    const QString maximum = QStringLiteral("该寄存器的最大地址为: %1");

    QTest::newRow("empty") << true << 1 << "D" << "" << false << "" << "输入地址不能为空!";
    // Both the address and the station are empty here; the address must be the one reported.
    QTest::newRow("empty before station") << true << 1 << "D" << "" << true << "" << "输入地址不能为空!";
    // Connection 2 has bit types only, so for a word record the type list is empty and its current
    // text is "".
    QTest::newRow("word record, no word type") << true << 2 << "" << "5" << false << ""
                                               << "寄存器类型与地址要求不匹配!";
    QTest::newRow("word not a number") << true << 1 << "D" << "12a" << false << "" << blankFormat;
    QTest::newRow("word ok") << true << 1 << "D" << "7999" << false << "" << "";
    QTest::newRow("word above") << true << 1 << "D" << "8000" << false << "" << maximum.arg(7999);
    QTest::newRow("word below") << true << 1 << "R" << "99" << false << "" << minimum.arg(100);
    QTest::newRow("byte word above") << true << 1 << "DB" << "100" << false << "" << maximum.arg(99);
    QTest::newRow("hex ok") << true << 1 << "H" << "FFF" << false << "" << "";
    // Hexadecimal 1000 is 4096, one above the limit of 0xFFF.
    QTest::newRow("hex above, shown in hex") << true << 1 << "H" << "1000" << false << "" << maximum.arg("FFF");
    QTest::newRow("octal digit 8") << false << 1 << "X" << "8" << false << "" << blankFormat;
    // Octal 400 is 256, one above 0377.
    QTest::newRow("octal above") << false << 1 << "X" << "400" << false << "" << maximum.arg("377");
    // The part before the dot is the word and the part after it the bit: bit 15 is the last in a
    // word, so 10.16 below is refused.
    QTest::newRow("word bit ok") << false << 1 << "D_Bit" << "10.15" << false << "" << "";
    QTest::newRow("word bit no dot") << false << 1 << "D_Bit" << "10" << false << "" << format;
    QTest::newRow("word bit dot last") << false << 1 << "D_Bit" << "10." << false << "" << format;
    QTest::newRow("word bit two dots") << false << 1 << "D_Bit" << "1.2.3" << false << "" << blankFormat;
    QTest::newRow("word bit negative") << false << 1 << "D_Bit" << "-1.3" << false << "" << format;
    QTest::newRow("word bit 16") << false << 1 << "D_Bit" << "10.16" << false << "" << format;
    // B_Bit addresses bytes, so its bits end at 7; the same 10.8 would pass for D_Bit.
    QTest::newRow("byte bit 8") << false << 1 << "B_Bit" << "10.8" << false << "" << format;
    // Bit 7 is valid, so the refusal comes from byte 5 lying under the minimum of 10.
    QTest::newRow("byte bit below") << false << 1 << "B_Bit" << "5.7" << false << "" << minimum.arg(10);
    QTest::newRow("byte bit above") << false << 1 << "B_Bit" << "201.0" << false << "" << maximum.arg(200);
    QTest::newRow("SamKoon X in gap") << false << 3 << "X" << "130" << false << "" << rangeXY;
    // Octal 777 is 511, the last address before the upper range starts at octal 1000. It is below
    // the maximum, so only the gap check can refuse it.
    QTest::newRow("SamKoon X gap before maximum") << false << 3 << "X" << "777" << false << "" << rangeXY;
    QTest::newRow("SamKoon X below gap") << false << 3 << "X" << "127" << false << "" << "";
    // Octal 3000 is 1536, one above the maximum of 1535, and gets the maximum message rather than
    // the one about the gap.
    QTest::newRow("SamKoon Y above") << false << 3 << "Y" << "3000" << false << "" << maximum.arg("2777");
    QTest::newRow("SamKoon AI in gap") << true << 3 << "AI" << "32" << false << "" << rangeAI;
    QTest::newRow("SamKoon AO after gap") << true << 3 << "AO" << "100" << false << "" << "";
    QTest::newRow("station empty") << true << 1 << "D" << "5" << true << "" << "站号寄存器地址不能为空!";
    QTest::newRow("station format") << true << 1 << "D" << "5" << true << "1a" << "站号寄存器地址输入格式错误!";
    // The station register number is kept in 16 bits, so 65535 is the highest and this is one
    // more.
    QTest::newRow("station maximum") << true << 1 << "D" << "5" << true << "65536"
                                     << "内部寄存器的最大地址为: 65535";
    QTest::newRow("address before station") << true << 1 << "D" << "9000" << true << "" << maximum.arg(7999);
    QTest::newRow("station ok") << true << 1 << "D" << "5" << true << "300" << "";
    // The empty address and the request for a station register would both be refused for another
    // type. Here OK must succeed with address 0 and no HW flag.
    QTest::newRow("Ctrl unchecked") << false << 1 << "Ctrl" << "" << true << "" << "";
}

void TestAddrInputDlg::checksAtOk()
{
    QFETCH(bool, word);
    QFETCH(int, connection);
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(bool, hw);
    QFETCH(QString, station);
    QFETCH(QString, message);

    FakeUiService ui;
    StcAddr addr;
    addr.wordFlag = word;
    addr.connection = quint8(connection);
    addr.station = 3;
    const bool ctrl = type == QLatin1String("Ctrl");
    // For Ctrl the record starts as M, so the control bit is reached by changing the type in the
    // open dialog.
    addr.regName = ctrl ? QStringLiteral("M") : type;
    addr.addrText = QStringLiteral("1");
    const StcAddr before = addr;
    auto* dlg = new AddressInputDlg(&addr);
    QSignalSpy finished(dlg, &QDialog::finished);
    auto* types = Child<QComboBox>(dlg, "cbRegType");
    QCOMPARE(types->currentText(), addr.regName);
    types->setCurrentText(type);
    // On a list that isn't editable, setCurrentText() does nothing when the text isn't found. This
    // check stops a row whose type isn't offered from testing another type.
    QCOMPARE(types->currentText(), type);
    if (ctrl) {
        // The control bit's address is fixed at 0; nothing is checked.
        QCOMPARE(Child<QLineEdit>(dlg, "editRegAddr")->text(), QStringLiteral("0"));
        QVERIFY(!Child<QLineEdit>(dlg, "editRegAddr")->isEnabled());
        QVERIFY(!Child<QRadioButton>(dlg, "rBtnInnerRegister")->isEnabled());
    } else {
        Child<QLineEdit>(dlg, "editRegAddr")->setText(text);
    }
    if (hw) {
        // click() acts as the user would and has no effect on a disabled button, which is why the
        // Ctrl row may pass here with hw set.
        Child<QRadioButton>(dlg, "rBtnInnerRegister")->click();
        Child<QLineEdit>(dlg, "editSlaveStation")->setText(station);
    }
    Child<QPushButton>(dlg, "btnOK")->click();

    if (message.isEmpty()) {
        QVERIFY2(ui.messages.isEmpty(), ui.messages.isEmpty() ? "" : qPrintable(ui.messages.first().text));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(addr.regName, type);
        QCOMPARE(addr.connection, quint8(connection));
        QCOMPARE(addr.wordFlag, word);
        if (type == QLatin1String("Ctrl")) {
            QCOMPARE(addr.addrText, QStringLiteral("0"));
            QCOMPARE(addr.hwFlag, quint8(0));
        } else {
            QCOMPARE(addr.addrText, text);
            QCOMPARE(addr.hwFlag, quint8(hw ? 1 : 0));
        }
        // Compared without sign because the record's station is a qint16, while register numbers
        // run to 65535.
        if (hw && type != QLatin1String("Ctrl"))
            QCOMPARE(quint16(addr.station), quint16(station.toUInt()));
        delete dlg;
        return;
    }
    // Exactly one message: the checks stop at the first refusal and don't report the rest.
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.at(0).icon, QMessageBox::Warning);
    QCOMPARE(ui.messages.at(0).title, QStringLiteral("警告"));
    QCOMPARE(ui.messages.at(0).text, message);
    // A refusal leaves the dialog open, and the record must be untouched, so nothing may be
    // written until all checks have passed.
    QVERIFY(finished.isEmpty());
    QVERIFY(addr == before);
    delete dlg;
}

void TestAddrInputDlg::stationRadios()
{
    FakeUiService ui;
    StcAddr addr;
    addr.wordFlag = true;
    addr.connection = 1;
    addr.hwFlag = 1;
    // Stored as 40000 - 65536 = -25536; the dialog has to read it back without sign to show 40000.
    addr.station = qint16(quint16(40000));  // an HW register number above the signed 16-bit range
    addr.regName = QStringLiteral("D");
    addr.addrText = QStringLiteral("8");
    auto* dlg = new AddressInputDlg(&addr);
    QVERIFY(Child<QRadioButton>(dlg, "rBtnInnerRegister")->isChecked());
    QCOMPARE(Child<QLineEdit>(dlg, "editSlaveStation")->text(), QStringLiteral("40000"));
    QVERIFY(!Child<QLineEdit>(dlg, "editSlaveStation")->isHidden());
    QVERIFY(Child<QComboBox>(dlg, "cbDeviceAddr")->isHidden());

    Child<QRadioButton>(dlg, "rBtnManual")->click();
    QVERIFY(Child<QLineEdit>(dlg, "editSlaveStation")->isHidden());
    QVERIFY(Child<QLabel>(dlg, "lbHW")->isHidden());
    QVERIFY(!Child<QComboBox>(dlg, "cbDeviceAddr")->isHidden());
    Child<QComboBox>(dlg, "cbDeviceAddr")->setCurrentIndex(255);
    Child<QPushButton>(dlg, "btnOK")->click();
    QCOMPARE(addr.hwFlag, quint8(0));
    // Index 255 is the last station. The old register number must not survive the change of radio.
    QCOMPARE(addr.station, qint16(255));
    delete dlg;

    // Back to the HW register: the number keeps its 16 bits.
    dlg = new AddressInputDlg(&addr);
    Child<QRadioButton>(dlg, "rBtnInnerRegister")->click();
    Child<QLineEdit>(dlg, "editSlaveStation")->setText(QStringLiteral("65535"));
    Child<QPushButton>(dlg, "btnOK")->click();
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(addr.hwFlag, quint8(1));
    // In the signed field this is -1, hence the cast before comparing.
    QCOMPARE(quint16(addr.station), quint16(65535));
    QCOMPARE(Utility::GetAddrText(addr), QStringLiteral("1\\HW65535:D8"));
    delete dlg;
}

void TestAddrInputDlg::keypadAndKeys()
{
    FakeUiService ui;
    StcAddr addr;
    addr.connection = 1;
    addr.regName = QStringLiteral("D_Bit");
    addr.addrText = QStringLiteral("12.3");
    auto* dlg = new AddressInputDlg(&addr);
    QSignalSpy finished(dlg, &QDialog::finished);
    auto* edit = Child<QLineEdit>(dlg, "editRegAddr");
    QCOMPARE(edit->text(), QStringLiteral("12.3"));
    for (const char* hidden : {"btnNumA", "btnNumF", "btnColon", "btnSlash"})
        QVERIFY(Child<QPushButton>(dlg, hidden)->isHidden());
    // Without focus of their own, the keypad buttons leave the keyboard focus where it is when
    // they are clicked.
    for (QPushButton* button : dlg->findChildren<QPushButton*>())
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);

    // Back removes one character at a time: first the 3, then the dot.
    Child<QPushButton>(dlg, "btnBack")->click();
    Child<QPushButton>(dlg, "btnBack")->click();
    QCOMPARE(edit->text(), QStringLiteral("12"));
    Child<QPushButton>(dlg, "btnNum7")->click();
    Child<QPushButton>(dlg, "btnDot")->click();
    Child<QPushButton>(dlg, "btnNum9")->click();
    QCOMPARE(edit->text(), QStringLiteral("127.9"));
    Child<QPushButton>(dlg, "btnClear")->click();
    QCOMPARE(edit->text(), QString());

    // Escape is swallowed; Return confirms (here refused: the edit is empty).
    QTest::keyClick(dlg, Qt::Key_Escape);
    QVERIFY(finished.isEmpty());
    QTest::keyClick(dlg, Qt::Key_Return);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.at(0).text, QStringLiteral("输入地址不能为空!"));
    for (const char* key : {"btnNum4", "btnDot", "btnNum1"})
        Child<QPushButton>(dlg, key)->click();
    // The Enter key of the number pad must confirm just like Return. The spy counts one finish in
    // total, so the refused Return above did not close the dialog.
    QTest::keyClick(dlg, Qt::Key_Enter);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(addr.addrText, QStringLiteral("4.1"));
    delete dlg;

    // Cancel leaves the record alone.
    const StcAddr before = addr;
    dlg = new AddressInputDlg(&addr);
    // A new spy is needed because the first one watched the dialog just deleted.
    QSignalSpy cancelled(dlg, &QDialog::finished);
    // Turns "4.1" into "4.15", which OK would accept, so an unchanged record can only be due to
    // Cancel.
    Child<QPushButton>(dlg, "btnNum5")->click();
    Child<QPushButton>(dlg, "btnCancel")->click();
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(cancelled.at(0).at(0).toInt(), int(QDialog::Rejected));
    QVERIFY(addr == before);
    delete dlg;
}

void TestAddrInputDlg::connectionSwitch()
{
    FakeUiService ui;
    StcAddr addr;
    addr.connection = 2;
    addr.regName = QStringLiteral("M");
    addr.addrText = QStringLiteral("12");
    auto* dlg = new AddressInputDlg(&addr);
    auto* connects = Child<QComboBox>(dlg, "cbConnect");
    auto* types = Child<QComboBox>(dlg, "cbRegType");
    auto* edit = Child<QLineEdit>(dlg, "editRegAddr");
    QCOMPARE(connects->currentText(), QStringLiteral("Bits only"));
    // M alone: a connection with a single station gets no Ctrl entry.
    QCOMPARE(types->count(), 1);

    // To the multi-station connection: its bit types and Ctrl, its device
    // station, the manual radio; a bit text loses its bit part.
    edit->setText(QStringLiteral("12.4"));
    // Looked up by name because rows and connection numbers need not agree, as construction()
    // shows.
    connects->setCurrentIndex(connects->findText(QStringLiteral("Line A")));
    QCOMPARE(types->itemText(types->count() - 1), QStringLiteral("Ctrl"));
    QCOMPARE(types->count(), 5);  // X, M, D_Bit, B_Bit, Ctrl
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QVERIFY(Child<QRadioButton>(dlg, "rBtnManual")->isChecked());
    QVERIFY(Child<QRadioButton>(dlg, "rBtnInnerRegister")->isEnabled());
    // The 9 is the connection's own device station from init(), not a value from the record.
    QCOMPARE(Child<QComboBox>(dlg, "cbDeviceAddr")->currentIndex(), 9);

    // Ctrl: address 0, fixed; another type frees the edit again.
    types->setCurrentText(QStringLiteral("Ctrl"));
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QVERIFY(!edit->isEnabled());
    QVERIFY(!Child<QRadioButton>(dlg, "rBtnManual")->isEnabled());
    types->setCurrentText(QStringLiteral("M"));
    QVERIFY(edit->isEnabled());
    QVERIFY(Child<QRadioButton>(dlg, "rBtnManual")->isEnabled());

    // To the panel memory (the first entry): ".0" is appended; the radios go.
    connects->setCurrentIndex(0);
    // The edit still holds the 0 that Ctrl put there, since going back to M did not restore the
    // 12; hence "0.0".
    QCOMPARE(edit->text(), QStringLiteral("0.0"));
    QVERIFY(!Child<QRadioButton>(dlg, "rBtnManual")->isEnabled());
    QVERIFY(Child<QComboBox>(dlg, "cbDeviceAddr")->isHidden());
    QCOMPARE(types->findText(QStringLiteral("Ctrl")), -1);
    delete dlg;
}

void TestAddrInputDlg::construction()
{
    // A record on a disabled connection moves to the first enabled one at
    // once; connection 0 is named in the interface language; excluded models
    // are not offered.
    FakeUiService ui;
    Conn(1)->enabled = false;
    // This model is left out of the list although the connection is enabled.
    Conn(3)->model = QStringLiteral("Modbus RTU Slave");
    StcAddr addr;
    addr.wordFlag = true;
    addr.connection = 1;
    addr.regName = QStringLiteral("D");
    auto* dlg = new AddressInputDlg(&addr);
    // Checked before OK is pressed: the constructor itself rewrites the record's connection.
    QCOMPARE(addr.connection, quint8(2));
    QCOMPARE(Conn(0)->name, QStringLiteral("内部存储器"));
    auto* connects = Child<QComboBox>(dlg, "cbConnect");
    // Of the four connections, 1 is disabled and 3 has an excluded model, which leaves 0 and 2.
    QCOMPARE(connects->count(), 2);
    QCOMPARE(connects->itemText(0), QStringLiteral("内部存储器"));
    QCOMPARE(connects->itemData(0).toInt(), 0);
    QCOMPARE(connects->itemText(1), QStringLiteral("Bits only"));
    // The item data carries the connection number, because skipped connections shift the rows: row
    // 1 is connection 2.
    QCOMPARE(connects->itemData(1).toInt(), 2);
    QCOMPARE(connects->currentIndex(), 1);
    QVERIFY(!(dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dlg->testAttribute(Qt::WA_DeleteOnClose));
    delete dlg;

    g_CurLang = QStringLiteral("English");
    // Building the dialog is enough to rename connection 0, so it is deleted at once without being
    // used.
    delete new AddressInputDlg(&addr);
    QCOMPARE(Conn(0)->name, QStringLiteral("Internal Register"));
}

void TestAddrInputDlg::captions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");  // title, labels, radios, Back, OK, one refusal
    // The order must match the list built in captions(), with the refusal's text and then its
    // title at the end. Leading blanks belong to the Chinese labels and are compared too.
    QTest::newRow("Chinese") << "Chinese"
                             << QStringList{"地址输入", "    通讯连线:", "   寄存器类型:", "   寄存器地址:",
                                            "从机站号:", "手动设置", "内部寄存器", "后退", "确定",
                                            "输入地址不能为空!", "警告"};
    QTest::newRow("English") << "English"
                             << QStringList{"Address Input", "Link Type:", "Register Type:", "Address:",
                                            "Slave Station Number:", "Manual settings", "Internal Register",
                                            "Back", "Ok", "The Input Address cannot be empty!", "Warning"};
}

void TestAddrInputDlg::captions()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    g_CurLang = language;
    // Language and translators must both be in place before the dialog is built and its captions
    // are read.
    StartUp::InstallTranslators(language);
    FakeUiService ui;
    StcAddr addr;
    addr.wordFlag = true;
    addr.connection = 1;
    addr.regName = QStringLiteral("D");
    auto* dlg = new AddressInputDlg(&addr);
    const QStringList shown{dlg->windowTitle(),
                            Child<QLabel>(dlg, "lbConnectType")->text(),
                            Child<QLabel>(dlg, "lbRegisterType")->text(),
                            Child<QLabel>(dlg, "lbRegisterAddr")->text(),
                            Child<QLabel>(dlg, "lbSlaveNumber")->text(),
                            Child<QRadioButton>(dlg, "rBtnManual")->text(),
                            Child<QRadioButton>(dlg, "rBtnInnerRegister")->text(),
                            Child<QPushButton>(dlg, "btnBack")->text(),
                            Child<QPushButton>(dlg, "btnOK")->text()};
    // The record has no address, so OK brings up the empty-address refusal and its translation can
    // be checked along with the captions.
    Child<QPushButton>(dlg, "btnOK")->click();
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(shown + QStringList({ui.messages.at(0).text, ui.messages.at(0).title}), texts);
    delete dlg;
    // Installed translators stay with the application, so they are taken out again before the next
    // row or test runs.
    QCoreApplication::removeTranslator(g_AppTranslator);
    QCoreApplication::removeTranslator(g_QtTranslator);
}

void TestAddrInputDlg::addressButtons()
{
    FakeUiService ui;
    // Declared before the buttons and edits, so it is destroyed after them. Each child on the
    // stack leaves its parent first, and the owner never tries to delete one.
    QWidget owner;
    StcAddr first;
    first.wordFlag = true;
    first.connection = 1;
    first.station = 6;
    first.regName = QStringLiteral("D");
    first.addrText = QStringLiteral("10");
    StcAddr second;  // no address yet
    QPushButton firstButton(&owner), secondButton(&owner);
    QLineEdit firstEdit(&owner), secondEdit(&owner);
    // Adding the entry must overwrite this text: a record without an address shows as an empty
    // edit.
    secondEdit.setText(QStringLiteral("left over"));
    AddrInputGroup group(&owner, &owner);
    group.AddAddrInput(&first, &firstButton, &firstEdit);
    group.AddAddrInput(&second, &secondButton, &secondEdit);
    QCOMPARE(firstEdit.text(), QStringLiteral("1\\6:D10"));
    QCOMPARE(secondEdit.text(), QString());

    // Address characters only: backslash, letters, digits, "_", ":" and ".".
    auto* validator = qobject_cast<const QRegExpValidator*>(firstEdit.validator());
    QVERIFY(validator);
    // validate() takes its text and position by non-const reference, so both need variables.
    int pos = 0;
    QString good = QStringLiteral("1\\HW2:D_Bit10.3");
    QString bad = QStringLiteral("D 10");
    QCOMPARE(validator->validate(good, pos), QValidator::Acceptable);
    QCOMPARE(validator->validate(bad, pos), QValidator::Invalid);

    // The dialog runs through the UI service on the entry's record.
    ui.onExec = [](QDialog* dialog) {
        Child<QLineEdit>(dialog, "editRegAddr")->setText(QStringLiteral("77"));
        QSignalSpy finished(dialog, &QDialog::finished);
        Child<QPushButton>(dialog, "btnOK")->click();
        return finished.isEmpty() ? int(QDialog::Rejected) : finished.at(0).at(0).toInt();
    };
    firstButton.click();
    QCOMPARE(ui.execed.size(), 1);
    QCOMPARE(ui.execed.at(0)->parentWidget(), &owner);
    QCOMPARE(first.addrText, QStringLiteral("77"));
    QCOMPARE(firstEdit.text(), QStringLiteral("1\\6:D77"));

    // A cancelled dialog leaves the edit as it was.
    ui.onExec = [](QDialog*) { return int(QDialog::Rejected); };
    // A marker that differs from the record's text. If the group refreshed the edit after a
    // cancel, it would read 1\6:D77 again.
    firstEdit.setText(QStringLiteral("typed"));
    firstButton.click();
    QCOMPARE(firstEdit.text(), QStringLiteral("typed"));
    // Just two entries exist, so index 5 must be ignored; the count of 2 comes from the two clicks
    // above.
    group.slotButtonClick(5);
    QCOMPARE(ui.execed.size(), 2);
}

// Provides the main function with the QApplication that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAddrInputDlg)
#include "tst_addrinputdlg.moc"
