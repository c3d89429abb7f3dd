#pragma once
// Binds the colour buttons of a dialog to colour variables: each button shows
// its variable's colour, and a click lets the user pick a new one, which the
// button shows and the variable receives.
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QColor;
class QWidget;

class ColorInputGroup : public QObject
{
    Q_OBJECT
public:
    // `dialog` parents the colour chooser and gets the focus back after it.
    ColorInputGroup(QObject* parent, QWidget* dialog);
    ~ColorInputGroup() override;

    // The variable must outlive the group; the button is not owned.
    void AddColorInput(QColor* colour, QAbstractButton* button);

public Q_SLOTS:
    void slotButtonClick(int id);

private:
    QWidget* m_Dialog;
    QList<QPair<QColor*, QPointer<QAbstractButton>>> m_Inputs;  // position = button id
    std::unique_ptr<QButtonGroup> m_Buttons;
};
