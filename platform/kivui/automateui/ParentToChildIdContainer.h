#pragma once

#include <kivui/ui/Types.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kivui::automateui {

/// One step of a control path: a node id, and which of the nodes with that id is meant.
class ChildIdentifier
{
public:
    ChildIdentifier(std::string id, std::optional<std::size_t> index) : mID(std::move(id)), mIndex(index) {}

    std::string const& GetID() const { return mID; }
    /// None when the path leaves it open.
    std::optional<std::size_t> GetIndex() const { return mIndex; }

private:
    std::string mID;
    std::optional<std::size_t> mIndex;
};

/// The way from a window down to a control, written "Window/Group[1]/Button". Nodes without an id are left out of it.
class ParentToChildIdContainer
{
public:
    /// False, with no elements kept, for an empty text, an empty id or an index that is no number.
    bool Deserialize(std::u16string_view text);

    std::vector<ChildIdentifier> const& GetElements() const { return mElements; }

    /// The first node that the whole path leads to from a top-level window; null when there is none.
    ui::UI_Node* GetNode() const;

private:
    std::vector<ChildIdentifier> mElements;
};

} // namespace kivui::automateui
