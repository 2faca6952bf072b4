/*
 * Translates between the arrangement notation and a window's tree of splitters and groups, in both
 * directions. Building is a recursive descent over the text that consumes it from the front and
 * collects the group frames beside the tree, since the window takes both together. Describing
 * walks the tree and merges nested splitters of one axis into a single run, so trees that differ
 * only in such nesting give the same text.
 */
#include "support/docking/Arrangement.h"

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <boost/algorithm/string/join.hpp>
#include <gtest/gtest.h>

namespace test::arrangement {

namespace {

class Builder
{
public:
    Builder(TopLevelWindow& window, std::string_view text, StackedViewState groupFlags)
        : mWindow(window), mText(text), mGroupFlags(groupFlags)
    {}

    void Build()
    {
        LayoutManager& layout = *mWindow.GetLayoutManager();
        auto rootHolder = std::make_unique<Splitter>(&layout, /*vertical=*/false);
        // A lone "-" leaves the root holder without a child, which is the window without groups.
        if (!Accept("-"))
            rootHolder->SetChild(Side::kFirst, ReadElement());
        SkipSpaces();
        if (!mText.empty())
            Fail();

        mWindow.ResetRootFrame(std::move(rootHolder), mFrames);
        layout.Layout(mWindow.UI_GetLocalRect(), /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
    }

private:
    ElementPtr ReadElement()
    {
        if (Accept("V("))
            return ReadRun(/*vertical=*/true);
        if (Accept("H("))
            return ReadRun(/*vertical=*/false);
        if (Accept("["))
            return ReadGroup(mWindow.CreateWorkspaceFrame(mGroupFlags), "]");
        if (Accept("{"))
            return ReadGroup(mWindow.CreateStackedWorkspaceFrame(mGroupFlags | kStacked), "}");
        Fail();
    }

    ElementPtr ReadRun(bool vertical)
    {
        ElementPtr run = ReadElement();
        // Nests the run to the left, with placements that even out the shares. For V([A] [B] [C])
        // the first splitter parts A and B at 1/2, and the second parts that pair from C at 2/3,
        // so each gets a third. A run of one element needs no splitter.
        for (float count = 1; !Accept(")"); ++count)
        {
            auto splitter = std::make_unique<Splitter>(mWindow.GetLayoutManager(), vertical);
            splitter->SetPlacement(count / (count + 1));
            splitter->SetChild(Side::kFirst, std::move(run));
            splitter->SetChild(Side::kSecond, ReadElement());
            run.reset(splitter.release());
        }
        return run;
    }

    ElementPtr ReadGroup(intrusive_ptr<WorkspaceFrame> const& frame, std::string_view end)
    {
        mFrames.push_back(frame);
        do
        {
            if (!frame->AddTab(ReadName(), /*focus=*/false))
                Fail();
        } while (!Accept(end));

        // Adding without focus does not settle which tab is in front, so the first one is brought
        // there when needed.
        if (frame->GetFrontTabPanel() != frame->GetTabPanel(0))
            frame->BringTabToFront(0u);
        return ElementPtr(frame->GetLMFrame());
    }

    std::string ReadName()
    {
        SkipSpaces();
        // A name ends at a space or closing bracket; with neither, it takes the rest of the text.
        std::string name(mText.substr(0, mText.find_first_of(" ]}")));
        mText.remove_prefix(name.size());
        return name;
    }

    // When only spaces remain the search gives npos, which min turns into the full size; removing
    // more than the size would be undefined.
    void SkipSpaces() { mText.remove_prefix(std::min(mText.find_first_not_of(' '), mText.size())); }

    bool Accept(std::string_view token)
    {
        // Leading spaces are dropped even when the token does not match; the token itself is
        // consumed only on a match.
        SkipSpaces();
        bool const found = mText.starts_with(token);
        if (found)
            mText.remove_prefix(token.size());
        return found;
    }

    [[noreturn]] void Fail() const
    {
        throw std::invalid_argument("Bad arrangement or unknown tab type before \"" + std::string(mText) + "\"");
    }

    TopLevelWindow& mWindow;
    std::string_view mText;
    StackedViewState mGroupFlags;
    TopLevelWindow::FrameList mFrames;
};

/// The groups of a subtree: a single one, or a run of several along one axis.
struct Run
{
    std::vector<std::string> items;
    bool vertical = false;

    std::string ToString() const
    {
        if (items.size() <= 1)
            return items.empty() ? "-" : items.front();
        return (vertical ? "V(" : "H(") + boost::join(items, " ") + ")";
    }
};

std::string DescribeGroup(WorkspaceFrame const& frame)
{
    std::vector<std::string> types;
    for (auto const& panel : frame.GetTabPanels())
    {
        EXPECT_EQ(panel->GetFrame(), &frame) << panel->GetTabType() << " does not know its group";
        types.push_back(panel->GetTabType());
    }
    return frame.IsStacked() ? "{" + boost::join(types, " ") + "}" : "[" + boost::join(types, " ") + "]";
}

Run DescribeElement(LayoutManagerElement const* element)
{
    // A leaf becomes a run of one item, while a null element gives an empty run.
    if (auto const* frame = dynamic_cast<Frame const*>(element))
        return {{DescribeGroup(dynamic_cast<WorkspaceFrame const&>(*frame->GetHostInterface()))}};

    auto const* splitter = dynamic_cast<Splitter const*>(element);
    if (!splitter)
        return {};

    Run const first = DescribeElement(splitter->GetLeftOrTop());
    Run const second = DescribeElement(splitter->GetRightOrBottom());
    // A side without groups vanishes together with its splitter, so only the other side is
    // described.
    if (first.items.empty() || second.items.empty())
        return first.items.empty() ? second : first;

    Run run{{}, splitter->IsVertical()};
    for (Run const& side : {first, second})
    {
        // V([A] V([B] [C])) flattens to V([A] [B] [C]), while an H run inside V stays one nested
        // item. A lone group has vertical false but comes out alike in both branches, because
        // ToString puts no run brackets around a single item.
        if (side.vertical == run.vertical)
            run.items.insert(run.items.end(), side.items.begin(), side.items.end());
        else
            run.items.push_back(side.ToString());
    }
    return run;
}

} // namespace

void Build(TopLevelWindow& window, std::string_view text, StackedViewState groupFlags)
{
    Builder(window, text, groupFlags).Build();
}

std::string Describe(TopLevelWindow const& window)
{
    LayoutManager const& layout = *window.GetLayoutManager();
    layout.AssertStructureOK();

    std::vector<Frame*> const leaves = layout.GetFrames();
    // Checked both ways, by count and by lookup, so a group known only to the window is noticed as
    // well as one known only to the tree.
    EXPECT_EQ(leaves.size(), window.GetFrameCount()) << "The window's groups are not those of its tree";
    for (Frame const* leaf : leaves)
        EXPECT_TRUE(window.GetFrameFromLMFrame(leaf)) << "A group of the tree is not in its window";

    return DescribeElement(layout.GetRoot()).ToString();
}

} // namespace test::arrangement
