#include "common/PropertyDialogBase.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "common/PressTimeRow.h"
#include "common/PropertyDialogKit.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "QNProject.h"
#include "Utility.h"

#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>

PropertyDialogBase::PropertyDialogBase(QWidget* parent)
    : QDialog(parent)
{
}

PropertyDialogBase::~PropertyDialogBase() = default;

void PropertyDialogBase::SetUpFrame(QGraphicsItem* preview, const QString& idText, const QString& helpFolder,
                                    const QString& helpTopic)
{
    DialogKit::SetWindowFlags(this);
    PropertyDialogKit::LetPromptWrap(this);
    m_IdText = idText;
    m_HelpFolder = helpFolder;
    m_HelpTopic = helpTopic;
    PropertyDialogKit::SetupPreview(this, DialogKit::Need<QGraphicsView>(this, "gvPreview"), preview);
    DialogKit::Need<QLineEdit>(this, "editControlID")->setText(idText);
    auto* box = DialogKit::Need<QDialogButtonBox>(this, "BtnBox");
    DialogKit::SetButtonTexts(box);
    connect(box, &QDialogButtonBox::accepted, this, &PropertyDialogBase::accept);
    connect(box, &QDialogButtonBox::rejected, this, &PropertyDialogBase::reject);
    connect(box, &QDialogButtonBox::helpRequested, this,
            [this] { PropertyDialogKit::ShowHelp(m_HelpFolder, m_HelpTopic, this); });
}

void PropertyDialogBase::UseFace(FaceRows* rows, StateFace* face, QBrush* background, quint8* faceStyle)
{
    m_Pages << rows;
    rows->Prepare();
    rows->Bind(face, background, faceStyle);
    connect(rows, &FaceRows::changed, this, [this] { Changed(); });
    m_Loads << [rows] { rows->Load(); };
    m_Connects << [rows] { rows->Connect(); };
}

void PropertyDialogBase::UseFlashing(FlashingRows* rows, FaceFlashing* flashing, const QStringList& modes,
                                     bool showEmptyAddress)
{
    m_Flashing = rows;
    m_Pages << rows;
    rows->Prepare(modes);
    rows->Bind(flashing);
    connect(rows, &FlashingRows::changed, this, [this] { Changed(); });
    m_Loads << [rows, showEmptyAddress] { rows->Load(showEmptyAddress); };
    m_Connects << [rows] { rows->Connect(); };
}

void PropertyDialogBase::UseTexts(LanguageRow* language, TextLibraryRow* library, TextMarking* marking,
                                  const QList<TextStyleRows*>& texts, const QList<StateFace*>& faces,
                                  const QList<QWidget*>& locked)
{
    m_Language = language;
    m_Pages << language << library;
    for (TextStyleRows* rows : texts)
        m_Pages << rows;
    language->Prepare();
    language->Bind(marking);
    library->Prepare();
    library->Bind(marking, faces);
    library->SetLibraryLocked(QList<QWidget*>{language->SameTextBox()} + locked);
    for (int i = 0; i < texts.size() && i < faces.size(); ++i) {
        texts[i]->Prepare();
        texts[i]->Bind(faces[i]);
        connect(texts[i], &TextStyleRows::changed, this, [this] { Changed(); });
    }
    language->AddTextRows(texts);
    library->AddTextRows(texts);
    connect(language, &LanguageRow::changed, this, [this] { Changed(); });
    connect(library, &TextLibraryRow::changed, this, [this] { Changed(); });
    m_Loads << [language, library, texts] {
        language->Load();
        library->Load();
        for (TextStyleRows* rows : texts)
            rows->Load();
    };
    m_Connects << [language, library, texts] {
        language->Connect();
        library->Connect();
        for (TextStyleRows* rows : texts)
            rows->Connect();
    };
    m_WriteBacks << [language, library] {
        language->WriteBack();
        library->WriteBack();
    };
}

void PropertyDialogBase::UseTextStyle(TextStyleRows* rows, StateFace* face)
{
    m_Pages << rows;
    rows->Prepare();
    rows->Bind(face);
    rows->HideText();
    connect(rows, &TextStyleRows::changed, this, [this] { Changed(); });
    m_Loads << [rows] { rows->Load(); };
    m_Connects << [rows] { rows->Connect(); };
}

void PropertyDialogBase::UsePicture(PictureRows* rows, PictureSourceRow* source, StcImage* picture,
                                    StcImgList* list, int entry)
{
    m_Pages << rows;
    rows->Prepare();
    rows->Bind(picture, list, entry, m_IdText);
    connect(rows, &PictureRows::changed, this, [this] { Changed(); });
    m_Loads << [rows] { rows->Load(); };
    m_Connects << [rows] { rows->Connect(); };
    if (source) {
        m_Pages << source;
        source->Bind(picture);
        connect(source, &PictureSourceRow::changed, this, [this] { Changed(); });
        m_Loads << [source] { source->Load(); };
        m_Connects << [source] { source->Connect(); };
    }
}

void PropertyDialogBase::UseConditions(ObjectConditions* conditions, quint8* pressTime,
                                       const ConditionsPage::Labels& labels)
{
    m_Conditions = new ConditionsPage(this);
    m_Conditions->SetLabels(labels);
    if (QWidget* pressTime = findChild<PressTimeRow*>())
        m_Pages << pressTime;
    m_ConditionsValue = conditions;
    m_PressTime = pressTime;
    connect(m_Conditions, &ConditionsPage::changed, this, [this] { Changed(); });
    m_Loads << [this] { m_Conditions->Load(m_ConditionsValue, m_PressTime ? *m_PressTime : 0); };
    m_Connects << [this] { m_Conditions->Connect(); };
    m_WriteBacks << [this] { m_Conditions->WriteBack(*m_ConditionsValue, m_PressTime); };
}

void PropertyDialogBase::Finish()
{
    // Loading runs no slot of a page: the connections come last.
    for (const std::function<void()>& load : m_Loads)
        load();
    if (m_Language)
        m_Language->ShowDisplayLanguage();
    for (const std::function<void()>& connectPage : m_Connects)
        connectPage();
    Utility::AdjustChildrenSize(this);
    // The pages' widgets took the size of their texts: a page must not cut
    // them off where a language's words are longer than its form's room.
    for (QWidget* page : m_Pages) {
        QRect held = page->rect();
        for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            held |= child->geometry();
        page->resize(held.right() + 1, held.bottom() + 1);
    }
}

bool PropertyDialogBase::CheckConditionAddresses(QString* failure)
{
    return !m_Conditions || m_Conditions->CheckAddresses(*m_ConditionsValue, failure);
}

bool PropertyDialogBase::CheckNotificationValue(QString* failure)
{
    return !m_Conditions || m_Conditions->CheckInformValue(failure);
}

bool PropertyDialogBase::CheckFlashing(QString* failure)
{
    return !m_Flashing || m_Flashing->CheckFlashing(failure);
}

void PropertyDialogBase::accept()
{
    QString failure;
    const bool passed = Check(&failure);
    // A refused OK keeps what the checks before the refusal have read.
    Changed();
    if (!passed) {
        DialogKit::Warn(this, failure);
        return;
    }
    for (const std::function<void()>& writeBack : m_WriteBacks)
        writeBack();
    WriteOwn();
    Changed();
    QNProject::SetModified(5, true);
    QDialog::accept();
}
