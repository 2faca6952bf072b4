#pragma once

#include <kivworkspace/deferred/Defer.h>

namespace twisted {

/// A deferred that fires, with a `defer_list_value`, when all the deferreds that it watches have fired.
class KIVWORKSPACE_API defer_list : public defer
{
public:
    /// `fireOnOneCallback` has the list fire with the first value instead, and `fireOnOneErrback` fail with a
    /// `FirstError` at the first failure. With `consumeErrors` a watched deferred's own chain goes on from a failure
    /// with an empty value.
    static boost::shared_ptr<defer_list> create(std::vector<defer_ptr> const& deferreds, canceller_function canceller,
                                                bool fireOnOneCallback, bool fireOnOneErrback, bool consumeErrors);

protected:
    defer_list(std::size_t count, canceller_function canceller, bool fireOnOneCallback, bool fireOnOneErrback,
               bool consumeErrors);

    result_ptr _cbDeferred(result_ptr const& outcome, unsigned index, bool succeeded);

private:
    /// What the list has to fire with now, if anything.
    result_ptr record(result_ptr const& outcome, unsigned index, bool succeeded);

    bool const mFireOnOneCallback;
    bool const mFireOnOneErrback;
    bool const mConsumeErrors;

    std::mutex mValueMutex;
    boost::shared_ptr<defer_list_value> const mValue;
    std::size_t mFiredCount = 0;
    bool mDecided = false;
};

} // namespace twisted
