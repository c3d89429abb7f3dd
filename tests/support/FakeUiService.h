#pragma once
#include "UiService.h"

#include <QList>
#include <QStringList>
#include <functional>

// Answers the editor's questions without showing anything and records what
// was asked. Installed for its lifetime.
class FakeUiService : public UiService
{
public:
    struct Shown
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    FakeUiService() { SetInstance(this); }
    ~FakeUiService() override { SetInstance(nullptr); }

    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        messages.append({icon, title, text});
        if (onMessage)
            onMessage();
        return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    }
    QColor GetColor(const QColor& initial, QWidget*, const QString&) override
    {
        colourStart = initial;
        return colour;
    }
    QString GetOpenFileName(QWidget*, const QString&, const QString& dir, const QString&) override
    {
        openDir = dir;
        return fileName;
    }
    QStringList GetOpenFileNames(QWidget*, const QString&, const QString&, const QString&) override
    {
        return fileNames;
    }
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override
    {
        saveChooser = {parent, caption, dir, filter};
        return fileName;
    }
    QString GetExistingDirectory(QWidget*, const QString&, const QString&) override { return directory; }
    int Exec(QDialog* dialog) override
    {
        execed.append(dialog);
        return onExec ? onExec(dialog) : 0;
    }

    // The texts of the messages shown so far, first first.
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const Shown& shown : messages)
            texts << shown.text;
        return texts;
    }

    // What the last save-file chooser was opened with.
    struct Chooser
    {
        QWidget* parent = nullptr;
        QString caption;
        QString dir;
        QString filter;
    };

    QList<Shown> messages;
    QString openDir;  // the start folder of the last open-file chooser
    Chooser saveChooser;
    QList<QMessageBox::StandardButton> answers;  // next answers to Message, Ok when empty
    QColor colour;                               // what GetColor returns (invalid = cancelled)
    QColor colourStart;                          // the colour the last chooser opened on
    QString fileName;
    QStringList fileNames;                       // what GetOpenFileNames returns
    QString directory;
    QList<QDialog*> execed;
    std::function<int(QDialog*)> onExec;         // drives a nested dialog; returns its result
    std::function<void()> onMessage;             // looks at the dialogs while a message is up
};
