#pragma once

#include "Listeners.h"

#include <QTextDocument>

namespace workbench {

/// A text and the UTF-8 file that it belongs to: the editor's, and the notes'. It lives outside the panel that shows
/// it, since a switch of workspace may destroy any panel.
class TextFile
{
public:
    TextFile();

    /// These raise, with a text for the user, and then leave everything as it was.
    void Open(QString const& path);
    void Save();

    /// Starts a file that is not on disk yet.
    void StartNew(QString const& path, QString const& text);

    QString const& GetPath() const { return mPath; }
    QString GetName() const;
    QTextDocument& GetDocument() { return mDocument; }

    /// For another file, and for the text becoming modified or saved.
    void Listen(QObject* owner, std::function<void()> function) { mListeners.Add(owner, std::move(function)); }

private:
    Listeners mListeners;
    QString mPath;
    QString mLineEnd;
    QTextDocument mDocument;
};

} // namespace workbench
