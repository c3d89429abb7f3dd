#include "InfoOutForm.h"

#include "AbstractShapeType.h"
#include "AddrFindDlg.h"
#include "AddressCheck.h"
#include "EditorGlobals.h"
#include "EditorResources.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "PopupForm.h"
#include "PrjManagerForm.h"
#include "Utility.h"

#include <QCursor>
#include <QHeaderView>
#include <QTimer>
#include <QIcon>
#include <QMenu>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionDockWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace InfoOutFormLocate {

enum ScreenKind { FrameScreen, PopupScreen, SystemScreen };

// The rows that name a screen begin with one of these prefixes; the screen
// number follows (three digits, four for system windows).
struct Prefix
{
    ScreenKind kind;
    QString text;
};

QList<Prefix> PrefixesOf(int mode)
{
    switch (mode) {
    case 0:  // macro search
        return {{FrameScreen, InfoOutForm::tr("位置: 画面-")}, {PopupScreen, InfoOutForm::tr("位置: 窗口-")}};
    case 1: {  // address search: its rows name a place in words of their own
        const QStringList search = AddrFindDlg::ScreenPrefixes();
        return {{FrameScreen, search.at(0)}, {PopupScreen, search.at(1)}, {SystemScreen, search.at(2)}};
    }
    default:  // build's address check
        return {{FrameScreen, InfoOutForm::tr("错误:画面-")},
                {PopupScreen, InfoOutForm::tr("错误:窗口-")},
                {SystemScreen, InfoOutForm::tr("错误:系统窗口-")}};
    }
}

// The length of `prefix` at the start of `line`, 0 when it is not there.
// The build's check writes a blank after the colon of "错误:" that the
// prefixes lack: a line with one blank there matches as well.
int MatchedLength(const QString& line, const QString& prefix)
{
    if (line.startsWith(prefix))
        return prefix.size();
    int colon = prefix.indexOf(QLatin1Char(':'));
    if (colon < 0)
        colon = prefix.indexOf(QChar(0xFF1A));  // the full-width colon of the English texts
    if (colon < 0 || colon + 1 >= prefix.size() || prefix.at(colon + 1) == QLatin1Char(' '))
        return 0;
    const QString spaced = prefix.left(colon + 1) + QLatin1Char(' ') + prefix.mid(colon + 1);
    return line.startsWith(spaced) ? spaced.size() : 0;
}

// 0 macro search, 1 address search, 2 address check; -1 when the title row
// is none of them.
int ModeOf(const QString& title)
{
    const QString titles[] = {InfoOutForm::tr("查找宏指令"), InfoOutForm::tr("查找地址"),
                              InfoOutForm::tr("检查地址合法性")};
    for (int mode = 0; mode < 3; ++mode) {
        const QRegularExpression anchored("^" + titles[mode]);
        if (anchored.match(title).hasMatch())
            return mode;
    }
    // the build words its check's row its own way in English
    if (title.startsWith(AddressCheck::Title()))
        return 2;
    return -1;
}

// A top-level object matches when its display name and 16-bit object
// number are the ones the row gives.
bool Matches(QGraphicsItem* item, const QString& name, int number)
{
    if (!Utility::IsTopLevelShape(item))
        return false;
    if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
        return single->DisplayName() == name && single->GetControlNo() == qint16(number);
    if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
        return group->DisplayName() == name && group->GetControlNo() == qint16(number);
    return false;
}

} // namespace InfoOutFormLocate

InfoOutForm* InfoOutForm::GetInstance()
{
    static InfoOutForm* instance = new InfoOutForm();
    return instance;
}

InfoOutForm::InfoOutForm(QWidget* parent)
    : QDockWidget(parent)
    , tableOutInfo(new QTableWidget(0, 1, this))
{
    InitEditorResources();
    setObjectName("InfoOutForm");
    setWindowTitle(tr("信息"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetVerticalTitleBar);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Base, QColor(235, 235, 235));
    setPalette(pal);
    // Under the application's style sheet a palette no longer passes on to
    // children, so the table gets it too.
    tableOutInfo->setPalette(pal);

    tableOutInfo->setObjectName("tableOutInfo");
    tableOutInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    tableOutInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableOutInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    tableOutInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableOutInfo->setShowGrid(false);
    tableOutInfo->horizontalHeader()->setVisible(false);
    tableOutInfo->verticalHeader()->setVisible(false);
    // the header's own minimum follows the font and would keep rows taller
    tableOutInfo->verticalHeader()->setMinimumSectionSize(16);
    tableOutInfo->verticalHeader()->setDefaultSectionSize(16);
    tableOutInfo->horizontalHeader()->setStretchLastSection(true);

    setWidget(tableOutInfo);
    // no upper bound: a build's many rows are read in a taller dock, docked
    // or floating; the main window opens it 100 pixels high
    setMinimumHeight(20);
    connect(tableOutInfo, &QTableWidget::cellDoubleClicked, this, &InfoOutForm::tableOutInfoDoubleClicked);
    connect(tableOutInfo, &QWidget::customContextMenuRequested, this,
            &InfoOutForm::OntableOutInfoContextMenuRequested);
}

void InfoOutForm::Retranslate()
{
    setWindowTitle(g_CurLang == QLatin1String("English") ? QStringLiteral("Message") : tr("信息"));
    FitTitle();
}

int InfoOutForm::TitleRoom() const
{
    QStyleOptionDockWidget option;
    initStyleOption(&option);
    const QRect text = style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &option, this);
    return option.verticalTitleBar ? text.height() : text.width();
}

void InfoOutForm::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    FitTitle();
}

void InfoOutForm::FitTitle()
{
    // the title bar runs along the dock's height, which the main window
    // opens small: an English title would be cut to "Mess..."
    if (isFloating() || !isVisible())
        return;
    const int need = fontMetrics().horizontalAdvance(windowTitle()) + 2;
    const int minimum = qMax(20, height() - TitleRoom() + need);
    if (minimum != minimumHeight())
        setMinimumHeight(minimum);
}

void InfoOutForm::AddMessage(const QString& text, int level)
{
    static const QIcon warningIcon(":/miscellaneous/alarmlog");
    static const QIcon errorIcon(":/miscellaneous/delmacro");
    const QStringList lines = text.split('\n', Qt::KeepEmptyParts);
    for (const QString& line : lines) {
        const int row = tableOutInfo->rowCount();
        tableOutInfo->insertRow(row);
        auto* item = new QTableWidgetItem(line);
        if (!line.isEmpty()) {
            if (level == 1)
                item->setIcon(warningIcon);
            else if (level == 2)
                item->setIcon(errorIcon);
        }
        tableOutInfo->setItem(row, 0, item);
    }
    if (m_ScrollPending)
        return;
    m_ScrollPending = true;
    QTimer::singleShot(0, this, [this] {
        m_ScrollPending = false;
        tableOutInfo->scrollToBottom();
    });
}

void InfoOutForm::ClearMessages()
{
    tableOutInfo->clearContents();
    tableOutInfo->setRowCount(0);
}

void InfoOutForm::OntableOutInfoContextMenuRequested(const QPoint& pos)
{
    Q_UNUSED(pos)
    QMenu menu(tableOutInfo);
    QAction* clear = menu.addAction(tr("清除"));
    clear->setObjectName("actClearAllMsg");
    connect(clear, &QAction::triggered, this, &InfoOutForm::actClearAllMsg_triggered);
    menu.exec(QCursor::pos());
}

void InfoOutForm::actClearAllMsg_triggered()
{
    Utility::ClearMessages();
}

void InfoOutForm::tableOutInfoDoubleClicked(int row, int column)
{
    Q_UNUSED(column)
    using namespace InfoOutFormLocate;
    const QTableWidgetItem* titleItem = tableOutInfo->item(0, 0);
    const QTableWidgetItem* lineItem = tableOutInfo->item(row, 0);
    if (!titleItem || !lineItem || !g_HMI || !g_HMI->editForm)
        return;
    const int mode = ModeOf(titleItem->text());
    if (mode < 0)
        return;
    const QString line = lineItem->text();

    const Prefix* found = nullptr;
    int numberAt = 0;
    const QList<Prefix> prefixes = PrefixesOf(mode);
    for (const Prefix& prefix : prefixes) {
        numberAt = MatchedLength(line, prefix.text);
        if (numberAt > 0) {
            found = &prefix;
            break;
        }
    }
    if (!found)
        return;
    const int digits = found->kind == SystemScreen ? 4 : 3;
    const int number = line.mid(numberAt, digits).toInt();  // not a number: 0

    FrameEditForm* form = g_HMI->editForm;
    QList<Frame*> screens;
    if (found->kind == FrameScreen) {
        screens = form->frameList;
    } else {
        for (PopupForm* popup : found->kind == PopupScreen ? form->popupList : form->sysWindowList)
            screens << popup;
    }
    int position = -1;
    for (int i = 0; i < screens.size() && position < 0; ++i) {
        if (screens.at(i)->Number() == number)
            position = i;
    }
    const FrameEditForm::ScreenList list = found->kind == FrameScreen   ? FrameEditForm::FrameScreens
                                           : found->kind == PopupScreen ? FrameEditForm::PopupScreens
                                                                        : FrameEditForm::SystemScreens;
    Frame* screen = form->ShowListedScreen(list, position);
    if (!screen)
        return;

    if (mode == 0)
        return;
    const QStringList parts = line.split('-', Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return;
    const QString object = parts.at(2);
    if (object == tr("宏指令"))
        return;
    bool ok = false;
    const int objectNumber = object.right(4).toInt(&ok);
    if (!ok || object.size() < 4)
        return;
    const QString name = object.left(object.size() - 4);
    for (QGraphicsItem* item : screen->items(Qt::DescendingOrder)) {
        if (Matches(item, name, objectNumber)) {
            screen->clearSelection();
            item->setSelected(true);
        }
    }
}
