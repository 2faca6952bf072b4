#pragma once

#include <QStringList>

#include <string>

namespace workbench {

/// What the command line asks for.
struct Options
{
    /// Empty for the user's own configuration folder.
    QString preferencesFolder;
    /// Empty for none.
    QString scriptFile;
    float scale = 1;
    std::string skinSet = "V5";
    bool touch = false;
    bool help = false;
};

/// Takes the arguments after the program's name. Raises `std::invalid_argument` with a text for the user.
Options ParseOptions(QStringList const& arguments);

std::string GetUsage();

} // namespace workbench
