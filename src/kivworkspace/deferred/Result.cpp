/*
 * Creates plain values and sums up the entries of a list.
 */
#include <kivworkspace/deferred/Result.h>

#include <boost/make_shared.hpp>

#include <algorithm>

namespace twisted {

result_ptr any_value::create(boost::any held)
{
    return boost::make_shared<any_value>(std::move(held));
}

bool defer_list_value::success() const
{
    // True for an empty list; entries start as false until they are filled in.
    return std::ranges::all_of(mEntries, &entry::first);
}

} // namespace twisted
