#pragma once

#include <kivui/controls/tabwell/TabItemAction.h>
#include <kivui/ui/UI_Node.h>

#include <quelm/Color.h>

#include <optional>

namespace kivui::controls {

class UI_TabWell;

/// One tab of a `UI_TabWell`, which makes, places and edits it: a colour swatch, a name, a label, and the marks for the
/// lock, several panes, closing and the menu. A tab keeps its width when it comes to the front.
class UI_TabItem : public ui::UI_SubView
{
public:
    enum class Mark
    {
        kLock,
        kMultiPane,
        kClose,
        kMenu
    };

    /// What the tab shows.
    struct Content
    {
        std::u16string name;
        std::u16string label;
        quelm::ColorRGBA color;
        bool canClose = false;
        bool showCloseControl = false;
        bool hasMenu = false;
        bool menuOnActiveOnly = false;
        bool allowTabless = false;
        bool multiPane = false;
        bool lockable = false;
        bool locked = false;
    };

    UI_TabItem(UI_TabWell* well, Content content);

    Content const& GetContent() const { return mContent; }
    std::u16string const& GetText() const { return mContent.name; }

    bool GetIsFrontmost() const { return mFrontmost; }
    /// Changes only the tab's look; `UI_TabWell::SetFrontmost` changes the front tab.
    void SetIsFrontmost(bool frontmost);

    bool GetIsLastVisible() const;

    /// The width at which nothing is cut off.
    float GetMeasuredWidth() const;
    /// In the tab's coordinates; empty for a mark that the tab lacks or has no room for.
    RectT<float> GetMarkRect(Mark mark) const;
    /// Where a hand would hold the tab.
    RectT<int> GetGlobalGripperRect() const;

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, ui::MouseEvent const& event) override;
    void UI_MouseOverChanged() override;
    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    friend class UI_TabWell;

    struct Metrics
    {
        float padding = 0;
        float nameWidth = 0;
        float labelWidth = 0;
        bool showMultiPane = false;
    };

    void Measure();
    void UpdateToolTip();

    bool HasMark(Mark mark) const;
    bool IsMarkShown(Mark mark) const;
    bool IsTabless() const;
    RectT<float> GetTextRect() const;
    float GetTextLeft() const;
    std::optional<Mark> FindMark(PointT<float> const& point) const;
    void SetHotMark(std::optional<Mark> mark);

    void DrawText(quelm::Quelm& drawing, quelm::ColorRGBA const& color) const;
    void DrawMark(quelm::Quelm& drawing, Mark mark, std::string const& icon, quelm::ColorRGBA const& tint) const;

    void DoPress(ui::MouseEvent const& event);
    void DoRelease(ui::MouseEvent const& event);
    void Report(TabItemAction action, std::optional<RectT<int>> const& rect = std::nullopt);

    WeakRef<UI_TabWell> mWell;
    Content mContent;
    Metrics mMetrics;
    std::optional<Mark> mHotMark;
    std::optional<Mark> mPressedMark;
    /// How far from its left edge the tab was last pressed.
    std::optional<float> mGrabOffset;
    bool mFrontmost = false;
    bool mSliding = false;
};

} // namespace kivui::controls
