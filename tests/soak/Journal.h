#pragma once

#include <string>

namespace test::soak {

/// The steps of one seeded run. It is printed when the test has failed, and also when the process crashes. One exists
/// at a time.
class Journal
{
public:
    explicit Journal(unsigned seed);
    ~Journal();

    Journal(Journal const&) = delete;
    Journal& operator=(Journal const&) = delete;

    void BeginStep(std::string const& arrangement);
    void Note(std::string const& text);

private:
    static void OnCrash(int signal);
    void Print() const;

    unsigned mSeed;
    unsigned mStepCount = 0;
    std::string mText;
    std::string mHowToRepeat;
};

} // namespace test::soak
