/*
 * Builds a manager around a root holder, reads the tree below it, and gives the plain answers that
 * a subclass with border frames overrides. The holder exists from construction on, so the readers
 * can go through `GetRoot`, which is null for an empty tree. Frames, splitters and placeholders
 * are gathered by walking down with `ForEachElement`, while `Contains` climbs the parent links.
 * `AssertStructureOK` checks what the edits rely on, which is why they call it after relinking the
 * tree and before laying it out.
 */
#include <kivworkspace/layout/LayoutManager.h>

#include <kivworkspace/layout/LayoutManagerSkin.h>

#include <kivui/skins/core/SkinManager.h>

#include <algorithm>
#include <cassert>
#include <ostream>
#include <unordered_set>

namespace kivworkspace::workspace {

namespace {

constexpr int kBorderSizeWithoutSkin = 1;
constexpr int kSplitterHalfWidthWithoutSkin = 2;

template <typename Element>
std::vector<Element*> Collect(LayoutManagerElement* root)
{
    std::vector<Element*> elements;
    ForEachElement<Element>(root, [&](Element& element) { elements.push_back(&element); });
    return elements;
}

/// Placeholders and empty slots are left out of the dump.
bool IsDumped(LayoutManagerElement const* element)
{
    // A null child gives null from both casts, so an empty slot needs no test of its own.
    return dynamic_cast<Frame const*>(element) || dynamic_cast<Splitter const*>(element);
}

// The address in decimal: unique among the live elements, and a valid dot identifier without
// quotes.
std::string DotId(LayoutManagerElement const* element)
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(element));
}

std::string DotLabel(Splitter const& splitter)
{
    RectT<int> const& location = splitter.GetLocation();
    return (splitter.IsVertical() ? "V Split s:" : "--H Split-- s:") + std::to_string(splitter.GetPixelPlacement()) +
           " l:" + std::to_string(location.Left()) + " t:" + std::to_string(location.Top()) +
           " b:" + std::to_string(location.Bottom()) + " r:" + std::to_string(location.Right());
}

} // namespace

LayoutManager::LayoutManager(LayoutManagerHostInterface* host)
    : mHost(host),
      mRootHolder(std::make_unique<Splitter>(this, /*vertical=*/false)),
      mBorderSize(GetDefaultBorderSize()),
      mSplitterHalfWidth(GetDefaultSplitterHalfWidth())
{}

// The edge sizes come from `other`, not from the skin, so that a copied tree gets strips of the
// same thickness. `AdoptTree` relinks every element to this manager and collects the placeholders
// anew.
LayoutManager::LayoutManager(LayoutManager const& other, LayoutManagerHostInterface* host,
                             std::unique_ptr<Splitter> rootHolder, RectT<int> const& rect)
    : mHost(host),
      mRootHolder(std::move(rootHolder)),
      mContainingRect(rect),
      mBorderSize(other.mBorderSize),
      mSplitterHalfWidth(other.mSplitterHalfWidth)
{
    AdoptTree();
}

LayoutManager::~LayoutManager()
{
    // Done in the body, while the members are still alive: whoever watches the manager sees it
    // gone before the tree is destroyed.
    ExpireWeakRefs();
}

int LayoutManager::GetDefaultBorderSize()
{
    LayoutManagerSkin const* const skin = kivui::skins::core::GetSkinForControl<LayoutManager>();
    return skin ? skin->GetBorderSizeMetric() : kBorderSizeWithoutSkin;
}

int LayoutManager::GetDefaultSplitterHalfWidth()
{
    LayoutManagerSkin const* const skin = kivui::skins::core::GetSkinForControl<LayoutManager>();
    return skin ? skin->GetSplitterHalfWidthMetric() : kSplitterHalfWidthWithoutSkin;
}

std::unique_ptr<LayoutManager> LayoutManager::CreateLayoutManager(LayoutManager const&, LayoutManagerHostInterface*,
                                                                  std::unique_ptr<Splitter>, RectT<int> const&) const
{
    return nullptr;
}

void LayoutManager::SetStaticBorderFrame(Frame*, RectT<int> const&, InsertionType, bool) {}

void LayoutManager::SetStaticBorderFrameResizable(InsertionType, bool) {}

bool LayoutManager::HasStaticBorderFrame(InsertionType side) const
{
    // Asks the virtual getter, so a subclass that overrides only the getter gets a matching answer
    // here.
    return GetStaticBorderFrame(side) != nullptr;
}

Frame* LayoutManager::GetStaticBorderFrame(InsertionType) const
{
    return nullptr;
}

void LayoutManager::RemoveStaticBorderFrame(Frame*, RectT<int> const&, bool) {}

InsertionType LayoutManager::GetInsertionType(Frame const*) const
{
    // The same side for any frame, so the result does not tell whether the frame lies on a border.
    return InsertionType::kTop;
}

void LayoutManager::ChangeInsertionType(Frame*, InsertionType) {}

void LayoutManager::ShowAllBorderFrames(bool, RectT<int> const&, bool) {}

void LayoutManager::SetStaticTablessFrame(Frame*, RectT<int> const&, bool) {}

bool LayoutManager::HasStaticTablessFrame() const
{
    return GetStaticTablessFrame() != nullptr;
}

Frame* LayoutManager::GetStaticTablessFrame() const
{
    return nullptr;
}

bool LayoutManager::Contains(LayoutManagerElement const* element) const
{
    // A parent link alone proves nothing, as an element may still point to a splitter that no
    // longer holds it. Each step therefore also needs the parent to know the element as its child.
    // The climb ends at the holder only for an element that is really linked in; null stays null
    // and gives false.
    while (element && element->GetParent() && element->GetParent()->FindSide(element))
        element = element->GetParent();
    return element == GetRootSplitter();
}

std::vector<Frame*> LayoutManager::GetFrames() const
{
    return Collect<Frame>(GetRoot());
}

std::vector<Splitter*> LayoutManager::GetSplitters() const
{
    std::vector<Splitter*> splitters = Collect<Splitter>(GetRoot());
    // Visibility comes from the side flags, so the answer is only as fresh as the last preparation
    // pass or edit.
    std::erase_if(splitters, [](Splitter const* splitter) { return !splitter->IsVisible(); });
    return splitters;
}

void LayoutManager::GetAllFrameDataProxies(std::vector<FrameDataProxy*>& proxies) const
{
    // Appends without clearing, which is why `AdoptTree` empties its list first.
    ForEachElement<FrameDataProxy>(GetRoot(), [&](FrameDataProxy& proxy) { proxies.push_back(&proxy); });
}

void LayoutManager::AssertStructureOK() const
{
#ifndef NDEBUG
    // `FindMajorSplitter` recognizes the holder by its missing parent, and a second child of the
    // holder would never be laid out.
    assert(!mRootHolder->GetParent() && !mRootHolder->GetRightOrBottom());

    // Starts at the holder, not at the root, so that the root's own links are checked too.
    ForEachElement<Splitter>(GetRootSplitter(), [this](Splitter const& splitter) {
        for (Side const side : kBothSides)
            if (LayoutManagerElement const* const child = splitter.GetChild(side))
                assert(child->GetParent() == &splitter && child->GetLayoutManager() == this);

        float const placement = splitter.GetPlacement(/*minimums=*/{});
        // Written as two comparisons that must hold, this also fails for a placement that is not a
        // number.
        assert(placement >= 0 && placement <= 1);
    });

    std::vector<FrameDataProxy*> const inTree = Collect<FrameDataProxy>(GetRoot());
    // The sets below ignore order, since the list keeps the order of leaving, but they also
    // swallow duplicates. With A and B in the tree and A, B, B in the list, the sets are equal and
    // only the sizes, 2 and 3, differ.
    assert(inTree.size() == mPlaceholders.size());
    assert(std::unordered_set(inTree.begin(), inTree.end()) ==
           std::unordered_set(mPlaceholders.begin(), mPlaceholders.end()));
#endif
}

void LayoutManager::DumpToGraphvis(std::ostream& stream) const
{
    stream << "digraph KIVLayoutManager {\n";
    // Begins below the holder, which therefore never shows up in the graph.
    ForEachElement<LayoutManagerElement>(GetRoot(), [&](LayoutManagerElement const& element) {
        if (auto const* const splitter = dynamic_cast<Splitter const*>(&element))
        {
            stream << DotId(splitter) << " [label=\"" << DotLabel(*splitter) << "\"];\n";
            for (Side const side : kBothSides)
                if (IsDumped(splitter->GetChild(side)))
                    stream << DotId(splitter) << " -> " << DotId(splitter->GetChild(side)) << ";\n";
        }
        else if (IsDumped(&element))
        {
            stream << DotId(&element) << " [shape=box,label=\"Frame\"];\n";
        }
    });
    stream << "}";
}

} // namespace kivworkspace::workspace
