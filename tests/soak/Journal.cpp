/*
 * Builds up the text of a run in memory and writes it to stderr at the end, from the destructor
 * after a failure or from the signal handler. That handler is a static function without an object,
 * so it finds the journal through gJournal, which the constructor sets and the destructor clears.
 */
#include "soak/Journal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

// The sanitizers then end a run with a signal, which gives the journal its turn.
extern "C" [[gnu::visibility("default")]] char const* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" [[gnu::visibility("default")]] char const* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

namespace test::soak {

namespace {

Journal const* gJournal = nullptr;

} // namespace

Journal::Journal(unsigned seed) : mSeed(seed)
{
    gJournal = this;
    for (int const signal : {SIGABRT, SIGSEGV, SIGFPE})
    {
        // A sanitizer's own handler tells more.
        struct sigaction present = {};
        sigaction(signal, nullptr, &present);
        if (present.sa_handler == SIG_DFL)
            std::signal(signal, OnCrash);
    }
}

Journal::~Journal()
{
    gJournal = nullptr;
    if (testing::Test::HasFailure())
        Print();
}

void Journal::BeginStep(std::string const& arrangement)
{
    std::string const number = std::to_string(++mStepCount);
    mText += "step " + number + " on " + arrangement + "\n";
    // A failure in step 37 of seed 5 gives KIV_SOAK_SEED=5 KIV_SOAK_RUNS=1 KIV_SOAK_STEPS=37.
    mHowToRepeat = "KIV_SOAK_SEED=" + std::to_string(mSeed) + " KIV_SOAK_RUNS=1 KIV_SOAK_STEPS=" + number;
}

void Journal::Note(std::string const& text)
{
    mText += "    " + text + "\n";
}

void Journal::OnCrash(int signal)
{
    if (gJournal)
        gJournal->Print();
    // With the default action back, the second signal ends the process instead of coming here
    // again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Journal::Print() const
{
    std::fflush(stdout);
    std::fprintf(stderr, "%sTo repeat this: %s\n", mText.c_str(), mHowToRepeat.c_str());
}

} // namespace test::soak
