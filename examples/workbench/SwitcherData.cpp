#include "SwitcherData.h"

#include "Workspaces.h"

#include <kivcore/config/Error.h>
#include <kivcore/debug/Trace.h>
#include <kivcore/filesupport/File.h>

namespace workbench {

namespace {

using kivcore::filesupport::Dir;
using kivcore::filesupport::File;

File GetFile()
{
    return File(Dir::PrefDir(), u"Switcher.json");
}

/// The bar works without the file, so a file that cannot be read is not worth a message box.
void ReadTracingErrors(kivworkspace::sharedui::WorkspaceSwitcherManager& switcher)
{
    try
    {
        switcher.SetData(GetFile().ReadAll());
    }
    catch (std::exception const& error)
    {
        kivcore::debug::TraceLine("Workbench", kivcore::debug::kTraceErrors, error.what());
    }
}

} // namespace

SwitcherData::SwitcherData(Application& application)
    : mApplication(application), mSwitcher(*kivworkspace::sharedui::WorkspaceSwitcherManager::Get())
{
    if (GetFile().Exists())
        ReadTracingErrors(mSwitcher);

    mSwitcher.AttachWorkspaceManager(&application.FindFeature<Workspaces>()->GetManager());
    mStored = mSwitcher.GetData();
    mSwitcher.AddListener(this);
}

SwitcherData::~SwitcherData()
{
    mSwitcher.RemoveListener(this);
}

void SwitcherData::Stop()
{
    Store();
    mApplication.GetWorkspace().TellUnsaved();
}

void SwitcherData::Store()
{
    std::string data = mSwitcher.GetData();
    if (data == mStored)
        return;

    try
    {
        GetFile().WriteAtomically(data);
        mStored = std::move(data);
    }
    catch (kivcore::config::kiv_exception const& error)
    {
        // The order that the user gave the bar would be gone at the next start.
        kivcore::debug::TraceLine("Workbench", kivcore::debug::kTraceErrors, error.what());
        mApplication.GetWorkspace().TellNotSaved(u"The order and the width of the switcher bar could not be saved. " +
                                                 error.GetText());
    }
}

} // namespace workbench
