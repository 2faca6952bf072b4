/*
 * Feeds source text from a file or a built-in resource through Run into a single runner, whose
 * handlers lead back here: Print for the output, Finished for the end. The optional runner is the
 * only state that changes, and it is empty while no script is held. Finished empties it, and shows
 * a message box when there was an error.
 */
#include "Scripts.h"

#include "Appearance.h"

#include <kivworkspace/panels/ConsolePanel.h>
#include <kivworkspace/scripting/IndicatorOverlay.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivcore/filesupport/File.h>
#include <kivui/dialogs/UI_MessageBox.h>

#include <QFileDialog>
#include <QMenu>

#include <iostream>

namespace workbench {

namespace {

void Print(std::u16string const& line)
{
    // Looked up for each line, since the panel can open or close between two of them.
    if (auto* const console = kivworkspace::sharedui::ConsolePanel::GetInstance())
        console->Echo(line);
    else
        std::cout << kivcore::utility::UTF16to8(line) << std::endl;
}

} // namespace

Scripts::Scripts(Application& application) : mApplication(application)
{
    kivworkspace::scripting::SetDrawSupplierProvider(quelm::GetOSSupplier);

    application.AddCommand(application.GetFileMenu(), "&Run Script…", [this] { ChooseAndRun(); });
    application.AddCommand(application.GetFileMenu(), "&Guided Tour", [this] { RunGuidedTour(); });
}

void Scripts::Shown()
{
    if (QString const& path = mApplication.GetOptions().scriptFile; !path.isEmpty())
        RunFile(path);
}

void Scripts::Stop()
{
    // The runner goes before the overlays, so none is left here when they are released.
    mRunner.reset();
    kivworkspace::scripting::ReleaseIndicatorOverlays();
}

void Scripts::ChooseAndRun()
{
    QString const path = QFileDialog::getOpenFileName(&mApplication.GetWindow(), "Run Script", {}, "Scripts (*.js)");
    if (!path.isEmpty())
        RunFile(path);
}

void Scripts::RunFile(QString const& path)
{
    kivcore::filesupport::File const file(path.toStdU16String());
    Run(file.GetName(), file.ReadAll());
}

void Scripts::RunGuidedTour()
{
    Run(u"Guided Tour", std::string(GetResources().GetBinary("GuidedTour", "js").value()));
}

void Scripts::Run(std::u16string const& name, std::string source)
{
    // emplace destroys a runner that is still there before it builds the next, so two never exist
    // together here. The name is bound by value, as the caller's string may be gone when the
    // script ends.
    mRunner.emplace(std::move(source),
                    kivscripting::ScriptRunner::Handlers{Print, std::bind_front(&Scripts::Finished, this, name)});
}

void Scripts::Finished(std::u16string const& name, std::optional<kivscripting::ScriptError> const& error)
{
    mRunner.reset();
    if (!error)
        return;

    std::u16string const place = name + u", line " + QString::number(error->line).toStdU16String();
    kivui::dialogs::messagebox::ShowCaution(u"Script Error", place + u":\n" + error->message,
                                            mApplication.GetWorkspace().GetMainTopLevelWindow());
}

} // namespace workbench
