/*
 * Runs property animations at an even pace off one shared timer. AnimateFloatProperty records the
 * end values in an animator and puts it on the waiting list; Animate gives the waiting animators a
 * start time and a duration and moves them to the running list. Each tick steps a copy of that
 * list, and the timer is started again only while animators with animations remain.
 */
#include <kivui/ui/UI_Animator.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kivui::ui {

using kivcore::utility::WeakRef;

namespace {

constexpr double kStepSeconds = 1.0 / 60;
constexpr double kMillisecondsPerSecond = 1000;

} // namespace

void UI_Animator::Step(double now)
{
    // Started with 200 ms, an animator is at 0.25 after 50 ms, so a move from 10 to 20 sets 12.5.
    // A duration of 0 ends at the first step.
    double const progress = mDuration > 0 ? std::min((now - mStartTime) / mDuration, 1.0) : 1.0;
    WeakRef<UI_Animator> const alive(this);
    // The setters run off a copy because one may change the list or destroy the animator. The last
    // step empties the list first, so an animation that a setter adds survives.
    for (Animation const& animation : progress < 1 ? std::vector(mAnimations) : std::exchange(mAnimations, {}))
    {
        if (alive)
            animation.property.set(std::lerp(animation.from, animation.to, static_cast<float>(progress)));
    }
}

UI_AnimationTimer& UI_AnimationTimer::Instance()
{
    // Never destroyed: its timer must not outlive the scheduler at exit.
    static auto* const instance = new UI_AnimationTimer;
    return *instance;
}

void UI_AnimationTimer::AppendProxy(UI_Animator& animator)
{
    mWaiting.emplace_back(&animator);
}

void UI_AnimationTimer::Animate(int milliseconds)
{
    for (WeakRef<UI_Animator> const& animator : std::exchange(mWaiting, {}))
    {
        if (!animator)
            continue;

        animator->mStartTime = scheduler::Now();
        animator->mDuration = milliseconds / kMillisecondsPerSecond;
        // An animator that was queued twice or is still running gets a new start time, not a
        // second entry.
        if (std::ranges::find(mRunning, animator.Get(), &WeakRef<UI_Animator>::Get) == mRunning.end())
            mRunning.push_back(animator);
    }
    ScheduleStep();
}

void UI_AnimationTimer::ScheduleStep()
{
    std::erase_if(mRunning, [](auto const& animator) { return !animator || !animator->HasAnimations(); });
    if (!mRunning.empty() && !mTimer.IsRunning())
        mTimer.Start(kStepSeconds, [this] { Step(); });
}

void UI_AnimationTimer::Step()
{
    for (WeakRef<UI_Animator> const& animator : std::vector(mRunning))
    {
        if (animator)
            animator->Step(scheduler::Now());
    }
    ScheduleStep();
}

void AnimateFloatProperty(UI_Animator& animator, AnimatedFloatProperty const& property, float from, float to,
                          bool replace)
{
    auto& animations = animator.mAnimations;
    auto const running =
        std::ranges::find_if(animations, [&](auto const& animation) { return animation.property.id == property.id; });
    if (running == animations.end())
        animations.push_back({property, from, to});
    else if (replace)
        *running = {property, from, to};
    UI_AnimationTimer::Instance().AppendProxy(animator);
}

} // namespace kivui::ui
