#include <kivworkspace/layout/LayoutManager.h>

#include <algorithm>
#include <utility>

namespace kivworkspace::workspace {

using kivcore::utility::WeakRef;

namespace {

/// A splitter, and the side of it below which some element lies.
struct Branch
{
    Splitter* splitter = nullptr;
    Side side = Side::kFirst;

    explicit operator bool() const { return splitter != nullptr; }
};

Branch ParentBranch(LayoutManagerElement const& element)
{
    Splitter* const parent = element.GetParent();
    auto const side = parent ? parent->FindSide(&element) : std::nullopt;
    return side ? Branch{parent, *side} : Branch{};
}

/// The nearest ancestor that is fully split.
Branch FindVisibleParentSplitter(LayoutManagerElement const& element)
{
    Branch branch = ParentBranch(element);
    while (branch && !branch.splitter->IsVisible())
        branch = ParentBranch(*branch.splitter);
    return branch;
}

/// Above a fully split splitter everything is flagged visible already.
void EnsureVisibleToRoot(LayoutManagerElement const& element)
{
    for (Branch branch = ParentBranch(element); branch; branch = ParentBranch(*branch.splitter))
    {
        branch.splitter->SetSideVisible(branch.side, true);
        if (branch.splitter->IsVisible())
            break;
    }
}

/// Puts a new splitter in the place of `element`, with `frame` on the given side of it and `element` on the other.
void Split(LayoutManagerElement& element, bool vertical, Frame& frame, Side frameSide)
{
    auto const [parent, side] = ParentBranch(element);
    ElementPtr displaced = parent->TakeChild(side);
    Splitter& splitter = parent->EmplaceChild<Splitter>(side, vertical);
    splitter.SetChild(Opposite(frameSide), std::move(displaced));
    splitter.SetChild(frameSide, ElementPtr(&frame));
}

/// Takes the frame out, and with it its splitter, whose place goes to the sibling.
void Unsplit(Frame& frame)
{
    auto const [parent, side] = ParentBranch(frame);
    if (ElementPtr sibling = parent->TakeChild(Opposite(side)))
    {
        Branch const place = ParentBranch(*parent);
        if (dynamic_cast<FrameDataProxy*>(sibling.get()))
            place.splitter->SetSideVisible(place.side, false);
        place.splitter->SetChild(place.side, std::move(sibling));
    }
    else
    {
        parent->TakeChild(side);
    }
}

/// Makes the splitter the parent of its parent. The leaves keep their order.
void RotateUp(Splitter& splitter)
{
    auto const [parent, side] = ParentBranch(splitter);
    Branch const place = ParentBranch(*parent);

    ElementPtr rising = parent->TakeChild(side);
    parent->SetChild(side, splitter.TakeChild(Opposite(side)));
    splitter.SetChild(Opposite(side), place.splitter->TakeChild(place.side));
    place.splitter->SetChild(place.side, std::move(rising));

    RectT<int> const outerLocation = parent->GetLocation();
    parent->SetLocation(splitter.GetLocation());
    splitter.SetLocation(outerLocation);
}

} // namespace

void LayoutManager::SetRootFrame(Frame* frame, RectT<int> const& rect)
{
    // The side flags cannot tell: they are stale while layout is disabled.
    if (std::ranges::any_of(GetFrames(), &Frame::IsFrameShown))
        return;

    RestoreMaximizedFrame();
    frame->SetLayoutManager(this);
    if (LayoutManagerElement* const hiddenRoot = GetRoot())
        Split(*hiddenRoot, /*vertical=*/false, *frame, Side::kFirst);
    else
        mRootHolder->SetLeftOrTop(frame);
    mRootHolder->SetLeftOrTopVisible(true);
    AssertStructureOK();

    Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
}

void LayoutManager::AddFrame(Frame* relative, InsertionType type, Frame* newFrame)
{
    newFrame->SetLayoutManager(this);

    // A pass saves the bars by the side flags that it finds, so the first one is there to bring those up to date.
    PrepareTree();
    RestoreMaximizedFrame();
    PrepareTree();

    bool const vertical = type == InsertionType::kLeft || type == InsertionType::kRight;
    bool const goesFirst = type == InsertionType::kTop || type == InsertionType::kLeft;
    if (LayoutManagerElement* const neighbour = Contains(relative) ? relative : GetRoot())
        Split(*neighbour, vertical, *newFrame, goesFirst ? Side::kFirst : Side::kSecond);
    else
        mRootHolder->SetLeftOrTop(newFrame);
    EnsureVisibleToRoot(*newFrame);
    AssertStructureOK();

    LayoutNewFrame(newFrame);
}

bool LayoutManager::LayoutNewFrame(Frame* frame)
{
    if (!LayoutEnabled())
        return true;

    // Weak, as in the other edits: a panel group that is being placed may edit the tree itself.
    WeakRef<Splitter> const shared = FindVisibleParentSplitter(*frame).splitter;
    WeakRef<Frame> const newFrame = frame;
    if (!shared)
    {
        ReLayout(/*distribute=*/false, /*prepare=*/false, /*keepPositions=*/false);
        return false;
    }

    ReLayout(/*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
    ReLayout(/*distribute=*/true, /*prepare=*/false, /*keepPositions=*/true);
    if (shared)
        MajorizeSplitter(shared.Get());

    // A panel group's snap sizes depend on its edge strips, so it is placed before they are read.
    Branch const place = newFrame ? FindVisibleParentSplitter(*frame) : Branch{};
    if (place)
        LayoutFrame(frame, place.splitter->GetChildRects()[place.side]);
    if (newFrame)
        frame->SetConstraintSize(/*nearest=*/false);
    if (!place || !shared)
        return true;

    FitOptions const distribute{.distribute = true};
    if (Branch const outer = FindVisibleParentSplitter(*shared))
        LayoutSplitterChild(outer.splitter, shared.Get(), outer.side, distribute, /*update=*/true);
    else
        FitNodeToRect(shared.Get(), shared->GetLocation(), distribute);
    return true;
}

void LayoutManager::RemoveFrame(Frame* frame, bool leavePlaceholder, bool placeholderKeepsFrame)
{
    if (!Contains(frame))
        return;

    RestoreMaximizedFrame();

    // The run of parallel splitters whose frames share out the freed room.
    auto const [parent, side] = ParentBranch(*frame);
    WeakRef<Splitter> run = FindMajorSplitter(FindVisibleParentSplitter(*frame).splitter);
    if (leavePlaceholder)
    {
        LeavePlaceholder(*frame, placeholderKeepsFrame);
    }
    else
    {
        bool const runEndsHere = run.Get() == parent;
        auto* const sibling = dynamic_cast<Splitter*>(parent->GetChild(Opposite(side)));
        Unsplit(*frame);
        if (runEndsHere)
            run = FindMajorSplitter(sibling);
    }
    AssertStructureOK();

    if (!LayoutEnabled())
        return;

    ReLayout(/*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
    if (run)
        FitNodeToRect(run.Get(), run->GetLocation(), {.distribute = true});
}

void LayoutManager::LeavePlaceholder(Frame& frame, bool keepFrame)
{
    std::vector<TabData> visible;
    std::vector<TabData> removed;
    std::vector<TabData> hidden;
    frame.GetTabData(visible, removed, hidden);

    std::vector<TabData> kept = removed;
    if (!keepFrame)
    {
        kept.insert(kept.begin(), visible.begin(), visible.end());
        kept.insert(kept.end(), hidden.begin(), hidden.end());
    }

    auto const [parent, side] = ParentBranch(frame);
    mPlaceholders.push_back(&parent->EmplaceChild<FrameDataProxy>(side, keepFrame ? &frame : nullptr, std::move(kept)));
    parent->SetSideVisible(side, false);
}

void LayoutManager::SwapFrame(Frame* old, Frame* replacement)
{
    replacement->SetLayoutManager(this);
    PrepareTree();
    RestoreMaximizedFrame();

    if (Contains(old))
    {
        old->GetParent()->ReplaceElement(old, ElementPtr(replacement));
        if (replacement->IsFrameShown())
            EnsureVisibleToRoot(*replacement);
    }
    AssertStructureOK();

    LayoutNewFrame(replacement);
}

void LayoutManager::SwapRoot(std::unique_ptr<Splitter> rootHolder)
{
    ShowFramesHiddenByMaximize();
    NoteTreeEdit();

    // Layout data can give the holder a second child, which would never be laid out: it becomes the root instead.
    if (rootHolder->GetRightOrBottom())
    {
        ElementPtr root(rootHolder.release());
        rootHolder = std::make_unique<Splitter>(this, /*vertical=*/false);
        rootHolder->SetChild(Side::kFirst, std::move(root));
    }

    mRootHolder = std::move(rootHolder);
    AdoptTree();
}

void LayoutManager::AdoptTree()
{
    ForEachElement<LayoutManagerElement>(GetRootSplitter(),
                                         [this](LayoutManagerElement& element) { element.SetLayoutManager(this); });
    mPlaceholders.clear();
    GetAllFrameDataProxies(mPlaceholders);
    AssertStructureOK();
}

Splitter* LayoutManager::FindMajorSplitter(Splitter* splitter)
{
    auto const continuesRun = [](Splitter const* parent, Splitter const& child) {
        return parent && parent->GetParent() && parent->IsVertical() == child.IsVertical();
    };

    while (splitter && continuesRun(splitter->GetParent(), *splitter))
        splitter = splitter->GetParent();
    return splitter;
}

void LayoutManager::MajorizeSplitter(Splitter* splitter)
{
    PrepareTree();

    // Without a bar of its own, the splitter has no position that the rotations could keep.
    Splitter* const major = FindMajorSplitter(splitter);
    if (major == splitter || !splitter->IsVisible())
        return;

    Splitter const* const aboveRun = major->GetParent();
    RectT<int> const runLocation = major->GetLocation();
    PrepareSubtreeForLayout(major, /*clearConstraints=*/false);
    while (splitter->GetParent() != aboveRun)
        RotateUp(*splitter);
    AssertStructureOK();

    if (!LayoutEnabled())
        return;

    WeakRef<Splitter> const run = splitter;
    FitNodeToRect(splitter, runLocation, {.distribute = true, .keepPositions = true});
    PrepareSubtreeForLayout(run.Get(), /*clearConstraints=*/false);
}

FrameDataProxy* LayoutManager::FindFrameForReanimation(std::string const& tabType) const
{
    auto const found =
        std::ranges::find_if(mPlaceholders, [&](FrameDataProxy const* p) { return p->ContainsTabType(tabType); });
    return found != mPlaceholders.end() ? *found : nullptr;
}

FrameDataProxy* LayoutManager::FindFrameForReanimation(Frame const* hiddenFrame) const
{
    auto const found =
        std::ranges::find_if(mPlaceholders, [&](FrameDataProxy const* p) { return p->IsProxyFor(hiddenFrame); });
    return found != mPlaceholders.end() ? *found : nullptr;
}

void LayoutManager::ReanimateFrame(LayoutManagerElement* placeholder, Frame* frame)
{
    RestoreMaximizedFrame();

    frame->SetLayoutManager(this);
    std::erase(mPlaceholders, placeholder);
    placeholder->GetParent()->ReplaceElement(placeholder, ElementPtr(frame));
    EnsureVisibleToRoot(*frame);
    AssertStructureOK();
}

void LayoutManager::SetMaximizedFrame(Frame* frame)
{
    ShowFramesHiddenByMaximize();
    if (frame)
    {
        NoteTreeEdit();
        mMaximizedFrame = frame;
        for (Frame* const other : GetFrames())
            if (other != frame && other->IsFrameShown())
                mHiddenByMaximize.emplace_back(other);
        for (WeakRef<Frame> const& other : std::vector(mHiddenByMaximize))
            if (other)
                other->ShowFrame(false);
    }
    ReLayout(/*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
}

void LayoutManager::RestoreMaximizedFrame()
{
    if (HasMaximizedFrame() || !mHiddenByMaximize.empty())
        SetMaximizedFrame(nullptr);
}

void LayoutManager::ShowFramesHiddenByMaximize()
{
    for (WeakRef<Frame> const& frame : std::exchange(mHiddenByMaximize, {}))
        if (frame)
            frame->ShowFrame(true);
    mMaximizedFrame = {};
}

} // namespace kivworkspace::workspace
