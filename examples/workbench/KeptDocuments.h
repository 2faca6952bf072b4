#pragma once

#include "Application.h"

#include <optional>

namespace workbench {

/// Keeps the notes and the sketch in files of the preferences folder. They are documents: every workspace shows the
/// same ones, and no switch, reset or rearrangement changes them, since a workspace keeps only how its panels show
/// them. Each is written a moment after it changes and at the quit, whole into a new file that then takes the place of
/// the old one, so that a crash, a kill or a full disk leaves the last version that was complete. A write that fails is
/// told once, and a file that cannot be read is set aside, not overwritten.
class KeptDocuments : public Feature
{
public:
    /// How long a change may wait before it is written.
    static constexpr double kSaveDelay = 1;

    explicit KeptDocuments(Application& application);
    ~KeptDocuments() override;

    void Shown() override;
    /// Saves what is unsaved, and asks whether to quit all the same when that fails.
    bool AllowQuit() override;
    void Stop() override;

private:
    struct Document;
    struct Kept;

    Kept& Add(Document document);
    /// False when the document is to start as a new one.
    bool Open(Kept& kept);
    void SetAside(Kept& kept, QString const& problem);
    void Changed(Kept& kept);
    /// Answers what went wrong, if anything.
    std::optional<QString> Save(Kept& kept);
    void SaveTellingFailure(Kept& kept, char const* consequence);
    void Tell(QString const& title, QString const& text) const;

    Application& mApplication;
    std::vector<std::unique_ptr<Kept>> mKept;
    /// What the user is told once there is a window to tell it in.
    QStringList mStartProblems;
    QObject mConnections;
};

} // namespace workbench
