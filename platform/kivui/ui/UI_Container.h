#pragma once

#include <kivui/skins/core/SkinSetOwner.h>
#include <kivui/themes/Theme.h>
#include <kivui/ui/Types.h>

#include <vector>

namespace kivui::ui {

/// An ordered list of nodes, which it holds by reference. Every node is a container; a container need not be a node.
class UI_Container : public ThemeOwner, public SkinSetOwner, public kivcore::utility::WeakTarget
{
public:
    using Children = std::vector<intrusive_ptr<UI_Node>>;

    UI_Container();
    ~UI_Container() override;

    /// Adding a child takes it out of the container that it was in.
    virtual void ChildPushBack(intrusive_ptr<UI_Node> child);
    void ChildInsert(std::size_t index, intrusive_ptr<UI_Node> child);
    void ChildMove(std::size_t from, std::size_t to);

    /// Both answer the removed child; null when there was none.
    intrusive_ptr<UI_Node> ChildRemove(UI_Node const* child);
    intrusive_ptr<UI_Node> ChildRemoveAt(std::size_t index);

    /// A removal that a subclass may refuse, such as the user closing a window. Answers whether the child is gone.
    virtual bool ChildRequestRemove(intrusive_ptr<UI_Node> child);

    /// Removes every child, the last first.
    void DeleteChildren();

    std::size_t ChildCount() const { return mChildren.size(); }
    /// Null beyond the last child.
    UI_Node* ChildGet(std::size_t index) const;
    /// The child's index, or -1.
    int ChildFind(UI_Node const* child) const;
    /// Walk a copy where the walk may add or remove children.
    Children const& GetChildren() const { return mChildren; }

    /// Whether the Tab key may take the focus out of this container.
    virtual bool AllowFocusToAdvanceFromChildren() const { return true; }

    virtual UI_Node* AsNode() const { return nullptr; }

protected:
    virtual void ChildAdded(UI_Node& /*child*/) {}
    virtual void ChildRemoved(UI_Node& /*child*/) {}
    virtual void ChildOrderChanged() {}

private:
    Children mChildren;
};

} // namespace kivui::ui
