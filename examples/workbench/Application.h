#pragma once

#include "Feature.h"
#include "HostWorkspace.h"
#include "Options.h"
#include "documents/Sketch.h"
#include "documents/TextFile.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace workbench {

namespace ws = kivworkspace::workspace;

/// The whole sample host: a Qt main window, the workspace that fills it, and the documents that its panels show: the
/// sketch, the editor's text file and the notes.
/// Constructing it, after the `QApplication`, opens the window.
class Application : private QObject
{
public:
    explicit Application(Options options);
    ~Application() override;

    Options const& GetOptions() const { return mOptions; }
    QMainWindow& GetWindow() { return mWindow; }
    HostWorkspace& GetWorkspace() { return *mWorkspace; }
    Sketch& GetSketch() { return mSketch; }
    TextFile& GetTextFile() { return mTextFile; }
    TextFile& GetNotes() { return mNotes; }

    /// The feature of that class, or null.
    template <typename Wanted>
    Wanted* FindFeature() const
    {
        for (auto const& feature : mFeatures)
        {
            if (auto* const wanted = dynamic_cast<Wanted*>(feature.get()))
                return wanted;
        }
        return nullptr;
    }

    /// Features append to these, in the order of their list.
    QMenu& GetFileMenu() { return *mFileMenu; }
    QMenu& GetWindowMenu() { return *mWindowMenu; }

    /// Adds a menu item. Its shortcut works in floating windows too, and what it raises is shown to the user.
    QAction* AddCommand(QMenu& menu, QString const& text, std::function<void()> command,
                        QKeySequence const& shortcut = {});

    /// Registers a kind of panel, with an item in the menu that opens, fronts and closes it. The item is ticked while
    /// such a panel is open, also behind another tab or in a folded section.
    void AddPanel(QMenu& menu, QString const& text, std::unique_ptr<ws::TabCreator> creator,
                  QKeySequence const& shortcut = {});

    /// Brings a panel of the type to the front, opening it if need be.
    void ShowPanel(std::string const& tabType);

    /// For the creator of a panel that hides when it is closed: the menu then brings back this very panel.
    void RememberHidingPanel(ws::TabPanel& panel);

private:
    void TogglePanel(std::string const& tabType);
    void AddFeatures();
    template <typename Added>
    void Add();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Stop();

    Options mOptions;
    Sketch mSketch;
    TextFile mTextFile;
    TextFile mNotes;
    QMainWindow mWindow;
    QMenu* mFileMenu = nullptr;
    QMenu* mWindowMenu = nullptr;
    std::unique_ptr<HostWorkspace> mWorkspace;
    std::vector<std::unique_ptr<Feature>> mFeatures;
    std::map<std::string, kivcore::utility::WeakRef<ws::TabPanel>> mHidingPanels;
    bool mStopped = false;
};

} // namespace workbench
