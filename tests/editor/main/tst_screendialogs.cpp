// The multiple-copy, frame property and pop-up window property dialogs,
// driven through their widgets, and the main-window commands that open
// them: what OK writes, what Cancel leaves alone, the refusals at OK, the
// project-tree rows and the references a renumbered screen keeps.
#include "../../panel/support/FullStick.h"
#include "AlarmItemTable.h"
#include "AppPaths.h"
#include "DialogTestKit.h"
#include "FrameDlg.h"
#include "HMIParam.h"
#include "MultiCopyDlg.h"
#include "PLCControl.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "PrjManagerForm.h"
#include "Utility.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"
#include "ProjectTree.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Presses a button of the dialog's button box; whether the dialog was
// accepted. A refused OK leaves the dialog open.
bool Press(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    // The spy has to exist before the click, as the dialog finishes within it. False covers two
    // outcomes: a refused OK, which emits nothing, and a Cancel, which finishes with another
    // result.
    QSignalSpy finished(dialog, &QDialog::finished);
    Child<QDialogButtonBox>(dialog, "BtnBox")->button(which)->click();
    return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
}

int SpinValue(const QDialog* dialog, const char* name)
{
    return Child<QSpinBox>(dialog, name)->value();
}

// A spin box clamps what it is given to its range; several tests set a value that is too large on
// purpose and read the maximum back.
void SetSpin(QDialog* dialog, const char* name, int value)
{
    Child<QSpinBox>(dialog, name)->setValue(value);
}

// The six outputs of the multiple-copy dialog.
struct Grid
{
    // No test enters -1, so a field still holding it was not written by the dialog.
    int rows = -1, columns = -1, horSpace = -1, verSpace = -1, interval = -1;
    bool vertical = false;
    // The dialog keeps pointers to these fields, so the Grid must live until the dialog has
    // closed. The dialog is not owned here: it deletes itself once closed.
    MultiCopyDlg* Open() { return new MultiCopyDlg(&rows, &columns, &horSpace, &verSpace, &vertical, &interval); }
};

// The tail of the refusal in both property dialogs: a line break and then the characters a name
// may not contain. Each dialog puts its own sentence in front.
const QString NameRefusal = QStringLiteral("\n\\:?\"/*<>|");

} // namespace

// Each test gets a freshly opened project with one frame, numbered 1 and named "F1". Dialogs are
// either built directly and pressed, or reached through a main-window action, in which case
// OnDialog must have set the handler before the action is triggered.
class TestScreenDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;

    FrameEditForm* Editor() const { return m_Project.Editor(); }
    QStringList Messages() const { return m_Project.Ui()->MessageTexts(); }
    PrjManagerForm* Tree() const { return PrjManagerForm::GetInstance(); }

    // The number is taken from then on for frames as well as windows, which is what the numbering
    // and refusal tests build on.
    PopupForm* AddWindow(int number, const QString& name = QStringLiteral("W"))
    {
        auto* window = new PopupForm(number, name, Editor());
        Editor()->NewPopupForm(window);
        return window;
    }

    // A frame button of `function` aiming at the screen numbered `target`.
    FrameButton* AddFrameButton(quint8 function, const QString& target)
    {
        // Place puts the button on the project's first frame. The target is kept as text of three
        // digits, so frame 1 is written "001".
        auto* button = m_Project.Place(new FrameButton(QRectF(-20, -10, 40, 20)));
        button->function = function;
        button->targetNo = target;
        return button;
    }

    // The project tree rows of the frames and windows as the project has them.
    void LoadTree()
    {
        // Cleared first, so that rows of an earlier load do not stand beside the new ones.
        Tree()->ClearTree();
        Tree()->LoadTree(false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
    }

    void init()
    {
        m_Project.Open();
        m_Project.Settle();
    }

    void cleanup()
    {
        // The tree is a single shared instance that outlives the project, so its rows are dropped
        // before the project they show is closed.
        Tree()->ClearTree();
        m_Project.Close();
    }

    // ---- Multiple copy ----

    // The spacing reaches as far as the project's screen.
    void multiCopyOpensWithDefaults_data()
    {
        // Two sizes, so that a maximum fixed at one panel's size would fail on the other.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("800 x 480") << 800 << 480;
        QTest::newRow("1024 x 600") << 1024 << 600;
    }
    void multiCopyOpensWithDefaults()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // Set before the dialog is built, as the spacing limits are checked on the dialog just as
        // it opens.
        m_Project.Root()->hmiParam->width = width;
        m_Project.Root()->hmiParam->height = height;
        Grid grid;
        QPointer<MultiCopyDlg> dialog(grid.Open());
        QCOMPARE(SpinValue(dialog, "spinNumRows"), 2);
        QCOMPARE(SpinValue(dialog, "spinNumCols"), 2);
        QCOMPARE(SpinValue(dialog, "spinHorSpace"), 10);
        QCOMPARE(SpinValue(dialog, "spinVerSpace"), 10);
        QCOMPARE(SpinValue(dialog, "spinAddrIncGap"), 1);
        QVERIFY(Child<QRadioButton>(dialog, "rdoAddrHorInc")->isChecked());
        QCOMPARE(Child<QSpinBox>(dialog, "spinHorSpace")->maximum(), width);
        QCOMPARE(Child<QSpinBox>(dialog, "spinVerSpace")->maximum(), height);
        // One too many is clamped: on the 800 wide screen 801 becomes 800, and OK below writes
        // that clamped value into the grid.
        SetSpin(dialog, "spinHorSpace", width + 1);
        QCOMPARE(SpinValue(dialog, "spinHorSpace"), width);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(PressOk(dialog));
        QCOMPARE(grid.horSpace, width);
        QCOMPARE(grid.rows, 2);
        QCOMPARE(grid.interval, 1);
        QVERIFY(!grid.vertical);
        // It deletes itself once closed.
        QTRY_VERIFY(dialog.isNull());
    }

    // OK writes what the widgets show; Cancel writes nothing.
    void multiCopyWritesOnlyOnOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void multiCopyWritesOnlyOnOk()
    {
        QFETCH(bool, ok);
        Grid grid;
        MultiCopyDlg* dialog = grid.Open();
        // The five numbers differ from one another and from the defaults 2, 2, 10, 10 and 1, so a
        // swapped output or a widget that was not read would show. An address interval of 0 is
        // allowed.
        SetSpin(dialog, "spinNumRows", 5);
        SetSpin(dialog, "spinNumCols", 3);
        SetSpin(dialog, "spinHorSpace", 7);
        SetSpin(dialog, "spinVerSpace", 9);
        SetSpin(dialog, "spinAddrIncGap", 0);
        Child<QRadioButton>(dialog, "rdoAddrVerInc")->click();
        QCOMPARE(Press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), ok);
        if (ok) {
            QCOMPARE((QList<int>{grid.rows, grid.columns, grid.horSpace, grid.verSpace, grid.interval}),
                     (QList<int>{5, 3, 7, 9, 0}));
            QVERIFY(grid.vertical);
        } else {
            // Still the starting values of Grid, so Cancel has not written through the pointers.
            QCOMPARE((QList<int>{grid.rows, grid.columns, grid.horSpace, grid.verSpace, grid.interval}),
                     (QList<int>{-1, -1, -1, -1, -1}));
        }
    }

    // The Edit menu's command: a 3 x 2 grid of word buttons whose write
    // address advances by 2, along the rows or down the columns.
    void multiCopyCommandAdvancesAddresses_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QStringList>("addresses");  // rows top down, columns left to right
        // With rows and columns counted from 0, a cell gets 100 + 2 * (row * 2 + column). The last
        // one, row 2 and column 1, gets 100 + 2 * 5 = 110.
        QTest::newRow("along the rows") << false << QStringList{"100", "102", "104", "106", "108", "110"};
        // Here the count runs down a column of three first: 100 + 2 * (column * 3 + row). Row 0,
        // column 1 gets 106, which is why it comes second when read from left to right.
        QTest::newRow("down the columns") << true << QStringList{"100", "106", "102", "108", "104", "110"};
    }
    void multiCopyCommandAdvancesAddresses()
    {
        QFETCH(bool, vertical);
        QFETCH(QStringList, addresses);
        auto* source = m_Project.Place(new WordButton(QRectF(-20, -10, 40, 20)), QPointF(60, 40));
        source->writeAddr.connection = 0;
        source->writeAddr.regName = QStringLiteral("HW");
        source->writeAddr.addrText = QStringLiteral("100");
        source->setSelected(true);
        // Set before the trigger, because the command runs its dialog and makes the copies before
        // trigger returns.
        m_Project.OnDialog<MultiCopyDlg>([vertical](MultiCopyDlg* dialog) {
            SetSpin(dialog, "spinNumRows", 3);
            SetSpin(dialog, "spinNumCols", 2);
            SetSpin(dialog, "spinAddrIncGap", 2);
            Child<QRadioButton>(dialog, vertical ? "rdoAddrVerInc" : "rdoAddrHorInc")->click();
            return PressOk(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        Child<QAction>(Window(), "actMultiCopy")->trigger();
        QStringList found;
        QList<QGraphicsItem*> items = TopLevel(m_Project.FrameOne());
        // The scene's order of items need not follow the grid, so they are sorted into reading
        // order: by y, and by x within a row. The fuzzy comparison keeps tiny differences in y
        // from splitting a row.
        std::sort(items.begin(), items.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
            return qFuzzyCompare(a->y(), b->y()) ? a->x() < b->x() : a->y() < b->y();
        });
        // The cast is unchecked; it holds because word buttons are all this test puts on the
        // frame.
        for (QGraphicsItem* item : items)
            found << static_cast<WordButton*>(item)->writeAddr.addrText;
        QCOMPARE(found, addresses);
        // The whole grid is one undo step, not one per copy.
        QCOMPARE(Stack()->count(), 1);
    }

    void multiCopyCommandCancelled()
    {
        m_Project.Place(new WordButton(QRectF(-20, -10, 40, 20)))->setSelected(true);
        m_Project.OnDialog<MultiCopyDlg>([](MultiCopyDlg* dialog) {
            return Press(dialog, QDialogButtonBox::Cancel) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        Child<QAction>(Window(), "actMultiCopy")->trigger();
        // Shows that the dialog did run, so the unchanged frame below is due to Cancel and not to
        // a command that never started.
        QCOMPARE(m_Project.Ui()->execed.size(), 1);
        QCOMPARE(TopLevel(m_Project.FrameOne()).size(), 1);
        QCOMPARE(Stack()->count(), 0);
    }

    // ---- Frame property dialog ----

    // A new frame accepted as it opens: the next free number, "画面", the
    // plain default colour, a standard screen; its tree row is appended
    // and selected, and it is the editor's current frame.
    void newFrameWithDefaults()
    {
        // With 1 and 7 taken the dialog offers 8 and not the free 2: it goes one past the highest
        // number, and windows count too.
        AddWindow(7);
        // Loaded before the dialog opens, so that the new row has a tree to be appended to.
        LoadTree();
        // The two arguments choose the mode: true without a frame makes a new one, true with a
        // frame copies it, and false edits the frame given.
        QPointer<FrameDlg> dialog(new FrameDlg(true, nullptr));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("新建画面"));
        QCOMPARE(SpinValue(dialog, "spinFrameID"), 8);
        QVERIFY(PressOk(dialog));
        QCOMPARE(Editor()->frameList.size(), 2);
        Frame* frame = Editor()->frameList.last();
        QCOMPARE(Editor()->curFrameIndex, 1);
        QCOMPARE(frame->Number(), 8);
        QCOMPARE(frame->Name(), QStringLiteral("画面"));
        // 1 stands for a plain colour and 0 for a picture, as the background test below shows.
        QCOMPARE(frame->Prop().ColorOrImage, quint8(1));
        QCOMPARE(frame->Prop().BgColor, QColor(240, 200, 100));
        QCOMPARE(frame->Prop().screenKind, quint8(0));
        // -1 means that no common screen is set.
        QCOMPARE(frame->Prop().commonNo, qint16(-1));
        QCOMPARE(RowTexts(Tree()->itemFrames), (QStringList{"001:F1", "008:画面"}));
        QVERIFY(Tree()->itemFrames->child(1)->isSelected());
        // The new frame marks the project as changed; after a refused OK the same flag must still
        // be false.
        QVERIFY(QNProject::IsBackupModified(0));
        QTRY_VERIFY(dialog.isNull());
    }

    // Each check at OK with its box; the dialog stays open and the project
    // keeps its frames.
    void frameRefusals_data()
    {
        // A small script for the test body: fixed words choose a widget, and anything else is
        // taken as a name that starts after the five characters of "name ".
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("picture without a path") << "picture" << "警告" << "背景图片为空！";
        QTest::newRow("number of a window") << "window 5" << "提示" << "画面编号已存在，请重新输入！";
        QTest::newRow("number of a frame") << "number 1" << "提示" << "画面编号已存在，请重新输入！";
        QTest::newRow("common screen without one") << "use common" << "提示" << "公共画面不能为空!";
        QTest::newRow("name with a slash") << "name a/b" << "提示"
                                           << QStringLiteral("画面名中不能包含下列一下任何字符之一:") + NameRefusal;
        // The name holds no forbidden character; one that is too long gets the same text as one
        // with a bad character.
        QTest::newRow("name of 128 characters") << QStringLiteral("name ") + QString(128, QLatin1Char('n')) << "提示"
                                                << QStringLiteral("画面名中不能包含下列一下任何字符之一:") + NameRefusal;
        QTest::newRow("empty name") << "name " << "提示" << "请输入画面名称!";
        // What is left after the first five characters is two blanks, which must count as empty.
        QTest::newRow("name of blanks") << "name   " << "提示" << "请输入画面名称!";
    }
    void frameRefusals()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Takes number 5, so the dialog starts on 6. Rows that leave the number alone therefore
        // pass the number check and fail on their own point.
        AddWindow(5);
        QPointer<FrameDlg> dialog(new FrameDlg(true, nullptr));
        if (setUp == "picture")
            Child<QRadioButton>(dialog, "rdoBtnPicture")->click();
        else if (setUp == "window 5")
            SetSpin(dialog, "spinFrameID", 5);
        else if (setUp == "number 1")
            SetSpin(dialog, "spinFrameID", 1);
        else if (setUp == "use common")
            Child<QRadioButton>(dialog, "rdoUsePublicScreen")->click();
        else
            Child<QLineEdit>(dialog, "editFrameName")->setText(setUp.mid(5));
        QVERIFY(!PressOk(dialog));
        // One message and no more: the checks stop at the first that fails.
        QCOMPARE(m_Project.Ui()->messages.size(), 1);
        QCOMPARE(m_Project.Ui()->messages.first().title, title);
        QCOMPARE(m_Project.Ui()->messages.first().text, text);
        QCOMPARE(Editor()->frameList.size(), 1);
        QVERIFY(!QNProject::IsBackupModified(0));
        // A refused dialog is still open and so has not deleted itself; the test has to do it.
        delete dialog.data();
    }

    // With 999 taken the default stays 999, which OK then refuses.
    void highestNumberTaken()
    {
        AddWindow(999);
        QPointer<FrameDlg> dialog(new FrameDlg(true, nullptr));
        // One past the highest number would be 1000, which the dialog does not offer.
        QCOMPARE(SpinValue(dialog, "spinFrameID"), 999);
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Messages(), QStringList{"画面编号已存在，请重新输入！"});
        delete dialog.data();
    }

    // A changed number follows into the references to the frame; those to
    // pop-up windows of the same number stay.
    void renumberedFrameKeepsItsReferences()
    {
        Frame* user = Editor()->NewFrame(2, "User");
        // The kinds used here: 0 is a standard screen, 1 a common screen that others can use, and
        // 2 a screen that uses the common one numbered in commonNo.
        user->Prop().screenKind = 2;
        user->Prop().commonNo = 1;
        Frame* edited = m_Project.FrameOne();
        edited->Prop().screenKind = 1;
        AddWindow(9);
        // Brings frame one back into the editor after another frame and a window were added, so
        // that the edited frame is the one shown.
        Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 0);
        FrameButton* toFrame = AddFrameButton(FrameButton::OpenFrame, "001");
        FrameButton* toWindow = AddFrameButton(FrameButton::OpenDialog, "001");
        QList<StcBitSwFrame>& switches = m_Project.Root()->plcControl->bitSwFrameList;
        switches = {StcBitSwFrame(), StcBitSwFrame()};
        // Both entries name "001" and differ only in their type: 0, the default, aims at a frame
        // and 1 at a window. The alarms below are paired the same way through jumpKind.
        switches[0].frameNo = switches[1].frameNo = "001";
        switches[1].switchType = 1;
        QList<StcAlarmItem>& alarms = m_Project.Root()->alarmItemTable->alarms;
        alarms = {StcAlarmItem(), StcAlarmItem()};
        alarms[0].jumpNumber = alarms[1].jumpNumber = "001";
        alarms[1].jumpKind = 1;

        QPointer<FrameDlg> dialog(new FrameDlg(false, edited));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("画面属性"));
        QCOMPARE(SpinValue(dialog, "spinFrameID"), 1);
        // The text references must become "042", padded to three digits, while the common screen
        // number of the other frame is a plain 42.
        SetSpin(dialog, "spinFrameID", 42);
        Child<QLineEdit>(dialog, "editFrameName")->setText("Main");
        QVERIFY(PressOk(dialog));
        QCOMPARE(edited->Number(), 42);
        QCOMPARE(edited->Name(), QStringLiteral("Main"));
        QCOMPARE(toFrame->targetNo, QStringLiteral("042"));
        QCOMPARE(toWindow->targetNo, QStringLiteral("001"));
        QCOMPARE(switches[0].frameNo, QStringLiteral("042"));
        QCOMPARE(switches[1].frameNo, QStringLiteral("001"));
        QCOMPARE(alarms[0].jumpNumber, QStringLiteral("042"));
        QCOMPARE(alarms[1].jumpNumber, QStringLiteral("001"));
        QCOMPARE(user->Prop().commonNo, qint16(42));
        // The screen still uses a common one; only the number it points to has moved.
        QCOMPARE(user->Prop().screenKind, quint8(2));
    }

    // Keeping the number passes its check; Cancel writes nothing.
    void frameEditKeepsOrCancels_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void frameEditKeepsOrCancels()
    {
        QFETCH(bool, ok);
        Frame* frame = m_Project.FrameOne();
        // A reference to the frame, to show that an OK with the same number leaves references as
        // they were.
        FrameButton* button = AddFrameButton(FrameButton::OpenFrame, "001");
        QPointer<FrameDlg> dialog(new FrameDlg(false, frame));
        Child<QLineEdit>(dialog, "editFrameName")->setText("Renamed");
        // The answer the fake colour chooser gives when the button below is clicked.
        m_Project.Ui()->colour = QColor(1, 2, 3);
        Child<QPushButton>(dialog, "BtnBgColor")->click();
        QCOMPARE(Press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), ok);
        // The frame's own number 1 is in use, by itself, and must not be refused as a duplicate.
        QVERIFY(Messages().isEmpty());
        QCOMPARE(frame->Number(), 1);
        QCOMPARE(frame->Name(), ok ? QStringLiteral("Renamed") : QStringLiteral("F1"));
        // The colour was chosen in both rows, so the white left after Cancel shows that the dialog
        // holds the choice back until OK.
        QCOMPARE(frame->Prop().BgColor, ok ? QColor(1, 2, 3) : QColor(Qt::white));
        QCOMPARE(button->targetNo, QStringLiteral("001"));
        QCOMPARE(QNProject::IsBackupModified(0), ok);
    }

    // A common screen made standard leaves its users with none; the edited
    // frame is never offered as its own common screen.
    void commonScreenMadeStandard()
    {
        Frame* common = m_Project.FrameOne();
        common->Prop().screenKind = 1;
        Frame* user = Editor()->NewFrame(2, "User");
        user->Prop().screenKind = 2;
        user->Prop().commonNo = 1;
        Frame* other = Editor()->NewFrame(3, "Other");
        other->Prop().screenKind = 1;
        Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 0);
        QPointer<FrameDlg> dialog(new FrameDlg(false, common));
        auto* screens = Child<QComboBox>(dialog, "cbPublicScreen");
        // Of the three frames only number 3 qualifies: 1 is the edited frame itself and 2 merely
        // uses a common screen.
        QCOMPARE(screens->count(), 1);
        QCOMPARE(screens->itemText(0), QStringLiteral("003:Other"));
        QVERIFY(Child<QRadioButton>(dialog, "rdoSetPublicScreen")->isChecked());
        Child<QRadioButton>(dialog, "rdoStandardScreen")->click();
        QVERIFY(PressOk(dialog));
        QCOMPARE(common->Prop().screenKind, quint8(0));
        // The user keeps kind 2 and loses just the number, so it now asks for a common screen
        // without having one. It is not turned into a standard screen.
        QCOMPARE(user->Prop().commonNo, qint16(-1));
        QCOMPARE(user->Prop().screenKind, quint8(2));
    }

    // A frame whose common screen is gone opens on the first one offered,
    // and OK stores that one with its rendered backdrop.
    void lostCommonScreenTakesTheFirstOffered()
    {
        Frame* common = Editor()->NewFrame(4, "Common");
        common->Prop().screenKind = 1;
        Frame* user = m_Project.FrameOne();
        user->Prop().screenKind = 2;
        // No frame has number 77, which makes the stored choice a lost one.
        user->Prop().commonNo = 77;
        Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 0);
        QPointer<FrameDlg> dialog(new FrameDlg(false, user));
        // isHidden is asked because the dialog itself is never shown: isVisible would be false for
        // all its widgets, whether they were hidden on purpose or not.
        QVERIFY(Child<QWidget>(dialog, "grpBoxFrameBg")->isHidden());
        QVERIFY(!Child<QWidget>(dialog, "cbPublicScreen")->isHidden());
        QCOMPARE(Child<QComboBox>(dialog, "cbPublicScreen")->currentText(), QStringLiteral("004:Common"));
        QVERIFY(PressOk(dialog));
        QCOMPARE(user->Prop().commonNo, qint16(4));
        QCOMPARE(user->Prop().sheetPath, AppPaths::AppDir() + QStringLiteral("/sheet.png"));
        // Loads the file, so a path stored without a readable picture behind it would fail here.
        QVERIFY(!QImage(user->Prop().sheetPath).isNull());
    }

    // Every switch between colour and picture empties the shown path, so
    // that OK asks for the picture again.
    void backgroundSwitchEmptiesThePicturePath()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath("bg.png");
        // The picture has to be a real file, since choosing it makes the dialog copy it.
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        m_Project.Ui()->fileName = picture;
        QPointer<FrameDlg> dialog(new FrameDlg(true, nullptr));
        Child<QRadioButton>(dialog, "rdoBtnPicture")->click();
        Child<QPushButton>(dialog, "BtnPictureSel")->click();
        auto* path = Child<QLineEdit>(dialog, "LineEditPicturePath");
        QCOMPARE(path->text(), picture);
        // There and back again: the path chosen before must not return with the picture option.
        Child<QRadioButton>(dialog, "rdoBtnSolidColor")->click();
        Child<QRadioButton>(dialog, "rdoBtnPicture")->click();
        QVERIFY(path->text().isEmpty());
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Messages(), QStringList{"背景图片为空！"});
        Child<QPushButton>(dialog, "BtnPictureSel")->click();
        QVERIFY(PressOk(dialog));
        const StcFrameProp& prop = Editor()->frameList.last()->Prop();
        // 0 marks a picture background. BgImage keeps the path the user chose, while picPath names
        // the copy in the project's picture folder.
        QCOMPARE(prop.ColorOrImage, quint8(0));
        QCOMPARE(prop.BgImage, picture);
        // The same picture was chosen twice and still ends as number 0, so the second choice used
        // up no new name.
        QCOMPARE(prop.picPath, QDir(g_ExtPiclibDir).absoluteFilePath("ExtPic0.png"));
        QVERIFY(!prop.image.isNull());
    }

    // A picture whose content the project already has is used again; any
    // other is copied under the first free "ExtPic" name.
    void pictureChoiceReusesEqualContent()
    {
        // The folder need not exist yet in a new project, and saving an image does not create it.
        QDir().mkpath(g_ExtPiclibDir);
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The picture the project already has: red.png below has the same content under another
        // name.
        QVERIFY(red.save(g_ExtPiclibDir + "/ExtPic0.png"));
        QTemporaryDir dir;
        // The two images share their pixels until fill gives blue its own, so red stays red.
        QImage blue(red);
        blue.fill(Qt::blue);
        QVERIFY(red.save(dir.filePath("red.png")));
        QVERIFY(blue.save(dir.filePath("blue.bmp")));
        // The order fixes the frame positions checked below: red.png makes the frame at index 1
        // and blue.bmp the one at index 2.
        for (const QString& name : {QStringLiteral("red.png"), QStringLiteral("blue.bmp")}) {
            m_Project.Ui()->fileName = dir.filePath(name);
            QPointer<FrameDlg> dialog(new FrameDlg(true, nullptr));
            Child<QRadioButton>(dialog, "rdoBtnPicture")->click();
            Child<QPushButton>(dialog, "BtnPictureSel")->click();
            QVERIFY(PressOk(dialog));
        }
        QCOMPARE(Editor()->frameList.at(1)->Prop().picPath, QDir(g_ExtPiclibDir).absoluteFilePath("ExtPic0.png"));
        // Number 0 is taken, so the new copy gets 1; it keeps the suffix of the file it came from.
        QCOMPARE(Editor()->frameList.at(2)->Prop().picPath, QDir(g_ExtPiclibDir).absoluteFilePath("ExtPic1.bmp"));
        // Two files in all: the red one that was there and the blue copy. A second red copy would
        // make it three.
        QCOMPARE(QDir(g_ExtPiclibDir).entryList(QDir::Files).size(), 2);
    }

    // A picture the full disk refuses to copy is told; the dialog keeps no
    // choice, so OK asks for a picture instead of making a frame whose
    // background names a file that is not there.
    void pictureTheDiskRefusesIsNotChosen()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath("bg.png");
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(picture));
        m_Project.Ui()->fileName = picture;
        // Listed before the attempt, so that a half-written copy left behind would show as a
        // difference.
        const QStringList pictures = QDir(g_ExtPiclibDir).entryList(QDir::Files);
        QPointer<FrameDlg> dialog(new FrameDlg(true, nullptr));
        Child<QRadioButton>(dialog, "rdoBtnPicture")->click();
        {
            // The full disk lasts for this block alone. The copy is made at the click on the
            // picture button, so that click has to happen inside; OK is pressed after the disk is
            // back to normal.
            FullStick disk(8);
            QVERIFY(disk.IsSet());
            Child<QPushButton>(dialog, "BtnPictureSel")->click();
        }
        QCOMPARE(Messages().size(), 1);
        // Only the start is compared, as the rest of the message depends on the failure; the full
        // text is printed if the check fails.
        QVERIFY2(Messages().first().startsWith("图片文件复制失败："), qPrintable(Messages().first()));
        QVERIFY(Child<QLineEdit>(dialog, "LineEditPicturePath")->text().isEmpty());
        QCOMPARE(QDir(g_ExtPiclibDir).entryList(QDir::Files), pictures);
        QVERIFY(!PressOk(dialog));
        // The failed copy already left one message, so the refusal at OK is the last and not the
        // first.
        QCOMPARE(Messages().last(), QString("背景图片为空！"));
        delete dialog.data();
    }

    // A copy keeps the source's background and common screen; its name
    // gets "_1" and its number the next free one.
    void frameCopy()
    {
        Frame* source = m_Project.FrameOne();
        source->Prop().BgColor = QColor(9, 8, 7);
        QPointer<FrameDlg> dialog(new FrameDlg(true, source));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("复制画面"));
        QCOMPARE(Child<QLineEdit>(dialog, "editFrameName")->text(), QStringLiteral("F1_1"));
        QCOMPARE(SpinValue(dialog, "spinFrameID"), 2);
        // The copy takes over the background as it is, and the group that would change it is
        // disabled.
        QVERIFY(!Child<QWidget>(dialog, "grpBoxFrameBg")->isEnabled());
        QVERIFY(PressOk(dialog));
        QCOMPARE(Editor()->frameList.size(), 2);
        QCOMPARE(Editor()->frameList.last()->Prop().BgColor, QColor(9, 8, 7));
        QCOMPARE(source->Name(), QStringLiteral("F1"));
    }

    // ---- Pop-up window property dialog ----

    void newWindowWithDefaults()
    {
        LoadTree();
        QPointer<PopupFormDlg> dialog(new PopupFormDlg(true, nullptr));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("新建窗口"));
        // A new window starts centred, so the place fields are hidden. Their values can still be
        // set from code and are written at OK.
        QVERIFY(Child<QWidget>(dialog, "spinXPos")->isHidden());
        SetSpin(dialog, "spinXPos", 12);
        SetSpin(dialog, "spinYPos", 34);
        QVERIFY(PressOk(dialog));
        QCOMPARE(Editor()->popupList.size(), 1);
        PopupForm* window = Editor()->popupList.first();
        // Frame 1 holds the first number, and windows draw from the same row of numbers as frames.
        QCOMPARE(window->Number(), 2);
        QCOMPARE(window->Name(), QStringLiteral("窗口"));
        QCOMPARE(QSize(window->width, window->height), QSize(240, 180));
        QCOMPARE(window->sceneRect(), QRectF(0, 0, 240, 180));
        QVERIFY(window->IsDisplayCenter);
        // The place is kept for a centred window too.
        QCOMPARE(QPoint(window->xpos, window->ypos), QPoint(12, 34));
        QVERIFY(window->EnableTitleBar && window->EnableCloseButton);
        // The title bar is on by default while its text is left empty; the window's name is not
        // copied into it.
        QVERIFY(window->FormTitle.isEmpty());
        QCOMPARE(window->Prop().BgColor, QColor(240, 200, 100));
        QCOMPARE(Editor()->curPopupIndex, 0);
        QCOMPARE(RowTexts(Tree()->itemDialogs), QStringList{"002:窗口"});
        QVERIFY(Tree()->itemDialogs->child(0)->isSelected());
    }

    // With a title bar or a close button the window is 30 pixels lower
    // than the panel at most; the X and Y fields show with "显示于" only.
    void windowHeightAndPlaceFields_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<int>("maximum");
        // The panel is 480 high: 480 - 30 = 450. The 30 pixels are taken off once, also when both
        // the bar and the button are there.
        QTest::newRow("both") << true << true << 450;
        QTest::newRow("title bar") << true << false << 450;
        QTest::newRow("close button") << false << true << 450;
        QTest::newRow("neither") << false << false << 480;
    }
    void windowHeightAndPlaceFields()
    {
        QFETCH(bool, titleBar);
        QFETCH(bool, closeButton);
        QFETCH(int, maximum);
        QPointer<PopupFormDlg> dialog(new PopupFormDlg(true, nullptr));
        Child<QCheckBox>(dialog, "chkTitleBar")->setChecked(titleBar);
        Child<QCheckBox>(dialog, "chkCloseBtn")->setChecked(closeButton);
        QCOMPARE(Child<QSpinBox>(dialog, "spinHeight")->maximum(), maximum);
        // The title field goes with the title bar alone; a close button without a bar lowers the
        // maximum but leaves the field hidden.
        QCOMPARE(Child<QWidget>(dialog, "editFormTitle")->isHidden(), !titleBar);
        Child<QRadioButton>(dialog, "rdoSpecifyPos")->click();
        QVERIFY(!Child<QWidget>(dialog, "spinYPos")->isHidden());
        // Clamped to the maximum, so the stored height shows that the limit in force is the one
        // for the current check boxes: 450 or 480.
        SetSpin(dialog, "spinHeight", 999);
        QVERIFY(PressOk(dialog));
        QCOMPARE(Editor()->popupList.first()->height, maximum);
        QVERIFY(!Editor()->popupList.first()->IsDisplayCenter);
    }

    void windowRefusals_data()
    {
        // Read as in the frame refusals, except that a number starts after the seven characters of
        // "number ".
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("number of a frame") << "number 1" << "提示" << "窗口编号已存在，请重新输入！";
        QTest::newRow("number of a window") << "number 6" << "提示" << "窗口编号已存在，请重新输入！";
        // Titled as a warning here, whereas the frame dialog gives the same kind of refusal as a
        // plain hint.
        QTest::newRow("name with a bar") << "name a|b" << "警告"
                                         << QStringLiteral("窗口名不能包含下列一下任何字符之一:") + NameRefusal;
        QTest::newRow("empty name") << "name " << "提示" << "请输入窗口名称!";
        QTest::newRow("common screen without one") << "use common" << "提示" << "公共画面不能为空!";
    }
    void windowRefusals()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Number 6 is now a window's and 1 is the frame's; one row tries each, as neither may be
        // used again.
        AddWindow(6);
        QPointer<PopupFormDlg> dialog(new PopupFormDlg(true, nullptr));
        if (setUp.startsWith("number"))
            SetSpin(dialog, "spinFormID", setUp.mid(7).toInt());
        else if (setUp == "use common")
            Child<QRadioButton>(dialog, "rdoUsePublicScreen")->click();
        else
            Child<QLineEdit>(dialog, "editFormName")->setText(setUp.mid(5));
        QVERIFY(!PressOk(dialog));
        QCOMPARE(m_Project.Ui()->messages.size(), 1);
        QCOMPARE(m_Project.Ui()->messages.first().title, title);
        QCOMPARE(m_Project.Ui()->messages.first().text, text);
        QCOMPARE(Editor()->popupList.size(), 1);
        delete dialog.data();
    }

    // A renumbered window: switch entries of type 1, frame buttons of
    // function 3, alarm jumps to windows and the alarm list's own window
    // follow; references to the frame of the same number stay.
    void renumberedWindowKeepsItsReferences()
    {
        m_Project.FrameOne()->SetNumber(5);
        PopupForm* window = AddWindow(5);
        PopupForm* user = AddWindow(6, "User");
        // Windows can use a common screen too: window 6 uses window 5, so its commonNo has to
        // follow the new number.
        user->Prop().screenKind = 2;
        user->Prop().commonNo = 5;
        window->Prop().screenKind = 1;
        Editor()->ShowListedScreen(FrameEditForm::PopupScreens, 0);
        m_Project.FrameOne()->SetNumber(1);
        FrameButton* toFrame = AddFrameButton(FrameButton::OpenFrame, "005");
        FrameButton* toWindow = AddFrameButton(FrameButton::OpenDialog, "005");
        QList<StcBitSwFrame>& switches = m_Project.Root()->plcControl->bitSwFrameList;
        switches = {StcBitSwFrame(), StcBitSwFrame()};
        switches[0].frameNo = switches[1].frameNo = "005";
        switches[1].switchType = 1;
        AlarmItemTable* table = m_Project.Root()->alarmItemTable;
        // The alarm list can open a window of its own. It is named by number like the other
        // references, but without a type, as it can only be a window.
        table->popupOnAlarm = true;
        table->popupNumber = "005";
        table->alarms = {StcAlarmItem(), StcAlarmItem()};
        table->alarms[0].jumpNumber = table->alarms[1].jumpNumber = "005";
        table->alarms[1].jumpKind = 1;

        QPointer<PopupFormDlg> dialog(new PopupFormDlg(false, window));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("窗口属性"));
        // The text references to the window become "050" and the numeric one 50; those of the
        // frame kind keep "005".
        SetSpin(dialog, "spinFormID", 50);
        QVERIFY(PressOk(dialog));
        QCOMPARE(window->Number(), 50);
        QCOMPARE(toWindow->targetNo, QStringLiteral("050"));
        QCOMPARE(toFrame->targetNo, QStringLiteral("005"));
        QCOMPARE(switches[1].frameNo, QStringLiteral("050"));
        QCOMPARE(switches[0].frameNo, QStringLiteral("005"));
        QCOMPARE(table->popupNumber, QStringLiteral("050"));
        QCOMPARE(table->alarms[1].jumpNumber, QStringLiteral("050"));
        QCOMPARE(table->alarms[0].jumpNumber, QStringLiteral("005"));
        QCOMPARE(user->Prop().commonNo, qint16(50));
    }

    // A copy keeps the source's size, place and title bar.
    void windowCopy()
    {
        PopupForm* source = AddWindow(3, "Src");
        // None of these is a default: a new window is 240 x 180, centred and has a close button. A
        // copy built from defaults instead of the source would fail below.
        source->width = 300;
        source->height = 200;
        source->IsDisplayCenter = false;
        source->xpos = 10;
        source->EnableCloseButton = false;
        QPointer<PopupFormDlg> dialog(new PopupFormDlg(true, source));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("复制窗口"));
        QCOMPARE(Child<QLineEdit>(dialog, "editFormName")->text(), QStringLiteral("Src_1"));
        // Size, place and title settings cannot be changed while copying; the name and the number
        // are what the copy has of its own.
        QVERIFY(!Child<QWidget>(dialog, "gbFormProp")->isEnabled());
        QVERIFY(PressOk(dialog));
        PopupForm* copy = Editor()->popupList.last();
        // One past the source's number 3, with frame 1 and window 3 the numbers in use.
        QCOMPARE(copy->Number(), 4);
        QCOMPARE(QSize(copy->width, copy->height), QSize(300, 200));
        QVERIFY(!copy->IsDisplayCenter);
        QCOMPARE(copy->xpos, 10);
        QVERIFY(!copy->EnableCloseButton);
    }

    // ---- The main window's property command ----

    // The frame's tree row shows its number and name afterwards, also when
    // the dialog is cancelled.
    void framePropertyCommandRefreshesTheRow_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void framePropertyCommandRefreshesTheRow()
    {
        QFETCH(bool, ok);
        LoadTree();
        // A wrong text on purpose: after Cancel the row must read "001:F1" again, which shows that
        // it is rewritten from the frame and not just left alone.
        Tree()->itemFrames->child(0)->setText(0, "stale");
        m_Project.OnDialog<FrameDlg>([ok](FrameDlg* dialog) {
            Child<QLineEdit>(dialog, "editFrameName")->setText("Main");
            // Press tells whether the dialog was accepted, and that is turned into the result the
            // command gets from running it.
            return Press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel) ? int(QDialog::Accepted)
                                                                                     : int(QDialog::Rejected);
        });
        Child<QAction>(Window(), "actFrameFormProp")->trigger();
        QCOMPARE(m_Project.Ui()->execed.size(), 1);
        QCOMPARE(RowTexts(Tree()->itemFrames), QStringList{ok ? "001:Main" : "001:F1"});
    }

    // A smaller window moves the objects it would cut back inside and its
    // scene follows its size; a system window has no property command.
    void windowPropertyCommand()
    {
        PopupForm* window = AddWindow(3, "Win");
        LoadTree();
        auto* button = new WordButton(QRectF(-20, -10, 40, 20));
        window->addItem(button);
        // The button covers x 180 to 220 and y 140 to 160, wholly outside the 120 x 100 the window
        // is about to get.
        button->setPos(200, 150);
        m_Project.OnDialog<PopupFormDlg>([](PopupFormDlg* dialog) {
            SetSpin(dialog, "spinWidth", 120);
            SetSpin(dialog, "spinHeight", 100);
            Child<QLineEdit>(dialog, "editFormName")->setText("Small");
            return PressOk(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        Child<QAction>(Window(), "actFrameFormProp")->trigger();
        QCOMPARE(window->sceneRect(), QRectF(0, 0, 120, 100));
        // The view has a scene rectangle of its own, so it is checked beside the window's:
        // following only one of the two would leave the wrong area to scroll in.
        QCOMPARE(Editor()->view->sceneRect(), QRectF(0, 0, 120, 100));
        QCOMPARE(RowTexts(Tree()->itemDialogs), QStringList{"003:Small"});
        // The whole outline has to lie inside, not just the button's position.
        QVERIFY(window->sceneRect().contains(button->sceneBoundingRect()));

        // Grown, the window can be scrolled to its new edges in the view.
        m_Project.OnDialog<PopupFormDlg>([](PopupFormDlg* dialog) {
            // Within the limits of the 800 x 480 panel, so neither value is clamped.
            SetSpin(dialog, "spinWidth", 700);
            SetSpin(dialog, "spinHeight", 400);
            return PressOk(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        Child<QAction>(Window(), "actFrameFormProp")->trigger();
        QCOMPARE(Editor()->view->sceneRect(), QRectF(0, 0, 700, 400));

        // Kind 2 tells the editor that a system window is shown. The handler for the dialog is
        // still set, so a dialog opened by mistake would raise the count below to 3.
        Editor()->curScreenKind = 2;
        Child<QAction>(Window(), "actFrameFormProp")->trigger();
        QCOMPARE(m_Project.Ui()->execed.size(), 2);
    }
};

QTEST_MAIN(TestScreenDialogs)
#include "tst_screendialogs.moc"
