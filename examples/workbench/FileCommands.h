#pragma once

#include "Application.h"

namespace workbench {

/// The File menu's commands for the two documents, and the care that no typed text is lost.
class FileCommands : public Feature
{
public:
    explicit FileCommands(Application& application);

    /// Shows a file in the editor, unless the user wants to keep the unsaved text that is there.
    void Open(QString const& path);

    bool AllowQuit() override { return LetGoOfText(); }

private:
    bool LetGoOfText();
    void OpenScratchFile();
    void ChooseAndOpen();
    void ExportSketch();

    Application& mApplication;
    QString mScratchPath;
};

} // namespace workbench
