/*
 * Builds the toolbox pages from the ShapeCatalogue and turns clicks on them into the shape kind
 * that the frames draw next. The kind travels as the item's type: AddItem stores it, and the click
 * and menu handlers read it back. Arming is shared with the frames through
 * DrawTool::s_CurShapeKind, while the armed flag only remembers that a highlight is still to be
 * cleared. Retranslate relies on each list holding its entries in catalogue order, as InitToolBox
 * added them.
 */
#include "ToolBoxForm.h"

#include "CommandAvailability.h"
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "EditorResources.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "MyListWidget.h"
#include "ShapeCatalogue.h"
#include "UiService.h"

#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QToolBox>

ToolBoxForm* ToolBoxForm::GetInstance()
{
    // Held by pointer and never deleted here, so no destructor runs for it as a static at exit.
    static ToolBoxForm* instance = new ToolBoxForm();
    return instance;
}

ToolBoxForm::ToolBoxForm(QWidget* parent)
    : QDockWidget(parent)
{
    setObjectName(QStringLiteral("ToolBoxForm"));
    InitToolBox();
}

void ToolBoxForm::InitToolBox()
{
    InitEditorResources();
    setWindowTitle(tr("控件箱"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    QPalette pal;
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(245, 245, 245)));
    setPalette(pal);

    toolBox = new QToolBox(this);
    toolBox->setObjectName(QStringLiteral("toolBox"));
    toolBox->layout()->setSpacing(0);

    for (int page = 0; page < ShapeCatalogue::PageCount; ++page) {
        MyListWidget* list = new MyListWidget(toolBox);
        // Under the application's style sheet a palette passes on to no
        // widget made after its parent was polished, and a widget keeps the
        // palette it had when first polished: each list gets it at once.
        list->setPalette(pal);
        list->setObjectName(QStringLiteral("listToolBox%1").arg(page));
        list->setViewMode(QListView::IconMode);
        list->setIconSize(QSize(40, 40));
        list->setDragDropMode(QAbstractItemView::NoDragDrop);
        list->setDragEnabled(false);
        list->setWordWrap(true);
        list->setResizeMode(QListView::Adjust);
        list->setSpacing(10);
        for (int pos = 0; pos < ShapeCatalogue::PageSize(page); ++pos) {
            const ShapeCatalogueEntry* entry = ShapeCatalogue::At(page, pos);
            AddItem(80, QIcon(QString::fromLatin1(entry->icon)), tr(entry->chinese), list, entry->kind);
        }
        // The cells can be fitted only once the page has its captions, since their size depends on
        // them.
        list->FitEntries(QSize(80, 70));
        lists[page] = list;
    }
    for (int page = 0; page < ShapeCatalogue::PageCount; ++page)
        toolBox->addItem(lists[page], QIcon(), tr(ShapeCatalogue::Page(page).source));

    setWidget(toolBox);
    armed = false;

    // The pages share one set of slots, which find the page concerned through CurrentList or the
    // clicked item.
    for (MyListWidget* list : lists) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &MyListWidget::mousePressPos, this, &ToolBoxForm::mousePressed);
        connect(list, &QListWidget::itemClicked, this, &ToolBoxForm::listItemClicked);
        connect(list, &QWidget::customContextMenuRequested, this, &ToolBoxForm::ToolcontextMenu);
    }

    // One menu, re-labelled and re-enabled each time it opens.
    m_Menu = new QMenu(this);
    m_Menu->setObjectName(QStringLiteral("menuToolBox"));
    m_AddAction = m_Menu->addAction(QString());
    m_AddAction->setObjectName(QStringLiteral("actAddToCommon"));
    connect(m_AddAction, &QAction::triggered, this, &ToolBoxForm::AddToCommon);
}

void ToolBoxForm::AddItem(int width, const QIcon& icon, const QString& text, MyListWidget* list, int kind)
{
    // Passing the list to the constructor appends the item, so the order of calls is the order on
    // the page.
    auto* item = new QListWidgetItem(icon, text, list, kind);
    item->setSizeHint(QSize(width, 70));
    CommandAvailability::ShowPaletteEntry(item, text);
}

MyListWidget* ToolBoxForm::CurrentList() const
{
    // QToolBox gives -1 when it has no current page; callers must then expect null.
    const int page = toolBox->currentIndex();
    return page >= 0 && page < ShapeCatalogue::PageCount ? lists[page] : nullptr;
}

void ToolBoxForm::ClearHighlight()
{
    for (MyListWidget* list : lists)
        list->clearSelection();
    armed = false;
}

void ToolBoxForm::ClearUsedHighlight()
{
    // The flag keeps the periodic call from clearing the lists again and again. After a click on
    // kind 12 both the flag and s_CurShapeKind are set; once the kind is back to 0, the next call
    // clears the highlight and the flag, and later calls do nothing.
    if (armed && DrawTool::s_CurShapeKind == 0)
        ClearHighlight();
}

void ToolBoxForm::mousePressed(QPoint pos)
{
    MyListWidget* list = CurrentList();
    if (!list || list->itemAt(pos))
        return;     // the click on the entry follows
    // Changing the kind now would pull it away from the gesture that is using it.
    if (DrawTool::s_DragMode != 0)
        return;     // a gesture in a frame is under way
    DrawTool::s_CurShapeKind = 0;
    ClearHighlight();
}

void ToolBoxForm::listItemClicked(QListWidgetItem* item)
{
    if (!item || !g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return;
    const int kind = item->type();
    // Greyed entries cannot be clicked; nor can they be armed otherwise.
    if (!CommandAvailability::KindBuilt(kind))
        return;
    // The context is this class's name, so the refusal is looked up among the same translations as
    // the tr() texts here.
    const QString refusal = ShapeCatalogue::ArmingRefusal(kind, "ToolBoxForm");
    if (!refusal.isEmpty()) {
        // Clearing this one page is enough, because the kinds that can be refused for lack of
        // history data or recipes are on it.
        lists[ShapeCatalogue::GraphCurvePage]->clearSelection();
        armed = false;
        UiService::Warning(MainWindow::GetInstance(), tr("警告"), refusal);
        return;
    }
    DrawTool::s_CurShapeKind = kind;
    armed = true;
}

void ToolBoxForm::ToolcontextMenu(QPoint pos)
{
    // Reset first, so that a right click beside the entries leaves no kind from an earlier menu
    // behind.
    menuKind = 0;
    MyListWidget* list = CurrentList();
    QListWidgetItem* item = list ? list->itemAt(pos) : nullptr;
    if (!item)
        return;
    menuKind = item->type();
    m_AddAction->setText(tr("添加到常用控件"));
    // A kind is offered to the common tools only once.
    m_AddAction->setEnabled(!g_CommonTools.contains(menuKind));
    // popup() returns at once, before the user has chosen. The kind therefore waits in menuKind
    // until AddToCommon runs.
    m_Menu->popup(QCursor::pos());
}

void ToolBoxForm::AddToCommon()
{
    // Taken out and reset before the signal, so that the slots it reaches find no pending kind.
    const int kind = menuKind;
    menuKind = 0;
    emit addtoCommTool(kind, false);
}

void ToolBoxForm::Retranslate()
{
    // g_CurLang must already hold the new language. For the Chinese captions the translators must
    // be loaded too, since tr() looks them up at this moment.
    const bool english = g_CurLang == QLatin1String("English");
    setWindowTitle(english ? QStringLiteral("Control Box") : tr("控件箱"));
    for (int page = 0; page < ShapeCatalogue::PageCount; ++page) {
        const ShapeCataloguePage& caption = ShapeCatalogue::Page(page);
        toolBox->setItemText(page, english ? QString::fromLatin1(caption.english) : tr(caption.source));
        for (int pos = 0; pos < lists[page]->count(); ++pos) {
            const ShapeCatalogueEntry* entry = ShapeCatalogue::At(page, pos);
            if (!entry)
                break;
            CommandAvailability::ShowPaletteEntry(lists[page]->item(pos), english ? QString::fromLatin1(entry->english)
                                                                                  : tr(entry->chinese));
        }
        // Captions differ in length between the languages, so the cells are fitted after the whole
        // page has its new texts.
        lists[page]->FitEntries(QSize(80, 70));
    }
}
