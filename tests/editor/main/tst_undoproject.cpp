// Every editing command of the main window on real objects of a shown
// frame or pop-up window, done, undone and redone twice: after each undo
// the screen's project file and its panel screen file are byte for byte
// those of before the command, after each redo those of after it; a frame file saved in either
// state and read again builds the same panel file, and so does the whole
// project saved after the last redo and opened again.
#include "DialogTestKit.h"
#include "EditingHelpers.h"
#include "GraphicsItemGroup.h"
#include "PlcAddr.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "RecordContext.h"
#include "ShapeMimeData.h"
#include "buttons/BitButton.h"
#include "buttons/WordButton.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicRect.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QtTest>

namespace UndoProject {

// The two files of a frame: its project file and its panel screen file.
struct FrameFiles
{
    // An empty array stands for a step that failed: a save, a build or a read. Two failed pairs
    // would therefore compare equal, which is why the test asks for non-empty files before it
    // compares anything.
    QByteArray project;
    QByteArray panel;
    bool operator==(const FrameFiles& other) const { return project == other.project && panel == other.panel; }
};

// A file that cannot be opened and a file without content give the same empty result.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray PanelFile(Frame* frame, const QString& path)
{
    // The same path is used again for later states, so after a failed build an earlier state's
    // file may still lie there; returning empty keeps it from being taken for this one.
    if (frame->CompileToFile(path, RecordContext::ForPanel(109)) != 0)
        return QByteArray();
    return UndoProject::FileBytes(path);
}

// Where two files part, for a failure message.
QString Difference(const QByteArray& a, const QByteArray& b)
{
    // The walk ends at the first unequal byte or at the end of the shorter file. "abcd" and "abXd"
    // give byte 2; "abc" and "abcde" give sizes 3 / 5 and byte 3, the length of the shorter one.
    int at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    return QString("sizes %1 / %2, first difference at byte %3").arg(a.size()).arg(b.size()).arg(at);
}

// Which file of `got` differs from `wanted`, and where; empty when none.
QString Mismatch(const FrameFiles& got, const FrameFiles& wanted)
{
    // The project file is compared first, so when both files differ only its difference is
    // reported.
    if (got.project != wanted.project)
        return "project file, " + Difference(got.project, wanted.project);
    if (got.panel != wanted.panel)
        return "panel file, " + Difference(got.panel, wanted.panel);
    return QString();
}

// Each value picks one case of Do(). A new one needs its case there and a row in the data
// function, or it is not run.
enum class Command {
    Add, MoveOne, MoveSelection, Resize, ControlPoint, Edit, Delete, Cut, Paste, PasteBytes, MultiCopy, Group,
    Ungroup, Replace, ReplaceGroup, MultiCopyGroup
};

} // namespace UndoProject

using UndoProject::Command;
using UndoProject::FrameFiles;
// Lets QTest carry a Command in a data column. It has to stand outside the namespace and ahead of
// addColumn and QFETCH, which need the type registered.
Q_DECLARE_METATYPE(UndoProject::Command)

class TestUndoProject : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;
    // These five point at objects that init() places on the screen anew for each row. cleanup()
    // does not reset them, so they mean nothing between rows.
    BitButton* m_Bit = nullptr;
    WordButton* m_Word = nullptr;
    BasicRect* m_Rect = nullptr;
    BasicLine* m_Line = nullptr;
    GraphicsItemGroup* m_Group = nullptr;

    // Frame one or the pop-up window, as init() chose. It belongs to the project and is set to
    // null before the project closes.
    Frame* m_Screen = nullptr;

    Frame* Shown() const { return m_Screen; }

    // The screen of that number among the project's frames or windows.
    Frame* Listed(bool window, int number) const
    {
        // Frames and windows are kept in separate lists, so a number alone does not say which
        // screen is meant.
        if (!window) {
            for (Frame* screen : m_Prj.Editor()->frameList) {
                if (screen->Number() == number)
                    return screen;
            }
            return nullptr;
        }
        for (PopupForm* screen : m_Prj.Editor()->popupList) {
            if (screen->Number() == number)
                return screen;
        }
        return nullptr;
    }

    // Placed as the drawing tools place an object: numbered, in the frame
    // and its lists.
    template<typename T>
    T* Drawn(T* object, const QPointF& at)
    {
        // The control number is asked for by the object's type before the object joins the frame.
        // Nothing here emits itemAdded: the Add command does that itself, while init() places its
        // objects without it.
        object->SetControlNo(qint16(FrameEditForm::ControlNoForCopy(T::Type, 1)));
        Shown()->addItem(object);
        object->setPos(at);
        object->RecenterGeometry();
        Window()->RegisterItem(object);
        return object;
    }

    FrameFiles Files(Frame* frame) const
    {
        // Each call overwrites the same two files. That does no harm, as the bytes of earlier
        // states are already held in memory.
        const QString project = m_Prj.App()->FilePath("state.frm");
        if (frame->SaveToFile(project) != 0)
            return {};
        return {UndoProject::FileBytes(project), UndoProject::PanelFile(frame, m_Prj.App()->FilePath("frame_0"))};
    }

    // The panel file that the frame's project file, read by a frame of its
    // own, builds.
    QByteArray PanelFileOfSaved(Frame* frame) const
    {
        const QString project = m_Prj.App()->FilePath("saved.frm");
        if (frame->SaveToFile(project) != 0)
            return QByteArray();
        // The reading frame must be of the same kind as the saved one; the cast gives null for a
        // plain frame and so picks the second arm. The scoped pointer deletes the frame on each
        // way out.
        QScopedPointer<Frame> read(qobject_cast<PopupForm*>(frame)
                                       ? new PopupForm(frame->Number(), frame->Name(), m_Prj.Editor())
                                       : new Frame(frame->Number(), frame->Name(), StcFrameProp(), m_Prj.Editor()));
        // The new frame starts from default properties, so it is given the original's scene area
        // before the objects are read and the panel file is built.
        read->setSceneRect(frame->sceneRect());
        if (read->LoadFromFile(project, RecordContext::ForEditor()) != 0)
            return QByteArray();
        return UndoProject::PanelFile(read.data(), m_Prj.App()->FilePath("frame_read"));
    }

    // Runs one command in the way the editor would. Where the mouse or a dialog does the work, the
    // object is changed first and the frame's signal then reports what was done; the other
    // commands go through the main window. Each case must end in exactly one undo step, which the
    // caller counts.
    void Do(Command command)
    {
        Frame* frame = Shown();
        switch (command) {
        case Command::Add: {
            auto* added = Drawn(new BitButton(QRectF(-25, -10, 50, 20)), QPointF(600, 60));
            Q_EMIT frame->itemAdded(added);
            break;
        }
        case Command::MoveOne: {
            const QPointF before = m_Word->pos();
            m_Word->setPos(before + QPointF(15, -7));
            // The signal carries the distance moved, not the new position: here (15, -7), wherever
            // the button stood.
            Q_EMIT frame->itemMoved(m_Word, m_Word->pos() - before, {});
            break;
        }
        case Command::MoveSelection: {
            SelectOnly(frame, {m_Bit, m_Rect, m_Group});
            // One offset for each selected item, in the order of selectedItems(). That order is
            // not fixed by Qt, but as all offsets are equal it does not matter here.
            QList<QPointF> offsets;
            for (QGraphicsItem* item : frame->selectedItems()) {
                item->setPos(item->pos() + QPointF(20, 12));
                offsets << QPointF(20, 12);
            }
            // With no single item to name, the first two arguments stay empty and the list holds
            // the moves.
            Q_EMIT frame->itemMoved(nullptr, QPointF(), offsets);
            break;
        }
        case Command::Resize:
            // The handle and the two factors must be the same in the call and in the signal, or
            // the recorded step would not describe what was done to the rectangle.
            m_Rect->Stretch(5, 1.5, 1.25, m_Rect->GetOppositeHandlePos(5));
            m_Rect->RecenterGeometry();
            Q_EMIT frame->itemResize(m_Rect, 5, QPointF(1.5, 1.25));
            break;
        case Command::ControlPoint: {
            // The old place has to be read before the move. The line keeps its points in its own
            // coordinates, so the point is mapped to the scene, where the new one is given too:
            // (550, 380) goes to (590, 420).
            const QPointF old = m_Line->mapToScene(m_Line->GetPoints().at(1));
            const QPointF moved(590, 420);
            m_Line->MoveControlPoint(10, moved);
            m_Line->RecenterGeometry();
            Q_EMIT frame->itemControl(m_Line, 10, moved, old);
            break;
        }
        case Command::Edit: {
            // the property dialog's preview, with what the user chose
            QScopedPointer<WordButton> preview(static_cast<WordButton*>(m_Word->Duplicate(0)));
            // The address must differ from the HW100 set in init(), or the files would not change.
            // The preview is deleted at the end of this block, so whoever receives the signal must
            // take what it needs during the emit.
            preview->writeAddr = ParsedAddr(true, "HW300");
            Q_EMIT frame->itemEdited({m_Word, preview.data()});
            break;
        }
        case Command::Delete:
            // The rectangle lying over the bit button stays, so undo has to put the button back
            // beneath it.
            SelectOnly(frame, {m_Bit, m_Group});
            Window()->on_actDelete_triggered();
            break;
        case Command::Cut:
            SelectOnly(frame, {m_Word, m_Rect});
            Window()->on_actCut_triggered();
            break;
        case Command::Paste:
            SelectOnly(frame, {m_Bit, m_Group});
            // Copying must not make an undo step of its own: copy and paste together may add only
            // one.
            Window()->on_actCopy_triggered();
            Window()->on_actPaste_triggered();
            break;
        case Command::PasteBytes: {
            // what a second editor finds: the records alone
            SelectOnly(frame, {m_Word, m_Group});
            Window()->on_actCopy_triggered();
            auto* foreign = new QMimeData;
            // The bytes are fetched before setMimeData() replaces the clipboard's content. The
            // plain QMimeData holds this one format and nothing else, and the clipboard takes
            // ownership of it.
            foreign->setData(ShapeMimeData::Format, QApplication::clipboard()->mimeData()->data(ShapeMimeData::Format));
            QApplication::clipboard()->setMimeData(foreign);
            Window()->on_actPaste_triggered();
            break;
        }
        case Command::MultiCopy:
            SelectOnly(frame, {m_Bit});
            // However many copies this makes, they must form one undo step.
            Window()->MultiCopy(2, 3, 10, 5, false, 2);
            break;
        case Command::Group:
            SelectOnly(frame, {m_Word, m_Line});
            Window()->on_actGroup_triggered();
            break;
        case Command::Ungroup:
            SelectOnly(frame, {m_Group});
            Window()->on_actUngroup_triggered();
            break;
        case Command::MultiCopyGroup:
            SelectOnly(frame, {m_Group});
            Window()->MultiCopy(2, 2, 5, 5, true, 1);
            break;
        case Command::Replace:
        case Command::ReplaceGroup: {
            // The two pointers have different types, so one is cast to the common base for the
            // conditional to compile.
            SelectOnly(frame, {command == Command::Replace ? static_cast<QGraphicsItem*>(m_Rect) : m_Group});
            // trigger() does nothing on a disabled action, so the actions are first brought in
            // line with the new selection.
            Window()->UpdateEditActions();
            QAction* action = Window()->findChild<QAction*>(QStringLiteral("actWordBtn"));
            // A failure here leaves only Do(); the caller then stops at its count of undo steps.
            QVERIFY(action);
            action->trigger();
            break;
        }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The main window is shown once and serves all tests, while the project is opened and
        // closed around each row.
        m_Prj.Prepare();
        Window()->show();
    }

    // A frame of a bit button and a rectangle lying partly over it, a word
    // button, a line and a group of two rectangles.
    void init()
    {
        m_Prj.Open();
        m_Screen = m_Prj.FrameOne();
        // The row's name decides the screen: a tag starting with "window" gets the pop-up window.
        // A test without rows has a null tag, which makes an empty array and so gets the frame.
        if (QByteArray(QTest::currentDataTag()).startsWith("window")) {
            // a window lower than the panel, whose objects the panel file
            // places below its title bar
            auto* window = new PopupForm(3, QStringLiteral("Pop3"), m_Prj.Editor());
            window->width = 700;
            window->height = 420;
            m_Prj.Editor()->NewPopupForm(window);
            m_Screen = window;
        }
        m_Bit = Drawn(new BitButton(QRectF(-30, -15, 60, 30)), QPointF(100, 80));
        m_Bit->writeAddr = ParsedAddr(false, "HW_Bit5.0");
        // Bit button and rectangle share the area from (90, 75) to (130, 95), so their stacking
        // order matters to the picture.
        m_Rect = Drawn(new BasicRect(QRectF(-50, -25, 100, 50)), QPointF(140, 100));
        m_Word = Drawn(new WordButton(QRectF(-40, -20, 80, 40)), QPointF(320, 120));
        m_Word->writeAddr = ParsedAddr(true, "HW100");
        m_Line = new BasicLine;
        // The points are given in scene coordinates, so the line is placed at (0, 0); any other
        // position would shift them.
        m_Line->SetPoints(QPolygonF(QVector<QPointF>{QPointF(400, 300), QPointF(550, 380)}));
        Drawn(m_Line, QPointF());
        auto* a = Drawn(new BasicRect(QRectF(-20, -20, 40, 40)), QPointF(200, 300));
        auto* b = Drawn(new BasicRect(QRectF(-30, -10, 60, 20)), QPointF(260, 330));
        SelectOnly(Shown(), {a, b});
        Window()->on_actGroup_triggered();
        // Grouping gives no result, so the new group is found as the parent of one of its members.
        // If there is no parent the cast gives null and the check below fails.
        m_Group = dynamic_cast<GraphicsItemGroup*>(a->parentItem());
        QVERIFY(m_Group);
        Shown()->clearSelection();
        // The group was made by a real command; clearing the stack keeps an undo in a test from
        // taking it apart.
        Stack()->clear();
        m_Prj.Settle();
    }

    void cleanup()
    {
        m_Screen = nullptr;
        m_Prj.Close();
    }

    // The tags are read by init(): the prefix "window" repeats a command on the pop-up window, so
    // renaming a row can change what it tests.
    void commandsUndoAndRedoToTheFilesShown_data()
    {
        QTest::addColumn<Command>("command");
        QTest::newRow("add") << Command::Add;
        QTest::newRow("move one") << Command::MoveOne;
        QTest::newRow("move selection") << Command::MoveSelection;
        QTest::newRow("resize") << Command::Resize;
        QTest::newRow("control point") << Command::ControlPoint;
        QTest::newRow("property edit") << Command::Edit;
        QTest::newRow("delete") << Command::Delete;
        QTest::newRow("cut") << Command::Cut;
        QTest::newRow("copy and paste") << Command::Paste;
        QTest::newRow("paste from another editor") << Command::PasteBytes;
        QTest::newRow("multiple copy") << Command::MultiCopy;
        QTest::newRow("group") << Command::Group;
        QTest::newRow("ungroup") << Command::Ungroup;
        QTest::newRow("draw menu replace") << Command::Replace;
        QTest::newRow("draw menu replaces a group") << Command::ReplaceGroup;
        QTest::newRow("multiple copy of a group") << Command::MultiCopyGroup;
        QTest::newRow("window: move selection") << Command::MoveSelection;
        QTest::newRow("window: resize") << Command::Resize;
        QTest::newRow("window: delete") << Command::Delete;
        QTest::newRow("window: copy and paste") << Command::Paste;
        QTest::newRow("window: multiple copy") << Command::MultiCopy;
        QTest::newRow("window: group") << Command::Group;
        QTest::newRow("window: ungroup") << Command::Ungroup;
        QTest::newRow("window: draw menu replace") << Command::Replace;
    }
    void commandsUndoAndRedoToTheFilesShown()
    {
        QFETCH(Command, command);
        const FrameFiles before = Files(Shown());
        QVERIFY(!before.project.isEmpty() && !before.panel.isEmpty());
        const int steps = Stack()->count();
        // Cleared just before the command, so that the marks checked below come from it and not
        // from building the screen.
        QNProject::ClearModified();
        Do(command);
        // With more than one step, the single undo below would stop halfway.
        QCOMPARE(Stack()->count(), steps + 1);
        // every command leaves the project to be saved and backed up
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));
        QVERIFY(QNProject::IsBackupModified(0));
        const FrameFiles after = Files(Shown());
        // A command without effect would pass all comparisons that follow, so it is ruled out
        // first.
        QVERIFY2(!(after == before), "the command changed nothing in the files");
        QCOMPARE(PanelFileOfSaved(Shown()), after.panel);

        // The second round shows that a step still works on objects which an undo and a redo have
        // already taken out or put back. The loop ends on a redo, so the project saved below is in
        // the state of `after`.
        for (int round = 1; round <= 2; ++round) {
            Stack()->undo();
            const QString undone = UndoProject::Mismatch(Files(Shown()), before);
            QVERIFY2(undone.isEmpty(), qPrintable(QString("undo %1: %2").arg(round).arg(undone)));
            QCOMPARE(PanelFileOfSaved(Shown()), before.panel);
            Stack()->redo();
            const QString redone = UndoProject::Mismatch(Files(Shown()), after);
            QVERIFY2(redone.isEmpty(), qPrintable(QString("redo %1: %2").arg(round).arg(redone)));
        }

        // Kind and number are noted now, because the screen object is gone once the project
        // closes; the reopened project has a new one that is looked up by them.
        const bool window = qobject_cast<PopupForm*>(m_Screen) != nullptr;
        const int number = m_Screen->Number();
        m_Screen = nullptr;   // it goes with the project closed
        QString failure;
        QVERIFY2(m_Prj.SaveAndOpenAgain("undone.tq", &failure), qPrintable(failure));
        Frame* opened = Listed(window, number);
        QVERIFY(opened);
        const QByteArray reopened = UndoProject::PanelFile(opened, m_Prj.App()->FilePath("frame_opened"));
        QVERIFY2(reopened == after.panel, qPrintable(UndoProject::Difference(reopened, after.panel)));
    }

    // An undone or redone step leaves the project to be saved again, also
    // after a save in between: closing it otherwise keeps the file as it was.
    void undoAndRedoLeaveTheProjectToBeSaved()
    {
        Do(Command::MoveOne);
        // The order matters: the undo is what gives the redo something to do.
        for (const char* name : {"actUndo", "actRedo"}) {
            // Stands in for the save in between; the check that follows makes sure no change is
            // left over.
            QNProject::ClearModified();
            QString changes;
            QVERIFY(!QNProject::GetChangeText(changes));
            auto* action = Window()->findChild<QAction*>(QLatin1String(name));
            QVERIFY(action);
            Window()->UpdateEditActions();
            QVERIFY2(action->isEnabled(), name);
            action->trigger();
            QVERIFY2(QNProject::GetChangeText(changes), name);
            // The text is compared whole, so the screens must be the only entry in the list of
            // changes.
            QCOMPARE(changes, QStringLiteral("1. 画面有改动;\n"));
        }
    }

    // An arc's start and end angles are part of its record: every copy of
    // it keeps them, in this editor and through the clipboard's bytes in
    // another one, alone or inside a group.
    void anArcCopiedKeepsItsAngles_data()
    {
        // "bytes" has no effect when "multiple" is set, as that way does not use the clipboard.
        QTest::addColumn<bool>("bytes");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<bool>("multiple");
        QTest::newRow("copy and paste") << false << false << false;
        QTest::newRow("paste from another editor") << true << false << false;
        QTest::newRow("group pasted in another editor") << true << true << false;
        QTest::newRow("multiple copy") << false << false << true;
    }
    void anArcCopiedKeepsItsAngles()
    {
        QFETCH(bool, bytes);
        QFETCH(bool, grouped);
        QFETCH(bool, multiple);
        auto* arc = Drawn(new BasicArc(QRectF(-40, -20, 80, 40)), QPointF(500, 200));
        // The end angle is smaller than the start angle, so a copy that swapped or sorted the two
        // would show.
        arc->SetStartAngle(200);
        arc->SetEndAngle(20);
        QGraphicsItem* copied = arc;
        if (grouped) {
            SelectOnly(Shown(), {arc, m_Rect});
            Window()->on_actGroup_triggered();
            // From here on the group is copied, and the arc goes along as its child.
            copied = arc->parentItem();
            QVERIFY(copied);
        }
        SelectOnly(Shown(), {copied});
        // Taken after any grouping and before the copy, so that what is missing from this list
        // later is new.
        const QList<QGraphicsItem*> before = Shown()->items();
        if (multiple) {
            Window()->MultiCopy(1, 2, 10, 10, false, 0);
        } else {
            Window()->on_actCopy_triggered();
            if (bytes) {
                auto* foreign = new QMimeData;
                foreign->setData(ShapeMimeData::Format,
                                 QApplication::clipboard()->mimeData()->data(ShapeMimeData::Format));
                QApplication::clipboard()->setMimeData(foreign);
            }
            Window()->on_actPaste_triggered();
        }
        QList<BasicArc*> arcs;
        // items() also lists the children of groups, so an arc inside a pasted group is found as
        // well.
        for (QGraphicsItem* item : Shown()->items()) {
            if (!before.contains(item) && item->type() == BasicArc::Type)
                arcs << static_cast<BasicArc*>(item);
        }
        // Exactly one new arc is expected in each row, which also makes first() below valid.
        QCOMPARE(arcs.size(), 1);
        QCOMPARE(arcs.first()->GetStartAngle(), 200.0);
        QCOMPARE(arcs.first()->GetEndAngle(), 20.0);
    }
};

// Supplies main() with the QApplication that the widgets and the clipboard need. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUndoProject)
#include "tst_undoproject.moc"
