#pragma once

#include <kivui/controls/widgets/UI_TextEdit.h>

namespace kivui::controls {

/// An edit field with a magnifying glass, and a prompt while it is empty. What is searched is up to its listeners.
class UI_SearchBox : public UI_TextEdit
{
public:
    UI_SearchBox();

    static PointT<float> GetRecommendedSize() { return {170, 20}; }

    void SetPrompt(std::u16string const& prompt);
};

} // namespace kivui::controls
