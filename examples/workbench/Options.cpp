/*
 * Turns the arguments into an Options value, or raises an exception for what the user got wrong.
 * One table feeds both the parser and the usage text, so an option added there is accepted and
 * described at once, but has an effect only when ParseOptions also copies it into the result. A
 * request for help is merely recorded, and the caller has to act on it.
 */
#include "Options.h"

#include <QCommandLineParser>

#include <stdexcept>

namespace workbench {

namespace {

constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 4;

QList<QCommandLineOption> DescribeOptions()
{
    return {
        {"prefs", "Keep workspaces and settings in DIR.", "DIR"},
        {"scale", "Scale the interface by F, from 0.5 to 4.", "F"},
        {"script", "Run the JavaScript file FILE once the window is open.", "FILE"},
        {"skin", "Use the classic (V4) or the flat (V5) look.", "V4|V5"},
        {"touch", "Use a touch window, with controls for fingers."},
        {"help", "Show this text."},
    };
}

[[noreturn]] void Refuse(QString const& problem)
{
    throw std::invalid_argument(problem.toStdString() + " Try --help.");
}

float ParseScale(QString const& text)
{
    float const scale = text.toFloat();
    // Text that is no number converts to 0 and so falls below the range. The negated test also
    // turns away NaN, for which both comparisons are false.
    if (!(scale >= kMinScale && scale <= kMaxScale))
        Refuse("The scale must be a number from 0.5 to 4.");
    return scale;
}

std::string ParseSkinSet(QString const& text)
{
    if (text != "V4" && text != "V5")
        Refuse("The skin must be V4 or V5.");
    return text.toStdString();
}

} // namespace

Options ParseOptions(QStringList const& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(DescribeOptions());
    // The parser takes the first entry for the program's name, so one is put in front; otherwise
    // the first real argument would be lost.
    if (!parser.parse(QStringList("workbench") + arguments))
        Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Refuse("Unexpected argument '" + parser.positionalArguments().front() + "'.");

    Options options;
    options.help = parser.isSet("help");
    options.touch = parser.isSet("touch");
    options.preferencesFolder = parser.value("prefs");
    options.scriptFile = parser.value("script");
    // Without this test an absent option would give empty text, convert to 0 and be refused,
    // instead of leaving the default of 1.
    if (parser.isSet("scale"))
        options.scale = ParseScale(parser.value("scale"));
    if (parser.isSet("skin"))
        options.skinSet = ParseSkinSet(parser.value("skin"));
    return options;
}

std::string GetUsage()
{
    constexpr int kColumnWidth = 18;

    QString usage = "Usage: workbench [OPTION]...\nA small application built on the kivworkspace library.\n\n";
    for (QCommandLineOption const& option : DescribeOptions())
    {
        QString const form = "  --" + option.names().front() + ' ' + option.valueName();
        // The form "  --prefs DIR" has 13 characters and gets 5 spaces. One of 18 or more would
        // run straight into its description.
        usage += form.leftJustified(kColumnWidth) + option.description() + '\n';
    }
    return usage.toStdString();
}

} // namespace workbench
