// The pieces every object property dialog is built from, driven on a small
// dialog that places them: the condition boxes (load and write-back, pair
// exclusion, the accept steps and the clearing of hidden addresses), the
// language and text-library rows, the per-language text style rows, the
// face and flashing rows and the picture rows.
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HelpRecorder.h"
#include "HMI.h"
#include "ImgItem.h"
#include "MainWindow.h"
#include "MultiLang.h"
#include "ObjectTypeRegistry.h"
#include "PlcAddr.h"
#include "ShapeDlg.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TextLibSet.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/BitButtonDlg.h"
#include "buttons/FrameButton.h"
#include "buttons/FrameButtonDlg.h"
#include "buttons/WordButton.h"
#include "buttons/WordButtonDlg.h"
#include "WholeTexts.h"
#include "common/ConditionsPage.h"
#include "common/DisplayConditionBox.h"
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/NotificationBox.h"
#include "common/ObjectConditions.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "common/PressTimeRow.h"
#include "common/PropertyDialogKit.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "common/TouchConditionBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// Shown on its own page (a page that is not the current tab does not count).
bool VisibleInParent(QWidget* dialog, const QString& name)
{
    // isVisibleTo the direct parent asks whether the widget itself has been hidden, so the answer
    // holds before the dialog is shown and for a widget on a background tab. isVisible() would
    // give false in both cases.
    QWidget* widget = Child<QWidget>(dialog, name);
    return widget->isVisibleTo(widget->parentWidget());
}

// Makes one T per name as a child of parent, which deletes it. The object name is what lets Child,
// and the Find functions under test, pick the widget up later.
template<typename T>
void Add(QWidget* parent, const QStringList& names)
{
    for (const QString& name : names)
        (new T(parent))->setObjectName(name);
}

QStringList Numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The order is row by row from the top left, and the index carries meaning: TopRight is 2,
// CenterRight is 5 and BottomRight is 8. The tests compare these indexes with
// Utility::IndexToAlign, Utility::AlignToIndex and the position lists of the widget sets, so
// reordering the names breaks them.
QStringList Positions(const QString& prefix)
{
    QStringList names;
    for (const char* place : {"TopLeft", "TopCenter", "TopRight", "CenterLeft", "Center", "CenterRight", "BottomLeft",
                              "BottomCenter", "BottomRight"})
        names << prefix + place;
    return names;
}

// A dialog with the pieces of a one-state button form: the touch page and
// the display page on two tabs, the other rows on the dialog itself, with
// or without the minimum press time.
QDialog* NewForm(bool withPressTime = true)
{
    // The dialog has no parent, so the caller owns it; the tests hold it in a QScopedPointer.
    auto* dialog = new QDialog;
    auto* tabs = new QTabWidget(dialog);
    tabs->setObjectName("tabs");
    auto* touch = new QWidget;
    auto* display = new QWidget;
    // The first page added to a QTabWidget becomes the current one, so the touch page starts in
    // front and the display page starts hidden.
    tabs->addTab(touch, "touch");
    tabs->addTab(display, "display");
    new TouchConditionBox(touch);
    new NotificationBox(touch);
    // Without this row the dialog has no cbMinimumPressTime, the form on which ConditionsPage has
    // to leave the press time it is handed unchanged.
    if (withPressTime)
        new PressTimeRow(touch);
    new DisplayConditionBox(display);

    new FaceRows(dialog);
    new FlashingRows(dialog);
    new LanguageRow(dialog);
    new TextLibraryRow(dialog);
    new TextStyleRows(dialog);
    new PictureSourceRow(dialog);
    new PictureRows(dialog);
    Add<QGraphicsView>(dialog, {"gvPreview"});
    return dialog;
}

// The piece of that class a NewForm dialog places.
template<typename T>
T& Piece(QDialog* dialog)
{
    // The piece is looked up by its class name used as object name. The reference belongs to the
    // dialog and ends with it.
    return *Child<T>(dialog, T::staticMetaObject.className());
}

// The tests expect an edit to show exactly this text again after the parsed address was loaded, so
// it has to be spelled the way the edits write an address, not merely in a form the parser takes.
const QString GoodBit = QStringLiteral("HW_Bit10.1");
const QString GoodWord = QStringLiteral("HW20");

// texts is indexed by language first and by state second. Languages without a list keep the
// default of StcTextLib, and lists beyond LangCount are ignored. states is stored as given, even
// if it disagrees with the length of the lists; textLibraryFill depends on that to build libraries
// whose count and texts do not match.
StcTextLib Library(const QString& name, int states, const QList<QStringList>& texts)
{
    StcTextLib lib;
    lib.name = name;
    lib.stateCount = qint16(states);
    for (int lang = 0; lang < texts.size() && lang < StcTextLib::LangCount; ++lang)
        lib.texts[lang] = texts[lang];
    return lib;
}

// Makes `page` the current page of its tab widget, and that tab widget's
// page the current one of the tab widget holding it.
void ShowPage(QWidget* page)
{
    // The walk goes from the page outwards and does not stop at the first tab widget, so a page
    // nested in another tab widget has its outer page brought to the front as well.
    for (QWidget* w = page; w && w->parentWidget(); w = w->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so a page's tab widget is its
        // grandparent, not its parent. The cast gives null for a missing grandparent, which ends
        // the step harmlessly.
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget())) {
            // A tab widget has other descendants at the same depth; indexOf returns -1 for a
            // widget that is not one of its pages.
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        }
    }
}

// The property dialog of a button of `type` on `object`.
QDialog* MakeDialog(int type, QGraphicsItem* object)
{
    // The casts are static, so type must be the type the object was created with; a mismatch is
    // not detected here. A type other than the first two is taken as a frame button. The dialog
    // gets no parent and belongs to the caller.
    switch (type) {
    case BitButton::Type:
        return new BitButtonDlg(static_cast<BitButton*>(object), nullptr);
    case WordButton::Type:
        return new WordButtonDlg(static_cast<WordButton*>(object), nullptr);
    default:
        return new FrameButtonDlg(static_cast<FrameButton*>(object), nullptr);
    }
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope. The test table needs it to store an ObjectConditions in a column and
// fetch it again.
Q_DECLARE_METATYPE(ObjectConditions)

class TestDialogPages : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Answers the modal dialogs and colour choices the pieces open: onExec runs in place of a
    // dialog and gives its result, colour is the colour picked, and execed collects the dialogs
    // that were run. A test sets these before the click that needs them.
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;

    // Writes each entry up to MaxLangCount, not just the first count, so a call with 1 also
    // switches off languages that an earlier test had switched on. Entries are named L1, L2 and so
    // on, counted from one.
    void UseLanguages(int count)
    {
        MultiLang* langs = m_Root->multiLang;
        for (int i = 0; i < MultiLang::MaxLangCount; ++i) {
            langs->entries[i].used = i < count;
            langs->entries[i].name = QStringLiteral("L%1").arg(i + 1);
        }
        langs->count = quint8(count);
    }

private Q_SLOTS:
    // One project for the whole run: the data tables parse addresses too.
    void initTestCase()
    {
        // The folders are set up before the root is opened, and m_App is a member so that they
        // last until the root has been closed again in cleanupTestCase.
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        m_Root = OpenSettledRoot();
    }

    void cleanupTestCase()
    {
        // Runs once after the last test. m_App is still alive here, since it goes only with the
        // test object itself.
        CloseTestRoot(m_Root);
    }

    void init()
    {
        // Runs before each data row, so answers and counts in the fake start fresh and execed
        // counts one row's dialogs. The project itself is shared, which is why the language count
        // and the text libraries are put back here by hand; a test that needs more sets them after
        // this.
        m_Ui.reset(new FakeUiService);
        UseLanguages(1);
        m_Root->textLibSet->libs.clear();
    }

    // reset(new ...) builds the new object before it deletes the old one. Emptying the pointer
    // here means two fakes do not exist at the same time when init makes the next.
    void cleanup() { m_Ui.reset(); }

    // ---- Conditions ----

    void conditionsRoundTrip_data()
    {
        QTest::addColumn<ObjectConditions>("record");
        QTest::addColumn<int>("pressTime");

        ObjectConditions off;
        off.showBanSign = false;
        QTest::newRow("nothing on") << off << 0;

        // The touch and notification bits use state 0 and the display bit uses state 1, so the row
        // covers both radio buttons of such a pair.
        ObjectConditions bits;
        bits.touchBitCtrl.enable = true;
        bits.touchBitCtrl.address = ParsedAddr(false, GoodBit);
        bits.touchBitCtrl.activeState = false;
        bits.informBit.enable = true;
        bits.informBit.address = ParsedAddr(false, GoodBit);
        bits.informBit.value = false;
        bits.showBitCtrl.enable = true;
        bits.showBitCtrl.address = ParsedAddr(false, GoodBit);
        bits.showBitCtrl.activeState = true;
        QTest::newRow("bit conditions") << bits << 70;

        // The level masks have bits set at both ends (0x81 is bits 0 and 7) and in the middle
        // (0x5A is bits 1, 3, 4 and 6), so a mask shifted by one or cut short does not come back
        // equal. The value is negative with a fraction to show that its text is kept as typed,
        // together with data type 6.
        ObjectConditions levels;
        levels.touchGradeCtrl.enable = true;
        levels.touchGradeCtrl.userLevel = 0x81;
        levels.reloginOnLowLevel = true;
        levels.informWord.enable = true;
        levels.informWord.address = ParsedAddr(true, GoodWord);
        levels.informWord.dataType = 6;
        levels.informWord.value = QStringLiteral("-2.5");
        levels.showGradeCtrl.enable = true;
        levels.showGradeCtrl.userLevel = 0x5A;
        QTest::newRow("levels and register") << levels << 3;

        // as an older editor may have stored them: loading unchecks neither
        // condition of a pair
        ObjectConditions pairs;
        pairs.touchBitCtrl.enable = true;
        pairs.touchBitCtrl.address = ParsedAddr(false, GoodBit);
        pairs.touchGradeCtrl.enable = true;
        pairs.touchGradeCtrl.userLevel = 0x03;
        pairs.informBit.enable = true;
        pairs.informBit.address = ParsedAddr(false, GoodBit);
        pairs.informWord.enable = true;
        pairs.informWord.address = ParsedAddr(true, GoodWord);
        pairs.informWord.value = QStringLiteral("7");
        pairs.showBitCtrl.enable = true;
        pairs.showBitCtrl.address = ParsedAddr(false, GoodBit);
        pairs.showGradeCtrl.enable = true;
        pairs.showGradeCtrl.userLevel = 0x10;
        QTest::newRow("both of each pair") << pairs << 0;
    }

    // What Load shows, WriteBack gives back: every flag, mask, state and value.
    void conditionsRoundTrip()
    {
        // The path is that of a dialog: Load and Connect on opening, then the two checks and
        // WriteBack at OK. Loading reads one record and OK fills another, so a value that matches
        // at the end must have passed through the widgets.
        QFETCH(ObjectConditions, record);
        QFETCH(int, pressTime);
        QScopedPointer<QDialog> dialog(NewForm());
        ConditionsPage page(dialog.data());
        // A copy, because the page keeps the pointer and its slots write through it. The fetched
        // record stays untouched as the expected result, and the copy must outlive the page's use
        // of it.
        ObjectConditions loaded = record;
        page.Load(&loaded, pressTime);
        // Connect follows Load so that filling the boxes does not set off the reactions to a
        // user's click. In the row with both of each pair on, the pair exclusion would otherwise
        // uncheck one of the two during loading.
        page.Connect();

        // Seven types, so the valid indexes are 0 to 6; other tests select 2 and 6.
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbInformDataType")->count(), 7);
        QCOMPARE(Edit(dialog.data(), "editTouchBitCtrl")->text(),
                 record.touchBitCtrl.address.IsSet() ? GoodBit : QString());
        QCOMPARE(Edit(dialog.data(), "editInformRegAddr")->text(),
                 record.informWord.address.IsSet() ? GoodWord : QString());

        // The flags shown by radio buttons and the ban sign start as the opposite of what is
        // expected. If WriteBack skipped one of them, the comparison below would fail instead of
        // passing on a lucky default.
        ObjectConditions out;
        out.showBanSign = !record.showBanSign;
        out.touchBitCtrl.activeState = !record.touchBitCtrl.activeState;
        out.informBit.value = !record.informBit.value;
        out.showBitCtrl.activeState = !record.showBitCtrl.activeState;
        // 99 is none of the press times in the table (0, 70, 3), so an unwritten value is noticed.
        quint8 press = 99;
        QString failure;
        // CheckAddresses does more than check: it also changes the addresses in the record it is
        // given. It therefore gets out, the record compared below, and has to run before WriteBack
        // as in a dialog.
        QVERIFY(page.CheckAddresses(out, &failure));
        QVERIFY(page.CheckInformValue(&failure));
        page.WriteBack(out, &press);
        // Taking the type from loaded still tests something: filling the data-type box must not
        // have changed the type in the record the page is bound to.
        out.informWord.dataType = loaded.informWord.dataType;   // written by its slot, not at OK

        QCOMPARE(out.touchBitCtrl.enable, record.touchBitCtrl.enable);
        QCOMPARE(out.touchBitCtrl.activeState, record.touchBitCtrl.activeState);
        QCOMPARE(out.touchBitCtrl.address == record.touchBitCtrl.address, true);
        QCOMPARE(out.showBanSign, record.showBanSign);
        QCOMPARE(out.touchGradeCtrl.enable, record.touchGradeCtrl.enable);
        QCOMPARE(out.touchGradeCtrl.userLevel, record.touchGradeCtrl.userLevel);
        QCOMPARE(out.reloginOnLowLevel, record.reloginOnLowLevel);
        QCOMPARE(out.informBit.enable, record.informBit.enable);
        QCOMPARE(out.informBit.value, record.informBit.value);
        QCOMPARE(out.informWord.enable, record.informWord.enable);
        QCOMPARE(out.informWord.value, record.informWord.value);
        QCOMPARE(out.informWord.dataType, record.informWord.dataType);
        QCOMPARE(out.informWord.address == record.informWord.address, true);
        QCOMPARE(out.showBitCtrl.enable, record.showBitCtrl.enable);
        QCOMPARE(out.showBitCtrl.activeState, record.showBitCtrl.activeState);
        QCOMPARE(out.showGradeCtrl.enable, record.showGradeCtrl.enable);
        QCOMPARE(out.showGradeCtrl.userLevel, record.showGradeCtrl.userLevel);
        QCOMPARE(int(press), pressTime);
    }

    // A form with the press time loads it (and the ban sign with the
    // levels); a form without it leaves the press time alone.
    void conditionsFormNames()
    {
        // Connect is not called here: WriteBack reads the widgets directly, so an unchecked box
        // reaches the record without a slot.
        QScopedPointer<QDialog> bitForm(NewForm(true));
        ConditionsPage bitPage(bitForm.data());
        ObjectConditions record;
        // The level condition is on so that the ban sign box is shown; it is hidden while both
        // touch conditions are off.
        record.touchGradeCtrl.enable = true;
        // Starts as true so that the false expected at the end can only come from the box that is
        // unchecked below.
        record.showBanSign = true;
        bitPage.Load(&record, 12);
        QCOMPARE(Child<QSpinBox>(bitForm.data(), "cbMinimumPressTime")->value(), 12);
        QVERIFY(VisibleInParent(bitForm.data(), "ckbEnInvalidFlag"));
        Check(bitForm.data(), "ckbEnInvalidFlag")->setChecked(false);
        bitPage.WriteBack(record);
        QVERIFY(!record.showBanSign);

        QScopedPointer<QDialog> wordForm(NewForm(false));
        ConditionsPage wordPage(wordForm.data());
        wordPage.Load(&record, 12);
        // Differs from the 12 handed to Load. On a form without the box, neither Load nor
        // WriteBack may fail over the missing widget, and 44 coming back shows that the loaded
        // number was not passed through either.
        quint8 press = 44;
        wordPage.WriteBack(record, &press);
        QCOMPARE(press, quint8(44));
    }

    void pairsAndVisibility_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("secondRow");   // shown with the second box, hidden once the first takes over
        QTest::addColumn<QStringList>("firstRow");

        // The box named first is the one checked last, the one that wins: here the bit condition
        // replaces the level condition. ckbEnInvalidFlag is listed with the winner in both touch
        // rows because either touch box shows it.
        QTest::newRow("touch level over bit")
            << "ckbTouchBitCtrl" << "ckbTouchGradeCtrl"
            << QStringList{"ckbEnPswWhenLowerGrade", "ckbTouchGrade1", "ckbTouchGrade8"}
            << QStringList{"lbTouchBitCtrl", "editTouchBitCtrl", "btnTouchBitCtrl", "lbTouchValidState",
                           "rdoTouchValidState0", "rdoTouchValidState1", "ckbEnInvalidFlag"};
        QTest::newRow("touch bit over level")
            << "ckbTouchGradeCtrl" << "ckbTouchBitCtrl"
            << QStringList{"editTouchBitCtrl", "btnTouchBitCtrl", "rdoTouchValidState1"}
            << QStringList{"ckbEnPswWhenLowerGrade", "ckbTouchGrade3", "ckbEnInvalidFlag"};
        QTest::newRow("notification word over bit")
            << "ckbInformReg" << "ckbInformBit"
            << QStringList{"lbInformBitAddr", "editInformBitAddr", "btnInformBitAddr", "lbInformState",
                           "rdoInformState0", "rdoInformState1"}
            << QStringList{"lbInformRegAddr", "editInformRegAddr", "btnInformRegAddr", "lbInformDataType",
                           "cbInformDataType", "lbInformValue", "editInformValue"};
        QTest::newRow("display level over bit")
            << "ckbShowGradeCtrl" << "ckbShowBitCtrl"
            << QStringList{"lbShowBitCtrl", "editShowBitCtrl", "btnShowBitCtrl", "lbShowValidState",
                           "rdoShowValidState0", "rdoShowValidState1"}
            << QStringList{"ckbShowGrade1", "ckbShowGrade8"};
    }

    // Checking one box of a pair unchecks the other and swaps the rows;
    // the invalid sign stays while either touch box is on.
    void pairsAndVisibility()
    {
        // Three steps: the second box is checked and shows its widgets, the first is checked and
        // takes over, then the first is unchecked and its widgets go. Visibility is asked against
        // the direct parent, so the display page is tested without bringing it to the front.
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, secondRow);
        QFETCH(QStringList, firstRow);
        QScopedPointer<QDialog> dialog(NewForm());
        ConditionsPage page(dialog.data());
        // A default record has the conditions off, so the loop after loading finds the widgets of
        // both boxes hidden before the first click.
        ObjectConditions record;
        page.Load(&record);
        page.Connect();
        for (const QString& name : firstRow + secondRow)
            QVERIFY2(!VisibleInParent(dialog.data(), name), qPrintable(name));

        Check(dialog.data(), second)->setChecked(true);
        for (const QString& name : secondRow)
            QVERIFY2(VisibleInParent(dialog.data(), name), qPrintable(name));

        // setChecked emits the same toggled signal as a click by the user, so the exclusion
        // connected by the page runs before the next line.
        Check(dialog.data(), first)->setChecked(true);
        QVERIFY(!Check(dialog.data(), second)->isChecked());
        for (const QString& name : firstRow)
            QVERIFY2(VisibleInParent(dialog.data(), name), qPrintable(name));
        for (const QString& name : secondRow) {
            // A widget that belongs to both boxes has to stay when one takes over from the other,
            // so a name found in both lists is not expected to vanish.
            if (!firstRow.contains(name))
                QVERIFY2(!VisibleInParent(dialog.data(), name), qPrintable(name));
        }

        // With the winner off and the other box unchecked before, the condition has no box on. In
        // the two touch rows this is the step that also hides ckbEnInvalidFlag.
        Check(dialog.data(), first)->setChecked(false);
        for (const QString& name : firstRow)
            QVERIFY2(!VisibleInParent(dialog.data(), name), qPrintable(name));
    }

    void acceptSteps_data()
    {
        QTest::addColumn<QString>("touchBit");
        QTest::addColumn<QString>("informBit");
        QTest::addColumn<QString>("informWord");   // null: off
        QTest::addColumn<QString>("informValue");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("informWordLabel");   // empty: the default labels
        QTest::addColumn<QString>("refusal");

        // Null and empty mean different things in the address columns: a null text leaves the box
        // unchecked, while "" checks the box and leaves its edit empty, which is refused as a
        // wrong format.
        const QString none;
        // The four labels expected from DefaultLabels. A refusal begins with the label of its
        // field, so the user can tell which tab and which address is meant.
        const QString touch = QStringLiteral("触摸选项卡-控制位地址");
        const QString inform = QStringLiteral("触摸选项卡-通知位地址");
        const QString reg = QStringLiteral("触摸选项卡-通知寄存器地址");
        const QString show = QStringLiteral("显示选项卡-控制位地址");
        const QString value = QStringLiteral("触摸选项卡-通知寄存器-设置值 不能为空!");

        // The empty value does no harm here because the register box is off; the value is required
        // only along with a register notification.
        QTest::newRow("all pass") << GoodBit << GoodBit << none << "" << GoodBit << "" << "";
        QTest::newRow("empty touch bit") << "" << none << none << "" << none << "" << touch + "-输入格式错误";
        // Two bad addresses in one row pin the order of the checks: the touch bit is reported, not
        // the display bit. The next row does the same for the notification bit and the display
        // bit.
        QTest::newRow("touch before display")
            << BadBit << none << none << "" << BadBit << "" << AddressFailure(touch, false, BadBit);
        QTest::newRow("notification bit") << GoodBit << BadBit << none << "" << BadBit << ""
                                          << AddressFailure(inform, false, BadBit);
        // a float needs two words: the last register has only one
        QTest::newRow("register needs its words")
            << GoodBit << none << "HW65535" << "1" << none << "" << AddressFailure(reg, true, "HW65535", 6);
        QTest::newRow("register label of the form")
            << none << none << "" << "1" << none << "触摸选项卡-通知寄存器" << "触摸选项卡-通知寄存器-输入格式错误";
        // Here the value is empty too, and the display address is still the one reported: all
        // addresses are checked before the value. In the last row the addresses are good, and the
        // same empty value is refused.
        QTest::newRow("display bit") << none << none << GoodWord << "" << BadBit << ""
                                     << AddressFailure(show, false, BadBit);
        QTest::newRow("value after the addresses") << GoodBit << none << GoodWord << "" << GoodBit << "" << value;
    }

    // The accept steps as a dialog runs them: the addresses, then the value;
    // the first refusal wins and carries the label of its field.
    void acceptSteps()
    {
        QFETCH(QString, touchBit);
        QFETCH(QString, informBit);
        QFETCH(QString, informWord);
        QFETCH(QString, informValue);
        QFETCH(QString, showBit);
        QFETCH(QString, informWordLabel);
        QFETCH(QString, refusal);
        QScopedPointer<QDialog> dialog(NewForm());
        ConditionsPage page(dialog.data());
        if (!informWordLabel.isEmpty()) {
            // Starts from the defaults, so the labels that are not replaced keep their usual text.
            ConditionsPage::Labels labels = ConditionsPage::DefaultLabels();
            labels.informWord = informWordLabel;
            page.SetLabels(labels);
        }
        ObjectConditions record;
        page.Load(&record);
        page.Connect();
        // Checks the box before setting the text, because the edit of an unchecked box counts as
        // hidden and would be emptied instead of checked. The notification bit and register
        // exclude each other, so a row may give a text for one of them at most; with both, the
        // later call would uncheck the earlier box.
        auto set = [&](const char* box, const char* edit, const QString& text) {
            if (text.isNull())
                return;
            Check(dialog.data(), box)->setChecked(true);
            Edit(dialog.data(), edit)->setText(text);
        };
        set("ckbTouchBitCtrl", "editTouchBitCtrl", touchBit);
        set("ckbInformBit", "editInformBitAddr", informBit);
        set("ckbInformReg", "editInformRegAddr", informWord);
        // Set in each row, even with the register off. The slot puts type 6 into the record at
        // once, and CheckAddresses needs it there to know that the register must have room for two
        // words.
        Child<QComboBox>(dialog.data(), "cbInformDataType")->setCurrentIndex(6);
        Edit(dialog.data(), "editInformValue")->setText(informValue);
        set("ckbShowBitCtrl", "editShowBitCtrl", showBit);

        QString failure;
        // The && stops at a refused address, so the value check cannot replace the message already
        // in failure.
        const bool passed = page.CheckAddresses(record, &failure) && page.CheckInformValue(&failure);
        QCOMPARE(passed, refusal.isEmpty());
        // A null text and an empty one compare equal, so a failure that was never written matches
        // the empty refusal of the passing row.
        QCOMPARE(failure, refusal);
        // Only the "all pass" row gets here, which is why the good bit can be expected in both
        // addresses and three conditions can be expected on.
        if (passed) {
            page.WriteBack(record);
            QCOMPARE(record.touchBitCtrl.address == ParsedAddr(false, GoodBit), true);
            QCOMPARE(record.showBitCtrl.address == ParsedAddr(false, GoodBit), true);
            QVERIFY(record.touchBitCtrl.enable && record.informBit.enable && record.showBitCtrl.enable);
        }
    }

    // An unchecked box hides its edit: OK empties it and resets the record.
    // An address that is only on the page not shown keeps its text.
    void hiddenAddressCleared()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        ConditionsPage page(dialog.data());
        ObjectConditions record;
        // The touch condition stays off while its address is set: a left-over address that the
        // user cannot see on the form.
        record.touchBitCtrl.address = ParsedAddr(false, GoodBit);
        record.touchBitCtrl.address.connection = 0;
        record.showBitCtrl.enable = true;
        record.showBitCtrl.address = ParsedAddr(false, GoodBit);
        page.Load(&record);
        page.Connect();
        // The dialog has to be really shown, because isVisible() is false for anything in a hidden
        // window and the two kinds of invisible edit could not be told apart.
        dialog->show();
        Child<QTabWidget>(dialog.data(), "tabs")->setCurrentIndex(0);
        // The display edit is invisible only because its tab is behind the other; its own box is
        // on. A clearing step that asked isVisible() would wipe this address when OK is pressed on
        // the touch page.
        QVERIFY(!Edit(dialog.data(), "editShowBitCtrl")->isVisible());
        // Load fills the edit even though its box is off, so the empty text further down is the
        // work of CheckAddresses.
        QCOMPARE(Edit(dialog.data(), "editTouchBitCtrl")->text(), GoodBit);

        QString failure;
        QVERIFY(page.CheckAddresses(record, &failure));
        QCOMPARE(Edit(dialog.data(), "editTouchBitCtrl")->text(), QString());
        QCOMPARE(record.touchBitCtrl.address.addrText, QString());
        QCOMPARE(record.touchBitCtrl.address.regName, QString());
        // The reset leaves the station at 2, not 0, so the address is put back to a starting state
        // and not simply zeroed.
        QCOMPARE(record.touchBitCtrl.address.station, qint16(2));
        QCOMPARE(Edit(dialog.data(), "editShowBitCtrl")->text(), GoodBit);
        QCOMPARE(record.showBitCtrl.address == ParsedAddr(false, GoodBit), true);
    }

    // The data-type box writes the type at once and gives the value its range.
    void informDataType()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        ConditionsPage page(dialog.data());
        ObjectConditions record;
        page.Load(&record);
        page.Connect();
        QLineEdit* value = Edit(dialog.data(), "editInformValue");
        // Asks the edit for its validator on each call, since a new data type may have put another
        // one in place. The text is taken by value because validate wants a string it may modify.
        auto accepts = [value](QString text) {
            int pos = 0;
            return value->validator()->validate(text, pos) == QValidator::Acceptable;
        };
        QVERIFY(!accepts("-5"));
        // Type 0 refuses -5. Type 2 takes it but refuses 40000, as a signed 16-bit range ending at
        // 32767 does.
        Child<QComboBox>(dialog.data(), "cbInformDataType")->setCurrentIndex(2);
        // No accept step has run yet. The type has to be in the record already, because the
        // address check at OK uses it.
        QCOMPARE(record.informWord.dataType, quint8(2));
        QVERIFY(accepts("-5"));
        QVERIFY(!accepts("40000"));
    }

    // A picker writes the record itself; a cancelled one changes nothing.
    void addressPickers()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        ConditionsPage page(dialog.data());
        ObjectConditions record;
        page.Load(&record);
        page.Connect();
        const StcAddr chosen = ParsedAddr(false, GoodBit);
        // Runs in place of the picker's event loop and plays the user: it stores the address in
        // the bound record and accepts. The click returns after this, so the next lines see the
        // finished result.
        m_Ui->onExec = [&](QDialog*) {
            record.informBit.address = chosen;
            return int(QDialog::Accepted);
        };
        // click() works on a hidden button as long as it is enabled, so the notification box need
        // not be checked first.
        Child<QPushButton>(dialog.data(), "btnInformBitAddr")->click();
        QCOMPARE(m_Ui->execed.size(), 1);
        QCOMPARE(Edit(dialog.data(), "editInformBitAddr")->text(), GoodBit);

        // The record is left alone and the result is a rejection, so the edit must stay empty.
        // execed still counts the dialog, which shows that the picker was opened and not skipped.
        m_Ui->onExec = [](QDialog*) { return int(QDialog::Rejected); };
        Child<QPushButton>(dialog.data(), "btnShowBitCtrl")->click();
        QCOMPARE(m_Ui->execed.size(), 2);
        QCOMPARE(Edit(dialog.data(), "editShowBitCtrl")->text(), QString());
    }

    // ---- Languages, text library and text styles ----

    void textLibraryFill_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<QStringList>("lang0");
        QTest::addColumn<QStringList>("lang1");
        QTest::addColumn<QStringList>("face0");   // languages 1 and 2 of each face
        QTest::addColumn<QStringList>("face1");

        // Libraries list texts by language, faces want them by state: entry n of each language's
        // list goes to face n. Here face 0 gets a0 and b0, and face 1 gets a1 and b1.
        QTest::newRow("two states") << 2 << QStringList{"a0", "a1"} << QStringList{"b0", "b1"}
                                    << QStringList{"a0", "b0"} << QStringList{"a1", "b1"};
        // The second face stays empty although the first language has an a1, because the library
        // claims one state only.
        QTest::newRow("one state") << 1 << QStringList{"a0", "a1"} << QStringList{"b0"}
                                   << QStringList{"a0", "b0"} << QStringList{"", ""};
        // lists shorter than the entries read give empty texts
        // the first state reads its entry whatever count the library claims
        QTest::newRow("no state count") << 0 << QStringList{"a0", "a1"} << QStringList{} << QStringList{"a0", ""}
                                        << QStringList{"", ""};
        QTest::newRow("short lists") << 2 << QStringList{"a0"} << QStringList{} << QStringList{"a0", ""}
                                     << QStringList{"", ""};
    }

    void textLibraryFill()
    {
        QFETCH(int, states);
        QFETCH(QStringList, lang0);
        QFETCH(QStringList, lang1);
        QFETCH(QStringList, face0);
        QFETCH(QStringList, face1);
        // The library under test sits at index 1. Loading selects index 0, so choosing 1 is a real
        // change of the combo box and sends its signal.
        m_Root->textLibSet->libs = {Library("first", 1, {{"x"}}), Library("lib", states, {lang0, lang1})};
        QScopedPointer<QDialog> dialog(NewForm());
        StateFace faces[2];
        for (StateFace& face : faces) {
            for (QString& text : face.texts)
                text = QStringLiteral("old");
        }
        TextMarking marking;
        TextLibraryRow& rows = Piece<TextLibraryRow>(dialog.data());
        TextStyleRows& style = Piece<TextStyleRows>(dialog.data());
        rows.Prepare();
        // The order of the faces is the order of the states: the first face takes state 0 of a
        // library, the second takes state 1.
        rows.Bind(&marking, {&faces[0], &faces[1]});
        style.Prepare();
        style.Bind(&faces[0]);
        // Rows registered here are refreshed after a library has been filled in. Without this the
        // faces would change while editText went on showing the old text.
        rows.AddTextRows({&style});
        // These widgets are disabled while a library supplies the texts, since typing over them
        // would contradict the library.
        rows.SetLibraryLocked({Check(dialog.data(), "ckbLangAllSameFirst"), Child<QTextEdit>(dialog.data(), "editText")});
        rows.Load();
        style.Load();
        rows.Connect();
        style.Connect();
        QVERIFY(Check(dialog.data(), "ckbUseTextLib")->isEnabled());
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbTextLib")->currentIndex(), 0);

        Check(dialog.data(), "ckbUseTextLib")->setChecked(true);
        Child<QComboBox>(dialog.data(), "cbTextLib")->setCurrentIndex(1);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{faces[0].texts[0], faces[0].texts[1]}), face0);
        QCOMPARE((QStringList{faces[1].texts[0], faces[1].texts[1]}), face1);
        // The library has lists for two languages at most, yet language 6 is emptied too: a fill
        // replaces the texts of all languages and leaves no old text behind.
        QCOMPARE(faces[0].texts[5], QString());
        QCOMPARE(marking.textLibIndex, 1);
        QCOMPARE(marking.textLibName, QStringLiteral("lib"));
        QCOMPARE(Child<QTextEdit>(dialog.data(), "editText")->toPlainText(), face0.first());
        QVERIFY(!Child<QTextEdit>(dialog.data(), "editText")->isEnabled());
        QVERIFY(!Check(dialog.data(), "ckbLangAllSameFirst")->isEnabled());

        // Unchecking keeps the texts; OK clears the library reference.
        Check(dialog.data(), "ckbUseTextLib")->setChecked(false);
        QCOMPARE(faces[0].texts[0], face0.first());
        // Until here the library choice is still in marking; WriteBack sees the box off and puts
        // index and name back to 0 and empty.
        rows.WriteBack();
        QCOMPARE(marking.textLibIndex, 0);
        QCOMPARE(marking.textLibName, QString());
    }

    // A stored name that no longer matches the library at its index selects nothing.
    void textLibrarySelection_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("libraries");
        QTest::addColumn<int>("selected");
        // Without a stored name the stored index is ignored: index 1 still selects 0.
        QTest::newRow("no name picks the first") << 1 << "" << 2 << 0;
        QTest::newRow("matching") << 1 << "L1" << 2 << 1;
        // Index 1 holds L1, but the stored name is L0. Although a library of that name exists at
        // index 0, it is not searched for; the selection stays empty at -1.
        QTest::newRow("renamed") << 1 << "L0" << 2 << -1;
        QTest::newRow("index past the list") << 5 << "L1" << 2 << -1;
        QTest::newRow("no libraries") << 0 << "" << 0 << -1;
    }

    void textLibrarySelection()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, libraries);
        QFETCH(int, selected);
        // Names count from zero, so L1 is the library at index 1, which the table relies on.
        for (int i = 0; i < libraries; ++i)
            m_Root->textLibSet->libs.append(Library(QStringLiteral("L%1").arg(i), 1, {}));
        QScopedPointer<QDialog> dialog(NewForm());
        StateFace face;
        TextMarking marking;
        marking.textLibIndex = index;
        marking.textLibName = name;
        marking.useTextLib = libraries > 0;
        TextLibraryRow& rows = Piece<TextLibraryRow>(dialog.data());
        rows.Prepare();
        rows.Bind(&marking, {&face});
        rows.Load();
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbTextLib")->currentIndex(), selected);
        QCOMPARE(Check(dialog.data(), "ckbUseTextLib")->isEnabled(), libraries > 0);
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbTextLib")->isEnabled(), libraries > 0);
    }

    // The library dialog's OK: no library left unchecks and disables the box;
    // libraries without a choice select the first and uncheck it.
    void textLibraryDialog_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("useEnabled");
        QTest::addColumn<int>("items");
        QTest::newRow("all deleted") << 0 << int(QDialog::Accepted) << false << 0;
        QTest::newRow("none chosen") << 2 << int(QDialog::Accepted) << true << 2;
        // After a cancel the number in left is not used: the three libraries, the checked box and
        // the flag in marking stay as they were.
        QTest::newRow("cancelled") << 0 << int(QDialog::Rejected) << true << 3;
    }

    void textLibraryDialog()
    {
        QFETCH(int, left);
        QFETCH(int, result);
        QFETCH(bool, useEnabled);
        QFETCH(int, items);
        m_Root->textLibSet->libs = {Library("A", 1, {}), Library("B", 1, {}), Library("C", 1, {})};
        QScopedPointer<QDialog> dialog(NewForm());
        StateFace face;
        TextMarking marking;
        marking.useTextLib = true;
        TextLibraryRow& rows = Piece<TextLibraryRow>(dialog.data());
        rows.Prepare();
        rows.Bind(&marking, {&face});
        rows.Load();
        rows.Connect();
        // Plays the library dialog: on OK it keeps the first left libraries of the shared set, the
        // way a user deletes some, and then returns the result for the row.
        m_Ui->onExec = [&](QDialog*) {
            if (result == QDialog::Accepted)
                m_Root->textLibSet->libs = m_Root->textLibSet->libs.mid(0, left);
            return result;
        };
        Child<QPushButton>(dialog.data(), "btnTextLib")->click();
        QCOMPARE(m_Ui->execed.size(), 1);
        QCOMPARE(Check(dialog.data(), "ckbUseTextLib")->isEnabled(), useEnabled);
        QCOMPARE(Check(dialog.data(), "ckbUseTextLib")->isChecked(), result != QDialog::Accepted);
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbTextLib")->count(), items);
        // The flag in marking follows at once, without WriteBack, so code that reads it before OK
        // sees the same as the box.
        QCOMPARE(marking.useTextLib, result != QDialog::Accepted);
    }

    // Language switching shows the language's text, family and size and
    // enables the shared style widgets only on the first language.
    void languageSwitch()
    {
        // Comes before the rows are prepared and loaded, because they take the languages for
        // cbLang from the project.
        UseLanguages(3);
        QScopedPointer<QDialog> dialog(NewForm());
        StateFace face;
        for (int lang = 0; lang < 6; ++lang) {
            face.texts[lang] = QStringLiteral("t%1").arg(lang);
            // Each language gets its own size (20 to 25), so the 22 expected below can only belong
            // to language index 2.
            face.styles[lang].font.setPixelSize(20 + lang);
        }
        TextMarking marking;
        marking.displayLang = 2;
        LanguageRow& rows = Piece<LanguageRow>(dialog.data());
        TextStyleRows& style = Piece<TextStyleRows>(dialog.data());
        rows.Prepare();
        rows.Bind(&marking);
        style.Prepare();
        style.Bind(&face);
        // Ties the text style rows to the language choice; through this they show another
        // language's text and font when cbLang changes.
        rows.AddTextRows({&style});
        // Watches from before loading, so the single signal expected below covers Load,
        // ShowDisplayLanguage and Connect together: opening the form announces its language once,
        // not once per step.
        QSignalSpy switched(&rows, &LanguageRow::languageChanged);
        rows.Load();
        style.Load();
        rows.ShowDisplayLanguage();
        rows.Connect();
        style.Connect();

        QCOMPARE(Child<QComboBox>(dialog.data(), "cbLang")->count(), 3);
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbLang")->currentIndex(), 2);
        QCOMPARE(switched.size(), 1);
        QCOMPARE(Child<QTextEdit>(dialog.data(), "editText")->toPlainText(), QStringLiteral("t2"));
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbFontSize")->currentText(), QStringLiteral("22"));
        // These apply to the six languages together and are therefore open on the first language
        // only. Font family, size and text belong to one language each and stay open throughout.
        const QStringList shared{"ckbFontBold", "ckbFontItalic", "ckbFontUnderline", "btnFontColor", "spinCharSpace",
                                 "rdoTextTopLeft", "rdoTextBottomRight"};
        for (const QString& name : shared)
            QVERIFY2(!Child<QWidget>(dialog.data(), name)->isEnabled(), qPrintable(name));
        QVERIFY(Child<QComboBox>(dialog.data(), "cbTextFont")->isEnabled());

        // per-language edits reach only the shown language
        Child<QTextEdit>(dialog.data(), "editText")->setPlainText("new");
        Child<QComboBox>(dialog.data(), "cbFontSize")->setCurrentText("40");
        QCOMPARE(face.texts[2], QStringLiteral("new"));
        QCOMPARE(face.texts[0], QStringLiteral("t0"));
        QCOMPARE(face.styles[2].font.pixelSize(), 40);
        QCOMPARE(face.styles[1].font.pixelSize(), 21);

        // same text for all languages goes back to the first and locks the box
        Check(dialog.data(), "ckbLangAllSameFirst")->setChecked(true);
        // Setting the language back goes through the normal switch, so the first text is shown and
        // the shared widgets are enabled again without a further call.
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbLang")->currentIndex(), 0);
        QVERIFY(!Child<QComboBox>(dialog.data(), "cbLang")->isEnabled());
        QCOMPARE(marking.displayLang, quint8(0));
        QVERIFY(marking.sameText);
        for (const QString& name : shared)
            QVERIFY2(Child<QWidget>(dialog.data(), name)->isEnabled(), qPrintable(name));
        QCOMPARE(Child<QTextEdit>(dialog.data(), "editText")->toPlainText(), QStringLiteral("t0"));
        Check(dialog.data(), "ckbLangAllSameFirst")->setChecked(false);
        QVERIFY(Child<QComboBox>(dialog.data(), "cbLang")->isEnabled());

        // OK stores the main window's display language, not the dialog's
        QComboBox* shown = MainWindow::GetInstance()->curLangCombo;
        // Keeps the main window from reacting while its combo box is refilled for the test. The
        // blocker lasts to the end of the function, so the clear() after WriteBack is silent as
        // well.
        const QSignalBlocker quiet(shown);
        shown->clear();
        shown->addItems({"L1", "L2", "L3"});
        // The main window shows index 1 and the dialog is set to 2, so the result tells which of
        // the two was stored.
        shown->setCurrentIndex(1);
        Child<QComboBox>(dialog.data(), "cbLang")->setCurrentIndex(2);
        rows.WriteBack();
        shown->clear();
        QCOMPARE(marking.displayLang, quint8(1));
    }

    // Weight, italic, underline, colour, spacing and alignment go into all
    // six styles at once.
    void sharedStyleToAllLanguages()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        StateFace face;
        // The size belongs to one language, so this odd one must survive the shared edits,
        // although they rewrite the same font objects.
        face.styles[3].font.setPixelSize(33);
        TextStyleRows& style = Piece<TextStyleRows>(dialog.data());
        style.Prepare();
        style.Bind(&face);
        style.Load();
        style.Connect();
        QSignalSpy changed(&style, &TextStyleRows::changed);
        m_Ui->colour = QColor(10, 20, 30);
        Check(dialog.data(), "ckbFontBold")->setChecked(true);
        Check(dialog.data(), "ckbFontItalic")->setChecked(true);
        Check(dialog.data(), "ckbFontUnderline")->setChecked(true);
        Child<QSpinBox>(dialog.data(), "spinCharSpace")->setValue(7);
        Child<QPushButton>(dialog.data(), "btnFontColor")->click();
        Child<QRadioButton>(dialog.data(), "rdoTextBottomRight")->click();
        // Six edits were made and each may announce itself once. One signal per language would
        // give 36.
        QCOMPARE(changed.size(), 6);
        for (const StcTextStyle& s : face.styles) {
            // 75 is bold and 50 is normal on QFont's weight scale from 0 to 99. Unchecking the box
            // has to return to 50, not to a lighter weight.
            QCOMPARE(s.font.weight(), 75);
            QVERIFY(s.font.italic());
            QVERIFY(s.font.underline());
            QCOMPARE(int(s.letterSpacing), 7);
            QCOMPARE(s.color, QColor(10, 20, 30));
            // Bottom right is the last of the nine positions, index 8.
            QCOMPARE(Utility::AlignToIndex(s.alignment), 8);
        }
        QCOMPARE(face.styles[3].font.pixelSize(), 33);
        QCOMPARE(Utility::GetBtnColor(Child<QPushButton>(dialog.data(), "btnFontColor")), QColor(10, 20, 30));

        // a cancelled colour choice changes nothing
        m_Ui->colour = QColor();
        Child<QPushButton>(dialog.data(), "btnFontColor")->click();
        QCOMPARE(face.styles[5].color, QColor(10, 20, 30));
        Check(dialog.data(), "ckbFontBold")->setChecked(false);
        QCOMPARE(face.styles[5].font.weight(), 50);
    }

    // ---- Face ----

    // The background colour goes to the object's brush for the first face and
    // to the face's own brush otherwise; a rebinding shows the other face.
    void faceColoursAndRebinding()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        WordButton preview(QRectF(10, 10, 100, 100));
        StateFace off;
        StateFace on;
        FaceFlashing offFlash;
        FaceFlashing onFlash;
        onFlash.mode = 2;
        onFlash.bitUsed = true;
        onFlash.bit = ParsedAddr(false, GoodBit);
        QBrush onBrush(QColor(1, 2, 3));
        FaceRows& rows = Piece<FaceRows>(dialog.data());
        FlashingRows& flashing = Piece<FlashingRows>(dialog.data());
        // The preview shows what the rows write, as a dialog's does.
        QBrush objectBrush = preview.GetBrush();
        quint8 faceStyle = preview.GetFaceStyle();
        // The rows write to a brush and a style value, not to the object, so a listener has to
        // carry both over to the preview. It copies objectBrush, which is why a brush bound later
        // for another face does not reach the preview.
        connect(&rows, &FaceRows::changed, [&] {
            preview.SetBrush(objectBrush);
            preview.SetFaceStyle(faceStyle);
        });
        rows.Prepare();
        flashing.Prepare({"0", "1", "2", "3", "4"});
        rows.Bind(&off, &objectBrush, &faceStyle);
        flashing.Bind(&offFlash);
        rows.Load();
        flashing.Load();
        rows.Connect();
        flashing.Connect();
        // One entry for each text given to Prepare, and the index of the entry is the flashing
        // mode.
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbFlashingState")->count(), 5);
        // Mode 0 means no flashing, so the box for control by a bit is hidden until a mode is
        // chosen.
        QVERIFY(!VisibleInParent(dialog.data(), "ckbEnControlFlashing"));

        m_Ui->colour = QColor(200, 0, 0);
        Child<QPushButton>(dialog.data(), "btnBgColor")->click();
        QCOMPARE(preview.GetBrush().color(), QColor(200, 0, 0));
        Child<QPushButton>(dialog.data(), "btnBorderColor")->click();
        QCOMPARE(off.borderBrush.color(), QColor(200, 0, 0));
        Child<QComboBox>(dialog.data(), "cbBgStyle")->setCurrentIndex(5);
        QCOMPARE(off.bgStyle, quint8(5));

        // Binding again after Connect is enough to switch faces; the slots use the pointers bound
        // last, so connecting again is not needed. Load has to follow, or the widgets would still
        // show the first face and the next edit would mix the two.
        rows.Bind(&on, &onBrush, &faceStyle);
        flashing.Bind(&onFlash);
        rows.Load();
        flashing.Load(true);
        QCOMPARE(Child<QComboBox>(dialog.data(), "cbFlashingState")->currentIndex(), 2);
        QVERIFY(Check(dialog.data(), "ckbEnControlFlashing")->isChecked());
        QVERIFY(VisibleInParent(dialog.data(), "editControlFlashingAddr"));
        QCOMPARE(Edit(dialog.data(), "editControlFlashingAddr")->text(), GoodBit);
        // Loading the second face sets cbBgStyle while its slot is connected. The first face
        // keeping its 5 shows that nothing was written back into the face just left.
        QCOMPARE(off.bgStyle, quint8(5));
        m_Ui->colour = QColor(0, 0, 90);
        Child<QPushButton>(dialog.data(), "btnBgColor")->click();
        QCOMPARE(onBrush.color(), QColor(0, 0, 90));
        // The second face's colour went to onBrush alone, and the object's brush keeps the colour
        // chosen for the first face.
        QCOMPARE(preview.GetBrush().color(), QColor(200, 0, 0));
        Child<QPushButton>(dialog.data(), "btnBgStyleColor")->click();
        QCOMPARE(on.fgColor, QColor(0, 0, 90));

        // the face picker writes the object's face style; a closed picker keeps it
        m_Ui->onExec = [](QDialog* picker) {
            // The cast relies on btnShape opening a ShapeDlg and nothing else. The click on shape
            // 7 happens before the dialog is accepted, as it would with a user.
            static_cast<ShapeDlg*>(picker)->ShapeItemClicked(7);
            return int(QDialog::Accepted);
        };
        Child<QPushButton>(dialog.data(), "btnShape")->click();
        QCOMPARE(int(preview.GetFaceStyle()), 7);
        m_Ui->onExec = [](QDialog*) { return int(QDialog::Rejected); };
        Child<QPushButton>(dialog.data(), "btnShape")->click();
        QCOMPARE(int(preview.GetFaceStyle()), 7);
    }

    // The two-state forms name their text and picture widgets per state.
    void twoStateNames()
    {
        QDialog dialog;
        // The state stands at the end of editTextState0 but in the middle of cbState0Font. Both
        // states are built, so a lookup that ignored the state name would return a widget of the
        // wrong one and be noticed.
        for (const QString state : {"State0", "State1"}) {
            Add<QTextEdit>(&dialog, {"editText" + state});
            Add<QComboBox>(&dialog, {"cb" + state + "Font", "cb" + state + "FontSize"});
            Add<QCheckBox>(&dialog, {"ckb" + state + "Bold", "ckb" + state + "Italic", "ckb" + state + "Underline",
                                     "ckb" + state + "EnableFitControl"});
            Add<QPushButton>(&dialog, {"btn" + state + "FontColor", "btn" + state + "DeleteImg"});
            Add<QSpinBox>(&dialog, {"spin" + state + "CharSpace", "spin" + state + "ImgMargin"});
            Add<QLabel>(&dialog, {"lb" + state + "ImgMargin"});
            Add<QGraphicsView>(&dialog, {"gv" + state + "ShowImg"});
            Add<QRadioButton>(&dialog, Positions("rdo" + state + "Text") + Positions("rdo" + state + "Img"));
            auto* box = new QGroupBox(&dialog);
            box->setObjectName("gb" + state + "ImgPos");
        }
        const TextStyleWidgets text = TextStyleWidgets::Find(&dialog, "State1");
        QCOMPARE(text.text->objectName(), QStringLiteral("editTextState1"));
        QCOMPARE(text.size->objectName(), QStringLiteral("cbState1FontSize"));
        QCOMPARE(text.spacing->objectName(), QStringLiteral("spinState1CharSpace"));
        QVERIFY(text.font && text.bold && text.italic && text.underline && text.colour);
        QCOMPARE(text.positions.size(), 9);
        QVERIFY(!text.positions.contains(nullptr));
        // The list follows the same row by row order as Positions, so a position's index can be
        // used directly as the alignment index.
        QCOMPARE(text.positions.at(5)->objectName(), QStringLiteral("rdoState1TextCenterRight"));

        const PictureWidgets picture = PictureWidgets::Find(&dialog, "State0");
        QCOMPARE(picture.fit->objectName(), QStringLiteral("ckbState0EnableFitControl"));
        QCOMPARE(picture.view->objectName(), QStringLiteral("gvState0ShowImg"));
        QVERIFY(picture.marginLabel && picture.margin && picture.positionBox && picture.remove);
        QCOMPARE(picture.positions.at(0)->objectName(), QStringLiteral("rdoState0ImgTopLeft"));
        // These three were not created above. Find returns null for a widget the form lacks and
        // does not fail, so code using the set has to check such members first.
        QVERIFY(!picture.select && !picture.sysLib && !picture.extFile);
    }

    void flashingCheck_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byBit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("bitUsed");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("bit parsed") << 1 << true << GoodBit << true << true << GoodBit;
        QTest::newRow("bad bit refused") << 3 << true << BadBit << false << true << BadBit;
        // byBit is true here, but the box it stands for is hidden at mode 0, so the flag is
        // expected to come out false and the text empty.
        QTest::newRow("no flashing clears the hidden bit") << 0 << true << GoodBit << true << false << "";
        QTest::newRow("box off clears the hidden bit") << 2 << false << GoodBit << true << false << "";
    }

    // The flashing accept step: mode and flag from the widgets, the bit parsed
    // only when used, a hidden bit text cleared with its record.
    void flashingCheck()
    {
        QFETCH(int, mode);
        QFETCH(bool, byBit);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QFETCH(bool, bitUsed);
        QFETCH(QString, textAfter);
        QScopedPointer<QDialog> dialog(NewForm());
        StateFace face;
        FaceFlashing flashing;
        FlashingRows& rows = Piece<FlashingRows>(dialog.data());
        rows.Prepare({"0", "1", "2", "3"});
        rows.Bind(&flashing);
        rows.Load();
        rows.Connect();
        // A flashing mode is chosen first so that the box and the edit are shown while they are
        // filled. Going to the row's mode afterwards leaves a text behind a hidden edit, the state
        // that the two clearing rows are about.
        Child<QComboBox>(dialog.data(), "cbFlashingState")->setCurrentIndex(1);
        Check(dialog.data(), "ckbEnControlFlashing")->setChecked(true);
        Edit(dialog.data(), "editControlFlashingAddr")->setText(text);
        Child<QComboBox>(dialog.data(), "cbFlashingState")->setCurrentIndex(mode);
        // At mode 0 the box stays checked while hidden, so the check must look at the mode as well
        // as the box.
        if (mode != 0)
            Check(dialog.data(), "ckbEnControlFlashing")->setChecked(byBit);

        QString failure;
        // Mode and flag are compared after a refusal too: they are written before the bit is
        // parsed, so a refused check has already changed the record. For "bad bit refused" the
        // mode is 3 and the flag true, and the bad text stays for the user to correct.
        QCOMPARE(rows.CheckFlashing(&failure), passes);
        QCOMPARE(int(flashing.mode), mode);
        QCOMPARE(flashing.bitUsed, bitUsed);
        QCOMPARE(Edit(dialog.data(), "editControlFlashingAddr")->text(), textAfter);
        if (!passes)
            QCOMPARE(failure, AddressFailure("位控制闪烁地址", false, text));
        else if (bitUsed)
            QCOMPARE(flashing.bit == ParsedAddr(false, text), true);
        else
            QCOMPARE(flashing.bit.addrText, QString());
    }

    // ---- Picture ----

    void pictureRows()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        StcImage picture;
        picture.path = QStringLiteral(":/a.svg");
        picture.stretch = false;
        picture.margin = 9;
        // Index 2 is the top right position, which the radio button checked below confirms.
        picture.alignment = Utility::IndexToAlign(2);
        StcImgList list;
        // paths and svgFlags run in parallel: entry n of one describes entry n of the other, so
        // they have to be filled and changed together.
        list.paths = QStringList{":/a.svg"};
        list.svgFlags = {true};
        PictureRows& rows = Piece<PictureRows>(dialog.data());
        PictureSourceRow& source = Piece<PictureSourceRow>(dialog.data());
        rows.Prepare();
        // 0 is the picture's entry in the list. The two belong together, since a change of the
        // picture is also written to that entry.
        rows.Bind(&picture, &list, 0, QStringLiteral("WBtn0003"));
        source.Bind(&picture);
        rows.Load();
        source.Load();
        rows.Connect();
        source.Connect();
        QCOMPARE(rows.Item()->imgPath, QStringLiteral(":/a.svg"));
        QCOMPARE(rows.Item()->pos(), QPointF(5, 5));
        // Margin and position matter only for a picture that is not stretched, so they are shown
        // here and vanish once the fit box is checked.
        QVERIFY(VisibleInParent(dialog.data(), "spinImgMargin"));
        QVERIFY(VisibleInParent(dialog.data(), "gbImgPos"));
        QVERIFY(Child<QRadioButton>(dialog.data(), "rdoImgTopRight")->isChecked());
        QCOMPARE(Child<QSpinBox>(dialog.data(), "spinImgMargin")->value(), 9);

        Check(dialog.data(), "ckbEnFitControl")->setChecked(true);
        QVERIFY(picture.stretch);
        QVERIFY(!VisibleInParent(dialog.data(), "spinImgMargin"));
        QVERIFY(!VisibleInParent(dialog.data(), "lbImgMargin"));

        // a cancelled library choice keeps the picture and names the list
        m_Ui->onExec = [](QDialog*) { return int(QDialog::Rejected); };
        // The source is chosen before the click, because btnSelectImg opens whatever the radio
        // buttons point to.
        Child<QRadioButton>(dialog.data(), "rdoSysImgLib")->click();
        Child<QPushButton>(dialog.data(), "btnSelectImg")->click();
        QCOMPARE(m_Ui->execed.size(), 1);
        QCOMPARE(picture.path, QStringLiteral(":/a.svg"));
        QCOMPARE(list.objectName, QStringLiteral("WBtn0003"));

        Child<QPushButton>(dialog.data(), "btnDeleteImg")->click();
        QCOMPARE(picture.path, QString());
        QVERIFY(picture.svg);
        // The entry is blanked in place and not removed, so the entries after it would keep their
        // index. The flags end up different: true in the picture, false in the list.
        QCOMPARE(list.paths, QStringList{QString()});
        QCOMPARE(list.svgFlags, QList<bool>{false});
        QCOMPARE(rows.Item()->imgPath, QString());
    }

    // Deleting with an empty list, or an entry past the list, touches no entry.
    void pictureDeleteWithoutEntry()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        StcImage picture;
        picture.path = QStringLiteral(":/b.png");
        StcImgList list;
        PictureRows& rows = Piece<PictureRows>(dialog.data());
        rows.Prepare();
        // Entry 1 of an empty list. The picture must still be cleared, but writing to list.paths
        // at 1 would be out of range, so the delete has to check the length first.
        rows.Bind(&picture, &list, 1, "x");
        rows.Load();
        rows.Connect();
        Child<QPushButton>(dialog.data(), "btnDeleteImg")->click();
        QCOMPARE(picture.path, QString());
        QVERIFY(list.paths.isEmpty());
    }

    // ---- Kit ----

    void controlIdText_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // The number is filled up with zeros to four digits. That is a minimum and not a limit, so
        // 10000 keeps its five digits.
        QTest::newRow("padded") << "BBtn" << 7 << "BBtn0007";
        QTest::newRow("twelve") << "WBtn" << 12 << "WBtn0012";
        QTest::newRow("five digits") << "SBtn" << 10000 << "SBtn10000";
    }

    void controlIdText()
    {
        QFETCH(QString, prefix);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(PropertyDialogKit::ControlIdText(prefix, number), text);
    }

    void previewSetup()
    {
        QScopedPointer<QDialog> dialog(NewForm());
        auto* view = Child<QGraphicsView>(dialog.data(), "gvPreview");
        // The scene is sized from the view: the expected rectangle is 10 less each way, 130 to 120
        // and 120 to 110.
        view->resize(130, 120);
        // Made with new and not deleted here: the scene takes the item over and the dialog owns
        // the scene, so the item goes with the dialog.
        auto* copy = new WordButton(QRectF(10, 10, 100, 100));
        QGraphicsScene* scene = PropertyDialogKit::SetupPreview(dialog.data(), view, copy);
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 120, 110));
        QCOMPARE(view->sceneRect(), QRectF(0, 0, 120, 110));
        QCOMPARE(scene->parent(), dialog.data());
        QCOMPARE(copy->scene(), scene);
        // The preview is for looking at only. An item created for the editor could otherwise be
        // selected and dragged inside the dialog.
        QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsMovable));
        QCOMPARE(view->backgroundBrush().color(), QColor(240, 240, 240));
    }

    // Captions, window flags and the help topic of the object dialogs.
    void dialogFrame()
    {
        QDialog dialog;
        // The hint is switched on first, so finding it gone proves that SetWindowFlags removed it,
        // even where dialogs do not have it by default.
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowContextHelpButtonHint);
        PropertyDialogKit::SetWindowFlags(&dialog);
        QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        PropertyDialogKit::SetButtonTexts(&box);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(box.button(QDialogButtonBox::Help)->text(), QStringLiteral("帮助"));

        // Has to exist before ShowHelp is called, so that it receives the arguments the help
        // viewer would have been started with.
        HelpRecorder runner;
        PropertyDialogKit::ShowHelp(QStringLiteral("ButtonLight"), QStringLiteral("FrameButton"), &dialog);
        QCOMPARE(runner.arguments.size(), 1);
        QCOMPARE(runner.arguments.at(0).size(), 1);
        // Compares only the topic path made from the two names; what stands before the "::" is
        // left out of the test.
        QVERIFY2(runner.arguments.at(0).at(0).endsWith("::/Controls/ButtonLight/FrameButton.htm"),
                 qPrintable(runner.arguments.at(0).at(0)));
    }

    // A description whose words are joined by commas without blanks (as an
    // English one is) still fits a narrow description box.
    void promptWrapsAfterCommas()
    {
        QDialog dialog;
        auto* prompt = new QLabel(QStringLiteral("Set constants, input values, plus, minus,Increasing,Decreasing, "
                                                 "enter passwords, etc. on data registers."),
                                  &dialog);
        // LetPromptWrap is given just the dialog, so it finds the label by this object name.
        prompt->setObjectName(QStringLiteral("lbPrompt"));
        prompt->setWordWrap(true);
        // With word wrap on, the narrowest width is that of the longest piece that cannot be
        // broken. Before the call this is "minus,Increasing,Decreasing," because a comma without a
        // blank offers no break.
        const int before = prompt->minimumSizeHint().width();
        PropertyDialogKit::LetPromptWrap(&dialog);
        QVERIFY(prompt->minimumSizeHint().width() < before);
        // After the call the longest piece left is about one word with its comma; the 2 pixels
        // allow for rounding.
        QVERIFY2(prompt->minimumSizeHint().width() <= prompt->fontMetrics().horizontalAdvance("Decreasing,") + 2,
                 qPrintable(QString::number(prompt->minimumSizeHint().width())));
        // The break points are zero-width spaces (U+200B) that stay in the label's text. With them
        // taken out, the wording must be unchanged; code that compares or copies this text has to
        // expect them.
        QCOMPARE(prompt->text().remove(QChar(0x200B)), QStringLiteral(
            "Set constants, input values, plus, minus,Increasing,Decreasing, enter passwords, etc. on data registers."));
    }

    void buttonDialogTextsShownWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("language");
        // Three button types in two languages give six rows.
        for (const QString& language : {QStringLiteral("Chinese"), QStringLiteral("English")}) {
            QTest::newRow(qPrintable("bit button, " + language)) << int(BitButton::Type) << language;
            QTest::newRow(qPrintable("word button, " + language)) << int(WordButton::Type) << language;
            QTest::newRow(qPrintable("frame button, " + language)) << int(FrameButton::Type) << language;
        }
    }

    // Every label, button and field of each page of a button's property
    // dialog shows its whole text, in both interface languages.
    void buttonDialogTextsShownWhole()
    {
        QFETCH(int, type);
        QFETCH(QString, language);
        m_Root->ShowEditForm();
        // The project lives on between rows, so the first row makes the frame and the later ones
        // find it.
        if (m_Root->editForm->frameList.isEmpty())
            m_Root->editForm->NewFrame(1, QStringLiteral("F1"));
        Frame* frame = m_Root->editForm->frameList.first();
        QStringList clipped;
        // ApplyAppearance changes the whole application, not one dialog. Font and style sheet are
        // saved here and put back after the block, so other tests keep the look they started with.
        const QFont font = QApplication::font();
        const QString sheet = qApp->styleSheet();
        StartUp::ApplyAppearance();
        {
            // Stands before the object and the dialog are created, because their texts are
            // translated as they are built. For Chinese the translation is removed again and the
            // texts of the source code show. The block ends its life after the dialog's.
            ScopedTranslation english;
            if (language == QLatin1String("Chinese"))
                english.Remove();
            QScopedPointer<QGraphicsItem> object(ObjectTypeRegistry::Create(type, QRectF(0, 0, 100, 60)));
            frame->addItem(object.data());
            QScopedPointer<QDialog> dialog(MakeDialog(type, object.data()));
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
            auto* tabs = dialog->findChild<QTabWidget*>();
            // Without a tab widget the loops below would run zero times and the test would pass
            // without having looked at anything.
            QVERIFY(tabs);
            // every page, the pages of a tab widget on a page too
            for (QTabWidget* pages : dialog->findChildren<QTabWidget*>()) {
                for (int page = 0; page < pages->count(); ++page) {
                    ShowPage(pages->widget(page));
                    // Lets the layout of the page just brought to the front settle; measuring
                    // before that would use old sizes.
                    QCoreApplication::processEvents();
                    for (const QString& text : ClippedTexts(dialog.data(), false))
                        clipped << pages->tabText(page) + ": " + text;
                }
            }
            // Takes the object out of the frame, which is used again by the next row, before the
            // scoped pointers delete the dialog and then the object.
            frame->removeItem(object.data());
        }
        QApplication::setFont(font);
        qApp->setStyleSheet(sheet);
        // Comes after font and style sheet have been put back, because a failing QVERIFY2 leaves
        // the function at once.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }
};

// Creates a QApplication, which the widgets need, and runs the slots of the class. The moc output
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDialogPages)
#include "tst_dialogpages.moc"
