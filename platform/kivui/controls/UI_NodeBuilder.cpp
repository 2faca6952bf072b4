#include <kivui/controls/UI_NodeBuilder.h>

#include <kivui/controls/UI_ControlsContainer.h>
#include <kivui/controls/UI_StaticText.h>
#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/controls/widgets/UI_HotTextNumber.h>
#include <kivui/controls/widgets/UI_RadioButton.h>

#include <kivcore/config/Error.h>
#include <kivcore/proplist/PropList.h>

namespace kivui::controls {

namespace {

using kivcore::proplist::PropList;
using NodePtr = intrusive_ptr<ui::UI_Node>;

constexpr int kUIErrors = 105;
constexpr int kInvalidViewDescription = 22;
constexpr std::uint32_t kArchiveVersion = 1;
constexpr char kNodeSection[] = "kivui::ui::UI_Node";
constexpr char kSubViewSection[] = "kivui::ui::UI_SubView";

PropList const kEmptyList;

[[noreturn]] void Refuse(std::string_view what)
{
    kivcore::config::ThrowError(kivcore::config::ErrorLevel::kError,
                                "$$$/kivui/NodeBuilder/Invalid=A view cannot be loaded: \"@0\" is missing or wrong.",
                                kUIErrors, kInvalidViewDescription, {kivcore::utility::UTF8to16(what)});
}

PropList const& RequireList(PropList const& list, std::string const& key)
{
    PropList const* const found = list.GetSubList(key);
    if (!found)
        Refuse(key);
    return *found;
}

PropList const& ListOrEmpty(PropList const& list, std::string_view key)
{
    PropList const* const found = list.GetSubList(key);
    return found ? *found : kEmptyList;
}

/// The lists "<prefix>0", "<prefix>1"... of a list with a "count".
std::vector<PropList const*> GetNumberedLists(PropList const& list, std::string const& prefix)
{
    std::vector<PropList const*> lists;
    for (std::uint32_t i = 0; i < list.GetValueOr("count", std::uint32_t{0}); ++i)
        lists.push_back(&RequireList(list, prefix + std::to_string(i)));
    return lists;
}

/// Empty for a class that the node has no section for.
PropList const& GetSection(PropList const& node, std::string const& className)
{
    for (PropList const* const section : GetNumberedLists(RequireList(node, "sections"), "section-"))
        if (section->GetValueOr("sectionName", std::string()) == className)
            return *section;
    return kEmptyList;
}

std::u16string GetText(PropList const& section, std::string_view key = "text")
{
    return section.GetValueOr(key, std::u16string());
}

NodePtr MakeStaticText(PropList const& section)
{
    auto const text = MakeRef<UI_StaticText>(GetText(section));
    if (float const* const size = section.Find<float>("fontSize"))
        text->SetCustomFontSize(*size);
    if (auto const* const truncation = ListOrEmpty(section, "truncation").Find<std::int32_t>("selected"))
    {
        if (*truncation < 0 || *truncation > static_cast<int>(quelm::Truncation::kMiddle))
            Refuse("truncation");
        text->SetTextTruncation(static_cast<quelm::Truncation>(*truncation));
    }
    return text;
}

NodePtr MakeNumberField(PropList const& section)
{
    UI_HotTextNumber::Format format{.unit = GetText(section, "unit")};
    section.GetValue("minimum", format.minimum);
    section.GetValue("maximum", format.maximum);
    section.GetValue("step", format.step);
    section.GetValue("decimalPlaces", format.decimalPlaces);
    return MakeRef<UI_HotTextNumber>(format);
}

/// Each maker reads the section of its own class.
NodePtr MakeNode(std::string const& className, PropList const& section)
{
    static std::map<std::string_view, NodePtr (*)(PropList const&)> const kMakers = {
        {kSubViewSection, [](PropList const&) -> NodePtr { return MakeRef<UI_ControlsContainer>(); }},
        {"kivui::controls::UI_HotTextNumber", MakeNumberField},
        {"kivui::controls::UI_RadioButton",
         [](PropList const& s) -> NodePtr { return MakeRef<UI_RadioButton>(GetText(s)); }},
        {"kivui::controls::UI_RadioGroup", [](PropList const&) -> NodePtr { return MakeRef<UI_RadioGroup>(); }},
        {"kivui::controls::UI_StaticText", MakeStaticText},
        {"kivui::controls::UI_TextButton",
         [](PropList const& s) -> NodePtr { return MakeRef<UI_TextButton>(GetText(s)); }}};

    auto const maker = kMakers.find(className);
    if (maker == kMakers.end())
        Refuse(className);
    return maker->second(section);
}

void ApplyNodeSection(ui::UI_Node& node, PropList const& section)
{
    PropList const& bounds = RequireList(section, "bounds");
    node.UI_SetLocalRectF({bounds.GetValueOr("left", 0.0f), bounds.GetValueOr("top", 0.0f),
                           bounds.GetValueOr("width", 0.0f), bounds.GetValueOr("height", 0.0f)});
    node.UI_SetNodeID(section.GetValueOr("id", std::string()));
    node.UI_SetToolTip(GetText(section, "tooltip"));
    node.UI_Show(section.GetValueOr("visible", true));
}

Flags<UI_ControlsContainer::Stretch> GetConstraints(PropList const& description)
{
    PropList const& constraints = ListOrEmpty(GetSection(description, kSubViewSection), "Constraints");
    return Flags<UI_ControlsContainer::Stretch>::FromValue(constraints.GetValueOr("constraints", std::uint32_t{0}));
}

NodePtr Build(PropList const& description, UI_NodeBuilder::NodesByID& nodes)
{
    std::string const className = description.GetValueOr("adapter", std::string());
    NodePtr node = MakeNode(className, GetSection(description, className));
    ApplyNodeSection(*node, GetSection(description, kNodeSection));
    if (!node->UI_GetNodeID().empty())
        nodes[node->UI_GetNodeID()] = node;

    PropList const& subView = GetSection(description, kSubViewSection);
    auto* const layout =
        subView.GetValueOr("LayoutChildren", false) ? dynamic_cast<UI_ControlsContainer*>(node.get()) : nullptr;
    for (PropList const* const childDescription : GetNumberedLists(ListOrEmpty(subView, "children"), "child-"))
    {
        NodePtr const child = Build(*childDescription, nodes);
        node->ChildPushBack(child);
        if (layout)
            layout->BindChild(*child, GetConstraints(*childDescription));
    }
    return node;
}

} // namespace

NodePtr UI_NodeBuilder::LoadViewFromXML(utility::ResourceManager const& resources, std::string const& name,
                                        NodesByID& nodes)
{
    // View descriptions are stored under their names in capitals.
    std::optional<std::string_view> const xml = resources.GetBinary(kivcore::utility::AsciiToUpper(name), "xml");
    if (!xml)
        Refuse(name);

    PropList archive;
    kivcore::proplist::utils::ReadPropList(*xml, archive);
    if (archive.GetValueOr("UINodeArchive", std::uint32_t{0}) != kArchiveVersion)
        Refuse("UINodeArchive");
    return Build(RequireList(archive, "root"), nodes);
}

} // namespace kivui::controls
