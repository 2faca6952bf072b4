#pragma once

#include <kivui/ui/UI_Node.h>

namespace kivui::ui {

/// Raises "Invalid type conversion.".
[[noreturn]] void ThrowInvalidTypeConversion();

/// A cast of a node, container or message that raises when the pointer is null or of another class.
template <typename Target, typename Source>
auto* CheckedDynamicCast(Source* source)
{
    auto* const target = dynamic_cast<std::conditional_t<std::is_const_v<Source>, Target const, Target>*>(source);
    if (!target)
        ThrowInvalidTypeConversion();
    return target;
}

/// The child at an index. When it is missing or of another class this raises, or with `noThrow` answers null.
template <typename Target>
Target* GetChild(UI_Container const& container, std::size_t index, bool noThrow = false)
{
    UI_Node* const child = container.ChildGet(index);
    return noThrow ? dynamic_cast<Target*>(child) : CheckedDynamicCast<Target>(child);
}

/// The children of a class, in order. They are held, so the caller may add and remove children while it walks them.
template <typename Target>
std::vector<intrusive_ptr<Target>> GetChildrenOfType(UI_Container const& container)
{
    std::vector<intrusive_ptr<Target>> children;
    for (auto const& child : container.GetChildren())
    {
        if (auto* const target = dynamic_cast<Target*>(child.get()))
            children.emplace_back(target);
    }
    return children;
}

/// The first of a node and its ancestors that is of a class; null when there is none, or no node.
template <typename Target>
Target* FindSelfOrAncestor(UI_Node const* node)
{
    for (; node; node = node->UI_GetParentNode())
    {
        if (auto* const target = dynamic_cast<Target*>(node->AsNode()))
            return target;
    }
    return nullptr;
}

/// The nearest ancestor of a class; raises when there is none.
template <typename Target>
Target* GetAncestor(UI_Node const& node)
{
    return CheckedDynamicCast<Target>(FindSelfOrAncestor<Target>(node.UI_GetParentNode()));
}

} // namespace kivui::ui
