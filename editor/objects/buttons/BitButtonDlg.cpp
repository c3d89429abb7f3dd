#include "buttons/BitButtonDlg.h"

#include "buttons/BitButton.h"
#include "common/ConditionsPage.h"
#include "common/FaceRows.h"
#include "common/PictureRows.h"
#include "common/PropertyDialogKit.h"
#include "common/TextLibRows.h"
#include "common/TextStyleRows.h"
#include "EditPicGroupDlg.h"
#include "MultiLang.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"
#include "ui_bitbuttondlg.h"

#include <QButtonGroup>

BitButtonDlg::BitButtonDlg(BitButton* item, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::BitButtonDlg)
{
    ui->setupUi(this);
    PropertyDialogKit::SetWindowFlags(this);
    PropertyDialogKit::LetPromptWrap(this);
    m_Copy = new BitButton(QRectF(10, 10, 100, 100));
    m_Copy->SetControlNo(item->GetControlNo());
    m_Copy->CopyFrom(*item);
    // Filling the widgets must run no slot, so the connections come last.
    InitForm();
    LoadProperties();
    HideOffsetAddress();
    ConnectSlots();
}

BitButtonDlg::~BitButtonDlg()
{
    delete ui;
}

QString BitButtonDlg::ControlIdText() const
{
    return PropertyDialogKit::ControlIdText(ObjectTypeRegistry::DialogPrefix(BitButton::Type),
                                            quint16(m_Copy->GetControlNo()));
}

void BitButtonDlg::InitForm()
{
    m_Scene = PropertyDialogKit::SetupPreview(this, ui->gvPreview, m_Copy);
    ui->editControlID->setText(ControlIdText());

    m_Face = new FaceRows(this, m_Copy,
                          {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("开关交替"), tr("背景切换")});

    m_FuncGroup = new QButtonGroup(this);
    m_FuncGroup->addButton(ui->rdoSetBit, BitButton::SetBit);
    m_FuncGroup->addButton(ui->rdoResetBit, BitButton::ResetBit);
    m_FuncGroup->addButton(ui->rdoJog, BitButton::Jog);
    m_FuncGroup->addButton(ui->rdoSwitch, BitButton::Alternate);
    ui->rdoSwitch->setChecked(true);
    ui->cbJogState->addItems({tr("按下时为0"), tr("按下时为1")});
    ui->cbJogState->hide();
    m_TriggerGroup = new QButtonGroup(this);
    m_TriggerGroup->addButton(ui->rdoBtnPress, 0);
    m_TriggerGroup->addButton(ui->rdoBtnRelease, 1);

    m_TextLib = new TextLibRows(this, &m_Copy->marking, {&m_Copy->offFace, &m_Copy->onFace}, m_Copy);
    const char* states[2] = {"State0", "State1"};
    for (int state = 0; state < 2; ++state) {
        StateFace* face = &m_Copy->Face(state == 1);
        m_Text[state] = new TextStyleRows(this, TextStyleWidgets::Find(this, states[state]), face, m_Copy);
        m_TextLib->AddStyleRows(m_Text[state]);
        m_Picture[state] = new PictureRows(this, PictureWidgets::Find(this, states[state]), &face->picture,
                                           &m_Copy->imgList, state, m_Copy, ControlIdText());
    }
    m_TextLib->SetLibraryLocked({ui->editTextState0, ui->editTextState1, ui->btnCopyTextToState0,
                                 ui->btnCopyTextToState1});
    // The flashing mode is one per state, not per language.
    connect(m_TextLib, &TextLibRows::languageChanged, this,
            [this](int lang) { ui->cbFlashingState->setEnabled(lang == 0); });

    m_Conditions = new ConditionsPage(this);
    PropertyDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
}

void BitButtonDlg::ShowStateButtons(bool on)
{
    ui->btnCurState0->setChecked(!on);
    ui->btnCurState1->setChecked(on);
}

void BitButtonDlg::EnableConfirmTime(bool on)
{
    ui->lbAutoClose->setEnabled(on);
    ui->lbAutoCloseUnit->setEnabled(on);
    ui->spinAutoCloseTime->setEnabled(on);
}

void BitButtonDlg::LoadProperties()
{
    BitButton& b = *m_Copy;
    ShowStateButtons(b.curState);
    ui->ckbAllStateSetTsp->setChecked(b.allTransparent);
    ui->cbBgStyle->setEnabled(!b.allTransparent);
    m_Face->Bind(&b.Face(b.curState), b.curState ? &b.onFlashing : &b.offFlashing,
                 b.curState ? &b.onBgBrush : nullptr);
    m_Face->Load();

    if (QAbstractButton* function = m_FuncGroup->button(b.function))
        function->setChecked(true);
    const bool jog = ui->rdoJog->isChecked();
    if (jog) {
        // A jog button acts on press whatever was stored.
        ui->rdoBtnPress->setEnabled(false);
        ui->rdoBtnRelease->setEnabled(false);
        b.actOnPress = true;
    }
    (b.actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    ui->cbJogState->setCurrentIndex(b.jogState ? 1 : 0);
    ui->cbJogState->setVisible(jog);

    PropertyDialogKit::ShowAddr(ui->editWriteAddr, b.writeAddr);
    ui->ckbWOffsetAddr->setChecked(b.useWriteOffset);
    PropertyDialogKit::ShowAddr(ui->editWOffsetAddr, b.writeOffsetAddr);
    ui->editWOffsetAddr->setVisible(b.useWriteOffset);
    ui->btnWOffsetAddr->setVisible(b.useWriteOffset);
    ui->ckbEnableRead->setChecked(b.monitor);
    ui->ckbIsWRSameAddr->setChecked(b.monitorSameAsWrite);
    for (QWidget* w : {static_cast<QWidget*>(ui->ckbIsWRSameAddr), static_cast<QWidget*>(ui->lbReadAddr),
                       static_cast<QWidget*>(ui->editReadAddr), static_cast<QWidget*>(ui->btnReadAddr)})
        w->setVisible(b.monitor);
    PropertyDialogKit::ShowAddr(ui->editReadAddr, b.monitorAddr);
    ui->editReadAddr->setEnabled(!b.monitorSameAsWrite);
    ui->btnReadAddr->setEnabled(!b.monitorSameAsWrite);
    ui->ckbROffsetAddr->setChecked(b.useMonitorOffset);
    ui->ckbROffsetAddr->setVisible(b.monitor);
    PropertyDialogKit::ShowAddr(ui->editROffsetAddr, b.monitorOffsetAddr);
    ui->editROffsetAddr->setVisible(b.monitor && b.useMonitorOffset);
    ui->btnROffsetAddr->setVisible(b.monitor && b.useMonitorOffset);

    m_TextLib->Load();
    for (int state = 0; state < 2; ++state) {
        m_Text[state]->Load();
        m_Picture[state]->Load();
    }
    m_Conditions->Load(&b.conditions, b.minPressTime);

    ui->ckbNeedConfirm->setChecked(b.needConfirm);
    ui->ckbNeedConfirm->setEnabled(!jog);
    EnableConfirmTime(b.needConfirm);
    ui->spinAutoCloseTime->setValue(b.confirmTimeout);

    m_TextLib->ShowDisplayLanguage();
}

void BitButtonDlg::HideOffsetAddress()
{
    // The offsets are kept with the object but are not edited here.
    for (QWidget* w : {static_cast<QWidget*>(ui->ckbWOffsetAddr), static_cast<QWidget*>(ui->editWOffsetAddr),
                       static_cast<QWidget*>(ui->btnWOffsetAddr), static_cast<QWidget*>(ui->ckbROffsetAddr),
                       static_cast<QWidget*>(ui->editROffsetAddr), static_cast<QWidget*>(ui->btnROffsetAddr)})
        w->hide();
}

void BitButtonDlg::ConnectSlots()
{
    connect(ui->tabControlSetting, &QTabWidget::currentChanged, this, &BitButtonDlg::tabControlSettingIndexChanged);
    connect(ui->btnCurState0, &QPushButton::clicked, this, &BitButtonDlg::btnCurState0Clicked);
    connect(ui->btnCurState1, &QPushButton::clicked, this, &BitButtonDlg::btnCurState1Clicked);
    connect(m_FuncGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &BitButtonDlg::btngpFuncClicked);
    connect(ui->btnWriteAddr, &QPushButton::clicked, this, &BitButtonDlg::btnWriteAddrClicked);
    connect(ui->editWriteAddr, &QLineEdit::textChanged, this, &BitButtonDlg::editWriteAddrTextChnaged);
    connect(ui->ckbWOffsetAddr, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbWOffsetAddrStateChanged);
    connect(ui->btnWOffsetAddr, &QPushButton::clicked, this, &BitButtonDlg::btnWOffsetAddrClicked);
    connect(ui->ckbEnableRead, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbEnableReadStateChanged);
    connect(ui->ckbIsWRSameAddr, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbIsWRSameAddrStateChanged);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &BitButtonDlg::btnReadAddrClicked);
    connect(ui->ckbROffsetAddr, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbROffsetAddrStateChanged);
    connect(ui->btnROffsetAddr, &QPushButton::clicked, this, &BitButtonDlg::btnROffsetAddrClicked);
    connect(ui->tabTextImg, &QTabWidget::currentChanged, this, &BitButtonDlg::tabTextImgIndexChanged);
    connect(ui->btnCopyTextToState1, &QPushButton::clicked, this, &BitButtonDlg::btnCopyTextToState1Clicked);
    connect(ui->btnCopyTextToState0, &QPushButton::clicked, this, &BitButtonDlg::btnCopyTextToState0Clicked);
    connect(ui->btnState0SelectImg, &QPushButton::clicked, this, &BitButtonDlg::btnState0SelectImgClicked);
    connect(ui->btnState1SelectImg, &QPushButton::clicked, this, &BitButtonDlg::btnState0SelectImgClicked);
    connect(ui->btnCopyImgToState1, &QPushButton::clicked, this, &BitButtonDlg::btnCopyImgToState1Clicked);
    connect(ui->btnCopyImgToState0, &QPushButton::clicked, this, &BitButtonDlg::btnCopyImgToState0Clicked);
    connect(ui->ckbNeedConfirm, &QCheckBox::stateChanged, this, &BitButtonDlg::ckbNeedConfirmStateChanged);
    connect(ui->ckbAllStateSetTsp, &QCheckBox::stateChanged, this, &BitButtonDlg::slotCkbAllStateSetTspChanged);
    m_Face->Connect();
    m_TextLib->Connect();
    for (int state = 0; state < 2; ++state) {
        m_Text[state]->Connect();
        m_Picture[state]->Connect();
    }
    m_Conditions->Connect();
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &BitButtonDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &BitButtonDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &BitButtonDlg::btnHelpClicked);
}

// ---- State, pages and shape ----

void BitButtonDlg::tabControlSettingIndexChanged(int index)
{
    if (index == 1 && ui->btnCurState0->isChecked() != ui->btnCurState1->isChecked())
        ui->tabTextImg->setCurrentIndex(0);
}

void BitButtonDlg::btnCurState0Clicked()
{
    SwitchState(false);
}

void BitButtonDlg::btnCurState1Clicked()
{
    SwitchState(true);
}

void BitButtonDlg::SwitchState(bool target)
{
    BitButton& b = *m_Copy;
    const bool left = b.curState;
    if (left == target) {
        ShowStateButtons(target);
        return;
    }
    // The bit of the state being left must be sound before its rows go.
    QString failure;
    if (!m_Face->CheckFlashing(&failure, tr("位控制闪烁地址"))) {
        PropertyDialogKit::ShowWarning(this, failure);
        ui->editControlFlashingAddr->setFocus();
        ShowStateButtons(left);
        return;
    }
    ShowStateButtons(target);
    b.curState = target;
    m_Face->Bind(&b.Face(target), target ? &b.onFlashing : &b.offFlashing, target ? &b.onBgBrush : nullptr);
    m_Face->Load(true);
    b.update();
}

void BitButtonDlg::tabTextImgIndexChanged(int index)
{
    if (index == 1 || index == 3)
        btnCurState0Clicked();
    else if (index == 2 || index == 4)
        btnCurState1Clicked();
}

void BitButtonDlg::slotCkbAllStateSetTspChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    m_Copy->allTransparent = on;
    if (on) {
        ui->cbBgStyle->setCurrentIndex(0);
        m_Copy->offFace.bgStyle = 0;
        m_Copy->onFace.bgStyle = 0;
    }
    // Unchecking does not bring the earlier styles back.
    ui->cbBgStyle->setEnabled(!on);
    m_Copy->update();
}

// ---- Function and addresses ----

void BitButtonDlg::btngpFuncClicked(int id)
{
    ui->ckbNeedConfirm->setEnabled(true);
    EnableConfirmTime(ui->ckbNeedConfirm->isChecked());
    m_Copy->function = quint8(id);
    ui->cbJogState->setVisible(id == BitButton::Jog);
    if (id == BitButton::Jog) {
        // A jog button acts while held, so it neither confirms nor waits for the release.
        ui->ckbNeedConfirm->setChecked(false);
        ui->ckbNeedConfirm->setEnabled(false);
        EnableConfirmTime(false);
        ui->rdoBtnPress->setEnabled(false);
        ui->rdoBtnRelease->setEnabled(false);
        ui->rdoBtnPress->setChecked(true);
    } else {
        ui->rdoBtnPress->setEnabled(true);
        ui->rdoBtnRelease->setEnabled(true);
    }
}

void BitButtonDlg::ckbNeedConfirmStateChanged(int state)
{
    EnableConfirmTime(state != Qt::Unchecked);
}

void BitButtonDlg::CopyWriteToMonitor()
{
    ui->editReadAddr->setText(ui->editWriteAddr->text());
    m_Copy->monitorAddr = m_Copy->writeAddr;
}

void BitButtonDlg::btnWriteAddrClicked()
{
    if (PropertyDialogKit::PickAddress(this, &m_Copy->writeAddr, ui->editWriteAddr)
        && ui->ckbIsWRSameAddr->isChecked())
        CopyWriteToMonitor();
}

void BitButtonDlg::editWriteAddrTextChnaged(const QString& text)
{
    // Only the text: the records are settled at OK.
    if (ui->ckbIsWRSameAddr->isChecked())
        ui->editReadAddr->setText(text);
}

void BitButtonDlg::ckbWOffsetAddrStateChanged(int state)
{
    ui->editWOffsetAddr->setVisible(state != Qt::Unchecked);
    ui->btnWOffsetAddr->setVisible(state != Qt::Unchecked);
}

void BitButtonDlg::btnWOffsetAddrClicked()
{
    PropertyDialogKit::PickAddress(this, &m_Copy->writeOffsetAddr, ui->editWOffsetAddr);
}

void BitButtonDlg::ckbEnableReadStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    for (QWidget* w : {static_cast<QWidget*>(ui->ckbIsWRSameAddr), static_cast<QWidget*>(ui->lbReadAddr),
                       static_cast<QWidget*>(ui->editReadAddr), static_cast<QWidget*>(ui->btnReadAddr)})
        w->setVisible(on);
    if (on && ui->ckbIsWRSameAddr->isChecked())
        CopyWriteToMonitor();
}

void BitButtonDlg::ckbIsWRSameAddrStateChanged(int state)
{
    const bool same = state != Qt::Unchecked;
    if (same)
        CopyWriteToMonitor();
    ui->editReadAddr->setEnabled(!same);
    ui->btnReadAddr->setEnabled(!same);
}

void BitButtonDlg::btnReadAddrClicked()
{
    PropertyDialogKit::PickAddress(this, &m_Copy->monitorAddr, ui->editReadAddr);
}

void BitButtonDlg::ckbROffsetAddrStateChanged(int state)
{
    ui->editROffsetAddr->setVisible(state != Qt::Unchecked);
    ui->btnROffsetAddr->setVisible(state != Qt::Unchecked);
}

void BitButtonDlg::btnROffsetAddrClicked()
{
    PropertyDialogKit::PickAddress(this, &m_Copy->monitorOffsetAddr, ui->editROffsetAddr);
}

// ---- Texts and pictures between the states ----

void BitButtonDlg::CopyText(bool toOn)
{
    const int lang = qBound(0, ui->cbLang->currentIndex(), MultiLang::MaxLangCount - 1);
    const StateFace& from = m_Copy->Face(!toOn);
    StateFace& to = m_Copy->Face(toOn);
    to.texts[lang] = from.texts[lang];
    to.styles[lang] = from.styles[lang];
    to.textFlicker = from.textFlicker;
    // The widgets' own slots spread the shared parts (bold, italic,
    // underline, spacing) over all languages wherever they change.
    m_Text[toOn ? 1 : 0]->ShowAll();
    m_Copy->update();
}

void BitButtonDlg::btnCopyTextToState1Clicked()
{
    CopyText(true);
}

void BitButtonDlg::btnCopyTextToState0Clicked()
{
    CopyText(false);
}

void BitButtonDlg::CopyPicture(bool toOn)
{
    const StcImage& from = m_Copy->Face(!toOn).picture;
    m_Copy->Face(toOn).picture.SetPath(from.path, from.svg);
    StcImgList& list = m_Copy->imgList;
    while (list.paths.size() < 2)
        list.paths.append(QString());
    while (list.svgFlags.size() < list.paths.size())
        list.svgFlags.append(false);
    const int src = toOn ? 0 : 1;
    const int dst = toOn ? 1 : 0;
    list.paths[dst] = list.paths[src];
    list.svgFlags[dst] = list.svgFlags[src];
    m_Picture[dst]->ShowPicture();
    m_Copy->update();
}

void BitButtonDlg::btnCopyImgToState1Clicked()
{
    CopyPicture(true);
}

void BitButtonDlg::btnCopyImgToState0Clicked()
{
    CopyPicture(false);
}

void BitButtonDlg::btnState0SelectImgClicked()
{
    StcImgList work = m_Copy->imgList;
    work.objectName = ControlIdText();
    // The picture-group dialog deletes itself when it closes.
    if (UiService::Instance()->Exec(new EditPicGroupDlg(&work, 2, this)) == QDialog::Accepted) {
        m_Copy->offFace.picture.SetPath(work.paths.value(0), work.svgFlags.value(0));
        m_Copy->onFace.picture.SetPath(work.paths.value(1), work.svgFlags.value(1));
    }
    m_Copy->imgList = work;
    m_Picture[0]->ShowPicture();
    m_Picture[1]->ShowPicture();
    m_Copy->update();
}

void BitButtonDlg::btnHelpClicked()
{
    PropertyDialogKit::ShowHelp(QStringLiteral("BitButton"), this);
}

// ---- OK ----

void BitButtonDlg::accept()
{
    BitButton& b = *m_Copy;
    QString failure;
    if (!PropertyDialogKit::ParseField(b.writeAddr.wordFlag, ui->editWriteAddr, b.writeAddr, tr("写入地址"),
                                       &failure)) {
        PropertyDialogKit::ShowWarning(this, failure);
        return;
    }
    // The offset addresses are neither shown nor editable here, so OK
    // neither refuses nor clears them: they stay as loaded.
    if (ui->ckbEnableRead->isChecked()) {
        if (ui->editReadAddr->text().isEmpty()) {
            PropertyDialogKit::ShowWarning(this, tr("监视地址输入格式错误!"));
            return;
        }
        if (ui->ckbIsWRSameAddr->isChecked()) {
            b.monitorAddr = b.writeAddr;
        } else if (!PropertyDialogKit::ParseField(b.monitorAddr.wordFlag, ui->editReadAddr, b.monitorAddr,
                                                  tr("监视地址"), &failure)) {
            PropertyDialogKit::ShowWarning(this, failure);
            return;
        }
    }
    Utility1::ClearHiddenAddr(ui->editReadAddr, b.monitorAddr);
    if (!m_Conditions->CheckAddresses(b.conditions, &failure) || !m_Conditions->CheckInformValue(&failure)
        || !m_Face->CheckFlashing(&failure, tr("位控制闪烁地址"))) {
        PropertyDialogKit::ShowWarning(this, failure);
        return;
    }

    m_TextLib->WriteBack();
    b.jogState = ui->cbJogState->currentIndex() == 1;
    b.useWriteOffset = ui->ckbWOffsetAddr->isChecked();
    b.monitor = ui->ckbEnableRead->isChecked();
    b.monitorSameAsWrite = ui->ckbIsWRSameAddr->isChecked();
    b.useMonitorOffset = ui->ckbROffsetAddr->isChecked();
    m_Conditions->WriteBack(b.conditions, &b.minPressTime);
    b.needConfirm = ui->ckbNeedConfirm->isChecked();
    b.confirmTimeout = quint8(ui->spinAutoCloseTime->value());
    b.allTransparent = ui->ckbAllStateSetTsp->checkState() != Qt::Unchecked;
    b.actOnPress = ui->rdoBtnPress->isChecked();
    QNProject::SetModified(5, true);
    QDialog::accept();
}
