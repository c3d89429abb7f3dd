// The interface read whole, in English and in Chinese: the dialogs laid
// out with the program's own font, style sheet and catalogue show every
// text of their controls uncut, no control over another and no label
// touching its field.
#include "AboutDlg.h"
#include "AddrFindDlg.h"
#include "AddrListDlg.h"
#include "AddressInputDlg.h"
#include "CalculateZoomDlg.h"
#include "MacroVarDlg.h"
#include "StcMacroVar.h"
#include "AlarmItemDlg.h"
#include "AlarmItemTable.h"
#include "AlarmTableDlg.h"
#include "ChineseTexts.h"
#include "BitSwitchFrameDlg.h"
#include "ClockSyncDlg.h"
#include "ConnectDlg.h"
#include "CutTexts.h"
#include "FrameDlg.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfigDlg.h"
#include "HMIStatusDlg.h"
#include "HisdataItemDlg.h"
#include "HisdataSampleDlg.h"
#include "LogVarTableDlg.h"
#include "LogVariableDlg.h"
#include "MacroFindDlg.h"
#include "MacroListDlg.h"
#include "MacroPropDlg.h"
#include "OpenEncryptPrjDlg.h"
#include "PLCControlDlg.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "StcBitSwFrame.h"
#include "StcHisdataItem.h"
#include "StcLogVarItem.h"
#include "StcMacro.h"
#include "StcWordSwFrame.h"
#include "UdiskDownloadDlg.h"
#include "WatchAddrDlg.h"
#include "WordSwitchFrameDlg.h"
#include "DialogTestKit.h"
#include "DownLoadDlg.h"
#include "HisdataSampleSet.h"
#include "LanUpLoad.h"
#include "MacroEditForm.h"
#include "MainWindow.h"
#include "MultiLangDlg.h"
#include "PrjEncryptDlg.h"
#include "RecipeDataDlg.h"
#include "RecipePartDlg.h"
#include "StcRecipe.h"
#include "StartUp.h"
#include "buttons/BitButton.h"
#include "buttons/BitButtonDlg.h"
#include "buttons/FrameButton.h"
#include "buttons/FrameButtonDlg.h"
#include "buttons/WordButton.h"
#include "buttons/WordButtonDlg.h"
#include "charts/HistoryChart.h"
#include "charts/HistoryChartDlg.h"
#include "charts/TrendChart.h"
#include "charts/TrendChartDlg.h"
#include "charts/XYTrendChart.h"
#include "charts/XYTrendChartDlg.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/AlarmShowTableDlg.h"
#include "datatables/LogTable.h"
#include "datatables/LogTableDlg.h"
#include "datatables/HistoryAlarmTable.h"
#include "datatables/HistoryAlarmTableDlg.h"
#include "datatables/HistoryDataTable.h"
#include "datatables/HistoryDataTableDlg.h"
#include "xycurvesbars/DataGroup.h"
#include "xycurvesbars/DataGroupDlg.h"
#include "xycurvesbars/XYCurveChart.h"
#include "xycurvesbars/XYCurveChartDlg.h"
#include "displays/DateShow.h"
#include "displays/TextLabel.h"
#include "displays/TextLabelDlg.h"
#include "dynamics/GraphicsMove.h"
#include "dynamics/GraphicsMoveDlg.h"
#include "messages/MessageDisplay.h"
#include "messages/MessageDisplayDlg.h"
#include "messages/RollAlarmBar.h"
#include "messages/RollAlarmBarDlg.h"
#include "messages/RollText.h"
#include "messages/RollTextDlg.h"
#include "pictures/GIFImage.h"
#include "pictures/GIFImageDlg.h"
#include "pictures/MStateImage.h"
#include "pictures/MStateImageDlg.h"
#include "pictures/StaticImage.h"
#include "pictures/StaticImageDlg.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeSelectBoxDlg.h"
#include "recipes/RecipeShowTable.h"
#include "recipes/RecipeShowTableDlg.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicPolygon.h"
#include "shapes/BasicPolyline.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicRegularPolygon.h"
#include "shapes/BasicRegularPolygonDlg.h"
#include "shapes/BasicShapeDlg.h"
#include "shapes/BasicTable.h"
#include "shapes/BasicTableDlg.h"
#include "shapes/FlowBlock.h"
#include "shapes/FlowBlockDlg.h"
#include "xycurvesbars/BarChart.h"
#include "xycurvesbars/BarChartDlg.h"
#include "xycurvesbars/LocusChart.h"
#include "xycurvesbars/LocusChartDlg.h"
#include "dynamics/DynamicCircle.h"
#include "dynamics/DynamicCircleDlg.h"
#include "dynamics/DynamicRectangle.h"
#include "dynamics/DynamicRectangleDlg.h"
#include "displays/DateShowDlg.h"
#include "displays/TimeShow.h"
#include "displays/TimeShowDlg.h"
#include "displays/WeekShow.h"
#include "displays/WeekShowDlg.h"
#include "dynamics/AnimationShow.h"
#include "dynamics/AnimationShowDlg.h"
#include "functions/CoilFuncDlg.h"
#include "functions/FrameJogFuncDlg.h"
#include "functions/FuncButton.h"
#include "functions/FuncButtonDlg.h"
#include "functions/MultiFuncButton.h"
#include "functions/MultiFuncButtonDlg.h"
#include "functions/SetDataFuncDlg.h"
#include "lamps/BitLight.h"
#include "lamps/BitLightDlg.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateButtonDlg.h"
#include "lamps/MStateLight.h"
#include "lamps/MStateLightDlg.h"
#include "meters/BasicScale.h"
#include "meters/BasicScaleDlg.h"
#include "meters/MeterShow.h"
#include "meters/MeterShowDlg.h"
#include "meters/PieChart.h"
#include "meters/PieChartDlg.h"
#include "meters/SectorDiagram.h"
#include "meters/SectorDiagramDlg.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberInputDlg.h"
#include "numbers/NumberShow.h"
#include "numbers/NumberShowDlg.h"
#include "texts/CharInput.h"
#include "texts/CharInputDlg.h"
#include "texts/CharShow.h"
#include "texts/CharShowDlg.h"
#include "recipes/DropDownBox.h"
#include "recipes/DropDownBoxDlg.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/SingleButtonDlg.h"
#include "stepbuttons/SliderSwitch.h"
#include "stepbuttons/SliderSwitchDlg.h"
#include "stepbuttons/StepButton.h"
#include "stepbuttons/StepButtonDlg.h"
#include "StcTextStyle.h"
#include "Utility.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <QDialogButtonBox>
#include <QTabWidget>
#include <functional>
#include <tuple>

namespace {

using MakeDialog = std::function<QDialog*(DialogTestProject&)>;

// The property dialog of a new object of that type, placed on frame 1.
template<typename Object, typename Dialog>
MakeDialog DialogOfNew()
{
    // The factory captures nothing and makes its object only when called, so one value can serve
    // several data rows and both languages: each call places another object. The rectangle runs
    // from (-40, -20) to (40, 20), centred on the origin. Object needs a constructor from a
    // QRectF, and Dialog one from what Place() returns.
    return [](DialogTestProject& project) -> QDialog* {
        return new Dialog(project.Place(new Object(QRectF(-40, -20, 80, 40))));
    };
}

// The dialog of a new shape drawn through points, placed on frame 1.
template<typename Object>
MakeDialog DialogOfPointShape()
{
    // For shapes made without a rectangle: their geometry comes from SetPoints(), which runs
    // before Place() so that the shape already has its outline when it reaches the frame.
    return [](DialogTestProject& project) -> QDialog* {
        auto* object = new Object;
        // The same three points serve the line, the polyline and the polygon; they do not lie on
        // one line, so the polygon encloses an area.
        object->SetPoints(QPolygonF(QVector<QPointF>{{-40, -20}, {40, 20}, {0, 30}}));
        return new BasicShapeDlg<Object>(project.Place(object));
    };
}

// The same for an object that blinks while a bit is set.
template<typename Object, typename Dialog>
MakeDialog DialogBlinkingByABit()
{
    // Unlike DialogOfNew this keeps the placed object in hand, because its flashing settings have
    // to be changed between placing it and building the dialog.
    return [](DialogTestProject& project) -> QDialog* {
        auto* object = project.Place(new Object(QRectF(-40, -40, 80, 80)));
        // Both settings are made before the dialog is constructed, so that it finds a blinking
        // object from the start and has the row for the bit's address to lay out.
        object->flashing.mode = 1;
        object->flashing.bitUsed = true;
        return new Dialog(object);
    };
}

// A property dialog with the object its preview draws and the text the
// preview shows on its face, in the style it is drawn in.
struct ShownPreview
{
    // Handed over to the caller: previewsShowTheirTextsWhole() puts it in a scoped pointer, which
    // deletes it at the end of the row.
    QDialog* dialog;
    // Borrowed from the dialog through its Preview(), so it is neither deleted by the test nor
    // used after the dialog is gone.
    const HButton* preview;
    QString text;
    StcTextStyle style;
};
using MakePreview = std::function<ShownPreview(DialogTestProject&)>;

// Dialog must offer Preview(), and the object it returns Formatted() and a face with at least one
// style. The text is taken from Formatted() here, while the text input rows read it from the face
// itself.
template<typename Object, typename Dialog>
MakePreview ClockPreview()
{
    // The preview's text and style are copied into the result, so the test measures what they were
    // when the dialog was built, before it is shown.
    return [](DialogTestProject& project) -> ShownPreview {
        auto* dialog = new Dialog(project.Place(new Object(QRectF(-40, -20, 80, 40))));
        // Kept as the concrete type for the call of Formatted(); the result stores it as a plain
        // HButton, which is enough for the geometry checks.
        const Object* preview = dialog->Preview();
        return {dialog, preview, preview->Formatted(), preview->face.styles[0]};
    };
}

} // namespace

// Lets the factories travel through the data tables, since QFETCH reads a cell back by its
// registered type. The macro specialises a Qt template, so it has to stand at global scope, after
// the unnamed namespace has closed and before the first addColumn() with these types.
Q_DECLARE_METATYPE(MakeDialog)
Q_DECLARE_METATYPE(MakePreview)

class TestDialogTexts : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

private Q_SLOTS:
    // Runs once, before the first test function. The appearance applies to the whole application,
    // so it has to be in place before a dialog is measured: other fonts or paddings would give
    // other text widths.
    void initTestCase()
    {
        m_Prj.Prepare();
        // Applied once for the run; the language is not settled here but by each test, through
        // ShownIn() or by the same two steps.
        StartUp::ApplyAppearance();
    }

    // Undoes what the tests changed for the whole process: the language, which stays at whatever
    // the last row used, and the application's style sheet.
    void cleanupTestCase()
    {
        // The global is set before the translators are installed, in the same order as in
        // ShownIn(), so that the two never name different languages during the call.
        g_CurLang = QStringLiteral("Chinese");
        StartUp::InstallTranslators(g_CurLang);
        qApp->setStyleSheet(QString());
    }

    // QtTest calls this before each data row, not only before each test function. Every row
    // therefore starts on a newly opened project, and objects placed or lists filled by one row do
    // not show up in the dialogs of the next.
    void init()
    {
        m_Prj.Open();
        m_Prj.Settle();
    }

    // Runs after the test function has returned, also after a failed check. The scoped pointers in
    // the tests have deleted their dialogs by then, so no dialog outlives the project it was made
    // on.
    void cleanup() { m_Prj.Close(); }

    // QtTest calls a _data function before init(), when no project is open. That is why the rows
    // carry factories that take the project as an argument instead of finished dialogs: they are
    // called only inside the test function.
    void dialogsShowTheirTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<MakeDialog>("make");
        // The language leads the row's name, so that one dialog can be run by itself, as in
        // "Chinese, bit button".
        for (const char* language : {"English", "Chinese"}) {
            // The sum of the three lists is a temporary that the loop keeps alive until its end;
            // the references bound to name and make stay valid for the body, and the row stores
            // copies.
            for (const auto& [name, make] : Dialogs() + OtherDialogs() + ShownStates())
                QTest::newRow(qPrintable(QString("%1, %2").arg(language, name))) << QString(language) << make;
        }
    }
    // One row is one dialog in one language. CutTexts() reports its findings as lines of text, and
    // the row passes only if there are none.
    void dialogsShowTheirTextsWhole()
    {
        QFETCH(QString, language);
        QFETCH(MakeDialog, make);
        QScopedPointer<QDialog> dialog(ShownIn(language, make));
        // Sizes are read only after the window is exposed. Before that the layout may not yet have
        // given the controls their final geometry, and the findings would be about sizes that no
        // user sees.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        // The findings are collected first and reported together, each on a line of its own, so
        // one run names everything that is wrong in the dialog.
        const QStringList cut = CutTexts(dialog.data());
        QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
    }

    // A basic shape's dialog has the size of its kind unless its texts need
    // more room (they show whole above), its buttons in the lower right
    // corner under the tabs: the filled shapes' rows fit their widths in
    // Chinese, the lines' rows side by side do not.
    void basicShapeDialogsHaveTheirSizes_data()
    {
        // The size is a lower limit in both directions and both languages. The height may exceed
        // it by less than 30 pixels; the width is free to grow except where the last column
        // demands the exact value in Chinese.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fitsInChinese");
        // For this row a height from 471 to 500 passes and 501 fails, while any width from 328 up
        // is accepted in both languages.
        QTest::newRow("line") << DialogOfPointShape<BasicLine>() << QSize(328, 471) << false;
        QTest::newRow("polyline") << DialogOfPointShape<BasicPolyline>() << QSize(310, 341) << false;
        // The arc is made from a rectangle like the filled shapes, but it counts with the line and
        // the polyline here: its width may grow in Chinese too.
        QTest::newRow("arc") << DialogOfNew<BasicArc, BasicShapeDlg<BasicArc>>() << QSize(296, 363) << false;
        // In Chinese the width must be 426 exactly, in English 426 or more.
        QTest::newRow("rectangle") << DialogOfNew<BasicRect, BasicShapeDlg<BasicRect>>() << QSize(426, 432) << true;
        QTest::newRow("ellipse") << DialogOfNew<BasicEllipse, BasicShapeDlg<BasicEllipse>>() << QSize(411, 383)
                                 << true;
        QTest::newRow("polygon") << DialogOfPointShape<BasicPolygon>() << QSize(420, 375) << true;
    }
    // Both languages are checked within one row, so the second dialog is made on the same open
    // project as the first, on another newly placed shape.
    void basicShapeDialogsHaveTheirSizes()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QSize, size);
        QFETCH(bool, fitsInChinese);
        // The first dialog is deleted at the end of its pass, before the second language is
        // installed, so no open dialog is there when the translators change.
        for (const char* language : {"Chinese", "English"}) {
            QScopedPointer<QDialog> dialog(ShownIn(QString(language), make));
            QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
            // geometry() is relative to the widget's parent. Comparing it with the dialog's own
            // rectangle further down holds as long as the button box and the tabs sit directly in
            // the dialog.
            const QRect buttons = dialog->findChild<QDialogButtonBox*>("BtnBox")->geometry();
            const QRect tabs = dialog->findChild<QTabWidget*>("tabControlSetting")->geometry();
            // Built ahead because the checks below share it as their failure text: language and
            // actual size, for example "English: 430 x 440".
            const QString shown = QString("%1: %2 x %3").arg(language).arg(dialog->width()).arg(dialog->height());
            // Guards against a dialog that shrinks below the size of its kind, for instance when a
            // shorter translation needs less room.
            QVERIFY2(dialog->height() >= size.height() && dialog->width() >= size.width(), qPrintable(shown));
            // Guards the other side: a text that wraps or a row that is added may cost a few
            // pixels, but not 30 or more. For the arc, 363 to 392 passes.
            QVERIFY2(dialog->height() < size.height() + 30, qPrintable(shown));
            // Only the width is held to the exact value, and only in Chinese; English texts may
            // widen the dialog of the same shape.
            if (fitsInChinese && QString(language) == "Chinese")
                QVERIFY2(dialog->width() == size.width(), qPrintable(shown));
            // Tabs and buttons have to lie wholly inside the dialog and share no row of pixels, as
            // bottom() is the last row the tabs cover. The right margin has to stay under 20: in a
            // dialog 426 wide, buttons whose right() is 407 leave 19 and pass, at 406 they leave
            // 20 and fail.
            QVERIFY2(dialog->rect().contains(tabs) && dialog->rect().contains(buttons)
                         && buttons.top() > tabs.bottom() && dialog->width() - buttons.right() < 20,
                     qPrintable(shown));
        }
    }

    // Every combo box of every dialog is as wide as its longest entry, in
    // both languages; the alarm dialog also with the entries of a word
    // alarm, which it fills only when the type changes.
    void comboBoxesShowTheirEntriesWhole_data()
    {
        // The same rows as in dialogsShowTheirTextsWhole_data(). The entries have a test of their
        // own because a closed combo box shows only the current one, so a long entry further down
        // the list would go unnoticed there.
        QTest::addColumn<QString>("language");
        QTest::addColumn<MakeDialog>("make");
        // Built once and used for both languages. This works because a factory makes nothing until
        // the test calls it, after the language has been installed.
        const QList<std::pair<QString, MakeDialog>> dialogs = Dialogs() + OtherDialogs() + ShownStates();
        for (const char* language : {"English", "Chinese"}) {
            for (const auto& [name, make] : dialogs)
                QTest::newRow(qPrintable(QString("%1, %2").arg(language, name))) << QString(language) << make;
        }
    }
    // Works like dialogsShowTheirTextsWhole(), with CutComboTexts() as the measure.
    void comboBoxesShowTheirEntriesWhole()
    {
        QFETCH(QString, language);
        QFETCH(MakeDialog, make);
        QScopedPointer<QDialog> dialog(ShownIn(language, make));
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        // Asked only after the window is exposed, when the combo boxes have the widths the layout
        // gives them.
        const QStringList cut = CutComboTexts(dialog.data());
        QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
    }

    // In English no text the program writes itself shows Chinese: the
    // dialogs of new objects and of a project's lists. Only the names the
    // languages give themselves may.
    void englishDialogsShowNoChinese_data()
    {
        // No language column, since the test shows each dialog in English. The rows from
        // ShownStates() are not part of this table.
        QTest::addColumn<MakeDialog>("make");
        for (const auto& [name, make] : Dialogs() + OtherDialogs())
            QTest::newRow(qPrintable(name)) << make;
    }
    // The check looks for Chinese characters rather than for missing translations, so names that
    // are rightly written in Chinese have to be listed as allowed first.
    void englishDialogsShowNoChinese()
    {
        QFETCH(MakeDialog, make);
        // The dialog is made after the English catalogue is installed, so texts that its
        // constructor sets are translated as well.
        QScopedPointer<QDialog> dialog(ShownIn(QStringLiteral("English"), make));
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        // the project's own language names, and the font families with their
        // own names
        QStringList allowed = LanguageNames() + QFontDatabase().families() << QStringLiteral("宋体");
        // The entries are read from the project that init() opened for this row, so languages that
        // a new project brings along are covered without being named here.
        for (const StcLanguage& language : m_Prj.Root()->multiLang->entries)
            allowed << language.name;
        // Texts on the allowed list are left out of the result; whatever remains is a text the
        // program shows in Chinese although English is set.
        const QStringList chinese = ChineseTexts(dialog.data(), allowed);
        QVERIFY2(chinese.isEmpty(), qPrintable("\n" + chinese.join("\n")));
    }

    // A dialog's refusal of a range whose maximum is not above its minimum
    // reads in English, title and text.
    void englishRefusalsShowNoChinese_data()
    {
        // The columns after the factory describe what the user does before pressing OK: which
        // boxes are ticked and what is typed into which field.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QStringList>("fields");  // name, text, name, text...
        // A minimum of 10 with a maximum of 5, so the range is upside down.
        const QStringList range{"editRangeMinValue", "10", "editRangeMaxValue", "5"};
        // The range itself, 0 to 100, is in order, so that the refusal can only come from the
        // scale marks. Their two limits are both 10: equal is refused as well, since the maximum
        // has to be above the minimum.
        const QStringList marks{"editRangeMinValue", "0", "editRangeMaxValue", "100", "editScaleMarkMinValue", "10",
                                "editScaleMarkMaxValue", "10"};
        QTest::newRow("slider range") << DialogOfNew<SliderSwitch, SliderSwitchDlg>() << QStringList() << range;
        // The marks are set on a scale, so both boxes are ticked before the fields are filled; the
        // row above needs neither for the plain range.
        QTest::newRow("slider scale marks") << DialogOfNew<SliderSwitch, SliderSwitchDlg>()
                                            << QStringList{"ckbShowScale", "ckbScaleMark"} << marks;
        QTest::newRow("meter scale marks") << DialogOfNew<MeterShow, MeterShowDlg>()
                                           << QStringList{"ckbShowScale", "ckbScaleMark"} << marks;
        QTest::newRow("sector diagram range") << DialogOfNew<SectorDiagram, SectorDiagramDlg>() << QStringList()
                                              << range;
        // The limits of a number input matter only with the range check switched on, and its
        // fields have names of their own, so the shared lists do not fit.
        QTest::newRow("number input range") << DialogOfNew<NumberInput, NumberInputDlg>()
                                            << QStringList{"ckbInputRangeCheck"}
                                            << QStringList{"editInputMinValue", "10", "editInputMaxValue", "5"};
        // The bar chart also names its limits differently, without "Range" in the field names.
        QTest::newRow("bar chart range") << DialogOfNew<BarChart, BarChartDlg>() << QStringList()
                                         << QStringList{"editMinValue", "10", "editMaxValue", "5"};
    }
    // Makes the faulty entries, accepts the dialog and expects it to stay unaccepted with exactly
    // one message. Only the absence of Chinese is checked here; the exact wording of other
    // refusals is the matter of englishMultiStatePictureRefusals().
    void englishRefusalsShowNoChinese()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QStringList, checks);
        QFETCH(QStringList, fields);
        // There is no wait for the window here, because nothing is measured.
        QScopedPointer<QDialog> dialog(ShownIn(QStringLiteral("English"), make));
        // The boxes come before the fields, so that the fields are filled in the state that the
        // ticked boxes bring about.
        for (const QString& check : checks)
            Check(dialog.data(), check)->setChecked(true);
        // Names and texts alternate, so the loop goes in steps of two. With the list for the plain
        // range it writes "10" at i = 0 and "5" at i = 2 and stops at 4. A last name without a
        // text would be passed over.
        for (int i = 0; i + 1 < fields.size(); i += 2)
            Fill(dialog.data(), qPrintable(fields.at(i)), fields.at(i + 1));
        // Cleared after the fields are filled, so that only what accept() reports is counted.
        m_Prj.Ui()->messages.clear();
        // Gives the result a known value: an accept() that goes through sets it to Accepted, a
        // refused one leaves it as it is here.
        dialog->setResult(QDialog::Rejected);
        // Called directly, in place of a click on the OK button. The dialog's own checks run in
        // the call, so the result and the messages can be read right after it.
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        const auto& messages = m_Prj.Ui()->messages;
        // Also protects the access below: on a different count QCOMPARE leaves the function before
        // at(0) is reached.
        QCOMPARE(messages.size(), 1);
        // Title and text are joined so that one check covers both and the failure shows the whole
        // message.
        const QString shown = messages.at(0).title + ": " + messages.at(0).text;
        QVERIFY2(!HasChinese(shown), qPrintable(shown));
    }

    // The refusals of the multi-state picture, lamp and button, of the two
    // moving graphics and of the dynamic shapes in English, word for word: each names the
    // field that failed as its own dialog words it.
    void englishMultiStatePictureRefusals_data()
    {
        // A row gives the boxes to set, the fields to fill and the one message expected. Each row
        // breaks a single entry, so that the message can be put down to it.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QStringList>("fields");  // name, text, name, text...
        QTest::addColumn<QString>("message");
        // The factory is kept in a variable because several rows use it; each row still gets a
        // dialog of its own.
        const MakeDialog picture = DialogOfNew<MStateImage, MStateImageDlg>();
        // The monitor address is asked for with no box ticked, so emptying it is enough.
        QTest::newRow("monitor address") << picture << QStringList() << QStringList{"editReadAddr", ""}
                                         << "Monitor address-input format error";
        QTest::newRow("display control bit")
            << picture << QStringList{"ckbShowBitCtrl"} << QStringList{"editShowBitCtrl", ""}
            << "Display Tab - Control bit address-input format error";
        QTest::newRow("flash control bit") << picture << QStringList{"ckbEnControlFlashing"}
                                           << QStringList{"editControlFlashingAddr", ""}
                                           << "Control flicker bit address-input format error";
        // The lamp has the same three fields as the picture, yet its message for the display
        // control bit is written differently: "Display Tab-Control Bit Address" against "Display
        // Tab - Control bit address". The comparison is exact, down to spaces and capitals, so the
        // texts cannot be shared between the rows.
        const MakeDialog lamp = DialogOfNew<MStateLight, MStateLightDlg>();
        QTest::newRow("multi-state lamp, monitor address") << lamp << QStringList() << QStringList{"editReadAddr", ""}
                                                           << "Monitor address-input format error";
        QTest::newRow("multi-state lamp, display control bit")
            << lamp << QStringList{"ckbShowBitCtrl"} << QStringList{"editShowBitCtrl", ""}
            << "Display Tab-Control Bit Address-input format error";
        QTest::newRow("multi-state lamp, flash control bit")
            << lamp << QStringList{"ckbEnControlFlashing"} << QStringList{"editControlFlashingAddr", ""}
            << "Control flicker bit address-input format error";
        // The button writes as well as reads, so it has a write address and, on its touch page, a
        // control bit and notifications that the picture and the lamp have no rows for.
        const MakeDialog button = DialogOfNew<MStateButton, MStateButtonDlg>();
        QTest::newRow("multi-state button, write address") << button << QStringList()
                                                           << QStringList{"editWriteAddr", ""}
                                                           << "Write address-input format error";
        // The leading "!" unticks the box for a shared address, which makes the monitor address an
        // entry of its own. The write address gets the valid HW10, so that the empty monitor
        // address is the one refused.
        QTest::newRow("multi-state button, monitor address")
            << button << QStringList{"!ckbIsWRSameAddr"} << QStringList{"editWriteAddr", "HW10", "editReadAddr", ""}
            << "Monitor address-input format error";
        QTest::newRow("multi-state button, display control bit")
            << button << QStringList{"ckbShowBitCtrl"} << QStringList{"editShowBitCtrl", ""}
            << "Display Tab-Control Bit address-input format error";
        QTest::newRow("multi-state button, touch control bit")
            << button << QStringList{"ckbTouchBitCtrl"} << QStringList{"editTouchBitCtrl", ""}
            << "Touch Tab-Control Bit address-input format error";
        QTest::newRow("multi-state button, notification bit")
            << button << QStringList{"ckbInformBit"} << QStringList{"editInformBitAddr", ""}
            << "Touch Tab-Notification Bit address-input format error";
        QTest::newRow("multi-state button, notification register")
            << button << QStringList{"ckbInformReg"} << QStringList{"editInformRegAddr", ""}
            << "Touch Tab-Notification Register address-input format error";
        // The register address is filled with HW10 here to get past the check of the row above;
        // what is left to refuse is the empty value.
        QTest::newRow("multi-state button, notification value")
            << button << QStringList{"ckbInformReg"} << QStringList{"editInformRegAddr", "HW10", "editInformValue", ""}
            << "Touch Tab-Notification Register address-setting value can't be empty!";
        // The field names have to match the object names in each form as they stand:
        // editMontorAddr here, editMonitorAddr for the dynamic circle and editReadAddr for the
        // dynamic rectangle.
        const MakeDialog move = DialogOfNew<GraphicsMove, GraphicsMoveDlg>();
        QTest::newRow("graphics move, monitor address") << move << QStringList() << QStringList{"editMontorAddr", ""}
                                                        << "Basic tab-monitoring address-input format error";
        QTest::newRow("graphics move, display control bit")
            << move << QStringList{"ckbShowBitCtrl"} << QStringList{"editShowBitCtrl", ""}
            << "Display Tab-Control Bit address-input format error";
        // Written out because DialogOfNew makes its objects from a rectangle, while this one is
        // given a path of two points, from (0, 0) to (50, 50), before it is placed.
        const MakeDialog animation = [](DialogTestProject& project) -> QDialog* {
            auto* object = new AnimationShow;
            object->SetPoints(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(50, 50)}));
            return new AnimationShowDlg(project.Place(object));
        };
        // The trigger address counts only with the bit trigger ticked. The next row leaves that
        // box alone and empties the control address instead.
        QTest::newRow("animation, start bit") << animation << QStringList{"ckbBitTrigger"}
                                              << QStringList{"editTriggerAddr", ""}
                                              << "Trigger bit Address-input format error";
        QTest::newRow("animation, control address") << animation << QStringList() << QStringList{"editCtrlAddr", ""}
                                                    << "Control address-input format error";
        QTest::newRow("animation, display control bit")
            << animation << QStringList{"ckbShowBitCtrl"} << QStringList{"editShowBitCtrl", ""}
            << "Show tab-Control bit address-input format error";
        // For the display control bit the two dynamic shapes say "Show tab-control bit", with a
        // small c, where the animation says "Show tab-Control bit".
        const MakeDialog circle = DialogOfNew<DynamicCircle, DynamicCircleDlg>();
        QTest::newRow("dynamic circle, monitor address") << circle << QStringList()
                                                         << QStringList{"editMonitorAddr", ""}
                                                         << "Basic tab-monitoring address-input format error";
        QTest::newRow("dynamic circle, display control bit")
            << circle << QStringList{"ckbShowBitCtrl"} << QStringList{"editShowBitCtrl", ""}
            << "Show tab-control bit address-input format error";
        QTest::newRow("dynamic circle, flash control bit")
            << circle << QStringList{"ckbEnControlFlashing"} << QStringList{"editControlFlashingAddr", ""}
            << "Control flicker bit address-input format error";
        // Its monitor message reads "Monitoring address" without the "Basic tab" in front that the
        // dynamic circle has.
        const MakeDialog rectangle = DialogOfNew<DynamicRectangle, DynamicRectangleDlg>();
        QTest::newRow("dynamic rectangle, monitor address") << rectangle << QStringList()
                                                            << QStringList{"editReadAddr", ""}
                                                            << "Monitoring address-input format error";
        QTest::newRow("dynamic rectangle, display control bit")
            << rectangle << QStringList{"ckbShowBitCtrl"} << QStringList{"editShowBitCtrl", ""}
            << "Show tab-control bit address-input format error";
    }
    // Some of these dialogs have no combo box for the flashing state; the lookup then gives null
    // and that step is skipped. In the others blinking is switched on for every row, not only for
    // the flash bit's, and the expected message has to come out all the same.
    void englishMultiStatePictureRefusals()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QStringList, checks);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        // English is installed before the dialog is made; the messages are compared with the
        // English wording, so a lost translation fails the row too.
        QScopedPointer<QDialog> dialog(ShownIn(QStringLiteral("English"), make));
        // a flash bit is asked for only while the state blinks
        if (auto* flashing = dialog->findChild<QComboBox*>(QStringLiteral("cbFlashingState")))
            flashing->setCurrentIndex(1);
        // "!name" unchecks the box
        for (const QString& check : checks)
            Check(dialog.data(), QString(check).remove(QLatin1Char('!')))->setChecked(!check.startsWith('!'));
        // Filled after the boxes are set. In the notification value's row this puts HW10 into the
        // register at i = 0 and empties the value at i = 2.
        for (int i = 0; i + 1 < fields.size(); i += 2)
            Fill(dialog.data(), qPrintable(fields.at(i)), fields.at(i + 1));
        // Drops anything reported while the boxes and fields were being set, so that the
        // comparison sees only the messages of accept().
        m_Prj.Ui()->messages.clear();
        dialog->accept();
        // Comparing with a list of one text checks the wording and the number at once: a second
        // message after the first refusal would fail the row.
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{message});
        // Reached only when the list above has matched, so there is a first message to read.
        QCOMPARE(m_Prj.Ui()->messages.at(0).title, QStringLiteral("Warning"));
    }

    // The file choosers the lists export through name their files in the
    // interface language.
    void englishFileChoosersShowNoChinese_data()
    {
        QTest::addColumn<MakeDialog>("make");
        // The lambda is wrapped in MakeDialog explicitly, since the row's << takes the type of
        // what it is given, and a bare lambda would not match the column's type. The table is
        // looked up through the project at the time of the call, when one is open.
        QTest::newRow("alarm list") << MakeDialog(
            [](DialogTestProject& p) -> QDialog* { return new AlarmTableDlg(p.Root()->alarmItemTable); });
        QTest::newRow("log variables") << MakeDialog(
            [](DialogTestProject& p) -> QDialog* { return new LogVarTableDlg(p.Root()->logVarTable); });
        QTest::newRow("recipe") << MakeDialog([](DialogTestProject&) -> QDialog* {
            // Static, because the dialog gets the recipe's address and lives on after the lambda
            // has returned.
            static StcRecipe recipe;
            return new RecipeDataDlg(&recipe);
        });
    }
    // The fake service records what it was asked for instead of opening a chooser, so the test can
    // press the export button and read caption, filter and parent afterwards.
    void englishFileChoosersShowNoChinese()
    {
        QFETCH(MakeDialog, make);
        QScopedPointer<QDialog> dialog(ShownIn(QStringLiteral("English"), make));
        // Without a file name the chooser counts as cancelled, so the click ends after the
        // question and no file is written.
        m_Prj.Ui()->fileName.clear();
        // Emptied so that a record left by an earlier row cannot pass for this dialog's chooser.
        m_Prj.Ui()->saveChooser = {};
        // click() runs the button's handler before it returns, so the record is complete on the
        // next line.
        Child<QPushButton>(dialog.data(), "btnExport")->click();
        const auto& chooser = m_Prj.Ui()->saveChooser;
        // The chooser has to belong to the dialog whose button was pressed; with another parent it
        // could open behind it.
        QCOMPARE(chooser.parent, dialog.data());
        QVERIFY2(!HasChinese(chooser.caption), qPrintable(chooser.caption));
        QVERIFY2(!HasChinese(chooser.filter), qPrintable(chooser.filter));
        QVERIFY(chooser.filter.contains(QLatin1String("*.csv")));
    }

    // Dialogs with controls of the machine's own that no form can fit (the
    // lists of font families): the texts of the form's own controls named
    // here read whole.
    void controlsShowTheirTextsWhole_data()
    {
        // The third column names the controls that are held to account; findings about other
        // controls in these dialogs do not fail the row.
        QTest::addColumn<QString>("language");
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QStringList>("controls");
        // Tuples rather than pairs, because each dialog brings its list of controls along. The
        // names are object names from the forms, so renaming a control there means changing it
        // here.
        const QList<std::tuple<const char*, MakeDialog, QStringList>> dialogs{
            {"history data table",
             [](DialogTestProject& p) -> QDialog* {
                 // it lists the project's history data groups
                 StcHisdataSample group;
                 // An ASCII name, the same in both languages.
                 group.name = QStringLiteral("Oven");
                 group.items << StcHisdataItem();
                 // Replaces whatever groups the project has by this one, before the dialog is
                 // built and reads them. The change ends with the row, as the project is opened
                 // anew for the next.
                 p.Root()->hisdataSampleSet->groups = {group};
                 return new HistoryDataTableDlg(p.Place(new HistoryDataTable(QRectF(-100, -60, 200, 120))));
             },
             {"lbTimeDateShowFomat", "cbTimeShowFormat", "cbDateShowFormat", "lbEndTimeDateShowFomat",
              "cbEndTimeShowFormat", "cbEndDateShowFormat"}},
            {"animation",
             [](DialogTestProject& p) -> QDialog* { return new AnimationShowDlg(p.Place(new AnimationShow)); },
             {"lbDataType", "cbDataType"}},
            // the note on what the box does, in a few lines
            {"drop-down box", DialogOfNew<DropDownBox, DropDownBoxDlg>(), {"lbControlType_2", "lbPrompt_2"}},
            {"project protect",
             [](DialogTestProject& p) -> QDialog* { return new PrjEncryptDlg(p.Root()->prjEncrypt); },
             {"lbPassword", "lbConfirmPsw"}},
            {"languages", [](DialogTestProject& p) -> QDialog* { return new MultiLangDlg(p.Root()->multiLang); },
             {"lbNumLang"}},
            {"week display", DialogOfNew<WeekShow, WeekShowDlg>(), {"lbCurState"}},
            {"history alarm table", DialogOfNew<HistoryAlarmTable, HistoryAlarmTableDlg>(), {"lbAlarmMsgFontSize"}},
        };
        // Seven dialogs in two languages make fourteen rows.
        for (const char* language : {"English", "Chinese"})
            for (const auto& [name, make, controls] : dialogs)
                QTest::newRow(qPrintable(QString("%1, %2").arg(language, name))) << QString(language) << make << controls;
    }
    // Takes the full report of CutTexts() and keeps only the lines that concern the named
    // controls.
    void controlsShowTheirTextsWhole()
    {
        QFETCH(QString, language);
        QFETCH(MakeDialog, make);
        QFETCH(QStringList, controls);
        QScopedPointer<QDialog> dialog(ShownIn(language, make));
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        // Without this check a renamed or removed control would match no line of the report, and
        // the row would pass without having tested anything.
        for (const QString& control : controls)
            QVERIFY2(dialog->findChild<QWidget*>(control), qPrintable(control));
        QStringList cut;
        // A name counts only with a delimiter next to it: a colon or blank after it at the start
        // of a line, a blank before it at the end, or a blank before and " (" after it in the
        // middle. So a finding on "lbPassword2:" would not be taken for one on lbPassword.
        for (const QString& line : CutTexts(dialog.data()))
            for (const QString& control : controls)
                // its own text, or a control over it or touching it
                if (line.startsWith(control + ':') || line.startsWith(control + ' ')
                    || line.endsWith(' ' + control) || line.contains(' ' + control + " (")) {
                    cut << line;
                    // A line can name two of the listed controls, as when one lies over the other;
                    // leaving the inner loop keeps it from being listed twice.
                    break;
                }
        QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
    }

    // The preview draws its text on its face, and the face and text lie
    // within the preview's view, at the default font of 25 pixels.
    void previewsShowTheirTextsWhole_data()
    {
        // The factories return a ShownPreview instead of a bare dialog, since the test needs the
        // preview's object and its text besides the window.
        QTest::addColumn<MakePreview>("make");
        QTest::newRow("date display") << ClockPreview<DateShow, DateShowDlg>();
        QTest::newRow("time display") << ClockPreview<TimeShow, TimeShowDlg>();
        // Three lengths, because the width of the text grows with the number of characters while
        // the object stays 80 by 40.
        for (int count : {4, 8, 12}) {
            QTest::newRow(qPrintable(QString("text input of %1 characters").arg(count)))
                << MakePreview([count](DialogTestProject& p) -> ShownPreview {
                       // The count is captured by value, as the factory is called long after this
                       // loop has ended.
                       auto* object = p.Place(new CharInput(QRectF(-40, -20, 80, 40)));
                       object->charCount = quint8(count);
                       // The text follows from the character count, so it is rebuilt after the
                       // count is set and before the dialog takes its preview from the object.
                       object->RebuildText();
                       auto* dialog = new CharInputDlg(object);
                       const CharInput* preview = dialog->Preview();
                       // Text and style come from state 0 of the preview's face, not from the
                       // placed object, as it is the preview that is measured.
                       return {dialog, preview, preview->face.texts[0], preview->face.styles[0]};
                   });
        }
    }
    // Measures twice: the text against the face it is drawn on, in the object's own coordinates,
    // then the whole object against the visible part of the view, in pixels. A text can fit its
    // face while the face itself runs out of the view, so neither check covers the other.
    void previewsShowTheirTextsWhole()
    {
        QFETCH(MakePreview, make);
        // The steps of ShownIn() are repeated here because that function takes a MakeDialog, and
        // these factories return more than the dialog.
        g_CurLang = QStringLiteral("English");
        StartUp::InstallTranslators(g_CurLang);
        const ShownPreview shown = make(m_Prj);
        // Takes over the dialog at once, so that it is deleted also when a check below leaves the
        // function early.
        QScopedPointer<QDialog> dialog(shown.dialog);
        // The scoped pointer is the only one to delete the dialog; deleting itself on closing
        // would free it a second time.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        // Pins the condition the test is meant for. A smaller font would fit easily and prove
        // nothing, and a font set in points would give -1 here.
        QCOMPARE(shown.style.font.pixelSize(), 25);
        // An empty text fits on any face, so it would let the checks below pass without meaning.
        QVERIFY(!shown.text.isEmpty());

        const QRectF local = shown.preview->GetLocalRect();
        // The part of the object left for text under its face style; measuring against the whole
        // rectangle would overlook the room that the frame takes.
        const QRectF face =
            Utility::GetTextRect(local.x(), local.y(), local.width(), local.height(), shown.preview->GetFaceStyle());
        // A copy, because the spacing is kept in the style beside the font and has to be put into
        // the font before measuring. Absolute spacing is added in pixels per character, so leaving
        // it out would make a widely spaced text look narrower than it is drawn.
        QFont font = shown.style.font;
        font.setLetterSpacing(QFont::AbsoluteSpacing, shown.style.letterSpacing);
        // The rectangle returned is not clipped to the face: a text that is too wide or too high
        // gives one that reaches beyond it, on the side the alignment leaves open. That is what
        // the next check looks for.
        const QRectF text = QFontMetricsF(font).boundingRect(face, int(shown.style.alignment), shown.text);
        QVERIFY2(face.contains(text), qPrintable(QString("'%1' takes %2 x %3 on a face of %4 x %5")
                                                     .arg(shown.text)
                                                     .arg(text.width())
                                                     .arg(text.height())
                                                     .arg(face.width())
                                                     .arg(face.height())));

        // Looked up in the dialog by name, as the view that shows the preview.
        auto* view = Child<QGraphicsView>(dialog.data(), "gvPreview");
        // Goes from the object to the scene and from there to the pixels of the viewport, so
        // position and zoom of the view are taken into account. The mapping yields a polygon, of
        // which the bounding rectangle is compared.
        const QRect inView = view->mapFromScene(shown.preview->mapRectToScene(local)).boundingRect();
        // Measured against the viewport, not the view, since the view's own frame and scroll bars
        // cover part of the widget.
        QVERIFY2(view->viewport()->rect().contains(inView),
                 qPrintable(QString("the preview spans %1,%2 to %3,%4 of a view of %5 x %6")
                                .arg(inView.left())
                                .arg(inView.top())
                                .arg(inView.right())
                                .arg(inView.bottom())
                                .arg(view->viewport()->width())
                                .arg(view->viewport()->height())));
    }

    // The stepping and radio buttons share their state pages, and the
    // radio button calls two of its rows otherwise in English.
    void theStatePagesNameTheirButtonsRows_data()
    {
        // The two text columns hold the expected English wording of the same two controls in
        // either dialog.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("sameFace");
        // The first text belongs to lbSeparatorColor, the second to ckbStateFaceAllSame.
        QTest::newRow("stepping button") << DialogOfNew<StepButton, StepButtonDlg>() << "Device line color:"
                                         << "Use the Appearance Setting of State 0 for All States";
        QTest::newRow("radio button") << DialogOfNew<SingleButton, SingleButtonDlg>() << "Divide line color:"
                                      << "All states use the state 0 text base color";
    }
    // Only the wording is compared, so the test does not wait for the window. A catalogue entry
    // that served both dialogs alike would fail one of the two rows.
    void theStatePagesNameTheirButtonsRows()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QString, separator);
        QFETCH(QString, sameFace);
        QScopedPointer<QDialog> dialog(ShownIn(QStringLiteral("English"), make));
        QCOMPARE(Child<QLabel>(dialog.data(), "lbSeparatorColor")->text(), separator);
        QCOMPARE(Child<QCheckBox>(dialog.data(), "ckbStateFaceAllSame")->text(), sameFace);
    }

private:
    // The dialog made and shown in that language, as the program shows it.
    QDialog* ShownIn(const QString& language, const MakeDialog& make)
    {
        // Language first, dialog second: many texts are set while a dialog is constructed, and one
        // made before the translators are in place would keep those of the previous language. The
        // language stays set after the call, so each test sets its own.
        g_CurLang = language;
        StartUp::InstallTranslators(language);
        QDialog* dialog = make(m_Prj);
        // The callers hold the dialog in a scoped pointer. If closing it, for instance through
        // accept(), also deleted it, that pointer would delete it again.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // show() returns at once, unlike exec(), so the test goes on while the dialog is open.
        // Tests that measure have to wait for the window themselves.
        dialog->show();
        return dialog;
    }

    // The names that Chinese gives itself, in simplified and traditional characters; they may
    // appear in an English dialog, and englishDialogsShowNoChinese() passes them as allowed.
    static QStringList LanguageNames()
    {
        return {QStringLiteral("中文"), QStringLiteral("简体中文"), QStringLiteral("繁體中文"), QStringLiteral("繁体中文")};
    }

    // The dialogs of the other object types and of the project's lists.
    static QList<std::pair<QString, MakeDialog>> OtherDialogs()
    {
        // The text of each pair becomes part of a row's name, after the language where a table has
        // both, so it should differ from those in Dialogs() and ShownStates().
        QList<std::pair<QString, MakeDialog>> dialogs;
        dialogs.append({"alarm display", DialogOfNew<AlarmShowTable, AlarmShowTableDlg>()});
        dialogs.append({"log table", DialogOfNew<LogTable, LogTableDlg>()});
        dialogs.append({"text label", DialogOfNew<TextLabel, TextLabelDlg>()});
        dialogs.append({"moving picture", DialogOfNew<GraphicsMove, GraphicsMoveDlg>()});
        dialogs.append({"message display", DialogOfNew<MessageDisplay, MessageDisplayDlg>()});
        dialogs.append({"rolling alarm bar", DialogOfNew<RollAlarmBar, RollAlarmBarDlg>()});
        dialogs.append({"rolling text", DialogOfNew<RollText, RollTextDlg>()});
        dialogs.append({"GIF picture", DialogOfNew<GIFImage, GIFImageDlg>()});
        dialogs.append({"multi-state picture", DialogOfNew<MStateImage, MStateImageDlg>()});
        dialogs.append({"picture", DialogOfNew<StaticImage, StaticImageDlg>()});
        dialogs.append({"recipe select box", DialogOfNew<RecipeSelectBox, RecipeSelectBoxDlg>()});
        dialogs.append({"recipe table", DialogOfNew<RecipeShowTable, RecipeShowTableDlg>()});
        // Line, polyline and polygon need points; the arc, the rectangle and the ellipse share
        // their dialog template but are made from a rectangle like the other objects.
        dialogs.append({"line", DialogOfPointShape<BasicLine>()});
        dialogs.append({"polyline", DialogOfPointShape<BasicPolyline>()});
        dialogs.append({"arc", DialogOfNew<BasicArc, BasicShapeDlg<BasicArc>>()});
        dialogs.append({"rectangle", DialogOfNew<BasicRect, BasicShapeDlg<BasicRect>>()});
        dialogs.append({"ellipse", DialogOfNew<BasicEllipse, BasicShapeDlg<BasicEllipse>>()});
        dialogs.append({"polygon", DialogOfPointShape<BasicPolygon>()});
        dialogs.append({"regular polygon", DialogOfNew<BasicRegularPolygon, BasicRegularPolygonDlg>()});
        dialogs.append({"table", DialogOfNew<BasicTable, BasicTableDlg>()});
        dialogs.append({"flow block", DialogOfNew<FlowBlock, FlowBlockDlg>()});
        dialogs.append({"bar chart", DialogOfNew<BarChart, BarChartDlg>()});
        dialogs.append({"locus chart", DialogOfNew<LocusChart, LocusChartDlg>()});
        dialogs.append({"drop-down box", DialogOfNew<DropDownBox, DropDownBoxDlg>()});
        dialogs.append({"history alarm table", DialogOfNew<HistoryAlarmTable, HistoryAlarmTableDlg>()});
        // Shown on the project as it opens; controlsShowTheirTextsWhole_data() shows this dialog
        // once more with a group to list.
        dialogs.append({"history data table", DialogOfNew<HistoryDataTable, HistoryDataTableDlg>()});
        // an alarm of each kind of condition, its messages the user's own
        dialogs.append({"alarm list", [](DialogTestProject& p) -> QDialog* {
                            AlarmItemTable* table = p.Root()->alarmItemTable;
                            // Leaves the table with exactly the five alarms added below, one for
                            // each kind.
                            table->alarms.clear();
                            for (quint8 kind : {AlarmType_BitOn, AlarmType_BitOff, AlarmType_FixedValue,
                                                AlarmType_InRange, AlarmType_OutOfRange}) {
                                StcAlarmItem alarm;
                                // Splits the kinds by their numeric order: those below
                                // AlarmType_FixedValue get the data type 7, the other three
                                // DataType_Int16. A kind inserted into the enumeration would have
                                // to keep to that order.
                                alarm.dataType = kind < AlarmType_FixedValue ? 7 : DataType_Int16;
                                alarm.alarmType = qint8(kind);
                                // The fixed value and both limits are filled for each alarm
                                // whatever its kind, so the list has a value ready for any
                                // condition it words: 5, or 1 to 9.
                                alarm.fixedValue = QStringLiteral("5");
                                alarm.lowerLimit = QStringLiteral("1");
                                alarm.upperLimit = QStringLiteral("9");
                                // In ASCII, so that Chinese found in this dialog in the English
                                // test comes from the program and not from the data.
                                alarm.messages[0] = QStringLiteral("Alarm %1").arg(kind);
                                table->alarms << alarm;
                            }
                            return new AlarmTableDlg(table);
                        }});
        // the main window's dialogs on the project's settings and lists
        dialogs.append({"new alarm", [](DialogTestProject&) -> QDialog* {
                            // Static, as are the other items below whose address a dialog
                            // receives: the dialog is used after the lambda has returned. Each
                            // lambda has its own variable, so the settings of one row do not reach
                            // the item of another.
                            static StcAlarmItem alarm;
                            // With true the dialog opens for a new alarm; the rows in
                            // ShownStates() pass false for an alarm that exists.
                            return new AlarmItemDlg(&alarm, true);
                        }});
        // sampled on a trigger, its conditions shown
        dialogs.append({"history data group", [](DialogTestProject&) -> QDialog* {
                            static StcHisdataSample group;
                            // Set before the dialog is built, so that it opens with the trigger's
                            // conditions instead of the first look of a new group.
                            group.sampleMode = 1;  // triggered
                            return new HisdataSampleDlg(&group);
                        }});
        dialogs.append({"history data item", [](DialogTestProject&) -> QDialog* {
                            static StcHisdataItem item;
                            return new HisdataItemDlg(&item, true);
                        }});
        dialogs.append({"log variables",
                        [](DialogTestProject& p) -> QDialog* { return new LogVarTableDlg(p.Root()->logVarTable); }});
        dialogs.append({"log variable", [](DialogTestProject&) -> QDialog* {
                            static StcLogVarItem item;
                            return new LogVariableDlg(&item);
                        }});
        dialogs.append({"watch addresses", [](DialogTestProject&) -> QDialog* {
                            // Both lists are empty here; ShownStates() has the counterpart with
                            // eight addresses.
                            static QVector<StcAddr> addrs;
                            static QVector<qint8> types;
                            return new WatchAddrDlg(&addrs, &types);
                        }});
        // This dialog and the next four work on settings owned by the open project, so they need
        // no static object: the project outlives the dialog within a row.
        dialogs.append({"connections",
                        [](DialogTestProject& p) -> QDialog* { return new ConnectDlg(p.Root()->commConnect); }});
        dialogs.append({"panel settings",
                        [](DialogTestProject& p) -> QDialog* { return new HMIConfigDlg(p.Root()->hmiConfig); }});
        dialogs.append({"panel status",
                        [](DialogTestProject& p) -> QDialog* { return new HMIStatusDlg(p.Root()->hmiStatus); }});
        dialogs.append({"PLC control",
                        [](DialogTestProject& p) -> QDialog* { return new PLCControlDlg(p.Root()->plcControl); }});
        dialogs.append({"clock sync",
                        [](DialogTestProject& p) -> QDialog* { return new ClockSyncDlg(p.Root()->clockSync); }});
        dialogs.append({"frame switch by a bit", [](DialogTestProject&) -> QDialog* {
                            static StcBitSwFrame entry;
                            return new BitSwitchFrameDlg(&entry);
                        }});
        dialogs.append({"frame switch by a word", [](DialogTestProject&) -> QDialog* {
                            static StcWordSwFrame entry;
                            return new WordSwitchFrameDlg(&entry);
                        }});
        dialogs.append({"project protect",
                        [](DialogTestProject& p) -> QDialog* { return new PrjEncryptDlg(p.Root()->prjEncrypt); }});
        dialogs.append({"languages", [](DialogTestProject& p) -> QDialog* { return new MultiLangDlg(p.Root()->multiLang); }});
        dialogs.append({"open protected project", [](DialogTestProject&) -> QDialog* { return new OpenEncryptPrjDlg; }});
        dialogs.append({"macro list", [](DialogTestProject&) -> QDialog* { return new MacroListDlg; }});
        dialogs.append({"macro find", [](DialogTestProject&) -> QDialog* { return new MacroFindDlg; }});
        dialogs.append({"macro properties", [](DialogTestProject&) -> QDialog* {
                            static StcMacro macro;
                            return new MacroPropDlg(&macro);
                        }});
        // These dialogs take no argument; they are made while the row's project is open.
        dialogs.append({"address find", [](DialogTestProject&) -> QDialog* { return new AddrFindDlg; }});
        dialogs.append({"address list", [](DialogTestProject&) -> QDialog* { return new AddrListDlg; }});
        // the roles of the addresses of objects of many types
        dialogs.append({"address list of a screen", [](DialogTestProject& p) -> QDialog* {
                            // The eight objects lie on the same spot, which does not matter
                            // because only their addresses are listed. They are placed before the
                            // dialog is made, so that it finds them when it gathers its list.
                            p.Place(new BitButton(QRectF(-40, -20, 80, 40)));
                            p.Place(new NumberInput(QRectF(-40, -20, 80, 40)));
                            p.Place(new FlowBlock(QRectF(-40, -20, 80, 40)));
                            p.Place(new MultiFuncButton(QRectF(-40, -20, 80, 40)));
                            p.Place(new SliderSwitch(QRectF(-40, -20, 80, 40)));
                            p.Place(new DataGroup(QRectF(-40, -20, 80, 40)));
                            p.Place(new AlarmShowTable(QRectF(-40, -20, 80, 40)));
                            p.Place(new RecipeShowTable(QRectF(-40, -20, 80, 40)));
                            return new AddrListDlg;
                        }});
        dialogs.append({"USB download", [](DialogTestProject&) -> QDialog* { return new UdiskDownloadDlg; }});
        dialogs.append({"about", [](DialogTestProject&) -> QDialog* { return new AboutDlg; }});
        // Needs a project with at least one frame, as first() must not be called on an empty list.
        dialogs.append({"frame properties",
                        [](DialogTestProject& p) -> QDialog* { return new FrameDlg(false, p.Editor()->frameList.first()); }});
        // A new window has no form yet, hence the null pointer with the flag set; the next row
        // passes false together with a window that exists.
        dialogs.append({"new window", [](DialogTestProject&) -> QDialog* { return new PopupFormDlg(true, nullptr); }});
        // its X and Y fields shown beside "显示于"
        dialogs.append({"window placed at X and Y", [](DialogTestProject& p) -> QDialog* {
                            auto* window = new PopupForm(7, QStringLiteral("Placed"), p.Editor());
                            // With the window not centred its position counts, which is what
                            // brings the X and Y fields into the dialog.
                            window->IsDisplayCenter = false;
                            window->FormTitle = QStringLiteral("Placed");
                            // The window is entered in the editor before the dialog opens on it,
                            // so the dialog deals with a window the project knows.
                            p.Editor()->NewPopupForm(window);
                            return new PopupFormDlg(false, window);
                        }});
        return dialogs;
    }

    // Dialogs in the states that show controls their first look hides, and
    // the dialogs the fields of other dialogs open.
    static QList<std::pair<QString, MakeDialog>> ShownStates()
    {
        // These rows go into the two tests that measure texts and combo boxes, in both languages;
        // the test for Chinese in English dialogs does not use them.
        QList<std::pair<QString, MakeDialog>> dialogs;
        dialogs.append({"out-of-range alarm", [](DialogTestProject&) -> QDialog* {
                            static StcAlarmItem alarm;
                            // Type and condition are set on the alarm before the dialog is made,
                            // so this row covers the way the dialog loads a word alarm. The row
                            // further down covers the change made by hand.
                            alarm.dataType = DataType_UInt16;
                            alarm.alarmType = AlarmType_OutOfRange;
                            return new AlarmItemDlg(&alarm, false);
                        }});
        // every watch register's row shown, each with its data type
        dialogs.append({"eight watch addresses", [](DialogTestProject&) -> QDialog* {
                            // Addresses and types belong together by index, so both lists have the
                            // same length.
                            static QVector<StcAddr> addrs(8);
                            static QVector<qint8> types(8, qint8(DataType_UInt16));
                            return new WatchAddrDlg(&addrs, &types);
                        }});
        // the jump's list of frames shown
        dialogs.append({"alarm with a jump", [](DialogTestProject&) -> QDialog* {
                            static StcAlarmItem alarm;
                            // Set before construction, so that the dialog opens with the jump
                            // already on.
                            alarm.jump = true;
                            return new AlarmItemDlg(&alarm, false);
                        }});
        // Gives the rows "address input, bit" and "address input, word"; the flag is captured by
        // value because the factory runs after the loop.
        for (bool word : {false, true}) {
            dialogs.append({QString("address input, %1").arg(word ? "word" : "bit"), [word](DialogTestProject&) -> QDialog* {
                                static StcAddr addr;
                                // Both rows come from the same lambda and therefore share this one
                                // static address. It is reset on each call, so that a row does not
                                // start with what the one before has left in it.
                                addr = StcAddr();
                                addr.wordFlag = word;
                                return new AddressInputDlg(&addr);
                            }});
        }
        dialogs.append({"macro variable", [](DialogTestProject&) -> QDialog* {
                            // Static for the same reason as the alarms: the dialog keeps being
                            // used after its factory has returned.
                            static StcMacroVar var;
                            return new MacroVarDlg(&var, {}, -1);
                        }});
        dialogs.append({"scaling", [](DialogTestProject&) -> QDialog* {
                            return new CalculateZoomDlg(DataType_Int16, QStringLiteral("1"), QStringLiteral("0"));
                        }});
        dialogs.append({"new alarm turned to a word", [](DialogTestProject&) -> QDialog* {
                            static StcAlarmItem alarm;
                            // Starts as a new alarm with the default type, so that the change in
                            // the next line really is a change; setting the same index again would
                            // emit no signal.
                            auto* dialog = new AlarmItemDlg(&alarm, true);
                            // Done through the combo box and not through the alarm's data type,
                            // because the test is after the entries that the dialog fills in
                            // answer to the change. It happens before ShownIn() shows the dialog,
                            // so the layout already has the new entries.
                            Child<QComboBox>(dialog, "cbDataType")->setCurrentIndex(1);
                            return dialog;
                        }});
        return dialogs;
    }

    // The objects the user touches or reads values from, the charts, and the macro, recipe and
    // transfer dialogs. Like the other lists it only describes dialogs; apart from a few static
    // items nothing is made until a factory is called.
    static QList<std::pair<QString, MakeDialog>> Dialogs()
    {
        QList<std::pair<QString, MakeDialog>> dialogs;
        dialogs.append({"bit button", DialogOfNew<BitButton, BitButtonDlg>()});
        dialogs.append({"word button", DialogOfNew<WordButton, WordButtonDlg>()});
        dialogs.append({"frame button", DialogOfNew<FrameButton, FrameButtonDlg>()});
        // The dialog depends on the button's function, so it is shown for several of them, with
        // the number in the row's name to tell them apart.
        for (int function : {0, 2, 25, 26}) {
            dialogs.append({QString("function button, function %1").arg(function), [function](DialogTestProject& p) -> QDialog* {
                                auto* button = p.Place(new FuncButton(QRectF(-40, -20, 80, 40)));
                                button->function = quint8(function);
                                // Both protections are on for each of the functions, set before
                                // the dialog is built so that the controls belonging to them can
                                // be shown where a function has them.
                                button->importProtected = button->exportProtected = true;
                                return new FuncButtonDlg(button);
                            }});
        }
        dialogs.append({"multi-function button", DialogOfNew<MultiFuncButton, MultiFuncButtonDlg>()});
        // the step dialogs, on a step each kind of theirs
        static StcMultiFunc step;
        // The static step is shared by the coil, jump and register dialogs. A lambda uses it
        // without capturing it, since it is no automatic variable.
        for (quint8 kind : {0, 6}) {
            dialogs.append({QString("coil step %1").arg(kind), [kind](DialogTestProject&) -> QDialog* {
                                // Set inside the factory and not in the loop: the list is complete
                                // before the first dialog is made, so a kind set in the loop would
                                // have been overwritten by the last one.
                                step.kind = kind;
                                return new CoilFuncDlg(&step);
                            }});
        }
        dialogs.append({"frame jump step", [](DialogTestProject&) -> QDialog* {
                            // Set again here, as the step may still have the kind of an earlier
                            // coil or register row.
                            step.kind = StcMultiFunc::FrameJump;
                            return new FrameJogFuncDlg(&step);
                        }});
        // The same dialog for two kinds of step; the kind chooses which of its forms is laid out.
        for (quint8 kind : {4, 5}) {
            dialogs.append({QString("register step %1").arg(kind), [kind](DialogTestProject&) -> QDialog* {
                                step.kind = kind;
                                return new SetDataFuncDlg(&step);
                            }});
        }
        dialogs.append({"bit lamp", DialogOfNew<BitLight, BitLightDlg>()});
        dialogs.append({"multi-state lamp", DialogOfNew<MStateLight, MStateLightDlg>()});
        dialogs.append({"multi-state button", DialogOfNew<MStateButton, MStateButtonDlg>()});
        dialogs.append({"number display", DialogOfNew<NumberShow, NumberShowDlg>()});
        dialogs.append({"number input", DialogOfNew<NumberInput, NumberInputDlg>()});
        dialogs.append({"text display", DialogOfNew<CharShow, CharShowDlg>()});
        dialogs.append({"text input", DialogOfNew<CharInput, CharInputDlg>()});
        dialogs.append({"meter", DialogOfNew<MeterShow, MeterShowDlg>()});
        dialogs.append({"sector diagram", DialogOfNew<SectorDiagram, SectorDiagramDlg>()});
        // every slice's colour row shown
        dialogs.append({"pie chart of 12 slices", [](DialogTestProject& p) -> QDialog* {
                            auto* pie = p.Place(new PieChart(QRectF(-40, -40, 80, 80)));
                            // The field is one less than the number of slices: 11 for the 12 in
                            // the row's name.
                            pie->totalDigital = 11;
                            return new PieChartDlg(pie);
                        }});
        dialogs.append({"scale", DialogOfNew<BasicScale, BasicScaleDlg>()});
        // blinking by a bit shows the bit's address beside the mode
        dialogs.append({"meter blinking by a bit", DialogBlinkingByABit<MeterShow, MeterShowDlg>()});
        dialogs.append({"sector diagram blinking by a bit", DialogBlinkingByABit<SectorDiagram, SectorDiagramDlg>()});
        dialogs.append({"pie chart blinking by a bit", DialogBlinkingByABit<PieChart, PieChartDlg>()});
        dialogs.append({"scale blinking by a bit", DialogBlinkingByABit<BasicScale, BasicScaleDlg>()});
        dialogs.append({"stepping button", DialogOfNew<StepButton, StepButtonDlg>()});
        dialogs.append({"radio button", DialogOfNew<SingleButton, SingleButtonDlg>()});
        dialogs.append({"slider", DialogOfNew<SliderSwitch, SliderSwitchDlg>()});
        dialogs.append({"trend chart", DialogOfNew<TrendChart, TrendChartDlg>()});
        dialogs.append({"history chart", DialogOfNew<HistoryChart, HistoryChartDlg>()});
        dialogs.append({"XY trend chart", DialogOfNew<XYTrendChart, XYTrendChartDlg>()});
        // X and Y from one block ("Read address:") and from two ("X-axis
        // address:", "Y-axis address:" shown)
        for (bool twoBlocks : {false, true}) {
            // Gives the rows "XY curve chart, one block" and "XY curve chart, two blocks".
            dialogs.append({QString("XY curve chart, %1").arg(twoBlocks ? "two blocks" : "one block"),
                            [twoBlocks](DialogTestProject& p) -> QDialog* {
                                auto* chart = p.Place(new XYCurveChart(QRectF(-100, -60, 200, 120)));
                                // Only the first curve is changed. It is set before the dialog is
                                // made, so that the dialog opens with the matching address labels.
                                chart->curves[0].diffAddr = twoBlocks;
                                return new XYCurveChartDlg(chart);
                            }});
        }
        // both ranges from registers: their data types shown
        dialogs.append({"XY curve chart, ranges from registers", [](DialogTestProject& p) -> QDialog* {
                            auto* chart = p.Place(new XYCurveChart(QRectF(-100, -60, 200, 120)));
                            // Both axes are switched in one row, so the controls for the two
                            // ranges are laid out together, which is when they need the most room.
                            chart->xAxis.adjustRange = true;
                            chart->yAxis.adjustRange = true;
                            return new XYCurveChartDlg(chart);
                        }});
        dialogs.append({"data group", DialogOfNew<DataGroup, DataGroupDlg>()});
        dialogs.append({"dynamic circle", DialogOfNew<DynamicCircle, DynamicCircleDlg>()});
        dialogs.append({"dynamic rectangle", DialogOfNew<DynamicRectangle, DynamicRectangleDlg>()});
        dialogs.append({"macro editor", [](DialogTestProject& p) -> QDialog* {
                            // The main window is the parent here. The scoped pointer in the test
                            // deletes the form first, and a deleted child takes itself off its
                            // parent's list, so it is not deleted twice.
                            return new MacroEditForm(p.Root()->macroData, true, MainWindow::GetInstance());
                        }});
        // the recipe dialogs, with the mapping field shown and a text component
        static StcRecipe recipe;
        // Runs while the list is built, not when the dialog is made. That is enough because the
        // recipe is static and no other row here changes it.
        recipe.useMappingAddr = true;
        dialogs.append({"recipe", [](DialogTestProject&) -> QDialog* { return new RecipeDataDlg(&recipe); }});
        static StcRecipePart part;
        // One numeric type and one text type, as the dialog shows different controls for them. The
        // number in the row's name is the type's value.
        for (quint8 dataType : {DataType_Float, DataType_String}) {
            dialogs.append({QString("recipe component, type %1").arg(dataType), [dataType](DialogTestProject&) -> QDialog* {
                                // Both rows share the static part, so the type is set on each
                                // call, just before the dialog reads it.
                                part.dataType = dataType;
                                return new RecipePartDlg(&part);
                            }});
        }
        dialogs.append({"download", [](DialogTestProject&) -> QDialog* { return new DownLoadDlg; }});
        // The names of the buttons that choose what is uploaded. They are string literals, so the
        // pointer each lambda captures stays valid for the whole run.
        for (const char* mode : {"btnSelectUpPrj", "btnSelectVersion", "btnSelectUpHMI", "btnSelectCalibra"}) {
            dialogs.append({QString("upload, %1").arg(mode), [mode](DialogTestProject&) -> QDialog* {
                                auto* dialog = new LanUpLoad;
                                // Clicked before ShownIn() shows the dialog, so the window is laid
                                // out for the chosen mode from the start. Looked up as
                                // QAbstractButton, which suits push, tool and radio buttons alike.
                                Child<QAbstractButton>(dialog, mode)->click();
                                return dialog;
                            }});
        }
        return dialogs;
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// class is defined in this source and not in a header, so moc's output has to be included after
// it.
QTEST_MAIN(TestDialogTexts)
#include "tst_dialogtexts.moc"
