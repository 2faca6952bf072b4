#include <kivworkspace/panels/ConsolePanel.h>

#include <kivcore/console/Command.h>
#include <kivscripting/ScriptException.h>
#include <kivscripting/factory/ScriptObjectDefinitionRegistrar.h>

namespace kivworkspace::scripting {

namespace {

/// `UIAutomationHelper.executeConsoleCommand(snippet)` runs a console command and answers its output, which also shows
/// in the console panel.
class UIAutomationHelper : public kivscripting::ScriptObject
{
public:
    static constexpr char kScriptName[] = "UIAutomationHelper";

    UIAutomationHelper() : ScriptObject(kScriptName) {}

    static void DefineScriptObject(kivscripting::ScriptDefinitionContext& context)
    {
        context.DefineNamespace(kivscripting::NamespaceFlag::kFactoryInstance, "UI automation helper object");
        context.DefineMethod("executeConsoleCommand", &UIAutomationHelper::ExecuteConsoleCommand,
                             {kivscripting::Parameter::String("snippet")}, kivscripting::ItemFlag::kUsesApplication,
                             "Execute console command");
    }

private:
    std::u16string ExecuteConsoleCommand(std::u16string const& snippet)
    {
        std::u16string output;
        kivcore::UTF16OutputStream stream([&output](std::u16string const& text) { output += text; });
        bool const known = kivcore::console::ExecuteCommand(snippet, stream);
        if (!known)
            output += kivcore::console::GetUnknownCommandMessage(snippet);

        if (sharedui::ConsolePanel* const console = sharedui::ConsolePanel::GetInstance())
            (console->Out() << output).Flush();
        if (!known)
            throw kivscripting::ScriptException(kivscripting::ExceptionType::kExecutionFailed);
        return output;
    }
};

kivscripting::factory::ScriptObjectDefinitionRegistrar
    gHelperRegistrar(kivscripting::factory::ScriptObjectDefinitionInitiator::For<UIAutomationHelper>());

} // namespace

} // namespace kivworkspace::scripting
