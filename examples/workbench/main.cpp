#include "Application.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    try
    {
        // Parsed before Qt starts, so that --help needs no display.
        auto const options = workbench::ParseOptions(QStringList(argv + 1, argv + argc));
        if (options.help)
        {
            std::cout << workbench::GetUsage();
            return EXIT_SUCCESS;
        }

        // Drags need screen positions, which Wayland keeps from applications.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");

        QApplication qt(argc, argv);
        QApplication::setApplicationName("workbench");
        workbench::Application application(options);
        return QApplication::exec();
    }
    catch (std::exception const& error)
    {
        std::cerr << "workbench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
