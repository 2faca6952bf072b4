/*
 * Keeps a model's items at the front of a Qt menu. Every edit of the model discards the actions
 * made before and builds new ones; the menu's own actions stay.
 */
#include <kivui/utility/qt/MenuBinding.h>

#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/qt/MenuActions.h>

#include <QMenu>

namespace kivui::qt {

MenuBinding::MenuBinding(QMenu& target, utility::OS_Menu& model, CommandHandler handler)
    : mTarget(&target), mModel(model), mHandler(std::move(handler))
{
    model.NotifyWhenChanged(ConnectSlot(mSlots, [this] { Rebuild(); }));
    Rebuild();
}

MenuBinding::~MenuBinding()
{
    RemoveActions();
}

void MenuBinding::Rebuild()
{
    RemoveActions();
    if (!mTarget)
        return;

    // The actions hold a copy of the handler, not a pointer to this binding.
    auto const actions = MakeMenuActions(mModel, *mTarget, [handler = mHandler](unsigned command) {
        ui::CallReportingErrors([&] { handler(command); });
    });
    // `value(0)` is null for an empty menu, and the actions are then appended.
    mTarget->insertActions(mTarget->actions().value(0), actions);
    mActions.assign(actions.begin(), actions.end());
}

void MenuBinding::RemoveActions()
{
    // The edit of the model may come from the handler of one of these actions.
    for (QPointer<QAction> const& action : std::exchange(mActions, {}))
    {
        // Null if Qt has already deleted the action.
        if (action)
        {
            mTarget->removeAction(action);
            // Deferred, so that an action still emitting its signal outlives it.
            action->deleteLater();
        }
    }
}

} // namespace kivui::qt
