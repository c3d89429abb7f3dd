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

#include <QCoreApplication>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QToolBox>

namespace CommonToolFormKinds {

// An entry's name: the object catalogue's Chinese name of the kind,
// translated in this dock's own context, whose English captions keep the
// dock's older wording ("GIF Picture", "Pie Chart" for the sector diagram).
QString Caption(const ShapeCatalogueEntry& entry)
{
    return QCoreApplication::translate("CommonToolForm", entry.chinese);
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

    // The form gives the list the same Base of its own: under the
    // application's style sheet the dock's palette would never reach it.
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
    const ShapeCatalogueEntry* entry = ShapeCatalogue::FindKind(kind);
    if (!entry)
        return QString();
    if (g_CurLang == QLatin1String("English"))
        return QString::fromLatin1(entry->english);
    return CommonToolFormKinds::Caption(*entry);
}

void CommonToolForm::AddTools(int kind, bool loading)
{
    if (!loading) {
        g_CommonTools.append(kind);
        g_CommonToolCount = g_CommonTools.size();
    }
    const ShapeCatalogueEntry* entry = ShapeCatalogue::FindKind(kind);
    if (!entry)
        return;
    auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(entry->icon)), QString(), m_List, kind);
    CommandAvailability::ShowPaletteEntry(item, CommonToolFormKinds::Caption(*entry));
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
