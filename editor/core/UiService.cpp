/*
 * Wraps Qt's modal dialogs in virtual methods so that one replaceable object can answer for them.
 * Instance() picks that object, and the static shorthands send their boxes through it, so an
 * installed override receives those too. The main-window function is stored separately and is not
 * affected by an override.
 */
#include "UiService.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>

// Not owned: nothing here deletes it, so the installed object must stay alive until SetInstance
// replaces it.
static UiService* s_UiServiceOverride = nullptr;
static std::function<QWidget*()> s_MainWindow;

QWidget* UiService::MainWindow()
{
    // Calling an empty std::function would throw, so it is tested first.
    return s_MainWindow ? s_MainWindow() : nullptr;
}

void UiService::SetMainWindow(std::function<QWidget*()> window)
{
    s_MainWindow = std::move(window);
}

UiService* UiService::Instance()
{
    // Built on the first call, even if an override is already installed.
    static UiService realService;
    return s_UiServiceOverride ? s_UiServiceOverride : &realService;
}

void UiService::SetInstance(UiService* service)
{
    // Takes effect at the next Instance() call; a pointer fetched earlier still leads to the
    // previous service.
    s_UiServiceOverride = service;
}

QMessageBox::StandardButton UiService::Message(QWidget* parent, QMessageBox::Icon icon,
                                               const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // The cast holds because the box has only standard buttons, for which exec() returns the
    // button's value.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QColor UiService::GetColor(const QColor& initial, QWidget* parent, const QString& title)
{
    // Cancelling gives an invalid colour, so callers test isValid() before using it.
    return QColorDialog::getColor(initial, parent, title);
}

QString UiService::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter)
{
    // Cancelling gives a null string.
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList UiService::GetOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString UiService::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString UiService::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

int UiService::Exec(QDialog* dialog)
{
    // `dialog` must not be null, and it still belongs to the caller afterwards.
    return dialog->exec();
}

void UiService::Warning(QWidget* parent, const QString& title, const QString& text)
{
    // Ok is the only button, so the answer is dropped.
    Instance()->Message(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void UiService::Information(QWidget* parent, const QString& title, const QString& text)
{
    Instance()->Message(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton UiService::Question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return Instance()->Message(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}
