/*
 * Turns a menu model into Qt actions, calling itself for each submenu. The actions are copies of
 * the items as they are now, so a later edit of the model needs a new set.
 */
#include <kivui/utility/qt/MenuActions.h>

#include <QMenu>

namespace kivui::qt {

QList<QAction*> MakeMenuActions(utility::OS_Menu const& model, QMenu& owner,
                                std::function<void(unsigned)> const& handler)
{
    QList<QAction*> actions;
    for (utility::OS_Menu::Item const& item : model.GetItems())
    {
        // To Qt, an ampersand marks a mnemonic and a tab starts the shortcut column.
        QString const text = QString::fromStdU16String(item.text).replace(u'&', u"&&"_qs).replace(u'\t', u' ');
        auto* const action = new QAction(text, &owner);
        action->setSeparator(item.separator);
        action->setEnabled(item.enabled);
        // Comes before `setChecked`, which shows nothing on an action that is not checkable.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);

        if (item.submenu)
        {
            auto* const submenu = new QMenu(&owner);
            submenu->addActions(MakeMenuActions(*item.submenu, *submenu, handler));
            action->setMenu(submenu);
            // A `QAction` does not own its menu, and this one's parent is `owner`. Without the
            // link, replaced submenus would pile up until the owner goes.
            QObject::connect(action, &QObject::destroyed, submenu, &QObject::deleteLater);
        }
        else
        {
            QObject::connect(action, &QAction::triggered, [action, handler, item] {
                // The model alone decides about check marks.
                action->setChecked(item.checked);
                // Runs last, since the handler may edit the model and so have this action
                // replaced.
                handler(item.command);
            });
        }
        actions.append(action);
    }
    return actions;
}

} // namespace kivui::qt
