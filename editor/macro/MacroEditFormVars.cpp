// The variables table and the system functions of the macro editor. The
// table shows the working copy of the shown macro's variables; a variable
// made or renamed also changes its declaration line at the head of the
// source.
#include "MacroEditForm.h"
#include "ui_macroeditform.h"

#include "AppPaths.h"
#include "MacroVarDlg.h"
#include "MyTableWidgetItem.h"
#include "SystemMacroFile.h"
#include "UiService.h"
#include "Utility.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace MacroEditFormVars {
const int MaxVariables = 255;

QString DeclarationLine(const StcMacroVar& var)
{
    return Utility::MakeMacroVarDecl(var.dataType, var.name) + QStringLiteral(";\n");
}

// Removes the first declaration line, between the source's first line and
// "void macro()", that begins with `head`. Only that line goes: user code
// that happens to begin the same way stays.
QString RemoveDeclaration(const QString& source, const QString& head)
{
    QStringList lines = source.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    const int body = lines.indexOf(QStringLiteral("void macro()"));
    const int end = body < 0 ? lines.size() : body;
    for (int i = 1; i < end; ++i) {
        if (lines.at(i).startsWith(head)) {
            lines.removeAt(i);
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace MacroEditFormVars

void MacroEditForm::InitVarActions()
{
    struct VarAction
    {
        QAction** action;
        const char* name;
        QString text;
        void (MacroEditForm::*slot)();
    };
    const VarAction actions[] = {
        {&m_ActNewVar, "actNewVar", tr("新建变量"), &MacroEditForm::actNewVarTriggered},
        {&m_ActEditVar, "actEditVar", tr("编辑变量"), &MacroEditForm::actEditVarTriggered},
        {&m_ActDelVar, "actDelVar", tr("删除变量"), &MacroEditForm::actDelVarTriggered},
    };
    for (const VarAction& entry : actions) {
        auto* action = new QAction(entry.text, this);
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this, entry.slot);
        m_VarMenu->addAction(action);
        *entry.action = action;
    }
    // the Delete key deletes the current variable wherever the focus is
    m_ActDelVar->setShortcut(QKeySequence(Qt::Key_Delete));
    addAction(m_ActDelVar);
}

bool MacroEditForm::IsNewVarRow(int row) const
{
    return row == ui->tableMacroVar->rowCount() - 1;
}

void MacroEditForm::SetVarRow(int row, const StcMacroVar& var)
{
    QTableWidget* table = ui->tableMacroVar;
    const QString cells[] = {var.name, Utility::GetDataTypeName(var.dataType), Utility::GetAddrText(var.addr),
                             QString::number(var.byteLength), Utility::GetAccessText(var.access)};
    for (int column = 0; column < 5; ++column)
        table->setItem(row, column, new MyTableWidgetItem(cells[column]));
}

void MacroEditForm::InsertVarRow(const StcMacroVar& var)
{
    QTableWidget* table = ui->tableMacroVar;
    const int row = table->rowCount() - 1;
    table->insertRow(row);
    table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    SetVarRow(row, var);
    m_Vars << var;
}

void MacroEditForm::FillVarTable(const QList<StcMacroVar>& vars)
{
    QTableWidget* table = ui->tableMacroVar;
    while (table->rowCount() > 1)
        table->removeRow(0);
    m_Vars.clear();
    for (const StcMacroVar& var : vars)
        InsertVarRow(var);
}

void MacroEditForm::tableMacroVarContextMenuRequested(const QPoint& /*pos*/)
{
    const int row = ui->tableMacroVar->currentRow();
    if (row < 0)
        return;
    const bool newRow = IsNewVarRow(row);
    m_ActNewVar->setEnabled(newRow);
    m_ActEditVar->setEnabled(!newRow);
    m_ActDelVar->setEnabled(!newRow);
    m_VarMenu->exec(QCursor::pos());
    // the Delete key stays with the window
    m_ActDelVar->setEnabled(true);
}

void MacroEditForm::tableMacroVarDoubleClicked(int row, int /*column*/)
{
    if (IsNewVarRow(row))
        actNewVarTriggered();
    else
        EditVariable(row);
}

void MacroEditForm::actNewVarTriggered()
{
    using namespace MacroEditFormVars;
    StcMacroVar request;
    if (UiService::Instance()->Exec(new MacroVarDlg(&request, m_Vars, -1, this)) != QDialog::Accepted)
        return;
    const int count = request.count;
    if (count + m_Vars.size() > MaxVariables) {
        UiService::Warning(this, tr("警告"), tr("一个宏指令中不能超过255个宏变量"));
        return;
    }
    for (int i = 0; i < count; ++i) {
        StcMacroVar var = request;
        if (i > 0) {
            var.name = request.name + QString::number(i);
            QString text;
            if (!Utility::CheckAddrRange(request.addr, uint(i * request.addrInterval), text, 1))
                break;
            var.addr.addrText = text;
        }
        InsertVarRow(var);
        m_Editor->insertAt(DeclarationLine(var), 1, 0);
    }
}

void MacroEditForm::actEditVarTriggered()
{
    const int row = ui->tableMacroVar->currentRow();
    if (row >= 0 && row < m_Vars.size())
        EditVariable(row);
}

void MacroEditForm::EditVariable(int row)
{
    using namespace MacroEditFormVars;
    if (row < 0 || row >= m_Vars.size())
        return;
    const StcMacroVar old = m_Vars.at(row);
    StcMacroVar var = old;
    QString source = EditorText();
    if (UiService::Instance()->Exec(new MacroVarDlg(&var, m_Vars, row, this)) != QDialog::Accepted)
        return;
    SetVarRow(row, var);
    m_Vars[row] = var;
    if (var.name != old.name || var.dataType != old.dataType) {
        source.replace(DeclarationLine(old), DeclarationLine(var));
        m_Editor->setText(source);
    }
    if (var != old)
        m_VarsChanged = true;
}

void MacroEditForm::actDelVarTriggered()
{
    using namespace MacroEditFormVars;
    QTableWidget* table = ui->tableMacroVar;
    const int row = table->currentRow();
    if (row < 0 || row >= m_Vars.size())
        return;
    const StcMacroVar var = m_Vars.at(row);
    const QString declaration = Utility::MakeMacroVarDecl(var.dataType, var.name);
    const QString head = declaration.left(declaration.indexOf(QLatin1Char('=')));
    table->removeRow(row);
    for (int i = 0; i < table->rowCount() - 1; ++i)
        table->setVerticalHeaderItem(i, new QTableWidgetItem(QString::number(i + 1)));
    m_Vars.removeAt(row);
    m_Editor->setText(RemoveDeclaration(EditorText(), head));
    m_VarsChanged = true;
}

void MacroEditForm::LoadSystemFunctions()
{
    for (const SystemMacroFile::Group& group :
         SystemMacroFile::Read(AppPaths::InstalledFile(QStringLiteral("systemMacro.txt")))) {
        auto* node = new QTreeWidgetItem(ui->treeSystemMacroList, {group.name});
        for (const QString& caption : group.captions)
            new QTreeWidgetItem(node, {caption});
        m_SystemFunctions << group.inserts;
    }
}

void MacroEditForm::treeSystemMacroListDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (!item || !item->parent() || !MacroShown())
        return;
    const int group = ui->treeSystemMacroList->indexOfTopLevelItem(item->parent());
    const int function = item->parent()->indexOfChild(item);
    const QString insert = m_SystemFunctions.value(group).value(function);
    int line = 0;
    int column = 0;
    m_Editor->getCursorPosition(&line, &column);
    m_Editor->insertAt(insert, line, column);
}
