#include "KeyboardForm.h"

#include "PublicFnc.h"
#include "Utility.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>

namespace KeyboardForm {

const char* const LimitStyle = "background-color:#a0a0a4; color:red;";
const char* const DisplayStyle = "qproperty-alignment: 'AlignRight | AlignVCenter';background-color:#7FFFD4;";
const char* const ClearMark = "background-color:#7FFFD4";
const char* const ErrorMark = "background:red";

QLabel* Label(QWidget* keyboard, const char* name, const QFont& font, const char* style)
{
    auto* label = new QLabel(keyboard);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

QFont BoldFont(int pixels)
{
    QFont font;
    font.setFamily(Utility::GetFontSontiOrSimSun().family());
    font.setPixelSize(pixels);
    font.setWeight(QFont::Bold);
    return font;
}

bool IsKey(const QString& key, const char* english, const char* chinese)
{
    return key == QLatin1String(english) || key == QString::fromUtf8(chinese);
}

QString Caption(const char* english, const char* chinese)
{
    return PublicFnc::GetSysLanguage() == QLatin1String("English") ? QString::fromUtf8(english)
                                                                    : QString::fromUtf8(chinese);
}

void Apply(QDialog* keyboard)
{
    keyboard->setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    keyboard->setWindowFlags(keyboard->windowFlags() | Qt::Dialog);
    keyboard->setAttribute(Qt::WA_DeleteOnClose);
}

void Paint(QWidget* keyboard)
{
    QPainter painter(keyboard);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QBrush(Qt::gray));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(keyboard->width() - 1, keyboard->height() - 1)));
}

void CentreOver(QWidget* widget, const QWidget* over)
{
    const QPoint corner((over->width() - widget->width()) / 2, (over->height() - widget->height()) / 2);
    const QPoint global = over->mapToGlobal(corner);
    QWidget* parent = widget->parentWidget();
    widget->move(widget->isWindow() || !parent ? global : parent->mapFromGlobal(global));
}

} // namespace KeyboardForm
