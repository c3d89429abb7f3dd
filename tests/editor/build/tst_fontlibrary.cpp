// The panel's font library: file names, character ranges, the order and
// merging of the gathered fonts, the texts each page's objects give with
// their lost-font warnings, the fixed texts, and the files of a project
// read back by an independent reader.
#include "EditorGlobals.h"
#include "FontLibrary.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MultiLang.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "Qpf2Reader.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"
#include "charts/HistoryChart.h"
#include "charts/TrendChart.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"
#include "recipes/DropDownBox.h"
#include "recipes/RecipeShowTable.h"
#include "stepbuttons/SliderSwitch.h"
#include "xycurvesbars/BarChart.h"
#include "texts/CharInput.h"
#include "FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The size is set in pixels, so it does not depend on the screen's resolution. Weights follow Qt's
// scale from 0 to 99, where 50 is normal and 75 is bold.
QFont Font(const QString& family, int pixelSize, int weight = 50, QFont::Style style = QFont::StyleNormal)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyle(style);
    return font;
}

// A mark of 1 asks for the whole ASCII range in addition to the characters of the text; see
// charRanges_data().
StcFontLibEntry Entry(const QFont& font, const QString& text, qint16 mark = 0)
{
    return {font, text, mark};
}

// "family/size/weight/italic/mark:text" of an entry.
QString Describe(const StcFontLibEntry& e)
{
    // Italic and oblique both show as 1, as the library treats them as one font. The text is
    // filled in last, so a percent sign followed by a digit in it cannot be taken for a place
    // still to be filled.
    return QString("%1/%2/%3/%4/%5:%6")
        .arg(e.font.family())
        .arg(e.font.pixelSize())
        .arg(e.font.weight())
        .arg(e.font.style() == QFont::StyleNormal ? 0 : 1)
        .arg(e.asciiMark)
        .arg(e.text);
}

// Keeps the order of the entries, so comparing the result also checks the order in which they were
// gathered or merged.
QStringList Described(const QList<StcFontLibEntry>& entries)
{
    QStringList list;
    for (const StcFontLibEntry& e : entries)
        list << Describe(e);
    return list;
}

// Font and text are stored under the same language index, which must lie within the face's arrays;
// the tests go up to index 3.
void SetFace(StateFace& face, int lang, const QFont& font, const QString& text)
{
    face.styles[lang].font = font;
    face.texts[lang] = text;
}

// The record of the file's glyph for a character, found through the
// file's own character map.
bool HoldsGlyph(const Qpf2Reader& file, QChar ch)
{
    // Glyph 0 means that the map does not know the character. A mapped glyph must also have a
    // record in the file, since the map alone does not prove that the glyph can be drawn.
    const quint32 glyph = Qpf2Reader::CharacterMapGlyph(file.Block(0), ch.unicode());
    return glyph != 0 && file.GlyphRecord(int(glyph)).present;
}

} // namespace

// Lets QList<StcFontLibEntry> serve as a column type in orderAndMerge_data(); it has to stand
// before the first use in the class below.
Q_DECLARE_METATYPE(StcFontLibEntry)

class TestFontLibrary : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;
    // The installed fonts and the language are globals that init() overwrites for each test; the
    // values found at the start are kept here and put back by cleanup().
    QStringList m_SavedFonts;
    QString m_SavedLang;

    // Makes the first `count` project languages the ones in use.
    void UseLanguages(int count)
    {
        // The count and the used flags are set together so that they agree. Flags from the count
        // upwards are cleared, so the call can also lower the number of languages.
        m_Root->multiLang->count = quint8(count);
        for (int i = 0; i < MultiLang::MaxLangCount; ++i)
            m_Root->multiLang->entries[i].used = i < count;
    }

    // Works for a frame and a popup window alike, as both are scenes. The scene takes ownership of
    // the object, and the control number is the one that shows in warnings, such as 3 in BBtn0003.
    template<typename T>
    T* Add(QGraphicsScene* scene, int number)
    {
        auto* object = new T(QRectF(-20, -10, 40, 20));
        object->SetControlNo(qint16(number));
        scene->addItem(object);
        return object;
    }

    // A chart of 11-pixel X marks and 13-pixel Y marks with the unit "℃".
    template<typename Chart>
    void AddChartWithUnit(QGraphicsScene* scene)
    {
        auto* chart = Add<Chart>(scene, 1);
        // The two sizes differ so that the expected lists can tell the font of the X marks from
        // that of the Y marks.
        chart->scaleXMarkFontSize = 11;
        chart->yAxis.markFontSize = 13;
        chart->yAxis.unit = "℃";
    }

    PopupForm* NewWindow(int number)
    {
        auto* window = new PopupForm(number, QStringLiteral("W%1").arg(number), m_Root->editForm);
        m_Root->editForm->NewPopupForm(window);
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        // Saved here because QTest runs this once before the first init(), which replaces both
        // values.
        m_SavedFonts = g_InstalledFonts;
        m_SavedLang = g_CurLang;
        g_ShowMessageOn = true;
    }
    void init()
    {
        m_Root = OpenSettledRoot();
        // The warning text compared in lostFontsWarnedAndLeftOut() is the Chinese one.
        g_CurLang = QStringLiteral("Chinese");
        // families in records keep their names; these count as installed
        g_InstalledFonts = QStringList {"SimSun", "WenQuanYi Micro Hei", "DejaVu Sans"};
        // Several tests expect no output at all, so messages left by an earlier test or by opening
        // the project must go first.
        Utility::ClearMessages();
    }
    void cleanup()
    {
        // QTest runs this after a failed test as well, so changed globals do not leak into the
        // next one. That covers the font that scaleAxisAndBoxFonts() adds to the list.
        CloseTestRoot(m_Root);
        g_InstalledFonts = m_SavedFonts;
        g_CurLang = m_SavedLang;
    }

    void fileNames_data()
    {
        // A name is the family in lower case with underscores for spaces, then the pixel size, the
        // weight and, for a slanted font, "_italic". An empty name means that no file is made for
        // the font.
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("name");
        QTest::newRow("bold SimSun") << Font("SimSun", 20, 75) << "simsun_20_75.qpf2";
        QTest::newRow("spaces, italic") << Font("Times New Roman", 12, 50, QFont::StyleItalic)
                                        << "times_new_roman_12_50_italic.qpf2";
        QTest::newRow("oblique counts as italic") << Font("Times New Roman", 12, 50, QFont::StyleOblique)
                                                  << "times_new_roman_12_50_italic.qpf2";
        QTest::newRow("Chinese family name") << Font("宋体", 20) << "宋体_20_50.qpf2";
        QTest::newRow("16-pixel SimSun: the panel's own") << Font("SimSun", 16) << "";
        QTest::newRow("16-pixel 宋体: the panel's own") << Font("宋体", 16) << "";
        QTest::newRow("16-pixel simsun in lower case") << Font("simsun", 16) << "";
        // Only the upright SimSun of normal weight is left to the panel: at the same 16 pixels, a
        // bold or a slanted one gets a file of its own.
        QTest::newRow("16-pixel bold SimSun") << Font("SimSun", 16, 75) << "simsun_16_75.qpf2";
        QTest::newRow("16-pixel italic SimSun") << Font("SimSun", 16, 50, QFont::StyleItalic)
                                                << "simsun_16_50_italic.qpf2";
    }
    void fileNames()
    {
        QFETCH(QFont, font);
        QFETCH(QString, name);
        QCOMPARE(FontLibrary::FontFileName(font), name);
    }

    void charRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QList<int>>("bounds");   // start, end, start, end, ...
        // Each distinct character gives a range of its own whose end is one past its code, and
        // neighbours are not joined: "21" becomes 0x31 to 0x32 and 0x32 to 0x33. The ASCII range
        // follows last, even where it covers characters already listed.
        QTest::newRow("two digits with the ASCII mark") << "21" << 1 << QList<int>({0x31, 0x32, 0x32, 0x33, 0, 127});
        QTest::newRow("distinct and ascending") << "bab中" << 0 << QList<int>({'a', 'b', 'b', 'c', 0x4E2D, 0x4E2E});
        QTest::newRow("only the ASCII mark") << "" << 1 << QList<int>({0, 127});
        QTest::newRow("nothing") << "" << 0 << QList<int>();
    }
    void charRanges()
    {
        QFETCH(QString, text);
        QFETCH(int, mark);
        QFETCH(QList<int>, bounds);
        // The ranges are flattened to plain numbers so that one comparison covers their count,
        // order and bounds.
        QList<int> written;
        for (const StcCharRange& range : FontLibrary::CharRanges(Entry(QFont(), text, qint16(mark))))
            written << int(range.start) << int(range.end);
        QCOMPARE(written, bounds);
    }

    void orderAndMerge_data()
    {
        QTest::addColumn<QList<StcFontLibEntry>>("entries");
        QTest::addColumn<QStringList>("merged");
        const QFont italic = Font("SimSun", 20, 50, QFont::StyleItalic);
        const QFont oblique = Font("SimSun", 20, 50, QFont::StyleOblique);
        QTest::newRow("italic and oblique share one font")
            << QList<StcFontLibEntry>({Entry(italic, "a"), Entry(oblique, "b")}) << QStringList({"SimSun/20/50/1/0:ab"});
        // The merged entry keeps the spelling of the family that came first, here "simsun".
        QTest::newRow("family compared without regard to case")
            << QList<StcFontLibEntry>({Entry(Font("simsun", 20), "x"), Entry(Font("SimSun", 20), "y")})
            << QStringList({"simsun/20/50/0/0:xy"});
        QTest::newRow("the ASCII mark carries over")
            << QList<StcFontLibEntry>({Entry(Font("SimSun", 20), "", 1), Entry(Font("SimSun", 20), "z")})
            << QStringList({"SimSun/20/50/0/1:z"});
        // The sort keys rank as family, size, weight and then slant: the italic "e" of weight 50
        // comes before the upright "b" of weight 75, and both come before size 22.
        QTest::newRow("family, size and weight separate, in order")
            << QList<StcFontLibEntry>({Entry(Font("SimSun", 22), "c"), Entry(Font("SimSun", 20, 75), "b"),
                                       Entry(Font("SimSun", 20), "a"), Entry(Font("Arial", 30), "d"),
                                       Entry(italic, "e")})
            << QStringList({"Arial/30/50/0/0:d", "SimSun/20/50/0/0:a", "SimSun/20/50/1/0:e", "SimSun/20/75/0/0:b",
                            "SimSun/22/50/0/0:c"});
    }
    void orderAndMerge()
    {
        QFETCH(QList<StcFontLibEntry>, entries);
        QFETCH(QStringList, merged);
        // Sorting brings the entries of one font next to each other before they are merged. It has
        // to be stable: fonts that compare equal keep the order in which they were gathered, which
        // fixes the order of the merged text.
        std::stable_sort(entries.begin(), entries.end(), FontLibrary::EntryLessThan);
        QList<StcFontLibEntry> result;
        for (const StcFontLibEntry& entry : entries)
            QVERIFY(FontLibrary::MergeEntry(entry, result));
        QCOMPARE(Described(result), merged);
    }

    void underlineAndSpacingDoNotSeparate()
    {
        // The underlined font goes in first, so the expected text "su" instead of "us" shows that
        // the sort has moved it back.
        QFont underlined = Font("SimSun", 20);
        underlined.setUnderline(true);
        QFont spaced = Font("SimSun", 20);
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        QList<StcFontLibEntry> entries = {Entry(underlined, "u"), Entry(spaced, "s")};
        std::stable_sort(entries.begin(), entries.end(), FontLibrary::EntryLessThan);
        QList<StcFontLibEntry> merged;
        for (const StcFontLibEntry& entry : entries)
            FontLibrary::MergeEntry(entry, merged);
        // underline off sorts first, and the run keeps its first font
        QCOMPARE(Described(merged), QStringList({"SimSun/20/50/0/0:su"}));
        QVERIFY(!merged[0].font.underline());
        // The spacing of the first font in the run stays on the merged entry, although spacing
        // does not keep fonts apart.
        QCOMPARE(merged[0].font.letterSpacing(), 2.0);
    }

    void pageWithoutTextsAddsNothing()
    {
        RegisterTestShapes();
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        frame->addItem(new BareShape(QRectF(0, 0, 10, 10)));
        QList<StcFontLibEntry> entries;
        // A page without texts is no failure: the call returns true and leaves the list empty.
        QVERIFY(FontLibrary::CollectPage(frame, entries));
        QVERIFY(entries.isEmpty());
    }

    void bitButtonInThreeLanguages()
    {
        UseLanguages(3);
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        auto* button = Add<BitButton>(frame, 3);
        // Four languages are filled but only three are in use, so "off3" and "on3" must not turn
        // up. Each language has a size of its own, which shows whether a text was paired with the
        // right font.
        for (int lang = 0; lang < 4; ++lang) {
            SetFace(button->offFace, lang, Font("SimSun", 20 + lang), QString("off%1").arg(lang));
            SetFace(button->onFace, lang, Font("DejaVu Sans", 30 + lang), QString("on%1").arg(lang));
        }
        // An entry put in beforehand shows that gathering a page appends to the list. Its family
        // is not among the installed ones, yet no warning may follow, as it does not come from the
        // page.
        QList<StcFontLibEntry> entries = {Entry(Font("Kept", 9), "before")};
        QVERIFY(FontLibrary::CollectPage(frame, entries));
        // state by state, language by language; the fourth language is not in use
        QCOMPARE(Described(entries),
                 QStringList({"Kept/9/50/0/0:before", "SimSun/20/50/0/0:off0", "SimSun/21/50/0/0:off1",
                              "SimSun/22/50/0/0:off2", "DejaVu Sans/30/50/0/0:on0", "DejaVu Sans/31/50/0/0:on1",
                              "DejaVu Sans/32/50/0/0:on2"}));
        QVERIFY(OutputTexts().isEmpty());
    }

    // The objects that draw numbers in a scale or axis font of their own:
    // the font must hold every character a value can show, and a chart's Y
    // axis adds its unit to each mark; and the drop-down box's font, which
    // also draws the dots of a text cut short.
    void scaleAxisAndBoxFonts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        // An entry that ends in "/1:" has the ASCII mark and no text of its own; only the unit of
        // the Y axis adds a character to it.
        QTest::newRow("trend chart") << int(TrendChart::Type)
                                     << QStringList{"Times New Roman/11/50/0/1:", "Times New Roman/13/50/0/1:℃"};
        QTest::newRow("history chart") << int(HistoryChart::Type)
                                       << QStringList{"Times New Roman/11/50/0/1:", "Times New Roman/13/50/0/1:℃"};
        QTest::newRow("bar graph") << int(BarChart::Type) << QStringList{"Times New Roman/15/50/0/1:"};
        QTest::newRow("slider") << int(SliderSwitch::Type) << QStringList{"Times New Roman/17/50/0/1:"};
        // the box elides a text too wide for it with dots
        QTest::newRow("drop-down box") << int(DropDownBox::Type) << QStringList{"Times New Roman/19/50/0/0:.开关"};
    }

    void scaleAxisAndBoxFonts()
    {
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        // Without this the family would count as lost and its entries would be left out with a
        // warning; init() sets the list anew for the next test.
        g_InstalledFonts << "Times New Roman";
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        switch (type) {
        case TrendChart::Type:
            AddChartWithUnit<TrendChart>(frame);
            break;
        case HistoryChart::Type:
            AddChartWithUnit<HistoryChart>(frame);
            break;
        case BarChart::Type:
            Add<BarChart>(frame, 1)->scaleFontSize = 15;
            break;
        case DropDownBox::Type: {
            auto* box = Add<DropDownBox>(frame, 1);
            box->face.styles[0].font = Font("Times New Roman", 19);
            // The items of the first language. Expected is ".开关": the dot first, then the items
            // joined without separators, and no ASCII mark, since the box shows only these fixed
            // texts.
            box->texts[0] = QStringList{"开", "关"};
            break;
        }
        // The slider's row ends up here, so a row for another type needs a case of its own.
        default:
            Add<SliderSwitch>(frame, 1)->scaleMarkFontSize = 17;
            break;
        }
        QList<StcFontLibEntry> entries;
        QVERIFY(FontLibrary::CollectPage(frame, entries));
        QCOMPARE(Described(entries), expected);
        QVERIFY(OutputTexts().isEmpty());
    }

    // The recipe table's cells show the values and, in their first column,
    // the components' names (the ratios' when exchanged) in the cells' font.
    void recipeTableCellFont_data()
    {
        QTest::addColumn<bool>("exchanged");
        QTest::addColumn<QString>("cellTexts");
        // Names are gathered language by language. A component holds its names by language, so the
        // first language gives 甲 and 丙 and the second 乙 and 丁; the ratio names are lists per
        // language and are taken in list order.
        QTest::newRow("components as rows") << false << "甲丙乙丁";
        QTest::newRow("ratios as rows") << true << "夏秋春冬";
    }

    void recipeTableCellFont()
    {
        QFETCH(bool, exchanged);
        QFETCH(QString, cellTexts);
        UseLanguages(2);
        StcRecipe recipe;
        recipe.exchangeTable = exchanged;
        // Has to match the length of the two name lists below.
        recipe.ratioCount = 2;
        recipe.ratioNames[0] = QStringList{"夏", "秋"};
        recipe.ratioNames[1] = QStringList{"春", "冬"};
        recipe.parts = {StcRecipePart(), StcRecipePart()};
        recipe.parts[0].names[0] = "甲";
        recipe.parts[0].names[1] = "乙";
        recipe.parts[1].names[0] = "丙";
        recipe.parts[1].names[1] = "丁";
        m_Root->recipeDataSet->recipes = {recipe};
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        auto* table = Add<RecipeShowTable>(frame, 1);
        // A size used for nothing else in this test, by which the cells' entry is picked out
        // below.
        table->dataStyle.font = Font("SimSun", 19);
        QList<StcFontLibEntry> entries;
        QVERIFY(FontLibrary::CollectPage(frame, entries));
        QStringList cells;
        for (const StcFontLibEntry& e : entries) {
            // Entries in other sizes are skipped, so the check holds whatever further fonts the
            // table gives. One entry must remain, with the ASCII mark for the values and the names
            // as its text.
            if (e.font.pixelSize() == 19)
                cells << Describe(e);
        }
        QCOMPARE(cells, QStringList{"SimSun/19/50/0/1:" + cellTexts});
    }

    void groupMembersCollected()
    {
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        auto* a = Add<WordButton>(frame, 1);
        auto* b = Add<FrameButton>(frame, 2);
        SetFace(a->face, 0, Font("SimSun", 20), "a");
        SetFace(b->face, 0, Font("SimSun", 20), "b");
        // From here on the buttons are members of a group, so the gathering has to look inside the
        // group to find their texts.
        QVERIFY(frame->CreateItemGroup({a, b}, true));
        QList<StcFontLibEntry> entries;
        QVERIFY(FontLibrary::CollectPage(frame, entries));
        QStringList texts;
        for (const StcFontLibEntry& e : entries)
            texts << e.text;
        // The order of the members within a group is not part of this check.
        texts.sort();
        QCOMPARE(texts, QStringList({"a", "b"}));
    }

    void lostFontsWarnedAndLeftOut()
    {
        UseLanguages(2);
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        auto* button = Add<BitButton>(frame, 3);
        // Both states lack their font in the first language only, so the same control gives lost
        // and usable fonts side by side.
        for (StateFace* face : {&button->offFace, &button->onFace}) {
            SetFace(*face, 0, Font("QN Missing Face", 20), "x");
            SetFace(*face, 1, Font("SimSun", 20), "y");
        }
        QTemporaryDir out;
        QString error;
        // A lost font gives a warning but does not fail the step.
        QVERIFY(FontLibrary::Generate(out.path(), error));
        // once for every font taken: two states in the first language
        const QString warning = QStringLiteral("编号为 BBtn0003 的 位按钮 控件丢失字体 QN Missing Face，"
                                               "下载后触摸屏可能无法显示字体，请重新设置该控件的字体！");
        QCOMPARE(OutputTexts(), QStringList({warning, warning}));
        for (const QString& name : QDir(out.path()).entryList(QDir::Files))
            QVERIFY2(!name.startsWith("qn_missing_face"), qPrintable(name));
        // The second language's font is still written, although the same control lost the font of
        // its first.
        QVERIFY(QFile::exists(out.filePath("simsun_20_50.qpf2")));
    }

    void fixedTexts()
    {
        const QList<StcFontLibEntry> fixed = FontLibrary::FixedEntries();
        QCOMPARE(fixed.size(), 3);
        // Only the part before the first colon is compared here, as the text that follows may
        // contain colons itself.
        QCOMPARE(Describe(fixed[0]).section(':', 0, 0), QString("SimSun/28/75/0/0"));
        QCOMPARE(Describe(fixed[1]).section(':', 0, 0), QString("SimSun/20/75/0/0"));
        QCOMPARE(Describe(fixed[2]).section(':', 0, 0), QString("SimSun/25/50/0/0"));
        // The printable ASCII characters from the space to the tilde, 95 in all; the second and
        // third fixed texts end with them.
        QString ascii;
        for (char c = ' '; c <= '~'; ++c)
            ascii += QLatin1Char(c);
        QCOMPARE(fixed[1].text, QString("用户名密码后退清除取消确认空格") + ascii);
        // the dictionary up to its first zero byte
        QCOMPARE(fixed[2].text, QString("拼音ni你hao好") + ascii);
        for (const QChar ch : QString(" !*,-./:09AZaz±！后退清除取消确认日期时间"))
            QVERIFY2(fixed[0].text.contains(ch), qPrintable(QString(ch)));
        // The first text holds only selected signs, not the whole ASCII range.
        QVERIFY(!fixed[0].text.contains('+'));

        // without the dictionary the third text is left out
        Q_CLEANUP_RESOURCE(tst_fontlibrary);
        // The count is taken and the dictionary put back before anything is compared: a failing
        // QCOMPARE leaves the function at once, and later tests would then run without the
        // dictionary. The resource macros cannot be used inside a namespace; this class stands
        // outside of any.
        const int withoutDictionary = FontLibrary::FixedEntries().size();
        Q_INIT_RESOURCE(tst_fontlibrary);
        QCOMPARE(withoutDictionary, 2);
    }

    void projectFiles()
    {
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        auto* lamp = Add<BitButton>(frame, 1);
        // Both states use the same font, so their two characters must end up in one file.
        SetFace(lamp->offFace, 0, Font("WenQuanYi Micro Hei", 18), "关");
        SetFace(lamp->onFace, 0, Font("WenQuanYi Micro Hei", 18), "开");
        // 21-pixel SimSun is made 22 and shares the file of the 22-pixel one
        SetFace(Add<WordButton>(frame, 2)->face, 0, Font("SimSun", 21), "字");
        SetFace(Add<WordButton>(frame, 3)->face, 0, Font("SimSun", 22), "二");
        // the panel has the upright 16-pixel SimSun itself
        SetFace(Add<FrameButton>(frame, 4)->face, 0, Font("SimSun", 16), "略");
        // A text in a popup window, to show that windows are gathered as well as frames.
        SetFace(Add<WordButton>(NewWindow(1), 5)->face, 0, Font("DejaVu Sans", 12, 50, QFont::StyleItalic), "Ab");

        QTemporaryDir out;
        QString error;
        QVERIFY2(FontLibrary::Generate(out.path(), error), qPrintable(error));
        // Sorted here so that the comparison does not depend on the order in which the folder
        // lists its files. Three of the six files come from the fixed texts: sizes 20 and 28 in
        // bold and size 25.
        QStringList files = QDir(out.path()).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, QStringList({"dejavu_sans_12_50_italic.qpf2", "simsun_20_75.qpf2", "simsun_22_50.qpf2",
                                     "simsun_25_50.qpf2", "simsun_28_75.qpf2", "wenquanyi_micro_hei_18_50.qpf2"}));

        // The characters not held matter as much as those held: a file has only what its texts
        // need. 略 is missing from the 22-pixel file because it was used at 16 pixels only.
        const struct
        {
            const char* file;
            QString held;
            QString notHeld;
        } expected[] = {
            {"wenquanyi_micro_hei_18_50.qpf2", "开关", "字A"},
            {"simsun_22_50.qpf2", "字二", "略A"},
            {"dejavu_sans_12_50_italic.qpf2", "Ab", "BZ"},
            {"simsun_28_75.qpf2", "确±！Z9:", "密~"},
            {"simsun_20_75.qpf2", "密码~ ", "日"},
            {"simsun_25_50.qpf2", "拼你好hao~", "垃"},
        };
        for (const auto& e : expected) {
            const Qpf2Reader file(FileBytes(out.filePath(e.file)));
            // The reader must have accepted the file before its glyphs are asked for, or a damaged
            // file would show up as missing characters.
            QVERIFY2(file.Error().isEmpty(), e.file);
            for (const QChar ch : e.held)
                QVERIFY2(HoldsGlyph(file, ch), qPrintable(QString(e.file) + ": " + ch));
            for (const QChar ch : e.notHeld)
                QVERIFY2(!HoldsGlyph(file, ch), qPrintable(QString(e.file) + ": " + ch));
        }
        QCOMPARE(QString::fromUtf8(Qpf2Reader(FileBytes(out.filePath("simsun_22_50.qpf2"))).Entry(0)), QString("SimSun"));
        QVERIFY(OutputTexts().isEmpty());
    }

    // A text input draws what the operator types in its own font: with the
    // character keyboard the ASCII characters, with the pinyin keyboard the
    // dictionary's characters as well, also at a size of its own.
    void textInputWithEitherKeyboard_data()
    {
        QTest::addColumn<quint8>("keyboard");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("notHeld");
        // No Chinese text is set in this test, so with the character keyboard the dictionary's
        // characters must be absent. 垃 is in neither row's file, as the test dictionary does not
        // contain it.
        QTest::newRow("character keyboard") << quint8(CharInputData::CharacterKeyboard) << "A~ 9" << "你好拼";
        QTest::newRow("pinyin keyboard") << quint8(CharInputData::PinyinKeyboard) << "A~ 9你好拼" << "垃";
    }

    void textInputWithEitherKeyboard()
    {
        QFETCH(quint8, keyboard);
        QFETCH(QString, held);
        QFETCH(QString, notHeld);
        Frame* frame = m_Root->editForm->NewFrame(1, "F1");
        auto* input = Add<CharInput>(frame, 4);
        input->keyboardKind = keyboard;
        // None of the fixed texts uses this family, so the file read below can come only from the
        // input.
        input->face.styles[0].font = Font("WenQuanYi Micro Hei", 30);

        QTemporaryDir out;
        QString error;
        QVERIFY2(FontLibrary::Generate(out.path(), error), qPrintable(error));
        const Qpf2Reader file(FileBytes(out.filePath("wenquanyi_micro_hei_30_50.qpf2")));
        QVERIFY(file.Error().isEmpty());
        for (const QChar ch : held)
            QVERIFY2(HoldsGlyph(file, ch), qPrintable(QString(ch)));
        for (const QChar ch : notHeld)
            QVERIFY2(!HoldsGlyph(file, ch), qPrintable(QString(ch)));
        QVERIFY(OutputTexts().isEmpty());
    }

    void unwritableFolderFailsTheStep()
    {
        QTemporaryDir out;
        // None of these folders exists, so the first file cannot be opened.
        const QString missing = out.filePath("no/such/folder");
        QString error;
        QVERIFY(!FontLibrary::Generate(missing, error));
        // The error names the file that failed. With the fixed texts alone, sizes 20, 25 and 28
        // are sorted in that order, so the 20-pixel file is the first one tried.
        QVERIFY2(error.contains(missing + "/simsun_20_75.qpf2"), qPrintable(error));
        // The step must not create the missing folder on its own.
        QVERIFY(!QFileInfo::exists(missing));
    }
};

QTEST_MAIN(TestFontLibrary)
#include "tst_fontlibrary.moc"
