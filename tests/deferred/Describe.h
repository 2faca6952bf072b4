/*
 * Makes the deferreds and results that the tests feed in, and turns what comes out into short
 * texts to compare. Outcome hooks a callback onto a chain and passes what it receives to Describe,
 * which calls itself for the results inside a group.
 */
#pragma once

#include <kivworkspace/deferred/Defer.h>

#include <string>

namespace test {

inline twisted::defer_ptr Unfired(twisted::canceller_function canceller = {})
{
    return boost::make_shared<twisted::defer>(std::move(canceller));
}

inline twisted::result_ptr Number(int number)
{
    return twisted::any_value::create(number);
}

inline twisted::result_ptr AddOne(twisted::result_ptr const& current)
{
    // A failure or any other kind of result makes the reference cast throw std::bad_cast.
    return Number(dynamic_cast<twisted::any_value&>(*current).get<int>() + 1);
}

/// "7", "nothing", "[1 code 2]", "message cancel"...
inline std::string Describe(twisted::result const& result)
{
    using namespace twisted;
    if (auto const* value = dynamic_cast<any_value const*>(&result))
        return value->result_type() == typeid(void) ? "nothing" : std::to_string(value->get<int>());
    if (auto const* first = dynamic_cast<FirstError const*>(&result))
        return "first error at " + std::to_string(first->index()) + ": " + Describe(*first->failing_result());
    if (auto const* failure = dynamic_cast<errcode_failure const*>(&result))
        return "code " + std::to_string(failure->code());
    if (auto const* failure = dynamic_cast<message_failure const*>(&result))
        return "message " + failure->message();
    if (auto const* failure = dynamic_cast<http_failure const*>(&result))
        return "http " + std::to_string(failure->status()) + " " + failure->text();

    std::string text;
    // This cast comes last and is to a reference, so a result of an unknown kind throws instead of
    // getting a wrong text.
    for (auto const& [succeeded, entry] : dynamic_cast<defer_list_value const&>(result).entries())
        text += (text.empty() ? "" : ", ") + Describe(*entry);
    return "[" + text + "]";
}

/// What a callback that is added now gets, or "pending".
inline std::string Outcome(twisted::defer_ptr const& deferred)
{
    // The text is shared because the callback may run long after this function has returned, when
    // a pending chain fires at last.
    auto const text = std::make_shared<std::string>("pending");
    deferred->addBoth("outcome", [text](twisted::result_ptr const& current) {
        *text = Describe(*current);
        // Handing the result on unchanged lets a test ask for the outcome and then continue the
        // same chain.
        return current;
    });
    return *text;
}

} // namespace test
