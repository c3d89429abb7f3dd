#pragma once
// The register services of the running panel: the access functions'
// write requests go to the write queues (g_SendCache), their control-bit
// accesses to the control bits (g_CtrlAddr) and the byte-order ranges come
// from the panel settings (g_PublicFnc). The start-up calls Install()
// before any register is touched. The recipe area goes to the recipe
// memory (g_Recipe).
#include "RegisterServices.h"

class RuntimeRegisterServices : public RegisterServices
{
public:
    bool GetCtrlAddrValue(quint16 index) override;
    void SetAddrValue(quint16 index, bool value) override;
    void SetSendData(quint16 sendCode, quint16 value, bool macro) override;
    QList<QList<quint16>> GetComRange() override;
    quint16 GetRecipe(quint16 index) override;
    quint32 GetLRecipe(quint16 index) override;
    float GetFRecipe(quint16 index) override;
    void SetRecipe(quint16 index, quint16 value) override;
    void SetRecipe(quint16 index, quint32 value) override;
    void SetUpdateTale(bool update) override;
    QByteArray GetAsciiRecipe(quint16 first, quint16 count) override;

    // Installs the process's one instance as the current services.
    static void Install();
};
