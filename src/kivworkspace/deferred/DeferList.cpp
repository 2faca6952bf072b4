#include <kivworkspace/deferred/DeferList.h>

namespace twisted {

boost::shared_ptr<defer_list> defer_list::create(std::vector<defer_ptr> const& deferreds, canceller_function canceller,
                                                 bool fireOnOneCallback, bool fireOnOneErrback, bool consumeErrors)
{
    boost::shared_ptr<defer_list> list(
        new defer_list(deferreds.size(), std::move(canceller), fireOnOneCallback, fireOnOneErrback, consumeErrors));
    if (deferreds.empty() && !fireOnOneCallback)
        list->callback(list->mValue);

    for (unsigned index = 0; index < deferreds.size(); ++index)
    {
        deferreds[index]->addBoth("defer_list", [list, index](result_ptr const& outcome) {
            return list->_cbDeferred(outcome, index, !outcome->is_failure());
        });
    }
    return list;
}

defer_list::defer_list(std::size_t count, canceller_function canceller, bool fireOnOneCallback, bool fireOnOneErrback,
                       bool consumeErrors)
    : defer(std::move(canceller)),
      mFireOnOneCallback(fireOnOneCallback),
      mFireOnOneErrback(fireOnOneErrback),
      mConsumeErrors(consumeErrors),
      mValue(boost::make_shared<defer_list_value>(count))
{}

result_ptr defer_list::_cbDeferred(result_ptr const& outcome, unsigned index, bool succeeded)
{
    if (result_ptr const verdict = record(outcome, index, succeeded))
        _fireIfNotCalled(verdict);
    return !succeeded && mConsumeErrors ? any_value::create() : outcome;
}

result_ptr defer_list::record(result_ptr const& outcome, unsigned index, bool succeeded)
{
    std::scoped_lock const lock(mValueMutex);
    mValue->entries()[index] = {succeeded, outcome};
    bool const wasLast = ++mFiredCount == mValue->entries().size();
    bool const firesAlone = succeeded ? mFireOnOneCallback : mFireOnOneErrback;
    if (!(firesAlone || wasLast) || std::exchange(mDecided, true))
        return nullptr;

    if (!firesAlone)
        return mValue;
    return succeeded ? outcome : boost::make_shared<FirstError>(outcome, index);
}

} // namespace twisted
