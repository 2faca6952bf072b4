#include <kivscripting/qt/ScriptEngine.h>

#include <kivscripting/ScriptException.h>
#include <kivscripting/factory/ScriptObjectDefinitionRegistrar.h>
#include <kivscripting/threads/UIThread.h>

#include <QJSEngine>
#include <QJSValue>
#include <QSignalMapper>

#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>

namespace kivscripting::qt {

namespace {

using Method = ScriptDefinition::Method;
using ObjectPtr = boost::intrusive_ptr<ScriptObject>;

/// QJSEngine calls out only through the meta-methods of a QObject. A stock signal serves as the one way out: the
/// wrapper leaves its call in `frame` and emits the number of the native function, which leaves its result there.
constexpr char kWrapperFactory[] = R"(
    (function(gate, frame, number) {
        return function(...values) {
            frame.self = this;
            frame.values = values;
            frame.constructing = new.target !== undefined;
            gate.mappedInt(number);
            return frame.result;
        };
    }))";

Value FromScript(QJSValue const& value)
{
    if (value.isString())
        return value.toString().toStdU16String();
    if (value.isNumber())
        return value.toNumber();
    if (value.isBool())
        return value.toBool();
    return {};
}

QJSValue ToScript(Value const& value)
{
    return std::visit(
        []<typename T>(T const& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return QJSValue();
            else if constexpr (std::is_same_v<T, std::u16string>)
                return QJSValue(QString::fromStdU16String(held));
            else
                return QJSValue(held);
        },
        value);
}

QJSValue::ErrorType GetErrorType(ExceptionType type)
{
    switch (type)
    {
    case ExceptionType::kWrongArgumentCount:
    case ExceptionType::kWrongArgumentType:
        return QJSValue::TypeError;
    case ExceptionType::kArgumentOutOfRange:
        return QJSValue::RangeError;
    default:
        return QJSValue::GenericError;
    }
}

Value Invoke(Method const& method, ObjectPtr const& object, Values const& values)
{
    if (!method.flags.Test({ItemFlag::kUsesApplication, ItemFlag::kUsesViews}))
        return method.call(*object, values);

    // No time limit: a console command may rightly keep the UI thread busy for a long time.
    auto const result = std::make_shared<Value>();
    auto job = [result, call = method.call, object, values] { *result = call(*object, values); };
    if (!threads::CallFunctionOnUIThread_Syncronous(std::move(job), std::nullopt))
        throw ScriptException(ExceptionType::kUIThreadCallFailed);
    return *result;
}

/// One call from the script into native code.
struct Call
{
    QJSValue self;
    QJSValueList arguments;
    bool constructing = false;

    Values Bind(std::string const& function, std::vector<Parameter> const& parameters) const
    {
        Values values;
        for (QJSValue const& argument : arguments)
            values.push_back(FromScript(argument));
        return Parameter::Bind(function, parameters, values);
    }
};

class ScriptEngine
{
public:
    ScriptEngine(std::function<void(std::u16string const&)> print, std::stop_token const& stop)
        : mPrint(std::move(print)), mStop(stop)
    {
        QJSEngine::setObjectOwnership(&mGate, QJSEngine::CppOwnership);
        QObject::connect(&mGate, &QSignalMapper::mappedInt, [this](int number) { Dispatch(number); });

        Publish("print", NewFunction([this](Call const& call) { return Print(call); }));
        Publish("sleep", NewFunction([this](Call const& call) { return Sleep(call); }));
        for (auto const& definition : mDefinitions)
            Publish(definition->name, NewClass(*definition));
    }

    std::optional<ScriptError> Evaluate(std::string const& source)
    {
        std::stop_callback const interrupt(mStop, [this] { mEngine.setInterrupted(true); });
        QStringList stackTrace;
        QJSValue const result = mEngine.evaluate(QString::fromStdString(source), "script", 1, &stackTrace);
        if (stackTrace.isEmpty())
            return std::nullopt;

        // A frame reads "function:line:column:file"; those of the wrappers name no file.
        auto const frame = std::ranges::find_if(stackTrace, [](QString const& f) { return f.endsWith("script"); });
        int const line = frame != stackTrace.end() ? std::abs(frame->section(':', 1, 1).toInt())
                                                   : result.property("lineNumber").toInt();
        return ScriptError{result.toString().toStdU16String(), line};
    }

private:
    using NativeFunction = std::function<QJSValue(Call const&)>;

    void Publish(std::string const& name, QJSValue const& value)
    {
        mEngine.globalObject().setProperty(QString::fromStdString(name), value);
    }

    QJSValue NewFunction(NativeFunction function)
    {
        mFunctions.push_back(std::move(function));
        return mWrapperFactory.call({mEngine.newQObject(&mGate), mFrame, static_cast<int>(mFunctions.size() - 1)});
    }

    void Dispatch(int number)
    {
        Call call{.self = mFrame.property("self"), .constructing = mFrame.property("constructing").toBool()};
        QJSValue const values = mFrame.property("values");
        for (quint32 i = 0, count = values.property("length").toUInt(); i < count; ++i)
            call.arguments.push_back(values.property(i));

        try
        {
            mFrame.setProperty("result", mFunctions.at(static_cast<std::size_t>(number))(call));
        }
        catch (ScriptException const& error)
        {
            Raise(error);
        }
        catch (std::exception const& error)
        {
            Raise(ScriptException(ExceptionType::kUnknown, error.what()));
        }
        catch (...)
        {
            Raise(ScriptException(ExceptionType::kUnknown));
        }
    }

    void Raise(ScriptException const& exception)
    {
        QJSValue error = mEngine.newErrorObject(GetErrorType(exception.GetType()), exception.what());
        error.setProperty("code", static_cast<int>(exception.GetType()));
        mEngine.throwError(error);
    }

    QJSValue NewClass(ScriptDefinition const& definition)
    {
        QJSValue constructor =
            NewFunction([this, &definition](Call const& call) { return Construct(definition, call); });
        QJSValue prototype = constructor.property("prototype");
        for (auto const& constant : definition.constants)
        {
            constructor.setProperty(QString::fromStdString(constant.name), constant.value);
            prototype.setProperty(QString::fromStdString(constant.name), constant.value);
        }
        if (definition.flags.Test(NamespaceFlag::kFactoryInstance))
            AttachMethods(constructor, definition, definition.create());
        return constructor;
    }

    QJSValue Construct(ScriptDefinition const& definition, Call const& call)
    {
        if (!call.constructing)
            throw ScriptException(ExceptionType::kConstructionFailed, definition.name + " must be called with new.");

        auto const& constructor = definition.constructor;
        Values const values =
            call.Bind(definition.name, constructor ? constructor->parameters : std::vector<Parameter>());
        ObjectPtr const object = definition.create();
        if (constructor && !std::get<bool>(Invoke(*constructor, object, values)))
            throw ScriptException(ExceptionType::kConstructionFailed,
                                  definition.name + " could not be constructed from these arguments.");

        AttachMethods(call.self, definition, object);
        return call.self;
    }

    /// Each method is tied to its own object, so no script can apply it to an object of another class.
    void AttachMethods(QJSValue target, ScriptDefinition const& definition, ObjectPtr const& object)
    {
        for (Method const& method : definition.methods)
        {
            auto function = [&method, object](Call const& call) {
                Values const values = call.Bind(object->GetName() + "." + method.name, method.parameters);
                return ToScript(Invoke(method, object, values));
            };
            target.setProperty(QString::fromStdString(method.name), NewFunction(std::move(function)));
        }
    }

    QJSValue Print(Call const& call) const
    {
        QStringList words;
        for (QJSValue const& argument : call.arguments)
            words.push_back(argument.toString());
        mPrint(words.join(' ').toStdU16String());
        return {};
    }

    QJSValue Sleep(Call const& call) const
    {
        Values const values =
            call.Bind("sleep", {Parameter::Integer("milliseconds", 0, std::numeric_limits<int>::max())});
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, mStop, std::chrono::milliseconds(std::get<int>(values.front())),
                                               [] { return false; });
        return {};
    }

    std::function<void(std::u16string const&)> mPrint;
    std::stop_token mStop;
    std::vector<std::shared_ptr<ScriptDefinition const>> mDefinitions =
        factory::ScriptDefinitions::InitializeNamespaces();
    /// A deque, because a constructor adds functions while it is running itself.
    std::deque<NativeFunction> mFunctions;
    QSignalMapper mGate;
    QJSEngine mEngine;
    QJSValue mFrame = mEngine.newObject();
    QJSValue mWrapperFactory = mEngine.evaluate(kWrapperFactory);
};

} // namespace

std::optional<ScriptError> EvaluateScript(std::string const& source,
                                          std::function<void(std::u16string const&)> const& print,
                                          std::stop_token const& stop)
{
    try
    {
        return ScriptEngine(print, stop).Evaluate(source);
    }
    catch (std::exception const& error)
    {
        // A host's factory instance is made before the script runs, where no script could catch what it raises.
        return ScriptError{QString(error.what()).toStdU16String()};
    }
}

} // namespace kivscripting::qt
