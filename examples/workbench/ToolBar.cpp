/*
 * Offers the sketch's tools in a bar and in a Tools menu, both built from one table. The sketch
 * holds the tool in hand: a button, a menu item or the search box calls SetTool, and listeners
 * mark the matching button and item, so bar and menu need not know of each other. The bar also
 * steps through the sketch's undo history and edits the brush's fill flag. A tool's enum value
 * doubles as its ID in the bar, so a plain cast converts either way. The workspace gets its panels
 * from a creator, under the tab type that the toggle command uses too.
 */
#include "ToolBar.h"

#include "Appearance.h"
#include "Workspaces.h"

#include <kivworkspace/tools/ToolMap.h>
#include <kivworkspace/tools/ToolPictureButton.h>
#include <kivworkspace/tools/ToolsTab.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/controls/UI_StaticText.h>
#include <kivui/controls/widgets/UI_Checkbox.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QMenuBar>

namespace workbench {

namespace {

namespace controls = kivui::controls;
using namespace kivworkspace::sharedui;
using kivui::MakeRef;

enum ButtonID
{
    kPenButton,
    kShapesButton,
    kEraserButton
};

struct ToolDescription
{
    SketchTool tool;
    /// Tools that name the same button share it.
    ButtonID button;
    /// Names the tool's icon too.
    char const* name;
    // Used twice: as the working key of the menu item, and as text for the tool in the bar.
    char const* shortcut;
    char16_t const* hint;
};

constexpr char16_t kShapesHint[] = u"hold for the other shapes";
// The order counts. A button's first row creates it and later rows become its sub-tools, and the
// search takes the first match: "e" finds Ellipse, "er" finds Eraser. Each ButtonID needs a row,
// and so does each SketchTool, because the panel looks up the button of the tool in hand without a
// check.
constexpr ToolDescription kTools[] = {{SketchTool::kPen, kPenButton, "Pen", "Alt+P", u""},
                                      {SketchTool::kLine, kShapesButton, "Line", "Alt+L", kShapesHint},
                                      {SketchTool::kRectangle, kShapesButton, "Rectangle", "Alt+R", kShapesHint},
                                      {SketchTool::kEllipse, kShapesButton, "Ellipse", "Alt+O", kShapesHint},
                                      {SketchTool::kEraser, kEraserButton, "Eraser", "Alt+E", u"click a shape"}};

boost::intrusive_ptr<Tool> MakeTool(ToolDescription const& description)
{
    auto tool = MakeRef<Tool>(static_cast<int>(description.tool), QString(description.name).toStdU16String(),
                              description.name, quelm::ImageFileType::kSVG);
    tool->SetShortcutString(QString(description.shortcut).toStdU16String());
    tool->SetToolTipHintString(description.hint);
    return tool;
}

/// The sketch knows which tool is in hand: the buttons tell it, and follow it.
class ToolsPanel final : public ToolsTab
{
public:
    ToolsPanel(Application& application, ws::WorkspaceFrameBase* frame)
        : ToolsTab(application.FindFeature<Workspaces>()->GetManager(), &application.GetWorkspace(), frame,
                   /*wantsFocus=*/true, tabtype::kToolBar, u"Tools"),
          mSketch(application.GetSketch())
    {
        ConstructionGuard const guard(*this);
        for (ButtonID const button : {kPenButton, kShapesButton, kEraserButton})
            AddToolButton(button);
        AddSeparator();
        AddHistoryButton("Undo", &QUndoStack::undo, &QUndoStack::canUndo);
        AddHistoryButton("Redo", &QUndoStack::redo, &QUndoStack::canRedo);
        AddFillOption();
        AddToolSearch();

        // Comes after the buttons are in mTools, where this looks them up. With the ellipse in
        // hand, the ID leads to the shapes button, and the index picks the ellipse among the tools
        // on it.
        mSketch.Listen(&mConnections, [this] {
            int const id = static_cast<int>(mSketch.GetTool());
            mTools.GetToolButtonFromToolID(id)->ActivateButton(mTools.GetToolIndexFromToolID(id));
        });
    }

private:
    void AddToolButton(ButtonID id)
    {
        // For kShapesButton the pen is passed over, the line makes the button, the rectangle and
        // the ellipse join it, and the eraser is passed over. With no matching row the pointer
        // would still be null when it is dereferenced below.
        boost::intrusive_ptr<ToolPictureButton> button;
        for (ToolDescription const& description : kTools)
        {
            if (description.button == id && button)
                button->AddSubTool(MakeTool(description));
            else if (description.button == id)
                button = MakeRef<ToolPictureButton>(id, MakeTool(description), GetResources(), GetImageCache());
        }
        // Asks for the active tool when the change comes, and captures no ID, because one button
        // can stand for several tools.
        OnChange(*button, [this] { mSketch.SetTool(static_cast<SketchTool>(GetActiveToolID())); });
        mTools.AddButtonToToolTab(this, button);
    }

    // The member pointers let Undo and Redo share this code. They have to belong together, or the
    // button would be enabled for the wrong step.
    void AddHistoryButton(char const* name, void (QUndoStack::*step)(), bool (QUndoStack::*canStep)() const)
    {
        auto* const button = new controls::UI_PictureButton;
        AddItem(button);
        button->UI_SetToolTip(QString(name).toStdU16String());
        button->SetImageSupplyFunction([name](controls::UI_PictureSupplyMessage* message) {
            message->SetIcon(name, GetResources(), /*followState=*/true, &GetImageCache());
        });

        QUndoStack* const history = &mSketch.GetHistory();
        auto const update = [=] { button->UI_SetEnabled((history->*canStep)()); };
        OnChange(*button, [=] { (history->*step)(); });
        // One signal serves both buttons: undoing the only command moves the index from 1 to 0,
        // which disables Undo and enables Redo.
        QObject::connect(history, &QUndoStack::indexChanged, &mConnections, update);
        // The signal tells only of changes, so a new panel needs this first call to match the
        // history it finds.
        update();
    }

    void AddFillOption()
    {
        constexpr float kRowHeight = 25;
        constexpr float kBoxWidth = 20;
        constexpr float kTrailingGap = 8;

        auto const box = MakeRef<controls::UI_Checkbox>();
        auto const label = MakeRef<controls::UI_StaticText>(u"Fill shapes");
        // A label that recommends a width of 60 gets 68, and the whole options view is then 20 +
        // 68 = 88 wide.
        float const labelWidth = label->GetRecommendedSize().x + kTrailingGap;
        box->UI_SetLocalRectF({0, 0, kBoxWidth, kRowHeight});
        label->UI_SetLocalRectF({kBoxWidth, 0, labelWidth, kRowHeight});

        auto const options = MakeRef<UI_SubView>();
        options->ChildPushBack(box);
        options->ChildPushBack(label);
        box->UI_Show(true);
        label->UI_Show(true);
        SetToolOptionsView(options, kBoxWidth + labelWidth);

        mSketch.Listen(&mConnections, [this, box] { box->SetValue(mSketch.GetBrush().filled); });
        OnChange(*box, [this, box] {
            // Starts from the current brush, so that its color, width and opacity stay as they
            // are.
            Brush brush = mSketch.GetBrush();
            brush.filled = box->GetValue();
            mSketch.SetBrush(brush);
        });
    }

    /// Takes up the first tool whose name begins with what is typed.
    void AddToolSearch()
    {
        controls::UI_SearchBox* const search = GetSearchBox();
        search->SetPrompt(u"Find a tool");
        ShowSearchBox(true);
        OnChange(*search, [this, search] {
            QString const text = QString::fromStdU16String(search->GetValue());
            // Emptied once the text is read, whether or not a tool matches, so the next search
            // starts afresh.
            search->SetValue({});
            for (ToolDescription const& description : kTools)
            {
                if (QString(description.name).startsWith(text, Qt::CaseInsensitive))
                    return mSketch.SetTool(description.tool);
            }
            kivui::ui::UI_NodeManager::Get().Beep();
        });
    }

    void OnChange(controls::UI_ControlView& control, std::function<void()> const& function)
    {
        // The function is copied into the slot, because the parameter refers to a temporary that
        // ends with the call.
        control.NotifyWhenChanged(ConnectSlot(mSlots, [function](controls::UI_ControlChangedMessage*) { function(); }));
    }

    Sketch& mSketch;
    ToolMap mTools;
    kivcore::utility::SlotList<controls::UI_ControlView::ChangedFunction> mSlots;
    // The context of the connections to the history, which outlives the panel's buttons. Members
    // are destroyed before the base class, so the signal is cut off before the base lets go of
    // what it holds.
    QObject mConnections;
};

class ToolsPanelCreator final : public ws::TabCreator
{
public:
    explicit ToolsPanelCreator(Application& application) : TabCreator(tabtype::kToolBar), mApplication(application) {}

    boost::intrusive_ptr<ws::TabPanel> CreateTabPanel(ws::Workspace*, ws::WorkspaceFrameBase* frame) const override
    {
        return MakeRef<ToolsPanel>(mApplication, frame);
    }

    /// Wherever it was closed, the next one opens in the border.
    bool ObliteratesWhenClosed() const override { return true; }

private:
    Application& mApplication;
};

/// The Window menu's item is about the bar along the main window's top, minimized or not.
bool IsInItsBar(ws::Workspace const& workspace)
{
    return workspace.GetMainTopLevelWindow()->HasStaticElement(ws::InsertionType::kTop);
}

/// Torn out into a tab, the tool bar is not in its bar, and the item takes it back there.
void ToggleToolBar(ws::Workspace& workspace)
{
    if (!IsInItsBar(workspace))
    {
        // A torn-out bar is closed first, so that the toggle below finds none and opens one in the
        // border. When there is no tool bar at all, the search gives null and the toggle does the
        // whole job.
        if (ws::TabPanel* const tab = ws::WorkspaceUtils::FindFirstTabOfType(workspace, tabtype::kToolBar))
            ws::WorkspaceUtils::CloseTab(workspace, tab);
    }
    ws::WorkspaceUtils::ToggleToolbarTabState(workspace, tabtype::kToolBar);
}

void AddToolsMenu(Application& application)
{
    auto* const menu = new QMenu("&Tools", &application.GetWindow());
    // Inserted before the Window menu's action, so Tools comes directly ahead of Window in the
    // menu bar.
    application.GetWindow().menuBar()->insertMenu(application.GetWindowMenu().menuAction(), menu);

    Sketch& sketch = application.GetSketch();
    for (ToolDescription const& description : kTools)
    {
        SketchTool const tool = description.tool;
        QAction* const action = application.AddCommand(
            *menu, description.name, [&sketch, tool] { sketch.SetTool(tool); }, QKeySequence(description.shortcut));
        action->setCheckable(true);
        // Each item compares its own tool with the one in hand, so a change made in the bar or by
        // the search moves the check mark too.
        sketch.Listen(action, [&sketch, tool, action] { action->setChecked(sketch.GetTool() == tool); });
    }
}

} // namespace

ToolBar::ToolBar(Application& application)
{
    ws::Workspace& workspace = application.GetWorkspace();
    workspace.RegisterTabCreator(new ToolsPanelCreator(application));
    AddToolsMenu(application);

    QMenu& menu = application.GetWindowMenu();
    QAction* const toggle = application.AddCommand(menu, "Tool Bar", [&workspace] { ToggleToolBar(workspace); });
    toggle->setCheckable(true);
    // The bar can be torn out or closed without this command, so its state is read whenever the
    // menu is about to open.
    QObject::connect(&menu, &QMenu::aboutToShow, toggle,
                     [toggle, &workspace] { toggle->setChecked(IsInItsBar(workspace)); });
}

} // namespace workbench
