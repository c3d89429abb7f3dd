#include "RecipeEditor.h"

#include "BoxButtons.h"
#include "KeyBuff.h"
#include "KeyboardForm.h"
#include "MyPushButton.h"
#include "NumberKey.h"
#include "PublicFnc.h"
#include "PyKeyBoard.h"
#include "RecipeValueText.h"
#include "SpcData.h"
#include "WinControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace RecipeEditorParts {

constexpr int MinimumColumnWidth = 100;
// Ratios are added only while a group has fewer.
constexpr int MaxRatios = Recipe::MaxRatios;
// Adding is refused from this use of the database's file system on.
constexpr int FullStorage = 95;

QFont NumberFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(16);
    return font;
}

} // namespace RecipeEditorParts

using namespace RecipeEditorParts;

// The steps at the end depend on each other: InitUi fills the table that LayoutControl creates
// from the group copied before, and BuildConnects needs the buttons. The language indexes the
// arrays of names, so one out of range falls back to 0.
RecipeEditor::RecipeEditor(Recipe& store, quint16 group, quint8 language, bool exchanged, QWidget* parent)
    : QWidget(parent)
    , m_Store(store)
    , m_Group(group)
    , m_Language(language < StcRecipeParam::LanguageCount ? language : 0)
    , m_Exchanged(exchanged)
{
    setAutoFillBackground(true);
    // A plain QWidget subclass paints a style sheet's background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
    m_Copy = m_Store.GroupCopy(group);
    LayoutControl();
    InitUi();
    BuildConnects();
}

RecipeEditor::~RecipeEditor() = default;

QString RecipeEditor::Text(const char* english, const char* chinese) const
{
    return m_English ? QString::fromUtf8(english) : QString::fromUtf8(chinese);
}

// Sets m_English first, because Text chooses the captions by it.
void RecipeEditor::LayoutControl()
{
    m_English = PublicFnc::GetSysLanguage() == QLatin1String("English");
    m_Table = new QTableWidget(this);
    m_Table->setObjectName(QStringLiteral("recipe"));
    struct Caption
    {
        const char* name;
        const char* english;
        const char* chinese;
    };
    // The order is shared with the handlers in BuildConnects, which pairs buttons and slots by
    // position: a caption added, removed or moved here needs the same change there.
    const Caption captions[] = {
        {"add", "Add", "增加"},
        {"delete", "Delete", "删除"},
        {"copy", "Copy", "复制"},
        {"towardsStart", m_Exchanged ? "TurnUp" : "TurnLeft", m_Exchanged ? "上移" : "左移"},
        {"towardsEnd", m_Exchanged ? "TurnDown" : "TurnRight", m_Exchanged ? "下移" : "右移"},
        {"save", "Save", "保存"},
        {"exit", "Quit", "退出"},
    };
    m_ButtonBox = new QGroupBox(this);
    auto* buttons = new QVBoxLayout(m_ButtonBox);
    for (const Caption& caption : captions) {
        // Made without a parent; adding it to the layout hands it to the group box, which then
        // owns it.
        auto* button = new MyPushButton;
        button->setObjectName(QLatin1String(caption.name));
        button->setText(Text(caption.english, caption.chinese));
        buttons->addWidget(button);
        m_Buttons.append(button);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_Table);
    layout->addWidget(m_ButtonBox);
}

// Counts the line of names too: three ratios give 4, and the last ratio is on line RatioLines() -
// 1.
int RecipeEditor::RatioLines() const
{
    return m_Exchanged ? m_Table->rowCount() : m_Table->columnCount();
}

// Null where the table has no item yet, so callers check before reading the text.
QTableWidgetItem* RecipeEditor::Cell(int ratioLine, int elementLine) const
{
    return m_Exchanged ? m_Table->item(ratioLine, elementLine) : m_Table->item(elementLine, ratioLine);
}

// Reuses an item that is there, which keeps its alignment; a new one is centred and then belongs
// to the table.
void RecipeEditor::SetCell(int ratioLine, int elementLine, const QString& text)
{
    if (QTableWidgetItem* item = Cell(ratioLine, elementLine)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (m_Exchanged)
        m_Table->setItem(ratioLine, elementLine, item);
    else
        m_Table->setItem(elementLine, ratioLine, item);
}

void RecipeEditor::SetRatioHeader(int ratioLine)
{
    auto* item = new QTableWidgetItem(QString::number(ratioLine - 1));
    item->setFont(NumberFont());
    item->setTextAlignment(Qt::AlignCenter);
    if (m_Exchanged)
        m_Table->setVerticalHeaderItem(ratioLine, item);
    else
        m_Table->setHorizontalHeaderItem(ratioLine, item);
}

void RecipeEditor::UpdateRatioNumbers()
{
    for (int line = 1; line < RatioLines(); ++line)
        SetRatioHeader(line);
}

void RecipeEditor::FitColumns()
{
    m_Table->resizeColumnsToContents();
    for (int c = 0; c < m_Table->columnCount(); ++c) {
        if (m_Table->columnWidth(c) < MinimumColumnWidth)
            m_Table->setColumnWidth(c, MinimumColumnWidth);
    }
}

// The data is one flat list, ratio after ratio, each of the same number of words. With 10 words
// per ratio, an element at offset 3 starts for ratio 2 (counted from 0) at word 3 + 10 * 2 = 23.
// Adding, deleting and moving ratios must keep this spacing.
int RecipeEditor::FirstWord(int ratio, int element) const
{
    return m_Copy.elements.at(element).DataOffset + WordsPerRatio() * ratio;
}

// The lookups by value() give 0 for an element whose type or digits are not listed, where at()
// would not allow a missing entry.
QString RecipeEditor::GetRecipeData(int index, int element) const
{
    return RecipeValueText::Text(m_Copy.data, index, m_Copy.dataTypes.value(element, 0),
                                 m_Copy.totalDigits.value(element), m_Copy.fractionDigits.value(element));
}

void RecipeEditor::SetRecipeData(int index, int element, QString& text)
{
    RecipeValueText::Store(m_Copy.data, index, m_Copy.dataTypes.value(element, 0), m_Copy.totalDigits.value(element),
                           text);
}

void RecipeEditor::InitUi()
{
    // The table's own editing is off, so that entries come only through the keyboards and their
    // update slots, which keep m_Copy in step.
    m_Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_Table->horizontalHeader()->setHighlightSections(false);
    m_Table->verticalHeader()->setHighlightSections(false);
    const int ratios = m_Copy.ratioCount;
    const int elements = m_Copy.elements.size();
    // One line more than there are ratios or elements, for the names: 3 ratios of 5 elements make
    // 4 rows by 6 columns when exchanged, otherwise 6 rows by 4 columns.
    m_Table->setRowCount(m_Exchanged ? ratios + 1 : elements + 1);
    m_Table->setColumnCount(m_Exchanged ? elements + 1 : ratios + 1);
    if (m_Exchanged) {
        m_Table->horizontalHeader()->hide();
        QHeaderView* numbers = m_Table->verticalHeader();
        numbers->setStyleSheet(
            QStringLiteral("QHeaderView::section{background:white;border:0.5px solid rgb(204,204,204);}"));
        numbers->setMinimumWidth(30);
        numbers->setDefaultAlignment(Qt::AlignCenter);
        numbers->setVisible(m_Copy.showRatioNumbers);
        // Without an item of its own, Qt would label this section "1", beside ratios that count
        // from 0.
        m_Table->setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
    } else {
        m_Table->verticalHeader()->hide();
        m_Table->horizontalHeader()->setVisible(m_Copy.showRatioNumbers);
        m_Table->horizontalHeader()->setMaximumHeight(24);
        m_Table->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    }
    UpdateRatioNumbers();

    SetCell(0, 0, Text("Name", "名称"));
    for (int r = 0; r < ratios; ++r)
        SetCell(r + 1, 0, m_Copy.ratioNames[m_Language].value(r));
    for (int e = 0; e < elements; ++e) {
        SetCell(0, e + 1, m_Copy.elementNames[m_Language].value(e));
        for (int r = 0; r < ratios; ++r)
            SetCell(r + 1, e + 1, GetRecipeData(FirstWord(r, e), e));
    }
    m_Table->horizontalScrollBar()->setStyleSheet(QStringLiteral("min-width: 80px; min-height: 30px"));
    m_Table->verticalScrollBar()->setStyleSheet(QStringLiteral("min-width: 30px; min-height: 80px"));
    FitColumns();
    // The corner counts as the selected cell at the start, which stands for no ratio; filling the
    // table is not a change to save.
    m_Row = m_Column = 0;
    m_Changed = false;
}

void RecipeEditor::BuildConnects()
{
    connect(m_Table, &QTableWidget::cellClicked, this, &RecipeEditor::slotTableRecipeCellClicked);
    // One handler per button, in the order of the captions in LayoutControl. The loop runs over
    // the buttons, so a button without an entry here would read past the end of the array.
    void (RecipeEditor::*const handlers[])() = {
        &RecipeEditor::slotBtnAddRatioClicked,       &RecipeEditor::slotBtnDeleteRatioClicked,
        &RecipeEditor::slotBtnCopyRatioClicked,      &RecipeEditor::slotBtnMoveTowardsStartClicked,
        &RecipeEditor::slotBtnMoveTowardsEndClicked, &RecipeEditor::slotBtnSaveClicked,
        &RecipeEditor::slotBtnExitClciked,
    };
    for (int b = 0; b < m_Buttons.size(); ++b)
        connect(m_Buttons.at(b), &MyPushButton::ExecFunction, this, handlers[b]);
}

// Undoes all that BuildConnects connects. The two must alternate: connecting twice would run each
// slot twice per touch.
void RecipeEditor::Disconnects()
{
    disconnect(m_Table, &QTableWidget::cellClicked, this, &RecipeEditor::slotTableRecipeCellClicked);
    // The null slot cuts whatever slot of the editor the button's signal is connected to, so the
    // table of handlers is not needed here.
    for (MyPushButton* button : qAsConst(m_Buttons))
        disconnect(button, &MyPushButton::ExecFunction, this, nullptr);
}

// Fills format with the limits a number keyboard gets for a value type and returns true; for other
// types it returns false and leaves format as it was. Only type 6 uses decimals.
bool RecipeEditor::NumberFormat(quint8 type, quint8 decimals, StcNumFormat& format)
{
    switch (type) {
    case 0:
        format = {QStringLiteral("65535"), QStringLiteral("0"), 0, 0, 0, 2};
        return true;
    case 1:
        format = {QStringLiteral("4294967295"), QStringLiteral("0"), 0, 0, 2, 2};
        return true;
    case 2:
        format = {QStringLiteral("32767"), QStringLiteral("-32768"), 0, -32768, 1, 2};
        return true;
    case 3:
        format = {QStringLiteral("2147483647"), QStringLiteral("-2147483648"), 0, qint64(-2147483648LL), 3, 2};
        return true;
    case 4:
        format = {QStringLiteral("9999"), QStringLiteral("0"), 0, 0, 0, 2};
        return true;
    case 5:
        format = {QStringLiteral("99999999"), QStringLiteral("0"), 0, 0, 2, 2};
        return true;
    case 6:
        format = {QStringLiteral("9999999999"), QStringLiteral("-9999999999"), decimals, -1.0e10f, 4, 2};
        return true;
    default:
        return false;
    }
}

// Blocks until the keyboard closes. The entry arrives during exec through InputString, so the
// caller must connect that signal first. As the table is disconnected meanwhile, m_Row and
// m_Column still name the touched cell when the update slot reads them. A widget that is not a
// dialog is not run.
void RecipeEditor::RunKeyboard(QWidget* keyboard)
{
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(keyboard);
    if (!dialog)
        return;
    KeyboardForm::CentreOver(dialog, this);
    // touches on the table or the buttons behind it wait for the keyboard
    Disconnects();
    dialog->exec();
    BuildConnects();
}

void RecipeEditor::slotTableRecipeCellClicked(qint32 row, qint32 column)
{
    if (row != m_Row || column != m_Column) {
        // the first touch on a cell only selects it
        m_Row = row;
        m_Column = column;
        return;
    }
    // The corner holds the caption of the names and takes no entry.
    if (row == 0 && column == 0)
        return;
    PublicFnc::TouchBell();
    // Names, of ratios or elements alike, are text; a value's keyboard depends on the type of its
    // element.
    if (row == 0 || column == 0) {
        auto* keyboard = new PyKeyBoard(this);
        connect(keyboard, &PyKeyBoard::InputString, this, &RecipeEditor::slotTableTitleUpdate);
        RunKeyboard(keyboard);
    } else {
        const int element = ElementLineOf(row, column) - 1;
        const quint8 type = m_Copy.dataTypes.value(element, 0);
        StcNumFormat format;
        // Type 8 is entered as text and must be caught here, since NumberFormat refuses it.
        if (type == 8) {
            auto* keyboard = new PyKeyBoard(this);
            connect(keyboard, &PyKeyBoard::InputString, this, &RecipeEditor::slotTableRecipeDataUpDate);
            RunKeyboard(keyboard);
        } else if (NumberFormat(type, quint8(m_Copy.fractionDigits.value(element)), format)) {
            auto* keyboard = new NumberKey(format, this);
            connect(keyboard, &NumberKey::InputString, this, &RecipeEditor::slotTableRecipeDataUpDate);
            RunKeyboard(keyboard);
        } else {
            // a type without a value takes no entry
            return;
        }
    }
    FitColumns();
}

void RecipeEditor::slotTableTitleUpdate(QString name)
{
    const int ratioLine = RatioLineOf(m_Row, m_Column);
    const int elementLine = ElementLineOf(m_Row, m_Column);
    if (elementLine == 0 && ratioLine >= 1 && ratioLine < RatioLines()) {
        QStringList& names = m_Copy.ratioNames[m_Language];
        while (names.size() < ratioLine)
            names.append(QString());
        names[ratioLine - 1] = name;
    } else if (ratioLine == 0 && elementLine >= 1 && elementLine <= m_Copy.elements.size()) {
        QStringList& names = m_Copy.elementNames[m_Language];
        while (names.size() < elementLine)
            names.append(QString());
        names[elementLine - 1] = name;
    } else {
        return;
    }
    SetCell(ratioLine, elementLine, name);
    m_Changed = true;
}

void RecipeEditor::slotTableRecipeDataUpDate(QString text)
{
    const int ratio = RatioLineOf(m_Row, m_Column) - 1;
    const int element = ElementLineOf(m_Row, m_Column) - 1;
    if (ratio < 0 || element < 0 || element >= m_Copy.elements.size())
        return;
    m_Changed = true;
    const int index = FirstWord(ratio, element);
    SetRecipeData(index, element, text);
    // the value as it is held: an entry that did not convert changed nothing
    SetCell(ratio + 1, element + 1, GetRecipeData(index, element));
}

void RecipeEditor::Warn(const QString& text)
{
    BoxButtons::Ask(this, QMessageBox::Warning, Text("Warning", "警告"), text, QMessageBox::Ok, m_English);
}

// The register gets the new count at once, without waiting for the group to be saved.
void RecipeEditor::RatioCountChanged()
{
    m_Changed = true;
    SpcData::Writer(SysReg::RecipeRatioCount, m_Copy.ratioCount);
}

void RecipeEditor::slotBtnAddRatioClicked()
{
    PublicFnc::TouchBell();
    if (!m_Exchanged && PublicFnc::GetUsedCapacityPercentage() >= FullStorage) {
        // asked at this moment: the language may have changed since opening
        const bool english = BoxButtons::English();
        BoxButtons::Ask(this, QMessageBox::Warning, english ? QStringLiteral("Warning") : QStringLiteral("警告"),
                        english ? QStringLiteral("The capacity has reached,Prohibit additional ratios！")
                                : QStringLiteral("数据库容量已满,禁止追加配比！"),
                        QMessageBox::Ok, english);
        return;
    }
    AddRecipeRatio(false);
}

void RecipeEditor::slotBtnCopyRatioClicked()
{
    PublicFnc::TouchBell();
    if (SelectedRatioLine() == 0)
        return;
    AddRecipeRatio(true);
}

// Appends a ratio after the last one, as a copy of the selected ratio or as "New" with zeros, in
// the table, the data and the names of each language.
void RecipeEditor::AddRecipeRatio(bool copy)
{
    if (m_Copy.ratioCount >= MaxRatios) {
        Warn(Text("The number of ratios has reached the upper limit of %1!", "配比数已达上限%1!").arg(MaxRatios));
        return;
    }
    // The new line goes behind all others, so the number of the source line stays valid after the
    // insertion.
    const int source = SelectedRatioLine();
    const int line = RatioLines();
    if (m_Exchanged)
        m_Table->insertRow(line);
    else
        m_Table->insertColumn(line);
    SetRatioHeader(line);
    const int words = WordsPerRatio();
    for (int e = 0; e <= m_Copy.elements.size(); ++e) {
        const QTableWidgetItem* from = copy ? Cell(source, e) : nullptr;
        SetCell(line, e, copy ? (from ? from->text() : QString()) : e == 0 ? QStringLiteral("New") : QStringLiteral("0"));
    }
    const QList<quint16> ratio = copy ? m_Copy.data.mid((source - 1) * words, words) : QList<quint16>();
    // Exactly one ratio's worth is appended even if the source had fewer words, as value() gives 0
    // for those missing; a shorter ratio would break the spacing FirstWord counts on.
    for (int w = 0; w < words; ++w)
        m_Copy.data.append(copy ? ratio.value(w) : 0);
    const QString name = Cell(line, 0)->text();
    for (QStringList& names : m_Copy.ratioNames) {
        // Padding puts the new name at the ratio's own index: with 4 ratios and 2 names, two
        // blanks come first and the name lands at index 4. Each language starts with the name
        // shown in the table.
        while (names.size() < m_Copy.ratioCount)
            names.append(QString());
        names.append(name);
    }
    ++m_Copy.ratioCount;
    RatioCountChanged();
    if (!m_Exchanged)
        m_Table->setColumnWidth(line, MinimumColumnWidth);
}

void RecipeEditor::slotBtnDeleteRatioClicked()
{
    PublicFnc::TouchBell();
    const int line = SelectedRatioLine();
    if (line == 0)
        return;
    if (m_Copy.ratioCount <= 1) {
        Warn(Text("At least one set of recipe data should be retained!", "配方数据需至少保留一组!"));
        return;
    }
    if (m_Exchanged)
        m_Table->removeRow(line);
    else
        m_Table->removeColumn(line);
    const int words = WordsPerRatio();
    const int first = (line - 1) * words;
    for (int w = 0; w < words && first < m_Copy.data.size(); ++w)
        m_Copy.data.removeAt(first);
    for (QStringList& names : m_Copy.ratioNames) {
        if (line - 1 < names.size())
            names.removeAt(line - 1);
    }
    --m_Copy.ratioCount;
    RatioCountChanged();
    // The selected line is gone, so the selection falls back to the line of names, and a further
    // delete needs a ratio selected anew instead of taking the one that moved up.
    if (m_Exchanged)
        m_Row = 0;
    else
        m_Column = 0;
    UpdateRatioNumbers();
}

void RecipeEditor::slotBtnMoveTowardsStartClicked()
{
    PublicFnc::TouchBell();
    if (SelectedRatioLine() >= 2)
        RecipeItemMove(true);
}

void RecipeEditor::slotBtnMoveTowardsEndClicked()
{
    PublicFnc::TouchBell();
    const int line = SelectedRatioLine();
    if (line != 0 && line != RatioLines() - 1)
        RecipeItemMove(false);
}

// Swaps the selected ratio with its neighbour in the table, in the names of each language and in
// the data. The callers have made sure that the neighbour is a ratio, neither the line of names
// nor past the end.
void RecipeEditor::RecipeItemMove(bool towardsStart)
{
    const int line = SelectedRatioLine();
    const int other = towardsStart ? line - 1 : line + 1;
    for (int e = 0; e <= m_Copy.elements.size(); ++e) {
        const QString text = Cell(line, e) ? Cell(line, e)->text() : QString();
        SetCell(line, e, Cell(other, e) ? Cell(other, e)->text() : QString());
        SetCell(other, e, text);
    }
    for (QStringList& names : m_Copy.ratioNames) {
        // A list too short to hold both names is left as it is.
        if (line - 1 < names.size() && other - 1 < names.size())
            names.swapItemsAt(line - 1, other - 1);
    }
    const int words = WordsPerRatio();
    for (int w = 0; w < words; ++w) {
        const int a = (line - 1) * words + w;
        const int b = (other - 1) * words + w;
        if (a < m_Copy.data.size() && b < m_Copy.data.size())
            m_Copy.data.swapItemsAt(a, b);
    }
    m_Changed = true;
    // Widths stay with the column positions while the texts change places, so they are fitted
    // again.
    FitColumns();
}

void RecipeEditor::slotBtnSaveClicked()
{
    PublicFnc::TouchBell();
    Save();
}

// Returns whether the store took the copy. On failure m_Changed stays set, so leaving still asks
// about the changes.
bool RecipeEditor::Save()
{
    if (!m_Store.SaveEditedGroup(m_Group, m_Copy)) {
        BoxButtons::Ask(this, QMessageBox::Critical, Text("Warning", "警告"),
                        Text("The recipe data could not be saved!", "配方数据保存失败!"), QMessageBox::Ok, m_English);
        return false;
    }
    m_Changed = false;
    return true;
}

void RecipeEditor::slotBtnExitClciked()
{
    PublicFnc::TouchBell();
    if (m_Changed) {
        const QMessageBox::StandardButton answer = BoxButtons::Ask(
            this, QMessageBox::Information, Text("Infor", "提示"),
            Text("The data of recipes has been changed, do you want to keep the change when you quit current "
                 "operation?",
                 "配方数据已经修改，是否先保存后退出?"),
            QMessageBox::Yes | QMessageBox::No, m_English);
        // a save that failed keeps the editor open with its changes
        if (answer == QMessageBox::Yes && !Save())
            return;
    }
    // The editor does not close itself here; it only reports the new state to g_WinControl. This
    // is reached with nothing changed, after a successful save, or when the changes are given up.
    g_WinControl.SetEditRecipeState(2);
}
