#pragma once

#include <kivui/utility/OS_Menu.h>

#include <QPointer>

class QAction;
class QMenu;

namespace kivui::qt {

/// While it exists, the items of a menu model stand at the top of a host's `QMenu`, above the host's own actions, and
/// follow every edit of the model. The model must outlive it.
class MenuBinding
{
public:
    using CommandHandler = std::function<void(unsigned command)>;

    MenuBinding(QMenu& target, utility::OS_Menu& model, CommandHandler handler);
    ~MenuBinding();

    MenuBinding(MenuBinding const&) = delete;
    MenuBinding& operator=(MenuBinding const&) = delete;

private:
    void Rebuild();
    void RemoveActions();

    QPointer<QMenu> mTarget;
    utility::OS_Menu const& mModel;
    CommandHandler mHandler;
    std::vector<QPointer<QAction>> mActions;
    kivcore::utility::SlotList<void()> mSlots;
};

} // namespace kivui::qt
