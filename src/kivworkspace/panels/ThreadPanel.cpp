#include <kivworkspace/panels/ThreadPanel.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/threads/ThreadActivity.h>
#include <kivcore/utility/LogTranslator.h>
#include <kivui/controls/UI_StaticText.h>

#include <ratio>

namespace kivworkspace::sharedui {

namespace {

namespace controls = kivui::controls;
namespace threads = kivcore::threads;
using kivcore::config::WideLocalizedString;
using kivcore::utility::MakeRef;

constexpr double kShortestWindow = 0.1;
constexpr double kInitialWindow = 15;
constexpr double kLongestWindow = 120;
constexpr kivcore::utility::LogTranslator<double> kWindowScale(kShortestWindow, kLongestWindow);
constexpr threads::Delay kRefreshDelay(100);

constexpr float kHeaderHeight = 20;
constexpr float kRowHeight = 40;
constexpr float kNameIndent = 2;
constexpr float kHistoryLeft = 152;
constexpr RectT<float> kSliderRect(25, 0, 240, controls::UI_Slider::kDefaultHeight);

/// Those of the colour table that stand out on the black track, and from the orange of the commands.
constexpr std::uint16_t kThreadColors[] = {30, 31, 12, 9, 14, 13, 6, 8, 26, 11, 10, 19};
constexpr std::uint16_t kCommandColor = 7;
constexpr std::uint16_t kInsetPerDepth = 3;

std::int64_t ToTicks(double seconds)
{
    return static_cast<std::int64_t>(
        threads::HighPrecisionTime::ConvertFromNanos(static_cast<std::uint64_t>(seconds * std::nano::den)));
}

/// The main thread first, and then pool by pool, with "CPU 2" before "CPU 10".
auto GetSortKey(threads::ThreadActivity const& activity)
{
    std::string_view const name = activity.name;
    return std::tuple(!activity.isMainThread, name.substr(0, name.find(' ')), name.size(), name);
}

ThreadRecord ToRecord(threads::ThreadActivity const& activity)
{
    ThreadRecord record{activity.name, kThreadColors[activity.number % std::size(kThreadColors)]};
    for (threads::ActivityInterval const& interval : activity.intervals)
    {
        record.intervals.push_back(
            {interval.start, interval.end,
             interval.kind == threads::ActivityKind::kCommand ? kCommandColor : record.colorIndex,
             static_cast<std::uint16_t>(interval.depth * kInsetPerDepth)});
    }
    return record;
}

void AddShown(kivui::ui::UI_Node& parent, intrusive_ptr<kivui::ui::UI_Node> const& child, RectT<float> const& rect)
{
    child->UI_SetLocalRectF(rect);
    child->UI_Show(true);
    parent.ChildPushBack(child);
}

} // namespace

intrusive_ptr<workspace::TabPanel> ThreadPanel::TabCreator::CreateTabPanel(workspace::Workspace* workspace,
                                                                           workspace::WorkspaceFrameBase* frame) const
{
    return new ThreadPanel(workspace, frame, u"Threads", /*eventFunction=*/nullptr);
}

ThreadPanel::ThreadPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame,
                         std::u16string const& label, kivui::ui::OS_EventFunction eventFunction)
    : TabPanel(workspace, frame, /*wantsFocus=*/true, GetTabType(), label, eventFunction),
      mList(MakeRef<controls::UI_ListBox>()),
      mWindowSlider(MakeRef<controls::UI_Slider>()),
      mLiveCheckbox(MakeRef<controls::UI_Checkbox>())
{
    ConstructionGuard const guard(*this);
    mLiveCheckbox->SetValue(true);
    mLiveCheckbox->UI_SetToolTip(WideLocalizedString("$$$/kivworkspace/sharedui/ThreadPanel/Live=Follow the clock"));
    AddShown(*this, mLiveCheckbox, {0, 0, kHeaderHeight, kHeaderHeight});

    mWindowSlider->SetRange(kWindowScale.ToLinear(kShortestWindow), kWindowScale.ToLinear(kLongestWindow));
    mWindowSlider->SetValue(kWindowScale.ToLinear(kInitialWindow));
    mWindowSlider->UI_SetToolTip(
        WideLocalizedString("$$$/kivworkspace/sharedui/ThreadPanel/Window=The time shown, from 0.1 to 120 seconds"));
    AddShown(*this, mWindowSlider, kSliderRect);

    AddShown(*this, mList, GetListRect());
    UI_Show(true);
}

RectT<float> ThreadPanel::GetListRect() const
{
    RectT<float> rect = UI_GetUnscaledRect();
    rect.SetTop(std::min(kHeaderHeight, rect.height));
    return rect;
}

void ThreadPanel::UI_SizeChanged(RectT<float> const& rect)
{
    TabPanel::UI_SizeChanged(rect);
    mList->UI_SetLocalRectF(GetListRect());
    RefreshOnUIThread();
}

void ThreadPanel::UI_VisibilityChanged(bool visible)
{
    TabPanel::UI_VisibilityChanged(visible);
    RefreshOnUIThread();
}

void ThreadPanel::RefreshOnUIThread()
{
    mList->RemoveAllItems();
    if (!UI_IsVisible())
        return mRefreshQueue.reset();

    if (mLiveCheckbox->GetValue())
        ReadThreadRecords();
    BuildThreadRows(mEndTime - ToTicks(kWindowScale.FromLinear(mWindowSlider->GetValue())));

    if (!mRefreshQueue)
        mRefreshQueue = boost::make_shared<threads::QueueOnlyOnce>([this] { RefreshOnUIThread(); },
                                                                   threads::GetRegisteredMainThread(), kRefreshDelay);
    mRefreshQueue->Queue();
}

void ThreadPanel::ReadThreadRecords()
{
    // The longest window is read whatever the slider says, so that a picture that is held still can be zoomed out.
    mEndTime = static_cast<std::int64_t>(threads::HighPrecisionTime::Now());
    auto const since = static_cast<ThreadRecord::Ticks>(std::max(mEndTime - ToTicks(kLongestWindow), std::int64_t{0}));

    std::vector<threads::ThreadActivity> activities = threads::GetThreadActivity(since);
    std::ranges::stable_sort(activities, {}, GetSortKey);
    mRecords.clear();
    for (threads::ThreadActivity const& activity : activities)
        mRecords.push_back(ToRecord(activity));
}

void ThreadPanel::BuildThreadRows(std::int64_t windowStart)
{
    float const width = mList->GetItemWidth();
    for (ThreadRecord const& record : mRecords)
    {
        auto const name = MakeRef<controls::UI_StaticText>(kivcore::utility::UTF8to16(record.name));
        name->SetAlignment(controls::ControlAlignment::kRight);

        auto const item = MakeRef<controls::UI_ListBoxItem>();
        item->UI_SetLocalRectF({0, 0, width, kRowHeight});
        item->UI_Show(true);
        AddShown(*item, name, RectT<float>::FromEdges(kNameIndent, 0, kHistoryLeft - kNameIndent, kRowHeight));
        AddShown(*item, MakeRef<ThreadHistoryView>(record, windowStart, mEndTime),
                 RectT<float>::FromEdges(kHistoryLeft, 0, std::max(width, kHistoryLeft), kRowHeight));
        mList->AppendItem(item);
    }
}

} // namespace kivworkspace::sharedui
