#pragma once

#include "Application.h"

#include <kivscripting/ScriptRunner.h>

namespace workbench {

/// Runs one script at a time, from the File menu or from `--script`; starting another stops it. What a script prints
/// goes to the console panel, or without one to the standard output.
class Scripts : public Feature
{
public:
    explicit Scripts(Application& application);

    void RunFile(QString const& path);
    void RunGuidedTour();

    void Shown() override;
    void Stop() override;

private:
    void ChooseAndRun();
    void Run(std::u16string const& name, std::string source);
    void Finished(std::u16string const& name, std::optional<kivscripting::ScriptError> const& error);

    Application& mApplication;
    std::optional<kivscripting::ScriptRunner> mRunner;
};

} // namespace workbench
