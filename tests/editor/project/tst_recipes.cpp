// The project's recipes: the new recipe, the component layout, the stream
// form with its version gates and damaged streams.
#include "RecipeDataSet.h"
#include "StreamBytes.h"
#include "TestAppDir.h"

#include <QtTest>

namespace {
// One component as its field table lists it, stream types included.
struct PartFields
{
    // The six names are streamed one after another without a count, so the array size is part of
    // the stored format.
    QString names[6];
    qint8 dataType = 0;
    qint8 showType = 0;
    bool word = true;
    qint8 connection = 0;
    QString reg;
    QString text;
    qint8 hw = 0;
    // Also the station a reader must fill in when the stored form carries none; see Expected.
    qint16 station = 2;
    QStringList values;
    qint16 offset = 0;
    qint16 length = 1;
    qint16 totalDigits = 5;
    qint16 fracDigits = 0;
};

// Holds what the stream says rather than what a loaded recipe looks like: the layout fields are
// free values, so a test can store offsets and totals that do not fit the components.
struct RecipeFields
{
    QString name;
    QString description;
    qint16 ratioCount = 1;
    bool editable = true;
    bool showNumbers = false;
    bool appendRatio = false;
    bool exchange = false;
    bool useMapping = false;
    // Signed in the stream but unsigned in the loaded recipe: 40000 is stored as -25536 and
    // Expected turns it back.
    qint16 mapping = 0;
    QStringList ratioNames[6];
    QList<PartFields> parts;
    qint16 startOffset = 0;
    qint16 totalWords = 0;
};

// Which gated fields a stored project carries.
struct Form
{
    // The defaults describe the newest form, which SetBytes uses when no form is given. Tests also
    // fill this struct by position, so the order of the members must not change.
    bool wideRatio = true;     // int16 ratio count and length, the two digit fields
    bool ratioFlags = true;    // show ratio numbers, ratios may be added
    bool exchange = true;
    bool mapping = true;
    bool wideCount = true;     // int16 component count
    bool hwStation = true;
};

// Builds the bytes field by field without the code under test, so a mistake shared by the real
// reader and writer still shows up.
void WritePart(QDataStream& s, const PartFields& p, const Form& f)
{
    for (const QString& n : p.names)
        s << n;
    s << p.dataType << p.showType;
    s << p.word << p.connection << p.reg << p.text;
    // This pair lies in the middle of the component: a reader that gets the gate wrong takes the
    // value list from the wrong bytes.
    if (f.hwStation)
        s << p.hw << p.station;
    s << p.values << p.offset;
    // The older form has one byte for the length and no digit fields at all. A length of 130
    // becomes the byte 0x82, which must be read as unsigned.
    if (f.wideRatio)
        s << p.length << p.totalDigits << p.fracDigits;
    else
        s << quint8(p.length);
}

// The gated fields sit between ungated ones and carry no tags, so the order here is the only thing
// that tells a reader which bytes belong to which field.
void WriteRecipe(QDataStream& s, const RecipeFields& r, const Form& f)
{
    s << r.name << r.description;
    if (f.wideRatio)
        s << r.ratioCount;
    else
        s << quint8(r.ratioCount);
    s << r.editable;
    if (f.ratioFlags)
        s << r.showNumbers << r.appendRatio;
    if (f.exchange)
        s << r.exchange;
    if (f.mapping)
        s << r.useMapping << r.mapping;
    for (const QStringList& names : r.ratioNames)
        s << names;
    // The count gate is separate from wideRatio, because the versions that widened the two do not
    // coincide.
    if (f.wideCount)
        s << quint16(r.parts.size());
    else
        s << quint8(r.parts.size());
    for (const PartFields& p : r.parts)
        WritePart(s, p, f);
    s << r.startOffset << r.totalWords;
}

// The set starts with a one-byte recipe count, so a fixture can describe at most 255 recipes.
QByteArray SetBytes(const QList<RecipeFields>& recipes, const Form& f = Form())
{
    return StreamBytes([&](QDataStream& s) {
        s << quint8(recipes.size());
        for (const RecipeFields& r : recipes)
            WriteRecipe(s, r, f);
    });
}

// A new recipe, from the defaults of the recipe and component tables.
RecipeFields NewRecipeFields()
{
    RecipeFields r;
    for (QStringList& names : r.ratioNames)
        names = QStringList{"Recipe0"};
    // Three components of length 1 at offsets 0, 1 and 2 on HW 1, 2 and 3, which gives the total
    // of 3 words set below.
    for (int i = 0; i < 3; ++i) {
        PartFields p;
        for (QString& n : p.names)
            n = QString("part%1").arg(i + 1);
        p.reg = "HW";
        p.text = QString::number(i + 1);
        p.values = QStringList{"0"};
        p.offset = qint16(i);
        r.parts << p;
    }
    r.totalWords = 3;
    return r;
}

// A recipe with no field at its default; its stored layout (start 7, offsets
// 4 and 9, total 99) is not the consecutive one. The ratio count and the
// first length are above 127 to catch signed reads of the one-byte forms.
RecipeFields OddRecipeFields()
{
    RecipeFields r;
    // Characters outside Latin-1 would not survive if the name were narrowed to one byte per
    // character.
    r.name = QString::fromUtf8("配方A");
    r.description = "mixing";
    // As one byte this is 0x82: 130 when read unsigned, -126 when read signed.
    r.ratioCount = 130;
    r.editable = false;
    r.showNumbers = true;
    r.appendRatio = true;
    r.exchange = true;
    r.useMapping = true;
    r.mapping = qint16(quint16(40000));
    for (int i = 0; i < 6; ++i)
        r.ratioNames[i] = QStringList{QString("a%1").arg(i), QString("b%1").arg(i)};
    PartFields flt;
    for (int i = 0; i < 6; ++i)
        flt.names[i] = QString("flow%1").arg(i);
    // Expected ties data type 6 to three fraction digits in forms without digit fields; the second
    // component has type 0 to cover the other case.
    flt.dataType = 6;
    flt.showType = 10;
    flt.word = false;
    flt.connection = 1;
    flt.reg = "D";
    flt.text = "100";
    flt.hw = 1;
    flt.station = 5;
    flt.values = QStringList{"1.5", "2.25"};
    // With lengths 130 and 2 the consecutive layout would be offsets 0 and 130 and a total of 132,
    // so a reader that keeps the stored 4, 9 and 99 is noticed.
    flt.offset = 4;
    flt.length = 130;
    flt.totalDigits = 7;
    flt.fracDigits = 2;
    PartFields word = flt;
    word.dataType = 0;
    word.showType = 1;
    word.text = "200";
    word.values = QStringList{"7", "8"};
    word.offset = 9;
    word.length = 2;
    r.parts << flt << word;
    r.startOffset = 7;
    r.totalWords = 99;
    return r;
}

// The recipe a reader should hold after reading `r` in form `f`: fields the
// form does not carry keep the defaults of a new recipe or component, and
// the components are laid out from 0.
StcRecipe Expected(const RecipeFields& r, const Form& f)
{
    StcRecipe e;
    // A default-constructed recipe already holds three components; without this they would stay in
    // front of the expected ones.
    e.parts.clear();
    e.name = r.name;
    e.description = r.description;
    // Going through quint8 first keeps 130 positive. A fixture count above 255 would lose its high
    // byte here, just as in WriteRecipe.
    e.ratioCount = f.wideRatio ? r.ratioCount : qint16(quint8(r.ratioCount));
    e.editableInHmi = r.editable;
    if (f.ratioFlags) {
        e.showRatioNumber = r.showNumbers;
        e.appendRatio = r.appendRatio;
    }
    if (f.exchange)
        e.exchangeTable = r.exchange;
    if (f.mapping) {
        e.useMappingAddr = r.useMapping;
        e.mappingAddr = quint16(r.mapping);
    }
    for (int i = 0; i < 6; ++i)
        e.ratioNames[i] = r.ratioNames[i];
    qint16 offset = 0;
    for (const PartFields& p : r.parts) {
        StcRecipePart part;
        for (int i = 0; i < 6; ++i)
            part.names[i] = p.names[i];
        part.dataType = quint8(p.dataType);
        part.showType = quint8(p.showType);
        part.dataAddr.wordFlag = p.word;
        part.dataAddr.connection = quint8(p.connection);
        part.dataAddr.regName = p.reg;
        part.dataAddr.addrText = p.text;
        if (f.hwStation) {
            part.dataAddr.hwFlag = quint8(p.hw);
            part.dataAddr.station = p.station;
        } else {
            part.dataAddr.hwFlag = 0;
            part.dataAddr.station = 2;
        }
        part.values = p.values;
        part.wordLength = p.length;
        // Without stored digit fields the reader must derive them: 5 digits in total, with 3 of
        // them fractional for data type 6 and none for other types.
        if (f.wideRatio) {
            part.totalDigits = p.totalDigits;
            part.fracDigits = p.fracDigits;
        } else {
            part.totalDigits = 5;
            part.fracDigits = p.dataType == 6 ? 3 : 0;
        }
        // Each component starts where the previous one ends. The sum is cut to 16 bits at each
        // step, as in the wrap row of layout_data.
        part.wordOffset = offset;
        offset = qint16(offset + part.wordLength);
        e.parts << part;
    }
    e.startOffset = 0;
    e.totalWords = offset;
    return e;
}

// The ordinals rise with the versions. V999 must stay out of this table, since the unknown-version
// row depends on its absence.
const VersionOrdinals RecipesOrdinals = {{"V105", 5},     {"V106", 10},    {"V107", 20},    {"V107T01", 30},
                                  {"V107T03", 40}, {"V107T05", 50}, {"V109T02", 60}, {"V109T03", 70},
                                  {"V110", 80}};
} // namespace

// QtTest needs the metatype to carry a Form in a data column, and the macro has to stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Form)

class TestRecipes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Pins the constructor defaults of recipe and components. Expected relies on the same defaults
    // for fields that an old form leaves out.
    void newRecipeStreamsItsDefaults()
    {
        ScopedVersionTable table(RecipesOrdinals, "V110");
        RecipeDataSet set;
        set.recipes << StcRecipe();
        QCOMPARE(SaveBytes(set), SetBytes({NewRecipeFields()}));
        QCOMPARE(set.RecipeCount(), 1);
    }

    void emptyListIsOneByte()
    {
        ScopedVersionTable table(RecipesOrdinals, "V110");
        RecipeDataSet set;
        QCOMPARE(SaveBytes(set), QByteArray(1, '\0'));
        // The recipe put in before loading shows that reading an empty list clears the set instead
        // of leaving it alone.
        set.recipes << StcRecipe();
        bool atEnd = false;
        QCOMPARE(LoadBytes(set, QByteArray(1, '\0'), &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(set.RecipeCount(), 0);
    }

    void writerFollowsFieldTable()
    {
        ScopedVersionTable table(RecipesOrdinals, "V110");
        RecipeFields odd = OddRecipeFields();
        RecipeDataSet set;
        set.recipes << Expected(odd, Form()) << StcRecipe();
        // what the writer holds is the laid-out recipe
        odd.parts[0].offset = 0;
        // The second offset equals the first component's length of 130, and the total is 130 + 2.
        odd.parts[1].offset = 130;
        odd.startOffset = 0;
        odd.totalWords = 132;
        QCOMPARE(SaveBytes(set), SetBytes({odd, NewRecipeFields()}));
    }

    void readsEveryStoredForm_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<Form>("form");
        const Form oldest{false, false, false, false, false, false};
        // The form is switched on flag by flag and each row copies its current state, so the order
        // of the rows matters. The V109T03 row has to come before wideCount is set, because that
        // version still has the one-byte count although V109T02 has two bytes.
        Form f = oldest;
        QTest::newRow("V105") << QString("V105") << f;
        f.ratioFlags = true;
        QTest::newRow("V106: ratio flags") << QString("V106") << f;
        f.exchange = true;
        QTest::newRow("V107: exchange flag") << QString("V107") << f;
        f.wideRatio = true;
        QTest::newRow("V107T01: wide ratio count, length, digits") << QString("V107T01") << f;
        f.mapping = true;
        QTest::newRow("V107T03: mapped address") << QString("V107T03") << f;
        f.hwStation = true;
        QTest::newRow("V107T05: HW flag and station") << QString("V107T05") << f;
        QTest::newRow("V109T03: one-byte component count") << QString("V109T03") << f;
        f.wideCount = true;
        QTest::newRow("V109T02 exactly: two-byte component count") << QString("V109T02") << f;
        QTest::newRow("V110") << QString("V110") << f;
        // inline gates count a missing key as 0, the component count as equal
        Form unknown = oldest;
        unknown.wideCount = true;
        QTest::newRow("unknown version") << QString("V999") << unknown;
    }
    void readsEveryStoredForm()
    {
        QFETCH(QString, project);
        QFETCH(Form, form);
        ScopedVersionTable table(RecipesOrdinals, project);
        const RecipeFields odd = OddRecipeFields();
        const RecipeFields fresh = NewRecipeFields();
        RecipeDataSet set;
        bool atEnd = false;
        // Two recipes in a row make the check strict: the second one is only read correctly if the
        // first consumed exactly its own bytes, and atEnd proves the same for the second.
        QCOMPARE(LoadBytes(set, SetBytes({odd, fresh}, form), &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(set.RecipeCount(), 2);
        QCOMPARE(set.recipes[0], Expected(odd, form));
        QCOMPARE(set.recipes[1], Expected(fresh, form));
    }

    // V107 has the ratio and exchange flags but no digit fields, so the stored 7 and 2 never reach
    // the stream and the digits come from the data type.
    void oldFloatComponentGetsThreeFractionDigits()
    {
        ScopedVersionTable table(RecipesOrdinals, "V107");
        RecipeDataSet set;
        QCOMPARE(LoadBytes(set, SetBytes({OddRecipeFields()}, Form{false, true, true, false, false, false})),
                 QDataStream::Ok);
        QCOMPARE(set.recipes[0].parts[0].fracDigits, qint16(3));
        QCOMPARE(set.recipes[0].parts[1].fracDigits, qint16(0));
        QCOMPARE(set.recipes[0].parts[0].totalDigits, qint16(5));
    }

    void savedRecipesLoadBackEqual()
    {
        ScopedVersionTable table(RecipesOrdinals, "V110");
        RecipeDataSet source;
        // Expected delivers a recipe already laid out from 0. Loading computes that layout again,
        // so other offsets in the source could not come back unchanged.
        source.recipes << Expected(OddRecipeFields(), Form()) << StcRecipe();
        RecipeDataSet target;
        QCOMPARE(LoadBytes(target, SaveBytes(source)), QDataStream::Ok);
        QCOMPARE(target.recipes, source.recipes);
    }

    void layout_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<int>("total");
        QTest::newRow("from 0") << 0 << QList<int>{1, 2, 3} << QList<int>{0, 1, 3} << 6;
        QTest::newRow("from 5: total excludes the start") << 5 << QList<int>{2, 1} << QList<int>{5, 7} << 3;
        QTest::newRow("no components") << 4 << QList<int>{} << QList<int>{} << 0;
        // 30000 + 30000 = 60000 is -5536 in 16 bits, and adding 10000 gives 70000, which wraps to
        // 4464.
        QTest::newRow("16-bit wrap") << 0 << QList<int>{30000, 30000, 10000} << QList<int>{0, 30000, -5536}
                                     << 4464;
    }
    void layout()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, lengths);
        QFETCH(QList<int>, offsets);
        QFETCH(int, total);
        StcRecipe recipe;
        recipe.parts.clear();
        for (int length : lengths) {
            StcRecipePart part;
            // A value that fits no row, so an offset that UpdateOffsets failed to write would
            // stand out.
            part.wordOffset = 77;
            part.wordLength = qint16(length);
            recipe.parts << part;
        }
        recipe.UpdateOffsets(qint16(start));
        QCOMPARE(recipe.startOffset, qint16(start));
        QCOMPARE(recipe.totalWords, qint16(total));
        for (int i = 0; i < offsets.size(); ++i)
            QCOMPARE(recipe.parts[i].wordOffset, qint16(offsets[i]));
    }

    // Lengths 1, 2 and 3 must give offsets 0, 1 and 3 and a total of 6, whatever offsets, start
    // and total the stream carries.
    void loadReplacesStoredLayout()
    {
        ScopedVersionTable table(RecipesOrdinals, "V110");
        RecipeFields r = NewRecipeFields();
        const qint16 storedOffsets[] = {4, 9, 2};
        for (int i = 0; i < 3; ++i) {
            r.parts[i].offset = storedOffsets[i];
            r.parts[i].length = qint16(i + 1);
        }
        r.startOffset = 3;
        r.totalWords = 1;
        RecipeDataSet set;
        QCOMPARE(LoadBytes(set, SetBytes({r})), QDataStream::Ok);
        const StcRecipe& loaded = set.recipes[0];
        QCOMPARE(loaded.parts[0].wordOffset, qint16(0));
        QCOMPARE(loaded.parts[1].wordOffset, qint16(1));
        QCOMPARE(loaded.parts[2].wordOffset, qint16(3));
        QCOMPARE(loaded.startOffset, qint16(0));
        QCOMPARE(loaded.totalWords, qint16(6));
    }

    void truncatedStreamFailsCleanly()
    {
        ScopedVersionTable table(RecipesOrdinals, "V110");
        const QByteArray full = SetBytes({OddRecipeFields(), NewRecipeFields()});
        // Starts at length 0: an empty stream is an error, while an empty list is one zero byte.
        // With any byte missing the second recipe is incomplete, so it must not be in the set.
        for (int length = 0; length < full.size(); ++length) {
            RecipeDataSet set;
            const QDataStream::Status status = LoadBytes(set, full.left(length));
            QVERIFY2(status != QDataStream::Ok, qPrintable(QString("cut at %1").arg(length)));
            QVERIFY(set.RecipeCount() < 2);
        }
    }

    void absurdCountsAreRejected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const RecipeFields r = NewRecipeFields();
        // a recipe up to its ratio names, in the newest form
        auto head = [&](QDataStream& s) {
            s << quint8(1) << r.name << r.description << r.ratioCount << r.editable << r.showNumbers
              << r.appendRatio << r.exchange << r.useMapping << r.mapping;
        };
        // One recipe is complete here, yet the test expects an empty set: a count the data cannot
        // fill rejects the whole list and does not keep what was read.
        QTest::newRow("recipe count 255, one recipe") << StreamBytes([&](QDataStream& s) {
            s << quint8(255);
            WriteRecipe(s, r, Form());
        });
        // A string list begins with a 32-bit count. Reserving room for over four billion entries
        // before comparing with the remaining bytes would exhaust memory.
        QTest::newRow("ratio-name count 0xFFFFFFFF") << StreamBytes([&](QDataStream& s) {
            head(s);
            s << quint32(0xFFFFFFFF) << QString("x");
        });
        QTest::newRow("component count 65535, one component") << StreamBytes([&](QDataStream& s) {
            head(s);
            for (const QStringList& names : r.ratioNames)
                s << names;
            s << quint16(0xFFFF);
            WritePart(s, r.parts[0], Form());
        });
        // The same check deeper inside, in the value list of a component, where only two of
        // 2147483647 strings follow.
        QTest::newRow("value count 0x7FFFFFFF") << StreamBytes([&](QDataStream& s) {
            head(s);
            for (const QStringList& names : r.ratioNames)
                s << names;
            s << quint16(1);
            const PartFields& p = r.parts[0];
            for (const QString& n : p.names)
                s << n;
            s << p.dataType << p.showType << p.word << p.connection << p.reg << p.text << p.hw << p.station;
            s << quint32(0x7FFFFFFF) << QString("1") << QString("2");
        });
    }
    void absurdCountsAreRejected()
    {
        QFETCH(QByteArray, bytes);
        ScopedVersionTable table(RecipesOrdinals, "V110");
        RecipeDataSet set;
        // The status must be the one for corrupt data, not the one for reading past the end, so
        // the count has to be refused before the reader runs out of bytes.
        QCOMPARE(LoadBytes(set, bytes), QDataStream::ReadCorruptData);
        QCOMPARE(set.RecipeCount(), 0);
    }

    // 256 recipes would become the count byte 0 and leave all their data unread behind it. The
    // writer must stop at 255 and store exactly that many, which atEnd confirms.
    void countsBeyondTheirWidthKeepFileReadable()
    {
        ScopedVersionTable table(RecipesOrdinals, "V110");
        RecipeDataSet set;
        for (int i = 0; i < 256; ++i)
            set.recipes << StcRecipe();
        RecipeDataSet reread;
        bool atEnd = false;
        QCOMPARE(LoadBytes(reread, SaveBytes(set), &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(reread.RecipeCount(), 255);
    }
};

QTEST_MAIN(TestRecipes)
#include "tst_recipes.moc"
