#include "NewPrjWizard.h"

#include "COMParam.h"
#include "CommConnect.h"
#include "CommData.h"
#include "ConnectPage.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIParam.h"
#include "NewFramePage.h"
#include "NewPrjPage.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "StcFrameProp.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QSettings>

namespace NewPrjWizardDefaults {

// Serial-port parity codes.
enum Parity { None = 0, Even = 2, Odd = 3 };
// A link value the row leaves as it is.
const int Keep = -1;
// Rows whose parity and device station depend on the model.
enum Special { Plain, Schneider, Yaskawa, Other };

struct Row
{
    const char* equals[4];     // whole device names, null-terminated
    const char* contains[5];   // texts looked for in the device name, null-terminated
    int baud, dataBits, stopBits, parity;
    int deviceStation;
    int readLength;
    Special special;
};

// Tried in order; the first row that matches (names compared with case)
// gives the settings. The last row matches every name.
const Row Rows[] = {
    {{"Vorlex_KZ00"}, {}, 19200, 7, 1, Even, Keep, Keep, Plain},
    {{"Vorlex_KZ10", "MITSUBISHI_FX3U", "MITSUBISHI_FX2N"}, {}, 9600, 7, 1, Even, Keep, Keep, Plain},
    {{"Vorlex_RD-MLK-A/N"}, {}, 19200, 8, 1, None, Keep, Keep, Plain},
    {{"XINJE_XC", "XINJE_XD/XL"}, {"INVT", "ABB", "MIKOM", "MEGMEET"}, 19200, 8, 1, Even, 1, Keep, Plain},
    {{"Siemens_Simatic S7-200(PPI)"}, {}, 9600, 8, 1, Even, Keep, Keep, Plain},
    {{"Delta Corporation_Delta DVP Series", "FATEK_FATEK ASCII"}, {}, 9600, 7, 1, Even, 1, Keep, Plain},
    {{"OMRON_SYSMAC C/CPM Series", "OMRON_SYSMAC CS/CJ Series"}, {}, 9600, 7, 2, Even, 0, Keep, Plain},
    {{}, {"WECON", "Inovance"}, 9600, 7, 1, Even, Keep, Keep, Plain},
    {{}, {"Trio"}, 9600, 8, 1, Even, 1, Keep, Plain},
    {{}, {"ZHENGHANG"}, 9600, 8, 1, None, 0, Keep, Plain},
    {{}, {"Emerson"}, 9600, 8, 1, None, 1, Keep, Plain},
    {{}, {"HollySys"}, 38400, 8, 1, None, 1, Keep, Plain},
    {{}, {"Schneider"}, 19200, 8, 1, None, 1, Keep, Schneider},
    {{}, {"Haiwell"}, 19200, 8, 1, None, 1, Keep, Plain},
    {{}, {"Yokogawa"}, 19200, 8, 1, None, 0, Keep, Plain},
    {{}, {"Taian"}, 19200, 8, 2, None, 1, Keep, Plain},
    {{}, {"YASKAWA"}, 19200, 8, 1, None, 0, Keep, Yaskawa},
    {{}, {"Panasonic"}, 9600, 8, 1, Odd, 1, 20, Plain},
    {{}, {"SamKoon"}, 9600, 8, 1, None, Keep, Keep, Plain},
    {{}, {}, 9600, 8, 2, None, Keep, Keep, Other},
};

bool Matches(const Row& row, const QString& name)
{
    for (const char* const* text = row.equals; *text; ++text) {
        if (name == QLatin1String(*text))
            return true;
    }
    for (const char* const* text = row.contains; *text; ++text) {
        if (name.contains(QLatin1String(*text)))
            return true;
    }
    return false;
}

const Row& RowFor(const QString& name)
{
    const int last = int(sizeof(Rows) / sizeof(Rows[0])) - 1;
    for (int i = 0; i < last; ++i) {
        if (Matches(Rows[i], name))
            return Rows[i];
    }
    return Rows[last];
}

} // namespace NewPrjWizardDefaults

NewPrjWizard::NewPrjWizard(QWidget* parent)
    : QWizard(parent)
    , m_PrjPage(new NewPrjPage)
    , m_ConnectPage(new ConnectPage)
    , m_FramePage(new NewFramePage)
{
    setAttribute(Qt::WA_DeleteOnClose);
    DialogKit::SetWindowFlags(this, DialogKit::Resizable);
    setPage(PrjPageId, m_PrjPage);
    setPage(ConnectPageId, m_ConnectPage);
    setPage(FramePageId, m_FramePage);
    setButtonText(QWizard::NextButton, tr("下一步"));
    setButtonText(QWizard::CancelButton, tr("取消"));
    setButtonText(QWizard::FinishButton, tr("完成"));
    connect(this, &QWizard::currentIdChanged, this, &NewPrjWizard::ChangeWizardTitle);
}

void NewPrjWizard::ChangeWizardTitle(int id)
{
    switch (id) {
    case PrjPageId:
        setWindowTitle(tr("新建工程"));
        break;
    case ConnectPageId:
        setWindowTitle(tr("新建连接"));
        break;
    case FramePageId:
        setWindowTitle(tr("新建画面"));
        break;
    default:
        break;
    }
}

void NewPrjWizard::ApplySerialDefaults(const QString& deviceName, COMParam& com, ExtendCommParam& extend)
{
    using namespace NewPrjWizardDefaults;
    const Row& row = RowFor(deviceName);
    com.baudRate = row.baud;
    com.dataBits = row.dataBits;
    com.stopBits = row.stopBits;
    com.parity = row.parity;
    if (row.deviceStation != Keep)
        extend.deviceStation = quint8(row.deviceStation);
    if (row.readLength != Keep)
        extend.readLength = quint8(row.readLength);

    switch (row.special) {
    case Schneider:
        if (deviceName == QLatin1String("Schneider_Modicon Modbus RTU"))
            com.parity = Even;
        break;
    case Yaskawa:
        if (deviceName.contains(QLatin1String("Memobus(MP Series)"))) {
            com.parity = Even;
            extend.deviceStation = 1;
        }
        break;
    case Other:
        if (deviceName.contains(QLatin1String("Modbus"))) {
            extend.blockGap = 2;
            extend.readLength = 6;
            if (deviceName == QLatin1String("Modbus_Modbus RTU Slave"))
                extend.hmiStation = 2;
        }
        break;
    case Plain:
        break;
    }
}

void NewPrjWizard::accept()
{
    // The last page's checks come before anything is made: a refused
    // Finish leaves the project as it was.
    if (!g_HMI || !validateCurrentPage())
        return;
    const QString name = field(QStringLiteral("PrjName")).toString();
    const QString folder = field(QStringLiteral("PrjSavePath")).toString();
    const int orientation = field(QStringLiteral("HMIDir")).toInt();
    HMIParam* param = g_HMI->hmiParam;

    g_CurPrjName = name;
    g_CurPrjPath = QNProject::PrjFilePath(folder, name);
    g_LastPrjPath = folder;
    if (g_ConfigIni) {
        g_ConfigIni->setValue(QStringLiteral("BakPath/LastPath"), folder);
        g_ConfigIni->sync();
    }
    param->orientation = quint8(orientation);

    // the one connection the project starts with
    const int port = m_ConnectPage->PortIndex();
    const QList<HConnect*>& connects = g_HMI->commConnect->connects;
    // After a failed import the user may have gone back to another port:
    // the project still starts with one connection only.
    if (m_EnabledConnection > 0 && m_EnabledConnection != port + 1) {
        if (HConnect* earlier = connects.value(m_EnabledConnection))
            earlier->enabled = false;
    }
    m_EnabledConnection = port + 1;
    HConnect* connection = connects.value(port + 1);
    if (connection) {
        const QString firm = m_ConnectPage->FirmText();
        const QString model = m_ConnectPage->ModelText();
        connection->enabled = true;
        connection->name = m_ConnectPage->ConnectName();
        connection->firm = firm;
        connection->model = model;
        CommData::GetRegTypeList(firm, model, connection->regTypes);
        if (port == 0 || port == 1) {
            ApplySerialDefaults(CommData::GetDeviceName(firm, model), *connection->comParam,
                                *connection->extendParam);
            connection->comParam->serialType = m_ConnectPage->InterfaceText();
        }
    }

    // a Finish after a failed import drops the windows that import had loaded
    if (g_HMI->editForm) {
        const QList<PopupForm*> earlier = g_HMI->editForm->sysWindowList;
        g_HMI->editForm->sysWindowList.clear();
        qDeleteAll(earlier);
    }
    if (Utility1::LoadSysDialogs(orientation, param->model) != 0) {
        UiService::Warning(this, tr("警告"), tr("新建工程失败, 系统画面导入错误!"));
        return;
    }

    StcFrameProp prop;
    if (m_FramePage->BackgroundKind() == 0) {
        prop.ColorOrImage = 1;
        prop.BgColor = m_FramePage->BackgroundColor();
    } else {
        prop.ColorOrImage = 0;
        prop.BgImage = m_FramePage->PicturePath();
        if (!m_FramePage->PictureCopyPath().isEmpty())
            prop.SetBgImage(m_FramePage->PictureCopyPath());
    }
    if (g_HMI->editForm)
        g_HMI->editForm->NewFrame(0, field(QStringLiteral("FrameName")).toString(), prop);

    g_NewPrjFlag = true;
    Utility::ChangeScreenSize(param->model, orientation != 0, false);

    QWizard::accept();
}
