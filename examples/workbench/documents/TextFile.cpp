/*
 * Loads a UTF-8 file into a QTextDocument and writes it back with its own kind of line end. Open()
 * makes its checks before StartNew() replaces path, line end and text, so a refused file changes
 * nothing.
 */
#include "TextFile.h"

#include "SavedFile.h"

#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QStringDecoder>

namespace workbench {

namespace {

// 8 × 1,048,576 = 8,388,608 bytes; a file of exactly this size still opens.
constexpr qint64 kMaxFileSize = 8 << 20;

} // namespace

TextFile::TextFile()
{
    // QPlainTextEdit needs a document with this layout.
    mDocument.setDocumentLayout(new QPlainTextDocumentLayout(&mDocument));
    QObject::connect(&mDocument, &QTextDocument::modificationChanged, [this] { mListeners.Call(); });
}

void TextFile::Open(QString const& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        FailWithFile(path, "could not be opened.");
    if (file.size() > kMaxFileSize)
        FailWithFile(path, "is too large for this editor.");

    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder runs as its result becomes a QString, so hasError() must be asked afterwards.
    QString const text = decoder(file.readAll());
    if (decoder.hasError() || text.contains(QChar::Null))
        FailWithFile(path, "is not a UTF-8 text file.");
    StartNew(path, text);
}

void TextFile::Save()
{
    // toPlainText() would turn no-break spaces into plain ones.
    QString text = mDocument.toRawText();
    text.replace(QChar::LineSeparator, mLineEnd).replace(QChar::ParagraphSeparator, mLineEnd);

    SaveFile(mPath, text.toUtf8());
    // A save that raises never gets here, so the text stays marked as modified.
    mDocument.setModified(false);
}

void TextFile::StartNew(QString const& path, QString const& text)
{
    mPath = path;
    // One CRLF decides for the whole file: "a\r\nb\nc" is saved as "a\r\nb\r\nc".
    mLineEnd = text.contains("\r\n") ? "\r\n" : "\n";
    mDocument.setPlainText(text);
    mDocument.setModified(false);
    // modificationChanged is not emitted if the old text was unmodified too, so the new path is
    // announced here.
    mListeners.Call();
}

QString TextFile::GetName() const
{
    return QFileInfo(mPath).fileName();
}

} // namespace workbench
