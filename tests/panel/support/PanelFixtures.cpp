#include "PanelFixtures.h"

#include "TestDefinitions.h"

namespace PanelFixtures {

QString Path(const QString& path)
{
    return QStringLiteral(QN_TEST_SOURCE_DIR) + QStringLiteral("/fixtures/panel/") + path;
}

} // namespace PanelFixtures
