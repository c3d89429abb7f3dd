#include "DialogKit.h"

#include "UiService.h"
#include "Utility.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

void DialogKit::SetWindowFlags(QDialog* dialog, Frame frame)
{
    Qt::WindowFlags flags = dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint;
    if (frame == FixedSize)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    dialog->setWindowFlags(flags);
}

void DialogKit::Prepare(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    SetWindowFlags(dialog);
}

void DialogKit::SetButtonTexts(QDialogButtonBox* box)
{
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
        ok->setText(tr("确定"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
        cancel->setText(tr("取消"));
    if (QPushButton* help = box->button(QDialogButtonBox::Help))
        help->setText(tr("帮助"));
    FitButtonBox(box);
}

namespace {

// The width a button needs to show its whole caption: the caption (and
// icon) in the button's font with the style's margins and frame around it. The style's
// minimum width for a captioned button (80 under Fusion) is left out, since
// the forms' boxes were drawn narrower and their short captions fit.
int CaptionNeed(QPushButton* button)
{
    // measured as shown: with the style sheet's style and the font the
    // button gets from its dialog
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->isDefault() || button->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                                    : QStyleOptionButton::None;
    QSize contents = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    // the platform's theme may give the standard buttons icons (under X)
    if (!button->icon().isNull())
        contents.rwidth() += button->iconSize().width() + 4;
    // Without its text the option is sized by its contents alone.
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button).width();
}

}

void DialogKit::FitButtonBox(QDialogButtonBox* box)
{
    QWidget* parent = box->parentWidget();
    if (box->orientation() != Qt::Horizontal || !box->layout()
        || (parent && parent->layout() && parent->layout()->indexOf(box) >= 0))
        return;
    // A box narrower than its buttons' hints takes the shortfall from each
    // button alike, so every button gets the widest caption's need.
    int widest = 0;
    int shown = 0;
    for (QAbstractButton* button : box->buttons()) {
        auto* push = qobject_cast<QPushButton*>(button);
        if (!push || push->isHidden())
            continue;
        widest = qMax(widest, CaptionNeed(push));
        ++shown;
    }
    if (shown == 0)
        return;
    const QMargins margins = box->layout()->contentsMargins();
    const int needed = shown * widest + (shown - 1) * qMax(0, box->layout()->spacing()) + margins.left()
                       + margins.right();
    QRect place = box->geometry();
    if (place.width() >= needed)
        return;
    const int grow = needed - place.width();
    // The buttons keep to the right edge (the left one right to left), or
    // to the middle: that edge or the middle stays where the form put it.
    if (box->centerButtons())
        place.moveLeft(place.left() - grow / 2);
    else if (box->layoutDirection() == Qt::LeftToRight)
        place.moveLeft(place.left() - grow);
    place.setWidth(needed);
    if (parent) {
        const int room = parent->width();
        if (place.width() > room)
            place.setWidth(room);
        if (place.right() >= room)
            place.moveRight(room - 1);
    }
    if (place.left() < 0)
        place.moveLeft(0);
    box->setGeometry(place);
}

void DialogKit::Warn(QWidget* dialog, const QString& text, RefusalTitle title)
{
    UiService::Warning(dialog, title == NoteTitle ? tr("提示") : tr("警告"), text);
}

bool DialogKit::PickColour(QWidget* dialog, QWidget* button, QColor* chosen, const QColor& start)
{
    const QColor colour = UiService::Instance()->GetColor(start.isValid() ? start : Utility::GetBtnColor(button),
                                                          dialog, tr("选择颜色"));
    if (!colour.isValid())
        return false;
    Utility::SetBtnColor(button, colour);
    if (chosen)
        *chosen = colour;
    return true;
}

void DialogKit::ShowEntry(QComboBox* box, const QString& text)
{
    int at = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        box->addItem(text);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

void DialogKit::SetVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setVisible(visible);
    }
}

QString DialogKit::ScaleValueText(double value)
{
    // beyond 2^53 a double holds no single whole number any more
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return QString::number(qlonglong(value));
    return QString::number(value, 'g', 6);
}

QString DialogKit::AskSavePath(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                               const QString& suffix)
{
    const QString dotted = QLatin1Char('.') + suffix;
    const QString chosen = UiService::Instance()->GetSaveFileName(parent, caption, dir, filter);
    if (chosen.isEmpty() || suffix.isEmpty() || chosen.endsWith(dotted, Qt::CaseInsensitive))
        return chosen;
    const QString path = chosen + dotted;
    if (QFileInfo::exists(path)
        && UiService::Question(parent, tr("询问"), tr("%1 已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(path)))
               != QMessageBox::Yes)
        return QString();
    return path;
}
