#pragma once
// The type number of every object class of the screens: 65536 + n, what
// QGraphicsItem::type() answers and what each object record begins with.
// Stored files and the clipboard carry these numbers, so they never change.
// Each number is written here once; a class's Type, its row of the
// object-type table (scene/ObjectTypeRows.cpp) and the few places that name
// one type use these names.
namespace ObjectTypeNumber {

enum : int {
    // The object bases and the group.
    GraphicsItem = 65537,
    GraphicsRectItem = 65538,
    GraphicsEllipseItem = 65539,
    GraphicsItemGroup = 65540,
    GraphicsPolygonItem = 65541,
    // The screen-object classes.
    BasicLine = 65542,
    BasicArc = 65543,
    BasicPolyline = 65544,
    BasicRect = 65545,
    BasicEllipse = 65546,
    BasicPolygon = 65547,
    TextLabel = 65548,
    BasicTable = 65549,
    BasicRegularPolygon = 65550,
    BitButton = 65556,
    WordButton = 65557,
    FrameButton = 65558,
    FuncButton = 65559,
    BitLight = 65560,
    MStateLight = 65561,
    MStateButton = 65562,
    NumberShow = 65563,
    NumberInput = 65564,
    CharShow = 65565,
    CharInput = 65566,
    BarChart = 65567,
    TimeShow = 65568,
    DateShow = 65569,
    WeekShow = 65570,
    StaticImage = 65571,
    MStateImage = 65572,
    GIFImage = 65573,
    TrendChart = 65574,
    HistoryChart = 65575,
    AlarmShowTable = 65576,
    HistoryAlarmTable = 65577,
    RollAlarmBar = 65578,
    RecipeSelectBox = 65579,
    RecipeShowTable = 65580,
    HistoryDataTable = 65581,
    MultiFuncButton = 65582,
    SliderSwitch = 65583,
    DropDownBox = 65584,
    DynamicCircle = 65585,
    DynamicRectangle = 65586,
    GraphicsMove = 65587,
    PieChart = 65588,
    AnimationShow = 65589,
    MeterShow = 65590,
    SectorDiagram = 65591,
    FlowBlock = 65592,
    LogTable = 65593,
    CornerFlowBlock = 65594,
    DataGroup = 65595,
    BasicScale = 65596,
    MessageDisplay = 65597,
    StepButton = 65598,
    SingleButton = 65599,
    XYTrendChart = 65600,
    XYCurveChart = 65601,
    RollText = 65636,
    LocusChart = 65637,
};

} // namespace ObjectTypeNumber
