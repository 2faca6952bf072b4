#pragma once

#include <kivui/skins/core/ControlState.h>
#include <kivui/ui/Message.h>
#include <kivui/ui/UI_Node.h>

namespace kivui::controls {

using skins::core::ControlState;
using skins::core::ControlStateFlags;

class UI_ControlView;

/// A message from a control.
class UI_ControlMessage : public ui::Message
{
public:
    explicit UI_ControlMessage(UI_ControlView* control);
};

/// The user has changed a control's value, or clicked a button.
class UI_ControlChangedMessage : public UI_ControlMessage
{
public:
    explicit UI_ControlChangedMessage(UI_ControlView* control, ui::ModKeys modKeys = {})
        : UI_ControlMessage(control), mModKeys(modKeys)
    {}

    ui::ModKeys GetModKeys() const { return mModKeys; }

private:
    ui::ModKeys mModKeys;
};

/// The steps of a gesture on a control.
enum class ChangeMessage
{
    kBegin,
    kChange,
    kFinish,
    kCancel
};

/// One step of a gesture on a control.
class UI_InteractiveControlChangedMessage : public UI_ControlMessage
{
public:
    UI_InteractiveControlChangedMessage(UI_ControlView* control, ChangeMessage change)
        : UI_ControlMessage(control), mChange(change)
    {}

    ChangeMessage GetChangeMessage() const { return mChange; }

private:
    ChangeMessage mChange;
};

/// The base of the controls. Listeners hear of what the user does, never of values that code sets. Each is called until
/// its owner empties it; the forms that take a plain function answer the handle for that.
class UI_ControlView : public ui::UI_SubView
{
public:
    using ChangedFunction = void(UI_ControlChangedMessage*);

    void NotifyWhenChanged(SharedFunction<ChangedFunction> const& function);
    SharedFunction<ChangedFunction> NotifyWhenChanged(boost::function<ChangedFunction> function);

    virtual ControlStateFlags GetControlState() const;

    /// Tells the listeners that the user has changed the control.
    void FinishedUserChange(ui::ModKeys modKeys = {});

private:
    kivcore::utility::SlotList<ChangedFunction> mListeners{/*clearOnDestruction=*/false};
};

/// A control that also reports the steps of a gesture while it runs.
class UI_InteractiveControlView : public UI_ControlView
{
public:
    using InteractiveFunction = void(UI_InteractiveControlChangedMessage*);

    void NotifyWhenChangedInteractively(SharedFunction<InteractiveFunction> const& function);
    SharedFunction<InteractiveFunction> NotifyWhenChangedInteractively(boost::function<InteractiveFunction> function);

    void BeginInteractiveChange();
    /// Reports a new value, within a gesture or alone.
    void ContinueInteractiveChange();
    /// These two do nothing unless a gesture is running.
    void FinishInteractiveChange();
    void CancelInteractiveChange();
    bool IsChangingInteractively() const { return mChanging; }

private:
    void Report(ChangeMessage change);

    kivcore::utility::SlotList<InteractiveFunction> mListeners{/*clearOnDestruction=*/false};
    bool mChanging = false;
};

} // namespace kivui::controls
