#include "ShapeCatalogue.h"

#include "HMI.h"
#include "HisdataSampleSet.h"
#include "RecipeDataSet.h"

#include <QCoreApplication>

namespace ShapeCatalogueTable {

// clang-format off
const ShapeCataloguePage kPages[ShapeCatalogue::PageCount] = {
    {"                           按钮指示灯", QT_TRANSLATE_NOOP("ToolBoxForm", "                按钮指示灯"), "                             Button Lamp"},
    {"                             输入显示", QT_TRANSLATE_NOOP("ToolBoxForm", "                 输入显示"), "                             Input Display"},
    {"                             文本图片", QT_TRANSLATE_NOOP("ToolBoxForm", "                 文本图片"), "                               Text Image"},
    {"                             图表曲线", QT_TRANSLATE_NOOP("ToolBoxForm", "                 图表曲线"), "                             Graph Curve"},
    {"                             仪表动画", QT_TRANSLATE_NOOP("ToolBoxForm", "                 仪表动画"), "                          Meter Animation"},
    {"                             基本绘图", QT_TRANSLATE_NOOP("ToolBoxForm", "                 基本绘图"), "                              Basic Graph"},
};

const ShapeCatalogueEntry kEntries[ShapeCatalogue::KindCount] = {
    {0,  9, QT_TRANSLATE_NOOP("ToolBoxForm", "位按钮"),         "Bit Button",             ":/control/bitbtn"},
    {0, 10, QT_TRANSLATE_NOOP("ToolBoxForm", "字按钮"),         "Word Button",            ":/control/wordbtn"},
    {0, 11, QT_TRANSLATE_NOOP("ToolBoxForm", "画面按钮"),       "Frame Button",           ":/control/framebtn"},
    {0, 12, QT_TRANSLATE_NOOP("ToolBoxForm", "功能按钮"),       "Function Button",        ":/control/funcbtn"},
    {0, 15, QT_TRANSLATE_NOOP("ToolBoxForm", "多态按钮"),       "Multi-State Button",     ":/control/mstatebtn"},
    {0, 35, QT_TRANSLATE_NOOP("ToolBoxForm", "多功能按钮"),     "Multi-Function Button",  ":/control/mfuncbtn"},
    {0, 13, QT_TRANSLATE_NOOP("ToolBoxForm", "位指示灯"),       "Bit Lamp",               ":/control/bitlgt"},
    {0, 14, QT_TRANSLATE_NOOP("ToolBoxForm", "多态指示灯"),     "Multi-State Lamp",       ":/control/mstatelgt"},
    {0, 53, QT_TRANSLATE_NOOP("ToolBoxForm", "步进按钮"),       "Stepping Button",        ":/control/stepbutton"},
    {0, 54, QT_TRANSLATE_NOOP("ToolBoxForm", "单选按钮"),       "Radio Button",           ":/control/singlebutton"},
    {1, 16, QT_TRANSLATE_NOOP("ToolBoxForm", "数值显示"),       "Numerical Display",      ":/control/numbershow"},
    {1, 17, QT_TRANSLATE_NOOP("ToolBoxForm", "数值输入"),       "Numerical Input",        ":/control/numberinput"},
    {1, 18, QT_TRANSLATE_NOOP("ToolBoxForm", "文本显示"),       "Text Display",           ":/control/charshow"},
    {1, 19, QT_TRANSLATE_NOOP("ToolBoxForm", "文本输入"),       "Text Input",             ":/control/charinput"},
    {1, 21, QT_TRANSLATE_NOOP("ToolBoxForm", "时间显示"),       "Time Display",           ":/control/timeshow"},
    {1, 22, QT_TRANSLATE_NOOP("ToolBoxForm", "日期显示"),       "Date Display",           ":/control/dateshow"},
    {1, 23, QT_TRANSLATE_NOOP("ToolBoxForm", "星期显示"),       "Week Display",           ":/control/weekshow"},
    {2,  8, QT_TRANSLATE_NOOP("ToolBoxForm", "文本标签"),       "Text Label",             ":/control/textlabel"},
    {2, 24, QT_TRANSLATE_NOOP("ToolBoxForm", "静态图片"),       "Static Image",           ":/control/staticimg"},
    {2, 25, QT_TRANSLATE_NOOP("ToolBoxForm", "多态图片"),       "Multi-State Image",      ":/control/mstateimg"},
    {2, 26, QT_TRANSLATE_NOOP("ToolBoxForm", "GIF图片"),        "GIF Image",              ":/control/gifimg"},
    {2, 46, QT_TRANSLATE_NOOP("ToolBoxForm", "广告跑马灯"),     "AD Lamp",                ":/control/rolltext"},
    {2, 52, QT_TRANSLATE_NOOP("ToolBoxForm", "消息显示"),       "Message Display",        ":/control/messagedisplay"},
    {3, 27, QT_TRANSLATE_NOOP("ToolBoxForm", "趋势图"),         "Trend Chart",            ":/control/trendchart"},
    {3, 28, QT_TRANSLATE_NOOP("ToolBoxForm", "历史趋势图"),     "Historical Trend",       ":/control/historychart"},
    {3, 56, QT_TRANSLATE_NOOP("ToolBoxForm", "XY趋势图"),       "XY Trend Chart",         ":/control/xytrendchart"},
    {3, 57, QT_TRANSLATE_NOOP("ToolBoxForm", "XY曲线图"),       "XY Curve Chart",         ":/control/xycurvechart"},
    {3, 34, QT_TRANSLATE_NOOP("ToolBoxForm", "历史数据显示表"), "Historical Data Table",  ":/control/hisdatatable"},
    {3, 29, QT_TRANSLATE_NOOP("ToolBoxForm", "报警显示表"),     "Alarm Display Table",    ":/control/alarmtable"},
    {3, 30, QT_TRANSLATE_NOOP("ToolBoxForm", "历史报警显示表"), "Historical Alarm Table", ":/control/hisalarmtable"},
    {3, 31, QT_TRANSLATE_NOOP("ToolBoxForm", "滚动报警条"),     "Alarm Roll Bar",         ":/control/rollalarmbar"},
    {3, 32, QT_TRANSLATE_NOOP("ToolBoxForm", "配方选择框"),     "Recipe Select Box",      ":/control/recipeselbox"},
    {3, 33, QT_TRANSLATE_NOOP("ToolBoxForm", "配方显示表"),     "Recipe Display Table",   ":/control/recipetable"},
    {3, 49, QT_TRANSLATE_NOOP("ToolBoxForm", "操作日志显示器"), "Operation Log",          ":/control/logtable"},
    {3, 51, QT_TRANSLATE_NOOP("ToolBoxForm", "数据群组显示"),   "Datagroup Display",      ":/control/datagroup"},
    {3, 55, QT_TRANSLATE_NOOP("ToolBoxForm", "刀槽轨迹图"),     "Locus Chart",            ":/control/locuschart"},
    {4, 20, QT_TRANSLATE_NOOP("ToolBoxForm", "柱状图"),         "Bar Graph",              ":/control/barchart"},
    {4, 41, QT_TRANSLATE_NOOP("ToolBoxForm", "饼图"),           "Pie Chart",              ":/control/piechart"},
    {4, 36, QT_TRANSLATE_NOOP("ToolBoxForm", "滑块"),           "Slider",                 ":/control/slider"},
    {4, 37, QT_TRANSLATE_NOOP("ToolBoxForm", "下拉框"),         "Drop-Down Box",          ":/control/dropdownbox"},
    {4, 38, QT_TRANSLATE_NOOP("ToolBoxForm", "动态圆"),         "Dynamic Circle",         ":/control/dynamiccircle"},
    {4, 39, QT_TRANSLATE_NOOP("ToolBoxForm", "动态矩形"),       "Dynamic Rectangle",      ":/control/dynamicrect"},
    {4, 40, QT_TRANSLATE_NOOP("ToolBoxForm", "图形移动"),       "Graphics Move",          ":/control/graphicsmove"},
    {4, 43, QT_TRANSLATE_NOOP("ToolBoxForm", "仪表"),           "Meter",                  ":/control/meter"},
    {4, 42, QT_TRANSLATE_NOOP("ToolBoxForm", "动画"),           "Animation",              ":/control/animation"},
    {4, 44, QT_TRANSLATE_NOOP("ToolBoxForm", "扇形图"),         "Sector Diagram",         ":/control/sectordiagram"},
    {4, 45, QT_TRANSLATE_NOOP("ToolBoxForm", "流动块"),         "Flow Block",             ":/control/flowblock"},
    {4, 50, QT_TRANSLATE_NOOP("ToolBoxForm", "转角流动块"),     "Corner Flow Block",      ":/control/cornerflowblock"},
    {5,  1, QT_TRANSLATE_NOOP("ToolBoxForm", "直线"),           "Line",                   ":/control/line"},
    {5,  2, QT_TRANSLATE_NOOP("ToolBoxForm", "弧线"),           "Arc",                    ":/control/arc"},
    {5,  7, QT_TRANSLATE_NOOP("ToolBoxForm", "折线"),           "Polyline",               ":/control/polyline"},
    {5,  3, QT_TRANSLATE_NOOP("ToolBoxForm", "矩形"),           "Rectangle",              ":/control/rectangle"},
    {5,  5, QT_TRANSLATE_NOOP("ToolBoxForm", "椭圆"),           "Ellipse",                ":/control/ellipse"},
    {5,  6, QT_TRANSLATE_NOOP("ToolBoxForm", "多边形"),         "Polygon",                ":/control/polygon"},
    {5,  4, QT_TRANSLATE_NOOP("ToolBoxForm", "刻度"),           "Scale",                  ":/control/scale"},
    {5, 47, QT_TRANSLATE_NOOP("ToolBoxForm", "表格"),           "Table",                  ":/control/basictable"},
    {5, 48, QT_TRANSLATE_NOOP("ToolBoxForm", "正多边形"),       "Regular Polygon",        ":/control/basicregularpolygon"},
};
// clang-format on

// Each caller words the refusals its own way in English, so they are
// translated in the caller's context (ArmingRefusal). lupdate cannot follow
// a context passed in; these marks bring the pairs into the catalogue.
[[maybe_unused]] const char* const kRefusalTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "请先建立历史数据!"),     QT_TRANSLATE_NOOP("MainWindow", "请先建立配方!"),
    QT_TRANSLATE_NOOP("CommonToolForm", "请先建立历史数据!"), QT_TRANSLATE_NOOP("CommonToolForm", "请先建立配方!"),
    QT_TRANSLATE_NOOP("ToolBoxForm", "请先建立历史数据!"),    QT_TRANSLATE_NOOP("ToolBoxForm", "请先建立配方!"),
};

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
