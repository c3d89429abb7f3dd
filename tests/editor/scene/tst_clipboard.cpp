// Copy, cut and paste through the clipboard: the in-process copies and where
// a paste puts them, the record bytes under "vx/hmidata" for another editor,
// and damaged or foreign bytes, which must paste nothing and say so.
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MainWindow.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "ShapeMimeData.h"
#include "SizeHandleRect.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "Utility.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

namespace {

const QString Unreadable = QStringLiteral("剪贴板中的图元数据无法读取，未粘贴任何图元！");

// One record of the test object, field by field.
void WriteRecord(QDataStream& s, double x, double y, double w, double h, qint16 number, const QString& text,
                 qint32 type = RecordShapeType, qint16 marker = RecordRect::EndMarker)
{
    StcAddr addr;
    addr.wordFlag = true;
    s << type << x << y << w << h << number << text;
    s << addr.wordFlag << addr.connection << addr.hwFlag << addr.station << addr.regName << addr.addrText;
    s << marker;
}

// The reader's report of a record it cannot use.
QString Damaged(qint32 type)
{
    return QStringLiteral("图元记录(类型号%1)无法读取，画面中其后的图元未能载入！").arg(type);
}

// Puts bytes on the clipboard as another editor process leaves them.
void SetForeignBytes(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(ShapeMimeData::Format, bytes);
    QApplication::clipboard()->setMimeData(data);
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;

    FrameEditForm* Editor() const { return m_Root->editForm; }

    RecordRect* AddRect(Frame* frame, const QPointF& pos, const QString& text, qint16 number)
    {
        auto* shape = new RecordRect(RecordShapeType);
        shape->text = text;
        shape->SetControlNo(number);
        frame->addItem(shape);
        shape->setPos(pos);
        Window()->RegisterItem(shape);
        return shape;
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_ShowMessageOn = true;
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        RegisterRecordShapes({RecordShapeType});
        Window()->show();
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        g_CurPrjPath = QStringLiteral("/projects/a.tq");
        m_Root->ShowEditForm();
        m_Frame = Editor()->NewFrame(1, QStringLiteral("F1"));
        Utility::ClearMessages();
    }

    void cleanup()
    {
        Stack()->clear();
        QApplication::clipboard()->clear();
        CloseTestRoot(m_Root);
    }

    // The bytes are the objects' records, bottom first, with nothing around
    // them; another editor makes the same objects from them.
    void recordsRoundTrip()
    {
        RecordRect* top = AddRect(m_Frame, QPointF(100, 60), QStringLiteral("top"), 3);
        RecordRect* bottom = AddRect(m_Frame, QPointF(300, 200), QStringLiteral("bottom"), 1);
        bottom->stackBefore(top);
        SelectOnly(m_Frame, {top, bottom});
        Window()->on_actCopy_triggered();

        const QByteArray expected = StreamBytes([](QDataStream& s) {
            WriteRecord(s, 300, 200, 40, 20, 1, QStringLiteral("bottom"));
            WriteRecord(s, 100, 60, 40, 20, 3, QStringLiteral("top"));
        });
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->data(QStringLiteral("vx/hmidata")), expected);
        const auto* mime = qobject_cast<const ShapeMimeData*>(data);
        QVERIFY(mime);
        QCOMPARE(mime->GetFrameNumber(), 1);
        QCOMPARE(mime->GetProjectPath(), QStringLiteral("/projects/a.tq"));
        QCOMPARE(mime->GetShapes().size(), 2);

        // Another editor: a frame of the same number in another project.
        g_CurPrjPath = QStringLiteral("/projects/b.tq");
        SetForeignBytes(expected);
        Frame* other = Editor()->NewFrame(2, QStringLiteral("F2"));
        Window()->on_actPaste_triggered();
        const QList<QGraphicsItem*> pasted = TopLevel(other);
        QCOMPARE(pasted.size(), 2);
        QCOMPARE(Frame::WriteItemRecords(pasted), expected);
        QCOMPARE(other->selectedItems().size(), 2);
        QCOMPARE(Stack()->count(), 1);
        Stack()->undo();
        QVERIFY(TopLevel(other).isEmpty());
        QVERIFY(OutputTexts().isEmpty());
    }

    // Where an in-process paste puts the copies.
    void pastePlacement_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<int>("frameNumber");
        QTest::addColumn<QString>("projectPath");
        QTest::addColumn<QPointF>("pastedAt");
        const QString same = QStringLiteral("/projects/a.tq");
        QTest::newRow("same frame") << QPointF(100, 100) << 1 << same << QPointF(110, 110);
        QTest::newRow("bottom-right corner") << QPointF(780, 470) << 1 << same << QPointF(770, 460);
        QTest::newRow("right edge, top") << QPointF(780, 10) << 1 << same << QPointF(770, 20);
        QTest::newRow("left edge, bottom") << QPointF(20, 470) << 1 << same << QPointF(30, 460);
        QTest::newRow("other frame") << QPointF(100, 100) << 2 << same << QPointF(100, 100);
        QTest::newRow("other project") << QPointF(100, 100) << 1 << QStringLiteral("/projects/b.tq")
                                       << QPointF(100, 100);
    }
    void pastePlacement()
    {
        QFETCH(QPointF, pos);
        QFETCH(int, frameNumber);
        QFETCH(QString, projectPath);
        QFETCH(QPointF, pastedAt);
        RecordRect* source = AddRect(m_Frame, pos, QStringLiteral("s"), 0);
        SelectOnly(m_Frame, {source});
        Window()->on_actCopy_triggered();
        g_CurPrjPath = projectPath;
        Frame* target = frameNumber == 1 ? m_Frame : Editor()->NewFrame(frameNumber, QStringLiteral("F"));
        Window()->on_actPaste_triggered();
        const QList<QGraphicsItem*> selected = target->selectedItems();
        QCOMPARE(selected.size(), 1);
        QVERIFY(selected.first() != source);
        QCOMPARE(selected.first()->pos(), pastedAt);
    }

    // A paste into the frame of the same number of a project opened after
    // the copy shifts the copies only when that is the project they came
    // from: its file opened again. Two projects never saved are two, also
    // when both name the file they will be saved as.
    void pasteAfterAnotherProjectOpened_data()
    {
        QTest::addColumn<QString>("path");       // "" never saved
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("sameProject");   // else another one is opened
        QTest::addColumn<bool>("shifted");
        QTest::newRow("the same project never saved") << "" << false << true << true;
        QTest::newRow("another project never saved") << "" << false << false << false;
        QTest::newRow("another new project naming the same file") << "new.tq" << false << false << false;
        QTest::newRow("the same project file opened again") << "saved.tq" << true << false << true;
    }
    void pasteAfterAnotherProjectOpened()
    {
        QFETCH(QString, path);
        QFETCH(bool, fileExists);
        QFETCH(bool, sameProject);
        QFETCH(bool, shifted);
        const QString file = path.isEmpty() ? QString() : m_App->FilePath(path);
        if (fileExists) {
            QFile stored(file);
            QVERIFY(stored.open(QIODevice::WriteOnly));
            stored.write("project");
        }
        g_CurPrjPath = file;
        SelectOnly(m_Frame, {AddRect(m_Frame, QPointF(100, 100), QStringLiteral("s"), 0)});
        Window()->on_actCopy_triggered();
        if (!sameProject) {
            CloseTestRoot(m_Root);
            m_Root = OpenSettledRoot();
            m_Root->ShowEditForm();
            m_Frame = Editor()->NewFrame(1, QStringLiteral("F1"));
            g_CurPrjPath = file;
        }
        Window()->on_actPaste_triggered();
        const QList<QGraphicsItem*> selected = m_Frame->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->pos(), shifted ? QPointF(110, 110) : QPointF(100, 100));
    }

    // System windows are numbered apart from frames and pop-up windows: one
    // that has the frame's number is still another screen, and a paste
    // there keeps the copied places, as it does the other way round; into
    // the window the objects came from it shifts them.
    void aSystemWindowOfTheFramesNumberIsAnotherScreen()
    {
        auto* window = new PopupForm(1, QStringLiteral("Login"), Editor());
        window->setSceneRect(0, 0, 800, 480);
        Editor()->sysWindowList << window;
        RecordRect* onFrame = AddRect(m_Frame, QPointF(100, 100), QStringLiteral("f"), 0);
        RecordRect* onWindow = AddRect(window, QPointF(300, 200), QStringLiteral("w"), 1);

        SelectOnly(m_Frame, {onFrame});
        Window()->on_actCopy_triggered();
        Editor()->ShowPopupForm(window, true);
        Window()->on_actPaste_triggered();
        QCOMPARE(window->selectedItems().size(), 1);
        QCOMPARE(window->selectedItems().first()->pos(), QPointF(100, 100));

        SelectOnly(window, {onWindow});
        Window()->on_actCopy_triggered();
        Window()->on_actPaste_triggered();
        QCOMPARE(window->selectedItems().size(), 1);
        QCOMPARE(window->selectedItems().first()->pos(), QPointF(310, 210));
        Editor()->ShowFrame(m_Frame);
        Window()->on_actPaste_triggered();
        QCOMPARE(m_Frame->selectedItems().size(), 1);
        QCOMPARE(m_Frame->selectedItems().first()->pos(), QPointF(300, 200));
    }

    // Each paste makes new objects with the smallest free numbers; a cut
    // frees the numbers of what it took only when the lists are rebuilt.
    void pastesAreIndependentCopies()
    {
        RecordRect* a = AddRect(m_Frame, QPointF(100, 100), QStringLiteral("a"), 0);
        AddRect(m_Frame, QPointF(200, 100), QStringLiteral("b"), 2);
        SelectOnly(m_Frame, {a});
        Window()->on_actCopy_triggered();  // the clipboard's own copy takes 1
        Window()->on_actPaste_triggered();
        Window()->on_actPaste_triggered();
        QList<qint16> numbers;
        for (QGraphicsItem* item : TopLevel(m_Frame))
            numbers << static_cast<RecordRect*>(item)->GetControlNo();
        QCOMPARE(numbers, (QList<qint16>{0, 2, 1, 3}));
        QCOMPARE(Stack()->count(), 2);

        // Cut, then paste: back 10 right and down, with the number now free.
        SelectOnly(m_Frame, {a});
        Window()->on_actCut_triggered();
        QVERIFY(!a->scene());
        Editor()->UpdateControlList_Tick();
        Window()->on_actPaste_triggered();
        const QList<QGraphicsItem*> pasted = m_Frame->selectedItems();
        QCOMPARE(pasted.size(), 1);
        QCOMPARE(pasted.first()->pos(), QPointF(110, 110));
        QCOMPARE(static_cast<RecordRect*>(pasted.first())->GetControlNo(), qint16(0));
        QCOMPARE(static_cast<RecordRect*>(pasted.first())->text, QStringLiteral("a"));
    }

    void groupsArePastedWhole()
    {
        RecordRect* a = AddRect(m_Frame, QPointF(100, 100), QStringLiteral("a"), 0);
        RecordRect* b = AddRect(m_Frame, QPointF(160, 140), QStringLiteral("b"), 1);
        GraphicsItemGroup* group = m_Frame->CreateItemGroup({a, b}, true);
        SelectOnly(m_Frame, {group});
        Window()->on_actCopy_triggered();
        // The clipboard's own copies leave the type lists at the next
        // rebuild, which comes before any paste the user can make.
        Editor()->UpdateControlList_Tick();
        Window()->on_actPaste_triggered();
        auto* copy = dynamic_cast<GraphicsItemGroup*>(m_Frame->selectedItems().value(0));
        QVERIFY(copy && copy != group);
        QCOMPARE(copy->Members().size(), 2);
        // Members of one class take one free number each.
        QList<qint16> numbers;
        for (QGraphicsItem* member : copy->Members())
            numbers << static_cast<RecordRect*>(member)->GetControlNo();
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, (QList<qint16>{2, 3}));
        for (QGraphicsItem* member : copy->Members())
            QVERIFY(static_cast<RecordRect*>(member)->IsNoClamp());
        QCOMPARE(copy->pos(), group->pos() + QPointF(10, 10));
        // The members were registered: their numbers are taken.
        QCOMPARE(Editor()->ControlList(RecordShapeType).size(), 4);
    }

    void emptySelections()
    {
        RecordRect* a = AddRect(m_Frame, QPointF(100, 100), QStringLiteral("a"), 0);
        SelectOnly(m_Frame, {a});
        Window()->on_actCopy_triggered();
        const QMimeData* before = QApplication::clipboard()->mimeData();

        // Cut of nothing: an empty step, the clipboard stays.
        m_Frame->clearSelection();
        Window()->on_actCut_triggered();
        QCOMPARE(QApplication::clipboard()->mimeData(), before);
        QCOMPARE(a->scene(), m_Frame);

        // Copy of nothing replaces the clipboard with nothing to paste.
        Window()->on_actCopy_triggered();
        const auto* mime = qobject_cast<const ShapeMimeData*>(QApplication::clipboard()->mimeData());
        QVERIFY(mime && mime->GetShapes().isEmpty());
        QVERIFY(mime->data(ShapeMimeData::Format).isEmpty());
        Window()->on_actPaste_triggered();
        QCOMPARE(TopLevel(m_Frame).size(), 1);

        // A clipboard without the format pastes nothing and says nothing.
        QApplication::clipboard()->setText(QStringLiteral("plain text"));
        const int steps = Stack()->count();
        Window()->on_actPaste_triggered();
        QCOMPARE(Stack()->count(), steps);
        QVERIFY(OutputTexts().isEmpty());
    }

    // Bytes that are damaged or not records at all paste nothing, leave no
    // object behind and say so in the output window.
    void damagedBytesPasteNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // the reader's own report
        const QByteArray good = StreamBytes([](QDataStream& s) { WriteRecord(s, 100, 100, 40, 20, 0, "a"); });
        QTest::newRow("truncated record") << good + good.left(good.size() - 3) << Damaged(RecordShapeType);
        QTest::newRow("truncated in the type") << good + good.left(2) << Damaged(0);
        QTest::newRow("foreign text") << QByteArray("<html><body>hello</body></html>") << Damaged(0x3C68746D);
        QTest::newRow("foreign picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")
                                         << Damaged(qint32(0x89504E47));
        QTest::newRow("unknown type") << good + StreamBytes([](QDataStream& s) {
            WriteRecord(s, 1, 1, 2, 2, 0, "x", 12345);
        }) << Damaged(12345);
        QTest::newRow("resize handle type") << StreamBytes([](QDataStream& s) {
            WriteRecord(s, 1, 1, 2, 2, 0, "x", SizeHandleRect::Type);
        }) << Damaged(SizeHandleRect::Type);
        QTest::newRow("wrong end marker") << good + StreamBytes([](QDataStream& s) {
            WriteRecord(s, 1, 1, 2, 2, 0, "x", RecordShapeType, 0x55AA);
        }) << Damaged(RecordShapeType);
        QTest::newRow("absurd text length") << StreamBytes([](QDataStream& s) {
            s << qint32(RecordShapeType) << 1.0 << 1.0 << 2.0 << 2.0 << qint16(0) << quint32(0x7FFFFFF0);
        }) << Damaged(RecordShapeType);
        QTest::newRow("group of 255 holding one") << StreamBytes([](QDataStream& s) {
            s << qint32(GraphicsItemGroup::Type) << quint8(255);
            WriteRecord(s, 1, 1, 2, 2, 0, "x");
        }) << Damaged(GraphicsItemGroup::Type);
        QTest::newRow("empty group") << good + StreamBytes([](QDataStream& s) {
            s << qint32(GraphicsItemGroup::Type) << quint8(0);
        }) << Damaged(GraphicsItemGroup::Type);
        QTest::newRow("groups nested too deep") << StreamBytes([](QDataStream& s) {
            for (int i = 0; i < GraphicsItemGroup::MaxNesting + 1; ++i)
                s << qint32(GraphicsItemGroup::Type) << quint8(1);
            WriteRecord(s, 1, 1, 2, 2, 0, "x");
        }) << Damaged(GraphicsItemGroup::Type);
        QTest::newRow("too many objects") << StreamBytes([](QDataStream& s) {
            for (int i = 0; i < Frame::MaxPastedObjects + 1; ++i)
                WriteRecord(s, 10, 10, 2, 2, 0, QString());
        }) << QStringLiteral("图元超过%1个，其后的图元未能载入！").arg(Frame::MaxPastedObjects);
    }
    void damagedBytesPasteNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        FakeUiService ui;
        AddRect(m_Frame, QPointF(100, 100), QStringLiteral("kept"), 0);
        SetForeignBytes(bytes);
        Window()->on_actPaste_triggered();
        QCOMPARE(TopLevel(m_Frame).size(), 1);
        QCOMPARE(Stack()->count(), 0);
        QCOMPARE(Editor()->ControlList(RecordShapeType).size(), 1);
        QCOMPARE(OutputTexts(), (QStringList{reason, Unreadable}));
        QCOMPARE(OutputRows().last().icon, LevelIcon(2));
        QVERIFY(ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
