#include <kivui/automateui/ParentToChildIdContainer.h>

#include <kivui/ui/OS_Window.h>

#include <kivcore/utility/Strings.h>

#include <boost/algorithm/string/split.hpp>

#include <span>

namespace kivui::automateui {

namespace {

using Nodes = std::vector<ui::UI_Node*>;

std::optional<ChildIdentifier> ReadElement(std::string const& text)
{
    std::size_t const bracket = text.find('[');
    if (text.empty() || bracket == 0)
        return std::nullopt;
    if (bracket == std::string::npos)
        return ChildIdentifier(text, std::nullopt);

    auto const index =
        kivcore::utility::StringToNumber<std::size_t>(text.substr(bracket + 1, text.size() - bracket - 2));
    if (!index || !text.ends_with(']'))
        return std::nullopt;
    return ChildIdentifier(text.substr(0, bracket), index);
}

void FindChildren(ui::UI_Node const& parent, std::string const& id, Nodes& found)
{
    for (auto const& child : parent.GetChildren())
    {
        if (child->UI_GetNodeID() == id)
            found.push_back(child.get());
        else if (child->UI_GetNodeID().empty())
            FindChildren(*child, id, found);
    }
}

/// The candidates all have the id of the path's first element.
ui::UI_Node* Follow(Nodes const& candidates, std::span<ChildIdentifier const> path)
{
    for (std::size_t i = 0; i < candidates.size(); ++i)
    {
        if (path.front().GetIndex().value_or(i) != i)
            continue;
        if (path.size() == 1)
            return candidates[i];

        Nodes children;
        FindChildren(*candidates[i], path[1].GetID(), children);
        if (ui::UI_Node* const node = Follow(children, path.subspan(1)))
            return node;
    }
    return nullptr;
}

} // namespace

bool ParentToChildIdContainer::Deserialize(std::u16string_view text)
{
    std::vector<std::string> pieces;
    boost::algorithm::split(pieces, kivcore::utility::UTF16to8(text), [](char c) { return c == '/'; });

    mElements.clear();
    for (std::string const& piece : pieces)
    {
        std::optional<ChildIdentifier> element = ReadElement(piece);
        if (!element)
        {
            mElements.clear();
            break;
        }
        mElements.push_back(std::move(*element));
    }
    return !mElements.empty();
}

ui::UI_Node* ParentToChildIdContainer::GetNode() const
{
    if (mElements.empty())
        return nullptr;

    Nodes windows;
    for (auto const& window : ui::OS_Window::UI_FindAllWindowsMatchingID(mElements.front().GetID()))
        windows.push_back(window.get());
    return Follow(windows, mElements);
}

} // namespace kivui::automateui
