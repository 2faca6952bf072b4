#include <kivworkspace/tools/ModuleInfo.h>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Qt allocates a new backing store at each resize. Left to itself, malloc either reuses pages or takes fresh ones
    // from the kernel, as earlier cases happen to have left the heap; the page faults can cost more than the step.
    constexpr int kLargestFromHeap = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestFromHeap);

    // The offscreen platform needs no display, and remarks on every grab and raise that it does not have.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KIV_SCREEN_FILE);
    static QtMessageHandler const next =
        qInstallMessageHandler([](QtMsgType type, QMessageLogContext const& context, QString const& text) {
            if (!text.startsWith(QLatin1String("This plugin does not support")))
                next(type, context, text);
        });

    QApplication const application(argc, argv);
    kivworkspace::ModuleInfo::Get()->Initialize();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
