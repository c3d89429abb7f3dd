// The property dialogs of the static picture, the GIF picture and the
// multi-state picture, driven headless on real objects of a test project:
// filling, the picture choice, OK's checks in their order, the write-back,
// the state pages with their per-state lists, and the way through the
// dispatcher with undo and redo.
#include "DialogTestKit.h"
#include "DataTypes.h"
#include "HelpRecorder.h"
#include "PlcAddr.h"
#include "Utility.h"
#include "pictures/GIFImage.h"
#include "pictures/GIFImageDlg.h"
#include "pictures/MStateImage.h"
#include "pictures/MStateImageDlg.h"
#include "pictures/StaticImage.h"
#include "pictures/StaticImageDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPointer>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// This only joins the path and does not look at the file, so a misspelt name shows up later, in
// the test that chooses or imports the picture.
QString FixturePicture(const QString& name)
{
    return TestSourceDir() + "/fixtures/pictures/" + name;
}

// Every per-state list of a multi-state picture holds one entry per state.
void CheckStateLists(const MStateImageData& d, QComboBox* shown)
{
    // The state count is the yardstick and its range is checked first. The casts are there because
    // QCOMPARE wants both sides to be of one type. A failed check returns from this helper only,
    // so the calling test runs on, though it is already marked as failed.
    const size_t n = size_t(d.StateCount());
    QVERIFY(n >= 2 && n <= size_t(MStateImageData::MaxStates));
    QCOMPARE(d.bgBrushes.size(), n);
    QCOMPARE(d.flashings.size(), n);
    QCOMPARE(d.scrolls.size(), n);
    QCOMPARE(size_t(d.customValues.size()), n);
    QCOMPARE(size_t(d.imgList.paths.size()), n);
    QCOMPARE(size_t(d.imgList.svgFlags.size()), n);
    QCOMPARE(size_t(shown->count()), n);
    // The state shown is an index from 0, so with 2 states the greatest valid value is 1.
    // Shrinking the count must move it along with the lists.
    QVERIFY(d.curState < n);
}

} // namespace

// Qt Test runs the private slots in their order, and a slot ending in _data supplies the rows of
// the test it is named after. Place and CheckOk stand outside the slots so that they are not taken
// for tests. All tests share m_Prj, which init opens and cleanup closes around each row, so a test
// must place the objects it needs and cannot count on those of another.
class TestPictureDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Puts a new object into the test project and hands back the same pointer, so that a test can
    // create and place it in one expression. The number 7 set here is what the expected IDs
    // SI0007, GImg0007 and MImg0007 are made from; change it and those comparisons fail.
    template<typename T>
    T* Place(T* object)
    {
        object->SetControlNo(7);
        m_Prj.Place(object);
        m_Prj.Settle();
        return object;
    }

    // Presses OK and checks the outcome: an empty message means that OK must succeed silently and
    // mark the project as modified, any other text that OK must refuse with just that warning and
    // leave the project unmarked. The message list must be empty when this is called, since a
    // message from an earlier step would spoil either comparison. Placing the object must not
    // leave the modified mark set either, or the refusal branch would fail.
    void CheckOk(QDialog& dialog, const QString& message)
    {
        const bool accepted = AcceptDialog(dialog);
        QCOMPARE(accepted, message.isEmpty());
        if (accepted) {
            QVERIFY(m_Prj.Ui()->messages.isEmpty());
            QVERIFY(QNProject::IsBackupModified(5));
            return;
        }
        // The whole list is compared, so a second message after the first refusal fails the test
        // too. The comparison also guards the next line: QCOMPARE returns on a mismatch, so
        // messages[0] is read only when there is one.
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{message});
        QCOMPARE(m_Prj.Ui()->messages[0].title, QStringLiteral("警告"));
        QVERIFY(!QNProject::IsBackupModified(5));
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        m_Prj.Open();
        // The blocker lives to the end of the function and lets the index change without running
        // the slots connected to the combo. Resetting it gives each test tool-bar state 0,
        // whatever an earlier one chose; mstateDispatcherUndoRedo, for one, ends with index 4.
        const QSignalBlocker quiet(Window()->stateCombo);
        Window()->stateCombo->setCurrentIndex(0);
    }

    // Qt Test calls this after a failed test as well, so a check that returns early does not leave
    // the project open for the next one.
    void cleanup() { m_Prj.Close(); }

    // ---- Static picture ----

    void staticFills()
    {
        StaticImage* picture = Place(new StaticImage(QRectF(-50, -25, 100, 50)));
        // The dialog is built but not shown, so isVisible would be false for every child. The
        // tests therefore ask isHidden, which tells whether the widget itself was hidden.
        StaticImageDlg dialog(picture, Window());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("静态图片"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("SI0007"));
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 2);
        QCOMPARE(Combo(&dialog, "cbFlashingState")->itemText(1), QStringLiteral("图片显隐"));
        QVERIFY(Child<QRadioButton>(&dialog, "rdoSysImgLib")->isChecked());
        // No flashing: the bit's rows are hidden; flashing shows the box,
        // checking it the address.
        QVERIFY(Check(&dialog, "ckbEnControlFlashing")->isHidden());
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
        QVERIFY(!Check(&dialog, "ckbEnControlFlashing")->isHidden());
        QVERIFY(!Check(&dialog, "ckbEnControlFlashing")->isChecked());
        QVERIFY(Edit(&dialog, "editControlFlashingAddr")->isHidden());
        Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
        QVERIFY(!Edit(&dialog, "editControlFlashingAddr")->isHidden());
        // Choosing no flashing also unchecks the box, and the address row goes with it. A later
        // return to flashing therefore starts without bit control.
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(0);
        QVERIFY(!Check(&dialog, "ckbEnControlFlashing")->isChecked());
        QVERIFY(Edit(&dialog, "editControlFlashingAddr")->isHidden());
        // The picture's placement is never offered.
        QVERIFY(Check(&dialog, "ckbEnFitControl")->isHidden());
        QVERIFY(Child<QWidget>(&dialog, "gvShowImg")->isHidden());
    }

    // OK parses the flashing bit only while it controls the flashing; a
    // hidden address is cleared.
    void staticOk_data()
    {
        // The mode is the index the flashing combo has when OK is pressed, not the one it has
        // while the bit is typed in.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byBit");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("message");
        // An empty message column marks a row that OK accepts. In this file the second argument of
        // AddressFailure is false where a bit address is asked for and true for the monitored word
        // address.
        QTest::newRow("bit control, empty") << 1 << true << "" << AddressFailure("位控制闪烁地址", false, QString());
        QTest::newRow("bit control, a word") << 1 << true << "HW100"
                                             << AddressFailure("位控制闪烁地址", false, "HW100");
        QTest::newRow("bit control, sound") << 1 << true << "HW_Bit3.2" << QString();
        // The text is the same word address that an earlier row sees refused. Here it must pass,
        // because OK does not parse an address that no longer controls anything.
        QTest::newRow("no flashing clears the bit") << 0 << true << "HW100" << QString();
    }

    void staticOk()
    {
        QFETCH(int, mode);
        QFETCH(bool, byBit);
        QFETCH(QString, bit);
        QFETCH(QString, message);
        StaticImage* picture = Place(new StaticImage(QRectF(-50, -25, 100, 50)));
        StaticImageDlg dialog(picture, Window());
        // Flashing is switched on first so that the box and the address are in use while they are
        // filled, and only then is the row's mode set. For mode 1 the last call changes nothing;
        // for mode 0 it hides an address that still holds text.
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
        Check(&dialog, "ckbEnControlFlashing")->setChecked(byBit);
        Edit(&dialog, "editControlFlashingAddr")->setText(bit);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(mode);
        CheckOk(dialog, message);
        if (!message.isEmpty())
            return;
        const StaticImageData& d = dialog.Value().data;
        QCOMPARE(int(d.flashing.mode), mode);
        // This holds because byBit is true in every row. A row with flashing but without the bit
        // would need byBit in the expectation as well.
        QCOMPARE(d.flashing.bitUsed, mode != 0);
        // The typed HW_Bit3.2 must come apart into the register HW_Bit and the address text 3.2,
        // while without flashing the address must equal a default one.
        QCOMPARE(d.flashing.bit, mode ? PlcAddr(false, "HW_Bit", "3.2", 0) : StcAddr());
    }

    // A file is imported into the project's pictures and becomes the only
    // picture of the list; the library's cancelled choice keeps the picture.
    void staticPictureChoice()
    {
        StaticImage* picture = Place(new StaticImage(QRectF(-50, -25, 100, 50)));
        StaticImageDlg dialog(picture, Window());
        Child<QRadioButton>(&dialog, "rdoExtImgFile")->click();
        // The name answers the file chooser that the button opens, so it must be set before the
        // click.
        m_Prj.Ui()->fileName = FixturePicture("small.png");
        Child<QPushButton>(&dialog, "btnSelectImg")->click();
        // The reference looks into the dialog's own working value, so the clicks further down show
        // through it without asking again. The path is copied into chosen below for that reason: a
        // reference would follow the change it is meant to detect.
        const StaticImageData& d = dialog.Value().data;
        QVERIFY(d.picture.path.startsWith(g_ExtPiclibDir + "/ExtPic"));
        QVERIFY(d.picture.external && !d.picture.svg && d.picture.stretch);
        QCOMPARE(d.imgList.paths, QStringList{d.picture.path});
        QCOMPARE(d.imgList.objectName, QStringLiteral("SI0007"));
        const QString chosen = d.picture.path;
        Child<QRadioButton>(&dialog, "rdoSysImgLib")->click();
        QVERIFY(!d.picture.external);
        QCOMPARE(d.picture.path, chosen);   // the source alone changes nothing shown
        Child<QPushButton>(&dialog, "btnSelectImg")->click();   // the library dialog is cancelled
        QCOMPARE(d.picture.path, chosen);
        QVERIFY(AcceptDialog(dialog));
    }

    // The edit keeps its own copy of the properties: the dialog is gone
    // when the edit is undone and done again.
    void staticDispatcherUndoRedo()
    {
        StaticImage* picture = Place(new StaticImage(QRectF(-50, -25, 100, 50)));
        // The handler stands in for the user once the dispatcher runs the dialog, so it must be
        // registered before OpenPropertyDlg. It ends the dialog itself and returns the result that
        // running it would have given.
        m_Prj.OnDialog<StaticImageDlg>([this](StaticImageDlg* dialog) {
            Child<QRadioButton>(dialog, "rdoExtImgFile")->click();
            m_Prj.Ui()->fileName = FixturePicture("small.svg");
            Child<QPushButton>(dialog, "btnSelectImg")->click();
            Combo(dialog, "cbFlashingState")->setCurrentIndex(1);
            dialog->accept();
            return dialog->result();
        });
        const int steps = Stack()->count();
        QVERIFY(Window()->OpenPropertyDlg(picture));
        QCOMPARE(Stack()->count(), steps + 1);
        // The name given on import is not known beforehand, so it is read from the object after OK
        // and serves as the expectation for redo.
        const QString chosen = picture->picture.path;
        QVERIFY(chosen.endsWith(".svg"));
        QVERIFY(picture->picture.svg);
        QCOMPARE(picture->flashing.mode, quint8(1));
        Stack()->undo();
        QVERIFY(picture->picture.path.isEmpty());
        QCOMPARE(picture->flashing.mode, quint8(0));
        Stack()->redo();
        // Redo must bring back the picture and the picture list together; a list left behind would
        // no longer name the picture the object draws.
        QCOMPARE(picture->picture.path, chosen);
        QCOMPARE(picture->imgList.paths, QStringList{chosen});
    }

    // ---- GIF picture ----

    void gifFills()
    {
        GIFImage* gif = Place(new GIFImage(QRectF(-50, -25, 100, 50)));
        GIFImageDlg dialog(gif, Window());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("GIF图片"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("GImg0007"));
        QVERIFY(Edit(&dialog, "editImagePath")->text().isEmpty());
        QVERIFY(!Check(&dialog, "ckbRunBitCtrl")->isChecked());
        QVERIFY(Edit(&dialog, "editRunBitCtrl")->isHidden());
        QVERIFY(Child<QRadioButton>(&dialog, "rdoRunValidState1")->isChecked());
        QVERIFY(Child<QRadioButton>(&dialog, "rdoShowValidState1")->isChecked());
        QVERIFY(Edit(&dialog, "editShowBitCtrl")->isHidden());
        QVERIFY(Check(&dialog, "ckbShowGrade1")->isHidden());
        // The run test does nothing without a picture.
        Child<QPushButton>(&dialog, "btnGIFRun")->click();
        QCOMPARE(Child<QPushButton>(&dialog, "btnGIFRun")->text(), QStringLiteral("运行测试"));
        // This also proves that the run test above stayed silent, since CheckOk expects this one
        // message and no other.
        CheckOk(dialog, QStringLiteral("请选择一张GIF图片!"));
    }

    // The chooser refuses a GIF above 400 KB and a file that is no picture,
    // and keeps the picture chosen before; a good file is imported once.
    void gifPictureChoice_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("three frames") << "three_frames.gif" << QString();
        QTest::newRow("above 400 KB") << "large.gif" << QStringLiteral("图片大小不能超过400KB，请重新选择！");
        QTest::newRow("truncated") << "truncated.png" << QStringLiteral("图片文件无效，载入失败，请重新选择！");
    }

    void gifPictureChoice()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, refusal);
        GIFImage* gif = Place(new GIFImage(QRectF(-50, -25, 100, 50)));
        GIFImageDlg dialog(gif, Window());
        // Each row starts from an object without a picture, so after a refusal both the path and
        // the edit must still be empty.
        m_Prj.Ui()->fileName = FixturePicture(fixture);
        Child<QPushButton>(&dialog, "btnImagePath")->click();
        const GIFImageData& d = dialog.Value().data;
        if (!refusal.isEmpty()) {
            QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{refusal});
            QVERIFY(d.path.isEmpty());
            QVERIFY(Edit(&dialog, "editImagePath")->text().isEmpty());
            return;
        }
        QVERIFY(d.path.startsWith(g_ExtPiclibDir + "/ExtPic"));
        // The edit shows the bare file name, while the data holds the path with its directory.
        QCOMPARE(Edit(&dialog, "editImagePath")->text(), QFileInfo(d.path).fileName());
        QMovie* movie = Child<QLabel>(&dialog, "lbPreview")->movie();
        QVERIFY(movie);
        // The count shows that the movie on the label really reads the imported file: the fixture
        // has three frames.
        QCOMPARE(movie->frameCount(), 3);
        // The frames are scaled over the whole preview.
        QCOMPARE(Child<QLabel>(&dialog, "lbPreview")->size(), QSize(300, 240));
        auto* run = Child<QPushButton>(&dialog, "btnGIFRun");
        // One button both starts and stops. Its text names what the next press will do, so text
        // and movie state are checked together after each press.
        run->click();
        QCOMPARE(run->text(), QStringLiteral("停止运行"));
        QCOMPARE(movie->state(), QMovie::Running);
        run->click();
        QCOMPARE(run->text(), QStringLiteral("运行测试"));
        QVERIFY(movie->state() != QMovie::Running);
        QVERIFY(AcceptDialog(dialog));
    }

    void gifOk_data()
    {
        // The column carries a function that fills in the dialog. It runs later, in gifOk, when
        // the data function has long returned, so the lambdas must capture by value.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        // Makes the step that switches run control on and types the given address. Rows that need
        // a sound run bit call it inside their own step.
        const auto runBit = [](const QString& text) {
            return Setup([text](QDialog* d) {
                Check(d, "ckbRunBitCtrl")->setChecked(true);
                Edit(d, "editRunBitCtrl")->setText(text);
            });
        };
        QTest::newRow("run bit empty") << runBit("") << AddressFailure("运行选项卡-控制位地址", false, QString());
        // The run bit is sound here, so the message can only come from the display bit. The row
        // shows that OK goes on to the display page once the run page has passed.
        QTest::newRow("display bit after the run bit") << Setup([runBit](QDialog* d) {
            runBit("HW_Bit1.1")(d);
            Check(d, "ckbShowBitCtrl")->setChecked(true);
            Edit(d, "editShowBitCtrl")->setText("1\\2:D3");
        }) << AddressFailure("显示选项卡-控制位地址", false, "1\\2:D3");
        // The address is sound and typed in before control is switched off, so only the clearing
        // can explain the default address that gifOk expects.
        QTest::newRow("hidden run bit is cleared") << Setup([runBit](QDialog* d) {
            runBit("HW_Bit1.1")(d);
            Check(d, "ckbRunBitCtrl")->setChecked(false);
        }) << QString();
        QTest::newRow("levels 1, 3 and 8") << Setup([](QDialog* d) {
            Check(d, "ckbShowGradeCtrl")->setChecked(true);
            for (const char* box : {"ckbShowGrade1", "ckbShowGrade3", "ckbShowGrade8"})
                Check(d, box)->setChecked(true);
        }) << QString();
        QTest::newRow("run bit 0") << Setup([runBit](QDialog* d) {
            runBit("HW_Bit4.5")(d);
            Child<QRadioButton>(d, "rdoRunValidState0")->setChecked(true);
        }) << QString();
    }

    void gifOk()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        GIFImage* gif = Place(new GIFImage(QRectF(-50, -25, 100, 50)));
        // The picture is set on the object before the dialog is built, because the dialog takes
        // its values over when it is constructed. Without a picture OK would stop at the request
        // to choose one, as gifFills shows, and no other row's message could appear.
        gif->path = Utility::ImportPicFile(FixturePicture("three_frames.gif"), nullptr);
        GIFImageDlg dialog(gif, Window());
        setup(&dialog);
        CheckOk(dialog, message);
        if (!message.isEmpty())
            return;
        const GIFImageData& d = dialog.Value().data;
        QCOMPARE(d.path, gif->path);
        // Level n is kept in bit n - 1, so levels 1, 3 and 8 give 0x01 + 0x04 + 0x80 = 0x85.
        if (d.conditions.showGradeCtrl.enable)
            QCOMPARE(d.conditions.showGradeCtrl.userLevel, quint8(0x85));
        // Of the accepted rows only the one with run bit 0 leaves run control on, so its address
        // and state are written out here. Another accepted row with a run bit would need its own
        // expectation.
        if (d.runBit.enable) {
            QCOMPARE(d.runBit.address, PlcAddr(false, "HW_Bit", "4.5", 0));
            QVERIFY(!d.runBit.activeState);
        } else {
            QCOMPARE(d.runBit.address, StcAddr());
        }
    }

    // Through the dispatcher: Cancel leaves the object as it was, OK is one
    // edit that undo takes back and redo does again.
    void gifDispatcherUndoRedo_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void gifDispatcherUndoRedo()
    {
        QFETCH(bool, confirm);
        GIFImage* gif = Place(new GIFImage(QRectF(-50, -25, 100, 50)));
        const QString first = Utility::ImportPicFile(FixturePicture("three_frames.gif"), nullptr);
        gif->path = first;
        // The file is imported ahead of time to learn its path. The dialog imports it once more,
        // and the comparison with second in the edited check holds only if a repeated import gives
        // the same path.
        const QString second = Utility::ImportPicFile(FixturePicture("played_once.gif"), nullptr);
        m_Prj.OnDialog<GIFImageDlg>([this, confirm, second](GIFImageDlg* dialog) {
            m_Prj.Ui()->fileName = FixturePicture("played_once.gif");
            Child<QPushButton>(dialog, "btnImagePath")->click();
            Check(dialog, "ckbRunBitCtrl")->setChecked(true);
            Edit(dialog, "editRunBitCtrl")->setText("HW_Bit4.5");
            Child<QRadioButton>(dialog, "rdoRunValidState0")->setChecked(true);
            Check(dialog, "ckbShowGradeCtrl")->setChecked(true);
            Check(dialog, "ckbShowGrade2")->setChecked(true);
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
            return dialog->result();
        });
        const int steps = Stack()->count();
        // The dispatcher reports whether the edit was confirmed, so the return value must equal
        // the choice made in the handler.
        QCOMPARE(Window()->OpenPropertyDlg(gif), confirm);
        // Both checks read the object through a reference, so the same lambda serves after the
        // edit, after undo and after redo. A failed comparison leaves only the lambda, and the
        // steps after it still run.
        const auto unchanged = [&] {
            QCOMPARE(gif->path, first);
            QVERIFY(!gif->runBit.enable);
            QCOMPARE(gif->runBit.address, StcAddr());
            QVERIFY(gif->runBit.activeState);
            QVERIFY(!gif->conditions.showGradeCtrl.enable);
            QCOMPARE(gif->conditions.showGradeCtrl.userLevel, quint8(0));
        };
        const auto edited = [&] {
            QCOMPARE(gif->path, second);
            QVERIFY(gif->runBit.enable);
            QCOMPARE(gif->runBit.address, PlcAddr(false, "HW_Bit", "4.5", 0));
            QVERIFY(!gif->runBit.activeState);
            QVERIFY(gif->conditions.showGradeCtrl.enable);
            // Level 2 alone is bit 1, which gives 0x02.
            QCOMPARE(gif->conditions.showGradeCtrl.userLevel, quint8(0x02));
        };
        if (!confirm) {
            // A cancelled dialog must not leave an empty step on the undo stack.
            QCOMPARE(Stack()->count(), steps);
            unchanged();
            return;
        }
        QCOMPARE(Stack()->count(), steps + 1);
        edited();
        Stack()->undo();
        unchanged();
        Stack()->redo();
        edited();
    }

    // A picture that plays once ends by itself: the button offers the run
    // test again, and the next press plays it again instead of stopping
    // what no longer runs.
    void gifRunTestOfAPictureThatEnds()
    {
        GIFImage* gif = Place(new GIFImage(QRectF(-50, -25, 100, 50)));
        gif->path = Utility::ImportPicFile(FixturePicture("played_once.gif"), nullptr);
        GIFImageDlg dialog(gif, Window());
        QMovie* movie = Child<QLabel>(&dialog, "lbPreview")->movie();
        QVERIFY(movie);
        // QMovie gives 0 for a picture that does not repeat and -1 for one that loops for ever.
        // The test depends on this, since a looping picture would not finish by itself.
        QCOMPARE(movie->loopCount(), 0);
        auto* run = Child<QPushButton>(&dialog, "btnGIFRun");
        // The spy is connected before the movie starts, so that the end of a very short picture
        // cannot be missed.
        QSignalSpy finished(movie, &QMovie::finished);
        run->click();
        QCOMPARE(run->text(), QStringLiteral("停止运行"));
        // Waiting runs the event loop, which the movie needs to move on. The 5000 ms are only an
        // upper limit; the wait ends as soon as the signal comes.
        QVERIFY(finished.wait(5000));
        QCOMPARE(run->text(), QStringLiteral("运行测试"));
        run->click();
        QCOMPARE(run->text(), QStringLiteral("停止运行"));
        QCOMPARE(movie->state(), QMovie::Running);
    }

    // Only one display condition at a time.
    void gifDisplayConditionsExclude()
    {
        GIFImage* gif = Place(new GIFImage(QRectF(-50, -25, 100, 50)));
        GIFImageDlg dialog(gif, Window());
        // Each condition is switched on while the other is active, so the exclusion is tested in
        // both directions. The level boxes must vanish together with the condition they belong to.
        Check(&dialog, "ckbShowGradeCtrl")->setChecked(true);
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbShowGradeCtrl")->isChecked());
        QVERIFY(Check(&dialog, "ckbShowGrade1")->isHidden());
        Check(&dialog, "ckbShowGradeCtrl")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbShowBitCtrl")->isChecked());
    }

    // Help opens the dialog's topic of the help file.
    void helpTopics_data()
    {
        QTest::addColumn<bool>("gif");
        QTest::addColumn<QString>("topic");
        QTest::newRow("static picture") << false << "::/Controls/TextImage/StaticImage.htm";
        QTest::newRow("GIF picture") << true << "::/Controls/TextImage/GIFImage.htm";
    }

    void helpTopics()
    {
        QFETCH(bool, gif);
        QFETCH(QString, topic);
        // The pointer holds either dialog through their common base and deletes it when the test
        // function ends, before cleanup closes the project.
        QScopedPointer<QDialog> dialog;
        if (gif)
            dialog.reset(new GIFImageDlg(Place(new GIFImage(QRectF(-50, -25, 100, 50))), Window()));
        else
            dialog.reset(new StaticImageDlg(Place(new StaticImage(QRectF(-50, -25, 100, 50))), Window()));
        // The recorder must exist before Help is pressed, as the click is what it has to catch.
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.data(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        // One start with a single argument is expected. Reading through value gives an empty entry
        // instead of going out of range if nothing was recorded.
        QCOMPARE(runner.arguments.size(), 1);
        QCOMPARE(runner.arguments.value(0).size(), 1);
        // Only the end is compared, since the part before it is the help file's own path. On
        // failure the whole argument is printed.
        QVERIFY2(runner.arguments.value(0).value(0).endsWith(topic), qPrintable(runner.arguments.value(0).value(0)));
    }

    // ---- Multi-state picture ----

    void mstateFills()
    {
        MStateImage* picture = Place(new MStateImage(QRectF(-50, -25, 100, 50)));
        MStateImageDlg dialog(picture, Window());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("多态图片"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("MImg0007"));
        QCOMPARE(Child<QTabWidget>(&dialog, "tabControlSetting")->currentIndex(), 0);
        QVERIFY(Child<QRadioButton>(&dialog, "rdoWordState")->isChecked());
        QCOMPARE(Combo(&dialog, "cbDataType")->currentText(), QStringLiteral("16位正整数"));
        QCOMPARE(Spin(&dialog, "spinNumState")->value(), 3);
        QCOMPARE(Spin(&dialog, "spinNumState")->maximum(), 32);
        QCOMPARE(Combo(&dialog, "cbCurState")->count(), 3);
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 2);
        QVERIFY(Child<QWidget>(&dialog, "spinTimeInterval")->isHidden());
        // Pictures and flashing alone: no face or text pages.
        QCOMPARE(Child<QTabWidget>(&dialog, "tabTextImg")->count(), 1);
        // This is the starting point for mstateTypes: the lists already agree for the three states
        // of a new object.
        CheckStateLists(dialog.Value().data, Combo(&dialog, "cbCurState"));
    }

    // Every change of type and count keeps one entry per state in every list.
    void mstateTypes()
    {
        MStateImage* picture = Place(new MStateImage(QRectF(-50, -25, 100, 50)));
        MStateImageDlg dialog(picture, Window());
        const MStateImageData& d = dialog.Value().data;
        QComboBox* shown = Combo(&dialog, "cbCurState");
        // Going from 3 to 5 states appends states 3 and 4, so index 4 below is one the dialog has
        // just made.
        Spin(&dialog, "spinNumState")->setValue(5);
        CheckStateLists(d, shown);
        // This refers to an element of the list of faces, so it may be used only until the count
        // changes again; resizing can move the elements.
        const StateFace& added = d.faces[4];
        QVERIFY(added.picture.path.isEmpty() && added.picture.stretch && added.picture.margin == 0);
        QCOMPARE(added.picture.alignment, 0x84);
        QCOMPARE(d.flashings[4].mode, quint8(0));
        shown->setCurrentIndex(4);
        CheckStateLists(d, shown);

        // The bit type: two states, the state shown moves to 1.
        Child<QRadioButton>(&dialog, "rdoBitState")->click();
        CheckStateLists(d, shown);
        QCOMPARE(d.StateCount(), 2);
        // State 4 was shown before the switch, but only states 0 and 1 remain, so the last of them
        // takes its place.
        QCOMPARE(int(d.curState), 1);
        QCOMPARE(Combo(&dialog, "cbDataType")->count(), 1);
        QCOMPARE(Combo(&dialog, "cbDataType")->itemText(0), QStringLiteral("布尔"));
        QVERIFY(!d.readAddr.wordFlag);
        // The word address does not fit the bit type, so the field is emptied rather than carried
        // over.
        QVERIFY(Edit(&dialog, "editReadAddr")->text().isEmpty());
        // The bit type is fixed at two states: a value set in the spin box must not reach the
        // data.
        Spin(&dialog, "spinNumState")->setValue(6);
        QCOMPARE(d.StateCount(), 2);

        // Timed: no flashing, no address; OK keeps no data type.
        Child<QRadioButton>(&dialog, "rdoWordState")->click();
        Spin(&dialog, "spinNumState")->setValue(4);
        // Flashing is given to a state other than the first, so that the check after the switch to
        // timed states proves that every state is cleared, not just state 0.
        shown->setCurrentIndex(2);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
        QCOMPARE(d.flashings[2].mode, quint8(1));
        Edit(&dialog, "editReadAddr")->setText("HW5");
        Child<QRadioButton>(&dialog, "rdoAutoState")->click();
        CheckStateLists(d, shown);
        for (const FaceFlashing& flashing : d.flashings)
            QVERIFY(flashing.mode == 0 && !flashing.bitUsed);
        // Unlike isHidden, isVisibleTo also takes hidden parents up to the dialog into account, so
        // this holds even if the combo is hidden through a container.
        QVERIFY(!Child<QWidget>(&dialog, "cbFlashingState")->isVisibleTo(&dialog));
        QVERIFY(Edit(&dialog, "editReadAddr")->isHidden());
        QVERIFY(!Child<QWidget>(&dialog, "spinTimeInterval")->isHidden());
        // The text is put back into the hidden field on purpose: OK must drop it, although it
        // would be a sound word address.
        Edit(&dialog, "editReadAddr")->setText("HW5");
        Spin(&dialog, "spinTimeInterval")->setValue(42);
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(d.dataType, MStateImageData::NoDataType);
        QCOMPARE(d.timeInterval, qint16(42));
        QCOMPARE(d.stateType, quint8(MStateImageData::TimedStates));
        QVERIFY(d.readAddr.addrText.isEmpty());
        CheckStateLists(d, shown);
    }

    void mstateOk_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        // A new object reads HW0, which would pass. The detour through timed states empties the
        // address, and coming back does not restore it.
        QTest::newRow("word type after timed: empty address")
            << Setup([](QDialog* d) {
                   Child<QRadioButton>(d, "rdoAutoState")->click();
                   Child<QRadioButton>(d, "rdoWordState")->click();
               })
            << AddressFailure("监视地址", true, QString());
        // The data type chosen takes two addresses, so 65535 would also need 65536, which lies
        // beyond the register's end.
        QTest::newRow("32-bit word at the register's end")
            << Setup([](QDialog* d) {
                   Combo(d, "cbDataType")->setCurrentIndex(1);
                   Edit(d, "editReadAddr")->setText("HW65535");
               })
            << QStringLiteral("监视地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用2个地址.");
        QTest::newRow("bit type takes a bit") << Setup([](QDialog* d) {
            Child<QRadioButton>(d, "rdoBitState")->click();
            Edit(d, "editReadAddr")->setText("HW_Bit2.2");
        }) << QString();
        // The bit is sound when state 2 is left, otherwise the dialog would not let go of that
        // state. Its stored copy is then altered directly, as no field of the dialog does this
        // while state 0 is shown. OK must therefore check the stored states too and name the state
        // at fault.
        QTest::newRow("stored flashing bit of a state not shown") << Setup([](QDialog* d) {
            auto* dialog = static_cast<MStateImageDlg*>(d);
            Combo(d, "cbCurState")->setCurrentIndex(2);
            Combo(d, "cbFlashingState")->setCurrentIndex(1);
            Check(d, "ckbEnControlFlashing")->setChecked(true);
            Edit(d, "editControlFlashingAddr")->setText("HW_Bit1.1");
            Combo(d, "cbCurState")->setCurrentIndex(0);
            // The bit's connection is gone since it was chosen.
            const_cast<MStateImageData&>(dialog->Value().data).flashings[2].bit.connection = 3;
        }) << QStringLiteral("状态2的位控制闪烁地址-输入格式错误!");
    }

    void mstateOk()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        MStateImage* picture = Place(new MStateImage(QRectF(-50, -25, 100, 50)));
        MStateImageDlg dialog(picture, Window());
        setup(&dialog);
        CheckOk(dialog, message);
        // Only the bit row is accepted, so its address and data type can be written out here. A
        // further accepted row would need columns of its own.
        if (message.isEmpty()) {
            QCOMPARE(dialog.Value().data.readAddr, PlcAddr(false, "HW_Bit", "2.2", 0));
            QCOMPARE(dialog.Value().data.dataType, quint8(DataType_Bool));
        }
    }

    // A state whose flashing bit does not parse is not left.
    void mstateLeavingAState()
    {
        MStateImage* picture = Place(new MStateImage(QRectF(-50, -25, 100, 50)));
        MStateImageDlg dialog(picture, Window());
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
        Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
        // HW9 is a word address and so is refused where a bit is wanted.
        Edit(&dialog, "editControlFlashingAddr")->setText("HW9");
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        QCOMPARE(int(dialog.Value().data.curState), 0);
        // The combo has already moved when the check fails, so it must be set back to match the
        // data. The single message below shows that moving it back does not run the check a second
        // time.
        QCOMPARE(Combo(&dialog, "cbCurState")->currentIndex(), 0);
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{AddressFailure("位控制闪烁地址", false, "HW9")});
    }

    // The pictures of every state come from one picture-group choice; a
    // cancelled one only names the list.
    void mstatePictures()
    {
        MStateImage* picture = Place(new MStateImage(QRectF(-50, -25, 100, 50)));
        picture->faces[1].picture.SetPath(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_1.svg",
                                          true);
        // The path is held twice, in the state's face and in the picture list, and both must be
        // filled alike for the object to be consistent.
        picture->imgList.paths[1] = picture->faces[1].picture.path;
        MStateImageDlg dialog(picture, Window());
        // No handler is set for the picture group dialog, so it counts as cancelled.
        Child<QPushButton>(&dialog, "btnSelectImg")->click();
        const MStateImageData& d = dialog.Value().data;
        QCOMPARE(d.imgList.objectName, QStringLiteral("MImg0007"));
        QCOMPARE(d.faces[1].picture.path, picture->faces[1].picture.path);
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        // Delete works on the state shown, which is why state 1 is selected first. It empties the
        // path in the face and in the list but keeps the entries, as the lists must still match
        // the state count.
        Child<QPushButton>(&dialog, "btnDeleteImg")->click();
        QVERIFY(d.faces[1].picture.path.isEmpty());
        QVERIFY(d.imgList.paths[1].isEmpty());
        CheckStateLists(d, Combo(&dialog, "cbCurState"));
    }

    // The picture group editor's OK gives every state its picture, and the
    // main window's edit takes them into the object as one undoable step:
    // here the editor moves state 0 back, swapping it with state 1.
    void mstatePictureGroupReachesTheObject()
    {
        MStateImage* picture = Place(new MStateImage(QRectF(-50, -25, 100, 50)));
        const QString base = QStringLiteral(":/newsyslib/images/pictures/lamp_svg/lamp003/lamp003_2/lamp003_2_%1.svg");
        QStringList before;
        for (int i = 0; i < picture->StateCount(); ++i) {
            // The names run 1, 3, 5 for states 0, 1, 2, so every state has a different picture and
            // a swap can be seen.
            before << base.arg(2 * i + 1);
            picture->faces[size_t(i)].picture.SetPath(before.last(), true);
            picture->imgList.paths[i] = before.last();
            picture->imgList.svgFlags[i] = true;
        }
        QStringList opened;
        // The handler is entered a second time while it is still busy: the click in the property
        // dialog opens the editor, which comes back through here. The order of the recorded class
        // names proves this nesting.
        m_Prj.Ui()->onExec = [&](QDialog* dialog) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            if (opened.last() == QLatin1String("EditPicGroupDlg")) {
                // it deletes itself once closed
                QPointer<QDialog> editor(dialog);
                Child<QPushButton>(dialog, "btnTurnDown")->click();
                Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
                // The click may already have deleted the editor. The guarded pointer is then null,
                // and Accepted is returned instead of reading a dead object.
                return editor ? editor->result() : int(QDialog::Accepted);
            }
            if (auto* lamp = qobject_cast<MStateImageDlg*>(dialog)) {
                Child<QPushButton>(lamp, "btnSelectImg")->click();
                lamp->accept();
                return lamp->result();
            }
            // A dialog that is neither of the two is cancelled, and its name in the recorded list
            // makes the test fail.
            return int(QDialog::Rejected);
        };
        const int steps = Stack()->count();
        QVERIFY(Window()->OpenPropertyDlg(picture));
        // The handler holds references to this function's locals and must not stay installed after
        // they are gone.
        m_Prj.Ui()->onExec = nullptr;
        QCOMPARE(opened, (QStringList{"MStateImageDlg", "EditPicGroupDlg"}));

        // With the pictures numbered 1, 3, 5 the expected order is 3, 1, 5; state 2 keeps its own.
        const QStringList swapped{before.at(1), before.at(0), before.at(2)};
        QCOMPARE(picture->imgList.paths, swapped);
        QCOMPARE(picture->imgList.svgFlags, (QList<bool>{true, true, true}));
        for (int i = 0; i < picture->StateCount(); ++i) {
            QCOMPARE(picture->faces[size_t(i)].picture.path, swapped.at(i));
            QVERIFY(picture->faces[size_t(i)].picture.svg);
        }
        // Two dialogs were confirmed, but the editor's OK only changes the property dialog's
        // value, so there is one step to undo.
        QCOMPARE(Stack()->count(), steps + 1);
        Stack()->undo();
        QCOMPARE(picture->imgList.paths, before);
        QCOMPARE(picture->faces[0].picture.path, before.at(0));
    }

    void mstateDispatcherUndoRedo()
    {
        MStateImage* picture = Place(new MStateImage(QRectF(-50, -25, 100, 50)));
        {
            // The block ends the blocker's life at once, so the combo works normally again before
            // the dialog is opened.
            const QSignalBlocker quiet(Window()->stateCombo);
            Window()->stateCombo->setCurrentIndex(2);
        }
        m_Prj.OnDialog<MStateImageDlg>([](MStateImageDlg* dialog) {
            Spin(dialog, "spinNumState")->setValue(6);
            Edit(dialog, "editReadAddr")->setText("HW12");
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(picture));
        QCOMPARE(picture->StateCount(), 6);
        // The register name is not part of the address text: HW12 is stored with 12.
        QCOMPARE(picture->readAddr.addrText, QStringLiteral("12"));
        // drawn in the state the tool bar chose
        QCOMPARE(picture->ShownState(), 2);
        Stack()->undo();
        QCOMPARE(picture->StateCount(), 3);
        QCOMPARE(picture->readAddr.addrText, QStringLiteral("0"));
        Stack()->redo();
        QCOMPARE(picture->StateCount(), 6);
        QCOMPARE(picture->imgList.paths.size(), 6);

        // a tool-bar state beyond the states left shows the last of them
        {
            const QSignalBlocker quiet(Window()->stateCombo);
            Window()->stateCombo->setCurrentIndex(4);
        }
        m_Prj.OnDialog<MStateImageDlg>([](MStateImageDlg* dialog) {
            Child<QRadioButton>(dialog, "rdoBitState")->click();
            // Switching to the bit type empties the address, so a bit must be typed in before OK
            // can accept.
            Edit(dialog, "editReadAddr")->setText("HW_Bit2.2");
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(picture));
        QCOMPARE(picture->StateCount(), 2);
        // The tool bar still asks for state 4, but only states 0 and 1 are left, so state 1 is
        // drawn.
        QCOMPARE(picture->ShownState(), 1);
    }
};

// The macro supplies main with the application object that widgets need. The moc output is
// included below it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestPictureDialogs)
#include "tst_picturedlgs.moc"
