#include "pictures/GIFImageDlg.h"

#include "AddressFields.h"
#include "DialogKit.h"
#include "Utility.h"
#include "ui_gifimagedlg.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QMovie>

GIFImageDlg::GIFImageDlg(const GIFImage* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::GIFImageDlg)
    , m_Movie(new QMovie(this))
    , m_RunState(new QButtonGroup(this))
{
    ui->setupUi(this);
    // The preview is the label that plays the file.
    SetUpFrameWithoutPreview("TextImage");
    GIFImageData& d = Data();
    ui->lbPreview->setMovie(m_Movie);
    ui->lbPreview->setScaledContents(true);
    m_Movie->setFileName(d.path);
    ShowFirstFrame();
    if (!d.path.isEmpty())
        ui->editImagePath->setText(QFileInfo(d.path).fileName());

    m_RunState->addButton(ui->rdoRunValidState0, 0);
    m_RunState->addButton(ui->rdoRunValidState1, 1);
    ui->ckbRunBitCtrl->setChecked(d.runBit.enable);
    LoadAddressFields();
    m_RunState->button(d.runBit.activeState ? 1 : 0)->setChecked(true);
    ShowRunRows(d.runBit.enable);
    UseConditions(&d.conditions);
    // The labels take the size of their texts; the preview keeps its own,
    // over which the frames are scaled.
    const QRect preview = ui->lbPreview->geometry();
    Finish();
    ui->lbPreview->setGeometry(preview);

    connect(ui->btnImagePath, &QPushButton::clicked, this, &GIFImageDlg::btnImagePathClicked);
    connect(ui->btnGIFRun, &QPushButton::clicked, this, &GIFImageDlg::btnGIFRunClicked);
    // A picture that plays once ends by itself; the button then offers
    // the run test again rather than stopping what no longer runs.
    connect(m_Movie, &QMovie::finished, this, [this] { ui->btnGIFRun->setText(tr("运行测试")); });
    connect(ui->ckbRunBitCtrl, &QCheckBox::stateChanged, this, &GIFImageDlg::ckbRunBitCtrlStateChanged);
    connect(ui->btnRunBitCtrl, &QPushButton::clicked, this, &GIFImageDlg::btnRunBitCtrlClicked);
}

GIFImageDlg::~GIFImageDlg()
{
    delete ui;
}

void GIFImageDlg::ShowFirstFrame()
{
    if (m_Movie->fileName().isEmpty())
        return;
    m_Movie->start();
    m_Movie->stop();
}

void GIFImageDlg::ShowRunRows(bool on)
{
    DialogKit::SetVisible({ui->lbRunBitCtrl, ui->editRunBitCtrl, ui->btnRunBitCtrl, ui->lbRunValidState,
                           ui->rdoRunValidState0, ui->rdoRunValidState1},
                          on);
}

void GIFImageDlg::btnImagePathClicked()
{
    // The chooser refuses files above 400 KB and files that are no
    // picture, and keeps one copy of a file in the imported pictures.
    const QString chosen = Utility::SelectPicFile(nullptr, this, true);
    if (!chosen.isEmpty()) {
        m_Movie->stop();
        Data().path = chosen;
        m_Movie->setFileName(chosen);
        ui->editImagePath->setText(QFileInfo(chosen).fileName());
        ui->btnGIFRun->setText(tr("运行测试"));
        ShowFirstFrame();
        Changed();
    }
    setFocus();
}

void GIFImageDlg::btnGIFRunClicked()
{
    if (ui->editImagePath->text().isEmpty())
        return;
    if (m_Movie->state() == QMovie::Running) {
        ui->btnGIFRun->setText(tr("运行测试"));
        m_Movie->setPaused(true);
    } else {
        ui->btnGIFRun->setText(tr("停止运行"));
        if (m_Movie->state() == QMovie::Paused)
            m_Movie->setPaused(false);
        else
            m_Movie->start();
    }
}

void GIFImageDlg::ckbRunBitCtrlStateChanged(int state)
{
    ShowRunRows(state != Qt::Unchecked);
}

void GIFImageDlg::btnRunBitCtrlClicked()
{
    PickAddressFor(ui->editRunBitCtrl);
    setFocus();
}

void GIFImageDlg::ReadChoices(GIFImageData& data) const
{
    data.runBit.enable = ui->ckbRunBitCtrl->isChecked();
}

bool GIFImageDlg::Check(QString* failure)
{
    if (Data().path.isEmpty()) {
        *failure = tr("请选择一张GIF图片!");
        return false;
    }
    return CheckAddressFields(failure) && CheckConditionAddresses(failure);
}

void GIFImageDlg::WriteOwn()
{
    GIFImageData& d = Data();
    ReadChoices(d);
    d.runBit.activeState = m_RunState->checkedId() == 1;
}
