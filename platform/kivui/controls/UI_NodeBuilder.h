#pragma once

#include <kivui/resources/ResourceManager.h>
#include <kivui/ui/UI_Node.h>

#include <map>

namespace kivui::controls {

/// Builds views from their descriptions. A description is a property list with "UINodeArchive" = 1 and a "root" node.
/// A node names its class in "adapter", and has one of its "sections" for each class of its chain that has properties;
/// `UI_NodeBuilder.cpp` lists the classes and what they read.
class UI_NodeBuilder
{
public:
    using NodesByID = std::map<std::string, intrusive_ptr<ui::UI_Node>, std::less<>>;

    /// Answers the root of the view in an "xml" resource, and adds every node that has an id to `nodes`. Raises a
    /// `kiv_exception` when the resource is missing or is no view description.
    static intrusive_ptr<ui::UI_Node> LoadViewFromXML(utility::ResourceManager const& resources,
                                                      std::string const& name, NodesByID& nodes);
};

} // namespace kivui::controls
