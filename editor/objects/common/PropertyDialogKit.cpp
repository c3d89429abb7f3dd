#include "PropertyDialogKit.h"

#include "AddressInputDlg.h"
#include "HelpLauncher.h"
#include "ShownState.h"
#include "StcAddr.h"
#include "UiService.h"
#include "Utility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void PropertyDialogKit::SetWindowFlags(QDialog* dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                           & ~Qt::WindowContextHelpButtonHint);
}

void PropertyDialogKit::LetPromptWrap(QDialog* dialog)
{
    auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("lbPrompt"));
    if (!prompt)
        return;
    // a zero-width space after each comma is a place to break that shows nothing
    QString text = prompt->text();
    text.replace(QLatin1Char(','), QStringLiteral(",\u200B"));
    prompt->setText(text);
}

QGraphicsScene* PropertyDialogKit::MakeScene(QObject* dialog, QGraphicsView* view)
{
    auto* scene = new QGraphicsScene(dialog);
    scene->setSceneRect(0, 0, view->width() - 10, view->height() - 10);
    view->setScene(scene);
    view->setSceneRect(scene->sceneRect());
    return scene;
}

QGraphicsScene* PropertyDialogKit::SetupPreview(QObject* dialog, QGraphicsView* view, QGraphicsItem* copy)
{
    view->setBackgroundBrush(QBrush(QColor(240, 240, 240), Qt::SolidPattern));
    QGraphicsScene* scene = MakeScene(dialog, view);
    copy->setFlag(QGraphicsItem::ItemIsSelectable, false);
    copy->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene->addItem(copy);
    copy->setPos(0, 0);
    return scene;
}

QString PropertyDialogKit::ControlIdText(const QString& prefix, int number)
{
    return prefix + QString("%1").arg(number, 4, 10, QChar('0'));
}

QList<QAbstractButton*> PropertyDialogKit::FindPositions(QWidget* dialog, const QString& prefix)
{
    static const char* const places[] = {"TopLeft",    "TopCenter", "TopRight",     "CenterLeft", "Center",
                                         "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    QList<QAbstractButton*> buttons;
    for (const char* place : places)
        buttons.append(dialog->findChild<QAbstractButton*>(prefix + place));
    return buttons;
}

void PropertyDialogKit::SetButtonTexts(QDialogButtonBox* box)
{
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
        ok->setText(tr("确定"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
        cancel->setText(tr("取消"));
    if (QPushButton* help = box->button(QDialogButtonBox::Help))
        help->setText(tr("帮助"));
}

void PropertyDialogKit::ShowHelp(const QString& folder, const QString& typeName, QWidget* dialog)
{
    HelpLauncher::ShowTopic("Controls/" + folder + "/" + typeName + ".htm", dialog);
}

bool PropertyDialogKit::PickAddress(QWidget* dialog, StcAddr* addr, QLineEdit* edit)
{
    // The address dialog deletes itself when it closes.
    if (UiService::Instance()->Exec(new AddressInputDlg(addr, dialog)) != QDialog::Accepted)
        return false;
    edit->setText(Utility::GetAddrText(*addr));
    return true;
}

bool PropertyDialogKit::PickColour(QWidget* dialog, QWidget* button, QColor* chosen)
{
    const QColor colour
        = UiService::Instance()->GetColor(Utility::GetBtnColor(button), dialog, tr("选择颜色"));
    if (!colour.isValid())
        return false;
    Utility::SetBtnColor(button, colour);
    if (chosen)
        *chosen = colour;
    return true;
}

bool PropertyDialogKit::ParseField(bool wordAddr, QLineEdit* edit, StcAddr& addr, const QString& label,
                                   QString* failure, const QList<ushort>* dataTypes)
{
    QString error = label;
    if (Utility::ParseAddrText(wordAddr, edit->text(), addr, error, dataTypes))
        return true;
    if (failure)
        *failure = error;
    return false;
}

void PropertyDialogKit::ShowAddr(QLineEdit* edit, const StcAddr& addr, bool always)
{
    if (always || !addr.addrText.isEmpty())
        edit->setText(Utility::GetAddrText(addr));
    else
        edit->clear();
}

void PropertyDialogKit::ShowWarning(QWidget* dialog, const QString& text)
{
    UiService::Warning(dialog, tr("警告"), text);
}

int PropertyDialogKit::MainDisplayLanguage()
{
    const int shown = ShownState::Instance()->LanguageIndex();
    return shown > 0 ? shown : 0;
}

void PropertyDialogKit::SetVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setVisible(visible);
    }
}

bool PropertyDialogKit::UncheckPartner(int state, QCheckBox* partner)
{
    const bool on = state != Qt::Unchecked;
    if (on && partner->isChecked())
        partner->setChecked(false);
    return on;
}

quint8 PropertyDialogKit::LevelMask(const QList<QCheckBox*>& boxes)
{
    quint8 mask = 0;
    for (int i = 0; i < boxes.size() && i < 8; ++i) {
        if (boxes[i]->isChecked())
            mask |= quint8(1 << i);
    }
    return mask;
}

QString PropertyDialogKit::NameForState(const QString& oneStateName, const QString& state,
                                        const QList<StateName>& names, const char* positionPrefix)
{
    if (state.isEmpty())
        return oneStateName;
    for (const StateName& name : names) {
        if (oneStateName == QLatin1String(name.oneState))
            return QString::fromLatin1(name.twoState).arg(state);
    }
    if (oneStateName.startsWith(QLatin1String(positionPrefix)))
        return NameForState(QString::fromLatin1(positionPrefix), state, names, positionPrefix)
               + oneStateName.mid(int(qstrlen(positionPrefix)));
    return oneStateName;
}

void PropertyDialogKit::RenameWidgets(QWidget* root, const std::function<QString(const QString&)>& rename)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
        widget->setObjectName(rename(widget->objectName()));
}
