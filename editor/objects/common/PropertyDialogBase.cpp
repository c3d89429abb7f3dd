/*
 * Wires up the frame, colour buttons and conditions page that object property dialogs share. Both
 * frame setters go through SetUpButtons, which keeps the ID text and help topic for later, and
 * then put the preview item into a scene. A colour button writes the chosen colour to its target
 * first and calls Changed after, so the preview repaints from the new value. The condition checks
 * are forwarded to the page that UseConditions added.
 */
#include "common/PropertyDialogBase.h"

#include "common/PropertyDialogKit.h"
#include "QNProject.h"
#include "Utility.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>

PropertyDialogBase::PropertyDialogBase(QWidget* parent)
    : PagedDialog(parent)
{
}

PropertyDialogBase::~PropertyDialogBase() = default;

void PropertyDialogBase::SetUpFrame(QGraphicsItem* preview, const QString& idText, const QString& helpFolder,
                                    const QString& helpTopic)
{
    SetUpButtons(idText, helpFolder, helpTopic);
    PropertyDialogKit::SetupPreview(this, DialogKit::Need<QGraphicsView>(this, "gvPreview"), preview);
    // a form without an ID field (the scale's) shows none
    if (auto* id = findChild<QLineEdit*>(QStringLiteral("editControlID")))
        id->setText(idText);
}

// The item still needs a scene, which becomes its owner; the scene is a child of the dialog, so
// both are deleted with it.
void PropertyDialogBase::SetUpFrameWithoutPreview(QGraphicsItem* preview, const QString& idText,
                                                  const QString& helpFolder, const QString& helpTopic)
{
    SetUpButtons(idText, helpFolder, helpTopic);
    (new QGraphicsScene(this))->addItem(preview);
    // A form that shows its object otherwise (the GIF picture plays its
    // file in a label) may still show the ID.
    if (auto* id = findChild<QLineEdit*>(QStringLiteral("editControlID")))
        id->setText(idText);
}

void PropertyDialogBase::SetUpButtons(const QString& idText, const QString& helpFolder, const QString& helpTopic)
{
    DialogKit::SetWindowFlags(this);
    PropertyDialogKit::LetPromptWrap(this);
    // IdText() is empty until this runs, so a page bound with the ID text must be added after the
    // frame is set up.
    m_IdText = idText;
    m_HelpFolder = helpFolder;
    m_HelpTopic = helpTopic;
    auto* box = DialogKit::Need<QDialogButtonBox>(this, "BtnBox");
    DialogKit::SetButtonTexts(box);
    connect(box, &QDialogButtonBox::accepted, this, &PropertyDialogBase::accept);
    connect(box, &QDialogButtonBox::rejected, this, &PropertyDialogBase::reject);
    connect(box, &QDialogButtonBox::helpRequested, this,
            [this] { PropertyDialogKit::ShowHelp(m_HelpFolder, m_HelpTopic, this); });
}

void PropertyDialogBase::UseConditions(ObjectConditions* conditions, quint8* pressTime,
                                       const ConditionsPage::Labels& labels)
{
    m_Conditions = AddPage(new ConditionsPage(this));
    m_Conditions->SetLabels(labels);
    m_Conditions->Bind(conditions, pressTime);
}

// The click handler keeps the pointer, so the colour must stay valid as long as the button can be
// clicked.
void PropertyDialogBase::ColourButton(QPushButton* button, QColor* colour)
{
    Utility::SetBtnColor(button, *colour);
    connect(button, &QPushButton::clicked, this, [this, button, colour] {
        if (DialogKit::PickColour(this, button, colour, m_ColourStart))
            Changed();
    });
}

void PropertyDialogBase::ColourButton(QPushButton* button, QBrush* brush)
{
    Utility::SetBtnColor(button, brush->color());
    // A pick replaces the whole brush, so a pattern or gradient it had is lost; a cancelled
    // chooser leaves it as it was.
    ColourPicked(button, [brush](const QColor& chosen) { *brush = QBrush(chosen, Qt::SolidPattern); });
}

void PropertyDialogBase::ColourPicked(QPushButton* button, const std::function<void(const QColor&)>& store)
{
    connect(button, &QPushButton::clicked, this, [this, button, store] {
        QColor chosen;
        if (!DialogKit::PickColour(this, button, &chosen, m_ColourStart))
            return;
        store(chosen);
        Changed();
    });
}

// Without a conditions page there is nothing to refuse: the check passes and leaves the failure
// text alone.
bool PropertyDialogBase::CheckConditionAddresses(QString* failure)
{
    return !m_Conditions || m_Conditions->CheckAddresses(failure);
}

bool PropertyDialogBase::CheckTouchAddresses(QString* failure)
{
    return !m_Conditions || m_Conditions->CheckTouchAddresses(failure);
}

bool PropertyDialogBase::CheckDisplayAddress(QString* failure)
{
    return !m_Conditions || m_Conditions->CheckDisplayAddress(failure);
}

bool PropertyDialogBase::CheckNotificationValue(QString* failure)
{
    return !m_Conditions || m_Conditions->CheckInformValue(failure);
}

void PropertyDialogBase::Accepted()
{
    QNProject::SetModified(5, true);
}
