// The picture library window: custom library storage, the project library,
// picture intake and release, the picks handed back to objects, the naming
// dialog and the ".ilb" exchange.
#include "../../panel/support/FullStick.h"
#include "AddImgLibDlg.h"
#include "ColorTypeDlg.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "FolderFiles.h"
#include "StartUp.h"
#include "TestHome.h"
#include "WholeTexts.h"
#include "ImgGroup.h"
#include "ImgItem.h"
#include "ImgLibDlg.h"
#include "ImgLibScene.h"
#include "GraphicsItem.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "PictureFiles.h"
#include "PopupForm.h"
#include "StcCusImgLib.h"
#include "StcImgList.h"
#include "TestRoot.h"
#include "Utility.h"
#include "WaitedFifo.h"
#include "WarningLog.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>

#include <QComboBox>
#include <QGraphicsView>
#include <QPushButton>
#include <QRadioButton>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

namespace {

// A widget of a form, by its name.
template<typename T>
T* Child(QObject* dialog, const char* name)
{
    // findChild searches all descendants and gives null when none has both the type T and the
    // name. Most callers use the result at once without a check, so the names asked for here must
    // match the object names set in the forms.
    return dialog->findChild<T*>(name);
}

// A picture of random pixels, so that it stays large in every format.
QString WriteNoisePicture(const QString& path, const char* format, int side)
{
    // QImage::save does not make missing folders, so the folder comes first; the "outside" folder
    // is not made by init().
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(side, side, QImage::Format_RGB32);
    // The seed is fixed, so the same side and format give the same pixels on every run. The
    // unsigned product wraps modulo 2^32. The shift by 8 drops the low bits, which repeat quickly
    // in such a generator, and leaves 24 bits for red, green and blue.
    quint32 seed = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    image.save(path, format);
    return path;
}

// Writes a whole file, making its folder first. QVERIFY returns from the function it stands in, so
// this helper has to return void, and a failed open marks the test as failed while the caller runs
// on. The file is closed when the local QFile goes away, so callers can read it back at once.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// One state of a group record of CusImgFile, field by field.
struct StateRecord
{
    // An empty path stands for a blank state. A path may also name a folder of another computer or
    // a resource beginning with ":/"; customLibraryFileForm() uses one of each kind.
    QString path;
    bool svg;
};
struct GroupRecord
{
    // The display name, which need not be unique or numeric: the window names its own groups "0",
    // "1" and so on, while hand-written files use "Pumps" or "G".
    QString name;
    QList<StateRecord> states;
};

// CusImgFile written field by field from its table: name, group count,
// picture names (count + texts), use counts (count + values), groups.
QByteArray CusImgFileBytes(const QString& name, const QStringList& pictures, const QList<qint32>& counts,
                           const QList<GroupRecord>& groups)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // Pinned before the first field goes out, since a stream setting changed later would not touch
    // bytes already written. Each stream opened in these tests is pinned the same way, or the byte
    // comparisons would mean nothing.
    PanelFormat::Pin(s);
    // The casts fix the width of the fields: a qint32 takes four bytes and a qint16 two, whatever
    // size() returns. The group count stands here near the front, while the groups themselves come
    // last. A library named "Other" with nothing in it is its name followed by three zero counts.
    s << name << qint32(groups.size());
    s << qint32(pictures.size());
    for (const QString& picture : pictures)
        s << picture;
    s << qint32(counts.size());
    for (qint32 count : counts)
        s << count;
    for (const GroupRecord& group : groups) {
        // The state count has only 16 bits, unlike the three counts before it. That is why the
        // damaged files below use 30000 and -1 for it and not 0x7fffffff.
        s << group.name << qint16(group.states.size());
        for (const StateRecord& state : group.states)
            s << state.path << state.svg;
    }
    return bytes;
}

// Builds the index of the library folder. The count is a parameter of its own and not taken from
// the list, so that a test can write an index that contradicts itself, such as a count of 1000000
// followed by one name.
QByteArray CusLibFileBytes(qint32 count, const QStringList& folders)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << count;
    for (const QString& folder : folders)
        s << folder;
    return bytes;
}

// Answers the naming dialog with a name.
std::function<int(QDialog*)> NameAnswer(const QString& name)
{
    // The name is captured by value because the function is stored in the fake and runs later,
    // when the argument of NameAnswer may be gone.
    return [name](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("editName");
        // A dialog without this field is some other dialog. It gets 0, which is QDialog::Rejected,
        // so it counts as cancelled.
        if (!edit)
            return 0;
        edit->setText(name);
        dialog->accept();
        // accept() can refuse the name, as nameDialog() shows for an empty or a used one, and the
        // result then stays Rejected. Returning the dialog's own result and not a fixed Accepted
        // passes that refusal on.
        return dialog->result();
    };
}

} // namespace

// Each test works on real files in a temporary folder and drives the window by calling its slots
// directly, then compares its records, the messages caught by the fake and the bytes on disk.
// Tests that check what was saved delete the window and open a second one, so that the values must
// come from the files.
class TestImgLib : public QObject
{
    Q_OBJECT

private:
    // Owns the folder under which all the paths of a test lie; deleting it removes the files as
    // well.
    QTemporaryDir* temp = nullptr;
    // Stands in for the user: onExec answers dialogs, fileName and fileNames answer the file
    // choosers, answers holds the replies to questions, and messages collects what was shown. The
    // tests never hand it to the window; it is made in init() before the first window opens.
    FakeUiService* fake = nullptr;
    QString pictureDir;  // outside pictures to take in

    // Read from the global on each call, because init() points it to a new folder before every
    // test.
    QString LibDir() const { return g_CustomImgLibDir; }

    // A window on the custom libraries (no project open).
    ImgLibDlg* Open(int mode = 0, StcImgList* selection = nullptr)
    {
        // The window has no parent, so the caller must delete it. Mode 0 hands nothing back, mode
        // 1 hands back one picture, mode 2 the whole current group and mode 3 the selected rows;
        // the last three write into the selection, which must outlive the window's use of it.
        auto* dlg = new ImgLibDlg(selection, mode, nullptr);
        // The window opens on the project library, so this is a real change of the index and makes
        // the window switch. Without it the editing slots would not work on a custom library.
        Child<QComboBox>(dlg, "cbImgLibType")->setCurrentIndex(ImgLibDlg::CusLib);
        return dlg;
    }

    // A new custom library named `name`, current in the window.
    void NewLib(ImgLibDlg* dlg, const QString& name)
    {
        // The answer has to be in place before the slot is called, because the naming dialog runs
        // inside that call. It is taken away afterwards so that a later dialog does not get the
        // same name by accident. The new library goes to the end of the list and becomes current:
        // after A, B and C, curCusLib is 2.
        fake->onExec = NameAnswer(name);
        dlg->actNewLib_triggered();
        fake->onExec = nullptr;
    }

    // A new group of the current library holding these pictures.
    void NewGroup(ImgLibDlg* dlg, const QStringList& files)
    {
        fake->fileNames = files;
        // The new group becomes the current one, which is what sends the import that follows into
        // it. With no files the import is left out, and a group without states remains.
        dlg->btnNewImgGroupClicked();
        if (!files.isEmpty())
            dlg->btnImportImgClicked();
        // Cleared so that a later import in the same test cannot take these files again unasked.
        fake->fileNames.clear();
    }

    // Replaces the selection of the state table. In a custom library the table has one more row
    // than the group has states, the add row: with 7 states the rows 0 to 6 are states and row 7
    // adds.
    void SelectRows(ImgLibDlg* dlg, const QList<int>& rows)
    {
        QTableWidget* table = Child<QTableWidget>(dlg, "tableImgGroup");
        // Select only adds to what is selected, so the old rows must go first. In return, rows
        // that are not neighbours, such as 3 and 5, can be selected together.
        table->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The texts of all messages since the fake was made or its list last cleared, oldest first.
    // Tests that compare the whole list after earlier messages clear it beforehand; others look at
    // the last entry.
    QStringList Texts() const
    {
        QStringList texts;
        for (const FakeUiService::Shown& shown : fake->messages)
            texts << shown.text;
        return texts;
    }

private slots:
    // Qt Test runs this before every test function, and again before each row of a test with data,
    // so rows cannot see each other's files.
    void init()
    {
        temp = new QTemporaryDir;
        g_CustomImgLibDir = temp->filePath("docs/QNTouch/CustomImglib");
        g_CustomlibDir = temp->filePath("work/Piclib/Customlib");
        g_ExtPiclibDir = temp->filePath("work/Piclib/ExtPiclib");
        pictureDir = temp->filePath("outside");
        // Only the two project folders are made. The custom library folder is left out on purpose
        // of these tests: the window has to make it when the first library is created.
        QDir().mkpath(g_CustomlibDir);
        QDir().mkpath(g_ExtPiclibDir);
        fake = new FakeUiService;
    }
    void cleanup()
    {
        // cleanup() also runs after a failed check. The root is static and systemLibrary() changes
        // it, so it is put back here; at the end of that test a failed check would skip the line
        // and leave the next tests with a folder that is gone.
        ImgLibDlg::sysLibRoot = ":/newsyslib/images/pictures";
        delete fake;
        delete temp;
    }

    void systemLibrary();
    void thumbnailOfAPictureFile_data();
    void thumbnailOfAPictureFile();
    void textsShownWhole_data();
    void textsShownWhole();
    void customLibraryRoundTrip();
    void noDocumentsFolder();
    void customLibraryFileForm();
    void damagedLibraryFile_data();
    void damagedLibraryFile();
    void libraryIndex_data();
    void libraryIndex();
    void newFolderAndPictureNames();
    void pictureIntake_data();
    void pictureIntake();
    void pictureRelease();
    void projectGroups();
    void projectLibraryOfTheOpenProject();
    void statesWithoutAPicture_data();
    void statesWithoutAPicture();
    void sceneLayout_data();
    void sceneLayout();
    void selectedRows();
    void editButtons();
    void pickOnePicture();
    void pickOneCopiesOnce();
    void pickStates_data();
    void pickStates();
    void nameDialog_data();
    void nameDialog();
    void deleteLibrarySelectsNeighbour();
    void ilbRoundTrip();
    void ilbExportSuffix_data();
    void ilbExportSuffix();
    void ilbExportReplacesALink();
    void ilbImportRefusals();
    void groupEditing();
    void stateEditing();
    void pasteAcrossLibraries();
    void importLimits();
    void unlistedLibraryFileIsKept();
};

// Checks how the resource tree becomes libraries, groups, states and colours, and then which scene
// and which buttons each kind of library shows.
void TestImgLib::systemLibrary()
{
    // a system library laid out as the resources are: category_kind /
    // group / group_state / group_state_colour
    const QString root = temp->filePath("sys");
    // Set before the window is made, since its libraries are already filled when the constructor
    // returns.
    ImgLibDlg::sysLibRoot = root;
    // Two colours of one state, a second group, a suffix in capitals and a state whose only file
    // has colour number 3 are the cases of interest. The files hold no picture data; the records
    // checked below come from the names and folders.
    for (const char* file : {"button_svg/button001/button001_1/button001_1_1.svg",
                             "button_svg/button001/button001_1/button001_1_2.svg",
                             "button_svg/button002/button002_1/button002_1_1.svg",
                             "button_bit/button001/button001_1/button001_1_1.bmp",
                             "button_bit/button001/button001_2/button001_2_3.BMP",
                             "pipe_bit/pipe001/pipe001_1/pipe001_1_1.png"})
        WriteAll(root + "/" + file, "stored form");
    QDir().mkpath(root + "/button_svg/button001/button001_2");  // a state without files

    ImgLibDlg* dlg = new ImgLibDlg(nullptr, 0, nullptr);
    // The list of system libraries is fixed and does not depend on the disk: 28 entries exist
    // though only three category folders were made. In the entries checked here the drawings of a
    // category stand right before its bitmaps, with button_svg at 0 and button_bit at 1.
    QCOMPARE(dlg->sysLibs.size(), 28);
    QCOMPARE(dlg->sysLibs.at(0)->name, QString("button_svg"));
    QCOMPARE(dlg->sysLibs.at(9)->name, QString("pipe_bit"));
    QCOMPARE(dlg->sysLibs.at(27)->name, QString("background_bit"));
    const ImgGroup* group = dlg->sysLibs.at(0)->groups.first();
    QCOMPARE(dlg->sysLibs.at(0)->groups.size(), 2);
    QCOMPARE(group->name, QString("button001"));
    // stateCount counts the folders and gives 2, while states holds just the one that has a file.
    // The two numbers must not be taken for each other when looping over the states.
    QCOMPARE(int(group->stateCount), 2);
    QCOMPARE(group->states.size(), 1);
    QCOMPARE(group->states.first()->imgPath, root + "/button_svg/button001/button001_1/button001_1_1.svg");
    // The two files of button001_1 are colours of one state and not two states; the state starts
    // with the first of them as its picture.
    QCOMPARE(int(group->states.first()->colorCount), 2);
    QVERIFY(group->states.first()->isSvg);
    QVERIFY(!dlg->sysLibs.at(1)->groups.first()->states.first()->isSvg);
    QVERIFY(dlg->sysLibs.at(25)->groups.isEmpty());  // electrical bitmaps: none

    // the window opens on the project library
    auto* type = Child<QComboBox>(dlg, "cbImgLibType");
    QCOMPARE(type->currentIndex(), int(ImgLibDlg::PrjLib));
    QVERIFY(dlg->sysRoot->isHidden());
    QVERIFY(dlg->cusRoot->isHidden());
    QVERIFY(!dlg->prjRoot->isHidden());
    QVERIFY(Child<QRadioButton>(dlg, "rdoSvg")->isHidden());

    // the system library shows the SVG buttons first, its first group current
    type->setCurrentIndex(ImgLibDlg::SysLib);
    auto* view = Child<QGraphicsView>(dlg, "gvImgList");
    // Scenes and system libraries share their index, so scene 0 shows library 0.
    QCOMPARE(view->scene(), dlg->sysScenes.at(0));
    QCOMPARE(dlg->curGroup, dlg->sysLibs.at(0)->groups.first());
    // One state gives one row: a system library cannot be edited and has no add row.
    QCOMPARE(Child<QTableWidget>(dlg, "tableImgGroup")->rowCount(), 1);
    QVERIFY(!Child<QPushButton>(dlg, "btnSelectColor")->isHidden());
    QVERIFY(Child<QPushButton>(dlg, "btnImportImg")->isHidden());
    QVERIFY(Child<QPushButton>(dlg, "btnSelectColor")->isEnabled());
    QVERIFY(!Child<QPushButton>(dlg, "btnDel")->isEnabled());
    // the colour variant picker runs on the current state; its choice shows
    ImgItem* state = dlg->curGroup->states.first();
    const QString second = root + "/button_svg/button001/button001_1/button001_1_2.svg";
    // Plays the picker by writing the chosen path into the state itself. That state is the object
    // held by the current group, so after Accepted the window has only to draw it anew. Any other
    // dialog gets 0 and would leave the first colour in place, which the checks below would
    // notice.
    fake->onExec = [state, second](QDialog* picker) {
        if (!qobject_cast<ColorTypeDlg*>(picker))
            return 0;
        state->imgPath = second;
        return int(QDialog::Accepted);
    };
    dlg->slotSelectColorClicked();
    QCOMPARE(fake->execed.size(), 1);
    QCOMPARE(state->imgPath, second);
    const QList<QGraphicsItem*> preview = Child<QGraphicsView>(dlg, "gvPreview")->scene()->items();
    // The preview must hold exactly one item, both because the old colour may not stay underneath
    // and because the cast below relies on it being an ImgItem.
    QCOMPARE(preview.size(), 1);
    QCOMPARE(static_cast<ImgItem*>(preview.first())->imgPath, second);
    fake->onExec = nullptr;

    // Button 0 stands for the bitmaps: within the button category it moves from scene 0, the
    // drawings, to scene 1.
    dlg->btngpImgTypeClicked(0);
    QCOMPARE(view->scene(), dlg->sysScenes.at(1));

    // the properties of a system picture read from its file name
    dlg->curGroup->states.first()->imgPath = root + "/button_bit/button001/button001_2/button001_2_3.BMP";
    dlg->curRow = 0;
    dlg->actProMsg_triggered();
    QCOMPARE(Texts(), QStringList({"图库：系统图库\n类型：按钮\n格式：位图\n编号：1\n状态序号：1"}));
    delete dlg;
}

void TestImgLib::textsShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "Chinese";
    QTest::newRow("English") << "English";
}

// Every button, label and choice of the window shows its whole text, for
// each kind of library, in both languages; the picture list keeps room for
// four cells in a row.
void TestImgLib::textsShownWhole()
{
    QFETCH(QString, language);
    g_CurLang = language;
    // The translators go in before the window is made, so that its texts are already in the wanted
    // language when the widgets are sized.
    StartUp::InstallTranslators(language);
    ImgLibDlg* dlg = new ImgLibDlg(nullptr, 0, nullptr);
    dlg->show();
    // Widths are only final once the window is on the screen; measured earlier they would say
    // nothing about clipped texts.
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QStringList clipped;
    auto* type = Child<QComboBox>(dlg, "cbImgLibType");
    for (int kind : {ImgLibDlg::SysLib, ImgLibDlg::CusLib, ImgLibDlg::PrjLib}) {
        type->setCurrentIndex(kind);
        // A change of the library kind shows and hides buttons, and the layout follows through
        // posted events. They must run before the widths are measured.
        QCoreApplication::processEvents();
        clipped << ClippedTexts(dlg);
        if (type->width() < type->sizeHint().width())
            clipped << "cbImgLibType \"" + type->currentText() + "\"";
    }
    const int listWidth = Child<QGraphicsView>(dlg, "gvImgList")->viewport()->width();
    const QSize preview = Child<QGraphicsView>(dlg, "gvPreview")->size();
    // The window is deleted and the language set back before the first check. A failed check
    // returns at once, and later tests, which compare Chinese messages, would otherwise run in
    // English.
    delete dlg;
    g_CurLang = QStringLiteral("Chinese");
    StartUp::InstallTranslators(g_CurLang);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    QVERIFY(listWidth >= ImgLibScene::SceneRect(4).width());
    QCOMPARE(preview, QSize(241, 241));
}

// Follows one library from the editing slots to the disk and back. Of three imported files two
// have the same content, so two pictures are stored for three states.
void TestImgLib::customLibraryRoundTrip()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    const QString green = WritePicture(pictureDir + "/green.png", qRgb(0, 255, 0));
    // The copy has another name and the same bytes, which shows that sharing goes by content and
    // not by file name.
    QFile::copy(red, pictureDir + "/red-again.png");

    ImgLibDlg* dlg = Open();
    NewLib(dlg, "Valves");
    NewGroup(dlg, {red, green, pictureDir + "/red-again.png"});
    NewGroup(dlg, {});
    // Nothing is saved explicitly: the slots have written the library by themselves, and from here
    // on the values come from the files.
    delete dlg;

    // identical files are stored once; the file counts both states
    const QString folder = LibDir() + "/CusLib1";
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             QStringList({"CusImgFile", "CusLib1Pic0.png", "CusLib1Pic1.png"}));

    dlg = Open();
    QCOMPARE(dlg->cusLibs.size(), 1);
    const StcCusImgLib* lib = dlg->cusLibs.first();
    QCOMPARE(lib->name, QString("Valves"));
    QCOMPARE(lib->folder, QString("CusLib1"));
    QCOMPARE(lib->picNames, QStringList({"CusLib1Pic0", "CusLib1Pic1"}));
    // Each entry belongs to the picture name at the same index: CusLib1Pic0 is shown by states 0
    // and 2 and counts 2, CusLib1Pic1 by state 1 and counts 1.
    QCOMPARE(lib->useCounts, QList<int>({2, 1}));
    QCOMPARE(lib->groups.size(), 2);
    QCOMPARE(lib->groups.at(0)->name, QString("0"));
    QCOMPARE(lib->groups.at(1)->name, QString("1"));
    QStringList paths;
    for (const ImgItem* state : lib->groups.at(0)->states)
        paths << state->imgPath;
    QCOMPARE(paths, QStringList({folder + "/CusLib1Pic0.png", folder + "/CusLib1Pic1.png",
                                 folder + "/CusLib1Pic0.png"}));
    QVERIFY(lib->groups.at(1)->states.isEmpty());
    QCOMPARE(dlg->cusRoot->child(0)->text(0), QString("Valves"));
    delete dlg;
}

void TestImgLib::noDocumentsFolder()
{
    // without a documents folder nothing is read or made elsewhere
    g_CustomImgLibDir.clear();
    ImgLibDlg* dlg = Open();
    QVERIFY(dlg->cusLibs.isEmpty());
    fake->onExec = NameAnswer("A");
    dlg->actNewLib_triggered();
    QVERIFY(dlg->cusLibs.isEmpty());
    // The refusal uses the message of a full library list, though no library exists.
    QCOMPARE(Texts(), QStringList({"已达最大图库数100 !"}));
    // An empty folder joined with "/CusLib1" would name a folder at the root of the file system,
    // so this is where a library made by mistake would appear.
    QVERIFY(!QFileInfo::exists("/CusLib1"));
    delete dlg;
}

void TestImgLib::customLibraryFileForm()
{
    // a library written by hand from the field table is read as it stands,
    // its picture paths taken from its own folder; saved again it gives the
    // same bytes (paths now in the folder)
    const QString folder = LibDir() + "/CusLib4";
    WritePicture(folder + "/CusLib4Pic0.png", qRgb(1, 2, 3));
    // Three kinds of path: one from another computer, of which only the file name counts, a blank
    // state and a resource. The last two must come through unchanged.
    const QList<GroupRecord> groups{
        {"Pumps", {{"C:/elsewhere/CusLib4Pic0.png", false}, {"", false}, {":/newsyslib/x.svg", true}}},
        {"Empty", {}}};
    WriteAll(folder + "/CusImgFile", CusImgFileBytes("Mine", {"CusLib4Pic0"}, {1}, groups));
    WriteAll(LibDir() + "/CusLibFile", CusLibFileBytes(1, {"CusLib4"}));

    ImgLibDlg* dlg = Open();
    QCOMPARE(dlg->cusLibs.size(), 1);
    const StcCusImgLib* lib = dlg->cusLibs.first();
    QCOMPARE(lib->name, QString("Mine"));
    QCOMPARE(lib->groups.size(), 2);
    const QList<ImgItem*>& states = lib->groups.first()->states;
    QCOMPARE(states.size(), 3);
    QCOMPARE(states.at(0)->imgPath, folder + "/CusLib4Pic0.png");
    QCOMPARE(states.at(1)->imgPath, QString());
    QCOMPARE(states.at(2)->imgPath, QString(":/newsyslib/x.svg"));
    QCOMPARE(states.at(2)->isSvg, true);

    // SaveCusLib() writes the library that curCusLib points to, and a freshly opened window has
    // none chosen for this test, so it is set by hand.
    dlg->curCusLib = 0;
    QVERIFY(dlg->SaveCusLib());
    // Differs from the list above in the first path only, which now lies in the library's folder.
    // A file saved once is therefore stable: reading and saving it again gives the same bytes.
    const QList<GroupRecord> rooted{
        {"Pumps", {{folder + "/CusLib4Pic0.png", false}, {"", false}, {":/newsyslib/x.svg", true}}},
        {"Empty", {}}};
    QCOMPARE(FileBytes(folder + "/CusImgFile"), CusImgFileBytes("Mine", {"CusLib4Pic0"}, {1}, rooted));
    QCOMPARE(FileBytes(LibDir() + "/CusLibFile"), CusLibFileBytes(1, {"CusLib4"}));
    delete dlg;
}

void TestImgLib::damagedLibraryFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kept");

    const QList<GroupRecord> groups{{"G", {{"", false}, {"", true}}}};
    // The last byte is the svg flag of the second state, so cutting one byte leaves the record
    // incomplete at its very end. Three bytes do not even hold the length in front of the name.
    const QByteArray whole = CusImgFileBytes("Lib", {"CusLib1Pic0"}, {1}, groups);
    QTest::newRow("whole file") << whole << true;
    QTest::newRow("cut in the last state") << whole.left(whole.size() - 1) << false;
    QTest::newRow("cut in the name") << whole.left(3) << false;
    QTest::newRow("empty file") << QByteArray() << false;

    // Writes the three counts directly after each other, which is a well-formed file only when the
    // picture names are 0. In the other rows the reader runs out of data while it looks for what
    // the count promised.
    auto header = [](qint32 groupCount, qint32 names, qint32 counts) {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        PanelFormat::Pin(s);
        s << QString("Lib") << groupCount << names << counts;
        return bytes;
    };
    // A count read from a file may not be used to reserve memory before the data is known to be
    // there: 0x7fffffff entries would ask for gigabytes on the word of four bytes.
    QTest::newRow("huge group count") << header(0x7fffffff, 0, 0) << false;
    // A negative group count is read as no groups and the library is kept, whereas a negative
    // count of picture names or of states makes the library drop out. The rows fix this
    // difference.
    QTest::newRow("negative group count") << header(-5, 0, 0) << true;
    QTest::newRow("huge picture-name count") << header(0, 0x7fffffff, 0) << false;
    QTest::newRow("negative picture-name count") << header(0, -1, 0) << false;
    QTest::newRow("huge use-count count") << header(0, 0, 0x7fffffff) << false;

    QByteArray hugeStates = header(1, 0, 0);
    {
        // Append continues behind the header. This is a new stream on the same bytes, so it has to
        // be pinned again.
        QDataStream s(&hugeStates, QIODevice::Append);
        PanelFormat::Pin(s);
        s << QString("G") << qint16(30000);
    }
    QTest::newRow("huge state count") << hugeStates << false;
    QByteArray negativeStates = header(1, 0, 0);
    {
        QDataStream s(&negativeStates, QIODevice::Append);
        PanelFormat::Pin(s);
        s << QString("G") << qint16(-1);
    }
    QTest::newRow("negative state count") << negativeStates << false;
}

void TestImgLib::damagedLibraryFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);
    WriteAll(LibDir() + "/CusLib1/CusImgFile", content);
    // A sound library stands behind the one under test, to show that a damaged file costs just its
    // own library and does not stop the reading of the index.
    WriteAll(LibDir() + "/CusLib2/CusImgFile", CusImgFileBytes("Other", {}, {}, {}));
    WriteAll(LibDir() + "/CusLibFile", CusLibFileBytes(2, {"CusLib1", "CusLib2"}));

    ImgLibDlg* dlg = Open();
    QStringList names;
    for (const StcCusImgLib* lib : dlg->cusLibs)
        names << lib->name;
    QCOMPARE(names, kept ? QStringList({"Lib", "Other"}) : QStringList({"Other"}));
    // the index is rewritten without the library left out; its folder stays
    QCOMPARE(FileBytes(LibDir() + "/CusLibFile"),
             CusLibFileBytes(names.size(), kept ? QStringList({"CusLib1", "CusLib2"}) : QStringList({"CusLib2"})));
    // The file left out is kept byte for byte, so opening the window does not destroy what might
    // still be recovered from it.
    QCOMPARE(FileBytes(LibDir() + "/CusLib1/CusImgFile"), content);
    delete dlg;
}

void TestImgLib::libraryIndex_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QStringList>("folders");

    // The count decides how many names are read: with 0 or less the name that follows is ignored.
    // In the other direction, a count of 1000000 with one name ends where the data ends.
    QTest::newRow("count 0") << CusLibFileBytes(0, {"CusLib1"}) << QStringList();
    QTest::newRow("negative count") << CusLibFileBytes(-3, {"CusLib1"}) << QStringList();
    QTest::newRow("missing library folder") << CusLibFileBytes(2, {"CusLib9", "CusLib1"})
                                            << QStringList({"CusLib1"});
    QTest::newRow("more names promised than written") << CusLibFileBytes(1000000, {"CusLib1"})
                                                      << QStringList({"CusLib1"});
    // A name is joined to the library folder, so only a plain folder name is taken. The first two
    // would lead out of it and are skipped, and the third is still read.
    QTest::newRow("names outside the library folder")
        << CusLibFileBytes(3, {"../CusLib1", "/tmp/CusLib1", "CusLib1"}) << QStringList({"CusLib1"});
    // Two records on one folder would each save over the other's file and count its pictures
    // separately, so the second mention is dropped.
    QTest::newRow("one folder named twice") << CusLibFileBytes(2, {"CusLib1", "CusLib1"})
                                            << QStringList({"CusLib1"});
}

void TestImgLib::libraryIndex()
{
    QFETCH(QByteArray, index);
    QFETCH(QStringList, folders);
    WriteAll(LibDir() + "/CusLib1/CusImgFile", CusImgFileBytes("One", {}, {}, {}));
    WriteAll(LibDir() + "/CusLibFile", index);

    ImgLibDlg* dlg = Open();
    QStringList loaded;
    for (const StcCusImgLib* lib : dlg->cusLibs)
        loaded << lib->folder;
    QCOMPARE(loaded, folders);
    // The index is rewritten from what was loaded, so entries that were skipped are gone from the
    // file after one opening.
    QCOMPARE(FileBytes(LibDir() + "/CusLibFile"), CusLibFileBytes(folders.size(), folders));
    delete dlg;
}

void TestImgLib::newFolderAndPictureNames()
{
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    NewLib(dlg, "B");
    QCOMPARE(dlg->cusLibs.at(1)->folder, QString("CusLib2"));
    // a freed folder number is taken again
    QVERIFY(QDir(LibDir() + "/CusLib1").removeRecursively());
    // The record is taken out of the list as well as the folder off the disk. A number is free
    // only when neither uses it.
    delete dlg->cusLibs.takeFirst();
    QCOMPARE(dlg->NewCusLibFolder(), QString("CusLib1"));
    // a folder left on disk by a library that dropped out is never reused
    QDir().mkpath(LibDir() + "/CusLib3");
    // The first call has already claimed the name it returned: 1 is taken by that call, 2 belongs
    // to library B and 3 lies on the disk, so the answer is 4. Asking for a folder name is
    // therefore not without effect.
    QCOMPARE(dlg->NewCusLibFolder(), QString("CusLib4"));

    StcCusImgLib* lib = dlg->cusLibs.first();
    dlg->curCusLib = 0;
    // Picture names begin with the folder name of the current library, so the folder is changed
    // along with the list.
    lib->folder = "CusLib3";
    lib->picNames = QStringList({"CusLib3Pic0", "CusLib3Pic1", "CusLib3Pic3"});
    // The lowest free number is used, not the one after the highest: with 0, 1 and 3 taken the
    // answer is 2.
    QCOMPARE(dlg->NewCusPicName(), QString("CusLib3Pic2"));
    delete dlg;
}

// Covers the choice between copying and re-encoding. It depends on the size of the file, on its
// format and on the last argument of StorePicture(): a large PNG stays a PNG, a large bitmap
// becomes a JPEG, and a small file is copied.
void TestImgLib::pictureIntake_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("reencode");
    QTest::addColumn<QString>("storedSuffix");
    QTest::addColumn<bool>("unchanged");

    // a noisy 500 x 500 picture is well above 511999 bytes in these formats
    QTest::newRow("large png, re-encoded as png") << "big.png" << "PNG" << 500 << true << "png" << false;
    QTest::newRow("large bmp, re-encoded as jpeg") << "big.bmp" << "BMP" << 500 << true << "jpg" << false;
    QTest::newRow("large bmp, no re-encoding asked") << "big.bmp" << "BMP" << 500 << false << "bmp" << true;
    QTest::newRow("small bmp, copied as it is") << "small.bmp" << "BMP" << 40 << true << "bmp" << true;
}

void TestImgLib::pictureIntake()
{
    QFETCH(QString, fileName);
    QFETCH(QString, format);
    QFETCH(int, side);
    QFETCH(bool, reencode);
    QFETCH(QString, storedSuffix);
    QFETCH(bool, unchanged);

    const QString source = WriteNoisePicture(pictureDir + "/" + fileName, format.toLatin1().constData(), side);
    // Guards the premise of the rows. 500 x 500 pixels of three bytes are 750000 bytes of noise
    // that hardly compresses, well over the limit; 40 x 40 pixels give about 4800.
    QCOMPARE(QFileInfo(source).size() > 511999, side == 500);
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    const QString folder = dlg->CurCusLibFolder();

    // Both flags start with the opposite of the expected value, so the checks below pass only if
    // StorePicture() really sets them.
    bool already = true;
    bool success = false;
    const QString stored = dlg->StorePicture(source, folder, already, success, reencode);
    QVERIFY(success);
    QVERIFY(!already);
    QCOMPARE(stored, folder + "/CusLib1Pic0." + storedSuffix);
    // Re-encoding must change the bytes and copying must not; the one comparison covers both
    // through the expected flag.
    QCOMPARE(Utility::GetFileHash(stored) == Utility::GetFileHash(source), unchanged);
    QVERIFY(!QImage(stored).isNull());
    // The re-encoded picture is written to a work file in the library folder first. Left behind,
    // it would be one more file there that no list knows.
    QVERIFY(!QFileInfo::exists(folder + "/tempImg.png"));
    QVERIFY(!QFileInfo::exists(folder + "/tempImg.jpg"));
    // Storing and counting are two steps: StorePicture() puts the file into the folder, and this
    // call enters it in the lists with the number of states that will show it. The flag tells
    // whether a new entry is added or an old one raised.
    dlg->CountStoredPicture(stored, already, 1);

    // the same content again is found, not copied
    const QString again = dlg->StorePicture(source, folder, already, success, reencode);
    QVERIFY(already);
    QCOMPARE(again, stored);
    dlg->CountStoredPicture(again, already, 3);
    // One use from the first call and three from the second, on a single entry.
    QCOMPARE(dlg->cusLibs.first()->useCounts, QList<int>({4}));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);  // CusImgFile and the picture

    // an SVG drawing is always copied unchanged
    const QString svg = pictureDir + "/d.svg";
    WriteAll(svg, "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");
    const QString storedSvg = dlg->StorePicture(svg, folder, already, success, true);
    QCOMPARE(QFileInfo(storedSvg).suffix(), QString("svg"));
    QCOMPARE(FileBytes(storedSvg), FileBytes(svg));

    // a missing source fails without a copy
    const QString missing = dlg->StorePicture(pictureDir + "/none.png", folder, already, success, true);
    QVERIFY(missing.isEmpty());
    QVERIFY(!success);
    delete dlg;
}

void TestImgLib::pictureRelease()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    NewGroup(dlg, {red, red});
    const StcCusImgLib* lib = dlg->cusLibs.first();
    const QString file = dlg->CurCusLibFolder() + "/CusLib1Pic0.png";
    QCOMPARE(lib->useCounts, QList<int>({2}));

    // A resource is not a picture of the library, so releasing it changes no count. States with
    // such paths can be deleted like others.
    dlg->ReleasePicture(":/newsyslib/images/pictures/a.svg", false);
    QCOMPARE(lib->useCounts, QList<int>({2}));
    dlg->ReleasePicture(file, true);
    QCOMPARE(lib->useCounts, QList<int>({1}));
    QVERIFY(QFileInfo::exists(file));
    // This is the last use: the name and the count leave their lists together and the file is
    // deleted. One release earlier, with the count at 1, the file had to stay.
    dlg->ReleasePicture(file, true);
    QVERIFY(lib->picNames.isEmpty());
    QVERIFY(lib->useCounts.isEmpty());
    QVERIFY(!QFileInfo::exists(file));

    // a path naming a file elsewhere never removes that file
    const QString outside = WritePicture(pictureDir + "/CusLib1Pic5.png", qRgb(1, 1, 1));
    StcCusImgLib* editable = dlg->cusLibs.first();
    // The two lists run in parallel, so an entry is always added to both. The base name now
    // matches the outside file, and only its folder tells that it is not the library's own.
    editable->picNames << "CusLib1Pic5";
    editable->useCounts << 1;
    dlg->ReleasePicture(outside, false);
    QVERIFY(QFileInfo::exists(outside));
    delete dlg;
}

// Objects with the same pictures share a project group. The test adds lists by hand, then gathers
// them from a scene, and finally opens the library for one object.
void TestImgLib::projectGroups()
{
    const QString a = WritePicture(pictureDir + "/a.png", qRgb(10, 0, 0));
    const QString b = WritePicture(pictureDir + "/b.png", qRgb(0, 10, 0));
    const QString aCopy = pictureDir + "/a-copy.png";
    QFile::copy(a, aCopy);

    ImgLibDlg* dlg = Open();
    auto list = [](const QString& name, const QStringList& paths) {
        StcImgList l;
        l.objectName = name;
        l.paths = paths;
        // There is one flag for each path; the two lists must have the same length.
        for (int i = 0; i < paths.size(); ++i)
            l.svgFlags << false;
        return l;
    };
    StcImgList first = list("BBtn0001", {a, b});
    StcImgList sameContent = list("WBtn0002", {aCopy, b});
    // A list that is only the beginning of another is not the same list: {a} gets a group of its
    // own beside {a, b}.
    StcImgList fewerStates = list("WBtn0003", {a});
    // Lists with nothing but blank states, and lists without states, form no group, which is why
    // five lists end as two groups.
    StcImgList blanks = list("SBtn0004", {"", ""});
    StcImgList none = list("SBtn0005", {});
    for (StcImgList* l : {&first, &sameContent, &fewerStates, &blanks, &none})
        dlg->AddPrjGroup(l);

    const QList<ImgGroup*>& groups = dlg->prjLib->groups;
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0)->name, QString("PrjGroup0"));
    QCOMPARE(groups.at(0)->objNames, QStringList({"BBtn0001", "WBtn0002"}));
    QCOMPARE(groups.at(1)->name, QString("PrjGroup1"));
    QCOMPARE(groups.at(1)->objNames, QStringList({"WBtn0003"}));

    // a screen's objects are gathered topmost first, each list named after
    // its object
    QGraphicsScene screen;
    QList<QGraphicsItem*> buttons;
    for (int i = 0; i < 3; ++i) {
        const int type = i == 1 ? 65557 : 65556;  // bit, word, bit button
        QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(0, 0, 50, 50));
        QVERIFY(item);
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        QVERIFY(objectType && objectType->imageList);
        StcImgList* pictures = objectType->imageList(item);
        // The lowest button shows {b}, the two above it {a, b}. The upper two join the first group
        // by content, and only the lowest needs a new one.
        pictures->paths = i == 0 ? QStringList({b}) : QStringList({a, b});
        pictures->svgFlags = i == 0 ? QList<bool>({false}) : QList<bool>({false, false});
        // Numbers 7, 8 and 9 go with the stacking values 0, 1 and 2. Gathered from the top, the
        // objects come as 9, 8 and 7, and the names carry the number with four digits, as in
        // BBtn0009.
        static_cast<GraphicsItem*>(item)->SetControlNo(qint16(i + 7));
        item->setZValue(i);
        screen.addItem(item);
    }
    dlg->CollectPrjPics(&screen);
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(0)->objNames, QStringList({"BBtn0001", "WBtn0002", "BBtn0009", "WBtn0008"}));
    QCOMPARE(groups.at(2)->name, QString("PrjGroup2"));
    QCOMPARE(groups.at(2)->objNames, QStringList({"BBtn0007"}));

    // the window opened for an object selects the group it uses
    dlg->selection = &sameContent;
    dlg->CreatePrjLibScene();
    QVERIFY(groups.at(0)->isSelected());
    QVERIFY(!groups.at(1)->isSelected());
    delete dlg;
}

// Opening the window gathers the open project's picture lists: frames
// first, then pop-up windows, then system windows, whatever order their
// objects were made in; and it lists the base names of the entries of the
// project's own picture folders, from which the copies it makes are named.
void TestImgLib::projectLibraryOfTheOpenProject()
{
    const QString frameFirst = WritePicture(g_ExtPiclibDir + "/ExtPic0.png", qRgb(10, 0, 0));
    const QString frameSecond = WritePicture(g_ExtPiclibDir + "/ExtPic1.png", qRgb(20, 0, 0));
    const QString popupPicture = WritePicture(g_CustomlibDir + "/CustomPic0.png", qRgb(0, 10, 0));
    const QString windowPicture = WritePicture(g_CustomlibDir + "/CustomPic1.jpg", qRgb(0, 0, 10), "JPG");
    // A folder whose name has a dot. It is listed like a file, with the base name ending at the
    // first dot, so "old.pictures" gives "old".
    QVERIFY(QDir().mkpath(g_ExtPiclibDir + "/old.pictures"));

    // The project has to be open and filled before the window is made, because the window gathers
    // the pictures while it is being built.
    HMI* root = OpenSettledRoot(QStringLiteral("Plant"));
    FrameEditForm* form = root->editForm;
    QVERIFY(form);
    auto* popup = new PopupForm(3, QStringLiteral("W3"), form);
    // A pop-up window is put on its list by hand here and a system window on another. Which list a
    // screen is on decides its place in the project library.
    form->popupList.append(popup);
    auto* window = new PopupForm(1, QStringLiteral("Login"), form);
    form->sysWindowList.append(window);
    Frame* frame = form->NewFrame(1, QStringLiteral("F1"));
    QVERIFY(frame);
    const int bitButton = 65556;
    // Makes a bit button with a single picture on the given screen. Each call below uses a
    // different picture, so no two objects can fall into one group and the order of the groups
    // shows the order of the gathering.
    auto add = [&](QGraphicsScene* screen, int number, const QString& picture, qreal z) {
        QGraphicsItem* item = ObjectTypeRegistry::Create(bitButton, QRectF(0, 0, 50, 50));
        QVERIFY(item);
        StcImgList* pictures = ObjectTypeRegistry::Find(bitButton)->imageList(item);
        pictures->paths = QStringList{picture};
        pictures->svgFlags = QList<bool>{false};
        static_cast<GraphicsItem*>(item)->SetControlNo(qint16(number));
        item->setZValue(z);
        screen->addItem(item);
    };
    // made last to first; within the frame the upper one comes first
    add(window, 1, windowPicture, 0);
    add(popup, 2, popupPicture, 0);
    add(frame, 3, frameSecond, 0);
    add(frame, 4, frameFirst, 1);

    ImgLibDlg* dlg = Open();
    const QList<ImgGroup*>& groups = dlg->prjLib->groups;
    QStringList shown;
    for (const ImgGroup* group : groups)
        shown << group->name + ":" + group->objNames.join(',') + ":" + group->states.value(0)->imgPath;
    QCOMPARE(shown, (QStringList{"PrjGroup0:BBtn0004:" + frameFirst, "PrjGroup1:BBtn0003:" + frameSecond,
                                 "PrjGroup2:BBtn0002:" + popupPicture, "PrjGroup3:BBtn0001:" + windowPicture}));
    // The suffix is dropped from the names, so a number counts as used whether the file is a PNG
    // or a JPEG.
    QCOMPARE(dlg->prjLib->prjCusPics, (QStringList{"CustomPic0", "CustomPic1"}));
    QCOMPARE(dlg->prjLib->prjExtPics, (QStringList{"ExtPic0", "ExtPic1", "old"}));
    delete dlg;
    CloseTestRoot(root);
}

// A state without a picture has no contents to compare: the objects that
// share such a list still form one project group, and no file of no name
// is opened for it (Qt warns of each one).
void TestImgLib::statesWithoutAPicture_data()
{
    QTest::addColumn<QStringList>("states");  // "a", "b" or "" (no picture)
    QTest::newRow("the last of three") << QStringList({"a", "b", ""});
    QTest::newRow("the first of two") << QStringList({"", "a"});
    QTest::newRow("between two") << QStringList({"b", "", "a"});
}

void TestImgLib::statesWithoutAPicture()
{
    QFETCH(QStringList, states);
    const QString a = WritePicture(pictureDir + "/a.png", qRgb(10, 0, 0));
    const QString b = WritePicture(pictureDir + "/b.png", qRgb(0, 10, 0));
    StcImgList first;
    first.objectName = "MImg0001";
    for (const QString& state : states) {
        // A blank state is an empty path at its place in the list, not a missing entry, so the
        // positions of the other states stay as they are.
        first.paths << (state == "a" ? a : state == "b" ? b : QString());
        first.svgFlags << false;
    }
    StcImgList second = first;
    second.objectName = "MImg0002";

    ImgLibDlg* dlg = Open();
    // Made after the window was opened, so that it collects only what the two calls below cause.
    // The second call is the one that compares: it meets the group made by the first.
    WarningLog log;
    dlg->AddPrjGroup(&first);
    dlg->AddPrjGroup(&second);
    QCOMPARE(log.Lines("QFSFileEngine"), QStringList());
    const QList<ImgGroup*>& groups = dlg->prjLib->groups;
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->objNames, QStringList({"MImg0001", "MImg0002"}));
    QCOMPARE(groups.first()->states.size(), states.size());
    for (int i = 0; i < states.size(); ++i)
        QCOMPARE(groups.first()->states.at(i)->imgPath, first.paths.at(i));
    delete dlg;
}

// Four cells stand in a row and a row is 110 high, with 10 added once: five rows give 5 * 110 + 10
// = 560, six give 670 and ten give 1110. Below five rows the height stays at 560, so an empty
// scene is as high as one with 20 cells.
void TestImgLib::sceneLayout_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<qreal>("height");
    QTest::newRow("empty") << 0 << 560.0;
    QTest::newRow("20 cells, five rows") << 20 << 560.0;
    QTest::newRow("21 cells, six rows") << 21 << 670.0;
    QTest::newRow("40 cells") << 40 << 1110.0;
}

void TestImgLib::sceneLayout()
{
    QFETCH(int, cells);
    QFETCH(qreal, height);
    ImgLibScene scene(cells);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 400, height));
}

void TestImgLib::selectedRows()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    NewGroup(dlg, {red, red, red, red, red, red});
    SelectRows(dlg, {2, 3, 4});
    // The rows come from the bottom up. States removed in this order leave the indexes still to
    // come untouched; upwards, each removal would shift the rest. pickStates() shows that the
    // pictures are handed back in the same order.
    QCOMPARE(dlg->GetSelectedRows(), QList<quint16>({4, 3, 2}));
    delete dlg;
}

void TestImgLib::editButtons()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    // a group without states: only the import is there
    NewGroup(dlg, {});
    // The argument is the number of states in the group, here none. The rest comes from the
    // selection and curRow, which are set beforehand in the steps below.
    dlg->UpdateEditButtons(0);
    QVERIFY(Child<QPushButton>(dlg, "btnImportImg")->isEnabled());
    for (QPushButton* button : {Child<QPushButton>(dlg, "btnCopy"), Child<QPushButton>(dlg, "btnExportImg"), Child<QPushButton>(dlg, "btnTurnUp"), Child<QPushButton>(dlg, "btnTurnDown"), Child<QPushButton>(dlg, "btnDel"),
                                Child<QPushButton>(dlg, "btnDelAll"), Child<QPushButton>(dlg, "btnPaste")})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));

    // one state selected: copy, export, move and delete; the add row taken
    // along leaves only delete-all and import
    fake->fileNames = QStringList({red, red});
    dlg->btnImportImgClicked();
    SelectRows(dlg, {1});
    dlg->curRow = 1;
    dlg->UpdateEditButtons(2);
    for (QPushButton* button : {Child<QPushButton>(dlg, "btnCopy"), Child<QPushButton>(dlg, "btnExportImg"), Child<QPushButton>(dlg, "btnTurnUp"), Child<QPushButton>(dlg, "btnTurnDown"), Child<QPushButton>(dlg, "btnDel"),
                                Child<QPushButton>(dlg, "btnDelAll")})
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    // The group has two states, so row 2 is the add row. An operation on states cannot include it,
    // and the buttons for copying, exporting, moving up, deleting and pasting go grey, although
    // row 1 alone would allow some of them.
    SelectRows(dlg, {1, 2});
    dlg->UpdateEditButtons(2);
    for (QPushButton* button : {Child<QPushButton>(dlg, "btnCopy"), Child<QPushButton>(dlg, "btnExportImg"), Child<QPushButton>(dlg, "btnTurnUp"), Child<QPushButton>(dlg, "btnDel"), Child<QPushButton>(dlg, "btnPaste")})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(Child<QPushButton>(dlg, "btnDelAll")->isEnabled());
    QVERIFY(Child<QPushButton>(dlg, "btnImportImg")->isEnabled());
    delete dlg;
}

void TestImgLib::pickOnePicture()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    const QString green = WritePicture(pictureDir + "/green.png", qRgb(0, 255, 0));
    StcImgList selection;
    selection.objectName = "WBtn0001";
    ImgLibDlg* dlg = Open(1, &selection);
    NewLib(dlg, "A");
    NewGroup(dlg, {red, green, red, green, red, green});
    // The argument is the index of the new state. Six pictures take 0 to 5, so the blank one is
    // row 6 and the add row moves to 7.
    dlg->btnNewBlankImgClicked(6);  // a blank seventh state

    // only the add row: nothing to hand back
    SelectRows(dlg, {7});
    dlg->btnOKClicked();
    QCOMPARE(Texts(), QStringList({"请选择一张图片！"}));
    // The window was not accepted, so the caller sees a cancelled dialog and its list is
    // untouched.
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QVERIFY(selection.paths.isEmpty());

    // rows 3 and 5: the lowest one, copied into the project
    SelectRows(dlg, {3, 5});
    dlg->btnOKClicked();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // The object gets a copy in the project's folder and not the path in the library, so it does
    // not depend on the library afterwards. The lowest of the two rows is 3, a green picture.
    QCOMPARE(selection.paths, QStringList({g_CustomlibDir + "/CustomPic0.png"}));
    QCOMPARE(selection.svgFlags, QList<bool>({false}));
    QCOMPARE(Utility::GetFileHash(selection.paths.first()), Utility::GetFileHash(green));
    QCOMPARE(selection.objectName, QString("WBtn0001"));

    // a blank state hands back an empty path
    SelectRows(dlg, {6});
    dlg->btnOKClicked();
    // The list is replaced and not added to: the path from the pick before is gone. A blank pick
    // is one empty path, which differs from an empty list.
    QCOMPARE(selection.paths, QStringList({QString()}));
    delete dlg;
}

void TestImgLib::pickOneCopiesOnce()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    const QString blue = WritePicture(pictureDir + "/blue.png", qRgb(0, 0, 255));
    // Numbers 0 and 1 are used up by files with different suffixes, so the next copy must be
    // CustomPic2, even though CustomPic1.png does not exist.
    WritePicture(g_CustomlibDir + "/CustomPic0.png", qRgb(1, 1, 1));
    WritePicture(g_CustomlibDir + "/CustomPic1.jpg", qRgb(2, 2, 2), "JPG");
    // the blue picture is in the project already, under another name
    QFile::copy(blue, g_CustomlibDir + "/Zebra.png");

    StcImgList selection;
    ImgLibDlg* dlg = Open(1, &selection);
    NewLib(dlg, "A");
    NewGroup(dlg, {red, blue});
    SelectRows(dlg, {0});
    dlg->btnOKClicked();
    QCOMPARE(selection.paths, QStringList({g_CustomlibDir + "/CustomPic2.png"}));
    delete dlg;

    // a second pick of the same picture reuses the copy
    dlg = Open(1, &selection);
    // A reopened window has no current library until one is chosen, so the first entry of the tree
    // is clicked before rows can be selected.
    dlg->treeImgLibClicked(dlg->cusRoot->child(0), 0);
    SelectRows(dlg, {0});
    dlg->btnOKClicked();
    QCOMPARE(selection.paths, QStringList({g_CustomlibDir + "/CustomPic2.png"}));
    SelectRows(dlg, {1});
    dlg->btnOKClicked();
    QCOMPARE(selection.paths, QStringList({g_CustomlibDir + "/Zebra.png"}));
    // Three picks added one file to the three that were there: CustomPic2.png. The blue picture
    // was found by its content in Zebra.png and not copied.
    QCOMPARE(QDir(g_CustomlibDir).entryList(QDir::Files).size(), 4);
    delete dlg;
}

void TestImgLib::pickStates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("handed");  // picture indexes handed back, -1 a blank state
    QTest::addColumn<QString>("warning");

    // The result follows the rows from the bottom up: rows 1, 2 and 3 hand back state 3, the blank
    // state 2 and state 1.
    QTest::newRow("mode 3, rows 1 to 3") << 3 << QList<int>({1, 2, 3}) << QList<int>({3, -1, 1}) << QString();
    QTest::newRow("mode 3, add row only") << 3 << QList<int>({4}) << QList<int>() << "请至少选择一张图片！";
    // Mode 2 takes the whole group from the top down; the selected row 3 does not narrow it.
    QTest::newRow("mode 2, whole group") << 2 << QList<int>({3}) << QList<int>({0, 1, -1, 3}) << QString();
    // With mode 0 the window still closes as accepted, but the selection stays empty, so a caller
    // cannot read a choice from the result alone.
    QTest::newRow("mode 0 hands nothing back") << 0 << QList<int>({1}) << QList<int>() << QString();
}

void TestImgLib::pickStates()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, handed);
    QFETCH(QString, warning);

    QStringList sources;
    // The red values 0, 40, 80 and 120 keep the four pictures apart; equal ones would share a file
    // and a wrong order could go unnoticed.
    for (int i = 0; i < 4; ++i)
        sources << WritePicture(pictureDir + QString("/p%1.png").arg(i), qRgb(i * 40, 0, 0));
    StcImgList selection;
    ImgLibDlg* dlg = Open(mode, &selection);
    NewLib(dlg, "A");
    NewGroup(dlg, sources);
    // state 2 becomes blank
    ImgGroup* group = dlg->curGroup;
    // The state is exchanged behind the window's back, so the old item is deleted here and the
    // table has to be refreshed before rows are selected in it.
    delete group->states.at(2);
    group->states[2] = new ImgItem(QString(), 0, QRectF(0, 0, 70, 70));
    QStringList stored;
    for (const ImgItem* state : group->states)
        stored << state->imgPath;
    dlg->RefreshStateTable();

    SelectRows(dlg, rows);
    dlg->btnOKClicked();
    QStringList expected;
    for (int index : handed)
        expected << (index < 0 ? QString() : stored.at(index));
    // The paths handed back here are those of the library's own files, unlike mode 1, which copies
    // the picture into the project.
    QCOMPARE(selection.paths, expected);
    QCOMPARE(selection.svgFlags.size(), expected.size());
    QCOMPARE(Texts(), warning.isEmpty() ? QStringList() : QStringList({warning}));
    QCOMPARE(dlg->result(), int(warning.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    delete dlg;
}

// The record must change only when the dialog is accepted; after a refusal it still holds "Old".
void TestImgLib::nameDialog_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("name");  // the record's name afterwards

    QTest::newRow("new, empty") << false << "" << "名称不能为空!" << "Old";
    QTest::newRow("new, name in use") << false << "Taken" << "已有相同的图库名称，请重新命名！" << "Old";
    QTest::newRow("new, free name") << false << "Fresh" << "" << "Fresh";
    QTest::newRow("rename to its own name") << true << "Old" << "" << "Old";
}

void TestImgLib::nameDialog()
{
    QFETCH(bool, rename);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, name);

    StcCusImgLib lib;
    lib.name = "Old";
    lib.rename = rename;
    // The list holds the names of the other libraries. The record's own name is not in it, which
    // is why a rename to the same name goes through.
    AddImgLibDlg dlg(&lib, {"Taken"}, nullptr);
    auto* edit = dlg.findChild<QLineEdit*>("editName");
    QVERIFY(edit);
    QCOMPARE(edit->text(), rename ? QString("Old") : QString());
    QCOMPARE(dlg.windowTitle(), rename ? QString("重命名图库") : QString("新建图库"));
    QCOMPARE(edit->maxLength(), 20);
    edit->setText(typed);
    // Called directly, without running the dialog, so a refusal can be seen in the result, which
    // stays Rejected.
    dlg.accept();
    QCOMPARE(Texts(), warning.isEmpty() ? QStringList() : QStringList({warning}));
    QCOMPARE(dlg.result(), int(warning.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(lib.name, name);
    // no space can be typed
    QTest::keyClicks(edit, " ");
    QVERIFY(!edit->text().contains(' '));
}

void TestImgLib::deleteLibrarySelectsNeighbour()
{
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    NewLib(dlg, "B");
    NewLib(dlg, "C");
    QCOMPARE(dlg->curCusLib, 2);

    // The question is answered with No first: the list must be unchanged and the library still
    // there for the second try.
    fake->answers = {QMessageBox::No};
    dlg->actDeleteLib_triggered();
    QCOMPARE(dlg->cusLibs.size(), 3);

    fake->answers = {QMessageBox::Yes};
    dlg->actDeleteLib_triggered();
    QCOMPARE(Texts().last(), QString("确定删除图库 C？"));
    QCOMPARE(dlg->cusLibs.size(), 2);
    // The deleted library was the last one, so the one before it becomes current: index 2 turns
    // into 1.
    QCOMPARE(dlg->curCusLib, 1);
    QVERIFY(!QFileInfo::exists(LibDir() + "/CusLib3"));
    QCOMPARE(FileBytes(LibDir() + "/CusLibFile"), CusLibFileBytes(2, {"CusLib1", "CusLib2"}));

    dlg->treeImgLibClicked(dlg->cusRoot->child(0), 0);
    fake->answers = {QMessageBox::Yes};
    dlg->actDeleteLib_triggered();
    // Library A stood at index 0 and B has moved into its place, so the index stays and the
    // library behind it changes.
    QCOMPARE(dlg->curCusLib, 0);
    QCOMPARE(dlg->cusLibs.first()->name, QString("B"));
    fake->answers = {QMessageBox::Yes};
    dlg->actDeleteLib_triggered();
    QVERIFY(dlg->cusLibs.isEmpty());
    // With no library left the index is -1, and the view has no scene. Code that uses curCusLib as
    // an index has to check for this first.
    QCOMPARE(dlg->curCusLib, -1);
    QVERIFY(!Child<QGraphicsView>(dlg, "gvImgList")->scene());
    delete dlg;
}

void TestImgLib::ilbRoundTrip()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    const QString green = WritePicture(pictureDir + "/green.png", qRgb(0, 255, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "Source");
    NewGroup(dlg, {red, green});

    // The second dot is there for the import: the library is named after the part before the first
    // dot, so this file gives "Pumps" and not "Pumps.v2".
    const QString archive = temp->filePath("exchange/Pumps.v2.ilb");
    QDir().mkpath(QFileInfo(archive).absolutePath());
    fake->fileName = archive;
    {
        // a home without a desktop folder: the chooser offers the library's name at home
        TestHome home;
        dlg->actExportLib_triggered();
        QCOMPARE(fake->saveChooser.dir, home.Path() + "/Source");
    }
    QCOMPARE(Texts().last(), QString("导出图库成功！"));
    // Base64 text of a zip archive
    const QByteArray text = FileBytes(archive);
    // The archive is stored as one line of Base64 text. A zip file starts with the letters PK,
    // which is how the decoded content is recognised.
    QVERIFY(!text.contains('\n'));
    QVERIFY(QByteArray::fromBase64(text).startsWith("PK"));

    fake->fileNames = QStringList({archive});
    dlg->actImportLib_triggered();
    QCOMPARE(Texts().last(), QString("导入图库成功！"));
    QCOMPARE(dlg->cusLibs.size(), 2);
    const StcCusImgLib* imported = dlg->cusLibs.last();
    QCOMPARE(imported->name, QString("Pumps"));
    QCOMPARE(imported->folder, QString("CusLib2"));
    QCOMPARE(imported->groups.size(), 1);
    QCOMPARE(imported->groups.first()->states.size(), 2);
    const QString path = imported->groups.first()->states.at(1)->imgPath;
    // The library gets a new folder, but its picture files keep their names, so CusLib1Pic1.png
    // lies in CusLib2. The folder part of the stored path, which named the source library, is
    // replaced on reading.
    QCOMPARE(path, LibDir() + "/CusLib2/CusLib1Pic1.png");
    QCOMPARE(Utility::GetFileHash(path), Utility::GetFileHash(green));
    // The import decodes the text before it can unpack it; a work file of this name must not stay
    // among the library folders.
    QVERIFY(!QFileInfo::exists(LibDir() + "/CusLib2.ilb"));
    delete dlg;

    // the new name was written back into the library's own file
    dlg = Open();
    QCOMPARE(dlg->cusLibs.size(), 2);
    QCOMPARE(dlg->cusLibs.last()->name, QString("Pumps"));
    delete dlg;
}

void TestImgLib::ilbExportSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("targetExists");
    // The reply to the question about replacing a file; 0 stands for the rows in which no question
    // is expected.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("written");  // "" when nothing is written

    // the import dialog lists only ".ilb" files: a name typed without the
    // suffix must still give a file that can be imported again
    QTest::newRow("typed without suffix") << "Typed" << false << 0 << "Typed.ilb";
    QTest::newRow("typed with suffix") << "Typed.ilb" << false << 0 << "Typed.ilb";
    QTest::newRow("suffix in capitals kept") << "Typed.ILB" << false << 0 << "Typed.ILB";
    QTest::newRow("other suffix gets ilb") << "Typed.v2" << false << 0 << "Typed.v2.ilb";
    // The user typed "Typed", which does not exist, and the suffix makes it "Typed.ilb", which
    // does. Whether a file is replaced can therefore only be asked after the suffix has been
    // added.
    QTest::newRow("existing file replaced after yes") << "Typed" << true << int(QMessageBox::Yes) << "Typed.ilb";
    QTest::newRow("existing file kept after no") << "Typed" << true << int(QMessageBox::No) << "";
}

void TestImgLib::ilbExportSuffix()
{
    QFETCH(QString, typed);
    QFETCH(bool, targetExists);
    QFETCH(int, answer);
    QFETCH(QString, written);

    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "Source");
    NewGroup(dlg, {red});

    const QString folder = temp->filePath("typed");
    QDir().mkpath(folder);
    const QByteArray before("an earlier file");
    if (targetExists)
        WriteAll(folder + "/Typed.ilb", before);
    fake->fileName = folder + "/" + typed;
    fake->answers = {QMessageBox::StandardButton(answer)};
    dlg->actExportLib_triggered();

    if (written.isEmpty()) {
        QCOMPARE(FileBytes(folder + "/Typed.ilb"), before);
        QVERIFY(!Texts().contains("导出图库成功！"));
    } else {
        QCOMPARE(Texts().last(), QString("导出图库成功！"));
        QVERIFY(QByteArray::fromBase64(FileBytes(folder + "/" + written)).startsWith("PK"));
    }
    // One file in all: neither the name without its suffix nor a work file may be left beside the
    // archive.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    delete dlg;
}

// A link a stick holds at the chosen name is replaced by the archive, never
// written through into the file it names.
void TestImgLib::ilbExportReplacesALink()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "Source");
    NewGroup(dlg, {red});
    const QString stick = temp->filePath("stick");
    QDir().mkpath(stick);
    const QString own = temp->filePath("own.txt");
    WriteAll(own, "the user's own");
    // The link leads to a file outside the stick. Opening the chosen name for writing would follow
    // it and overwrite that file, so the link itself has to be replaced.
    QVERIFY(QFile::link(own, stick + "/Source.ilb"));
    fake->fileName = stick + "/Source.ilb";
    fake->answers = {QMessageBox::Yes};
    dlg->actExportLib_triggered();
    QCOMPARE(Texts().last(), QString("导出图库成功！"));
    QCOMPARE(FileBytes(own), QByteArray("the user's own"));
    QVERIFY(!QFileInfo(stick + "/Source.ilb").isSymLink());
    QVERIFY(QByteArray::fromBase64(FileBytes(stick + "/Source.ilb")).startsWith("PK"));
    // Hidden entries are listed too, so that a work file with a leading dot would be noticed.
    QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Source.ilb"});
    delete dlg;
}

// Each refusal must tell its reason and leave neither a library nor a file. The cases run on one
// window, which starts with the library "Taken".
void TestImgLib::ilbImportRefusals()
{
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "Taken");

    // an archive one of whose entries climbs out of the folder
    const QString zipPath = temp->filePath("evil.zip");
    {
        QuaZip zip(zipPath);
        QVERIFY(zip.open(QuaZip::mdCreate));
        // The library file comes first and is valid, so the archive can only be refused for its
        // second entry. Unpacked as named, that entry would land one level above the target
        // folder.
        for (const char* name : {"CusImgFile", "../escaped.txt"}) {
            QuaZipFile entry(&zip);
            QVERIFY(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
            entry.write(name == QByteArray("CusImgFile") ? CusImgFileBytes("E", {}, {}, {}) : QByteArray("x"));
            entry.close();
        }
        zip.close();
    }
    const QString evil = temp->filePath("in/Evil.ilb");
    // An exchange file is the Base64 text of the archive. Without this step the file would be
    // refused as unreadable, and the entry names would not be tested at all.
    WriteAll(evil, FileBytes(zipPath).toBase64());
    const QString corrupt = temp->filePath("in/Corrupt.ilb");
    WriteAll(corrupt, "not an archive at all");
    // An archive that can be imported. Its copies under other names fail through the name alone.
    const QString good = temp->filePath("in/Good.ilb");
    {
        const QString goodZip = temp->filePath("good.zip");
        const QString goodDir = temp->filePath("gooddir");
        WriteAll(goodDir + "/CusImgFile", CusImgFileBytes("G", {}, {}, {}));
        QVERIFY(JlCompress::compressDir(goodZip, goodDir, true));
        WriteAll(good, FileBytes(goodZip).toBase64());
    }
    // an archive holding a link to a file elsewhere
    const QString linked = temp->filePath("in/Linked.ilb");
    {
        const QString linkZip = temp->filePath("link.zip");
        const QString linkDir = temp->filePath("linkdir");
        WriteAll(linkDir + "/CusImgFile", CusImgFileBytes("L", {}, {}, {}));
        const QString secret = WritePicture(temp->filePath("secret.png"), qRgb(7, 7, 7));
        QVERIFY(QFile::link(secret, linkDir + "/CusLib1Pic0.png"));
        QVERIFY(JlCompress::compressDir(linkZip, linkDir, true));
        WriteAll(linked, FileBytes(linkZip).toBase64());
    }
    // an archive whose link entry a later entry is written through
    const QString outside = temp->filePath("outside");
    QDir().mkpath(outside);
    const QString throughLink = temp->filePath("in/Through.ilb");
    {
        const QString zipFile = temp->filePath("through.zip");
        QuaZip zip(zipFile);
        QVERIFY(zip.open(QuaZip::mdCreate));
        // The order matters: the link is stored before the entry whose path runs through it. The
        // first two entries alone look harmless to a check that only looks for ".." in the names.
        const QList<QPair<QString, QByteArray>> entries{
            {"CusImgFile", CusImgFileBytes("T", {}, {}, {})}, {"link", outside.toUtf8()}, {"link/evil.txt", "x"}};
        for (const auto& e : entries) {
            QuaZipNewInfo info(e.first);
            // The upper 16 bits of the attribute hold the Unix mode: 0120000 marks a symbolic link
            // and 0777 are its permissions. The content of such an entry is the target of the
            // link.
            if (e.first == "link")
                info.externalAttr = 0120777u << 16;   // a symbolic link, as unzip tools read it
            QuaZipFile entry(&zip);
            QVERIFY(entry.open(QIODevice::WriteOnly, info));
            entry.write(e.second);
            entry.close();
        }
        zip.close();
        WriteAll(throughLink, FileBytes(zipFile).toBase64());
    }
    // The base name has 21 letters, one more than the limit.
    const QString longName = temp->filePath("in/ABCDEFGHIJKLMNOPQRSTU.ilb");
    QFile::copy(good, longName);
    const QString taken = temp->filePath("in/Taken.ilb");
    QFile::copy(good, taken);

    struct Case
    {
        QStringList files;
        QString message;
        // The number of libraries after the case, not the number added. It stays 1 until the last
        // case, where Good is imported before the corrupt file stops the run, which makes 2.
        int libraries;
    };
    const QList<Case> cases{
        {{evil}, "图库文件损坏，导入失败！", 1},
        {{linked}, "图库文件损坏，导入失败！", 1},
        {{throughLink}, "图库文件损坏，导入失败！", 1},
        {{temp->filePath("in/None.ilb")}, "图库文件" + temp->filePath("in/None.ilb") + "不存在!", 1},
        {{longName}, "图库文件名称长度超过20，导入失败!", 1},
        {{taken}, "已存在图库名称 Taken，导入失败!", 1},
        // the first failure stops the rest
        {{good, corrupt, taken}, "图库文件损坏，导入失败！", 2},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the same text is expected several times and an old
        // message could pass for a new one.
        fake->messages.clear();
        fake->fileNames = c.files;
        dlg->actImportLib_triggered();
        QCOMPARE(Texts().last(), c.message);
        QCOMPARE(dlg->cusLibs.size(), c.libraries);
    }
    // a FIFO named like an archive is refused at once, not waited on
    {
        // Opening a FIFO for reading blocks until someone opens it for writing, so the import has
        // to look at the kind of file before it opens it.
        WaitedFifo fifo(temp->filePath("in/Pipe.ilb"));
        QVERIFY(fifo.IsMade());
        fake->messages.clear();
        fake->fileNames = QStringList{temp->filePath("in/Pipe.ilb")};
        fifo.Start();
        dlg->actImportLib_triggered();
        QVERIFY2(fifo.Took() < 4000, "the import waited on the FIFO");
        QCOMPARE(Texts().last(), QString("图库文件损坏，导入失败！"));
        QCOMPARE(dlg->cusLibs.size(), 2);
    }
    // The climbing entry could end up in either of two places, depending on whether it was
    // unpacked in a library's folder or in the folder above, so both are checked.
    QVERIFY(!QFileInfo::exists(temp->filePath("docs/QNTouch/escaped.txt")));
    QVERIFY(!QFileInfo::exists(LibDir() + "/escaped.txt"));
    QVERIFY(!QFileInfo::exists(outside + "/evil.txt"));
    // refused archives leave no folder and no work file behind
    QCOMPARE(QDir(LibDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"CusLib1", "CusLib2"}));
    QCOMPARE(QDir(LibDir()).entryList(QDir::Files), QStringList({"CusLibFile"}));
    delete dlg;
}

// Walks through the life of groups: creating, laying out, copying, pasting, deleting and the
// limit. The counts show at each step whether a picture is still used.
void TestImgLib::groupEditing()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    const QString green = WritePicture(pictureDir + "/green.png", qRgb(0, 255, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    for (int i = 0; i < 4; ++i)
        NewGroup(dlg, {});
    StcCusImgLib* lib = dlg->cusLibs.first();
    QCOMPARE(lib->groups.at(3)->name, QString("3"));
    // The number counts from 1 while the name given to a new group counts from 0, so the fourth
    // group is "3" with number 4.
    QCOMPARE(lib->groups.at(3)->groupNo, 4);
    // cells four to a row, the add cell after the last group
    NewGroup(dlg, {});
    // Columns are 96 apart and rows 110, both from 10. Group 4 is the first of the second row and
    // stands at (10, 120).
    for (int i = 0; i < 5; ++i)
        QCOMPARE(lib->groups.at(i)->pos(), QPointF((i % 4) * 96 + 10, (i / 4) * 110 + 10));
    bool addCellFound = false;
    for (QGraphicsItem* item : dlg->ShownScene()->items()) {
        if (item->type() == ImgItem::Type) {
            // Five groups take the cells 0 to 4, so the add cell is the second of the second row.
            // That cell begins at (106, 120), and the smaller add picture sits 10 and 12.5 further
            // in.
            QCOMPARE(item->pos(), QPointF(116, 132.5));
            addCellFound = true;
        }
    }
    QVERIFY(addCellFound);
    // the add picture is readable in its stored form
    const QImage add = ImgLibDlg::MakeThumbnail(":/img/addimg", false).toImage();
    QCOMPARE(add.size(), QSize(60, 60));
    QVERIFY(add.pixelColor(30, 30).alpha() > 0);
    QVERIFY(add.pixelColor(20, 20).alpha() == 0);
    QVERIFY(fake->messages.isEmpty());

    // a group copied into the same library only raises the counts
    dlg->MakeGroupCurrent(lib->groups.at(1));
    fake->fileNames = QStringList({red, green});
    dlg->btnImportImgClicked();
    // One use for each of the two pictures, both in group 1.
    QCOMPARE(lib->useCounts, QList<int>({1, 1}));
    dlg->actCopyGroup_triggered();
    dlg->actPasteGroup_triggered();
    QCOMPARE(lib->groups.size(), 6);
    // The pasted group shows the same two files, so no file is copied and each count rises to 2.
    // Without that, deleting the first group would take the pictures away from the copy.
    QCOMPARE(lib->useCounts, QList<int>({2, 2}));
    QCOMPARE(dlg->curGroup, lib->groups.last());

    // deleting group 2 of six makes the old third group current; the copy
    // buffer lets go of it
    ImgGroup* third = lib->groups.at(2);
    dlg->MakeGroupCurrent(lib->groups.at(1));
    dlg->actDelGroup_triggered();
    QCOMPARE(lib->groups.size(), 5);
    QCOMPARE(dlg->curGroup, third);
    QCOMPARE(lib->useCounts, QList<int>({1, 1}));
    dlg->actPasteGroup_triggered();
    // The copied group no longer exists, so pasting does nothing. A buffer that still pointed to
    // it would read a deleted object.
    QCOMPARE(lib->groups.size(), 5);

    // deleting the last group makes the new last one current
    ImgGroup* fourth = lib->groups.at(3);
    dlg->MakeGroupCurrent(lib->groups.last());
    dlg->actDelGroup_triggered();
    QCOMPARE(dlg->curGroup, fourth);
    // The last group was the pasted copy, which held the last use of both pictures. With it they
    // leave the lists and the disk.
    QVERIFY(lib->picNames.isEmpty());
    QVERIFY(QDir(dlg->CurCusLibFolder()).entryList(QDir::Files) == QStringList({"CusImgFile"}));

    // the group limit
    while (lib->groups.size() < ImgLibDlg::MaxGroups)
        lib->groups.append(new ImgGroup(QString::number(lib->groups.size()), QRectF(0, 0, 90, 105)));
    fake->messages.clear();
    dlg->btnNewImgGroupClicked();
    QCOMPARE(Texts(), QStringList({"已达最大图片项数999 !"}));
    // The groups were filled up to the limit directly in the record, so the button is the first
    // step to meet it, and it must neither add a group nor drop one.
    QCOMPARE(lib->groups.size(), ImgLibDlg::MaxGroups);
    delete dlg;
}

void TestImgLib::stateEditing()
{
    QStringList sources;
    for (int i = 0; i < 6; ++i)
        sources << WritePicture(pictureDir + QString("/s%1.png").arg(i), qRgb(0, 0, i * 30));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    NewGroup(dlg, sources);
    ImgGroup* group = dlg->curGroup;
    StcCusImgLib* lib = dlg->cusLibs.first();
    // Reads the group anew on each call, so the order can be compared after every step. The names
    // make the states easy to tell apart, as each source had its own colour.
    auto paths = [group]() {
        QStringList list;
        for (const ImgItem* state : group->states)
            list << QFileInfo(state->imgPath).completeBaseName();
        return list;
    };
    QCOMPARE(paths(), QStringList({"CusLib1Pic0", "CusLib1Pic1", "CusLib1Pic2", "CusLib1Pic3", "CusLib1Pic4",
                                   "CusLib1Pic5"}));

    // import after the highest selected row
    const QString extra = WritePicture(pictureDir + "/extra.png", qRgb(9, 9, 9));
    SelectRows(dlg, {3});
    fake->fileNames = QStringList({extra});
    dlg->btnImportImgClicked();
    // The new state goes right behind the selected row 3, and its file has the next free number:
    // the order is now 0, 1, 2, 3, 6, 4, 5.
    QCOMPARE(paths().at(4), QString("CusLib1Pic6"));

    // copy state 0 and paste it over rows 1 and 2: one file, counted three times
    SelectRows(dlg, {0});
    dlg->btnCopyClicked();
    SelectRows(dlg, {1, 2});
    dlg->btnPasteClicked();
    // The states replaced held the last uses of pictures 1 and 2, so these leave the library
    // together with their files.
    QCOMPARE(paths().mid(0, 3), QStringList({"CusLib1Pic0", "CusLib1Pic0", "CusLib1Pic0"}));
    QCOMPARE(lib->useCounts.at(lib->picNames.indexOf("CusLib1Pic0")), 3);
    QVERIFY(!lib->picNames.contains("CusLib1Pic1"));
    QVERIFY(!QFileInfo::exists(dlg->CurCusLibFolder() + "/CusLib1Pic1.png"));

    // delete rows 2 to 5 after the question
    SelectRows(dlg, {2, 3, 4, 5});
    fake->messages.clear();
    fake->answers = {QMessageBox::Yes};
    dlg->btnDelClicked();
    QCOMPARE(Texts(), QStringList({"确定删除状态2~5？"}));
    // Before the deletion the order was 0, 0, 0, 3, 6, 4, 5. Without rows 2 to 5 two states with
    // picture 0 and one with picture 5 remain.
    QCOMPARE(paths(), QStringList({"CusLib1Pic0", "CusLib1Pic0", "CusLib1Pic5"}));
    QCOMPARE(dlg->curRow, 2);
    // the copied state is still alive and counted
    QCOMPARE(lib->useCounts.at(lib->picNames.indexOf("CusLib1Pic0")), 2);
    // The copy was taken from state 0, which was not deleted. Had it been among the deleted rows,
    // the window would have to let go of it, as it does after the deletion of all states below.
    QVERIFY(dlg->copiedState);

    // moving: the first state never moves up
    SelectRows(dlg, {0});
    dlg->btnTurnUpClicked();
    QCOMPARE(paths().first(), QString("CusLib1Pic0"));
    SelectRows(dlg, {1});
    dlg->btnTurnDownClicked();
    QCOMPARE(paths(), QStringList({"CusLib1Pic0", "CusLib1Pic5", "CusLib1Pic0"}));

    // export refusals
    dlg->btnNewBlankImgClicked(0);
    SelectRows(dlg, {0});
    fake->messages.clear();
    dlg->btnExportImgClicked();
    QCOMPARE(Texts(), QStringList({"此为空图片，无法导出！"}));
    const QString target = temp->filePath("exported.png");
    fake->fileName = target;
    SelectRows(dlg, {2});
    {
        // a home without a desktop folder: the chooser starts at home
        TestHome home;
        dlg->btnExportImgClicked();
        QCOMPARE(fake->saveChooser.dir, home.Path());
    }
    QCOMPARE(Utility::GetFileHash(target), Utility::GetFileHash(group->states.at(2)->imgPath));
    // a name typed without the suffix gets the picture's
    const QString own = group->states.at(2)->imgPath;
    fake->fileName = temp->filePath("typed");
    dlg->btnExportImgClicked();
    QCOMPARE(Utility::GetFileHash(temp->filePath("typed.") + QFileInfo(own).suffix()), Utility::GetFileHash(own));
    QVERIFY(!QFileInfo::exists(temp->filePath("typed")));
    // the library's own file chosen as the target stays as it is
    const QByteArray ownBytes = FileBytes(own);
    // Source and target are the same file. An export that removes or empties the target before it
    // copies would lose the library's picture, so this choice must end without any work and
    // without a message.
    fake->fileName = own;
    fake->messages.clear();
    dlg->btnExportImgClicked();
    QCOMPARE(FileBytes(own), ownBytes);
    QVERIFY(Texts().isEmpty());

    // the state limit
    while (group->states.size() < ImgLibDlg::MaxStates)
        group->states.append(new ImgItem(QString(), 0, QRectF(0, 0, 70, 70)));
    fake->messages.clear();
    dlg->btnNewBlankImgClicked(0);
    QCOMPARE(Texts(), QStringList({"该图片项已达最大状态数512 !"}));
    // The refusal leaves the group at 512 states; the blank one is not put in at the cost of
    // another.
    QCOMPARE(group->states.size(), ImgLibDlg::MaxStates);

    // delete all releases every picture
    fake->answers = {QMessageBox::Yes};
    dlg->btnDelAllClicked();
    QVERIFY(group->states.isEmpty());
    QVERIFY(lib->picNames.isEmpty());
    // The copied state was among those deleted, so the window may not keep pointing to it.
    QVERIFY(!dlg->copiedState);
    QCOMPARE(QDir(dlg->CurCusLibFolder()).entryList(QDir::Files), QStringList({"CusImgFile"}));
    delete dlg;
}

// A state is copied in library A and pasted in B. Each library owns its files, so B needs a copy
// of its own, under a name made from its own folder.
void TestImgLib::pasteAcrossLibraries()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    NewGroup(dlg, {red});
    SelectRows(dlg, {0});
    dlg->btnCopyClicked();

    NewLib(dlg, "B");
    NewGroup(dlg, {});
    // Three blank states are made to receive the paste, since pasting fills selected states and
    // does not add new ones here.
    for (int i = 0; i < 3; ++i)
        dlg->btnNewBlankImgClicked(i);
    SelectRows(dlg, {0, 1, 2});
    dlg->btnPasteClicked();
    const StcCusImgLib* b = dlg->cusLibs.at(1);
    QCOMPARE(b->picNames, QStringList({"CusLib2Pic0"}));
    // One file and three uses: the picture is copied for the first row and found again for the
    // others.
    QCOMPARE(b->useCounts, QList<int>({3}));
    for (const ImgItem* state : dlg->curGroup->states)
        QCOMPARE(state->imgPath, LibDir() + "/CusLib2/CusLib2Pic0.png");

    // the same picture pasted again only raises the count
    dlg->btnNewBlankImgClicked(3);
    SelectRows(dlg, {3});
    dlg->btnPasteClicked();
    QCOMPARE(b->useCounts, QList<int>({4}));
    QCOMPARE(QDir(LibDir() + "/CusLib2").entryList(QDir::Files).size(), 2);

    // a double-click replaces a state's picture
    const QString green = WritePicture(pictureDir + "/green.png", qRgb(0, 255, 0));
    fake->fileName = green;
    // Row 0 gives up one use of the red picture, whose count falls from 4 to 3, and the green one
    // enters with 1.
    dlg->tableItemDoubleClicked(0, 0);
    QCOMPARE(dlg->curGroup->states.at(0)->imgPath, LibDir() + "/CusLib2/CusLib2Pic1.png");
    QCOMPARE(b->picNames, QStringList({"CusLib2Pic0", "CusLib2Pic1"}));
    QCOMPARE(b->useCounts, QList<int>({3, 1}));
    // a replacement the full disk refuses to copy is told and replaces
    // nothing: the state keeps its picture, and the file stays
    const QString blue = WritePicture(pictureDir + "/blue.png", qRgb(0, 0, 255));
    fake->fileName = blue;
    // The number of messages so far, so that only what the next double-click adds is compared.
    const int told = Texts().size();
    {
        FullStick disk(8);
        QVERIFY(disk.IsSet());
        dlg->tableItemDoubleClicked(0, 0);
    }
    QCOMPARE(Texts().mid(told), QStringList({"图片导入失败！"}));
    QCOMPARE(dlg->curGroup->states.at(0)->imgPath, LibDir() + "/CusLib2/CusLib2Pic1.png");
    QVERIFY(QFileInfo::exists(LibDir() + "/CusLib2/CusLib2Pic1.png"));
    QCOMPARE(b->picNames, QStringList({"CusLib2Pic0", "CusLib2Pic1"}));
    // The old picture may be released only after the new one is stored. Released first, a failed
    // copy would leave the state without a picture, and the count of 1 would have dropped to
    // nothing.
    QCOMPARE(b->useCounts, QList<int>({3, 1}));
    // the double-click in a library that is not custom changes nothing
    Child<QComboBox>(dlg, "cbImgLibType")->setCurrentIndex(ImgLibDlg::PrjLib);
    dlg->tableItemDoubleClicked(0, 0);
    // The library is still in memory but not the one shown, so its counts must not move.
    QCOMPARE(b->useCounts, QList<int>({3, 1}));
    delete dlg;
}

void TestImgLib::importLimits()
{
    const QString red = WritePicture(pictureDir + "/red.png", qRgb(255, 0, 0));
    ImgLibDlg* dlg = Open();
    NewLib(dlg, "A");
    NewGroup(dlg, {});
    ImgGroup* group = dlg->curGroup;

    // more files than one import takes: none is taken
    QStringList many;
    // One file more than the limit of 512. The files are all the same, yet each choice counts.
    for (int i = 0; i < ImgLibDlg::MaxImportFiles + 1; ++i)
        many << red;
    fake->fileNames = many;
    dlg->btnImportImgClicked();
    QCOMPARE(Texts(), QStringList({"最多导入图片512张！"}));
    QVERIFY(group->states.isEmpty());

    // a group two states short of the limit takes two files and stops
    for (int i = 0; i < ImgLibDlg::MaxStates - 2; ++i)
        group->states.append(new ImgItem(QString(), 0, QRectF(0, 0, 70, 70)));
    // The states were added directly to the record, so the table has to catch up before the import
    // works with its rows.
    dlg->RefreshStateTable();
    fake->messages.clear();
    fake->fileNames = QStringList({red, red, red});
    dlg->btnImportImgClicked();
    QVERIFY(fake->messages.isEmpty());
    QCOMPARE(group->states.size(), ImgLibDlg::MaxStates);
    QCOMPARE(dlg->cusLibs.first()->useCounts, QList<int>({2}));

    // an invalid file among the chosen ones: nothing is imported
    const QString broken = pictureDir + "/broken.png";
    WriteAll(broken, "not a picture");
    NewGroup(dlg, {});
    fake->messages.clear();
    // The valid file comes first on purpose: an import that stored files one after the other would
    // already have taken it when it meets the broken one.
    fake->fileNames = QStringList({red, broken});
    dlg->btnImportImgClicked();
    QCOMPARE(Texts(), QStringList({"图片文件无效，载入失败，请重新选择！", "图片导入失败！"}));
    QVERIFY(dlg->curGroup->states.isEmpty());
    delete dlg;
}

// A library cell shows a picture file as a 60 x 60 thumbnail; one too large
// to decode shows the empty cell a picture that does not decode shows,
// without the decoder taking gigabytes first.
void TestImgLib::thumbnailOfAPictureFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shown");
    QTest::newRow("a picture shows") << QSize(120, 40) << true;
    // 8192 x 8193 is 67117056 pixels, one row of 8192 more than 8192 x 8192. The file is valid and
    // would decode, so only its size can lead to the empty cell.
    QTest::newRow("one row over the pixel bound shows nothing") << QSize(8192, 8193) << false;
}

void TestImgLib::thumbnailOfAPictureFile()
{
    QFETCH(QSize, size);
    QFETCH(bool, shown);
    // a 1-bit picture keeps even the large one a small file
    QImage picture(size, QImage::Format_Mono);
    // Both entries are red, so the picture is red whichever of the two values a pixel has.
    picture.setColorTable({qRgb(255, 0, 0), qRgb(255, 0, 0)});
    picture.fill(0);
    const QString path = temp->filePath("picture.png");
    QVERIFY(picture.save(path, "PNG"));
    QElapsedTimer clock;
    // Started after the file is written, so that only the making of the thumbnail is timed.
    clock.start();
    const QImage thumbnail = ImgLibDlg::MakeThumbnail(path, false).toImage();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // The middle is compared because a wide picture need not fill the square: 120 x 40 keeps its
    // shape at 60 x 20, and the corners would be empty even when it is shown.
    QCOMPARE(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2),
             shown ? QColor(Qt::red) : QColor(Qt::transparent));
}

// A library whose file does not list one of its own pictures (written by
// another program, or damaged): a picture taken in later gets a name of its
// own, never that of the unlisted file, which a state still shows.
void TestImgLib::unlistedLibraryFileIsKept()
{
    const QString folder = LibDir() + "/CusLib1";
    const QString unlisted = WritePicture(folder + "/CusLib1Pic0.png", qRgb(255, 0, 0));
    const QByteArray shown = FileBytes(unlisted);
    // The lists of names and counts are empty although a state shows a picture. Its path points
    // elsewhere, so the file is found by its name in the library's own folder.
    WriteAll(folder + "/CusImgFile",
             CusImgFileBytes("Old", {}, {}, {{"g", {{"D:/other/CusLib1Pic0.png", false}}}}));
    WriteAll(LibDir() + "/CusLibFile", CusLibFileBytes(1, {"CusLib1"}));
    const QString blue = WritePicture(pictureDir + "/blue.png", qRgb(0, 0, 255));

    ImgLibDlg* dlg = Open();
    QCOMPARE(dlg->cusLibs.size(), 1);
    // The library came from disk and was not made by NewLib(), so it must be made current before a
    // group can be added.
    dlg->treeImgLibClicked(dlg->cusRoot->child(0), 0);
    QCOMPARE(dlg->curCusLib, 0);
    NewGroup(dlg, {blue});
    const StcCusImgLib* lib = dlg->cusLibs.first();
    QCOMPARE(lib->groups.size(), 2);
    QCOMPARE(lib->groups.at(0)->states.first()->imgPath, unlisted);
    QCOMPARE(FileBytes(unlisted), shown);
    const QString taken = lib->groups.at(1)->states.first()->imgPath;
    // The empty name list would allow number 0, but the file on the disk forbids it. A name must
    // be free in both places.
    QCOMPARE(taken, folder + "/CusLib1Pic1.png");
    QCOMPARE(FileBytes(taken), FileBytes(blue));
    QCOMPARE(lib->picNames, QStringList({"CusLib1Pic1"}));

    // a picture replaced by a double-click neither takes the unlisted file's
    // name nor shows the unlisted picture in its place
    const QString green = WritePicture(pictureDir + "/green.png", qRgb(0, 255, 0));
    QCOMPARE(dlg->curGroup, lib->groups.at(1));
    fake->fileName = green;
    dlg->tableItemDoubleClicked(0, 0);
    const QString replaced = lib->groups.at(1)->states.first()->imgPath;
    // The new picture is number 2 and not 1: it is stored and named while the replaced one still
    // exists. Only then is that one released, which deletes its file and leaves one entry in the
    // list.
    QCOMPARE(replaced, folder + "/CusLib1Pic2.png");
    QCOMPARE(FileBytes(replaced), FileBytes(green));
    QCOMPARE(FileBytes(unlisted), shown);
    QCOMPARE(lib->picNames, QStringList({"CusLib1Pic2"}));
    QCOMPARE(lib->useCounts, QList<int>({1}));
    QVERIFY(!QFileInfo::exists(taken));
    delete dlg;
}

// Makes the application object that the widgets need and runs the private slots. The class with
// Q_OBJECT is defined in this source file and not in a header, so its generated code has to be
// included below.
QTEST_MAIN(TestImgLib)
#include "tst_imglib.moc"
