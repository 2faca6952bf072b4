/*
 * Announces the progress on the application's icon as a D-Bus signal on the session bus. Each call
 * sends a complete message with the value and whether the bar shows, so no state is kept here, and
 * as a signal it awaits no reply.
 */
#include <kivui/utility/LauncherProgress.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

namespace kivui::utility {

namespace {

QString ApplicationURI()
{
    QString name = QGuiApplication::desktopFileName();
    if (name.isEmpty())
        name = QCoreApplication::applicationName();
    if (!name.endsWith(".desktop"))
        name += ".desktop";
    return "application://" + name;
}

void UpdateLauncherEntry(double progress, bool visible)
{
    QDBusMessage signal = QDBusMessage::createSignal("/com/canonical/unity/launcherentry/1",
                                                     "com.canonical.Unity.LauncherEntry", "Update");
    signal << ApplicationURI() << QVariantMap{{"progress", progress}, {"progress-visible", visible}};
    QDBusConnection::sessionBus().send(signal);
}

} // namespace

void SetLauncherProgress(double fraction)
{
    UpdateLauncherEntry(fraction, /*visible=*/true);
}

void ClearLauncherProgress()
{
    UpdateLauncherEntry(0, /*visible=*/false);
}

} // namespace kivui::utility
