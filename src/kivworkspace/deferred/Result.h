#pragma once

#include <kivworkspace/Common.h>

#include <boost/any.hpp>
#include <boost/shared_ptr.hpp>

#include <typeinfo>
#include <utility>
#include <vector>

namespace twisted {

enum class ResultType
{
    kValue = 0,
    kFailure = 1,
    kDefer = 2
};

/// What flows through a chain of callbacks: a value, a failure or a deferred.
class KIVWORKSPACE_API result
{
public:
    virtual ~result() = default;

    virtual ResultType get_type() const = 0;

    bool is_result() const { return get_type() == ResultType::kValue; }
    bool is_failure() const { return get_type() == ResultType::kFailure; }
    bool is_defer() const { return get_type() == ResultType::kDefer; }
};

using result_ptr = boost::shared_ptr<result>;

/// The result of a step that succeeded.
class KIVWORKSPACE_API value : public result
{
public:
    ResultType get_type() const override { return ResultType::kValue; }

    /// The type of what is held.
    virtual std::type_info const& result_type() const = 0;
};

/// A value of any type. An empty one is success without data.
class KIVWORKSPACE_API any_value : public value
{
public:
    explicit any_value(boost::any held = {}) : mHeld(std::move(held)) {}

    static result_ptr create(boost::any held = {});

    std::type_info const& result_type() const override { return mHeld.type(); }

    /// Throws `boost::bad_any_cast` unless exactly that type is held.
    template <typename T>
    T get() const
    {
        return boost::any_cast<T>(mHeld);
    }

private:
    boost::any mHeld;
};

/// What each of the deferreds of a `defer_list` fired with, in their order.
class KIVWORKSPACE_API defer_list_value : public value
{
public:
    /// Whether the deferred succeeded, and its result.
    using entry = std::pair<bool, result_ptr>;

    explicit defer_list_value(std::size_t count) : mEntries(count) {}

    std::type_info const& result_type() const override { return typeid(*this); }

    /// Whether none failed.
    bool success() const;
    bool has_value() const { return !mEntries.empty(); }

    std::vector<entry>& entries() { return mEntries; }
    std::vector<entry> const& entries() const { return mEntries; }

private:
    std::vector<entry> mEntries;
};

} // namespace twisted
