#pragma once

#include <kivui/ui/Scheduler.h>

#include <kivcore/utility/Guid.h>
#include <kivcore/utility/WeakRef.h>

#include <vector>

namespace kivui::ui {

/// A value that can be animated. Copies stand for the same property.
struct AnimatedFloatProperty
{
    kivcore::utility::Guid id;
    boost::function<void(float)> set;
};

/// Moves properties from one value to another at an even pace, on the clock of `UI_AnimationTimer`. Its animations end
/// with it.
class UI_Animator : public kivcore::utility::WeakTarget
{
public:
    bool HasAnimations() const { return !mAnimations.empty(); }
    /// Leaves the properties where they are.
    void CancelAnimations() { mAnimations.clear(); }

private:
    friend class UI_AnimationTimer;
    friend void AnimateFloatProperty(UI_Animator&, AnimatedFloatProperty const&, float, float, bool);

    struct Animation
    {
        AnimatedFloatProperty property;
        float from;
        float to;
    };

    void Step(double now);

    std::vector<Animation> mAnimations;
    double mStartTime = 0;
    double mDuration = 0;
};

/// Steps the running animators, and sleeps while there are none.
class UI_AnimationTimer
{
public:
    static UI_AnimationTimer& Instance();

    /// The animator waits for the next `Animate`.
    void AppendProxy(UI_Animator& animator);
    /// Starts the waiting animators, or starts them over, to finish in that time.
    void Animate(int milliseconds);

private:
    void ScheduleStep();
    void Step();

    std::vector<kivcore::utility::WeakRef<UI_Animator>> mWaiting;
    std::vector<kivcore::utility::WeakRef<UI_Animator>> mRunning;
    Timer mTimer;
};

/// Prepares an animation, which `UI_AnimationTimer::Animate` then starts. One that the property has already gets the
/// new values when `replace`, and otherwise keeps its own.
void AnimateFloatProperty(UI_Animator& animator, AnimatedFloatProperty const& property, float from, float to,
                          bool replace);

} // namespace kivui::ui
