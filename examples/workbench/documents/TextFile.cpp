#include "TextFile.h"

#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QSaveFile>
#include <QStringDecoder>

#include <stdexcept>

namespace workbench {

namespace {

constexpr qint64 kMaxFileSize = 8 << 20;

[[noreturn]] void Fail(QString const& path, QString const& problem)
{
    throw std::runtime_error(("“" + QFileInfo(path).fileName() + "” " + problem).toStdString());
}

} // namespace

TextFile::TextFile()
{
    mDocument.setDocumentLayout(new QPlainTextDocumentLayout(&mDocument));
    QObject::connect(&mDocument, &QTextDocument::modificationChanged, [this] { mListeners.Call(); });
}

void TextFile::Open(QString const& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        Fail(path, "could not be opened.");
    if (file.size() > kMaxFileSize)
        Fail(path, "is too large for this editor.");

    QStringDecoder decoder(QStringDecoder::Utf8);
    QString const text = decoder(file.readAll());
    if (decoder.hasError() || text.contains(QChar::Null))
        Fail(path, "is not a UTF-8 text file.");
    StartNew(path, text);
}

void TextFile::Save()
{
    // toPlainText() would turn no-break spaces into plain ones.
    QString text = mDocument.toRawText();
    text.replace(QChar::LineSeparator, mLineEnd).replace(QChar::ParagraphSeparator, mLineEnd);

    QSaveFile file(mPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        Fail(mPath, "could not be saved: " + file.errorString() + '.');
    mDocument.setModified(false);
}

void TextFile::StartNew(QString const& path, QString const& text)
{
    mPath = path;
    mLineEnd = text.contains("\r\n") ? "\r\n" : "\n";
    mDocument.setPlainText(text);
    mDocument.setModified(false);
    mListeners.Call();
}

QString TextFile::GetName() const
{
    return QFileInfo(mPath).fileName();
}

} // namespace workbench
