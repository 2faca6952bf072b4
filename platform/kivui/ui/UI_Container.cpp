/*
 * Keeps the child list and each child's parent pointer in step. Adding first takes the node out of
 * its former container; removing erases the list entry and then calls UI_SetParent with null,
 * which finds the node no longer listed and so does not remove it again. The hooks for subclasses
 * run last, when both sides agree.
 */
#include <kivui/ui/UI_Container.h>

#include <kivui/ui/UI_Node.h>

#include <algorithm>

namespace kivui::ui {

UI_Container::UI_Container() = default;

UI_Container::~UI_Container()
{
    // The subclass parts are already destroyed, so ChildRemoved reaches only the empty default
    // from here.
    DeleteChildren();
}

void UI_Container::ChildPushBack(intrusive_ptr<UI_Node> child)
{
    ChildInsert(mChildren.size(), std::move(child));
}

void UI_Container::ChildInsert(std::size_t index, intrusive_ptr<UI_Node> child)
{
    if (!child)
        return;
    if (UI_Container* const previous = child->UI_GetParentContainer())
        previous->ChildRemove(child.get());

    // The index applies after the removal above: inserting A at 3 into its own container A, B, C
    // clamps to 2 and gives B, C, A.
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(index, mChildren.size())), child);
    child->UI_SetParent(this);
    ChildAdded(*child);
}

void UI_Container::ChildMove(std::size_t from, std::size_t to)
{
    if (from >= mChildren.size() || from == to)
        return;

    intrusive_ptr<UI_Node> const child = mChildren[from];
    mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(from));
    // `to` is the final index: in A, B, C, D a move from 0 to 2 gives B, C, A, D.
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(to, mChildren.size())), child);
    child->InvalidateInParent();
    ChildOrderChanged();
}

intrusive_ptr<UI_Node> UI_Container::ChildRemove(UI_Node const* child)
{
    int const index = ChildFind(child);
    return index < 0 ? nullptr : ChildRemoveAt(static_cast<std::size_t>(index));
}

intrusive_ptr<UI_Node> UI_Container::ChildRemoveAt(std::size_t index)
{
    if (index >= mChildren.size())
        return nullptr;

    intrusive_ptr<UI_Node> child = mChildren[index];
    mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(index));
    child->UI_SetParent(nullptr);
    ChildRemoved(*child);
    return child;
}

bool UI_Container::ChildRequestRemove(intrusive_ptr<UI_Node> child)
{
    ChildRemove(child.get());
    return true;
}

void UI_Container::DeleteChildren()
{
    // The size is read afresh each time, since ChildRemoved may change the list.
    while (!mChildren.empty())
        ChildRemoveAt(mChildren.size() - 1);
}

UI_Node* UI_Container::ChildGet(std::size_t index) const
{
    return index < mChildren.size() ? mChildren[index].get() : nullptr;
}

int UI_Container::ChildFind(UI_Node const* child) const
{
    auto const found = std::ranges::find(mChildren, child, &intrusive_ptr<UI_Node>::get);
    return found == mChildren.end() ? -1 : static_cast<int>(found - mChildren.begin());
}

} // namespace kivui::ui
