// The macro tree of the macro editor: one node per macro kind, the macros
// under it, and making, renaming and deleting macros.
#include "MacroEditForm.h"
#include "ui_macroeditform.h"

#include "CommConnect.h"
#include "EditorGlobals.h"
#include "HConnect.h"
#include "HMI.h"
#include "MacroData.h"
#include "MacroPropDlg.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMutexLocker>

namespace MacroEditFormTree {
const char* const OtherProtocol = "Other Protocol";
// The timer and bit-trigger macros of a set share the numbers 2 to 199.
const int FirstCyclicNumber = 2;
const int LastCyclicNumber = 199;
// The count of numbers from 2 to 199: 199 - 2 + 1 = 198. It has to change together with the two
// limits, and the refusal text in NewMacro spells it out as well.
const int MaxCyclicMacros = 198;

// COM1 and COM2: the second and third connection of the project.
struct SerialPort
{
    QString name;
    bool namesUserProtocol;   // its device maker is the user protocol, switched on or not
    bool runsUserProtocol;    // and the connection is switched on
};

// Returns two entries in every case, COM1 from index 1 and COM2 from index 2. Without a project,
// or with fewer connections, value() gives a null pointer and both flags of that port are false.
QList<SerialPort> SerialPorts()
{
    QList<SerialPort> ports;
    const QList<HConnect*> connects = g_HMI && g_HMI->commConnect ? g_HMI->commConnect->connects : QList<HConnect*>();
    for (int i = 1; i <= 2; ++i) {
        const HConnect* connection = connects.value(i);
        const bool names = connection && connection->firm.contains(QLatin1String(OtherProtocol));
        ports << SerialPort{QStringLiteral("COM%1").arg(i), names, names && connection->enabled};
    }
    return ports;
}
} // namespace MacroEditFormTree

// Builds the nodes so that a macro's position under its node equals its index in the set's list.
// Clicking, editing and deleting all turn positions into indexes, so list and tree must change
// together.
void MacroEditForm::InitMacroTree()
{
    using namespace MacroEditFormTree;
    QTreeWidget* tree = ui->treeMacroList;
    const auto addNode = [tree](const QString& text, int kind) {
        auto* node = new QTreeWidgetItem(tree, {text});
        // The kind is stored on the node alone; KindOf reads it from the parent for a macro.
        node->setData(0, Qt::UserRole, kind);
        return node;
    };
    m_InitNode = addNode(tr("初始化"), StcMacro::Init);
    // The global set gets no close node, so KindNode gives null for that kind and the loop below
    // skips its macros.
    if (!m_Global)
        m_CloseNode = addNode(tr("关闭"), StcMacro::Close);
    m_TimerNode = addNode(tr("定时"), StcMacro::Timer);
    m_BitTriggerNode = addNode(tr("位触发"), StcMacro::BitTrigger);
    for (int kind = StcMacro::Init; kind <= StcMacro::BitTrigger; ++kind) {
        QTreeWidgetItem* node = KindNode(kind);
        for (const StcMacro& macro : *m_MacroData->ListOf(kind)) {
            if (node)
                new QTreeWidgetItem(node, {macro.TreeText(kind)});
        }
    }
    if (m_Global) {
        bool protocolPort = false;
        // A port counts here even when its connection is switched off. With COM1 set to the user
        // protocol but disabled and no protocol kept, the node appears without children.
        for (const SerialPort& port : SerialPorts())
            protocolPort = protocolPort || port.namesUserProtocol;
        // Has to run before the list is tested and shown, since it may add a template for a
        // running port or remove an entry.
        SyncUserProtocolMacros();
        // Protocols kept for their code show too, so that it can be read.
        if (protocolPort || !m_MacroData->protocolMacros.isEmpty()) {
            m_ProtocolNode = addNode(tr("自定义协议"), StcMacro::Protocol);
            for (const StcMacro& macro : qAsConst(m_MacroData->protocolMacros))
                new QTreeWidgetItem(m_ProtocolNode, {macro.name});
        }
    }
    tree->expandAll();
}

void MacroEditForm::SyncUserProtocolMacros()
{
    using namespace MacroEditFormTree;
    QList<StcMacro>& list = m_MacroData->protocolMacros;
    QStringList running;
    for (const SerialPort& port : SerialPorts()) {
        if (port.runsUserProtocol)
            running << port.name;
    }
    // Taken after the ports are read and held to the end, because both loops below may change the
    // list.
    QMutexLocker locker(&g_MacroMutex);
    for (const QString& name : qAsConst(running)) {
        // Protocols are matched by port name, so one that already exists keeps its code and is not
        // replaced by the template.
        const bool present =
            std::any_of(list.cbegin(), list.cend(), [&name](const StcMacro& macro) { return macro.name == name; });
        if (present)
            continue;
        StcMacro macro;
        macro.kind = StcMacro::Protocol;
        // The number is the list's size before the append: starting from an empty list, COM1 gets
        // 0 and COM2 gets 1.
        macro.number = quint8(list.size());
        macro.name = name;
        macro.source = StcMacro::TemplateSource();
        list << macro;
    }
    // A protocol no port runs goes when it holds nothing the user wrote;
    // one with code stays, since removing it here would lose that code
    // unasked: the connection settings ask before they remove it.
    for (int i = 0; i < list.size();) {
        const StcMacro& macro = list.at(i);
        if (running.contains(macro.name)) {
            ++i;
        } else if (!macro.HasUserCode()) {
            list.removeAt(i);
        } else {
            Utility::ShowMessage(tr("自定义协议宏指令 %1 没有启用的串口使用自定义协议，它不会运行。").arg(macro.name), 1);
            ++i;
        }
    }
}

void MacroEditForm::InitTreeActions()
{
    struct KindSlots
    {
        const char* name;
        void (MacroEditForm::*add)();
        void (MacroEditForm::*edit)();
        void (MacroEditForm::*remove)();
    };
    // The rows must stay in the order of the kinds 0 to 3, because the context menu looks its
    // actions up with m_KindActions.at(kind). Within a row the order new, edit, delete is relied
    // on in the same way, as indexes 0, 1 and 2.
    const KindSlots kinds[] = {
        {"Init", &MacroEditForm::actNewInitMacro_triggered, &MacroEditForm::actEditInitMacro_triggered,
         &MacroEditForm::actDelInitMacro_triggered},
        {"Close", &MacroEditForm::actNewCloseMacro_triggered, &MacroEditForm::actEditCloseMacro_triggered,
         &MacroEditForm::actDelCloseMacro_triggered},
        {"Time", &MacroEditForm::actNewTimeMacro_triggered, &MacroEditForm::actEditTimeMacro_triggered,
         &MacroEditForm::actDelTimeMacro_triggered},
        {"BitTrigger", &MacroEditForm::actNewBitTriggerMacro_triggered,
         &MacroEditForm::actEditBitTriggerMacro_triggered, &MacroEditForm::actDelBitTriggerMacro_triggered},
    };
    for (const KindSlots& kind : kinds) {
        const QString name = QString::fromLatin1(kind.name);
        QList<QAction*> actions;
        const std::pair<QString, QString> texts[] = {{tr("新建宏指令"), QStringLiteral("actNew%1Macro")},
                                                     {tr("编辑宏属性"), QStringLiteral("actEdit%1Macro")},
                                                     {tr("删除宏指令"), QStringLiteral("actDel%1Macro")}};
        void (MacroEditForm::*slotsOfKind[])() = {kind.add, kind.edit, kind.remove};
        for (int i = 0; i < 3; ++i) {
            // The tree owns the actions, so clearing the context menu takes them out of it without
            // deleting them.
            auto* action = new QAction(texts[i].first, ui->treeMacroList);
            // "actNew%1Macro" with "Init" gives the object name "actNewInitMacro".
            action->setObjectName(texts[i].second.arg(name));
            connect(action, &QAction::triggered, this, slotsOfKind[i]);
            actions << action;
        }
        m_KindActions << actions;
    }
}

// May return null: for the close kind in the global set, for the protocol kind when no such node
// was made, and for an unknown kind. Callers test the result before they use the node.
QTreeWidgetItem* MacroEditForm::KindNode(int kind) const
{
    switch (kind) {
    case StcMacro::Init:
        return m_InitNode;
    case StcMacro::Close:
        return m_CloseNode;
    case StcMacro::Timer:
        return m_TimerNode;
    case StcMacro::BitTrigger:
        return m_BitTriggerNode;
    case StcMacro::Protocol:
        return m_ProtocolNode;
    default:
        return nullptr;
    }
}

// The tree has two levels, so an item with a parent is a macro and one without is a kind node.
int MacroEditForm::KindOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    const QTreeWidgetItem* node = item->parent() ? item->parent() : item;
    return node->data(0, Qt::UserRole).toInt();
}

// Offers edit and delete on a macro and new on a kind node. The menu is emptied first, as it is
// reused for each request.
void MacroEditForm::OnTreeMacroListContextMenuRequested(const QPoint& pos)
{
    m_TreeMenu->clear();
    const QTreeWidgetItem* item = ui->treeMacroList->itemAt(pos);
    if (!item)
        return;
    // The slots behind the menu take no arguments; this index is how EditMacroProperties and
    // DeleteMacro learn which macro was meant.
    if (item->parent())
        m_ContextIndex = item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    const int kind = KindOf(item);
    // Protocol macros get no menu: SyncUserProtocolMacros creates and removes them to suit the
    // ports. The test also keeps the lookup below within the four rows of m_KindActions.
    if (kind < StcMacro::Init || kind > StcMacro::BitTrigger)
        return;
    const QList<QAction*>& actions = m_KindActions.at(kind);
    if (item->parent()) {
        m_TreeMenu->addAction(actions.at(1));
        m_TreeMenu->addAction(actions.at(2));
    } else {
        m_TreeMenu->addAction(actions.at(0));
    }
    m_TreeMenu->exec(QCursor::pos());
}

void MacroEditForm::treeMacroListClicked(QTreeWidgetItem* item, int /*column*/)
{
    // Asked before anything is replaced, while m_CurKind and m_CurIndex still point at the macro
    // that a Yes has to save. Clicking the shown macro again and answering No loads its stored
    // source back.
    AskSave(SavePrompt::ShowOther);
    if (!item || !item->parent())
        return;
    const int kind = KindOf(item);
    const QList<StcMacro>* list = m_MacroData->ListOf(kind);
    const int position = item->parent()->indexOfChild(item);
    if (!list || position >= list->size())
        return;
    m_ContextIndex = position;
    ShowMacro(list->at(position));
    m_CurKind = kind;
    m_CurIndex = position;
    // Brings the variable table to the front, which a syntax check may have covered with its
    // results.
    ui->tabVarAndInfo->setCurrentIndex(0);
}

void MacroEditForm::treeMacroListDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (!item || !item->parent())
        return;
    const int kind = KindOf(item);
    // Protocol macros are named after their port, and that name is what SyncUserProtocolMacros
    // matches on, so no property dialog opens for them.
    if (kind < StcMacro::Init || kind > StcMacro::BitTrigger)
        return;
    m_ContextIndex = item->parent()->indexOfChild(item);
    EditMacroProperties(kind);
}

// Searches upwards, so gaps left by deleted macros are filled first: with timers 2 and 4 and bit
// trigger 3 the result is 5, and once 3 is deleted it is 3. Both lists are searched because they
// share the numbers.
int MacroEditForm::FreeCyclicNumber() const
{
    using namespace MacroEditFormTree;
    for (int n = FirstCyclicNumber; n <= LastCyclicNumber; ++n) {
        bool taken = false;
        for (const QList<StcMacro>* list : {&m_MacroData->timerMacros, &m_MacroData->bitTriggerMacros}) {
            for (const StcMacro& macro : *list)
                taken = taken || macro.number == n;
        }
        if (!taken)
            return n;
    }
    return -1;
}

// Expects one of the kinds 0 to 3 with a node in the tree. Refusals and a cancelled dialog leave
// the set and the tree as they were, though the save question before them may already have stored
// the shown macro.
void MacroEditForm::NewMacro(int kind)
{
    using namespace MacroEditFormTree;
    const bool cyclic = kind == StcMacro::Timer || kind == StcMacro::BitTrigger;
    AskSave(cyclic ? SavePrompt::NewCyclic : SavePrompt::ShowOther);
    QList<StcMacro>& list = *m_MacroData->ListOf(kind);
    QString refusal;
    if (kind == StcMacro::Init && !list.isEmpty())
        refusal = tr("初始化宏最多只能建立一个!");
    else if (kind == StcMacro::Close && !list.isEmpty())
        refusal = tr("关闭宏最多只能建立一个!");
    else if (cyclic && m_MacroData->timerMacros.size() + m_MacroData->bitTriggerMacros.size() >= MaxCyclicMacros)
        refusal = tr("定时宏和位触发宏的总数不能超过198 !");
    if (!refusal.isEmpty()) {
        UiService::Warning(this, tr("警告"), refusal);
        return;
    }
    StcMacro macro;
    macro.kind = qint8(kind);
    macro.source = StcMacro::TemplateSource();
    // Initialisation has the fixed number 0 and close 1, which is why the shared numbers begin at
    // 2.
    macro.number = kind == StcMacro::Close ? 1 : 0;
    if (cyclic) {
        // Fewer than 198 macros cannot hold all 198 numbers, so past the check above -1 comes back
        // only if the limits stop agreeing with each other.
        const int number = FreeCyclicNumber();
        if (number < 0) {
            UiService::Warning(this, tr("警告"), tr("给宏指令分配ID时发生错误 !"));
            return;
        }
        macro.number = quint8(number);
    }
    // The dialog edits the local macro, which joins the set only once it is accepted.
    if (UiService::Instance()->Exec(new MacroPropDlg(&macro, this)) != QDialog::Accepted)
        return;
    // Appended to the node just as the macro is appended to the list, which keeps position and
    // index equal.
    new QTreeWidgetItem(KindNode(kind), {macro.TreeText(kind)});
    {
        QMutexLocker locker(&g_MacroMutex);
        list << macro;
    }
    ShowMacro(macro);
    m_CurKind = kind;
    // Initialisation and close lists hold a single macro, so its index is 0; a timer or
    // bit-trigger macro is the last of its list.
    m_CurIndex = cyclic ? list.size() - 1 : 0;
}

// Works on the macro last picked in the tree, which need not be the one in the editor. The index
// is checked against both the list and the node, as both are addressed with it.
void MacroEditForm::EditMacroProperties(int kind)
{
    QList<StcMacro>& list = *m_MacroData->ListOf(kind);
    QTreeWidgetItem* node = KindNode(kind);
    if (!node || m_ContextIndex < 0 || m_ContextIndex >= list.size() || m_ContextIndex >= node->childCount())
        return;
    // A copy, so cancelling changes nothing. Its source is the stored one; unsaved text in the
    // editor takes no part.
    StcMacro macro = list.at(m_ContextIndex);
    if (UiService::Instance()->Exec(new MacroPropDlg(&macro, this)) != QDialog::Accepted)
        return;
    node->child(m_ContextIndex)->setText(0, macro.TreeText(kind));
    // Locked only after the dialog has closed, so that a background check does not wait for the
    // user.
    QMutexLocker locker(&g_MacroMutex);
    list[m_ContextIndex] = macro;
}

void MacroEditForm::DeleteMacro(int kind)
{
    QList<StcMacro>& list = *m_MacroData->ListOf(kind);
    QTreeWidgetItem* node = KindNode(kind);
    if (!node || m_ContextIndex < 0 || m_ContextIndex >= list.size() || m_ContextIndex >= node->childCount())
        return;
    if (UiService::Question(this, tr("询问"), tr("是否确定删除选中的宏指令? 删除后将不可恢复!"))
        != QMessageBox::Yes)
        return;
    // takeChild hands the item over to the caller, so it has to be deleted here.
    delete node->takeChild(m_ContextIndex);
    {
        QMutexLocker locker(&g_MacroMutex);
        list.removeAt(m_ContextIndex);
    }
    // With the macro at index 3 shown, deleting index 1 makes m_CurIndex 2, deleting 3 empties the
    // view and deleting 4 changes nothing. Indexes count per kind, so a deletion in another kind
    // does not matter.
    if (MacroShown() && m_CurKind == kind) {
        // The shown macro keeps its place in the editor: a macro before it
        // moves it one place up, so that a later save or delete still
        // addresses it.
        if (m_CurIndex == m_ContextIndex)
            ClearMacroView();
        else if (m_ContextIndex < m_CurIndex)
            --m_CurIndex;
    }
    QNProject::SetModified(1, true);
}

// The selected item decides the kind, whether it is the kind node or a macro under it; with no
// selection an initialisation macro is made. With a protocol selected nothing happens.
void MacroEditForm::actNewMacro_triggered()
{
    const QList<QTreeWidgetItem*> selected = ui->treeMacroList->selectedItems();
    const int kind = selected.isEmpty() ? int(StcMacro::Init) : KindOf(selected.first());
    if (kind >= StcMacro::Init && kind <= StcMacro::BitTrigger && KindNode(kind))
        NewMacro(kind);
}

// Deletes the macro in the editor, found through m_CurKind and m_CurIndex, whereas DeleteMacro
// goes by m_ContextIndex. No index needs shifting afterwards, because the shown macro is the one
// that went.
void MacroEditForm::actDelMacro_triggered()
{
    if (m_CurKind == StcMacro::Protocol || !MacroShown())
        return;
    QList<StcMacro>& list = *m_MacroData->ListOf(m_CurKind);
    QTreeWidgetItem* node = KindNode(m_CurKind);
    if (!node || m_CurIndex < 0 || m_CurIndex >= list.size())
        return;
    if (UiService::Question(this, tr("询问"), tr("是否确定删除当前宏指令? 删除后将不可恢复!")) != QMessageBox::Yes)
        return;
    m_MacroData->changed = true;
    delete node->takeChild(m_CurIndex);
    {
        QMutexLocker locker(&g_MacroMutex);
        list.removeAt(m_CurIndex);
    }
    ClearMacroView();
    QNProject::SetModified(1, true);
}

// The menu slots from here on bind a fixed kind to the shared methods, since QAction::triggered
// carries none. New needs just the kind; edit and delete also depend on the m_ContextIndex set
// when the menu opened.
void MacroEditForm::actNewInitMacro_triggered()
{
    NewMacro(StcMacro::Init);
}

void MacroEditForm::actEditInitMacro_triggered()
{
    EditMacroProperties(StcMacro::Init);
}

void MacroEditForm::actDelInitMacro_triggered()
{
    DeleteMacro(StcMacro::Init);
}

// Reached from the menu of the close node, which exists only for a set that is not global.
void MacroEditForm::actNewCloseMacro_triggered()
{
    NewMacro(StcMacro::Close);
}

void MacroEditForm::actEditCloseMacro_triggered()
{
    EditMacroProperties(StcMacro::Close);
}

void MacroEditForm::actDelCloseMacro_triggered()
{
    DeleteMacro(StcMacro::Close);
}

void MacroEditForm::actNewTimeMacro_triggered()
{
    NewMacro(StcMacro::Timer);
}

void MacroEditForm::actEditTimeMacro_triggered()
{
    EditMacroProperties(StcMacro::Timer);
}

void MacroEditForm::actDelTimeMacro_triggered()
{
    DeleteMacro(StcMacro::Timer);
}

// The number comes from the pool shared with the timers: with one timer at 2, the first
// bit-trigger macro gets 3.
void MacroEditForm::actNewBitTriggerMacro_triggered()
{
    NewMacro(StcMacro::BitTrigger);
}

void MacroEditForm::actEditBitTriggerMacro_triggered()
{
    EditMacroProperties(StcMacro::BitTrigger);
}

// Frees the macro's number, which the next new timer or bit-trigger macro may take over.
void MacroEditForm::actDelBitTriggerMacro_triggered()
{
    DeleteMacro(StcMacro::BitTrigger);
}
