#include "PrjManagerForm.h"
#include "ui_prjmanagerform.h"

#include "CommConnect.h"
#include "EditorGlobals.h"
#include "EditorResources.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "PopupForm.h"
#include "ProjectBusyGuard.h"
#include "RecipeDataSet.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTreeWidget>

namespace PrjManagerFormRows {

// Appends a child row with `text` and `icon` under `parent`.
void Append(QTreeWidgetItem* parent, const QString& text, const QIcon& icon)
{
    auto* row = new QTreeWidgetItem(parent);
    row->setText(0, text);
    row->setIcon(0, icon);
}

// "<number padded to `digits` with 0>:<name>"
QString NumberedText(int number, int digits, const QString& name)
{
    return QStringLiteral("%1:%2").arg(number, digits, 10, QLatin1Char('0')).arg(name);
}

void RemoveChildren(QTreeWidgetItem* parent)
{
    while (parent->childCount() > 0)
        delete parent->takeChild(0);
}

} // namespace PrjManagerFormRows

// The tree's icons; a resource of a static library is registered by hand.
static void PrjManagerFormInitResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(docks);
        done = true;
    }
}

PrjManagerForm* PrjManagerForm::GetInstance()
{
    static PrjManagerForm* instance = new PrjManagerForm();
    return instance;
}

PrjManagerForm::PrjManagerForm(QWidget* parent)
    : QDockWidget(parent)
    , ui(new Ui::PrjManagerForm)
{
    InitEditorResources();
    PrjManagerFormInitResources();
    // The form gives the title, the dock areas, treePrj with its modes and
    // the fixed items with their texts and icons, expanded below.
    ui->setupUi(this);

    // The form gives treePrj the same Base of its own: it makes the tree
    // without a parent, and under the application's style sheet a widget
    // keeps the palette it had when first polished, so the dock's palette
    // would never reach the tree.
    QPalette pal;
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(235, 235, 235)));
    setPalette(pal);

    treePrj = ui->treePrj;
    itemHMIPrj = treePrj->topLevelItem(0);
    itemFrames = itemHMIPrj->child(0);
    itemDialogs = itemHMIPrj->child(1);
    itemSysDialogs = itemHMIPrj->child(2);
    itemGlobalMacro = itemHMIPrj->child(3);
    itemConnect = itemHMIPrj->child(4);
    itemSettings = itemHMIPrj->child(5);
    itemMultiLang = itemSettings->child(0);
    itemHMIParam = itemSettings->child(1);
    itemHMIStatus = itemSettings->child(2);
    itemPLCControl = itemSettings->child(3);
    itemClockSync = itemSettings->child(4);
    itemPrjEncrypt = itemSettings->child(5);
    itemLogVar = itemSettings->child(6);
    itemTextLib = itemSettings->child(7);
    itemHisdata = itemHMIPrj->child(6);
    itemAlarm = itemHMIPrj->child(7);
    itemRecipe = itemHMIPrj->child(8);

    treePrj->installEventFilter(this);
    treePrj->expandAll();
}

PrjManagerForm::~PrjManagerForm()
{
    delete ui;
}

QString PrjManagerForm::EmptyRootText() const
{
    return tr("触摸屏工程");
}

void PrjManagerForm::LoadTree(bool useProjectName)
{
    using namespace PrjManagerFormRows;

    if (useProjectName) {
        g_PrjName = g_CurPrjName;
    } else if (g_PrjName.isEmpty()) {
        const QString fileName = QFileInfo(g_CurPrjPath).fileName();
        g_PrjName = fileName.left(qMax(0, fileName.size() - 3));
    }
    itemHMIPrj->setText(0, g_PrjName);

    if (g_HMI) {
        if (FrameEditForm* form = g_HMI->editForm) {
            const QIcon frameIcon(QStringLiteral(":/miscellaneous/frame"));
            const QIcon dialogIcon(QStringLiteral(":/miscellaneous/dialog"));
            for (Frame* frame : qAsConst(form->frameList))
                Append(itemFrames, NumberedText(frame->Number(), 3, frame->Name()), frameIcon);
            for (PopupForm* popup : qAsConst(form->popupList))
                Append(itemDialogs, NumberedText(popup->Number(), 3, popup->Name()), dialogIcon);
            for (PopupForm* sysWindow : qAsConst(form->sysWindowList)) {
                // The user-management window is named in the interface
                // language; other languages keep the stored name.
                if (sysWindow->Number() == 1001) {
                    if (g_CurLang == QLatin1String("Chinese"))
                        sysWindow->SetName(QStringLiteral("用户管理"));
                    else if (g_CurLang == QLatin1String("English"))
                        sysWindow->SetName(QStringLiteral("User Management"));
                }
                Append(itemSysDialogs, NumberedText(sysWindow->Number(), 4, sysWindow->Name()), dialogIcon);
            }
        }
        LoadConnections();
        if (g_HMI->hisdataSampleSet) {
            const QIcon hisdataIcon(QStringLiteral(":/miscellaneous/hisdata"));
            const QList<StcHisdataSample>& groups = g_HMI->hisdataSampleSet->groups;
            for (int i = 0; i < groups.size(); ++i)
                Append(itemHisdata, NumberedText(i, 2, groups.at(i).name), hisdataIcon);
        }
        if (g_HMI->recipeDataSet) {
            const QIcon recipeIcon(QStringLiteral(":/miscellaneous/recipe"));
            const QList<StcRecipe>& recipes = g_HMI->recipeDataSet->recipes;
            for (int i = 0; i < recipes.size(); ++i)
                Append(itemRecipe, NumberedText(i, 2, recipes.at(i).name), recipeIcon);
        }
    }
    treePrj->expandAll();
}

void PrjManagerForm::LoadConnections()
{
    using namespace PrjManagerFormRows;
    RemoveChildren(itemConnect);
    if (!g_HMI || !g_HMI->commConnect)
        return;
    // Connection 0 is the panel's own memory, never a row.
    const QIcon connectIcon(QStringLiteral(":/miscellaneous/connect"));
    for (const HConnect* connect : qAsConst(g_HMI->commConnect->connects)) {
        if (connect->number != 0 && connect->enabled)
            Append(itemConnect, connect->name, connectIcon);
    }
}

void PrjManagerForm::RemoveCountedRow(QTreeWidgetItem* branch, int position, const QStringList& names)
{
    delete branch->takeChild(position);
    for (int i = position; i < branch->childCount() && i < names.size(); ++i)
        branch->child(i)->setText(0, PrjManagerFormRows::NumberedText(i, 2, names.at(i)));
}

void PrjManagerForm::ClearTree()
{
    using namespace PrjManagerFormRows;

    itemHMIPrj->setText(0, EmptyRootText());
    for (QTreeWidgetItem* branch : {itemFrames, itemDialogs, itemSysDialogs, itemConnect, itemHisdata, itemRecipe})
        RemoveChildren(branch);
    treePrj->collapseAll();
}

void PrjManagerForm::Retranslate()
{
    if (g_CurLang == QLatin1String("English")) {
        setWindowTitle(QStringLiteral("Project Manager"));
        itemHMIPrj->setText(0, g_PrjOpened ? g_PrjName : QStringLiteral("HMI Project"));
        itemFrames->setText(0, QStringLiteral("Project Frame"));
        itemDialogs->setText(0, QStringLiteral("Project Window"));
        itemSysDialogs->setText(0, QStringLiteral("System Dialog"));
        itemGlobalMacro->setText(0, QStringLiteral("Global Macro"));
        itemConnect->setText(0, QStringLiteral("Link"));
        itemSettings->setText(0, QStringLiteral("Setting"));
        itemMultiLang->setText(0, QStringLiteral("Multi-Language"));
        itemHMIParam->setText(0, QStringLiteral("HMI Configuration"));
        itemHMIStatus->setText(0, QStringLiteral("HMI Status"));
        itemPLCControl->setText(0, QStringLiteral("PLC Control"));
        itemClockSync->setText(0, QStringLiteral("Time Synchronization"));
        itemPrjEncrypt->setText(0, QStringLiteral("Project Protect"));
        itemLogVar->setText(0, QStringLiteral("Log Variable Table"));
        itemTextLib->setText(0, QStringLiteral("Text Library"));
        itemHisdata->setText(0, QStringLiteral("Historical Data"));
        itemAlarm->setText(0, QStringLiteral("Alarm"));
        itemRecipe->setText(0, QStringLiteral("Recipe"));
        return;
    }
    // The form's own texts through the installed translators; the root
    // then gets back the project's name.
    ui->retranslateUi(this);
    itemHMIPrj->setText(0, g_PrjOpened ? g_PrjName : EmptyRootText());
}

void PrjManagerForm::keyPressEvent(QKeyEvent* event)
{
    // While a save or build runs the project must not change.
    if (!ProjectBusyGuard::IsBusy())
        EmitKeyCommand(event);
    QWidget::keyPressEvent(event);
}

void PrjManagerForm::EmitKeyCommand(const QKeyEvent* event)
{
    const QList<QTreeWidgetItem*> selected = treePrj->selectedItems();
    const int key = event->key();
    if (key == Qt::Key_Delete && !selected.isEmpty()) {
        QTreeWidgetItem* parent = selected.first()->parent();
        const bool sameParent = std::all_of(selected.begin(), selected.end(),
                                            [parent](QTreeWidgetItem* item) { return item->parent() == parent; });
        if (sameParent && parent == itemFrames)
            Q_EMIT deleFrameForm();
        else if (sameParent && parent == itemDialogs)
            Q_EMIT delePopupForm();
    } else if (key == Qt::Key_C && event->modifiers() == Qt::ControlModifier && selected.size() == 1) {
        if (selected.first()->parent() == itemFrames)
            Q_EMIT pasteFrameForm();
        else
            Q_EMIT pastePopupForm();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selected.size() == 1) {
        Q_EMIT treePrj->itemDoubleClicked(selected.first(), 0);
    }
}

void PrjManagerForm::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const QList<QTreeWidgetItem*> selected = treePrj->selectedItems();
        if (selected.size() == 1)
            Q_EMIT treePrj->itemClicked(selected.first(), 0);
    }
    QWidget::keyReleaseEvent(event);
}

bool PrjManagerForm::eventFilter(QObject* watched, QEvent* event)
{
    // Delete and Ctrl+C on the tree are the tree's commands: they neither
    // trigger the main window's shortcuts for the scene's objects nor reach
    // the tree's own handling (keyboard search, copying the row's text).
    const QEvent::Type type = event->type();
    if (watched == treePrj && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const bool treeKey = keyEvent->key() == Qt::Key_Delete
            || (keyEvent->key() == Qt::Key_C && keyEvent->modifiers() == Qt::ControlModifier);
        if (treeKey) {
            if (type == QEvent::KeyPress)
                keyPressEvent(keyEvent);
            keyEvent->accept();   // handled here: not handed on to the dock again
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
