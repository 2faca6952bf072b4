#pragma once

#include <kivcore/filesupport/File.h>

#include <optional>

namespace kivui::ui {
class UI_Node;
}

namespace kivui::dialogs {

/// Asks the user for one file that exists.
class OS_FileOpenDialog
{
public:
    struct Filter
    {
        std::u16string description;
        /// Without its dot.
        std::u16string extension;
    };

    /// The dialog comes up over the window of `parent`, which may be null.
    OS_FileOpenDialog(ui::UI_Node const* parent, Filter filter) : mParent(parent), mFilter(std::move(filter)) {}

    void SetWindowTitle(std::u16string title) { mTitle = std::move(title); }

    /// Nothing when the user cancels.
    std::optional<kivcore::filesupport::File> RunModal() const;

private:
    ui::UI_Node const* mParent;
    Filter mFilter;
    std::u16string mTitle;
};

} // namespace kivui::dialogs
