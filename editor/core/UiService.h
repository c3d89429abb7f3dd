#pragma once
// The one place where the editor asks the user something outside the dialog
// it is in: message boxes, file, folder and colour choosers, and nested modal
// dialogs. Tests install a fake that answers without showing anything, so
// dialogs run headless and never hang on a modal loop.
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

class UiService
{
public:
    virtual ~UiService() = default;

    // A message box; returns the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    virtual QColor GetColor(const QColor& initial, QWidget* parent, const QString& title);
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption,
                                    const QString& dir, const QString& filter);
    virtual QStringList GetOpenFileNames(QWidget* parent, const QString& caption,
                                         const QString& dir, const QString& filter);
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption,
                                    const QString& dir, const QString& filter);
    virtual QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir);
    // Runs a modal dialog opened from another dialog; returns QDialog::exec's result.
    virtual int Exec(QDialog* dialog);

    // The editor's main window: the parent of message boxes and windows that
    // do not stand over a dialog. It belongs to the area above every other,
    // so the editor's start-up names it; null until then.
    static QWidget* MainWindow();
    // `window` is asked at each use, so that the window may be made when it
    // is first needed.
    static void SetMainWindow(std::function<QWidget*()> window);

    static UiService* Instance();
    // Installs another service (null restores the real one); the caller keeps ownership.
    static void SetInstance(UiService* service);

    // Shorthands for the three standard boxes of the editor.
    static void Warning(QWidget* parent, const QString& title, const QString& text);
    static void Information(QWidget* parent, const QString& title, const QString& text);
    static QMessageBox::StandardButton Question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons
                                                = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton
                                                = QMessageBox::NoButton);
};
