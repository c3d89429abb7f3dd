// The main window's commands on the project's frame and pop-up window lists
// (move, delete, copy) and on its history-data groups and recipes (delete):
// every stored position follows the screens, also through a save, reopen
// and the panel records of a build; a deletion says which references it
// reset; copies get their own control numbers and one undo step.
#include "DataBaseEstimate.h"
#include "DialogTestKit.h"
#include "FrameDlg.h"
#include "GraphicsItemGroup.h"
#include "HMIConfig.h"
#include "HisdataSampleSet.h"
#include "MacroData.h"
#include "OutputRows.h"
#include "PLCControl.h"
#include "ParameterFile.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "PrjManagerForm.h"
#include "RecipeDataSet.h"
#include "RecordContext.h"
#include "StreamBytes.h"
#include "Utility.h"
#include "buttons/FrameButton.h"
#include "functions/MultiFuncButton.h"
#include "buttons/WordButton.h"
#include "ProjectTree.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

QList<int> Numbers(const QList<Frame*>& screens)
{
    QList<int> numbers;
    for (const Frame* screen : screens)
        numbers << screen->Number();
    return numbers;
}

template<typename T>
QList<Frame*> AsFrames(const QList<T*>& screens)
{
    return QList<Frame*>(screens.begin(), screens.end());
}

void SelectRows(QTreeWidgetItem* branch, const QList<int>& positions)
{
    Tree()->treePrj->clearSelection();
    for (int position : positions)
        branch->child(position)->setSelected(true);
}

// A bit switch to the frame (window) at `position`, numbered `number`.
StcBitSwFrame Switch(qint8 type, int position, const QString& number = QStringLiteral("000"))
{
    StcBitSwFrame entry;
    entry.switchType = type;
    entry.frameIndex = quint8(position);
    entry.frameNo = number;
    return entry;
}

int RecordPosition(const FrameButton* button)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_6);
    const RecordContext context = RecordContext::ForPanel(109);
    button->CompileToPanel(s, context);
    // The target ends the record: kind 20 (open frame), the position, the
    // act-on-press flag.
    QDataStream tail(bytes.right(4));
    tail.setVersion(QDataStream::Qt_5_6);
    qint8 kind = 0;
    qint16 position = -2;
    tail >> kind >> position;
    return kind == 20 ? position : -100 - kind;
}

// The frame positions of a V104 Parameter file: the start frame and the
// target of the first bit switch (the project has no users, no frame
// number word and no word switching).
struct ParameterFrames
{
    int start = -1;
    int firstSwitch = -1;
};

ParameterFrames ReadParameterFrames(const QByteArray& bytes)
{
    const int users = 1 + 4 + 4 + 8 * 10 + 1;
    QDataStream s(bytes.mid(28 * 2 + users));
    s.setVersion(QDataStream::Qt_5_6);
    qint8 windows = 0, flags = 0, switches = 0, target = 0;
    qint16 frames = 0, start = 0, saver = 0, word = 0;
    bool saverOn = false, condition = false;
    s >> windows >> frames >> start >> saver >> saverOn >> flags >> switches;
    ParameterFrames read;
    read.start = start;
    if (switches > 0) {
        s >> word >> word >> word >> condition >> target;
        read.firstSwitch = target;
    }
    return s.status() == QDataStream::Ok ? read : ParameterFrames();
}

} // namespace

class TestScreenList : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;

    FrameEditForm* Editor() const { return m_Project.Editor(); }
    HMI* Root() const { return m_Project.Root(); }
    HMIStart& Start() const { return Root()->hmiConfig->hmiStart; }
    QList<StcBitSwFrame>& Switches() const { return Root()->plcControl->bitSwFrameList; }
    FakeUiService* Ui() const { return m_Project.Ui(); }

    // Frames numbered 1 .. count (frame 1 is the fixture's), then windows
    // numbered 101 ..; the tree shows them.
    void AddScreens(int frames, int windows)
    {
        for (int n = 2; n <= frames; ++n)
            Editor()->NewFrame(n, QString("F%1").arg(n));
        for (int n = 1; n <= windows; ++n)
            Editor()->NewPopupForm(new PopupForm(100 + n, QString("W%1").arg(n), Editor()));
        ReloadTree();
    }

    void ReloadTree()
    {
        Tree()->ClearTree();
        Tree()->LoadTree(false);
    }

    FrameButton* AddButton(quint8 function, int position, const QString& number, Frame* on = nullptr)
    {
        auto* button = new FrameButton(QRectF(-20, -10, 40, 20));
        (on ? on : m_Project.FrameOne())->addItem(button);
        button->setPos(100, 100);
        Window()->RegisterItem(button);
        button->function = function;
        button->targetPos = quint16(position);
        button->targetNo = number;
        return button;
    }

    QAction* Action(const char* name) const { return Child<QAction>(Window(), name); }

    // `object` of the shown screen `on` selected alone and deleted with the
    // main window's Delete command (an undo step that keeps it).
    void DeleteObject(Frame* on, QGraphicsItem* object)
    {
        on->clearSelection();
        object->setSelected(true);
        Window()->on_actDelete_triggered();
    }

    // Presses OK in the next copy dialog (of either kind).
    void AcceptCopyDialog()
    {
        Ui()->onExec = [](QDialog* dialog) {
            QSignalSpy finished(dialog, &QDialog::finished);
            Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
            return !finished.isEmpty() ? finished.first().first().toInt() : int(QDialog::Rejected);
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        Window()->show();
    }

    void init()
    {
        g_ShowMessageOn = true;
        m_Project.Open();
        g_PrjOpened = true;
        ReloadTree();
        m_Project.Settle();
        Utility::ClearMessages();
    }

    void cleanup()
    {
        Tree()->ClearTree();
        g_PrjOpened = false;
        Window()->treeChildIndex = -1;
        g_CurLang = "Chinese";
        m_Project.Close();
    }

    // ---- Moving ----

    // At the ends of a list, or without a current screen, nothing moves and
    // nothing is flagged.
    void moveAtTheEndsDoesNothing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("window");
        QTest::newRow("first frame up") << "actMoveUpFrame_triggered" << 0 << false;
        QTest::newRow("last frame down") << "actMoveDownFrame_triggered" << 2 << false;
        QTest::newRow("first window up") << "actMoveUpPopupForm_triggered" << 0 << true;
        QTest::newRow("last window down") << "actMoveDownPopupForm_triggered" << 1 << true;
        QTest::newRow("no current window down") << "actMoveDownPopupForm_triggered" << -1 << true;
    }
    void moveAtTheEndsDoesNothing()
    {
        QFETCH(QString, slot);
        QFETCH(int, current);
        QFETCH(bool, window);
        AddScreens(3, 2);
        m_Project.Settle();
        (window ? Editor()->curPopupIndex : Editor()->curFrameIndex) = current;
        QVERIFY(QMetaObject::invokeMethod(Window(), qPrintable(slot)));
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)), (QList<int>{1, 2, 3}));
        QCOMPARE(Numbers(AsFrames(Editor()->popupList)), (QList<int>{101, 102}));
        QVERIFY(!QNProject::AnyBackupModified());
    }

    // Frames 2 and 3 (positions 1 and 2) change places, either way: every
    // frame reference follows; window references and number texts stay.
    void moveFrameKeepsFrameReferences_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("current");
        QTest::newRow("down from 1") << "actMoveDownFrame_triggered" << 1;
        QTest::newRow("up from 2") << "actMoveUpFrame_triggered" << 2;
    }
    void moveFrameKeepsFrameReferences()
    {
        QFETCH(QString, slot);
        QFETCH(int, current);
        AddScreens(4, 3);
        Start().startFrame = 2;
        Start().screenSaverFrame = 3;
        Switches() = {Switch(0, 1, "002"), Switch(0, 2, "003"), Switch(1, 1), Switch(0, 3)};
        FrameButton* toSecond = AddButton(FrameButton::OpenFrame, 1, "002");
        FrameButton* toThird = AddButton(FrameButton::OpenFrame, 2, "003");
        FrameButton* toWindow = AddButton(FrameButton::OpenDialog, 2, "103");
        m_Project.Settle();
        Editor()->curFrameIndex = current;

        QVERIFY(QMetaObject::invokeMethod(Window(), qPrintable(slot)));
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)), (QList<int>{1, 3, 2, 4}));
        QCOMPARE(RowTexts(Tree()->itemFrames), (QStringList{"001:F1", "003:F3", "002:F2", "004:F4"}));
        QCOMPARE(Editor()->curFrameIndex, current);
        QCOMPARE(Start().startFrame, qint8(1));
        QCOMPARE(Start().screenSaverFrame, qint8(3));
        QCOMPARE(Switches()[0].frameIndex, quint8(2));
        QCOMPARE(Switches()[1].frameIndex, quint8(1));
        QCOMPARE(Switches()[2].frameIndex, quint8(1));
        QCOMPARE(Switches()[3].frameIndex, quint8(3));
        QCOMPARE(Switches()[0].frameNo, QStringLiteral("002"));
        QCOMPARE(toSecond->targetPos, quint16(2));
        QCOMPARE(toThird->targetPos, quint16(1));
        QCOMPARE(toThird->targetNo, QStringLiteral("003"));
        QCOMPARE(toWindow->targetPos, quint16(2));
        QVERIFY(QNProject::IsBackupModified(2));
        QVERIFY(OutputTexts().isEmpty());
    }

    // A move that carries a one-byte reference past what it can name: the
    // start frame to position 255 (the byte of none), a bit switch or a
    // jump step to 256. Each is reset to the first frame and said to be,
    // as for a deleted frame, rather than left naming another frame.
    void movePastWhatOneByteNames_data()
    {
        QTest::addColumn<int>("moved");   // the frame moved up, to the position before it
        QTest::addColumn<QStringList>("resets");
        QTest::newRow("start frame to 255") << 255 << QStringList{"已重新设置：启动画面"};
        QTest::newRow("switch and jump to 256")
            << 256 << QStringList{"已重新设置：位控制画面切换-0", "已重新设置：多功能按钮 9"};
    }
    void movePastWhatOneByteNames()
    {
        QFETCH(int, moved);
        QFETCH(QStringList, resets);
        AddScreens(257, 0);
        Start().startFrame = qint8(254);
        Root()->plcControl->bitSwFrame = true;
        Switches() = {Switch(0, 255, "256")};
        auto* button = new MultiFuncButton(QRectF(-20, -10, 40, 20));
        m_Project.FrameOne()->addItem(button);
        Window()->RegisterItem(button);
        button->SetControlNo(9);
        StcMultiFunc jump;
        jump.kind = StcMultiFunc::FrameJump;
        jump.targetKind = StcMultiFunc::AFrame;
        jump.targetPos = 255;
        button->steps = {jump};
        m_Project.Settle();

        Editor()->curFrameIndex = moved;
        Window()->actMoveUpFrame_triggered();
        QCOMPARE(OutputTexts(), resets);
        const bool toStart = moved == 255;
        QCOMPARE(int(quint8(Start().startFrame)), toStart ? 0 : 254);
        QCOMPARE(int(Switches()[0].frameIndex), toStart ? 254 : 0);
        QCOMPARE(Switches()[0].frameNo, toStart ? QStringLiteral("256") : QStringLiteral("001"));
        QCOMPARE(int(button->steps[0].targetPos), toStart ? 254 : 0);
    }

    // Window positions are exchanged for frame buttons and bit switches
    // that open windows; frame targets stay.
    void moveWindowKeepsWindowReferences()
    {
        AddScreens(3, 3);
        Switches() = {Switch(1, 2), Switch(1, 1), Switch(0, 2)};
        FrameButton* toSecond = AddButton(FrameButton::OpenDialog, 1, "102");
        FrameButton* toThird = AddButton(FrameButton::OpenDialog, 2, "103");
        FrameButton* toFrame = AddButton(FrameButton::OpenFrame, 2, "003");
        m_Project.Settle();
        Editor()->curPopupIndex = 2;

        Window()->actMoveUpPopupForm_triggered();
        QCOMPARE(Numbers(AsFrames(Editor()->popupList)), (QList<int>{101, 103, 102}));
        QCOMPARE(RowTexts(Tree()->itemDialogs), (QStringList{"101:W1", "103:W3", "102:W2"}));
        QCOMPARE(toSecond->targetPos, quint16(2));
        QCOMPARE(toThird->targetPos, quint16(1));
        QCOMPARE(toFrame->targetPos, quint16(2));
        QCOMPARE(Switches()[0].frameIndex, quint8(1));
        QCOMPARE(Switches()[1].frameIndex, quint8(2));
        QCOMPARE(Switches()[2].frameIndex, quint8(2));
        QVERIFY(QNProject::IsBackupModified(2));
    }

    // What the panel gets: after the change, a save and a reopen, the start
    // frame, a bit switch and a frame button still reach frame 3.
    void panelRecordsReachTheFrameAfterReopen_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("current");  // the frame the command acts on
        QTest::addColumn<int>("position"); // where frame 3 is then
        QTest::newRow("frame 3 moved up") << "actMoveUpFrame_triggered" << 2 << 1;
        QTest::newRow("frame 2 moved down") << "actMoveDownFrame_triggered" << 1 << 1;
        QTest::newRow("frame 3 moved down") << "actMoveDownFrame_triggered" << 2 << 3;
        QTest::newRow("frame 1 deleted") << "actDeleteFrame_triggered" << 0 << 1;
        QTest::newRow("frame 4 deleted") << "actDeleteFrame_triggered" << 3 << 2;
    }
    void panelRecordsReachTheFrameAfterReopen()
    {
        QFETCH(QString, slot);
        QFETCH(int, current);
        QFETCH(int, position);
        AddScreens(4, 1);
        Start().startFrame = 2;
        Root()->plcControl->bitSwFrame = true;
        Switches() = {Switch(0, 2, "003")};
        AddButton(FrameButton::OpenFrame, 2, "003", Editor()->frameList.at(1));
        Editor()->curFrameIndex = current;
        SelectRows(Tree()->itemFrames, {current});
        Ui()->answers = {QMessageBox::Yes};

        QVERIFY(QMetaObject::invokeMethod(Window(), qPrintable(slot)));
        QCOMPARE(Editor()->frameList.at(position)->Number(), 3);
        const QString path = m_Project.App()->FilePath("screens.tq");
        QVERIFY2(QNProject::SavePrj(path, false), qPrintable(OutputTexts().join('\n')));
        QNProject::ClearProject();
        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('\n')));
        m_Project.Adopt(g_HMI);
        QCOMPARE(Root()->editForm->frameList.at(position)->Number(), 3);

        QDir().mkpath(Root()->GetParamDir(104));
        QVERIFY(ParameterFile::Write(*Root(), RecordContext::ForPanel(104)));
        QFile file(Root()->GetParamDir(104) + "/Parameter");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ParameterFrames frames = ReadParameterFrames(file.readAll());
        QCOMPARE(frames.start, position);
        QCOMPARE(frames.firstSwitch, position);
        const FrameButton* button = nullptr;
        for (Frame* frame : Root()->editForm->frameList) {
            for (QGraphicsItem* item : frame->items())
                button = button ? button : dynamic_cast<FrameButton*>(item);
        }
        QVERIFY(button);
        QCOMPARE(RecordPosition(button), position);
    }

    // ---- Deleting ----

    // Deleting every frame is refused before the question; No deletes
    // nothing.
    void frameDeletionRefusedOrDeclined_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("every frame") << QList<int>{0, 1} << QStringList{"至少保留一个画面！"};
        QTest::newRow("No") << QList<int>{1} << QStringList{"是否删除所选画面？"};
    }
    void frameDeletionRefusedOrDeclined()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, messages);
        AddScreens(2, 1);
        m_Project.Settle();
        SelectRows(Tree()->itemFrames, rows);
        Tree()->itemDialogs->child(0)->setSelected(true);
        Ui()->answers = {QMessageBox::No};
        Window()->actDeleteFrame_triggered();
        QCOMPARE(Ui()->MessageTexts(), messages);
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)), (QList<int>{1, 2}));
        QCOMPARE(Tree()->itemFrames->childCount(), 2);
        QVERIFY(!QNProject::AnyBackupModified());
    }

    // Frame 2 (position 1) goes: what pointed at it is set to the first
    // frame and reported; what pointed behind it moves down one place.
    void deletedFrameReferencesAreReset_data()
    {
        QTest::addColumn<bool>("saverOn");
        QTest::addColumn<bool>("bitSwitching");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("all reported") << true << true << false
                                      << QStringList{"已重新设置：启动画面", "已重新设置：屏保画面",
                                                     "已重新设置：多功能按钮 9", "已重新设置：位控制画面切换-1",
                                                     "已重新设置：画面按钮 7"};
        QTest::newRow("saver and switching off")
            << false << false << false
            << QStringList{"已重新设置：启动画面", "已重新设置：多功能按钮 9", "已重新设置：画面按钮 7"};
        QTest::newRow("English") << true << true << true
                                 << QStringList{"Reset: Startup screen", "Reset: Screen saver screen",
                                                "Reset:Multi-Function Button 9", "Reset: Bit Control Screen Switch -1",
                                                "Reset:Frame Button 7"};
    }
    void deletedFrameReferencesAreReset()
    {
        QFETCH(bool, saverOn);
        QFETCH(bool, bitSwitching);
        QFETCH(bool, english);
        QFETCH(QStringList, messages);
        ScopedTranslation translation;
        if (english)
            g_CurLang = "English";
        else
            translation.Remove();
        AddScreens(4, 2);
        Start().startFrame = 1;
        Start().screenSaver = saverOn;
        Start().screenSaverFrame = 1;
        Root()->plcControl->bitSwFrame = bitSwitching;
        Switches() = {Switch(0, 3, "004"), Switch(0, 1, "002"), Switch(1, 1)};
        FrameButton* toDeleted = AddButton(FrameButton::OpenFrame, 1, "002");
        toDeleted->SetControlNo(7);
        FrameButton* toLast = AddButton(FrameButton::OpenFrame, 3, "004");
        FrameButton* toWindow = AddButton(FrameButton::OpenDialog, 1, "102");
        // reported in its turn: after the start and screen-saver frames,
        // before the bit switches and frame buttons
        auto* jumper = new MultiFuncButton(QRectF(-20, -10, 40, 20));
        m_Project.FrameOne()->addItem(jumper);
        Window()->RegisterItem(jumper);
        jumper->SetControlNo(9);
        StcMultiFunc jump;
        jump.kind = StcMultiFunc::FrameJump;
        jump.targetPos = 1;
        jumper->steps = {jump};
        m_Project.Settle();
        SelectRows(Tree()->itemFrames, {1});
        Ui()->answers = {QMessageBox::Yes};

        Window()->actDeleteFrame_triggered();
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)), (QList<int>{1, 3, 4}));
        QCOMPARE(RowTexts(Tree()->itemFrames), (QStringList{"001:F1", "003:F3", "004:F4"}));
        QCOMPARE(OutputTexts(), messages);
        for (const OutputRow& row : OutputRows())
            QCOMPARE(row.icon, LevelIcon(1));
        QCOMPARE(Start().startFrame, qint8(0));
        QCOMPARE(Start().screenSaverFrame, qint8(0));
        QCOMPARE(Switches()[0].frameIndex, quint8(2));
        QCOMPARE(Switches()[1].frameIndex, quint8(0));
        QCOMPARE(Switches()[1].frameNo, QStringLiteral("001"));
        QCOMPARE(Switches()[2].frameIndex, quint8(1));
        QCOMPARE(toDeleted->targetPos, quint16(0));
        QCOMPARE(toDeleted->targetNo, QStringLiteral("001"));
        QCOMPARE(toLast->targetPos, quint16(2));
        QCOMPARE(toWindow->targetPos, quint16(1));
        // the first frame is shown and selected
        QCOMPARE(Window()->ShownFrame(), Editor()->frameList.first());
        QCOMPARE(Editor()->curFrameIndex, 0);
        QCOMPARE(Tree()->treePrj->selectedItems(), QList<QTreeWidgetItem*>{Tree()->itemFrames->child(0)});
        QVERIFY(QNProject::IsBackupModified(0));
    }

    // A frame button opens the screen its number text names, whatever
    // position it kept (a stored project keeps only the position's low
    // byte): a deletion resets only a button whose screen goes, and keeps
    // the others on their screens.
    void aButtonIsJudgedByTheScreenItsNumberNames_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<int>("kept");    // the position the button kept
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("deleted"); // the row deleted
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("reset");
        QTest::newRow("frame 3 kept as the deleted frame 2") << false << 1 << "003" << 1 << 1 << false;
        QTest::newRow("window 102 kept as the deleted window 101") << true << 0 << "102" << 0 << 0 << false;
        QTest::newRow("frame 2 deleted, kept as frame 3") << false << 2 << "002" << 1 << 0 << true;
        QTest::newRow("window 101 deleted, kept as window 102") << true << 1 << "101" << 0 << 0 << true;
    }
    void aButtonIsJudgedByTheScreenItsNumberNames()
    {
        QFETCH(bool, window);
        QFETCH(int, kept);
        QFETCH(QString, number);
        QFETCH(int, deleted);
        QFETCH(int, position);
        QFETCH(bool, reset);
        AddScreens(3, 2);
        const quint8 function = window ? FrameButton::OpenDialog : FrameButton::OpenFrame;
        FrameButton* button = AddButton(function, kept, number);
        button->SetControlNo(5);
        m_Project.Settle();
        SelectRows(window ? Tree()->itemDialogs : Tree()->itemFrames, {deleted});
        Ui()->answers = {QMessageBox::Yes};

        if (window)
            Window()->actDeletePopupForm_triggered();
        else
            Window()->actDeleteFrame_triggered();
        QCOMPARE(button->function, reset ? quint8(FrameButton::OpenFrame) : function);
        QCOMPARE(button->targetNo, reset ? QStringLiteral("001") : number);
        QCOMPARE(button->targetPos, quint16(position));
        QCOMPARE(OutputTexts(), reset ? QStringList{"已重新设置：画面按钮 5"} : QStringList());
    }

    // Two frames in one command: each deletion adjusts against the
    // positions the previous one left; a frame before the start frame
    // moves it silently.
    void twoFramesDeletedInOneCommand()
    {
        AddScreens(5, 0);
        Start().startFrame = 4;
        FrameButton* toLast = AddButton(FrameButton::OpenFrame, 4, "005");
        FrameButton* toThird = AddButton(FrameButton::OpenFrame, 2, "003");
        SelectRows(Tree()->itemFrames, {1, 3});
        Ui()->answers = {QMessageBox::Yes};
        Window()->actDeleteFrame_triggered();
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)), (QList<int>{1, 3, 5}));
        QCOMPARE(Start().startFrame, qint8(2));
        QCOMPARE(toLast->targetPos, quint16(2));
        QCOMPARE(toThird->targetPos, quint16(1));
        QVERIFY(OutputTexts().isEmpty());
    }

    // A deleted common screen turns the screens that used it into standard
    // screens, one message each; users of another common screen stay.
    void deletedCommonScreenReleasesItsUsers_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("frame") << false
                               << QStringList{"画面ID: 3 : 画面属性已被修改为标准画面",
                                              "画面ID: 4 : 画面属性已被修改为标准画面"};
        QTest::newRow("window") << true
                                << QStringList{"窗口ID: 103 : 画面属性已被修改为标准画面",
                                               "窗口ID: 104 : 画面属性已被修改为标准画面"};
    }
    void deletedCommonScreenReleasesItsUsers()
    {
        QFETCH(bool, window);
        QFETCH(QStringList, messages);
        AddScreens(5, 5);
        const QList<Frame*> screens = window ? AsFrames(Editor()->popupList) : AsFrames(Editor()->frameList);
        const int common = screens.at(1)->Number();
        screens.at(1)->Prop().screenKind = 1;
        screens.at(0)->Prop().screenKind = 1;
        for (int i : {2, 3, 4}) {
            screens.at(i)->Prop().screenKind = 2;
            screens.at(i)->Prop().commonNo = qint16(i == 4 ? screens.at(0)->Number() : common);
        }
        SelectRows(window ? Tree()->itemDialogs : Tree()->itemFrames, {1});
        Ui()->answers = {QMessageBox::Yes};
        QVERIFY(QMetaObject::invokeMethod(Window(), window ? "actDeletePopupForm_triggered" : "actDeleteFrame_triggered"));
        QCOMPARE(OutputTexts(), messages);
        for (int i : {2, 3})
            QCOMPARE(screens.at(i)->Prop().commonNo, qint16(-1));
        QCOMPARE(screens.at(2)->Prop().screenKind, quint8(0));
        QCOMPARE(screens.at(4)->Prop().screenKind, quint8(2));
    }

    // A deleted window: frame buttons and bit switches that opened it now
    // open the first frame; those that opened a later window follow it.
    // Without windows left the editor shows the first frame.
    void deletedWindowReferencesTurnToTheFirstFrame_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("shownKind");
        QTest::addColumn<int>("currentWindow");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("windows left") << 3 << 1 << 0
                                      << QStringList{"已重新设置：位控制画面切换-0", "已重新设置：画面按钮 3"};
        // the references to the last window are references to the deleted one
        QTest::newRow("the last window") << 1 << 0 << -1
                                         << QStringList{"已重新设置：位控制画面切换-0", "已重新设置：位控制画面切换-2",
                                                        "已重新设置：画面按钮 4", "已重新设置：画面按钮 3"};
    }
    void deletedWindowReferencesTurnToTheFirstFrame()
    {
        QFETCH(int, windows);
        QFETCH(int, shownKind);
        QFETCH(int, currentWindow);
        QFETCH(QStringList, messages);
        AddScreens(2, windows);
        Root()->plcControl->bitSwFrame = true;
        Switches() = {Switch(1, 0, "101"), Switch(0, 0, "001"), Switch(1, windows - 1)};
        FrameButton* toDeleted = AddButton(FrameButton::OpenDialog, 0, "101");
        toDeleted->SetControlNo(3);
        FrameButton* toLast = AddButton(FrameButton::OpenDialog, windows - 1, "10x");
        toLast->SetControlNo(4);
        FrameButton* toFrame = AddButton(FrameButton::OpenFrame, 1, "002");
        m_Project.Settle();
        SelectRows(Tree()->itemDialogs, {0});
        Ui()->answers = {QMessageBox::Yes};

        Window()->actDeletePopupForm_triggered();
        QCOMPARE(Ui()->MessageTexts(), QStringList{"是否删除所选窗口？"});
        QCOMPARE(Editor()->popupList.size(), windows - 1);
        QCOMPARE(Tree()->itemDialogs->childCount(), windows - 1);
        QCOMPARE(toDeleted->function, quint8(FrameButton::OpenFrame));
        QCOMPARE(toDeleted->targetPos, quint16(0));
        QCOMPARE(toDeleted->targetNo, QStringLiteral("001"));
        QCOMPARE(Switches()[0].switchType, qint8(0));
        QCOMPARE(Switches()[0].frameIndex, quint8(0));
        QCOMPARE(Switches()[0].frameNo, QStringLiteral("001"));
        QCOMPARE(Switches()[1].frameIndex, quint8(0));
        QCOMPARE(toFrame->targetPos, quint16(1));
        QCOMPARE(toFrame->function, quint8(FrameButton::OpenFrame));
        QCOMPARE(toLast->targetPos, quint16(qMax(windows - 2, 0)));
        QCOMPARE(Switches()[2].frameIndex, quint8(qMax(windows - 2, 0)));
        QCOMPARE(OutputTexts(), messages);
        QCOMPARE(Editor()->curScreenKind, shownKind);
        QCOMPARE(Editor()->curPopupIndex, currentWindow);
        QVERIFY(QNProject::IsBackupModified(0));
    }

    // The frame-jump steps of multi-function buttons follow the frames and
    // windows they open through moves and deletions; a step whose screen is
    // deleted opens the first frame, and the button is named.
    void jumpStepsFollowTheirScreens()
    {
        AddScreens(4, 3);
        const auto jumper = [this](quint8 target, quint8 position, qint16 number) {
            auto* button = new MultiFuncButton(QRectF(-20, -10, 40, 20));
            m_Project.FrameOne()->addItem(button);
            Window()->RegisterItem(button);
            button->SetControlNo(number);
            StcMultiFunc jump;
            jump.kind = StcMultiFunc::FrameJump;
            jump.targetKind = target;
            jump.targetPos = position;
            StcMultiFunc coil;
            button->steps = {coil, jump};
            return &button->steps[1];
        };
        StcMultiFunc* toFrame = jumper(StcMultiFunc::AFrame, 1, 5);
        StcMultiFunc* toWindow = jumper(StcMultiFunc::AWindow, 2, 6);
        StcMultiFunc* toPrevious = jumper(StcMultiFunc::PreviousFrame, 1, 8);
        m_Project.Settle();

        Editor()->curFrameIndex = 1;
        Window()->actMoveDownFrame_triggered();
        QCOMPARE(toFrame->targetPos, quint8(2));
        QCOMPARE(toWindow->targetPos, quint8(2));
        QCOMPARE(toPrevious->targetPos, quint8(1));
        Editor()->curPopupIndex = 2;
        Window()->actMoveUpPopupForm_triggered();
        QCOMPARE(toWindow->targetPos, quint8(1));
        QCOMPARE(toFrame->targetPos, quint8(2));
        QVERIFY(OutputTexts().isEmpty());

        SelectRows(Tree()->itemDialogs, {0});
        Ui()->answers = {QMessageBox::Yes};
        Window()->actDeletePopupForm_triggered();
        QCOMPARE(toWindow->targetPos, quint8(0));
        QCOMPARE(toWindow->targetKind, quint8(StcMultiFunc::AWindow));

        SelectRows(Tree()->itemFrames, {2});
        Ui()->answers = {QMessageBox::Yes};
        Window()->actDeleteFrame_triggered();
        QCOMPARE(toFrame->targetKind, quint8(StcMultiFunc::AFrame));
        QCOMPARE(toFrame->targetPos, quint8(0));
        QCOMPARE(toPrevious->targetPos, quint8(1));
        QCOMPARE(OutputTexts(), QStringList{"已重新设置：多功能按钮 5"});
    }

    // A button on the frame that is deleted goes with it: its jump to that
    // frame, or to one after it, is not reported as reset.
    void buttonsOfADeletedFrameAreNotReported()
    {
        AddScreens(3, 0);
        Frame* second = Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 1);
        QVERIFY(second);
        for (quint8 position : {quint8(1), quint8(2)}) {
            auto* button = new MultiFuncButton(QRectF(-20, -10, 40, 20));
            second->addItem(button);
            button->setPos(100, 100 + 40 * position);
            Window()->RegisterItem(button);
            button->SetControlNo(20 + position);
            StcMultiFunc jump;
            jump.kind = StcMultiFunc::FrameJump;
            jump.targetKind = StcMultiFunc::AFrame;
            jump.targetPos = position;
            button->steps = {jump};
        }
        m_Project.Settle();
        Utility::ClearMessages();

        Editor()->curFrameIndex = 1;
        SelectRows(Tree()->itemFrames, {1});
        Ui()->answers = {QMessageBox::Yes};
        Window()->actDeleteFrame_triggered();
        QCOMPARE(Editor()->frameList.size(), 2);
        QCOMPARE(OutputTexts(), QStringList());
    }

    // A frame jump that undo brings back opens the frame it named, after the
    // frames were moved or deleted in between: the jump of an edit taken
    // back or done again, and that of a button deleted and put back. A jump
    // to a deleted frame opens the first frame; only the button on its
    // screen is reported, as the others are not in the project at the time.
    void jumpsKeptForUndoFollowTheirFrames_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("current"); // the frame the command acts on
        QTest::addColumn<int>("second");  // where frame 2 is then
        QTest::addColumn<int>("third");   // where frame 3 is then (0: deleted)
        QTest::addColumn<bool>("reported"); // the edited button, whose jump was to frame 3
        QTest::newRow("frame 3 moved up") << "actMoveUpFrame_triggered" << 2 << 2 << 1 << false;
        QTest::newRow("frame 1 moved down") << "actMoveDownFrame_triggered" << 0 << 0 << 2 << false;
        QTest::newRow("frame 1 deleted") << "actDeleteFrame_triggered" << 0 << 0 << 1 << false;
        QTest::newRow("frame 3 deleted") << "actDeleteFrame_triggered" << 2 << 1 << 0 << true;
    }
    void jumpsKeptForUndoFollowTheirFrames()
    {
        QFETCH(QString, slot);
        QFETCH(int, current);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(bool, reported);
        AddScreens(4, 0);
        // on frame 4, which no row moves or deletes
        Frame* four = Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 3);
        QVERIFY(four);
        // a start frame that no row resets, so that nothing is reported
        Start().startFrame = 3;
        const auto jumper = [this, four](quint8 position) {
            auto* button = new MultiFuncButton(QRectF(-20, -10, 40, 20));
            four->addItem(button);
            button->setPos(100, 100);
            Window()->RegisterItem(button);
            StcMultiFunc jump;
            jump.kind = StcMultiFunc::FrameJump;
            jump.targetKind = StcMultiFunc::AFrame;
            jump.targetPos = position;
            button->steps = {jump};
            return button;
        };
        // an edit from frame 2 to frame 3, through the command of the dialog's OK
        MultiFuncButton* edited = jumper(1);
        MultiFuncButton dialogCopy(QRectF(-20, -10, 40, 20));
        dialogCopy.CopyFrom(*edited);
        dialogCopy.steps[0].targetPos = 2;
        Window()->itemEdited({edited, &dialogCopy});
        QCOMPARE(edited->steps[0].targetPos, quint8(2));
        // a button to frame 3, deleted
        MultiFuncButton* removed = jumper(2);
        DeleteObject(four, removed);
        QVERIFY(!removed->scene());
        m_Project.Settle();
        Utility::ClearMessages();

        Editor()->curFrameIndex = current;
        SelectRows(Tree()->itemFrames, {current});
        Ui()->answers = {QMessageBox::Yes};
        QVERIFY(QMetaObject::invokeMethod(Window(), qPrintable(slot)));
        QCOMPARE(Editor()->frameList.at(second)->Number(), 2);
        const QString report = QString("已重新设置：多功能按钮 %1").arg(edited->GetControlNo());
        QCOMPARE(OutputTexts(), reported ? QStringList{report} : QStringList());

        QUndoStack* undo = Window()->UndoStack();
        undo->undo();
        QCOMPARE(removed->scene(), four);
        QCOMPARE(removed->steps[0].targetPos, quint8(third));
        QCOMPARE(removed->steps[0].targetKind, quint8(StcMultiFunc::AFrame));
        undo->undo();
        QCOMPARE(edited->steps[0].targetPos, quint8(second));
        undo->redo();
        QCOMPARE(edited->steps[0].targetPos, quint8(third));
        QCOMPARE(edited->steps[0].targetKind, quint8(StcMultiFunc::AFrame));
    }

    // A frame button that undo brings back opens the screen it named, after
    // that screen was renumbered in its dialog, or the first frame after
    // that screen was deleted: the button of an edit taken back or done
    // again, and a button deleted and put back. A button to another screen
    // is left as it was.
    void frameButtonsKeptForUndoFollowTheirScreens_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("renumber"); // else the screen is deleted
        QTest::addColumn<QString>("expected"); // what the buttons to it then name
        QTest::newRow("frame 3 renumbered") << false << true << "030";
        QTest::newRow("frame 3 deleted") << false << false << "001";
        QTest::newRow("window 102 renumbered") << true << true << "030";
        QTest::newRow("window 102 deleted") << true << false << "001";
    }
    void frameButtonsKeptForUndoFollowTheirScreens()
    {
        QFETCH(bool, window);
        QFETCH(bool, renumber);
        QFETCH(QString, expected);
        AddScreens(4, 2);
        // on frame 4, which no row renumbers or deletes
        Frame* four = Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 3);
        QVERIFY(four);
        const quint8 function = window ? FrameButton::OpenDialog : FrameButton::OpenFrame;
        const QString target = window ? "102" : "003";
        const int position = window ? 1 : 2;
        const auto button = [&](const QString& number, int at) { return AddButton(function, at, number, four); };
        // an edit from the other screen to the target, through the command of the dialog's OK
        FrameButton* edited = button(window ? "101" : "002", position - 1);
        FrameButton dialogCopy(QRectF(-20, -10, 40, 20));
        dialogCopy.CopyFrom(*edited);
        dialogCopy.targetNo = target;
        dialogCopy.targetPos = quint16(position);
        Window()->itemEdited({edited, &dialogCopy});
        QCOMPARE(edited->targetNo, target);
        // a button to the target, deleted
        FrameButton* removed = button(target, position);
        DeleteObject(four, removed);
        QVERIFY(!removed->scene());
        // a button to the other screen, deleted too
        FrameButton* other = button(window ? "101" : "002", position - 1);
        DeleteObject(four, other);
        m_Project.Settle();

        if (renumber) {
            Frame* screen = window ? static_cast<Frame*>(Editor()->popupList.at(position)) : Editor()->frameList.at(position);
            if (window)
                Editor()->curPopupIndex = position;
            else
                Editor()->curFrameIndex = position;
            QPointer<QDialog> dialog(window ? static_cast<QDialog*>(new PopupFormDlg(false, static_cast<PopupForm*>(screen)))
                                            : new FrameDlg(false, screen));
            Child<QSpinBox>(dialog, window ? "spinFormID" : "spinFrameID")->setValue(30);
            QVERIFY(PressOk(dialog));
            QCOMPARE(screen->Number(), 30);
        } else {
            SelectRows(window ? Tree()->itemDialogs : Tree()->itemFrames, {position});
            Ui()->answers = {QMessageBox::Yes};
            if (window)
                Window()->actDeletePopupForm_triggered();
            else
                Window()->actDeleteFrame_triggered();
        }

        const quint8 after = renumber ? function : quint8(FrameButton::OpenFrame);
        QUndoStack* undo = Window()->UndoStack();
        undo->undo();
        QCOMPARE(other->scene(), four);
        QCOMPARE(other->function, function);
        QCOMPARE(other->targetNo, QString(window ? "101" : "002"));
        undo->undo();
        QCOMPARE(removed->scene(), four);
        QCOMPARE(removed->targetNo, expected);
        QCOMPARE(removed->function, after);
        undo->undo();
        QCOMPARE(edited->targetNo, QString(window ? "101" : "002"));
        undo->redo();
        QCOMPARE(edited->targetNo, expected);
        QCOMPARE(edited->function, after);
    }

    // The steps a deleted frame leaves on the undo stack act on that frame
    // alone, which stays out of the project: undone and redone among the
    // steps of a frame that stays, they neither bring it back nor put its
    // objects on another screen, and the other frame's step still undoes
    // and redoes.
    void stepsOfADeletedFrameStayWithIt()
    {
        AddScreens(3, 0);
        Frame* one = m_Project.FrameOne();
        Frame* two = Editor()->frameList.at(1);
        FrameButton* onOne = AddButton(FrameButton::OpenFrame, 0, "001", one);
        FrameButton* onTwo = AddButton(FrameButton::OpenFrame, 0, "001", two);
        Editor()->ShowFrame(one);
        DeleteObject(one, onOne);
        Editor()->ShowFrame(two);
        DeleteObject(two, onTwo);
        SelectRows(Tree()->itemFrames, {1});
        Ui()->answers = {QMessageBox::Yes};
        Window()->actDeleteFrame_triggered();
        QCOMPARE(Numbers(Editor()->frameList), (QList<int>{1, 3}));

        QUndoStack* undo = Window()->UndoStack();
        const auto onListedScreen = [&](QGraphicsItem* item) {
            return item->scene() && Editor()->frameList.contains(static_cast<Frame*>(item->scene()));
        };
        for (int round = 0; round < 2; ++round) {
            while (undo->canUndo())
                undo->undo();
            QCOMPARE(onOne->scene(), static_cast<QGraphicsScene*>(one));
            QVERIFY(!onListedScreen(onTwo));
            while (undo->canRedo())
                undo->redo();
            QVERIFY(!onOne->scene());
            QVERIFY(!onListedScreen(onTwo));
            QCOMPARE(Numbers(Editor()->frameList), (QList<int>{1, 3}));
        }
    }

    // A frame button the clipboard holds follows the frames of the project
    // it was copied in: one that opened a deleted frame opens the first
    // frame. A deletion in another project opened since leaves it opening
    // the frame of its own project.
    void clipboardButtonsFollowTheirOwnProject_data()
    {
        QTest::addColumn<bool>("sameProject");
        QTest::addColumn<bool>("savedAs");     // saved under a name after the copy
        QTest::addColumn<QString>("pasted");   // the frame the pasted button opens
        QTest::newRow("the project it was copied in") << true << false << "001";
        QTest::newRow("the same project saved under a name since") << true << true << "001";
        QTest::newRow("another project never saved") << false << false << "003";
    }
    void clipboardButtonsFollowTheirOwnProject()
    {
        QFETCH(bool, sameProject);
        QFETCH(bool, savedAs);
        QFETCH(QString, pasted);
        g_CurPrjPath.clear();
        AddScreens(3, 0);
        FrameButton* toThird = AddButton(FrameButton::OpenFrame, 2, "003");
        Frame* one = m_Project.FrameOne();
        Editor()->ShowFrame(one);
        SelectOnly(one, {toThird});
        Window()->on_actCopy_triggered();
        if (savedAs)
            g_CurPrjPath = m_Project.App()->FilePath("named.tq");
        if (!sameProject) {
            Tree()->ClearTree();
            m_Project.Close();
            m_Project.Open();
            AddScreens(3, 0);
        }
        SelectRows(Tree()->itemFrames, {2});
        Ui()->answers = {QMessageBox::Yes};
        Window()->actDeleteFrame_triggered();
        Frame* shown = m_Project.FrameOne();
        Editor()->ShowFrame(shown);
        shown->clearSelection();
        Window()->on_actPaste_triggered();
        const QList<QGraphicsItem*> selected = shown->selectedItems();
        QCOMPARE(selected.size(), 1);
        auto* button = dynamic_cast<FrameButton*>(selected.first());
        QVERIFY(button);
        QCOMPARE(button->targetNo, pasted);
    }

    // The menu command deletes what the editor shows the kind of.
    void deleteMenuCommandFollowsTheShownKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("frame") << 0 << QStringList{"是否删除所选画面？"};
        QTest::newRow("window") << 1 << QStringList{"是否删除所选窗口？"};
        QTest::newRow("system window") << 2 << QStringList();
    }
    void deleteMenuCommandFollowsTheShownKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, messages);
        AddScreens(2, 1);
        Editor()->curScreenKind = kind;
        Ui()->answers = {QMessageBox::No};
        QVERIFY(Action("actDeleteFrameForm")->isEnabled());
        Action("actDeleteFrameForm")->trigger();
        QCOMPARE(Ui()->MessageTexts(), messages);
    }

    // Showing a screen from a list (the address list's or the output
    // window's double-click) marks that screen's row alone: the frame the
    // user had marked before is no longer one that a deletion takes.
    void aShownScreenIsTheOnlyOneMarked_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("frames");
        QTest::addColumn<int>("windows");
        QTest::newRow("frame 2 shown") << int(FrameEditForm::FrameScreens) << QStringList{"是否删除所选画面？"}
                                       << QList<int>{1} << 1;
        QTest::newRow("window shown") << int(FrameEditForm::PopupScreens) << QStringList{"是否删除所选窗口？"}
                                      << QList<int>{1, 2} << 0;
    }
    void aShownScreenIsTheOnlyOneMarked()
    {
        QFETCH(int, list);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, frames);
        QFETCH(int, windows);
        AddScreens(2, 1);
        SelectRows(Tree()->itemFrames, {0});
        Editor()->ShowListedScreen(FrameEditForm::ScreenList(list), list == FrameEditForm::FrameScreens ? 1 : 0);
        Ui()->answers = {QMessageBox::Yes};
        Action("actDeleteFrameForm")->trigger();
        QCOMPARE(Ui()->MessageTexts(), messages);
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)), frames);
        QCOMPARE(Editor()->popupList.size(), windows);
    }

    // The tree's Delete key leads to the deletions.
    void treeDeleteKeyDeletes()
    {
        AddScreens(3, 1);
        SelectRows(Tree()->itemFrames, {2});
        Ui()->answers = {QMessageBox::Yes};
        QTest::keyClick(Tree()->treePrj, Qt::Key_Delete);
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)), (QList<int>{1, 2}));
        SelectRows(Tree()->itemDialogs, {0});
        Ui()->answers = {QMessageBox::Yes};
        QTest::keyClick(Tree()->treePrj, Qt::Key_Delete);
        QVERIFY(Editor()->popupList.isEmpty());
    }

    // ---- Copying ----

    // The shown screen's objects are duplicated into the new screen with
    // the smallest free control numbers, a group as one with its members;
    // the macros are copied; Undo empties the new screen, which stays.
    void copyDuplicatesObjectsAndMacros_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("frame") << false;
        QTest::newRow("window") << true;
    }
    void copyDuplicatesObjectsAndMacros()
    {
        QFETCH(bool, window);
        AddScreens(1, 1);
        Frame* source = window ? static_cast<Frame*>(Editor()->popupList.first()) : m_Project.FrameOne();
        if (!window)
            Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 0);
        FrameButton* single = AddButton(FrameButton::OpenFrame, 0, "001", source);
        single->SetControlNo(0);
        FrameButton* second = AddButton(FrameButton::OpenFrame, 0, "001", source);
        second->SetControlNo(1);
        second->setPos(300, 200);
        FrameButton* member = AddButton(FrameButton::OpenFrame, 0, "001", source);
        member->SetControlNo(7);
        FrameButton* otherMember = AddButton(FrameButton::OpenFrame, 0, "001", source);
        otherMember->SetControlNo(8);
        otherMember->setPos(150, 150);
        auto* other = new WordButton(QRectF(-20, -10, 40, 20));
        source->addItem(other);
        other->setPos(150, 200);
        GraphicsItemGroup* group = source->CreateItemGroup({member, otherMember, other}, true);
        QVERIFY(group);
        // the periodic rebuild of the type lists sees the numbers
        Editor()->UpdateControlList_Tick();
        StcMacro init;
        init.name = "Enter";
        source->GetMacroData()->initMacros = {init};
        source->GetMacroData()->timerMacros = {init, init};
        const int frames = Editor()->frameList.size(), windows = Editor()->popupList.size();
        AcceptCopyDialog();

        Action("actCopyFrameForm")->trigger();
        QCOMPARE(Editor()->frameList.size(), frames + (window ? 0 : 1));
        QCOMPARE(Editor()->popupList.size(), windows + (window ? 1 : 0));
        Frame* copy = window ? static_cast<Frame*>(Editor()->popupList.last()) : Editor()->frameList.last();
        QCOMPARE(Window()->ShownFrame(), copy);
        QCOMPARE(copy->Name(), source->Name() + "_1");
        const QList<QGraphicsItem*> copied = TopLevel(copy);
        QCOMPARE(copied.size(), 3);
        // in stacking order, each with the smallest number its class has free
        QCOMPARE(copied.at(0)->type(), int(FrameButton::Type));
        QCOMPARE(static_cast<FrameButton*>(copied.at(0))->GetControlNo(), qint16(2));
        QCOMPARE(static_cast<FrameButton*>(copied.at(1))->GetControlNo(), qint16(3));
        QCOMPARE(copied.at(0)->pos(), single->pos());
        QCOMPARE(copied.at(1)->pos(), second->pos());
        auto* copiedGroup = dynamic_cast<GraphicsItemGroup*>(copied.at(2));
        QVERIFY(copiedGroup);
        QList<int> memberNumbers;
        for (QGraphicsItem* item : copiedGroup->Members())
            memberNumbers << dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item)->GetControlNo();
        std::sort(memberNumbers.begin(), memberNumbers.end());
        // members of one class take one number each
        QCOMPARE(memberNumbers, (QList<int>{1, 4, 5}));
        QCOMPARE(copy->GetMacroData()->initMacros.size(), 1);
        QCOMPARE(copy->GetMacroData()->initMacros.first().name, QStringLiteral("Enter"));
        QCOMPARE(copy->GetMacroData()->timerMacros.size(), 2);
        source->GetMacroData()->initMacros.clear();
        QCOMPARE(copy->GetMacroData()->initMacros.size(), 1);
        QCOMPARE(TopLevel(source).size(), 3);

        Stack()->undo();
        QVERIFY(TopLevel(copy).isEmpty());
        QCOMPARE(Editor()->frameList.size() + Editor()->popupList.size(), frames + windows + 1);
        Stack()->redo();
        QCOMPARE(TopLevel(copy).size(), 3);
    }

    // Without a project, with the editor hidden, on a cancelled dialog or
    // when the shown screen is not a window for the window copy, nothing
    // is made.
    void copyThatCannotActMakesNothing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("no project") << "actCopyFrame_triggered" << "closed" << 0;
        QTest::newRow("editor hidden") << "actCopyFrame_triggered" << "hidden" << 0;
        QTest::newRow("cancelled") << "actCopyFrame_triggered" << "cancel" << 1;
        QTest::newRow("window copy on a frame") << "actCopyPopupForm_triggered" << "" << 0;
    }
    void copyThatCannotActMakesNothing()
    {
        QFETCH(QString, slot);
        QFETCH(QString, condition);
        QFETCH(int, dialogs);
        AddScreens(1, 1);
        Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 0);
        AddButton(FrameButton::OpenFrame, 0, "001");
        if (condition == "closed")
            g_PrjOpened = false;
        if (condition == "hidden")
            Editor()->hide();
        Ui()->onExec = [](QDialog*) { return int(QDialog::Rejected); };
        QVERIFY(QMetaObject::invokeMethod(Window(), qPrintable(slot)));
        Editor()->show();
        QCOMPARE(Ui()->execed.size(), dialogs);
        QCOMPARE(Editor()->frameList.size(), 1);
        QCOMPARE(Editor()->popupList.size(), 1);
        QCOMPARE(Stack()->count(), 0);
    }

    // Ctrl+C in the tree copies the frame or the window shown.
    void treeCopyKeyCopies()
    {
        AddScreens(1, 1);
        AcceptCopyDialog();
        SelectRows(Tree()->itemDialogs, {0});
        QTest::keyClick(Tree()->treePrj, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Editor()->popupList.size(), 2);
        SelectRows(Tree()->itemFrames, {0});
        Editor()->ShowListedScreen(FrameEditForm::FrameScreens, 0);
        QTest::keyClick(Tree()->treePrj, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Numbers(AsFrames(Editor()->frameList)).size(), 2);
        QCOMPARE(RowTexts(Tree()->itemFrames).size(), 2);
    }

    // ---- History-data groups and recipes ----

    // The group (recipe) at the tree child index goes; the rows after it
    // are renumbered; the size estimate starts again, or is 0 without
    // groups left. No keeps everything.
    void dataSetDeletion_data()
    {
        QTest::addColumn<bool>("recipes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("rows");
        for (bool recipes : {false, true}) {
            const char* kind = recipes ? "recipe: " : "group: ";
            QTest::newRow(qPrintable(kind + QString("first of three"))) << recipes << 3 << 0 << int(QMessageBox::Yes)
                                                                        << QStringList{"00:B", "01:C"};
            QTest::newRow(qPrintable(kind + QString("middle of three"))) << recipes << 3 << 1 << int(QMessageBox::Yes)
                                                                         << QStringList{"00:A", "01:C"};
            QTest::newRow(qPrintable(kind + QString("the only one"))) << recipes << 1 << 0 << int(QMessageBox::Yes)
                                                                      << QStringList();
            QTest::newRow(qPrintable(kind + QString("No"))) << recipes << 2 << 0 << int(QMessageBox::No)
                                                            << QStringList{"00:A", "01:B"};
        }
    }
    void dataSetDeletion()
    {
        QFETCH(bool, recipes);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(int, answer);
        QFETCH(QStringList, rows);
        HisdataSampleSet* groups = Root()->hisdataSampleSet;
        RecipeDataSet* recipeSet = Root()->recipeDataSet;
        for (int i = 0; i < count; ++i) {
            const QString name(QChar('A' + i));
            if (recipes) {
                recipeSet->recipes << StcRecipe();
                recipeSet->recipes.last().name = name;
            } else {
                groups->groups << StcHisdataSample();
                groups->groups.last().name = name;
            }
        }
        DataBaseEstimate* estimate = Root()->dataBaseEstimate;
        const DataBaseEstimate::Kind kind = recipes ? DataBaseEstimate::Recipe : DataBaseEstimate::History;
        estimate->SetResult(kind, {4096, true});
        ReloadTree();
        m_Project.Settle();
        const int runsBefore = estimate->FinishedRuns(kind);
        Window()->treeChildIndex = index;
        Ui()->answers = {QMessageBox::StandardButton(answer)};

        QVERIFY(QMetaObject::invokeMethod(Window(), recipes ? "actRecipeDel_triggered" : "actHisdataDel_triggered"));
        QCOMPARE(Ui()->MessageTexts(), QStringList{recipes ? "是否删除所选配方？" : "是否删除所选历史数据组？"});
        QCOMPARE(RowTexts(recipes ? Tree()->itemRecipe : Tree()->itemHisdata), rows);
        QCOMPARE(recipes ? recipeSet->recipes.size() : groups->groups.size(), rows.size());
        const bool deleted = answer == QMessageBox::Yes;
        QCOMPARE(QNProject::IsBackupModified(4), deleted);
        QVERIFY(estimate->Wait(kind, 10000));
        QCOMPARE(estimate->FinishedRuns(kind) - runsBefore, deleted && !rows.isEmpty() ? 1 : 0);
        if (deleted && rows.isEmpty())
            QCOMPARE(estimate->Result(kind).size, qint64(0));
        QCOMPARE(Window()->treeChildIndex, index);
    }

    // While the set's estimate runs the deletion is refused after the
    // question, with nothing changed.
    void dataSetDeletionWaitsForTheEstimate_data()
    {
        QTest::addColumn<bool>("recipes");
        QTest::newRow("group") << false;
        QTest::newRow("recipe") << true;
    }
    void dataSetDeletionWaitsForTheEstimate()
    {
        QFETCH(bool, recipes);
        Root()->hisdataSampleSet->groups << StcHisdataSample();
        Root()->recipeDataSet->recipes << StcRecipe();
        ReloadTree();
        m_Project.Settle();
        DataBaseEstimate* estimate = Root()->dataBaseEstimate;
        const DataBaseEstimate::Kind kind = recipes ? DataBaseEstimate::Recipe : DataBaseEstimate::History;
        Window()->treeChildIndex = 0;
        Ui()->answers = {QMessageBox::Yes};
        {
            // the estimate waits for the database lock the test holds
            QMutexLocker hold(&g_DataBaseMutex);
            estimate->Start(kind);
            QVERIFY(QTest::qWaitFor([estimate, kind] { return estimate->IsRunning(kind); }, 5000));
            QVERIFY(QMetaObject::invokeMethod(Window(), recipes ? "actRecipeDel_triggered" : "actHisdataDel_triggered"));
        }
        QVERIFY(estimate->Wait(kind, 10000));
        QCOMPARE(Ui()->MessageTexts(),
                 (QStringList{recipes ? "是否删除所选配方？" : "是否删除所选历史数据组？",
                              recipes ? "正在计算配方数据库容量！请等待计算完成后操作！！"
                                      : "正在计算历史数据库容量！请等待计算完成后操作！！"}));
        QCOMPARE(Root()->hisdataSampleSet->groups.size(), 1);
        QCOMPARE(Root()->recipeDataSet->recipes.size(), 1);
        QCOMPARE(Tree()->itemRecipe->childCount(), 1);
        QVERIFY(!QNProject::AnyBackupModified());
    }
};

QTEST_MAIN(TestScreenList)
#include "tst_screenlist.moc"
