// Each object type's addresses as the address search, the project's
// address list and the address list dialog's table see them: a fixture
// object of every type with addresses, every option that adds one switched
// on, and the roles of the addresses in use in the order the walker visits
// them. Every type the registry gives addresses has a table here.
#include "DialogTestKit.h"
#include "EditorGlobals.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"

#include "buttons/BitButton.h"
#include "buttons/FrameButton.h"
#include "buttons/WordButton.h"
#include "charts/HistoryChart.h"
#include "charts/TrendChart.h"
#include "charts/XYTrendChart.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/HistoryAlarmTable.h"
#include "datatables/HistoryDataTable.h"
#include "datatables/LogTable.h"
#include "displays/DateShow.h"
#include "displays/TextLabel.h"
#include "displays/TimeShow.h"
#include "displays/WeekShow.h"
#include "dynamics/AnimationShow.h"
#include "dynamics/DynamicCircle.h"
#include "dynamics/DynamicRectangle.h"
#include "dynamics/GraphicsMove.h"
#include "functions/FuncButton.h"
#include "functions/MultiFuncButton.h"
#include "lamps/BitLight.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateLight.h"
#include "messages/MessageDisplay.h"
#include "messages/RollAlarmBar.h"
#include "messages/RollText.h"
#include "meters/BasicScale.h"
#include "meters/MeterShow.h"
#include "meters/PieChart.h"
#include "meters/SectorDiagram.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberShow.h"
#include "pictures/GIFImage.h"
#include "pictures/MStateImage.h"
#include "pictures/StaticImage.h"
#include "recipes/DropDownBox.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeShowTable.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicPolygon.h"
#include "shapes/BasicPolyline.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicRegularPolygon.h"
#include "shapes/BasicTable.h"
#include "shapes/CornerFlowBlock.h"
#include "shapes/FlowBlock.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/SliderSwitch.h"
#include "stepbuttons/StepButton.h"
#include "texts/CharInput.h"
#include "texts/CharShow.h"
#include "xycurvesbars/BarChart.h"
#include "xycurvesbars/DataGroup.h"
#include "xycurvesbars/LocusChart.h"
#include "xycurvesbars/XYCurveChart.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

using Walkers = QList<int>;
// The three walkers whose role names and order are checked. AddressWalk::Collection is left out
// because the tests use it to fill the fields and as the reference set; one data-group row names
// it on its own.
const Walkers All{AddressWalk::Search, AddressWalk::List, AddressWalk::Table};
const Walkers SearchAndList{AddressWalk::Search, AddressWalk::List};
const Walkers SearchAndTable{AddressWalk::Search, AddressWalk::Table};
const Walkers ListOnly{AddressWalk::List};
const Walkers TableOnly{AddressWalk::Table};

// What a member the option helpers switch on is, where a type has it.
template<typename T, typename = void>
struct HasConditions : std::false_type {};
// Chosen when the expression inside decltype is well formed for T; otherwise substitution fails
// quietly and the primary template above answers false. It goes by the member's name alone, so
// Make is what fixes that conditions must be an ObjectConditions.
template<typename T>
struct HasConditions<T, std::void_t<decltype(std::declval<T&>().conditions)>> : std::true_type {};
template<typename T, typename = void>
struct HasFlashing : std::false_type {};
// Asks for flashing.bitUsed and not just flashing, so a type whose flashing member has no bitUsed
// counts as having none and is left alone by Make.
template<typename T>
struct HasFlashing<T, std::void_t<decltype(std::declval<T&>().flashing.bitUsed)>> : std::true_type {};
template<typename T, typename = void>
struct HasStateFlashings : std::false_type {};
// True for a type that keeps one flashing per state in a container; Make then loops over the
// elements the new object already has.
template<typename T>
struct HasStateFlashings<T, std::void_t<decltype(std::declval<T&>().flashings)>> : std::true_type {};
template<typename T, typename = void>
struct HasTwoFlashings : std::false_type {};
// Only onFlashing is looked for, yet Make also writes offFlashing. A type with the first member
// and not the second would fail to compile in Make rather than be skipped.
template<typename T>
struct HasTwoFlashings<T, std::void_t<decltype(std::declval<T&>().onFlashing)>> : std::true_type {};

// A flashing face; by bit when `byBit`.
void On(FaceFlashing& flashing, bool byBit = true)
{
    // The mode is set whatever byBit says. A bare fixture therefore has its flashing on but not by
    // bit, which is the case where the flashing bit must not be reported as in use.
    flashing.mode = 1;
    flashing.bitUsed = byBit;
}

// A new object of T from the registry, with every flashing on and, when
// `switchedOn`, the display and touch conditions, the notifications and
// the flashing by bit switched on (else all of them off, the flashing not
// by bit).
template<typename T>
T* Make(bool switchedOn = true)
{
    // Find's result is used at once and the cast is unchecked, so T must be registered under
    // T::Type and its create function must build a T. The rectangle only gives the object a size;
    // the tests compare no geometry.
    auto* object = static_cast<T*>(ObjectTypeRegistry::Find(T::Type)->create(QRectF(0, 0, 80, 40)));
    // With if constexpr the branch is discarded for a type without the member, so one Make
    // compiles for shapes, lamps, charts and the rest alike.
    if constexpr (HasConditions<T>::value) {
        ObjectConditions& c = object->conditions;
        // All four switches get the same value in one chain. Passing false writes them off
        // explicitly instead of relying on what a new object happens to have.
        c.showBitCtrl.enable = c.touchBitCtrl.enable = c.informBit.enable = c.informWord.enable = switchedOn;
    }
    if constexpr (HasFlashing<T>::value)
        On(object->flashing, switchedOn);
    // The number of elements is the one the new object came with. A new multi-state lamp has three
    // states, for example, which is why its rows below expect States(3), while a message display
    // expects States(2).
    if constexpr (HasStateFlashings<T>::value) {
        for (FaceFlashing& flashing : object->flashings)
            On(flashing, switchedOn);
    }
    // Both faces are treated alike, so a bit button or bit lamp built switched on reports two
    // flashing bits, state 1 and state 0, as TwoStates lists them.
    if constexpr (HasTwoFlashings<T>::value) {
        On(object->onFlashing, switchedOn);
        On(object->offFlashing, switchedOn);
    }
    // The object is returned as a plain pointer and belongs to the caller; the tests put it
    // straight into a QScopedPointer.
    return object;
}

using Fixture = std::function<QGraphicsItem*()>;

// The fixtures by name; `type` of each is what the registry check counts.
// `bare`: a new object of the type with the shared options off (its own
// left as a new object has them).
struct Kind
{
    // Several fixtures may share one type, such as the two bit buttons, so this is not a key. The
    // new-object test searches by it and the registry check gathers it into a set.
    int type;
    // Builds a fresh object at each call, so addresses written into one test's object do not reach
    // another test.
    Fixture make;
    // Depends on the type alone and not on the fixture's own options, so fixtures of the same type
    // give equivalent bare objects.
    Fixture bare;
};

// A fixture that needs nothing beyond the shared options Make switches on.
template<typename T>
Kind Plain()
{
    return {T::Type, [] { return Make<T>(); }, [] { return Make<T>(false); }};
}

// A fixture with options of its own. The parameter is a plain function pointer, so the lambdas in
// the table must capture nothing; T has to be written out because it cannot be deduced from a
// lambda.
template<typename T>
Kind With(void (*options)(T&))
{
    return {T::Type,
            [options] {
                // The options run after the shared switches and so have the last word. The moving
                // graphic with state 1 flashing relies on this: Make sets every flashing to by bit
                // and the fixture then takes most of them back.
                T* object = Make<T>();
                options(*object);
                return object;
            },
            [] { return Make<T>(false); }};
}

// The one source of fixtures for all the tests here. A row refers to a fixture by its key, so
// renaming a key means renaming it in the data functions too.
const QMap<QString, Kind>& Kinds()
{
    // Built once, on first use. A QMap keeps one value per key, so two fixtures with the same name
    // would collapse into one; it also iterates in key order, not in the order written here.
    static const QMap<QString, Kind> kinds{
        {"line", Plain<BasicLine>()},
        {"arc", Plain<BasicArc>()},
        {"polyline", Plain<BasicPolyline>()},
        {"rectangle", Plain<BasicRect>()},
        {"ellipse", Plain<BasicEllipse>()},
        {"polygon", Plain<BasicPolygon>()},
        {"text label", Plain<TextLabel>()},
        {"table grid", Plain<BasicTable>()},
        {"regular polygon", Plain<BasicRegularPolygon>()},
        {"bit button", With<BitButton>([](BitButton& b) {
             // With the monitor following the write bit and both offsets on, the walkers should
             // still report four separate addresses: write, write offset, monitor and monitor
             // offset.
             b.monitor = true;
             b.monitorSameAsWrite = true;
             b.useWriteOffset = b.useMonitorOffset = true;
         })},
        {"bit button, own monitor", With<BitButton>([](BitButton& b) {
             b.monitor = true;
             b.monitorSameAsWrite = false;
         })},
        {"word button", With<WordButton>([](WordButton& w) { w.useOffsetAddr = true; })},
        {"frame button", Plain<FrameButton>()},
        {"function button", Plain<FuncButton>()},
        {"bit lamp", With<BitLight>([](BitLight& l) { l.useReadOffset = true; })},
        {"multi-state lamp", Plain<MStateLight>()},
        {"multi-state button", Plain<MStateButton>()},
        {"number display", With<NumberShow>([](NumberShow& n) { n.overRangeColor = n.thresholdVariable = true; })},
        {"number display, limits fixed", With<NumberShow>([](NumberShow& n) { n.overRangeColor = true; })},
        {"number display with an older offset", With<NumberShow>([](NumberShow& n) { n.rOffsetEnabled = true; })},
        {"number input with older offsets", With<NumberInput>([](NumberInput& n) {
             // Only the older offset switches are set, without the range options, so the row can
             // expect exactly the write and monitor addresses, each followed by its offset.
             n.wOffsetEnabled = n.rOffsetEnabled = true;
             n.wrSameAddr = false;
         })},
        {"number input", With<NumberInput>([](NumberInput& n) {
             // Two independent pairs of limits: the variable thresholds give the lower and upper
             // limit roles, the variable input range gives the minimum and maximum. Each pair
             // needs its enabling switch as well as the one that makes it variable.
             n.overRangeColor = n.thresholdVariable = true;
             n.inputRangeCheck = n.inputRangeVariable = true;
             n.wrSameAddr = false;
         })},
        {"number input, monitor is the write address", Plain<NumberInput>()},
        {"text input, monitor is the write address", With<CharInput>([](CharInput& t) {
             t.readEnabled = true;
             t.readSameAsWrite = true;
         })},
        {"text display", With<CharShow>([](CharShow& t) { t.useReadOffset = true; })},
        {"text input", With<CharInput>([](CharInput& t) {
             t.useWriteOffset = t.useReadOffset = t.readEnabled = true;
             t.readSameAsWrite = false;
         })},
        {"text input, not monitoring", With<CharInput>([](CharInput& t) {
             // The offset is left on while reading is off. The expected roles then drop the
             // monitor address but keep the monitor offset, unlike the fixture above, where both
             // appear.
             t.useReadOffset = true;
             t.readEnabled = false;
             t.readSameAsWrite = false;
         })},
        {"bar graph", With<BarChart>([](BarChart& b) { b.rangeVariable = b.overRangeColors = b.limitsVariable = true; })},
        {"time display", Plain<TimeShow>()},
        {"date display", Plain<DateShow>()},
        {"weekday display", With<WeekShow>([](WeekShow& w) {
             // The weekday flashings sit inside the days elements, where the probes used by Make
             // do not look, so they are switched on here. The bare fixture does not run this and
             // keeps them as a new object has them.
             for (WeekDayLook& day : w.days)
                 On(day.flashing);
         })},
        {"static picture", Plain<StaticImage>()},
        {"multi-state picture", Plain<MStateImage>()},
        {"multi-state picture switched by time",
         With<MStateImage>([](MStateImage& p) { p.stateType = MStateImageData::TimedStates; })},
        {"GIF picture", With<GIFImage>([](GIFImage& g) { g.runBit.enable = true; })},
        {"trend chart", With<TrendChart>([](TrendChart& t) {
             // Each switch adds roles: the two triggers, the cursor registers, the X range and the
             // Y minimum and maximum. With curveCount at 2, the curve address and the cursor
             // register are each expected twice.
             t.readTrigger = t.clearTrigger = t.enCursorX = t.adjustXRange = t.yAxis.adjustRange = true;
             t.curveCount = 2;
         })},
        {"history chart", With<HistoryChart>([](HistoryChart& h) {
             h.enDisModeCtrl = h.enCurvesDisCtrl = h.adjustXRange = h.yAxis.adjustRange = h.enCursorX = true;
             h.curveNum = 2;
         })},
        {"alarm display", Plain<AlarmShowTable>()},
        {"history alarm table", With<HistoryAlarmTable>([](HistoryAlarmTable& t) { t.enCtrlAddr = true; })},
        {"alarm roll bar", Plain<RollAlarmBar>()},
        {"recipe selection box", Plain<RecipeSelectBox>()},
        {"recipe table", Plain<RecipeShowTable>()},
        {"history data table", With<HistoryDataTable>([](HistoryDataTable& t) { t.enCtrlAddr = true; })},
        {"multi-function button", With<MultiFuncButton>([](MultiFuncButton& m) {
             // The steps a new button may already hold are dropped first, so the expected roles
             // come from these three kinds only. The frame jump is placed between the two that
             // have an address to show that it adds no role and does not disturb the order.
             m.steps.clear();
             for (quint8 kind : {StcMultiFunc::SetCoil, StcMultiFunc::FrameJump, StcMultiFunc::WriteData}) {
                 StcMultiFunc step;
                 step.kind = kind;
                 m.steps.push_back(step);
             }
         })},
        {"slider", Plain<SliderSwitch>()},
        {"drop-down box", With<DropDownBox>([](DropDownBox& d) { d.errInformOn = true; })},
        {"dynamic circle", Plain<DynamicCircle>()},
        {"dynamic rectangle", Plain<DynamicRectangle>()},
        {"moving graphic", Plain<GraphicsMove>()},
        {"moving graphic, state 1 flashing", With<GraphicsMove>([](GraphicsMove& g) {
             // Make has set each state to flash by bit. Clearing them all and setting index 1
             // again leaves one flashing bit, and its role must keep the state's own number, 1,
             // instead of being renumbered from 0.
             for (FaceFlashing& flashing : g.flashings)
                 flashing.bitUsed = false;
             g.flashings.at(1).bitUsed = true;
         })},
        {"pie chart", Plain<PieChart>()},
        {"flow block", With<FlowBlock>([](FlowBlock& f) {
             f.directionBit.enable = true;
             f.dynamicSpeed = true;
         })},
        {"flow block, fixed", Plain<FlowBlock>()},
        {"corner flow block", With<CornerFlowBlock>([](CornerFlowBlock& f) {
             f.directionBit.enable = true;
             f.dynamicSpeed = true;
         })},
        {"animation", With<AnimationShow>([](AnimationShow& a) {
             // The position register is expected only while the move is not timed. The next
             // fixture differs in timedMove alone, so the pair shows that this switch decides it.
             a.triggerEnabled = true;
             a.timedMove = false;
         })},
        {"animation, timed", With<AnimationShow>([](AnimationShow& a) {
             a.triggerEnabled = true;
             a.timedMove = true;
         })},
        {"meter", Plain<MeterShow>()},
        {"sector diagram", Plain<SectorDiagram>()},
        {"operation log table", Plain<LogTable>()},
        {"scale", Plain<BasicScale>()},
        {"message display", Plain<MessageDisplay>()},
        {"step button", Plain<StepButton>()},
        {"single button", Plain<SingleButton>()},
        {"XY trend chart", With<XYTrendChart>([](XYTrendChart& x) {
             x.readTrigger = x.clearTrigger = x.xAxis.adjustRange = x.yAxis.adjustRange = true;
             x.curveCount = 2;
         })},
        {"XY trend chart, count 8 stored", With<XYTrendChart>([](XYTrendChart& x) { x.curveCount = 8; })},
        {"XY curve chart", With<XYCurveChart>([](XYCurveChart& x) {
             // Automatic update is off here and the control address is expected; in the next
             // fixture it is on and the control address is absent. Curve index 0 gets two points
             // and index 1 gets one, three X and Y pairs in all.
             x.autoUpdate = false;
             x.xAxis.adjustRange = x.yAxis.adjustRange = true;
             x.numCurves = 2;
             x.SetPointCount(0, 2);
             x.SetPointCount(1, 1);
         })},
        {"XY curve chart, curve 2 without points", With<XYCurveChart>([](XYCurveChart& x) {
             // The middle curve is emptied by hand, its count and both address lists together,
             // while the curve after it still has a point. The row expects curve 1 only, so the
             // walk ends at the empty curve and does not step over it.
             x.autoUpdate = true;
             x.numCurves = 3;
             x.SetPointCount(0, 1);
             x.curves[1].points = 0;
             x.curves[1].xAddrs.clear();
             x.curves[1].yAddrs.clear();
             x.SetPointCount(2, 1);
         })},
        {"roll text", Plain<RollText>()},
        {"data-group display", With<DataGroup>([](DataGroup& d) { d.barCount = 2; })},
        {"data-group display with the kept axis range", With<DataGroup>([](DataGroup& d) {
             // One bar and spareFlag on. The flag is what brings in the axis range role, which the
             // fixture above, without it, does not show.
             d.barCount = 1;
             d.spareFlag = true;
         })},
        {"locus chart", With<LocusChart>([](LocusChart& l) {
             // Both marks are on together with the control of them, so the control address is
             // expected. The next fixture sets controlMark alone, and there the control address
             // must be missing.
             l.markFinished = l.nextFlicker = l.controlMark = l.enableRevise = true;
         })},
        {"locus chart, no marks", With<LocusChart>([](LocusChart& l) { l.controlMark = true; })},
    };
    return kinds;
}

QStringList Roles(std::initializer_list<const char*> roles)
{
    // The literals are decoded as UTF-8 explicitly, because the roles are Chinese text and must
    // not depend on the system's local encoding.
    QStringList texts;
    for (const char* role : roles)
        texts << QString::fromUtf8(role);
    return texts;
}

// Repeats the whole list in sequence and not each role in turn: two times A, B gives A, B, A, B. A
// count of 0 gives an empty list.
QStringList Repeat(int count, const QStringList& roles)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << roles;
    return texts;
}

// "<prefix><n><suffix>" for n = 0 .. count - 1 (the states' flashing bits).
QStringList Numbered(int count, const QString& prefix, const QString& suffix, int from = 0)
{
    QStringList texts;
    // The numbering starts at from, so a count of 1 with from at 1 gives the text for state 1
    // alone, and a count of 3 with the default gives states 0, 1 and 2.
    for (int n = from; n < from + count; ++n)
        texts << prefix + QString::number(n) + suffix;
    return texts;
}

// Order matters in these lists because the tests compare whole lists: control bit, notification
// bit, notification register. The GIF picture takes only the first of them with mid(0, 1).
const QStringList Touch = Roles({"-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器"});
// The same three addresses in the same order under the prefix the address list uses for some
// types. Rows that need it are split into a ListOnly row and a SearchAndTable row.
const QStringList TouchInList = Roles({"-触摸-控制位", "-触摸-通知位", "-触摸-通知寄存器"});
const QStringList Display = Roles({"-显示-控制位"});
const QStringList Flash = Roles({"-闪烁-位控制闪烁"});
// State 1 comes before state 0, the order in which the walkers visit the two faces. States(2)
// would give the opposite order and does not fit the types that use this.
const QStringList TwoStates = Roles({"-状态1闪烁-位控制闪烁", "-状态0闪烁-位控制闪烁"});

// The flashing bits of count states numbered from 0. Without dash the leading hyphen is dropped,
// which is how the table words several types that the search and the list show with it.
QStringList States(int count, bool dash = true)
{
    return Numbered(count, dash ? "-状态" : "状态", "闪烁-位控制闪烁");
}

// The roles in use of a fixture as `walker` sees them in the English
// interface (empty when the catalogue did not load).
QStringList EnglishRoles(const QString& kind, int walker)
{
    // Declared first so that it outlives the walk below, during which the roles are translated.
    ScopedTranslation english;
    // An empty list cannot pass for a result: the callers expect non-empty roles or counts of 1
    // and 2, so a catalogue that fails to load makes their tests fail.
    if (!english.Loaded())
        return {};
    // The language is a global that other tests in this run share, so the old value is kept here
    // and put back once the walk is over.
    const QString language = g_CurLang;
    g_CurLang = QStringLiteral("English");
    // The kind must be a key of Kinds(). For an unknown name value() returns a Kind with an empty
    // function, and calling that throws.
    QScopedPointer<QGraphicsItem> object(Kinds().value(kind).make());
    QStringList seen;
    ObjectTypeRegistry::Find(object->type())
        ->addressRoles(object.data(), walker, [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses&) {
            if (inUse)
                seen << role;
        });
    g_CurLang = language;
    return seen;
}

} // namespace

// Compares what the registered address walks report for the fixtures with expected role lists.
// Most tests are pairs, a _data slot that fills the rows and a slot of the same name that runs
// once per row. The expected lists and the fixtures have to change together: a new option on a
// fixture usually adds roles to its rows.
class TestAddressRoles : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last, so the
    // rows share one open project. The project is prepared before it is opened, and closed before
    // it is finished.
    void initTestCase()
    {
        m_Project.Prepare();
        m_Project.Open();
    }
    void cleanupTestCase()
    {
        m_Project.Close();
        m_Project.Finish();
    }

    // A fixture with every option on, each field a text of its own: the
    // roles of the addresses in use, in the walker's order; " #" marks an
    // address the table shows but does not edit in place.
    void aTypesAddressesAsEachWalkerSeesThem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Walkers>("walkers");
        QTest::addColumn<QStringList>("roles");
        // The note goes into the row's name only, so that several rows for one fixture can be told
        // apart in the output, as in "trend chart: cursor registers read-only". The kind column
        // keeps the bare fixture name, because that is the key looked up later.
        const auto row = [](const char* kind, const Walkers& walkers, const QStringList& roles,
                            const char* note = nullptr) {
            const QString name = QString::fromUtf8(kind) + (note ? QStringLiteral(": ") + note : QString());
            QTest::newRow(qPrintable(name)) << QString::fromUtf8(kind) << walkers << roles;
        };
        for (const char* shape : {"line", "arc", "polyline", "rectangle", "ellipse", "polygon", "text label"})
            row(shape, All, Display + Flash);
        // No Display role is expected, although the other shapes above have one: these two report
        // their flashing bit alone.
        row("table grid", All, Flash, "always shown");
        row("regular polygon", All, Flash, "always shown");

        // a monitor that is the write bit is still its own address to every walker
        row("bit button", All,
            Roles({"-写入地址", "-写入地址偏移", "-监视地址", "-监视地址偏移"}) + Touch + Display + TwoStates,
            "the monitor is the write bit");
        // Compared with the row above, the monitor is an address of its own and no offsets are on.
        // The monitor role appears in both, so monitorSameAsWrite does not remove it.
        row("bit button, own monitor", All, Roles({"-写入地址", "-监视地址"}) + Touch + Display + TwoStates);
        row("word button", All, Roles({"-写入地址", "-写入地址偏移"}) + Touch + Display + Flash);
        row("frame button", All, Touch + Display + Flash);
        row("function button", All, Touch + Display + Flash);
        row("bit lamp", All, Roles({"-监视地址", "-监视地址偏移"}) + Display + TwoStates);

        row("multi-state lamp", All, Roles({"-监视地址"}) + Display + States(3));
        row("multi-state button", All, Roles({"-写入地址", "-监视地址"}) + Touch + Display + States(3));
        row("number display", All, Roles({"-监视地址", "-范围-下限值", "-范围-上限值"}) + Display + Flash);
        row("number display, limits fixed", All, Roles({"-监视地址"}) + Display + Flash);
        row("number input", All,
            Roles({"-写入地址", "-监视地址", "-范围-下限值", "-范围-上限值", "-范围-最小值", "-范围-最大值"}) + Touch
                + Display + Flash);
        row("number display with an older offset", All, Roles({"-监视地址", "-监视地址偏移"}) + Display + Flash);
        row("number input with older offsets", All,
            Roles({"-写入地址", "-写入地址偏移", "-监视地址", "-监视地址偏移"}) + Touch + Display + Flash);
        // a monitor that is the write address is still its own address to every walker
        row("number input, monitor is the write address", All,
            Roles({"-写入地址", "-监视地址"}) + Touch + Display + Flash);
        row("text input, monitor is the write address", All,
            Roles({"-写入地址", "-监视地址"}) + Touch + Display + Flash);
        row("text display", All, Roles({"-监视地址", "-监视地址偏移"}) + Display + Flash);
        row("text input", All,
            Roles({"-写入地址", "-写入地址偏移", "-监视地址", "-监视地址偏移"}) + Touch + Display + Flash);
        row("text input, not monitoring", All, Roles({"-写入地址", "-监视地址偏移"}) + Touch + Display + Flash,
            "its offset register still named");
        row("bar graph", All,
            Roles({"-监视地址", "-最小值", "-最大值", "-范围-下限值", "-范围-上限值"}) + Display + Flash);
        row("time display", All, Flash);
        row("date display", All, Flash);
        // The same seven bits need two rows because the walkers word them differently. The next
        // row expects them from the table without the leading dash.
        row("weekday display", SearchAndList, States(7));
        row("weekday display", TableOnly, States(7, false), "no dash before the state");
        row("static picture", All, Flash);
        row("multi-state picture", SearchAndList, Roles({"-监视地址"}) + Display + States(3));
        row("multi-state picture", TableOnly, Roles({"-监视地址"}) + Display + States(3, false));
        // Timed switching splits the walkers three ways. The list leaves the monitor out, the
        // search still reports it, and the table reports it too but words the states without a
        // dash, so each needs its own row.
        row("multi-state picture switched by time", ListOnly, Display + States(3), "nothing to watch");
        row("multi-state picture switched by time", {AddressWalk::Search}, Roles({"-监视地址"}) + Display + States(3),
            "the monitor still found");
        row("multi-state picture switched by time", TableOnly, Roles({"-监视地址"}) + Display + States(3, false),
            "the monitor still shown");
        row("GIF picture", All, Touch.mid(0, 1) + Display);

        const QStringList triggers = Roles({"-读取触发位", "-清除触发位"});
        const QStringList axes = Roles({"-X轴范围地址", "-Y轴范围最小值地址", "-Y轴范围最大值地址"});
        const QStringList curves = Roles({"-曲线1 读取地址", "-曲线2 读取地址"});
        // The braces make a list holding just one walker. The search and the table visit the same
        // addresses in the same order here, but the table reports the cursor registers as
        // read-only, hence the separate rows.
        row("trend chart", {AddressWalk::Search}, triggers + Repeat(2, Roles({"-游标线-写入地址"})) + axes + curves + Display);
        row("trend chart", TableOnly, triggers + Repeat(2, Roles({"-游标线-写入地址 #"})) + axes + curves + Display,
            "cursor registers read-only");
        // For the list the axis roles are worded differently and the curve addresses carry no
        // number, so with two curves the same text is expected twice in a row.
        row("trend chart", ListOnly,
            triggers + Repeat(2, Roles({"-游标线-写入地址"}))
                + Roles({"-X轴-范围地址", "-Y轴-最小值地址", "-Y轴-最大值地址", "-读取地址", "-读取地址"}) + Display,
            "the list's own names");
        // Six start-time registers followed by six end-time registers, each group under one
        // repeated role. Grouping matters: alternating start and end would not match.
        const QStringList times = Repeat(6, Roles({"-显示模式-起始时间地址"})) + Repeat(6, Roles({"-显示模式-结束时间地址"}));
        const QStringList historyAxes = Roles({"-曲线显示控制地址", "-x轴范围地址", "-Y轴范围最小值地址", "-Y轴范围最大值地址"});
        row("history chart", SearchAndList,
            Roles({"-显示模式控制地址"}) + times + historyAxes + Repeat(2, Roles({"-游标线-写入地址"})) + Display);
        QStringList readOnlyTimes;
        for (const QString& time : times)
            readOnlyTimes << time + " #";
        // Written out instead of reusing historyAxes, since the table's Y-axis roles begin with a
        // lower-case letter and the comparison is exact.
        row("history chart", TableOnly,
            Roles({"-显示模式控制地址"}) + readOnlyTimes
                + Roles({"-曲线显示控制地址", "-x轴范围地址", "-y轴范围最小值地址", "-y轴范围最大值地址"})
                + Repeat(2, Roles({"-游标线-写入地址 #"})) + Display,
            "lower-case axes, time and cursor registers read-only");
        row("alarm display", All, Display);
        row("history alarm table", All, Roles({"-控制地址"}) + Display);
        row("alarm roll bar", All, Display + Flash);
        row("recipe selection box", All, Touch + Display);
        row("recipe table", All, Display);
        row("history data table", All, Roles({"-控制地址"}) + Display);

        // The step roles are composed from the function's name, so they are built from GetFuncName
        // here too and follow it if a name changes. The order is that of the fixture's steps, with
        // the frame jump between them leaving no gap.
        const QStringList steps{"-" + MultiFuncButton::GetFuncName(StcMultiFunc::SetCoil) + "地址",
                                "-" + MultiFuncButton::GetFuncName(StcMultiFunc::WriteData) + "地址"};
        row("multi-function button", SearchAndTable, steps + Touch + Display + Flash, "no item for the frame jump");
        row("multi-function button", ListOnly, steps + TouchInList + Display + Flash, "the touch tab named so");
        row("slider", SearchAndTable, Roles({"-写入地址"}) + Touch + Display);
        row("slider", ListOnly, Roles({"-写入地址"}) + TouchInList + Display);
        row("drop-down box", SearchAndTable, Roles({"-控制地址", "-错误通知地址"}) + Touch + Display);
        row("drop-down box", ListOnly, Roles({"-控制地址", "-错误通知地址"}) + TouchInList + Display);
        row("dynamic circle", All, Roles({"-监视地址"}) + Display + Flash);
        row("dynamic rectangle", All, Roles({"-监视地址"}) + Display + Flash);
        row("moving graphic", SearchAndList, Roles({"-监视地址"}) + Display + States(3));
        row("moving graphic", TableOnly, Roles({"-监视地址"}) + Display + States(3, false));
        // Starts numbering at 1 with a count of 1, so the expected text names state 1. A walker
        // that numbered only the bits in use would say 0 and fail.
        row("moving graphic, state 1 flashing", SearchAndList, Roles({"-监视地址"}) + Display + Numbered(1, "-状态", "闪烁-位控制闪烁", 1));
        row("moving graphic, state 1 flashing", TableOnly, Roles({"-监视地址"}) + Display + Numbered(1, "状态", "闪烁-位控制闪烁", 1));
        row("pie chart", All, Roles({"-控制地址"}) + Display + Flash);
        // Trigger, direction and speed in visiting order. The fixed flow block below has neither
        // the direction bit nor a dynamic speed and so keeps only the first of the three.
        const QStringList flow = Roles({"-触发地址", "-触控地址", "-动态流动速度"});
        row("flow block", All, flow + Display + Flash);
        row("flow block, fixed", All, Roles({"-触发地址"}) + Display + Flash, "no direction bit, a fixed speed");
        row("corner flow block", All, flow + Display, "no flashing");
        row("animation", SearchAndList, Roles({"-触发地址", "-控制地址"}) + Display);
        row("animation", TableOnly, Roles({"-触发地址", "-读取地址"}) + Display, "the position register read");
        row("animation, timed", All, Roles({"-触发地址"}) + Display, "no position register");
        row("meter", All, Roles({"-监视地址"}) + Display + Flash);
        row("sector diagram", All, Roles({"-监视地址"}) + Display + Flash);
        row("operation log table", All, Display);
        // the flicker bit is shown in the table, but neither found nor listed
        row("scale", SearchAndList, QStringList(), "the flicker bit unlisted");
        row("scale", TableOnly, Flash, "the flicker bit in the table");
        row("message display", SearchAndList, Roles({"-监视地址"}) + Display + States(2));
        row("message display", TableOnly, Roles({"-监视地址"}) + Display + States(2, false));
        row("step button", All, Roles({"-写入地址"}) + Touch + Display + Flash);
        row("single button", All, Roles({"-写入地址"}) + Touch + Display + Flash);

        const QStringList xyTriggers = Roles({"-读取触发地址", "-清除触发地址"});
        const QStringList xyAxes = Roles({"-X轴最小值地址", "-X轴最大值地址", "-Y轴最小值地址", "-Y轴最大值地址"});
        QStringList xyCurves;
        // Twelve roles, X then Y for curves 1 to 6, so curve n starts at index 2 * (n - 1). The
        // rows below cut from this list: mid(0, 4) is curves 1 and 2, mid(2, 2) is curve 2.
        for (int curve = 1; curve <= 6; ++curve)
            xyCurves << QString("-曲线%1 X轴读取地址").arg(curve) << QString("-曲线%1 Y轴读取地址").arg(curve);
        row("XY trend chart", All, xyTriggers + xyAxes + xyCurves.mid(0, 4) + Display, "each curve's X and Y together");
        // The fixture stores a count of 8, but the walk must stop at six curves, so the whole list
        // of twelve is expected and nothing for curves 7 and 8.
        row("XY trend chart, count 8 stored", All, xyCurves + Display, "six curves at most");
        // One X and Y pair per point: curve 1 twice for its two points, then curve 2 once,
        // matching the SetPointCount calls of the fixture. The point's own number is not part of
        // the role.
        const QStringList points = xyCurves.mid(0, 2) + xyCurves.mid(0, 2) + xyCurves.mid(2, 2);
        row("XY curve chart", SearchAndList, Roles({"-控制地址"}) + xyAxes + points + Display,
            "each point's X and Y together");
        QStringList readOnlyPoints;
        for (const QString& point : points)
            readOnlyPoints << point + " #";
        row("XY curve chart", TableOnly, Roles({"-控制地址"}) + xyAxes + readOnlyPoints + Display, "points read-only");
        row("XY curve chart, curve 2 without points", SearchAndList, xyCurves.mid(0, 2) + Display,
            "the curves after it not visited");
        row("roll text", All, Display + Flash);
        row("data-group display", All, Roles({"-读取触发位", "-读取地址0", "-读取地址1", "-清除触发位"}) + Display,
            "the bars between the triggers, numbered from 0");
        row("data-group display with the kept axis range", All,
            Roles({"-读取触发位", "-读取地址0", "-清除触发位", "-坐标轴-值范围"}) + Display,
            "an old project's axis range, never polled");
        // The only row for the collection walk. It checks both differences from the row above: the
        // axis range is not in use, and the bar's read address comes after the display bit instead
        // of between the triggers.
        row("data-group display with the kept axis range", Walkers{AddressWalk::Collection},
            Roles({"-读取触发位", "-清除触发位", "-显示-控制位", "-读取地址0"}),
            "the panel never reads the axis range; the bars last, as the build lists them");
        row("locus chart", SearchAndList,
            Roles({"-标识已完成读取地址", "-下一个闪烁读取地址", "-型材高度地址", "-型材宽度地址",
                   "-控制标识已完成和下一个闪烁地址", "-使能修正进刀量地址"})
                + Display);
        row("locus chart", TableOnly,
            Roles({"-标识已完成读取地址", "-下一个闪烁读取地址", "-型材高度地址", "-型材宽度地址",
                   "-控制标识已完成和下一个闪烁地址", "-修正进刀量地址"})
                + Display,
            "the feed correction named shorter");
        row("locus chart, no marks", All, Roles({"-型材高度地址", "-型材宽度地址"}) + Display,
            "the control bit only while something is marked");
    }
    void aTypesAddressesAsEachWalkerSeesThem()
    {
        QFETCH(QString, kind);
        QFETCH(Walkers, walkers);
        QFETCH(QStringList, roles);
        // Catches a misspelt kind in a row with a readable message before value() could hand back
        // a fixture that cannot be called.
        QVERIFY2(Kinds().contains(kind), qPrintable(kind));
        QScopedPointer<QGraphicsItem> object(Kinds().value(kind).make());
        const ObjectType* type = ObjectTypeRegistry::Find(object->type());
        QVERIFY(type && type->addressRoles);
        // a text of its own in every field the table names
        int n = 0;
        // The callback ignores the in-use flag, so addresses that are switched off are filled as
        // well. The texts count up from 100, which makes each one different and lets the loop
        // below recognise a field by its text.
        type->addressRoles(object.data(), AddressWalk::Collection,
                           [&n](bool, StcAddr* addr, const QString&, int, const AddressUses&) {
                               addr->addrText = QString::number(100 + n++);
                           });
        for (int walker : walkers) {
            QStringList seen;
            QSet<QString> texts;
            // Entries not in use are skipped before anything is recorded. The rest leave their
            // role in seen and their field's text in texts; if two entries pointed at the same
            // field, the set would end up smaller than the list.
            type->addressRoles(object.data(), walker,
                               [&](bool inUse, StcAddr* addr, const QString& role, int readOnly, const AddressUses&) {
                                   if (!inUse)
                                       return;
                                   // The mark is appended by the test and is not part of the role,
                                   // so a change from editable to read-only shows up as a
                                   // difference in the same list comparison.
                                   seen << (readOnly ? role + " #" : role);
                                   texts << addr->addrText;
                               });
            QVERIFY2(seen == roles, qPrintable(QString("walker %1 saw %2").arg(walker).arg(seen.join(", "))));
            // each entry a field of its own
            QCOMPARE(texts.size(), seen.size());
        }
    }

    // A new object with the display and touch conditions, the
    // notifications and the flashing by bit off (its flashing on, not by
    // bit), every field filled: only the addresses it always uses count.
    void aNewObjectUsesOnlyItsOwnAddresses_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Walkers>("walkers");
        QTest::addColumn<QStringList>("roles");
        // Rows are named after the type's number and display name. There is no kind column here,
        // since the bare object is found by its type.
        const auto row = [](int type, const Walkers& walkers, const QStringList& roles) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(type).arg(ObjectTypeRegistry::DisplayName(type))))
                << type << walkers << roles;
        };
        const QStringList none;
        // The element type is spelled out as int so that the constants of many classes can stand
        // in one list. Types whose own options start off belong here too: a new history chart or
        // GIF picture uses no address until something is switched on.
        for (int type : std::initializer_list<int>{BasicLine::Type, BasicArc::Type, BasicPolyline::Type, BasicRect::Type, BasicEllipse::Type,
                         BasicPolygon::Type, TextLabel::Type, BasicTable::Type, BasicRegularPolygon::Type,
                         FrameButton::Type, FuncButton::Type, TimeShow::Type, DateShow::Type, WeekShow::Type,
                         StaticImage::Type, GIFImage::Type, HistoryChart::Type, AlarmShowTable::Type,
                         HistoryAlarmTable::Type, RollAlarmBar::Type, RecipeSelectBox::Type, RecipeShowTable::Type,
                         HistoryDataTable::Type})
            row(type, All, none);
        const QStringList write = Roles({"-写入地址"});
        const QStringList monitor = Roles({"-监视地址"});
        // Write and monitor are both expected without any option being set, so for these types a
        // new object already monitors.
        for (int type : std::initializer_list<int>{BitButton::Type, MStateButton::Type, NumberInput::Type, CharInput::Type})
            row(type, All, write + monitor);
        row(WordButton::Type, All, write);
        for (int type : std::initializer_list<int>{BitLight::Type, MStateLight::Type, NumberShow::Type, CharShow::Type, BarChart::Type,
                         MStateImage::Type})
            row(type, All, monitor);
        // A new trend chart has a single curve in use. The list names it without a number, as it
        // does in the fuller rows above, hence the separate expectation.
        row(TrendChart::Type, SearchAndTable, Roles({"-曲线1 读取地址"}));
        row(TrendChart::Type, ListOnly, Roles({"-读取地址"}));
    }
    void aNewObjectUsesOnlyItsOwnAddresses()
    {
        QFETCH(int, type);
        QFETCH(Walkers, walkers);
        QFETCH(QStringList, roles);
        // Takes the first fixture of the type in key order. Which one it is makes no difference,
        // since bare ignores the fixture's options.
        const auto kind = std::find_if(Kinds().cbegin(), Kinds().cend(), [type](const Kind& k) { return k.type == type; });
        QVERIFY(kind != Kinds().cend());
        QScopedPointer<QGraphicsItem> object(kind->bare());
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        int n = 0;
        // Each field gets a text, so an address that is missing from the result was left out
        // because of the object's options and not because its field was empty.
        objectType->addressRoles(object.data(), AddressWalk::Collection,
                                 [&n](bool, StcAddr* addr, const QString&, int, const AddressUses&) {
                                     addr->addrText = QString::number(100 + n++);
                                 });
        for (int walker : walkers) {
            QStringList seen;
            objectType->addressRoles(object.data(), walker,
                                     [&seen](bool inUse, StcAddr*, const QString& role, int, const AddressUses&) {
                                         if (inUse)
                                             seen << role;
                                     });
            // The whole list is compared, so this fails both when a switched-off address is still
            // reported and when one the type always uses is missing.
            QVERIFY2(seen == roles, qPrintable(QString("walker %1 saw %2").arg(walker).arg(seen.join(", "))));
        }
    }

    // The address tools may visit an object's addresses in an order of
    // their own, but every address the build's collection walks, each once.
    void everyWalkerVisitsEveryAddressOnce_data()
    {
        QTest::addColumn<QString>("kind");
        // One row per fixture and not per type, so variants such as the timed animation, where
        // some addresses are not in use, are walked as well.
        for (auto it = Kinds().cbegin(); it != Kinds().cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void everyWalkerVisitsEveryAddressOnce()
    {
        QFETCH(QString, kind);
        QScopedPointer<QGraphicsItem> object(Kinds().value(kind).make());
        const ObjectType* type = ObjectTypeRegistry::Find(object->type());
        // Gathers the fields a walker visits by their location in memory, in use or not. The walks
        // must run on one and the same object, because another object's fields lie elsewhere and
        // would not compare equal.
        const auto visited = [&](int walker) {
            QList<quintptr> addresses;
            type->addressRoles(object.data(), walker, [&](bool, StcAddr* addr, const QString&, int, const AddressUses&) {
                addresses << quintptr(addr);
            });
            // Sorting takes the visiting order out of the comparison but keeps duplicates, so a
            // field visited twice still makes the list longer.
            std::sort(addresses.begin(), addresses.end());
            return addresses;
        };
        const QList<quintptr> collected = visited(AddressWalk::Collection);
        // Without this, a type whose walks visit nothing would pass, since two empty lists are
        // equal.
        QVERIFY(!collected.isEmpty());
        // A set drops repeats, so equal sizes mean that no field was visited twice: five visits to
        // four fields would give 4 against 5.
        QCOMPARE(QSet<quintptr>(collected.begin(), collected.end()).size(), collected.size());
        // Equal sorted lists mean the same fields, each as often as in the collection. As that was
        // just shown to be once, neither an extra, a missing nor a repeated visit gets through.
        for (int walker : All)
            QCOMPARE(visited(walker), collected);
    }

    // Roles are translated as the walk visits them: in the English
    // interface a multi-function step joins the English function name and
    // "Address" with no blank, a state's bit takes its number between the
    // translated pieces, a curve its number in the translated text.
    void rolesAreTranslatedAtVisitTime_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("walker");
        QTest::addColumn<QStringList>("roles");
        // The cast to int matters because Qt Test checks the type of each value against its
        // column, and the walker column holds int.
        QTest::newRow("multi-function button")
            << "multi-function button" << int(AddressWalk::List)
            << QStringList{"-Set CoilAddress", "-Write DataAddress", "-Touch-Control Bit", "-Touch-Notification Bit",
                           "-Touch-Notification Register", "-Display-Control Bit", "-Flash-Bit Control Flashing"};
        // The table's wording has no dash before the state here either, and the number 1 stands
        // between two translated pieces.
        QTest::newRow("moving graphic in the table")
            << "moving graphic, state 1 flashing" << int(AddressWalk::Table)
            << QStringList{"-Monitor Address", "-Display-Control Bit", "Status 1 Flash-Bit Control Flashing"};
        QTest::newRow("flow block")
            << "flow block" << int(AddressWalk::Search)
            << QStringList{"-Trigger Address", "-Touch address", "-Dynamic flow velocity", "-Display-Control Bit",
                           "-Flash-Bit Control Flashing"};
        // The blanks after some of the dashes come from the translated texts and are compared
        // exactly, so they must not be tidied up here.
        QTest::newRow("data-group axis range")
            << "data-group display with the kept axis range" << int(AddressWalk::Table)
            << QStringList{"- Read Bit Trigger Address", "- Read Address0", "-Clear Trigger Bit", "-Axis-Value Range",
                           "-Display-Control Bit"};
        QTest::newRow("XY trend chart")
            << "XY trend chart, count 8 stored" << int(AddressWalk::Search)
            << QStringList{"-Curve1 X-axis read address", "-Curve1 Y-axis read address", "-Curve2 X-axis read address",
                           "-Curve2 Y-axis read address", "-Curve3 X-axis read address", "-Curve3 Y-axis read address",
                           "-Curve4 X-axis read address", "-Curve4 Y-axis read address", "-Curve5 X-axis read address",
                           "-Curve5 Y-axis read address", "-Curve6 X-axis read address", "-Curve6 Y-axis read address",
                           "-Display-Control Bit"};
    }
    void rolesAreTranslatedAtVisitTime()
    {
        QFETCH(QString, kind);
        QFETCH(int, walker);
        QFETCH(QStringList, roles);
        QCOMPARE(EnglishRoles(kind, walker), roles);
    }

    // The search words a trend chart's cursor and Y-range registers its
    // own way; the table and the list keep their names.
    void theSearchWordsSomeRolesItsOwnWay_data()
    {
        // The table lists only the roles that differ between walkers. The cursor texts differ just
        // in the blanks around a hyphen, so these strings need care when edited.
        QTest::addColumn<int>("walker");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("yMin");
        QTest::newRow("search") << int(AddressWalk::Search) << "-Vernier Line-Write Address"
                                << "- Y-axis range minimum value address";
        QTest::newRow("table") << int(AddressWalk::Table) << "-Vernier Line - Write Address"
                               << "-Y-axis range minimum value address";
        QTest::newRow("list") << int(AddressWalk::List) << "-Vernier Line - Write Address" << "- Y-axis - minimum address";
    }
    void theSearchWordsSomeRolesItsOwnWay()
    {
        QFETCH(int, walker);
        QFETCH(QString, cursor);
        QFETCH(QString, yMin);
        const QStringList seen = EnglishRoles("trend chart", walker);
        // one cursor register per curve
        QCOMPARE(seen.count(cursor), 2);
        // A single Y-axis minimum is expected however many curves there are, since the axis
        // belongs to the chart.
        QCOMPARE(seen.count(yMin), 1);
        // Counts the cursor roles in whatever wording. With the exact count above, this shows that
        // no further cursor entry slipped in under the other spelling.
        QCOMPARE(seen.filter("Vernier").size(), 2);
    }

    // Every type the registry gives addresses has a fixture above.
    void everyTypeWithAddressesHasATable()
    {
        // A set, because several fixtures share a type and only whether a type occurs at all
        // matters.
        QSet<int> covered;
        for (const Kind& kind : Kinds())
            covered << kind.type;
        QStringList missing;
        for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
            const ObjectType* t = ObjectTypeRegistry::Find(type);
            // Types without an address walk are passed over, as there is nothing to list for them.
            // The missing ones are collected first so that a single failure names them all.
            if (t && t->addressRoles && !covered.contains(type))
                missing << QString::number(type) + " " + ObjectTypeRegistry::DisplayName(type);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable("types with addresses but no fixture and roles here: " + missing.join(", ")));
    }
};

// Generates main(), which creates the application object and runs the test class's slots. The moc
// file is included after it because a class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_MAIN(TestAddressRoles)
#include "tst_addressroles.moc"
