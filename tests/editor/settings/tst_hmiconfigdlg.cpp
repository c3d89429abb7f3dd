// The HMI configuration dialog driven through its widgets as a user drives
// it: what it shows of the project, what OK writes into the configuration
// record and the panel parameters, what Cancel leaves alone, the refusals of
// OK with their texts, and the settings it hides for good, which must come
// back from OK exactly as the project holds them.
#include "DialogTestKit.h"
#include "HMIConfig.h"
#include "HMIConfigDlg.h"
#include "HMIParam.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "StartUp.h"
#include "Utility.h"
#include "PanelFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QImageReader>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

// Works the dialog through widgets looked up by object name and compares the configuration record,
// the panel parameters and the modified flag before and after it closes. init builds a project
// with two frames, Open puts a dialog on its configuration, and the small helpers then change,
// close and observe that dialog. Record values a test wants displayed are set before Open; the
// file or colour a button asks for is put into the project's Ui object before the click. cleanup
// removes the dialog and waits for the picture conversion thread before the project closes, since
// that thread lives inside the configuration.
class TestHMIConfigDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    // A guarded pointer, because the dialog deletes itself after closing (WA_DeleteOnClose). It
    // then reads null, so the delete in cleanup is harmless whether or not the dialog is already
    // gone.
    QPointer<HMIConfigDlg> m_Dlg;

    // Looked up from the current root at each call, because init opens the project again for each
    // test row; a reference kept beyond one row would dangle.
    HMIConfig& Config() const { return *m_Project.Root()->hmiConfig; }
    HMIParam& Panel() const { return *m_Project.Root()->hmiParam; }

    // Overwrites m_Dlg without deleting a dialog it still points to, so a test that opens a second
    // one deletes the first itself. The dialog is not shown on screen, which is why visibility is
    // asked relative to it.
    HMIConfigDlg* Open()
    {
        m_Dlg = new HMIConfigDlg(&Config());
        return m_Dlg;
    }

    // Reads m_Dlg at each call, so after a second Open the same names lead to the widgets of the
    // new dialog.
    template<typename T>
    T* W(const char* name) const
    {
        return Child<T>(m_Dlg.data(), name);
    }

    // Shown once the user turns to its page.
    bool Shown(const char* name) const
    {
        // A tab widget hides the pages that are not current, so a widget on another page would
        // count as hidden. The page holding it is therefore made current first, which stays so
        // afterwards; a widget outside the pages leaves the tabs as they are.
        const QWidget* widget = W<QWidget>(name);
        auto* tabs = W<QTabWidget>("tabwHMIConfig");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(widget))
                tabs->setCurrentIndex(i);
        }
        // isVisibleTo answers whether the widget would show if the dialog did; isVisible would be
        // false throughout, as the dialog itself is not shown.
        return widget->isVisibleTo(m_Dlg.data());
    }

    // Types the text into the field key by key, as a keyboard would.
    static void Type(QWidget* field, const QString& text)
    {
        // The key code is 0 and only the text matters. sendEvent delivers synchronously, so the
        // field has taken or refused one character before the next comes. Each QChar is one key
        // press, so a character outside the basic plane would arrive as two halves.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
    }

    // Presses a button of the button box; true when the dialog closed as accepted.
    bool Press(QDialogButtonBox::StandardButton which)
    {
        // The spy has to exist before the click, because the dialog closes and emits finished
        // within it. False covers two outcomes: the dialog stayed open, as when OK is refused, or
        // it closed as rejected, as after Cancel.
        QSignalSpy finished(m_Dlg.data(), &QDialog::finished);
        W<QDialogButtonBox>("BtnBox")->button(which)->click();
        return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
    }
    bool Ok() { return Press(QDialogButtonBox::Ok); }

    // The streamed configuration, to see that nothing changed.
    QByteArray Stored() const
    {
        // The stream version is fixed because the encoding of Qt types such as fonts and colours
        // depends on it. The bytes cover the configuration only; model, orientation and screen
        // size lie in the panel parameters and are compared separately.
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(PanelFormat::StreamVersion);
        Config().SaveToStream(s);
        return bytes;
    }

    // The entries in their displayed order, so a comparison also checks the order and not only the
    // content.
    QStringList Items(const char* box) const
    {
        QStringList items;
        const auto* combo = W<QComboBox>(box);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // A picture of that size outside the project, as a user picks it.
    QString Picture(const QString& name, const QSize& size, QColor colour = Qt::darkCyan) const
    {
        // Size and colour decide the content, so two pictures with different arguments are
        // different to a comparison by content. The suffix of the name selects the file format.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_Project.App()->FilePath("chosen/" + name);
        // QImage::save does not create missing folders, so the folder is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path);
        return path;
    }

    // The file name is set first because the button's handler asks for it during the click.
    void Choose(const char* button, const QString& file)
    {
        m_Project.Ui()->fileName = file;
        W<QPushButton>(button)->click();
    }

    // Sorted by name, so that the result can be compared with a literal list whatever order the
    // file system gives.
    QStringList ExtPictures() const
    {
        return QDir(g_ExtPiclibDir).entryList(QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Prepare comes first and once for the whole class; the model table is filled here too,
        // before the first dialog offers its models.
        m_Project.Prepare();
        g_PanelModels = StartUp::PanelModelTable();
    }

    void init()
    {
        m_Project.Open("F1");
        // With frame 1 this makes two frames whose list positions (0 and 1) differ from their
        // numbers (1 and 7), so a test can tell which of the two is stored.
        m_Project.Editor()->NewFrame(7, "Main");
        // Copies of boot pictures are numbered and looked up by content, so files left by an
        // earlier test would change both the names and the counts expected later. The folder
        // itself goes too and has to be made again.
        QDir(g_ExtPiclibDir).removeRecursively();
        QDir().mkpath(g_ExtPiclibDir);
        // Last, once frames and folder are in place: the state left here is what tests take as
        // unchanged, with modified flag 4 unset.
        m_Project.Settle();
    }

    void cleanup()
    {
        delete m_Dlg;
        // A failed check leaves a test early, perhaps with the conversion still running, and a
        // QThread must not be destroyed while it runs. On a thread that was not started, wait
        // returns at once.
        Config().hmiStart.wait(60000);
        m_Project.Close();
    }

    // Pins the state of an untouched dialog on a new project: texts from the source language, list
    // contents, and which widgets start hidden.
    void opensAsTheFormAndTheProjectSay()
    {
        Open();
        QCOMPARE(m_Dlg->windowTitle(), QString("触摸屏配置"));
        QVERIFY(m_Dlg->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!(m_Dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
        auto* tabs = W<QTabWidget>("tabwHMIConfig");
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles, (QStringList{"触摸屏设置", "用户设置", "系统报警和存储位置"}));
        auto* box = W<QDialogButtonBox>("BtnBox");
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QString("确定"));
        QCOMPARE(box->button(QDialogButtonBox::Help)->text(), QString("帮助"));

        QCOMPARE(Items("cbModel"), (QStringList{"QN07000", "QN10200", "QN10100"}));
        QCOMPARE(Items("cbStartFrame"), (QStringList{"001:F1", "007:Main"}));
        QCOMPARE(Items("cbSrnSaverFrame"), Items("cbStartFrame"));
        QCOMPARE(Items("cbDefaultUser"), QStringList{"NULL"});
        QCOMPARE(W<QComboBox>("cbHisDataStorage")->currentText(), QString("本地FLASH"));
        // The name field belongs to the USB place and stays hidden while the local flash is
        // selected.
        QVERIFY(!Shown("editHisDataUDiskName"));
        // Widget names count users from 1 to 8, while the record's array counts from 0: the
        // widgets of user 2 show users[1].
        for (int n = 1; n <= 8; ++n) {
            const QByteArray user = QByteArray::number(n);
            QVERIFY(!W<QCheckBox>("ckbEnableUser" + user)->isChecked());
            QCOMPARE(W<QLineEdit>("editUser" + user + "Name")->text(), QString("user"));
            QVERIFY(!Shown("editUser" + user + "Psw"));
            QCOMPARE(W<QLineEdit>("editUser" + user + "Psw")->echoMode(), QLineEdit::Password);
        }
        // hidden for good whatever the record holds
        for (const char* hidden : {"gbTouch", "gbSystemAlarm", "ckbEnableUpld", "editPswUpld", "ckbPswHighest",
                                   "editPswHighest", "ckbPswWhenUDiskUpdate", "editPswUDiskUpdate"})
            QVERIFY2(!Shown(hidden), hidden);
        // Hidden only for now, unlike the group above: the progress bar appears while a conversion
        // runs.
        QVERIFY(!Shown("pgbMakeBootImg"));
        QVERIFY(!Shown("ckbEnUbootPic"));
    }

    void storedValuesShowWithinTheWidgets_data()
    {
        // Values the widgets cannot hold are treated differently by kind. A logout time is brought
        // to the nearer end of 1 to 6000, so 0 shows as 1 and 7000 as 6000; a language beyond the
        // table falls back to entry 0; a start frame beyond the list selects nothing (-1).
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("widget");
        QTest::newRow("logout time 0 opens as 1") << "logout" << 0 << 1 << "spExitTime";
        QTest::newRow("logout time above the range") << "logout" << 7000 << 6000 << "spExitTime";
        QTest::newRow("default language beyond the table") << "language" << 2 << 0 << "cbCurLang";
        QTest::newRow("start frame beyond the frames") << "start" << 5 << -1 << "cbStartFrame";
        QTest::newRow("second frame") << "start" << 1 << 1 << "cbStartFrame";
    }
    void storedValuesShowWithinTheWidgets()
    {
        QFETCH(QString, field);
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(QString, widget);
        // Gives the language box a second entry, so that the stored 2 is the first index past its
        // end.
        m_Project.Root()->multiLang->entries[1].used = true;
        m_Project.Root()->multiLang->entries[1].name = "English";
        // Set before Open, because the widgets are filled from the record when the dialog is
        // built. The last branch serves both start frame rows.
        if (field == "logout")
            Config().hmiUserPsw.logoutTime = qint16(stored);
        else if (field == "language")
            Config().hmiStart.defaultLanguage = qint8(stored);
        else
            Config().hmiStart.startFrame = qint8(stored);
        Open();
        // findChild returns null when the named widget is not a spin box, and the row is then
        // checked as a combo box index.
        if (auto* spin = m_Dlg->findChild<QSpinBox*>(widget))
            QCOMPARE(spin->value(), shown);
        else
            QCOMPARE(W<QComboBox>(qPrintable(widget))->currentIndex(), shown);
    }

    // Sets one or more widgets of every visible settings group, then checks the record field by
    // field after a single OK. The order matters where one widget fills or reveals another.
    void okWritesWhatTheWidgetsHold()
    {
        m_Project.Root()->multiLang->entries[1].used = true;
        m_Project.Root()->multiLang->entries[1].name = "English";
        Open();
        // What is stored is the position in the frame list: frame 007 stands at index 1, so the
        // record must hold 1, not 7.
        W<QComboBox>("cbStartFrame")->setCurrentIndex(1);
        W<QRadioButton>("rdoNoTouchSound")->click();
        W<QSpinBox>("spinFlashFreq")->setValue(7);
        // click toggles, so this relies on the box being off in a new project; the frame list
        // below it shows only once it is on.
        W<QCheckBox>("ckbEnSrnSaverFrame")->click();
        QVERIFY(Shown("cbSrnSaverFrame"));
        W<QComboBox>("cbSrnSaverFrame")->setCurrentIndex(1);
        W<QSpinBox>("spinSrnSaverTime")->setValue(42);
        W<QComboBox>("cbCurLang")->setCurrentIndex(1);
        W<QRadioButton>("rdoHaveAlarmSound")->click();
        W<QCheckBox>("ckbFlashWhenAlarm")->click();
        // The answer to the colour question the next click asks.
        m_Project.Ui()->colour = QColor(1, 2, 3);
        W<QPushButton>("btnAlarmBgColor")->click();
        W<QRadioButton>("rdoDisable")->click();
        QVERIFY(!Shown("spinSystemMenuPressTime"));
        // The press time is set while its field is hidden. OK still writes it, as the 12 expected
        // below shows, so switching the system menu off does not lose the time.
        W<QSpinBox>("spinSystemMenuPressTime")->setValue(12);
        // Enabling user 2 is what puts 用户2 into the default user list. Done after the selection
        // below, that selection would find no such entry and change nothing.
        W<QCheckBox>("ckbEnableUser2")->click();
        QVERIFY(Shown("editUser2Psw"));
        W<QLineEdit>("editUser2Name")->setText("Anna");
        W<QLineEdit>("editUser2Psw")->setText("x9!");
        W<QCheckBox>("ckbUser2Grade3")->click();
        W<QComboBox>("cbDefaultUser")->setCurrentText("用户2");
        W<QCheckBox>("ckbEnUserTimeExit")->click();
        W<QSpinBox>("spExitTime")->setValue(300);
        W<QComboBox>("cbHisAlarmStorage")->setCurrentIndex(1);
        W<QLineEdit>("editHisAlarmUDiskName")->setText("Alarms");

        QVERIFY(Ok());
        const HMIStart& start = Config().hmiStart;
        QCOMPARE(int(start.startFrame), 1);
        QCOMPARE(start.touchSound, false);
        QCOMPARE(int(start.flashPeriod), 7);
        QCOMPARE(start.screenSaver, true);
        QCOMPARE(int(start.screenSaverFrame), 1);
        QCOMPARE(int(start.screenSaverTime), 42);
        QCOMPARE(int(start.defaultLanguage), 1);
        QCOMPARE(start.systemMenu, false);
        QCOMPARE(int(start.systemMenuPressTime), 12);
        const HMIAlarm& alarm = Config().hmiAlarm;
        QCOMPARE(alarm.alarmSound, true);
        QCOMPARE(alarm.flashOnAlarm, true);
        QCOMPARE(alarm.alarmBgColor, QColor(1, 2, 3));
        const HMIUserPsw& users = Config().hmiUserPsw;
        QCOMPARE(int(users.users[1].enabled), 1);
        QCOMPARE(users.users[1].name, QString("Anna"));
        QCOMPARE(users.users[1].password, QString("x9!"));
        // Grades are shifted like the users: the box Grade3 is grades[2]. Its neighbour is checked
        // too, so that a shift by one would be noticed.
        QCOMPARE(int(users.users[1].grades[2]), 1);
        QCOMPARE(int(users.users[1].grades[1]), 0);
        // The default user is stored counted from 1, unlike the array index: user 2 is stored as 2
        // but lives in users[1].
        QCOMPARE(int(users.defaultUser), 2);
        QCOMPARE(users.timedLogout, true);
        QCOMPARE(int(users.logoutTime), 300);
        const HMIStorage& storage = Config().hmiStorage;
        // A storage place is recorded twice, as a flag and as the text of the selected entry, and
        // the two have to agree. The data place, which was not touched, must stay on the flash in
        // both forms.
        QCOMPARE(int(storage.alarmsOnUsb), 1);
        QCOMPARE(storage.alarmPlace, QString("U盘"));
        QCOMPARE(storage.alarmFileName, QString("Alarms"));
        QCOMPARE(int(storage.dataOnUsb), 0);
        QCOMPARE(storage.dataPlace, QString("本地FLASH"));
        QVERIFY(QNProject::IsBackupModified(4));
    }

    // OK writes the record back without comparing, so the flag is set even though the bytes are
    // equal. With external pictures off, no conversion starts either.
    void okMarksThePanelConfigurationChangedEvenUnchanged()
    {
        const QByteArray before = Stored();
        Open();
        QVERIFY(Ok());
        QCOMPARE(Stored(), before);
        QVERIFY(QNProject::IsBackupModified(4));
        QVERIFY(!Config().hmiStart.isRunning());
    }

    // Each row changes something and cancels: the record stays as it was
    // (the storage place included, which the build would otherwise take).
    void cancelLeavesTheRecord_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("start frame") << "start";
        QTest::newRow("history data on a USB disk") << "storage";
        QTest::newRow("user enabled and renamed") << "user";
        QTest::newRow("model and orientation") << "model";
        QTest::newRow("external pictures") << "pictures";
    }
    void cancelLeavesTheRecord()
    {
        QFETCH(QString, change);
        const QByteArray before = Stored();
        Open();
        // The last branch, for the pictures row, only ticks the box and chooses no file, because
        // choosing one writes to the record at once.
        if (change == "start") {
            W<QComboBox>("cbStartFrame")->setCurrentIndex(1);
        } else if (change == "storage") {
            W<QComboBox>("cbHisDataStorage")->setCurrentIndex(1);
            QVERIFY(Shown("editHisDataUDiskName"));
            QCOMPARE(W<QLineEdit>("editHisDataUDiskName")->text(), QString("HsData"));
        } else if (change == "user") {
            W<QCheckBox>("ckbEnableUser5")->click();
            W<QLineEdit>("editUser5Name")->setText("Bob");
        } else if (change == "model") {
            W<QComboBox>("cbModel")->setCurrentText("QN10100");
            W<QComboBox>("cbDisplayDirection")->setCurrentIndex(1);
        } else {
            W<QCheckBox>("ckbUseExternalPictrue")->click();
        }
        // Press is false here because the dialog closed as rejected, not because it stayed open.
        QVERIFY(!Press(QDialogButtonBox::Cancel));
        QCOMPARE(Stored(), before);
        QCOMPARE(int(Config().hmiStorage.dataOnUsb), 0);
        // Model and orientation are not part of the streamed configuration, so the comparison of
        // bytes cannot vouch for them.
        QCOMPARE(Panel().model, QString("QN07000"));
        QCOMPARE(int(Panel().orientation), 0);
        QVERIFY(!QNProject::IsBackupModified(4));
    }

    // The language box writes to the record as soon as its selection changes, so Cancel does not
    // take it back. That is why the rows of cancelLeavesTheRecord leave this box out.
    void defaultLanguageFollowsItsBoxAtOnce()
    {
        m_Project.Root()->multiLang->entries[1].used = true;
        Open();
        W<QComboBox>("cbCurLang")->setCurrentIndex(1);
        Press(QDialogButtonBox::Cancel);
        QCOMPARE(int(Config().hmiStart.defaultLanguage), 1);
    }

    void refusalsAtOk_data()
    {
        // Each row prepares exactly the state that gets past the earlier checks of OK and fails at
        // the one named.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("stage 1 without picture") << "stage1" << "未选择阶段1开机图片！";
        QTest::newRow("stage 2 without picture") << "stage2" << "未选择阶段2开机图片！";
        QTest::newRow("stage 1 picture of another size")
            << "size1" << "阶段1所选图片尺寸不是1024x600";
        QTest::newRow("stage 2 picture of another size")
            << "size2" << "阶段2所选图片尺寸不是800x480";
        // the 256th frame: its position 255 is the byte that stands for none
        QTest::newRow("start frame beyond one byte") << "frames" << "启动画面只能是前255个画面之一！";
        QTest::newRow("screen-saver frame beyond one byte") << "saver" << "屏保画面只能是前255个画面之一！";
    }
    void refusalsAtOk()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        if (setup == "frames" || setup == "saver") {
            // Adds 258 frames to the two from init: 260 in all, at positions 0 to 259, so that
            // position 255 can be selected below.
            for (int n = 8; n <= 265; ++n)
                m_Project.Editor()->NewFrame(n, "More");
        }
        const QByteArray before = Stored();
        Open();
        if (setup.startsWith("stage") || setup.startsWith("size")) {
            // Ticking external pictures also ticks both stages and the fitting to the screen. The
            // row stage1 needs nothing more: a stage is on and has no picture.
            W<QCheckBox>("ckbUseExternalPictrue")->click();
            QVERIFY(W<QCheckBox>("ckbEnUbootPic")->isChecked());
            QVERIFY(W<QCheckBox>("ckbFitScreenSize")->isChecked());
        }
        // Stage 1 gets its picture so that the check passes on to stage 2, which has none.
        if (setup == "stage2")
            Choose("btnUbootPictureSel", Picture("a.png", QSize(40, 30)));
        if (setup == "size1") {
            // Stage 2 is switched off so that only stage 1 is judged. With fitting off the 40x30
            // picture has to match the screen exactly, and the size asked for is 1024x600, that of
            // the model just selected and not of the one still stored.
            W<QCheckBox>("ckbEnKernelPic")->click();
            Choose("btnUbootPictureSel", Picture("a.png", QSize(40, 30)));
            W<QCheckBox>("ckbFitScreenSize")->click();
            W<QComboBox>("cbModel")->setCurrentText("QN10100");
        }
        if (setup == "size2") {
            // The mirror case: stage 1 off, stage 2 with a 40x30 picture and no fitting. The model
            // is unchanged, so 800x480 is asked for.
            W<QCheckBox>("ckbEnUbootPic")->click();
            Choose("btnKernelPictureSel", Picture("b.png", QSize(40, 30)));
            W<QCheckBox>("ckbFitScreenSize")->click();
        }
        if (setup == "frames")
            W<QComboBox>("cbStartFrame")->setCurrentIndex(255);
        if (setup == "saver") {
            W<QCheckBox>("ckbEnSrnSaverFrame")->click();
            W<QComboBox>("cbSrnSaverFrame")->setCurrentIndex(255);
        }
        // Taken right before OK, since a picture choice has already written the path of its copy;
        // any difference after this point would come from OK.
        const QByteArray picked = Stored();
        QVERIFY(!Ok());
        // Exactly one message: OK stops at the first problem. In the row stage1 both stages lack a
        // picture, yet only stage 1 is reported.
        QCOMPARE(m_Project.Ui()->MessageTexts(), QStringList{message});
        QCOMPARE(m_Project.Ui()->messages.first().title, QString("警告"));
        QCOMPARE(Stored(), picked);
        // The row size1 had selected QN10100, so this also shows that the refusal comes before the
        // model is written.
        QCOMPARE(Panel().model, QString("QN07000"));
        QVERIFY(!QNProject::IsBackupModified(4));
        // only the picture choice writes before OK (the project's copy)
        if (!setup.startsWith("size") && setup != "stage2")
            QCOMPARE(Stored(), before);
    }

    // A place on the U disk takes its name as one folder of the stick, and
    // the panel exports nothing under any other name: OK refuses such a
    // name there, and keeps a hidden one of a place in the local flash.
    void usbFolderNames_data()
    {
        // The rows differ in place as well as name: "a/b" is refused for place 1, the USB disk,
        // and accepted for place 0, the flash.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");   // empty: accepted
        const QString data = "历史数据的U盘名称须是一个文件夹名：不能为空，不能含有“/”、“\\”或“..”！";
        const QString alarms = "历史报警的U盘名称须是一个文件夹名：不能为空，不能含有“/”、“\\”或“..”！";
        QTest::newRow("data, one folder") << "cbHisDataStorage" << "editHisDataUDiskName" << 1 << "Line 2" << "";
        QTest::newRow("data, a path") << "cbHisDataStorage" << "editHisDataUDiskName" << 1 << "a/b" << data;
        QTest::newRow("data, out of the stick") << "cbHisDataStorage" << "editHisDataUDiskName" << 1 << ".." << data;
        QTest::newRow("data, no name") << "cbHisDataStorage" << "editHisDataUDiskName" << 1 << "" << data;
        QTest::newRow("data, kept in the flash") << "cbHisDataStorage" << "editHisDataUDiskName" << 0 << "a/b" << "";
        QTest::newRow("alarms, a Windows path")
            << "cbHisAlarmStorage" << "editHisAlarmUDiskName" << 1 << "a\\b" << alarms;
        QTest::newRow("alarms, one folder") << "cbHisAlarmStorage" << "editHisAlarmUDiskName" << 1 << "HA" << "";
    }
    void usbFolderNames()
    {
        QFETCH(QString, combo);
        QFETCH(QString, edit);
        QFETCH(int, place);
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QByteArray before = Stored();
        Open();
        W<QComboBox>(qPrintable(combo))->setCurrentIndex(place);
        // The name is set after the place, so that it is what OK sees whatever the field held when
        // the place changed.
        W<QLineEdit>(qPrintable(edit))->setText(name);
        if (!message.isEmpty()) {
            QVERIFY(!Ok());
            QCOMPARE(m_Project.Ui()->MessageTexts(), QStringList{message});
            // Neither the place nor the name may have reached the record, although both were
            // changed in the widgets.
            QCOMPARE(Stored(), before);
            return;
        }
        QVERIFY(Ok());
        QVERIFY(m_Project.Ui()->messages.isEmpty());
        const HMIStorage& storage = Config().hmiStorage;
        // One test body serves both storage kinds; this picks which pair of fields to read. In the
        // flash row the flag is 0 and the name "a/b" is still stored.
        const bool data = combo == "cbHisDataStorage";
        QCOMPARE(int(data ? storage.dataOnUsb : storage.alarmsOnUsb), place);
        QCOMPARE(data ? storage.dataFileName : storage.alarmFileName, name);
    }

    // Follows one dialog through three model choices, since the outcome depends on what was ticked
    // before. QN10200 has no external pictures: it clears both boxes and hides them. QN10100
    // offers the first box again but does not restore its tick, and the fitting box shows only
    // after that tick is set anew.
    void modelRule()
    {
        Open();
        W<QCheckBox>("ckbUseExternalPictrue")->click();
        W<QComboBox>("cbModel")->setCurrentText("QN10200");
        QVERIFY(!W<QCheckBox>("ckbUseExternalPictrue")->isChecked());
        QVERIFY(!W<QCheckBox>("ckbFitScreenSize")->isChecked());
        QVERIFY(!Shown("ckbUseExternalPictrue"));
        QVERIFY(!Shown("ckbFitScreenSize"));
        W<QComboBox>("cbModel")->setCurrentText("QN10100");
        QVERIFY(Shown("ckbUseExternalPictrue"));
        QVERIFY(!Shown("ckbFitScreenSize"));
        // Ticking again brings back the defaults, fitting and the second stage on, although the
        // change to QN10200 had cleared the fitting.
        W<QCheckBox>("ckbUseExternalPictrue")->click();
        QVERIFY(W<QCheckBox>("ckbFitScreenSize")->isChecked());
        QVERIFY(W<QCheckBox>("ckbEnKernelPic")->isChecked());
        QVERIFY(Shown("ckbFitScreenSize"));
    }

    void modelAndOrientationResizeTheProject_data()
    {
        // Orientation 1 swaps the sides: 800x480 becomes 480x800, and the 1024x600 of QN10100
        // becomes 600x1024.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("orientation only") << "QN07000" << 1 << QSize(480, 800);
        QTest::newRow("larger model") << "QN10100" << 0 << QSize(1024, 600);
        QTest::newRow("larger model, vertical") << "QN10100" << 1 << QSize(600, 1024);
    }
    void modelAndOrientationResizeTheProject()
    {
        QFETCH(QString, model);
        QFETCH(int, orientation);
        QFETCH(QSize, screen);
        Open();
        W<QComboBox>("cbModel")->setCurrentText(model);
        W<QComboBox>("cbDisplayDirection")->setCurrentIndex(orientation);
        QVERIFY(Ok());
        QCOMPARE(Panel().model, model);
        QCOMPARE(int(Panel().orientation), orientation);
        QCOMPARE(QSize(Panel().width, Panel().height), screen);
        // OK also has to resize the existing frames; changing only the panel parameters would
        // leave their scenes at the old size.
        QCOMPARE(m_Project.Editor()->frameList.first()->sceneRect().size().toSize(), screen);
    }

    void unknownModelOpensAsTheFirst()
    {
        // A model outside the table cannot be selected, so the box shows the first one. OK writes
        // what is shown, which replaces the unknown name even though the user changed nothing.
        Panel().model = "QN99999";
        Open();
        QCOMPARE(W<QComboBox>("cbModel")->currentText(), QString("QN07000"));
        QVERIFY(Ok());
        QCOMPARE(Panel().model, QString("QN07000"));
        QCOMPARE(QSize(Panel().width, Panel().height), QSize(800, 480));
    }

    void defaultUserList()
    {
        // users[5] is user 6. Default user 4 is disabled and so missing from the list, which makes
        // the box show NULL.
        Config().hmiUserPsw.users[5].enabled = 1;
        Config().hmiUserPsw.defaultUser = 4;   // a disabled user
        Open();
        QCOMPARE(Items("cbDefaultUser"), (QStringList{"NULL", "用户6"}));
        QCOMPARE(W<QComboBox>("cbDefaultUser")->currentText(), QString("NULL"));
        W<QCheckBox>("ckbEnableUser3")->click();
        W<QCheckBox>("ckbEnableUser1")->click();
        // A newly enabled user is appended, so the order is that of enabling and not of the
        // numbers: 6 from the record, then 3, then 1.
        QCOMPARE(Items("cbDefaultUser"), (QStringList{"NULL", "用户6", "用户3", "用户1"}));
        W<QComboBox>("cbDefaultUser")->setCurrentText("用户3");
        // Takes away the entry that is currently selected, so the box has to move to another one.
        W<QCheckBox>("ckbEnableUser3")->click();
        QCOMPARE(Items("cbDefaultUser"), (QStringList{"NULL", "用户6", "用户1"}));
        // Which entry the box moves to is left open. What counts is that OK stores the number
        // belonging to the text shown, so the text is read before the dialog closes.
        const QString left = W<QComboBox>("cbDefaultUser")->currentText();
        QVERIFY(Ok());
        QCOMPARE(int(Config().hmiUserPsw.defaultUser), Utility::GetUserLevel(left));
        QCOMPARE(int(Config().hmiUserPsw.users[0].enabled), 1);
        QCOMPARE(int(Config().hmiUserPsw.users[2].enabled), 0);
    }

    void userNamesFitTenBytes_data()
    {
        // An ASCII character counts one byte and a Chinese one two. Six Chinese characters make 12
        // bytes, so the sixth goes; "ab" with five makes 2 + 10 = 12 and is cut to 2 + 8 = 10.
        // Whole characters are dropped, not half ones.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ten ASCII characters") << "abcdefghij" << "abcdefghij";
        QTest::newRow("five Chinese characters") << "一二三四五" << "一二三四五";
        QTest::newRow("a sixth Chinese character") << "一二三四五六" << "一二三四五";
        QTest::newRow("mixed over ten bytes") << "ab一二三四五" << "ab一二三四";
    }
    void userNamesFitTenBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Config().hmiUserPsw.users[0].enabled = 1;
        Open();
        auto* name = W<QLineEdit>("editUser1Name");
        // Set by program and not typed: the limit acts on every change of the text, so pasted text
        // is cut as well.
        name->setText(typed);
        QCOMPARE(name->text(), kept);
        QVERIFY(Ok());
        QCOMPARE(Config().hmiUserPsw.users[0].name, kept);
    }

    void passwordsTakePrintableAsciiOnly_data()
    {
        // Refused characters are skipped one by one and the typing goes on: "ab c" gives "abc".
        // The ninth character is dropped in the same way, leaving eight.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and signs") << "aZ9!~" << "aZ9!~";
        QTest::newRow("a space is refused") << "ab c" << "abc";
        QTest::newRow("a Chinese character is refused") << "ab中d" << "abd";
        QTest::newRow("at most eight") << "123456789" << "12345678";
    }
    void passwordsTakePrintableAsciiOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Config().hmiUserPsw.users[0].enabled = 1;
        Open();
        auto* psw = W<QLineEdit>("editUser1Psw");
        // Empties the field of the stored password, which would otherwise precede the typed text
        // and use up part of the eight characters.
        psw->clear();
        // Typed as keys, since a character is refused as it is entered; setText would hand over
        // the whole string at once.
        Type(psw, typed);
        QCOMPARE(psw->text(), kept);
    }

    // Settings whose widgets are hidden for good come back from OK exactly
    // as stored, also where the widgets could not show the value.
    void hiddenSettingsPassThrough_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("baud rate 57600") << "baud";
        QTest::newRow("space parity") << "space";
        QTest::newRow("mark parity") << "mark";
        QTest::newRow("printer and port not offered") << "printer";
        QTest::newRow("font family not installed") << "font";
        QTest::newRow("font size beyond the list") << "fontsize";
        QTest::newRow("long hidden passwords") << "passwords";
        QTest::newRow("press effect off and coloured") << "press";
        QTest::newRow("download over Ethernet to another panel") << "download";
    }
    void hiddenSettingsPassThrough()
    {
        QFETCH(QString, setting);
        HMIConfig& config = Config();
        // Each branch plants a value that a list or field of the dialog might not offer or would
        // cut short. If OK read such a setting back from its widget, the stored value would be
        // replaced by the nearest one the widget can show.
        if (setting == "baud")
            config.hmiPrint.baudRate = 57600;
        else if (setting == "space")
            config.hmiPrint.parity = 4;
        else if (setting == "mark")
            config.hmiPrint.parity = 5;
        else if (setting == "printer") {
            config.hmiPrint.printerModel = "Other";
            config.hmiPrint.port = "COM9";
            config.hmiPrint.dataBits = 6;
            config.hmiPrint.stopBits = 3;
        } else if (setting == "font")
            config.hmiAlarm.barFont.setFamily("No Such Family 42");
        else if (setting == "fontsize")
            config.hmiAlarm.barFontSize = 250;
        else if (setting == "passwords") {
            config.hmiUserPsw.masterPassword = "123456";
            config.hmiUserPsw.uploadPassword = "abcdef";
            config.hmiUserPsw.usbUpdatePassword = "zzzzzz";
            config.hmiUserPsw.uploadAllowed = true;
        } else if (setting == "press") {
            config.hmiStart.pressEffect = false;
            config.hmiStart.pressEffectColor = QColor(9, 8, 7);
        } else {
            config.hmiDnld.mode = 1;
            config.hmiDnld.ip = QHostAddress("10.1.2.3");
            config.hmiDnld.port = 2000;
        }
        // Taken after planting the value. Comparing the whole stream also catches a change to a
        // setting the row does not name.
        const QByteArray before = Stored();
        Open();
        QVERIFY(Ok());
        QCOMPARE(Stored(), before);
    }

    void bootPictureChoiceCopiesOnce()
    {
        // Two earlier copies, differing in size and colour from the picture chosen later, so
        // neither matches it by content and the next free number is 2.
        QDir ext(g_ExtPiclibDir);
        QFile::copy(Picture("p0.png", QSize(5, 5), Qt::red), ext.filePath("ExtPic0.png"));
        QFile::copy(Picture("p1.jpg", QSize(6, 6), Qt::blue), ext.filePath("ExtPic1.jpg"));
        const QString chosen = Picture("a.bmp", QSize(30, 20), Qt::green);
        Open();
        W<QCheckBox>("ckbUseExternalPictrue")->click();
        Choose("btnUbootPictureSel", chosen);
        QCOMPARE(ExtPictures(), (QStringList{"ExtPic0.png", "ExtPic1.jpg", "ExtPic2.bmp"}));
        // Written by the choice itself, before any OK. The record holds the path of the project's
        // copy, while the field shows the file the user picked.
        QCOMPARE(Config().hmiStart.stage1Copy, ext.absoluteFilePath("ExtPic2.bmp"));
        QCOMPARE(W<QLineEdit>("LineEditPicturePath")->text(), chosen);
        // the same picture again, for the other stage: found by its content
        Choose("btnKernelPictureSel", chosen);
        // Still three files: the second stage refers to the copy made for the first instead of
        // adding ExtPic3.
        QCOMPARE(ExtPictures().size(), 3);
        QCOMPARE(Config().hmiStart.stage2Copy, ext.absoluteFilePath("ExtPic2.bmp"));
        // a file that is no picture is refused and copies nothing
        const QString bad = m_Project.App()->WriteFile("chosen/bad.png", "not a picture");
        // The suffix says PNG but the content is text, so it takes reading the file to refuse it.
        // The field keeps the path of the last valid choice.
        Choose("btnUbootPictureSel", bad);
        QCOMPARE(ExtPictures().size(), 3);
        QCOMPARE(W<QLineEdit>("LineEditPicturePath")->text(), chosen);
    }

    void okStartsTheConversionAfterWriting_data()
    {
        // A run is expected when at least one stage is on, and it is forced when the model
        // changes. In the last row both stages are switched off, and OK then records external
        // pictures as off too.
        QTest::addColumn<bool>("stage1");
        QTest::addColumn<bool>("stage2");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("forced");
        QTest::newRow("stage 1, same model") << true << false << "QN07000" << true << false;
        QTest::newRow("stage 1, another model") << true << false << "QN10100" << true << true;
        QTest::newRow("no stage: external pictures off") << false << false << "QN07000" << false << false;
    }
    void okStartsTheConversionAfterWriting()
    {
        QFETCH(bool, stage1);
        QFETCH(bool, stage2);
        QFETCH(QString, model);
        QFETCH(bool, runs);
        QFETCH(bool, forced);
        Open();
        W<QCheckBox>("ckbUseExternalPictrue")->click();
        // Ticking external pictures has switched both stages on, so a stage the row does not want
        // is clicked off; left on without a picture, it would make OK refuse.
        if (stage1)
            Choose("btnUbootPictureSel", Picture("a.png", QSize(40, 30)));
        else
            W<QCheckBox>("ckbEnUbootPic")->click();
        if (!stage2)
            W<QCheckBox>("ckbEnKernelPic")->click();
        W<QComboBox>("cbModel")->setCurrentText(model);
        HMIStart& start = Config().hmiStart;
        // Connected before OK, because the thread may start and even finish before Press returns.
        QSignalSpy started(&start, &QThread::started);
        QVERIFY(Ok());
        QCOMPARE(start.externalPictures, runs);
        QCOMPARE(start.forceConversion, forced);
        // Has to come before the count and the files are read, since the signal is emitted from
        // the new thread. It is also true when no thread was started, so the third row passes
        // here.
        QVERIFY(start.wait(60000));
        QCOMPARE(started.size(), runs ? 1 : 0);
        if (runs) {
            // the run saw the written record: the picture fitted to the new model
            QVERIFY(start.stage1Ready);
            // The 40x30 picture was stretched to the screen of the model just chosen: 1024x600 for
            // QN10100. A run started before the record was written would have used the old
            // 800x480.
            QCOMPARE(QImageReader(HMIStart::LogoDir() + "/uboot_logo.bmp").size(),
                     model == "QN10100" ? QSize(1024, 600) : QSize(800, 480));
        }
    }

    void runningConversionDisablesThePictureWidgets()
    {
        HMIStart& start = Config().hmiStart;
        Open();
        QVERIFY(W<QCheckBox>("ckbUseExternalPictrue")->isEnabled());
        W<QCheckBox>("ckbUseExternalPictrue")->click();
        // a conversion (the save's) starts while the dialog is open; the
        // logo mutex that the test holds keeps it running
        QMutexLocker hold(&g_LogoMutex);
        // Started directly and not through OK, as a save would do it while the dialog is open.
        start.start();
        QVERIFY(QTest::qWaitFor([&] { return start.isRunning(); }, 5000));
        // click does nothing on a disabled button, so the message shows that the button was still
        // enabled and that the handler itself checks for a running conversion. No copy may be made
        // then, as the conversion may be reading those files.
        Choose("btnUbootPictureSel", Picture("a.png", QSize(40, 30)));
        QCOMPARE(m_Project.Ui()->MessageTexts(), QStringList{"正在编译图片中，请等待！"});
        QVERIFY(ExtPictures().isEmpty());
        QVERIFY(Shown("pgbMakeBootImg"));
        QVERIFY(!W<QPushButton>("btnUbootPictureSel")->isEnabled());
        // The conversion is waiting for this mutex; if it were still held, the wait below would
        // only run into its time limit.
        hold.unlock();
        QVERIFY(start.wait(60000));
        // wait blocks without handling events, so the dialog may not have noticed the end yet.
        // qWaitFor runs the event loop until the progress bar is gone.
        QVERIFY(QTest::qWaitFor([&] { return !Shown("pgbMakeBootImg"); }, 5000));
        QVERIFY(W<QPushButton>("btnUbootPictureSel")->isEnabled());
        // a dialog opened while a conversion runs shows it at once
        hold.relock();
        start.start();
        QVERIFY(QTest::qWaitFor([&] { return start.isRunning(); }, 5000));
        // Open only overwrites the pointer, so the first dialog is removed here.
        delete m_Dlg;
        Open();
        QVERIFY(Shown("pgbMakeBootImg"));
        // The first dialog had this box enabled when it opened; this one finds the conversion
        // running and has to start with it disabled.
        QVERIFY(!W<QCheckBox>("ckbUseExternalPictrue")->isEnabled());
        hold.unlock();
        QVERIFY(start.wait(60000));
    }

    void helpOpensTheTopic()
    {
        HelpRecorder help;
        // Set before the click, which joins it with "::" and the path of the topic into a single
        // argument.
        g_HelpFile = "/help/QNTouch.chm";
        Open();
        W<QDialogButtonBox>("BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(help.arguments, (QList<QStringList>{{"/help/QNTouch.chm::/SystemSetting/HMIConfig.htm"}}));
    }

    void englishInterface()
    {
        // Installed before Open, because the dialog takes its texts while it is built, and removed
        // when the test ends, so that other tests see the source language again.
        ScopedTranslation english;
        QVERIFY(english.Loaded());
        Config().hmiUserPsw.users[1].enabled = 1;
        Open();
        auto* tabs = W<QTabWidget>("tabwHMIConfig");
        // the ampersand shows as itself, not as a shortcut mark
        QCOMPARE(tabs->tabText(2), QString("System alarms && Storage locations"));
        QCOMPARE(Items("cbDefaultUser"), (QStringList{"NULL", "User2"}));
        QCOMPARE(Items("cbHisDataStorage"), (QStringList{"Local Flash", "USB Flicker Drive"}));
        W<QComboBox>("cbDefaultUser")->setCurrentIndex(1);
        W<QComboBox>("cbHisDataStorage")->setCurrentIndex(1);
        QVERIFY(Ok());
        // The number has to be found in the translated "User2" as well as in 用户2.
        QCOMPARE(int(Config().hmiUserPsw.defaultUser), 2);
        // The place is stored as the text shown, so it follows the language of the interface;
        // dataOnUsb is what stays the same in both.
        QCOMPARE(Config().hmiStorage.dataPlace, QString("USB Flicker Drive"));
    }
};

// Supplies a main with a QApplication, which widgets need. The generated file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHMIConfigDlg)
#include "tst_hmiconfigdlg.moc"
