#include <kivworkspace/panels/DebugMonitorPanel.h>

#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/debug/DebugMonitor.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/Strings.h>
#include <kivui/controls/UI_StaticText.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::sharedui {

namespace {

namespace debug = kivcore::debug;
using kivcore::proplist::PropList;
using kivcore::utility::MakeRef;
using kivcore::utility::UTF8to16;
using kivui::controls::TreeRowPtr;
using kivui::controls::UI_ControlsContainer;
using kivui::controls::UI_MultiColumnTree;
using kivui::controls::UI_StaticText;

constexpr char kIsOpenKey[] = "IsOpen";
constexpr float kSpaceBelowText = 5;

double GetRefreshSeconds()
{
    constexpr int kDefaultMilliseconds = 100;
    int const milliseconds =
        debug::GetDebugIntValue(debug::DebugDatabase::Get(), "DebugMonitorRefreshInterval", kDefaultMilliseconds);
    return std::max(milliseconds, 1) / 1000.0;
}

intrusive_ptr<UI_StaticText> MakeInfoText(RectT<float> const& rect)
{
    auto text = MakeRef<UI_StaticText>();
    text->SetMultiLine(true);
    text->SetTextTruncation(quelm::Truncation::kNone);
    text->UI_SetLocalRectF(rect);
    return text;
}

class DebugMonitorPanelTabCreator : public workspace::TabCreator
{
public:
    DebugMonitorPanelTabCreator() : TabCreator(DebugMonitorPanel::GetTabType()) {}

    intrusive_ptr<workspace::TabPanel> CreateTabPanel(workspace::Workspace* workspace,
                                                      workspace::WorkspaceFrameBase* frame) const override
    {
        return MakeRef<DebugMonitorPanel>(workspace, frame);
    }
};

} // namespace

class DebugMonitorPanel::DebugMonitorPanelView : public UI_ControlsContainer
{
public:
    DebugMonitorPanelView()
    {
        ConstructionGuard const guard(*this);
        BuildTree();
    }

    ~DebugMonitorPanelView() override { mTree->SetCallbacks({}); }

    void UI_VisibilityChanged(bool visible) override
    {
        UI_RemoveTimer(mTimerID);
        if (!visible)
            return;

        AddCategoryRows();
        UI_InstallTimer(GetRefreshSeconds(), mTimerID);
    }

    bool UI_DoTimerNotify(int id) override
    {
        if (id == mTimerID && !AddCategoryRows())
            RefreshTexts();
        return true;
    }

    void GetSnapSizes(std::vector<PointT<int>>& sizes) const
    {
        constexpr float kRowGap = 1.5f;
        float height = 0;
        for (CellData const& cell : mCells)
        {
            height += mTree->GetRowHeight() + kRowGap;
            if (mTree->IsRowOpen(cell.row))
                height += GetInfoTextHeight(debug::GetDebugInformation(cell.name));
            sizes.emplace_back(0, kivcore::geom::RoundToInt(height));
        }
    }

    void SaveOpenStates(PropList& list) const
    {
        for (CellData const& cell : mCells)
            if (!cell.name.empty())
                list.NewSubList(cell.name).SetValue(kIsOpenKey, mTree->IsRowOpen(cell.row));
    }

    void LoadOpenStates(PropList const& list)
    {
        for (CellData const& cell : mCells)
        {
            PropList const* const state = list.GetSubList(cell.name);
            if (bool const* const open = state ? state->Find<bool>(kIsOpenKey) : nullptr)
                mTree->SetRowOpen(cell.row, *open);
        }
    }

private:
    struct CellData
    {
        TreeRowPtr row;
        std::string name;
        /// Null while the row is closed.
        intrusive_ptr<UI_StaticText> text;
    };

    void BuildTree()
    {
        mTree->SetWantsKeyboardFocus(true);
        mTree->SetCallbacks({
            .drawCell = std::bind_front(&DebugMonitorPanelView::DrawCell, this),
            .rowVisibilityChanged = [this](TreeRowPtr const& row) { ShowRowInformation(row, mTree->IsRowOpen(row)); },
            .rowOpenStateChanged = std::bind_front(&DebugMonitorPanelView::ShowRowInformation, this),
            .rowDoubleClicked = [this](TreeRowPtr const& row) { mTree->SetRowOpen(row, !mTree->IsRowOpen(row)); },
        });
        AddFillingChild(mTree);
        AddCategoryRows();
    }

    /// Answers whether the rows were built anew.
    bool AddCategoryRows()
    {
        std::uint64_t const changeCount = debug::GetIdentifierMapChangeCount();
        if (std::exchange(mChangeCount, changeCount) == changeCount)
            return false;

        PropList openStates;
        SaveOpenStates(openStates);
        mCells.clear();
        mTree->RemoveAllRows();

        std::set<std::string> names;
        debug::GetDebugMonitorCategories(names);
        for (std::string const& name : names)
        {
            TreeRowPtr const row = mTree->CreateAndAppendRow();
            mTree->SetRowHasCustomChild(row, GetInfoTextHeight(debug::GetDebugInformation(name)));
            mCells.push_back({row, name});
        }
        LoadOpenStates(openStates);
        return true;
    }

    float GetInfoTextHeight(std::string const& information) const
    {
        constexpr float kMinimumWidth = 400;
        auto const text = MakeInfoText({0, 0, std::max(kMinimumWidth, UI_GetLocalRectF().width), 0});
        text->SetValue(UTF8to16(information));
        return text->GetRecommendedSize().y + kSpaceBelowText;
    }

    void RefreshTexts()
    {
        for (CellData const& cell : mCells)
        {
            if (!cell.text)
                continue;

            // A text that gains lines, or wraps in a narrow panel, needs a higher row or it would be cut off.
            cell.text->SetValue(UTF8to16(debug::GetDebugInformation(cell.name)));
            mTree->SetRowHasCustomChild(cell.row, cell.text->GetRecommendedSize().y + kSpaceBelowText);
        }
    }

    void ShowRowInformation(TreeRowPtr const& row, bool show)
    {
        auto const cell = std::ranges::find(mCells, row, &CellData::row);
        if (cell == mCells.end())
            return;

        UI_ControlsContainer* const child = row->GetCustomChild();
        child->ChildRemove(std::exchange(cell->text, nullptr).get());
        if (!show)
            return;

        cell->text = MakeInfoText(child->UI_GetLocalRectF().Deflated(mTree->GetRowHierarchyIndent(row), 0));
        cell->text->UI_Show(true);
        child->ChildPushBack(cell->text);
        child->BindChild(*cell->text, {Stretch::kWidth, Stretch::kHeight});
    }

    void DrawCell(quelm::Quelm* drawing, TreeRowPtr const& row, int /*column*/, RectT<float> const& rect) const
    {
        if (auto const cell = std::ranges::find(mCells, row, &CellData::row); cell != mCells.end())
            UI_MultiColumnTree::DrawCellString(
                drawing, mTree->GetTheme(), UTF8to16(cell->name), rect,
                kivui::skins::core::utilities::GetInteractiveControlColorID(GetSkinSet()));
    }

    /// In the order of the rows.
    std::vector<CellData> mCells;
    intrusive_ptr<UI_MultiColumnTree> const mTree = MakeRef<UI_MultiColumnTree>(/*columnCount=*/1);
    int const mTimerID = kivui::ui::UI_NodeManager::Get().GetUniqueTimerID();
    std::uint64_t mChangeCount = 0;
};

DebugMonitorPanel::DebugMonitorPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame)
    : TabPanel(workspace, frame, /*wantsFocus=*/true, GetTabType(), u"Debug Monitor"),
      mView(MakeRef<DebugMonitorPanelView>())
{
    ConstructionGuard const guard(*this);
    mView->UI_SetLocalRectF(UI_GetUnscaledRect());
    ChildPushBack(mView);
    mView->UI_Show(true);
}

DebugMonitorPanel::~DebugMonitorPanel() = default;

std::unique_ptr<workspace::TabCreator> DebugMonitorPanel::CreateTabCreator()
{
    return std::make_unique<DebugMonitorPanelTabCreator>();
}

void DebugMonitorPanel::UI_SizeChanged(RectT<float> const& rect)
{
    mView->UI_SetLocalRect(ToIntRect(UI_GetUnscaledRect(), kivcore::geom::Rounding::kOutward));
    TabPanel::UI_SizeChanged(rect);
}

void DebugMonitorPanel::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    mView->GetSnapSizes(sizes);
}

void DebugMonitorPanel::DoSaveStateData(PropList* list)
{
    if (list)
        mView->SaveOpenStates(*list);
}

void DebugMonitorPanel::DoLoadStateData(PropList* list)
{
    if (list)
        mView->LoadOpenStates(*list);
}

} // namespace kivworkspace::sharedui
