#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace workbench {

/// Functions to call when a document changes, each for as long as the object that it belongs to lives.
class Listeners
{
public:
    /// Calls the function at once as well, so that a new view starts up to date.
    void Add(QObject* owner, std::function<void()> function)
    {
        std::erase_if(mEntries, [](Entry const& entry) { return !entry.owner; });
        mEntries.push_back({owner, function});
        function();
    }

    void Call() const
    {
        for (Entry const& entry : std::vector(mEntries))
        {
            if (entry.owner)
                entry.function();
        }
    }

private:
    struct Entry
    {
        QPointer<QObject> owner;
        std::function<void()> function;
    };

    std::vector<Entry> mEntries;
};

} // namespace workbench
