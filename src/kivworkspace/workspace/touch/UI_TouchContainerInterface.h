#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/layout/InsertionType.h>

#include <kivui/ui/UI_Node.h>

#include <boost/any.hpp>

namespace kivui::ui {
class Message;
}

namespace kivworkspace::sharedui {

/// The properties of a touch container. Both are floats.
struct TouchWorkspacePropertyNames
{
    static constexpr char const* kMinWidthPropertyName = "MinWidth";
    static constexpr char const* kMinHeightPropertyName = "MinHeight";
};

/// A framed piece of the host's touch interface, as the host sees it. It floats in a popup beside one side of the main
/// touch window, or is pinned into a border bar on that side, and is as large as its content.
class KIVWORKSPACE_API UI_TouchContainerInterface : public virtual kivcore::utility::RefCountedInterface
{
public:
    /// The bits of `CreationParams::flags`.
    static constexpr signed char kPersistentWhenUnpinned = 2;
    static constexpr signed char kPinned = 4;

    /// Pinning needs a creator of this tab type that makes a `WorkspaceBorderPanel`.
    static constexpr char const* kBorderTabType = "WindowBorder_Tab";

    struct CreationParams
    {
        signed char flags = 0;
        float borderWidth = 1;
        std::u16string title;
        /// What the window knows the container by.
        std::u16string name;
        workspace::InsertionType insertionType = workspace::InsertionType::kLeft;
        float minimumWidth = 0;
        float minimumHeight = 0;
    };

    /// A persistent popup stays open when the user presses outside it.
    virtual bool GetIsPersistent() const = 0;
    virtual void SetIsPersistent(bool persistent) = 0;

    /// The popup of a container that was unpinned opens when the container is next shown.
    virtual bool GetIsPinned() const = 0;
    virtual void SetIsPinned(bool pinned) = 0;

    virtual float GetBorderWidth() const = 0;
    virtual void SetBorderWidth(float width, bool relayout) = 0;

    /// The library's container keeps the side that it was made with.
    virtual workspace::InsertionType GetInsertionType() const = 0;
    virtual void SetInsertionType(workspace::InsertionType side, bool relayout) = 0;

    /// The view that the host fills; it grows to hold each child that is added.
    virtual intrusive_ptr<kivui::ui::UI_SubView> GetClientContainer() const = 0;
    virtual bool IsShown() const = 0;
    /// A press on `launcher`, which may be null, does not dismiss the popup.
    virtual void DisplayContainer(bool show, intrusive_ptr<kivui::ui::UI_Node> launcher) = 0;
    /// The function is told true when the container is shown, and false when a popup that is not persistent closes.
    virtual void UI_InstallVisibiltyChangedNotifyFunction(kivui::SharedFunction<void(bool)> function) = 0;

    /// The library's container keeps the title for the host and never draws it.
    virtual std::u16string const& GetTitle() const = 0;
    virtual void SetTitle(std::u16string const& title) = 0;
    virtual void SetShowTitle(bool show) = 0;

    virtual void Relayout() = 0;
    virtual void SetIgnoreScale(bool ignore) = 0;

    /// The screen point that the popup hangs from: at first the middle of its side of the window.
    virtual PointT<float> GetGlobalAnchorPosition() const = 0;
    virtual void SetGlobalAnchorPosition(PointT<float> const& point, bool relayout) = 0;
    /// Puts the popup's top-left corner at a screen point; it is no longer kept inside the window until restored.
    virtual void UI_SetPosition(PointT<float> const& point) = 0;
    virtual void RestoreToDefault() = 0;

    /// Both answer false for an unknown name, and for a value that does not hold a float already.
    virtual bool GetProperty(std::string const& name, boost::any& value) const = 0;
    virtual bool SetProperty(std::string const& name, boost::any const& value) = 0;
    /// The library's container never changes a property by itself, and so never calls the function.
    virtual void InstallPropertyChangeFunction(std::string const& name,
                                               kivui::SharedFunction<void(kivui::ui::Message*)> function) = 0;
};

} // namespace kivworkspace::sharedui
