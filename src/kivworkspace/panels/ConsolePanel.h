#pragma once

#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>

#include <kivui/sharedui/ConsoleView.h>

namespace kivworkspace::sharedui {

/// A command console that shows the trace. Its tab's menu switches to the other diagnostic views, and the choice is
/// saved with the panel.
class KIVWORKSPACE_API ConsolePanel : public workspace::TabPanel
{
public:
    using ViewState = kivui::sharedui::ConsoleView::ViewState;

    /// A view that the tab's menu offers.
    enum class View : unsigned int
    {
        kConsole = 1,
        kDebugDatabase = 2,
        kTraceVolume = 4,
        kOutput = 8,
        kCodeProfiler = 16
    };

    /// Makes panels that offer every view but the output view.
    class KIVWORKSPACE_API TabCreator : public workspace::TabCreator
    {
    public:
        TabCreator() : workspace::TabCreator(GetTabType()) {}

        intrusive_ptr<TabPanel> CreateTabPanel(workspace::Workspace* workspace,
                                               workspace::WorkspaceFrameBase* frame) const override;
    };

    /// The panel starts in the console view, whatever `initialView` is.
    ConsolePanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame, std::u16string const& title,
                 kivui::ui::OS_EventFunction eventFunction, Flags<View> const& offeredViews,
                 ViewState const& initialView);
    ~ConsolePanel() override;

    static std::string GetTabType() { return "ConsolePanel"; }

    /// The panel that was made last; null once any console panel has been destroyed since.
    static ConsolePanel* GetInstance();

    void ClearOutput() { mView->ClearOutput(); }
    void CloseLog() { mView->CloseLog(); }
    void Echo(std::u16string const& text) { mView->Echo(text); }
    void ExecuteBatchFile(std::u16string const& path) { mView->ExecuteBatchFile(path); }
    std::u16string GetOutput() const { return mView->GetOutput(); }
    void GotoNextCommand() { mView->GotoNextCommand(); }
    void GotoPreviousCommand() { mView->GotoPreviousCommand(); }
    void OpenLog(std::u16string const& path) { mView->OpenLog(path); }
    kivcore::UTF16OutputStream& Out() { return mView->Out(); }
    void PostBuffer(std::string const& text) { mView->PostBuffer(text); }
    void ProcessCommand(std::u16string const& line) { mView->ProcessCommand(line); }

    void PopulateFlyoutMenu(kivui::utility::OS_Menu& menu) override;
    bool DoFlyoutMenuCommand(unsigned int command) override;
    void UI_SizeChanged(RectT<float> const& rect) override;

protected:
    void UI_FocusChanged(kivui::ui::FocusChangeReason reason) override;

private:
    void DoSaveStateData(kivcore::proplist::PropList* list) override;
    void DoLoadStateData(kivcore::proplist::PropList* list) override;

    intrusive_ptr<kivui::sharedui::ConsoleView> mView;
    Flags<View> mOfferedViews;
};

} // namespace kivworkspace::sharedui
