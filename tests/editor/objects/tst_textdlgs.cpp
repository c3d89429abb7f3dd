// The text display's and the text input's property dialogs, driven headless
// on real objects of a test project: the forms as built, the English
// captions, filling from the object, the stand-in text, the order of the
// checks at OK (the first refusal wins), the write-back into the preview
// copy, the keyboard choice, and the way through the main window's
// dispatcher to the object and the undo stack.
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "PlcAddr.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "texts/CharInput.h"
#include "texts/CharInputDlg.h"
#include "texts/CharShow.h"
#include "texts/CharShowDlg.h"
#include "ui_charinputdlg.h"
#include "ui_charshowdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

// Not hidden by the dialog, on whichever page it stands.

const QString FormatError = QStringLiteral("-输入格式错误");

} // namespace

// Runs each dialog against objects placed in a project that init() opens and cleanup() closes
// around every test and every data row, so no row sees another's edits. Most tests build a dialog
// directly, set its widgets by object name, press OK and read the dialog's copy through Value() or
// Preview(). Two go through the window's OpenPropertyDlg() instead, with a callback installed
// beforehand that plays the user. Refusals are read from the messages the project's test UI
// collects.
class TestTextDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // The control number is set before the object is placed. It shows up again in the dialog's ID
    // text, padded to four digits: 7 gives "AscS0007" for a display. No test here deletes the
    // returned object.
    CharShow* AddShow(qint16 number = 7)
    {
        auto* show = new CharShow(QRectF(-50, -25, 100, 50));
        show->SetControlNo(number);
        return m_Prj.Place(show);
    }

    // Counterpart of AddShow() with the same rectangle and default number. The ID text of an input
    // starts with "AscI", so 12 reads "AscI0012".
    CharInput* AddInput(qint16 number = 7)
    {
        auto* input = new CharInput(QRectF(-50, -25, 100, 50));
        input->SetControlNo(number);
        return m_Prj.Place(input);
    }

    // The dialog of a new object of `type` on frame 1.
    QDialog* OpenOn(int type)
    {
        // The data rows write the type as a plain number, 65565 where they mean the display. If
        // CharShow::Type ever differed from that, those rows would fall through to the input
        // dialog below. The caller owns the returned dialog; the tests hold it in a
        // QScopedPointer.
        if (type == CharShow::Type)
            return new CharShowDlg(AddShow());
        return new CharInputDlg(AddInput());
    }

    // Tests compare this whole list, not just its first entry, so a second message after the
    // expected one fails as well.
    QStringList Messages() const { return m_Prj.Ui()->MessageTexts(); }

private Q_SLOTS:
    // Qt Test calls this once, before the first test; the project itself is opened anew in init().
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        // Runs before every data row, not just every test function. The project has to be open and
        // settled before AddShow() or AddInput() can place anything in it.
        m_Prj.Open();
        m_Prj.Settle();
    }

    // Qt Test calls this after a failed test too. By then the test function has returned, so its
    // stack and scoped dialogs are destroyed before the project holding their objects is closed.
    void cleanup() { m_Prj.Close(); }

    // ---- The forms, before the dialogs fill anything ----

    void formsAsBuilt()
    {
        // The forms are set up on bare QDialogs, so the values checked below come from setupUi()
        // alone and not from the constructors of the real dialogs.
        QDialog show;
        Ui::CharShowDlg showForm;
        showForm.setupUi(&show);
        QDialog input;
        Ui::CharInputDlg inputForm;
        inputForm.setupUi(&input);
        // Object name, size, title and page count differ per form; the checks inside the loop hold
        // for both. The input has one page more than the display, 4 against 3.
        const QList<std::tuple<QDialog*, QString, QSize, QString, int>> forms{
            {&show, "CharShowDlg", QSize(660, 410), "文本显示", 3},
            {&input, "CharInputDlg", QSize(660, 460), "文本输入", 4}};
        for (const auto& [dialog, name, size, title, pages] : forms) {
            QCOMPARE(dialog->objectName(), name);
            QCOMPARE(dialog->size(), size);
            QCOMPARE(dialog->windowTitle(), title);
            QCOMPARE(Child<QTabWidget>(dialog, "tabControlSetting")->count(), pages);
            QCOMPARE(Child<QTabWidget>(dialog, "tabControlSetting")->currentIndex(), 0);
            QCOMPARE(Child<QTabWidget>(dialog, "tabTextImg")->currentIndex(), 0);
            QVERIFY(!Edit(dialog, "editControlID")->isEnabled());
            QCOMPARE(Child<QWidget>(dialog, "lbPrompt")->styleSheet(), QStringLiteral("color:green;"));
            // The range bounds the register use: at two characters per register, 64 characters
            // take 32 registers, the figure the monitor row of inputAcceptOrder expects in its
            // message.
            QCOMPARE(Spin(dialog, "spinNumChar")->minimum(), 1);
            QCOMPARE(Spin(dialog, "spinNumChar")->maximum(), 64);
            // The search is recursive and covers radio buttons as well as check boxes. With
            // nothing preselected in the form, any checked button in an opened dialog was set by
            // the dialog's own filling.
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        }
        QCOMPARE(inputForm.spinAutoCloseTime->value(), 10);
        QCOMPARE(inputForm.spinAutoCloseTime->minimum(), 1);
        // The list is empty in the form; the dialog adds the two keyboards itself, as inputOpens()
        // checks.
        QCOMPARE(inputForm.cbKeyBoard->count(), 0);
    }

    void englishCaptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::newRow("display title") << 65565 << "" << "Text Show";
        QTest::newRow("display swap") << 65565 << "ckbSwapByte" << "Swap high and low byte";
        QTest::newRow("display prompt") << 65565 << "lbPrompt"
                                        << "Display information of text stored in the monitor register";
        QTest::newRow("input title") << 65566 << "" << "Text Input";
        QTest::newRow("input count") << 65566 << "lbNumChar"
                                     << "Number of characters(Two characters represent one Chinese character):";
        QTest::newRow("input same address") << 65566 << "ckbWRAddrSame" << "Monitor Address Identical to Write Address";
        QTest::newRow("input keyboard") << 65566 << "lbKeyBoard" << "Keyboard:";
        QTest::newRow("input show swap") << 65566 << "ckbShowSwapByte" << "Display swap high and low byte";
    }

    void englishCaptions()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, english);
        // The translation has to be in place before the dialog is built, because the captions are
        // translated during construction.
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        QScopedPointer<QDialog> dialog(OpenOn(type));
        // Entry 3 is the last of the four flashing modes. It stands for the texts inside combo
        // boxes, which the caption rows do not reach.
        const QString mode = Combo(dialog.data(), "cbFlashingState")->itemText(3);
        // The caption is read after the translation is gone, so it must still carry the English
        // text it was given at construction.
        translation.Remove();
        QCOMPARE(mode, QStringLiteral("Background Switch"));
        QCOMPARE(Caption(dialog.data(), name), english);
    }

    // A picture chosen on the picture page, or a library choice cancelled,
    // names the picture list after the object ("AccS0007"), as an older
    // project's load names it, not after the dialog's ID text ("AscS0007").
    void pictureListTakesTheObjectsName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("idText");
        QTest::addColumn<QString>("name");
        QTest::newRow("display") << 65565 << "AscS0007" << "AccS0007";
        QTest::newRow("input") << 65566 << "AscI0007" << "AccI0007";
    }

    void pictureListTakesTheObjectsName()
    {
        QFETCH(int, type);
        QFETCH(QString, idText);
        QFETCH(QString, name);
        QScopedPointer<QDialog> dialog(OpenOn(type));
        QCOMPARE(Edit(dialog.data(), "editControlID")->text(), idText);
        // The explicit reference return type matters: without it the lambda would return a copy of
        // the list. Each call goes to the dialog's current value, so the same lambda serves before
        // and after a click. The two casts are needed because each dialog class has its own
        // Value().
        const auto list = [&]() -> const StcImgList& {
            if (type == CharShow::Type)
                return static_cast<CharShowDlg*>(dialog.data())->Value().data.imgList;
            return static_cast<CharInputDlg*>(dialog.data())->Value().data.imgList;
        };
        Child<QRadioButton>(dialog.data(), "rdoExtImgFile")->click();
        // The file name is the prepared answer to the file dialog. It must be set before the
        // click, since click() runs the whole selection before it returns.
        m_Prj.Ui()->fileName = TestSourceDir() + QStringLiteral("/fixtures/pictures/small.png");
        Child<QPushButton>(dialog.data(), "btnSelectImg")->click();
        QCOMPARE(list().paths.size(), 1);
        // The stored path lies in the external picture folder under a name starting with "ExtPic";
        // it is not the path of the fixture that was chosen.
        QVERIFY(list().paths.first().startsWith(g_ExtPiclibDir + "/ExtPic"));
        QCOMPARE(list().objectName, name);
        Child<QRadioButton>(dialog.data(), "rdoSysImgLib")->click();
        Child<QPushButton>(dialog.data(), "btnSelectImg")->click();   // the library dialog is cancelled
        QCOMPARE(list().objectName, name);
    }

    // Every page of the display's dialog, confirmed through the dispatcher,
    // comes back from a real project file: the display opened again is the
    // same object and writes the same panel records.
    void displayPagesComeBackFromTheProjectFile()
    {
        // number 0, which the display takes again when it is read
        CharShow* show = AddShow(0);
        m_Prj.Settle();
        // This only installs the callback; it runs once OpenPropertyDlg() below opens the dialog.
        // The result it returns stands for the user's answer, so PressOk() has to come before the
        // return.
        m_Prj.OnDialog<CharShowDlg>([](CharShowDlg* dialog) {
            Edit(dialog, "editReadAddr")->setText(QStringLiteral("HW20"));
            Spin(dialog, "spinNumChar")->setValue(9);
            Check(dialog, "ckbSwapByte")->setChecked(true);
            Check(dialog, "ckbPswShowMode")->setChecked(true);
            Combo(dialog, "cbBgStyle")->setCurrentIndex(3);
            Combo(dialog, "cbFlashingState")->setCurrentIndex(3);
            Check(dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(dialog, "editControlFlashingAddr")->setText(QStringLiteral("HW_Bit5.5"));
            Check(dialog, "ckbFontBold")->setChecked(true);
            // The nine positions are counted from top left to bottom right: this one must come
            // back as index 0, and the picture's bottom right as index 8.
            Child<QRadioButton>(dialog, "rdoTextTopLeft")->click();
            Check(dialog, "ckbEnFitControl")->setChecked(false);
            Spin(dialog, "spinImgMargin")->setValue(3);
            Child<QRadioButton>(dialog, "rdoImgBottomRight")->click();
            Check(dialog, "ckbShowGradeCtrl")->setChecked(true);
            // Each level has its own bit in the mask: box 3 gives 0x04 here, box 2 gives 0x02 in
            // inputWriteBack().
            Check(dialog, "ckbShowGrade3")->setChecked(true);
            PressOk(dialog);
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(show));
        QVERIFY(Messages().isEmpty());
        // Three byte arrays describe a display: its saved stream and its compiled records for
        // "V109" and for "V106". Comparing them also catches differences in fields that the single
        // checks below do not name.
        const auto records = [](CharShow* item) {
            return QByteArrayList{StreamBytes([&](QDataStream& s) { item->SaveToStream(s); }), Compile(item, "V109"),
                                  Compile(item, "V106")};
        };
        // Taken after OK and before the project is saved, as byte copies. The old pointer is not
        // used once the project has been opened again; only these bytes are.
        const QByteArrayList before = records(show);

        QString failure;
        QVERIFY2(m_Prj.SaveAndOpenAgain("texts.tq", &failure), qPrintable(failure));
        CharShow* opened = nullptr;
        for (Frame* frame : m_Prj.Editor()->frameList) {
            // Keeps the first display found on any frame. The project was opened fresh and this
            // test placed a single one, so the first is the one wanted.
            for (QGraphicsItem* item : frame->items())
                opened = opened ? opened : dynamic_cast<CharShow*>(item);
        }
        QVERIFY(opened);
        // The register name is kept apart from the number, so "HW20" typed in the dialog is "20"
        // here, and "HW_Bit5.5" below is "5.5".
        QCOMPARE(opened->readAddr.addrText, QStringLiteral("20"));
        QCOMPARE(int(opened->charCount), 9);
        QVERIFY(opened->swapBytes && opened->passwordMode);
        QCOMPARE(opened->face.texts[0], QStringLiteral("*********"));
        QCOMPARE(int(opened->face.bgStyle), 3);
        QCOMPARE(int(opened->flashing.mode), 3);
        QVERIFY(opened->flashing.bitUsed);
        QCOMPARE(opened->flashing.bit.addrText, QStringLiteral("5.5"));
        // 75 is QFont::Bold on the font weight scale that runs from 0 to 99.
        QCOMPARE(opened->face.styles[0].font.weight(), 75);
        QCOMPARE(opened->face.styles[0].alignment, Utility::IndexToAlign(0));
        QVERIFY(!opened->face.picture.stretch);
        QCOMPARE(int(opened->face.picture.margin), 3);
        QCOMPARE(opened->face.picture.alignment, Utility::IndexToAlign(8));
        QVERIFY(opened->conditions.showGradeCtrl.enable);
        QCOMPARE(int(opened->conditions.showGradeCtrl.userLevel), 0x04);
        QCOMPARE(records(opened), before);
    }

    // ---- The dialogs ----

    void displayOpens()
    {
        CharShow* show = AddShow(7);
        // The offset is filled in by hand because the dialog has no visible field for it; the end
        // of the test checks that OK does not reset it.
        show->useReadOffset = true;
        show->readOffsetAddr.regName = "HW";
        show->readOffsetAddr.addrText = "9";
        show->charCount = 6;
        show->swapBytes = true;
        CharShowDlg dialog(show);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("AscS0007"));
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Spin(&dialog, "spinNumChar")->value(), 6);
        QVERIFY(Check(&dialog, "ckbSwapByte")->isChecked());
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 4);
        for (const char* hidden : {"ckbROffsetAddr", "editROffsetAddr", "btnROffsetAddr", "ckbUNICODE", "editText"})
            QVERIFY2(!Shown(&dialog, hidden), hidden);
        QVERIFY(Shown(&dialog, "cbTextFont"));
        // The dialog works on a copy of its own, which carries the same control number. Edits
        // reach the object only when the caller applies them.
        QVERIFY(dialog.Preview() != show);
        QCOMPARE(dialog.Preview()->GetControlNo(), qint16(7));
        // The offset address is not offered and survives OK as stored.
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.Value().data.useReadOffset);
        QCOMPARE(dialog.Value().data.readOffsetAddr.addrText, QStringLiteral("9"));
    }

    void inputOpens()
    {
        CharInput* input = AddInput(12);
        // Values that differ from what a new object has, so that the checks below can tell filling
        // from the object apart from mere defaults. Keyboard 1 is the second list entry, the
        // pinyin one.
        input->keyboardKind = 1;
        input->minPressTime = 5;
        input->triggerOnPress = true;
        CharInputDlg dialog(input);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("AscI0012"));
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW0"));
        QVERIFY(Shown(&dialog, "editReadAddr"));
        // A new input monitors its write address, so the monitor field is visible but locked until
        // the same-address box is cleared.
        QVERIFY(!Edit(&dialog, "editReadAddr")->isEnabled());
        QCOMPARE(Combo(&dialog, "cbKeyBoard")->count(), 2);
        QCOMPARE(Combo(&dialog, "cbKeyBoard")->currentIndex(), 1);
        QCOMPARE(Combo(&dialog, "cbMinimumPressTime")->count(), 8);
        QCOMPARE(Combo(&dialog, "cbMinimumPressTime")->currentText(), QStringLiteral("5"));
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnPress")->isChecked());
        // The closing time is locked because confirmation is off on a new input; inputWriteBack()
        // ticks the confirmation box and finds it enabled.
        QVERIFY(!Child<QWidget>(&dialog, "spinAutoCloseTime")->isEnabled());
        // The pinyin keyboard takes the default font: no family, style or byte order choice.
        QVERIFY(!Combo(&dialog, "cbTextFont")->isEnabled());
        QVERIFY(!Check(&dialog, "ckbInputSwapByte")->isEnabled());
        QVERIFY(Combo(&dialog, "cbFontSize")->isEnabled());
        for (const char* hidden : {"ckbWOffsetAddr", "editWOffsetAddr", "ckbROffsetAddr", "btnROffsetAddr",
                                   "ckbUNICODE", "editText"})
            QVERIFY2(!Shown(&dialog, hidden), hidden);
    }

    // The stand-in text follows the count and the password mode at once.
    void sampleText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("text");
        // The same three cases run for both types. Thirty characters go past the alphabet: 26
        // letters, then it starts again with the remaining 4, "ABCD". One character is the
        // smallest count the form allows.
        for (int type : {65565, 65566}) {
            const QString kind = type == 65565 ? "display" : "input";
            QTest::newRow(qPrintable(kind + " 30")) << type << 30 << false << "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
            QTest::newRow(qPrintable(kind + " 30 password")) << type << 30 << true << QString(30, '*');
            QTest::newRow(qPrintable(kind + " 1")) << type << 1 << false << "A";
        }
    }

    void sampleText()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(bool, password);
        QFETCH(QString, text);
        QScopedPointer<QDialog> dialog(OpenOn(type));
        // OK is never pressed here. The preview must already show the new text when these two
        // setters return.
        Spin(dialog.data(), "spinNumChar")->setValue(count);
        Check(dialog.data(), "ckbPswShowMode")->setChecked(password);
        const QString shown = type == CharShow::Type ? static_cast<CharShowDlg*>(dialog.data())->Preview()->face.texts[0]
                                                     : static_cast<CharInputDlg*>(dialog.data())->Preview()->face.texts[0];
        QCOMPARE(shown, text);
    }

    // The input's OK: write address, monitor address (room for the whole
    // text each), touch bit, notification bit and register, display bit,
    // the notification value, the flashing bit; the first refusal wins.
    void inputAcceptOrder_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("read");      // "" monitor is the write address
        QTest::addColumn<QString>("touchBit");  // "" box unchecked
        QTest::addColumn<QString>("informReg");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("flashing");  // "" no flashing
        QTest::addColumn<QString>("message");   // "" accepted
        // A lone letter without register or number is refused by the word address fields and the
        // bit address fields alike, so one value serves for every column.
        const QString bad = "H";
        const QString b = "HW_Bit1.0";
        QTest::newRow("all valid") << "HW5" << 4 << "HW9" << b << "HW7" << b << b << "";
        // All the addresses are bad, yet only the write address may be reported. The later rows
        // mend one field after another to show which check comes next.
        QTest::newRow("write address first") << bad << 4 << bad << bad << bad << bad << bad << "写入地址" + FormatError;
        // Five characters round up to 3 registers. Starting at 65534 they would need 65534, 65535
        // and 65536, one past the end.
        QTest::newRow("write text beyond the register")
            << "HW65534" << 5 << "" << "" << "" << "" << ""
            << "写入地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用3个地址.";
        // Four characters take 2 registers, 65534 and 65535, which just fits. Together with the
        // row above this pins the limit to the exact register.
        QTest::newRow("4 bytes fit at the end") << "HW65534" << 4 << "" << "" << "" << "" << "" << "";
        QTest::newRow("monitor address") << "HW5" << 4 << bad << bad << "" << "" << "" << "监视地址" + FormatError;
        // 64 characters take 32 registers, so from 65510 the last would be 65541. The write
        // address is fine, which shows that the monitor address gets a range check of its own.
        QTest::newRow("monitor text beyond the register")
            << "HW5" << 64 << "HW65510" << "" << "" << "" << ""
            << "监视地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用32个地址.";
        QTest::newRow("same address is not parsed") << "HW5" << 4 << "" << bad << "" << "" << ""
                                                    << "触摸选项卡-控制位地址" + FormatError;
        QTest::newRow("notification register") << "HW5" << 4 << "" << "" << bad << bad << bad
                                               << "触摸选项卡-通知寄存器地址" + FormatError;
        QTest::newRow("display bit") << "HW5" << 4 << "" << "" << "" << bad << bad << "显示选项卡-控制位地址" + FormatError;
        QTest::newRow("flashing bit") << "HW5" << 4 << "" << "" << "" << "" << bad << "位控制闪烁地址" + FormatError;
    }

    void inputAcceptOrder()
    {
        QFETCH(QString, write);
        QFETCH(int, count);
        QFETCH(QString, read);
        QFETCH(QString, touchBit);
        QFETCH(QString, informReg);
        QFETCH(QString, showBit);
        QFETCH(QString, flashing);
        QFETCH(QString, message);
        CharInput* input = AddInput();
        CharInputDlg dialog(input);
        Spin(&dialog, "spinNumChar")->setValue(count);
        Edit(&dialog, "editWriteAddr")->setText(write);
        // The same-address box is set before the monitor text. While it is ticked the monitor
        // field follows the write address, so an address of its own belongs to the unticked state.
        Check(&dialog, "ckbWRAddrSame")->setChecked(read.isEmpty());
        if (!read.isEmpty())
            Edit(&dialog, "editReadAddr")->setText(read);
        // An empty text leaves the box unticked and the field empty; the rows rely on OK not
        // parsing an address whose box is off.
        auto condition = [&](const char* box, const char* edit, const QString& text) {
            Check(&dialog, box)->setChecked(!text.isEmpty());
            Edit(&dialog, edit)->setText(text);
        };
        condition("ckbTouchBitCtrl", "editTouchBitCtrl", touchBit);
        condition("ckbInformReg", "editInformRegAddr", informReg);
        // A valid value is given in every row, so that a refusal in this group can only come from
        // an address.
        Edit(&dialog, "editInformValue")->setText("3");
        condition("ckbShowBitCtrl", "editShowBitCtrl", showBit);
        if (!flashing.isEmpty()) {
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
            Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(&dialog, "editControlFlashingAddr")->setText(flashing);
        }
        PressOk(&dialog);
        if (message.isEmpty()) {
            QVERIFY2(m_Prj.Ui()->messages.isEmpty(), qPrintable(Messages().join('|')));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            const CharInputData& d = dialog.Value().data;
            // With the box ticked the monitor must equal the write address, though the row names
            // none. Otherwise mid(2) drops the "HW" in front: "HW9" is stored as "9".
            QCOMPARE(d.readAddr.addrText, read.isEmpty() ? d.writeAddr.addrText : read.mid(2));
            // Accepting sets this mark even though no dispatcher is involved. The refusal branch
            // below requires that no mark at all is set, so opening the dialog and failing a check
            // must not count as a change.
            QVERIFY(QNProject::IsBackupModified(5));
            return;
        }
        // Exactly one message: the checks stop at the first refusal instead of collecting all of
        // them.
        QCOMPARE(Messages(), QStringList{message});
        QCOMPARE(m_Prj.Ui()->messages.first().title, QStringLiteral("警告"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(!QNProject::AnyBackupModified());
        // The object still has the address it was created with, whatever had been typed before the
        // refusal.
        QCOMPARE(input->writeAddr.addrText, QStringLiteral("0"));
    }

    // The display's OK: monitor address (room for the whole text), display
    // bit, flashing bit.
    void displayAcceptOrder_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("flashing");
        QTest::addColumn<QString>("message");
        QTest::newRow("all valid") << "HW5" << 4 << "HW_Bit1.0" << "HW_Bit2.0" << "";
        QTest::newRow("monitor address first") << "H" << 4 << "H" << "H" << "监视地址" + FormatError;
        // Three characters round up to 2 registers, and from 65535 the second would be 65536. With
        // two characters, in the row below, the single register at the end is enough.
        QTest::newRow("text beyond the register") << "HW65535" << 3 << "" << ""
                                                  << "监视地址-地址超限!该寄存器的最大地址为: 65535, 当前数据类型占用2个地址.";
        QTest::newRow("one register at the end") << "HW65535" << 2 << "" << "" << "";
        QTest::newRow("display bit") << "HW5" << 4 << "H" << "H" << "显示选项卡-控制位地址" + FormatError;
        QTest::newRow("flashing bit") << "HW5" << 4 << "" << "H" << "位控制闪烁地址" + FormatError;
    }

    void displayAcceptOrder()
    {
        QFETCH(QString, read);
        QFETCH(int, count);
        QFETCH(QString, showBit);
        QFETCH(QString, flashing);
        QFETCH(QString, message);
        CharShowDlg dialog(AddShow());
        Spin(&dialog, "spinNumChar")->setValue(count);
        Edit(&dialog, "editReadAddr")->setText(read);
        // As in the input's test, an empty text means the box stays unticked and the address is
        // not checked.
        Check(&dialog, "ckbShowBitCtrl")->setChecked(!showBit.isEmpty());
        Edit(&dialog, "editShowBitCtrl")->setText(showBit);
        if (!flashing.isEmpty()) {
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(2);
            Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(&dialog, "editControlFlashingAddr")->setText(flashing);
        }
        PressOk(&dialog);
        if (message.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.Value().data.readAddr.addrText, read.mid(2));
            return;
        }
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // Everything OK writes lands in the copy; the object stays as it was.
    void inputWriteBack()
    {
        CharInput* input = AddInput();
        CharInputDlg dialog(input);
        // Typed while the same-address box is still ticked, as it is on a new input, so the
        // monitor field has to change along with it.
        Edit(&dialog, "editWriteAddr")->setText("HW20");
        // The monitor follows the write address while it is the same.
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW20"));
        // Clearing the box unlocks the field; only then does the monitor get an address of its
        // own, and 20 and 40 must stay apart after OK.
        Check(&dialog, "ckbWRAddrSame")->setChecked(false);
        QVERIFY(Edit(&dialog, "editReadAddr")->isEnabled());
        Edit(&dialog, "editReadAddr")->setText("HW40");
        Spin(&dialog, "spinNumChar")->setValue(10);
        Check(&dialog, "ckbInputSwapByte")->setChecked(true);
        Check(&dialog, "ckbShowSwapByte")->setChecked(true);
        Check(&dialog, "ckbNeedConfirm")->setChecked(true);
        QVERIFY(Child<QWidget>(&dialog, "spinAutoCloseTime")->isEnabled());
        Spin(&dialog, "spinAutoCloseTime")->setValue(25);
        Child<QRadioButton>(&dialog, "rdoBtnPress")->setChecked(true);
        // The entry's index is the stored time, so index 7, the last of the eight, is written as
        // 7.
        Combo(&dialog, "cbMinimumPressTime")->setCurrentIndex(7);
        Check(&dialog, "ckbTouchGradeCtrl")->setChecked(true);
        Check(&dialog, "ckbTouchGrade2")->setChecked(true);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CharInputData& d = dialog.Value().data;
        QCOMPARE(d.writeAddr.addrText, QStringLiteral("20"));
        QCOMPARE(d.readAddr.addrText, QStringLiteral("40"));
        QVERIFY(d.readEnabled && !d.readSameAsWrite);
        QCOMPARE(int(d.charCount), 10);
        QVERIFY(d.inputSwapBytes && d.showSwapBytes);
        QVERIFY(d.needConfirm);
        QCOMPARE(int(d.confirmTimeout), 25);
        QVERIFY(d.triggerOnPress);
        QCOMPARE(int(d.minPressTime), 7);
        QVERIFY(d.conditions.touchGradeCtrl.enable);
        QCOMPARE(int(d.conditions.touchGradeCtrl.userLevel), 0x02);
        // The object still has its initial address and 4 characters, although OK was accepted: the
        // dialog itself never writes to it.
        QCOMPARE(input->writeAddr.addrText, QStringLiteral("0"));
        QCOMPARE(int(input->charCount), 4);
    }

    // Switching the monitor off resets its address at OK; the same-address
    // box copies the write address record at once.
    void inputMonitorOff()
    {
        CharInput* input = AddInput();
        // The monitor gets an address of its own first. With "33" stored, an unset address after
        // OK can only come from the reset.
        input->readSameAsWrite = false;
        input->readAddr.addrText = "33";
        CharInputDlg dialog(input);
        Check(&dialog, "ckbEnRead")->setChecked(false);
        QVERIFY(!Shown(&dialog, "editReadAddr"));
        QVERIFY(!Shown(&dialog, "ckbWRAddrSame"));
        // Hiding the fields is immediate, while the address is checked only after OK, which must
        // also pass with the monitor off.
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.Value().data.readEnabled);
        QVERIFY(!dialog.Value().data.readAddr.IsSet());
    }

    // The pinyin keyboard takes the default font at 25 px and clears the
    // styles and the input byte order; back on the character keyboard they
    // are offered again, not restored.
    void keyboardChoice()
    {
        CharInput* input = AddInput();
        // Byte order, family and bold are all set beforehand, so that clearing them is visible. On
        // a plain input the checks below could pass without the keyboard choice doing anything.
        input->inputSwapBytes = true;
        input->face.styles[0].font = QFont("Arial");
        input->face.styles[0].font.setBold(true);
        CharInputDlg dialog(input);
        Combo(&dialog, "cbKeyBoard")->setCurrentIndex(1);
        // A reference into the dialog's value, not a copy, valid as long as the dialog lives. It
        // is read before OK, so the keyboard choice must change the value at once.
        const StcTextStyle& style = dialog.Value().data.face.styles[0];
        QCOMPARE(style.font.family(), Utility::GetFontSontiOrSimSun().family());
        QCOMPARE(style.font.pixelSize(), 25);
        QVERIFY(!style.font.bold());
        QVERIFY(!Check(&dialog, "ckbInputSwapByte")->isChecked());
        QVERIFY(!Check(&dialog, "ckbFontBold")->isEnabled());
        // Returning to the first keyboard only unlocks the boxes. Bold stays off, and after OK the
        // byte order is off too, although the input came in with both on.
        Combo(&dialog, "cbKeyBoard")->setCurrentIndex(0);
        QVERIFY(Check(&dialog, "ckbFontBold")->isEnabled());
        QVERIFY(!Check(&dialog, "ckbFontBold")->isChecked());
        PressOk(&dialog);
        QCOMPARE(int(dialog.Value().data.keyboardKind), 0);
        QVERIFY(!dialog.Value().data.inputSwapBytes);
    }

    // The text objects' help is in the input and display folder.
    void helpTopic_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topic");
        QTest::newRow("display") << 65565 << "::/Controls/InputShow/CharShow.htm";
        QTest::newRow("input") << 65566 << "::/Controls/InputShow/CharInput.htm";
    }

    void helpTopic()
    {
        QFETCH(int, type);
        QFETCH(QString, topic);
        QScopedPointer<QDialog> dialog(OpenOn(type));
        // The recorder has to exist before the click, so that the help call is caught and its
        // arguments kept.
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.data(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        // Only the end is compared, because what stands before "::" is not part of the topic. The
        // inner value(0) yields an empty string if the call had no arguments, so the check fails
        // cleanly instead of asserting.
        QVERIFY2(runner.arguments.value(0).value(0).endsWith(topic), qPrintable(runner.arguments.value(0).value(0)));
    }

    void throughDispatcher_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("display OK") << 65565 << true;
        QTest::newRow("display Cancel") << 65565 << false;
        QTest::newRow("input OK") << 65566 << true;
        QTest::newRow("input Cancel") << 65566 << false;
    }

    void throughDispatcher()
    {
        QFETCH(int, type);
        QFETCH(bool, confirm);
        // The cast gives both branches of the conditional a common type; CharShow* and CharInput*
        // do not convert to each other.
        HButton* object = type == CharShow::Type ? static_cast<HButton*>(AddShow(3)) : AddInput(3);
        const int steps = Stack()->count();
        // Installed before OpenPropertyDlg() is called, which is when it runs. Both cases make the
        // same edits, so with Cancel the test shows that they are dropped and not merely that
        // nothing was changed.
        m_Prj.Ui()->onExec = [&](QDialog* dialog) {
            Spin(dialog, "spinNumChar")->setValue(8);
            Check(dialog, "ckbPswShowMode")->setChecked(true);
            if (confirm)
                PressOk(dialog);
            else
                Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Cancel)->click();
            return dialog->result();
        };
        // Reads the object itself, not the dialog's copy. It is called again after undo and redo
        // on the same pointer, so the undo step has to change the object in place and not replace
        // it.
        auto state = [&]() -> std::pair<int, QString> {
            if (auto* show = dynamic_cast<CharShow*>(object))
                return {show->charCount, show->face.texts[0]};
            auto* input = static_cast<CharInput*>(object);
            return {input->charCount, input->face.texts[0]};
        };
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        if (!confirm) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(state(), std::make_pair(4, QStringLiteral("ABCD")));
            return;
        }
        // Count and password mode are two edits but a single step, so one undo takes both back.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(state(), std::make_pair(8, QStringLiteral("********")));
        // The values from the copy are applied to the object without disturbing its number.
        QCOMPARE(object->GetControlNo(), qint16(3));
        Stack()->undo();
        QCOMPARE(state(), std::make_pair(4, QStringLiteral("ABCD")));
        Stack()->redo();
        QCOMPARE(state(), std::make_pair(8, QStringLiteral("********")));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestTextDialogs)
#include "tst_textdlgs.moc"
