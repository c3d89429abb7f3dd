// The property dialogs of the time, date and weekday displays and of the
// text label, driven headless on real objects of a test project: the forms
// and their English captions, filling from the object, the preview of the
// editor's clock, the weekday display's day by day editing, fonts that are
// not installed here, OK's checks and write-back, and the way through the
// main window's dispatcher to the object and the undo stack.
#include "Clock.h"
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "RecordFields.h"
#include "StcTextLib.h"
#include "StreamBytes.h"
#include "TextLibSet.h"
#include "common/DisplayConditionBox.h"
#include "displays/DateShow.h"
#include "displays/DateShowDlg.h"
#include "displays/TextLabel.h"
#include "displays/TextLabelDlg.h"
#include "displays/TimeShow.h"
#include "displays/TimeShowDlg.h"
#include "displays/WeekShow.h"
#include "displays/WeekShowDlg.h"
#include "ui_dateshowdlg.h"
#include "ui_textlabeldlg.h"
#include "ui_timeshowdlg.h"
#include "ui_weekshowdlg.h"

#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLCDNumber>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

// isEnabled also answers false for a widget inside a disabled parent, so a control locked through
// its group box counts as locked here too.
bool Enabled(QWidget* dialog, const char* name)
{
    return Child<QWidget>(dialog, name)->isEnabled();
}

QTextEdit* TextEdit(QWidget* dialog, const char* name)
{
    return Child<QTextEdit>(dialog, name);
}

// The clock dialogs' message is compared with this text as a whole, the label's and the weekday
// display's only at its start, so a change of the wording affects all three kinds of test.
const QString FlashingFailure = QStringLiteral("位控制闪烁地址-输入格式错误");

} // namespace

// Qt Test runs init before and cleanup after every test function and every data row, so each row
// gets a new project and a new clock. A slot ending in _data fills the table that the slot of the
// same name reads with QFETCH. Dialogs are local to a test and are destroyed before cleanup closes
// the project whose objects they edit.
class TestDisplayDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;
    // Created once the project is open and dropped before it closes. The previews' expected texts
    // are worked out from the time init sets on it.
    QScopedPointer<ManualClock> m_Clock;

    // Makes an object of 100 by 50 centred on the origin and numbers it before it is placed. The
    // default number 7 is what the ID tests expect as "TS0007" and "DS0007". Tests go on using the
    // returned pointer but never delete it.
    template<typename T>
    T* Add(qint16 number = 7)
    {
        auto* object = new T(QRectF(-50, -25, 100, 50));
        object->SetControlNo(number);
        return m_Prj.Place(object);
    }

    // The caller owns the dialog, which has no parent, so callers hold it in a QScopedPointer. Any
    // type other than the three named ones opens the text label's dialog: a wrong number in a data
    // row shows up as a failed comparison, not as a missing dialog.
    QDialog* OpenOn(int type)
    {
        switch (type) {
        case TimeShow::Type:
            return new TimeShowDlg(Add<TimeShow>());
        case DateShow::Type:
            return new DateShowDlg(Add<DateShow>());
        case WeekShow::Type:
            return new WeekShowDlg(Add<WeekShow>());
        default:
            return new TextLabelDlg(Add<TextLabel>());
        }
    }

    // `count` project languages "L1" ..; the main window's selector lists them.
    void UseLanguages(int count)
    {
        // The loop runs over every slot, not just the first `count`, so that languages left from
        // an earlier setup are switched off. With 3, the slots L1 to L3 are used, while L4 and
        // later ones get a name but stay unused.
        for (int i = 0; i < MultiLang::MaxLangCount; ++i) {
            m_Prj.Root()->multiLang->entries[i].used = i < count;
            m_Prj.Root()->multiLang->entries[i].name = QStringLiteral("L%1").arg(i + 1);
        }
        m_Prj.Root()->multiLang->count = count;
        QComboBox* selector = Window()->curLangCombo;
        // Clearing and refilling the box changes its current index several times. With its signals
        // blocked, nothing connected to it reacts to a half-filled list, and the first language is
        // chosen silently.
        const QSignalBlocker quiet(selector);
        selector->clear();
        for (int i = 0; i < count; ++i)
            selector->addItem(QStringLiteral("L%1").arg(i + 1));
        selector->setCurrentIndex(0);
    }

    // A library "Days" of `states` states: state s in language l "S<s>L<l>".
    void UseLibrary(int states)
    {
        // Only the state count varies between tests. The texts carry both indexes, so a mixed-up
        // state or language is visible in the failing text itself: state 4 in language 1 reads
        // "S4L1".
        StcTextLib library;
        library.name = QStringLiteral("Days");
        library.stateCount = qint16(states);
        // Every language slot gets its texts, including those the project does not use.
        // labelLibrary relies on this when it reads language 4 without having set up any
        // languages.
        for (int lang = 0; lang < StcTextLib::LangCount; ++lang) {
            for (int state = 0; state < states; ++state)
                library.texts[lang] << QStringLiteral("S%1L%2").arg(state).arg(lang);
        }
        // The list is replaced, not extended, so "Days" is the project's only library and has
        // index 0.
        m_Prj.Root()->textLibSet->libs = {library};
    }

    QStringList Messages() const { return m_Prj.Ui()->MessageTexts(); }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        m_Prj.Open();
        m_Prj.Settle();
        m_Clock.reset(new ManualClock);
        // Day, month and year differ, as do hours, minutes and seconds, so swapped fields cannot
        // pass: 1 March 2026 reads "01-03-2026" with the day first and would read "03-01-2026"
        // with the month first.
        m_Clock->SetNow(QDateTime(QDate(2026, 3, 1), QTime(12, 34, 56)));
    }

    void cleanup()
    {
        // the main window outlives the test's project: its tool bar starts
        // every test on the first state and language
        for (QComboBox* selector : {Window()->stateCombo, Window()->curLangCombo}) {
            // The reset must not reach the handlers connected to the selectors, as it is only
            // meant to prepare the next test and not to act on the project about to be closed.
            const QSignalBlocker quiet(selector);
            selector->setCurrentIndex(0);
        }
        // The reverse of the order in init: the clock was made after the project was opened and
        // goes before it is closed.
        m_Clock.reset();
        m_Prj.Close();
    }

    // ---- The forms, before the dialogs fill anything ----

    void formsAsBuilt()
    {
        // setupUi runs on plain dialogs here, so the checks below see what the forms hold by
        // themselves, without anything the dialog classes add in their constructors.
        QDialog time;
        Ui::TimeShowDlg timeForm;
        timeForm.setupUi(&time);
        QDialog date;
        Ui::DateShowDlg dateForm;
        dateForm.setupUi(&date);
        QDialog week;
        Ui::WeekShowDlg weekForm;
        weekForm.setupUi(&week);
        QDialog label;
        // The generated setupUi sets an object name only if the dialog has none. The label is
        // therefore named first and must keep "Named", while the three dialogs without a name take
        // the one from their form.
        label.setObjectName("Named");
        Ui::TextLabelDlg labelForm;
        labelForm.setupUi(&label);
        // Each entry holds the dialog, its expected object name, its title and the number of tab
        // pages.
        const QList<std::tuple<QDialog*, QString, QString, int>> forms{{&time, "TimeShowDlg", "时间显示", 1},
                                                                       {&date, "DateShowDlg", "日期显示", 1},
                                                                       {&week, "WeekShowDlg", "星期显示", 2},
                                                                       {&label, "Named", "文本标签", 2}};
        for (const auto& [dialog, name, title, pages] : forms) {
            QCOMPARE(dialog->objectName(), name);
            QCOMPARE(dialog->windowTitle(), title);
            QCOMPARE(Child<QTabWidget>(dialog, "tabControlSetting")->count(), pages);
            QCOMPARE(Child<QTabWidget>(dialog, "tabControlSetting")->currentIndex(), 0);
            // Lists and check marks come from the dialog classes. An entry or a check left in a
            // form would mix with what the constructor fills in, so both must be absent here.
            for (QComboBox* combo : dialog->findChildren<QComboBox*>())
                QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        }
        for (QDialog* dialog : {&time, &date, &week}) {
            QVERIFY(!Edit(dialog, "editControlID")->isEnabled());
            QVERIFY(Edit(dialog, "editControlID")->isReadOnly());
            QCOMPARE(Child<QWidget>(dialog, "lbPrompt")->styleSheet(), QStringLiteral("color:green;"));
        }
        // The label's form shows no preview and no ID.
        QVERIFY(!label.findChild<QGraphicsView*>() && !label.findChild<QLineEdit*>("editControlID"));
        // labelBackground turns the spin box's value into a colour's alpha, whose range is 0 to
        // 255, so the form has to allow the full 255.
        QCOMPARE(labelForm.spinBgTransparency->maximum(), 255);
    }

    void englishCaptions_data()
    {
        // The types are written as numbers: 65568 time, 65569 date, 65570 weekday, 65548 text
        // label. OpenOn compares them with the classes' own constants, so a renumbered display
        // would open the label's dialog and fail its rows. An empty name asks for the dialog's
        // title.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::newRow("time title") << 65568 << "" << "Time Display";
        QTest::newRow("time prompt") << 65568 << "lbPrompt" << "Display the system time of the touch screen";
        QTest::newRow("time format") << 65568 << "lbShowFormat" << "Display Format:";
        QTest::newRow("date title") << 65569 << "" << "Date Display";
        QTest::newRow("date format") << 65569 << "lbShowFormat" << "Display format:";
        QTest::newRow("date separator") << 65569 << "lbSplitChar" << "Separator:";
        QTest::newRow("week title") << 65570 << "" << "Week Display";
        QTest::newRow("week state") << 65570 << "lbCurState" << "Current State:";
        QTest::newRow("week transparent") << 65570 << "ckbAllStateSetTsp" << "All transparency";
        QTest::newRow("week shared styles") << 65570 << "ckbStateTextPropAllSame"
                                            << "All States Use State 0 Text Attribute";
        QTest::newRow("label title") << 65548 << "" << "Text Label";
        QTest::newRow("label wrap") << 65548 << "ckbEnTextWrap" << "Auto-wrap";
        QTest::newRow("label transparency") << 65548 << "lbBgTransparency" << "Transparency:";
    }

    void englishCaptions()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, english);
        // The translation has to be in place before the dialog is built, because the captions and
        // the list entries are translated while it is being constructed.
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        QScopedPointer<QDialog> dialog(OpenOn(type));
        // The forms hold no list entries, so this text was put in by code. It covers the
        // translation of strings in the sources, beside the form captions that the rows name.
        const QString mode = Combo(dialog.data(), "cbFlashingState")->itemText(1);
        // Removed before the first comparison, which leaves the function when it fails. The
        // caption is read only afterwards and must still be English: a built dialog keeps the
        // texts it was given.
        translation.Remove();
        QCOMPARE(mode, QStringLiteral("Text Blink"));
        QCOMPARE(Caption(dialog.data(), name), english);
    }

    // ---- Time and date ----

    void clockOpens_data()
    {
        // The ID is a prefix for the kind of display and the object's number filled up to four
        // digits, so number 7 becomes "TS0007" for a time and "DS0007" for a date display.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("formats");
        QTest::newRow("time") << 65568 << "TS0007" << QStringList{"hh:mm", "hh-mm", "hh:mm:ss", "hh-mm-ss"};
        QTest::newRow("date") << 65569 << "DS0007" << QStringList{"yyyy MM dd", "MM dd yyyy", "dd MM yyyy"};
    }

    void clockOpens()
    {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QStringList, formats);
        QScopedPointer<QDialog> dialog(OpenOn(type));
        QCOMPARE(Edit(dialog.data(), "editControlID")->text(), id);
        QStringList items;
        // The entries are collected and compared as one list, so a wrong order or an extra format
        // fails as well as a missing one.
        for (int i = 0; i < Combo(dialog.data(), "cbShowFormat")->count(); ++i)
            items << Combo(dialog.data(), "cbShowFormat")->itemText(i);
        QCOMPARE(items, formats);
        QCOMPARE(Combo(dialog.data(), "cbShowFormat")->currentIndex(), 0);
        // The counts fix the index ranges other tests select by number: flashing modes 0 to 3 and
        // background styles 0 to 25. A new object has flashing mode 0, which is why the bit
        // control is hidden further down.
        QCOMPARE(Combo(dialog.data(), "cbFlashingState")->count(), 4);
        QCOMPARE(Combo(dialog.data(), "cbBgStyle")->count(), 26);
        QVERIFY(!Shown(dialog.data(), "ckbLCDShow"));
        QVERIFY(!Shown(dialog.data(), "editText"));
        QVERIFY(!Shown(dialog.data(), "ckbEnControlFlashing"));
        QVERIFY(Shown(dialog.data(), "gvPreview"));
        // Preview and seven-segment number exclude each other. Without the seven-segment style the
        // preview is shown and the number hidden; sevenSegmentPreview checks the opposite case.
        QVERIFY(!Shown(dialog.data(), type == TimeShow::Type ? "lcdShowTime" : "lcdShowDate"));
    }

    // The preview follows the format and the separator at once; the value
    // keeps the format with its blanks.
    void datePreviewFollowsTheSeparator()
    {
        DateShowDlg dialog(Add<DateShow>());
        Combo(&dialog, "cbSplitChar")->setCurrentText("-");
        Combo(&dialog, "cbShowFormat")->setCurrentText("dd MM yyyy");
        // "dd MM yyyy" gives "01 03 2026" for the clock's day, and each blank is then replaced by
        // the chosen separator, here "-". The replacement happens only for display, so the stored
        // format must still have its blanks after OK.
        QCOMPARE(dialog.Preview()->Formatted(), QString("01-03-2026"));
        PressOk(&dialog);
        QCOMPARE(dialog.Value().data.showFormat, QString("dd MM yyyy"));
        QCOMPARE(dialog.Value().data.splitChar, QString("-"));
    }

    // A separator or a format the lists do not hold is kept until the user
    // picks another.
    void foreignChoicesAreKept()
    {
        auto* date = Add<DateShow>();
        date->splitChar = "#";
        date->showFormat = "yy MM";
        DateShowDlg dialog(date);
        // The box cannot show "#" and stands on "/" instead. OK must therefore not write back
        // whatever the box shows, but only what the user has picked, or opening and confirming the
        // dialog would change the object.
        QCOMPARE(Combo(&dialog, "cbSplitChar")->currentText(), QString("/"));
        PressOk(&dialog);
        QCOMPARE(dialog.Value().data.splitChar, QString("#"));
        QCOMPARE(dialog.Value().data.showFormat, QString("yy MM"));
    }

    // An object kept in the seven-segment style shows its digits: the
    // editor's clock in the stored format, blanks and all, in the text's
    // colour, centred on the preview box.
    void sevenSegmentPreview_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("lcd");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("digits");
        QTest::newRow("time") << 65568 << "lcdShowTime" << "hh:mm:ss" << "12:34:56";
        QTest::newRow("date, the separator not applied") << 65569 << "lcdShowDate" << "yyyy MM dd" << "2026 03 01";
    }

    void sevenSegmentPreview()
    {
        QFETCH(int, type);
        QFETCH(QString, lcd);
        QFETCH(QString, format);
        QFETCH(QString, digits);
        QScopedPointer<QGraphicsItem> object(ObjectTypeRegistry::Create(type, QRectF(-50, -25, 100, 50)));
        // ClockFace is the common base of the time and date displays, so one test body can set the
        // stored format, the style and the colour of either. The cast fails for types without that
        // base, and the rows name none.
        auto* clock = dynamic_cast<ClockFace*>(object.data());
        clock->lcdShow = true;
        clock->showFormat = format;
        clock->face.styles[0].color = Qt::red;
        // take gives up the scoped pointer's ownership, so the object is not deleted at the end of
        // the test. `clock` still points to the same object and is used for opening the dialog.
        m_Prj.Place(object.take());
        // The downcasts hold because `type` is also what the registry created the object from.
        // Both branches need one common pointer type, hence the cast to QDialog in the first.
        QScopedPointer<QDialog> dialog(type == TimeShow::Type
                                           ? static_cast<QDialog*>(new TimeShowDlg(static_cast<TimeShow*>(clock)))
                                           : new DateShowDlg(static_cast<DateShow*>(clock)));
        auto* number = Child<QLCDNumber>(dialog.data(), qPrintable(lcd));
        QVERIFY(Shown(dialog.data(), qPrintable(lcd)));
        QVERIFY(!Shown(dialog.data(), "gvPreview"));
        // Every character takes a digit position, colons and blanks too: "12:34:56" needs 8 and
        // "2026 03 01" needs 10. With fewer digits than characters the number could not be shown
        // whole.
        QCOMPARE(number->digitCount(), digits.size());
        QCOMPARE(number->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The number's width depends on its digits, so the test checks the centre and not the left
        // edge. QRect's centre is a whole number, rounded for even widths, hence the tolerance of
        // one pixel.
        QVERIFY(qAbs(number->geometry().center().x() - 77) <= 1);
    }

    // Flashing: mode 0 hides the bit rows and OK drops an address entered
    // before; a bad bit with bit control refuses OK.
    void clockFlashing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("message");
        // Three cases for each of the two displays. The row without flashing carries a valid bit
        // on purpose: the address must vanish because of mode 0 and not because it was wrong.
        for (int type : {65568, 65569}) {
            const QString kind = type == 65568 ? "time" : "date";
            QTest::newRow(qPrintable(kind + " no flashing")) << type << 0 << "HW_Bit3.0" << "";
            QTest::newRow(qPrintable(kind + " by bit")) << type << 2 << "HW_Bit3.0" << "";
            QTest::newRow(qPrintable(kind + " bad bit")) << type << 1 << "H" << FlashingFailure;
        }
    }

    void clockFlashing()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QString, bit);
        QFETCH(QString, message);
        QScopedPointer<QDialog> dialog(OpenOn(type));
        // The bit is entered in mode 2, where its rows are visible, and only then is the row's own
        // mode chosen. For mode 0 this leaves a filled-in address behind the hidden controls,
        // which OK has to drop.
        Combo(dialog.data(), "cbFlashingState")->setCurrentIndex(2);
        Check(dialog.data(), "ckbEnControlFlashing")->setChecked(true);
        Edit(dialog.data(), "editControlFlashingAddr")->setText(bit);
        Combo(dialog.data(), "cbFlashingState")->setCurrentIndex(mode);
        QCOMPARE(Shown(dialog.data(), "ckbEnControlFlashing"), mode != 0);
        // Makes sure the bit control is on after the change of mode. If it is still checked, the
        // call does nothing.
        if (mode != 0)
            Check(dialog.data(), "ckbEnControlFlashing")->setChecked(true);
        PressOk(dialog.data());
        // Comparing the whole list also proves that the refused OK gave exactly one message. The
        // value is not looked at in this case, as the dialog was not accepted.
        if (!message.isEmpty()) {
            QCOMPARE(Messages(), QStringList{message});
            QVERIFY(dialog->result() != QDialog::Accepted);
            return;
        }
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Value is not reachable through QDialog, so the type decides the cast. The reference is
        // used only while the dialog exists.
        const FaceFlashing& flashing = type == TimeShow::Type
                                           ? static_cast<TimeShowDlg*>(dialog.data())->Value().data.flashing
                                           : static_cast<DateShowDlg*>(dialog.data())->Value().data.flashing;
        QCOMPARE(int(flashing.mode), mode);
        QCOMPARE(flashing.bitUsed, mode != 0);
        // The entered text is split into register name and address: "HW_Bit3.0" is stored with the
        // address text "3.0". In mode 0 nothing of it may remain.
        QCOMPARE(flashing.bit.addrText, mode != 0 ? QString("3.0") : QString());
    }

    // A family not installed here and a size the list does not hold are
    // kept as stored at OK.
    void foreignFontIsKept_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("time") << 65568;
        QTest::newRow("date") << 65569;
        QTest::newRow("weekday") << 65570;
        QTest::newRow("text label") << 65548;
    }

    void foreignFontIsKept()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> object(ObjectTypeRegistry::Create(type, QRectF(-50, -25, 100, 50)));
        // The type's text access gives the style of an object without its class being known, so
        // the same body serves all four displays, although they store their styles in different
        // places.
        const ObjectTextAccess* access = ObjectTypeRegistry::Find(type)->textAccess;
        StcTextStyle* style = access->style(object.data(), 0, 0);
        style->font.setFamily("No Such Family QN");
        style->font.setPixelSize(200);
        QGraphicsItem* placed = m_Prj.Place(object.take());
        QString shownFamily;
        int shownSize = 0;
        // Called in place of the dialog's modal run: it works the controls and returns the result
        // the caller gets. The values are only noted here and compared later, since QCOMPARE
        // leaves with a plain return, which a lambda returning a result cannot contain.
        m_Prj.Ui()->onExec = [&](QDialog* opened) {
            shownFamily = Combo(opened, "cbTextFont")->currentText();
            shownSize = Combo(opened, "cbFontSize")->currentIndex();
            PressOk(opened);
            return opened->result();
        };
        QCOMPARE(ObjectTypeRegistry::Find(type)->openPropertyDialog(placed, Window()), int(QDialog::Accepted));
        // The family is shown as it is, the size list shows no stand-in.
        QCOMPARE(shownFamily, QString("No Such Family QN"));
        // No entry is selected, as 200 is not in the list. OK must leave the stored size alone in
        // this state, otherwise a missing or nearest entry would replace the 200 checked below.
        QCOMPARE(shownSize, -1);
        const QFont kept = access->style(placed, 0, 0)->font;
        QCOMPARE(kept.family(), QString("No Such Family QN"));
        QCOMPARE(kept.pixelSize(), 200);
    }

    // ---- The text label ----

    // Family and size belong to the language shown and are kept when
    // another language is chosen; the shared styles and the wrapping are
    // set only in the first language.
    void labelLanguages()
    {
        UseLanguages(3);
        auto* label = Add<TextLabel>();
        // The dialog opens on the language the object was last drawn in, here the third, so the
        // test begins where the shared controls are locked.
        label->marking.displayLang = 2;
        label->face.texts[2] = "Drei";
        TextLabelDlg dialog(label);
        QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 2);
        QCOMPARE(TextEdit(&dialog, "editText")->toPlainText(), QString("Drei"));
        QVERIFY(!Enabled(&dialog, "ckbFontBold"));
        QVERIFY(!Enabled(&dialog, "ckbEnTextWrap"));
        // This size goes to the third language's style. The switch to the first language must
        // neither lose it nor carry it along, so 40 and 30 have to stand side by side after OK.
        Combo(&dialog, "cbFontSize")->setCurrentText("40");
        Combo(&dialog, "cbLang")->setCurrentIndex(0);
        QVERIFY(Enabled(&dialog, "ckbEnTextWrap"));
        Combo(&dialog, "cbFontSize")->setCurrentText("30");
        Check(&dialog, "ckbFontBold")->setChecked(true);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const TextLabelData& d = dialog.Value().data;
        QCOMPARE(d.face.styles[2].font.pixelSize(), 40);
        QCOMPARE(d.face.styles[0].font.pixelSize(), 30);
        // Bold was checked once, in the first language, and must reach the style of every language
        // slot, whereas the two sizes above stayed separate.
        for (const StcTextStyle& style : d.face.styles)
            QVERIFY(style.font.bold());
        // OK stores the main window's language as the one drawn.
        QCOMPARE(d.marking.displayLang, quint8(0));
    }

    // The first language's text for all: the language box goes back to
    // the first and is locked.
    void labelSameText()
    {
        UseLanguages(3);
        auto* label = Add<TextLabel>();
        // Starting on the third language makes the jump visible: if the box were already on the
        // first entry, the check below would prove nothing.
        label->marking.displayLang = 2;
        TextLabelDlg dialog(label);
        Check(&dialog, "ckbLangAllSameFirst")->setChecked(true);
        QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 0);
        QVERIFY(!Enabled(&dialog, "cbLang"));
        PressOk(&dialog);
        QVERIFY(dialog.Value().data.marking.sameText);
    }

    // A library's first state texts, one per language; unchecked at OK
    // the link goes and the texts stay.
    void labelLibrary()
    {
        UseLibrary(3);
        TextLabelDlg dialog(Add<TextLabel>());
        Check(&dialog, "ckbUseTextLib")->setChecked(true);
        // While the library supplies the texts, the edit field only shows them. Typing would make
        // the label differ from the library it is linked to.
        QVERIFY(!Enabled(&dialog, "editText"));
        QCOMPARE(TextEdit(&dialog, "editText")->toPlainText(), QString("S0L0"));
        // All language slots are filled at once, not just the one shown, and the value already has
        // them before OK.
        QCOMPARE(dialog.Value().data.face.texts[4], QString("S0L4"));
        QCOMPARE(dialog.Value().data.marking.textLibName, QString("Days"));
        Check(&dialog, "ckbUseTextLib")->setChecked(false);
        PressOk(&dialog);
        const TextLabelData& d = dialog.Value().data;
        QVERIFY(!d.marking.useTextLib);
        // An empty name and index 0 are the state of a label without a link. The texts copied from
        // the library have become the label's own, so the last check still finds "S0L4".
        QCOMPARE(d.marking.textLibName, QString());
        QCOMPARE(d.marking.textLibIndex, 0);
        QCOMPARE(d.face.texts[4], QString("S0L4"));
    }

    // The library dialog's OK finds the label's library again: the box
    // selects it and the label takes its texts as the dialog left them.
    void labelLibraryDialogAnswer()
    {
        UseLibrary(1);
        // A renamed copy is put in front, which moves "Days" from index 0 to 1. The label's stored
        // index and name have to agree with that order, so both are set below.
        StcTextLib other = m_Prj.Root()->textLibSet->libs.first();
        other.name = QStringLiteral("Other");
        m_Prj.Root()->textLibSet->libs.prepend(other);
        auto* label = Add<TextLabel>();
        label->marking.useTextLib = true;
        label->marking.textLibIndex = 1;
        label->marking.textLibName = QStringLiteral("Days");
        TextLabelDlg dialog(label);
        QCOMPARE(Combo(&dialog, "cbTextLib")->currentIndex(), 1);
        // This runs for the library dialog opened from the label's dialog. After the deletion the
        // top item is "Days", its first child is state 0, and column 1 holds the first language's
        // text, which comes back as texts[0] at the end.
        m_Prj.Ui()->onExec = [&](QDialog* libraries) {
            auto* tree = Child<QTreeWidget>(libraries, "treeWidgetText");
            // the first library is deleted (the question answered Ok), the
            // label's moves up and gets a new text
            tree->setCurrentItem(tree->topLevelItem(0));
            Child<QPushButton>(libraries, "btnDelete")->click();
            tree->topLevelItem(0)->child(0)->setText(1, QStringLiteral("Neu"));
            libraries->accept();
            return libraries->result();
        };
        Child<QPushButton>(&dialog, "btnTextLib")->click();
        QCOMPARE(Combo(&dialog, "cbTextLib")->count(), 1);
        // The library is found again by its name. The old index 1 would now lie past the end of
        // the list, and with more libraries it would point to a different one.
        QCOMPARE(Combo(&dialog, "cbTextLib")->currentIndex(), 0);
        QVERIFY(Check(&dialog, "ckbUseTextLib")->isChecked());
        PressOk(&dialog);
        const TextLabelData& d = dialog.Value().data;
        QCOMPARE(d.marking.textLibIndex, 0);
        QCOMPARE(d.marking.textLibName, QString("Days"));
        QCOMPARE(d.face.texts[0], QString("Neu"));
        QCOMPARE(d.face.texts[1], QString("S0L1"));
    }

    // The label's form: no face style, no border; the transparency becomes
    // the background's alpha at OK, its colour kept.
    void labelBackground()
    {
        auto* label = Add<TextLabel>();
        label->SetBrush(QBrush(QColor(10, 20, 30)));
        TextLabelDlg dialog(label);
        QVERIFY(!Shown(&dialog, "btnShape"));
        QVERIFY(!Shown(&dialog, "btnBorderColor"));
        // A colour made from three components is opaque, so the box starts at 255. Setting 0 makes
        // the background fully transparent, which has to show both in the brush's alpha and in the
        // stored transparency, while red, green and blue stay 10, 20 and 30.
        QCOMPARE(Spin(&dialog, "spinBgTransparency")->value(), 255);
        Spin(&dialog, "spinBgTransparency")->setValue(0);
        Check(&dialog, "ckbEnTextWrap")->setChecked(true);
        Combo(&dialog, "cbBgStyle")->setCurrentIndex(3);
        PressOk(&dialog);
        const auto& value = dialog.Value();
        QCOMPARE(value.brush.color(), QColor(10, 20, 30, 0));
        QCOMPARE(value.data.bgTransparency, quint8(0));
        QVERIFY(value.data.textWrap);
        QCOMPARE(value.data.face.bgStyle, quint8(3));
    }

    // OK: the display bit, then the flashing bit; the two display
    // conditions exclude each other.
    void labelAcceptOrder_data()
    {
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("flashing");
        QTest::addColumn<QString>("message");
        QTest::newRow("both valid") << "HW_Bit1.0" << "HW_Bit2.0" << "";
        // Both addresses are wrong here, so the message tells which one is checked first. In the
        // next row the display bit is valid, and the check gets as far as the flashing bit.
        QTest::newRow("display bit first") << "H" << "H" << "显示选项卡-控制位地址-输入格式错误";
        QTest::newRow("flashing bit") << "HW_Bit1.0" << "H" << FlashingFailure;
    }

    void labelAcceptOrder()
    {
        QFETCH(QString, showBit);
        QFETCH(QString, flashing);
        QFETCH(QString, message);
        TextLabelDlg dialog(Add<TextLabel>());
        Check(&dialog, "ckbShowGradeCtrl")->setChecked(true);
        // Checking the second condition has to clear the first, which the next line tests. The bit
        // condition stays on and its address is what OK checks.
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbShowGradeCtrl")->isChecked());
        Edit(&dialog, "editShowBitCtrl")->setText(showBit);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(3);
        Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
        Edit(&dialog, "editControlFlashingAddr")->setText(flashing);
        PressOk(&dialog);
        if (message.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(dialog.Value().data.conditions.showBitCtrl.enable);
            QCOMPARE(dialog.Value().data.flashing.bit.addrText, QString("2.0"));
            // An accepted OK marks the project's backup as modified; the refused one below must
            // leave no part marked, as nothing was changed.
            QVERIFY(QNProject::IsBackupModified(5));
            return;
        }
        // value(0) gives an empty string when there was no message, so a missing warning fails the
        // comparison and does not index past the end of the list.
        QVERIFY(Messages().value(0).startsWith(message));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(!QNProject::AnyBackupModified());
    }

    // ---- The weekday display ----

    void weekOpens()
    {
        UseLanguages(3);
        auto* week = Add<WeekShow>(12);
        // Days count from 0 for Monday, so 4 is Friday. Day and language both differ from the
        // defaults, and text and size are set only for that pair; the dialog can show them only if
        // it applies both indexes.
        week->curState = 4;
        week->marking.displayLang = 2;
        week->days[4].face.texts[2] = "Vendredi";
        week->days[4].face.styles[2].font.setPixelSize(33);
        WeekShowDlg dialog(week);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("WS0012"));
        QCOMPARE(Combo(&dialog, "cbCurState")->count(), 7);
        QCOMPARE(Combo(&dialog, "cbCurState")->currentIndex(), 4);
        QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 2);
        QCOMPARE(TextEdit(&dialog, "editStateText")->toPlainText(), QString("Vendredi"));
        QCOMPARE(Combo(&dialog, "cbFontSize")->currentText(), QString("33"));
        // These settings belong to the first language and apply to all of them, so they are locked
        // while the third is shown. Text and size remain the language's own.
        for (const char* shared : {"ckbFontBold", "btnFontColor", "spinCharSpace", "gbTextPos", "cbFlashingState"})
            QVERIFY2(!Enabled(&dialog, shared), shared);
        // no text library in the project
        QVERIFY(!Enabled(&dialog, "ckbUseTextLib"));
    }

    // Switching the day shows its face, texts and flashing; a day left
    // with a malformed flashing bit stays shown, with the warning.
    void weekDays()
    {
        auto* week = Add<WeekShow>();
        // Day 2 differs from a new object's days in text, flashing mode and background, so each of
        // the three comparisons after the switch would notice a control that was not refilled.
        week->days[2].face.texts[0] = "Mittwoch";
        week->days[2].flashing.mode = 1;
        week->days[2].face.bgStyle = 4;
        WeekShowDlg dialog(week);
        Combo(&dialog, "cbCurState")->setCurrentIndex(2);
        QCOMPARE(TextEdit(&dialog, "editStateText")->toPlainText(), QString("Mittwoch"));
        QCOMPARE(Combo(&dialog, "cbFlashingState")->currentIndex(), 1);
        QCOMPARE(Combo(&dialog, "cbBgStyle")->currentIndex(), 4);
        TextEdit(&dialog, "editStateText")->setPlainText("Mi");
        // Typing reaches the value at once, without OK and without leaving the day, so a later
        // switch has no pending text to save.
        QCOMPARE(dialog.Value().data.days[2].face.texts[0], QString("Mi"));
        QCOMPARE(dialog.Preview()->curState, quint8(2));

        Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
        Edit(&dialog, "editControlFlashingAddr")->setText("H");
        // The address "H" belongs to the day being left. The switch is undone and the box returns
        // to day 2, so the warning and the wrong entry stay together on screen. Once the address
        // is valid, the same switch goes through and stores "7.1" for day 2.
        Combo(&dialog, "cbCurState")->setCurrentIndex(5);
        QCOMPARE(Combo(&dialog, "cbCurState")->currentIndex(), 2);
        QVERIFY(Messages().value(0).startsWith(FlashingFailure));
        Edit(&dialog, "editControlFlashingAddr")->setText("HW_Bit7.1");
        Combo(&dialog, "cbCurState")->setCurrentIndex(5);
        QCOMPARE(Combo(&dialog, "cbCurState")->currentIndex(), 5);
        QCOMPARE(dialog.Value().data.days[2].flashing.bit.addrText, QString("7.1"));
        QCOMPARE(TextEdit(&dialog, "editStateText")->toPlainText(), QString("Saturday"));
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog's own value holds the day shown last. The main window replaces it with the
        // tool bar's state afterwards, which weekTakesTheToolBarsStateAfterOk checks.
        QCOMPARE(dialog.Value().data.curState, quint8(5));
    }

    // Monday's text styles and flashing mode for every day, texts kept;
    // one fill style (none) for every day, kept when unchecked.
    void weekSharedChoices()
    {
        auto* week = Add<WeekShow>();
        // Thursday is shown while Monday is the source, so the dialog has to copy from day 0 and
        // not from the day on screen. Its controls must then change to Monday's 44 and mode 2.
        week->curState = 3;
        week->days[0].face.styles[0].font.setPixelSize(44);
        week->days[0].face.styles[1].color = Qt::green;
        week->days[0].flashing.mode = 2;
        week->days[5].flashing.bitUsed = true;
        week->days[5].flashing.bit.regName = "HW_Bit";
        week->days[5].flashing.bit.addrText = "1.1";
        WeekShowDlg dialog(week);
        Check(&dialog, "ckbStateTextPropAllSame")->setChecked(true);
        // This refers to the dialog's live value, so the checks further down see the result of
        // each later click without fetching it again.
        const WeekShowData& d = dialog.Value().data;
        // Monday is the source and is left out. Size is compared in the first language and colour
        // in the second, which shows that the styles are copied for each language and not just for
        // the one shown.
        for (int day = 1; day < 7; ++day) {
            QCOMPARE(d.days[size_t(day)].face.styles[0].font.pixelSize(), 44);
            QCOMPARE(d.days[size_t(day)].face.styles[1].color, QColor(Qt::green));
            QCOMPARE(d.days[size_t(day)].flashing.mode, quint8(2));
        }
        QCOMPARE(d.days[3].face.texts[0], QString("Thursday"));
        QCOMPARE(Combo(&dialog, "cbFontSize")->currentText(), QString("44"));
        QCOMPARE(Combo(&dialog, "cbFlashingState")->currentIndex(), 2);
        for (const char* locked : {"cbTextFont", "cbFontSize", "ckbFontItalic", "cbFlashingState", "cbLang"})
            QVERIFY2(!Enabled(&dialog, locked), locked);

        Check(&dialog, "ckbAllStateSetTsp")->setChecked(true);
        QVERIFY(!Enabled(&dialog, "cbBgStyle"));
        // Style 0 is written into every day at once. Unchecking the box only unlocks the list: the
        // former styles are not kept anywhere for a return, so Sunday still has 0 afterwards.
        for (const WeekDayLook& day : d.days)
            QCOMPARE(day.face.bgStyle, quint8(0));
        Check(&dialog, "ckbAllStateSetTsp")->setChecked(false);
        QVERIFY(Enabled(&dialog, "cbBgStyle"));
        QCOMPARE(d.days[6].face.bgStyle, quint8(0));
        PressOk(&dialog);
        QVERIFY(dialog.Value().data.allTransparent == false && dialog.Value().data.stateTextPropAllSame);
    }

    // A library of five states fills Monday to Friday and empties Saturday
    // and Sunday in every language; without the library at OK the link
    // goes.
    void weekLibrary_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<QString>("sunday");
        // State s goes to day s. With five states the days 5 and 6 have no source and must be
        // emptied, so "Saturday" and "Sunday" do not remain. With ten, states 7 to 9 have no day
        // and are left unused.
        QTest::newRow("five states") << 5 << "";
        QTest::newRow("ten states") << 10 << "S6L1";
    }

    void weekLibrary()
    {
        QFETCH(int, states);
        QFETCH(QString, sunday);
        UseLibrary(states);
        WeekShowDlg dialog(Add<WeekShow>());
        Check(&dialog, "ckbUseTextLib")->setChecked(true);
        const WeekShowData& d = dialog.Value().data;
        QCOMPARE(d.days[4].face.texts[1], QString("S4L1"));
        QCOMPARE(d.days[6].face.texts[1], sunday);
        QCOMPARE(d.days[5].face.texts[0], states > 5 ? QString("S5L0") : QString());
        QVERIFY(!Enabled(&dialog, "editStateText"));
        // With the link on, the shared text attributes are locked together with the text field.
        QVERIFY(!Enabled(&dialog, "ckbStateTextPropAllSame"));
        PressOk(&dialog);
        // The box was still checked at OK, so the link is stored together with the library's name.
        QVERIFY(d.marking.useTextLib);
        QCOMPARE(d.marking.textLibName, QString("Days"));
    }

    // After OK the weekday display is drawn in the tool bar's state, the
    // last day (Sunday) for a state past it, and in the main window's
    // language, whatever day and language the dialog showed last.
    void weekTakesTheToolBarsStateAfterOk_data()
    {
        QTest::addColumn<int>("toolBarState");
        QTest::addColumn<int>("shown");
        QTest::newRow("Thursday") << 3 << 3;
        QTest::newRow("Sunday") << 6 << 6;
        // Index 6 is the last of the seven days, so the tool bar's 9 is limited to 6.
        QTest::newRow("past Sunday") << 9 << 6;
    }

    void weekTakesTheToolBarsStateAfterOk()
    {
        QFETCH(int, toolBarState);
        QFETCH(int, shown);
        UseLanguages(3);
        QComboBox* states = Window()->stateCombo;
        // The main window decides how many states its selector has. Without this check a short
        // list would leave nothing selected, and the row for state 9 would test something else.
        QVERIFY(states->count() > toolBarState);
        {
            const QSignalBlocker quiet(states);
            states->setCurrentIndex(toolBarState);
        }
        Window()->curLangCombo->setCurrentIndex(1);
        auto* week = Add<WeekShow>();
        // The dialog is left on day 1 and language 2. Neither equals the tool bar's state or
        // language in any row, so the object can show the expected pair only if it was taken from
        // the main window after OK.
        m_Prj.OnDialog<WeekShowDlg>([](WeekShowDlg* dialog) {
            Combo(dialog, "cbCurState")->setCurrentIndex(1);
            Combo(dialog, "cbLang")->setCurrentIndex(2);
            PressOk(dialog);
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(week));
        QCOMPARE(int(week->curState), shown);
        QCOMPARE(int(week->marking.displayLang), 1);
    }

    // What the time and weekday dialogs set comes back from the project
    // file: the fields, the project record and the panel records of both
    // record forms, byte for byte. The weekday's texts and styles are set
    // in the second language and on Saturday, away from what a dialog
    // shows first.
    void clockAndDaysComeBackFromTheProjectFile()
    {
        UseLanguages(2);
        // numbers 0, which the objects take again when they are read
        auto* time = Add<TimeShow>(0);
        auto* week = Add<WeekShow>(0);
        m_Prj.Settle();
        m_Prj.OnDialog<TimeShowDlg>([](TimeShowDlg* dialog) {
            Combo(dialog, "cbShowFormat")->setCurrentText(QStringLiteral("hh-mm-ss"));
            Combo(dialog, "cbBgStyle")->setCurrentIndex(5);
            Combo(dialog, "cbFontSize")->setCurrentText(QStringLiteral("30"));
            Check(dialog, "ckbFontItalic")->setChecked(true);
            Child<QRadioButton>(dialog, "rdoTextTopRight")->click();
            Combo(dialog, "cbFlashingState")->setCurrentIndex(1);
            Check(dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(dialog, "editControlFlashingAddr")->setText(QStringLiteral("HW_Bit3.1"));
            PressOk(dialog);
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(time));
        m_Prj.OnDialog<WeekShowDlg>([](WeekShowDlg* dialog) {
            // The day has to be chosen first, since everything set after it goes to the day on
            // screen.
            Combo(dialog, "cbCurState")->setCurrentIndex(5);
            Combo(dialog, "cbBgStyle")->setCurrentIndex(16);
            Combo(dialog, "cbFlashingState")->setCurrentIndex(3);
            Check(dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(dialog, "editControlFlashingAddr")->setText(QStringLiteral("HW_Bit6.2"));
            // colour, bold and position are the first language's, for all
            Check(dialog, "ckbFontBold")->setChecked(true);
            Child<QRadioButton>(dialog, "rdoTextBottomLeft")->click();
            // Bold and position are locked from here on, so they are set above, in the first
            // language. A click on a disabled radio button does nothing, and the position would
            // stay unchanged.
            Combo(dialog, "cbLang")->setCurrentIndex(1);
            TextEdit(dialog, "editStateText")->setPlainText(QStringLiteral("Samstag"));
            Combo(dialog, "cbFontSize")->setCurrentText(QStringLiteral("33"));
            PressOk(dialog);
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(week));
        QVERIFY(Messages().isEmpty());
        // Gives an object's project record and its panel records in the forms V109 and V106 as one
        // list. Used on both sides of the save, it treats the original and the reread object in
        // the same way.
        const auto records = [](QGraphicsItem* item) {
            // the time display stores the text it drew last: both sides
            // draw the editor's clock first
            QImage drawn(200, 100, QImage::Format_ARGB32);
            QPainter painter(&drawn);
            item->paint(&painter, nullptr, nullptr);
            auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
            return QByteArrayList{StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); }), Compile(item, "V109"),
                                  Compile(item, "V106")};
        };
        // The bytes are taken before the project is saved and opened again. From then on only
        // these copies and the newly found objects are used, not `time` and `week`.
        const QByteArrayList timeBefore = records(time);
        const QByteArrayList weekBefore = records(week);

        QString failure;
        QVERIFY2(m_Prj.SaveAndOpenAgain("clocks.tq", &failure), qPrintable(failure));
        TimeShow* openedTime = nullptr;
        WeekShow* openedWeek = nullptr;
        // The reread objects are new ones, so they are searched for by class in every frame. The
        // first of each class is kept, and a pointer still null afterwards fails the check below.
        for (Frame* frame : m_Prj.Editor()->frameList) {
            for (QGraphicsItem* item : frame->items()) {
                openedTime = openedTime ? openedTime : dynamic_cast<TimeShow*>(item);
                openedWeek = openedWeek ? openedWeek : dynamic_cast<WeekShow*>(item);
            }
        }
        QVERIFY(openedTime && openedWeek);
        QCOMPARE(openedTime->showFormat, QStringLiteral("hh-mm-ss"));
        QCOMPARE(int(openedTime->face.bgStyle), 5);
        const StcTextStyle& timeStyle = openedTime->face.styles[0];
        QVERIFY(timeStyle.font.pixelSize() == 30 && timeStyle.font.italic());
        // Alignment index 2 belongs to the top right button and index 6, used for Saturday, to the
        // bottom left one, as in a grid of three by three counted row by row from 0.
        QCOMPARE(timeStyle.alignment, Utility::IndexToAlign(2));
        QVERIFY(openedTime->flashing.mode == 1 && openedTime->flashing.bitUsed);
        QCOMPARE(openedTime->flashing.bit.addrText, QStringLiteral("3.1"));
        // Compared after the single fields, so that a lost setting is reported by its own line
        // before the bytes as a whole differ.
        QCOMPARE(records(openedTime), timeBefore);

        const WeekDayLook& saturday = openedWeek->days[5];
        QCOMPARE(int(saturday.face.bgStyle), 16);
        QVERIFY(saturday.flashing.mode == 3 && saturday.flashing.bitUsed);
        QCOMPARE(saturday.flashing.bit.addrText, QStringLiteral("6.2"));
        QCOMPARE(saturday.face.texts[1], QStringLiteral("Samstag"));
        QCOMPARE(saturday.face.texts[0], QStringLiteral("Saturday"));
        for (const StcTextStyle& style : saturday.face.styles) {
            // 75 is the weight of a bold font in Qt 5. The loop covers both languages and the
            // unused slots, as bold and position were set once for all.
            QCOMPARE(style.font.weight(), 75);
            QCOMPARE(style.alignment, Utility::IndexToAlign(6));
        }
        // the size is the language's own; the other days keep their own
        QCOMPARE(saturday.face.styles[1].font.pixelSize(), 33);
        // 25 is the size a new object starts with. The 33 was entered in the second language and
        // must not have reached the first. Friday's mode 0 and style 1 show in the same way that
        // Saturday's settings stayed with Saturday.
        QCOMPARE(saturday.face.styles[0].font.pixelSize(), 25);
        QCOMPARE(int(openedWeek->days[4].flashing.mode), 0);
        QCOMPARE(int(openedWeek->days[4].face.bgStyle), 1);
        QCOMPARE(records(openedWeek), weekBefore);
    }

    // ---- All four ----

    void helpTopic_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topic");
        QTest::newRow("time") << 65568 << "::/Controls/InputShow/TimeShow.htm";
        QTest::newRow("date") << 65569 << "::/Controls/InputShow/DateShow.htm";
        QTest::newRow("weekday") << 65570 << "::/Controls/InputShow/WeekShow.htm";
        QTest::newRow("text label") << 65548 << "::/Controls/TextImage/TextLabel.htm";
    }

    void helpTopic()
    {
        QFETCH(int, type);
        QFETCH(QString, topic);
        QScopedPointer<QDialog> dialog(OpenOn(type));
        // The recorder has to exist before the click, so that the help call ends up in its list
        // instead of starting a viewer.
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.data(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        // Only the end is compared, because the path of the help file in front of the topic
        // depends on the installation.
        QVERIFY2(runner.arguments.value(0).value(0).endsWith(topic), qPrintable(runner.arguments.value(0).value(0)));
    }

    // Through the main window's dispatcher: OK makes one undo step, whose
    // undo and redo run on copies of their own after the dialog and its
    // preview are gone; Cancel changes nothing.
    void throughDispatcher_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("confirm");
        for (int type : {65568, 65569, 65570, 65548}) {
            QTest::newRow(qPrintable(QString("%1 OK").arg(type))) << type << true;
            QTest::newRow(qPrintable(QString("%1 Cancel").arg(type))) << type << false;
        }
    }

    void throughDispatcher()
    {
        QFETCH(int, type);
        QFETCH(bool, confirm);
        QScopedPointer<QGraphicsItem> made(ObjectTypeRegistry::Create(type, QRectF(-50, -25, 100, 50)));
        // Placing the object comes before the undo steps are counted, so the test compares with
        // whatever the stack holds by then and does not assume it is empty.
        QGraphicsItem* object = m_Prj.Place(made.take());
        const ObjectTextAccess* access = ObjectTypeRegistry::Find(type)->textAccess;
        const int steps = Stack()->count();
        // Both runs make the same changes and differ only in the button pressed, so Cancel has
        // real changes to discard.
        m_Prj.Ui()->onExec = [&](QDialog* dialog) {
            Combo(dialog, "cbFontSize")->setCurrentText("41");
            Combo(dialog, "cbFlashingState")->setCurrentIndex(2);
            if (confirm)
                PressOk(dialog);
            else
                Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Cancel)->click();
            return dialog->result();
        };
        // The style is looked up anew at each call. Undo and redo may put other data into the
        // object, so a style pointer kept from before could be out of date.
        const auto size = [&] { return access->style(object, 0, 0)->font.pixelSize(); };
        // OpenPropertyDlg returns true for an accepted dialog and false for a cancelled one, which
        // is the row's `confirm`.
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        if (!confirm) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(size(), 25);
            return;
        }
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(size(), 41);
        // The dialog no longer exists at this point, so the step has to hold both states itself:
        // the size goes from 41 back to 25 and, with redo, to 41 again.
        Stack()->undo();
        QCOMPARE(size(), 25);
        Stack()->redo();
        QCOMPARE(size(), 41);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestDisplayDialogs)
#include "tst_displaydlgs.moc"
