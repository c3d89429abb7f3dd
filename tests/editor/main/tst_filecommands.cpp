// The main window's project file commands: save, save as, open, reopen from
// the recent list, drag and drop, exit; the recent-project menu, the
// status-bar helpers, the UI-state refresh, the backup timer's tick and the
// busy guard around a save.
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FolderFiles.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "MainWindow.h"
#include "OutputRows.h"
#include "ProjectBusyGuard.h"
#include "ProjectShell.h"
#include "Platform.h"
#include "QNProject.h"
#include "SeriableBackupInfo.h"
#include "TestAppDir.h"
#include "TestHome.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Gives null for an unknown name. The callers use the result unchecked, so the name must be that
// of an action the window has.
QAction* Action(const char* name)
{
    return Window()->findChild<QAction*>(QLatin1String(name));
}

// Counts the mouse button presses and releases that reach a widget.
class ButtonEventCount : public QObject
{
public:
    // Both counts start at 0 and only grow, so a case reads what has arrived since it installed
    // the filter.
    int presses = 0;
    int releases = 0;

    // A filter sees an event just before the widget it is installed on, so an event still waiting
    // in a queue is not counted. The second press of a double click has an event type of its own
    // and is not counted either.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        else if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        // False lets the event go on to the widget, so counting does not change what the click
        // does.
        return false;
    }
};

QProgressBar* Bar()
{
    return Window()->findChild<QProgressBar*>(QStringLiteral("progressBar"));
}

// The menu is looked up at each call, and the cases fetch its actions afresh after a change, since
// an update replaces the entries.
QMenu* RecentMenu()
{
    return Window()->findChild<QMenu*>(QStringLiteral("MnuRecentOpenPrj"));
}

// What a menu entry of `text` reads: "&&" is an ampersand, a single "&"
// marks the next letter as the entry's key and is not shown.
QString MenuShows(const QString& text)
{
    QString shown;
    // Example: "R&&D" gives "R&D", because the first ampersand is stepped over and the second is
    // copied. "&Open" gives "Open".
    for (int i = 0; i < text.size(); ++i) {
        // The index moves on only when the character is an ampersand. A single one at the very end
        // has nothing after it and closes the loop.
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

// With no project open the list is empty, so a comparison with expected names fails cleanly
// instead of following a null pointer. The names come in the order of the frame list.
QStringList FrameNames()
{
    QStringList names;
    if (g_HMI && g_HMI->editForm) {
        for (Frame* frame : g_HMI->editForm->frameList)
            names << frame->Name();
    }
    return names;
}

// A file dialog answer that can run a command while the dialog is "open".
class ScriptedUi : public FakeUiService
{
public:
    // The command runs after the caption is noted and before the answer is given. The save that
    // opened the dialog is therefore still under way, which is the moment
    // busySaveRefusesASecondSave() needs.
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override
    {
        captions << caption;
        if (whileOpen)
            whileOpen();
        return FakeUiService::GetSaveFileName(parent, caption, dir, filter);
    }
    // Notes the caption as the save dialog does, but runs no command.
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override
    {
        captions << caption;
        return FakeUiService::GetOpenFileName(parent, caption, dir, filter);
    }
    // Both dialogs add to this one list. A case that looks at a later dialog alone clears it
    // first.
    QStringList captions;
    // Left empty it counts as false, and the save dialog answers at once.
    std::function<void()> whileOpen;
};

} // namespace

// Each case gets its own application folder, scripted dialogs and settings file, while the main
// window and the program's global variables live on from case to case. init() and cleanup()
// therefore reset that shared state. The test library runs the cases in the order they are
// declared, which the exit case at the end depends on.
class TestFileCommands : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Scripts the user: a case fills in the answers to message boxes and the file name both
    // dialogs return, then reads back which questions and captions appeared.
    QScopedPointer<ScriptedUi> m_Ui;
    // Owns the settings. g_UserSettings only points at them and has to be cleared before they are
    // deleted.
    QScopedPointer<QSettings> m_User;

    // Lies inside the case's own application folder, so a file saved by one case cannot turn up in
    // the listing of another.
    QString Dir() const { return m_App->FilePath("projects"); }

    // An open, never saved project with two frames.
    void OpenNewProject()
    {
        g_HMI = NewSettledRoot();
        g_HMI->editForm->NewFrame(0, "Main");
        g_HMI->editForm->NewFrame(1, "Valves");
        g_PrjOpened = true;
        // Makes the project count as unsaved. saveWithoutPathRefused() later checks that a refused
        // save has left such a change in place.
        QNProject::SetModified(0, true);
    }

    // A project saved at `name` and closed again.
    QString SavedProject(const QString& name)
    {
        OpenNewProject();
        const QString path = Dir() + "/" + name;
        // Only a warning, because the test macros leave a function with a plain return and this
        // one has to return a path. The caller's own checks fail afterwards.
        if (!QNProject::SavePrj(path, false))
            qWarning("save failed: %s", qPrintable(OutputTexts().join(" | ")));
        // The caller starts with no project open, but the save has already put the path in the
        // recent list. recentOrderFollowsSavesAndOpens() builds on that.
        QNProject::ClearProject();
        return path;
    }

    // Text and icon must both match, so the same words in a row of another level do not count as
    // an error.
    bool HasErrorRow(const QString& text)
    {
        for (const OutputRow& row : OutputRows()) {
            if (row.text == text && row.icon == LevelIcon(2))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void init()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        QDir().mkpath(Dir());
        m_Ui.reset(new ScriptedUi);
        m_User.reset(new QSettings(m_App->FilePath("user.ini"), QSettings::IniFormat));
        g_UserSettings = m_User.data();
        // Starts each case without recent projects, so the cases can compare the whole list and
        // not just look for an entry.
        g_RecentPrjList.clear();
        g_ShowMessageOn = true;
        Window();
        QNProject::ClearProject();
        QNProject::ClearModified();
        QNProject::ClearBackupModified();
        // The window outlives a case, so its menu would go on showing the last case's projects
        // until it is rebuilt from the emptied list.
        Window()->UpdateRecentPrjMenu();
    }

    void cleanup()
    {
        QNProject::ClearProject();
        // the cleared projects' workers said they were done (which hides the
        // busy bar): heard now, not in the middle of the next case
        QCoreApplication::sendPostedEvents();
        // The order matters from here on. The global pointer goes first so that it never points at
        // deleted settings, and the folder goes last because the settings write their file into it
        // when they are destroyed.
        g_UserSettings = nullptr;
        m_User.reset();
        m_Ui.reset();
        m_App.reset();
    }

    // A hook that nobody has set converts to false. The position ranges are then set through the
    // hook itself, not through the window, so the check covers the connection as well.
    void hooksAreWired()
    {
        QVERIFY(ProjectShell::savePrj);
        QVERIFY(ProjectShell::setProgress);
        QVERIFY(ProjectShell::setMenusEnabled);
        QVERIFY(ProjectShell::updateRecentPrjMenu);
        QVERIFY(ProjectShell::refreshSelectors);
        QVERIFY(ProjectShell::setPosSizeRanges);

        ProjectShell::setPosSizeRanges(800, 480);
        const struct {
            const char* field;
            // For a screen of 800 by 480 a position may be anything from 0 up to the full length,
            // while a size starts at 1, so an object cannot be given zero width or height.
            double bottom, top;
        } expected[] = {{"leftEdit", 0, 800}, {"topEdit", 0, 480}, {"widthEdit", 1, 800}, {"heightEdit", 1, 480}};
        for (const auto& e : expected) {
            // The cast gives null for a missing validator and also for one of another kind.
            auto* validator =
                qobject_cast<const QDoubleValidator*>(Window()->findChild<QLineEdit*>(e.field)->validator());
            QVERIFY2(validator, e.field);
            QCOMPARE(validator->bottom(), e.bottom);
            QCOMPARE(validator->top(), e.top);
        }
        // a second project of another size replaces the ranges
        ProjectShell::setPosSizeRanges(480, 800);
        // With the sides exchanged the width must now end at 480 and the height at 800. A range
        // that was merely widened would still show 800 for the width.
        auto* width = qobject_cast<const QDoubleValidator*>(Window()->widthEdit->validator());
        QCOMPARE(width->top(), 480.0);
        auto* height = qobject_cast<const QDoubleValidator*>(Window()->heightEdit->validator());
        QCOMPARE(height->top(), 800.0);
        // A line edit does not delete its old validator when it gets a new one. Without care, one
        // more would stay behind with each project opened.
        QCOMPARE(Window()->widthEdit->findChildren<QDoubleValidator*>().size(), 1);
    }

    // Goes the whole way round: question, file dialog, file on disk, project closed, and the
    // frames read back from that file.
    void saveAskedForAPathThenOpenBringsTheFramesBack()
    {
        OpenNewProject();
        const QString path = Dir() + "/line.tq";
        // The one answer is for the question whether to choose a path. The file dialog takes its
        // answer from fileName instead.
        m_Ui->answers = {QMessageBox::Yes};
        m_Ui->fileName = path;
        Action("actSavePrj")->trigger();

        QVERIFY2(QFileInfo::exists(path), qPrintable(OutputTexts().join('\n')));
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages.first().title, QStringLiteral("询问"));
        QCOMPARE(m_Ui->messages.first().text, QStringLiteral("工程保存路径为空，是否选择工程保存路径并保存工程？"));
        QCOMPARE(m_Ui->captions, QStringList{"保存工程"});
        QCOMPARE(g_CurPrjPath, path);
        QVERIFY(!HasErrorRow("保存失败!"));
        QVERIFY(!Bar()->isVisible());

        // Everything held in memory goes, so the frame names compared below can only come from the
        // file.
        QNProject::ClearProject();
        QVERIFY(!g_HMI);
        m_Ui->captions.clear();
        // The file name set for the save is still in place, so the open dialog answers with the
        // file just written.
        Action("actOpenPrj")->trigger();
        QCOMPARE(m_Ui->captions, QStringList{"打开工程"});
        QVERIFY2(g_HMI, qPrintable(OutputTexts().join('\n')));
        QVERIFY(g_PrjOpened);
        QCOMPARE(FrameNames(), (QStringList{"Main", "Valves"}));
        QCOMPARE(g_CurPrjPath, path);

        // the second save needs no question and keeps the path
        m_Ui->messages.clear();
        // Marked as changed again, with a path this time. No answers are prepared, as no question
        // is expected.
        QNProject::SetModified(0, true);
        Action("actSavePrj")->trigger();
        QVERIFY(m_Ui->messages.isEmpty());
        QCOMPARE(g_CurPrjPath, path);
    }

    // Two ways to back out, at the question and at the dialog after it. Both must end in the same
    // state.
    void saveWithoutPathRefused_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("question answered No") << int(QMessageBox::No) << "x.tq";
        QTest::newRow("file dialog cancelled") << int(QMessageBox::Yes) << "";
    }

    void saveWithoutPathRefused()
    {
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        OpenNewProject();
        m_Ui->answers = {QMessageBox::StandardButton(answer)};
        // A cancelled dialog returns an empty name. The first row does have a name ready, so a
        // dialog opened in spite of the No would leave a file behind and be noticed.
        m_Ui->fileName = chosen.isEmpty() ? QString() : Dir() + "/" + chosen;
        Action("actSavePrj")->trigger();
        // Giving up counts as a failed save and is reported as one, unlike a cancelled Save As.
        QVERIFY(HasErrorRow("保存失败!"));
        QVERIFY(g_CurPrjPath.isEmpty());
        QVERIFY(QDir(Dir()).entryList(QDir::Files).isEmpty());
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));  // still unsaved
    }

    // With no project there is nothing to ask about, so the save returns false without a question.
    void saveWithoutProjectFails()
    {
        QVERIFY(!Window()->SavePrj());
        QVERIFY(m_Ui->messages.isEmpty());
    }

    void saveAs()
    {
        // SavedProject() closes what it saved, so the project is opened again before it can be
        // saved elsewhere.
        const QString first = SavedProject("a.tq");
        QVERIFY(QNProject::OpenPrj(first));
        const QString second = Dir() + "/b.tq";
        m_Ui->fileName = second;
        Action("actPrjSaveAs")->trigger();
        QCOMPARE(m_Ui->captions, QStringList{"工程另存为"});
        QVERIFY(QFileInfo::exists(second));
        QCOMPARE(g_CurPrjPath, second);
        // The newest project stands last in the list and is written with the platform's own
        // separators.
        QCOMPARE(g_RecentPrjList.last(), QDir::toNativeSeparators(second));

        // cancelled: nothing written, no row
        Utility::ClearMessages();
        m_Ui->fileName.clear();
        Action("actPrjSaveAs")->trigger();
        QVERIFY(OutputTexts().isEmpty());
        QCOMPARE(g_CurPrjPath, second);
    }

    // File -> Open lists only ".tq" files: a name chosen without ".tq" is
    // saved with it, on the first save and on Save As; the dialog asked
    // about replacing the name typed, so an existing "name.tq" is replaced
    // only when the user says so.
    void savedNamesGetTheProjectExtension_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("answer");   // to the question whether to replace it
        QTest::addColumn<QString>("saved");
        // Answer 0 fills the column in rows where no file is in the way and the question is not
        // expected.
        QTest::newRow("save as: no extension") << "actPrjSaveAs" << "plant" << false << 0 << "plant.tq";
        QTest::newRow("save as: the extension typed") << "actPrjSaveAs" << "plant.tq" << false << 0 << "plant.tq";
        // The extension is recognised in capitals and the name stays as typed. Another extension,
        // as in the next row, is kept and ".tq" is put after it.
        QTest::newRow("save as: another case of it") << "actPrjSaveAs" << "plant.TQ" << false << 0 << "plant.TQ";
        QTest::newRow("save as: another extension") << "actPrjSaveAs" << "plant.bak" << false << 0 << "plant.bak.tq";
        QTest::newRow("first save: no extension") << "actSavePrj" << "plant" << false << 0 << "plant.tq";
        QTest::newRow("plant.tq exists, replaced") << "actPrjSaveAs" << "plant" << true << int(QMessageBox::Yes)
                                                   << "plant.tq";
        // An empty expected name means that nothing may be saved.
        QTest::newRow("plant.tq exists, kept") << "actPrjSaveAs" << "plant" << true << int(QMessageBox::No) << "";
    }
    void savedNamesGetTheProjectExtension()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(int, answer);
        QFETCH(QString, saved);
        const QString existing = Dir() + "/plant.tq";
        if (exists) {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // These bytes mark the old file. Finding them again shows it was left alone, finding
            // others shows it was overwritten.
            old.write("kept");
        }
        OpenNewProject();
        // The answers are used in the order the questions come, so the one for the missing path
        // must stand before the one for replacing a file.
        if (command == "actSavePrj")
            m_Ui->answers << QMessageBox::Yes;  // choose a path for the project that has none
        if (exists)
            m_Ui->answers << QMessageBox::StandardButton(answer);
        m_Ui->fileName = Dir() + "/" + typed;
        Action(qPrintable(command))->trigger();

        // The whole folder is compared, so a second file, such as "plant" beside "plant.tq", fails
        // the case too.
        QStringList files = QDir(Dir()).entryList(QDir::Files);
        if (saved.isEmpty()) {
            QCOMPARE(files, QStringList{"plant.tq"});
            QCOMPARE(FileBytes(existing), QByteArray("kept"));
            QVERIFY(g_CurPrjPath.isEmpty());
        } else {
            QCOMPARE(files, QStringList{saved});
            QCOMPARE(g_CurPrjPath, Dir() + "/" + saved);
            QCOMPARE(g_RecentPrjList, QStringList{QDir::toNativeSeparators(g_CurPrjPath)});
            QVERIFY(FileBytes(g_CurPrjPath) != "kept");
        }
        // Filters out the question about the missing path, which a first save also asks. The text
        // must name the file with its extension, since that is the file in danger even when only
        // "plant" was typed.
        const QStringList asked = m_Ui->MessageTexts().filter("已存在");
        QCOMPARE(asked, exists ? QStringList{QString("%1 已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(existing))}
                               : QStringList());
    }

    // The missing folder is not created for the user. The path must stay empty, because a project
    // must not claim a place where it was never written.
    void saveAsFailureReported()
    {
        OpenNewProject();
        m_Ui->fileName = Dir() + "/missing folder/p.tq";
        Action("actPrjSaveAs")->trigger();
        QVERIFY(HasErrorRow("保存失败!"));
        QVERIFY(g_CurPrjPath.isEmpty());
    }

    void recentMenu_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty") << QStringList() << QStringList();
        QTest::newRow("one") << QStringList{"/p/a.tq"} << QStringList{"1./p/a.tq"};
        // The list grows at its end, so the menu counts backwards: of three projects the third
        // becomes entry 1.
        QTest::newRow("newest last in the list, first in the menu")
            << QStringList{"/p/a.tq", "/p/b.tq", "/p/c.tq"} << QStringList{"1./p/c.tq", "2./p/b.tq", "3./p/a.tq"};
        // For the menu to show these names each ampersand has to be doubled in the entry's text,
        // so "R&D" is stored as "R&&D" and "a&&b" as "a&&&&b".
        QTest::newRow("ampersands shown as they are") << QStringList{"/p/R&D/a&&b.tq"} << QStringList{"1./p/R&D/a&&b.tq"};
    }

    void recentMenu()
    {
        QFETCH(QStringList, list);
        QFETCH(QStringList, entries);
        // entries of an earlier build are replaced, not added to
        g_RecentPrjList = QStringList{"/old/x.tq", "/old/y.tq"};
        Window()->UpdateRecentPrjMenu();
        g_RecentPrjList = list;
        Window()->UpdateRecentPrjMenu();
        QStringList texts;
        const QList<QAction*> actions = RecentMenu()->actions();
        for (QAction* action : actions)
            texts << MenuShows(action->text());
        QCOMPARE(texts, entries);
        // Each entry carries the path exactly as listed, without number or doubled ampersands.
        // With three projects, entry 0 belongs to list place 2.
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions[i]->data().toString(), list.at(list.size() - 1 - i));
    }

    // Saving a and then b lists them in that order. Opening a moves it to the end, which makes it
    // the menu's first entry and b the second.
    void recentOrderFollowsSavesAndOpens()
    {
        const QString a = SavedProject("a.tq");
        const QString b = SavedProject("b.tq");
        QVERIFY(QNProject::OpenPrj(a));
        QCOMPARE(RecentMenu()->actions().first()->text(), "1." + QDir::toNativeSeparators(a));
        QCOMPARE(RecentMenu()->actions().at(1)->text(), "2." + QDir::toNativeSeparators(b));

        // reopening b from its entry makes it first again
        QNProject::ClearProject();
        // Opening the project rebuilds the menu that holds this very action. The lines below
        // therefore ask for the actions again and keep no pointer from before.
        RecentMenu()->actions().at(1)->trigger();
        QVERIFY(g_PrjOpened);
        // The path comes from the list this time, so it has native separators and not those of the
        // saved name.
        QCOMPARE(g_CurPrjPath, QDir::toNativeSeparators(b));
        QCOMPARE(RecentMenu()->actions().first()->data().toString(), QDir::toNativeSeparators(b));
        QCOMPARE(FrameNames(), (QStringList{"Main", "Valves"}));
    }

    // A listed project that is gone is said so and leaves the list (and
    // the menu, and the stored list).
    void recentEntryOfADeletedFile()
    {
        const QString gone = Dir() + "/gone.tq";
        const QString kept = SavedProject("kept.tq");
        // The missing file stands last and thus becomes the menu's first entry, the one triggered
        // below.
        g_RecentPrjList = QStringList{kept, gone};
        Window()->UpdateRecentPrjMenu();
        // Shows the bar and the wait cursor beforehand, so that finding both gone later proves the
        // failed open ended the wait.
        Window()->SetProgress(0);
        RecentMenu()->actions().first()->trigger();
        QVERIFY(!g_PrjOpened);
        // The name is taken from the path without folder and extension, and it is set although the
        // file is missing.
        QCOMPARE(g_PrjName, QStringLiteral("gone"));
        QVERIFY(HasErrorRow(QString("HMI工程文件%1不存在!").arg(gone)));
        QVERIFY(Bar()->isHidden());
        QCOMPARE(Window()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(g_RecentPrjList, QStringList{kept});
        // The stored list is checked as well, or the missing project would be back at the next
        // start.
        QCOMPARE(m_User->value("RecentPrj").toStringList(), QStringList{kept});
        QCOMPARE(RecentMenu()->actions().size(), 1);
        QCOMPARE(RecentMenu()->actions().first()->data().toString(), kept);
    }

    // A project that fails to open is not listed; the list stays as it was.
    void failedOpenIsNotListed_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Both contents name a file that exists but cannot be read as a project, so the failure
        // comes later than for a missing file.
        QTest::newRow("not a project file") << QByteArray("no zip, no Base64 of one");
        QTest::newRow("empty") << QByteArray();
    }
    void failedOpenIsNotListed()
    {
        QFETCH(QByteArray, content);
        const QString kept = SavedProject("kept.tq");
        QVERIFY(QNProject::OpenPrj(kept));
        const QStringList listed = g_RecentPrjList;
        // Saved and then opened, the project still stands in the list only once.
        QCOMPARE(listed, QStringList{QDir::toNativeSeparators(kept)});
        const QString damaged = m_App->WriteFile("projects/damaged.tq", content);
        m_Ui->fileName = damaged;
        Action("actOpenPrj")->trigger();
        // the project that was open is given back
        QVERIFY(g_PrjOpened);
        // A failed open must not cost the user the project at hand: it is open again under its own
        // path, and neither the list in memory nor the stored one has changed.
        QCOMPARE(g_CurPrjPath, kept);
        QCOMPARE(g_RecentPrjList, listed);
        QCOMPARE(m_User->value("RecentPrj").toStringList(), listed);
        QCOMPARE(RecentMenu()->actions().size(), 1);
    }

    void openCancelledKeepsTheProject()
    {
        const QString path = SavedProject("keep.tq");
        QVERIFY(QNProject::OpenPrj(path));
        // A value that can be seen to vanish. The command empties the name even when the dialog is
        // cancelled.
        g_PrjName = "before";
        m_Ui->fileName.clear();
        Action("actOpenPrj")->trigger();
        QVERIFY(g_PrjOpened);
        QCOMPARE(g_CurPrjPath, path);
        QVERIFY(g_PrjName.isEmpty());
    }

    void openStartsWhereTheProjectsAre_data()
    {
        QTest::addColumn<bool>("recent");     // a recent project in Dir()/recent
        QTest::addColumn<bool>("lastNew");    // the last new project's folder, Dir()/new
        // The first row sets both folders, which shows that the recent project goes before the
        // last new one.
        QTest::addColumn<QString>("expected");  // relative to Dir(); "~" the documents folder
        QTest::newRow("last project's folder") << true << true << "recent";
        QTest::newRow("last new project's folder") << false << true << "new";
        QTest::newRow("documents") << false << false << "~";
    }

    // The open dialog starts where the user's projects are, not in the
    // program's working folder.
    void openStartsWhereTheProjectsAre()
    {
        QFETCH(bool, recent);
        QFETCH(bool, lastNew);
        QFETCH(QString, expected);
        // Stays alive to the end of the case, as the documents folder is asked for once more in
        // the comparison.
        TestHome home;
        // Both folders exist in every row, so only the two global variables decide where the
        // dialog starts.
        QDir().mkpath(Dir() + "/recent");
        QDir().mkpath(Dir() + "/new");
        const QStringList oldRecent = g_RecentPrjList;
        const QString oldLast = g_LastPrjPath;
        // Only the folder exists, not plant.tq itself. The dialog needs the folder alone.
        g_RecentPrjList = recent ? QStringList{Dir() + "/recent/plant.tq"} : QStringList();
        g_LastPrjPath = lastNew ? Dir() + "/new" : QString();
        m_Ui->fileName.clear();
        Action("actOpenPrj")->trigger();
        const QString asked = m_Ui->openDir;
        // Put back before the checks, because a failed check leaves the function at once.
        g_RecentPrjList = oldRecent;
        g_LastPrjPath = oldLast;
        QCOMPARE(asked, expected == "~" ? Platform::DocumentsDir() : Dir() + "/" + expected);
        QVERIFY(QFileInfo(asked).isDir());
    }

    void dragAndDrop_data()
    {
        QTest::addColumn<QStringList>("files");  // names in the projects folder; "text:" none, text only
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("opened");
        QTest::newRow("project file") << QStringList{"drop.tq"} << true << "drop.tq";
        QTest::newRow("two project files: the first") << QStringList{"drop.tq", "other.tq"} << true << "drop.tq";
        // The extension is compared with its case here, so capitals are refused.
        QTest::newRow("capital extension") << QStringList{"DROP.TQ"} << false << "";
        QTest::newRow("other file") << QStringList{"notes.txt"} << false << "";
        // The first file alone decides; a project file behind it does not help.
        QTest::newRow("first is other") << QStringList{"notes.txt", "drop.tq"} << false << "";
        QTest::newRow("text without URLs") << QStringList() << false << "";
    }

    void dragAndDrop()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QFETCH(QString, opened);
        const QString drop = SavedProject("drop.tq");
        // The copies hold a valid project under other names. A refused row therefore fails if its
        // file is opened after all, instead of passing because the content was unreadable.
        QFile::copy(drop, Dir() + "/other.tq");
        QFile::copy(drop, Dir() + "/DROP.TQ");
        QFile::copy(drop, Dir() + "/notes.txt");

        QMimeData mime;
        if (files.isEmpty()) {
            mime.setText("drop.tq");
        } else {
            QList<QUrl> urls;
            for (const QString& name : files)
                urls << QUrl::fromLocalFile(Dir() + "/" + name);
            mime.setUrls(urls);
        }
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Starts out refused, so an accepted event means that the window itself agreed.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(Window(), &enter);
        QCOMPARE(enter.isAccepted(), accepted);

        // The drop is sent even where the drag was refused, which a window system would not do. It
        // shows that the drop checks the files for itself.
        QDropEvent dropEvent(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Window(), &dropEvent);
        if (opened.isEmpty()) {
            QVERIFY(!g_PrjOpened);
        } else {
            QVERIFY2(g_PrjOpened, qPrintable(OutputTexts().join('\n')));
            QCOMPARE(g_CurPrjPath, Dir() + "/" + opened);
            QCOMPARE(FrameNames(), (QStringList{"Main", "Valves"}));
        }
    }

    void dropOverAnyPart_data()
    {
        QTest::addColumn<QString>("part");   // object name of the widget dropped on; "view" the screen shown
        QTest::newRow("the screen shown") << "view";
        QTest::newRow("the project tree") << "treePrj";
    }

    // A project file dragged from another program onto the window, as the
    // window system delivers it, where the user lets it go: over the
    // screen being edited as well as over a dock.
    void dropOverAnyPart()
    {
        QFETCH(QString, part);
        const QString drop = SavedProject("drop.tq");
        const QString open = SavedProject("open.tq");
        // Another project is open, so the check at the end can tell the dropped one from the one
        // that was there. It has no changes that would raise a question.
        QVERIFY(QNProject::OpenPrj(open));
        // The view's own widget paints the screen, so that is where a drop over it lands. The cast
        // gives both branches the same pointer type.
        QWidget* target = part == "view" ? static_cast<QWidget*>(g_HMI->editForm->view->viewport())
                                         : Window()->findChild<QWidget*>(part);
        QVERIFY(target && target->isVisible());
        QWindow* window = Window()->windowHandle();
        QVERIFY(window);
        // The window system reports positions relative to the window, so the middle of the target
        // is converted.
        const QPoint at = target->mapTo(Window(), target->rect().center());

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(drop)});
        // Enters where the platform layer would, so the library itself picks the widget under the
        // pointer. An event sent straight to the main window would not show whether a child widget
        // keeps the drag for itself.
        const QPlatformDragQtResponse moved =
            QWindowSystemInterface::handleDrag(window, &mime, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(moved.isAccepted());
        QWindowSystemInterface::handleDrop(window, &mime, at, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
        // the button that carried the drag is let go
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, at, Window()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        QVERIFY2(g_PrjOpened, qPrintable(OutputTexts().join('\n')));
        QCOMPARE(g_CurPrjPath, drop);
    }

    void statusBarHelpers()
    {
        // One digit after the point is always shown, so 12 reads "12.0".
        Window()->ShowCursorPos(12, 340.5);
        QCOMPARE(Window()->posLabel->text(), QStringLiteral("x=12.0,y=340.5"));

        Window()->SetProgress(0);
        // Asks for the bar's own hidden flag, which does not depend on whether the window is on
        // the screen.
        QVERIFY2(!Bar()->isHidden(), qPrintable(Window()->statusBar()->currentMessage()));
        QCOMPARE(Bar()->value(), 0);
        QCOMPARE(Window()->cursor().shape(), Qt::WaitCursor);
        Window()->SetProgress(60);
        QCOMPARE(Bar()->value(), 60);
        QVERIFY(!Bar()->isHidden());
        Window()->SetProgress(100);
        QVERIFY(Bar()->isHidden());
        QCOMPARE(Window()->cursor().shape(), Qt::ArrowCursor);

        // a value the bar never shows ends the wait after a second
        QElapsedTimer clock;
        clock.start();
        Window()->SetProgress(150);
        // The lower limit leaves a little room for timer accuracy, the upper one for a slow
        // machine.
        QVERIFY(clock.elapsed() >= 900);
        QVERIFY(clock.elapsed() < 5000);

        Window()->SetMenusEnabled(false);
        QVERIFY(!Window()->menuBar()->isEnabled());
        QVERIFY(!Window()->findChild<QToolBar*>("toolBarCommon")->isEnabled());
        QVERIFY(!Window()->findChild<QToolBar*>("toolBarHMIOpt")->isEnabled());
        // The text format bar is not switched with the others.
        QVERIFY(Window()->findChild<QToolBar*>("toolBarTextFormat")->isEnabled());
        // The window is shared with the cases that follow, so the menus must work again.
        Window()->SetMenusEnabled(true);
        QVERIFY(Window()->menuBar()->isEnabled());
        QVERIFY(Window()->findChild<QToolBar*>("toolBarCommon")->isEnabled());

        // Switched off by hand, so that finding it enabled shows the call did it.
        Action("actPaste")->setEnabled(false);
        Window()->ClipboardDataChanged();
        QVERIFY(Action("actPaste")->isEnabled());
    }

    void uiStateFollowsTheProject()
    {
        // Any place but the first would do: the refresh without a project must bring the choice
        // back to 0.
        Window()->stateCombo->setCurrentIndex(5);
        Window()->UpdateUiState();
        for (const char* name : {"actClosePrj", "actSavePrj", "actPrjSaveAs", "actPaste", "actOppositeSel", "actBuild",
                                 "actBasicRect", "actNewFrameForm", "actImgLib", "actGlobalMacro"})
            QVERIFY2(!Action(name)->isEnabled(), name);
        QVERIFY(!Window()->findChild<QToolBar*>("toolBarTextFormat")->isEnabled());
        QVERIFY(!Window()->findChild<QMenu*>("mnuBtnLgt")->menuAction()->isEnabled());
        QCOMPARE(Window()->stateCombo->currentIndex(), 0);
        QVERIFY(!Window()->stateCombo->isEnabled());
        QVERIFY(!Window()->curLangCombo->isEnabled());
        QVERIFY(Action("actOpenPrj")->isEnabled());

        OpenNewProject();
        // Paste has to be available even though the clipboard is empty.
        QGuiApplication::clipboard()->clear();
        Window()->UpdateUiState();
        for (const char* name : {"actClosePrj", "actPrjSaveAs", "actPaste", "actSelectAll", "actOppositeSel", "actImgLib",
                                 "actBuild", "actDownload", "actPrjEncrypt", "actGlobalMacro", "actMacroFind",
                                 "actMacroList", "actAddrFind", "actAddrList"})
            QVERIFY2(Action(name)->isEnabled(), name);
        QVERIFY(Window()->stateCombo->isEnabled());
        QVERIFY(Window()->curLangCombo->isEnabled());
        // the 200 ms refresh follows a closed project
        QNProject::ClearProject();
        Window()->stateCombo->setCurrentIndex(3);
        // The timer's slot is called directly, so the case need not wait for the timer.
        Window()->timerUpdateGUI_Tick();
        QVERIFY(!Action("actClosePrj")->isEnabled());
        QCOMPARE(Window()->stateCombo->currentIndex(), 0);
        QVERIFY(!Window()->stateCombo->isEnabled());
    }

    void backupTick_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("during");  // "save" or "press" (a mouse button held in the frame)
        QTest::addColumn<bool>("running");   // the timer after the tick
        QTest::addColumn<bool>("backedUp");  // the pending change was taken and backed up
        QTest::newRow("backups off: timer stays stopped") << false << "" << false << false;
        QTest::newRow("change backed up, timer restarted") << true << "" << true << true;
        QTest::newRow("during a save: nothing taken, timer restarted") << true << "save" << true << false;
        // the backup drops the main window's input while it writes: the
        // release that ends a gesture would be lost
        QTest::newRow("a button held in the frame: nothing taken, timer restarted") << true << "press" << true << false;
    }

    // The timer is started by hand at one millisecond, and the case then looks at three things:
    // whether the timer runs again, whether the change mark is gone and whether a backup file
    // appeared.
    void backupTick()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, during);
        QFETCH(bool, running);
        QFETCH(bool, backedUp);
        const bool busy = !during.isEmpty();
        const bool oldEnabled = g_BackupEnabled;
        const int oldFrameTime = g_BackupFrameTime;
        g_BackupEnabled = enabled;
        g_BackupFrameTime = 0;
        OpenNewProject();
        // All marks are cleared and one is set, so exactly one change waits for the backup.
        QNProject::ClearBackupModified();
        QNProject::SetBackupModified(0, true);

        const int filesBefore = QDir(g_BackupDir).entryList(QDir::Files).size();
        QTimer* timer = Window()->timerBackup;
        QWindow* window = Window()->windowHandle();
        QWidget* view = g_HMI->editForm->view->viewport();
        const QPoint at = view->mapTo(Window(), view->rect().center());
        // `held` names the buttons down after the event: the left one for a press, none for a
        // release. The button that changed is the left one both times. Delivery is synchronous, so
        // the view has handled the event when the call returns.
        auto press = [&](QEvent::Type type, Qt::MouseButtons held) {
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, at, Window()->mapToGlobal(at), held, Qt::LeftButton, type);
        };
        {
            // The guard stands for a running save and exists in that row only; elsewhere the
            // pointer is null. The block keeps it alive until the timer has been checked.
            QScopedPointer<ProjectBusyGuard> guard(during == "save" ? new ProjectBusyGuard : nullptr);
            if (during == "press")
                press(QEvent::MouseButtonPress, Qt::LeftButton);
            timer->start(1);
            // An expected backup can be waited for. Where none may come there is nothing to wait
            // for, so the case gives the timer a fixed time that is long compared with its one
            // millisecond.
            if (enabled && !busy)
                QTRY_VERIFY(!QNProject::IsBackupModified(0));
            else
                QTest::qWait(100);
            QCOMPARE(timer->isActive(), running);
        }
        // The mark and the file must agree. A mark cleared without a new file would mean a change
        // that is never backed up.
        QCOMPARE(!QNProject::IsBackupModified(0), backedUp);
        QCOMPARE(QDir(g_BackupDir).entryList(QDir::Files).size() > filesBefore, backedUp);
        if (during == "press") {
            // once the button is let go the backup comes
            press(QEvent::MouseButtonRelease, Qt::NoButton);
            // The tick that did nothing left the mark set and started the timer again, so the
            // backup comes by itself without another start.
            QTRY_VERIFY(!QNProject::IsBackupModified(0));
        }
        // A timer left running could start a backup in the middle of the next case.
        Window()->timerBackup->stop();
        g_BackupEnabled = oldEnabled;
        g_BackupFrameTime = oldFrameTime;
    }

    // A click made in a frame while a timed backup writes is not lost: the
    // frame's view gets it once the backup is over, and no part of it during
    // the backup (a press taken there and its release after it would be
    // half a gesture).
    void aClickDuringABackupReachesTheFrameAfterIt()
    {
        QVERIFY(QNProject::OpenPrj(SavedProject("click.tq")));
        QWindow* window = Window()->windowHandle();
        QWidget* view = g_HMI->editForm->view->viewport();
        QVERIFY(window && view->isVisible());
        ButtonEventCount seen;
        view->installEventFilter(&seen);
        const QPoint at = view->mapTo(Window(), view->rect().center());
        // queued as the window system queues the user's input, for the
        // backup's progress display to come upon
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, at, Window()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        // Both halves of the click are only queued here and reach the view when something
        // processes the window system's events.
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, at, Window()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        QVERIFY2(QNProject::BackupPrj(), qPrintable(OutputTexts().join('\n')));
        // The sum covers both halves, so a press without its release is caught as well.
        QCOMPARE(seen.presses + seen.releases, 0);
        // Delivers whatever is still queued. If the backup had thrown the click away, the counts
        // would stay at 0.
        QWindowSystemInterface::flushWindowSystemEvents();
        QCOMPARE(seen.presses, 1);
        QCOMPARE(seen.releases, 1);
        view->removeEventFilter(&seen);
    }

    // A backup saves as a save does, its progress display turning the event
    // loop: a command the user gave meanwhile (here closing the project,
    // answered No) must wait until the backup has written its file.
    void aBackupFinishesBeforeTheCommandsGivenMeanwhile()
    {
        OpenNewProject();
        m_Ui->answers = {QMessageBox::No};
        int closesTried = 0;
        // The timer fires when an event loop next turns. This function does not turn one itself,
        // so that happens inside the backup.
        QTimer::singleShot(0, [&] {
            ++closesTried;
            Action("actClosePrj")->trigger();
        });
        QVERIFY(QNProject::BackupPrj());
        // Shows that the command really was given during the backup. Without this the project
        // could still be open just because the timer had not fired.
        QCOMPARE(closesTried, 1);
        QVERIFY(g_PrjOpened);
        QVERIFY(g_HMI);
        QCOMPARE(g_HMI->editForm->frameList.size(), 2);
        // With no current backup the path stays empty, and the check of the content below fails
        // instead of reading through a null pointer.
        const QString backup = SeriableBackupInfo::Instance()->current
                                   ? SeriableBackupInfo::BackupFilePath(SeriableBackupInfo::Instance()->current->node.backupname)
                                   : QString();
        QVERIFY(FileBytes(backup).startsWith("UEsDB"));  // a whole project file: Base64 of a zip
        // once the backup is done the command can be given again
        Action("actClosePrj")->trigger();
        // The prepared No is used here: the project closes without being saved.
        QVERIFY(!g_PrjOpened);
    }

    void busySaveRefusesASecondSave()
    {
        OpenNewProject();
        const QString path = Dir() + "/busy.tq";
        // One answer for one question. A second save that got through would ask again and show up
        // in the message count.
        m_Ui->answers = {QMessageBox::Yes};
        m_Ui->fileName = path;
        int nested = 0;
        m_Ui->whileOpen = [&] {
            // Should a nested save reach the dialog after all, this stops it from calling itself
            // without end, and the count of 2 then fails the case.
            if (nested++ > 0)
                return;
            // commands reached while the first save runs
            Action("actSavePrj")->trigger();
            Action("actPrjSaveAs")->trigger();
            Action("actClosePrj")->trigger();
            // A failed check leaves only the lambda, so the outer save still finishes, but the
            // case is marked as failed.
            QVERIFY(ProjectBusyGuard::IsBusy());
        };
        Action("actSavePrj")->trigger();
        QCOMPARE(nested, 1);                // no second dialog
        QCOMPARE(m_Ui->messages.size(), 1); // one question only
        // The close command given during the save had no effect, and the first save carried on to
        // the chosen path.
        QVERIFY(g_PrjOpened);
        QCOMPARE(g_CurPrjPath, path);
        QVERIFY(!HasErrorRow("保存失败!"));
        // The guard must be gone when the save ends, or every later save and close would be
        // refused.
        QVERIFY(!ProjectBusyGuard::IsBusy());
    }

    // Last: leaving ends the event loops of the test program too.
    void exitAsksToSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("left");
        QTest::newRow("Cancel stays") << int(QMessageBox::Cancel) << false;
        QTest::newRow("No leaves without saving") << int(QMessageBox::No) << true;
    }

    void exitAsksToSave()
    {
        QFETCH(int, answer);
        QFETCH(bool, left);
        const QString path = SavedProject("exit.tq");
        QVERIFY(QNProject::OpenPrj(path));
        // The content is kept for the last check: neither Cancel nor No may change the file. The
        // file object goes with the lambda, so the project file is closed again before the exit
        // command runs.
        const QByteArray before = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Gives the exit something to ask about.
        QNProject::SetModified(0, true);
        m_Ui->answers = {QMessageBox::StandardButton(answer)};
        Action("actExit")->trigger();
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(g_PrjOpened, !left);
        // Leaving also removes the working folder; staying has to keep it, since the project is
        // still open.
        QCOMPARE(QDir(g_WorkDir).exists(), !left);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

// Makes the application object before the first case, so the cases can use widgets, the clipboard
// and window events.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
