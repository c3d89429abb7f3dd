#include "CommonToolForm.h"
#include "ShapeCatalogue.h"
#include "ui_commontoolform.h"

#include "CommandAvailability.h"
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "EditorResources.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "MainWindow.h"
#include "MyListWidget.h"
#include "RecipeDataSet.h"
#include "UiService.h"

#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QToolBox>

namespace CommonToolFormKinds {

// One shape kind of the dock: its name (translated in the context
// "CommonToolForm"), its fixed English name after a language switch and its
// icon. Index = kind - 1.
struct Kind
{
    const char* name;
    const char* englishName;
    const char* icon;
};

const Kind kKinds[] = {
    {QT_TRANSLATE_NOOP("CommonToolForm", "直线"), "Line", ":/control/line"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "弧线"), "Arc", ":/control/arc"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "矩形"), "Rectangle", ":/control/rectangle"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "刻度"), "Scale", ":/control/scale"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "椭圆"), "Ellipse", ":/control/ellipse"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "多边形"), "Polygon", ":/control/polygon"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "折线"), "Polyline", ":/control/polyline"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "文本标签"), "Text Label", ":/control/textlabel"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "位按钮"), "Bit Button", ":/control/bitbtn"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "字按钮"), "Word Button", ":/control/wordbtn"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "画面按钮"), "Frame Button", ":/control/framebtn"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "功能按钮"), "Function Button", ":/control/funcbtn"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "位指示灯"), "Bit Lamp", ":/control/bitlgt"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "多态指示灯"), "Multi-State Lamp", ":/control/mstatelgt"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "多态按钮"), "Multi-State Button", ":/control/mstatebtn"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "数值显示"), "Numerical Display", ":/control/numbershow"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "数值输入"), "Numerical Input", ":/control/numberinput"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "文本显示"), "Text Display", ":/control/charshow"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "文本输入"), "Text Input", ":/control/charinput"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "柱状图"), "Bar Graph", ":/control/barchart"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "时间显示"), "Time Display", ":/control/timeshow"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "日期显示"), "Date Display", ":/control/dateshow"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "星期显示"), "Week Display", ":/control/weekshow"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "静态图片"), "Static Image", ":/control/staticimg"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "多态图片"), "Multi-State Image", ":/control/mstateimg"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "GIF图片"), "GIF Image", ":/control/gifimg"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "趋势图"), "Trend Chart", ":/control/trendchart"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "历史趋势图"), "Historical Trend", ":/control/historychart"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "报警显示表"), "Alarm Display Table", ":/control/alarmtable"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "历史报警显示表"), "Historical Alarm Table", ":/control/hisalarmtable"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "滚动报警条"), "Alarm Roll Bar", ":/control/rollalarmbar"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "配方选择框"), "Recipe Select Box", ":/control/recipeselbox"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "配方显示表"), "Recipe Display Table", ":/control/recipetable"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "历史数据显示表"), "Historical Data Table", ":/control/hisdatatable"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "多功能按钮"), "Multi-Function Button", ":/control/mfuncbtn"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "滑块"), "Slider", ":/control/slider"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "下拉框"), "Drop-Down Box", ":/control/dropdownbox"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "动态圆"), "Dynamic Circle", ":/control/dynamiccircle"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "动态矩形"), "Dynamic Rectangle", ":/control/dynamicrect"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "图形移动"), "Graphics Move", ":/control/graphicsmove"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "饼图"), "Pie Chart", ":/control/piechart"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "动画"), "Animation", ":/control/animation"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "仪表"), "Meter", ":/control/meter"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "扇形图"), "Sector Diagram", ":/control/sectordiagram"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "流动块"), "Flow Block", ":/control/flowblock"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "广告跑马灯"), "AD Lamp", ":/control/rolltext"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "表格"), "Table", ":/control/basictable"},
    // The Chinese translation reads "正多边形".
    {QT_TRANSLATE_NOOP("CommonToolForm", "正多边行"), "Regular Polygon", ":/control/basicregularpolygon"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "操作日志显示器"), "Operation Log", ":/control/logtable"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "转角流动块"), "Corner Flow Block", ":/control/cornerflowblock"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "数据群组显示"), "Datagroup Display", ":/control/datagroup"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "消息显示"), "Message Display", ":/control/messagedisplay"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "步进按钮"), "Stepping Button", ":/control/stepbutton"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "单选按钮"), "Radio Button", ":/control/singlebutton"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "刀槽轨迹图"), "Locus Chart", ":/control/locuschart"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "XY趋势图"), "XY Trend Chart", ":/control/xytrendchart"},
    {QT_TRANSLATE_NOOP("CommonToolForm", "XY曲线图"), "XY Curve Chart", ":/control/xycurvechart"},
};
constexpr int kKindCount = int(sizeof(kKinds) / sizeof(kKinds[0]));
static_assert(kKindCount == 57, "one entry per shape kind 1..57");

const Kind* Find(int kind)
{
    return kind >= 1 && kind <= kKindCount ? &kKinds[kind - 1] : nullptr;
}

} // namespace CommonToolFormKinds

CommonToolForm* CommonToolForm::GetInstance()
{
    static CommonToolForm* instance = new CommonToolForm();
    return instance;
}

CommonToolForm::CommonToolForm(QWidget* parent)
    : QDockWidget(parent)
    , ui(new Ui::CommonToolForm)
{
    InitForm();
}

CommonToolForm::~CommonToolForm()
{
    delete ui;
}

void CommonToolForm::InitForm()
{
    InitEditorResources();
    // The form gives the title, the dock areas, the page container and the
    // entry list as its only page with the list's view settings.
    ui->setupUi(this);
    m_ToolBox = ui->toolBox;
    m_List = ui->listCommonTools;

    QPalette pal;
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(245, 245, 245)));
    setPalette(pal);
    m_ToolBox->layout()->setSpacing(0);

    for (int kind : qAsConst(g_CommonTools))
        AddTools(kind, true);

    m_ContextMenu = new QMenu(this);
    m_ContextMenu->setObjectName(QStringLiteral("menuCommonTools"));
    QAction* remove = m_ContextMenu->addAction(tr("从常用控件移除"));
    remove->setObjectName(QStringLiteral("actRemoveCommonTool"));
    connect(remove, &QAction::triggered, this, &CommonToolForm::DeleteFromCommon);

    connect(m_List, &MyListWidget::mousePressPos, this, &CommonToolForm::mousePressed);
    connect(m_List, &QListWidget::itemClicked, this, &CommonToolForm::listItemClicked);
    connect(m_List, &QWidget::customContextMenuRequested, this, &CommonToolForm::CommToolContextMenu);
}

QString CommonToolForm::ToolName(int kind)
{
    const CommonToolFormKinds::Kind* entry = CommonToolFormKinds::Find(kind);
    if (!entry)
        return QString();
    if (g_CurLang == QLatin1String("English"))
        return QString::fromLatin1(entry->englishName);
    return tr(entry->name);
}

void CommonToolForm::AddTools(int kind, bool loading)
{
    if (!loading) {
        g_CommonTools.append(kind);
        g_CommonToolCount = g_CommonTools.size();
    }
    const CommonToolFormKinds::Kind* entry = CommonToolFormKinds::Find(kind);
    if (!entry)
        return;
    auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(entry->icon)), QString(), m_List, kind);
    CommandAvailability::ShowPaletteEntry(item, tr(entry->name));
    m_List->FitEntries(QSize(80, 70));
}

void CommonToolForm::Disarm()
{
    m_List->clearSelection();
    m_Armed = false;
}

void CommonToolForm::mousePressed(QPoint pos)
{
    if (m_List->itemAt(pos))
        return;     // the click on the entry follows
    if (DrawTool::s_DragMode != 0)
        return;     // a gesture in a frame is under way
    DrawTool::s_CurShapeKind = 0;
    Disarm();
}

void CommonToolForm::listItemClicked(QListWidgetItem* item)
{
    if (!item || !g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return;
    const int kind = item->type();
    // Greyed entries cannot be clicked; nor can they be armed otherwise.
    if (!CommandAvailability::KindBuilt(kind))
        return;
    const QString refusal = ShapeCatalogue::ArmingRefusal(kind, "CommonToolForm");
    if (!refusal.isEmpty()) {
        Disarm();
        UiService::Warning(MainWindow::GetInstance(), tr("警告"), refusal);
        return;
    }
    DrawTool::s_CurShapeKind = kind;
    m_Armed = true;
}

void CommonToolForm::CommToolContextMenu(QPoint pos)
{
    m_MenuTarget = m_List->itemAt(pos);
    // Outside the entries the menu only opens while a gesture is under way,
    // and then removes nothing.
    if (!m_MenuTarget && DrawTool::s_DragMode == 0)
        return;
    m_ContextMenu->popup(QCursor::pos());
}

void CommonToolForm::DeleteFromCommon()
{
    if (m_List->count() == 0 || !m_MenuTarget)
        return;
    const int kind = m_MenuTarget->type();
    delete m_MenuTarget;
    m_MenuTarget = nullptr;
    m_List->clearSelection();
    g_CommonTools.removeOne(kind);
    g_CommonToolCount = g_CommonTools.size();
}

void CommonToolForm::ChangeLanguage()
{
    // The page text is not translated; its blanks centre it on the tab.
    if (g_CurLang == QLatin1String("English")) {
        setWindowTitle(QStringLiteral("Common Tool"));
        m_ToolBox->setItemText(0, QStringLiteral("                             Common Tool"));
    } else {
        setWindowTitle(tr("常用控件"));
        m_ToolBox->setItemText(0, QStringLiteral("                             常用控件"));
    }
    for (int row = 0; row < m_List->count(); ++row) {
        QListWidgetItem* item = m_List->item(row);
        CommandAvailability::ShowPaletteEntry(item, ToolName(item->type()));
    }
    m_List->FitEntries(QSize(80, 70));
}
