/*
 * Writes document files and turns failures into messages that name the file and the reason.
 */
#include "SavedFile.h"

#include <kivcore/filesupport/File.h>

#include <QFileInfo>

#include <stdexcept>
#include <system_error>

namespace workbench {

QString DescribeFileError(kivcore::filesupport::file_exception const& error)
{
    // The number is read as an errno value, which the generic category puts into words.
    return QString::fromStdString(std::generic_category().message(error.GetNumber2()));
}

void FailWithFile(QString const& path, QString const& problem)
{
    throw std::runtime_error(("“" + QFileInfo(path).fileName() + "” " + problem).toStdString());
}

void SaveFile(QString const& path, QByteArray const& bytes)
{
    try
    {
        // The size is passed along with the data, so zero bytes inside the content do not cut it
        // short.
        kivcore::filesupport::File(path.toStdU16String())
            .WriteAtomically({bytes.data(), static_cast<std::size_t>(bytes.size())});
    }
    catch (kivcore::filesupport::file_exception const& error)
    {
        FailWithFile(path, "could not be saved: " + DescribeFileError(error) + '.');
    }
}

} // namespace workbench
