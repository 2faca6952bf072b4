#pragma once

#include <utility>

namespace kivcore::utility {

/// Calls a function on every way out of a scope.
template <typename Function>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Function function) : mFunction(std::move(function)) {}
    ~ScopeExit() { mFunction(); }

    ScopeExit(ScopeExit const&) = delete;
    ScopeExit& operator=(ScopeExit const&) = delete;

private:
    Function mFunction;
};

/// Gives a variable a value for the length of a scope, and then its old value back.
template <typename T>
class [[nodiscard]] ScopedValue
{
public:
    ScopedValue(T& variable, T value) : mVariable(variable), mOldValue(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { mVariable = std::move(mOldValue); }

    ScopedValue(ScopedValue const&) = delete;
    ScopedValue& operator=(ScopedValue const&) = delete;

private:
    T& mVariable;
    T mOldValue;
};

} // namespace kivcore::utility
