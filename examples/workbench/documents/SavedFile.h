#pragma once

#include <QByteArray>
#include <QString>

namespace kivcore::filesupport {
class file_exception;
} // namespace kivcore::filesupport

namespace workbench {

/// Why a file step failed, in words: "No space left on device".
QString DescribeFileError(kivcore::filesupport::file_exception const& error);

/// Raises `std::runtime_error` with a text for the user: the file's name, and then the problem.
[[noreturn]] void FailWithFile(QString const& path, QString const& problem);

/// Writes the file as the workspaces are written: whole into a new file that then takes the place of the old one, so
/// that a crash or a full disk at any moment leaves the old content or the new. Raises as `FailWithFile`.
void SaveFile(QString const& path, QByteArray const& bytes);

} // namespace workbench
