#include "DocumentPanels.h"

#include "BrushPanel.h"
#include "EditorPanel.h"
#include "FilesPanel.h"
#include "HistoryPanel.h"
#include "NotesPanel.h"
#include "PalettePanel.h"
#include "SketchPanel.h"

#include <kivworkspace/workspace/TabCreator.h>

#include <QMenu>

namespace workbench {

namespace {

enum class WhenClosed
{
    /// The panel lives on unseen, and comes back exactly as it was.
    kHide,
    /// The panel is destroyed. The next one opens in its place, and loads the state that this one saved.
    kKeepState,
    /// The panel is destroyed and forgotten. The next one opens in a window of its own.
    kForget
};

template <typename Panel>
class Creator final : public ws::TabCreator
{
public:
    Creator(Application& application, std::string tabType, WhenClosed whenClosed)
        : TabCreator(std::move(tabType)), mApplication(application), mWhenClosed(whenClosed)
    {}

    boost::intrusive_ptr<ws::TabPanel> CreateTabPanel(ws::Workspace*, ws::WorkspaceFrameBase* frame) const override
    {
        auto const panel = kivui::MakeRef<Panel>(mApplication, frame);
        if (HidesWhenClosed())
            mApplication.RememberHidingPanel(*panel);
        return panel;
    }

    bool HidesWhenClosed() const override { return mWhenClosed == WhenClosed::kHide; }
    bool ObliteratesWhenClosed() const override { return mWhenClosed == WhenClosed::kForget; }

private:
    Application& mApplication;
    WhenClosed mWhenClosed;
};

template <typename Panel>
void Register(Application& application, char const* tabType, WhenClosed whenClosed, Qt::Key key)
{
    application.AddPanel(application.GetWindowMenu(), tabType,
                         std::make_unique<Creator<Panel>>(application, tabType, whenClosed), Qt::CTRL | key);
}

} // namespace

DocumentPanels::DocumentPanels(Application& application)
{
    application.GetWindowMenu().addSeparator();
    Register<SketchPanel>(application, tabtype::kSketch, WhenClosed::kHide, Qt::Key_1);
    Register<EditorPanel>(application, tabtype::kEditor, WhenClosed::kHide, Qt::Key_2);
    Register<NotesPanel>(application, tabtype::kNotes, WhenClosed::kKeepState, Qt::Key_3);
    Register<FilesPanel>(application, tabtype::kFiles, WhenClosed::kKeepState, Qt::Key_4);
    Register<PalettePanel>(application, tabtype::kPalette, WhenClosed::kKeepState, Qt::Key_5);
    Register<BrushPanel>(application, tabtype::kBrush, WhenClosed::kKeepState, Qt::Key_6);
    Register<HistoryPanel>(application, tabtype::kHistory, WhenClosed::kKeepState, Qt::Key_7);
}

} // namespace workbench
