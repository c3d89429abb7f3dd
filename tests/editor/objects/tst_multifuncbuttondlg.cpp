// The multi-function button's property dialog and its three step dialogs,
// driven headless on a real button of a test project with three frames and
// two pop-up windows: adding steps within the limits (eight, one frame
// jump, one user input), the rows' words at each moment, deleting, editing
// a step in the dialog of its kind (accepted and cancelled), the order of
// OK's checks; then each step dialog on its own: what it opens with, what
// OK refuses (the write-data values as one table) and what it writes.
#include "DialogTestKit.h"
#include "PopupForm.h"
#include "functions/CoilFuncDlg.h"
#include "functions/FrameJogFuncDlg.h"
#include "functions/MultiFuncButton.h"
#include "functions/MultiFuncButtonDlg.h"
#include "functions/SetDataFuncDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// Widgets are fetched by the object name they carry in the form, as a string, so renaming a widget
// there goes unnoticed by the compiler and shows up only when these tests run.
QListWidget* List(QWidget* dialog, const char* name)
{
    return Child<QListWidget>(dialog, name);
}

// Reads the words actually shown in the list, not the step data behind them. Tests compare both,
// since the dialog keeps a row list and a step vector that must stay in the same order.
QStringList Rows(QWidget* dialog)
{
    QStringList rows;
    QListWidget* list = List(dialog, "listAddFunc");
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Adds a step of the offered kind with the Add button.
void Add(QWidget* dialog, int kind)
{
    // The row number doubles as the step kind: row 0 is the set coil, row 3 the frame jump, row 6
    // the jog. Reordering the offered list without changing the kind values would make this helper
    // add the wrong step.
    List(dialog, "listAlternativeFunc")->setCurrentRow(kind);
    Child<QPushButton>(dialog, "btnAddFunc")->click();
}

// Builds a step as a project would hold it, with only kind and address filled in; the other fields
// keep their defaults, and tests rely on that. A frame jump made this way points at a frame,
// position 0.
StcMultiFunc MultiStep(quint8 kind, const char* reg = "", const char* text = "")
{
    StcMultiFunc step;
    step.kind = kind;
    // Only write data and user input work on word registers such as HW7. The coil kinds take a bit
    // address such as HW_Bit7.1, so the flag has to follow the kind for the address to be shown
    // and parsed properly.
    step.address.wordFlag = kind == StcMultiFunc::WriteData || kind == StcMultiFunc::UserInput;
    step.address.regName = reg;
    step.address.addrText = text;
    return step;
}

} // namespace

// Each test function, and each row of a data table, gets its own project: init opens it with
// frames and windows, cleanup closes it. Nothing a test does to the frame list, the window list or
// the messages is meant to reach the next one.
class TestMultiFuncButtonDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Places a button that already has its steps, because a dialog shows the steps its object
    // holds at the moment it is built. Control number 5 is what formAsBuilt expects to see as
    // MFBtn0005.
    MultiFuncButton* AddButton(const std::vector<StcMultiFunc>& steps = {})
    {
        auto* button = new MultiFuncButton(QRectF(-40, -20, 80, 40));
        button->SetControlNo(5);
        button->steps = steps;
        return m_Prj.Place(button);
    }

    // The texts pile up over a test in the order they were raised, so a size check counts every
    // message so far and last() gives the newest.
    QStringList Messages() const { return m_Prj.Ui()->MessageTexts(); }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        // The expected titles, rows and refusals are Chinese literals, so the language is fixed
        // before the project and its dialogs are made.
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        // With Main as number 1 in front, the frames stand at positions 0, 1 and 2 but carry the
        // numbers 1, 2 and 7. The gap lets a test tell a list position from a frame number:
        // position 2 must read 007:Setup.
        for (int n : {2, 7})
            Editor()->frameList << new Frame(n, n == 2 ? QStringLiteral("Alarm") : QStringLiteral("Setup"),
                                             StcFrameProp(), Editor());
        // The same holds for the windows: positions 0 and 1 carry the numbers 3 and 4, so a step
        // with target position 1 means 004:Pop4.
        Editor()->popupList << new PopupForm(3, QStringLiteral("Pop3"), Editor())
                            << new PopupForm(4, QStringLiteral("Pop4"), Editor());
        m_Prj.Settle();
    }

    void cleanup() { m_Prj.Close(); }

    // Although it stands among the private slots, Qt Test does not run it as a test, since it
    // calls only slots that return void and take no parameters.
    FrameEditForm* Editor() const { return m_Prj.Editor(); }

    // ---- The form ----

    void formAsBuilt()
    {
        MultiFuncButtonDlg dialog(AddButton());
        QCOMPARE(dialog.size(), QSize(660, 460));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("多功能按钮"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("MFBtn0005"));
        QListWidget* offered = List(&dialog, "listAlternativeFunc");
        QStringList kinds;
        for (int i = 0; i < offered->count(); ++i)
            kinds << offered->item(i)->text();
        // The order matters as much as the words, because a row's index is taken as the step kind
        // when it is added.
        QCOMPARE(kinds, (QStringList{"置位线圈", "复位线圈", "线圈交替", "画面跳转", "写入数据", "用户输入", "线圈点动"}));
        QCOMPARE(List(&dialog, "listAddFunc")->count(), 0);
    }

    // ---- Adding ----

    void adding_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("word");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("set coil") << 0 << "置位线圈 HW_Bit0.0" << false << "HW_Bit" << "0.0" << "";
        QTest::newRow("reset coil") << 1 << "复位线圈 HW_Bit0.0" << false << "HW_Bit" << "0.0" << "";
        QTest::newRow("toggle") << 2 << "线圈交替 HW_Bit0.0" << false << "HW_Bit" << "0.0" << "";
        // A frame jump just added is worded with position 0 and no frame name, and it has no
        // register. Once the dialog is opened on a stored step, the row names the frame instead,
        // as in 001:Main.
        QTest::newRow("frame jump") << 3 << "画面跳转 至0号画面" << false << "" << "" << "";
        // Write data is the one kind that starts with a value, "0"; the user input uses the same
        // register but leaves the value empty.
        QTest::newRow("write data") << 4 << "写入数据 地址:HW0 设置值:0" << true << "HW" << "0" << "0";
        QTest::newRow("user input") << 5 << "用户输入 地址:HW0" << true << "HW" << "0" << "";
        QTest::newRow("jog") << 6 << "线圈点动 HW_Bit0.0" << false << "HW_Bit" << "0.0" << "";
    }

    // Checks the defaults of a new step of every kind, both as the row shows them and as the
    // dialog's data holds them.
    void adding()
    {
        QFETCH(int, kind);
        QFETCH(QString, row);
        QFETCH(bool, word);
        QFETCH(QString, reg);
        QFETCH(QString, text);
        QFETCH(QString, value);
        MultiFuncButton* object = AddButton();
        MultiFuncButtonDlg dialog(object);
        Add(&dialog, kind);
        QCOMPARE(Rows(&dialog), QStringList{row});
        const std::vector<StcMultiFunc>& steps = dialog.Value().data.steps;
        QCOMPARE(int(steps.size()), 1);
        const StcMultiFunc& step = steps.front();
        QCOMPARE(int(step.kind), kind);
        QCOMPARE(step.name, List(&dialog, "listAlternativeFunc")->item(kind)->text());
        QCOMPARE(step.address.wordFlag, word);
        QCOMPARE(step.address.connection, quint8(0));
        QCOMPARE(step.address.regName, reg);
        QCOMPARE(step.address.addrText, text);
        QCOMPARE(step.value, value);
        // The jump target has its defaults in every kind, not just in the frame jump: a frame, at
        // position 0.
        QCOMPARE(step.targetKind, quint8(StcMultiFunc::AFrame));
        QCOMPARE(step.targetPos, quint8(0));
        // the object waits for the edit command
        QVERIFY(object->steps.empty());
    }

    // Eight steps at most, one frame jump and one user input; a double
    // click adds as the button does, and a deleted step makes room again.
    void limits()
    {
        MultiFuncButtonDlg dialog(AddButton());
        Add(&dialog, StcMultiFunc::FrameJump);
        Add(&dialog, StcMultiFunc::FrameJump);
        QCOMPARE(Messages(), QStringList{"只能添加一项画面跳转功能"});
        Add(&dialog, StcMultiFunc::UserInput);
        Add(&dialog, StcMultiFunc::UserInput);
        QCOMPARE(Messages().last(), QStringLiteral("只能添加一项用户输入功能"));
        // The count so far is two, one jump and one input, as the refused duplicates added
        // nothing. Four coils make six, the write data below makes seven and the double click
        // eight, which is still allowed.
        for (int i = 0; i < 4; ++i)
            Add(&dialog, StcMultiFunc::SetCoil);
        Add(&dialog, StcMultiFunc::WriteData);
        QListWidget* offered = List(&dialog, "listAlternativeFunc");
        offered->setCurrentRow(StcMultiFunc::WriteData);
        // The signal is emitted by hand in place of a mouse event, with the current item as its
        // argument, so the row must be made current first.
        emit offered->itemDoubleClicked(offered->currentItem());
        QCOMPARE(int(dialog.Value().data.steps.size()), 8);
        QCOMPARE(Messages().size(), 2);
        Add(&dialog, StcMultiFunc::CoilJog);
        QCOMPARE(Messages().last(), QStringLiteral("最大只能添加8项功能"));
        QCOMPARE(int(dialog.Value().data.steps.size()), 8);
        // The current row is still the jog from the refused add, so the double click meets the
        // same limit and raises the fourth message: two for duplicates, two for the full list.
        emit offered->itemDoubleClicked(offered->currentItem());
        QCOMPARE(Messages().size(), 4);

        // the frame jump deleted: one more step, a frame jump again
        List(&dialog, "listAddFunc")->setCurrentRow(0);
        Child<QPushButton>(&dialog, "btnDeleteFunc")->click();
        QCOMPARE(int(dialog.Value().data.steps.size()), 7);
        // Both limits are tested at once: the count is back to seven, and no jump is left among
        // the steps. The new one goes to the end, not to the freed first position.
        Add(&dialog, StcMultiFunc::FrameJump);
        QCOMPARE(Messages().size(), 4);
        QCOMPARE(dialog.Value().data.steps.back().kind, quint8(StcMultiFunc::FrameJump));
        QCOMPARE(Rows(&dialog).size(), 8);

        // nothing current: nothing added, nothing said
        offered->setCurrentRow(-1);
        // The list is full again with eight steps, yet the limit message does not come: a missing
        // selection is dealt with before the limits are looked at.
        Child<QPushButton>(&dialog, "btnAddFunc")->click();
        QCOMPARE(Messages().size(), 4);
    }

    // Deleting takes the current row and the step at its position.
    void deleting()
    {
        MultiFuncButtonDlg dialog(AddButton(
            {MultiStep(StcMultiFunc::SetCoil, "HW_Bit", "1.0"), MultiStep(StcMultiFunc::ResetCoil, "HW_Bit", "2.0"),
             MultiStep(StcMultiFunc::CoilToggle, "HW_Bit", "3.0")}));
        // Opening the dialog on existing steps leaves no row current, so this click must leave all
        // three in place.
        Child<QPushButton>(&dialog, "btnDeleteFunc")->click();   // nothing current
        QCOMPARE(Rows(&dialog).size(), 3);
        List(&dialog, "listAddFunc")->setCurrentRow(1);
        Child<QPushButton>(&dialog, "btnDeleteFunc")->click();
        QCOMPARE(Rows(&dialog), (QStringList{"置位线圈 HW_Bit1.0", "线圈交替 HW_Bit3.0"}));
        const std::vector<StcMultiFunc>& steps = dialog.Value().data.steps;
        QCOMPARE(int(steps.size()), 2);
        // The toggle was at position 2 and has moved up to 1. Checking its address as well as its
        // row shows that the vector lost the same entry as the list.
        QCOMPARE(steps[1].address.addrText, QStringLiteral("3.0"));
    }

    // The rows when the dialog opens, and after a step dialog was accepted.
    void rowTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("targetKind");
        QTest::addColumn<int>("targetPos");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("edited");
        QTest::newRow("start frame") << 3 << 0 << 0 << true << "画面跳转 至起始画面" << "画面跳转 至起始画面";
        // The previous frame is worded differently when the dialog opens and after an edit, which
        // is why the table has a column for each moment.
        QTest::newRow("previous frame") << 3 << 1 << 0 << true << "画面跳转 至前一画面" << "画面跳转 至前幅画面";
        QTest::newRow("a frame") << 3 << 2 << 2 << true << "画面跳转 至007:Setup" << "画面跳转 至007:Setup";
        QTest::newRow("a window") << 3 << 3 << 1 << true << "画面跳转 至004:Pop4" << "画面跳转 至004:Pop4";
        // An empty "edited" text ends the test after the opening check. The jump dialog refuses OK
        // when the project has no windows, so there is no row after an accepted edit to compare.
        QTest::newRow("a window, none in the project") << 3 << 3 << 1 << false << "画面跳转 至" << "";
        QTest::newRow("write data") << 4 << 2 << 0 << true << "写入数据 地址:HW7 设置值:12" << "写入数据 地址:HW7 设置值:12";
        QTest::newRow("user input") << 5 << 2 << 0 << true << "用户输入 地址:HW7" << "用户输入 地址:HW7";
        QTest::newRow("jog") << 6 << 2 << 0 << true << "线圈点动 HW_Bit7.1" << "线圈点动 HW_Bit7.1";
    }

    void rowTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, targetKind);
        QFETCH(int, targetPos);
        QFETCH(bool, windows);
        QFETCH(QString, opened);
        QFETCH(QString, edited);
        if (!windows)
            Editor()->popupList.clear();
        const bool word = kind == 4 || kind == 5;
        // The address fits the kind: HW7 for write data and user input, nothing for a jump,
        // HW_Bit7.1 for the coil kinds. The value 12 is set for each of them but shows only in the
        // write-data row.
        StcMultiFunc step = MultiStep(quint8(kind), word ? "HW" : kind == 3 ? "" : "HW_Bit", word ? "7" : kind == 3 ? "" : "7.1");
        step.targetKind = quint8(targetKind);
        step.targetPos = quint8(targetPos);
        step.value = QStringLiteral("12");
        // The second step is there to show that editing row 0 rewrites that row alone.
        MultiFuncButtonDlg dialog(AddButton({step, MultiStep(StcMultiFunc::SetCoil, "HW_Bit", "1.0")}));
        QCOMPARE(Rows(&dialog).first(), opened);
        if (edited.isEmpty())
            return;
        List(&dialog, "listAddFunc")->setCurrentRow(0);
        // The handler takes the place of the modal loop and its return value is the result the
        // caller sees. It must be set before the Edit button is clicked, because the step dialog
        // runs inside that click.
        m_Prj.Ui()->onExec = [](QDialog* stepDialog) {
            stepDialog->accept();
            return stepDialog->result();
        };
        Child<QPushButton>(&dialog, "btnEditFunc")->click();
        QCOMPARE(Messages(), QStringList());
        QCOMPARE(Rows(&dialog), (QStringList{edited, "置位线圈 HW_Bit1.0"}));
    }

    // Editing runs the step dialog of the step's kind on a copy: accepted,
    // the step and its row change; cancelled, neither; a double click edits
    // as the button does.
    void editing()
    {
        MultiFuncButton* object =
            AddButton({MultiStep(StcMultiFunc::SetCoil, "HW_Bit", "1.0"), MultiStep(StcMultiFunc::FrameJump),
                       MultiStep(StcMultiFunc::WriteData, "HW", "10")});
        MultiFuncButtonDlg dialog(object);
        QStringList opened;
        // One handler serves all three step dialogs and tells them apart by class. It notes each
        // class name, so the test can check both which dialog opened and how many did.
        m_Prj.Ui()->onExec = [&](QDialog* stepDialog) {
            opened << stepDialog->metaObject()->className();
            if (auto* coil = qobject_cast<CoilFuncDlg*>(stepDialog)) {
                Edit(coil, "editFuncAddr")->setText(QStringLiteral("HW_Bit9.3"));
                coil->accept();
                return coil->result();
            }
            if (auto* jump = qobject_cast<FrameJogFuncDlg*>(stepDialog)) {
                // The target is really changed before the dialog is cancelled; without that, a
                // dialog writing straight into the step would pass unnoticed.
                Child<QRadioButton>(jump, "rdoScreenOrder")->click();
                Combo(jump, "cbSelectFrame")->setCurrentIndex(1);
                // The cast is needed: the lambda has no declared return type, so all its returns
                // must have the type int that result() gives.
                return int(QDialog::Rejected);
            }
            auto* data = qobject_cast<SetDataFuncDlg*>(stepDialog);
            Edit(data, "lineSetData")->setText(QStringLiteral("77"));
            data->accept();
            return data->result();
        };
        QListWidget* rows = List(&dialog, "listAddFunc");
        for (int row : {0, 1}) {
            rows->setCurrentRow(row);
            Child<QPushButton>(&dialog, "btnEditFunc")->click();
        }
        rows->setCurrentRow(2);
        emit rows->itemDoubleClicked(rows->currentItem());
        QCOMPARE(opened, (QStringList{"CoilFuncDlg", "FrameJogFuncDlg", "SetDataFuncDlg"}));
        // The cancelled jump still names the first frame, while the coil and the write data show
        // their new address and value.
        QCOMPARE(Rows(&dialog), (QStringList{"置位线圈 HW_Bit9.3", "画面跳转 至001:Main", "写入数据 地址:HW10 设置值:77"}));
        const std::vector<StcMultiFunc>& steps = dialog.Value().data.steps;
        QCOMPARE(steps[0].address.addrText, QStringLiteral("9.3"));
        QCOMPARE(steps[1].targetKind, quint8(StcMultiFunc::AFrame));
        QCOMPARE(steps[2].value, QStringLiteral("77"));
        // nothing current: nothing opens
        rows->setCurrentRow(-1);
        Child<QPushButton>(&dialog, "btnEditFunc")->click();
        QCOMPARE(opened.size(), 3);
        // Cancel drops every step change
        dialog.reject();
        // All accepted step edits went into the dialog's own data, so the object still has address
        // 1.0 and no value.
        QCOMPARE(object->steps[0].address.addrText, QStringLiteral("1.0"));
        QCOMPARE(object->steps[2].value, QString());
    }

    // ---- OK ----

    void acceptChecks_data()
    {
        // The columns go in the order OK checks them. A row may hold more than one mistake, and
        // only the message of the first one is expected.
        QTest::addColumn<QString>("touchBit");
        QTest::addColumn<QString>("flashBit");
        QTest::addColumn<QString>("informValue");   // null: no notification register
        QTest::addColumn<QString>("refusal");
        const QString bad = QStringLiteral("HW_Bit65536.0");
        const QString good = QStringLiteral("HW_Bit3.2");
        // A leading @ marks the name of an address field, from which the test builds the full
        // refusal text; a refusal without it is compared as it stands.
        QTest::newRow("touch bit, its name ends with a hyphen") << bad << "" << QString() << "@触摸选项卡-控制位地址-";
        // The flashing address and the empty notification value are both wrong here. Just the
        // address is reported, which proves that it is checked first.
        QTest::newRow("flashing before the empty value") << good << bad << "" << "@位控制闪烁地址";
        QTest::newRow("empty value") << good << good << "" << "触摸选项卡-通知寄存器-设置值 不能为空!";
        QTest::newRow("accepted") << good << good << "5" << "";
    }

    void acceptChecks()
    {
        QFETCH(QString, touchBit);
        QFETCH(QString, flashBit);
        QFETCH(QString, informValue);
        QFETCH(QString, refusal);
        MultiFuncButtonDlg dialog(AddButton());
        Check(&dialog, "ckbTouchBitCtrl")->setChecked(true);
        Edit(&dialog, "editTouchBitCtrl")->setText(touchBit);
        if (!flashBit.isEmpty()) {
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(2);
            Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(&dialog, "editControlFlashingAddr")->setText(flashBit);
        }
        // Null and empty differ here: QString() leaves the notification register off, while ""
        // turns it on with an empty value, the case OK must refuse.
        if (!informValue.isNull()) {
            Check(&dialog, "ckbInformReg")->setChecked(true);
            Edit(&dialog, "editInformRegAddr")->setText(QStringLiteral("HW20"));
            Edit(&dialog, "editInformValue")->setText(informValue);
        }
        dialog.accept();
        if (refusal.isEmpty()) {
            QCOMPARE(Messages(), QStringList());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            return;
        }
        if (refusal.startsWith('@'))
            refusal = AddressFailure(refusal.mid(1), false, refusal.contains("闪烁") ? flashBit : touchBit);
        QCOMPARE(Messages(), QStringList{refusal});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Through the dispatcher: the steps reach the object with OK and leave
    // it with the undo step.
    void dispatcher()
    {
        // The count goes from one step to two with OK, back to one with undo and to two with redo,
        // so the whole step list travels in one undo command.
        MultiFuncButton* object = AddButton({MultiStep(StcMultiFunc::SetCoil, "HW_Bit", "1.0")});
        m_Prj.OnDialog<MultiFuncButtonDlg>([](MultiFuncButtonDlg* dialog) {
            Add(dialog, StcMultiFunc::FrameJump);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(int(object->steps.size()), 2);
        QCOMPARE(object->steps[1].kind, quint8(StcMultiFunc::FrameJump));
        Stack()->undo();
        QCOMPARE(int(object->steps.size()), 1);
        Stack()->redo();
        QCOMPARE(int(object->steps.size()), 2);
    }

    // ---- The step dialogs ----

    void coilDialog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("set") << 0 << "功能-置位线圈";
        QTest::newRow("reset") << 1 << "功能-复位线圈";
        QTest::newRow("toggle") << 2 << "功能-线圈交替";
        QTest::newRow("jog") << 6 << "功能-线圈点动";
    }

    // A jog has the coil's value while held instead of a trigger; an address
    // the parser refuses keeps the dialog open and the step as it was.
    void coilDialog()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        StcMultiFunc step = MultiStep(quint8(kind), "HW_Bit", "0.0");
        // Release is set so that the dialog has to show a stored choice, and so that the later
        // change to press can be told from a value left alone.
        step.actOnPress = false;
        CoilFuncDlg dialog(&step);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(Child<QLabel>(&dialog, "labShowFunc")->text(), QStringLiteral("线圈地址："));
        QCOMPARE(Edit(&dialog, "editFuncAddr")->text(), QStringLiteral("HW_Bit0.0"));
        const bool jog = kind == StcMultiFunc::CoilJog;
        QCOMPARE(VisibleIn(&dialog, "cbPointType"), jog);
        QCOMPARE(VisibleIn(&dialog, "rdoBtnPress"), !jog);
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnRelease")->isChecked());

        // The register number is one above 65535. The step is checked afterwards, because a
        // refusal must leave its old address 0.0.
        Edit(&dialog, "editFuncAddr")->setText(QStringLiteral("HW_Bit65536.0"));
        dialog.accept();
        QCOMPARE(Messages(), QStringList{AddressFailure("地址", false, "HW_Bit65536.0")});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(step.address.addrText, QStringLiteral("0.0"));

        Edit(&dialog, "editFuncAddr")->setText(QStringLiteral("HW_Bit12.4"));
        if (jog) {
            QCOMPARE(Combo(&dialog, "cbPointType")->currentIndex(), 1);
            Combo(&dialog, "cbPointType")->setCurrentIndex(0);
        } else {
            Child<QRadioButton>(&dialog, "rdoBtnPress")->setChecked(true);
        }
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(step.address.addrText, QStringLiteral("12.4"));
        // A jog went from index 1 to 0, so its level is now false; the other kinds never touched
        // the level and keep the default, true.
        QCOMPARE(step.jogLevel, !jog);
        QCOMPARE(step.actOnPress, !jog);   // a jog's hidden trigger keeps its value
    }

    // A step without register and address must give an empty field, not a text made from empty
    // parts.
    void coilDialogWithoutAddress()
    {
        StcMultiFunc step = MultiStep(StcMultiFunc::SetCoil, "", "");
        CoilFuncDlg dialog(&step);
        QCOMPARE(Edit(&dialog, "editFuncAddr")->text(), QString());
    }

    // The frame list or the window list by the target; Cancel keeps the
    // step; a window in a project without any is refused at OK.
    void jumpDialog()
    {
        // The three dialogs share this step, each starting from what the one before left: a frame
        // at position 2, the same after Cancel, then the window at position 1.
        StcMultiFunc step = MultiStep(StcMultiFunc::FrameJump);
        step.targetPos = 2;
        {
            FrameJogFuncDlg dialog(&step);
            QComboBox* list = Combo(&dialog, "cbSelectFrame");
            QVERIFY(Child<QRadioButton>(&dialog, "rdoFrameOrder")->isChecked());
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->currentText(), QStringLiteral("007:Setup"));
            // click() emits clicked() as a user's press does, whereas setChecked() emits only
            // toggled().
            Child<QRadioButton>(&dialog, "rdoScreenOrder")->click();
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(0), QStringLiteral("003:Pop3"));
            Child<QRadioButton>(&dialog, "rdoFrontFrame")->click();
            // The previous frame needs no choice from the list, so the list is disabled, but it
            // keeps the two windows it was showing.
            QVERIFY(!list->isEnabled());
            QCOMPARE(list->count(), 2);
            dialog.reject();
        }
        QCOMPARE(step.targetKind, quint8(StcMultiFunc::AFrame));
        QCOMPARE(step.targetPos, quint8(2));
        {
            FrameJogFuncDlg dialog(&step);
            Child<QRadioButton>(&dialog, "rdoScreenOrder")->click();
            Combo(&dialog, "cbSelectFrame")->setCurrentIndex(1);
            Child<QRadioButton>(&dialog, "rdoBtnRelease")->setChecked(true);
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(step.targetKind, quint8(StcMultiFunc::AWindow));
        QCOMPARE(step.targetPos, quint8(1));
        QVERIFY(!step.actOnPress);

        Editor()->popupList.clear();
        FrameJogFuncDlg dialog(&step);
        // The step still targets a window, so the list stays enabled though it is empty; the
        // refusal comes at OK, not on opening.
        QVERIFY(Combo(&dialog, "cbSelectFrame")->isEnabled());
        QCOMPARE(Combo(&dialog, "cbSelectFrame")->count(), 0);
        dialog.accept();
        QCOMPARE(Messages(), QStringList{"没有可以打开的窗口!"});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The step keeps the target's list position in one byte: the 256th
    // frame is the last it can name, the 257th is refused at OK rather than
    // kept as the first.
    void jumpTargetsInOneByte_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the 256th frame") << 255 << true;
        QTest::newRow("the 257th frame") << 256 << false;
    }
    void jumpTargetsInOneByte()
    {
        QFETCH(int, position);
        QFETCH(bool, accepted);
        // Frames are added until the position exists: three are there, so position 255 needs 253
        // more and position 256 needs 254. Numbers from 100 up keep clear of 1, 2 and 7.
        for (int n = 100; Editor()->frameList.size() <= position; ++n)
            Editor()->NewFrame(n, "More");
        StcMultiFunc step = MultiStep(StcMultiFunc::FrameJump);
        FrameJogFuncDlg dialog(&step);
        Combo(&dialog, "cbSelectFrame")->setCurrentIndex(position);
        dialog.accept();
        QCOMPARE(dialog.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(Messages(), accepted ? QStringList() : QStringList{"只能跳转到前256个画面或窗口!"});
        // Position 256 cut to one byte would also be 0, so this line alone could not tell a
        // refusal from a wrapped value; the result and the message above do.
        QCOMPARE(int(step.targetPos), accepted ? position : 0);
    }

    // Most limits are tested in pairs, the last value accepted and the first refused, such as
    // 65535 and 65536. A minus sign in an unsigned type or a fraction in an integer type counts as
    // a wrong form, not as out of range.
    void dataDialog_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");   // empty: accepted
        const QString range = QStringLiteral("设置的数值超限!");
        const QString form = QStringLiteral("常数设置错误!");
        QTest::newRow("u16 65535") << 0 << "65535" << "";
        QTest::newRow("u16 65536") << 0 << "65536" << range;
        QTest::newRow("u16 -1") << 0 << "-1" << form;
        QTest::newRow("u16 1.5") << 0 << "1.5" << form;
        QTest::newRow("u16 empty") << 0 << "" << "设置的数值不能为空!";
        // Exponent notation is accepted for an integer type if the number is whole, and the step
        // keeps the text as typed, "1e3".
        QTest::newRow("u16 1e3 is 1000") << 0 << "1e3" << "";
        QTest::newRow("u32 4294967295") << 1 << "4294967295" << "";
        QTest::newRow("u32 4294967296") << 1 << "4294967296" << range;
        QTest::newRow("u32 -5") << 1 << "-5" << form;
        QTest::newRow("s16 -32768") << 2 << "-32768" << "";
        QTest::newRow("s16 -32769") << 2 << "-32769" << range;
        QTest::newRow("s16 3.5") << 2 << "3.5" << form;
        QTest::newRow("s32 2147483647") << 3 << "2147483647" << "";
        QTest::newRow("s32 2147483648") << 3 << "2147483648" << range;
        QTest::newRow("bcd32 99999999") << 5 << "99999999" << "";
        QTest::newRow("bcd32 100000000") << 5 << "100000000" << range;
        QTest::newRow("float -1.5") << 6 << "-1.5" << "";
        QTest::newRow("float 20000000000") << 6 << "20000000000" << range;
        QTest::newRow("not a number") << 6 << "1x" << "设置的数值超限或有误!";
    }

    // The write-data value is checked as the panel record reads it; a
    // refused one keeps the dialog open and the step as it was.
    void dataDialog()
    {
        QFETCH(int, dataType);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        StcMultiFunc step = MultiStep(StcMultiFunc::WriteData, "HW", "0");
        step.value = QStringLiteral("0");
        SetDataFuncDlg dialog(&step);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("功能-写入数据"));
        QCOMPARE(Edit(&dialog, "lineWriteAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Edit(&dialog, "lineSetData")->text(), QStringLiteral("0"));
        Combo(&dialog, "cbDataType")->setCurrentIndex(dataType);
        Edit(&dialog, "lineSetData")->setText(value);
        // The address is changed to a valid one along with the value, so a refused value can show
        // that nothing at all was written, not even the good address.
        Edit(&dialog, "lineWriteAddr")->setText(QStringLiteral("HW40"));
        dialog.accept();
        if (refusal.isEmpty()) {
            QCOMPARE(Messages(), QStringList());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(step.value, value);
            QCOMPARE(int(step.dataType), dataType);
            QCOMPARE(step.address.addrText, QStringLiteral("40"));
            return;
        }
        QCOMPARE(Messages(), QStringList{refusal});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(step.value, QStringLiteral("0"));
        QCOMPARE(step.address.addrText, QStringLiteral("0"));
    }

    // A user input has no value: OK stores an empty one and the data type.
    void inputDialog()
    {
        StcMultiFunc step = MultiStep(StcMultiFunc::UserInput, "HW", "0");
        // A leftover value is planted so that the test can see OK clear it; the hidden field must
        // not carry it through.
        step.value = QStringLiteral("left");
        SetDataFuncDlg dialog(&step);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("功能-用户输入"));
        QVERIFY(!VisibleIn(&dialog, "lineSetData"));
        QVERIFY(!VisibleIn(&dialog, "labSetData"));
        Combo(&dialog, "cbDataType")->setCurrentIndex(6);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(step.value, QString());
        QCOMPARE(step.dataType, quint8(6));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc include must follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMultiFuncButtonDlg)
#include "tst_multifuncbuttondlg.moc"
