#include "SwitcherData.h"

#include "Workspaces.h"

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

/// The bar works without the file, so its failures are not worth a message box.
template <typename Function>
void CallTracingErrors(Function const& function)
{
    try
    {
        function();
    }
    catch (std::exception const& error)
    {
        kivcore::debug::TraceLine("Workbench", kivcore::debug::kTraceErrors, error.what());
    }
}

} // namespace

SwitcherData::SwitcherData(Application& application)
    : mSwitcher(*kivworkspace::sharedui::WorkspaceSwitcherManager::Get())
{
    if (GetFile().Exists())
        CallTracingErrors([this] { mSwitcher.SetData(GetFile().ReadAll()); });

    mSwitcher.AttachWorkspaceManager(&application.FindFeature<Workspaces>()->GetManager());
    mStored = mSwitcher.GetData();
    mSwitcher.AddListener(this);
}

SwitcherData::~SwitcherData()
{
    mSwitcher.RemoveListener(this);
}

void SwitcherData::Store()
{
    CallTracingErrors([this] {
        if (std::string data = mSwitcher.GetData(); data != mStored)
        {
            GetFile().WriteAtomically(data);
            mStored = std::move(data);
        }
    });
}

} // namespace workbench
