#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>

#include <kivworkspace/savedworkspaces/LayoutData.h>

#include <kivcore/config/Error.h>

#include <algorithm>

namespace kivworkspace::workspace::format {
namespace {

/// Far beyond any arrangement that people make, and well within what the recursive tree code can take.
constexpr int kMaxSplitterDepth = 256;

constexpr std::size_t kValuesInRect = 4;

bool IsShallowEnough(PropList const* element, int levelsLeft)
{
    PropList const* const splitter = element ? element->GetSubList(kSplitter) : nullptr;
    if (!splitter)
        return true;

    return levelsLeft > 0 && IsShallowEnough(splitter->GetSubList(kChild.first), levelsLeft - 1) &&
           IsShallowEnough(splitter->GetSubList(kChild.second), levelsLeft - 1);
}

} // namespace

std::string IndexedKey(Key prefix, std::size_t index)
{
    return std::string(prefix) + std::to_string(index);
}

std::vector<std::string> GetStrings(PropList const& list, Key key)
{
    return list.GetValueOr(key, std::vector<std::string>());
}

std::vector<PropList const*> GetNumberedLists(PropList const& list, Key prefix, Key countKey)
{
    // The count comes from a file. However large it is, there are no more lists than keys.
    auto const claimed = static_cast<std::size_t>(std::max(list.GetValueOr(countKey, 0), 0));
    std::size_t const count = std::min(claimed, list.GetKeys().size());

    std::vector<PropList const*> found;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (PropList const* const numbered = list.GetSubList(IndexedKey(prefix, i)))
            found.push_back(numbered);
    }
    return found;
}

std::optional<PropList> ReadFragment(std::string const& xml)
{
    try
    {
        PropList list;
        if (!xml.empty())
            kivcore::proplist::utils::ReadPropList(xml, list);
        return list;
    }
    catch (kivcore::config::kiv_exception const&)
    {
        return std::nullopt;
    }
}

bool IsValidWindow(PropList const& window)
{
    auto const* const rect = window.Find<std::vector<int>>(kRect);
    PropList const* const rootHolder = window.GetSubList(kSplitter);
    return rect && rect->size() == kValuesInRect && rootHolder && !rootHolder->HasKey(kChild.second) &&
           IsShallowEnough(&window, kMaxSplitterDepth);
}

std::optional<WorkspaceError> FindFault(PropList const& data)
{
    if (!data.Find<std::string>(kVersion))
        return WorkspaceError::kInvalidWorkspace;
    if (!IsCompatibleVersion(data))
        return WorkspaceError::kIncompatibleVersion;

    // When the count and the first list disagree, the main window would come out empty or as one of the others.
    bool const countsWindows = data.GetValueOr(kWindowCount, 0) > 0;
    bool const hasFirstWindow = data.GetSubList(IndexedKey(kWindowPrefix, 0)) != nullptr;
    if (countsWindows != hasFirstWindow)
        return WorkspaceError::kInvalidWorkspace;

    for (PropList const* window : GetNumberedLists(data, kWindowPrefix, kWindowCount))
    {
        if (!IsValidWindow(*window))
            return WorkspaceError::kInvalidWorkspace;
    }
    return std::nullopt;
}

} // namespace kivworkspace::workspace::format
