// The object-type registry: every type number the stream factory knows, the
// shape kinds and places of the toolbox, abbreviations and prefixes, display
// names, the picture walks, and construction through registered factories.
#include "EditorGlobals.h"
#include "GraphicsItemGroup.h"
#include "ObjectTypeRegistry.h"
#include "TestShapes.h"

#include <QMap>
#include <QScopedPointer>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {

// A type of the table whose family has not registered a constructor yet;
// 0 once every class is built.
int UnbuiltType()
{
    // ScreenObjectTypes() is walked in its own order, so the lowest type without a constructor
    // wins. Find() is dereferenced unchecked, which relies on each listed type having a table
    // entry; factoryTypes checks that.
    for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
        if (!ObjectTypeRegistry::Find(type)->create)
            return type;
    }
    // 0 can serve as "none" because the registry has no type 0, which
    // screenObjectTypesAreTheListedRanges pins.
    return 0;
}

} // namespace

// QtTest runs the private slots in declaration order and calls each "_data" slot before the test
// it feeds. The registry is shared by all of them, so registration(), which changes an entry,
// stands last and the tests before it see only what initTestCase registered.
class TestRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots and their data functions, so UnbuiltType() and the rows of
    // factory_data already see the test shapes as registered.
    void initTestCase() { RegisterTestShapes(); }

    // The stream factory's 58 type numbers with their classes and the
    // object-name abbreviations, as the object lists name them.
    void factoryTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("abbreviation");
        // The numbers lie above QGraphicsItem::UserType (65536), the range Qt leaves to custom
        // items: 65540 is UserType + 4. An empty abbreviation means the type has none.
        const struct { int type; const char* cls; const char* abbreviation; } rows[] = {
            {65540, "GraphicsItemGroup", ""},    {65542, "BasicLine", "Line"},
            {65543, "BasicArc", "Arc"},          {65544, "BasicPolyline", "Pline"},
            {65545, "BasicRect", "Rect"},        {65546, "BasicEllipse", "Eclli"},
            {65547, "BasicPolygon", "Pgon"},     {65548, "TextLabel", "Text"},
            {65549, "BasicTable", "Table"},      {65550, "BasicRegularPolygon", "RPgon"},
            {65556, "BitButton", "BBtn"},        {65557, "WordButton", "WBtn"},
            {65558, "FrameButton", "SBtn"},      {65559, "FuncButton", "FBtn"},
            {65560, "BitLight", "BLgt"},         {65561, "MStateLight", "MLgt"},
            {65562, "MStateButton", "MBtn"},     {65563, "NumberShow", "NumS"},
            {65564, "NumberInput", "NumIn"},     {65565, "CharShow", "AccS"},
            {65566, "CharInput", "AccI"},        {65567, "BarChart", "BarC"},
            {65568, "TimeShow", "TS"},           {65569, "DateShow", "DS"},
            {65570, "WeekShow", "WS"},           {65571, "StaticImage", "SI"},
            {65572, "MStateImage", "MImg"},      {65573, "GIFImage", "GImg"},
            {65574, "TrendChart", "TrC"},        {65575, "HistoryChart", "HsC"},
            {65576, "AlarmShowTable", "AmS"},    {65577, "HistoryAlarmTable", "HAmS"},
            {65578, "RollAlarmBar", "RoB"},      {65579, "RecipeSelectBox", "RSB"},
            {65580, "RecipeShowTable", "RST"},   {65581, "HistoryDataTable", "HdTb"},
            {65582, "MultiFuncButton", "MFBtn"}, {65583, "SliderSwitch", "Slider"},
            {65584, "DropDownBox", "CMBtn"},     {65585, "DynamicCircle", "DyCircle"},
            {65586, "DynamicRectangle", "DyRect"}, {65587, "GraphicsMove", "GMov"},
            {65588, "PieChart", "PieC"},         {65589, "AnimationShow", "Anime"},
            {65590, "MeterShow", "MG"},          {65591, "SectorDiagram", "SD"},
            {65592, "FlowBlock", "FB"},          {65593, "LogTable", "LgT"},
            {65594, "CornerFlowBlock", "CornerFB"}, {65595, "DataGroup", "DG"},
            {65596, "BasicScale", "Scale"},      {65597, "MessageDisplay", "SBtn"},
            {65598, "StepButton", "StepBtn"},    {65599, "SingleButton", "SingleBtn"},
            {65600, "XYTrendChart", ""},         {65601, "XYCurveChart", ""},
            {65636, "RollText", "ADRoll"},       {65637, "LocusChart", "Locus"},
        };
        // One group, 9 types in 65542-65550, 46 in 65556-65601 and the two at 65636 and 65637 make
        // 58. A row lost while editing the table fails here instead of silently shrinking the
        // test.
        QCOMPARE(int(sizeof(rows) / sizeof(rows[0])), 58);
        // Rows are named by class because class names are unique; abbreviations are not, "SBtn"
        // stands twice.
        for (const auto& row : rows)
            QTest::newRow(row.cls) << row.type << QString(row.cls) << QString(row.abbreviation);
    }
    void factoryTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(QString, abbreviation);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        // QVERIFY leaves the function when it fails, so the lines below never dereference a null
        // entry.
        QVERIFY(t);
        QCOMPARE(t->type, type);
        QCOMPARE(t->className, className);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        QVERIFY(!t->chineseName.isEmpty());
        // Every screen object is one toolbox kind; the group is none.
        QCOMPARE(t->shapeKind > 0, type != 65540);
    }

    // The per-type object lists: 65542-65550, 65556-65601, 65636, 65637.
    void screenObjectTypesAreTheListedRanges()
    {
        // Built from ranges, not copied from the factory table above, so the two lists check each
        // other. The group and the base items are left out on purpose: they are in the registry
        // but are not screen objects.
        QList<int> expected;
        for (int type = 65542; type <= 65550; ++type)
            expected << type;
        for (int type = 65556; type <= 65601; ++type)
            expected << type;
        expected << 65636 << 65637;
        QCOMPARE(expected.size(), 57);
        // Lists compare element by element, so this pins the ascending order as well as the
        // contents. Other tests here compare against lists in that order.
        QCOMPARE(ObjectTypeRegistry::ScreenObjectTypes(), expected);
        // Resize handles and unknown numbers are not object types.
        QVERIFY(!ObjectTypeRegistry::Find(65555));
        // The first number past the upper range; 65555 above is the last one before it starts.
        QVERIFY(!ObjectTypeRegistry::Find(65602));
        QVERIFY(!ObjectTypeRegistry::Find(0));
    }

    void shapeKindsOnePerObjectClass()
    {
        // 57 kinds, each within 1..57 and none repeated, leave no number unused. A new object
        // class therefore needs the next kind, and the bounds here and the 58 below must move with
        // it.
        QSet<int> kinds;
        for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
            const int kind = ObjectTypeRegistry::Find(type)->shapeKind;
            QVERIFY2(kind >= 1 && kind <= 57, qPrintable(QString::number(type)));
            QVERIFY2(!kinds.contains(kind), qPrintable(QString::number(kind)));
            kinds.insert(kind);
            // The round trip: type to kind through the entry, then kind back to the same type
            // through the reverse lookup.
            QCOMPARE(ObjectTypeRegistry::FindByShapeKind(kind)->type, type);
        }
        QCOMPARE(kinds.size(), 57);
        // The group's kind is not above 0, so a lookup by 0 must give nothing rather than the
        // group.
        QVERIFY(!ObjectTypeRegistry::FindByShapeKind(0));
        QVERIFY(!ObjectTypeRegistry::FindByShapeKind(58));
    }

    // Kinds whose place in the toolbox does not follow the type numbers.
    void shapeKindSamples_data()
    {
        // shapeKindsOnePerObjectClass would accept any permutation of the kinds; these rows fix
        // particular pairs. Polygon is kind 6 and polyline kind 7, though their types run the
        // other way, 65547 and 65544.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("pointByPoint");
        QTest::newRow("line") << 1 << 65542 << true;
        QTest::newRow("scale") << 4 << 65596 << false;
        QTest::newRow("polygon") << 6 << 65547 << true;
        QTest::newRow("polyline") << 7 << 65544 << true;
        QTest::newRow("bit button") << 9 << 65556 << false;
        QTest::newRow("animation") << 42 << 65589 << true;
        QTest::newRow("roll text") << 46 << 65636 << false;
        QTest::newRow("table") << 47 << 65549 << false;
        QTest::newRow("corner flow block") << 50 << 65594 << true;
        QTest::newRow("locus chart") << 55 << 65637 << false;
        QTest::newRow("xy curve chart") << 57 << 65601 << false;
    }
    void shapeKindSamples()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(bool, pointByPoint);
        const ObjectType* t = ObjectTypeRegistry::FindByShapeKind(kind);
        QVERIFY(t);
        QCOMPARE(t->type, type);
        QCOMPARE(t->pointByPoint, pointByPoint);
    }

    void onlyFivePointByPointClasses()
    {
        QList<int> points;
        // Types() is walked here, not ScreenObjectTypes(), so the flag on an entry outside the
        // toolbox would be noticed too.
        for (int type : ObjectTypeRegistry::Types()) {
            if (ObjectTypeRegistry::Find(type)->pointByPoint)
                points << type;
        }
        QCOMPARE(points, QList<int>({65542, 65544, 65547, 65589, 65594}));
    }

    // One abbreviation per type; only the frame button and the message
    // display share theirs, and only the XY charts have none.
    void abbreviationsUnique()
    {
        // Groups the types by abbreviation. Each list fills in walk order, which is why the shared
        // "SBtn" entry is expected as 65558 before 65597.
        QMap<QString, QList<int>> byAbbreviation;
        QList<int> without;
        for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
            const QString abbreviation = ObjectTypeRegistry::Abbreviation(type);
            if (abbreviation.isEmpty())
                without << type;
            else
                byAbbreviation[abbreviation] << type;
        }
        QCOMPARE(without, QList<int>({65600, 65601}));
        for (auto it = byAbbreviation.cbegin(); it != byAbbreviation.cend(); ++it) {
            // The unbraced if/else works because the QtTest macros expand to single statements.
            if (it.key() == "SBtn")
                QCOMPARE(it.value(), QList<int>({65558, 65597}));
            else
                QVERIFY2(it.value().size() == 1, qPrintable(it.key()));
        }
    }

    void prefixes_data()
    {
        // Dialog prefix, warning prefix and abbreviation are three separate texts per type, and
        // none can be derived from another. Type 65599 has "SSBtn", "SBtn" and "SingleBtn" in that
        // order.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("warning");
        QTest::newRow("bit button") << 65556 << "BBtn" << "BBtn";
        QTest::newRow("text display") << 65565 << "AscS" << "AscS";
        QTest::newRow("text input") << 65566 << "AscI" << "AscI";
        QTest::newRow("message display") << 65597 << "MD" << "MD";
        QTest::newRow("stepping button") << 65598 << "SBtn" << "SBtn";
        QTest::newRow("radio button") << 65599 << "SSBtn" << "SBtn";
        QTest::newRow("slider") << 65583 << "Slide" << "Slider";
        QTest::newRow("recipe select box") << 65579 << "RpSl" << "RSB";
        // The warning prefix equals the abbreviation of type 65576, while this type's own
        // abbreviation is "RST". The row pins the text as it is.
        QTest::newRow("recipe table") << 65580 << "RpSw" << "AmS";
        QTest::newRow("corner flow block") << 65594 << "CFB" << "CornerFB";
        QTest::newRow("xy curve chart") << 65601 << "XYCurve" << "XYCurve";
        // An unlisted number gives empty text from both lookups, not a failure.
        QTest::newRow("unknown") << 65555 << "" << "";
    }
    void prefixes()
    {
        QFETCH(int, type);
        QFETCH(QString, dialog);
        QFETCH(QString, warning);
        QCOMPARE(ObjectTypeRegistry::DialogPrefix(type), dialog);
        QCOMPARE(ObjectTypeRegistry::WarningPrefix(type), warning);
    }

    // Pick lists name every object with a control number, the XY charts
    // too, which have no object names.
    void pickListPrefixes_data()
    {
        // For the bit button and the message display the prefix equals the abbreviation; the
        // message display's dialog prefix, "MD", is not used here. The XY charts have an empty
        // abbreviation, so their prefix must come from elsewhere.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("bit button") << 65556 << "BBtn";
        QTest::newRow("message display") << 65597 << "SBtn";
        QTest::newRow("xy trend chart") << 65600 << "XYTrC";
        QTest::newRow("xy curve chart") << 65601 << "XYCurve";
        // The group is a known type, yet it answers like an unknown one, so an empty prefix does
        // not tell a caller whether the type exists.
        QTest::newRow("group") << 65540 << "";
        QTest::newRow("unknown") << 65555 << "";
    }
    void pickListPrefixes()
    {
        QFETCH(int, type);
        QFETCH(QString, prefix);
        QCOMPARE(ObjectTypeRegistry::PickListPrefix(type), prefix);
    }

    // The save copies the buttons' and lamps' pictures first, the build
    // converts them in type order; both take the bar graphs last.
    void pictureWalks()
    {
        // Both walks hold the same 20 types and differ only in where 65598 and 65599 stand: after
        // 65562 when saving, after 65589 when building. A type added to one walk belongs in the
        // other too.
        QCOMPARE(ObjectTypeRegistry::PictureTypes(PictureWalk::Save),
                 QVector<int>({65556, 65557, 65558, 65559, 65560, 65561, 65562, 65598, 65599, 65563, 65564, 65565,
                               65566, 65571, 65572, 65573, 65582, 65587, 65589, 65567}));
        QCOMPARE(ObjectTypeRegistry::PictureTypes(PictureWalk::Build),
                 QVector<int>({65556, 65557, 65558, 65559, 65560, 65561, 65562, 65563, 65564, 65565, 65566, 65571,
                               65572, 65573, 65582, 65587, 65589, 65598, 65599, 65567}));
    }

    // Every screen object has one toolbox place: pages 0..5, positions from 0
    // without gaps, no place twice, and a menu action of its own.
    void toolboxPlaces()
    {
        // Positions are gathered per page first and judged after the loop, since the walk goes by
        // type number and not by place.
        QMap<int, QList<int>> positions;
        QSet<QString> actions;
        for (int type : ObjectTypeRegistry::Types()) {
            const ObjectType* t = ObjectTypeRegistry::Find(type);
            // The toolbox data and a kind above 0 must come together: an entry with only one of
            // them fails.
            QCOMPARE(bool(t->toolbox), t->shapeKind > 0);
            if (!t->toolbox)
                continue;
            // The kind is stored in the entry and again in its toolbox data, so the two have to be
            // kept equal.
            QCOMPARE(t->toolbox->kind, t->shapeKind);
            QVERIFY2(t->toolbox->page >= 0 && t->toolbox->page < 6, qPrintable(t->className));
            positions[t->toolbox->page] << t->toolbox->position;
            QVERIFY2(t->toolbox->chinese && t->toolbox->english && t->toolbox->icon, qPrintable(t->className));
            // A set drops duplicates, so two types sharing an action would leave fewer than the 57
            // expected below.
            actions.insert(QString::fromLatin1(t->toolbox->action));
        }
        QCOMPARE(actions.size(), 57);
        for (QList<int>& page : positions) {
            // Once sorted, position i must hold the value i. 0,1,2 passes; a gap such as 0,2 fails
            // at index 1, and a double such as 0,1,1 fails at index 2. A page without objects has
            // no list and is not looked at.
            std::sort(page.begin(), page.end());
            for (int i = 0; i < page.size(); ++i)
                QCOMPARE(page.at(i), i);
        }
    }

    // Mirroring moves the points of the types whose outline they are.
    void pointOutlines()
    {
        // A narrower set than the point-by-point classes: 65589 and 65594 are drawn by points but
        // do not carry the PointOutline flag.
        QList<int> outlines;
        for (int type : ObjectTypeRegistry::Types()) {
            if (ObjectTypeRegistry::Find(type)->Has(PointOutline))
                outlines << type;
        }
        QCOMPARE(outlines, QList<int>({65542, 65544, 65547}));
    }

    // Only the exact "English" gives the English names.
    void displayNames_data()
    {
        // QtTest decodes plain literals in a row as UTF-8 into QString, so this source has to stay
        // saved as UTF-8 for the Chinese names to match.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("english") << "English" << 65556 << "Bit Button";
        QTest::newRow("chinese") << "Chinese" << 65556 << "位按钮";
        QTest::newRow("lower case") << "english" << 65565 << "文本显示";
        QTest::newRow("empty") << "" << 65589 << "动画";
        QTest::newRow("english time display") << "English" << 65568 << "Time Show";
        // This type has no English name, so even the exact "English" falls back to the Chinese
        // one.
        QTest::newRow("base without english") << "English" << 65538 << "矩形";
        QTest::newRow("unknown") << "English" << 70000 << "";
    }
    void displayNames()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(QString, name);
        // g_CurLang is global, and QCOMPARE returns on failure. The name is fetched and the
        // language put back before comparing, so a failing row cannot change the language for the
        // rows and tests after it.
        const QString saved = g_CurLang;
        g_CurLang = language;
        const QString shown = ObjectTypeRegistry::DisplayName(type);
        g_CurLang = saved;
        QCOMPARE(shown, name);
    }

    // Construction by type number: the bases, the test shape standing in for
    // the base that paints nothing, and classes that have no constructor yet.
    void factory_data()
    {
        // 1,1 with size 1x1 is the local rectangle expected when Create() gets only a type. Rows
        // with created set to false still fill the rectangle column, because QtTest wants a value
        // for each column, but the test returns before using it.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QRectF>("localRect");
        QTest::newRow("bare shape") << 65537 << true << QRectF(1, 1, 1, 1);
        QTest::newRow("rect item") << 65538 << true << QRectF(1, 1, 1, 1);
        QTest::newRow("ellipse item") << 65539 << true << QRectF(1, 1, 1, 1);
        QTest::newRow("group") << 65540 << true << QRectF();
        QTest::newRow("polygon item (no rect)") << 65541 << true << QRectF();
        // The type is looked up at run time, so the row follows whatever is still unregistered and
        // disappears once UnbuiltType() returns 0.
        if (const int unbuilt = UnbuiltType())
            QTest::newRow("class not built yet") << unbuilt << false << QRectF();
        QTest::newRow("resize handle") << 65555 << false << QRectF();
        QTest::newRow("unknown") << 12345 << false << QRectF();
    }
    void factory()
    {
        QFETCH(int, type);
        QFETCH(bool, created);
        QFETCH(QRectF, localRect);
        // The test owns the item and deletes it at the end of the row. The checks below that it
        // has neither scene nor parent also show that nothing else would delete it.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(bool(item), created);
        if (!item)
            return;
        QCOMPARE(item->type(), type);
        QVERIFY(!item->scene());
        QVERIFY(!item->parentItem());
        // The group is asked for its members, not for a rectangle: a new one must be empty, and
        // its localRect column is not read.
        if (type == 65540)
            QCOMPARE(dynamic_cast<GraphicsItemGroup*>(item.data())->Members().size(), 0);
        else
            QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->GetLocalRect(), localRect);
    }

    // A family's registration reaches only the table's types, and a later
    // one replaces an earlier.
    void registration()
    {
        // Hands the rectangle it receives to the shape, so the size of the created item shows
        // whether Create() passed its argument on.
        auto bareOn = [](const QRectF& rect) -> QGraphicsItem* { return new BareShape(rect); };
        QVERIFY(!ObjectTypeRegistry::RegisterFactory(65555, bareOn));
        QVERIFY(!ObjectTypeRegistry::RegisterCopy(70000, [](QGraphicsItem*, const QGraphicsItem*) {}));
        // A refused registration must not leave a new entry behind.
        QVERIFY(!ObjectTypeRegistry::Find(70000));

        const int unbuilt = UnbuiltType();
        // Skipping ends the function here, but the refusals above have already been checked. The
        // rest needs a type whose constructor can be set and cleared without disturbing a real
        // one.
        if (!unbuilt)
            QSKIP("every class of the table is built");
        QVERIFY(ObjectTypeRegistry::RegisterFactory(unbuilt, bareOn));
        QScopedPointer<QGraphicsItem> first(ObjectTypeRegistry::Create(unbuilt, QRectF(0, 0, 8, 4)));
        QVERIFY(first);
        QCOMPARE(first->boundingRect(), QRectF(0, 0, 8, 4));
        // A null factory is accepted and replaces the earlier one, which returns the type to the
        // state UnbuiltType() looks for; Create() then gives null again.
        QVERIFY(ObjectTypeRegistry::RegisterFactory(unbuilt, nullptr));
        QVERIFY(!ObjectTypeRegistry::Create(unbuilt));

        // Each handler has its own slot in the entry: setting the dialog must leave copyFrom
        // empty. Unlike the factory, the dialog handler is not cleared afterwards.
        QVERIFY(ObjectTypeRegistry::RegisterPropertyDialog(unbuilt, [](QGraphicsItem*, QWidget*) { return 1; }));
        QVERIFY(ObjectTypeRegistry::Find(unbuilt)->openPropertyDialog);
        QVERIFY(!ObjectTypeRegistry::Find(unbuilt)->copyFrom);
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because a Q_OBJECT class defined in a .cpp file has its meta-object code generated
// into that file; without it the program does not link.
QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
