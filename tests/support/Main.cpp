#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No test may touch the preferences, or the desktop, of whoever runs it.
    QTemporaryDir const home;
    for (char const* const variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toLocal8Bit());
    if (!qEnvironmentVariableIsSet("KIV_OWN_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KIV_SCREENS_FILE);

    // The offscreen platform remarks on every grab, raise and opacity that it does not have.
    static QtMessageHandler const next =
        qInstallMessageHandler([](QtMsgType type, QMessageLogContext const& context, QString const& text) {
            if (!text.startsWith(QLatin1String("This plugin does not support")))
                next(type, context, text);
        });

    QApplication const application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
