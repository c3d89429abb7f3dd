#include "ShapeCatalogue.h"

#include "HMI.h"
#include "HisdataSampleSet.h"
#include "RecipeDataSet.h"

#include <QCoreApplication>

namespace ShapeCatalogueTable {

#define SHAPE_CAPTION(text) QT_TRANSLATE_NOOP("ToolBoxForm", text)

// clang-format off
const ShapeCataloguePage kPages[ShapeCatalogue::PageCount] = {
    {"                           按钮指示灯", SHAPE_CAPTION("                按钮指示灯"), "                             Button Lamp"},
    {"                             输入显示", SHAPE_CAPTION("                 输入显示"), "                             Input Display"},
    {"                             文本图片", SHAPE_CAPTION("                 文本图片"), "                               Text Image"},
    {"                             图表曲线", SHAPE_CAPTION("                 图表曲线"), "                             Graph Curve"},
    {"                             仪表动画", SHAPE_CAPTION("                 仪表动画"), "                          Meter Animation"},
    {"                             基本绘图", SHAPE_CAPTION("                 基本绘图"), "                              Basic Graph"},
};

const ShapeCatalogueEntry kEntries[ShapeCatalogue::KindCount] = {
    {0,  9, SHAPE_CAPTION("位按钮"),         "Bit Button",             ":/control/bitbtn"},
    {0, 10, SHAPE_CAPTION("字按钮"),         "Word Button",            ":/control/wordbtn"},
    {0, 11, SHAPE_CAPTION("画面按钮"),       "Frame Button",           ":/control/framebtn"},
    {0, 12, SHAPE_CAPTION("功能按钮"),       "Function Button",        ":/control/funcbtn"},
    {0, 15, SHAPE_CAPTION("多态按钮"),       "Multi-State Button",     ":/control/mstatebtn"},
    {0, 35, SHAPE_CAPTION("多功能按钮"),     "Multi-Function Button",  ":/control/mfuncbtn"},
    {0, 13, SHAPE_CAPTION("位指示灯"),       "Bit Lamp",               ":/control/bitlgt"},
    {0, 14, SHAPE_CAPTION("多态指示灯"),     "Multi-State Lamp",       ":/control/mstatelgt"},
    {0, 53, SHAPE_CAPTION("步进按钮"),       "Stepping Button",        ":/control/stepbutton"},
    {0, 54, SHAPE_CAPTION("单选按钮"),       "Radio Button",           ":/control/singlebutton"},
    {1, 16, SHAPE_CAPTION("数值显示"),       "Numerical Display",      ":/control/numbershow"},
    {1, 17, SHAPE_CAPTION("数值输入"),       "Numerical Input",        ":/control/numberinput"},
    {1, 18, SHAPE_CAPTION("文本显示"),       "Text Display",           ":/control/charshow"},
    {1, 19, SHAPE_CAPTION("文本输入"),       "Text Input",             ":/control/charinput"},
    {1, 21, SHAPE_CAPTION("时间显示"),       "Time Display",           ":/control/timeshow"},
    {1, 22, SHAPE_CAPTION("日期显示"),       "Date Display",           ":/control/dateshow"},
    {1, 23, SHAPE_CAPTION("星期显示"),       "Week Display",           ":/control/weekshow"},
    {2,  8, SHAPE_CAPTION("文本标签"),       "Text Label",             ":/control/textlabel"},
    {2, 24, SHAPE_CAPTION("静态图片"),       "Static Image",           ":/control/staticimg"},
    {2, 25, SHAPE_CAPTION("多态图片"),       "Multi-State Image",      ":/control/mstateimg"},
    {2, 26, SHAPE_CAPTION("GIF图片"),        "GIF Image",              ":/control/gifimg"},
    {2, 46, SHAPE_CAPTION("广告跑马灯"),     "AD Lamp",                ":/control/rolltext"},
    {2, 52, SHAPE_CAPTION("消息显示"),       "Message Display",        ":/control/messagedisplay"},
    {3, 27, SHAPE_CAPTION("趋势图"),         "Trend Chart",            ":/control/trendchart"},
    {3, 28, SHAPE_CAPTION("历史趋势图"),     "Historical Trend",       ":/control/historychart"},
    {3, 56, SHAPE_CAPTION("XY趋势图"),       "XY Trend Chart",         ":/control/xytrendchart"},
    {3, 57, SHAPE_CAPTION("XY曲线图"),       "XY Curve Chart",         ":/control/xycurvechart"},
    {3, 34, SHAPE_CAPTION("历史数据显示表"), "Historical Data Table",  ":/control/hisdatatable"},
    {3, 29, SHAPE_CAPTION("报警显示表"),     "Alarm Display Table",    ":/control/alarmtable"},
    {3, 30, SHAPE_CAPTION("历史报警显示表"), "Historical Alarm Table", ":/control/hisalarmtable"},
    {3, 31, SHAPE_CAPTION("滚动报警条"),     "Alarm Roll Bar",         ":/control/rollalarmbar"},
    {3, 32, SHAPE_CAPTION("配方选择框"),     "Recipe Select Box",      ":/control/recipeselbox"},
    {3, 33, SHAPE_CAPTION("配方显示表"),     "Recipe Display Table",   ":/control/recipetable"},
    {3, 49, SHAPE_CAPTION("操作日志显示器"), "Operation Log",          ":/control/logtable"},
    {3, 51, SHAPE_CAPTION("数据群组显示"),   "Datagroup Display",      ":/control/datagroup"},
    {3, 55, SHAPE_CAPTION("刀槽轨迹图"),     "Locus Chart",            ":/control/locuschart"},
    {4, 20, SHAPE_CAPTION("柱状图"),         "Bar Graph",              ":/control/barchart"},
    {4, 41, SHAPE_CAPTION("饼图"),           "Pie Chart",              ":/control/piechart"},
    {4, 36, SHAPE_CAPTION("滑块"),           "Slider",                 ":/control/slider"},
    {4, 37, SHAPE_CAPTION("下拉框"),         "Drop-Down Box",          ":/control/dropdownbox"},
    {4, 38, SHAPE_CAPTION("动态圆"),         "Dynamic Circle",         ":/control/dynamiccircle"},
    {4, 39, SHAPE_CAPTION("动态矩形"),       "Dynamic Rectangle",      ":/control/dynamicrect"},
    {4, 40, SHAPE_CAPTION("图形移动"),       "Graphics Move",          ":/control/graphicsmove"},
    {4, 43, SHAPE_CAPTION("仪表"),           "Meter",                  ":/control/meter"},
    {4, 42, SHAPE_CAPTION("动画"),           "Animation",              ":/control/animation"},
    {4, 44, SHAPE_CAPTION("扇形图"),         "Sector Diagram",         ":/control/sectordiagram"},
    {4, 45, SHAPE_CAPTION("流动块"),         "Flow Block",             ":/control/flowblock"},
    {4, 50, SHAPE_CAPTION("转角流动块"),     "Corner Flow Block",      ":/control/cornerflowblock"},
    {5,  1, SHAPE_CAPTION("直线"),           "Line",                   ":/control/line"},
    {5,  2, SHAPE_CAPTION("弧线"),           "Arc",                    ":/control/arc"},
    {5,  7, SHAPE_CAPTION("折线"),           "Polyline",               ":/control/polyline"},
    {5,  3, SHAPE_CAPTION("矩形"),           "Rectangle",              ":/control/rectangle"},
    {5,  5, SHAPE_CAPTION("椭圆"),           "Ellipse",                ":/control/ellipse"},
    {5,  6, SHAPE_CAPTION("多边形"),         "Polygon",                ":/control/polygon"},
    {5,  4, SHAPE_CAPTION("刻度"),           "Scale",                  ":/control/scale"},
    {5, 47, SHAPE_CAPTION("表格"),           "Table",                  ":/control/basictable"},
    {5, 48, SHAPE_CAPTION("正多边形"),       "Regular Polygon",        ":/control/basicregularpolygon"},
};
// clang-format on

#undef SHAPE_CAPTION

// The Draw- or Control-menu action of each shape kind, by kind - 1.
const char* const kActionOfKind[ShapeCatalogue::KindCount] = {
    "actBasicLine",      "actBasicArc",       "actBasicRect",      "actBasicScale",     "actEllipse",
    "actPolygon",        "actPolyline",       "actTextLabel",      "actBitBtn",         "actWordBtn",
    "actFrameBtn",       "actFuncBtn",        "actBitLgt",         "actMstateLgt",      "actMstateBtn",
    "actNumShow",        "actNumInput",       "actCharShow",       "actCharInput",      "actBarChart",
    "actTimeShow",       "actDateShow",       "actWeekShow",       "actStaticImg",      "actMstateImg",
    "actGifImg",         "actTrendChart",     "actHistoryChart",   "actAlarmTable",     "actHisalarmTable",
    "actRollAlarmBar",   "actRecipeSelBox",   "actRecipeTable",    "actHisdataTable",   "actMfuncBtn",
    "actSlider",         "actDropDownBox",    "actDynamicCircle",  "actDynamicRect",    "actGraphMove",
    "actPieChart",       "actAnimation",      "actMeter",          "actSectorDiagram",  "actFlowBlock",
    "actRollText",       "actBasicTable",     "actRegularPolygon", "actLogTable",       "actCornerFlowBlock",
    "actDataGroup",      "actMessageDisplay", "actStepBtn",        "actSingleBtn",      "actLocusChart",
    "actXYTrendChart",   "actXYCurveChart"};

// Index of the first entry of each page, and one past the last page.
int PageStart(int page)
{
    int index = 0;
    while (index < ShapeCatalogue::KindCount && kEntries[index].page < page)
        ++index;
    return index;
}

} // namespace ShapeCatalogueTable

const ShapeCatalogueEntry& ShapeCatalogue::Entry(int index)
{
    Q_ASSERT(index >= 0 && index < KindCount);
    return ShapeCatalogueTable::kEntries[index];
}

const ShapeCatalogueEntry* ShapeCatalogue::FindKind(int kind)
{
    for (const ShapeCatalogueEntry& entry : ShapeCatalogueTable::kEntries) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

const ShapeCatalogueEntry* ShapeCatalogue::At(int page, int position)
{
    if (page < 0 || page >= PageCount || position < 0 || position >= PageSize(page))
        return nullptr;
    return &ShapeCatalogueTable::kEntries[ShapeCatalogueTable::PageStart(page) + position];
}

int ShapeCatalogue::PageSize(int page)
{
    return ShapeCatalogueTable::PageStart(page + 1) - ShapeCatalogueTable::PageStart(page);
}

const ShapeCataloguePage& ShapeCatalogue::Page(int page)
{
    Q_ASSERT(page >= 0 && page < PageCount);
    return ShapeCatalogueTable::kPages[page];
}

bool ShapeCatalogue::NeedsHistoryData(int kind)
{
    return kind == 28 || kind == 34;
}

bool ShapeCatalogue::NeedsRecipe(int kind)
{
    return kind == 32 || kind == 33 || kind == 55;
}

QString ShapeCatalogue::ArmingRefusal(int kind, const char* context)
{
    if (NeedsHistoryData(kind) && (!g_HMI || !g_HMI->hisdataSampleSet || g_HMI->hisdataSampleSet->groups.isEmpty()))
        return QCoreApplication::translate(context, "请先建立历史数据!");
    if (NeedsRecipe(kind) && (!g_HMI || !g_HMI->recipeDataSet || g_HMI->recipeDataSet->recipes.isEmpty()))
        return QCoreApplication::translate(context, "请先建立配方!");
    return QString();
}

int ShapeCatalogue::KindOfAction(const QString& actionName)
{
    for (int i = 0; i < KindCount; ++i) {
        if (actionName == QLatin1String(ShapeCatalogueTable::kActionOfKind[i]))
            return i + 1;
    }
    return 0;
}
