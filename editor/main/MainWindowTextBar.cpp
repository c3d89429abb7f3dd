// The text-format tool bar: shows the font of the single selected object and
// changes the text styles of the selected objects within the chosen language
// and state scopes. Its changes are not undo steps.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "StcTextStyle.h"
#include "UiService.h"
#include "Utility.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QSignalBlocker>

#include <functional>

namespace MainWindowTextBar {

// The text access of an object the bar acts on; null for one without texts
// and for one that only shows a state (no control acts on it).
const ObjectTextAccess* AccessOf(const QGraphicsItem* item)
{
    const ObjectType* type = item ? ObjectTypeRegistry::Find(item->type()) : nullptr;
    const ObjectTextAccess* access = type ? type->textAccess : nullptr;
    return access && access->Controls(item) != 0 ? access : nullptr;
}

QList<int> AllLanguages()
{
    QList<int> langs;
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        langs << lang;
    return langs;
}

// The languages a control reaches: family and size follow the language
// scope, colour the languages the project uses, the rest every language.
QList<int> LanguagesFor(int control, int langScope)
{
    if (control == ObjectTextAccess::Family || control == ObjectTextAccess::Size) {
        if (langScope <= 0)
            return AllLanguages();
        return langScope <= MultiLang::MaxLangCount ? QList<int>{langScope - 1} : QList<int>();
    }
    if (control == ObjectTextAccess::Colour) {
        QList<int> langs;
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
            if (g_HMI && g_HMI->multiLang && g_HMI->multiLang->entries[lang].used)
                langs << lang;
        }
        return langs;
    }
    return AllLanguages();
}

// The states the state scope reaches in the object; none when the scope
// names a state the object does not have.
QList<int> StatesFor(const ObjectTextAccess& access, const QGraphicsItem* item, int stateScope)
{
    if (access.layout != ObjectTextAccess::Layout::StateLanguage)
        return {0};
    const int count = access.StateCount(item);
    if (stateScope > 0)
        return stateScope - 1 < count ? QList<int>{stateScope - 1} : QList<int>();
    QList<int> states;
    for (int state = 0; state < count; ++state)
        states << state;
    return states;
}

// Applies `change` to every style of the selected objects that the control
// reaches within the scopes; objects without that control stay as they are.
void Apply(Frame* frame, int control, int langScope, int stateScope, const std::function<void(StcTextStyle&)>& change,
           int textSize = -1)
{
    for (QGraphicsItem* item : frame->selectedItems()) {
        const ObjectTextAccess* access = AccessOf(item);
        if (!access || !(access->Controls(item) & control))
            continue;
        if (access->layout == ObjectTextAccess::Layout::TextSize) {
            if (control == ObjectTextAccess::Size && textSize >= 0 && access->setTextSize) {
                access->setTextSize(item, textSize);
                item->update();
            }
            continue;
        }
        const QList<int> langs = access->layout == ObjectTextAccess::Layout::Single ? QList<int>{0}
                                                                                    : LanguagesFor(control, langScope);
        for (int state : StatesFor(*access, item, stateScope)) {
            for (int lang : langs) {
                if (StcTextStyle* style = access->style(item, state, lang))
                    change(*style);
            }
        }
        item->update();
    }
}

} // namespace MainWindowTextBar

void MainWindow::showTextAttribute()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const QList<QGraphicsItem*> selected = frame->selectedItems();
    if (selected.size() == 1 && MainWindowTextBar::AccessOf(selected.first())) {
        showFontParam(frame);
    } else {
        const QSignalBlocker fontBlocker(fontCombo);
        const QSignalBlocker sizeBlocker(fontSizeCombo);
        fontCombo->setCurrentIndex(-1);
        fontSizeCombo->setCurrentIndex(-1);
        ui->actBold->setChecked(false);
        ui->actItalic->setChecked(false);
        ui->actUnderline->setChecked(false);
    }
    textLangCombo->setCurrentIndex(0);
    textStateCombo->setCurrentIndex(0);
}

void MainWindow::showFontParam(Frame* scene)
{
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.size() != 1)
        return;
    QGraphicsItem* item = selected.first();
    const ObjectTextAccess* access = MainWindowTextBar::AccessOf(item);
    if (!access)
        return;
    // Showing the object's font is no change of it.
    const QSignalBlocker fontBlocker(fontCombo);
    const QSignalBlocker sizeBlocker(fontSizeCombo);
    fontCombo->setCurrentIndex(-1);
    if (access->layout == ObjectTextAccess::Layout::TextSize) {
        if (access->textSize)
            fontSizeCombo->setCurrentText(QString::number(access->textSize(item)));
        ui->actBold->setChecked(false);
        ui->actItalic->setChecked(false);
        ui->actUnderline->setChecked(false);
        return;
    }
    const int state = access->displayedState ? access->displayedState(item) : 0;
    const int lang = access->displayedLang ? access->displayedLang(item) : 0;
    const StcTextStyle* style = access->style(item, state, lang);
    if (!style)
        return;
    fontCombo->setCurrentText(style->font.family());
    fontSizeCombo->setCurrentText(QString::number(style->font.pixelSize()));
    ui->actBold->setChecked(style->font.weight() > 57);
    ui->actItalic->setChecked(style->font.style() != QFont::StyleNormal);
    ui->actUnderline->setChecked(style->font.underline());
}

void MainWindow::actBold_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const int weight = ui->actBold->isChecked() ? 75 : 50;
    MainWindowTextBar::Apply(frame, ObjectTextAccess::Bold, textLangCombo->currentIndex(),
                             textStateCombo->currentIndex(), [&](StcTextStyle& s) { s.font.setWeight(weight); });
    QNProject::SetModified(5, true);
}

void MainWindow::actItalic_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const QFont::Style fontStyle = ui->actItalic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal;
    MainWindowTextBar::Apply(frame, ObjectTextAccess::Italic, textLangCombo->currentIndex(),
                             textStateCombo->currentIndex(), [&](StcTextStyle& s) { s.font.setStyle(fontStyle); });
    QNProject::SetModified(5, true);
}

void MainWindow::actUnderline_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const bool on = ui->actUnderline->isChecked();
    MainWindowTextBar::Apply(frame, ObjectTextAccess::Underline, textLangCombo->currentIndex(),
                             textStateCombo->currentIndex(), [&](StcTextStyle& s) { s.font.setUnderline(on); });
    QNProject::SetModified(5, true);
}

// A new text colour is a change of the project like every other change of
// the text bar, so that it is saved (and asked about on close).
void MainWindow::actTextColor_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const QColor colour = UiService::Instance()->GetColor(Qt::white, this, tr("选择颜色"));
    if (!colour.isValid())
        return;
    MainWindowTextBar::Apply(frame, ObjectTextAccess::Colour, textLangCombo->currentIndex(),
                             textStateCombo->currentIndex(), [&](StcTextStyle& s) { s.color = colour; });
    QNProject::SetModified(5, true);
}

void MainWindow::SetTextAlign(int index)
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const int alignment = Utility::IndexToAlign(index);
    MainWindowTextBar::Apply(frame, ObjectTextAccess::Align, textLangCombo->currentIndex(),
                             textStateCombo->currentIndex(), [&](StcTextStyle& s) { s.alignment = alignment; });
    QNProject::SetModified(5, true);
}

void MainWindow::actTextAlignTopLeft_triggered()
{
    SetTextAlign(0);
}

void MainWindow::actTextAlignTopCenter_triggered()
{
    SetTextAlign(1);
}

void MainWindow::actTextAlignTopRight_triggered()
{
    SetTextAlign(2);
}

void MainWindow::actTextAlignCenterLeft_triggered()
{
    SetTextAlign(3);
}

void MainWindow::actTextAlignCenter_triggered()
{
    SetTextAlign(4);
}

void MainWindow::actTextAlignCenterRight_triggered()
{
    SetTextAlign(5);
}

void MainWindow::actTextAlignBottomLeft_triggered()
{
    SetTextAlign(6);
}

void MainWindow::actTextAlignBottomCenter_triggered()
{
    SetTextAlign(7);
}

void MainWindow::actTextAlignBottomRight_triggered()
{
    SetTextAlign(8);
}

void MainWindow::cbFontTextChanged(const QString& text)
{
    Frame* frame = ShownFrame();
    // Only the user's choice applies, not the box following the selection.
    if (!frame || text.isEmpty() || frame->hasFocus() || stateCombo->hasFocus() || curLangCombo->hasFocus())
        return;
    MainWindowTextBar::Apply(frame, ObjectTextAccess::Family, textLangCombo->currentIndex(),
                             textStateCombo->currentIndex(), [&](StcTextStyle& s) { s.font.setFamily(text); });
    QNProject::SetModified(5, true);
}

void MainWindow::cbFontsizeTextChanged(const QString& text)
{
    Frame* frame = ShownFrame();
    if (!frame || text.isEmpty() || frame->hasFocus() || stateCombo->hasFocus() || curLangCombo->hasFocus())
        return;
    const int size = text.toInt();
    // A size the font cannot take leaves the styles as they are.
    if (size <= 0)
        return;
    MainWindowTextBar::Apply(
        frame, ObjectTextAccess::Size, textLangCombo->currentIndex(), textStateCombo->currentIndex(),
        [&](StcTextStyle& s) { s.font.setPixelSize(size); }, size);
    QNProject::SetModified(5, true);
}
