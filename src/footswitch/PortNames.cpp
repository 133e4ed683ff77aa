#include "PortNames.h"

#include "app/Conversions.h"
#include "app/SettingsStore.h"
#include "app/StoredSettings.h"

namespace PortNames {

QString deviceFor(SettingsStore &store, qint16 portNumber)
{
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(int(portNumber) - 1);
    const QString mapped = store.read(StoredSettingsKeys::Application, QStringLiteral("Ports"),
                                      QStringLiteral("COM%1").arg(portNumber), fallback);
    const QString device = Conversions::trimSpaces(mapped);
    return device.isEmpty() ? fallback : device;
}

} // namespace PortNames
