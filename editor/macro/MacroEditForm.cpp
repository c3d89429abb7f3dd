/*
 * Builds the macro dialog, lays out its widgets and moves one macro at a time between the set and
 * the code editor. ShowMacro loads a macro into the view, and m_CurKind with m_CurIndex names the
 * list element it came from. The editor's enabled state is the flag for "a macro is shown", which
 * MacroShown reads and the save path relies on. Before the view is replaced or the window closes
 * through OK or its close button, AskSave compares the view with the stored element and may call
 * the save slot. Writes into the set are made under g_MacroMutex, because a background check may
 * be reading it.
 */
#include "MacroEditForm.h"
#include "ui_macroeditform.h"

#include "EditorGlobals.h"
#include "HelpLauncher.h"
#include "MacroData.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

namespace MacroEditFormTexts {
const char* const HelpTopic = "Macro/MacroEditForm.htm";
}

MacroEditForm::MacroEditForm(MacroData* set, bool global, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MacroEditForm)
    , m_Editor(new QsciScintilla(this))
    , m_MacroData(set)
    , m_ToolBar(new QToolBar(this))
    , m_TreeMenu(new QMenu(this))
    , m_VarMenu(new QMenu(this))
    , m_Global(global)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(660, 450);
    // Cleared here so that the flag tells only of this window's work. A save and a delete through
    // the toolbar set it to true again.
    m_MacroData->changed = false;
    InitEditor();
}

MacroEditForm::~MacroEditForm()
{
    delete ui;
}

void MacroEditForm::InitEditor()
{
    InitToolBar();
    // Each table fills its page of the tab widget, whatever height the
    // style gives the row of tabs: no row is ever hidden below the page.
    for (QTableWidget* table : {static_cast<QTableWidget*>(ui->tableMacroVar),
                                static_cast<QTableWidget*>(ui->tableInfoOutput)}) {
        auto* fill = new QVBoxLayout(table->parentWidget());
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(table);
    }
    ui->tableMacroVar->setColumnWidth(0, 120);
    ui->tableMacroVar->setColumnWidth(1, 120);
    ui->tableMacroVar->setColumnWidth(2, 120);
    ui->tableMacroVar->setColumnWidth(3, 100);
    ui->tableMacroVar->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tableMacroVar->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The table starts disabled, like the editor and three of the tool buttons; ShowMacro enables
    // them together once there is a macro to work on.
    ui->tableMacroVar->setEnabled(false);
    InitCodeEditor();
    InitMacroTree();
    LoadSystemFunctions();
    InitTreeActions();
    InitVarActions();

    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    ui->BtnBox->button(QDialogButtonBox::Help)->setText(tr("帮助"));
    Utility::AdjustChildrenSize(this);

    connect(ui->treeMacroList, &QTreeWidget::itemDoubleClicked, this, &MacroEditForm::treeMacroListDoubleClicked);
    connect(ui->treeMacroList, &QTreeWidget::itemClicked, this, &MacroEditForm::treeMacroListClicked);
    connect(ui->treeMacroList, &QWidget::customContextMenuRequested, this,
            &MacroEditForm::OnTreeMacroListContextMenuRequested);
    connect(ui->treeSystemMacroList, &QTreeWidget::itemDoubleClicked, this,
            &MacroEditForm::treeSystemMacroListDoubleClicked);
    connect(ui->tableMacroVar, &QTableWidget::cellDoubleClicked, this, &MacroEditForm::tableMacroVarDoubleClicked);
    connect(ui->tableMacroVar, &QWidget::customContextMenuRequested, this,
            &MacroEditForm::tableMacroVarContextMenuRequested);
    connect(ui->tableInfoOutput, &QTableWidget::cellDoubleClicked, this, &MacroEditForm::tableInfoOutputDoubleClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &MacroEditForm::accept);
    // Cancel goes straight to QDialog::reject, so unsaved edits are dropped without the save
    // question. OK goes through the overridden accept, which asks.
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &MacroEditForm::btnHelpClicked);
}

void MacroEditForm::InitToolBar()
{
    // One row describes one tool button. `action` is the address of the member pointer, which the
    // loop below fills with the new QAction, so the members are null until the loop has run.
    struct ToolAction
    {
        QAction** action;
        const char* name;
        const char* icon;
        QString text;
        QString tip;
        QKeySequence key;
        void (MacroEditForm::*slot)();
    };
    const ToolAction actions[] = {
        {&m_ActNewMacro, "actNewMacro", ":/miscellaneous/newmacro", tr("新建宏指令"), tr("新建宏指令"),
         QKeySequence::New, &MacroEditForm::actNewMacro_triggered},
        {&m_ActSaveMacro, "actSaveMacro", ":/miscellaneous/savemacro", tr("保存宏指令"), tr("保存宏指令"),
         QKeySequence::Save, &MacroEditForm::actSaveMacro_triggered},
        {&m_ActDelMacro, "actDelMacro", ":/miscellaneous/delmacro", tr("删除宏指令"), tr("删除宏指令"),
         QKeySequence::DeleteEndOfWord, &MacroEditForm::actDelMacro_triggered},
        {&m_ActCheckSyntax, "actCheckMacroSyntax", ":/miscellaneous/macrosyntax", tr("语法检查"),
         tr("检查宏指令语法"), QKeySequence(), &MacroEditForm::actCheckMacroSyntax_triggered},
    };
    for (const ToolAction& entry : actions) {
        auto* action = new QAction(QIcon(QString::fromLatin1(entry.icon)), entry.text, this);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setToolTip(entry.tip);
        action->setShortcut(entry.key);
        connect(action, &QAction::triggered, this, entry.slot);
        m_ToolBar->addAction(action);
        *entry.action = action;
    }
    // These three act on the shown macro, and none is shown yet. The button for a new macro stays
    // enabled, since it needs no current one.
    for (QAction* action : {m_ActSaveMacro, m_ActDelMacro, m_ActCheckSyntax})
        action->setEnabled(false);
}

void MacroEditForm::InitCodeEditor()
{
    m_Editor->setObjectName(QStringLiteral("codeEditor"));
    m_Editor->setTabWidth(4);
    m_Editor->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    auto* lexer = new QsciLexerCPP(m_Editor, false);
    m_Editor->setLexer(lexer);
    const QFont marginFont(QStringLiteral("Times New Roman"), 10);
    m_Editor->setMarginsFont(marginFont);
    m_Editor->setMarginType(0, QsciScintilla::NumberMargin);
    // The margin is as wide as four digits in the margin's own font, enough for line numbers up to
    // 9999.
    m_Editor->setMarginWidth(0, QFontMetrics(marginFont).horizontalAdvance(QStringLiteral("0000")));
    m_Editor->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, 65001);
    // An empty list of names for the completion: preparing it would start a
    // worker thread for nothing, which a window closed at once outlives.
    new QsciAPIs(lexer);
    m_Editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    m_Editor->setAutoCompletionCaseSensitivity(true);
    // The completion list opens after the first typed character. With no names in the API list,
    // its proposals come from words already in the text.
    m_Editor->setAutoCompletionThreshold(1);
    m_Editor->setAutoIndent(true);
    m_Editor->setIndentationGuides(true);
    m_Editor->setCaretLineVisible(true);
    m_Editor->setMarginsBackgroundColor(QColor(240, 240, 240));
    m_Editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    m_Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Disabling the editor is more than looks: MacroShown reads this state, so from here until the
    // first ShowMacro nothing counts as shown.
    m_Editor->setEnabled(false);
}

void MacroEditForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutWidgets();
}

// Places everything by hand from the window size. At the minimum of 660 x 450, a is 493 and b is
// 121: the tabs end at y = 156, the editor runs from 166 to 440, and the right column starts at x
// = 513 and is 132 wide. The system function tree gets h - b - 220 = 109 pixels there, so a
// smaller minimum size soon squeezes it to nothing.
void MacroEditForm::LayoutWidgets()
{
    const int w = width();
    const int h = height();
    const int a = int(w * 0.7478260869565218);
    const int b = int(h * 0.2702702702702703);
    ui->tabVarAndInfo->setGeometry(10, 10, a, b + 25);
    m_Editor->setGeometry(10, b + 45, a, h - b - 55);
    ui->treeMacroList->setGeometry(a + 20, 30, w - a - 35, b);
    m_ToolBar->setGeometry(a + 20, b + 40, w - a - 35, 35);
    ui->treeSystemMacroList->setGeometry(a + 20, b + 80, w - a - 35, h - b - 220);
    ui->BtnBox->setGeometry(w - 110, h - 110, 91, 91);
    ui->lbCurMacro->setGeometry(w / 2, 10, 100, 12);
    ui->editCurMacro->setGeometry(w / 2 + 100, 10, 100, 20);
}

// The editor may hold CRLF line ends while stored sources use LF. Without the replacement an
// untouched macro could differ from its source and raise the save question.
QString MacroEditForm::EditorText() const
{
    QString text = m_Editor->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Any code that enables or disables the editor also changes this answer. Qt reports a widget as
// disabled while one of its ancestors is, too.
bool MacroEditForm::MacroShown() const
{
    return m_Editor->isEnabled();
}

// Variable edits are tracked by a flag, the source by comparing it with the stored element, so
// text that is typed and then undone counts as unchanged. An index outside the list yields false,
// as there is nothing to compare with.
bool MacroEditForm::IsMacroChanged() const
{
    if (m_VarsChanged)
        return true;
    const QList<StcMacro>* list = m_MacroData->ListOf(m_CurKind);
    if (!list || m_CurIndex < 0 || m_CurIndex >= list->size())
        return false;
    return list->at(m_CurIndex).source != EditorText();
}

// Returns true for No as well as Yes: the caller goes on, and after No the edits last only until
// the view is refilled or closed. Must run while m_CurKind and m_CurIndex still name the shown
// macro, because Yes saves to that place.
bool MacroEditForm::AskSave(SavePrompt prompt)
{
    if (!MacroShown() || !IsMacroChanged())
        return true;
    const QString text = prompt == SavePrompt::ShowOther ? tr("当前宏指令已发生改变，是否保存!")
                                                         : tr("当前宏指令已发生改变，是否保存?");
    // Only closing offers Cancel, so the callers that switch or create macros can ignore the
    // result.
    const QMessageBox::StandardButtons buttons = prompt == SavePrompt::Closing
        ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
        : QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButton answer = UiService::Question(this, tr("询问"), text, buttons);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        actSaveMacro_triggered();
    return true;
}

// Fills the view but leaves m_CurKind and m_CurIndex alone; the caller sets them right afterwards,
// or a save would write this text over another macro.
void MacroEditForm::ShowMacro(const StcMacro& macro)
{
    if (!MacroShown()) {
        ui->tableMacroVar->setEnabled(true);
        m_Editor->setEnabled(true);
        for (QAction* action : {m_ActSaveMacro, m_ActDelMacro, m_ActCheckSyntax})
            action->setEnabled(true);
    }
    FillVarTable(macro.vars);
    m_Editor->setText(macro.source);
    // The number is padded to at least two digits: number 5 named "Pump" shows as "05:Pump", while
    // number 120 keeps its three digits.
    ui->editCurMacro->setText(QStringLiteral("%1:").arg(int(macro.number), 2, 10, QLatin1Char('0')) + macro.name);
}

// Leaves m_CurKind and m_CurIndex at their old values. They must not be used until MacroShown is
// true again, which is why saving and deleting test it first.
void MacroEditForm::ClearMacroView()
{
    FillVarTable({});
    m_Editor->clear();
    ui->editCurMacro->clear();
    ui->tableMacroVar->setEnabled(false);
    m_Editor->setEnabled(false);
    for (QAction* action : {m_ActSaveMacro, m_ActDelMacro, m_ActCheckSyntax})
        action->setEnabled(false);
}

void MacroEditForm::actSaveMacro_triggered()
{
    QList<StcMacro>* list = m_MacroData->ListOf(m_CurKind);
    if (!MacroShown() || !list || m_CurIndex < 0 || m_CurIndex >= list->size())
        return;
    // Starts from the stored element and replaces only variables and source, so properties changed
    // through EditMacroProperties while the macro was open survive the save.
    StcMacro macro = list->at(m_CurIndex);
    macro.vars = m_Vars;
    macro.source = EditorText();
    {
        // a background check may be reading the set
        QMutexLocker locker(&g_MacroMutex);
        (*list)[m_CurIndex] = macro;
    }
    m_VarsChanged = false;
    // The mutex is already released here; holding it across a modal message would block a
    // background check until the user answers.
    UiService::Information(this, tr("提示"), tr("保存成功!"));
    m_MacroData->changed = true;
    QNProject::SetModified(1, true);
}

// Checks the text in the editor, unsaved edits included, and stores nothing. The mutex covers just
// the check itself and is free again before the result is displayed.
void MacroEditForm::actCheckMacroSyntax_triggered()
{
    QString result;
    {
        QMutexLocker locker(&g_MacroMutex);
        Utility::CheckMacroSyntax(m_Editor->text(), result);
    }
    ui->tabVarAndInfo->setCurrentIndex(1);
    Utility::ShowCheckResult(ui->tableInfoOutput, result);
}

void MacroEditForm::btnSyntaxCheckClicked()
{
    actCheckMacroSyntax_triggered();
}

void MacroEditForm::tableInfoOutputDoubleClicked(int row, int /*column*/)
{
    const QTableWidgetItem* item = ui->tableInfoOutput->item(row, 0);
    if (!item)
        return;
    const QString text = item->text();
    // "12:5: error: ..." names line 12; a message without a column names no
    // place to go to.
    for (const QString& word : {QStringLiteral("error"), QStringLiteral("warning")}) {
        const int withColumn = text.indexOf(QRegularExpression(QStringLiteral("[0-9]*:[0-9]*: ") + word + ':'));
        if (withColumn < 0)
            continue;
        // Finds where the column starts. For "12:5: error: ..." withColumn is 0 and lineEnd is 3,
        // so the two characters before the colon, "12", give the line.
        const int lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[0-9]*: ") + word + ':'));
        const int line = text.mid(withColumn, lineEnd - withColumn - 1).toInt();
        m_Editor->setFocus();
        m_Editor->setCursorPosition(line - 1, 0);
    }
}

void MacroEditForm::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QString::fromLatin1(MacroEditFormTexts::HelpTopic), this);
}

void MacroEditForm::accept()
{
    if (AskSave(SavePrompt::Closing))
        QDialog::accept();
}

// Handles the window's own close button; ignoring the event keeps the window, and the edits in it,
// open after Cancel.
void MacroEditForm::closeEvent(QCloseEvent* event)
{
    if (AskSave(SavePrompt::Closing))
        event->accept();
    else
        event->ignore();
}
