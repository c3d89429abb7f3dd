// The PLC control dialog and its two entry dialogs driven through their
// widgets on a test project with frames and pop-up windows: the tables,
// New, Edit and Delete of entries, what OK writes into the project's record,
// what Cancel leaves alone and the refusals with their texts.
#include "AddressInputDlg.h"
#include "BitSwitchFrameDlg.h"
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "HelpRecorder.h"
#include "PlcAddr.h"
#include "MyTableWidget.h"
#include "PLCControl.h"
#include "PLCControlDlg.h"
#include "PopupForm.h"
#include "WordSwitchFrameDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// ParsedAddr splits such a text into register name and address text; for HW100 the address text is
// "100", as newEntriesReachRecordOnOk checks.
const QString WordText = QStringLiteral("HW100");
const QString BitText = QStringLiteral("HW_Bit10.1");

// Builds a stored bit entry. The index need not agree with the number: BitEntry("012") keeps index
// 0 although frame 012 stands third, which lets a test see which of the two the dialog goes by.
// Condition and reset keep the defaults of the structure.
StcBitSwFrame BitEntry(const QString& frameNo, qint8 type = 0, quint8 index = 0)
{
    StcBitSwFrame entry;
    entry.addr = ParsedAddr(false, BitText);
    entry.frameNo = frameNo;
    entry.switchType = type;
    entry.frameIndex = index;
    return entry;
}

// A word entry carries only an address, a reset flag and a type, 0 for frames and 1 for windows;
// unlike a bit entry it names no target.
StcWordSwFrame WordEntry(qint8 type)
{
    StcWordSwFrame entry;
    entry.addr = ParsedAddr(true, WordText);
    entry.switchType = type;
    return entry;
}
} // namespace

// Each test works on a project opened anew by init. A test first fills Record(), then builds the
// dialog on it, drives the widgets by object name and reads the record again after OK or Cancel.
// Entry dialogs are answered by a handler that must be installed before the action that opens
// them.
class TestPLCControlDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    // A QPointer turns null when the dialog is destroyed, so cleanup can delete whatever is left
    // without knowing how the test ended.
    QPointer<QDialog> m_Dlg;

    // Looked up through the project root on every call, so after SaveAndOpenAgain it yields the
    // record of the reopened project. A pointer or reference kept from before the reopening must
    // not be used.
    PLCControl* Record() const { return m_Project.Root()->plcControl; }

    // The form for any dialog, static so that the handlers for entry dialogs can use it; the form
    // with one argument below searches m_Dlg.
    template<typename T>
    static T* W(const QDialog* dialog, const QString& name)
    {
        return Child<T>(dialog, name);
    }
    template<typename T>
    T* W(const QString& name) const
    {
        return Child<T>(m_Dlg.data(), name);
    }
    MyTableWidget* Table(const char* name) const { return W<MyTableWidget>(name); }
    // A row without a header item gives an empty string, so it shows up as a difference in the
    // comparison instead of a null access.
    static QStringList RowHeaders(const QTableWidget* table)
    {
        QStringList headers;
        for (int row = 0; row < table->rowCount(); ++row)
            headers << (table->verticalHeaderItem(row) ? table->verticalHeaderItem(row)->text() : QString());
        return headers;
    }
    // A missing item and an empty cell both read as an empty string; tests that expect QString()
    // accept either.
    static QString Cell(const QTableWidget* table, int row, int column)
    {
        return table->item(row, column) ? table->item(row, column)->text() : QString();
    }

    // Clicks OK and tells whether the dialog accepted. A refused OK emits no finished signal,
    // which leaves the spy empty and gives false.
    static bool PressOk(QDialog* dialog)
    {
        QPointer<QDialog> guard(dialog);
        QSignalSpy finished(dialog, &QDialog::finished);
        W<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
        // The result comes from the recorded signal and not from the dialog, which therefore need
        // not exist any more after the click.
        return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    }
    bool Ok() { return PressOk(m_Dlg.data()); }
    // Tests compare the whole list, so an additional message fails them just as a missing one
    // does.
    QStringList Messages() const { return m_Project.Ui()->MessageTexts(); }

    // The next entry dialog of type D is driven by `drive` (its result);
    // every other dialog is refused.
    template<typename D>
    void OnEntryDialog(std::function<int(D*)> drive)
    {
        // The handler stays installed until another replaces it, so one call can serve several
        // openings. It takes drive by value because it runs after OnEntryDialog has returned.
        m_Project.Ui()->onExec = [drive](QDialog* opened) {
            auto* dialog = qobject_cast<D*>(opened);
            // A dialog of another type casts to null and counts as cancelled, without drive being
            // called.
            const int result = dialog ? drive(dialog) : int(QDialog::Rejected);
            // The handler disposes of the dialog before its result goes back, so the opener is
            // left with the result and with what the dialog wrote into its entry.
            delete opened;
            return result;
        };
    }

    // A bit entry dialog confirmed with the address and the target at that
    // list position of the type, triggered by `condition`, reset or not.
    void ConfirmBit(const QString& addr, int type, int target, bool condition = true, bool reset = false)
    {
        // Captured by value: the lambda runs only when a later double click opens the dialog, long
        // after the arguments of ConfirmBit are gone.
        OnEntryDialog<BitSwitchFrameDlg>([=](BitSwitchFrameDlg* dialog) {
            W<QLineEdit>(dialog, "editBitAddr")->setText(addr);
            W<QRadioButton>(dialog, condition ? "rdoCondition1" : "rdoCondition0")->click();
            W<QCheckBox>(dialog, "ckbAutoReset")->setChecked(reset);
            // The type goes before the target, since clicking it decides what cbFrame lists. Type
            // 1 with target 1 means 007:W7, while the same position in the frame list is 005:F5.
            W<QRadioButton>(dialog, type == 0 ? "rdoFrame" : "rdoScreen")->click();
            W<QComboBox>(dialog, "cbFrame")->setCurrentIndex(target);
            // If OK is refused the entry counts as cancelled, so a bad address or target shows up
            // later as a missing row.
            return PressOk(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void ConfirmWord(const QString& addr, int type, bool reset = false)
    {
        // Like ConfirmBit but without a target to choose, so the order of the widget settings
        // carries no meaning here.
        OnEntryDialog<WordSwitchFrameDlg>([=](WordSwitchFrameDlg* dialog) {
            W<QLineEdit>(dialog, "editAddr")->setText(addr);
            W<QCheckBox>(dialog, "ckbAutoReset")->setChecked(reset);
            W<QRadioButton>(dialog, type == 0 ? "rdoFrame" : "rdoScreen")->setChecked(true);
            return PressOk(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    // Every field the project file keeps of the record, one line each.
    static QStringList Stored(const PLCControl& record)
    {
        // The station is not part of the text, so comparisons of Stored do not cover it;
        // uncheckedRegisterIsReset checks it on its own. The last two strings go in through one
        // arg call, which keeps a percent sign in the register name from being taken for a place
        // marker.
        const auto addr = [](const StcAddr& a) {
            return QStringLiteral("%1 %2 %3 %4").arg(a.wordFlag).arg(a.connection).arg(a.regName, a.addrText);
        };
        // Five lines are there whatever the lists hold, so the total is five plus the number of
        // word and bit entries.
        QStringList lines{QStringLiteral("change recipe %1 %2").arg(record.ctrlChangeRecipe).arg(addr(record.addrChangeRecipe)),
                          QStringLiteral("write recipe %1 %2").arg(record.ctrlWriteRecipe).arg(addr(record.addrWriteRecipe)),
                          QStringLiteral("user level %1 %2").arg(record.ctrlCurGrade).arg(addr(record.addrCtrlCurGrade)),
                          QStringLiteral("words %1").arg(record.wordSwFrame), QStringLiteral("bits %1").arg(record.bitSwFrame)};
        for (const StcWordSwFrame& w : record.wordSwFrameList)
            lines << QStringLiteral("word %1 reset %2 type %3").arg(addr(w.addr)).arg(w.autoReset).arg(w.switchType);
        // Bit entries follow the word entries in list order, which makes the last line the last
        // bit entry whenever there is one.
        for (const StcBitSwFrame& b : record.bitSwFrameList)
            lines << QStringLiteral("bit %1 on %2 reset %3 type %4 at %5 number %6")
                         .arg(addr(b.addr))
                         .arg(b.condition)
                         .arg(b.autoReset)
                         .arg(b.switchType)
                         .arg(b.frameIndex)
                         .arg(b.frameNo);
        return lines;
    }
    // Turns each row into header and cells joined by '|', so that two tables can be compared as
    // plain text, including the closing "新建" row.
    static QStringList Rows(const QTableWidget* table)
    {
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells{table->verticalHeaderItem(row) ? table->verticalHeaderItem(row)->text() : QString()};
            for (int column = 0; column < table->columnCount(); ++column)
                cells << Cell(table, row, column);
            rows << cells.join('|');
        }
        return rows;
    }
    // Emits the signal directly instead of sending mouse events, so it also works on a dialog that
    // was never shown. The current cell is set first because the emission alone would not move it.
    void DoubleClick(QTableWidget* table, int row)
    {
        table->setCurrentCell(row, 0);
        Q_EMIT table->cellDoubleClicked(row, 0);
    }
    // The context-menu request on the current row; the actions of the
    // table's menu as it then stands (the menu is closed again).
    QList<QAction*> MenuOn(QTableWidget* table, int row)
    {
        // The row is chosen here, since the position sent with the request is the same for every
        // row.
        table->setCurrentCell(row, 0);
        Q_EMIT table->customContextMenuRequested(QPoint(5, 5));
        auto* menu = table->findChild<QMenu*>();
        // Reached only if the slot has returned with the menu still open; a menu run in a blocking
        // loop would hold the test at the emission above.
        menu->close();
        // These are the menu's own actions and not copies, so their enabled state follows the next
        // request on the table.
        return menu->actions();
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void init()
    {
        m_Project.Open();
        // frames numbered 0, 5 and 12, windows 3 and 7
        m_Project.FrameOne()->SetNumber(0);
        // The positions in the list differ from the numbers on purpose: frames 0, 5 and 12 stand
        // at 0, 1 and 2, windows 3 and 7 at 0 and 1. A test can thus tell a lookup by number from
        // one by position.
        m_Project.Editor()->NewFrame(5, "F5");
        m_Project.Editor()->NewFrame(12, "F12");
        m_Project.Editor()->NewPopupForm(new PopupForm(3, "W3", m_Project.Editor()));
        m_Project.Editor()->NewPopupForm(new PopupForm(7, "W7", m_Project.Editor()));
        m_Project.Settle();
    }
    void cleanup()
    {
        // Runs after a failed check too. The dialog goes before the project because it was built
        // on a record the project owns; deleting a null pointer does nothing.
        delete m_Dlg.data();
        m_Project.Close();
    }

    void newProjectShowsNothingOn()
    {
        m_Dlg = new PLCControlDlg(Record());
        for (const char* box : {"ckbCtrlChangeRecipe", "ckbCtrlWriteRecipe", "ckbCtrlCurGrade", "ckbWordSwFrame",
                                "ckbBitSwFrame"})
            QVERIFY(!W<QCheckBox>(box)->isChecked());
        // Asks isHidden and not isVisible: the dialog is never shown here, so isVisible would be
        // false for every child, whereas isHidden is true only for those hidden explicitly.
        for (const char* hidden : {"editAddrChangeRecipe", "btnAddrChangeRecipe", "editAddrCtrlCurGrade",
                                   "tableWordSwFrame", "tableBitSwFrame"})
            QVERIFY(W<QWidget>(hidden)->isHidden());
        QCOMPARE(RowHeaders(Table("tableWordSwFrame")), QStringList{QString::fromUtf8("新建")});
        QCOMPARE(RowHeaders(Table("tableBitSwFrame")), QStringList{QString::fromUtf8("新建")});
    }

    void tablesShowStoredEntries()
    {
        // The record is filled before the dialog is built, so the tables have to show these
        // entries from the start.
        Record()->wordSwFrame = true;
        Record()->wordSwFrameList = {WordEntry(0), WordEntry(1)};
        Record()->bitSwFrame = true;
        // found by number: 012 is the third frame, 007 the second window, 099 none
        Record()->bitSwFrameList = {BitEntry("012"), BitEntry("007", 1), BitEntry("099", 0, 1)};
        m_Dlg = new PLCControlDlg(Record());
        const QTableWidget* words = Table("tableWordSwFrame");
        // Entry rows are numbered from 1 and the row for new entries closes the table, so two
        // entries give three rows.
        QCOMPARE(RowHeaders(words), (QStringList{"1", "2", QString::fromUtf8("新建")}));
        QCOMPARE(Cell(words, 0, 0), Utility::GetAddrText(Record()->wordSwFrameList[0].addr));
        QCOMPARE(Cell(words, 0, 1), QString::fromUtf8("画面"));
        QCOMPARE(Cell(words, 1, 1), QString::fromUtf8("窗口"));
        const QTableWidget* bits = Table("tableBitSwFrame");
        QCOMPARE(Cell(bits, 0, 0), QString("1"));
        QCOMPARE(Cell(bits, 0, 2), QString("012:F12"));
        QCOMPARE(Cell(bits, 1, 2), QString("007:W7"));
        // An unknown number leaves the target cell empty, and the stored index of 1 is neither
        // used to find a frame in its place nor altered by showing the entry.
        QCOMPARE(Cell(bits, 2, 2), QString());
        QCOMPARE(Record()->bitSwFrameList[2].frameIndex, quint8(1));
        QCOMPARE(words->horizontalHeader()->sectionSize(0), 80);
        QVERIFY(bits->horizontalHeader()->stretchLastSection());
    }

    void registerRefusals_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("change recipe empty") << "ckbCtrlChangeRecipe" << "" << QString::fromUtf8("更改配方-输入格式错误");
        // A single character is not enough for an address, so this row reaches the refusal with
        // text present, unlike the empty one above.
        QTest::newRow("user level one character")
            << "ckbCtrlCurGrade" << "H" << QString::fromUtf8("用户等级-输入格式错误");
    }
    void registerRefusals()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        m_Dlg = new PLCControlDlg(Record());
        // Only the box under test is checked; the other registers stay off and cannot add a
        // message of their own.
        W<QCheckBox>(box)->setChecked(true);
        W<QLineEdit>(box == "ckbCtrlCurGrade" ? "editAddrCtrlCurGrade" : "editAddrChangeRecipe")->setText(text);
        QVERIFY(!Ok());
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(!Record()->ctrlChangeRecipe && !Record()->ctrlCurGrade);
        // The same query is true after an accepted OK in newEntriesReachRecordOnOk, so here it
        // shows that a refusal does not mark the project as changed.
        QVERIFY(!QNProject::IsBackupModified(4));
    }

    void emptyListRefusals_data()
    {
        QTest::addColumn<bool>("word");
        QTest::addColumn<bool>("bit");
        QTest::addColumn<QString>("message");
        QTest::newRow("word") << true << false << QString::fromUtf8("字控制画面切换缺少设置项!");
        QTest::newRow("bit") << false << true << QString::fromUtf8("位控制画面切换缺少设置项!");
        // With both lists empty the word list is reported first and OK stops there, so one message
        // appears and not two.
        QTest::newRow("both: word only") << true << true << QString::fromUtf8("字控制画面切换缺少设置项!");
    }
    void emptyListRefusals()
    {
        QFETCH(bool, word);
        QFETCH(bool, bit);
        QFETCH(QString, message);
        m_Dlg = new PLCControlDlg(Record());
        W<QCheckBox>("ckbWordSwFrame")->setChecked(word);
        W<QCheckBox>("ckbBitSwFrame")->setChecked(bit);
        QVERIFY(!Ok());
        QCOMPARE(Messages(), QStringList{message});
    }

    // An entry whose address no longer reads is named by its place.
    void entryAddressRefusal()
    {
        StcWordSwFrame bad = WordEntry(0);
        // Only the second entry is spoiled and the first stays readable, so the message has to
        // carry 2: places are counted from 1, like the row headers.
        bad.addr.regName = "NoSuchRegister";
        Record()->wordSwFrameList = {WordEntry(0), bad};
        m_Dlg = new PLCControlDlg(Record());
        W<QCheckBox>("ckbWordSwFrame")->setChecked(true);
        QVERIFY(!Ok());
        QCOMPARE(Messages().size(), 1);
        // Only the beginning is compared, which leaves the wording after the place open.
        QVERIFY2(Messages().first().startsWith(QString::fromUtf8("字控制画面切换地址-2")), qPrintable(Messages().first()));
        // The box was checked in the dialog only; the refused OK must not have carried the flag
        // into the record.
        QVERIFY(!Record()->wordSwFrame);
    }

    void newEntriesReachRecordOnOk()
    {
        m_Dlg = new PLCControlDlg(Record());
        W<QCheckBox>("ckbBitSwFrame")->setChecked(true);
        W<QCheckBox>("ckbWordSwFrame")->setChecked(true);
        QTableWidget* bits = Table("tableBitSwFrame");
        // Type 0 and position 2 give the third frame, 012:F12, which is stored below as index 2
        // together with number "012".
        ConfirmBit(BitText, 0, 2);
        DoubleClick(bits, 0);   // the "新建" row
        ConfirmBit(BitText, 1, 1);
        // The first new entry took row 0 and pushed the "新建" row down to row 1, so the second one
        // is added from there.
        DoubleClick(bits, 1);
        QCOMPARE(RowHeaders(bits), (QStringList{"1", "2", QString::fromUtf8("新建")}));
        QCOMPARE(Cell(bits, 0, 2), QString("012:F12"));
        QCOMPARE(Cell(bits, 1, 2), QString("007:W7"));
        ConfirmWord(WordText, 1);
        DoubleClick(Table("tableWordSwFrame"), 0);
        QVERIFY(Record()->bitSwFrameList.isEmpty());   // copies until OK
        // register boxes checked with an address, one unchecked with text
        W<QCheckBox>("ckbCtrlWriteRecipe")->setChecked(true);
        W<QLineEdit>("editAddrWriteRecipe")->setText(WordText);
        W<QLineEdit>("editAddrChangeRecipe")->setText(WordText);   // hidden: cleared
        QVERIFY(Ok());
        QCOMPARE(Record()->bitSwFrameList.size(), 2);
        const StcBitSwFrame& first = Record()->bitSwFrameList[0];
        QCOMPARE(first.frameIndex, quint8(2));
        QCOMPARE(first.frameNo, QString("012"));
        QCOMPARE(first.switchType, qint8(0));
        QVERIFY(first.condition);
        QCOMPARE(Record()->bitSwFrameList[1].frameNo, QString("007"));
        QCOMPARE(Record()->bitSwFrameList[1].frameIndex, quint8(1));
        QCOMPARE(Record()->wordSwFrameList.size(), 1);
        QCOMPARE(Record()->wordSwFrameList[0].switchType, qint8(1));
        QVERIFY(Record()->wordSwFrame && Record()->bitSwFrame);
        // Each register follows its own box: the text typed for the unchecked recipe register is
        // not stored and its flag stays off.
        QVERIFY(Record()->ctrlWriteRecipe && !Record()->ctrlChangeRecipe);
        QCOMPARE(Record()->addrWriteRecipe.addrText, QString("100"));
        QVERIFY(Record()->addrChangeRecipe.addrText.isEmpty());
        QVERIFY(QNProject::IsBackupModified(4));
    }

    void editAndCancel()
    {
        Record()->bitSwFrame = true;
        Record()->bitSwFrameList = {BitEntry("000")};
        m_Dlg = new PLCControlDlg(Record());
        QTableWidget* bits = Table("tableBitSwFrame");
        // a cancelled edit changes nothing, also the type it switched
        OnEntryDialog<BitSwitchFrameDlg>([](BitSwitchFrameDlg* dialog) {
            // The radio button is clicked for real, so an edit that wrote straight into the
            // table's entry would show a window or an empty target afterwards.
            W<QRadioButton>(dialog, "rdoScreen")->click();
            return int(QDialog::Rejected);
        });
        DoubleClick(bits, 0);
        QCOMPARE(Cell(bits, 0, 2), QString("000:F1"));
        // Position 1 is frame 005, so the row changes from 000:F1 to 005:F5.
        ConfirmBit(BitText, 0, 1);
        DoubleClick(bits, 0);
        QCOMPARE(Cell(bits, 0, 2), QString("005:F5"));
        // One entry and the "新建" row: a confirmed edit replaces the entry in place and does not
        // append another.
        QCOMPARE(RowHeaders(bits).size(), 2);
        QVERIFY(Ok());
        QCOMPARE(Record()->bitSwFrameList.size(), 1);
        QCOMPARE(Record()->bitSwFrameList[0].frameNo, QString("005"));
    }

    void cancelLeavesRecord()
    {
        Record()->wordSwFrameList = {WordEntry(0)};
        m_Dlg = new PLCControlDlg(Record());
        Table("tableWordSwFrame")->setCurrentCell(0, 0);
        // Action 2 is Delete. It removes the entry from the dialog's list only, so the record must
        // still hold it after Cancel.
        MenuOn(Table("tableWordSwFrame"), 0).at(2)->trigger();
        ConfirmBit(BitText, 0, 0);
        // The bit list is empty, so row 0 is the "新建" row and this adds an entry that Cancel has
        // to drop.
        DoubleClick(Table("tableBitSwFrame"), 0);
        W<QCheckBox>("ckbCtrlCurGrade")->setChecked(true);
        QSignalSpy finished(m_Dlg.data(), &QDialog::finished);
        W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Cancel)->click();
        // Cancel must finish the dialog exactly once.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(Record()->wordSwFrameList.size(), 1);
        QVERIFY(Record()->bitSwFrameList.isEmpty());
        QVERIFY(!Record()->ctrlCurGrade);
        QVERIFY(!QNProject::IsBackupModified(4));
    }

    // Entries of every kind made in the dialog come back from the saved
    // project file with every field, and the dialog opened on the reopened
    // project shows the same rows and boxes; its OK changes nothing.
    void entriesComeBackFromTheProjectFile()
    {
        m_Dlg = new PLCControlDlg(Record());
        W<QCheckBox>("ckbCtrlCurGrade")->setChecked(true);
        W<QLineEdit>("editAddrCtrlCurGrade")->setText(QStringLiteral("HW120"));
        W<QCheckBox>("ckbWordSwFrame")->setChecked(true);
        W<QCheckBox>("ckbBitSwFrame")->setChecked(true);
        QTableWidget* words = Table("tableWordSwFrame");
        ConfirmWord(WordText, 0, true);
        DoubleClick(words, 0);
        // Replaces the handler before the second double click; otherwise the first one would enter
        // HW100 again.
        ConfirmWord(QStringLiteral("HW101"), 1);
        DoubleClick(words, 1);
        QTableWidget* bits = Table("tableBitSwFrame");
        // on OFF to the second window with reset, on ON to the third frame
        // without
        ConfirmBit(BitText, 1, 1, false, true);
        DoubleClick(bits, 0);
        ConfirmBit(QStringLiteral("HW_Bit11.15"), 0, 2, true, false);
        DoubleClick(bits, 1);
        // Read before OK, so that no table is touched once the dialog has finished.
        const QStringList rowsMade{Rows(words).join('/'), Rows(bits).join('/')};
        QVERIFY(Ok());
        const QStringList made = Stored(*Record());
        // Five fixed lines, two word entries and two bit entries.
        QCOMPARE(made.size(), 9);
        QVERIFY2(made.last().endsWith(QStringLiteral("on 1 reset 0 type 0 at 2 number 012")), qPrintable(made.last()));

        QString failure;
        // From here on Record() refers to the reopened project, so the comparison below is between
        // what was loaded and the text kept in made.
        QVERIFY2(m_Project.SaveAndOpenAgain(QStringLiteral("switching.tq"), &failure), qPrintable(failure));
        QCOMPARE(Stored(*Record()), made);
        m_Dlg = new PLCControlDlg(Record());
        QCOMPARE((QStringList{Rows(Table("tableWordSwFrame")).join('/'), Rows(Table("tableBitSwFrame")).join('/')}),
                 rowsMade);
        QCOMPARE(Cell(Table("tableBitSwFrame"), 0, 2), QString("007:W7"));
        QVERIFY(W<QCheckBox>("ckbCtrlCurGrade")->isChecked() && !W<QWidget>("editAddrCtrlCurGrade")->isHidden());
        QCOMPARE(W<QLineEdit>("editAddrCtrlCurGrade")->text(), Utility::GetAddrText(Record()->addrCtrlCurGrade));
        QVERIFY(Ok());
        // Shows that loading the record into the widgets and confirming it unchanged loses
        // nothing, which a field not carried by the dialog would break.
        QCOMPARE(Stored(*Record()), made);
    }

    // The menu offers New on the "新建" row and Edit and Delete on an entry;
    // Delete renumbers the rows. The Delete key acts on the bit table only
    // while its menu last allowed it.
    void menuAndDelete()
    {
        Record()->bitSwFrameList = {BitEntry("000"), BitEntry("005"), BitEntry("012")};
        m_Dlg = new PLCControlDlg(Record());
        m_Dlg->show();
        // Key events depend on the active window and its focus, so the test waits for activation
        // before it sends any.
        QVERIFY(QTest::qWaitForWindowActive(m_Dlg.data()));
        QTableWidget* bits = Table("tableBitSwFrame");
        // Three entries occupy rows 0 to 2, which makes row 3 the "新建" row.
        QList<QAction*> actions = MenuOn(bits, 3);
        QCOMPARE(actions.size(), 3);
        QVERIFY(actions.at(0)->isEnabled() && !actions.at(1)->isEnabled() && !actions.at(2)->isEnabled());
        // the key does nothing now, even on an entry row
        bits->setCurrentCell(1, 0);
        QTest::keyClick(bits, Qt::Key_Delete);
        QCOMPARE(bits->rowCount(), 4);
        // The request on an entry row enables Delete, and the key press that follows acts on row
        // 1, frame 005.
        actions = MenuOn(bits, 1);
        QVERIFY(!actions.at(0)->isEnabled() && actions.at(1)->isEnabled() && actions.at(2)->isEnabled());
        QTest::keyClick(bits, Qt::Key_Delete);
        QCOMPARE(RowHeaders(bits), (QStringList{"1", "2", QString::fromUtf8("新建")}));
        // Frame 012 moved up from row 2 to row 1 and took over the header "2".
        QCOMPARE(Cell(bits, 1, 2), QString("012:F12"));
        // the "新建" row is never deleted
        bits->setCurrentCell(2, 0);
        // No menu was opened since the one on an entry row, so it is the row itself that has to
        // keep the key from deleting.
        QTest::keyClick(bits, Qt::Key_Delete);
        QCOMPARE(bits->rowCount(), 3);
        QVERIFY(Ok());
        QCOMPARE(Record()->bitSwFrameList.size(), 2);
        QCOMPARE(Record()->bitSwFrameList[1].frameNo, QString("012"));
    }

    // The word table has no Delete key: the key in it leaves its rows,
    // while the bit table's Delete, last enabled by its menu, still acts
    // on the bit table's current row.
    void deleteKeyInTheWordTable()
    {
        Record()->wordSwFrame = Record()->bitSwFrame = true;
        Record()->wordSwFrameList = {WordEntry(0), WordEntry(1)};
        Record()->bitSwFrameList = {BitEntry("000"), BitEntry("005")};
        m_Dlg = new PLCControlDlg(Record());
        m_Dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(m_Dlg.data()));
        // Keyboard focus goes to a visible widget only, so the page is changed before the word
        // table asks for the focus.
        W<QTabWidget>("tabWidget")->setCurrentIndex(1);
        QTableWidget* words = Table("tableWordSwFrame");
        QTableWidget* bits = Table("tableBitSwFrame");
        // The order matters: this makes row 0 of the bit table current and enables its Delete,
        // then the word table's menu opens without taking that back.
        MenuOn(bits, 0);
        MenuOn(words, 0);
        // the closed menu hands the keys back to the dialog
        m_Dlg->activateWindow();
        // Activation arrives through the event loop, so the comparison is retried until it holds.
        // The cast gives both sides the same type, as the macro requires.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m_Dlg.data()));
        words->setFocus();
        QTest::keyClick(words, Qt::Key_Delete);
        QCOMPARE(RowHeaders(words), (QStringList{"1", "2", QString::fromUtf8("新建")}));
        // The key pressed in the word table removed frame 000, the current row of the bit table,
        // and frame 005 became row "1".
        QCOMPARE(RowHeaders(bits), (QStringList{"1", QString::fromUtf8("新建")}));
        QCOMPARE(Cell(bits, 0, 2), QString("005:F5"));
        QVERIFY(Ok());
        QCOMPARE(Record()->wordSwFrameList.size(), 2);
        QCOMPARE(Record()->bitSwFrameList.size(), 1);
    }

    // A register whose box the user unchecks keeps no address: OK stores the
    // flag off and the address reset to the panel's memory, station 2, with
    // no register and no address text.
    void uncheckedRegisterIsReset()
    {
        Record()->ctrlCurGrade = true;
        Record()->addrCtrlCurGrade = ParsedAddr(true, WordText);
        // Connection 3 and station 7 differ from the values expected after the reset, 0 and 2, so
        // a value left standing cannot pass for a reset one.
        Record()->addrCtrlCurGrade.connection = 3;
        Record()->addrCtrlCurGrade.station = 7;
        m_Dlg = new PLCControlDlg(Record());
        // Makes sure the stored address was shown at first, so that the empty one below results
        // from unchecking the box.
        QVERIFY(!W<QLineEdit>("editAddrCtrlCurGrade")->text().isEmpty());
        W<QCheckBox>("ckbCtrlCurGrade")->setChecked(false);
        QVERIFY(W<QWidget>("editAddrCtrlCurGrade")->isHidden());
        QVERIFY(Ok());
        const StcAddr& reset = Record()->addrCtrlCurGrade;
        QVERIFY(!Record()->ctrlCurGrade);
        QCOMPARE(int(reset.connection), 0);
        QCOMPARE(int(reset.station), 2);
        QVERIFY(reset.regName.isEmpty() && reset.addrText.isEmpty());
        QVERIFY(reset.wordFlag);
    }

    void helpOpensItsTopic()
    {
        HelpRecorder help;
        // Set before the click, because the expected argument is this path followed by "::/" and
        // the topic.
        g_HelpFile = QStringLiteral("/help/QNTouch.chm");
        m_Dlg = new PLCControlDlg(Record());
        W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Help)->click();
        // One call with one argument; a second call or an additional argument would fail the
        // comparison.
        QCOMPARE(help.arguments, (QList<QStringList>{{"/help/QNTouch.chm::/SystemSetting/PLCControl.htm"}}));
        // Help must leave the dialog in existence, unlike OK and Cancel, which finish it.
        QVERIFY(m_Dlg);
    }

    // Each list is counted in one byte: a 256th entry is refused with a
    // message and no entry dialog opens.
    void listHoldsAtMost255()
    {
        // Fills the list to its limit of 255 entries in rows 0 to 254, so the "新建" row has index
        // 255, the value of MaxSwitches itself.
        for (int i = 0; i < PLCControl::MaxSwitches; ++i)
            Record()->wordSwFrameList.append(WordEntry(0));
        m_Dlg = new PLCControlDlg(Record());
        DoubleClick(Table("tableWordSwFrame"), PLCControl::MaxSwitches);
        QVERIFY(m_Project.Ui()->execed.isEmpty());
        QCOMPARE(Messages(), QStringList{QString::fromUtf8("每个列表最多只能有255项!")});
        // 255 entries and the "新建" row: the refusal adds no row.
        QCOMPARE(Table("tableWordSwFrame")->rowCount(), PLCControl::MaxSwitches + 1);
    }

    // ---- the entry dialogs ----

    void newBitEntryDefaults()
    {
        StcBitSwFrame entry;
        // The list now runs 005, 012, 000, while the default index 0 would point to 005. Expecting
        // 000:F1 shows that the preselection goes by number.
        m_Project.Editor()->frameList.move(0, 2);   // frame 000 now third
        // This dialog is never confirmed or cancelled, so the scoped pointer deletes it. The entry
        // is declared first and therefore outlives the dialog that holds its address.
        QScopedPointer<BitSwitchFrameDlg> dialog(new BitSwitchFrameDlg(&entry));
        QVERIFY(W<QRadioButton>(dialog.data(), "rdoCondition1")->isChecked());
        QVERIFY(W<QRadioButton>(dialog.data(), "rdoFrame")->isChecked());
        QVERIFY(!W<QCheckBox>(dialog.data(), "ckbAutoReset")->isChecked());
        auto* targets = W<QComboBox>(dialog.data(), "cbFrame");
        QCOMPARE(targets->count(), 3);
        QCOMPARE(targets->currentText(), QString("000:F1"));
    }

    void bitEntryRefusals_data()
    {
        QTest::addColumn<QString>("addr");
        QTest::addColumn<bool>("noWindows");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty address") << "" << false << QString::fromUtf8("位地址-输入格式错误");
        QTest::newRow("window type without windows")
            << BitText << true << QString::fromUtf8("请选择要切换的画面或窗口");
    }
    void bitEntryRefusals()
    {
        QFETCH(QString, addr);
        QFETCH(bool, noWindows);
        QFETCH(QString, message);
        // The windows are removed before the dialog is built, so that switching to the window type
        // has nothing to offer.
        if (noWindows)
            m_Project.Editor()->popupList.clear();
        StcBitSwFrame entry = BitEntry("005");
        QPointer<BitSwitchFrameDlg> dialog(new BitSwitchFrameDlg(&entry));
        W<QLineEdit>(dialog, "editBitAddr")->setText(addr);
        if (noWindows) {
            // The click refills the target list, which is empty now, so OK fails for want of a
            // target while the address itself is valid.
            W<QRadioButton>(dialog, "rdoScreen")->click();
            QCOMPARE(W<QComboBox>(dialog, "cbFrame")->count(), 0);
        }
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Messages(), QStringList{message});
        // The dialog writes through the pointer it was given, so a refusal has to leave number and
        // address as they were.
        QCOMPARE(entry.frameNo, QString("005"));
        QCOMPARE(entry.addr.addrText, BitEntry("005").addr.addrText);
        // A refused dialog is still open, so the test has to delete it itself.
        delete dialog.data();
    }

    // The panel takes a target's position in one byte: a frame beyond the
    // 256th is refused instead of wrapping round.
    void bitTargetBeyondOneByte()
    {
        // Numbers 100 to 355 add 256 frames to the three from init, 259 in all, so the list has
        // positions on both sides of the limit.
        for (int number = 100; number < 356; ++number)
            m_Project.Editor()->NewFrame(number, "F");
        StcBitSwFrame entry;
        QPointer<BitSwitchFrameDlg> dialog(new BitSwitchFrameDlg(&entry));
        W<QLineEdit>(dialog, "editBitAddr")->setText(BitText);
        auto* targets = W<QComboBox>(dialog, "cbFrame");
        targets->setCurrentIndex(256);
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Messages(), QStringList{QString::fromUtf8("只能切换到前256个画面或窗口")});
        // Position 256 would become 0 in a quint8, which is also the default value; the refusal
        // and its message are therefore what tell the two cases apart.
        QCOMPARE(entry.frameIndex, quint8(0));
        // Position 255 is the last that fits into a byte, and the same dialog accepts it after the
        // refusal.
        targets->setCurrentIndex(255);
        QVERIFY(PressOk(dialog));
        QCOMPARE(entry.frameIndex, quint8(255));
    }

    void wordEntryEdit()
    {
        StcWordSwFrame entry = WordEntry(1);
        entry.autoReset = true;
        // A copy, because the dialog works on the entry itself and comparing the entry with itself
        // would prove nothing.
        const StcWordSwFrame before = entry;
        QPointer<WordSwitchFrameDlg> dialog(new WordSwitchFrameDlg(&entry));
        QVERIFY(W<QRadioButton>(dialog, "rdoScreen")->isChecked());
        // Confirming without touching a widget must bring back address, type and reset flag
        // unchanged.
        QVERIFY(PressOk(dialog));
        QCOMPARE(entry.addr, before.addr);
        QCOMPARE(entry.switchType, qint8(1));
        QVERIFY(entry.autoReset);

        dialog = new WordSwitchFrameDlg(&entry);
        // One character is too short for an address, and the single message expected below also
        // shows that the first OK raised none.
        W<QLineEdit>(dialog, "editAddr")->setText("X");
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Messages(), QStringList{QString::fromUtf8("字地址-输入格式错误")});
        delete dialog.data();
    }

    // The switch entries keep no station, so their address dialog offers none.
    void entryAddressOffersNoStation()
    {
        StcWordSwFrame entry;
        QPointer<WordSwitchFrameDlg> dialog(new WordSwitchFrameDlg(&entry));
        bool hidden = false;
        // The flag may be captured by reference because the click below runs the handler before
        // this function returns.
        m_Project.Ui()->onExec = [&hidden](QDialog* opened) {
            // If no dialog opens, or one of another type, the flag stays false and the check
            // fails.
            if (auto* input = qobject_cast<AddressInputDlg*>(opened))
                hidden = Child<QWidget>(input, "cbDeviceAddr")->isHidden()
                         && Child<QWidget>(input, "rBtnInnerRegister")->isHidden();
            delete opened;
            return int(QDialog::Rejected);
        };
        W<QPushButton>(dialog, "btnWordAddr")->click();
        QVERIFY(hidden);
        delete dialog.data();
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPLCControlDlg)
#include "tst_plccontroldlg.moc"
