// The text library dialog and its small dialogs, driven headless: libraries
// and states added, renamed and deleted on the working copy, the selection
// record answered on OK, Cancel leaving everything alone, the checks of the
// small dialogs, and the CSV exchange.
#include "AddTextDlg.h"
#include "DialogTestKit.h"
#include "EditLabelDlg.h"
#include "EditTextDlg.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HelpLauncher.h"
#include "LocalCodec.h"
#include "MultiLang.h"
#include "QNProject.h"
#include "StcTextLibReq.h"
#include "StcTextLibSel.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TextLibDlg.h"
#include "TextLibSet.h"
#include "PopupForm.h"
#include "ProcessRunner.h"
#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"
#include "displays/WeekShow.h"
#include "dynamics/AnimationShow.h"
#include "dynamics/GraphicsMove.h"
#include "functions/FuncButton.h"
#include "functions/MultiFuncButton.h"
#include "lamps/BitLight.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateLight.h"
#include "messages/MessageDisplay.h"
#include "recipes/DropDownBox.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/StepButton.h"
#include "displays/TextLabel.h"
#include "messages/RollText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Drives the dialog through its real buttons and slots and checks what reaches the project's
// library list. Each test fills that list, opens the dialog, runs editing steps written as short
// strings, presses OK or Cancel, then compares the list, the selection record and the recorded
// messages. Nested dialogs, message boxes and file choices are answered through one fake UI
// service, which has to be primed before the click that needs it. A table of accessors lets one
// test body handle every object kind that can link to a library.
class TextLibRunner : public ProcessRunner
{
public:
    // Launches nothing: program, arguments and wait time are flattened into one string list, and
    // true makes the caller carry on as if the process had started. One click on Help therefore
    // leaves a single entry with the viewer, the page and "30000".
    bool Start(QProcess&, const QString& program, const QStringList& arguments, int waitMs) override
    {
        starts.append(QStringList{program} + arguments + QStringList{QString::number(waitMs)});
        return true;
    }
    QList<QStringList> starts;
};

// Builds a library whose state count is the length of `lang1`. A shorter `lang2` is padded with
// empty texts, and languages 3 to 6 get made-up texts with zero-based numbers, so language 6 of
// state 1 in library A is "A-5-1". Tests use these to see whether languages that are not shown
// survive an edit.
StcTextLib Lib(const QString& name, const QStringList& lang1, const QStringList& lang2 = {})
{
    StcTextLib lib;
    lib.name = name;
    lib.stateCount = qint16(lang1.size());
    // Every language gets one entry per state, so a library built here satisfies Consistent() from
    // the start and a later failure comes from the dialog.
    for (int l = 0; l < StcTextLib::LangCount; ++l) {
        for (int s = 0; s < lang1.size(); ++s) {
            if (l == 0)
                lib.texts[l].append(lang1.at(s));
            else if (l == 1)
                lib.texts[l].append(lang2.value(s));
            else
                lib.texts[l].append(QString("%1-%2-%3").arg(name).arg(l).arg(s));
        }
    }
    return lib;
}

// Keeps the list order, so comparing the result checks the place of each library as well as its
// presence.
QStringList Names(const QList<StcTextLib>& libs)
{
    QStringList names;
    for (const StcTextLib& lib : libs)
        names.append(lib.name);
    return names;
}

// Each of the six lists holds exactly state-count texts.
bool Consistent(const StcTextLib& lib)
{
    // Languages not in use are checked too. An insert or delete that skipped one list would leave
    // its later states one place off against the others.
    for (const QStringList& list : lib.texts) {
        if (list.size() != lib.stateCount)
            return false;
    }
    return true;
}

// Compares all languages, so a text lost in a column that is not shown still counts as a
// difference.
bool operator==(const StcTextLib& a, const StcTextLib& b)
{
    if (a.name != b.name || a.stateCount != b.stateCount)
        return false;
    for (int l = 0; l < StcTextLib::LangCount; ++l) {
        if (a.texts[l] != b.texts[l])
            return false;
    }
    return true;
}

} // namespace

// How the test reaches the link, the texts and the state count of each
// object kind that takes its texts from a library.
namespace LinkedKinds {

// One set of functions per object kind, so that a test can work on a plain QGraphicsItem pointer.
// A kind with a fixed number of states leaves `resize` empty, and calling an empty std::function
// throws, so its data rows must ask for 0 states.
struct Access
{
    // Answers a reference into the object: what a test writes there is the object's own link, and
    // reading it after OK shows what the dialog made of it.
    std::function<TextMarking&(QGraphicsItem*)> marking;
    // languages 1 and 6 of every state the object has
    std::function<QList<QStringList>(QGraphicsItem*)> texts;
    // Overwrites every language of every state with one text, so a state the dialog failed to
    // update still shows that text.
    std::function<void(QGraphicsItem*, const QString&)> fill;
    // Sets the number of states; empty for kinds whose number is fixed.
    std::function<void(QGraphicsItem*, int)> resize;
};

// Accessors for kinds that keep their texts in StateFace objects. The item must really be a T,
// because static_cast does not check. Texts are read for languages 1 and 6, one normally shown and
// one normally hidden, so both paths are covered.
template<typename T>
Access OfFaces()
{
    Access a;
    // The return type has to be spelled out. Without it the lambda would return a copy, which
    // cannot bind to the reference that Access promises.
    a.marking = [](QGraphicsItem* item) -> TextMarking& { return static_cast<T*>(item)->marking; };
    a.texts = [](QGraphicsItem* item) {
        QList<QStringList> out;
        for (StateFace* face : static_cast<T*>(item)->Faces())
            out << QStringList{face->texts[0], face->texts[5]};
        return out;
    };
    a.fill = [](QGraphicsItem* item, const QString& text) {
        // Faces() hands out pointers, so the writes land in the item itself.
        for (StateFace* face : static_cast<T*>(item)->Faces()) {
            for (QString& t : face->texts)
                t = text;
        }
    };
    return a;
}

// Same as OfFaces, with ResizeStates() added for kinds whose number of states can be changed.
template<typename T>
Access OfStates()
{
    Access a = OfFaces<T>();
    a.resize = [](QGraphicsItem* item, int n) { static_cast<T*>(item)->ResizeStates(n); };
    return a;
}

// The drop-down box stores its texts the other way round, one list of rows per language, so they
// are turned into one pair per row here to match what the face-based kinds return.
Access OfDropDownBox()
{
    Access a;
    a.marking = [](QGraphicsItem* item) -> TextMarking& { return static_cast<DropDownBox*>(item)->marking; };
    a.texts = [](QGraphicsItem* item) {
        const auto* box = static_cast<DropDownBox*>(item);
        QList<QStringList> out;
        // Rows run to the longer of the two lists, and a missing entry reads as "-". With three
        // texts in language 1 and two in language 6, the third pair ends in "-", which cannot be
        // mistaken for a row that was rightly given an empty text.
        const int rows = qMax(box->texts[0].size(), box->texts[5].size());
        for (int row = 0; row < rows; ++row)
            out << QStringList{box->texts[0].value(row, "-"), box->texts[5].value(row, "-")};
        return out;
    };
    a.fill = [](QGraphicsItem* item, const QString& text) {
        auto* box = static_cast<DropDownBox*>(item);
        for (QStringList& list : box->texts) {
            // Each language list is rebuilt to the current row count, so this has to run after
            // `resize`.
            list.clear();
            for (int row = 0; row < box->RowCount(); ++row)
                list << text;
        }
    };
    // The row count is set through the option index, two below it: 3 rows need index 1 and 4 rows
    // need index 2. `n` must be at least 2, since the cast to quint8 would turn -1 into 255.
    a.resize = [](QGraphicsItem* item, int n) { static_cast<DropDownBox*>(item)->optionIndex = quint8(n - 2); };
    return a;
}

// Looks up the accessors by item type. The table is built once, on the first call. A type that is
// not listed yields an Access with empty functions, which everyKindTakesItsStates() catches by
// testing `marking` before use. A new kind that links to libraries needs an entry here.
Access Of(int type)
{
    static const QMap<int, Access> kinds = {
        {BitButton::Type, OfFaces<BitButton>()},
        {WordButton::Type, OfFaces<WordButton>()},
        {FrameButton::Type, OfFaces<FrameButton>()},
        {FuncButton::Type, OfFaces<FuncButton>()},
        {MStateButton::Type, OfStates<MStateButton>()},
        {StepButton::Type, OfStates<StepButton>()},
        {SingleButton::Type, OfStates<SingleButton>()},
        {MultiFuncButton::Type, OfFaces<MultiFuncButton>()},
        {BitLight::Type, OfFaces<BitLight>()},
        {MStateLight::Type, OfStates<MStateLight>()},
        {WeekShow::Type, OfFaces<WeekShow>()},
        {TextLabel::Type, OfFaces<TextLabel>()},
        {RollText::Type, OfFaces<RollText>()},
        {MessageDisplay::Type, OfStates<MessageDisplay>()},
        {DropDownBox::Type, OfDropDownBox()},
        {GraphicsMove::Type, OfStates<GraphicsMove>()},
        {AnimationShow::Type, OfStates<AnimationShow>()},
    };
    return kinds.value(type);
}

} // namespace LinkedKinds

// Qt Test runs the private slots in the order they are declared and feeds each from the slot of
// the same name ending in _data. init() and cleanup() surround each data row, so rows do not see
// one another's libraries, messages or dialog; the application folder and the root object are
// shared by the whole run.
class TestTextLibDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void treeShowsLibraries_data();
    void treeShowsLibraries();
    void windowAndHelp();
    void smallDialogChecks_data();
    void smallDialogChecks();
    void addLibrary();
    void stateCountEdits_data();
    void stateCountEdits();
    void deleteLibraries_data();
    void deleteLibraries();
    void contextMenu_data();
    void contextMenu();
    void editStateTexts();
    void selectionRecord_data();
    void selectionRecord();
    void cancelChangesNothing();
    void okOnEmptyProject();
    void csvExport();
    void csvExportNamedWithoutItsSuffix();
    void csvEncodingProblems();
    void csvImportRefused_data();
    void csvImportRefused();
    void csvImportMerges_data();
    void csvImportMerges();
    void csvImportFromOtherPrograms_data();
    void csvImportFromOtherPrograms();
    void csvRoundTripKeepsEveryText();
    void librariesUpToWhatTheProjectStores();
    void linkedObjectsFollow_data();
    void linkedObjectsFollow();
    void everyKindTakesItsStates_data();
    void everyKindTakesItsStates();

private:
    void SetLanguages(const QList<bool>& used);
    // Without a request the dialog gets `m_Unused`, for tests that do not look at the selection
    // record.
    TextLibDlg* Open(StcTextLibSel* request = nullptr);
    // Searched for through `m_Dlg` on each call, so it works only between Open() and the deletion
    // of the dialog.
    QTreeWidget* Tree() const { return Child<QTreeWidget>(m_Dlg, "treeWidgetText"); }
    // Top-level rows stand in library order, which lets a test use one number for both the row and
    // the library.
    QTreeWidgetItem* LibRow(int i) const { return Tree()->topLevelItem(i); }
    // Clicks the real button, so the dialog's own OK handling runs, including the write back to
    // the project.
    void Ok() { Child<QDialogButtonBox>(m_Dlg, "btnBox")->button(QDialogButtonBox::Ok)->click(); }
    void Cancel() { Child<QDialogButtonBox>(m_Dlg, "btnBox")->button(QDialogButtonBox::Cancel)->click(); }
    // Nested dialogs from now on are filled by `fill`, then OK is pressed on
    // them; Exec answers what they end with.
    void AnswerNext(std::function<void(QDialog*)> fill);
    void Run(const QString& op);
    // The project's live list, not a copy: tests set it up before Open() and read the outcome
    // after Ok().
    QList<StcTextLib>& ProjectLibs() { return m_Root->textLibSet->libs; }

    QScopedPointer<TestAppDir> m_App;
    // A plain pointer deleted in cleanupTestCase(), not by a smart pointer, because the global has
    // to be cleared first.
    HMI* m_Root = nullptr;
    FakeUiService* m_Ui = nullptr;
    // Becomes null when the dialog deletes itself after closing, which tells cleanup() whether
    // anything is left to delete.
    QPointer<TextLibDlg> m_Dlg;
    // A member, not a local in Open(), because the dialog may still use the record when OK is
    // pressed long after Open() has returned. The values are position, name and mode.
    StcTextLibSel m_Unused{0, QString(), 0};
};

void TestTextLibDlg::initTestCase()
{
    m_App.reset(new TestAppDir);
    m_App->OpenEditorFolders();
    m_Root = OpenSettledRoot();
    // The export writes the application version into its first line, so it is fixed here for
    // csvExport() to compare whole files.
    QCoreApplication::setApplicationVersion("V110");
}

void TestTextLibDlg::cleanupTestCase()
{
    // Cleared before the root goes, so code that runs during its destruction and looks at the
    // global finds null and not an object half taken apart.
    g_HMI = nullptr;
    delete m_Root;
}

void TestTextLibDlg::init()
{
    // A new service for each row starts with no recorded messages, no queued answers and no
    // `onExec` hook left from the row before.
    m_Ui = new FakeUiService;
    // Only languages 1 and 2 are in use, which leaves four languages holding texts that no column
    // shows.
    SetLanguages({true, true, false, false, false, false});
    // Most expectations below rest on this pair: A has three states and stands at 0, B has a
    // single state and stands at 1.
    ProjectLibs() = {Lib("A", {"a0", "a1", "a2"}, {"A0", "A1", "A2"}), Lib("B", {"b0"}, {"B0"})};
    // Comes after the list was replaced, so a change reported later in the test was made by the
    // dialog.
    QNProject::ClearModified();
}

void TestTextLibDlg::cleanup()
{
    if (m_Dlg)
        delete m_Dlg.data();
    // A dialog that was closed is only queued for deletion. Delivering the queued deletions here
    // destroys it before the next row starts and while the UI service still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_Ui;
    m_Ui = nullptr;
}

// Missing entries in `used` count as not in use. Names are set for unused languages too, so a test
// can tell whether the dialog shows a name it should leave out.
void TestTextLibDlg::SetLanguages(const QList<bool>& used)
{
    const QStringList names{"中文", "English", "Deutsch", "Français", "日本語", "한국어"};
    for (int i = 0; i < MultiLang::MaxLangCount; ++i) {
        m_Root->multiLang->entries[i].used = used.value(i);
        m_Root->multiLang->entries[i].name = names.at(i);
    }
}

// Builds the dialog without entering a modal loop, so the test goes on and presses the buttons
// itself. It has no parent: it goes when it is closed or in cleanup().
TextLibDlg* TestTextLibDlg::Open(StcTextLibSel* request)
{
    m_Dlg = new TextLibDlg(m_Root->textLibSet, request ? request : &m_Unused, nullptr);
    return m_Dlg;
}

void TestTextLibDlg::AnswerNext(std::function<void(QDialog*)> fill)
{
    // `fill` is captured by value because the hook runs later, after AnswerNext() has returned.
    // The hook stays in place until another one replaces it, so it answers every nested dialog
    // from then on.
    m_Ui->onExec = [fill](QDialog* dialog) {
        fill(dialog);
        // accept() goes through the dialog's own checks, and these may refuse. The result is read
        // afterwards to learn whether the dialog really ended.
        dialog->accept();
        const int result = dialog->result();
        if (result != QDialog::Accepted)
            dialog->reject();
        return result;
    };
}

// One editing step on the open dialog: "add:<name>:<states>", "rename:<row>:<name>", "delete:<row>",
// "count:<row>:<states>", "insert:<row>:<state>", "remove:<row>:<state>".
void TestTextLibDlg::Run(const QString& op)
{
    // The step is cut at colons, so a library name used in a step cannot contain one.
    const QStringList p = op.split(':');
    if (p[0] == "add") {
        // The hook has to be set before the click, since the click opens the nested dialog and
        // returns only when it has been answered. `p` is copied into the lambda because the hook
        // outlives this call.
        AnswerNext([p](QDialog* d) {
            Child<QLineEdit>(d, "editTextName")->setText(p[1]);
            Child<QSpinBox>(d, "spStatusNum")->setValue(p[2].toInt());
        });
        Child<QPushButton>(m_Dlg, "btnAdd")->click();
    } else if (p[0] == "rename") {
        // The handlers act on the tree's current row, so it is selected first here and in the
        // steps below.
        Tree()->setCurrentItem(LibRow(p[1].toInt()));
        AnswerNext([p](QDialog* d) { Child<QLineEdit>(d, "editNewLabel")->setText(p[2]); });
        // Menu entries are run by calling their slots, which avoids showing a menu; contextMenu()
        // checks the menu itself.
        m_Dlg->actEdittLabelNameTrigger();
    } else if (p[0] == "delete") {
        Tree()->setCurrentItem(LibRow(p[1].toInt()));
        // The answer to the confirmation question is laid ready before the click that asks it.
        m_Ui->answers = {QMessageBox::Ok};
        Child<QPushButton>(m_Dlg, "btnDelete")->click();
    } else if (p[0] == "count") {
        Tree()->setCurrentItem(LibRow(p[1].toInt()));
        AnswerNext([p](QDialog* d) { Child<QSpinBox>(d, "spStatusNum")->setValue(p[2].toInt()); });
        m_Dlg->actEditTextTrigger();
    } else if (p[0] == "insert") {
        // Inserting and removing need a state row, so the library's child is made current. The new
        // state goes in before that row.
        Tree()->setCurrentItem(LibRow(p[1].toInt())->child(p[2].toInt()));
        m_Dlg->actInsertTrigger();
    } else if (p[0] == "remove") {
        Tree()->setCurrentItem(LibRow(p[1].toInt())->child(p[2].toInt()));
        m_Dlg->actDeleteStatusTrigger();
    } else {
        // QFAIL marks the test as failed but returns only from Run(), so the steps after an
        // unknown one are still carried out.
        QFAIL(qPrintable("unknown step " + op));
    }
}

// ---- The tree ----

void TestTextLibDlg::treeShowsLibraries_data()
{
    QTest::addColumn<QList<bool>>("used");
    QTest::addColumn<QStringList>("header");
    QTest::newRow("two languages") << QList<bool>{true, true, false, false, false, false}
                                   << QStringList{"名称", "中文", "English"};
    QTest::newRow("1, 2 and 4 in use: columns stop at 3")
        << QList<bool>{true, true, false, true, false, false} << QStringList{"名称", "中文", "English"};
    QTest::newRow("all six") << QList<bool>{true, true, true, true, true, true}
                             << QStringList{"名称", "中文", "English", "Deutsch", "Français", "日本語", "한국어"};
    // Columns run from language 1 to the first one not in use. With language 1 off there are none,
    // although the other five are in use.
    QTest::newRow("none") << QList<bool>{false, true, true, true, true, true} << QStringList{"名称"};
}

void TestTextLibDlg::treeShowsLibraries()
{
    QFETCH(QList<bool>, used);
    QFETCH(QStringList, header);
    // Has to come before Open(), because the header is compared with the languages in use at the
    // time the dialog is built.
    SetLanguages(used);
    // A copy, since OK writes into the list that ProjectLibs() refers to.
    const QList<StcTextLib> before = ProjectLibs();
    Open();
    QTreeWidget* tree = Tree();
    QCOMPARE(tree->columnCount(), header.size());
    for (int c = 0; c < header.size(); ++c)
        QCOMPARE(tree->headerItem()->text(c), header.at(c));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(LibRow(0)->text(0), QString("A"));
    QCOMPARE(LibRow(0)->childCount(), 3);
    QVERIFY(LibRow(0)->isExpanded() && LibRow(1)->isExpanded());
    // State labels count from 0, so the third state reads 状态2.
    QCOMPARE(LibRow(0)->child(2)->text(0), QString("状态2"));
    QCOMPARE(LibRow(0)->child(1)->text(1), QString("a1"));
    QCOMPARE(LibRow(0)->child(1)->text(6), QString("A-5-1"));  // kept though not shown
    // every text, shown or not, goes back to the project unchanged
    Ok();
    // Sizes are compared first, so the loop below cannot run past the end of a shorter list.
    QCOMPARE(ProjectLibs().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(ProjectLibs().at(i) == before.at(i));
}

void TestTextLibDlg::windowAndHelp()
{
    Open();
    QCOMPARE(m_Dlg->windowTitle(), QString("文本库"));
    // The tests rely on this flag: it lets a dialog built with new and closed by a button go away
    // by itself.
    QVERIFY(m_Dlg->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(m_Dlg->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(!(m_Dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* box = Child<QDialogButtonBox>(m_Dlg, "btnBox");
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QString("确定"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QString("取消"));
    QCOMPARE(box->button(QDialogButtonBox::Help)->text(), QString("帮助"));

    TextLibRunner runner;
    // The runner lives on the stack, so the pointer to it must be taken back before this function
    // ends.
    ProcessRunner::SetInstance(&runner);
    const QString oldHelp = g_HelpFile;
    g_HelpFile = "/app/QNTouchHelp.chm";
    box->button(QDialogButtonBox::Help)->click();
    // The help file and the process runner are put back before the first comparison, because a
    // failing QCOMPARE returns at once and would leave both changed for the tests that follow.
    g_HelpFile = oldHelp;
    ProcessRunner::SetInstance(nullptr);
    QCOMPARE(runner.starts.size(), 1);
    // The page is the help file, "::" and the topic path joined into one argument; the last entry
    // is the wait time that the fake runner appends.
    QCOMPARE(runner.starts[0],
             QStringList({HelpLauncher::Viewer(), "/app/QNTouchHelp.chm::/SystemSetting/TextLib.htm", "30000"}));
    // help neither closes nor accepts the dialog
    QVERIFY(m_Dlg);
    // 0 is the result of a dialog that has been neither accepted nor closed with a code.
    QCOMPARE(m_Dlg->result(), 0);
}

// ---- Small dialogs ----

void TestTextLibDlg::smallDialogChecks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("warning");  // empty: accepted
    const QString same = "已有相同的文本库名称,请重新命名！";
    QTest::newRow("add: empty name") << "add" << "" << "名称不能为空!";
    QTest::newRow("add: existing name") << "add" << "B" << same;
    // Names are compared with their case, so "b" does not clash with "B".
    QTest::newRow("add: differs in case") << "add" << "b" << "";
    // Names are not trimmed before the comparison or when stored: the request comes back holding "
    // B".
    QTest::newRow("add: leading space is another name") << "add" << " B" << "";
    // When an existing library is modified its own name is on the list, so the duplicate check
    // must not apply. The input column is not used in this row.
    QTest::newRow("modify: existing name allowed") << "modify" << "" << "";
    QTest::newRow("rename: empty") << "rename" << "" << "新文本标签名称不能为空!";
    // Renaming to the present name is refused like any other duplicate, since the list still
    // contains it.
    QTest::newRow("rename: own name") << "rename" << "A" << same;
    QTest::newRow("rename: other library's name") << "rename" << "B" << same;
    QTest::newRow("rename: new name") << "rename" << "C" << "";
}

void TestTextLibDlg::smallDialogChecks()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, warning);
    const QStringList names{"A", "B"};
    StcTextLibReq request;
    // Serves both kinds of AddTextDlg rows: modifying has to cut 600 down to 512, adding has to
    // ignore it.
    request.stateCount = 600;  // more than the spin box allows
    QString name = "A";
    QPointer<QDialog> dialog;
    if (kind == "rename") {
        dialog = new EditLabelDlg(&name, names, nullptr);
        QCOMPARE(Child<QLineEdit>(dialog, "editOldLabel")->text(), QString("A"));
        QVERIFY(!Child<QLineEdit>(dialog, "editOldLabel")->isEnabled());
        Child<QLineEdit>(dialog, "editNewLabel")->setText(input);
    } else {
        request.modify = kind == "modify";
        // B is on the list of names, which makes the modify row a real test of the skipped
        // duplicate check.
        request.name = request.modify ? "B" : request.name;
        dialog = new AddTextDlg(&request, names, nullptr);
        QLineEdit* edit = Child<QLineEdit>(dialog, "editTextName");
        QCOMPARE(edit->isEnabled(), !request.modify);
        // With two names on the list the dialog suggests NonName2, while the request goes on
        // holding NonName until OK succeeds.
        QCOMPARE(edit->text(), request.modify ? QString("B") : QString("NonName2"));
        // The spin box cuts 600 to its maximum of 512 when modifying; a new library starts with
        // one state whatever the request says.
        QCOMPARE(Child<QSpinBox>(dialog, "spStatusNum")->value(), request.modify ? 512 : 1);
        if (!request.modify)
            edit->setText(input);
    }
    Child<QPushButton>(dialog, "btnOK")->click();
    if (warning.isEmpty()) {
        QVERIFY(m_Ui->messages.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        if (kind == "rename")
            QCOMPARE(name, input);
        else
            QCOMPARE(request.name, kind == "modify" ? QString("B") : input);
        if (kind == "modify")
            QCOMPARE(int(request.stateCount), 512);
    } else {
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages[0].title, QString("警告"));
        QCOMPARE(m_Ui->messages[0].text, warning);
        // Rejected is also the value a dialog starts with, so this shows that the refused OK did
        // not accept it.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // the caller's data stays as it was
        QCOMPARE(name, QString("A"));
        // NonName is the request's own default, still there because a refused input is not copied
        // out. In the rename rows the request was not used at all.
        QCOMPARE(request.name, QString("NonName"));
        QCOMPARE(int(request.stateCount), 600);
    }
    // cleanup() looks after `m_Dlg` only, so the small dialog is deleted here.
    delete dialog.data();
}

void TestTextLibDlg::addLibrary()
{
    Open();
    Run("add:New:4");
    // Exactly one nested dialog ran, so the new library came from a single answer.
    QCOMPARE(m_Ui->execed.size(), 1);
    QCOMPARE(Tree()->topLevelItemCount(), 3);
    QTreeWidgetItem* row = LibRow(2);
    QCOMPARE(row->text(0), QString("New"));
    QCOMPARE(row->childCount(), 4);
    QCOMPARE(row->child(3)->text(0), QString("状态3"));
    QVERIFY(row->isExpanded());

    // a refused name keeps the library out
    m_Ui->onExec = [](QDialog* d) {
        Child<QLineEdit>(d, "editTextName")->setText("A");
        d->accept();
        // Read before reject(), so the caller is told the outcome of the refused accept() and not
        // of the closing call after it.
        const int r = d->result();
        d->reject();
        return r;
    };
    Child<QPushButton>(m_Dlg, "btnAdd")->click();
    QCOMPARE(Tree()->topLevelItemCount(), 3);

    Ok();
    QCOMPARE(Names(ProjectLibs()), QStringList({"A", "B", "New"}));
    const StcTextLib& added = ProjectLibs().at(2);
    QCOMPARE(int(added.stateCount), 4);
    QVERIFY(Consistent(added));
    // A new library gets an empty text for each state in every language, the ones not in use
    // included. A list left empty would break the rule that Consistent() checks.
    QCOMPARE(added.texts[5], QStringList({"", "", "", ""}));
}

// ---- States ----

void TestTextLibDlg::stateCountEdits_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QStringList>("lang1");  // library A's first-language texts after OK
    QTest::addColumn<QStringList>("lang6");
    QTest::newRow("3 to 5 keeps the texts") << QStringList{"count:0:5"} << QStringList{"a0", "a1", "a2", "", ""}
                                            << QStringList{"A-5-0", "A-5-1", "A-5-2", "", ""};
    // Shrinking cuts from the end, so growing to 5 and going back removes just the two empty
    // states that were added.
    QTest::newRow("3 to 5 and back to 3") << QStringList{"count:0:5", "count:0:3"} << QStringList{"a0", "a1", "a2"}
                                          << QStringList{"A-5-0", "A-5-1", "A-5-2"};
    QTest::newRow("3 to 1") << QStringList{"count:0:1"} << QStringList{"a0"} << QStringList{"A-5-0"};
    QTest::newRow("same count") << QStringList{"count:0:3"} << QStringList{"a0", "a1", "a2"}
                                << QStringList{"A-5-0", "A-5-1", "A-5-2"};
    // The new state is empty in all six languages, and language 6 moves down together with
    // language 1.
    QTest::newRow("insert before state 0") << QStringList{"insert:0:0"} << QStringList{"", "a0", "a1", "a2"}
                                           << QStringList{"", "A-5-0", "A-5-1", "A-5-2"};
    QTest::newRow("insert before state 2") << QStringList{"insert:0:2"} << QStringList{"a0", "a1", "", "a2"}
                                           << QStringList{"A-5-0", "A-5-1", "", "A-5-2"};
    QTest::newRow("delete state 1") << QStringList{"remove:0:1"} << QStringList{"a0", "a2"}
                                    << QStringList{"A-5-0", "A-5-2"};
    // Language 1 goes from a0, a1, a2 to a0, "", a1, a2 by the insert, to "", a1, a2 by removing
    // state 0, and to "", a1, a2, "" by growing to four.
    QTest::newRow("insert then delete then grow")
        << QStringList{"insert:0:1", "remove:0:0", "count:0:4"} << QStringList{"", "a1", "a2", ""}
        << QStringList{"", "A-5-1", "A-5-2", ""};
}

void TestTextLibDlg::stateCountEdits()
{
    QFETCH(QStringList, ops);
    QFETCH(QStringList, lang1);
    QFETCH(QStringList, lang6);
    Open();
    for (const QString& op : ops)
        Run(op);
    QTreeWidgetItem* row = LibRow(0);
    QCOMPARE(row->childCount(), lang1.size());
    for (int s = 0; s < row->childCount(); ++s) {
        // Labels follow the place and not the state, so they must be numbered anew from 0 after
        // each insert or delete.
        QCOMPARE(row->child(s)->text(0), QString("状态%1").arg(s));
        QCOMPARE(row->child(s)->text(1), lang1.at(s));
        // Column 0 holds the label, so language 6 is column 6. It carries data although the header
        // ends before it.
        QCOMPARE(row->child(s)->text(6), lang6.at(s));
    }
    Ok();
    const StcTextLib& lib = ProjectLibs().at(0);
    QCOMPARE(int(lib.stateCount), lang1.size());
    QVERIFY(Consistent(lib));
    QCOMPARE(lib.texts[0], lang1);
    QCOMPARE(lib.texts[5], lang6);
    // B was not edited, so it has to come back equal in every language.
    QVERIFY(ProjectLibs().at(1) == Lib("B", {"b0"}, {"B0"}));
}

// ---- Deleting ----

void TestTextLibDlg::deleteLibraries_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("row");      // -1 none, else library row; 10+n state row n of library 0
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");  // empty: nothing asked
    QTest::addColumn<QStringList>("left");
    const QString one = "确认删除当前文本标签?";
    const QString all = "确认删除所有文本标签?";
    QTest::newRow("delete, OK") << "btnDelete" << 0 << int(QMessageBox::Ok) << one << QStringList{"B"};
    QTest::newRow("delete, cancel") << "btnDelete" << 1 << int(QMessageBox::Cancel) << one
                                    << QStringList{"A", "B"};
    // Row 11 means state 1 of library A. The button acts on library rows only, so nothing is asked
    // and nothing goes.
    QTest::newRow("delete on a state row") << "btnDelete" << 11 << int(QMessageBox::Ok) << ""
                                           << QStringList{"A", "B"};
    QTest::newRow("delete without a row") << "btnDelete" << -1 << int(QMessageBox::Ok) << ""
                                          << QStringList{"A", "B"};
    QTest::newRow("delete all, OK") << "btnDeleteAll" << -1 << int(QMessageBox::Ok) << all << QStringList{};
    QTest::newRow("delete all, cancel") << "btnDeleteAll" << 0 << int(QMessageBox::Cancel) << all
                                        << QStringList{"A", "B"};
}

void TestTextLibDlg::deleteLibraries()
{
    QFETCH(QString, button);
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    // Links to B at place 1, so each way of deleting also shows what becomes of a link.
    StcTextLibSel request(1, "B", 1);
    Open(&request);
    if (row >= 10)
        Tree()->setCurrentItem(LibRow(0)->child(row - 10));
    else if (row >= 0)
        Tree()->setCurrentItem(LibRow(row));
    // Queued even for rows that should ask nothing; those check that no message was shown.
    m_Ui->answers = {QMessageBox::StandardButton(answer)};
    Child<QPushButton>(m_Dlg, qPrintable(button))->click();
    if (question.isEmpty()) {
        QVERIFY(m_Ui->messages.isEmpty());
    } else {
        QCOMPARE(m_Ui->messages.size(), 1);
        QCOMPARE(m_Ui->messages[0].icon, QMessageBox::Information);
        QCOMPARE(m_Ui->messages[0].title, QString("提示"));
        QCOMPARE(m_Ui->messages[0].text, question);
    }
    // The tree is read before OK, since the dialog may be gone afterwards.
    QCOMPARE(Tree()->topLevelItemCount(), left.size());
    Ok();
    QCOMPARE(Names(ProjectLibs()), left);
    // B is found at its new place, or not at all
    QCOMPARE(request.chosen, left.contains("B"));
    // Deleting A moves B from 1 to 0 and the record follows. When B itself is deleted the record
    // keeps its old 1, so the position means something only if `chosen` is true.
    QCOMPARE(request.states, left.contains("B") ? left.indexOf("B") : 1);
}

void TestTextLibDlg::contextMenu_data()
{
    QTest::addColumn<int>("library");
    QTest::addColumn<int>("state");  // -1: the library row
    QTest::addColumn<QList<bool>>("enabled");  // insert, change count, delete state, rename
    // Inserting and deleting need a state to act on, so both are off on a library row; changing
    // the count and renaming concern the library as a whole.
    QTest::newRow("library row") << 0 << -1 << QList<bool>{false, true, false, true};
    QTest::newRow("state of a three-state library") << 0 << 1 << QList<bool>{true, true, true, true};
    // Deleting is off here because a library must keep at least one state.
    QTest::newRow("only state of a library") << 1 << 0 << QList<bool>{true, true, false, true};
}

void TestTextLibDlg::contextMenu()
{
    QFETCH(int, library);
    QFETCH(int, state);
    QFETCH(QList<bool>, enabled);
    Open();
    QTreeWidgetItem* row = state < 0 ? LibRow(library) : LibRow(library)->child(state);
    // The caller owns the menu that MakeContextMenu() returns.
    QScopedPointer<QMenu> menu(m_Dlg->MakeContextMenu(row));
    QList<QAction*> actions;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            actions.append(action);
    }
    // Four entries and one separator, which stands before the rename entry.
    QCOMPARE(menu->actions().size(), 5);
    QVERIFY(menu->actions().at(3)->isSeparator());
    const QStringList texts{"插入文本状态", "修改文本状态", "删除文本状态", "更改标签名称"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        QCOMPARE(actions.at(i)->isEnabled(), enabled.at(i));
    }
    // a press with no mouse button held opens nothing and changes nothing
    m_Dlg->slotItemPressd(row, 0);
    QCOMPARE(LibRow(0)->childCount(), 3);
    // the remove entry on the only state would empty the library: it is a no-op
    if (library == 1) {
        Tree()->setCurrentItem(row);
        // Calls the slot past the disabled menu entry, so it is the handler's own refusal that is
        // checked.
        m_Dlg->actDeleteStatusTrigger();
        QCOMPARE(LibRow(1)->childCount(), 1);
    }
}

void TestTextLibDlg::editStateTexts()
{
    // The gap at language 3 shows that each text field follows its own language's setting, unlike
    // the tree columns, which stop at the first gap.
    SetLanguages({true, true, false, true, false, false});
    // Language 3 is not in use, so its field is disabled, yet its text still passes through the
    // editor and back. The last checks show what that does to markup.
    ProjectLibs()[0].texts[2][1] = "<b>bold</b>";
    Open();
    // a double-click on a library row does nothing
    m_Dlg->slotItemDoubleClicked(LibRow(0), 0);
    QVERIFY(m_Ui->execed.isEmpty());

    QStringList shown;
    QList<bool> enabled;
    QString title;
    // Capturing by reference is fine here: the hook runs inside the double-click call below, while
    // these locals still exist.
    AnswerNext([&](QDialog* d) {
        title = Child<QLabel>(d, "lbName")->text();
        // Labels and fields are numbered from 1, whereas `texts` is indexed from 0, so textEdit4
        // belongs to texts[3].
        for (int k = 1; k <= 6; ++k) {
            shown.append(Child<QLabel>(d, qPrintable(QString("lbLanguage%1").arg(k)))->text());
            enabled.append(Child<QTextEdit>(d, qPrintable(QString("textEdit%1").arg(k)))->isEnabled());
        }
        QCOMPARE(Child<QTextEdit>(d, "textEdit1")->toPlainText(), QString("a1"));
        Child<QTextEdit>(d, "textEdit2")->setPlainText("line 1\nline 2");
    });
    m_Dlg->slotItemDoubleClicked(LibRow(0)->child(1), 1);
    QCOMPARE(m_Ui->execed.size(), 1);
    QCOMPARE(title, QString("名称：状态1"));
    // Unused languages get a generic label with their number, although SetLanguages() gave them
    // names as well.
    QCOMPARE(shown, QStringList({"中文", "English", "语言3", "Français", "语言5", "语言6"}));
    QCOMPARE(enabled, QList<bool>({true, true, false, true, false, false}));
    // The line break stays in the tree cell, which is where OK later takes the text from.
    QCOMPARE(LibRow(0)->child(1)->text(2), QString("line 1\nline 2"));
    // cancelled: the row keeps its texts
    m_Ui->onExec = [](QDialog* d) {
        Child<QTextEdit>(d, "textEdit1")->setPlainText("dropped");
        d->reject();
        return d->result();
    };
    m_Dlg->slotItemDoubleClicked(LibRow(0)->child(1), 1);
    QCOMPARE(m_Ui->execed.size(), 2);
    QCOMPARE(LibRow(0)->child(1)->text(1), QString("a1"));
    Ok();
    const StcTextLib& lib = ProjectLibs().at(0);
    // Only state 1 of language 2 was edited; its neighbours must not move.
    QCOMPARE(lib.texts[1], QStringList({"A0", "line 1\nline 2", "A2"}));
    QCOMPARE(lib.texts[0], QStringList({"a0", "a1", "a2"}));
    QCOMPARE(lib.texts[2], QStringList({"A-2-0", "bold", "A-2-2"}));  // rich text comes back plain
    QCOMPARE(lib.texts[3], QStringList({"A-3-0", "A-3-1", "A-3-2"}));
}

// ---- OK and the selection record ----

void TestTextLibDlg::selectionRecord_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");   // the record's link going in
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("outName");
    QTest::addColumn<int>("outPos");
    QTest::newRow("unchanged") << QStringList{} << 1 << "B" << 1 << true << "B" << 1;
    // The name decides and the stale position 0 is corrected to 1.
    QTest::newRow("found by name at another position") << QStringList{} << 1 << "B" << 0 << true << "B" << 1;
    QTest::newRow("renamed: old name and position") << QStringList{"rename:0:X"} << 1 << "A" << 0 << true
                                                     << "X" << 0;
    // After the rename A is no library's present name. The old name is accepted only together with
    // the old position, and at position 1 the library was B, so the record stays as it was.
    QTest::newRow("renamed: old name, other position") << QStringList{"rename:0:X"} << 1 << "A" << 1 << false
                                                        << "A" << 1;
    // Position 5 does not exist, but the present name alone is enough to find the library.
    QTest::newRow("renamed, linked by the new name") << QStringList{"rename:0:X"} << 1 << "X" << 5 << true
                                                      << "X" << 0;
    QTest::newRow("earlier library deleted") << QStringList{"delete:0"} << 1 << "B" << 1 << true << "B" << 0;
    QTest::newRow("library deleted") << QStringList{"delete:1"} << 1 << "B" << 1 << false << "B" << 1;
    // The old name and position together still mean the renamed library, so the link goes to X at
    // 0 and not to the new A at 2.
    QTest::newRow("renamed, new library with the old name")
        << QStringList{"rename:0:X", "add:A:1"} << 1 << "A" << 0 << true << "X" << 0;
    // The original A is gone, so the link falls back to the name. Deleting leaves B alone, adding
    // A puts it at 1, and that is the new position.
    QTest::newRow("deleted, new library with its name")
        << QStringList{"delete:0", "add:A:2"} << 1 << "A" << 0 << true << "A" << 1;
    QTest::newRow("all deleted") << QStringList{"delete:0", "delete:0"} << 1 << "A" << 0 << false << "A" << 0;
    // In mode 0 the record is left alone, even though B still exists and has moved to 0.
    QTest::newRow("project tree: never answered") << QStringList{"delete:0"} << 0 << "B" << 1 << false << "B" << 1;
}

void TestTextLibDlg::selectionRecord()
{
    QFETCH(QStringList, ops);
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(int, pos);
    QFETCH(bool, found);
    QFETCH(QString, outName);
    QFETCH(int, outPos);
    // The position comes before the name in the constructor, the other way round from the data
    // columns.
    StcTextLibSel request(pos, name, qint8(mode));
    Open(&request);
    for (const QString& op : ops)
        Run(op);
    Ok();
    // After OK the dialog may be gone already or still waiting to be deleted; both are accepted.
    QVERIFY(!m_Dlg || m_Dlg->result() == QDialog::Accepted);
    QCOMPARE(request.chosen, found);
    QCOMPARE(request.libName, outName);
    QCOMPARE(int(request.states), outPos);
    QCOMPARE(int(request.mode), mode);
    // The position must be a valid place in the list as saved, not in the one the dialog started
    // from.
    if (found)
        QCOMPARE(ProjectLibs().at(outPos).name, outName);
    QString changes;
    // OK marks the project as changed even in the row without any step.
    QVERIFY(QNProject::GetChangeText(changes));
    QVERIFY(changes.contains("触摸屏配置有改动;"));
}

void TestTextLibDlg::cancelChangesNothing()
{
    const QList<StcTextLib> before = ProjectLibs();
    StcTextLibSel request(0, "A", 1);
    Open(&request);
    // One step of every kind, so that a step which wrote straight into the project would be
    // noticed. The order matters for the row numbers: after the rename and the add the list is X,
    // B, N, and deleting row 1 takes B.
    for (const QString& op : {"rename:0:X", "add:N:2", "delete:1", "count:0:7", "insert:0:0"})
        Run(op);
    // The number is the same as at the start, but the rows are now X and N, so the working copy
    // really differs when Cancel is pressed.
    QCOMPARE(Tree()->topLevelItemCount(), 2);
    Cancel();
    QCOMPARE(ProjectLibs().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(ProjectLibs().at(i) == before.at(i));
    QVERIFY(!request.chosen);
    QCOMPARE(request.libName, QString("A"));
    QCOMPARE(int(request.states), 0);
    QString changes;
    // Holds because init() cleared the mark after setting up the libraries.
    QVERIFY(!QNProject::GetChangeText(changes));
    // the dialog deletes itself on close
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_Dlg);
}

void TestTextLibDlg::okOnEmptyProject()
{
    ProjectLibs().clear();
    Open();
    QCOMPARE(Tree()->topLevelItemCount(), 0);
    m_Ui->answers = {QMessageBox::Ok};
    Child<QPushButton>(m_Dlg, "btnDeleteAll")->click();
    QCOMPARE(m_Ui->messages.size(), 1);  // asks even with nothing to delete
    Ok();
    QVERIFY(ProjectLibs().isEmpty());
    QString changes;
    // An OK with no libraries before or after still counts as a change.
    QVERIFY(QNProject::GetChangeText(changes));
}

// ---- CSV ----

// A name typed without ".csv" is written with it (the file dialog adds
// none), so the import, which lists only .csv files, finds it again.
void TestTextLibDlg::csvExportNamedWithoutItsSuffix()
{
    ProjectLibs() = {Lib("Run", {"停止", "运行"}, {"Stop", "Run"})};
    Open();
    // The fake file dialog returns this name as it is, so a suffix on the written file was added
    // by the export.
    m_Ui->fileName = m_App->FilePath("out");
    Child<QPushButton>(m_Dlg, "btnExport")->click();
    QVERIFY(QFile::exists(m_App->FilePath("out.csv")));
    QVERIFY(!QFile::exists(m_App->FilePath("out")));
}

void TestTextLibDlg::csvExport()
{
    ProjectLibs() = {Lib("Run", {"停止", "运行"}, {"Stop", "Run"})};
    Open();
    m_Ui->fileName = m_App->FilePath("out.csv");
    Child<QPushButton>(m_Dlg, "btnExport")->click();
    QCOMPARE(m_Ui->messages.size(), 1);
    QCOMPARE(m_Ui->messages[0].text, QString("数据导出成功!"));
    QFile file(m_Ui->fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The language line lists only the languages in use, but each state line has room for all six:
    // after Stop come four empty fields, each closed by a comma. The made-up texts of languages 3
    // to 6, such as "Run-2-0", are therefore left out of the file.
    const QString expected = "VXTextLib,V110,\n"
                             "语言数：,2,\n"
                             "名称：,Run,\n"
                             "状态总数：,2,\n"
                             "语言：,中文,English,\n"
                             "状态0,停止,Stop,,,,,\n"
                             "状态1,运行,Run,,,,,\n";
    // Compares raw bytes, which fixes the encoding and the plain \n line ends as well as the text.
    QCOMPARE(file.readAll(), LocalCodec()->fromUnicode(expected));

    // a file that cannot be written is reported
    m_Ui->messages.clear();
    // The folder does not exist, so the file cannot be opened for writing.
    m_Ui->fileName = m_App->FilePath("no/such/folder/out.csv");
    Child<QPushButton>(m_Dlg, "btnExport")->click();
    QCOMPARE(m_Ui->messages.size(), 1);
    QCOMPARE(m_Ui->messages[0].text, "不能打开文件" + m_Ui->fileName);
}

// Texts the code page cannot hold are reported, not written as "?"; bytes
// that are no text are reported, not imported as replacement characters.
void TestTextLibDlg::csvEncodingProblems()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    ProjectLibs() = {Lib("Run", {"停止", emoji}, {"Stop", "Run"})};
    Open();
    m_Ui->fileName = m_App->FilePath("emoji.csv");
    Child<QPushButton>(m_Dlg, "btnExport")->click();
    QCOMPARE(m_Ui->messages.size(), 1);
    QCOMPARE(m_Ui->messages[0].icon, QMessageBox::Warning);
    QCOMPARE(m_Ui->messages[0].text,
             QString("文件%1未写入：第7行的字符“%2”无法以GBK编码保存！").arg(m_Ui->fileName, emoji));
    // No file may be left behind, not even the part before the character that cannot be written.
    QVERIFY(!QFileInfo::exists(m_Ui->fileName));

    m_Ui->messages.clear();
    // The valid part is encoded first and the stray bytes are added after it, because they stand
    // for no character and could not come out of the codec.
    QByteArray bad = LocalCodec()->fromUnicode("VXTextLib,V110,\n语言数：,1,\n名称：,C,\n状态总数：,1,\n语言：,中文,\n状态0,");
    bad += "\x81\x20,\n";
    m_Ui->fileName = m_App->WriteFile("bad.csv", bad);
    Child<QPushButton>(m_Dlg, "btnImport")->click();
    QCOMPARE(m_Ui->messages.size(), 1);
    QCOMPARE(m_Ui->messages[0].text, QString("文件%1未读取：第6行含有不是GBK编码文本的字节！").arg(m_Ui->fileName));
    QCOMPARE(Tree()->topLevelItemCount(), 1);
}

void TestTextLibDlg::csvImportRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // A correct block, so the rows that use it fail because of the line put before or after it.
    const QByteArray lib = "名称：,N,\n状态总数：,1,\n语言：,中文,\n状态0,x,\n";
    // The signature is compared with its case.
    QTest::newRow("signature lower case") << QByteArray("vxtextlib,V110,\n语言数：,1,\n") + lib
                                          << "文件数据格式有误,导入失败!";
    QTest::newRow("signature without version") << QByteArray("VXTextLib,,\n") << "文件数据格式有误,导入失败!";
    QTest::newRow("language count not a number") << QByteArray("VXTextLib,V110,\n语言数：,x,\n") + lib
                                                 << "文件解析失败!";
    QTest::newRow("state count not a number")
        << QByteArray("VXTextLib,V110,\n语言数：,1,\n名称：,N,\n状态总数：,two,\n") << "文件解析失败!";
    QTest::newRow("negative state count")
        << QByteArray("VXTextLib,V110,\n语言数：,1,\n名称：,N,\n状态总数：,-3,\n") << "文件解析失败!";
    // The state count is a qint16, so 70000 would not fit and has to be refused before it is
    // stored.
    QTest::newRow("state count beyond 16 bits")
        << QByteArray("VXTextLib,V110,\n语言数：,1,\n名称：,N,\n状态总数：,70000,\n") << "文件解析失败!";
    // The first block is sound, yet it must not be added either: a file that cannot be parsed is
    // refused as a whole.
    QTest::newRow("second block broken") << QByteArray("VXTextLib,V110,\n语言数：,1,\n") + lib
                                                + "名称：,M,\n状态总数：,?,\n"
                                         << "文件解析失败!";
}

void TestTextLibDlg::csvImportRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QList<StcTextLib> before = ProjectLibs();
    Open();
    // The literals are UTF-8 in the source and are converted to the local code page, the encoding
    // the export writes.
    m_Ui->fileName = m_App->WriteFile("in.csv", LocalCodec()->fromUnicode(QString::fromUtf8(content)));
    Child<QPushButton>(m_Dlg, "btnImport")->click();
    QCOMPARE(m_Ui->messages.size(), 1);
    QCOMPARE(m_Ui->messages[0].title, QString("提示"));
    QCOMPARE(m_Ui->messages[0].text, message);
    // Checked in the dialog before OK, then in the project after it, so neither the working copy
    // nor the stored list took anything.
    QCOMPARE(Tree()->topLevelItemCount(), 2);
    Ok();
    QCOMPARE(ProjectLibs().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY(ProjectLibs().at(i) == before.at(i));
}

void TestTextLibDlg::csvImportMerges_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QList<int>>("answers");   // to the overwrite questions
    QTest::addColumn<QStringList>("names");    // libraries after OK
    QTest::addColumn<QStringList>("lang1");    // first-language texts of the last library
    QTest::addColumn<QStringList>("lang2");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("success");
    const QString head = "VXTextLib,V110,\n语言数：,2,\n";
    QTest::newRow("new library appended")
        << head + "名称：,C,\n状态总数：,2,\n语言：,中文,English,\n状态0,c0,C0,,,,,\n状态1,c1,C1,,,,,\n"
        << QList<int>{} << QStringList{"A", "B", "C"} << QStringList{"c0", "c1"} << QStringList{"C0", "C1"} << 0
        << true;
    // The declared number of languages limits what is read: C0 is in the line, but language 2
    // stays empty.
    QTest::newRow("file says one language")
        << "VXTextLib,V110,\n语言数：,1,\n名称：,C,\n状态总数：,1,\n语言：,中文,\n状态0,c0,C0,,,,,\n"
        << QList<int>{} << QStringList{"A", "B", "C"} << QStringList{"c0"} << QStringList{""} << 0 << true;
    // The state count rules, not the number of lines. Three states are announced and one partial
    // line is given, so the remaining texts are filled with empty ones.
    QTest::newRow("short state line, lines missing at the end")
        << head + "名称：,C,\n状态总数：,3,\n语言：,中文,English,\n状态0,c0,\n"
        << QList<int>{} << QStringList{"A", "B", "C"} << QStringList{"c0", "", ""} << QStringList{"", "", ""} << 0
        << true;
    // An unquoted comma always separates fields, so "x,y" meant as one text puts x into language 1
    // and y into language 2.
    QTest::newRow("comma in a text shifts the rest")
        << head + "名称：,C,\n状态总数：,1,\n语言：,中文,English,\n状态0,x,y,z,,,,\n"
        << QList<int>{} << QStringList{"A", "B", "C"} << QStringList{"x"} << QStringList{"y"} << 0 << true;
    // The library is replaced in its place and takes the state count of the file, so B goes from
    // one state to two and stays at 1.
    QTest::newRow("overwrite, yes") << head + "名称：,B,\n状态总数：,2,\n语言：,中文,English,\n状态0,n0,N0,\n状态1,n1,N1,\n"
                                    << QList<int>{int(QMessageBox::Yes)} << QStringList{"A", "B"}
                                    << QStringList{"n0", "n1"} << QStringList{"N0", "N1"} << 1 << true;
    // Cancel ends the import there: C, read earlier, stays, A is left as it was, D is not reached
    // and no success is reported.
    QTest::newRow("overwrite, cancel keeps what came before")
        << head + "名称：,C,\n状态总数：,1,\n语言：,\n状态0,c0,C0,\n名称：,A,\n状态总数：,1,\n语言：,\n状态0,z,Z,\n"
               "名称：,D,\n状态总数：,1,\n语言：,\n状态0,d,D,\n"
        << QList<int>{int(QMessageBox::Cancel)} << QStringList{"A", "B", "C"} << QStringList{"c0"}
        << QStringList{"C0"} << 1 << false;
    // With no states to read, the blank line is taken as one more block under the same name, which
    // brings the overwrite question for C. The library ends up with no states.
    QTest::newRow("count 0, then a blank line repeats the name")
        << head + "名称：,C,\n状态总数：,0,\n语言：,\n\n"
        << QList<int>{int(QMessageBox::Yes)} << QStringList{"A", "B", "C"} << QStringList{} << QStringList{} << 1
        << true;
    // The first C is already in the working copy when the second one is read, so it is asked about
    // like a library of the project.
    QTest::newRow("name repeated in the file meets the question")
        << head + "名称：,C,\n状态总数：,1,\n语言：,\n状态0,c0,C0,\n名称：,C,\n状态总数：,1,\n语言：,\n状态0,c9,C9,\n"
        << QList<int>{int(QMessageBox::Yes)} << QStringList{"A", "B", "C"} << QStringList{"c9"}
        << QStringList{"C9"} << 1 << true;
    QTest::newRow("signature only") << QString("VXTextLib,V110,\n") << QList<int>{} << QStringList{"A", "B"}
                                    << QStringList{"b0"} << QStringList{"B0"} << 0 << true;
}

void TestTextLibDlg::csvImportMerges()
{
    QFETCH(QString, content);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, names);
    QFETCH(QStringList, lang1);
    QFETCH(QStringList, lang2);
    QFETCH(int, questions);
    QFETCH(bool, success);
    // Every row leaves B at place 1, so the record must still find it there after the import.
    StcTextLibSel request(1, "B", 1);
    Open(&request);
    m_Ui->fileName = m_App->WriteFile("merge.csv", LocalCodec()->fromUnicode(content));
    for (int answer : answers)
        m_Ui->answers.append(QMessageBox::StandardButton(answer));
    Child<QPushButton>(m_Dlg, "btnImport")->click();
    int asked = 0;
    // Adds 1 for each message that starts with the overwrite question; other messages add 0.
    for (const FakeUiService::Shown& shown : m_Ui->messages)
        asked += shown.text.startsWith("工程中已存在相同名称的");
    QCOMPARE(asked, questions);
    // Success has to be the last message shown, after any questions.
    QCOMPARE(!m_Ui->messages.isEmpty() && m_Ui->messages.last().text == "导入数据成功", success);
    // the tree shows what the working copy holds
    QCOMPARE(Tree()->topLevelItemCount(), names.size());
    const QTreeWidgetItem* last = LibRow(names.size() - 1);
    // The row of the last library must have as many states as the file gave it, which shows that
    // the tree was rebuilt after the import.
    QCOMPARE(last->childCount(), lang1.size());
    Ok();
    QCOMPARE(Names(ProjectLibs()), names);
    const StcTextLib& lib = ProjectLibs().last();
    QVERIFY(Consistent(lib));
    QCOMPARE(lib.texts[0], lang1);
    QCOMPARE(lib.texts[1], lang2);
    QVERIFY(request.chosen);
    QCOMPARE(int(request.states), 1);
}

// Files a spreadsheet program saved from an export: a byte-order mark and
// CR LF line ends, lines without the comma that ends every written one, and
// rows padded to the widest line. Every text lands in its language.
void TestTextLibDlg::csvImportFromOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lang1");
    QTest::addColumn<QStringList>("lang2");
    // The lines end in CR LF and have no closing comma, which the export always writes.
    const QString saved = "VXTextLib,V110\r\n语言数：,2\r\n名称：,C\r\n状态总数：,2\r\n语言：,中文,English\r\n"
                          "状态0,停止,Stop\r\n状态1,运行,Run\r\n";
    const QStringList chinese{"停止", "运行"};
    const QStringList english{"Stop", "Run"};
    QTest::newRow("UTF-8 with mark, no closing comma")
        << QByteArray("\xEF\xBB\xBF") + saved.toUtf8() << chinese << english;
    QByteArray utf16("\xFF\xFE");
    // Writes each character with its low byte first, as the mark above announces. The high byte is
    // added with an explicit length because it is zero for ASCII characters and would end a C
    // string.
    for (const QChar c : saved)
        utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("UTF-16 with mark, no closing comma") << utf16 << chinese << english;
    // Padding makes the count and name lines longer than they need to be, so the empty fields
    // after the value must be ignored.
    QTest::newRow("local code page, padded to the widest line")
        << LocalCodec()->fromUnicode("VXTextLib,V110,,,,,,\r\n语言数：,2,,,,,,\r\n名称：,C,,,,,,\r\n"
                                     "状态总数：,2,,,,,,\r\n语言：,中文,English,,,,,\r\n"
                                     "状态0,停止,Stop,x,y,z,w\r\n状态1,运行,Run,,,,\r\n")
        << chinese << english;
    // Inside quotes a comma and a line break belong to the text and a doubled quote means one, so
    // state 1 covers two lines of the file but is one record.
    QTest::newRow("quoted fields with commas, quotes and line breaks")
        << QByteArray("\xEF\xBB\xBF")
               + QString("VXTextLib,V110\r\n语言数：,2\r\n名称：,C\r\n状态总数：,2\r\n语言：,中文,English\r\n"
                         "状态0,\"停止, 立即\",\"Say \"\"hi\"\"\"\r\n状态1,\"两行\n文本\",Run\r\n")
                     .toUtf8()
        << QStringList{"停止, 立即", "两行\n文本"} << QStringList{"Say \"hi\"", "Run"};
    // This quote is never closed. It has to be kept as an ordinary character and must not swallow
    // the lines after it.
    QTest::newRow("written unenclosed, a text opening with a quote")
        << LocalCodec()->fromUnicode("VXTextLib,V110,\n语言数：,2,\n名称：,C,\n状态总数：,2,\n语言：,中文,English,\n"
                                     "状态0,\"停止,Stop,,,,,\n状态1,运行,Run,,,,,\n")
        << QStringList{"\"停止", "运行"} << english;
    // Missing fields read as empty texts, and a text in language 2 stays there although language 1
    // is empty.
    QTest::newRow("state lines with their label alone")
        << LocalCodec()->fromUnicode("VXTextLib,V110\n语言数：,2\n名称：,C\n状态总数：,2\n语言：,中文,English\n"
                                     "状态0\n状态1,,Run\n")
        << QStringList{"", ""} << QStringList{"", "Run"};
}

void TestTextLibDlg::csvImportFromOtherPrograms()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lang1);
    QFETCH(QStringList, lang2);
    Open();
    m_Ui->fileName = m_App->WriteFile("saved.csv", content);
    Child<QPushButton>(m_Dlg, "btnImport")->click();
    QCOMPARE(m_Ui->messages.size(), 1);
    QCOMPARE(m_Ui->messages[0].text, QString("导入数据成功"));
    Ok();
    QCOMPARE(Names(ProjectLibs()), QStringList({"A", "B", "C"}));
    const StcTextLib& lib = ProjectLibs().last();
    QVERIFY(Consistent(lib));
    QCOMPARE(lib.texts[0], lang1);
    QCOMPARE(lib.texts[1], lang2);
}

// Texts with commas, double quotes and line breaks come back from an
// exported file as they were, and the library name with them.
void TestTextLibDlg::csvRoundTripKeepsEveryText()
{
    // Includes a text that is just a comma and one that is empty, and puts a comma into the
    // library name, which stands on a line of its own in the file.
    const StcTextLib lib = Lib("Run, fast", {"停止, 立即", "两行\n文本", "\"Auto\" mode"}, {"Say \"hi\"", ",", ""});
    ProjectLibs() = {lib};
    Open();
    m_Ui->fileName = m_App->FilePath("texts.csv");
    Child<QPushButton>(m_Dlg, "btnExport")->click();
    QCOMPARE(m_Ui->messages.size(), 1);
    QCOMPARE(m_Ui->messages[0].text, QString("数据导出成功!"));
    m_Ui->messages.clear();
    // The library being read back still exists in the dialog, so the import asks before it
    // overwrites.
    m_Ui->answers = {QMessageBox::Yes};
    Child<QPushButton>(m_Dlg, "btnImport")->click();
    QCOMPARE(m_Ui->messages.size(), 2);
    QCOMPARE(m_Ui->messages[0].text, QString("工程中已存在相同名称的Run, fast文本库，是否覆盖?"));
    QCOMPARE(m_Ui->messages[1].text, QString("导入数据成功"));
    Ok();
    QCOMPARE(Names(ProjectLibs()), QStringList{"Run, fast"});
    QVERIFY(Consistent(ProjectLibs().at(0)));
    // Only the two languages in use are compared, since the export leaves the fields of the others
    // blank.
    QCOMPARE(ProjectLibs().at(0).texts[0], lib.texts[0]);
    QCOMPARE(ProjectLibs().at(0).texts[1], lib.texts[1]);
}

// ---- Linked screen objects ----

void TestTextLibDlg::linkedObjectsFollow_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("inPopup");
    QTest::addColumn<bool>("use");       // the object's link going in
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("outUse");
    QTest::addColumn<QString>("outName");
    QTest::addColumn<int>("outPos");
    QTest::addColumn<QStringList>("state0");  // texts of languages 1 and 6 after OK
    QTest::addColumn<QStringList>("state1");  // bit button's ON face
    const int bit = BitButton::Type;
    const int word = WordButton::Type;
    const int frame = FrameButton::Type;
    const QStringList orig{"orig", "orig"};
    // The OFF face takes state 0 and the ON face state 1; the library's third state has no face to
    // go to.
    QTest::newRow("bit button, two of three states") << QStringList{} << bit << false << true << "A" << 0 << true
                                                     << "A" << 0 << QStringList{"a0", "A-5-0"}
                                                     << QStringList{"a1", "A-5-1"};
    // The ON face must be emptied. Leaving "orig" there would show a text that is not in the
    // library.
    QTest::newRow("bit button, one-state library: ON texts empty")
        << QStringList{} << bit << true << true << "B" << 1 << true << "B" << 1 << QStringList{"b0", "B-5-0"}
        << QStringList{"", ""};
    // Setting the count to 1 changes nothing; the insert then makes the texts of B "", b0, so the
    // button, which shows state 0, becomes empty.
    QTest::newRow("word button, texts changed") << QStringList{"count:1:1", "insert:1:0"} << word << false << true
                                                << "B" << 1 << true << "B" << 1 << QStringList{"", ""} << orig;
    // Deleting A moves B to 0 and the second step renames it there, so one OK has to correct both
    // the name and the position of the link.
    QTest::newRow("earlier deleted and renamed") << QStringList{"delete:0", "rename:0:X"} << frame << true << true
                                                 << "B" << 1 << true << "X" << 0 << QStringList{"b0", "B-5-0"}
                                                 << orig;
    // The link is cleared down to an empty name and position 0, but the object keeps its texts, so
    // the screen looks the same as before.
    QTest::newRow("library deleted: unlinked, texts kept") << QStringList{"delete:1"} << word << false << true
                                                           << "B" << 1 << false << "" << 0 << orig << orig;
    QTest::newRow("link off: left alone") << QStringList{"rename:0:X"} << frame << false << false << "A" << 0
                                          << false << "A" << 0 << orig << orig;
    // With no libraries left the objects are not touched, so the link stays on. This differs from
    // the row above in which a single library is deleted.
    QTest::newRow("all deleted: nothing visited") << QStringList{"delete:0", "delete:0"} << bit << false << true
                                                  << "A" << 0 << true << "A" << 0 << orig << orig;
    // The one-face objects take the first state's texts.
    QTest::newRow("text label, renamed") << QStringList{"rename:0:X"} << int(TextLabel::Type) << false << true << "A"
                                         << 0 << true << "X" << 0 << QStringList{"a0", "A-5-0"} << QStringList();
    QTest::newRow("scrolling text, in a pop-up window")
        << QStringList{} << int(RollText::Type) << true << true << "B" << 1 << true << "B" << 1
        << QStringList{"b0", "B-5-0"} << QStringList();
    QTest::newRow("scrolling text, library deleted") << QStringList{"delete:1"} << int(RollText::Type) << false << true
                                                     << "B" << 1 << false << "" << 0 << orig << QStringList();
}

void TestTextLibDlg::linkedObjectsFollow()
{
    QFETCH(QStringList, ops);
    QFETCH(int, type);
    QFETCH(bool, inPopup);
    QFETCH(bool, use);
    QFETCH(QString, name);
    QFETCH(int, pos);
    QFETCH(bool, outUse);
    QFETCH(QString, outName);
    QFETCH(int, outPos);
    QFETCH(QStringList, state0);
    QFETCH(QStringList, state1);

    FrameEditForm* form = m_Root->editForm;
    auto* frame = new Frame(0, "F0", StcFrameProp(), form);
    frame->setSceneRect(0, 0, 800, 480);
    // The dialog is not handed any object by the test, so the window has to be listed in the edit
    // form for the item on it to be found from there.
    form->frameList.append(frame);
    auto* popup = new PopupForm(0, "W0", form);
    form->popupList.append(popup);
    QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(10, 10, 100, 50));
    QVERIFY(item);
    (inPopup ? static_cast<Frame*>(popup) : frame)->addItem(item);

    TextMarking* marking = nullptr;
    // Listed in state order: faces[0] is compared with state 0 and faces[1], if there is one, with
    // state 1.
    QList<StateFace*> faces;
    if (type == BitButton::Type) {
        auto* b = static_cast<BitButton*>(item);
        marking = &b->marking;
        faces = {&b->offFace, &b->onFace};
    } else if (type == WordButton::Type) {
        marking = &static_cast<WordButton*>(item)->marking;
        faces = {&static_cast<WordButton*>(item)->face};
    } else if (type == TextLabel::Type) {
        marking = &static_cast<TextLabel*>(item)->marking;
        faces = {&static_cast<TextLabel*>(item)->face};
    } else if (type == RollText::Type) {
        marking = &static_cast<RollText*>(item)->marking;
        faces = {&static_cast<RollText*>(item)->face};
    } else {
        // Any type without a branch above ends here and is cast to FrameButton, so a data row with
        // another type needs a branch of its own.
        marking = &static_cast<FrameButton*>(item)->marking;
        faces = {&static_cast<FrameButton*>(item)->face};
    }
    for (StateFace* face : faces) {
        for (QString& text : face->texts)
            text = "orig";
    }
    // The link is written straight into the item, after its texts were set and before the dialog
    // opens.
    marking->useTextLib = use;
    marking->textLibName = name;
    marking->textLibIndex = pos;

    Open();
    for (const QString& op : ops)
        Run(op);
    QGraphicsScene* scene = item->scene();
    // Adding the item has already queued a repaint, and the scene reports changes only when events
    // are processed. Those are used up here, before the spy starts, so they cannot pass for a
    // repaint caused by OK.
    QCoreApplication::processEvents();
    QSignalSpy repainted(scene, &QGraphicsScene::changed);
    Ok();
    // Gives the scene the chance to emit the change it has been holding back since OK.
    QCoreApplication::processEvents();
    // An object whose texts changed under it shows them: its area is drawn again.
    if (faces[0]->texts[0] != QLatin1String("orig")) {
        const QRectF area = item->sceneBoundingRect();
        // Each emission carries a list of rectangles, so one that touches the item's area in any
        // emission is enough.
        const bool drawnAgain = std::any_of(repainted.begin(), repainted.end(), [&](const QList<QVariant>& changed) {
            const QList<QRectF> rects = changed.at(0).value<QList<QRectF>>();
            return std::any_of(rects.begin(), rects.end(), [&](const QRectF& r) { return r.intersects(area); });
        });
        QVERIFY2(drawnAgain, "the object's new texts are not drawn");
    }
    QCOMPARE(marking->useTextLib, outUse);
    QCOMPARE(marking->textLibName, outName);
    QCOMPARE(int(marking->textLibIndex), outPos);
    // Language 6 is not in use here, so this also shows that objects take over the texts no column
    // displays.
    QCOMPARE(QStringList({faces[0]->texts[0], faces[0]->texts[5]}), state0);
    if (faces.size() > 1)
        QCOMPARE(QStringList({faces[1]->texts[0], faces[1]->texts[5]}), state1);

    // Deleting a window deletes the items on its scene, so `item`, `marking` and `faces` must not
    // be used from here on.
    delete popup;
    delete frame;
}

// Every kind of object that can take its texts from a library takes the
// library's texts for each of its own states, empty texts where the library
// has fewer states, and never more states than it has.
void TestTextLibDlg::everyKindTakesItsStates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("states");     // the object's state count set before (0: its own)
    QTest::addColumn<int>("libStates");  // the library's
    QTest::addColumn<int>("expected");   // states the object has afterwards
    QTest::newRow("bit button, one-state library") << int(BitButton::Type) << 0 << 1 << 2;
    QTest::newRow("word button") << int(WordButton::Type) << 0 << 3 << 1;
    QTest::newRow("frame button") << int(FrameButton::Type) << 0 << 3 << 1;
    QTest::newRow("function button") << int(FuncButton::Type) << 0 << 3 << 1;
    // With two library states for four of the button, the last two must come out empty instead of
    // keeping "orig".
    QTest::newRow("multi-state button, fewer library states") << int(MStateButton::Type) << 4 << 2 << 4;
    // The reverse case: the first four of six texts are used and the button does not grow.
    QTest::newRow("multi-state button, more library states") << int(MStateButton::Type) << 4 << 6 << 4;
    QTest::newRow("stepping button") << int(StepButton::Type) << 5 << 3 << 5;
    QTest::newRow("single button") << int(SingleButton::Type) << 2 << 3 << 2;
    QTest::newRow("multi-function button") << int(MultiFuncButton::Type) << 0 << 2 << 1;
    QTest::newRow("bit lamp") << int(BitLight::Type) << 0 << 3 << 2;
    QTest::newRow("multi-state lamp") << int(MStateLight::Type) << 5 << 3 << 5;
    // The display always has seven faces, one per weekday, so three take texts and four are
    // emptied.
    QTest::newRow("weekday display, three states") << int(WeekShow::Type) << 0 << 3 << 7;
    QTest::newRow("weekday display, nine states") << int(WeekShow::Type) << 0 << 9 << 7;
    QTest::newRow("text label") << int(TextLabel::Type) << 0 << 2 << 1;
    QTest::newRow("scrolling text") << int(RollText::Type) << 0 << 2 << 1;
    QTest::newRow("message display") << int(MessageDisplay::Type) << 4 << 3 << 4;
    // Asking for three rows sets the option index to 1.
    QTest::newRow("drop-down box, index 1") << int(DropDownBox::Type) << 3 << 5 << 3;
    QTest::newRow("drop-down box, short library") << int(DropDownBox::Type) << 4 << 2 << 4;
    QTest::newRow("moving picture") << int(GraphicsMove::Type) << 3 << 2 << 3;
    QTest::newRow("animation") << int(AnimationShow::Type) << 4 << 5 << 4;
}

void TestTextLibDlg::everyKindTakesItsStates()
{
    QFETCH(int, type);
    QFETCH(int, states);
    QFETCH(int, libStates);
    QFETCH(int, expected);
    QStringList first, second;
    for (int s = 0; s < libStates; ++s) {
        first << QString("s%1").arg(s);
        second << QString("t%1").arg(s);
    }
    // B stands first only so that deleting it later moves L from 1 to 0, which makes each kind
    // follow a changed position as well.
    ProjectLibs() = {Lib("B", {"b0"}), Lib("L", first, second)};

    FrameEditForm* form = m_Root->editForm;
    auto* frame = new Frame(0, "F0", StcFrameProp(), form);
    frame->setSceneRect(0, 0, 800, 480);
    form->frameList.append(frame);
    QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(10, 10, 100, 50));
    QVERIFY(item);
    frame->addItem(item);
    const LinkedKinds::Access access = LinkedKinds::Of(type);
    // Fails for a type missing from the table in LinkedKinds::Of() before an empty function is
    // called.
    QVERIFY(access.marking);
    // 0 means the object's own number of states; kinds with a fixed number have no `resize` to
    // call.
    if (states)
        access.resize(item, states);
    // Comes after the resize, so states that were just added hold "orig" too and an untouched one
    // cannot pass for one that was emptied.
    access.fill(item, "orig");
    TextMarking& marking = access.marking(item);
    marking.useTextLib = true;
    marking.textLibName = "L";
    marking.textLibIndex = 1;

    Open();
    Run("delete:0");   // the library moves up to place 0
    Ok();

    QVERIFY(marking.useTextLib);
    QCOMPARE(marking.textLibName, QString("L"));
    QCOMPARE(int(marking.textLibIndex), 0);
    QList<QStringList> want;
    // The list has one entry for each state the object should have, so comparing it below also
    // catches an object that gained or lost states.
    for (int s = 0; s < expected; ++s) {
        if (s < libStates)
            want << QStringList{QString("s%1").arg(s), QString("L-5-%1").arg(s)};
        else
            want << QStringList{QString(), QString()};
    }
    QCOMPARE(access.texts(item), want);
    delete frame;
}

// The project stores the number of libraries in 16 bits: an import stops
// at the 65535th library and says so, rather than leave libraries that the
// next save would drop, and Add refuses another.
void TestTextLibDlg::librariesUpToWhatTheProjectStores()
{
    // A reference to the live list, filled before Open() so that the dialog starts with it.
    QList<StcTextLib>& libs = ProjectLibs();
    // Stops two short of the limit, at 65533, so that X and Y still fit and Z is the first that
    // does not.
    while (libs.size() < TextLibSet::MaxLibs - 2)
        libs << Lib(QStringLiteral("L%1").arg(libs.size()), {"x"}, {"X"});
    Open();
    const QString content = "VXTextLib,V110\n语言数：,2\n"
                            "名称：,X\n状态总数：,1\n语言：,中文,English\n状态0,x,X\n"
                            "名称：,Y\n状态总数：,1\n语言：,中文,English\n状态0,y,Y\n"
                            "名称：,Z\n状态总数：,1\n语言：,中文,English\n状态0,z,Z\n";
    m_Ui->fileName = m_App->WriteFile("many.csv", LocalCodec()->fromUnicode(content));
    Child<QPushButton>(m_Dlg, "btnImport")->click();
    // The limit message stands alone: an import that was cut short must not report success too.
    QCOMPARE(m_Ui->MessageTexts(), QStringList{"文本库数已达上限65535！"});
    QCOMPARE(Tree()->topLevelItemCount(), TextLibSet::MaxLibs);
    // The libraries read before the limit was reached are kept, so Y has the last place.
    QCOMPARE(LibRow(TextLibSet::MaxLibs - 1)->text(0), QString("Y"));
    Child<QPushButton>(m_Dlg, "btnAdd")->click();
    // Add refuses before it opens its dialog, so the user does not fill in a name for nothing.
    QVERIFY(m_Ui->execed.isEmpty());
    QCOMPARE(m_Ui->MessageTexts().size(), 2);
    Ok();
    QCOMPARE(ProjectLibs().size(), TextLibSet::MaxLibs);
    QCOMPARE(ProjectLibs().last().name, QString("Y"));
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestTextLibDlg)
#include "tst_textlibdlg.moc"
