#include "ObjectTypeRegistry.h"

#include "EditorGlobals.h"

#include <QCoreApplication>
#include <QMap>

// The registration of the object bases, in this area's sources; the
// families above it are registered by the function SetFamilies installs.
void RegisterSceneBaseTypes();

namespace ObjectTypeRegistryTable {

using Swap = ObjectType::SwapGeometry;

// What the editor knows about each type number. Abbreviations and prefixes
// are kept exactly as the stored names use them; some are shared ("SBtn").
struct Row
{
    int type;
    const char* className;
    const char* abbreviation;
    const char* dialogPrefix;   // only where it differs from the abbreviation
    const char* warningPrefix;  // only where it differs from the abbreviation
    int shapeKind;
    bool pointByPoint;
    const char* chineseName;
    const char* englishName;
    Swap swap;
    bool textBar;
};

constexpr bool P = true;  // drawn point by point
constexpr bool T = true;  // text tool bar refreshed after a property swap

// clang-format off
const Row kRows[] = {
    // The object bases and the group.
    {65537, "GraphicsItem",        "",          "",      "",     0, false, "",             "",                      Swap::None, false},
    {65538, "GraphicsRectItem",    "",          "",      "",     0, false, "矩形",          "",                      Swap::None, false},
    {65539, "GraphicsEllipseItem", "",          "",      "",     0, false, "圆/椭圆/扇形",   "",                      Swap::None, false},
    {65540, "GraphicsItemGroup",   "",          "",      "",     0, false, "图元组合",       "",                      Swap::None, false},
    {65541, "GraphicsPolygonItem", "",          "",      "",     0, false, "多边形",         "",                      Swap::None, false},
    // The screen-object classes.
    {65542, "BasicLine",           "Line",      "",      "",     1, P,     "直线",           "Line",                  Swap::PositionAndRecenter, false},
    {65543, "BasicArc",            "Arc",       "",      "",     2, false, "弧线",           "Arc",                   Swap::None, false},
    {65544, "BasicPolyline",       "Pline",     "",      "",     7, P,     "折线",           "Polyline",              Swap::None, false},
    {65545, "BasicRect",           "Rect",      "",      "",     3, false, "矩形",           "Rectangle",             Swap::None, false},
    {65546, "BasicEllipse",        "Eclli",     "",      "",     5, false, "椭圆",           "Ellipse",               Swap::None, false},
    {65547, "BasicPolygon",        "Pgon",      "",      "",     6, P,     "多边形",         "Polygon",               Swap::None, false},
    {65548, "TextLabel",           "Text",      "",      "",     8, false, "文本标签",       "Text Label",            Swap::None, T},
    {65549, "BasicTable",          "Table",     "",      "",    47, false, "表格",           "Table",                 Swap::None, false},
    {65550, "BasicRegularPolygon", "RPgon",     "",      "",    48, false, "正多边形",       "Regular Polygon",       Swap::None, false},
    {65556, "BitButton",           "BBtn",      "",      "",     9, false, "位按钮",         "Bit Button",            Swap::None, T},
    {65557, "WordButton",          "WBtn",      "",      "",    10, false, "字按钮",         "Word Button",           Swap::None, T},
    {65558, "FrameButton",         "SBtn",      "",      "",    11, false, "画面按钮",       "Frame Button",          Swap::None, T},
    {65559, "FuncButton",          "FBtn",      "",      "",    12, false, "功能按钮",       "Function Button",       Swap::None, T},
    {65560, "BitLight",            "BLgt",      "",      "",    13, false, "位指示灯",       "Bit Lamp",              Swap::None, T},
    {65561, "MStateLight",         "MLgt",      "",      "",    14, false, "多态指示灯",     "Multi-State Lamp",      Swap::None, T},
    {65562, "MStateButton",        "MBtn",      "",      "",    15, false, "多态按钮",       "Multi-State Button",    Swap::None, T},
    {65563, "NumberShow",          "NumS",      "",      "",    16, false, "数值显示",       "Number Show",           Swap::None, T},
    {65564, "NumberInput",         "NumIn",     "",      "",    17, false, "数值输入",       "Number Input",          Swap::None, T},
    {65565, "CharShow",            "AccS",      "AscS",  "AscS",18, false, "文本显示",       "Text Show",             Swap::None, T},
    {65566, "CharInput",           "AccI",      "AscI",  "AscI",19, false, "文本输入",       "Text Input",            Swap::None, T},
    {65567, "BarChart",            "BarC",      "",      "",    20, false, "柱状图",         "Bar Graph",             Swap::None, false},
    {65568, "TimeShow",            "TS",        "",      "",    21, false, "时间显示",       "Time Show",             Swap::None, T},
    {65569, "DateShow",            "DS",        "",      "",    22, false, "日期显示",       "Date Show",             Swap::None, T},
    {65570, "WeekShow",            "WS",        "",      "",    23, false, "星期显示",       "Week Show",             Swap::None, T},
    {65571, "StaticImage",         "SI",        "",      "",    24, false, "静态图片",       "Static Image",          Swap::None, false},
    {65572, "MStateImage",         "MImg",      "",      "",    25, false, "多态图片",       "Multi-State Image",     Swap::None, false},
    {65573, "GIFImage",            "GImg",      "",      "",    26, false, "GIF图片",        "GIF Image",             Swap::None, false},
    {65574, "TrendChart",          "TrC",       "",      "",    27, false, "趋势图",         "Trend Chart",           Swap::None, false},
    {65575, "HistoryChart",        "HsC",       "",      "",    28, false, "历史趋势图",     "History Chart",         Swap::None, false},
    {65576, "AlarmShowTable",      "AmS",       "",      "",    29, false, "报警显示表",     "Alarm Table",           Swap::None, T},
    {65577, "HistoryAlarmTable",   "HAmS",      "",      "",    30, false, "历史报警显示表", "History Alarm Table",   Swap::None, T},
    {65578, "RollAlarmBar",        "RoB",       "",      "",    31, false, "滚动报警条",     "Alarm Roll Bar",        Swap::None, T},
    {65579, "RecipeSelectBox",     "RSB",       "RpSl",  "",    32, false, "配方选择框",     "Recipe Select Box",     Swap::None, T},
    {65580, "RecipeShowTable",     "RST",       "RpSw",  "AmS", 33, false, "配方显示表",     "Recipe Display Table",  Swap::None, T},
    {65581, "HistoryDataTable",    "HdTb",      "",      "",    34, false, "历史数据显示表", "History Data Table",    Swap::None, T},
    {65582, "MultiFuncButton",     "MFBtn",     "",      "",    35, false, "多功能按钮",     "Multi-Function Button", Swap::None, T},
    {65583, "SliderSwitch",        "Slider",    "Slide", "",    36, false, "滑块",           "Slider",                Swap::None, false},
    {65584, "DropDownBox",         "CMBtn",     "",      "",    37, false, "下拉框",         "Drop-Down Box",         Swap::None, T},
    {65585, "DynamicCircle",       "DyCircle",  "",      "",    38, false, "动态圆",         "Dynamic Circle",        Swap::None, false},
    {65586, "DynamicRectangle",    "DyRect",    "",      "",    39, false, "动态矩形",       "Dynamic Rectangle",     Swap::None, false},
    {65587, "GraphicsMove",        "GMov",      "",      "",    40, false, "图形移动",       "Graphics Move",         Swap::None, T},
    {65588, "PieChart",            "PieC",      "",      "",    41, false, "饼图",           "Pie Chart",             Swap::None, false},
    {65589, "AnimationShow",       "Anime",     "",      "",    42, P,     "动画",           "Animation",             Swap::PositionAndRecenter, T},
    {65590, "MeterShow",           "MG",        "",      "",    43, false, "仪表",           "Meter",                 Swap::None, T},
    {65591, "SectorDiagram",       "SD",        "",      "",    44, false, "扇形图",         "Sector Diagram",        Swap::None, false},
    {65592, "FlowBlock",           "FB",        "",      "",    45, false, "流动块",         "Flow Block",            Swap::None, false},
    {65593, "LogTable",            "LgT",       "",      "",    49, false, "操作日志显示器", "Operation Log",         Swap::None, T},
    {65594, "CornerFlowBlock",     "CornerFB",  "CFB",   "",    50, P,     "转角流动块",     "Corner Flow Block",     Swap::Recenter, false},
    {65595, "DataGroup",           "DG",        "",      "",    51, false, "数据群组显示",   "Datagroup Display",     Swap::None, false},
    {65596, "BasicScale",          "Scale",     "",      "",     4, false, "刻度",           "Scale",                 Swap::None, false},
    {65597, "MessageDisplay",      "SBtn",      "MD",    "MD",  52, false, "消息显示",       "Message Display",       Swap::None, false},
    {65598, "StepButton",          "StepBtn",   "SBtn",  "SBtn",53, false, "步进按钮",       "Stepping Button",       Swap::None, T},
    {65599, "SingleButton",        "SingleBtn", "SSBtn", "SBtn",54, false, "单选按钮",       "Radio Button",          Swap::None, T},
    // The XY charts have no abbreviation: the XY curve chart names itself.
    {65600, "XYTrendChart",        "",          "",      "",    56, false, "xy趋势图",       "xy Trend Chart",        Swap::None, false},
    {65601, "XYCurveChart",        "",          "",      "",    57, false, "xy曲线图",       "xy Curve Chart",        Swap::None, false},
    {65636, "RollText",            "ADRoll",    "",      "",    46, false, "广告走马灯",     "AD Lamp",               Swap::None, T},
    {65637, "LocusChart",          "Locus",     "",      "",    55, false, "刀槽轨迹图",     "Locus Chart",           Swap::None, false},
};
// clang-format on

struct Registry
{
    QMap<int, ObjectType> types;
    bool familiesRegistered = false;
};

Registry BuildFromTable()
{
    Registry registry;
    for (const Row& row : kRows) {
        ObjectType t;
        t.type = row.type;
        t.className = QString::fromLatin1(row.className);
        t.abbreviation = QString::fromLatin1(row.abbreviation);
        t.dialogPrefix = QString::fromLatin1(row.dialogPrefix);
        t.warningPrefix = QString::fromLatin1(row.warningPrefix);
        t.shapeKind = row.shapeKind;
        t.pointByPoint = row.pointByPoint;
        t.chineseName = QString::fromUtf8(row.chineseName);
        t.englishName = QString::fromLatin1(row.englishName);
        t.swapGeometry = row.swap;
        t.swapRefreshesTextBar = row.textBar;
        registry.types.insert(t.type, t);
    }
    return registry;
}

void (*s_RegisterFamilies)() = nullptr;

// The registry, with every family's operations registered on first use. The
// flag is set before the families run, so that their Register calls reach
// the registry without running them again.
Registry& Instance()
{
    static Registry registry = BuildFromTable();
    if (!registry.familiesRegistered) {
        registry.familiesRegistered = true;
        RegisterSceneBaseTypes();
        if (s_RegisterFamilies)
            s_RegisterFamilies();
    }
    return registry;
}

ObjectType* Entry(int type)
{
    QMap<int, ObjectType>& types = Instance().types;
    const auto it = types.find(type);
    return it == types.end() ? nullptr : &it.value();
}

// Stores a family's operation in the type's slot; false for a type the table
// does not hold.
template<typename Operation>
bool SetOperation(int type, Operation ObjectType::*slot, Operation operation)
{
    ObjectType* t = Entry(type);
    if (t)
        t->*slot = std::move(operation);
    return t != nullptr;
}

} // namespace ObjectTypeRegistryTable

const ObjectType* ObjectTypeRegistry::Find(int type)
{
    return ObjectTypeRegistryTable::Entry(type);
}

const ObjectType* ObjectTypeRegistry::FindByShapeKind(int kind)
{
    if (kind <= 0)
        return nullptr;
    for (const ObjectType& t : qAsConst(ObjectTypeRegistryTable::Instance().types)) {
        if (t.shapeKind == kind)
            return &t;
    }
    return nullptr;
}

QList<int> ObjectTypeRegistry::Types()
{
    return ObjectTypeRegistryTable::Instance().types.keys();
}

QList<int> ObjectTypeRegistry::ScreenObjectTypes()
{
    QList<int> result;
    for (const ObjectType& t : qAsConst(ObjectTypeRegistryTable::Instance().types)) {
        if (t.shapeKind > 0)
            result.append(t.type);
    }
    return result;
}

QGraphicsItem* ObjectTypeRegistry::Create(int type, const QRectF& rect)
{
    const ObjectType* t = Find(type);
    return t && t->create ? t->create(rect) : nullptr;
}

QString ObjectTypeRegistry::Abbreviation(int type)
{
    const ObjectType* t = Find(type);
    return t ? t->abbreviation : QString();
}

QString ObjectTypeRegistry::DialogPrefix(int type)
{
    const ObjectType* t = Find(type);
    if (!t)
        return QString();
    return t->dialogPrefix.isEmpty() ? t->abbreviation : t->dialogPrefix;
}

QString ObjectTypeRegistry::WarningPrefix(int type)
{
    const ObjectType* t = Find(type);
    if (!t)
        return QString();
    return t->warningPrefix.isEmpty() ? t->abbreviation : t->warningPrefix;
}

QString ObjectTypeRegistry::DisplayName(int type)
{
    const ObjectType* t = Find(type);
    if (!t)
        return QString();
    if (g_CurLang == QLatin1String("English") && !t->englishName.isEmpty())
        return t->englishName;
    return QCoreApplication::translate("GraphicsItem", t->chineseName.toUtf8().constData());
}

void ObjectTypeRegistry::SetFamilies(void (*registerFamilies)())
{
    ObjectTypeRegistryTable::s_RegisterFamilies = registerFamilies;
}

bool ObjectTypeRegistry::RegisterFactory(int type, ObjectType::Factory create)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::create, std::move(create));
}

bool ObjectTypeRegistry::RegisterCopy(int type, ObjectType::CopyOperation copyFrom)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::copyFrom, std::move(copyFrom));
}

bool ObjectTypeRegistry::RegisterProperties(int type, ObjectType::PropertiesReader read,
                                            ObjectType::PropertiesWriter write)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::readProperties, std::move(read))
           && ObjectTypeRegistryTable::SetOperation(type, &ObjectType::writeProperties, std::move(write));
}

bool ObjectTypeRegistry::RegisterPropertyDialog(int type, ObjectType::PropertyDialogOpener open)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::openPropertyDialog, std::move(open));
}

bool ObjectTypeRegistry::RegisterAddressRoles(int type, ObjectType::AddressRoles roles)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::addressRoles, std::move(roles));
}

bool ObjectTypeRegistry::RegisterPanelRecordWriter(int type, ObjectType::PanelRecordWriter writer)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::writePanelRecord, std::move(writer));
}

bool ObjectTypeRegistry::RegisterCopyAddresses(int type, ObjectType::CopyAddresses addresses)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::copyAddresses, std::move(addresses));
}

bool ObjectTypeRegistry::RegisterPicturePaths(int type, ObjectType::PicturePaths paths)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::picturePaths, std::move(paths));
}

bool ObjectTypeRegistry::RegisterTrendBuffer(int type, ObjectType::TrendBufferAccess access)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::trendBuffer, std::move(access));
}

bool ObjectTypeRegistry::RegisterTextLibUpdate(int type, ObjectType::TextLibUpdate update)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::textLibUpdate, std::move(update));
}

bool ObjectTypeRegistry::RegisterDataBinding(int type, ObjectType::DataBindingAccess binding)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::dataBinding, std::move(binding));
}

bool ObjectTypeRegistry::RegisterDataSourceFollow(int type, ObjectType::DataSourceFollow follow)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::followDataSource, std::move(follow));
}

bool ObjectTypeRegistry::RegisterDialogPreparation(int type, ObjectType::DialogPreparation prepare)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::prepareDialog, std::move(prepare));
}

bool ObjectTypeRegistry::RegisterImageList(int type, ObjectType::ImageListAccess access)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::imageList, std::move(access));
}

bool ObjectTypeRegistry::RegisterTextAccess(int type, const ObjectTextAccess* access)
{
    return ObjectTypeRegistryTable::SetOperation(type, &ObjectType::textAccess, access);
}

bool ObjectTypeRegistry::RegisterOperations(int type, const ObjectType& operations)
{
    ObjectType* t = ObjectTypeRegistryTable::Entry(type);
    if (!t)
        return false;
    t->create = operations.create;
    t->copyFrom = operations.copyFrom;
    t->readProperties = operations.readProperties;
    t->writeProperties = operations.writeProperties;
    t->openPropertyDialog = operations.openPropertyDialog;
    t->addressRoles = operations.addressRoles;
    t->writePanelRecord = operations.writePanelRecord;
    t->followReferences = operations.followReferences;
    t->copyAddresses = operations.copyAddresses;
    t->picturePaths = operations.picturePaths;
    t->trendBuffer = operations.trendBuffer;
    t->imageList = operations.imageList;
    t->textLibUpdate = operations.textLibUpdate;
    t->dataBinding = operations.dataBinding;
    t->followDataSource = operations.followDataSource;
    t->prepareDialog = operations.prepareDialog;
    t->textAccess = operations.textAccess;
    t->fontTexts = operations.fontTexts;
    return true;
}
