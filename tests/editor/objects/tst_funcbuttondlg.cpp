// The function button's property dialog driven headless on a real function
// button of a test project: the function list (every entry stores its own
// function, though the list has no 21), the options each function shows
// and the trigger its choice sets, the recipe CSV settings (separate
// passwords, no built-in one), the checks at OK as one table in their order
// (a value typed for another data type among them), and the way through the
// main window's dispatcher with its undo step.
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "PlcAddr.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "functions/FuncButton.h"
#include "functions/FuncButtonDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QValidator>
#include <QtTest>

namespace {

// Chooses the list entry of function `index` as a user does.
void Choose(QWidget* dialog, int index)
{
    // The entry is looked up by its stored function, since position and function part after 20:
    // function 26 sits at position 25. For a function the list lacks, findData gives -1 and the
    // box ends with no selection.
    QComboBox* list = Combo(dialog, "cbFunc");
    list->setCurrentIndex(list->findData(index));
}

// Object names of the export rows: start ratio, ratio count, file name with its suffix label, and
// the three ways to form the name. The options test checks them as one group, so a row added to
// the form for the export belongs here too.
const char* const ExportWidgets[] = {"lbStartRatio", "spinBoxStartRatio", "lbRatioNumber", "spinBoxRatioNumber",
                                     "lbFileName",   "lineEditFileName",  "lbSuffix",      "rdoBtnFixedName",
                                     "rdoBtnIndex",  "rdoBtnTime"};

} // namespace

// The project in m_Prj is opened and closed around each data row, so a test may change its
// languages and buttons freely. Most tests build the dialog on the stack, edit its widgets by
// object name, call accept() and read Value(). Two go through the window's dispatcher instead,
// with a handler that plays the user.
class TestFuncButtonDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // The number 7 is what the form shows as FBtn0007, and what the dispatcher test expects to
    // find unchanged after OK. The function is stored before the button is placed, so a dialog
    // built afterwards opens on it.
    FuncButton* AddButton(quint8 function = 0)
    {
        auto* button = new FuncButton(QRectF(-40, -20, 80, 40));
        button->SetControlNo(7);
        button->function = function;
        return m_Prj.Place(button);
    }

    // Texts of the message boxes recorded so far in this test. An empty list after accept() means
    // that OK raised no objection.
    QStringList Messages() const { return m_Prj.Ui()->MessageTexts(); }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    // Runs before every data row. The interface language is a global, so it is set again here: the
    // expected window title and messages are the Chinese ones.
    void init()
    {
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open();
        m_Prj.Settle();
    }

    // QtTest calls this after a failed check as well, where the test function has returned early,
    // so the next row still starts with a project of its own.
    void cleanup() { m_Prj.Close(); }

    // ---- The form ----

    void formAsBuilt()
    {
        FuncButtonDlg dialog(AddButton());
        QCOMPARE(dialog.size(), QSize(660, 475));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("功能按钮"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("FBtn0007"));
        QCOMPARE(Child<QTabWidget>(&dialog, "tabControlSetting")->currentWidget(), Child<QWidget>(&dialog, "basictab"));
        // The two ranges belong together: the start counts from 0 to 499, the number of ratios
        // from 1 to 500.
        QCOMPARE(Spin(&dialog, "spinBoxStartRatio")->maximum(), 499);
        QCOMPARE(Spin(&dialog, "spinBoxRatioNumber")->minimum(), 1);
        QCOMPARE(Spin(&dialog, "spinBoxRatioNumber")->maximum(), 500);
        // The press time counts tenths of a second, so 70 stands for 7 s. The widget is a spin box
        // in spite of its prefix.
        QCOMPARE(Spin(&dialog, "cbMinimumPressTime")->maximum(), 70);
        QLineEdit* password = Edit(&dialog, "lineEditPassword");
        QCOMPARE(password->maxLength(), 8);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // the default recipe-CSV password of the editor's setting
        QCOMPARE(password->text(), QStringLiteral("907518"));
        // letters and digits only
        QString typed = QStringLiteral("ab-1");
        // validate() takes the text and the cursor position by reference and may change both,
        // which is why they are variables and the text is assigned again before the second call.
        int at = 0;
        // Invalid, rather than Intermediate, means that further typing can't mend the text: the
        // line edit refuses the hyphen at the keyboard.
        QCOMPARE(password->validator()->validate(typed, at), QValidator::Invalid);
        typed = QStringLiteral("aB3");
        QCOMPARE(password->validator()->validate(typed, at), QValidator::Acceptable);
        // Help opens the button's own topic and leaves the dialog open.
        HelpRecorder runner;
        // The recorder has to exist before the click. It then holds one list of arguments for each
        // start of the help, and the topic is looked for at the end of the first argument,
        // whatever path stands before it.
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        QVERIFY2(runner.arguments.value(0).value(0).endsWith("::/Controls/ButtonLight/FuncButton.htm"),
                 qPrintable(runner.arguments.value(0).value(0)));
        QCOMPARE(dialog.result(), 0);
    }

    void englishCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        // An empty object name asks Caption for the title of the dialog itself; the other rows
        // name a widget.
        QTest::newRow("window title") << "" << "Function Button";
        QTest::newRow("trigger") << "groupBox" << "Trigger Mode";
        QTest::newRow("password") << "ckbPassword" << "Password protection";
        QTest::newRow("file name") << "lbFileName" << "Export file name:";
        QTest::newRow("replace all") << "rdoBtnReplaceAll" << "Replace All";
        QTest::newRow("prompt") << "lbPrompt" << "Trigger a function of the touch screen";
    }

    void englishCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        // The translation must be in place before the dialog is built, because the widgets get
        // their captions then. It is removed before the comparison, so the English text has to be
        // the one already stored in the widget.
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        FuncButtonDlg dialog(AddButton());
        translation.Remove();
        QCOMPARE(Caption(&dialog, name), english);
    }

    // ---- The function list ----

    void functionList_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("caption");
        const QList<FuncButton::Function>& functions = FuncButton::Functions();
        // A function added to the list or dropped from it fails here first. The captions below,
        // the loop's bound and the position of the gap then need the same change.
        QCOMPARE(functions.size(), 26);
        const char* const captions[] = {
            "用户登录",     "注销用户登录", "切换语言",     "关背景灯",     "设置屏保时间", "重新启动",
            "设置时间日期", "触摸声音开关", "报警声音开关", "清除历史报警", "清除历史数据", "手动保存数据",
            "手动保存参数", "当前配方组号", "当前配方配比", "写入配方",     "读取配方",     "当前配方保存",
            "配方读取并保存", "重载配方",   "触摸校准",     "确认报警",     "清除选中报警", "编辑配方",
            "导入CSV配方数据", "导出CSV配方数据"};
        for (int entry = 0; entry < 26; ++entry) {
            // Restores the gap at 21: entry 20 is function 20, entry 21 is function 22 and entry
            // 25 is function 26.
            const int function = entry < 21 ? entry : entry + 1;
            QTest::newRow(captions[entry]) << entry << function << QString::fromUtf8(captions[entry]);
        }
    }

    // The entry holds its function: from "确认报警" on the entry's position
    // is one less than the function's index, and "导出CSV配方数据" stores 26.
    void functionList()
    {
        QFETCH(int, entry);
        QFETCH(int, function);
        QFETCH(QString, caption);
        FuncButtonDlg dialog(AddButton());
        QComboBox* list = Combo(&dialog, "cbFunc");
        QCOMPARE(list->count(), 26);
        QCOMPARE(list->itemText(entry), caption);
        list->setCurrentIndex(entry);
        // The export refuses an empty file name at OK, so every row gets a usable one. The other
        // functions don't read the box.
        Edit(&dialog, "lineEditFileName")->setText(QStringLiteral("Recipe"));
        dialog.accept();
        QCOMPARE(Messages(), QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(dialog.Value().data.function), function);
        // and a button of that function opens on that entry
        FuncButtonDlg again(AddButton(quint8(function)));
        // The way back: the stored function has to be turned into a position again, so function 26
        // must select entry 25 and not run past the end of the list.
        QCOMPARE(Combo(&again, "cbFunc")->currentIndex(), entry);
    }

    // Which options a function shows, and the trigger its choice sets.
    void options_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("language");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("import");
        QTest::addColumn<bool>("exportRows");
        // True where choosing the function sets the trigger to release, false where it sets press.
        // Functions that open a keypad or an entry of their own, such as the screen saver time or
        // the recipe group, are among those on release.
        QTest::addColumn<bool>("release");
        QTest::newRow("login") << 0 << false << false << false << false << true;
        QTest::newRow("language") << 2 << true << false << false << false << false;
        QTest::newRow("screen saver") << 4 << false << false << false << false << true;
        QTest::newRow("restart") << 5 << false << false << false << false << false;
        QTest::newRow("date and time") << 6 << false << false << false << false << true;
        QTest::newRow("recipe group") << 13 << false << false << false << false << true;
        QTest::newRow("recipe ratio") << 14 << false << false << false << false << true;
        QTest::newRow("confirm alarm") << 22 << false << false << false << false << false;
        QTest::newRow("import") << 25 << false << true << true << false << false;
        QTest::newRow("export") << 26 << false << true << false << true << false;
    }

    void options()
    {
        QFETCH(int, function);
        QFETCH(bool, language);
        QFETCH(bool, password);
        QFETCH(bool, import);
        QFETCH(bool, exportRows);
        QFETCH(bool, release);
        // Function 3 is in none of the rows, so the choice below is a real change of the list's
        // index and its signal is sent. A row equal to the starting function would test nothing.
        FuncButton* object = AddButton(3);
        // Stored against the default of function 3, which is press. A dialog that ran the user's
        // choice while loading would lose this value.
        object->actOnPress = false;
        FuncButtonDlg dialog(object);
        // the stored trigger, not the one choosing function 3 sets
        QVERIFY(Radio(&dialog, "rdoBtnRelease")->isChecked());
        Choose(&dialog, function);
        QCOMPARE(VisibleIn(&dialog, "cbSwitchLang"), language);
        QCOMPARE(VisibleIn(&dialog, "lbSwitchLang"), language);
        QCOMPARE(VisibleIn(&dialog, "ckbPassword"), password);
        QCOMPARE(VisibleIn(&dialog, "groupBoxImportSelect"), import);
        for (const char* name : ExportWidgets)
            QCOMPARE(VisibleIn(&dialog, name), exportRows);
        QVERIFY(VisibleIn(&dialog, "groupBox"));
        // Both radio buttons are read, so a state with neither or both of them checked fails too.
        QCOMPARE(Radio(&dialog, "rdoBtnRelease")->isChecked(), release);
        QCOMPARE(Radio(&dialog, "rdoBtnPress")->isChecked(), !release);
        // the choice reaches the value only at OK
        QCOMPARE(dialog.Value().data.function, quint8(3));
    }

    // Only the project's languages in use are offered to switch to.
    void switchLanguages()
    {
        // Marked before the dialog is built, as the box is filled from the languages in use at
        // that time. With this entry the project has two of them.
        m_Prj.Root()->multiLang->entries[2].used = true;
        FuncButton* object = AddButton(FuncButton::SwitchLanguage);
        object->switchLang = 1;
        FuncButtonDlg dialog(object);
        QComboBox* languages = Combo(&dialog, "cbSwitchLang");
        QCOMPARE(languages->count(), 2);
        // The stored number and the position in the box agree in both directions: 1 opens on
        // position 1, and position 0 chosen below is stored as 0.
        QCOMPARE(languages->currentIndex(), 1);
        languages->setCurrentIndex(0);
        dialog.accept();
        QCOMPARE(dialog.Value().data.switchLang, quint8(0));
    }

    // ---- The recipe CSV settings ----

    // Import and export keep their own settings; a switch between them
    // shows the stored ones again, and OK writes only the chosen one's.
    void csvSettings()
    {
        // The two sets of settings are given different passwords and modes, so that a widget
        // filled from the wrong set shows. The export's protection stays off, which is what the
        // box must show after the switch.
        FuncButton* object = AddButton(FuncButton::ImportCsvRecipe);
        object->importProtected = true;
        object->importPassword = QStringLiteral("imp1");
        object->importMode = 1;
        object->exportPassword = QStringLiteral("exp2");
        object->exportNameMode = 2;
        FuncButtonDlg dialog(object);
        QVERIFY(Check(&dialog, "ckbPassword")->isChecked());
        QVERIFY(VisibleIn(&dialog, "lineEditPassword"));
        QCOMPARE(Edit(&dialog, "lineEditPassword")->text(), QStringLiteral("imp1"));
        QVERIFY(Radio(&dialog, "rdoBtnAppend")->isChecked());
        Edit(&dialog, "lineEditPassword")->setText(QStringLiteral("typed"));

        // Import and export share the password box and its check box. The choice loads them from
        // the stored values of the chosen function; the text typed a moment ago is not kept
        // anywhere.
        Choose(&dialog, FuncButton::ExportCsvRecipe);
        QVERIFY(!Check(&dialog, "ckbPassword")->isChecked());
        QVERIFY(!VisibleIn(&dialog, "lineEditPassword"));
        QCOMPARE(Edit(&dialog, "lineEditPassword")->text(), QStringLiteral("exp2"));
        QVERIFY(Radio(&dialog, "rdoBtnTime")->isChecked());
        QCOMPARE(Edit(&dialog, "lineEditFileName")->text(), QStringLiteral("Recipe"));

        Choose(&dialog, FuncButton::ImportCsvRecipe);
        QCOMPARE(Edit(&dialog, "lineEditPassword")->text(), QStringLiteral("imp1"));   // the typed one is gone

        Choose(&dialog, FuncButton::ExportCsvRecipe);
        // These edits follow the last choice of a function, because a further choice would load
        // the stored values over them. Checking the box also brings the password field into view.
        Check(&dialog, "ckbPassword")->setChecked(true);
        QVERIFY(VisibleIn(&dialog, "lineEditPassword"));
        Edit(&dialog, "lineEditPassword")->setText(QStringLiteral("New9"));
        Spin(&dialog, "spinBoxStartRatio")->setValue(12);
        Spin(&dialog, "spinBoxRatioNumber")->setValue(40);
        Edit(&dialog, "lineEditFileName")->setText(QStringLiteral("Line2"));
        Radio(&dialog, "rdoBtnIndex")->setChecked(true);
        dialog.accept();
        QCOMPARE(Messages(), QStringList());
        const FuncButtonData& d = dialog.Value().data;
        QCOMPARE(d.function, quint8(26));
        QVERIFY(d.exportProtected);
        QCOMPARE(d.exportPassword, QStringLiteral("New9"));
        QCOMPARE(d.exportStartRatio, qint16(12));
        QCOMPARE(d.exportRatioCount, qint16(40));
        QCOMPARE(d.exportFileName, QStringLiteral("Line2"));
        QCOMPARE(d.exportNameMode, quint8(1));
        // Nobody touched the trigger: choosing the export set it to press.
        QVERIFY(d.actOnPress);
        // the import's settings as they were
        QVERIFY(d.importProtected);
        QCOMPARE(d.importPassword, QStringLiteral("imp1"));
        QCOMPARE(d.importMode, qint16(1));
    }


    // Each function's options chosen through the dispatcher, with a face,
    // a text in each language and the touch and display pages, then the
    // project saved to a real file and opened again: the fields come back,
    // and so do the project record and the panel records.
    void pagesComeBackFromTheProjectFile_data()
    {
        QTest::addColumn<int>("function");
        QTest::newRow("export CSV recipe data") << int(FuncButton::ExportCsvRecipe);
        QTest::newRow("import CSV recipe data") << int(FuncButton::ImportCsvRecipe);
        QTest::newRow("switch language") << int(FuncButton::SwitchLanguage);
    }

    void pagesComeBackFromTheProjectFile()
    {
        QFETCH(int, function);
        // Texts are typed for two languages below, so both entries must be in use before the
        // dialog opens. The count is stored separately from the flags and has to agree with them.
        for (int i = 0; i < 2; ++i)
            m_Prj.Root()->multiLang->entries[i].used = true;
        m_Prj.Root()->multiLang->count = 2;
        FuncButton* object = AddButton(0);
        object->SetControlNo(0);   // the number it takes again when it is read
        m_Prj.Settle();
        // Only registers the handler; it runs when OpenPropertyDlg opens the dialog below. Its
        // return value stands for the result of the dialog, so it hands back what accept() reached
        // rather than a fixed Accepted.
        m_Prj.OnDialog<FuncButtonDlg>([function](FuncButtonDlg* dialog) {
            // Must come first: the choice loads the stored CSV settings into the widgets and sets
            // the trigger, and would undo edits made before it.
            Choose(dialog, function);
            if (function == FuncButton::SwitchLanguage) {
                Combo(dialog, "cbSwitchLang")->setCurrentIndex(1);
            } else {
                Check(dialog, "ckbPassword")->setChecked(true);
                Edit(dialog, "lineEditPassword")->setText(QStringLiteral("Pw12"));
            }
            if (function == FuncButton::ImportCsvRecipe)
                Radio(dialog, "rdoBtnAppend")->setChecked(true);
            if (function == FuncButton::ExportCsvRecipe) {
                Spin(dialog, "spinBoxStartRatio")->setValue(12);
                Spin(dialog, "spinBoxRatioNumber")->setValue(40);
                Edit(dialog, "lineEditFileName")->setText(QStringLiteral("Line2"));
                Radio(dialog, "rdoBtnTime")->setChecked(true);
            }
            // stored against the trigger the choice set
            Radio(dialog, "rdoBtnRelease")->setChecked(true);
            Combo(dialog, "cbBgStyle")->setCurrentIndex(2);
            Child<QTextEdit>(dialog, "editText")->setPlainText(QStringLiteral("Go"));
            // Changing the language has to put "Go" away for language 0 before the box takes the
            // text of language 1. If it didn't, "Los" would replace it or end in the wrong place.
            Combo(dialog, "cbLang")->setCurrentIndex(1);
            Child<QTextEdit>(dialog, "editText")->setPlainText(QStringLiteral("Los"));
            Check(dialog, "ckbTouchBitCtrl")->setChecked(true);
            // The dialog splits the typed address into register HW_Bit and text 3.2; the check
            // after reopening compares the two parts separately.
            Edit(dialog, "editTouchBitCtrl")->setText(QStringLiteral("HW_Bit3.2"));
            Spin(dialog, "cbMinimumPressTime")->setValue(7);
            Check(dialog, "ckbShowGradeCtrl")->setChecked(true);
            // Grade 8 is the highest bit of the level mask: 1 shifted by 7 gives the 0x80 expected
            // below.
            Check(dialog, "ckbShowGrade8")->setChecked(true);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(Messages(), QStringList());
        // Three views of one button: the project record and the panel records for V109 and V106.
        // The panel records catch a field that is saved well but reaches the panel differently
        // after reading.
        const auto records = [](FuncButton* item) {
            return QByteArrayList{StreamBytes([&](QDataStream& s) { item->SaveToStream(s); }),
                                  Compile(item, "V109"), Compile(item, "V106")};
        };
        // Taken before the project is opened again; after that the button is a new object and has
        // to be looked up.
        const QByteArrayList before = records(object);

        QString failure;
        QVERIFY2(m_Prj.SaveAndOpenAgain("funcbutton.tq", &failure), qPrintable(failure));
        FuncButton* opened = nullptr;
        for (Frame* frame : m_Prj.Editor()->frameList) {
            // Keeps the first function button found in any frame. The project holds one, so the
            // order of frames and items doesn't matter.
            for (QGraphicsItem* item : frame->items())
                opened = opened ? opened : dynamic_cast<FuncButton*>(item);
        }
        QVERIFY(opened);
        QCOMPARE(int(opened->function), function);
        QVERIFY(!opened->actOnPress);
        QCOMPARE(int(opened->switchLang), function == FuncButton::SwitchLanguage ? 1 : 0);
        const bool exportCsv = function == FuncButton::ExportCsvRecipe;
        const bool import = function == FuncButton::ImportCsvRecipe;
        QCOMPARE(opened->importProtected, import);
        // The settings of the function not chosen must still be a new button's. With the export
        // chosen, the import keeps the default password although the same text box was edited.
        QCOMPARE(opened->importPassword, import ? QStringLiteral("Pw12") : QStringLiteral("907518"));
        QCOMPARE(int(opened->importMode), import ? 1 : 0);
        QCOMPARE(opened->exportProtected, exportCsv);
        QCOMPARE(opened->exportPassword, exportCsv ? QStringLiteral("Pw12") : QStringLiteral("907518"));
        QCOMPARE(int(opened->exportStartRatio), exportCsv ? 12 : 0);
        QCOMPARE(int(opened->exportRatioCount), exportCsv ? 40 : 1);
        QCOMPARE(opened->exportFileName, exportCsv ? QStringLiteral("Line2") : QStringLiteral("Recipe"));
        QCOMPARE(int(opened->exportNameMode), exportCsv ? 2 : 0);
        QCOMPARE(int(opened->face.bgStyle), 2);
        QCOMPARE(opened->face.texts[0], QStringLiteral("Go"));
        QCOMPARE(opened->face.texts[1], QStringLiteral("Los"));
        QVERIFY(opened->conditions.touchBitCtrl.enable);
        QCOMPARE(opened->conditions.touchBitCtrl.address, PlcAddr(false, "HW_Bit", "3.2", 0));
        QCOMPARE(int(opened->minPressTime), 7);
        QVERIFY(opened->conditions.showGradeCtrl.enable);
        QCOMPARE(int(opened->conditions.showGradeCtrl.userLevel), 0x80);
        const QByteArrayList after = records(opened);
        // Compared one by one, so the failure message tells where the first differing byte of the
        // record lies.
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(after.at(i) == before.at(i), qPrintable(FirstDifference(after.at(i), before.at(i))));
    }

    // ---- OK ----

    void acceptChecks_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("protect");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("informValue");   // null: no notification register
        QTest::addColumn<int>("informType");
        QTest::addColumn<QString>("flashBit");       // empty: no flashing
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("refusal");        // empty: accepted
        const QString warning = QStringLiteral("警告");
        const QString note = QStringLiteral("提示");
        const QString emptyName = QStringLiteral("导出CSV配方数据的文件名称不能为空!");
        const QString badName = QStringLiteral("导出CSV配方数据的文件名称中不能包含下列一下任何字符之一:\n\\:?\"/*<>|");
        const QString noPassword = QStringLiteral("密码保护的密码不能为空!");
        const QString emptyValue = QStringLiteral("触摸选项卡-通知寄存器-设置值 不能为空!");
        const QString outOfRange = QStringLiteral("触摸选项卡-通知寄存器-设置值-设置的数值超限!");
        // The @ marks a refusal whose text is not written out here: acceptChecks passes the rest,
        // as the name of the field, to AddressFailure and compares with the text it builds.
        const QString flash = QStringLiteral("@位控制闪烁地址");
        // Default-constructed and therefore null, which acceptChecks takes as "leave the
        // notification register off". An empty text that isn't null switches the register on with
        // an empty value.
        const QString none;
        const QString good = QStringLiteral("HW_Bit3.2");
        // Word 65536 is one more than 16 bits can hold, so the address is well formed but out of
        // range.
        const QString bad = QStringLiteral("HW_Bit65536.0");
        QTest::newRow("export, a plain name") << 26 << "Recipe" << false << "" << none << 0 << "" << "" << "";
        QTest::newRow("export, empty name") << 26 << "" << false << "" << none << 0 << "" << warning << emptyName;
        QTest::newRow("export, a slash") << 26 << "a/b" << false << "" << none << 0 << "" << note << badName;
        // The length limit shares its message with the forbidden characters: 127 characters pass,
        // 128 are refused.
        QTest::newRow("export, 128 characters") << 26 << QString(128, 'x') << false << "" << none << 0 << "" << note << badName;
        QTest::newRow("export, 127 characters") << 26 << QString(127, 'x') << false << "" << none << 0 << "" << "" << "";
        QTest::newRow("import protected without password") << 25 << "" << true << "" << none << 0 << "" << warning << noPassword;
        QTest::newRow("import protected with one") << 25 << "" << true << "ab1" << none << 0 << "" << "" << "";
        QTest::newRow("export protected without password") << 26 << "R" << true << "" << none << 0 << "" << warning << noPassword;
        // The password is checked by the chosen function and not by the state of the box: for the
        // restart it is ticked with no password, and OK passes.
        QTest::newRow("another function: the hidden box is not read") << 5 << "" << true << "" << none << 0 << "" << "" << "";
        // Type 0 is 16 bits unsigned and ends at 65535. The next row gives the same value with
        // type 1, where it fits.
        QTest::newRow("70000 left for 16 bits") << 5 << "" << false << "" << "70000" << 0 << "" << warning << outOfRange;
        QTest::newRow("70000 for 32 bits") << 5 << "" << false << "" << "70000" << 1 << "" << "" << "";
        QTest::newRow("-5 for 16 bits unsigned") << 5 << "" << false << "" << "-5" << 0 << "" << warning
                                                 << "触摸选项卡-通知寄存器-设置值-常数设置错误!";
        QTest::newRow("flashing bit") << 5 << "" << false << "" << none << 0 << bad << warning << flash;
        // in their order
        QTest::newRow("the value before the file name") << 26 << "" << false << "" << "" << 0 << "" << warning << emptyValue;
        // The rows from here on break two rules at once, and the expected text tells which check
        // ran first. Together they fix the order: notification value, file name, password,
        // flashing bit.
        QTest::newRow("the file name before the password") << 26 << "" << true << "" << none << 0 << "" << warning << emptyName;
        QTest::newRow("the password before the flashing bit") << 25 << "" << true << "" << none << 0 << bad << warning << noPassword;
        QTest::newRow("a good flashing bit") << 5 << "" << false << "" << "9" << 2 << good << "" << "";
    }

    void acceptChecks()
    {
        QFETCH(int, function);
        QFETCH(QString, fileName);
        QFETCH(bool, protect);
        QFETCH(QString, password);
        QFETCH(QString, informValue);
        QFETCH(int, informType);
        QFETCH(QString, flashBit);
        QFETCH(QString, title);
        QFETCH(QString, refusal);
        FuncButtonDlg dialog(AddButton());
        // The function is chosen before the texts are set, since the choice loads the shared
        // password box and would overwrite them.
        Choose(&dialog, function);
        Edit(&dialog, "lineEditFileName")->setText(fileName);
        // Set for every function, also where the box is hidden, to show that hidden input has no
        // say at OK.
        Check(&dialog, "ckbPassword")->setChecked(protect);
        Edit(&dialog, "lineEditPassword")->setText(password);
        if (!informValue.isNull()) {
            Check(&dialog, "ckbInformReg")->setChecked(true);
            Edit(&dialog, "editInformRegAddr")->setText(QStringLiteral("HW20"));
            // typed while the box says 32 bits, then the type chosen
            Combo(&dialog, "cbInformDataType")->setCurrentIndex(1);
            Edit(&dialog, "editInformValue")->setText(informValue);
            // The type changes after the value was entered, so 70000 stays in the field when the
            // type returns to 16 bits. It is then up to OK to refuse it.
            Combo(&dialog, "cbInformDataType")->setCurrentIndex(informType);
        }
        if (!flashBit.isEmpty()) {
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
            Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(&dialog, "editControlFlashingAddr")->setText(flashBit);
        }
        dialog.accept();
        if (refusal.isEmpty()) {
            QCOMPARE(Messages(), QStringList());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(int(dialog.Value().data.function), function);
            if (!informValue.isNull())
                QCOMPARE(dialog.Value().data.conditions.informWord.value, informValue);
            return;
        }
        // A refused OK leaves the dialog open with its result at 0, which is the value of
        // Rejected.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // One message, also in the rows that break two rules: the checks stop at the first
        // failure.
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(m_Prj.Ui()->messages.at(0).icon, QMessageBox::Warning);
        QCOMPARE(m_Prj.Ui()->messages.at(0).title, title);
        if (refusal.startsWith('@'))
            refusal = AddressFailure(refusal.mid(1), false, flashBit);
        QCOMPARE(m_Prj.Ui()->messages.at(0).text, refusal);
        QVERIFY(!QNProject::IsBackupModified(5));
    }

    // ---- Through the main window's dispatcher ----

    void dispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void dispatcher()
    {
        QFETCH(bool, confirm);
        FuncButton* object = AddButton(FuncButton::ExportCsvRecipe);
        // Counted after the button was placed, so that only what the dialog adds is measured.
        const int steps = Stack()->count();
        m_Prj.OnDialog<FuncButtonDlg>([&](FuncButtonDlg* dialog) {
            Choose(dialog, FuncButton::ImportCsvRecipe);
            Check(dialog, "ckbPassword")->setChecked(true);
            Edit(dialog, "lineEditPassword")->setText(QStringLiteral("k3"));
            Radio(dialog, "rdoBtnAppend")->setChecked(true);
            // Cancel comes after all the edits, so the checks below prove that the widgets work on
            // a value of the dialog's own and not on the button.
            if (!confirm)
                return int(QDialog::Rejected);
            dialog->accept();
            return dialog->result();
        });
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        if (!confirm) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(object->function, quint8(26));
            QVERIFY(!object->importProtected);
            return;
        }
        // Function, protection, password and mode go into a single step, so one undo takes all of
        // them back.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->function, quint8(25));
        QVERIFY(object->importProtected);
        QCOMPARE(object->importPassword, QStringLiteral("k3"));
        QCOMPARE(object->importMode, qint16(1));
        // The number belongs to the button and must survive the dialog's value being written into
        // it.
        QCOMPARE(object->GetControlNo(), qint16(7));
        Stack()->undo();
        QCOMPARE(object->function, quint8(26));
        QCOMPARE(object->importPassword, QStringLiteral("907518"));
        Stack()->redo();
        QCOMPARE(object->importPassword, QStringLiteral("k3"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after the
// class because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFuncButtonDlg)
#include "tst_funcbuttondlg.moc"
