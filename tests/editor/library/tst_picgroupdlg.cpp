// The picture group editor and the colour variant picker, driven headless:
// what OK writes back, Cancel, clicks and the buttons they enable, copy and
// paste, moves, emptying, imports from files and from the library, export,
// colour variants of system pictures and the picture properties.
#include "../../panel/support/FullStick.h"
#include "ColorScene.h"
#include "ColorTypeDlg.h"
#include "EditPicGroupDlg.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "ImgGroup.h"
#include "ImgGroupScene.h"
#include "ImgItem.h"
#include "ImgLibDlg.h"
#include "PictureFiles.h"
#include "ProcessRunner.h"
#include "StcImgList.h"
#include "TestHome.h"
#include "TextItem.h"
#include "ui_editpicgroupdlg.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// The leading colon makes this a Qt resource path. RegisterSystemPictures mounts its files under
// the same path without the colon, so the two must change together.
const char* const s_SysRoot = ":/newsyslib/images/pictures";

// Writes the same small drawing whatever the path, so two files made by it have equal contents.
// The path comes back so that a call can stand directly in a declaration.
QString WriteSvg(const QString& path)
{
    // QFile creates a file but not its folder, and the test folders start out missing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
               "<rect x=\"1\" y=\"1\" width=\"8\" height=\"8\" fill=\"red\"/></svg>");
    return path;
}

// Sorted by name, so a result can be compared with a literal list. A folder that does not exist
// gives an empty list, the same as an empty folder.
QStringList FileNames(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// Records the help viewer's start instead of starting it.
class RecordingRunner : public ProcessRunner
{
public:
    // Stores one flat list per call: the program, then its arguments, then the wait in
    // milliseconds as text. Returning true tells the caller that the start worked, though no
    // process runs.
    bool Start(QProcess&, const QString& program, const QStringList& arguments, int waitMs) override
    {
        starts.append(QStringList{program} + arguments + QStringList{QString::number(waitMs)});
        return true;
    }
    QList<QStringList> starts;
};

} // namespace

// The tests read the dialog's own members and its ui object as well as its public side, so
// renaming those members breaks this class. The temporary folder and its resource file last for
// the whole run, while the fake service and the work folders are renewed for each test and each
// data row.
class TestPicGroupDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir* temp = nullptr;
    // Tests set its answers, file names or onExec handler before the action and read the recorded
    // messages and dialogs afterwards. Setting them after the click would be too late, since the
    // click is handled at once.
    FakeUiService* fake = nullptr;
    // Holds source files and export targets that belong to no project folder, which is what makes
    // an import copy them.
    QString outside;

    // The dialog keeps working with the caller's list and writes to it on OK, so the list must
    // outlive the dialog. It is shown with show() rather than exec(), so the test goes on and can
    // send events. Callers keep the result in a QPointer because closing deletes the dialog.
    EditPicGroupDlg* Open(StcImgList* list, int states)
    {
        auto* dlg = new EditPicGroupDlg(list, states, nullptr);
        dlg->show();
        return dlg;
    }
    // The position in this list is the state number, also after a move. ClickCell and Paths rely
    // on that.
    static QList<ImgItem*> Cells(EditPicGroupDlg* dlg) { return dlg->m_ImgGroup->states; }
    static QGraphicsView* View(EditPicGroupDlg* dlg) { return dlg->ui->gvImgList; }
    static ImgGroupScene* Scene(EditPicGroupDlg* dlg)
    {
        // Asked from the view on each call because a refresh puts the cells into a new scene; a
        // scene pointer kept across a refresh would be stale.
        return qobject_cast<ImgGroupScene*>(View(dlg)->scene());
    }
    static QStringList Paths(EditPicGroupDlg* dlg)
    {
        QStringList paths;
        for (ImgItem* cell : Cells(dlg))
            paths << cell->imgPath;
        return paths;
    }
    // Follows the order of the cells, not of the clicks: clicking state 2 and then adding state 1
    // still gives 1, 2.
    static QList<int> Selected(EditPicGroupDlg* dlg)
    {
        QList<int> states;
        for (ImgItem* cell : Cells(dlg))
            if (cell->isSelected())
                states << cell->stateIndex;
        return states;
    }
    // Gives -1 when there is no current cell. Current and selected are separate: a rubber band
    // selects several cells and leaves no current one.
    static int Current(EditPicGroupDlg* dlg) { return dlg->m_CurItem ? dlg->m_CurItem->stateIndex : -1; }

    // Takes scene coordinates, so tests need not know the scroll position, and delivers the event
    // straight to the viewport, where a graphics view gets its mouse input. As in Qt, button is
    // the one that changed and buttons the ones held after the event: a press has Left and Left, a
    // release Left and none, a move none and Left.
    static void SendMouse(QGraphicsView* view, QEvent::Type type, const QPointF& scenePos,
                          Qt::MouseButton button, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Viewport positions are whole pixels, so a fractional scene point is rounded here.
        const QPoint pos = view->mapFromScene(scenePos);
        QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    static void ClickAt(QGraphicsView* view, const QPointF& scenePos,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SendMouse(view, QEvent::MouseButtonPress, scenePos, Qt::LeftButton, Qt::LeftButton, modifiers);
        SendMouse(view, QEvent::MouseButtonRelease, scenePos, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    static void ClickCell(EditPicGroupDlg* dlg, int state, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ClickAt(View(dlg), Cells(dlg).at(state)->sceneBoundingRect().center(), modifiers);
    }
    // Sends press, release, double click, release, the order in which Qt delivers a real double
    // click. The dialog therefore handles an ordinary click on the cell first.
    static void DoubleClickCell(EditPicGroupDlg* dlg, int state)
    {
        // Taken once, as a plain point, so that all four events hit the same place whatever the
        // first click changes.
        const QPointF at = Cells(dlg).at(state)->sceneBoundingRect().center();
        ClickAt(View(dlg), at);
        SendMouse(View(dlg), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(View(dlg), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // Sends the context menu event alone, without a mouse press before it. Any change of the
    // current cell seen afterwards thus comes from the handling of the menu event.
    static void RightClickAt(QGraphicsView* view, const QPointF& scenePos)
    {
        const QPoint pos = view->mapFromScene(scenePos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &event);
    }
    // Runs the right click and returns the shown menu's entries as
    // "text:enabled", closing the menu without choosing.
    static QStringList MenuAt(QGraphicsView* view, const QPointF& scenePos)
    {
        QStringList entries;
        QTimer timer;
        timer.setSingleShot(true);
        // Opening the menu blocks inside RightClickAt in the menu's own event loop, so the entries
        // have to be read from a timer that fires within that loop.
        QObject::connect(&timer, &QTimer::timeout, [&entries] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    entries << action->text() + (action->isEnabled() ? ":1" : ":0");
                // Ends the menu's event loop, so that the blocked RightClickAt returns. Without it
                // the test would hang.
                menu->close();
            }
        });
        // Has to be started before the right click, because the code after that call does not run
        // until the menu is closed.
        timer.start(0);
        RightClickAt(view, scenePos);
        // When no menu opens, no event loop has run and the timer is still pending. It is stopped,
        // and the list comes back empty, which is how the tests recognise "no menu".
        timer.stop();
        return entries;
    }
    // The order is library import, file import, export, colour, copy, paste, up, down, delete. For
    // example "LFEsCpUDX" means that all but colour and paste can be used.
    static QString Enabled(EditPicGroupDlg* dlg)
    {
        // one letter per button, upper case when enabled
        const QList<QPair<QPushButton*, char>> buttons{
            {dlg->ui->btnLibImportImg, 'l'}, {dlg->ui->btnExtImportImg, 'f'}, {dlg->ui->btnExportImg, 'e'},
            {dlg->ui->btnSelectColor, 's'}, {dlg->ui->btnCopy, 'c'}, {dlg->ui->btnPaste, 'p'},
            {dlg->ui->btnTurnUp, 'u'}, {dlg->ui->btnTurnDown, 'd'}, {dlg->ui->btnDel, 'x'}};
        QString text;
        for (const auto& b : buttons)
            text += b.first->isEnabled() ? QChar(b.second).toUpper() : QChar(b.second);
        return text;
    }
    // Goes through the real button, so the box's signals and the dialog's own handling of OK or
    // Cancel are part of the test.
    static void Close(QPointer<EditPicGroupDlg>& dlg, QDialogButtonBox::StandardButton button)
    {
        dlg->ui->BtnBox->button(button)->click();
        // Delete on close only schedules the deletion, and no event loop runs here to carry it
        // out. Sending the deferred deletes now makes the caller's QPointer null when Close
        // returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The two lists are taken as given and may differ in length, which the write-back test uses on
    // purpose. The default name lets tests check that the object name survives editing.
    static StcImgList List(const QStringList& paths, const QList<bool>& flags, const QString& name = "BBtn0007")
    {
        StcImgList list;
        list.paths = paths;
        list.svgFlags = flags;
        list.objectName = name;
        return list;
    }
    // The library hands these back, as its OK would.
    void AnswerLibrary(const QStringList& paths, const QList<bool>& flags, int result = QDialog::Accepted)
    {
        // Captures copies of the lists, because the handler runs long after the caller's
        // temporaries are gone. It stays in place for later dialogs until a test sets another.
        fake->onExec = [=](QDialog* dialog) {
            auto* editor = qobject_cast<EditPicGroupDlg*>(dialog->parentWidget());
            // A dialog of another kind, or one without the editor as parent, is answered as
            // cancelled, so the wrong dialog cannot pass as a library choice.
            if (!qobject_cast<ImgLibDlg*>(dialog) || !editor)
                return int(QDialog::Rejected);
            // With a rejected result the editor's selection is left as it was, as when a user
            // cancels.
            if (result == QDialog::Accepted) {
                editor->m_LibSelection.paths = paths;
                editor->m_LibSelection.svgFlags = flags;
            }
            return result;
        };
    }
    // System pictures as resources: lamp011 state 2 in three colours,
    // button005 state 1 in one.
    bool RegisterSystemPictures()
    {
        // Builds a binary resource file with Qt's rcc tool and registers it at run time. Returns
        // false if the tool cannot be run, fails, or the result cannot be registered.
        const QString dir = temp->filePath("rcc");
        // The number of files in a state's folder is what the tests later expect as colour count:
        // three for lamp011_2, one for button005_1. Adding a file here changes those results.
        const QStringList files{"lamp/lamp011/lamp011_2/lamp011_2_1.bmp", "lamp/lamp011/lamp011_2/lamp011_2_2.bmp",
                                "lamp/lamp011/lamp011_2/lamp011_2_3.bmp",
                                "button/button005/button005_1/button005_1_1.svg"};
        QString qrc = "<RCC><qresource prefix=\"/newsyslib/images/pictures\">";
        for (const QString& f : files) {
            QDir().mkpath(QFileInfo(dir + "/" + f).absolutePath());
            QFile out(dir + "/" + f);
            out.open(QIODevice::WriteOnly);
            // The contents are just the file's own name as text, not picture data. The tests that
            // use these files check paths, flags and counts, not pixels.
            out.write(f.toLatin1());
            qrc += "<file>" + f + "</file>";
        }
        qrc += "</qresource></RCC>";
        QFile qrcFile(dir + "/pictures.qrc");
        qrcFile.open(QIODevice::WriteOnly);
        qrcFile.write(qrc.toLatin1());
        // Closed by hand so that the text is on disk before rcc reads it. The picture files above
        // are closed when each turn of the loop ends.
        qrcFile.close();
        // Takes rcc from the Qt installation the test runs with, not from the search path.
        const QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/rcc";
        QProcess process;
        // The names given to rcc are relative, so it has to run in the folder that holds them.
        process.setWorkingDirectory(dir);
        process.start(rcc, {"--binary", "pictures.qrc", "-o", "pictures.rcc"});
        // waitForFinished also returns false when the process never started, so a missing rcc ends
        // here too.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return false;
        // The registration lasts until the test program ends and reads from the file in the
        // temporary folder, so that file must stay in place for all tests.
        return QResource::registerResource(dir + "/pictures.rcc");
    }

private Q_SLOTS:
    void initTestCase()
    {
        temp = new QTemporaryDir;
        // When initTestCase fails, QtTest runs none of the test functions, so a broken setup shows
        // up once and not as many misleading failures.
        QVERIFY2(RegisterSystemPictures(), "the test's system pictures could not be built");
    }
    // Deleting the QTemporaryDir object also removes the folder with everything in it.
    void cleanupTestCase() { delete temp; }
    void init()
    {
        // Removes what the previous test left, so file numbering starts again at 0. The rcc folder
        // is not in this list because the registered resource still uses it.
        QDir(temp->filePath("work")).removeRecursively();
        QDir(temp->filePath("outside")).removeRecursively();
        QDir(temp->filePath("docs")).removeRecursively();
        // Points the program's global folders into the temporary folder. They are set but not
        // created here, so an import has to cope with a missing folder; just the outside folder is
        // made.
        g_CustomImgLibDir = temp->filePath("docs/CustomImglib");
        g_CustomlibDir = temp->filePath("work/Piclib/Customlib");
        g_ExtPiclibDir = temp->filePath("work/Piclib/ExtPiclib");
        outside = temp->filePath("outside");
        QDir().mkpath(outside);
        // A new object per test means that counts such as messages.size() start at 0.
        fake = new FakeUiService;
    }
    void cleanup()
    {
        delete fake;
        fake = nullptr;
        // Carries out deletions still scheduled by the finished test, so that no dialog lives on
        // into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // QtTest finds data by name: a slot ending in _data fills the table, and the slot without the
    // ending then runs once per row, with init and cleanup around each row. A renamed test must
    // keep its pair in step.
    void okWritesOnePicturePerState_data();
    void okWritesOnePicturePerState();
    void cancelLeavesTheList();
    void sceneLayout_data();
    void sceneLayout();
    void clicksAndButtons();
    void rubberBandSelectsCells();
    void copyAndPaste();
    void moveSwapsNeighbours_data();
    void moveSwapsNeighbours();
    void emptyStates();
    void importFromFiles();
    void importFromFilesRefusals();
    void importFromLibrary();
    void importFromLibraryNothingReturned();
    void doubleClickImportsChosenStates();
    void exportPicture();
    void contextMenu();
    void variantPath_data();
    void variantPath();
    void pickerLayout_data();
    void pickerLayout();
    void pickerClickChoosesVariant();
    void colourOfSystemPicture();
    void pictureProperties_data();
    void pictureProperties();
    void helpOpensTopic();
    void englishTexts();
};

// The number of states, not the length of the incoming lists, decides how many entries OK writes.
void TestPicGroupDlg::okWritesOnePicturePerState_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<int>("states");
    QTest::addColumn<QStringList>("expectedPaths");
    QTest::addColumn<QList<bool>>("expectedFlags");

    // Missing entries are filled up with an empty path and a false flag, so both lists come back
    // with one entry per state.
    QTest::newRow("empty list") << QStringList() << QList<bool>() << 2 << QStringList{"", ""}
                                << QList<bool>{false, false};
    QTest::newRow("fewer paths than states")
        << QStringList{"/p/a.svg"} << QList<bool>{true} << 3 << QStringList{"/p/a.svg", "", ""}
        << QList<bool>{true, false, false};
    // The surplus is dropped from both lists: four pictures in a two-state editor come back as the
    // first two.
    QTest::newRow("more paths than states")
        << QStringList{"/p/a.png", "/p/b.svg", "/p/c.png", "/p/d.png"} << QList<bool>{false, true, false, true} << 2
        << QStringList{"/p/a.png", "/p/b.svg"} << QList<bool>{false, true};
    // A missing flag counts as false, even for a path that ends in .svg. The flag is taken from
    // the list and not worked out from the suffix.
    QTest::newRow("flags shorter than paths")
        << QStringList{"/p/a.svg", "/p/b.svg"} << QList<bool>{true} << 2 << QStringList{"/p/a.svg", "/p/b.svg"}
        << QList<bool>{true, false};
    // With no states there is no cell to be current, and OK replaces the one given path with empty
    // lists.
    QTest::newRow("no states") << QStringList{"/p/a.png"} << QList<bool>{false} << 0 << QStringList()
                               << QList<bool>();
}

void TestPicGroupDlg::okWritesOnePicturePerState()
{
    QFETCH(QStringList, paths);
    QFETCH(QList<bool>, flags);
    QFETCH(int, states);
    QFETCH(QStringList, expectedPaths);
    QFETCH(QList<bool>, expectedFlags);

    StcImgList list = List(paths, flags);
    QPointer<EditPicGroupDlg> dlg = Open(&list, states);
    QCOMPARE(Cells(dlg).size(), states);
    QCOMPARE(dlg->m_ImgGroup->name, QString("PrjGroup"));
    // stateCount follows the paths handed in, not the cells: one path in a three-state editor
    // gives three cells and a count of 1.
    QCOMPARE(int(dlg->m_ImgGroup->stateCount), paths.size());
    QCOMPARE(dlg->windowTitle(), QString("图片编辑"));
    // Close and the null checks after it depend on this attribute.
    QVERIFY(dlg->testAttribute(Qt::WA_DeleteOnClose));
    // labels name the states from 0
    QStringList labels;
    // Ascending order is stacking order, in which items of equal height come in the order they
    // were added, so the labels arrive by state. The scene also holds the cells, hence the type
    // check before the cast.
    for (QGraphicsItem* item : Scene(dlg)->items(Qt::AscendingOrder))
        if (item->type() == TextItem::Type)
            labels << static_cast<TextItem*>(item)->text;
    QStringList expectedLabels;
    for (int i = 0; i < states; ++i)
        expectedLabels << QString("状态%1").arg(i);
    QCOMPARE(labels, expectedLabels);
    // the first state starts selected and current
    QCOMPARE(Selected(dlg), states > 0 ? QList<int>{0} : QList<int>());
    // Without any state Current must give -1, so m_CurItem has to be null and not point at a
    // missing cell.
    QCOMPARE(Current(dlg), states > 0 ? 0 : -1);

    // The spy keeps its own record of the signal, so it can still be read after the dialog has
    // been deleted.
    QSignalSpy finished(dlg.data(), &QDialog::finished);
    Close(dlg, QDialogButtonBox::Ok);
    // One click must finish the dialog exactly once.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QVERIFY(dlg.isNull());
    QCOMPARE(list.paths, expectedPaths);
    QCOMPARE(list.svgFlags, expectedFlags);
    QCOMPARE(list.objectName, QString("BBtn0007"));
}

// Makes two real edits, an emptied state and an imported one, before cancelling, so that an
// unchanged list shows the edits stayed in the cells.
void TestPicGroupDlg::cancelLeavesTheList()
{
    const QString a = WritePicture(outside + "/a.png", 0xff0000);
    StcImgList list = List({"/p/x.png", "/p/y.svg"}, {false, true});
    const StcImgList before = list;
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    fake->answers = {QMessageBox::Yes};
    // No click is needed first, since state 0 is current from the start. The slot is called
    // directly and the prepared Yes confirms the question.
    dlg->btnDelClicked();
    fake->fileNames = QStringList{a};
    ClickCell(dlg, 2);
    dlg->btnExtImportImgClicked();
    QCOMPARE(Paths(dlg).first(), QString());
    QVERIFY(Paths(dlg).at(2).endsWith("ExtPic0.png"));

    QSignalSpy finished(dlg.data(), &QDialog::finished);
    Close(dlg, QDialogButtonBox::Cancel);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(dlg.isNull());
    QCOMPARE(list.paths, before.paths);
    QCOMPARE(list.svgFlags, before.svgFlags);
    // the imported copy stays in the project's folder
    QCOMPARE(FileNames(g_ExtPiclibDir), QStringList{"ExtPic0.png"});
}

void TestPicGroupDlg::sceneLayout_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<qreal>("height");
    // The height is 520 for up to four rows of 130. A fifth row takes it to 5 * 130 + 10 = 660.
    QTest::newRow("1 state") << 1 << qreal(520);
    QTest::newRow("5 states, two rows") << 5 << qreal(520);
    QTest::newRow("16 states, four rows fill 520") << 16 << qreal(520);
    QTest::newRow("17 states, five rows") << 17 << qreal(660);
}

void TestPicGroupDlg::sceneLayout()
{
    QFETCH(int, states);
    QFETCH(qreal, height);
    StcImgList list;
    QPointer<EditPicGroupDlg> dlg = Open(&list, states);
    // The width stays at 480, four columns of 120, however many states there are.
    QCOMPARE(Scene(dlg)->sceneRect(), QRectF(0, 0, 480, height));
    const int last = states - 1;
    // Checks the last cell, as it depends on both column and row. With 17 states the last is 16,
    // in column 0 and row 4, so it sits at (10, 530); with 5 states it is 4, at (10, 140).
    QCOMPARE(Cells(dlg).at(last)->pos(), QPointF((last % 4) * 120 + 10, (last / 4) * 130 + 10));
    QCOMPARE(Cells(dlg).at(last)->rect(), QRectF(0, 0, 100, 100));
    QList<QPointF> labelPositions;
    for (QGraphicsItem* item : Scene(dlg)->items())
        if (item->type() == TextItem::Type && static_cast<TextItem*>(item)->text == QString("状态%1").arg(last))
            labelPositions << item->pos();
    // The label starts 100 below the cell's top, right under the 100 high cell. Comparing with a
    // list of one also proves that no second label has the same text.
    QCOMPARE(labelPositions, QList<QPointF>{QPointF((last % 4) * 120 + 10, (last / 4) * 130 + 110)});
    // Destroys the dialog directly, with neither OK nor Cancel, for tests that do not look at the
    // result.
    delete dlg;
}

void TestPicGroupDlg::clicksAndButtons()
{
    StcImgList list = List({"/p/a.png", "/p/b.png", "/p/c.png"}, {false, false, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    // State 0 is selected on opening. Colour is off because the picture is not a system one, and
    // paste because nothing has been copied.
    QCOMPARE(Enabled(dlg), QString("LFEsCpUDX"));

    // a label: no current cell, the single-cell buttons go off (a plain
    // press beside the cells also clears the selection)
    ClickAt(View(dlg), Cells(dlg).at(1)->scenePos() + QPointF(50, 110));
    QCOMPARE(Current(dlg), -1);
    // The selection is empty as well as the current cell, which is why delete goes off too in the
    // line below.
    QCOMPARE(Selected(dlg), QList<int>());
    QCOMPARE(Enabled(dlg), QString("lfescpudx"));

    ClickCell(dlg, 1);
    QCOMPARE(Current(dlg), 1);
    QCOMPARE(Selected(dlg), QList<int>{1});
    QCOMPARE(Enabled(dlg), QString("LFEsCpUDX"));

    // Ctrl adds to the selection; several selected: no single-cell buttons,
    // and import is refused because the list was not empty when opened
    ClickCell(dlg, 2, Qt::ControlModifier);
    // The cell clicked last becomes the current one, also when it is added with Ctrl.
    QCOMPARE(Current(dlg), 2);
    QCOMPARE(Selected(dlg), (QList<int>{1, 2}));
    // Delete remains, because it works on a whole selection, as emptyStates shows.
    QCOMPARE(Enabled(dlg), QString("lfescpudX"));

    // a plain click selects only the clicked cell
    ClickCell(dlg, 0);
    QCOMPARE(Selected(dlg), QList<int>{0});
    QCOMPARE(Current(dlg), 0);

    // the selection survives a refresh (moving into a new scene)
    dlg->RefreshScene();
    QCOMPARE(Selected(dlg), QList<int>{0});

    // an editor opened on an empty list imports whatever is selected
    StcImgList empty;
    QPointer<EditPicGroupDlg> fresh = Open(&empty, 3);
    // State 0 is already selected on opening, so a Ctrl click on state 1 makes two.
    ClickCell(fresh, 1, Qt::ControlModifier);
    QCOMPARE(Selected(fresh), (QList<int>{0, 1}));
    // Compared with the two-cell case above, which gave "lfescpudX", both imports are now on. The
    // list given at opening makes the difference, not the selection.
    QCOMPARE(Enabled(fresh), QString("LFescpudX"));
    delete fresh;
    delete dlg;
}

void TestPicGroupDlg::rubberBandSelectsCells()
{
    StcImgList list;
    QPointer<EditPicGroupDlg> dlg = Open(&list, 6);
    QGraphicsView* view = View(dlg);
    // from beside cell 0 across cells 0 to 2 of the first row
    const QPointF from(5, 5);
    // Ends at the centre of cell 2, so that cell is just partly covered. It is still expected in
    // the selection, so touching a cell is enough.
    const QPointF to(Cells(dlg).at(2)->sceneBoundingRect().center());
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The band is drawn in two moves with the left button held, much as a real drag passes through
    // points on its way.
    SendMouse(view, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // Read before the release, while the band is still being drawn. Normalising both sides makes
    // the drag direction irrelevant.
    QCOMPARE(Scene(dlg)->selectRect.normalized(), QRectF(from, to).normalized());
    SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(Selected(dlg), (QList<int>{0, 1, 2}));
    QCOMPARE(Scene(dlg)->clickMode, quint8(ImgGroupScene::SeveralSelected));
    // A band picks no single cell, so there is no current one. This differs from Ctrl clicks,
    // where the last clicked cell is current.
    QCOMPARE(Current(dlg), -1);
    QCOMPARE(Enabled(dlg), QString("LFescpudX"));
    delete dlg;
}

void TestPicGroupDlg::copyAndPaste()
{
    StcImgList list = List({"/p/a.svg", "/p/b.png", "/p/c.png", "/p/d.png"}, {true, false, false, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 4);
    // Set by hand to a value the unreadable paths here would not produce, so finding it in a
    // target cell proves that paste carries the count over.
    Cells(dlg).at(0)->colorCount = 7;
    QVERIFY(!dlg->ui->btnPaste->isEnabled());
    dlg->ui->btnCopy->click();
    QVERIFY(dlg->ui->btnPaste->isEnabled());

    // the copied cell is part of the selection: it stays as it is
    ClickCell(dlg, 2);
    ClickCell(dlg, 3, Qt::ControlModifier);
    ClickCell(dlg, 0, Qt::ControlModifier);
    // A second Ctrl click on state 2 does not keep it out of the paste: states 2 and 3 both end up
    // with the copied picture, while the unselected state 1 keeps its own.
    ClickCell(dlg, 2, Qt::ControlModifier);
    QVERIFY(dlg->ui->btnPaste->isEnabled());
    dlg->ui->btnPaste->click();
    QCOMPARE(Paths(dlg), (QStringList{"/p/a.svg", "/p/b.png", "/p/a.svg", "/p/a.svg"}));
    // State 3 held a .png with a false flag, so the flag has to be taken over together with the
    // path.
    QCOMPARE(Cells(dlg).at(3)->isSvg, true);
    QCOMPARE(int(Cells(dlg).at(3)->colorCount), 7);
    QCOMPARE(dlg->m_RememberedState, 2);

    // emptying the copied cell forgets it
    ClickCell(dlg, 0);
    fake->answers = {QMessageBox::Yes};
    dlg->ui->btnDel->click();
    // The copied item refers to the cell and not to a snapshot of its picture. If it were kept, a
    // later paste would spread the empty picture.
    QVERIFY(!dlg->m_CopiedItem);
    QVERIFY(!dlg->ui->btnPaste->isEnabled());

    Close(dlg, QDialogButtonBox::Ok);
    // The pasted states keep their pictures after the source was emptied, so they do not depend on
    // the copied cell.
    QCOMPARE(list.paths, (QStringList{"", "/p/b.png", "/p/a.svg", "/p/a.svg"}));
    QCOMPARE(list.svgFlags, (QList<bool>{false, false, true, true}));
}

void TestPicGroupDlg::moveSwapsNeighbours_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("current");
    // The up button is enabled on state 0 too, so a click there has to be harmless. The same holds
    // for down on the last state.
    QTest::newRow("first up: nothing") << 0 << true << QStringList{"a", "b", "c"} << 0;
    QTest::newRow("last down: nothing") << 2 << false << QStringList{"a", "b", "c"} << 2;
    // The current column follows the picture: b moves from state 1 to state 0 and stays the chosen
    // one.
    QTest::newRow("middle up") << 1 << true << QStringList{"b", "a", "c"} << 0;
    QTest::newRow("middle down") << 1 << false << QStringList{"a", "c", "b"} << 2;
    QTest::newRow("first down") << 0 << false << QStringList{"b", "a", "c"} << 1;
}

void TestPicGroupDlg::moveSwapsNeighbours()
{
    QFETCH(int, state);
    QFETCH(bool, up);
    QFETCH(QStringList, expected);
    QFETCH(int, current);
    // Just b is marked as svg, which lets the end of the test find out whether the flag moved
    // along with its path.
    StcImgList list = List({"a", "b", "c"}, {false, true, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    ClickCell(dlg, state);
    (up ? dlg->ui->btnTurnUp : dlg->ui->btnTurnDown)->click();
    QCOMPARE(Paths(dlg), expected);
    QCOMPARE(Current(dlg), current);
    // The selection must move with the picture as well, so that repeated clicks carry the same
    // picture further.
    QCOMPARE(Selected(dlg), QList<int>{current});
    // every cell sits at its state's place
    for (ImgItem* cell : Cells(dlg))
        QCOMPARE(cell->pos(), QPointF((cell->stateIndex % 4) * 120 + 10, 10));
    Close(dlg, QDialogButtonBox::Ok);
    QCOMPARE(list.paths, expected);
    // Looks the flag up at b's new place: after "middle up" that is index 0, after "middle down"
    // index 2.
    QCOMPARE(list.svgFlags.at(expected.indexOf("b")), true);
}

void TestPicGroupDlg::emptyStates()
{
    StcImgList list = List({"/p/a.svg", "/p/b.svg", "/p/c.svg"}, {true, true, true});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);

    ClickCell(dlg, 1);
    fake->answers = {QMessageBox::No};
    dlg->ui->btnDel->click();
    QCOMPARE(fake->messages.last().title, QString("询问"));
    // A single state is named by its number, counted from 0 like the labels. Several states give a
    // count instead, as checked further down.
    QCOMPARE(fake->messages.last().text, QString("确定删除状态1的图片？"));
    // Answering No must leave the paths as they were.
    QCOMPARE(Paths(dlg), (QStringList{"/p/a.svg", "/p/b.svg", "/p/c.svg"}));

    ClickCell(dlg, 2, Qt::ControlModifier);
    fake->answers = {QMessageBox::Yes};
    dlg->ui->btnDel->click();
    QCOMPARE(fake->messages.last().text, QString("确定删除选中的2个状态的图片？"));
    QCOMPARE(Paths(dlg), (QStringList{"/p/a.svg", "", ""}));
    QCOMPARE(dlg->m_RememberedState, 1);
    // the cells stay, selected
    QCOMPARE(Cells(dlg).size(), 3);
    QCOMPARE(Selected(dlg), (QList<int>{1, 2}));

    Close(dlg, QDialogButtonBox::Ok);
    // Emptying also resets the svg flag, otherwise an empty path would be written with a true
    // flag.
    QCOMPARE(list.svgFlags, (QList<bool>{true, false, false}));
}

// Covers four rules of the file import: filling starts at the current state, files beyond the last
// state are ignored, equal contents are reused, and new files get the next number.
void TestPicGroupDlg::importFromFiles()
{
    const QString red = WritePicture(outside + "/red.png", 0xff0000);
    const QString drawing = WriteSvg(outside + "/drawing.svg");
    const QString blue = WritePicture(outside + "/blue.png", 0x0000ff);
    // a file already in the project with the red picture's contents
    WritePicture(g_ExtPiclibDir + "/ExtPic0.png", 0xff0000);

    StcImgList list = List({"/p/a.png"}, {false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    ClickCell(dlg, 1);
    fake->fileNames = QStringList{red, drawing, blue};
    dlg->ui->btnExtImportImg->click();
    // from state 1 on; the third file finds no state
    const QString ext = QDir(g_ExtPiclibDir).absolutePath();
    // red equals the existing ExtPic0.png and is matched by contents, despite its other name. The
    // drawing is new and becomes number 1 with its own suffix.
    QCOMPARE(Paths(dlg), (QStringList{"/p/a.png", ext + "/ExtPic0.png", ext + "/ExtPic1.svg"}));
    QCOMPARE(Cells(dlg).at(2)->isSvg, true);
    QCOMPARE(Cells(dlg).at(1)->isSvg, false);
    QCOMPARE(int(Cells(dlg).at(2)->colorCount), 1);
    // blue found no state, so it was not copied either; surplus files leave nothing behind in the
    // project.
    QCOMPARE(FileNames(g_ExtPiclibDir), (QStringList{"ExtPic0.png", "ExtPic1.svg"}));
    QCOMPARE(Current(dlg), 2);
    // A file import leaves just the last filled state selected, here 2 although 1 was filled too.
    // The library import selects all the states it filled.
    QCOMPARE(Selected(dlg), QList<int>{2});
    QCOMPARE(fake->messages.size(), 0);

    // importing the same drawing again copies nothing; the copied cell is
    // replaced by the import, so nothing is left to paste
    ClickCell(dlg, 0);
    dlg->ui->btnCopy->click();
    fake->fileNames = QStringList{drawing};
    dlg->ui->btnExtImportImg->click();
    QCOMPARE(Paths(dlg).first(), ext + "/ExtPic1.svg");
    QCOMPARE(FileNames(g_ExtPiclibDir).size(), 2);
    QCOMPARE(Current(dlg), 0);
    QVERIFY(!dlg->m_CopiedItem);
    QVERIFY(!dlg->ui->btnPaste->isEnabled());

    // the last state: only that state is filled
    ClickCell(dlg, 2);
    fake->fileNames = QStringList{blue, red};
    dlg->ui->btnExtImportImg->click();
    // blue is copied now that a state takes it, and gets the next free number, 2. red has no state
    // left after it.
    QCOMPARE(Paths(dlg).at(2), ext + "/ExtPic2.png");
    // Compares the raw bytes, so the file must have been copied as it is and not decoded and saved
    // again.
    QCOMPARE(FileBytes(Paths(dlg).at(2)), FileBytes(blue));
    QCOMPARE(Paths(dlg).at(1), ext + "/ExtPic0.png");
    delete dlg;
}

void TestPicGroupDlg::importFromFilesRefusals()
{
    const QString good = WritePicture(outside + "/good.png", 0x00ff00);
    QFile bad(outside + "/bad.png");
    bad.open(QIODevice::WriteOnly);
    // The name ends in .png but the contents are no image, so a check of the suffix alone would
    // let it through.
    bad.write("not a picture");
    bad.close();

    StcImgList list = List({"/p/a.png", "/p/b.png"}, {false, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 2);

    // cancelled chooser
    fake->fileNames.clear();
    dlg->btnExtImportImgClicked();
    QCOMPARE(fake->messages.size(), 0);

    // more than 512 files
    fake->fileNames.clear();
    // 513 is one more than the limit. The same file is listed repeatedly, since the number of
    // chosen entries counts and not the number of different files.
    for (int i = 0; i < 513; ++i)
        fake->fileNames << good;
    dlg->btnExtImportImgClicked();
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages.last().title, QString("警告"));
    QCOMPARE(fake->messages.last().text, QString("最多导入图片512张！"));

    // a refused file stops the import before anything is copied
    fake->fileNames = QStringList{good, bad.fileName()};
    dlg->btnExtImportImgClicked();
    // One message for the whole import, not one per file.
    QCOMPARE(fake->messages.size(), 2);
    QCOMPARE(fake->messages.last().text, QString("图片文件无效，载入失败，请重新选择！"));
    // The good file comes first in the list, yet it was not used either. All chosen files have to
    // be checked before the first copy.
    QCOMPARE(Paths(dlg), (QStringList{"/p/a.png", "/p/b.png"}));
    QCOMPARE(FileNames(g_ExtPiclibDir), QStringList());

    // exactly 512 files are fine; two states take two of them
    fake->fileNames.clear();
    for (int i = 0; i < 512; ++i)
        fake->fileNames << good;
    dlg->btnExtImportImgClicked();
    // The count is still 2 from the earlier refusals, so this import at the limit showed no
    // message.
    QCOMPARE(fake->messages.size(), 2);
    QCOMPARE(Paths(dlg).at(0), QDir(g_ExtPiclibDir).absolutePath() + "/ExtPic0.png");
    // Both states take the same contents, so they share one copy in the project.
    QCOMPARE(Paths(dlg).at(1), Paths(dlg).at(0));

    // a full disk refuses the copy: the user is told and the states keep
    // the pictures they had, none names a file that is not there
    const QStringList before = Paths(dlg);
    // A colour not used before in this test, so no file in the project matches and a copy is
    // really needed. It is written before the disk is made full, since writing it needs room too.
    const QString other = WritePicture(outside + "/other.png", 0x123456);
    fake->fileNames = QStringList{other, good};
    {
        // Confined to its own block, so the full disk covers this import and not the checks that
        // follow.
        FullStick disk(8);
        QVERIFY(disk.IsSet());
        dlg->btnExtImportImgClicked();
    }
    QCOMPARE(fake->messages.size(), 3);
    // Just the beginning is compared, because the reason that follows the colon comes from the
    // system.
    QVERIFY2(fake->messages.last().text.startsWith("图片文件复制失败："), qPrintable(fake->messages.last().text));
    QCOMPARE(Paths(dlg), before);
    // No partly written ExtPic1.png may remain after the failed copy.
    QCOMPARE(FileNames(g_ExtPiclibDir), QStringList{"ExtPic0.png"});
    delete dlg;
}

void TestPicGroupDlg::importFromLibrary()
{
    // Comes fourth in the first answer, where three states are free, so it is not used until the
    // second import.
    const QString custom = WritePicture(outside + "/lib/custom.png", 0x123456);
    // the project's imported pictures hold the same picture twice, the first by name wins
    const QString extFirst = WritePicture(g_ExtPiclibDir + "/ExtPic0.png", 0x00ff00);
    const QString extSecond = WritePicture(g_ExtPiclibDir + "/ExtPic1.png", 0x00ff00);
    // a custom-library picture already in the project stays where it is
    const QString inCustom = WritePicture(g_CustomlibDir + "/CustomPic0.jpg", 0x0000ff, "JPG");
    const QString sys = QString(s_SysRoot) + "/lamp/lamp011/lamp011_2/lamp011_2_1.bmp";

    StcImgList list = List({"/p/a.png", "/p/b.png", "/p/c.png", "/p/d.png"}, {false, false, false, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 4);
    ClickCell(dlg, 1);
    // Six entries are returned for the three states from 1 to 3. The empty one and the invented
    // path lie beyond the last state and must not be touched.
    AnswerLibrary({sys, extSecond, inCustom, custom, "", "/never/used.png"},
                  {false, false, false, false, false, true});
    dlg->ui->btnLibImportImg->click();
    QCOMPARE(fake->execed.size(), 1);
    // states 1 to 3 filled; the rest had no state
    const QString customDir = QDir(g_CustomlibDir).absolutePath();
    // A system picture keeps its resource path and is not copied. extSecond is replaced by
    // extFirst, which has the same contents. The picture already in the custom folder keeps its
    // own path.
    QCOMPARE(Paths(dlg), (QStringList{"/p/a.png", sys, QFileInfo(extFirst).absoluteFilePath(),
                                     QFileInfo(inCustom).absoluteFilePath()}));
    QCOMPARE(Selected(dlg), (QList<int>{1, 2, 3}));
    // The current cell is the last one filled, while the selection covers all three.
    QCOMPARE(Current(dlg), 3);
    QCOMPARE(int(Cells(dlg).at(1)->colorCount), 1);
    QCOMPARE(FileNames(g_CustomlibDir), QStringList{"CustomPic0.jpg"});

    // from state 0: an outside file is copied into the custom folder once
    ClickCell(dlg, 0);
    AnswerLibrary({custom, custom}, {false, false});
    dlg->ui->btnLibImportImg->click();
    // The new file gets number 1, since 0 is taken by the .jpg: the numbers run across suffixes. A
    // library import copies into the custom folder, where a file import uses the other one.
    QCOMPARE(Paths(dlg).at(0), customDir + "/CustomPic1.png");
    // The second entry finds the copy just made for the first, so the file is stored once and used
    // by two states.
    QCOMPARE(Paths(dlg).at(1), customDir + "/CustomPic1.png");
    QCOMPARE(FileNames(g_CustomlibDir), (QStringList{"CustomPic0.jpg", "CustomPic1.png"}));
    QCOMPARE(Selected(dlg), (QList<int>{0, 1}));

    // Cancel in the library changes nothing
    AnswerLibrary({sys}, {false}, QDialog::Rejected);
    ClickCell(dlg, 3);
    dlg->ui->btnLibImportImg->click();
    QCOMPARE(Paths(dlg).at(3), QFileInfo(inCustom).absoluteFilePath());

    Close(dlg, QDialogButtonBox::Ok);
    QCOMPARE(list.paths.at(1), customDir + "/CustomPic1.png");
    QCOMPARE(list.objectName, QString("BBtn0007"));
}

void TestPicGroupDlg::importFromLibraryNothingReturned()
{
    StcImgList list = List({"/p/a.png", "/p/b.png", "/p/c.png"}, {false, false, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    ClickCell(dlg, 2);
    // Accepted, but with nothing chosen, which is a different case from Cancel.
    AnswerLibrary({}, {});
    dlg->ui->btnLibImportImg->click();
    // With nothing filled, the remembered state ends up at 1, one before the clicked state 2,
    // while the current cell stays at 2.
    QCOMPARE(dlg->m_RememberedState, 1);
    QCOMPARE(Current(dlg), 2);
    QCOMPARE(Paths(dlg), (QStringList{"/p/a.png", "/p/b.png", "/p/c.png"}));
    // the library got an empty list carrying the object's name
    QCOMPARE(dlg->m_LibSelection.objectName, QString("BBtn0007"));
    delete dlg;
}

void TestPicGroupDlg::doubleClickImportsChosenStates()
{
    const QString sys = QString(s_SysRoot) + "/button/button005/button005_1/button005_1_1.svg";
    StcImgList list = List({"/p/a.png", "/p/b.png", "/p/c.png"}, {false, false, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    AnswerLibrary({sys}, {true});

    DoubleClickCell(dlg, 1);
    // The plain click that comes before the double click must not open the library as well, so one
    // dialog is expected.
    QCOMPARE(fake->execed.size(), 1);
    QCOMPARE(Paths(dlg).at(1), sys);
    QCOMPARE(Cells(dlg).at(1)->isSvg, true);
    QCOMPARE(Current(dlg), 1);
    QCOMPARE(Selected(dlg), QList<int>{1});
    // Carries out deletions scheduled during the import before the next events are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // a label: nothing
    const QPointF label = Cells(dlg).at(2)->scenePos() + QPointF(50, 110);
    SendMouse(View(dlg), QEvent::MouseButtonDblClick, label, Qt::LeftButton, Qt::LeftButton);
    // The count is unchanged, so the double click on the label opened no library.
    QCOMPARE(fake->execed.size(), 1);
    delete dlg;
}

void TestPicGroupDlg::exportPicture()
{
    const QString picture = WritePicture(g_ExtPiclibDir + "/ExtPic0.png", 0xabcdef);
    const QString sys = QString(s_SysRoot) + "/lamp/lamp011/lamp011_2/lamp011_2_1.bmp";
    // One cell for each case: a picture that can be exported, an empty state, a system picture,
    // and a path whose file does not exist.
    StcImgList list = List({picture, "", sys, "/missing/file.png"}, {false, false, false, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 4);

    const QString target = outside + "/exported.png";
    // The target already exists with other contents, so the later comparison proves that it was
    // replaced and not left alone.
    QFile old(target);
    old.open(QIODevice::WriteOnly);
    old.write("older file");
    old.close();
    fake->fileName = target;
    {
        // a home without a desktop folder: the chooser starts at home
        TestHome home;
        dlg->ui->btnExportImg->click();
        // The home set up in this block lasts just until its end, so the folder the chooser was
        // given is checked in here.
        QCOMPARE(fake->saveChooser.dir, home.Path());
    }
    QCOMPARE(fake->messages.size(), 0);
    QCOMPARE(FileBytes(target), FileBytes(picture));

    // State 3 has a path but no file behind it, and gets the same text as an empty state.
    struct Refusal { int state; const char* text; };
    for (const Refusal& r : {Refusal{1, "此为空图片，无法导出！"}, Refusal{2, "此为系统图片，无法导出！"},
                             Refusal{3, "此为空图片，无法导出！"}}) {
        ClickCell(dlg, r.state);
        dlg->ui->btnExportImg->click();
        QCOMPARE(fake->messages.last().title, QString("警告"));
        QCOMPARE(fake->messages.last().text, QString::fromUtf8(r.text));
    }
    // The count so far, so that the checks below do not depend on how many refusals the loop went
    // through.
    const int shown = fake->messages.size();

    // a target in a folder that does not exist
    ClickCell(dlg, 0);
    fake->fileName = outside + "/no/such/folder/x.png";
    dlg->ui->btnExportImg->click();
    QCOMPARE(fake->messages.size(), shown + 1);
    QCOMPARE(fake->messages.last().text, QString("导出图片失败！"));

    // exporting onto the picture itself keeps it
    const QByteArray bytes = FileBytes(picture);
    // Source and target are the same file here. Removing the old target before copying would
    // destroy the picture.
    fake->fileName = picture;
    dlg->ui->btnExportImg->click();
    QCOMPARE(FileBytes(picture), bytes);

    // a cancelled chooser does nothing
    fake->fileName.clear();
    dlg->ui->btnExportImg->click();
    // Still one more than before the failed export, so neither exporting a picture onto itself nor
    // cancelling showed a message.
    QCOMPARE(fake->messages.size(), shown + 1);
    delete dlg;
}

void TestPicGroupDlg::contextMenu()
{
    const QString sys = QString(s_SysRoot) + "/lamp/lamp011/lamp011_2/lamp011_2_3.bmp";
    const QString single = QString(s_SysRoot) + "/button/button005/button005_1/button005_1_1.svg";
    StcImgList list = List({"/p/a.png", sys, single}, {false, false, true});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    QGraphicsView* view = View(dlg);

    // No copy has been made yet, so paste is off. Colour and properties are off because the
    // picture does not come from the system library.
    const QStringList plain = MenuAt(view, Cells(dlg).at(0)->sceneBoundingRect().center());
    QCOMPARE(plain, (QStringList{"导入图片项:1", "外部导入:1", "导出图片:1", "复制:1", "粘贴:0", "前移:1", "后移:1",
                                 "删除:1", "选择颜色:0", "图片属性:0"}));
    // A right click on a cell makes it the current one, as the menu's actions work on that cell.
    QCOMPARE(Current(dlg), 0);

    // a system picture with three colours, after a copy
    dlg->btnCopyClicked();
    // Moves the current cell away from state 1, so that the next right click really has to change
    // it.
    ClickCell(dlg, 2);
    const int remembered = dlg->m_RememberedState;
    const QStringList system = MenuAt(view, Cells(dlg).at(1)->sceneBoundingRect().center());
    QCOMPARE(system, (QStringList{"导入图片项:1", "外部导入:1", "导出图片:1", "复制:1", "粘贴:1", "前移:1", "后移:1",
                                  "删除:1", "选择颜色:1", "图片属性:1"}));
    QCOMPARE(Current(dlg), 1);
    QCOMPARE(Selected(dlg), QList<int>{1});
    // The right click changes the current cell and the selection, but not the remembered state.
    QCOMPARE(dlg->m_RememberedState, remembered);
    // The count comes from the three files that RegisterSystemPictures put into lamp011_2.
    QCOMPARE(int(Cells(dlg).at(1)->colorCount), 3);

    // a system picture in one colour only
    const QStringList one = MenuAt(view, Cells(dlg).at(2)->sceneBoundingRect().center());
    // Entry 8 is the colour choice and entry 9 the properties. One colour leaves nothing to
    // choose, but the picture still has properties.
    QCOMPARE(one.at(8), QString("选择颜色:0"));
    QCOMPARE(one.at(9), QString("图片属性:1"));

    // a label or empty space: no menu, the current cell stays
    QCOMPARE(MenuAt(view, Cells(dlg).at(0)->scenePos() + QPointF(50, 110)), QStringList());
    // This point is inside the 480 by 520 scene, but below the single row that three cells take
    // up.
    QCOMPARE(MenuAt(view, QPointF(470, 400)), QStringList());
    // outside the scene rectangle
    QCOMPARE(MenuAt(view, QPointF(490, 10)), QStringList());
    // Three right clicks without a menu have left the cell of the last shown menu current.
    QCOMPARE(Current(dlg), 2);
    delete dlg;
}

// Colours count from 1, and only the number after the last underscore may change. The 1 in the
// folder name and the state number in the file name must stay, and going from 10 to 1 has to
// replace both digits.
void TestPicGroupDlg::variantPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("expected");
    const QString dir = QString(s_SysRoot) + "/lamp/lamp011/lamp011_1/";
    QTest::newRow("first to tenth") << dir + "lamp011_1_1.bmp" << 10 << dir + "lamp011_1_10.bmp";
    QTest::newRow("tenth to first") << dir + "lamp011_1_10.bmp" << 1 << dir + "lamp011_1_1.bmp";
    QTest::newRow("svg keeps its suffix") << dir + "lamp011_1_3.svg" << 2 << dir + "lamp011_1_2.svg";
}

void TestPicGroupDlg::variantPath()
{
    QFETCH(QString, path);
    QFETCH(int, colour);
    QFETCH(QString, expected);
    QCOMPARE(ColorTypeDlg::VariantPath(path, colour), expected);
}

void TestPicGroupDlg::pickerLayout_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<qreal>("height");
    // The height is 75 per row plus 10: one row gives 85, two give 160, and 48 colours in rows of
    // five need ten rows and give 760.
    QTest::newRow("2 colours, one row") << 2 << false << qreal(85);
    QTest::newRow("10 colours, two rows") << 10 << true << qreal(160);
    QTest::newRow("48 colours, ten rows") << 48 << false << qreal(760);
}

void TestPicGroupDlg::pickerLayout()
{
    QFETCH(int, colours);
    QFETCH(bool, svg);
    QFETCH(qreal, height);
    const QString dir = QString(s_SysRoot) + "/lamp/lamp011/lamp011_1/";
    // The target shows variant 10, yet the picker must list its variants from 1, so the names are
    // built from the target's path and do not start at it.
    ImgItem target(dir + "lamp011_1_10." + (svg ? "svg" : "bmp"), svg, QRectF(0, 0, 100, 100));
    // The picker takes the number of variants from the target, so no files need to exist for these
    // pictures.
    target.colorCount = quint8(colours);
    QPointer<ColorTypeDlg> picker = new ColorTypeDlg(&target, nullptr);
    QCOMPARE(picker->windowTitle(), QString("选择颜色"));
    QGraphicsScene* scene = picker->findChild<QGraphicsView*>("gvSelectColor")->scene();
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 390, height));
    QList<ImgItem*> variants;
    // Items of equal height come in the order they were added, so index k is variant k + 1. The
    // cast needs no type check, because this scene holds nothing but picture items.
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
        variants << static_cast<ImgItem*>(item);
    QCOMPARE(variants.size(), colours);
    for (int k = 0; k < colours; ++k) {
        ImgItem* v = variants.at(k);
        QCOMPARE(v->imgPath, dir + QString("lamp011_1_%1.%2").arg(k + 1).arg(svg ? "svg" : "bmp"));
        QCOMPARE(v->isSvg, svg);
        // Five to a row, 75 apart: variant 8 has k = 7, so it is in column 2 and row 1, at (160,
        // 85).
        QCOMPARE(v->pos(), QPointF((k % 5) * 75 + 10, (k / 5) * 75 + 10));
        QCOMPARE(v->rect(), QRectF(0, 0, 70, 70));
        // Not even the variant the target shows now starts out selected.
        QVERIFY(!v->isSelected());
    }
    delete picker;
}

// The picker holds a pointer to the target and writes a clicked variant into it at once, not on
// OK. The target therefore has to outlive the picker.
void TestPicGroupDlg::pickerClickChoosesVariant()
{
    const QString dir = QString(s_SysRoot) + "/lamp/lamp011/lamp011_2/";
    ImgItem target(dir + "lamp011_2_1.bmp", false, QRectF(0, 0, 100, 100));
    target.colorCount = 3;
    QPointer<ColorTypeDlg> picker = new ColorTypeDlg(&target, nullptr);
    picker->show();
    QGraphicsView* view = picker->findChild<QGraphicsView*>("gvSelectColor");
    // The centre of a variant in the first row: an offset of 10 plus half of 70 gives 45, and each
    // further column adds 75.
    auto variantAt = [&](int k) { return QPointF((k % 5) * 75 + 45, 45); };

    // The press alone already chooses, without a release, and the right button counts as well as
    // the left.
    SendMouse(view, QEvent::MouseButtonPress, variantAt(2), Qt::RightButton, Qt::RightButton);
    QCOMPARE(target.imgPath, dir + "lamp011_2_3.bmp");
    SendMouse(view, QEvent::MouseButtonPress, variantAt(1), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(target.imgPath, dir + "lamp011_2_2.bmp");
    // The second click must drop the earlier selection, so just the newest variant is marked.
    QCOMPARE(view->scene()->selectedItems().size(), 1);
    QCOMPARE(static_cast<ImgItem*>(view->scene()->selectedItems().first())->imgPath, dir + "lamp011_2_2.bmp");
    // Choosing a variant changes the path and leaves the count and the svg flag alone.
    QCOMPARE(int(target.colorCount), 3);
    QCOMPARE(target.isSvg, false);
    // empty space: nothing
    SendMouse(view, QEvent::MouseButtonPress, QPointF(380, 80), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(target.imgPath, dir + "lamp011_2_2.bmp");

    // Cancel keeps the last clicked variant
    QSignalSpy finished(picker.data(), &QDialog::finished);
    picker->findChild<QDialogButtonBox*>("BtnBox")->button(QDialogButtonBox::Cancel)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    // The picker deletes itself on closing, like the editor.
    QVERIFY(picker.isNull());
    QCOMPARE(target.imgPath, dir + "lamp011_2_2.bmp");
}

void TestPicGroupDlg::colourOfSystemPicture()
{
    const QString dir = QString(s_SysRoot) + "/lamp/lamp011/lamp011_2/";
    const QString single = QString(s_SysRoot) + "/button/button005/button005_1/button005_1_1.svg";
    // The third path has the file name of a system picture but lies outside the resource root, so
    // it has to be treated as an ordinary file.
    StcImgList list = List({dir + "lamp011_2_1.bmp", single, "/p/lamp011_2_1.bmp"}, {false, true, false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 3);
    QCOMPARE(int(Cells(dlg).at(0)->colorCount), 3);
    QVERIFY(dlg->ui->btnSelectColor->isEnabled());
    ClickCell(dlg, 1);
    QCOMPARE(int(Cells(dlg).at(1)->colorCount), 1);
    QVERIFY(!dlg->ui->btnSelectColor->isEnabled());
    // a file named like a system picture is not one
    ClickCell(dlg, 2);
    QVERIFY(!dlg->ui->btnSelectColor->isEnabled());

    // the picker writes the chosen variant; OK redraws the cells
    ClickCell(dlg, 0);
    // Stands in for a user in the picker: it finds the third variant and emits the signal that a
    // click in the scene gives, so the picker's own handling writes the target.
    fake->onExec = [](QDialog* dialog) {
        auto* picker = qobject_cast<ColorTypeDlg*>(dialog);
        if (!picker)
            return int(QDialog::Rejected);
        auto* scene = qobject_cast<ColorScene*>(picker->findChild<QGraphicsView*>("gvSelectColor")->scene());
        for (QGraphicsItem* item : scene->items())
            if (static_cast<ImgItem*>(item)->imgPath.endsWith("_3.bmp"))
                Q_EMIT scene->ClickedItem(static_cast<ImgItem*>(item));
        return int(QDialog::Accepted);
    };
    // Kept for the comparison alone. The refresh after OK replaces the scene, so this pointer must
    // not be followed afterwards.
    ImgGroupScene* before = Scene(dlg);
    dlg->ui->btnSelectColor->click();
    QCOMPARE(fake->execed.size(), 1);
    QVERIFY(Scene(dlg) != before);
    QCOMPARE(Paths(dlg).first(), dir + "lamp011_2_3.bmp");

    Close(dlg, QDialogButtonBox::Ok);
    QCOMPARE(list.paths.first(), dir + "lamp011_2_3.bmp");
    // The new variant is a .bmp like the old one, so the flag stays false.
    QCOMPARE(list.svgFlags.first(), false);
}

// The expected text shows the number without leading zeros, 011 as 11, and the state counted from
// 0, so folder lamp011_2 reads as 1. The colour number at the end of the name does not appear.
void TestPicGroupDlg::pictureProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("bitmap lamp") << "lamp/lamp011/lamp011_2/lamp011_2_3.bmp"
                                 << "图库：系统图库\n类型：指示灯\n格式：位图\n编号：11\n状态序号：1";
    QTest::newRow("svg valve") << "valve/valve120/valve120_1/valve120_1_1.svg"
                               << "图库：系统图库\n类型：阀门\n格式：矢量图\n编号：120\n状态序号：0";
    // The suffix is compared with regard to case, so .SVG is not taken for a vector picture.
    QTest::newRow("upper-case SVG is a bitmap") << "tank/tank007/tank007_3/tank007_3_2.SVG"
                                                << "图库：系统图库\n类型：罐体\n格式：位图\n编号：7\n状态序号：2";
    QTest::newRow("unknown category shown as is") << "gear/gear002/gear002_1/gear002_1_1.png"
                                                  << "图库：系统图库\n类型：gear\n格式：位图\n编号：2\n状态序号：0";
}

void TestPicGroupDlg::pictureProperties()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // The flag is false for all rows, even the valve that is expected as a vector picture. The
    // format is thus read from the path and not from the flag. The valve, tank and gear files are
    // not among the registered ones, so the path text is enough.
    StcImgList list = List({QString(s_SysRoot) + "/" + name}, {false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 1);
    dlg->slotProMsg_triggered();
    QCOMPARE(fake->messages.size(), 1);
    QCOMPARE(fake->messages.first().title, QString("图片属性"));
    QCOMPARE(fake->messages.first().text, text);
    delete dlg;
}

void TestPicGroupDlg::helpOpensTopic()
{
    RecordingRunner runner;
    // The instance is shared by the whole program and points at a local object here, so it has to
    // be taken out again before the function ends.
    ProcessRunner::SetInstance(&runner);
    const QString oldHelp = g_HelpFile;
    g_HelpFile = "/app/QNTouchHelp.chm";
    StcImgList list;
    QPointer<EditPicGroupDlg> dlg = Open(&list, 1);
    dlg->ui->BtnBox->button(QDialogButtonBox::Help)->click();
    // Put back before the comparisons, because a failed QCOMPARE leaves the function at once and
    // would leave a pointer to a destroyed runner behind.
    ProcessRunner::SetInstance(nullptr);
    g_HelpFile = oldHelp;
    QCOMPARE(runner.starts.size(), 1);
    // mid(1) drops the program name, so the test does not depend on which help viewer is used.
    // What remains is the topic inside the help file and the wait.
    QCOMPARE(runner.starts.first().mid(1), (QStringList{"/app/QNTouchHelp.chm::/Configuration/ImageLib.htm", "30000"}));
    // Help must not close the editor as OK and Cancel do.
    QVERIFY(!dlg.isNull());
    delete dlg;
}

// Collects all texts while the translator is installed and compares them after it is removed. A
// failed comparison returns from the function, and would otherwise skip the removal and the
// deletes.
void TestPicGroupDlg::englishTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/English")));
    // Installed before the dialogs are created, because their texts are translated while they are
    // being built.
    QCoreApplication::installTranslator(&translator);
    StcImgList list = List({QString(s_SysRoot) + "/lamp/lamp011/lamp011_2/lamp011_2_3.bmp"}, {false});
    QPointer<EditPicGroupDlg> dlg = Open(&list, 1);
    const QString title = dlg->windowTitle();
    const QString import = dlg->ui->btnLibImportImg->text();
    // The picture is a system one, so the export is refused and gives a translated message without
    // opening a chooser.
    dlg->btnExportImgClicked();
    ImgItem target(list.paths.first(), false, QRectF(0, 0, 100, 100));
    target.colorCount = 3;
    QPointer<ColorTypeDlg> picker = new ColorTypeDlg(&target, nullptr);
    const QString pickerTitle = picker->windowTitle();
    const QString ok = picker->findChild<QDialogButtonBox*>("BtnBox")->button(QDialogButtonBox::Ok)->text();
    QCoreApplication::removeTranslator(&translator);
    delete picker;
    delete dlg;

    QCOMPARE(title, QString("Edit Pictures"));
    QCOMPARE(import, QString("Import Group"));
    QCOMPARE(fake->messages.last().text, QString("This is a system picture and cannot be exported!"));
    QCOMPARE(pickerTitle, QString("Select Color"));
    QCOMPARE(ok, QString("OK"));
}

// Creates the application object that widgets need and runs the test slots. The moc include after
// it is required because the class with Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(TestPicGroupDlg)
#include "tst_picgroupdlg.moc"
